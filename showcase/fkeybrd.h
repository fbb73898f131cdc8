// Unit Fkeybrd: the demo window of the letter button bar: a keyboard of momentary letters and
// a row of latching digits, each showing its chosen character.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "system/korvmisc.h"

namespace korvan {

class TKeyBoardDemo : public TForm {
  KORVAN_CLASS(TKeyBoardDemo, TForm)

 public:
  explicit TKeyBoardDemo(TComponent* AOwner);

  TAlphaBar* AlphaBar1 = nullptr;
  TAlphaBar* AlphaBar2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;

  void AlphaBar1ValueChange(TObject* Sender);
  void AlphaBar2ValueChange(TObject* Sender);
};

extern TKeyBoardDemo* KeyBoardDemo;

}  // namespace korvan
