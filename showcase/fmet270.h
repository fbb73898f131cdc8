// Unit FMet270: the demo window of the 270-degree meter and its frame forms.
#pragma once

#include "classlib/controls/extctrls.h"
#include "instruments/instrund.h"
#include "showcase/meterdemo.h"

namespace korvan {

class TMeter270Demo : public TRoundMeterWindow {
  KORVAN_CLASS(TMeter270Demo, TRoundMeterWindow)

 public:
  explicit TMeter270Demo(TComponent* AOwner);

  TMeter270* Meter = nullptr;
  TMeter270* Meter2 = nullptr;

  void SelFormClick(TObject* Sender);
};

extern TMeter270Demo* Meter270Demo;

}  // namespace korvan
