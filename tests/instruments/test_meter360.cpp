// The two-pointer meter: its layout, both pointers' directions on linear and logarithmic scales
// (no pinning), the limit events of value 2 on the damping tick, the bound writers, the four
// LEDs, form files, odd sizes and a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "foundation/korvan_drawing.h"
#include "instruments/instrund.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

// Opens the meter's protected layout, pointer and peak fields to the tests without overriding any
// behaviour, so what runs is TMeter360 itself. The tests drive a painted meter through its setters
// and the fixture's ticks, then compare screen pixels, shown values or logged events with
// worked-out results.
class TMeter360Probe : public TMeter360 {
 public:
  using TMeter360::TMeter360;
  using TMeter360::FCentre;
  using TMeter360::FDialExt;
  using TMeter360::FLedPos;
  using TMeter360::FLedRadius;
  using TMeter360::FPeakValue;
  using TMeter360::FPtr1Base;
  using TMeter360::FPtr2Base;
  using TMeter360::FShownValue1;
  using TMeter360::FShownValue2;
  using TMeter360::FTriSize;
  using TMeter360::FTripPoly;
  using TMeter360::FWinExt;
  using TMeter360::SetLedOn;
};

class Meter360 : public MeterTest {
 protected:
  // Paint runs before the colours are set, so the tests start from a meter that has its layout and
  // later setters must reach the screen by themselves. The two distinct colours let a pixel probe
  // tell the long pointer from the short one.
  static std::unique_ptr<TMeter360Probe> Painted(int W = 200, int H = 200) {
    auto m = std::make_unique<TMeter360Probe>(nullptr);
    m->SetBounds(0, 0, W, H);
    m->Paint();
    m->SetColPointer1(clFuchsia);
    m->SetColPointer2(clOlive);
    return m;
  }
  // The pixel Radius dial units from the pivot at the fraction F of the turn, clockwise from
  // straight down.
  static TPoint At(const TMeter360Probe& M, double F, double Radius) {
    // Screen y grows downward, so F = 0 gives (0, +r), straight down; 0.25 gives (-r, 0), to the
    // left; 0.5 gives (0, -r), straight up.
    const double a = 2 * M_PI * F;
    // The ratio of the two extents turns dial units into pixels. The cast avoids integer division,
    // and abs keeps the radius positive whatever the signs of the extents.
    const double r = Radius * std::abs(double(M.FDialExt.x) / M.FWinExt.x);
    return {M.FCentre.x + static_cast<int>(std::lround(-std::sin(a) * r)),
            M.FCentre.y + static_cast<int>(std::lround(std::cos(a) * r))};
  }
};

TEST_F(Meter360, DefaultLayout) {
  auto m = Painted();
  EXPECT_EQ(m->FCentre, Point(100, 100));
  // At the start of the scale both pointers hang straight down from the pivot, the long one
  // reaching 78 pixels and the short one 57.
  EXPECT_EQ(m->FPtr1Base[0], Point(100, 178));
  EXPECT_EQ(m->FPtr2Base[0], Point(100, 157));
  // The index order is bottom left, bottom right, top left, top right; the LED tests rely on it
  // when they probe FLedPos.
  const std::array<TPoint, 4> leds = {TPoint{24, 176}, {176, 176}, {24, 24}, {176, 24}};
  EXPECT_EQ(m->FLedPos, leds);
  EXPECT_EQ(m->FLedRadius, 5);
  EXPECT_EQ(m->FTriSize, 5);
  EXPECT_EQ(m->Caption1(), "ALTITUDE");
  EXPECT_EQ(m->Caption2(), "feet");
  EXPECT_EQ(m->ValueEnd2(), 10000);
  // The two scale circles, outer in ColScala1 and 2 pixels inside it in ColScala2.
  EXPECT_EQ(PixelAt(*m, 35, 100), clFuchsia);
  EXPECT_EQ(PixelAt(*m, 37, 100), clYellow);
}

TEST_F(Meter360, PointerDirectionsWithoutPinning) {
  // Fractions are turns from the start of scale 1. On 0..100 a value of 125 is 1.25 turns and
  // shows as 0.25. On the logarithmic 1..1000 each decade is a third of a turn, so 10000 gives
  // 4/3. Logarithmic rows must stay last, because the switch below is not undone.
  const struct {
    bool Log;
    double Value, Fraction;
  } values[] = {{false, 0, 0},     {false, 25, 0.25},  {false, 125, 0.25}, {false, -25, -0.25},
                {false, 60, 0.6},  {false, 90, 0.9},   {false, 250, 0.5},  {true, 1, 0},
                {true, 10, 1 / 3.0}, {true, 31.6227766, 0.5}, {true, 100, 2 / 3.0},
                {true, 10000, 4 / 3.0}};
  auto m = Painted();
  for (const auto& v : values) {
    if (v.Log && !m->NonLinear1()) {
      // The end goes up and the start leaves zero before the scale turns logarithmic, as a
      // logarithm needs a positive start. The asserts confirm the three decades that the fractions
      // in the table assume.
      m->SetValueEnd1(1000);
      m->SetValueStart1(1);
      m->SetNonLinear1(true);
      ASSERT_EQ(m->ValueStart1(), 1);
      ASSERT_EQ(m->ValueEnd1(), 1000);
    }
    // The short pointer stands opposite, so only the long one can be where it is probed.
    m->SetValue2(10000 * (v.Fraction + 0.5));
    m->SetValue1(v.Value);
    const std::string where = std::string(v.Log ? "log " : "linear ") + std::to_string(v.Value);
    const TPoint on = At(*m, v.Fraction, 400);
    EXPECT_EQ(PixelAt(*m, on.x, on.y), clFuchsia) << where;
    // A tenth of a turn further on, the colour must be absent, otherwise a fill in the pointer's
    // colour would pass the check above.
    const TPoint away = At(*m, v.Fraction + 0.1, 400);
    EXPECT_NE(PixelAt(*m, away.x, away.y), clFuchsia) << where;
  }
  // The short pointer on scale 2: 5000 of 0..10000 points straight up, 12500 a quarter turn on.
  for (const auto& [value, fraction] : {std::pair{5000.0, 0.5}, {12500.0, 0.25}, {-2500.0, -0.25}}) {
    // The start is 1 by now, so this sets 1000: three decades, one whole turn, back at the bottom
    // and away from the directions probed here.
    m->SetValue1(m->ValueStart1() * 1000);  // the long one at the bottom
    m->SetValue2(value);
    const TPoint on = At(*m, fraction, 400);
    EXPECT_EQ(PixelAt(*m, on.x, on.y), clOlive) << value;
    const TPoint beyond = At(*m, fraction, 700);  // past the short pointer's tip
    EXPECT_NE(PixelAt(*m, beyond.x, beyond.y), clOlive) << value;
  }
}

TEST_F(Meter360, LimitEventsOfValue2InOrderOnTheDampingTick) {
  using E = TEventLog::TEntry;
  auto m = Painted();
  m->SetLowerLimit(2000);
  m->SetUpperLimit(8000);
  m->SetValueTrip(6000);
  // With damping 1 a step is (shown + target) / 2. The setter takes the first step itself and a
  // tick takes each further one, so a target of 10000 shows 5000, 7500, 8750.
  m->SetDamping2(1);
  std::vector<E> log;
  auto rec = [&](std::string n) {
    // The name is captured by value because the parameter is gone when the event fires; the log is
    // shared by reference so that it records the order across all three events.
    return [&log, n](TObject*, bool up) { log.push_back({n, up}); };
  };
  m->OnUpperLim = rec("Upper");
  m->OnLowerLim = rec("Lower");
  m->OnTrip = rec("Trip");
  m->SetValue1(90);  // value 1 has no limits
  EXPECT_TRUE(log.empty());
  m->SetValue2(10000);  // 5000
  EXPECT_EQ(log, (std::vector<E>{{"Lower", true}}));
  Ticks(1);  // 7500
  Ticks(1);  // 8750
  EXPECT_EQ(log, (std::vector<E>{{"Lower", true}, {"Trip", true}, {"Upper", true}}));
  log.clear();
  m->SetValue2(0);  // 4375: one step crosses two bounds, in the fixed order
  EXPECT_EQ(log, (std::vector<E>{{"Upper", false}, {"Trip", false}}));
  log.clear();
  // Target and shown value are both 4375, so ticks leave it in place; the lower limit is then
  // moved exactly onto it.
  m->SetValue2(4375);  // reaching a bound is no crossing
  m->SetLowerLimit(4375);
  Ticks(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(Meter360, DampingTickRunsWhileEitherDampingIsOn) {
  auto m = Painted();
  m->SetDamping2(5);
  m->SetValue1(50);
  m->SetValue2(6000);
  EXPECT_DOUBLE_EQ(m->FShownValue1, 50);
  // The first step is (5 * 0 + 6000) / 6 = 1000, while value 1, undamped, is shown at once.
  EXPECT_DOUBLE_EQ(m->FShownValue2, 1000);
  Ticks(1);
  EXPECT_DOUBLE_EQ(m->FShownValue2, (5 * 1000 + 6000) / 6.0);
  EXPECT_DOUBLE_EQ(m->FShownValue1, 50);
  // Switching the damping off does not jump to the target of 6000; the shown value stays where the
  // last step left it.
  m->SetDamping2(0);
  const double held = m->FShownValue2;
  Ticks(3);
  EXPECT_EQ(m->FShownValue2, held) << "the tick stopped";
  m->SetDamping1(60);
  EXPECT_EQ(m->Damping1(), 50);
}

TEST_F(Meter360, BoundWriters) {
  auto m = Painted();
  // The trip value is held within scale 2, here at its end of 10000, and follows when that end
  // drops to 5000.
  m->SetValueTrip(20000);
  EXPECT_EQ(m->ValueTrip(), 10000);
  m->SetValueEnd1(50);
  m->SetValueStart1(10);
  EXPECT_EQ(m->ValueTrip(), 10000) << "scale 1 leaves the trip value alone";
  m->SetValueEnd2(5000);
  EXPECT_EQ(m->ValueTrip(), 5000);
  m->SetValueStart2(-200000);
  EXPECT_EQ(m->ValueStart2(), -100000);
  m->SetValueEnd1(5000);
  EXPECT_EQ(m->ValueEnd1(), 1000);
  // A start at or beyond the end is held one below it: 1000 - 1 = 999.
  m->SetValueStart1(2000);
  EXPECT_EQ(m->ValueStart1(), 999);
  m->SetValue2(-500);
  m->SetPeakMode(ppPeak);
  m->SetValueStart2(0);
  EXPECT_EQ(m->Value2(), 0) << "a new start pulls the value up";
  EXPECT_EQ(m->FPeakValue, 0);
  m->SetValue2(9000);  // beyond the end of 5000: the peak follows, unclamped
  EXPECT_EQ(m->FPeakValue, 9000);
  m->SetValue2(1000);
  EXPECT_EQ(m->FPeakValue, 9000);
  m->ResetPeakPtr();  // back to the start, where the shown value catches it at once
  EXPECT_EQ(m->FPeakValue, 1000);
  m->SetScalaPart1(0);
  EXPECT_EQ(m->ScalaPart1(), 1);
  m->SetScalaPsub2(30);
  EXPECT_EQ(m->ScalaPsub2(), 20);
}

TEST_F(Meter360, LogarithmicScale2KeepsItsRangeAbove1000) {
  auto m = Painted();
  m->SetNonLinear2(true);
  EXPECT_EQ(m->ValueEnd2(), 10000);
  m->SetValueEnd2(100000);
  m->Paint();
  EXPECT_EQ(m->ValueEnd2(), 100000);
  // Here the scale turns logarithmic before its end is raised, the reverse of the order in the
  // pointer test.
  m->SetNonLinear1(true);
  m->SetValueEnd1(1000);
  m->Paint();
  EXPECT_EQ(m->ValueEnd1(), 1000);
}

TEST_F(Meter360, FourLeds) {
  auto m = Painted();
  const auto& p = m->FLedPos;
  m->SetLedOn1(true);
  m->SetLedOn3(true);
  EXPECT_EQ(PixelAt(*m, p[0].x, p[0].y), clRed);
  EXPECT_EQ(PixelAt(*m, p[1].x, p[1].y), DimColor(clLime));
  EXPECT_EQ(PixelAt(*m, p[2].x, p[2].y), clYellow);
  EXPECT_EQ(PixelAt(*m, p[3].x, p[3].y), DimColor(clAqua));
  m->SetColLed4(clWhite);
  m->SetLedBlink4(true);
  m->SetLedOn4(true);
  bool lit = false, dark = false;
  // Neither the phase nor the period of the blink is assumed; over 40 ticks both colours just have
  // to turn up.
  for (int i = 0; i < 40; ++i) {
    Ticks(1);
    const TColor c = PixelAt(*m, p[3].x, p[3].y);
    lit = lit || c == clWhite;
    dark = dark || c == DimColor(clWhite);
  }
  EXPECT_TRUE(lit && dark) << "LED 4 blinks";
  // Without the triangles LEDs 1 and 2 still work and blink.
  m->SetLedEnable2(false);
  EXPECT_EQ(PixelAt(*m, p[2].x, p[2].y), clNavy);
  EXPECT_EQ(PixelAt(*m, p[3].x, p[3].y), clNavy);
  m->SetLedBlink2(true);
  m->SetLedOn2(true);
  // Without this reset the results from LED 4 would make the check of LED 2 pass.
  lit = dark = false;
  for (int i = 0; i < 40; ++i) {
    Ticks(1);
    const TColor c = PixelAt(*m, p[1].x, p[1].y);
    lit = lit || c == clLime;
    dark = dark || c == DimColor(clLime);
    // LED 4 is still on and blinking, so its place must stay in the dial colour through every
    // tick.
    EXPECT_EQ(PixelAt(*m, p[3].x, p[3].y), clNavy);
  }
  EXPECT_TRUE(lit && dark) << "LED 2 blinks";
}

TEST_F(Meter360, UnmovedPointersLeaveTheScreenAlone) {
  auto m = Painted();
  m->SetTripPointer(true);
  m->SetValueTrip(3000);
  m->SetValue2(4100);
  const TPoint tip = m->FTripPoly[0];
  // A teal pixel written straight to the screen serves as a marker: any redraw over the trip
  // pointer's tip wipes it out.
  m->Canvas()->SetPixels(tip.x, tip.y, clTeal);
  ASSERT_EQ(PixelAt(*m, tip.x, tip.y), clTeal);
  // Half a unit of 10000 is 0.018 degrees, about 0.02 pixels at the short pointer's tip, so the
  // rounded polygon stays the same.
  m->SetValue2(4100.5);  // less than a pixel
  EXPECT_EQ(PixelAt(*m, tip.x, tip.y), clTeal) << tip.x << "," << tip.y;
  m->SetValue2(7000);
  EXPECT_NE(PixelAt(*m, tip.x, tip.y), clTeal);
}

TEST_F(Meter360, AKeptDialPaintsWhatAFullPaintDoes) {
  auto m = Painted();
  m->SetValue1(30);
  m->SetValue2(7000);
  m->SetLedOn3(true);
  TBitmap first(200, 200);
  // The copy has to be taken before the second Paint, which draws over the same canvas.
  first.Canvas()->CopyRect(m->ClientRect(), m->Canvas(), m->ClientRect());
  m->Paint();  // from the kept dial
  for (int y = 0; y < 200; y += 3)
    for (int x = 0; x < 200; x += 3)
      ASSERT_EQ(PixelAt(*m, x, y), first.Canvas()->Pixels(x, y)) << x << "," << y;
  // A writer that changes the dial draws it anew, and so does a new size.
  m->SetColScala1(clLime);
  EXPECT_EQ(PixelAt(*m, 35, 100), clLime);
  m->SetBounds(0, 0, 240, 240);
  m->Paint();
  EXPECT_EQ(m->FCentre, Point(120, 120));
  EXPECT_EQ(PixelAt(*m, 120, 120), clGray);
}

TEST_F(Meter360, RoundTripThroughAFormFile) {
  TMeter360 a(nullptr);
  a.SetName("Alt");
  a.SetBounds(5, 6, 220, 180);
  a.SetValueEnd2(50000);
  a.SetValueStart2(-1000);
  a.SetUpperLimit(40000);
  a.SetValue1(33.5);
  a.SetValue2(-250);
  a.SetDamping2(7);
  a.SetShape(sstCircle);
  a.SetCaption2("m");
  a.SetLedOn4(true);
  a.SetColLed3(clTeal);
  a.SetNonLinear1(true);
  a.SetScalaPart2(8);
  const std::string text = WriteComponentToText(&a);
  std::unique_ptr<TComponent> c(ReadComponentFromText(text));
  auto* b = dynamic_cast<TMeter360*>(c.get());
  ASSERT_NE(b, nullptr);
  const TPropList& props = TMeter360::StaticProps();
  for (int i = 0; i < props.Count(); ++i) {
    // Object properties are skipped because each meter holds its own instances, so their pointers
    // would differ even when the contents agree.
    if (props[i].IsObject()) continue;
    EXPECT_EQ(props[i].Get(b), props[i].Get(&a)) << props[i].Name;
  }
  // The loop only shows that both meters agree; these checks tie the result to the values written
  // above.
  EXPECT_EQ(b->ValueEnd2(), 50000);
  EXPECT_EQ(b->Shape(), sstCircle);
  EXPECT_TRUE(b->LedOn4());
}

TEST_F(Meter360, ControlsTooSmallForADialDoNotFail) {
  auto m = Painted();
  // One meter goes through all the sizes, so from the second on, Paint also runs with the trip
  // pointer, peak mode and LED 3 already switched on. Finishing without a failure is the whole
  // test.
  for (const TSize s : {TSize{1, 1}, TSize{10, 10}, TSize{12, 3}, TSize{3, 40}}) {
    m->SetBounds(0, 0, s.cx, s.cy);
    m->Paint();
    m->SetTripPointer(true);
    m->SetPeakMode(ppDrag);
    m->SetLedOn3(true);
    m->SetValue1(77);
    m->SetValue2(7777);
    Ticks(2);
  }
}

TEST_F(Meter360, PictureOfTheMeter) {
  // Cells are 260 apart with a margin of 10: the third starts at 530 and is 250 wide, ending at
  // 780 of 790.
  TBitmap sheet(3 * 260 + 10, 270);
  sheet.Canvas()->Brush()->SetColor(clSilver);
  sheet.Canvas()->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  for (int i = 0; i < 3; ++i) {
    auto m = Painted(i == 2 ? 250 : 200, i == 2 ? 180 : 200);
    m->SetColPointer1(clRed);
    m->SetColPointer2(clWhite);
    m->SetShape(i == 1 ? sstCircle : sstRoundRect);
    m->SetPeakMode(ppPeak);
    m->SetTripPointer(true);
    m->SetValueTrip(7000);
    // The high value comes first so that the peak pointer stays at 8500, apart from the value
    // pointer set on the next line.
    m->SetValue2(8500);
    m->SetValue2(3000 + 2000 * i);
    m->SetValue1(20 + 30 * i);
    if (i == 2) m->SetNonLinear2(true);
    m->SetLedOn(1 + i, true);
    sheet.Canvas()->CopyRect(Bounds(10 + i * 260, 10, m->Width(), m->Height()), m->Canvas(),
                             m->ClientRect());
  }
  SaveArtefact(sheet, "meter360");
}

}  // namespace
}  // namespace korvan::test
