// Unit Frotlab: the demo window of the rotated label: its angle, 3-D style and shadow offsets,
// and an opening animation that turns and grows the caption.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"
#include "operating/tasten_spin.h"
#include "system/krvmisc2_rotlabel.h"

namespace korvan {

class TRotLabelDemo : public TForm {
  KORVAN_CLASS(TRotLabelDemo, TForm)

 public:
  explicit TRotLabelDemo(TComponent* AOwner);

  TRotLabel* RotLabel = nullptr;
  TScrollBar* AngleScroll = nullptr;
  TRadioGroup* AttrSel = nullptr;
  TTextSpin* HorOffset = nullptr;
  TTextSpin* VertOffset = nullptr;
  TSmartTimer* SmartTimer = nullptr;

  void FormShow(TObject* Sender);
  void SmartTimerTimerEvent(TObject* Sender, bool BlinkHigh);
  void AngleScrollChange(TObject* Sender);
  void AttrSelClick(TObject* Sender);
  void HorOffsetChanging(TObject* Sender);
  void VertOffsetChanging(TObject* Sender);
};

extern TRotLabelDemo* RotLabelDemo;

}  // namespace korvan
