// Unit FMultBmp: the demo window of the multi-bitmap button: running pictures, pictures that
// play once per click, a group of stepping buttons and a blinking close button.
#pragma once

#include "classlib/controls/forms.h"
#include "foundation/korvan_timer.h"
#include "operating/tasten.h"
#include "system/krvmisc2_rotlabel.h"

namespace korvan {

class TMultiBmpDemo : public TForm {
  KORVAN_CLASS(TMultiBmpDemo, TForm)

 public:
  explicit TMultiBmpDemo(TComponent* AOwner);

  TMultiBmp* Dog = nullptr;
  TMultiBmp* Dogv = nullptr;
  TMultiBmp* Monkey = nullptr;
  TMultiBmp* Rose = nullptr;
  TMultiBmp* Rocket = nullptr;
  TMultiBmp* Jet = nullptr;
  TMultiBmp* Car = nullptr;
  TMultiBmp* MultiBmp[4] = {};  // MultiBmp1 to MultiBmp4
  TMultiBmp* CloseBtn = nullptr;
  TRotLabel* RotLabel1 = nullptr;
  TSmartTimer* SmartTimer1 = nullptr;

  void SmartTimer1TimerEvent(TObject* Sender, bool BlinkHigh);
  void AnimClick(TObject* Sender);
  void AnimEnd(TObject* Sender);
  void StepClick(TObject* Sender);
  void CloseBtnClick(TObject* Sender);
};

extern TMultiBmpDemo* MultiBmpDemo;

// The next frame of a strip, round from the last to the first.
void StepFrame(TMultiBmp* Button);

}  // namespace korvan
