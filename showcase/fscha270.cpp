/*
 * Shows one rotary selector with controls for its scale, colours, captions and preset, and
 * displays the selected position in several forms. Both the changing and the changed event are
 * wired, and OnChSel decides which of them updates the display and beeps. Readout does the display
 * work for both events and for the preset. The constructor registers the handlers, loads the form
 * and then fetches the controls, in that order.
 */
#include "showcase/fscha270.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TSchalt270Demo* Schalt270Demo = nullptr;

KORVAN_PUBLISHED(TSchalt270Demo) {}

namespace {
// Registers the window under its button name during static initialisation; Schalt270Demo already
// holds null at that point.
const bool kRegistered = RegisterDemoWindowOf("Schalt270Btn", Schalt270Demo);
}  // namespace

TSchalt270Demo::TSchalt270Demo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("TextSpinChanging", &TSchalt270Demo::TextSpinChanging);
  RegisterHandler("SelScalaColClick", &TSchalt270Demo::SelScalaColClick);
  RegisterHandler("SelTextColClick", &TSchalt270Demo::SelTextColClick);
  RegisterHandler("SelZeigerColClick", &TSchalt270Demo::SelZeigerColClick);
  RegisterHandler("SelKnopfColClick", &TSchalt270Demo::SelKnopfColClick);
  RegisterHandler("CheckBox1Click", &TSchalt270Demo::CheckBox1Click);
  RegisterHandler("SchalterChanging", &TSchalt270Demo::SchalterChanging);
  RegisterHandler("SchalterChanged", &TSchalt270Demo::SchalterChanged);
  RegisterHandler("EnablePresetClick", &TSchalt270Demo::EnablePresetClick);
  RegisterHandler("SchalterPreset", &TSchalt270Demo::SchalterPreset);
  // Comes after the registrations, so the form can find its handlers by name, and before the
  // lookups, which need the loaded components.
  ReadComponentRes("TSCHALT270DEMO", this);
  Schalter = FormPart<TSelector270>(this, "Schalter");
  TextSpin = FormPart<TTextSpin>(this, "TextSpin");
  PosLabel = FormPart<TLabel>(this, "PosLabel");
  IntLabel = FormPart<TLabel>(this, "IntLabel");
  FloatLabel = FormPart<TLabel>(this, "FloatLabel");
  Shape = FormPart<TShape>(this, "Shape");
  CheckBox1 = FormPart<TCheckBox>(this, "CheckBox1");
  OnChSel = FormPart<TCheckBox>(this, "OnChSel");
  EnablePreset = FormPart<TCheckBox>(this, "EnablePreset");
  SelScalaCol = FormPart<TRadioGroup>(this, "SelScalaCol");
  SelTextCol = FormPart<TRadioGroup>(this, "SelTextCol");
  SelZeigerCol = FormPart<TRadioGroup>(this, "SelZeigerCol");
  SelKnopfCol = FormPart<TRadioGroup>(this, "SelKnopfCol");
}

namespace {
// These tables are indexed by radio item, so their order must follow the groups in the form; the
// scale and text groups share this one.
constexpr TColor kScaleColours[] = {clBlack, clWhite, clRed, clBlue};
constexpr TColor kPointerColours[] = {clYellow, clWhite, clRed, clBlue};
constexpr TColor kKnobColours[] = {clBlack, clSilver, clRed, TColor(0xBFBF00)};
}  // namespace

void TSchalt270Demo::TextSpinChanging(TObject*) { Schalter->SetScalaPart(TextSpin->PosInteger()); }
void TSchalt270Demo::SelScalaColClick(TObject*) {
  if (auto c = ItemValue(SelScalaCol, kScaleColours)) Schalter->SetColScala(*c);
}
void TSchalt270Demo::SelTextColClick(TObject*) {
  // Goes through the selector's font, because the text colour is a font property and not one of
  // the selector's own colours.
  if (auto c = ItemValue(SelTextCol, kScaleColours)) Schalter->Font()->SetColor(*c);
}
void TSchalt270Demo::SelZeigerColClick(TObject*) {
  if (auto c = ItemValue(SelZeigerCol, kPointerColours)) Schalter->SetColPointer(*c);
}
void TSchalt270Demo::SelKnopfColClick(TObject*) {
  if (auto c = ItemValue(SelKnopfCol, kKnobColours)) Schalter->SetColButton(*c);
}
void TSchalt270Demo::CheckBox1Click(TObject*) { Schalter->SetCaptEnable(CheckBox1->Checked()); }
void TSchalt270Demo::Readout() {
  // The position is passed as a value, but the integer, float and colour are passed as callables,
  // so the selector is asked for them only if the helper calls them. The lambdas capture this and
  // read the selector at the time of the call.
  ShowSelectorReadout(PosLabel, IntLabel, FloatLabel, Shape, Schalter->Position(),
                      [this] { return Schalter->Posinteger(); }, [this] { return Schalter->PosFloat(); },
                      [this] { return Schalter->PosColor(); }, 8);
}
void TSchalt270Demo::SchalterChanging(TObject*) {
  // Leaves before both the readout and the beep when OnChSel is checked; SchalterChanged has the
  // opposite test, so a single event type drives both effects.
  if (OnChSel->Checked()) return;
  Readout();
  DemoBeep();
}
void TSchalt270Demo::SchalterChanged(TObject*) {
  if (!OnChSel->Checked()) return;
  Readout();
  DemoBeep();
}
void TSchalt270Demo::EnablePresetClick(TObject*) { Schalter->SetPresEnable(EnablePreset->Checked()); }
void TSchalt270Demo::SchalterPreset(TObject*) {
  // Selects position 2 and shows it without a beep; OnChSel is not consulted, so the display is
  // refreshed in either setting.
  Schalter->SetPosition(2);
  Readout();
}

}  // namespace korvan
