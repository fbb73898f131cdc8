// The segment clock and the analogue alarm clock: the time shown for a table of times and
// formats, the hands' angles read from pixels, the alarm rules, the user time, what a redraw
// puts on the screen, pictures and form files.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "displays/uhr.h"
#include "foundation/korvan_routines.h"
#include "tests/displays/panel_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using korvan::testing::PixelIs;

// Runs the segment clock and the analogue clock on the manual clock and checks what they show,
// when they alarm and how they are stored. A test sets the wall time, places a clock on the hosted
// form and then moves time by ticks of 55 ms; the clocks read Now, which follows the same manual
// clock. Results are read from text properties, from screen pixels along a hand's direction, and
// from the alarm log and the list of beeps. The wall time has to be set before the clock is placed
// where the first reading matters.
TDateTime At(int H, int Mi, int S) { return EncodeDate(2026, 12, 26) + EncodeTime(H, Mi, S, 0); }

class ClockTest : public PanelTest {
 protected:
  std::vector<std::string> Log;
  // Stores how many beeps were heard when the event came, so a log entry also proves that the beep
  // preceded the event.
  void Note(TObject*) { Log.push_back("alarm beeps " + std::to_string(Beeps().size())); }
};

// ---- TKvClock -----------------------------------------------------------------------------

TEST_F(ClockTest, SegmentClockShowsHoursAndMinutesWhateverTheTimeFormat) {
  struct Case {
    int H, Mi, S;
    const char* Format;
    const char* Shown;
  };
  const Case cases[] = {
      {9, 5, 33, "hh:nn:ss", "09:05"}, {0, 0, 0, "hh:nn:ss", "00:00"},
      {23, 59, 59, "hh:nn:ss", "23:59"}, {9, 5, 33, "h:nn:ss", "09:05"},
      {21, 7, 0, "h:nn AM/PM", "21:07"},
  };
  // The format is global to the program, so it is put back after the loop for the tests that
  // follow.
  const std::string saved = FormatSettings().LongTimeFormat;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Format) + " " + c.Shown);
    FormatSettings().LongTimeFormat = c.Format;
    SetWallClock(At(c.H, c.Mi, c.S));
    auto* k = Host->Place<TKvClock>(10, 10, 144, 72);
    Process();
    EXPECT_EQ(k->ShownText(), c.Shown);
    EXPECT_TRUE(AnyPixelOf(k, k->DigitArea(), 0xFFFF));
    // Removed before the next case, so that each clock is created under its own format and time,
    // with no earlier one left on the form.
    delete k;
  }
  FormatSettings().LongTimeFormat = saved;
}

// The clock reads the time once in 90 ticks, so 06:59:58 turns into 07:00 only at 07:00:02.95. The
// alarm belongs to the reading and not to the change of minute, which is why it repeats for as
// long as a reading falls within 07:00.
TEST_F(ClockTest, SegmentClockTicksEveryFiveSecondsAndAlarmsAllTheMinute) {
  SetWallClock(At(6, 59, 58));
  auto* k = Host->Place<TKvClock>(10, 10, 144, 72);
  k->OnAlarm = [this](TObject* s) { Note(s); };
  k->SetAlarmHour(7);
  k->SetAlarmOn(true);
  Process();
  EXPECT_EQ(k->ShownText(), "06:59");
  Ticks(89);
  EXPECT_EQ(k->ShownText(), "06:59");
  EXPECT_TRUE(Log.empty());
  Ticks(1);  // 90 ticks: 4950 ms
  EXPECT_EQ(k->ShownText(), "07:00");
  EXPECT_EQ(Log, (std::vector<std::string>{"alarm beeps 1"}));
  EXPECT_EQ(Beeps(), (std::vector<UINT>{TKvClock::kSimpleBeep}));
  // Every tick of the minute alarms again; with a beep type it beeps twice.
  k->SetAlarmTon(48);
  Ticks(90);
  EXPECT_EQ(Log.size(), 2u);
  EXPECT_EQ(Beeps(), (std::vector<UINT>{TKvClock::kSimpleBeep, 48, 48}));
  AdvanceTime(60000);
  const std::size_t inMinute = Log.size();
  // Readings fall at 2.95 s, 7.9 s and so on in steps of 4.95 s up to 57.4 s, which makes twelve
  // within the minute.
  EXPECT_GE(inMinute, 12u);
  EXPECT_EQ(k->ShownText(), "07:01");
  Ticks(90);
  EXPECT_EQ(Log.size(), inMinute) << "no alarm after the minute";
}

// ---- TDurare ------------------------------------------------------------------------------

class DurareTest : public ClockTest {
 protected:
  TDurare* MakeClock(int W = 200, int H = 200) {
    auto* d = Host->Place<TDurare>(10, 10, W, H);
    // Each hand gets a colour of its own, so a single pixel tells which hand lies there.
    d->SetColPointerH(clRed);
    d->SetColPointerM(clLime);
    d->SetColPointerS(clBlue);
    d->OnAlarm = [this](TObject* s) { Note(s); };
    Process();
    return d;
  }
  // The screen pixel at Radius pixels from the centre, Angle degrees clockwise from 12.
  static TColor Along(TDurare* D, double Angle, int Radius) {
    const TPoint c = D->Centre();
    const int x = c.x + static_cast<int>(std::lround(Radius * std::sin(Angle * kDegToRad)));
    // Screen y grows downwards, so the cosine is subtracted: angle 0 lies above the centre, and
    // angle 90 with radius 30 is 30 pixels to its right.
    const int y = c.y - static_cast<int>(std::lround(Radius * std::cos(Angle * kDegToRad)));
    return D->Canvas()->Pixels(x, y);
  }
};

// Model coordinates have their origin in the centre and y pointing up. At 200 by 200 pixels, 182
// pixels carry 2000 units, so 1000 units are 91 pixels and the model point (0, 1000) lands on y =
// 100 - 91 = 9.
TEST_F(DurareTest, ModelMapping) {
  TDurare* d = MakeClock();
  TPoint p;
  d->ScalePnt(0, 0, p);
  EXPECT_EQ(p, (TPoint{100, 100}));
  d->ScalePnt(0, 1000, p);
  EXPECT_EQ(p, (TPoint{100, 9}));
  d->ScalePnt(-1000, -1000, p);
  EXPECT_EQ(p, (TPoint{9, 191}));
  // Wider than high: 1000 units are still half the height.
  TDurare* w = MakeClock(300, 200);
  w->ScalePnt(0, 0, p);
  EXPECT_EQ(p, (TPoint{150, 100}));
  w->ScalePnt(1000, 1000, p);
  EXPECT_EQ(p, (TPoint{241, 9}));
  EXPECT_EQ(w->Mapping().XMin, -1549);  // Round(282 * 1000 / 182)
}

TEST_F(DurareTest, HandsPointWhereTheTimeSays) {
  struct Case {
    int H, Mi, S;
    double Hour, Minute, Second;  // degrees clockwise from 12
  };
  // The hour hand moves on with minutes and seconds, and the minute hand with seconds. At 6:15:30
  // the hour hand stands at 6 * 30 + 15.5 * 0.5 = 187.75 degrees and the minute hand at 15.5 * 6 =
  // 93. At 0:00:00 the three hands coincide, and each radius must still show its own hand's
  // colour.
  const Case cases[] = {
      {15, 30, 0, 105, 180, 0},
      {0, 0, 0, 0, 0, 0},
      {6, 15, 30, 187.75, 93, 180},
      {9, 45, 45, 292.875, 274.5, 270},
  };
  TDurare* d = MakeClock();
  d->SetUserTime(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.H) + ":" + std::to_string(c.Mi) + ":" + std::to_string(c.S));
    d->SetTimeDT(EncodeTime(c.H, c.Mi, c.S, 0) + 1e-9);  // a new value, so it redraws
    d->SetTimeDT(EncodeTime(c.H, c.Mi, c.S, 0));
    EXPECT_EQ(d->TimeHour(), c.H);
    // Each hand's colour half-way along it; the second hand reaches beyond the others.
    EXPECT_EQ(Along(d, c.Hour, 30), ColorToRGB(clRed));
    EXPECT_EQ(Along(d, c.Minute, 45), ColorToRGB(clLime));
    EXPECT_EQ(Along(d, c.Second, 62), ColorToRGB(clBlue));
    // A quarter turn further on there must be no red, so a dial that is red all round would fail.
    EXPECT_NE(Along(d, c.Hour + 90, 30), ColorToRGB(clRed));
  }
}

TEST_F(DurareTest, UserTimeFieldsAreTakenModuloAndOnlyWhileSet) {
  SetWallClock(At(10, 20, 30));
  TDurare* d = MakeClock();
  EXPECT_EQ(d->TimeHour(), 10);
  d->SetTimeHour(5);
  EXPECT_EQ(d->TimeHour(), 10) << "ignored without UserTime";
  d->SetUserTime(true);
  d->SetTimeDT(EncodeTime(3, 4, 5, 0));
  // Hours wrap at 24 and minutes and seconds at 60, without a carry into the next field: 25 gives
  // 1, 75 gives 15 and 61 gives 1.
  d->SetTimeHour(25);
  EXPECT_EQ(d->TimeHour(), 1);
  EXPECT_DOUBLE_EQ(d->TimeDT(), EncodeTime(1, 4, 5, 0));
  d->SetTimeMin(75);
  d->SetTimeSec(61);
  EXPECT_EQ(d->TimeMin(), 15);
  EXPECT_EQ(d->TimeSec(), 1);
  // The hour hand takes 43200 seconds for a full turn, which is 120 seconds a degree, so 1:15:01
  // stands at about 37.5 degrees.
  EXPECT_EQ(Along(d, (1 * 3600 + 15 * 60 + 1) / 120.0, 30), ColorToRGB(clRed));
  // The hands stand still while the user time is shown.
  const TPoint tip = d->SecondTip();
  Ticks(100);
  EXPECT_EQ(d->SecondTip(), tip);
  EXPECT_EQ(d->TimeSec(), 1);
  d->SetUserTime(false);
  // Eighteen ticks are 990 ms, enough for the clock to take up the application's time again.
  Ticks(18);
  EXPECT_EQ(d->TimeHour(), 10);
}

TEST_F(DurareTest, AlarmOncePerArmingThenABeepATick) {
  // Starting half a second before the hour, 18 ticks of 55 ms end at 07:00:00.49, well inside the
  // first second of the alarm minute.
  SetWallClock(At(6, 59, 59) + 0.5 / SecsPerDay);
  TDurare* d = MakeClock();
  d->SetAlarmHour(7);
  d->SetAlarmTon(0x40);
  d->SetAlarmOn(true);
  EXPECT_TRUE(d->Armed());
  Ticks(18);  // 07:00:00
  // Both beeps come before the event. The event also disarms the clock, so the later ticks of the
  // minute give one kRepeatBeep each and no second event.
  EXPECT_EQ(Log, (std::vector<std::string>{"alarm beeps 2"}));
  EXPECT_EQ(Beeps(), (std::vector<UINT>{0x40, 0x40}));
  EXPECT_FALSE(d->Armed());
  Ticks(36);
  EXPECT_EQ(Log.size(), 1u);
  EXPECT_EQ(Beeps(), (std::vector<UINT>{0x40, 0x40, TDurare::kRepeatBeep, TDurare::kRepeatBeep}));
  // Switching the alarm off and on arms it anew. The time is then about 07:00:02.5, still in the
  // alarm minute, so the next 18 ticks raise the event again.
  d->SetAlarmOn(false);
  d->SetAlarmOn(true);
  Ticks(18);
  EXPECT_EQ(Log.size(), 2u) << "switched off and on, it alarms again";
  AdvanceTime(60000);
  ClearBeeps();
  Ticks(18);
  EXPECT_TRUE(Beeps().empty()) << "after the minute";
}

TEST_F(DurareTest, LedBlinksWithEachRedrawWhileArmed) {
  SetWallClock(At(12, 0, 0));
  TDurare* d = MakeClock();
  // The alarm hour is kept away from the time shown, so the clock stays armed and the lamp goes on
  // blinking throughout.
  d->SetAlarmHour(8);
  d->SetAlarmOn(true);
  const TPoint c = d->LedCentre();
  std::vector<bool> lit;
  for (int i = 0; i < 4; ++i) {
    // The samples are taken at 0.99, 1.98, 2.97 and 3.96 s, so each falls in a new second and a
    // redraw lies between any two.
    Ticks(18);
    lit.push_back(d->Background()->Canvas()->Pixels(c.x, c.y) == ColorToRGB(clRed));
  }
  EXPECT_NE(lit[0], lit[1]);
  EXPECT_NE(lit[1], lit[2]);
  EXPECT_NE(lit[2], lit[3]);
  d->SetColLed1(clYellow);
  // No tick has passed, so the setter itself redrew the lamp, here in its dark phase: each colour
  // byte is masked with 0x60, and yellow becomes 0x006060.
  EXPECT_EQ(d->Background()->Canvas()->Pixels(c.x, c.y), ColorToRGB(clYellow) & 0x606060);
}

TEST_F(DurareTest, DisplaysShowDateAndTimeInTheirSixCells) {
  SetWallClock(At(15, 30, 0));
  const std::string saved = FormatSettings().ShortDateFormat;
  struct Case {
    const char* Format;
    const char* Date;
  };
  // The order of the fields follows the short date format, but the separator is a dot whatever the
  // format says, and a four-digit year is cut to its last two digits to fit the six cells.
  for (Case c : {Case{"dd.mm.yy", "26.12.26"}, Case{"mm/dd/yy", "12.26.26"}, Case{"yyyy-mm-dd", "26.12.26"}}) {
    SCOPED_TRACE(c.Format);
    FormatSettings().ShortDateFormat = c.Format;
    TDurare* d = MakeClock();
    d->SetDispDEna(true);
    d->SetDispTEna(true);
    Process();
    EXPECT_EQ(d->DateText(), c.Date);
    EXPECT_EQ(d->TimeText(), "15:30:00");
    delete d;
  }
  FormatSettings().ShortDateFormat = saved;
}

TEST_F(DurareTest, AnUnchangedSecondLeavesTheScreenAlone) {
  SetWallClock(At(8, 0, 0));
  TDurare* d = MakeClock();
  // A mark on the screen survives a redraw of the same second, not a forced one.
  d->Canvas()->SetPixels(100, 60, clYellow);
  d->DrawValue(false);
  EXPECT_EQ(d->Canvas()->Pixels(100, 60), ColorToRGB(clYellow));
  d->DrawValue(true);
  EXPECT_NE(d->Canvas()->Pixels(100, 60), ColorToRGB(clYellow));
  // The next second moves the second hand: where it was is dial again.
  EXPECT_EQ(Along(d, 0, 62), ColorToRGB(clBlue));
  // Single ticks stop the loop soon after the second changes, before it can reach 2; the bound of
  // 40 ticks, 2.2 s, ends it if the clock never moves.
  for (int i = 0; i < 40 && d->TimeSec() == 0; ++i) Ticks(1);
  ASSERT_EQ(d->TimeSec(), 1);
  EXPECT_EQ(Along(d, 6, 62), ColorToRGB(clBlue));
  EXPECT_NE(Along(d, 0, 62), ColorToRGB(clBlue));
}

TEST_F(ClockTest, APictureOfTheClocks) {
  // The old host is released first, since a plain assignment would build the new one while the old
  // one still exists.
  Host.reset();
  Host = std::make_unique<korvan::testing::FormHost>(480, 240);
  SetWallClock(At(10, 9, 42));
  auto* k = Host->Place<TKvClock>(10, 10, 144, 72);
  auto* k2 = Host->Place<TKvClock>(10, 90, 144, 72);
  k2->SetDispItalic(true);
  k2->SetShape(smtRectangle);
  k2->SetColSegm(clRed);
  k2->SetColBack(clBlack);
  auto* d = Host->Place<TDurare>(160, 10, 200, 200);
  d->SetDispDEna(true);
  d->SetDispTEna(true);
  d->SetAlarmOn(true);
  auto* c = Host->Place<TDurare>(370, 10, 100, 100);
  c->SetShape(sstCircle);
  c->SetColBack(clNavy);
  Process();
  (void)k;
  DumpImage(Host->Image(), "clocks");
}

// ---- Form files ---------------------------------------------------------------------------

TEST_F(ClockTest, FormRoundTrip) {
  const char* text = R"(object Panel: TForm
  object Wake: TDurare
    AlarmOn = True
    AlarmHour = 6
    AlarmMin = 45
    AlarmTon = 48
    DispTEna = True
    Shape = sstCircle
    ColPointerS = clRed
    OnAlarm = Ring
  end
  object Desk: TKvClock
    AlarmHour = 12
    AlarmTon = 16
    ColSegm = clLime
    DispItalic = True
  end
end
)";
  auto load = [&](const std::string& t) {
    auto form = std::make_unique<TForm>(nullptr);
    // The handler is registered before the text is read, so that OnAlarm = Ring finds it by name.
    form->RegisterHandler("Ring", TNotifyEvent([](TObject*) {}));
    ReadRootFromText(t, form.get(), "clocks.dfm");
    return form;
  };
  std::unique_ptr<TForm> first = load(text);
  auto* w = dynamic_cast<TDurare*>(first->FindComponent("Wake"));
  auto* k = dynamic_cast<TKvClock*>(first->FindComponent("Desk"));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(w->AlarmOn());
  EXPECT_TRUE(w->Armed());
  EXPECT_EQ(w->AlarmMin(), 45);
  EXPECT_EQ(w->Shape(), sstCircle);
  EXPECT_EQ(w->ColPointerS(), clRed);
  ASSERT_TRUE(w->OnAlarm);
  EXPECT_EQ(k->AlarmTon(), 16);
  EXPECT_TRUE(k->DispItalic());
  const std::string written = WriteComponentToText(first.get());
  // Text that is read and written again must come out unchanged. The temporary form lives until
  // the end of the whole expression, so the raw pointer stays valid during the write.
  EXPECT_EQ(WriteComponentToText(load(written).get()), written);
  for (const char* name : {"TDurare", "TKompass", "TKvClock"}) EXPECT_NE(GetClass(name), nullptr) << name;
}

}  // namespace
}  // namespace korvan::test
