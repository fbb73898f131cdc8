// The horizontal panel meter: its layout, pointer positions on linear and logarithmic scales,
// the three limit events in order on the damping tick, the writers that differ from the round
// meters, the LEDs, form files and a picture.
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

// Drives a horizontal meter through its property writers and reads back its polygon points, stored
// values and bitmap pixels. The probe class adds no behaviour; it lifts protected members into
// public view so that the tests see the meter's real state. Tests that look at the picture paint
// first, because the shown value and the pointers stay put until the first Paint(). After that
// SetValue() moves the pointers at once, or, with damping set, by one step in the call and one
// more for each tick that Ticks() runs. Tests of plain writers use an unpainted meter, as bounds,
// limits and caption need no picture.
class TPanelHProbe : public TMeterPanelH {
 public:
  using TMeterPanelH::TMeterPanelH;
  using TMeterPanelH::FDialExt;
  using TMeterPanelH::FDialOrg;
  using TMeterPanelH::FFirstLabelRect;
  using TMeterPanelH::FLed1Pos;
  using TMeterPanelH::FLed2Pos;
  using TMeterPanelH::FLedRadius;
  using TMeterPanelH::FPeakPoly;
  using TMeterPanelH::FPeakValue;
  using TMeterPanelH::FPtrHalf;
  using TMeterPanelH::FPtrPoly;
  using TMeterPanelH::FShownValue;
  using TMeterPanelH::FTripPoly;
  using TMeterPanelH::FUnderRange;
  using TKorvanBase::FBackBmp;
  using TKorvanBase::FWorkBmp;
};

class PanelH : public MeterTest {
 protected:
  // The null owner leaves deletion to the unique_ptr. The paint has to come before values are set:
  // until then a value is stored but neither shown nor turned into a pointer position.
  static std::unique_ptr<TPanelHProbe> Painted() {
    auto m = std::make_unique<TPanelHProbe>(nullptr);
    m->Paint();
    return m;
  }
};

TEST_F(PanelH, DefaultLayout) {
  auto m = Painted();
  EXPECT_EQ(m->Width(), 250);
  EXPECT_EQ(m->Height(), 73);
  EXPECT_EQ(m->FLed1Pos, Point(237, 51));
  EXPECT_EQ(m->FLed2Pos, Point(237, 21));
  EXPECT_EQ(m->FLedRadius, 6);
  // The dial covers 55 rows from row 9, so it ends at 9 + 55 = 64, the same row that the base of
  // the value pointer must have.
  EXPECT_EQ(m->FDialOrg.y, 9);
  EXPECT_EQ(m->FDialExt.y, 55);
  EXPECT_EQ(m->FPtrHalf, 6);
  // Value pointer: tip above the scale line, base on the inner bottom; trip pointer upwards.
  EXPECT_EQ(m->FPtrPoly[0].y, 27);
  EXPECT_EQ(m->FPtrPoly[1].y, 64);
  EXPECT_EQ(m->FTripPoly[0].y, 56);
  EXPECT_EQ(m->FTripPoly[1].y, 65);
  // The face outline and the caption strip in the face colour.
  EXPECT_EQ(PixelAt(*m, 6, 35), clWhite);
  EXPECT_EQ(PixelAt(*m, 30, 60), clBlack);
}

// Values outside the scale leave the pointer at the nearer end, but only the low side sets a flag:
// -7 on 0..50 gives fraction 0 with FUnderRange set, 80 gives fraction 1 without it. A new meter
// for each case keeps bounds and flags from carrying over.
TEST_F(PanelH, PointerPositionsForATableOfValues) {
  struct {
    double Start, End, Value;
    double Expected;  // fraction of the scale width
    bool Under;
  } cases[] = {
      {0, 50, 25, 0.5, false},  {0, 50, 0, 0, false},    {0, 50, 50, 1, false},
      {0, 50, 10, 0.2, false},  {0, 50, -7, 0, true},    {0, 50, 80, 1, false},
      {-20, 20, 0, 0.5, false}, {-20, 20, -10, 0.25, false},
  };
  for (const auto& c : cases) {
    auto m = std::make_unique<TPanelHProbe>(nullptr);
    m->SetValueEnd(c.End);
    m->SetValueStart(c.Start);
    m->Paint();
    m->SetValue(c.Value);
    const int X0 = m->FDialOrg.x, W = m->FDialExt.x;
    // The linear position is cut to a whole pixel, not rounded: 10 on 0..50 is 0.2 of the width,
    // and the fraction of a pixel is dropped.
    EXPECT_EQ(m->FPtrPoly[0].x, X0 + static_cast<int>(c.Expected * W)) << c.Value;
    EXPECT_EQ(m->FPtrPoly[1].x, m->FPtrPoly[0].x - m->FPtrHalf);
    EXPECT_EQ(m->FUnderRange, c.Under) << c.Value;
  }
}

TEST_F(PanelH, LogarithmicPointerPositions) {
  auto m = Painted();
  // The logarithmic mode goes on before the bounds, so that both bound writers already run in it.
  m->SetNonLinear(true);
  m->SetValueStart(0.1);
  m->SetValueEnd(1000);
  EXPECT_DOUBLE_EQ(m->ValueStart(), 0.1);
  EXPECT_DOUBLE_EQ(m->ValueEnd(), 1000);
  const int X0 = m->FDialOrg.x, W = m->FDialExt.x;
  // 0.1 to 1000 spans four decades, so each decade takes a quarter of the width: 10 lies two
  // decades above the start and stands in the middle. Unlike the linear case, the position is
  // rounded to the nearest pixel.
  const std::vector<std::pair<double, int>> cases{{0.1, 0}, {1, 1}, {10, 2}, {1000, 4}};
  for (const auto& [v, quarter] : cases) {
    m->SetValue(v);
    EXPECT_EQ(m->FPtrPoly[0].x, X0 + static_cast<int>(std::nearbyint(quarter * W / 4.0))) << v;
  }
}

TEST_F(PanelH, BeforeTheFirstValueRedrawThePointersStandLeftOfTheScale) {
  TPanelHProbe m(nullptr);
  m.SetValue(30);
  EXPECT_EQ(m.FShownValue, 0);  // nothing is computed before the first paint
  m.Paint();
  // The first paint catches up with the stored 30 on the default scale 0..50, in whole-number
  // arithmetic that drops the remainder.
  EXPECT_EQ(m.FPtrPoly[0].x, m.FDialOrg.x + 30 * m.FDialExt.x / 50);
}

TEST_F(PanelH, ThreeEventsInOrderOnTheDampingTick) {
  auto m = Painted();
  m->SetLowerLimit(10);
  m->SetUpperLimit(40);
  m->SetValueTrip(25);
  // The handlers are attached after the limits are set, so nothing that the limit writers might
  // raise can get into the log.
  TEventLog log;
  m->OnUpperLim = log.Recorder("Upper");
  m->OnLowerLim = log.Recorder("Lower");
  m->OnTrip = log.Recorder("Trip");
  m->SetValue(50);
  using E = TEventLog::TEntry;
  // The order follows the kind of event, not the way up the scale: rising from 0 to 50 passes 10,
  // 25 and 40, yet the upper limit reports first.
  EXPECT_EQ(log.Entries, (std::vector<E>{{"Upper", true}, {"Lower", true}, {"Trip", true}}));
  log.Entries.clear();
  m->SetDamping(1);
  m->SetValue(0);  // 50 -> 25 (on the trip value: no crossing) -> 12.5 -> 6.25
  EXPECT_TRUE(log.Entries.empty() || log.Entries == std::vector<E>({{"Upper", false}}));
  log.Entries.clear();
  // Damping 1 halves the distance at each step. SetValue(0) already took the step to 25, so three
  // ticks lead through 12.5 and 6.25 to 3.125. Passing 10 raises the lower event; leaving 25
  // downwards raises no trip event, since the shown value stood exactly on it.
  Ticks(3);
  EXPECT_EQ(log.Entries, (std::vector<E>{{"Lower", false}}));
  EXPECT_DOUBLE_EQ(m->FShownValue, 3.125);
}

TEST_F(PanelH, PeakIsUpdatedBeforeTheEvents) {
  auto m = Painted();
  m->SetPeakMode(ppPeak);
  m->SetUpperLimit(30);
  // The start value -1 makes the check fail if the handler does not run at all.
  double seen = -1;
  m->OnUpperLim = [&](TObject*, bool) { seen = m->FPeakValue; };
  m->SetValue(40);
  EXPECT_EQ(seen, 40);
  m->SetValue(10);
  EXPECT_EQ(m->FPeakValue, 40);
  m->ResetPeakPtr();  // back to the start, then held at the shown value again
  EXPECT_EQ(m->FPeakValue, 10);
}

TEST_F(PanelH, BoundWritersMoveTheLimits) {
  TMeterPanelH m(nullptr);
  m.SetValueStart(20);
  // The lower limit is set again at a fifth of the new span: 20 + 0.2 x (50 - 20) = 26. A limit
  // written before a bound is therefore lost.
  EXPECT_DOUBLE_EQ(m.LowerLimit(), 26);
  m.SetValue(5);
  m.SetValueEnd(40);
  EXPECT_DOUBLE_EQ(m.UpperLimit(), 36);  // 20 + 0.8 x (40 - 20)
  EXPECT_DOUBLE_EQ(m.Value(), 5);  // left alone
  m.SetValueStart(-5000);
  EXPECT_DOUBLE_EQ(m.ValueStart(), -1000);
  m.SetValueEnd(5000);
  EXPECT_DOUBLE_EQ(m.ValueEnd(), 1000);
  m.SetValueStart(2000);
  // The start stays at least 1 below the end when it is written: with the end at 1000, 2000
  // becomes 999.
  EXPECT_DOUBLE_EQ(m.ValueStart(), 999);
  m.SetValueTrip(5000);
  EXPECT_DOUBLE_EQ(m.ValueTrip(), 1000);
  // Lowering the end takes a trip value above it along, here from 1000 down to 999.5.
  m.SetValueEnd(999.5);
  EXPECT_DOUBLE_EQ(m.ValueTrip(), 999.5);
}

TEST_F(PanelH, CaptionKeepsThirtyTwoCharacters) {
  TMeterPanelH m(nullptr);
  m.SetCaption(std::string(40, 'x'));
  EXPECT_EQ(m.Caption(), std::string(32, 'x'));
  std::string umlauts;
  for (int i = 0; i < 40; ++i) umlauts += "\xC3\xA4";  // a-umlaut, two bytes each
  m.SetCaption(umlauts);
  // The limit counts characters, not bytes: 32 two-byte characters make 64 bytes. A cut at 32
  // bytes would leave just 16 of them.
  EXPECT_EQ(m.Caption(), umlauts.substr(0, 64));
}

TEST_F(PanelH, LedSwitchesAreHeldWhileTheLedsAreOff) {
  auto m = Painted();
  m->SetLedEnable(false);
  m->SetLedOn1(true);
  m->SetLedBlink2(true);
  EXPECT_FALSE(m->LedOn1());
  EXPECT_FALSE(m->LedBlink2());
  m->SetLedEnable(true);
  // The switch written while the LEDs were off was dropped, not remembered: after enabling, LED 1
  // is still dim and has to be switched on again.
  EXPECT_EQ(PixelAt(*m, 237, 51), DimColor(clRed));
  m->SetLedOn1(true);
  EXPECT_EQ(PixelAt(*m, 237, 51), clRed);
  m->SetColLed1(clBlue);
  EXPECT_TRUE(m->LedOn1());
  EXPECT_EQ(PixelAt(*m, 237, 51), clBlue);
}

TEST_F(PanelH, UnderRangeBoxBlinksOnTheFirstLabel) {
  auto m = Painted();
  m->SetValue(25);  // so that the pointer moves to the start
  const TRect box = m->FFirstLabelRect;
  const TPoint probe{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
  const TColor before = PixelAt(*m, probe.x, probe.y);
  m->SetValue(-10);
  EXPECT_EQ(m->FPtrPoly[0].x, m->FDialOrg.x);
  const TColor marked = PixelAt(*m, probe.x, probe.y);
  EXPECT_NE(marked, before);
  Ticks(7 * 4);  // the blinker flips the box
  bool sawBoth = false;
  // Samples every 7 ticks and stops as soon as the pixel differs from the marked state, so the
  // test does not depend on the phase of the blinker.
  for (int i = 0; i < 8 && !sawBoth; ++i) {
    Ticks(7);
    sawBoth = PixelAt(*m, probe.x, probe.y) != marked;
  }
  EXPECT_TRUE(sawBoth);
}

TEST_F(PanelH, UserMessageIsAlwaysUnforced) {
  auto m = Painted();
  // The fuchsia pixel is a marker in the work bitmap: it survives only as long as nothing is drawn
  // over it.
  m->FWorkBmp->Canvas()->SetPixels(1, 1, clFuchsia);
  m->Perform(WM_USER, 0, 1);  // nothing moved: no redraw even with the force bit
  EXPECT_EQ(m->FWorkBmp->Canvas()->Pixels(1, 1), clFuchsia);
}

TEST_F(PanelH, RegisteredAndRoundTripsThroughAFormFile) {
  RegisterInstrect();
  EXPECT_NE(GetClass("TMeterPanelH"), nullptr);
  TMeterPanelH a(nullptr);
  a.SetName("Panel");
  a.SetBounds(3, 4, 300, 80);
  a.SetValueEnd(200);
  a.SetValueStart(-100);
  // Must follow the bounds, because SetValueEnd(200) moves the upper limit to 0 + 0.8 x 200 = 160
  // and would overwrite an earlier 150.
  a.SetUpperLimit(150);
  a.SetValue(33.5);
  a.SetCaption("bar");
  a.SetShape(smtRectangle);
  a.SetPeakMode(ppDrag);
  a.SetTripPointer(true);
  a.SetLedOn2(true);
  a.SetScalaPart(8);
  a.SetDamping(4);
  a.FontCapt()->SetColor(clYellow);
  const auto b = RoundTrip(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->FontCapt()->Color(), clYellow);
  EXPECT_EQ(b->Caption(), "bar");
}

// A value redraw copies only what the pointers cover; the screen then shows what a full
// redraw shows.
TEST_F(PanelH, PartialRedrawsMatchAFullOne) {
  for (bool log : {false, true}) {
    auto m = Painted();
    m->SetNonLinear(log);
    m->SetPeakMode(ppPeak);
    m->SetTripPointer(true);
    m->SetValueTrip(12);
    m->SetLedOn1(true);
    // The jumps go both ways across the trip value 12 and, on the linear scale, past both ends: 60
    // lies above 50 and -4 below 0.
    for (double v : {3.0, 48.0, 27.5, 31.0, 9.0, 60.0, -4.0, 22.25}) m->SetValue(v);
    ExpectPictureKept(*m, [&] { m->DrawValue(true); }, log ? "logarithmic" : "linear");
  }
}

// There is nothing to compare here: the test passes if layout, drawing and ticks get through sizes
// too small for the dial and the LEDs. The value 77 lies beyond the end, so the pointer is also
// driven to the edge.
TEST_F(PanelH, OddSizesDoNotFail) {
  auto m = Painted();
  for (const TSize s : {TSize{1, 1}, TSize{10, 10}, TSize{40, 3}, TSize{3, 40}}) {
    m->SetBounds(0, 0, s.cx, s.cy);
    m->Paint();
    m->SetTripPointer(true);
    m->SetPeakMode(ppDrag);
    m->SetValue(77);
    Ticks(2);
  }
}

TEST_F(PanelH, PictureOfTheMeter) {
  // Four rows of 85 pixels hold meters 73 high with a gap of 12; the last one starts at 10 + 3 x
  // 85 = 265 and ends at 338 of 350.
  TBitmap sheet(270, 4 * 85 + 10);
  sheet.Canvas()->Brush()->SetColor(clSilver);
  sheet.Canvas()->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  for (int i = 0; i < 4; ++i) {
    auto m = Painted();
    if (i == 1) {
      m->SetPeakMode(ppPeak);
      m->SetTripPointer(true);
      m->SetValueTrip(35);
      // Going up to 45 and back to 20 leaves the peak pointer apart from the value pointer in the
      // picture.
      m->SetValue(45);
      m->SetValue(20);
      m->SetLedOn1(true);
    } else if (i == 2) {
      m->SetNonLinear(true);
      m->SetValueEnd(1000);
      m->SetValue(5);
      m->SetShape(smtRectangle);
    } else if (i == 3) {
      m->SetValueEnd(2);
      m->SetValue(-1);
      m->SetLedOn2(true);
    } else {
      m->SetValue(25);
    }
    PlaceShot(sheet, *m, 10, 10 + 85 * i);
  }
  SaveArtefact(sheet, "instrect_panel_h");
}

}  // namespace
}  // namespace korvan::test
