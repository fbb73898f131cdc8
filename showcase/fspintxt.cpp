/*
 * Lets a user edit the list of texts a spinner steps through, along with its bevels, colours,
 * limiter and speed. The list travels both ways: FormCreate fills the memo from TextSpin, and
 * UpdateClick hands the edited lines back. Every move of the spinner ends in Readout, which shows
 * the position and its values and beeps. OnChange decides whether that happens on the changing or
 * the changed event.
 */
#include "showcase/fspintxt.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TTextSpinDemo* TextSpinDemo = nullptr;

KORVAN_PUBLISHED(TTextSpinDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("TextSpinBtn", TextSpinDemo);
}  // namespace

TTextSpinDemo::TTextSpinDemo(TComponent* AOwner) : TForm(AOwner) {
  // Binding by name comes before the resource is read, since the events in it name these handlers.
  RegisterHandler("FormCreate", &TTextSpinDemo::FormCreate);
  RegisterHandler("UpdateClick", &TTextSpinDemo::UpdateClick);
  RegisterHandler("SelBevelOutClick", &TTextSpinDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TTextSpinDemo::SelBevelInClick);
  RegisterHandler("SelColorClick", &TTextSpinDemo::SelColorClick);
  RegisterHandler("SelTextColClick", &TTextSpinDemo::SelTextColClick);
  RegisterHandler("CheckBox1Click", &TTextSpinDemo::CheckBox1Click);
  RegisterHandler("TextSpinChanging", &TTextSpinDemo::TextSpinChanging);
  RegisterHandler("TextSpinChanged", &TTextSpinDemo::TextSpinChanged);
  RegisterHandler("SelSpeedChanged", &TTextSpinDemo::SelSpeedChanged);
  ReadComponentRes("TTEXTSPINDEMO", this);
  // Two spinners of the same class: TextSpin is the one on show, SelSpeed only sets its repeat
  // speed.
  TextSpin = FormPart<TTextSpin>(this, "TextSpin");
  SelSpeed = FormPart<TTextSpin>(this, "SelSpeed");
  Memo = FormPart<TMemo>(this, "Memo");
  Update = FormPart<TButton>(this, "Update");
  CheckBox1 = FormPart<TCheckBox>(this, "CheckBox1");
  OnChange = FormPart<TCheckBox>(this, "OnChange");
  PosLabel = FormPart<TLabel>(this, "PosLabel");
  IntLabel = FormPart<TLabel>(this, "IntLabel");
  FloatLabel = FormPart<TLabel>(this, "FloatLabel");
  Shape = FormPart<TShape>(this, "Shape");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelColor = FormPart<TRadioGroup>(this, "SelColor");
  SelTextCol = FormPart<TRadioGroup>(this, "SelTextCol");
}

// Uses Memo and TextSpin, so it must not run before the constructor has fetched them.
void TTextSpinDemo::FormCreate(TObject*) { Memo->Lines()->Assign(*TextSpin->PosText()); }
// Edits in the memo have no effect on the spinner until this click, as no handler follows the
// typing.
void TTextSpinDemo::UpdateClick(TObject*) { TextSpin->SetPosText(Memo->Lines()); }
void TTextSpinDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(TextSpin, SelBevelOut, true); }
void TTextSpinDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(TextSpin, SelBevelIn, false); }
void TTextSpinDemo::SelColorClick(TObject*) {
  // Differs from the text colour table below in its first two entries, so the two cannot be
  // merged.
  static constexpr TColor kColours[] = {clBlack, clWhite, clRed, clAqua};
  // An empty result leaves the background unchanged.
  if (auto c = ItemValue(SelColor, kColours)) TextSpin->SetColTxtBack(*c);
}
void TTextSpinDemo::SelTextColClick(TObject*) {
  static constexpr TColor kColours[] = {clLime, clYellow, clRed, clAqua};
  if (auto c = ItemValue(SelTextCol, kColours)) TextSpin->Font()->SetColor(*c);
}
void TTextSpinDemo::CheckBox1Click(TObject*) { TextSpin->SetLimiter(CheckBox1->Checked()); }
void TTextSpinDemo::Readout() {
  // Only the position is evaluated here; the integer, float and colour are passed as functions for
  // the helper to call.
  ShowSelectorReadout(PosLabel, IntLabel, FloatLabel, Shape, TextSpin->Position(),
                      [this] { return TextSpin->PosInteger(); }, [this] { return TextSpin->PosFloat(); },
                      [this] { return TextSpin->PosColor(); }, 6);
  // The beep sits inside the readout, so OnChange governs sound and display together.
  DemoBeep();
}
void TTextSpinDemo::TextSpinChanging(TObject*) {
  // The opposite test stands in TextSpinChanged, so for any state of the box one of the two events
  // is ignored.
  if (!OnChange->Checked()) Readout();
}
void TTextSpinDemo::TextSpinChanged(TObject*) {
  if (OnChange->Checked()) Readout();
}
// Without a current item the speed is set to 0 and PosInteger is not called.
void TTextSpinDemo::SelSpeedChanged(TObject*) { TextSpin->SetRepSpeed(SelSpeed->HasItem() ? SelSpeed->PosInteger() : 0); }

}  // namespace korvan
