/*
 * Puts the look and behaviour of one slider under the control of other sliders, check boxes, radio
 * groups and a text spinner. Each handler reads its control, converts the reading where needed and
 * sets one property of Slider. In the opposite direction, SliderChanging writes Slider's value and
 * position to two edit fields. The constructor has to bind names, load the resource and fetch the
 * parts in that order before any of this works.
 */
#include "showcase/fslider.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TSliderDemo* SliderDemo = nullptr;

KORVAN_PUBLISHED(TSliderDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("SliderBtn", SliderDemo);
}  // namespace

TSliderDemo::TSliderDemo(TComponent* AOwner) : TForm(AOwner) {
  // Sixteen names are bound before the resource is read, because the events stored in it refer to
  // handlers by name.
  RegisterHandler("OrientBtnClick", &TSliderDemo::OrientBtnClick);
  RegisterHandler("BtnStyleClick", &TSliderDemo::BtnStyleClick);
  RegisterHandler("ButtonDirClick", &TSliderDemo::ButtonDirClick);
  RegisterHandler("TrenchStyleClick", &TSliderDemo::TrenchStyleClick);
  RegisterHandler("SkalaBtnClick", &TSliderDemo::SkalaBtnClick);
  RegisterHandler("BevelBtnClick", &TSliderDemo::BevelBtnClick);
  RegisterHandler("BtnSizeChanging", &TSliderDemo::BtnSizeChanging);
  RegisterHandler("SollWertChanging", &TSliderDemo::SollWertChanging);
  RegisterHandler("ScalaPartChanging", &TSliderDemo::ScalaPartChanging);
  RegisterHandler("TrenchWidthChanging", &TSliderDemo::TrenchWidthChanging);
  RegisterHandler("SliderWidthChanging", &TSliderDemo::SliderWidthChanging);
  RegisterHandler("TrenchColBtnClick", &TSliderDemo::TrenchColBtnClick);
  RegisterHandler("ScalaColBtnClick", &TSliderDemo::ScalaColBtnClick);
  RegisterHandler("DragDelaySelChanged", &TSliderDemo::DragDelaySelChanged);
  RegisterHandler("SliderChanging", &TSliderDemo::SliderChanging);
  RegisterHandler("CloseBtnClick", &TSliderDemo::CloseBtnClick);
  ReadComponentRes("TSLIDERDEMO", this);
  // Slider is the part being shown; the other sliders below serve as controls for it.
  Slider = FormPart<TSlider>(this, "Slider");
  TrenchWidth = FormPart<TSlider>(this, "TrenchWidth");
  SliderWidth = FormPart<TSlider>(this, "SliderWidth");
  ScalaPart = FormPart<TSlider>(this, "ScalaPart");
  BtnSize = FormPart<TSlider>(this, "BtnSize");
  SollWert = FormPart<TSlider>(this, "SollWert");
  OrientBtn = FormPart<TCheckBox>(this, "OrientBtn");
  SkalaBtn = FormPart<TCheckBox>(this, "SkalaBtn");
  BevelBtn = FormPart<TCheckBox>(this, "BevelBtn");
  ColorDialog = FormPart<TColorDialog>(this, "ColorDialog");
  ValFloat = FormPart<TEdit>(this, "ValFloat");
  ValPos = FormPart<TEdit>(this, "ValPos");
  DragDelaySel = FormPart<TTextSpin>(this, "DragDelaySel");
  BtnStyle = FormPart<TRadioGroup>(this, "BtnStyle");
  ButtonDir = FormPart<TRadioGroup>(this, "ButtonDir");
  TrenchStyle = FormPart<TRadioGroup>(this, "TrenchStyle");
}

void TSliderDemo::OrientBtnClick(TObject*) { Slider->SetOrientation(OrientBtn->Checked() ? orVertical : orHorizontal); }
void TSliderDemo::BtnStyleClick(TObject*) {
  // The table order has to match the order of the items in the radio group. The same holds for the
  // two tables below.
  static constexpr TButtonStyle kStyles[] = {bsAutoDetect, bsWin31, bsNew};
  // The result is tested before it is dereferenced, so a selection without a value leaves the
  // style as it was.
  if (auto v = ItemValue(BtnStyle, kStyles)) Slider->SetBtnStyle(*v);
}
void TSliderDemo::ButtonDirClick(TObject*) {
  static constexpr TButtonDir kDirs[] = {btCrossWise, btLengthWise, btSquare};
  if (auto v = ItemValue(ButtonDir, kDirs)) Slider->SetButtonDir(*v);
}
void TSliderDemo::TrenchStyleClick(TObject*) {
  static constexpr TBevelCut kCuts[] = {bvLowered, bvNone, bvRaised};
  if (auto v = ItemValue(TrenchStyle, kCuts)) Slider->SetTrenchStyle(*v);
}
void TSliderDemo::SkalaBtnClick(TObject*) { Slider->SetScalaShow(SkalaBtn->Checked()); }
// Unticked means no inner bevel at all, not a raised one.
void TSliderDemo::BevelBtnClick(TObject*) { Slider->SetBevelIn(BevelBtn->Checked() ? bvLowered : bvNone); }
// Value is a floating point number, so it is rounded to the nearest integer rather than cut off:
// 11.6 gives 12.
void TSliderDemo::BtnSizeChanging(TObject*) { Slider->SetButtonSize(static_cast<int>(std::lround(BtnSize->Value()))); }
// The value is handed on as it is, unrounded, unlike the button size.
void TSliderDemo::SollWertChanging(TObject*) { Slider->SetValue(SollWert->Value()); }
// Positions count from 0, so adding 1 keeps the part at 1 or more: position 0 gives 1, position 4
// gives 5. TrenchWidth does the same.
void TSliderDemo::ScalaPartChanging(TObject*) { Slider->SetScalaPart(ScalaPart->Position() + 1); }
void TSliderDemo::TrenchWidthChanging(TObject*) { Slider->SetTrenchWidth(TrenchWidth->Position() + 1); }
void TSliderDemo::SliderWidthChanging(TObject*) {
  // Starts at 20 and grows by 2 for each step: position 0 gives 20, position 5 gives 30.
  const int thickness = SliderWidth->Position() * 2 + 20;
  // Thickness is measured across the direction of travel, so it is the height of a horizontal
  // slider and the width of a vertical one.
  if (Slider->Orientation() == orHorizontal)
    Slider->SetHeight(thickness);
  else
    Slider->SetWidth(thickness);
}
void TSliderDemo::TrenchColBtnClick(TObject*) {
  // The dialog gets the present colour, and the setter runs through the lambda, so this handler
  // needs no result of its own.
  PickColour(ColorDialog, Slider->TrenchColor(), [this](TColor c) { Slider->SetTrenchColor(c); });
}
void TSliderDemo::ScalaColBtnClick(TObject*) {
  PickColour(ColorDialog, Slider->ScalaColor(), [this](TColor c) { Slider->SetScalaColor(c); });
}
void TSliderDemo::DragDelaySelChanged(TObject*) { Slider->SetDragDelay(DragDelaySel->PosInteger()); }
void TSliderDemo::SliderChanging(TObject*) {
  // Fixed notation with two decimals: 3.14159 is shown as 3.14, with the decimal separator in use.
  ValFloat->SetText(FloatToStrF(Slider->Value(), ffFixed, 6, 2));
  ValPos->SetText(IntToStr(Slider->Position()));
}
void TSliderDemo::CloseBtnClick(TObject*) { Close(); }

}  // namespace korvan
