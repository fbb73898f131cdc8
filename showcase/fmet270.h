// Unit FMet270: the demo window of a round meter (Meter 270grad Demo).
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

class TMeter270Demo : public TForm {
  KORVAN_CLASS(TMeter270Demo, TForm)

 public:
  explicit TMeter270Demo(TComponent* AOwner);

  TMeter270* Meter = nullptr;
  TMeter270* Meter2 = nullptr;
  TPotiSlide* Poti = nullptr;
  TSelectorSlide* SelDamp = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TCheckBox* Italic = nullptr;
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelLeds = nullptr;
  TRadioGroup* SelDisp = nullptr;
  TRadioGroup* SelForm = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TRadioGroup* SelDrag = nullptr;

  void FormCreate(TObject* Sender);
  void SelLedsClick(TObject* Sender);
  void SelDispClick(TObject* Sender);
  void SelFormClick(TObject* Sender);
  void SelLed1Click(TObject* Sender);
  void SelLed2Click(TObject* Sender);
  void SelDragClick(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void SelDampChanging(TObject* Sender);
  void ItalicClick(TObject* Sender);
  void LedCheck1Click(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);

 private:
  int FSwing = -11;  // the swing value of the second meter
};

extern TMeter270Demo* Meter270Demo;

}  // namespace korvan
