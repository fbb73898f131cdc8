// Unit FMet120: the demo window of the 120-degree meter, turned in steps of 90 degrees.
#pragma once

#include "classlib/controls/extctrls.h"
#include "instruments/instrund.h"
#include "showcase/meterdemo.h"

namespace korvan {

class TMeter120Demo : public TRoundMeterWindow {
  KORVAN_CLASS(TMeter120Demo, TRoundMeterWindow)

 public:
  explicit TMeter120Demo(TComponent* AOwner);

  TMeter120* Meter = nullptr;
  TMeter120* Meter2 = nullptr;
  TRadioGroup* SelModus = nullptr;
  TRadioGroup* SelOrient = nullptr;

  void SelFormClick(TObject* Sender);
  void SelModusClick(TObject* Sender);
  void SelOrientClick(TObject* Sender);
};

extern TMeter120Demo* Meter120Demo;

}  // namespace korvan
