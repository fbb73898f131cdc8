/*
 * Lets a user restyle one slide selector while it runs and see its position as text, numbers and a
 * colour. The constructor registers the handlers by name, reads the form resource and then fetches
 * the parts, and the handlers rely on those pointers. Clicks on the option groups go straight to
 * Selector, while its own events end in Readout. Two further selectors beep on a change and return
 * to a fixed value on their preset events.
 */
#include "showcase/fschaltl.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TSchaltLinDemo* SchaltLinDemo = nullptr;

KORVAN_PUBLISHED(TSchaltLinDemo) {}

namespace {
// The constant exists for its initialiser, which enters the window under this name at program
// start. The pointer's type is what names the form class.
const bool kRegistered = RegisterDemoWindowOf("SchaltLinBtn", SchaltLinDemo);
}  // namespace

TSchaltLinDemo::TSchaltLinDemo(TComponent* AOwner) : TForm(AOwner) {
  // Handlers are registered before the resource is read, so that event names in it can be matched
  // to methods. The string is the key, so a rename must keep both sides equal.
  RegisterHandler("SelBevelOutClick", &TSchaltLinDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TSchaltLinDemo::SelBevelInClick);
  RegisterHandler("SelCaptionClick", &TSchaltLinDemo::SelCaptionClick);
  RegisterHandler("SelScalaColClick", &TSchaltLinDemo::SelScalaColClick);
  RegisterHandler("SelTextColClick", &TSchaltLinDemo::SelTextColClick);
  RegisterHandler("SelectorChanging", &TSchaltLinDemo::SelectorChanging);
  RegisterHandler("SelectorChanged", &TSchaltLinDemo::SelectorChanged);
  RegisterHandler("SelPresetClick", &TSchaltLinDemo::SelPresetClick);
  RegisterHandler("SelectorPreset", &TSchaltLinDemo::SelectorPreset);
  RegisterHandler("SelectorSlide1Changed", &TSchaltLinDemo::SelectorSlide1Changed);
  RegisterHandler("SelectorSlide1Preset", &TSchaltLinDemo::SelectorSlide1Preset);
  RegisterHandler("SelectorSlide2Changing", &TSchaltLinDemo::SelectorSlide2Changing);
  RegisterHandler("SelectorSlide2Preset", &TSchaltLinDemo::SelectorSlide2Preset);
  ReadComponentRes("TSCHALTLINDEMO", this);
  // The lookups need the parts that reading the resource creates, so they cannot move above it.
  Selector = FormPart<TSelectorSlide>(this, "Selector");
  SelectorSlide1 = FormPart<TSelectorSlide>(this, "SelectorSlide1");
  SelectorSlide2 = FormPart<TSelectorSlide>(this, "SelectorSlide2");
  PosLabel = FormPart<TLabel>(this, "PosLabel");
  IntLabel = FormPart<TLabel>(this, "IntLabel");
  FloatLabel = FormPart<TLabel>(this, "FloatLabel");
  Shape = FormPart<TShape>(this, "Shape");
  OnChSel = FormPart<TCheckBox>(this, "OnChSel");
  SelPreset = FormPart<TCheckBox>(this, "SelPreset");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelScalaCol = FormPart<TRadioGroup>(this, "SelScalaCol");
  SelTextCol = FormPart<TRadioGroup>(this, "SelTextCol");
  SelCaption = FormPart<TRadioGroup>(this, "SelCaption");
}

namespace {
// Shared by the scale and text colour groups, so a change of order or length here affects both.
constexpr TColor kScaleColours[] = {clBlack, clWhite, clRed, clBlue};
}  // namespace

void TSchaltLinDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Selector, SelBevelOut, true); }
void TSchaltLinDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Selector, SelBevelIn, false); }
void TSchaltLinDemo::SelCaptionClick(TObject*) { ApplyCaptionSelector(Selector, SelCaption); }
void TSchaltLinDemo::SelScalaColClick(TObject*) {
  if (auto c = ItemValue(SelScalaCol, kScaleColours)) Selector->SetColScala(*c);
}
void TSchaltLinDemo::SelTextColClick(TObject*) {
  if (auto c = ItemValue(SelTextCol, kScaleColours)) Selector->Font()->SetColor(*c);
}
void TSchaltLinDemo::Readout() {
  // The position is read at once, but the other three values go in as lambdas, so they are fetched
  // only if and when the helper calls them.
  ShowSelectorReadout(PosLabel, IntLabel, FloatLabel, Shape, Selector->Position(),
                      [this] { return Selector->Posinteger(); }, [this] { return Selector->PosFloat(); },
                      [this] { return Selector->PosColor(); }, 6);
}
void TSchaltLinDemo::SelectorChanging(TObject*) {
  // OnChSel is read on each event and lets exactly one of the two handlers through: unticked, the
  // readout follows Changing; ticked, it waits for Changed.
  if (!OnChSel->Checked()) Readout();
}
void TSchaltLinDemo::SelectorChanged(TObject*) {
  if (OnChSel->Checked()) Readout();
}
void TSchaltLinDemo::SelPresetClick(TObject*) { Selector->SetPresEnable(SelPreset->Checked()); }
void TSchaltLinDemo::SelectorPreset(TObject*) {
  Selector->SetPosition(1);
  // Called directly, so the labels show position 1 whichever way OnChSel is set.
  Readout();
}
void TSchaltLinDemo::SelectorSlide1Changed(TObject*) { DemoBeep(); }
// This preset goes by integer value and the one for SelectorSlide2 by colour, whereas Selector's
// goes by position.
void TSchaltLinDemo::SelectorSlide1Preset(TObject*) { SelectorSlide1->SetPosinteger(510); }
void TSchaltLinDemo::SelectorSlide2Changing(TObject*) { DemoBeep(); }
void TSchaltLinDemo::SelectorSlide2Preset(TObject*) { SelectorSlide2->SetPosColor(clWhite); }

}  // namespace korvan
