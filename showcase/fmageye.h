// Unit FMagEye: the demo window of the magic eye, with a row of twelve eyes running a sine wave.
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

class TMagicEyeDemo : public TForm {
  KORVAN_CLASS(TMagicEyeDemo, TForm)

 public:
  explicit TMagicEyeDemo(TComponent* AOwner);

  TMagicEye* Magic = nullptr;
  TPoti270* PotiStart = nullptr;
  TPoti270* PotiEnd = nullptr;
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelBackCol = nullptr;
  TRadioGroup* SelBarCol = nullptr;
  TRadioGroup* SelInvCol = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelBackColClick(TObject* Sender);
  void SelBarColClick(TObject* Sender);
  void SelInvColClick(TObject* Sender);
  void PotiStartChanging(TObject* Sender);
  void PotiEndChanging(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);

  TMagicEye* Eye[12] = {};  // MagicEye1 to MagicEye12
};

extern TMagicEyeDemo* MagicEyeDemo;
// The wave's eye index and phase, kept from one opening of the window to the next.
extern int MagicEyeIndex;
extern int MagicEyePhase;

}  // namespace korvan
