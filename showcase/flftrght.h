// Unit FLftRght: the demo window of the left-right pad; a scroll bar sets its height.
#pragma once

#include "showcase/paddemo.h"

namespace korvan {

class TLeftRightDemo : public TPadDemo {
  KORVAN_CLASS(TLeftRightDemo, TPadDemo)

 public:
  explicit TLeftRightDemo(TComponent* AOwner);

  TLeftRightT* LeftRightBtn = nullptr;

 protected:
  void SizePad(int Position) override;
};

extern TLeftRightDemo* LeftRightDemo;

}  // namespace korvan
