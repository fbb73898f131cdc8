// Unit FJoyStck: the demo window of the joystick pad; a scroll bar sets its width.
#pragma once

#include "showcase/paddemo.h"

namespace korvan {

class TJoyStickDemo : public TPadDemo {
  KORVAN_CLASS(TJoyStickDemo, TPadDemo)

 public:
  explicit TJoyStickDemo(TComponent* AOwner);

  TJoyStick* JoyStick = nullptr;

 protected:
  void SizePad(int Position) override;
};

extern TJoyStickDemo* JoyStickDemo;

}  // namespace korvan
