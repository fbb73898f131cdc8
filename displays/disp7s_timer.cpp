// The control timer: its times, the count on the application clock, the mode and buttons,
// editing by digit zones, and painting.

#include "displays/disp7s_timer.h"

#include <cstdio>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/graphics/painters.h"
#include "displays/panel_p.h"
#include "foundation/korvan_timer.h"

namespace korvan {

using namespace panel_detail;

namespace {

constexpr int kCreateWidth = 310;
constexpr int kCreateHeight = 90;
constexpr int kFontSize = 18;
constexpr TColor kColBack = 0x80;
constexpr TColor kGrey = 0x808080;
// A negative font height asks for the character height instead of the cell height; Paint uses the
// same convention for the label font.
constexpr int kTagHeight = -9;
// Extra space Paint leaves at a side whose border is switched off.
constexpr int kOpenSideInset = 4;

// The first time digit each resolution shows, and how many.
constexpr int kFirstDigit[] = {0, 2, 4, 0, 2, 0};
// Both tables are indexed by TCtrlTRes, so their entries must follow the order of that enum.
// tcMMSS is entry 4: first digit 2, four digits, hence digits 2..5 of a TCtlTime.
constexpr int kDigitCount[] = {2, 2, 2, 4, 4, 6};

// First is the index of a field's tens digit: 0 for hours, 2 for minutes; any other value is taken
// as seconds.
bool ShowsField(TCtrlTRes Res, int First) {
  switch (First) {
    case 0: return Res == tcHH || Res == tcHHMM || Res == tcHHMMSS;
    case 2: return Res == tcMM || Res == tcHHMM || Res == tcMMSS || Res == tcHHMMSS;
    default: return Res == tcSS || Res == tcMMSS || Res == tcHHMMSS;
  }
}

// Each argument must be a single digit 0..9, as the character is formed by adding it to '0'.
std::string TwoDigits(int Tens, int Units) {
  return std::string{static_cast<char>('0' + Tens), static_cast<char>('0' + Units)};
}

}  // namespace

// ---- TCtlTime -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TCtlTime) {
  // The default 0 still sounds, because Notify skips the beep for negative values only.
  p.Int("Beep", &TCtlTime::Beep, &TCtlTime::SetBeep, 0);
  p.Int("ValueHours", &TCtlTime::ValueHours, &TCtlTime::SetValueHours, 0);
  p.Int("ValueMinutes", &TCtlTime::ValueMinutes, &TCtlTime::SetValueMinutes, 0);
  p.Int("ValueSeconds", &TCtlTime::ValueSeconds, &TCtlTime::SetValueSeconds, 0);
}

TCtlTime::TCtlTime(TCtrlTimer* AOwner) : FOwner(AOwner) {}

// Copies the digits and the beep, while the owner and the flags stay those of this object. The
// digits bypass SetField, so fields hidden by the resolution are copied too and nothing is
// redrawn.
void TCtlTime::Assign(TPersistent* Source) {
  if (auto* t = dynamic_cast<TCtlTime*>(Source)) {
    FDigits = t->FDigits;
    FBeep = t->FBeep;
    return;
  }
  TPersistent::Assign(Source);
}

// A time without an owner has no resolution to hide a field, so every field counts as shown.
bool TCtlTime::Shows(int First) const {
  return !FOwner || ShowsField(FOwner->Resolution(), First);
}

// First picks the digit pair: with First 2, Value 45 puts 4 into digit 2 and 5 into digit 3. The
// redraw goes through the owner's DispTime, which paints the time of the present mode, not
// necessarily this one.
void TCtlTime::SetField(int First, int Value, int Max) {
  const auto i = static_cast<std::size_t>(First);
  if (!Shows(First) || Value < 0 || Value > Max || Value == FDigits[i] * 10 + FDigits[i + 1]) return;
  FDigits[i] = Value / 10;
  FDigits[i + 1] = Value % 10;
  if (FOwner && FOwner->Painted()) FOwner->DispTime();
}

int TCtlTime::GetValue() const {
  int v = 0;
  for (int d : FDigits) v = v * 10 + d;
  return v;
}

void TCtlTime::ResetAll() {
  FDigits = {};
  FZero = true;
}

// Works as a borrow chain from the seconds units upwards and returns at the first digit that needs
// no borrow. 00:10:00 becomes 00:09:59. From 00:00:01 one call gives 00:00:00 and the next one
// sets the zero flag. The flag is not cleared here; StartRun does that.
void TCtlTime::Decrement() {
  FDispChanged = false;
  if (GetValue() == 0) {
    FZero = true;
    return;
  }
  const TCtrlTRes res = FOwner ? FOwner->Resolution() : tcHHMMSS;
  auto& d = FDigits;
  // The seconds units change on every call that gets this far, so a resolution with seconds needs
  // a redraw each time. The two later tests do the same for minutes and hours, at the point where
  // the borrow reaches them.
  if (res == tcSS || res == tcMMSS || res == tcHHMMSS) FDispChanged = true;
  if (--d[5] >= 0) return;
  d[5] = 9;
  if (--d[4] >= 0) return;
  d[4] = 5;
  if (res == tcMM || res == tcHHMM || res == tcMMSS || res == tcHHMMSS) FDispChanged = true;
  if (--d[3] >= 0) return;
  d[3] = 9;
  if (--d[2] >= 0) return;
  d[2] = 5;
  if (res == tcHH || res == tcHHMM || res == tcHHMMSS) FDispChanged = true;
  // The hours tens cannot go negative: a borrow arriving here means all lower digits were 0, and
  // as the time was not zero, this digit was at least 1.
  if (--d[1] < 0) {
    d[1] = 9;
    --d[0];
  }
}

// ---- TCtrlTimer: properties -------------------------------------------------------------------

KORVAN_PUBLISHED(TCtrlTimer) {
  // The times precede Resolution so that they are read while it still has its initial value
  // tcHHMMSS. Under a narrower resolution SetField would drop the hidden fields.
  p.Object("StartTime", &TCtrlTimer::StartTime);
  p.Object("Trigger1", &TCtrlTimer::Trigger1);
  p.Object("Trigger2", &TCtrlTimer::Trigger2);
  p.Object("Trigger3", &TCtrlTimer::Trigger3);
  p.Enum("Resolution", &TCtrlTimer::Resolution, &TCtrlTimer::SetResolution, tcHHMMSS);
  p.Enum("Mode", &TCtrlTimer::Mode, &TCtrlTimer::SetMode, tCtrlTMode::reset);
  p.ShortString("Caption", &TCtrlTimer::Caption, &TCtrlTimer::SetCaption, 10, "Timer");
  p.ShortString("CaptHour", &TCtrlTimer::CaptHour, &TCtrlTimer::SetCaptHour, 10, "hours");
  p.ShortString("CaptMin", &TCtrlTimer::CaptMin, &TCtrlTimer::SetCaptMin, 10, "minutes");
  p.ShortString("CaptSec", &TCtrlTimer::CaptSec, &TCtrlTimer::SetCaptSec, 10, "seconds");
  p.Color("CaptCol", &TCtrlTimer::CaptCol, &TCtrlTimer::SetCaptCol, 0xFF);
  p.Color("ColTimes", &TCtrlTimer::ColTimes, &TCtrlTimer::SetColTimes, 0);
  p.Color("ColSegm", &TCtrlTimer::ColSegm, &TCtrlTimer::SetColSegm, 0xFF00);
  p.Color("ColElapsed", &TCtrlTimer::ColElapsed, &TCtrlTimer::SetColElapsed, 0xFF);
  p.Color("ModeColor", &TCtrlTimer::ModeColor, &TCtrlTimer::SetModeColor, 0);
  p.Color("ColBack", &TCtrlTimer::ColBack, &TCtrlTimer::SetColBack, kColBack);
  p.Enum("Shape", &TCtrlTimer::Shape, &TCtrlTimer::SetShape, smtRoundrect);
  p.Bool("DispItalic", &TCtrlTimer::DispItalic, &TCtrlTimer::SetDispItalic, false);
  p.Font("Font", &TCtrlTimer::Font);
  p.Event("OnStart", &TCtrlTimer::OnStart);
  p.Event("OnStop", &TCtrlTimer::OnStop);
  p.Event("OnReset", &TCtrlTimer::OnReset);
  p.Event("OnElapsed", &TCtrlTimer::OnElapsed);
  p.Event("OnTrigger1", &TCtrlTimer::OnTrigger1);
  p.Event("OnTrigger2", &TCtrlTimer::OnTrigger2);
  p.Event("OnTrigger3", &TCtrlTimer::OnTrigger3);
  p.Enum("Align", &TCtrlTimer::Align, &TCtrlTimer::SetAlign, alNone);
}

// Both clock entries capture this object, so the destructor has to remove them. The five times are
// the start time, three triggers and the running time, in the order of kStart, kTrig1 and
// kRunning; each keeps a pointer back to ask for the resolution.
TCtrlTimer::TCtrlTimer(TComponent* AOwner) : TRahmen(AOwner) {
  FBlinkId = AddBlinker([this](TObject* Sender) { Blinker(Sender); });
  FTimerId = AddTimer([this](TObject* Sender) { TimerExpired(Sender); });
  for (auto& t : FTimes) t = std::make_unique<TCtlTime>(this);
  FColBack = kColBack;
  Font()->SetSize(kFontSize);
  SetBounds(Left(), Top(), kCreateWidth, kCreateHeight);
  // Kept so that TrackZone can restore it when the pointer leaves the digits.
  FOwnCursor = Cursor();
}

TCtrlTimer::~TCtrlTimer() {
  DisableTimer(FTimerId);
  RemoveTimer(FTimerId);
  RemoveTimer(FBlinkId);
}

// Outside loading, a change clears the start time and the three triggers. The running time is left
// alone, and StartRun reloads it in full.
void TCtrlTimer::SetResolution(TCtrlTRes Value) {
  if (Value == FResolution) return;
  FResolution = Value;
  // A form stores the times before the resolution; reading it must not wipe them.
  if (!ComponentState().Contains(csLoading))
    for (std::size_t i = kStart; i < kRunning; ++i) FTimes[i]->ResetAll();
  // A full repaint is needed, not just DispTime, because Paint derives the digit count, click
  // zones and caption groups from the resolution.
  Invalidate();
}

void TCtrlTimer::SetCaption(const string10& Value) {
  FCaption = Value;
  DrawCaption();
}
// The text is stored even when the resolution hides the hours; it is then drawn once a resolution
// with hours is painted.
void TCtrlTimer::SetCaptHour(const string10& Value) {
  FCaptHour = Value;
  if (ShowsField(FResolution, 0)) DrawCaption();
}
void TCtrlTimer::SetCaptMin(const string10& Value) {
  FCaptMin = Value;
  if (ShowsField(FResolution, 2)) DrawCaption();
}
void TCtrlTimer::SetCaptSec(const string10& Value) {
  FCaptSec = Value;
  if (ShowsField(FResolution, 4)) DrawCaption();
}
void TCtrlTimer::SetCaptCol(TColor Value) {
  if (Value == FCaptCol) return;
  FCaptCol = Value;
  DrawCaption();
}
void TCtrlTimer::SetColTimes(TColor Value) {
  if (Value == FColTimes) return;
  FColTimes = Value;
  DrawCaption();
}
void TCtrlTimer::SetColSegm(TColor Value) { SetAndInvalidate(FColSegm, Value); }
void TCtrlTimer::SetModeColor(TColor Value) { SetAndInvalidate(FModeColor, Value); }
void TCtrlTimer::SetShape(TmShapeType Value) { SetAndInvalidate(FShape, Value); }
// The slant is stored in the digit display itself, which is also where DispItalic reads it.
void TCtrlTimer::SetDispItalic(bool Value) {
  FDigits.Italic = Value;
  Invalidate();
}
void TCtrlTimer::StyleChanged(TObject*) { Invalidate(); }

// ---- Mode and count ----------------------------------------------------------------------------

void TCtrlTimer::StartRun() {
  // Every digit comes from the start time, the ones the resolution hides as 0, so a run left
  // by RESET or a change of resolution cannot lengthen the next one.
  TCtlTime& run = *FTimes[kRunning];
  const TCtlTime& start = *FTimes[kStart];
  // i / 2 * 2 turns a digit index into the first index of its field, for example 3 into 2, the
  // form ShowsField expects.
  for (int i = 0; i < 6; ++i)
    run.FDigits[static_cast<std::size_t>(i)] =
        ShowsField(FResolution, i / 2 * 2) ? start.FDigits[static_cast<std::size_t>(i)] : 0;
  // A run that ended leaves the flag set, and Decrement does not clear it. Without this line
  // CountSecond would report the new run as elapsed after its first second.
  run.FZero = false;
  Resume();
}

// Leaves the running digits as they are and grants a full second before the next count, so the
// part of a second that had passed before a stop is not carried over.
void TCtrlTimer::Resume() {
  FNextSecondMs = ClockMs() + kSecondMs;
  FCounting = true;
  EnableTimer(FTimerId, kTickMs);
}

void TCtrlTimer::StopCounting() {
  FCounting = false;
  DisableTimer(FTimerId);
}

// Raises none of OnStart, OnStop and OnReset; those come from PressButton. The elapsed mode is
// refused because it is entered through WMElapsed, when the count runs out.
void TCtrlTimer::SetMode(tCtrlTMode Value) {
  if (Value == FMode || Value == tCtrlTMode::elapsed) return;
  const tCtrlTMode previous = FMode;
  FMode = Value;
  switch (Value) {
    case tCtrlTMode::reset:
      StopCounting();
      DispTime();
      break;
    case tCtrlTMode::run:
      // Only a stopped run continues where it was; from any other mode the running time is loaded
      // afresh.
      if (previous == tCtrlTMode::stop) Resume();
      else StartRun();
      break;
    case tCtrlTMode::stop:
      StopCounting();
      break;
    default:
      break;
  }
  DrawButtons();
}

void TCtrlTimer::TimerExpired(TObject*) {
  // The entry runs on every tick while counting; seconds are taken from the application
  // clock, so the count keeps time however the ticks fall.
  while (FCounting && FMode == tCtrlTMode::run && ClockMs() >= FNextSecondMs) {
    // The due time advances from its old value, not from the clock, so late ticks do not add up.
    // If it was 5000 and the clock says 7200, the loop counts three seconds and leaves 8000. It
    // advances before CountSecond so that a due time set by an event handler through Resume is
    // kept.
    FNextSecondMs += kSecondMs;
    CountSecond();
  }
}

// WParam tells WMElapsed what happened: 0 for running out, 1..3 for that trigger. Time decides
// whether there is a beep at all.
void TCtrlTimer::Notify(UINT Beep, int WParam, const TCtlTime* Time) {
  if (Time->Beep() >= 0) MessageBeep(Beep);
  Perform(WM_USER, static_cast<WPARAM>(WParam), 0);
}

// The decrement comes first, so a trigger equal to the start time does not fire at the start.
// Triggers with equal times fire in the order 1, 2, 3. One left at 00:00:00 fires when the count
// reaches zero, a second before the elapsed notice.
void TCtrlTimer::CountSecond() {
  TCtlTime& run = *FTimes[kRunning];
  run.Decrement();
  if (run.Zero()) {
    Notify(static_cast<UINT>(FTimes[kStart]->Beep()), 0, FTimes[kStart].get());
  } else {
    for (std::size_t n = 1; n <= 3; ++n) {
      const TCtlTime* trig = FTimes[kTrig1 + n - 1].get();
      if (run.GetValue() == trig->GetValue())
        Notify(static_cast<UINT>(trig->Beep()), static_cast<int>(n), trig);
    }
  }
  if (run.DisplayChanged()) DispTime();
}

// WM_USER is consumed here as the control's own notice and not passed on to the frame.
void TCtrlTimer::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    WMElapsed(Message);
    return;
  }
  TRahmen::WndProc(Message);
}

void TCtrlTimer::WMElapsed(TMessage& Message) {
  switch (Message.WParam) {
    case 0:
      StopCounting();
      FMode = tCtrlTMode::elapsed;
      DrawButtons();
      DispTime();
      // Raised last, after the mode is set: a handler may start a new run with SetMode, and a
      // later assignment of elapsed would undo it.
      if (OnElapsed) OnElapsed(this);
      break;
    case 1:
      if (OnTrigger1) OnTrigger1(this);
      break;
    case 2:
      if (OnTrigger2) OnTrigger2(this);
      break;
    case 3:
      if (OnTrigger3) OnTrigger3(this);
      break;
    default:
      break;
  }
}

// Repaints the text already shown in alternating colours. It acts in elapsed mode only, so the
// next DispTime after a mode change brings back the normal colour.
void TCtrlTimer::Blinker(TObject*) {
  if (FMode != tCtrlTMode::elapsed || !FPainted) return;
  FDigits.PaintStr(FDigits.GetString().str(), Canvas(), BlinkHigh ? FColElapsed : FColSegm);
}

// ---- Mouse -------------------------------------------------------------------------------------

int TCtrlTimer::ZoneAt(int X, int Y) const {
  // Gives 1..12 for the digit halves, 13..16 for the buttons from the top, and 0 for anywhere
  // else. Zones of digits that are not shown are empty rectangles, which contain no point.
  const TPoint p{X, Y};
  for (int z = 1; z <= 12; ++z)
    if (PtInRect(FZones[static_cast<std::size_t>(z - 1)], p)) return z;
  for (int r = 1; r <= 4; ++r)
    if (PtInRect(FButtons[static_cast<std::size_t>(r - 1)], p)) return 12 + r;
  return 0;
}

void TCtrlTimer::TrackZone(int Zone) {
  if (Zone == FZone) return;
  FZone = Zone;
  if (Zone >= 1 && Zone <= 12) {
    // The up/down cursor marks the modes in which EditDigit accepts a click. The comparison relies
    // on the trigger modes being last in the enum.
    if (FMode == tCtrlTMode::reset || FMode >= tCtrlTMode::trig1) SetCursor(crSizeNS);
  } else {
    SetCursor(FOwnCursor);
  }
}

void TCtrlTimer::MouseMove(TShiftState, int X, int Y) { TrackZone(ZoneAt(X, Y)); }

void TCtrlTimer::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  // The zone under the press, which is the one the last move recorded.
  TrackZone(ZoneAt(X, Y));
  if (FZone == 0) return;
  if (FZone <= 12) EditDigit(FZone);
  else PressButton(FZone - 12);
  // EditDigit and the button actions that set the mode directly leave repainting the time to this
  // call.
  DispTime();
}

// Odd zones are upper halves and step up, even ones step down; a wrap does not carry into the next
// digit. With tcMMSS, zone 5 gives k 2 and index 4, the seconds tens, where a step up turns 5 into
// 0.
void TCtrlTimer::EditDigit(int Zone) {
  if (FMode == tCtrlTMode::run || FMode == tCtrlTMode::stop || FMode == tCtrlTMode::elapsed) {
    MessageBeep(kRefusedBeep);
    return;
  }
  const int k = (Zone - 1) / 2;  // displayed digit 0..5
  if (k >= kDigitCount[FResolution]) return;
  const int index = kFirstDigit[FResolution] + k;
  // The tens of minutes and seconds run 0..5, which keeps those fields within 0..59.
  const int modulus = index == 2 || index == 4 ? 6 : 10;
  // The modes refused above are those that show the running time, so this is the start time or a
  // trigger.
  TCtlTime* t = Shown();
  int& d = t->FDigits[static_cast<std::size_t>(index)];
  d = (d + (Zone % 2 == 1 ? 1 : modulus - 1)) % modulus;
}

// Row counts the buttons from the top, and its meaning depends on the mode. The three lambdas set
// FMode directly and raise the matching event, which SetMode would not do.
void TCtrlTimer::PressButton(int Row) {
  using M = tCtrlTMode;
  auto stop = [this] {
    FMode = M::stop;
    StopCounting();
    DrawButtons();
    if (OnStop) OnStop(this);
  };
  auto reset = [this] {
    // The entry keeps running; its tick does nothing outside run.
    FMode = M::reset;
    if (OnReset) OnReset(this);
    DrawButtons();
  };
  auto start = [this] {
    FMode = M::run;
    StartRun();
    DrawButtons();
    if (OnStart) OnStart(this);
  };
  switch (FMode) {
    case M::reset:
      if (Row == 1) start();
      else if (Row == 4) SetMode(M::trig1);
      break;
    case M::run:
      if (Row == 2) stop();
      else if (Row == 3) reset();
      break;
    case M::stop:
      // RUN after STOP continues the old count, so neither StartRun nor OnStart is involved.
      if (Row == 1) {
        FMode = M::run;
        DrawButtons();
        Resume();
      } else if (Row == 3) {
        reset();
      }
      break;
    case M::elapsed:
      if (Row == 1) start();
      else if (Row == 2) stop();
      else if (Row == 3) reset();
      break;
    default:
      // In the trigger modes rows 1..3 choose the trigger, row 2 giving trig1 + 1 = trig2, and row
      // 4 is EXIT.
      SetMode(Row == 4 ? M::reset : static_cast<M>(static_cast<int>(M::trig1) + Row - 1));
      break;
  }
}

// ---- Painting ----------------------------------------------------------------------------------

TCtlTime* TCtrlTimer::Shown() const {
  // The mode alone decides which time is painted by DispTime and edited by EditDigit; run, stop
  // and elapsed share the running time.
  switch (FMode) {
    case tCtrlTMode::reset: return FTimes[kStart].get();
    case tCtrlTMode::trig1: return FTimes[kTrig1].get();
    case tCtrlTMode::trig2: return FTimes[kTrig1 + 1].get();
    case tCtrlTMode::trig3: return FTimes[kTrig1 + 2].get();
    default: return FTimes[kRunning].get();
  }
}

// Does nothing before the first Paint, which sets up the digit display. The text must hold as many
// digits as kDigitCount gave to FDigits.Init.
void TCtrlTimer::DispTime() {
  if (!FPainted) return;
  const TCtlTime& t = *Shown();
  const std::string hh = TwoDigits(t.Digit(0), t.Digit(1));
  const std::string mm = TwoDigits(t.Digit(2), t.Digit(3));
  const std::string ss = TwoDigits(t.Digit(4), t.Digit(5));
  std::string text;
  switch (FResolution) {
    case tcHH: text = hh; break;
    case tcMM: text = mm; break;
    case tcSS: text = ss; break;
    case tcHHMM: text = hh + ":" + mm; break;
    case tcMMSS: text = mm + ":" + ss; break;
    case tcHHMMSS: text = hh + ":" + mm + ":" + ss; break;
  }
  FDigits.PaintStr(text, Canvas(), FColSegm);
}

void TCtrlTimer::PrepareLabelFont() { Canvas()->SetFont(&FLabelFont); }

void TCtrlTimer::DrawCaption() {
  if (!FPainted) return;
  TCanvas* C = Canvas();
  PrepareLabelFont();
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColBgnd);
  C->FillRect(FCaptionRect);
  // The group boxes are cleared too, so a changed unit caption does not print over the old.
  for (const TRect& g : FGroups) C->FillRect(g);
  C->Brush()->SetStyle(bsClear);
  C->Font()->SetColor(FCaptCol);
  C->TextOut(FCaptionRect.Left, FCaptionRect.Top - 1, FCaption);
  C->Font()->SetColor(FColTimes);
  // Centres a caption over its group: left 100, width 60 and a text width of 40 start it at 110.
  // Groups are numbered by position, so minutes are group 0 with tcMMSS but group 1 with tcHHMM.
  auto put = [C, this](int Group, const string10& Text) {
    const TRect& g = FGroups[static_cast<std::size_t>(Group)];
    C->TextOut(g.Left + (g.Width() - C->TextWidth(Text)) / 2, FCaptionRect.Top - 1, Text);
  };
  switch (FResolution) {
    case tcHH: put(0, FCaptHour); break;
    case tcMM: put(0, FCaptMin); break;
    case tcSS: put(0, FCaptSec); break;
    case tcHHMM: put(0, FCaptHour); put(1, FCaptMin); break;
    case tcMMSS: put(0, FCaptMin); put(1, FCaptSec); break;
    case tcHHMMSS: put(0, FCaptHour); put(1, FCaptMin); put(2, FCaptSec); break;
  }
}

void TCtrlTimer::DrawButtons() {
  if (!FPainted) return;
  TCanvas* C = Canvas();
  PrepareLabelFont();
  const bool trig = FMode >= tCtrlTMode::trig1;
  using M = tCtrlTMode;
  struct Face {
    const char* Label;
    bool Down;
    TColor Color;
  };
  std::array<Face, 4> faces;
  if (trig) {
    faces = {{{"TRIG 1", FMode == M::trig1, FModeColor},
              {"TRIG 2", FMode == M::trig2, FModeColor},
              {"TRIG 3", FMode == M::trig3, FModeColor},
              {"EXIT", false, FModeColor}}};
  } else {
    // Grey affects the label only; which rows respond is decided in PressButton.
    const bool counting = FMode == M::run || FMode == M::stop;
    faces = {{{"RUN", FMode == M::run, FModeColor},
              {"STOP", FMode == M::stop, counting ? FModeColor : kGrey},
              {"RESET", FMode == M::reset, FModeColor},
              {"TRIGGER", false, FMode == M::reset ? FModeColor : kGrey}}};
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const TRect inner = DrawButtonFace(C, FButtons[i], 1, bsNew, true, faces[i].Down, false);
    C->Brush()->SetStyle(bsClear);
    C->Font()->SetColor(faces[i].Color);
    C->TextOut(inner.Left, inner.Top, faces[i].Label);
  }
}

void TCtrlTimer::Paint() {
  // The panel's own frame: written straight into the fields, since the writers repaint.
  FBevWidth = 2;
  FBordWidth = 2;
  FBevelIn = bvNone;
  TRahmen::Paint();
  TCanvas* C = Canvas();
  const int h = Height(), w = Width();
  TRect R = FInnerRect;
  const TRect frame = R;
  // The button column's width follows from the height: 90 gives 63. The digit window below gives
  // up c, also 63 at that height, plus the gap g of 4.
  const int colLeft = w - h * 14 / 20;
  const int colRight = R.Right - (FBordRight ? 1 : 5);
  const int captionTop = R.Top + (FBordTop ? 0 : kOpenSideInset);
  const int c = (h / 5) * 35 / 10, g = h / 20;
  R.Right -= c + g + (FBordRight ? 0 : kOpenSideInset);
  R.Left += g + (FBordLeft ? 0 : kOpenSideInset);
  // The strip of h / 8 left above the digit window holds the captions. FColumnRect and
  // FCaptionRect use R.Top, so they must be set after this.
  R.Top += h / 8 + (FBordTop ? 0 : kOpenSideInset);
  R.Bottom -= g + (FBordBottom ? 0 : kOpenSideInset);
  FColumnRect = Rect(colLeft, R.Top, colRight, R.Bottom);
  FCaptionRect = Rect(colLeft, captionTop, colRight, R.Top);

  C->SetFont(Font());
  C->Brush()->SetStyle(bsClear);
  C->Font()->SetName("Arial");
  C->Font()->SetHeight(kTagHeight);
  C->Font()->SetStyle({});
  C->Font()->SetColor(kGrey);
  C->TextOut(R.Left - 3, frame.Top - 1, ZvorStr.str());
  // The label font starts as a copy of the small tag font and takes the control's font colour. Its
  // height follows further down, once the digit area is known.
  FLabelFont.Assign(*C->Font());
  FLabelFont.SetColor(Font()->Color());

  DrawDigitWindow(C, R, FShape, h / 5, FColBack);

  TRect col = FColumnRect;
  Frame3D(C, col, clBtnShadow, clBtnHighlight, 1);
  col.Left += 3;
  col.Right -= 3;
  col.Top += 2;
  col.Bottom -= 2;
  const int q = (col.Height() - 4) / 4;
  for (int i = 0; i < 3; ++i)
    FButtons[static_cast<std::size_t>(i)] =
        Rect(col.Left, col.Top + i * (q + 1), col.Right, col.Top + i * (q + 1) + q);
  // The fourth button takes the pixels lost in dividing by 4. With a column height of 63, q is 14,
  // the tops lie at 0, 15, 30 and 45, and this one ends at 62.
  FButtons[3] = Rect(col.Left, col.Top + 3 * q + 3, col.Right, col.Bottom - 1);

  const int inset = (h / 5) / 3;
  FDigitArea = Rect(R.Left + inset, R.Top + inset + 2, R.Right - inset, R.Bottom - inset);
  const int n = kDigitCount[FResolution];
  FDigits.Init(FDigitArea, n, FColBack);
  FLabelFont.SetHeight(-((FDigitArea.Top - captionTop) * 7 / 10));
  FLabelFont.SetStyle({fsBold});

  // Cleared first, since a resolution with fewer digits would otherwise leave old zones that still
  // react to clicks.
  FZones = {};
  const TRect& a = FDigitArea;
  // An eighth of the height stays free on each side of the middle, so a click between the halves
  // does nothing. For a height of 48, the upper zone ends 18 below the top and the lower one
  // begins at 30.
  const int m = a.Height() / 8;
  const int yU = a.Top + a.Height() / 2 - m;
  for (int k = 1; k <= n; ++k) {
    // Multiplying before dividing keeps rounding from adding up: a width of 100 with six digits
    // gives edges 0, 16, 33, 50, 66, 83 and 100.
    const int xL = a.Left + (k - 1) * a.Width() / n;
    const int xR = a.Left + k * a.Width() / n;
    FZones[static_cast<std::size_t>(2 * k - 2)] = Rect(xL, R.Top, xR - m, yU);
    FZones[static_cast<std::size_t>(2 * k - 1)] = Rect(xL, yU + 2 * m, xR - m, R.Bottom);
    // A groove separates the fields after digits 2 and 4, but not after the last digit: none for
    // two digits, one for four, two for six.
    if (n > 2 && (k == 2 || k == 4) && k < n) {
      const int x = xR - (a.Width() / n) / 7;
      for (auto [y1, y2] : {std::pair{FCaptionRect.Top, R.Top}, std::pair{R.Bottom, frame.Bottom}}) {
        C->Pen()->SetColor(clBtnShadow);
        C->MoveTo(x, y1);
        C->LineTo(x, y2);
        C->Pen()->SetColor(clBtnHighlight);
        C->MoveTo(x + 1, y1);
        C->LineTo(x + 1, y2);
      }
    }
  }
  FGroups = {};
  auto group = [this, captionTop, &R](int i, int FirstZone, int LastZone, int Pad) {
    FGroups[static_cast<std::size_t>(i)] =
        Rect(ZoneRect(FirstZone).Left + Pad, captionTop, ZoneRect(LastZone).Right, R.Top);
  };
  // Zones 1 and 3 are the upper halves of the first two digits, so they span the first field; the
  // other groups follow the same pattern. The zones must therefore be set before this.
  group(0, 1, 3, 8);
  if (n >= 4) group(1, 5, 7, 0);
  if (n >= 6) group(2, 9, 11, 0);

  // Must be set before the three calls below, which return at once while it is false.
  FPainted = true;
  DispTime();
  DrawCaption();
  DrawButtons();
  if (OnRepaint) OnRepaint(this);
}

}  // namespace korvan
