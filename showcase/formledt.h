// Unit FormLedT: the demo window of the LED keys, with a strip of LEDs and a scanner over a
// column of them.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"
#include "operating/tasten.h"

namespace korvan {

class TLedTastDemo : public TForm {
  KORVAN_CLASS(TLedTastDemo, TForm)

 public:
  explicit TLedTastDemo(TComponent* AOwner);

  TLedButton* LedTaste1 = nullptr;
  TLedButton* Led[4] = {};     // Led1 to Led4
  TLedButton* LedBar[4] = {};  // LedBar1 to LedBar4
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelSchalter = nullptr;
  TRadioGroup* SelTexte = nullptr;
  TRadioGroup* SelLedTyp = nullptr;
  TRadioGroup* SelLedColor = nullptr;
  TRadioGroup* SelLedAction = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;

  void FormCreate(TObject* Sender);
  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelSchalterClick(TObject* Sender);
  void SelTexteClick(TObject* Sender);
  void SelLedTypClick(TObject* Sender);
  void SelLedColorClick(TObject* Sender);
  void SelLedActionClick(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void Edit2Change(TObject* Sender);
  void LedTaste1Click(TObject* Sender);
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);
};

extern TLedTastDemo* LedTastDemo;
// The LED scanner's step, a variable of the unit: -1 after a window's creation, then 0 to 3
// for the four bar LEDs and 4 for the pause.
extern int LedScanStep;

}  // namespace korvan
