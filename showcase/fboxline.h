// Unit FBoxLine: the demo window of the bit-box row: boxes steered by check boxes and a byte counted on two hexadecimal wheels.
#pragma once

#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "displays/disp7s_spin.h"
#include "operating/tasten.h"
#include "operating/tasten_boxline.h"

namespace korvan {

class TBoxLineDemo : public TForm {
  KORVAN_CLASS(TBoxLineDemo, TForm)

 public:
  explicit TBoxLineDemo(TComponent* AOwner);

  TBoxLine* BoxLine1 = nullptr;
  TBoxLine* BoxLine2 = nullptr;
  TSpin7Seg* HighNibble = nullptr;
  TSpin7Seg* LowNibble = nullptr;
  TCheckBox* VertCheck = nullptr;
  TCheckBox* OrderCheck = nullptr;

  void StatusClick(TObject* Sender);
  void EnableClick(TObject* Sender);
  void BoxLine1Box0Click(TObject* Sender);
  void BoxLine1Box1Click(TObject* Sender);
  void BoxLine1Box2Click(TObject* Sender);
  void BoxLine1Box3Click(TObject* Sender);
  void BoxLine1Box4Click(TObject* Sender);
  void BoxLine1Box5Click(TObject* Sender);
  void BoxLine1Box6Click(TObject* Sender);
  void BoxLine1Box7Click(TObject* Sender);
  void OrderCheckClick(TObject* Sender);
  void VertCheckClick(TObject* Sender);
  void NibbleChanging(TObject* Sender);
  void LowNibbleWrapCarry(TObject* Sender);
  void LowNibbleWrapBorrow(TObject* Sender);

  TLedCheck* Status[8] = {};  // LedCheck1 to LedCheck8
  TLedCheck* Enable[8] = {};  // LedCheck9 to LedCheck16

 private:
  void BoxClick(int N);
};

extern TBoxLineDemo* BoxLineDemo;

}  // namespace korvan
