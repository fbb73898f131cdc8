// Unit Ffifo: the demo window of the shift-in character field: what is typed into the upper
// field scrolls into the lower one.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "system/korvmisc.h"

namespace korvan {

class TFifoDemo : public TForm {
  KORVAN_CLASS(TFifoDemo, TForm)

 public:
  explicit TFifoDemo(TComponent* AOwner);

  TFiFo* FiFo1 = nullptr;
  TFiFo* FiFo2 = nullptr;

  void FiFo1Change(TObject* Sender);
};

extern TFifoDemo* FifoDemo;

}  // namespace korvan
