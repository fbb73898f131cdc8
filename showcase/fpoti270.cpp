/*
 * Shows one rotary potentiometer and lets the user change its colours, caption, scale division,
 * preset and drag delay while it runs. The constructor connects named handlers to the form
 * resource and then fetches the controls; after that each handler copies a control's state into
 * the potentiometer. The value readout can follow either of two events, and the EventSel check box
 * decides which.
 */
#include "showcase/fpoti270.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TPoti270Demo* Poti270Demo = nullptr;

KORVAN_PUBLISHED(TPoti270Demo) {}

namespace {
// Runs its initialiser at static initialisation, which ties the window to the button name without
// a call from elsewhere in the file.
const bool kRegistered = RegisterDemoWindowOf("Poti270Btn", Poti270Demo);
}  // namespace

// The handlers are registered by name before the resource is read, so the names are known when the
// form is loaded. The FormPart lookups come after it, since they fetch the components by name from
// the loaded form.
TPoti270Demo::TPoti270Demo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SelScalaColClick", &TPoti270Demo::SelScalaColClick);
  RegisterHandler("SelTextColClick", &TPoti270Demo::SelTextColClick);
  RegisterHandler("SelZeigerColClick", &TPoti270Demo::SelZeigerColClick);
  RegisterHandler("SelKnopfColClick", &TPoti270Demo::SelKnopfColClick);
  RegisterHandler("SelCaptionClick", &TPoti270Demo::SelCaptionClick);
  RegisterHandler("SelTeilungChanging", &TPoti270Demo::SelTeilungChanging);
  RegisterHandler("PotiChanging", &TPoti270Demo::PotiChanging);
  RegisterHandler("PotiChanged", &TPoti270Demo::PotiChanged);
  RegisterHandler("PresetEnaClick", &TPoti270Demo::PresetEnaClick);
  RegisterHandler("PotiPreset", &TPoti270Demo::PotiPreset);
  RegisterHandler("DragDelaySelChanged", &TPoti270Demo::DragDelaySelChanged);
  ReadComponentRes("TPOTI270DEMO", this);
  Poti = FormPart<TPoti270>(this, "Poti");
  SelTeilung = FormPart<TTextSpin>(this, "SelTeilung");
  DragDelaySel = FormPart<TTextSpin>(this, "DragDelaySel");
  ValueOut = FormPart<TEdit>(this, "ValueOut");
  EventSel = FormPart<TCheckBox>(this, "EventSel");
  PresetEna = FormPart<TCheckBox>(this, "PresetEna");
  SelScalaCol = FormPart<TRadioGroup>(this, "SelScalaCol");
  SelTextCol = FormPart<TRadioGroup>(this, "SelTextCol");
  SelZeigerCol = FormPart<TRadioGroup>(this, "SelZeigerCol");
  SelKnopfCol = FormPart<TRadioGroup>(this, "SelKnopfCol");
  SelCaption = FormPart<TRadioGroup>(this, "SelCaption");
}

namespace {
// The position in each table is the radio item's index, so reordering the items in the form means
// reordering the colours too. This table serves both the scale and the text.
constexpr TColor kScaleColours[] = {clBlack, clWhite, clRed, clBlue};
constexpr TColor kPointerColours[] = {clYellow, clWhite, clRed, clBlue};
constexpr TColor kKnobColours[] = {clBlack, clSilver, clRed, TColor(0xBFBF00)};
}  // namespace

void TPoti270Demo::SelScalaColClick(TObject*) {
  // ItemValue's result is tested before use; when it holds no colour, the potentiometer keeps the
  // one it has.
  if (auto c = ItemValue(SelScalaCol, kScaleColours)) Poti->SetColScala(*c);
}
void TPoti270Demo::SelTextColClick(TObject*) {
  // The text colour belongs to the control's font, so it is set there and not through a colour
  // setter of the potentiometer.
  if (auto c = ItemValue(SelTextCol, kScaleColours)) Poti->Font()->SetColor(*c);
}
void TPoti270Demo::SelZeigerColClick(TObject*) {
  if (auto c = ItemValue(SelZeigerCol, kPointerColours)) Poti->SetColPointer(*c);
}
void TPoti270Demo::SelKnopfColClick(TObject*) {
  if (auto c = ItemValue(SelKnopfCol, kKnobColours)) Poti->SetColButton(*c);
}
void TPoti270Demo::SelCaptionClick(TObject*) { ApplyCaptionSelector(Poti, SelCaption); }
void TPoti270Demo::SelTeilungChanging(TObject*) { Poti->SetScalaPart(SelTeilung->PosInteger()); }
void TPoti270Demo::PotiChanging(TObject*) {
  // This test and the one in PotiChanged are opposites, so for a given state of the box one
  // handler writes the readout and the other does nothing.
  if (!EventSel->Checked()) ValueOut->SetText(ValueReadoutText(Poti->Value()));
}
void TPoti270Demo::PotiChanged(TObject*) {
  if (EventSel->Checked()) ValueOut->SetText(ValueReadoutText(Poti->Value()));
}
void TPoti270Demo::PresetEnaClick(TObject*) { Poti->SetPresEnable(PresetEna->Checked()); }
void TPoti270Demo::PotiPreset(TObject*) {
  // Sets the value to 5.0 and then refreshes the readout whatever EventSel says. The text comes
  // from Value() and not from the constant, so it shows what the control really holds.
  Poti->SetValue(5.0);
  ValueOut->SetText(ValueReadoutText(Poti->Value()));
}
void TPoti270Demo::DragDelaySelChanged(TObject*) { Poti->SetDragDelay(DragDelaySel->PosInteger()); }

}  // namespace korvan
