// The seven-segment clock: its tick, the time text, the alarm and painting.

#include "displays/disp7s_clock.h"

#include <cmath>
#include <cstdio>

#include "classlib/backend/dialogs.h"
#include "classlib/rtl/sysutils.h"
#include "displays/panel_p.h"
#include "foundation/korvan_timer.h"

namespace korvan {

using namespace panel_detail;

namespace {

// Shows the time of day as hours and minutes on a four-cell digit row and rings an alarm during
// one set minute. A timer started in the constructor calls DrawValue every kTickMs; DrawValue
// repaints the digits when their text has changed and then checks the alarm. Paint lays out the
// window and the digit row and sets FPainted; until then a tick neither draws nor rings.
constexpr int kCreateWidth = 144;
constexpr int kCreateHeight = 72;
constexpr TColor kColBack = 0xFF0000;

// Hours and minutes with two digits each, whatever the process-wide time format is: the four
// cells have room for exactly these.
std::string HourMinuteText(TDateTime t) {
  Word h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(t, h, m, s, ms);
  char buf[16];
  // Zero padding keeps the length fixed: 9:05 gives "09:05". Seconds are left out, so the text
  // changes once a minute.
  std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(h), static_cast<unsigned>(m));
  return buf;
}

}  // namespace

KORVAN_PUBLISHED(TKvClock) {
  p.Bool("AlarmOn", &TKvClock::AlarmOn, &TKvClock::SetAlarmOn, false);
  p.Int("AlarmHour", &TKvClock::AlarmHour, &TKvClock::SetAlarmHour, 0);
  p.Int("AlarmMin", &TKvClock::AlarmMin, &TKvClock::SetAlarmMin, 0);
  p.Int("AlarmTon", &TKvClock::AlarmTon, &TKvClock::SetAlarmTon, 0);
  p.Event("OnAlarm", &TKvClock::OnAlarm);
  p.Bool("DispItalic", &TKvClock::DispItalic, &TKvClock::SetDispItalic, false);
  p.Enum("Shape", &TKvClock::Shape, &TKvClock::SetShape, smtRoundrect);
  p.Color("ColSegm", &TKvClock::ColSegm, &TKvClock::SetColSegm, 0xFFFF);
  p.Color("ColBack", &TKvClock::ColBack, &TKvClock::SetColBack, kColBack);
  p.Enum("Align", &TKvClock::Align, &TKvClock::SetAlign, alNone);
  p.Event("onClick", &TKvClock::onClick);
  p.Event("onDblClick", &TKvClock::OnDblClick);
}

TKvClock::TKvClock(TComponent* AOwner) : TRahmen(AOwner) {
  FColBack = kColBack;
  SetBounds(Left(), Top(), kCreateWidth, kCreateHeight);
  // The callback holds this, so the destructor has to remove the timer before the object goes.
  FTimerId = AddTimer([this](TObject* Sender) { TimerExpired(Sender); });
  EnableTimer(FTimerId, kTickMs);
}

TKvClock::~TKvClock() { RemoveTimer(FTimerId); }

void TKvClock::SetDispItalic(bool Value) {
  FDigits.Italic = Value;
  Invalidate();
}

void TKvClock::SetShape(TmShapeType Value) { SetAndInvalidate(FShape, Value); }
void TKvClock::SetColSegm(TColor Value) { SetAndInvalidate(FColSegm, Value); }

void TKvClock::TimerExpired(TObject*) { DrawValue(false); }

void TKvClock::DrawValue(bool Forced) {
  if (!FPainted) return;
  const TDateTime t = Now();
  if (t - std::floor(t) == 0) Forced = true;
  const std::string text = HourMinuteText(t);
  // The digit row itself remembers the text last painted. Ticks come about every 5 s, so those
  // that fall within the same minute paint nothing.
  if (Forced || text != FDigits.GetString().str()) FDigits.PaintStr(text, Canvas(), FColSegm);
  if (!FAlarmOn) return;
  Word h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(Now(), h, m, s, ms);
  // Nothing records that the alarm has rung, so the beep and OnAlarm repeat at each tick until the
  // minute is over. An AlarmHour above 23 or an AlarmMin above 59 is accepted but never matches.
  if (h != FAlarmHour || m != FAlarmMin) return;
  if (FAlarmTon != 0) {
    MessageBeep(static_cast<UINT>(FAlarmTon));
    MessageBeep(static_cast<UINT>(FAlarmTon));
  } else {
    MessageBeep(kSimpleBeep);
  }
  if (OnAlarm) OnAlarm(this);
}

void TKvClock::Paint() {
  TRahmen::Paint();
  const int h = Height();
  const int b = h / 20, e = h / 5;
  TRect& R = FInnerRect;
  TRect win;
  PlaceWindowSide(FBordLeft, R.Left, win.Left, 1, b, e);
  PlaceWindowSide(FBordTop, R.Top, win.Top, 1, b, e);
  PlaceWindowSide(FBordRight, R.Right, win.Right, -1, b, e);
  PlaceWindowSide(FBordBottom, R.Bottom, win.Bottom, -1, b, e);
  TCanvas* C = Canvas();
  DrawDigitWindow(C, win, FShape, e, FColBack);
  const int inset = h / 15;
  FDigitArea = Rect(R.Left + inset, R.Top + inset, R.Right - inset, R.Bottom - inset);
  FDigits.Init(FDigitArea, 4, FColBack);
  // Set after Init and before DrawValue, which returns at once while the flag is false.
  FPainted = true;
  FDigits.PaintStr("00:00", C, FColSegm);
  DrawValue(true);
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

}  // namespace korvan
