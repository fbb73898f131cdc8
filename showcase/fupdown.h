// Unit FUpDown: the demo window of the up-down pad; a scroll bar sets its width.
#pragma once

#include "showcase/paddemo.h"

namespace korvan {

class TUpDownDemo : public TPadDemo {
  KORVAN_CLASS(TUpDownDemo, TPadDemo)

 public:
  explicit TUpDownDemo(TComponent* AOwner);

  TUpDownT* UpDownBtn = nullptr;

 protected:
  void SizePad(int Position) override;
};

extern TUpDownDemo* UpDownDemo;

}  // namespace korvan
