/*
 * Shows a rotated label whose angle, 3-D style and offsets follow the controls, after an opening
 * animation. FormShow sets the starting look and starts the timer; each tick turns and enlarges
 * the label until it passes the size limit, and then the timer handler stops its own timer. The
 * animation keeps no counter: its progress is the label's current angle and font size.
 */
#include "showcase/frotlab.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TRotLabelDemo* RotLabelDemo = nullptr;

KORVAN_PUBLISHED(TRotLabelDemo) {}

namespace {
// Initialising this constant registers the window; the value itself is not read in this file.
const bool kRegistered = RegisterDemoWindowOf("RotLabelBtn", RotLabelDemo);
}  // namespace

TRotLabelDemo::TRotLabelDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormShow", &TRotLabelDemo::FormShow);
  RegisterHandler("SmartTimerTimerEvent", &TRotLabelDemo::SmartTimerTimerEvent);
  RegisterHandler("AngleScrollChange", &TRotLabelDemo::AngleScrollChange);
  RegisterHandler("AttrSelClick", &TRotLabelDemo::AttrSelClick);
  RegisterHandler("HorOffsetChanging", &TRotLabelDemo::HorOffsetChanging);
  RegisterHandler("VertOffsetChanging", &TRotLabelDemo::VertOffsetChanging);
  ReadComponentRes("TROTLABELDEMO", this);
  RotLabel = FormPart<TRotLabel>(this, "RotLabel");
  AngleScroll = FormPart<TScrollBar>(this, "AngleScroll");
  AttrSel = FormPart<TRadioGroup>(this, "AttrSel");
  HorOffset = FormPart<TTextSpin>(this, "HorOffset");
  VertOffset = FormPart<TTextSpin>(this, "VertOffset");
  SmartTimer = FormPart<TSmartTimer>(this, "SmartTimer");
}

void TRotLabelDemo::FormShow(TObject*) {
  RotLabel->setStyleEffect(rlShadowed);
  RotLabel->Font()->SetSize(6);
  RotLabel->SetAngle(9);
  // Started last, after the small size and first angle are set, so the ticks begin from that
  // state. Showing the form again restarts the animation.
  SmartTimer->SetTimerMode(tmTicking);
}

// Turns by 9 degrees without a repaint of its own and grows by a point (that repaints); past
// 72 points the label settles upright at 48 points, raised.
void TRotLabelDemo::SmartTimerTimerEvent(TObject*, bool) {
  RotLabel->DirectAngle(RotLabel->rlAngle() + 9);
  RotLabel->Font()->SetSize(RotLabel->Font()->Size() + 1);
  // Starting at 6 points, 66 ticks reach 72, which is still allowed; the 67th gives 73 and ends
  // the growth, provided nothing else changes the size.
  if (RotLabel->Font()->Size() > 72) {
    RotLabel->SetAngle(0);
    RotLabel->Font()->SetSize(48);
    RotLabel->setStyleEffect(rlRaised);
    SmartTimer->SetTimerMode(tmStopped);
  }
}

// Also works while the animation runs: the next tick adds its 9 degrees to the label's angle at
// that moment.
void TRotLabelDemo::AngleScrollChange(TObject*) { RotLabel->SetAngle(AngleScroll->Position()); }

void TRotLabelDemo::AttrSelClick(TObject*) {
  // Indexed by the radio item, so the order must match the group; -1 for no selection fails the
  // check below and keeps the style.
  static constexpr T3DEffect kStyles[] = {rlRaised, rlLowered, rlShadowed, rlNormal};
  const int i = AttrSel->ItemIndex();
  if (i >= 0 && i <= 3) RotLabel->setStyleEffect(kStyles[i]);
}

void TRotLabelDemo::HorOffsetChanging(TObject*) { RotLabel->SetFhOffSet(HorOffset->PosInteger()); }
void TRotLabelDemo::VertOffsetChanging(TObject*) { RotLabel->SetFvOffSet(VertOffset->PosInteger()); }

}  // namespace korvan
