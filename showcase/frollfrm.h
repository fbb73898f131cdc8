// Unit FRollFrm: the demo window of the roll-up panels, a main panel holding three that roll
// at different speeds, and of the arrow button.
#pragma once

#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"
#include "system/krvmisc2_roll.h"

namespace korvan {

class TRollFormDemo : public TForm {
  KORVAN_CLASS(TRollFormDemo, TForm)

 public:
  explicit TRollFormDemo(TComponent* AOwner);

  TRollBar* MainBar = nullptr;
  TRollBar* RollBar1 = nullptr;
  TRollBar* RollBar2 = nullptr;
  TRollBar* RollBar3 = nullptr;
  TArrowBtn* ArrowBtn = nullptr;
  TTextSpin* OrSpin = nullptr;
  TTextSpin* ShapeSpin = nullptr;
  TTextSpin* BlinkSpin = nullptr;

  void OrSpinChanging(TObject* Sender);
  void ShapeSpinChanging(TObject* Sender);
  void BlinkSpinChanging(TObject* Sender);
};

extern TRollFormDemo* RollFormDemo;

}  // namespace korvan
