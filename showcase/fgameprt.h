// Unit FGamePrt: the demo window of the game-port joystick: the positions of two sticks as
// numbers and bar gauges, their buttons as pictures, and lamps for the port and the sticks.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "instruments/instrect.h"
#include "operating/tasten.h"
#include "system/krvmisc2.h"

namespace korvan {

class TGamePortDemo : public TForm {
  KORVAN_CLASS(TGamePortDemo, TForm)

 public:
  explicit TGamePortDemo(TComponent* AOwner);

  TGamePort* Game = nullptr;
  TEdit* JoyStk1x = nullptr;
  TEdit* JoyStk1y = nullptr;
  TEdit* JoyStk2x = nullptr;
  TEdit* JoyStk2y = nullptr;
  TGaugeGp* GaugeX1 = nullptr;
  TGaugeGp* GaugeY1 = nullptr;
  TGaugeGp* GaugeX2 = nullptr;
  TGaugeGp* GaugeY2 = nullptr;
  TMultiBmp* BtnA1 = nullptr;
  TMultiBmp* BtnB1 = nullptr;
  TMultiBmp* BtnA2 = nullptr;
  TMultiBmp* BtnB2 = nullptr;
  TLedButton* PortOkLed = nullptr;
  TLedButton* StickOkLed1 = nullptr;
  TLedButton* StickOkLed2 = nullptr;

  void FormShow(TObject* Sender);
  void GameJoy1Move(TObject* Sender, int x, int y, int z, TJoyButton Button);
  void GameJoy2Move(TObject* Sender, int x, int y, int z, TJoyButton Button);
  void GameJoy1ButtonDown(TObject* Sender, int x, int y, int z, TJoyButton Button, TJoyButtonChanged Changed);
  void GameJoy2ButtonDown(TObject* Sender, int x, int y, int z, TJoyButton Button, TJoyButtonChanged Changed);
  void GameJoy1ButtonUp(TObject* Sender, int x, int y, int z, TJoyButton Button, TJoyButtonChanged Changed);
  void GameJoy2ButtonUp(TObject* Sender, int x, int y, int z, TJoyButton Button, TJoyButtonChanged Changed);
};

extern TGamePortDemo* GamePortDemo;

// The gauge reading of an axis position 0..65535: -100 to 100.
double AxisToGauge(int Position);

}  // namespace korvan
