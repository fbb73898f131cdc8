// Unit FLedChk: the demo window of the LED check box: its four functions, its states, its LED
// and the caption frame and position of a second one.
#pragma once

#include "classlib/controls/forms.h"
#include "operating/potis.h"
#include "operating/tasten.h"

namespace korvan {

class TLedCheckDemo : public TForm {
  KORVAN_CLASS(TLedCheckDemo, TForm)

 public:
  explicit TLedCheckDemo(TComponent* AOwner);

  TLedCheck* LedCheck = nullptr;
  TSlider* Slider = nullptr;
  TLedCheck* Check[20] = {};  // Check[n] is LedCheckn (1 to 19)
  TMultiBmp* MultiBmpL = nullptr;
  TMultiBmp* MultiBmpR = nullptr;

  void SliderChanging(TObject* Sender);
  void FunctionClick(TObject* Sender);
  void LedCheck5Click(TObject* Sender);
  void LedCheck6Click(TObject* Sender);
  void LedCheckDownUp(TObject* Sender);
  void LedCheck9Click(TObject* Sender);
  void LedCheck7Click(TObject* Sender);
  void LedCheck8Click(TObject* Sender);
  void PositionClick(TObject* Sender);
  void LedCheck16Click(TObject* Sender);
  void LedCheck19Click(TObject* Sender);
  void LedCheck17Click(TObject* Sender);
  void LedCheck18Click(TObject* Sender);
  void LedCheck15Up(TObject* Sender);
};

extern TLedCheckDemo* LedCheckDemo;

}  // namespace korvan
