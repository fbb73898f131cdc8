/*
 * Demonstrates an LED check box, LedCheck, whose mode, state, shape and LED size are set by the
 * numbered boxes around it, and a second one, Check[10], whose caption and frame are set the same
 * way. Several boxes share a handler, which finds its setting by comparing Sender with the entries
 * of Check. State flows both ways between LedCheck and the pair Check[5] and Check[6], so that the
 * pair shows checked and unchecked as opposites.
 */
#include "showcase/fledchk.h"

#include <cmath>
#include <string>

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"
#include "showcase/glyphs.h"

namespace korvan {

TLedCheckDemo* LedCheckDemo = nullptr;

KORVAN_PUBLISHED(TLedCheckDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("LedCheckBtn", LedCheckDemo);
}  // namespace

TLedCheckDemo::TLedCheckDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SliderChanging", &TLedCheckDemo::SliderChanging);
  RegisterHandler("FunctionClick", &TLedCheckDemo::FunctionClick);
  RegisterHandler("LedCheck5Click", &TLedCheckDemo::LedCheck5Click);
  RegisterHandler("LedCheck6Click", &TLedCheckDemo::LedCheck6Click);
  RegisterHandler("LedCheckDownUp", &TLedCheckDemo::LedCheckDownUp);
  RegisterHandler("LedCheck9Click", &TLedCheckDemo::LedCheck9Click);
  RegisterHandler("LedCheck7Click", &TLedCheckDemo::LedCheck7Click);
  RegisterHandler("LedCheck8Click", &TLedCheckDemo::LedCheck8Click);
  RegisterHandler("PositionClick", &TLedCheckDemo::PositionClick);
  RegisterHandler("LedCheck16Click", &TLedCheckDemo::LedCheck16Click);
  RegisterHandler("LedCheck19Click", &TLedCheckDemo::LedCheck19Click);
  RegisterHandler("LedCheck17Click", &TLedCheckDemo::LedCheck17Click);
  RegisterHandler("LedCheck18Click", &TLedCheckDemo::LedCheck18Click);
  RegisterHandler("LedCheck15Up", &TLedCheckDemo::LedCheck15Up);
  ReadComponentRes("TLEDCHECKDEMO", this);
  LedCheck = FormPart<TLedCheck>(this, "LedCheck");
  Slider = FormPart<TSlider>(this, "Slider");
  // The index equals the number in the control's name, so Check[0] stays null and must not be
  // used.
  for (int n = 1; n <= 19; ++n) Check[n] = FormPart<TLedCheck>(this, ("LedCheck" + std::to_string(n)).c_str());
  MultiBmpL = FormPart<TMultiBmp>(this, "MultiBmpL");
  MultiBmpR = FormPart<TMultiBmp>(this, "MultiBmpR");
  for (TMultiBmp* b : {MultiBmpL, MultiBmpR}) {
    b->SetGlyph(MakeGlyphStrip(TGlyphStrip::FunctionOff).get());
    b->SetGlyphNums(GlyphFrames(TGlyphStrip::FunctionOff));
  }
}

// lround takes halves away from zero, so 12.5 becomes an LED size of 13.
void TLedCheckDemo::SliderChanging(TObject*) { LedCheck->SetLedSize(static_cast<int>(std::lround(Slider->Value()))); }

// Check[1] to Check[4] stand for the modes in the order of kModes. A click on Check[3] gives i =
// 2, so lcCheckBox and picture 2; Check[4] gives i = 3, so lcRadioBtn and picture 1.
void TLedCheckDemo::FunctionClick(TObject* Sender) {
  static constexpr TCheckMode kModes[] = {lcNone, lcButton, lcCheckBox, lcRadioBtn};
  for (int i = 0; i < 4; ++i)
    if (Sender == Check[i + 1]) {
      LedCheck->SetCheckMode(kModes[i]);
      const int picture = i < 3 ? 2 : 1;
      MultiBmpL->SetGlyphSel(picture);
      MultiBmpR->SetGlyphSel(picture);
    }
}

void TLedCheckDemo::LedCheck5Click(TObject*) { LedCheck->SetChecked(Check[5]->Checked()); }
// Check[6] stands for the unchecked state, hence the negation.
void TLedCheckDemo::LedCheck6Click(TObject*) { LedCheck->SetChecked(!Check[6]->Checked()); }

// The way back: a change made on LedCheck itself is copied to the pair. If LedCheck is checked,
// Check[5] goes on and Check[6] off.
void TLedCheckDemo::LedCheckDownUp(TObject*) {
  Check[5]->SetChecked(LedCheck->Checked());
  Check[6]->SetChecked(!LedCheck->Checked());
}

// Matters in radio mode, where LedCheck9 is the counterpart of LedCheck. When Check[9] is on, the
// pair is set to show LedCheck as unchecked: Check[6] on, Check[5] off. In the other modes the
// pair is left alone.
void TLedCheckDemo::LedCheck9Click(TObject*) {
  if (LedCheck->CheckMode() != lcRadioBtn) return;
  Check[6]->SetChecked(Check[9]->Checked());
  Check[5]->SetChecked(!Check[9]->Checked());
}

void TLedCheckDemo::LedCheck7Click(TObject*) { LedCheck->SetLedShape(ledRectangle); }
void TLedCheckDemo::LedCheck8Click(TObject*) { LedCheck->SetLedShape(ledCircle); }

// The boxes Check[11] to Check[14] follow the order of kPlaces: a click on Check[13] gives i = 2
// and puts the caption of Check[10] on top.
void TLedCheckDemo::PositionClick(TObject* Sender) {
  static constexpr TOrientType kPlaces[] = {orRight, orLeft, orTop, orBottom};
  for (int i = 0; i < 4; ++i)
    if (Sender == Check[11 + i]) Check[10]->SetCaptPos(kPlaces[i]);
}

void TLedCheckDemo::LedCheck16Click(TObject*) { Check[10]->SetCaptFrame(Check[16]->Checked()); }
void TLedCheckDemo::LedCheck19Click(TObject*) { Check[10]->SetCaptAutoFrm(Check[19]->Checked()); }

// Both bevels change together: raised inside and lowered outside, or none at all.
void TLedCheckDemo::LedCheck17Click(TObject*) {
  const bool bevel = Check[17]->Checked();
  Check[10]->SetBevelIn(bevel ? bvRaised : bvNone);
  Check[10]->SetBevelOut(bevel ? bvLowered : bvNone);
}

void TLedCheckDemo::LedCheck18Click(TObject*) { Check[10]->SetFramed(Check[18]->Checked()); }
// This box serves as the window's close button and acts on release.
void TLedCheckDemo::LedCheck15Up(TObject*) { Close(); }

}  // namespace korvan
