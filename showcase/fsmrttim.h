// Unit FSmrtTim: the demo window of the smart timer: four push-pull buttons run it as one
// shot, ticker, blinker or a counted iteration, each with its lamp.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "foundation/korvan_timer.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"

namespace korvan {

class TSmartTimeDemo : public TForm {
  KORVAN_CLASS(TSmartTimeDemo, TForm)

 public:
  explicit TSmartTimeDemo(TComponent* AOwner);

  TSmartTimer* SmartTimer = nullptr;
  TBevel3D* ShotBtn = nullptr;
  TBevel3D* TickerBtn = nullptr;
  TBevel3D* BlinkerBtn = nullptr;
  TBevel3D* IterateBtn = nullptr;
  TTextSpin* OneShotTime = nullptr;
  TTextSpin* TickTime = nullptr;
  TTextSpin* IterateTicks = nullptr;
  TLedButton* OneShotLed = nullptr;
  TLedButton* TickerLed = nullptr;
  TLedButton* BlinkerLed = nullptr;
  TLedButton* IterateLed = nullptr;

  void ButtonUp(TObject* Sender);
  void ShotBtnDown(TObject* Sender);
  void TickerBtnDown(TObject* Sender);
  void BlinkerBtnDown(TObject* Sender);
  void IterateBtnDown(TObject* Sender);
  void TickTimeChanged(TObject* Sender);
  void SmartTimerTimerEvent(TObject* Sender, bool BlinkHigh);

 private:
  // Stops the timer and puts out the lamps S, T and B (I keeps its state).
  void ResetTimer();
  // The reset, then the other three buttons up without their events.
  void PressOnly(TBevel3D* Pressed);
};

extern TSmartTimeDemo* SmartTimeDemo;

}  // namespace korvan
