/*
 * Shows three slide potentiometers, each with its own value field. Poti is the one the option
 * controls act on: bevels, colours, caption, linear or non-linear mode, preset and drag delay. Its
 * readout follows one of two events as chosen by OnChSel, while Poti1 and Poti2 each have a single
 * fixed event, which lets the two kinds be compared side by side. The constructor wires the
 * handlers by name, loads the form and then fetches the controls.
 */
#include "showcase/fpotilin.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TPotiLinDemo* PotiLinDemo = nullptr;

KORVAN_PUBLISHED(TPotiLinDemo) {}

namespace {
// Registers the window as a side effect of initialising the constant, so removing this seemingly
// idle variable would remove the registration.
const bool kRegistered = RegisterDemoWindowOf("PotiLinBtn", PotiLinDemo);
}  // namespace

TPotiLinDemo::TPotiLinDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SelBevelOutClick", &TPotiLinDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TPotiLinDemo::SelBevelInClick);
  RegisterHandler("SelScalaColClick", &TPotiLinDemo::SelScalaColClick);
  RegisterHandler("SelTextColClick", &TPotiLinDemo::SelTextColClick);
  RegisterHandler("SelCaptionClick", &TPotiLinDemo::SelCaptionClick);
  RegisterHandler("SelModeClick", &TPotiLinDemo::SelModeClick);
  RegisterHandler("Edit1Change", &TPotiLinDemo::Edit1Change);
  RegisterHandler("PotiChanging", &TPotiLinDemo::PotiChanging);
  RegisterHandler("PotiChanged", &TPotiLinDemo::PotiChanged);
  RegisterHandler("SetPresetClick", &TPotiLinDemo::SetPresetClick);
  RegisterHandler("PotiPreset", &TPotiLinDemo::PotiPreset);
  RegisterHandler("DragDelaySelChanged", &TPotiLinDemo::DragDelaySelChanged);
  RegisterHandler("Poti1Changing", &TPotiLinDemo::Poti1Changing);
  RegisterHandler("Poti2Changed", &TPotiLinDemo::Poti2Changed);
  // Has to stand between the two blocks: the handler names above must be known when the form is
  // read, and the lookups below need the components it creates.
  ReadComponentRes("TPOTILINDEMO", this);
  Poti = FormPart<TPotiSlide>(this, "Poti");
  Poti1 = FormPart<TPotiSlide>(this, "Poti1");
  Poti2 = FormPart<TPotiSlide>(this, "Poti2");
  Value0 = FormPart<TEdit>(this, "Value0");
  Value1 = FormPart<TEdit>(this, "Value1");
  Value2 = FormPart<TEdit>(this, "Value2");
  Edit1 = FormPart<TEdit>(this, "Edit1");
  DragDelaySel = FormPart<TTextSpin>(this, "DragDelaySel");
  OnChSel = FormPart<TCheckBox>(this, "OnChSel");
  SetPreset = FormPart<TCheckBox>(this, "SetPreset");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelScalaCol = FormPart<TRadioGroup>(this, "SelScalaCol");
  SelTextCol = FormPart<TRadioGroup>(this, "SelTextCol");
  SelCaption = FormPart<TRadioGroup>(this, "SelCaption");
  SelMode = FormPart<TRadioGroup>(this, "SelMode");
}

namespace {
// Indexed by radio item and shared by the scale and text groups, so both must list black, white,
// red and blue in this order.
constexpr TColor kScaleColours[] = {clBlack, clWhite, clRed, clBlue};
}  // namespace

// The last argument tells the shared helper which bevel to set: true here for the outer one, false
// in the next handler for the inner one.
void TPotiLinDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Poti, SelBevelOut, true); }
void TPotiLinDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Poti, SelBevelIn, false); }
void TPotiLinDemo::SelScalaColClick(TObject*) {
  if (auto c = ItemValue(SelScalaCol, kScaleColours)) Poti->SetColScala(*c);
}
void TPotiLinDemo::SelTextColClick(TObject*) {
  if (auto c = ItemValue(SelTextCol, kScaleColours)) Poti->Font()->SetColor(*c);
}
void TPotiLinDemo::SelCaptionClick(TObject*) { ApplyCaptionSelector(Poti, SelCaption); }
// Item 1 switches to the non-linear scale. Item 0 goes back to linear and also sets the start
// value to 0; the non-linear branch leaves the start value alone. Any other index, such as -1 for
// no selection, changes nothing.
void TPotiLinDemo::SelModeClick(TObject*) {
  if (SelMode->ItemIndex() == 1) {
    Poti->SetNonLinear(true);
  } else if (SelMode->ItemIndex() == 0) {
    Poti->SetNonLinear(false);
    Poti->SetValueStart(0);
  }
}
// Copies the whole text on each change event, so an emptied field gives an empty caption.
void TPotiLinDemo::Edit1Change(TObject*) { Poti->SetCaption(Edit1->Text()); }
void TPotiLinDemo::PotiChanging(TObject*) {
  // PotiChanged tests the same box the other way round, so Value0 is written by one of the two
  // handlers and not by both.
  if (!OnChSel->Checked()) Value0->SetText(ValueReadoutText(Poti->Value()));
}
void TPotiLinDemo::PotiChanged(TObject*) {
  if (OnChSel->Checked()) Value0->SetText(ValueReadoutText(Poti->Value()));
}
void TPotiLinDemo::SetPresetClick(TObject*) { Poti->SetPresEnable(SetPreset->Checked()); }
void TPotiLinDemo::PotiPreset(TObject*) {
  // Sets the slide to 0 and then writes Value0 directly, so the field is up to date whichever
  // event OnChSel has chosen.
  Poti->SetValue(0);
  Value0->SetText(ValueReadoutText(Poti->Value()));
}
void TPotiLinDemo::DragDelaySelChanged(TObject*) { Poti->SetDragDelay(DragDelaySel->PosInteger()); }
// Poti1 reports through the changing event and Poti2, below, through the changed event; neither
// looks at OnChSel.
void TPotiLinDemo::Poti1Changing(TObject*) { Value1->SetText(ValueReadoutText(Poti1->Value())); }
void TPotiLinDemo::Poti2Changed(TObject*) { Value2->SetText(ValueReadoutText(Poti2->Value())); }

}  // namespace korvan
