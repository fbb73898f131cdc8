// The vertical panel meter: its layout, the value row for a table of values in each style, the
// LED column and the zone bar, the five events in order, the writers that differ from the
// horizontal meter, the readout texts, form files and a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "foundation/korvan_drawing.h"
#include "instruments/instrect.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

// Checks a vertical meter in its three styles by comparing rows, polygon points, readout texts and
// pixels with values worked out by hand. The probe opens protected members without changing
// behaviour, and Painted() picks the style before the first paint, so that the layout belongs to
// that style. A value passes through ValueRow() to a row counted downwards from the end of the
// scale; the pointer, the LED column and the zone bar all follow from it. Pixel tests read either
// the meter's picture or the work bitmap, where a marker pixel reveals whether anything was drawn.
class TPanelVProbe : public TMeterPanelV {
 public:
  using TMeterPanelV::TMeterPanelV;
  using TMeterPanelV::FBarRect;
  using TMeterPanelV::FCaptBox;
  using TMeterPanelV::FDialExt;
  using TMeterPanelV::FDialOrg;
  using TMeterPanelV::FLed1Pos;
  using TMeterPanelV::FLed2Pos;
  using TMeterPanelV::FLedRadius;
  using TMeterPanelV::FMidRow;
  using TMeterPanelV::FMinRow;
  using TMeterPanelV::FNameBox;
  using TMeterPanelV::FPeakPoly;
  using TMeterPanelV::FPeakValue;
  using TMeterPanelV::FPtrPoly;
  using TMeterPanelV::FReadoutRect;
  using TMeterPanelV::FShownValue;
  using TMeterPanelV::FTripPoly;
  using TMeterPanelV::FUnderRange;
  using TMeterPanelV::FOverRange;
  using TMeterPanelV::ReadoutText;
  using TMeterPanelV::ValueRow;
  using TKorvanBase::FBackBmp;
  using TKorvanBase::FWorkBmp;
};

class PanelV : public MeterTest {
 protected:
  // The style is set before the paint, so the first layout is already the right one; without an
  // argument the meter gets the LED column.
  static std::unique_ptr<TPanelVProbe> Painted(TMeterStyle Style = LedBar) {
    auto m = std::make_unique<TPanelVProbe>(nullptr);
    m->SetMeterStyle(Style);
    m->Paint();
    return m;
  }
};

TEST_F(PanelV, DefaultLayout) {
  auto m = Painted();
  EXPECT_EQ(m->Width(), 80);
  EXPECT_EQ(m->Height(), 360);
  EXPECT_EQ(m->FReadoutRect, Rect(8, 8, 68, 29));
  // The two LEDs stand 16 pixels either side of column 40, the middle of the 80 wide meter, with
  // LED 1 on the right.
  EXPECT_EQ(m->FLed1Pos, Point(56, 345));
  EXPECT_EQ(m->FLed2Pos, Point(24, 345));
  EXPECT_EQ(m->FLedRadius, 6);
  // Face from y 33 to 332 (the readout above it, the LEDs below): its outline and fill.
  EXPECT_EQ(PixelAt(*m, 40, 33), clWhite);
  EXPECT_EQ(PixelAt(*m, 40, 331), clWhite);
  EXPECT_EQ(PixelAt(*m, 70, 200), clNavy);
  // The LED column left of the scale column, the name box above it and the caption box below.
  EXPECT_EQ(m->FBarRect.Left, 15);
  EXPECT_EQ(m->FDialOrg.x, m->FBarRect.Right + 6);  // the column moved in by 1 after its frame
  EXPECT_LT(m->FNameBox.Bottom, m->FDialOrg.y);
  EXPECT_GT(m->FCaptBox.Top, m->FDialOrg.y + m->FDialExt.y);
}

// Rows grow downwards, so the fractions run against the values: the start lies at 1, the end at 0,
// and 10 on 0..50 at 0.8. Values off the scale stop at its ends, and here each side has its own
// flag: -7 sets FUnderRange, 80 sets FOverRange.
TEST_F(PanelV, ValueRowsForATableOfValuesInEachStyle) {
  struct {
    double Start, End, Value;
    double Expected;  // fraction of the scale height from the top
    bool Under, Over;
  } cases[] = {
      {0, 50, 25, 0.5, false, false}, {0, 50, 0, 1, false, false},   {0, 50, 50, 0, false, false},
      {0, 50, 10, 0.8, false, false}, {0, 50, -7, 1, true, false},   {0, 50, 80, 0, false, true},
      {-20, 20, 0, 0.5, false, false}, {-20, 20, 10, 0.25, false, false},
  };
  for (TMeterStyle style : {simpleMeter, BarGraph, LedBar}) {
    for (const auto& c : cases) {
      auto m = std::make_unique<TPanelVProbe>(nullptr);
      m->SetMeterStyle(style);
      m->SetValueStart(c.Start);
      m->SetValueEnd(c.End);
      m->Paint();
      m->SetValue(c.Value);
      const int Y0 = m->FDialOrg.y, H = m->FDialExt.y;
      // As on the horizontal meter, the linear position is cut to a whole pixel; the sum of the
      // two base rows below avoids halving an odd number.
      const int row = Y0 + static_cast<int>(c.Expected * H);
      EXPECT_EQ(m->ValueRow(m->FShownValue), row) << style << " " << c.Value;
      EXPECT_EQ(m->FPtrPoly[0].y, row) << c.Value;
      EXPECT_EQ(m->FPtrPoly[1].y + m->FPtrPoly[2].y, 2 * row);  // the base centred on it
      EXPECT_EQ(m->FUnderRange, c.Under) << c.Value;
      EXPECT_EQ(m->FOverRange, c.Over) << c.Value;
    }
  }
}

TEST_F(PanelV, LogarithmicRowsCountDownFromTheEnd) {
  auto m = Painted(simpleMeter);
  m->SetNonLinear(true);
  m->SetValueEnd(100);
  m->SetValueStart(0.01);
  EXPECT_DOUBLE_EQ(m->ValueStart(), 0.01);
  const int Y0 = m->FDialOrg.y, H = m->FDialExt.y;
  // 0.01 to 100 spans four decades. The count starts at the top: 10 lies one decade below the end
  // and so a quarter of the height down, 0.01 the full height. These positions are rounded, not
  // cut.
  const std::vector<std::pair<double, int>> cases{{100, 0}, {10, 1}, {1, 2}, {0.01, 4}};
  for (const auto& [v, quarters] : cases) {
    m->SetValue(v);
    EXPECT_EQ(m->FPtrPoly[0].y, Y0 + static_cast<int>(std::nearbyint(quarters * H / 4.0))) << v;
  }
}

// The colour of LED k of the column (1 from the bottom) at its middle.
TColor LedColour(TPanelVProbe& m, int k) {
  const TRect& b = m.FBarRect;
  // The step stays fractional so that rounding errors do not add up along the column. LED k is
  // read k - 0.5 steps above the bottom: with a step of 12, LED 3 is read 30 rows up.
  const double step = static_cast<double>(b.Bottom - b.Top) / m.LedZahl();
  const int y = b.Bottom - static_cast<int>(step * (k - 0.5));
  return PixelAt(m, (b.Left + b.Right) / 2, y);
}

// Expected colour of an unlit part in the default colour mode: a full channel 0xFF becomes 0x60
// and an empty one stays 0. ColorToRGB comes first so that the mask works on real colour channels.
TColor Masked(TColor C) { return ColorToRGB(C) & 0x606060; }

TEST_F(PanelV, LedColumnLightsUpToTheValueInZoneColours) {
  auto m = Painted();
  ASSERT_EQ(m->LedZahl(), 20);
  m->SetValue(0.5);  // leave the start, then come back to it
  m->SetValue(0);
  EXPECT_EQ(LedColour(*m, 1), clYellow);  // the start value lights the lowest LED
  EXPECT_EQ(LedColour(*m, 2), Masked(clYellow));
  // Each of the 20 LEDs stands for 50 / 20 = 2.5 units, and 24 / 2.5 = 9.6 lights ten of them. LED
  // 4 ends at 10, the last yellow value; LED 5 begins there and is green.
  m->SetValue(24);  // LEDs 1..10 lit: zones 0..10 yellow, 10..40 green
  EXPECT_EQ(LedColour(*m, 1), clYellow);
  EXPECT_EQ(LedColour(*m, 4), clYellow);
  EXPECT_EQ(LedColour(*m, 5), clLime);
  EXPECT_EQ(LedColour(*m, 10), clLime);
  EXPECT_EQ(LedColour(*m, 11), Masked(clLime));
  EXPECT_EQ(LedColour(*m, 20), Masked(clRed));
  // With a peak mode the LED holding the peak row is lit too.
  m->SetPeakMode(ppPeak);
  // The peak stays at 47 when the value returns to 25. It lies in LED 19, which covers 45 to 47.5;
  // LED 18 beneath it must stay dark, as the peak lights one LED and not the column up to it.
  m->SetValue(47);
  m->SetValue(25);
  EXPECT_EQ(LedColour(*m, 19), clRed);
  EXPECT_EQ(LedColour(*m, 18), Masked(clRed));
}

TEST_F(PanelV, ZoneBarLightsUpToTheValue) {
  auto m = Painted(BarGraph);
  m->SetValue(25);
  const int x = (m->FBarRect.Left + m->FBarRect.Right) / 2;
  const int value = m->ValueRow(25);
  // The probes stand five rows off each boundary to keep clear of the edges. A larger row is a
  // lower value: FMinRow + 5 lies in the zone below 10, and FMidRow - 5 in the zone above 40.
  EXPECT_EQ(PixelAt(*m, x, m->FMinRow + 5), clYellow);
  EXPECT_EQ(PixelAt(*m, x, value + 5), clLime);
  EXPECT_EQ(PixelAt(*m, x, value - 5), Masked(clLime));
  EXPECT_EQ(PixelAt(*m, x, m->FMidRow - 5), Masked(clRed));
  m->SetColPtrMode(true);  // lit parts in the pointer colour, unlit ones in the plain zone colour
  // Red has two meanings in this mode: here it is the pointer colour of a lit part, while above
  // FMidRow it is the plain colour of the unlit top zone.
  EXPECT_EQ(PixelAt(*m, x, m->FMinRow + 5), clRed);
  EXPECT_EQ(PixelAt(*m, x, value - 5), clLime);
  EXPECT_EQ(PixelAt(*m, x, m->FMidRow - 5), clRed);
  m->SetColMid(clBlue);
  EXPECT_EQ(PixelAt(*m, x, value - 5), clBlue);
}

TEST_F(PanelV, FiveEventsInOrderAndThePeakAfterThem) {
  auto m = Painted();
  m->SetLowerLimit(5);
  m->SetUpperLimit(45);
  m->SetValueTrip(30);
  m->SetPeakMode(ppPeak);
  TEventLog log;
  m->OnUpperLim = log.Recorder("Upper");
  m->OnLowerLim = log.Recorder("Lower");
  m->OnTrip = log.Recorder("Trip");
  m->OnValueMax = log.Recorder("Max");
  m->OnValueMin = log.Recorder("Min");
  double peakSeen = -1;
  // Replaces the recorder for this event with one that also notes the peak. As the last of the
  // five to be raised, it shows whether the peak has moved by the time the events are through.
  m->OnValueMin = [&](TObject*, bool Higher) {
    log.Entries.push_back({"Min", Higher});
    peakSeen = m->FPeakValue;
  };
  m->SetValue(50);
  using E = TEventLog::TEntry;
  EXPECT_EQ(log.Entries, (std::vector<E>{{"Upper", true},
                                          {"Lower", true},
                                          {"Trip", true},
                                          {"Max", true},
                                          {"Min", true}}));
  // This is the reverse of the horizontal meter, whose handlers already see the new peak.
  EXPECT_EQ(peakSeen, 0);  // the peak follows after the events
  EXPECT_EQ(m->FPeakValue, 50);
  // Down on the damping tick: 50 -> 25 crosses 45, 40 and 30; then 12.5, 6.25 (crossing 10)
  // and 3.125 (crossing 5).
  log.Entries.clear();
  m->SetDamping(1);
  m->SetValue(0);
  // The order is again by kind: on the way down 40 is passed before 30, yet the trip event comes
  // before the one for the upper zone bound.
  EXPECT_EQ(log.Entries, (std::vector<E>{{"Upper", false}, {"Trip", false}, {"Max", false}}));
  log.Entries.clear();
  Ticks(2);
  EXPECT_EQ(log.Entries, (std::vector<E>{{"Min", false}}));
  log.Entries.clear();
  Ticks(1);
  EXPECT_EQ(log.Entries, (std::vector<E>{{"Lower", false}}));
}

TEST_F(PanelV, WritersOfBoundsZonesAndLeds) {
  {
    TMeterPanelV m(nullptr);
    // The bounds bring the zones and limits along at a fifth and four fifths of the span: 10 + 0.2
    // x 40 = 18 and 10 + 0.8 x 40 = 42. With the end at 40 the upper ones become 10 + 0.8 x 30 =
    // 34.
    m.SetValueStart(10);
    EXPECT_DOUBLE_EQ(m.ValueMin(), 18);
    EXPECT_DOUBLE_EQ(m.ValueMid(), 42);
    EXPECT_DOUBLE_EQ(m.LowerLimit(), 18);
    m.SetValueEnd(40);
    EXPECT_DOUBLE_EQ(m.ValueMid(), 34);
    EXPECT_DOUBLE_EQ(m.UpperLimit(), 34);
    // The zone bounds may meet but not cross: 45 is held at the middle bound 34, and then 5 is
    // held at the lower bound, which is now 34 too.
    m.SetValueMin(45);
    EXPECT_DOUBLE_EQ(m.ValueMin(), 34);
    m.SetValueMid(5);
    EXPECT_DOUBLE_EQ(m.ValueMid(), 34);
    m.SetValueStart(-20000);
    EXPECT_DOUBLE_EQ(m.ValueStart(), -9999);
    // The start is held 1 below the end, so 500 becomes 40 - 1 = 39.
    m.SetValueStart(500);
    EXPECT_DOUBLE_EQ(m.ValueStart(), 39);
  }
  {
    TMeterPanelV m(nullptr);
    m.SetValueMin(45);
    // The same rule on the default zones 10 and 40: the lower bound stops at 40, which then keeps
    // the middle one from going down to 5.
    EXPECT_DOUBLE_EQ(m.ValueMin(), 40);
    m.SetValueMid(5);
    EXPECT_DOUBLE_EQ(m.ValueMid(), 40);
  }
  {
    auto m = Painted();
    m->SetValueEnd(20000);
    EXPECT_DOUBLE_EQ(m->ValueEnd(), 9999);
    EXPECT_EQ(m->FReadoutRect.Right, 72);  // five digits: 8 + 3 x 25, held inside the face
    // The number of LEDs is held within limits: in this layout 50 comes down to 36, and 1 goes up
    // to 2.
    m->SetLedZahl(50);
    EXPECT_EQ(m->LedZahl(), 36);
    m->SetLedZahl(1);
    EXPECT_EQ(m->LedZahl(), 2);
    m->SetMeterStyle(BarGraph);
    m->SetLedZahl(10);
    EXPECT_EQ(m->LedZahl(), 2);  // only the LED bar takes it
  }
  {
    auto m = Painted();
    m->SetLedEnable(false);
    m->SetLedOn1(true);
    EXPECT_FALSE(m->LedOn1());
    m->SetLedEnable(true);
    // The switch has to be written again, because the one made while the LEDs were off was
    // dropped.
    m->SetLedOn1(true);
    EXPECT_EQ(PixelAt(*m, 56, 345), clRed);
    m->SetColLed1(clBlue);
    EXPECT_EQ(PixelAt(*m, 56, 345), clBlue);
  }
}

TEST_F(PanelV, LogarithmicBoundWriters) {
  TMeterPanelV m(nullptr);
  // A logarithmic scale cannot start at 0, so the default start moves to 0.001.
  m.SetNonLinear(true);
  EXPECT_DOUBLE_EQ(m.ValueStart(), 0.001);
  m.SetValueEnd(1000);
  // Bounds snap down to a decade: 5000 becomes 1000, which equals the end, so the end goes to 1000
  // x 100 = 100000. The linear ceiling of 9999 does not hold here.
  m.SetValueStart(5000);  // not below the end: the end moves two decades up
  EXPECT_DOUBLE_EQ(m.ValueStart(), 1000);
  EXPECT_DOUBLE_EQ(m.ValueEnd(), 100000);
  EXPECT_DOUBLE_EQ(m.Value(), 1000);
  // 20 snaps to 10, and the start follows to 10 / 100 = 0.1. The value 1000 is now off the scale
  // and lands on the start, not on the nearer end 10.
  m.SetValueEnd(20);  // not above the start: the start moves two decades down
  EXPECT_DOUBLE_EQ(m.ValueEnd(), 10);
  EXPECT_DOUBLE_EQ(m.ValueStart(), 0.1);
  EXPECT_DOUBLE_EQ(m.Value(), 0.1);
}

// Up to an end of 50 the free format gives four digits, with an end of 5000 five. Fixed point
// keeps the decimals and pads on the left, as in " 5.00". In logarithmic mode only the mantissa
// appears: 0.00025 reads 2.5000, and 9.99996 would round to 10.0000, so it is carried over to
// 1.0000.
TEST_F(PanelV, ReadoutTexts) {
  struct {
    double Start, End;
    bool FixPnt, Log;
    double Value;
    const char* Text;
  } cases[] = {
      {0, 50, false, false, 3.5, "3.500"},     {0, 50, false, false, 123.4, "123.4"},
      {0, 50, false, false, 12.5, "12.50"},    {0, 50, false, false, 1234, "1234"},
      {0, 50, true, false, 5, " 5.00"},        {0, 5, true, false, 2.5, "2.500"},
      {0, 5000, false, false, 12.345, "12.345"}, {0, 5000, false, false, 1234.5, "1234.5"},
      {0, 5000, true, false, 12.345, " 12.35"}, {0, 5000, false, false, 123.45, "123.45"},
      {0.0001, 100, false, true, 0.00025, "2.5000"}, {0.0001, 100, false, true, 9.99996, "1.0000"},
  };
  for (const auto& c : cases) {
    TPanelVProbe m(nullptr);
    m.SetValueEnd(c.End);
    m.SetValueStart(c.Start);
    // SetNonLinear can move the start, as it does from 0 to 0.001, so the start is written again
    // once the mode is on.
    if (c.Log) {
      m.SetNonLinear(true);
      m.SetValueStart(c.Start);
    }
    m.SetDispFixPnt(c.FixPnt);
    EXPECT_EQ(m.ReadoutText(c.Value), c.Text) << c.Value;
  }
}

TEST_F(PanelV, EmptyTextsLeaveTheirBoxesEmpty) {
  auto m = Painted();
  m->SetValue(25);  // the pointer away from the caption box
  m->SetCaption("");
  m->SetTextName("");
  // Both boxes are sampled on a grid of every third column and second row; any pixel other than
  // the navy of the face means that text or a leftover pointer is there.
  for (const TRect& box : {m->FCaptBox, m->FNameBox})
    for (int x = box.Left; x < box.Right; x += 3)
      for (int y = box.Top; y < box.Bottom; y += 2)
        ASSERT_EQ(PixelAt(*m, x, y), clNavy) << x << "," << y;
}

TEST_F(PanelV, UnchangedRowsDrawNothing) {
  auto m = Painted();
  // With the readout off, a change in its text cannot draw anything, which leaves the column alone
  // to be tested.
  m->SetDispEnable(false);
  m->SetValue(20);
  const int x = (m->FBarRect.Left + m->FBarRect.Right) / 2, y = m->ValueRow(25);
  // The marker sits on the row for 25, between the values 20 and 30 used below, so it must outlast
  // the tiny move and vanish in the large one.
  m->FWorkBmp->Canvas()->SetPixels(x, y, clFuchsia);
  m->SetValue(20.001);  // the same row
  m->Perform(WM_USER, 0, 1);  // unforced whatever it carries
  EXPECT_EQ(m->FWorkBmp->Canvas()->Pixels(x, y), clFuchsia);
  // At 2.5 units per LED, going from 20 to 30 lights LEDs 9 to 12. The new colour has to reach
  // both the work bitmap and the picture.
  m->SetValue(30);  // the LEDs from 20 to 30 change
  EXPECT_EQ(m->FWorkBmp->Canvas()->Pixels(x, y), clLime);
  EXPECT_EQ(PixelAt(*m, x, y), clLime);
}

// A redraw copies only what changes; the screen then shows what a full redraw shows.
TEST_F(PanelV, PartialRedrawsMatchAFullOne) {
  // Each style draws its value in its own way, so each one is put through the same jumps,
  // including 60 above the end and -4 below the start.
  for (TMeterStyle style : {simpleMeter, BarGraph, LedBar}) {
    auto m = Painted(style);
    m->SetPeakMode(ppPeak);
    m->SetTripPointer(true);
    m->SetValueTrip(12);
    for (double v : {3.0, 48.0, 27.5, 31.0, 9.0, 60.0, -4.0, 22.25}) m->SetValue(v);
    ExpectPictureKept(*m, [&] { m->DrawValue(true); }, "style " + std::to_string(style));
  }
}

TEST_F(PanelV, RegisteredAndRoundTripsThroughAFormFile) {
  RegisterInstrect();
  EXPECT_NE(GetClass("TMeterPanelV"), nullptr);
  TMeterPanelV a(nullptr);
  a.SetName("PanelV");
  a.SetBounds(3, 4, 90, 400);
  a.SetValueEnd(200);
  a.SetValueStart(-100);
  // The zones and the limit come after the bounds, which would overwrite them: on -100..200 the
  // derived middle bound is -100 + 0.8 x 300 = 140, not 150.
  a.SetValueMin(-50);
  a.SetValueMid(150);
  a.SetUpperLimit(160);
  a.SetValue(33.5);
  a.SetCaption("V");
  a.SetTextName("Volt");
  a.SetMeterStyle(LedBar);
  // Needs the LED bar style set just before, since the other styles ignore this writer.
  a.SetLedZahl(30);
  a.SetColAnd(static_cast<TColor>(0x02404040));
  a.SetColPtrMode(true);
  a.SetPeakMode(ppDrag);
  a.SetDispFixPnt(true);
  a.SetDispItalic(true);
  a.SetLedOn2(true);
  a.SetDamping(4);
  a.FontCapt()->SetColor(clYellow);
  const auto b = RoundTrip(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->FontCapt()->Color(), clYellow);
  EXPECT_EQ(b->LedZahl(), 30);
  // 150 differs from the derived 140, so the check also shows that loading the bounds did not
  // replace the stored zone.
  EXPECT_DOUBLE_EQ(b->ValueMid(), 150);
}

TEST_F(PanelV, NonFiniteNumbersAreIgnored) {
  auto m = Painted();
  // NaN fails every comparison and can slip through a clamp, while an infinity would be clamped to
  // a limit such as 9999. The defaults checked below prove that the writers changed nothing in
  // either case.
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    m->SetValue(v);
    m->SetValueTrip(v);
    m->SetValueStart(v);
    m->SetValueEnd(v);
    m->SetValueMin(v);
    m->SetValueMid(v);
  }
  EXPECT_DOUBLE_EQ(m->ValueStart(), 0);
  EXPECT_DOUBLE_EQ(m->ValueEnd(), 50);
  EXPECT_DOUBLE_EQ(m->ValueMin(), 10);
  EXPECT_DOUBLE_EQ(m->ValueMid(), 40);
  EXPECT_DOUBLE_EQ(m->ValueTrip(), 0);
}

TEST_F(PanelV, OddSizesDoNotFail) {
  for (TMeterStyle style : {simpleMeter, BarGraph, LedBar}) {
    auto m = Painted(style);
    // The last size keeps the normal width but ends at row 15, inside the readout, which normally
    // reaches row 29.
    for (const TSize s : {TSize{1, 1}, TSize{10, 10}, TSize{40, 3}, TSize{3, 40}, TSize{80, 15}}) {
      m->SetBounds(0, 0, s.cx, s.cy);
      m->Paint();
      m->SetTripPointer(true);
      m->SetPeakMode(ppDrag);
      m->SetValue(77);
      Ticks(2);
      // Even a column without room for its LEDs must keep at least two, since the count serves as
      // a divisor for the step.
      EXPECT_GE(m->LedZahl(), 2);
    }
  }
}

TEST_F(PanelV, PictureOfTheMeter) {
  TBitmap sheet(6 * 90 + 10, 380);
  sheet.Canvas()->Brush()->SetColor(clSilver);
  sheet.Canvas()->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  for (int i = 0; i < 6; ++i) {
    auto m = std::make_unique<TPanelVProbe>(nullptr);
    // The first three columns show the styles plainly; the other three repeat them with a peak and
    // trip pointer, the pointer colour mode and a logarithmic scale.
    const TMeterStyle styles[] = {LedBar, BarGraph, simpleMeter, LedBar, BarGraph, simpleMeter};
    m->SetMeterStyle(styles[i]);
    if (i == 3) {
      m->SetPeakMode(ppPeak);
      m->SetTripPointer(true);
      m->SetValueTrip(30);
    }
    if (i == 4) m->SetColPtrMode(true);
    if (i == 5) {
      m->SetNonLinear(true);
      m->SetValueEnd(1000);
      m->SetShape(smtRectangle);
    }
    m->Paint();
    m->SetValue(i == 3 ? 47 : 33);
    // Falling from 47 to 20 leaves the peak standing above the lit column.
    if (i == 3) m->SetValue(20);
    if (i == 1) m->SetLedOn1(true);
    PlaceShot(sheet, *m, 10 + 90 * i, 10);
  }
  SaveArtefact(sheet, "instrect_panel_v");
}

}  // namespace
}  // namespace korvan::test
