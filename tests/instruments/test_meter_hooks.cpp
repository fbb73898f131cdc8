// What the meter base offers the later dials beyond TMeter90's own use: the pointer clip, which
// cuts the value and peak pointers but neither the trip pointer nor the LEDs, and the dial
// mapping with absolute distances.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "instruments/instrund.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

// A quarter dial whose value and peak pointers are clipped to Clip.
class TClippedMeter : public TMeter90Probe {
 public:
  using TMeter90Probe::TMeter90Probe;
  using TCustomMeter::FScaleAbsolute;
  using TCustomMeter::FWinExt;
  using TCustomMeter::FWinOrg;
  TRect Clip;

 protected:
  TRect PointerClip() const override { return Clip; }
};

TPoint Along(const TPointerPoly& P, double t) {
  const double bx = (P[1].x + P[2].x) / 2.0, by = (P[1].y + P[2].y) / 2.0;
  return {static_cast<int>(bx + t * (P[0].x - bx)), static_cast<int>(by + t * (P[0].y - by))};
}

TPoint Centroid(const TPointerPoly& P) {
  return {(P[0].x + P[1].x + P[2].x) / 3, (P[0].y + P[1].y + P[2].y) / 3};
}

bool Inside(const TRect& R, const TPoint& P) {
  return P.x >= R.Left && P.x < R.Right && P.y >= R.Top && P.y < R.Bottom;
}

class MeterHooks : public MeterTest {};

TEST_F(MeterHooks, PointerClipCutsValueAndPeakButNotTripOrLeds) {
  // Value at the scale start, peak at 20 and trip at 10, three separate directions; the clip
  // keeps the pivot's half of the value pointer and leaves out the peak, trip and LED 1.
  for (bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "unclipped");
    auto m = std::make_unique<TClippedMeter>(nullptr);
    m->SetBounds(0, 0, 200, 200);
    m->SetTripPointer(true);
    m->SetValueTrip(10);
    m->SetPeakMode(ppPeak);
    m->SetLedOn1(true);
    m->Paint();
    m->SetValue(20);
    m->SetValue(0);
    const TPoint nearPivot = Along(m->FPtrPoly, 0.25), nearTip = Along(m->FPtrPoly, 0.75);
    const TPoint mid = Along(m->FPtrPoly, 0.5);
    const TPoint peak = Centroid(m->FPeakPoly), trip = Centroid(m->FTripPoly);
    const TRect clip{mid.x, 0, 200, 200};
    ASSERT_TRUE(Inside(clip, nearPivot));
    for (TPoint p : {nearTip, peak, trip, m->FLed1Pos}) ASSERT_FALSE(Inside(clip, p));

    if (clipped) m->Clip = clip;
    m->Perform(WM_USER, 0, 1);
    auto back = [&](TPoint p) { return m->FBackBmp->Canvas()->Pixels(p.x, p.y); };
    EXPECT_EQ(PixelAt(*m, nearPivot.x, nearPivot.y), m->ColPointer());
    EXPECT_EQ(PixelAt(*m, nearTip.x, nearTip.y), clipped ? back(nearTip) : m->ColPointer());
    EXPECT_EQ(PixelAt(*m, peak.x, peak.y), clipped ? back(peak) : m->ColPeakPtr());
    EXPECT_EQ(PixelAt(*m, trip.x, trip.y), m->ColTripPtr());
    EXPECT_EQ(PixelAt(*m, m->FLed1Pos.x, m->FLed1Pos.y), m->ColLed1());
    EXPECT_NE(back(nearTip), m->ColPointer());
    EXPECT_NE(back(peak), m->ColPeakPtr());
  }
}

TEST_F(MeterHooks, AbsoluteScaleLetsDialYGrowUpwards) {
  // Window from (-1000, 1000) over 2000 x 2000 units onto 200 x 200 pixels at (10, 20).
  struct Case {
    int x, y;
    TPoint Signed, Absolute;
  } cases[] = {
      {-1000, 1000, {10, 20}, {10, 20}},
      {0, 0, {110, -80}, {110, 120}},
      {500, -500, {160, -130}, {160, 170}},
      {-995, 985, {10, 19}, {10, 21}},  // signed distances truncate toward zero
  };
  TClippedMeter m(nullptr);
  m.FWinOrg = {-1000, 1000};
  m.FWinExt = {2000, 2000};
  m.FDialOrg = {10, 20};
  m.FDialExt = {200, 200};
  for (const Case& c : cases) {
    for (bool absolute : {false, true}) {
      m.FScaleAbsolute = absolute;
      EXPECT_EQ(m.ScalePnt(c.x, c.y), absolute ? c.Absolute : c.Signed)
          << c.x << "," << c.y << (absolute ? " absolute" : " signed");
    }
  }
}

}  // namespace
}  // namespace korvan::test
