// The meter value model: writers and their clamps, the bands, limit events, damping on the
// shared tick, the peak, the readout and scale texts, the logarithmic scale, form reading.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "foundation/korvan_timer_p.h"
#include "instruments/instrund.h"
#include "instruments/instrund_p.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

using meter_detail::LinearLabelText;
using meter_detail::LogDecades;
using meter_detail::MinorParts;
using meter_detail::ReadoutText;

// A pixel colour no meter draws, to see whether a redraw reached a place.
constexpr TColor kMagic = 0x123456;

// An id the tick does not know counts as not enabled, so a false result does not prove that the
// entry exists.
bool TimerEnabled(int Id) {
  const auto* e = tick_internal::FindEntry(Id);
  return e && e->Enabled;
}

// ---- texts and counts --------------------------------------------------------------------

TEST(MeterTexts, ReadoutHasFourDigitsAndPadsToFive) {
  // Without a fixed point the value gets four significant digits, the sign not counted. With it
  // the scale sets the decimals: three on 0..5, two on 0..50, one on 0..500, none on -1000..500.
  // The value is still rounded to four digits first, so 123.456 becomes 123.5 and then "123.50".
  struct Case {
    double Shown;
    bool FixPnt;
    double S, E;
    const char* Text;
  } cases[] = {
      {3.14159, false, 0, 100, "3.142"}, {12.5, false, 0, 100, "12.50"},
      {123.4, false, 0, 100, "123.4"},   {1234, false, 0, 100, "1234"},
      {-5, false, 0, 100, "-5.000"},     {150, false, 0, 100, "150.0"},
      {0, false, 0, 100, "0.000"},       {5, true, 0, 50, " 5.00"},
      {123.456, true, 0, 50, "123.50"},  {7, true, 0, 5, "7.000"},
      {7, true, 0, 500, "  7.0"},        {7, true, -1000, 500, "7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadoutText(c.Shown, c.FixPnt, c.S, c.E), c.Text) << c.Shown << " fix " << c.FixPnt;
}

TEST(MeterTexts, LinearLabels) {
  // Short scales keep decimals, so 1 on 0..2 reads "1.0", while 0..5 already rounds to whole
  // numbers and 2.5 becomes "3". Zero is written as plain "0" even on -1..1.
  struct Case {
    double V, S, E;
    const char* Text;
  } cases[] = {
      {0, 0, 100, "0"},     {10, 0, 100, "10"},   {100, 0, 100, "100"}, {0.5, 0, 2, "0.5"},
      {1, 0, 2, "1.0"},     {1.25, 0, 2, "1.25"}, {0.4, 0, 4, "0.4"},   {-20, -50, 50, "-20"},
      {0, -1, 1, "0"},      {2.5, 0, 5, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(LinearLabelText(c.V, c.S, c.E), c.Text) << c.V;
}

TEST(MeterTexts, MinorTickParts) {
  // A Psub of -1 decides by the number of main parts: up to the 7 passed below each part is
  // halved, above it there are no minor ticks. A Psub of 3 gives 4, since three ticks cut a part
  // into four.
  struct Case {
    int Part, Psub, Parts;
  } cases[] = {{10, -1, 0}, {5, -1, 2}, {7, -1, 2}, {8, -1, 0}, {5, 0, 0}, {10, 3, 4}};
  for (const Case& c : cases) EXPECT_EQ(MinorParts(c.Part, c.Psub, 7), c.Parts) << c.Part << "/" << c.Psub;
}

TEST(MeterTexts, LogDecadesNeverZero) {
  // From -3 to 2 are five decades. Equal ends still count as one, so the result can be used as a
  // divisor.
  EXPECT_EQ(LogDecades(Log10(0.001), Log10(100)), 5);
  EXPECT_EQ(LogDecades(0, 0), 1);
  EXPECT_EQ(LogDecades(1, 1), 1);
}

// ---- writers -----------------------------------------------------------------------------------

class MeterWriters : public MeterTest {};

TEST_F(MeterWriters, DefaultsAfterCreate) {
  TMeter90Probe m(nullptr);
  EXPECT_EQ(m.Width(), 200);
  EXPECT_EQ(m.Height(), 200);
  EXPECT_EQ(m.Caption(), "U/min x100");
  EXPECT_EQ(m.ColBack(), clNavy);
  EXPECT_EQ(m.Font()->Color(), clWhite);
  EXPECT_EQ(m.Orientation(), orTopRight);
  EXPECT_EQ(m.Shape(), smtRoundrect);
  EXPECT_EQ(m.ColCircle(), clGray);
  const double bands[] = {m.ValueMinA(), m.ValueMinE(), m.ValueMidA(),
                          m.ValueMidE(), m.ValueMaxA(), m.ValueMaxE()};
  // The middle band ends where the upper one begins, at 75. These are the created bands only; a
  // later change of a scale bound recomputes them with other proportions.
  const double expected[] = {0, 10, 50, 75, 75, 100};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bands[i], expected[i]) << i;
  EXPECT_EQ(m.ScalaPart(), 10);
  EXPECT_EQ(m.ScalaPsub(), -1);
  // Damping is off at first, so the meter's entry on the shared tick stays idle until SetDamping
  // or SetDampPeak enables it.
  EXPECT_FALSE(TimerEnabled(m.FTimerId));
}

// Shows which neighbour wins when a value does not fit. A limit outside the scale falls back to
// its own end of it, so UpperLimit -5 gives 100 and not 0, while ValueTrip goes to the nearer end.
// A band bound that runs past its neighbour stops 1 short of it: ValueMinA 20 meets ValueMinE 10
// and becomes 9.
TEST_F(MeterWriters, ClampTable) {
  struct Case {
    const char* What;
    std::function<void(TMeter90&)> Write;
    std::function<double(const TMeter90&)> Read;
    double Stored;
  } cases[] = {
      {"UpperLimit 150", [](TMeter90& m) { m.SetUpperLimit(150); }, &TMeter90::UpperLimit, 100},
      {"UpperLimit -5", [](TMeter90& m) { m.SetUpperLimit(-5); }, &TMeter90::UpperLimit, 100},
      {"UpperLimit 100", [](TMeter90& m) { m.SetUpperLimit(100); }, &TMeter90::UpperLimit, 100},
      {"LowerLimit 100", [](TMeter90& m) { m.SetLowerLimit(100); }, &TMeter90::LowerLimit, 0},
      {"LowerLimit 99", [](TMeter90& m) { m.SetLowerLimit(99); }, &TMeter90::LowerLimit, 99},
      {"ValueTrip 150", [](TMeter90& m) { m.SetValueTrip(150); }, &TMeter90::ValueTrip, 100},
      {"ValueTrip -3", [](TMeter90& m) { m.SetValueTrip(-3); }, &TMeter90::ValueTrip, 0},
      {"ValueEnd 5000", [](TMeter90& m) { m.SetValueEnd(5000); }, &TMeter90::ValueEnd, 1000},
      {"ValueEnd -5", [](TMeter90& m) { m.SetValueEnd(-5); }, &TMeter90::ValueEnd, 1},
      {"ValueStart -5000", [](TMeter90& m) { m.SetValueStart(-5000); }, &TMeter90::ValueStart, -1000},
      {"ValueStart 100", [](TMeter90& m) { m.SetValueStart(100); }, &TMeter90::ValueStart, 99},
      {"ScalaPart 0", [](TMeter90& m) { m.SetScalaPart(0); }, [](const TMeter90& m) { return double(m.ScalaPart()); }, 1},
      {"ScalaPart 25", [](TMeter90& m) { m.SetScalaPart(25); }, [](const TMeter90& m) { return double(m.ScalaPart()); }, 20},
      {"ScalaPsub -7", [](TMeter90& m) { m.SetScalaPsub(-7); }, [](const TMeter90& m) { return double(m.ScalaPsub()); }, -1},
      {"ScalaPsub 30", [](TMeter90& m) { m.SetScalaPsub(30); }, [](const TMeter90& m) { return double(m.ScalaPsub()); }, 20},
      {"Damping 15", [](TMeter90& m) { m.SetDamping(15); }, [](const TMeter90& m) { return double(m.Damping()); }, 10},
      {"Damping -2", [](TMeter90& m) { m.SetDamping(-2); }, [](const TMeter90& m) { return double(m.Damping()); }, 0},
      {"DampPeak 5000", [](TMeter90& m) { m.SetDampPeak(5000); }, [](const TMeter90& m) { return double(m.DampPeak()); }, 1000},
      // Value has no limits.
      {"Value 5000", [](TMeter90& m) { m.SetValue(5000); }, &TMeter90::Value, 5000},
      // Bands, tested in the table's order against the defaults 0/10/50/75/75/100.
      {"ValueMinA -5", [](TMeter90& m) { m.SetValueMinA(-5); }, &TMeter90::ValueMinA, 0},
      {"ValueMinA 20", [](TMeter90& m) { m.SetValueMinA(20); }, &TMeter90::ValueMinA, 9},
      {"ValueMinE 0", [](TMeter90& m) { m.SetValueMinE(0); }, &TMeter90::ValueMinE, 1},
      {"ValueMinE 200", [](TMeter90& m) { m.SetValueMinE(200); }, &TMeter90::ValueMinE, 100},
      {"ValueMidA 80", [](TMeter90& m) { m.SetValueMidA(80); }, &TMeter90::ValueMidA, 74},
      {"ValueMidE 50", [](TMeter90& m) { m.SetValueMidE(50); }, &TMeter90::ValueMidE, 51},
      {"ValueMaxA 100", [](TMeter90& m) { m.SetValueMaxA(100); }, &TMeter90::ValueMaxA, 99},
      {"ValueMaxE 75 (empty band)", [](TMeter90& m) { m.SetValueMaxE(75); }, &TMeter90::ValueMaxE, 75},
      {"ValueMaxE 70", [](TMeter90& m) { m.SetValueMaxE(70); }, &TMeter90::ValueMaxE, 76},
      {"ValueMaxE 150", [](TMeter90& m) { m.SetValueMaxE(150); }, &TMeter90::ValueMaxE, 100},
  };
  for (const Case& c : cases) {
    // The stored value must not depend on whether a dial has been drawn yet.
    for (bool painted : {false, true}) {
      // A new meter for each run, because the expected values hold against the default bounds and
      // bands and one write would shift the next.
      auto m = std::make_unique<TMeter90Probe>(nullptr);
      if (painted) m->Paint();
      c.Write(*m);
      EXPECT_EQ(c.Read(*m), c.Stored) << c.What << (painted ? " (painted)" : "");
    }
  }
}

TEST_F(MeterWriters, BoundsStayWithinTheRangeAfterTheStepOfOne) {
  // The step of 1 away from the other bound would leave -1000..1000.
  TMeter90Probe m(nullptr);
  m.SetValueStart(-1000);
  m.SetValueEnd(-999.5);
  // Moves the start off -1000 first; without this the final check would hold even if the last
  // write were ignored.
  m.SetValueStart(-999.7);
  m.SetValueStart(-999.2);  // at or above the end: end - 1 = -1000.5
  EXPECT_EQ(m.ValueStart(), -1000);
  EXPECT_LT(m.ValueStart(), m.ValueEnd());

  TMeter90Probe n(nullptr);
  n.SetValueEnd(1000);
  n.SetValueStart(999);
  // Takes the end off 1000 for the same reason, so that finding 1000 afterwards shows the last
  // write was clamped.
  n.SetValueEnd(999.8);
  n.SetValueStart(999.5);
  n.SetValueEnd(999.2);  // at or below the start: start + 1 = 1000.5
  EXPECT_EQ(n.ValueEnd(), 1000);
  EXPECT_LT(n.ValueStart(), n.ValueEnd());
}

TEST_F(MeterWriters, NewStartResetsBandsAndPullsValuesUp) {
  TMeter90Probe m(nullptr);
  m.SetValue(50);
  // A start at the end becomes end - 1 = 99, and the bands are laid out anew at 0, 10, 50, 60, 90
  // and 100 percent of the range, which is now 1 wide: 99, 99.1, 99.5 and so on. Value, peak and
  // trip lay below 99 and are raised to it.
  m.SetValueStart(100);  // end is 100
  EXPECT_EQ(m.ValueStart(), 99);
  EXPECT_DOUBLE_EQ(m.ValueMinA(), 99);
  EXPECT_DOUBLE_EQ(m.ValueMinE(), 99.1);
  EXPECT_DOUBLE_EQ(m.ValueMidA(), 99.5);
  EXPECT_DOUBLE_EQ(m.ValueMidE(), 99.6);
  EXPECT_DOUBLE_EQ(m.ValueMaxA(), 99.9);
  EXPECT_DOUBLE_EQ(m.ValueMaxE(), 100);
  EXPECT_EQ(m.Value(), 99);
  EXPECT_EQ(m.FPeakValue, 99);
  EXPECT_EQ(m.ValueTrip(), 99);
}

TEST_F(MeterWriters, ResetBandsDifferFromTheCreatedOnes) {
  TMeter90Probe m(nullptr);
  m.SetValue(80);
  m.SetValueTrip(70);
  m.SetLowerLimit(30);
  // The new range 0..50 puts the bands at the same percentages, 50 * 0.6 = 30 for the end of the
  // middle one. Value 80 and trip 70 are above the new end and are pulled down to 50.
  m.SetValueEnd(50);
  const double expected[] = {0, 5, 25, 30, 45, 50};
  const double bands[] = {m.ValueMinA(), m.ValueMinE(), m.ValueMidA(),
                          m.ValueMidE(), m.ValueMaxA(), m.ValueMaxE()};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(bands[i], expected[i]) << i;
  EXPECT_EQ(m.Value(), 50);
  EXPECT_EQ(m.ValueTrip(), 50);
  EXPECT_EQ(m.LowerLimit(), 30) << "limits are not reset";
  // Going back to the original end does not bring the created bands back: the middle one ends at
  // 60 and the upper one starts at 90, where both were at 75.
  m.SetValueEnd(100);
  EXPECT_DOUBLE_EQ(m.ValueMidE(), 60);
  EXPECT_DOUBLE_EQ(m.ValueMaxA(), 90);
}

TEST_F(MeterWriters, DampingEntryFollowsDampingAndDampPeak) {
  TMeter90Probe m(nullptr);
  // Either writer enables the entry with a value above 0, but only SetDamping can stop it.
  m.SetDampPeak(5);
  EXPECT_TRUE(TimerEnabled(m.FTimerId));
  m.SetDampPeak(0);
  EXPECT_TRUE(TimerEnabled(m.FTimerId)) << "DampPeak 0 leaves the entry as it is";
  m.SetDamping(15);
  EXPECT_TRUE(TimerEnabled(m.FTimerId));
  m.SetDampPeak(7);
  m.SetDamping(0);
  EXPECT_FALSE(TimerEnabled(m.FTimerId)) << "Damping 0 stops it even with DampPeak above 0";
}

TEST_F(MeterWriters, StoreRawWhileReading) {
  TMeter90Probe m(nullptr);
  // Puts the meter in the state it has while a form is read. Properties then arrive one by one,
  // and a bound may come before the one it would be checked against, so the writers that depend on
  // other properties store what they get.
  m.SetLoadingState(true, true);
  m.SetUpperLimit(-5);
  m.SetLowerLimit(5000);
  m.SetValueTrip(7000);
  m.SetValueStart(500);
  m.SetValueEnd(5000);
  m.SetValueMinA(-7);
  m.SetValueMaxE(9000);
  m.SetNonLinear(true);
  m.SetScalaPart(25);  // fixed limits clamp as always
  m.SetDamping(15);
  // Leaving the state does not clamp afterwards, which the checks below confirm.
  m.SetLoadingState(false, false);
  EXPECT_EQ(m.UpperLimit(), -5);
  EXPECT_EQ(m.LowerLimit(), 5000);
  EXPECT_EQ(m.ValueTrip(), 7000);
  EXPECT_EQ(m.ValueStart(), 500);
  EXPECT_EQ(m.FPeakValue, 500);
  EXPECT_EQ(m.ValueEnd(), 5000);
  EXPECT_EQ(m.ValueMinA(), -7);
  EXPECT_EQ(m.ValueMaxE(), 9000);
  EXPECT_TRUE(m.NonLinear());
  EXPECT_EQ(m.Value(), 0) << "no logarithmic preparation while reading";
  EXPECT_EQ(m.ScalaPart(), 20);
  EXPECT_EQ(m.Damping(), 10);
}

TEST_F(MeterWriters, FormFileKeepsOrderIndependentValues) {
  // UpperLimit comes before the end that makes it valid; reading stores it as it is.
  const std::string form =
      "object Meter1: TMeter90\n"
      "  UpperLimit = 150\n"
      "  ValueStart = 20\n"
      "  ValueEnd = 200\n"
      "  Value = 42.5\n"
      "  Orientation = orBottomLeft\n"
      "  PeakMode = ppDrag\n"
      "  Caption = 'bar'\n"
      "  ColLed2 = clYellow\n"
      "end\n";
  std::unique_ptr<TComponent> c(ReadComponentFromText(form));
  // Null for another class, and the ASSERT below then ends the test before the pointer is used.
  auto* m = dynamic_cast<TMeter90*>(c.get());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->UpperLimit(), 150);
  EXPECT_EQ(m->ValueStart(), 20);
  EXPECT_EQ(m->ValueEnd(), 200);
  EXPECT_EQ(m->Value(), 42.5);
  EXPECT_EQ(m->Orientation(), orBottomLeft);
  EXPECT_EQ(m->PeakMode(), ppDrag);
  EXPECT_EQ(m->Caption(), "bar");
  EXPECT_EQ(m->ColLed2(), clYellow);
  // If the flag stayed set, later writes would go on being stored without their clamps.
  EXPECT_FALSE(m->ComponentState().Contains(csReading));
}

TEST_F(MeterWriters, ADefaultMeterWritesEveryPublishedProperty) {
  TMeter90 m(nullptr);
  m.SetName("Meter1");
  const std::string text = WriteComponentToText(&m);
  const TPropList& props = m.Props();
  // The properties inherited from TKorvanBase come first in the list, so their count is the index
  // of the first one the meter adds.
  for (int i = TKorvanBase::StaticProps().Count(); i < props.Count(); ++i) {
    const TPropInfo& p = props[i];
    if (p.Kind == pkEvent || p.IsObject()) continue;
    // The leading spaces and the " = " make the search match a whole name; otherwise Value would
    // be found inside ValueTrip.
    EXPECT_NE(text.find("  " + p.Name + " = "), std::string::npos) << p.Name;
  }
}

TEST_F(MeterWriters, RoundTripsThroughAFormFile) {
  TMeter90 a(nullptr);
  a.SetName("Meter1");
  a.SetBounds(10, 20, 250, 180);
  a.SetValueEnd(500);
  a.SetValueStart(-100);
  // Must follow SetValueEnd: against the default end of 100 the writer would store 100.
  a.SetUpperLimit(400);
  a.SetValue(123.25);
  a.SetDamping(3);
  a.SetNonLinear(false);
  a.SetShape(smtRectangle);
  a.SetOrientation(orBottomRight);
  a.SetScalaPsub(4);
  a.SetCaption("rpm");
  a.SetColCircle(clTeal);
  a.SetLedOn1(true);
  const std::string text = WriteComponentToText(&a);
  // The size is written once, ahead of the meter's own properties that depend on it.
  for (const char* name : {"Left", "Top", "Width", "Height"}) {
    const std::string key = std::string("  ") + name + " = ";
    const auto at = text.find(key);
    ASSERT_NE(at, std::string::npos) << name;
    // The search goes on one character behind the first hit, so a hit here is a second entry.
    EXPECT_EQ(text.find(key, at + 1), std::string::npos) << name << " written twice";
    EXPECT_LT(at, text.find("  ValueStart = ")) << name;
  }
  // Every property is written, defaults included.
  for (const char* name : {"ValueMinA", "ScalaPart", "DispItalic", "ColMin", "Damping", "LedBlink2"})
    EXPECT_NE(text.find(std::string("  ") + name + " = "), std::string::npos) << name;
  std::unique_ptr<TComponent> c(ReadComponentFromText(text));
  auto* b = dynamic_cast<TMeter90*>(c.get());
  ASSERT_NE(b, nullptr);
  // What the meter publishes itself reads back unchanged.
  const TPropList& props = TMeter90::StaticProps();
  for (int i = TKorvanBase::StaticProps().Count(); i < props.Count(); ++i) {
    if (props[i].IsObject()) continue;
    EXPECT_EQ(props[i].Get(b), props[i].Get(&a)) << props[i].Name;
  }
  EXPECT_EQ(b->Left(), 10);
  EXPECT_EQ(b->Width(), 250);
  EXPECT_EQ(b->ValueStart(), -100);
  EXPECT_EQ(b->UpperLimit(), 400);
  EXPECT_EQ(b->Value(), 123.25);
  EXPECT_EQ(b->Orientation(), orBottomRight);
  EXPECT_EQ(b->Caption(), "rpm");
  EXPECT_TRUE(b->LedOn1());
}

// ---- the logarithmic scale ------------------------------------------------------------------------

class MeterLog : public MeterTest {};

TEST_F(MeterLog, SwitchingOnPreparesTheBounds) {
  TMeter90Probe m(nullptr);
  // A start of 0 has no logarithm, so it is raised to 0.001 and the value along with it. From
  // there to 100 the scale covers five decades.
  m.SetNonLinear(true);
  EXPECT_EQ(m.ValueStart(), 0.001);
  EXPECT_EQ(m.Value(), 0.001);
  EXPECT_EQ(m.ValueEnd(), 100);
  for (double b : {m.ValueMinA(), m.ValueMinE(), m.ValueMidA(), m.ValueMidE(), m.ValueMaxA(),
                   m.ValueMaxE()}) {
    EXPECT_GE(b, 0.001);
    EXPECT_LE(b, 100);
  }
  EXPECT_EQ(LogDecades(m.FLogStart, m.FLogEnd), 5);
  // On a logarithmic scale a bound snaps down to a power of ten, so 500 becomes 100.
  m.SetValueEnd(500);
  EXPECT_EQ(m.ValueEnd(), 100);
  m.SetNonLinear(false);
  EXPECT_EQ(m.ValueStart(), 0.001) << "switching off keeps the bounds";
}

TEST_F(MeterLog, EndWithinTheStartDecadeMovesUpOneDecade) {
  auto m = PaintedMeter();
  m->SetNonLinear(true);
  m->SetValueStart(1);
  // The snapped end would leave a scale without length, so it moves on to 10, the next decade.
  m->SetValueEnd(5);  // snaps onto 1, the start
  EXPECT_EQ(m->ValueEnd(), 10);
  m->SetValueEnd(1);
  EXPECT_EQ(m->ValueEnd(), 10);
  // log10(3) = 0.477, so the pointer stands a little before the middle of the quarter circle, well
  // away from both ends.
  m->SetValue(3);
  m->Paint();
  EXPECT_EQ(LogDecades(m->FLogStart, m->FLogEnd), 1);
  // The two logarithms must differ, because the pointer's share of the scale is taken relative to
  // their distance.
  EXPECT_NE(m->FLogStart, m->FLogEnd);
  // The pointer of 3 lies between the start (left) and the end (up) of the quarter dial.
  EXPECT_LT(m->FPtrPoly[0].x, m->FCentre.x);
  EXPECT_LT(m->FPtrPoly[0].y, m->FCentre.y);
}

// ---- the value path -------------------------------------------------------------------------------

class MeterValuePath : public MeterTest {};

TEST_F(MeterValuePath, UpperLimitRaisesOnStrictCrossingsOnly) {
  // A crossing needs the old shown value strictly on one side of the bound and the new one
  // strictly on the other, so the two moves 79 to 80 and 80 to 81 raise nothing although together
  // they pass it.
  struct Case {
    double From, To;
    std::vector<TEventLog::TEntry> Events;
  } cases[] = {
      {70, 90, {{"Upper", true}}},
      {90, 80, {}},  // landing on the bound raises nothing
      {80, 70, {}},  // nor leaving it
      {90, 70, {{"Upper", false}}},
      {79, 80, {}},
      {80, 81, {}},
  };
  for (const Case& c : cases) {
    auto m = PaintedMeter();
    m->SetUpperLimit(80);
    // Moves to the starting value before the handler is attached, so only the second move is
    // recorded.
    m->SetValue(c.From);
    TEventLog log;
    m->OnUpperLim = log.Recorder("Upper");
    m->SetValue(c.To);
    EXPECT_EQ(log.Entries, c.Events) << c.From << " -> " << c.To;
  }
}

// The order is fixed by the kind of event and not by the bounds: going up, Upper at 80 is reported
// ahead of Lower at 20, and going down the sequence is the same.
TEST_F(MeterValuePath, OneJumpRaisesEveryEventInOrder) {
  auto m = PaintedMeter();
  m->SetLowerLimit(20);
  m->SetUpperLimit(80);
  m->SetValueTrip(60);
  TEventLog log;
  log.Attach(*m);
  m->SetValue(100);
  const std::vector<TEventLog::TEntry> up = {
      {"Upper", true}, {"Lower", true}, {"Trip", true}, {"Max", true}, {"Min", true}};
  EXPECT_EQ(log.Entries, up);
  log.Entries.clear();
  m->SetValue(-1);
  const std::vector<TEventLog::TEntry> down = {
      {"Upper", false}, {"Lower", false}, {"Trip", false}, {"Max", false}, {"Min", false}};
  EXPECT_EQ(log.Entries, down);
}

TEST_F(MeterValuePath, EventsSeeTheOldShownValue) {
  auto m = PaintedMeter();
  m->SetUpperLimit(80);
  // A value the meter cannot show here, so a handler that never ran is told apart from one that
  // saw 0.
  double seen = -1;
  // The events are raised before the shown value is stored, so a handler can still read where the
  // pointer came from.
  m->OnUpperLim = [&](TObject* Sender, bool) {
    EXPECT_EQ(Sender, m.get());
    seen = m->FShownValue;
  };
  m->SetValue(90);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(m->FShownValue, 90);
}

TEST_F(MeterValuePath, NoEventsBeforeTheFirstPaint) {
  TMeter90Probe m(nullptr);
  TEventLog log;
  log.Attach(m);
  // The value is stored but not shown, since there is no dial yet for the pointer to move on.
  m.SetValue(100);
  EXPECT_TRUE(log.Entries.empty());
  EXPECT_EQ(m.FShownValue, 0);
  m.Paint();  // the first damping step compares with the shown value 0
  // The two entries are Max and Min: the step from 0 to 100 passes the band bounds 75 and 50.
  EXPECT_EQ(log.Entries.size(), 2u);
  EXPECT_EQ(m.FShownValue, 100);
}

TEST_F(MeterValuePath, HandlerWritingValueLeavesTheLatestValueShown) {
  auto m = PaintedMeter();
  m->SetUpperLimit(80);
  // The nested write runs to its end inside the outer one, which must not put its own 90 on the
  // dial afterwards. It raises no second event, as the shown value is still 0 and the step to 50
  // stays below 80.
  m->OnUpperLim = [&](TObject*, bool higher) {
    if (higher) m->SetValue(50);
  };
  m->SetValue(90);
  EXPECT_EQ(m->Value(), 50);
  EXPECT_EQ(m->FShownValue, 50);
  TPoint tip;
  // 50 of 100 on a dial of 90 degrees is 45 degrees from the base position.
  RotatePnt(45, m->FCentre, m->FPtrBase[0], tip);
  EXPECT_EQ(m->FPtrPoly[0], tip) << "the pointer stands at 50, not at 90";
}

TEST_F(MeterValuePath, HandlerWritingValueDuringPaintStillShowsTheWholeDial) {
  TMeter90Probe m(nullptr);
  m.SetUpperLimit(80);
  m.SetValue(90);
  m.OnUpperLim = [&](TObject*, bool higher) {
    if (higher) m.SetValue(50);
  };
  // Fills the screen with the marker colour, so a place that Paint left out would differ from the
  // work bitmap at the points compared below.
  m.Canvas()->Brush()->SetColor(kMagic);
  m.Canvas()->FillRect(m.ClientRect());
  // The first paint takes the first step to 90, so the handler writes the value while Paint is
  // still running.
  m.Paint();
  EXPECT_EQ(m.FShownValue, 50);
  for (TPoint p : {TPoint{2, 2}, TPoint{100, 100}, TPoint{197, 197}, TPoint{20, 180}})
    EXPECT_EQ(PixelAt(m, p.x, p.y), m.FWorkBmp->Canvas()->Pixels(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(MeterValuePath, DampingStepsOnTheSharedTick) {
  auto m = PaintedMeter();
  // Damping n gives (n * shown + value) / (n + 1). With 3 the first step is taken in the writer,
  // (0 + 100) / 4 = 25, and the next tick gives (75 + 100) / 4 = 43.75.
  m->SetDamping(3);
  m->SetValue(100);
  EXPECT_DOUBLE_EQ(m->FShownValue, 25);
  const double steps[] = {43.75, 57.8125, 68.359375};
  for (double s : steps) {
    Ticks(1);
    EXPECT_DOUBLE_EQ(m->FShownValue, s);
  }
  // Close to the value the pointer stops moving and the screen is left alone.
  Ticks(40);
  EXPECT_LT(m->FShownValue, 100);
  const TPoint tip = m->FPtrPoly[0];
  m->Canvas()->SetPixels(tip.x, tip.y, kMagic);
  Ticks(1);
  EXPECT_EQ(PixelAt(*m, tip.x, tip.y), kMagic);
}

TEST_F(MeterValuePath, NonFiniteValuesAreIgnoredAndDampingRecovers) {
  auto m = PaintedMeter();
  m->SetDamping(3);
  m->SetPeakMode(ppDrag);
  m->SetValue(40);
  // Each step averages with the previous shown value, so a single NaN let through would stay in it
  // for good. The writer therefore drops such a value and keeps 40.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    m->SetValue(bad);
    EXPECT_EQ(m->Value(), 40);
  }
  m->SetValue(60);
  // Long enough for the rest to vanish. The dragged peak is checked too, as it is carried on from
  // step to step in the same way.
  Ticks(200);
  EXPECT_NEAR(m->FShownValue, 60, 0.01);
  EXPECT_TRUE(std::isfinite(m->FPeakValue));
}

TEST_F(MeterValuePath, WithoutDampingThePointerJumpsInTheWriter) {
  auto m = PaintedMeter();
  m->SetValue(50);
  EXPECT_EQ(m->FShownValue, 50);
  // The marker goes where the tip is, a place that any redraw of the pointer would overwrite.
  const TPoint tip = m->FPtrPoly[0];
  m->Canvas()->SetPixels(tip.x, tip.y, kMagic);
  m->SetValue(50);
  EXPECT_EQ(PixelAt(*m, tip.x, tip.y), kMagic) << "an equal write draws nothing";
  m->SetValue(60);
  EXPECT_NE(PixelAt(*m, tip.x, tip.y), kMagic);
}

TEST_F(MeterValuePath, OutOfRangePinsThePointer) {
  auto m = PaintedMeter();
  // Only the pointer is held at the end of the scale; the shown value and the readout keep the
  // real 150.
  m->SetValue(150);
  EXPECT_TRUE(m->FOverRange);
  EXPECT_EQ(m->FShownValue, 150);
  EXPECT_EQ(std::string(m->FDigits->GetString()), "150.0");
  TPoint end;
  RotatePnt(90, m->FCentre, m->FPtrBase[0], end);
  EXPECT_EQ(m->FPtrPoly[0], end);
  // Goes straight from one side to the other, so the old flag has to be cleared along with setting
  // the new one.
  m->SetValue(-20);
  EXPECT_TRUE(m->FUnderRange);
  EXPECT_FALSE(m->FOverRange);
  // Pinned at the start the pointer is turned by 0 degrees, which leaves the base polygon as it
  // is.
  EXPECT_EQ(m->FPtrPoly[0], m->FPtrBase[0]);
  EXPECT_EQ(std::string(m->FDigits->GetString()), "-20.00");
}

TEST_F(MeterValuePath, ReadoutFollowsTheShownValue) {
  auto m = PaintedMeter();
  m->SetValue(12.5);
  EXPECT_EQ(std::string(m->FDigits->GetString()), "12.50");
  m->SetDispFixPnt(true);
  m->SetValue(5);
  // The default scale to 100 has one decimal in fixed-point mode, and the text is padded on the
  // left to five characters.
  EXPECT_EQ(std::string(m->FDigits->GetString()), "  5.0");
}

TEST_F(MeterValuePath, PeakModes) {
  auto m = PaintedMeter();
  m->SetPeakMode(ppPeak);
  m->SetValue(80);
  m->SetValue(30);
  EXPECT_EQ(m->FPeakValue, 80);
  m->SetValue(150);
  EXPECT_EQ(m->FPeakValue, 100) << "held within the scale";
  m->SetValue(30);
  // The reset drops the peak to the scale start, but the redraw it forces takes the shown value
  // into account at once, so it ends at 30 and not at 0.
  m->ResetPeakPtr();
  EXPECT_EQ(m->FPeakValue, 30) << "the forced redraw lifts it to the shown value again";

  m->SetPeakMode(ppDrag);
  m->SetValue(70);
  EXPECT_EQ(m->FPeakValue, 70) << "DampPeak 0: the peak is the shown value";
  m->SetValue(20);
  EXPECT_EQ(m->FPeakValue, 20);
  // The peak rises at once but falls damped, (peak + shown) / 2: up to 80 with the value, then (80
  // + 40) / 2 = 60.
  m->SetDampPeak(1);
  m->SetValue(80);
  m->SetValue(40);
  EXPECT_EQ(m->FPeakValue, 60);
  // Sends by hand what the damping tick sends, for exactly one further step: (60 + 40) / 2 = 50.
  m->Perform(WM_USER, 0, 0);
  EXPECT_EQ(m->FPeakValue, 50);
}

TEST_F(MeterValuePath, ResetPeakAtTheStartDrawsNothing) {
  auto m = PaintedMeter();
  m->Canvas()->SetPixels(3, 3, kMagic);
  // Value and peak are both at the start, so there is nothing to reset. The marked corner would be
  // lost if the forced redraw ran anyway.
  m->ResetPeakPtr();
  EXPECT_EQ(PixelAt(*m, 3, 3), kMagic);
}

TEST_F(MeterValuePath, UserMessageForcesOnlyWithTheLowByte) {
  auto m = PaintedMeter();
  m->Canvas()->SetPixels(3, 3, kMagic);
  // 256 has an empty low byte, so the message counts as an ordinary step, and with the value
  // unchanged nothing is redrawn.
  m->Perform(WM_USER, 0, 256);
  EXPECT_EQ(PixelAt(*m, 3, 3), kMagic);
  m->Perform(WM_USER, 0, 1);
  EXPECT_NE(PixelAt(*m, 3, 3), kMagic);
}

TEST_F(MeterValuePath, DampingTickSendsTheMessage) {
  auto m = PaintedMeter();
  int seen = 0;
  // Counts the messages ahead of the meter and passes each one on, so the meter still handles it
  // as usual.
  m->SetWindowProc([&](TMessage& msg) {
    if (msg.Msg == WM_USER) ++seen;
    m->WndProc(msg);
  });
  m->SetDamping(2);
  Ticks(3);
  // One message for each tick; enabling the damping sends none itself.
  EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace korvan::test
