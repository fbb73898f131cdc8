// Unit FGaugeGp: the demo window of the segmented bar gauge, with a row of fifteen gauges running a sine wave. Controls named like a form's own members (BevelWidth, BorderWidth, Orientation, ...) are held in fields with a suffix.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrect.h"
#include "instruments/instrund.h"
#include "operating/potis.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"

namespace korvan {

class TGaugeDemo : public TForm {
  KORVAN_CLASS(TGaugeDemo, TForm)

 public:
  explicit TGaugeDemo(TComponent* AOwner);

  TGaugeGp* GaugeGp = nullptr;
  TSlider* Percent = nullptr;
  TSlider* Slider = nullptr;
  TTextSpin* BevelWidthSel = nullptr;
  TTextSpin* BorderWidthSel = nullptr;
  TTextSpin* SegmWidthSel = nullptr;
  TTextSpin* GapSpin = nullptr;
  TCheckBox* SegmBorderBox = nullptr;
  TCheckBox* MeterModeBox = nullptr;
  TCheckBox* Border = nullptr;
  TColorDialog* ColorDialog = nullptr;
  TRadioGroup* OrientationSel = nullptr;
  TRadioGroup* BevelInSel = nullptr;
  TRadioGroup* BevelOutSel = nullptr;

  void PercentChanging(TObject* Sender);
  void OrientationClick(TObject* Sender);
  void BevelInClick(TObject* Sender);
  void BevelOutClick(TObject* Sender);
  void BevelWidthChanging(TObject* Sender);
  void BorderWidthChanging(TObject* Sender);
  void SegmWidthChanging(TObject* Sender);
  void GapSpinChanging(TObject* Sender);
  void SegmBorderClick(TObject* Sender);
  void SegmColBtnClick(TObject* Sender);
  void BackColBtnClick(TObject* Sender);
  void SliderChanging(TObject* Sender);
  void MeterModeClick(TObject* Sender);
  void BorderClick(TObject* Sender);
  void PrintBtnClick(TObject* Sender);

  TGaugeGp* Row[15] = {};  // GaugeGp1 to GaugeGp15
};

extern TGaugeDemo* GaugeDemo;

}  // namespace korvan
