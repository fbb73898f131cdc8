// Unit FMet180: the demo window of the 180-degree meter, turned in steps of 90 degrees; its mode group changes nothing.
#pragma once

#include "classlib/controls/extctrls.h"
#include "instruments/instrund.h"
#include "showcase/meterdemo.h"

namespace korvan {

class TMeter180Demo : public TRoundMeterWindow {
  KORVAN_CLASS(TMeter180Demo, TRoundMeterWindow)

 public:
  explicit TMeter180Demo(TComponent* AOwner);

  TMeter180* Meter = nullptr;
  TMeter180* Meter2 = nullptr;
  TRadioGroup* SelModus = nullptr;
  TRadioGroup* SelOrient = nullptr;

  void SelFormClick(TObject* Sender);
  void SelModusClick(TObject* Sender);
  void SelOrientClick(TObject* Sender);
};

extern TMeter180Demo* Meter180Demo;

}  // namespace korvan
