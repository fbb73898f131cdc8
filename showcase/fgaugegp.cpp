/*
 * Lets the user try out one segmented gauge through sliders, spin fields and radio groups, and
 * drives a separate row of fifteen gauges from a single slider. The constructor registers the
 * handlers by name, reads the form resource and then fetches the controls by name, so the fields
 * are filled once the resource has been read. After that the handlers hold no state of their own:
 * they read a control and pass its setting straight on. The gauge GaugeGp and the gauges in Row
 * have separate handlers, so a change to one side leaves the other as it was.
 */
#include "showcase/fgaugegp.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include <string>
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TGaugeDemo* GaugeDemo = nullptr;

KORVAN_PUBLISHED(TGaugeDemo) {}

namespace {
// The constant exists for its initialiser, which makes the registration run during static
// initialisation, without a call from elsewhere in this unit.
const bool kRegistered = RegisterDemoWindowOf("GaugeBtn", GaugeDemo);
}  // namespace

TGaugeDemo::TGaugeDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("PercentChanging", &TGaugeDemo::PercentChanging);
  RegisterHandler("OrientationClick", &TGaugeDemo::OrientationClick);
  RegisterHandler("BevelInClick", &TGaugeDemo::BevelInClick);
  RegisterHandler("BevelOutClick", &TGaugeDemo::BevelOutClick);
  RegisterHandler("BevelWidthChanging", &TGaugeDemo::BevelWidthChanging);
  RegisterHandler("BorderWidthChanging", &TGaugeDemo::BorderWidthChanging);
  RegisterHandler("SegmWidthChanging", &TGaugeDemo::SegmWidthChanging);
  RegisterHandler("GapSpinChanging", &TGaugeDemo::GapSpinChanging);
  RegisterHandler("SegmBorderClick", &TGaugeDemo::SegmBorderClick);
  RegisterHandler("SegmColBtnClick", &TGaugeDemo::SegmColBtnClick);
  RegisterHandler("BackColBtnClick", &TGaugeDemo::BackColBtnClick);
  RegisterHandler("SliderChanging", &TGaugeDemo::SliderChanging);
  RegisterHandler("MeterModeClick", &TGaugeDemo::MeterModeClick);
  RegisterHandler("BorderClick", &TGaugeDemo::BorderClick);
  RegisterHandler("PrintBtnClick", &TGaugeDemo::PrintBtnClick);
  ReadComponentRes("TGAUGEDEMO", this);
  GaugeGp = FormPart<TGaugeGp>(this, "GaugeGp");
  Percent = FormPart<TSlider>(this, "Percent");
  Slider = FormPart<TSlider>(this, "Slider");
  BevelWidthSel = FormPart<TTextSpin>(this, "BevelWidth");
  BorderWidthSel = FormPart<TTextSpin>(this, "BorderWidth");
  SegmWidthSel = FormPart<TTextSpin>(this, "SegmWidth");
  GapSpin = FormPart<TTextSpin>(this, "GapSpin");
  SegmBorderBox = FormPart<TCheckBox>(this, "SegmBorder");
  MeterModeBox = FormPart<TCheckBox>(this, "MeterMode");
  Border = FormPart<TCheckBox>(this, "Border");
  ColorDialog = FormPart<TColorDialog>(this, "ColorDialog");
  OrientationSel = FormPart<TRadioGroup>(this, "Orientation");
  BevelInSel = FormPart<TRadioGroup>(this, "BevelIn");
  BevelOutSel = FormPart<TRadioGroup>(this, "BevelOut");
  // The index is shifted by one: Row[0] is "GaugeGp1" and Row[14] is "GaugeGp15". The plain
  // "GaugeGp" is the gauge fetched above and is not part of the row.
  for (int k = 0; k < 15; ++k) Row[k] = FormPart<TGaugeGp>(this, ("GaugeGp" + std::to_string(k + 1)).c_str());
}

namespace {
// Shared by the inner and the outer bevel group, so both must list their items in this order:
// lowered, none, raised.
constexpr TBevelCut kCuts[] = {bvLowered, bvNone, bvRaised};
}  // namespace

// std::round takes halves away from zero, so a slider at 49.5 gives 50.
void TGaugeDemo::PercentChanging(TObject*) { GaugeGp->SetPercent(std::round(Percent->Value())); }
void TGaugeDemo::OrientationClick(TObject*) {
  static constexpr TOrientation kTurns[] = {orHorizontal, orVertical};
  // ItemValue's result is tested first, so without a matching item the gauge keeps its
  // orientation.
  if (auto o = ItemValue(OrientationSel, kTurns)) GaugeGp->SetOrientation(*o);
}
void TGaugeDemo::BevelInClick(TObject*) {
  if (auto c = ItemValue(BevelInSel, kCuts)) GaugeGp->SetBevelIn(*c);
}
void TGaugeDemo::BevelOutClick(TObject*) {
  if (auto c = ItemValue(BevelOutSel, kCuts)) GaugeGp->SetBevelOut(*c);
}
void TGaugeDemo::BevelWidthChanging(TObject*) { GaugeGp->SetBevWidth(BevelWidthSel->PosInteger()); }
void TGaugeDemo::BorderWidthChanging(TObject*) { GaugeGp->SetBordWidth(BorderWidthSel->PosInteger()); }
void TGaugeDemo::SegmWidthChanging(TObject*) { GaugeGp->SetSegmWidth(SegmWidthSel->PosInteger()); }
void TGaugeDemo::GapSpinChanging(TObject*) { GaugeGp->SetSegmGap(GapSpin->PosInteger()); }
void TGaugeDemo::SegmBorderClick(TObject*) { GaugeGp->SetSegmBorder(SegmBorderBox->Checked()); }
void TGaugeDemo::SegmColBtnClick(TObject*) {
  // The dialog gets the present colour to start from, and the chosen one comes back through the
  // lambda.
  PickColour(ColorDialog, GaugeGp->SegmColor(), [this](TColor c) { GaugeGp->SetSegmColor(c); });
}
void TGaugeDemo::BackColBtnClick(TObject*) {
  PickColour(ColorDialog, GaugeGp->ColBack(), [this](TColor c) { GaugeGp->SetColBack(c); });
}
// The fifteen gauges show a sine sampled every 20 degrees, shifted by the slider in degrees.
void TGaugeDemo::SliderChanging(TObject*) {
  // With the slider at 30, Row[3] gets the sine of 20 * 3 + 30 = 90 degrees, which is 1. The row
  // spans 280 degrees from first to last, less than a full wave.
  for (int k = 0; k < 15; ++k) Row[k]->SetValue(SinA(20.0 * k + Slider->Value()));
}
void TGaugeDemo::MeterModeClick(TObject*) {
  for (TGaugeGp* g : Row) g->SetMeterMode(MeterModeBox->Checked());
}
void TGaugeDemo::BorderClick(TObject*) {
  // Border acts on the row, while SegmBorderBox sets the same property on GaugeGp alone.
  for (TGaugeGp* g : Row) g->SetSegmBorder(Border->Checked());
}
void TGaugeDemo::PrintBtnClick(TObject*) { PrintWindow(this); }

}  // namespace korvan
