// Unit fCtrlTim: the demo window of the control timer: resolution, colours and italics, and a
// lamp per trigger time and for the elapsed time.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "displays/disp7s_timer.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"

namespace korvan {

class TCtrlTimDemo : public TForm {
  KORVAN_CLASS(TCtrlTimDemo, TForm)

 public:
  explicit TCtrlTimDemo(TComponent* AOwner);

  TCtrlTimer* CtrlTimer = nullptr;
  TTextSpin* ResSpin = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TTextSpin* Disp7Scol = nullptr;
  TTextSpin* DispBgCol = nullptr;
  TPictButton* Trigger1 = nullptr;
  TPictButton* Trigger2 = nullptr;
  TPictButton* Trigger3 = nullptr;
  TPictButton* Elapsed = nullptr;

  void ResSpinChanged(TObject* Sender);
  void LedCheck1Click(TObject* Sender);
  void Disp7ScolChanged(TObject* Sender);
  void DispBgColChanged(TObject* Sender);
  void CtrlTimerReset(TObject* Sender);
  void CtrlTimerTrigger1(TObject* Sender);
  void CtrlTimerTrigger2(TObject* Sender);
  void CtrlTimerTrigger3(TObject* Sender);
  void CtrlTimerElapsed(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TCtrlTimDemo* CtrlTimDemo;

}  // namespace korvan
