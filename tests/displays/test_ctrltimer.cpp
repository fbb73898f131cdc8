// The control timer: its times, the count on the application clock with triggers and the
// elapsed notice, the mode by buttons and writer, editing by digit zones, painting and forms.

#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/exceptions.h"
#include "tests/displays/panel_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using korvan::testing::PixelIs;
using M = tCtrlTMode;

// Exercises the control timer through mouse clicks on its buttons and digit zones, through its
// property writers and by moving the manual clock. MakeTimer places a timer, sets its resolution
// and connects its events to a log; tests then set the start and trigger times, start the count
// and compare the shown text, the fields and the log. The resolution has to come before the times,
// because changing it clears them and the writers refuse fields it hides. RunTime holds the
// running count apart from StartTime, which is what a new start loads.
void SetTime(TCtlTime* T, int H, int Mi, int S) {
  T->SetValueHours(H);
  T->SetValueMinutes(Mi);
  T->SetValueSeconds(S);
}

// Puts all six digits together, whatever the resolution, so tests can also see the fields the
// display hides. Colons follow digits 1 and 3, as in 01:59:58.
std::string TimeOf(const TCtlTime* T) {
  std::string s;
  for (int i = 0; i < 6; ++i) {
    s += static_cast<char>('0' + T->Digit(i));
    if (i == 1 || i == 3) s += ':';
  }
  return s;
}

class TimerTest : public PanelTest {
 protected:
  TCtrlTimer* MakeTimer(TCtrlTRes Res = tcHHMMSS) {
    auto* t = Host->Place<TCtrlTimer>(10, 10, 310, 90);
    t->SetResolution(Res);
    // Builds a handler for each event that stores its name and the number of beeps heard so far,
    // so an entry such as "trig1 beeps 1" shows that the beep came before the event. What points
    // to string literals, which outlive the handlers.
    auto note = [this](const char* What) {
      return [this, What](TObject*) { Log.push_back(What + std::string(" beeps ") + std::to_string(Beeps().size())); };
    };
    t->OnStart = note("start");
    t->OnStop = note("stop");
    t->OnReset = note("reset");
    t->OnElapsed = note("elapsed");
    t->OnTrigger1 = note("trig1");
    t->OnTrigger2 = note("trig2");
    t->OnTrigger3 = note("trig3");
    Process();
    return t;
  }
  void Button(TCtrlTimer* T, int Row) {
    const TRect& r = T->ButtonRect(Row);
    Host->Click(T, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void Zone(TCtrlTimer* T, int Zone) {
    const TRect& r = T->ZoneRect(Zone);
    // The pointer is moved there before the click, so the cursor change over a digit zone is
    // exercised too.
    Host->Move(T, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Host->Click(T, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // RUN, then on to just after the tick that follows the start; each Second() then counts one.
  void Run(TCtrlTimer* T) {
    Button(T, 1);
    // The extra 5 ms keep the later checks, spaced by whole seconds, off the exact moment of that
    // tick.
    AdvanceTime(kTickMs + 5);
  }
  static void Second(int n = 1) { AdvanceTime(n * 1000); }

  std::vector<std::string> Log;
};

// ---- Times --------------------------------------------------------------------------------

TEST_F(TimerTest, DecrementBorrowsAndFlagsWhatTheResolutionShows) {
  struct Case {
    TCtrlTRes Res;
    int H, Mi, S;
    const char* After;
    bool Changed;
  };
  // DisplayChanged tells whether a field the resolution shows has changed. With hours only,
  // 02:00:00 to 01:59:59 counts as a change, but 01:59:59 to 01:59:58 does not, although the
  // hidden seconds went down.
  const Case cases[] = {
      {tcHHMMSS, 0, 1, 0, "00:00:59", true},  {tcHHMMSS, 1, 0, 0, "00:59:59", true},
      {tcHH, 2, 0, 0, "01:59:59", true},      {tcHH, 1, 59, 59, "01:59:58", false},
      {tcMM, 0, 10, 0, "00:09:59", true},     {tcMM, 0, 9, 59, "00:09:58", false},
      {tcHHMM, 0, 5, 1, "00:05:00", false},   {tcSS, 0, 0, 30, "00:00:29", true},
  };
  TCtrlTimer t(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.After);
    TCtlTime time(&t);
    SetTime(&time, c.H, c.Mi, c.S);  // every field is taken at tcHHMMSS
    // This clears the timer's own start and trigger times, but not the separate time object just
    // filled, so the decrement runs on the full value.
    t.SetResolution(c.Res);
    time.Decrement();
    EXPECT_EQ(TimeOf(&time), c.After);
    EXPECT_EQ(time.DisplayChanged(), c.Changed);
    EXPECT_FALSE(time.Zero());
    t.SetResolution(tcHHMMSS);
  }
  TCtlTime zero(&t);
  // A time at zero does not wrap to 99:59:59; it stays there and reports Zero.
  zero.Decrement();
  EXPECT_TRUE(zero.Zero());
  EXPECT_EQ(TimeOf(&zero), "00:00:00");
  TCtlTime v(&t);
  SetTime(&v, 12, 34, 56);
  // The value is packed in decimal: 12 * 10000 + 34 * 100 + 56.
  EXPECT_EQ(v.GetValue(), 123456);
}

TEST_F(TimerTest, FieldWritersGuardRangeAndResolution) {
  TCtrlTimer t(nullptr);
  TCtlTime* s = t.StartTime();
  // Values outside 0 to 99 hours or 0 to 59 minutes are ignored and not clipped, so the field
  // keeps its former 0.
  s->SetValueHours(100);
  s->SetValueHours(-1);
  s->SetValueMinutes(60);
  EXPECT_EQ(TimeOf(s), "00:00:00");
  SetTime(s, 12, 34, 56);
  EXPECT_EQ(TimeOf(s), "12:34:56");

  t.SetResolution(tcHHMM);
  EXPECT_EQ(TimeOf(s), "00:00:00") << "a new resolution clears the set times";
  // Seconds are hidden at tcHHMM, so this write is dropped, while the hours on the next line are
  // taken.
  s->SetValueSeconds(30);
  s->SetValueHours(7);
  EXPECT_EQ(TimeOf(s), "07:00:00");
  t.SetResolution(tcMM);
  s->SetValueHours(3);
  s->SetValueMinutes(45);
  EXPECT_EQ(TimeOf(s), "00:45:00");

  TCtlTime other(&t);
  other.SetValueMinutes(12);
  other.SetBeep(48);
  // The property write carries both the time and the beep type across to trigger 2.
  t.SetTrigger2(&other);
  EXPECT_EQ(TimeOf(t.Trigger2()), "00:12:00");
  EXPECT_EQ(t.Trigger2()->Beep(), 48);
  EXPECT_THROW(t.Trigger1()->Assign(nullptr), EConvertError);
}

TEST_F(TimerTest, TheDigitsShowTheFieldsOfTheResolutionAndMode) {
  struct Case {
    TCtrlTRes Res;
    const char* Start;  // of 01:02:03
    const char* Trigger2;
  };
  const Case cases[] = {
      {tcHH, "01", "04"},       {tcMM, "02", "05"},       {tcSS, "03", "06"},
      {tcHHMM, "01:02", "04:05"}, {tcMMSS, "02:03", "05:06"}, {tcHHMMSS, "01:02:03", "04:05:06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Start);
    TCtrlTimer* t = MakeTimer(c.Res);
    // Copied whole, so the fields the resolution hides hold something that must not show.
    TCtlTime start(nullptr);
    SetTime(&start, 1, 2, 3);
    t->StartTime()->Assign(&start);
    TCtlTime other(nullptr);
    SetTime(&other, 4, 5, 6);
    t->Trigger2()->Assign(&other);
    // The times were changed behind the display's back, so the digits are refreshed by hand before
    // the text is read.
    t->DispTime();
    EXPECT_EQ(t->ShownText(), c.Start);
    t->SetMode(M::trig2);
    t->DispTime();
    EXPECT_EQ(t->ShownText(), c.Trigger2);
    delete t;
  }
}

// ---- Counting -----------------------------------------------------------------------------

TEST_F(TimerTest, CountsDownFiresTheTriggersAndRunsOut) {
  TCtrlTimer* t = MakeTimer();
  SetTime(t->StartTime(), 0, 0, 5);
  t->StartTime()->SetBeep(48);
  Run(t);
  EXPECT_EQ(t->Mode(), M::run);
  EXPECT_EQ(Log, (std::vector<std::string>{"start beeps 0"}));
  EXPECT_EQ(t->ShownText(), "00:00:05");
  for (const char* shown : {"00:00:04", "00:00:03", "00:00:02", "00:00:01"}) {
    Second();
    EXPECT_EQ(t->ShownText(), shown);
  }
  Log.clear();
  // The unset triggers stand at 00:00:00: each beeps its type 0 and fires, in order.
  Second();
  EXPECT_EQ(t->ShownText(), "00:00:00");
  EXPECT_EQ(Log, (std::vector<std::string>{"trig1 beeps 1", "trig2 beeps 2", "trig3 beeps 3"}));
  EXPECT_EQ(Beeps(), (std::vector<UINT>{0, 0, 0}));
  EXPECT_EQ(t->Mode(), M::run);
  Log.clear();
  Second();
  EXPECT_EQ(Log, (std::vector<std::string>{"elapsed beeps 4"}));
  // The elapsed notice uses the beep type stored with the start time, and it sounds before the
  // event: three trigger beeps and this one make four.
  EXPECT_EQ(Beeps().back(), 48u);
  EXPECT_EQ(t->Mode(), M::elapsed);
  Second(3);
  EXPECT_EQ(Log.size(), 1u) << "the count has stopped";
}

TEST_F(TimerTest, TriggersAtTheirTimeWithTheirBeep) {
  TCtrlTimer* t = MakeTimer(tcMMSS);
  SetTime(t->StartTime(), 0, 1, 0);
  t->StartTime()->SetBeep(TCtlTime::kNoBeep);
  SetTime(t->Trigger1(), 0, 0, 58);
  t->Trigger1()->SetBeep(0x30);
  // Triggers are compared after a second has been taken off, so the first value tested is 00:59.
  SetTime(t->Trigger2(), 0, 1, 0);  // the start time itself is never reached
  SetTime(t->Trigger3(), 0, 0, 59);
  t->Trigger3()->SetBeep(-1);
  Run(t);
  Log.clear();
  Second();
  EXPECT_EQ(t->ShownText(), "00:59");
  EXPECT_EQ(Log, (std::vector<std::string>{"trig3 beeps 0"})) << "a negative beep is silent";
  Second();
  EXPECT_EQ(Log.back(), "trig1 beeps 1");
  EXPECT_EQ(Beeps(), (std::vector<UINT>{0x30}));
  Second(58);
  EXPECT_EQ(t->ShownText(), "00:00");
  Second();
  // The start time carries kNoBeep, so the count of beeps is still the one from trigger 1.
  EXPECT_EQ(Log.back(), "elapsed beeps 1");
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "trig2 beeps 1"), 0);
}

TEST_F(TimerTest, SecondsAreSecondsOfTheApplicationClock) {
  TCtrlTimer* t = MakeTimer(tcHHMMSS);
  SetTime(t->StartTime(), 1, 0, 0);
  Run(t);
  // Ten minutes of 55-ms ticks; a count by eighteen ticks would be six seconds ahead.
  AdvanceTime(600 * 1000);
  EXPECT_EQ(t->ShownText(), "00:50:00");
  // Time that passes while the loop is blocked is caught up, one second after another.
  StallTime(3000);
  AdvanceTime(kTickMs);
  EXPECT_EQ(t->ShownText(), "00:49:57");
}

TEST_F(TimerTest, ElapsedBlinksAndRunStartsAgain) {
  TCtrlTimer* t = MakeTimer(tcSS);
  t->SetColElapsed(clRed);
  SetTime(t->StartTime(), 0, 0, 1);
  Run(t);
  // The first second brings the count to 0 and the second one ends it.
  Second(2);
  ASSERT_EQ(t->Mode(), M::elapsed);
  bool sawRed = false, sawGreen = false;
  for (int i = 0; i < 14; ++i) {
    Ticks(1);
    const bool red = AnyPixelOf(t, t->DigitArea(), clRed);
    const bool green = AnyPixelOf(t, t->DigitArea(), 0xFF00);
    // The digits are drawn in one colour at a time, the elapsed colour or the usual one, never
    // both. Fourteen ticks, 770 ms, are long enough to see each of them.
    EXPECT_NE(red, green);
    (red ? sawRed : sawGreen) = true;
  }
  EXPECT_TRUE(sawRed && sawGreen);
  Log.clear();
  Button(t, 1);
  EXPECT_EQ(t->Mode(), M::run);
  EXPECT_EQ(t->ShownText(), "01");
  // The four beeps were heard earlier, three from the unset triggers and one from the elapsed
  // notice; the start itself adds none.
  EXPECT_EQ(Log, (std::vector<std::string>{"start beeps 4"}));
}

// ---- Mode ---------------------------------------------------------------------------------

TEST_F(TimerTest, ButtonsByMode) {
  struct Case {
    M From;
    int Row;
    M To;
    const char* Event;  // "" for none
    bool Counting;
  };
  // The four rows change their meaning with the mode. From reset, row 1 starts and row 4 opens the
  // triggers; while running, only rows 2 and 3 act. In the trigger modes rows 1 to 3 choose the
  // trigger and row 4 leaves. Going on from stop raises no event, unlike a start from reset.
  const Case cases[] = {
      {M::reset, 1, M::run, "start", true},   {M::reset, 2, M::reset, "", false},
      {M::reset, 3, M::reset, "", false},     {M::reset, 4, M::trig1, "", false},
      {M::run, 1, M::run, "", true},          {M::run, 2, M::stop, "stop", false},
      {M::run, 3, M::reset, "reset", false},  {M::run, 4, M::run, "", true},
      {M::stop, 1, M::run, "", true},         {M::stop, 2, M::stop, "", false},
      {M::stop, 3, M::reset, "reset", false}, {M::stop, 4, M::stop, "", false},
      {M::trig1, 2, M::trig2, "", false},     {M::trig2, 3, M::trig3, "", false},
      {M::trig3, 1, M::trig1, "", false},     {M::trig2, 4, M::reset, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.From)) + " row " + std::to_string(c.Row));
    TCtrlTimer* t = MakeTimer();
    SetTime(t->StartTime(), 0, 10, 0);
    if (c.From == M::stop) {
      // Stop is reached through run, so that there is a loaded count for the button to resume or
      // reset.
      t->SetMode(M::run);
      t->SetMode(M::stop);
    } else {
      t->SetMode(c.From);
    }
    ASSERT_EQ(t->Mode(), c.From);
    AdvanceTime(kTickMs + 5);
    Log.clear();
    Button(t, c.Row);
    EXPECT_EQ(t->Mode(), c.To);
    if (*c.Event) EXPECT_EQ(Log, (std::vector<std::string>{std::string(c.Event) + " beeps 0"}));
    else EXPECT_TRUE(Log.empty());
    // Taken after the click, so a reload caused by the button itself is not mistaken for counting.
    const std::string before = TimeOf(t->RunTime());
    Second(2);
    EXPECT_EQ(TimeOf(t->RunTime()) != before, c.Counting) << before;
    delete t;
  }
}

TEST_F(TimerTest, ModeWriter) {
  TCtrlTimer* t = MakeTimer();
  SetTime(t->StartTime(), 0, 0, 30);
  // The elapsed mode is a result of the count and cannot be set from outside; the write leaves the
  // timer in reset.
  t->SetMode(M::elapsed);
  EXPECT_EQ(t->Mode(), M::reset);
  t->SetMode(M::run);
  EXPECT_EQ(TimeOf(t->RunTime()), "00:00:30");
  AdvanceTime(kTickMs + 5);
  Second(5);
  t->SetMode(M::stop);
  // The stopped seconds are not caught up later: the count is still 25 here and goes on from there
  // to 20 after the resume.
  Second(5);
  EXPECT_EQ(TimeOf(t->RunTime()), "00:00:25");
  t->SetMode(M::run);  // from stop: resumes without reloading
  AdvanceTime(kTickMs + 5);
  Second(5);
  EXPECT_EQ(TimeOf(t->RunTime()), "00:00:20");
  EXPECT_TRUE(Log.empty()) << "the writer raises no event";
  t->SetMode(M::trig2);
  t->SetMode(M::reset);
  // Back in reset the display shows the start time again and not the 20 seconds left over from the
  // count.
  EXPECT_EQ(t->ShownText(), "00:00:30");
}

TEST_F(TimerTest, ARestartTakesTheWholeStartTime) {
  // Stopped half-way and reset, an hours-only timer starts again from its two hours.
  TCtrlTimer* t = MakeTimer(tcHH);
  t->StartTime()->SetValueHours(2);
  Run(t);
  Second(30);
  // The hidden minutes and seconds count as well, so the run time is 01:59:30 while the display
  // shows only the hours. A start that loaded just the shown field would keep these 59:30.
  EXPECT_EQ(TimeOf(t->RunTime()), "01:59:30");
  Button(t, 3);
  Button(t, 1);
  EXPECT_EQ(TimeOf(t->RunTime()), "02:00:00");
  // A changed resolution leaves the running time, and the next start replaces it whole.
  Button(t, 3);
  t->SetResolution(tcMMSS);
  Process();
  EXPECT_EQ(TimeOf(t->RunTime()), "02:00:00");
  // The new resolution cleared the start time, so it has to be set again before the next start.
  SetTime(t->StartTime(), 0, 1, 5);
  Button(t, 1);
  EXPECT_EQ(TimeOf(t->RunTime()), "00:01:05");
}

// ---- Editing ------------------------------------------------------------------------------

TEST_F(TimerTest, DigitZonesStepTheFieldsOfTheResolution) {
  struct Case {
    TCtrlTRes Res;
    int Zone;
    int H, Mi, S;  // before
    const char* After;
  };
  // Zones come in pairs from the leftmost digit shown, the odd one stepping up and the even one
  // down. At tcHHMMSS zone 8 is therefore minutes units down, while at tcSS zone 4 is seconds
  // units down. A digit wraps within its own range, 0 to 9 or 0 to 5 for the tens of minutes and
  // seconds, with no carry: 09 up gives 00 and leaves the hours alone.
  const Case cases[] = {
      {tcHHMMSS, 7, 0, 9, 0, "00:00:00"},   // minutes units 9 up
      {tcHHMMSS, 8, 0, 0, 0, "00:09:00"},   // minutes units 0 down
      {tcHHMMSS, 5, 0, 50, 0, "00:00:00"},  // minutes tens 5 up
      {tcHHMMSS, 6, 0, 0, 0, "00:50:00"},   // minutes tens 0 down
      {tcHHMMSS, 1, 90, 0, 0, "00:00:00"},  // hours tens 9 up
      {tcHHMMSS, 12, 0, 0, 0, "00:00:09"},
      {tcHHMMSS, 9, 0, 0, 0, "00:00:10"},
      {tcHH, 3, 0, 0, 0, "01:00:00"},
      {tcMM, 1, 0, 0, 0, "00:10:00"},
      {tcSS, 4, 0, 0, 0, "00:00:09"},
      {tcHHMM, 5, 0, 0, 0, "00:10:00"},
      {tcMMSS, 5, 0, 0, 0, "00:00:10"},
      {tcMMSS, 2, 0, 0, 0, "00:50:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.After) + " zone " + std::to_string(c.Zone));
    TCtrlTimer* t = MakeTimer(c.Res);
    SetTime(t->StartTime(), c.H, c.Mi, c.S);
    Zone(t, c.Zone);
    EXPECT_EQ(TimeOf(t->StartTime()), c.After);
    delete t;
  }
}

TEST_F(TimerTest, EditingFollowsTheModeAndTheCursorTheZone) {
  TCtrlTimer* t = MakeTimer(tcMMSS);
  const TCursor own = t->Cursor();
  // Zone 4 is minutes units down at tcMMSS, so 00:00 becomes 09:00.
  Zone(t, 4);
  EXPECT_EQ(t->Cursor(), crSizeNS);
  EXPECT_EQ(t->ShownText(), "09:00");
  Button(t, 4);  // TRIGGER: trigger 1 is shown and edited
  // The click on the button moved the pointer off the digits, which brings the timer's own cursor
  // back.
  EXPECT_EQ(t->Cursor(), own);
  Zone(t, 7);
  EXPECT_EQ(TimeOf(t->Trigger1()), "00:00:01");
  EXPECT_EQ(t->ShownText(), "00:01");
  Button(t, 4);  // EXIT
  EXPECT_EQ(t->Mode(), M::reset);
  Button(t, 1);
  Zone(t, 3);
  // A click on a digit while the count runs changes nothing and answers with one beep; the earlier
  // edits in this test were silent.
  EXPECT_EQ(Beeps(), (std::vector<UINT>{TCtrlTimer::kRefusedBeep}));
  EXPECT_EQ(TimeOf(t->RunTime()), "00:09:00");
  EXPECT_EQ(t->Cursor(), own) << "the cursor stays while running";
}

// ---- Painting -----------------------------------------------------------------------------

TEST_F(TimerTest, LayoutAtTheCreationSize) {
  TCtrlTimer* t = MakeTimer();
  // These pixel positions hold for the 310 by 90 size that MakeTimer gives, with all six digits
  // shown. The zones of a pair share their columns, the upper one above the middle of the digits
  // and the lower one below it.
  EXPECT_EQ(t->DigitArea(), Rect(14, 23, 233, 76));
  EXPECT_EQ(t->ZoneRect(1), Rect(14, 15, 44, 43));
  EXPECT_EQ(t->ZoneRect(2), Rect(14, 55, 44, 82));
  EXPECT_EQ(t->ZoneRect(12), Rect(196, 55, 227, 82));
  EXPECT_EQ(t->ButtonRect(1).Left, 251);
  EXPECT_EQ(t->ButtonRect(4).Bottom, 78);
  TBitmap* b = t->Surface();
  // A groove is two neighbouring columns, a dark one and a light one to its right.
  EXPECT_TRUE(PixelIs(b, 82, 8, clBtnShadow)) << "groove after the hours";
  EXPECT_TRUE(PixelIs(b, 83, 8, clBtnHighlight));
  EXPECT_TRUE(PixelIs(b, 10, 50, 0x80));  // window
  EXPECT_TRUE(AnyPixelOf(t, t->DigitArea(), 0xFF00));
  EXPECT_TRUE(AnyPixelOf(t, Rect(247, 4, 306, 15), 0xFF)) << "the caption in CaptCol";

  // Stepping the RUN face down changes its look.
  const TRect run = t->ButtonRect(1);
  // The number of shadow pixels is compared before and after the click, so the test needs no
  // knowledge of the exact shape of the pressed face.
  const int dark = CountPixels(t->Canvas(), run, clBtnShadow);
  Button(t, 1);
  EXPECT_NE(CountPixels(t->Canvas(), run, clBtnShadow), dark);
}

TEST_F(TimerTest, APictureOfTimersInAFewStates) {
  Host.reset();
  Host = std::make_unique<korvan::testing::FormHost>(330, 310);
  const TCtrlTRes res[] = {tcHHMMSS, tcMMSS, tcHH};
  TCtrlTimer* t[3];
  for (int i = 0; i < 3; ++i) {
    t[i] = Host->Place<TCtrlTimer>(10, 10 + i * 100, 310, 90);
    t[i]->SetResolution(res[i]);
    // Each timer keeps only the fields its resolution shows, so the second one starts at 23:45 and
    // the third at one hour.
    SetTime(t[i]->StartTime(), 1, 23, 45);
  }
  t[1]->SetMode(M::run);
  t[2]->SetMode(M::trig1);
  t[2]->SetDispItalic(true);
  Process();
  DumpImage(Host->Image(), "timers");
}

// ---- Form files ---------------------------------------------------------------------------

TEST_F(TimerTest, FormsKeepTheTimesStoredBeforeTheResolution) {
  // The times stand before Resolution in the text. Outside loading, a change of resolution clears
  // the times, so this order checks that reading a form keeps the values it has already read.
  const char* text = R"(object Panel: TForm
  object Egg: TCtrlTimer
    StartTime.Beep = 48
    StartTime.ValueMinutes = 5
    StartTime.ValueSeconds = 30
    Trigger2.ValueSeconds = 10
    Resolution = tcMMSS
    Caption = 'Eggs'
    CaptMin = 'min'
    ColElapsed = clFuchsia
    OnElapsed = Done
  end
end
)";
  int done = 0;
  auto load = [&](const std::string& t) {
    auto form = std::make_unique<TForm>(nullptr);
    // Registered before the text is read, so that OnElapsed = Done can be resolved by name.
    form->RegisterHandler("Done", TNotifyEvent([&](TObject*) { ++done; }));
    ReadRootFromText(t, form.get(), "egg.dfm");
    return form;
  };
  std::unique_ptr<TForm> first = load(text);
  auto* e = dynamic_cast<TCtrlTimer*>(first->FindComponent("Egg"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Resolution(), tcMMSS);
  EXPECT_EQ(TimeOf(e->StartTime()), "00:05:30");
  EXPECT_EQ(e->StartTime()->Beep(), 48);
  EXPECT_EQ(TimeOf(e->Trigger2()), "00:00:10");
  EXPECT_EQ(e->Caption(), "Eggs");
  EXPECT_EQ(e->CaptMin(), "min");
  EXPECT_EQ(e->ColElapsed(), clFuchsia);
  ASSERT_TRUE(e->OnElapsed);
  const std::string written = WriteComponentToText(first.get());
  // The nested fields must be written under their dotted names; the next line then checks that
  // reading and writing that text again changes nothing.
  EXPECT_NE(written.find("StartTime.ValueMinutes = 5"), std::string::npos) << written;
  EXPECT_EQ(WriteComponentToText(load(written).get()), written);
  EXPECT_NE(GetClass("TCtrlTimer"), nullptr);
}

}  // namespace
}  // namespace korvan::test
