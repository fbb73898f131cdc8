// The bar gauges: the size rule of the segmented gauge, its value and percent writers, the lit
// segments and the block for a table of values, damping on the manual clock; the areas of the
// split gauge and the band of the magic eye; form files and pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "instruments/instrect.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

class TGaugeProbe : public TGaugeGp {
 public:
  using TGaugeGp::TGaugeGp;
  using TGaugeGp::FShown;
  using TFrameBase::FInnerRect;
};

class TSplitProbe : public TGaugeSplit {
 public:
  using TGaugeSplit::TGaugeSplit;
  using TBandIndicator::FDrawRect;
};

class TEyeProbe : public TMagicEye {
 public:
  using TMagicEye::TMagicEye;
  using TBandIndicator::FDrawRect;
};

class Gauges : public MeterTest {};

// The columns of row y of a control that show colour C.
std::vector<int> ColumnsOf(TCustomControl& M, int y, TColor C) {
  std::vector<int> xs;
  for (int x = 0; x < M.Width(); ++x)
    if (PixelAt(M, x, y) == C) xs.push_back(x);
  return xs;
}

// The runs [first, last] of colour C along row y.
std::vector<std::pair<int, int>> RunsOf(TCustomControl& M, int y, TColor C) {
  std::vector<std::pair<int, int>> runs;
  for (int x : ColumnsOf(M, y, C)) {
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

TEST_F(Gauges, ShapeDecidesTheDirectionAndHoldsTheThickness) {
  struct {
    TSize Asked, Got;
    TOrientation Direction;
  } cases[] = {
      {{200, 150}, {200, 100}, orHorizontal},
      {{30, 200}, {30, 200}, orVertical},
      {{5, 200}, {12, 200}, orVertical},
      {{200, 5}, {200, 12}, orHorizontal},
      {{50, 50}, {50, 50}, orHorizontal},
  };
  for (const auto& c : cases) {
    TGaugeGp g(nullptr);
    g.SetBounds(0, 0, c.Asked.cx, c.Asked.cy);
    EXPECT_EQ(g.Width(), c.Got.cx) << c.Asked.cx << "x" << c.Asked.cy;
    EXPECT_EQ(g.Height(), c.Got.cy) << c.Asked.cx << "x" << c.Asked.cy;
    EXPECT_EQ(g.Orientation(), c.Direction) << c.Asked.cx << "x" << c.Asked.cy;
  }
  TGaugeGp g(nullptr);
  EXPECT_EQ(g.Width(), 100);
  EXPECT_EQ(g.Height(), 18);
}

TEST_F(Gauges, ValuePercentAndBounds) {
  TGaugeGp g(nullptr);
  g.SetValue(5);
  EXPECT_DOUBLE_EQ(g.Percent(), 50);
  g.SetValue(20);
  EXPECT_DOUBLE_EQ(g.Value(), 10);
  EXPECT_DOUBLE_EQ(g.Percent(), 100);
  g.SetPercent(150);
  EXPECT_DOUBLE_EQ(g.Percent(), 100);
  EXPECT_DOUBLE_EQ(g.Value(), 10);
  g.SetPercent(-5);
  EXPECT_DOUBLE_EQ(g.Percent(), 0);
  EXPECT_DOUBLE_EQ(g.Value(), 0);
  g.SetPercent(25);
  EXPECT_DOUBLE_EQ(g.Value(), 2.5);
  g.SetValueMin(g.ValueMax());
  EXPECT_DOUBLE_EQ(g.ValueMin(), 9);
  EXPECT_DOUBLE_EQ(g.Value(), 9);  // held within the new range
  EXPECT_DOUBLE_EQ(g.Percent(), 0);
  g.SetValueMax(5);
  EXPECT_DOUBLE_EQ(g.ValueMax(), 10);
  g.SetValueMax(g.ValueMin());
  EXPECT_DOUBLE_EQ(g.ValueMax(), 10);  // at the minimum: one above it, as it was
  // A new bound moves the percentage of an unchanged value.
  TGaugeGp h(nullptr);
  h.SetValue(5);
  h.SetValueMax(20);
  EXPECT_DOUBLE_EQ(h.Value(), 5);
  EXPECT_DOUBLE_EQ(h.Percent(), 25);
  h.SetSegmWidth(0);
  EXPECT_EQ(h.SegmWidth(), 8);
  h.SetSegmGap(-1);
  EXPECT_EQ(h.SegmGap(), 1);
  h.SetPntrPercent(120);
  EXPECT_DOUBLE_EQ(h.PntrPercent(), 100);
}

TEST_F(Gauges, LitSegmentsForATableOfPercentages) {
  struct {
    double Percent;
    std::vector<int> Starts;  // left edges of the lit segments
  } cases[] = {
      {0, {}},
      {50, {6, 15, 24, 33, 42}},
      {10, {6}},
      {100, {6, 15, 24, 33, 42, 51, 60, 69, 78}},  // only the nine that fit
  };
  for (const auto& c : cases) {
    TGaugeProbe g(nullptr);
    g.Paint();
    g.SetPercent(c.Percent);
    std::vector<int> starts;
    for (auto [first, last] : RunsOf(g, 9, clNavy)) {
      EXPECT_EQ(last - first + 1, 8) << c.Percent;
      starts.push_back(first);
    }
    EXPECT_EQ(starts, c.Starts) << c.Percent;
    // Unlit segments in ColBack outlined in ColBorder, up to the end of the area.
    if (starts.size() < 9) {
      EXPECT_EQ(PixelAt(g, 82, 9), ColorToRGB(clBtnFace));
    }
    EXPECT_EQ(PixelAt(g, 78, 6), starts.size() < 9 ? clGray : clNavy);
  }
}

TEST_F(Gauges, LongSegmentsStayInsideTheArea) {
  TGaugeProbe g(nullptr);
  g.SetSegmWidth(24);
  g.Paint();
  g.SetPercent(100);
  const std::vector<int> lit = ColumnsOf(g, 9, clNavy);
  ASSERT_FALSE(lit.empty());
  EXPECT_LE(lit.back(), 93);  // E is 94
}

TEST_F(Gauges, UnchangedLitCountDrawsNothing) {
  TGaugeProbe g(nullptr);
  g.Paint();
  g.SetPercent(50);
  g.Canvas()->SetPixels(50, 9, clFuchsia);
  g.SetPercent(51);  // still five segments
  EXPECT_EQ(PixelAt(g, 50, 9), clFuchsia);
  g.SetPercent(70);
  EXPECT_EQ(PixelAt(g, 52, 9), clNavy);
}

// Only the segments that change are drawn; the picture is the one a full redraw gives.
TEST_F(Gauges, PartialRedrawsMatchAFullOne) {
  for (bool block : {false, true}) {
    for (bool vertical : {false, true}) {
      TGaugeProbe g(nullptr);
      if (vertical) g.SetBounds(0, 0, 20, 150);
      g.SetMeterMode(block);
      g.SetPntrPercent(15);
      g.Paint();
      for (double p : {30.0, 90.0, 55.0, 0.0, 100.0, 42.0}) g.SetPercent(p);
      ExpectPictureKept(g, [&] { g.Paint(); },
                        std::string(block ? "block" : "segments") + (vertical ? ", vertical" : ""));
    }
  }
}

TEST_F(Gauges, VerticalSegmentsGrowUpwards) {
  TGaugeProbe g(nullptr);
  g.SetBounds(0, 0, 18, 100);
  ASSERT_EQ(g.Orientation(), orVertical);
  g.Paint();
  g.SetPercent(50);
  const int B = g.FInnerRect.Bottom - 2;
  EXPECT_EQ(PixelAt(g, 9, B - 1), clNavy);
  EXPECT_EQ(PixelAt(g, 9, B - 4 * 9 - 1), clNavy);  // the fifth segment
  EXPECT_NE(PixelAt(g, 9, B - 5 * 9 - 1), clNavy);
}

TEST_F(Gauges, BlockModeForATableOfValues) {
  struct {
    double Percent, Pntr;
    int First, Last;  // the block's columns on the inner row
  } cases[] = {
      {50, 0, 49, 49},   // one pixel wide, ending at the value: left 7, length 86
      {50, 10, 41, 49},  // 9 pixels long, ending at the value
      {0, 0, 7, 7},      // held one pixel inside at the start
      {100, 0, 92, 92},
      {5, 20, 7, 10},    // cut at the start
  };
  for (const auto& c : cases) {
    TGaugeProbe g(nullptr);
    g.SetMeterMode(true);
    g.SetPntrPercent(c.Pntr);
    g.Paint();
    g.SetPercent(c.Percent);
    const auto runs = RunsOf(g, 9, clNavy);
    ASSERT_EQ(runs.size(), 1u) << c.Percent;
    EXPECT_EQ(runs[0], std::make_pair(c.First, c.Last)) << c.Percent << " " << c.Pntr;
    EXPECT_EQ(PixelAt(g, 6, 9), clGray);  // the frame with SegmBorder
  }
}

TEST_F(Gauges, DampingApproachesOnTheTick) {
  TGaugeProbe g(nullptr);
  g.Paint();
  g.SetDamping(1);
  g.SetPercent(80);
  EXPECT_DOUBLE_EQ(g.FShown, 40);
  Ticks(1);
  EXPECT_DOUBLE_EQ(g.FShown, 60);
  Ticks(2);
  EXPECT_DOUBLE_EQ(g.FShown, 75);
  g.SetDamping(0);
  Ticks(3);
  EXPECT_DOUBLE_EQ(g.FShown, 75);  // the tick is off
  g.Perform(WM_USER, 0, 0);
  EXPECT_DOUBLE_EQ(g.FShown, 80);
}

TEST_F(Gauges, SplitAreas) {
  TSplitProbe s(nullptr);
  s.Paint();
  EXPECT_EQ(s.FDrawRect, Rect(6, 6, 144, 24));
  s.AddArea(2, 5);
  EXPECT_EQ(RunsOf(s, 15, clLime), (std::vector<std::pair<int, int>>{{34, 74}}));
  s.AddArea(2, 5);
  s.AddArea(2, 6);
  s.DeleteArea(2, 5);
  ASSERT_EQ(s.Areas().size(), 1u);
  EXPECT_EQ(s.Areas()[0].End, 6);
  s.ClearAll();
  EXPECT_TRUE(ColumnsOf(s, 15, clLime).empty());
  struct {
    double Start, End;
    int First, Last;
  } cases[] = {
      {20, 30, 143, 143},  // beyond the end: one pixel at the end
      {-5, -1, 6, 6},      // before the start: one pixel, inside the rectangle
      {5, 2, 34, 74},      // given end first
      {0, 10, 6, 143},
  };
  for (const auto& c : cases) {
    s.ClearAll();
    s.AddArea(c.Start, c.End);
    EXPECT_EQ(RunsOf(s, 15, clLime), (std::vector<std::pair<int, int>>{{c.First, c.Last}}))
        << c.Start << ".." << c.End;
    EXPECT_EQ(PixelAt(s, 5, 15), ColorToRGB(clBtnShadow));  // the sunken frame stays
  }
  s.SetDirection(orVertical);
  s.ClearAll();
  s.AddArea(0, 5);  // the lower half of the 18 rows
  EXPECT_EQ(PixelAt(s, 70, 23), clLime);
  EXPECT_EQ(PixelAt(s, 70, 15), clLime);
  EXPECT_EQ(PixelAt(s, 70, 14), clBlack);
}

// The eye redraws only the columns its band's ends move over; the picture is a full one's.
TEST_F(Gauges, MagicEyePartialRedrawsMatchAFullOne) {
  for (TOrientation d : {orHorizontal, orVertical}) {
    TEyeProbe e(nullptr);
    if (d == orVertical) e.SetBounds(0, 0, 30, 150);
    e.SetDirection(d);
    e.Paint();
    const std::pair<double, double> moves[] = {{2, 8},  {4, 8},  {4, 9.5}, {9, 1},
                                               {0, 10}, {6, 6}, {7, 3},   {1, 2}};
    for (auto [a, b] : moves) {
      e.SetStartPos(a);
      e.SetEndPos(b);
    }
    ExpectPictureKept(e, [&] { e.Paint(); }, d == orVertical ? "vertical" : "horizontal");
  }
}

TEST_F(Gauges, MagicEyeBand) {
  TEyeProbe e(nullptr);
  e.Paint();
  EXPECT_EQ(RunsOf(e, 15, clLime), (std::vector<std::pair<int, int>>{{47, 102}}));
  EXPECT_EQ(PixelAt(e, 46, 15), clBlack);
  EXPECT_EQ(PixelAt(e, 103, 15), clBlack);
  e.SetColorEye(clBlue);
  EXPECT_EQ(PixelAt(e, 100, 15), clBlue);
  e.SetColorEye(clLime);
  e.SetStartPos(7);
  e.SetEndPos(3);
  EXPECT_TRUE(ColumnsOf(e, 15, clLime).empty());
  EXPECT_EQ(RunsOf(e, 15, clRed), (std::vector<std::pair<int, int>>{{47, 102}}));
  e.SetEndPos(7);  // meeting positions: one pixel
  EXPECT_EQ(ColumnsOf(e, 15, clLime).size(), 1u);
  e.SetStartPos(-100);  // not clamped when stored, only when drawn
  EXPECT_EQ(e.StartPos(), -100);
  EXPECT_EQ(RunsOf(e, 15, clLime), (std::vector<std::pair<int, int>>{{6, 102}}));
  e.SetStartValue(e.EndValue());
  EXPECT_EQ(e.StartValue(), 9);
  e.SetEndValue(-3);
  EXPECT_EQ(e.EndValue(), 10);
}

TEST_F(Gauges, NonFiniteNumbersAreIgnored) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  TGaugeProbe g(nullptr);
  g.Paint();
  g.SetValue(4);
  for (double v : {nan, inf, -inf}) {
    g.SetValue(v);
    g.SetPercent(v);
    g.SetValueMin(v);
    g.SetValueMax(v);
    g.SetPntrPercent(v);
  }
  EXPECT_DOUBLE_EQ(g.Value(), 4);
  EXPECT_DOUBLE_EQ(g.Percent(), 40);
  EXPECT_DOUBLE_EQ(g.ValueMax(), 10);
  TSplitProbe s(nullptr);
  s.Paint();
  s.AddArea(nan, 3);
  s.AddArea(1, inf);
  EXPECT_TRUE(s.Areas().empty());
  TEyeProbe e(nullptr);
  e.Paint();
  e.SetStartPos(nan);
  e.SetEndValue(nan);
  EXPECT_EQ(e.StartPos(), 3);
  EXPECT_EQ(e.EndValue(), 10);
}

TEST_F(Gauges, RegisteredAndRoundTripThroughAFormFile) {
  RegisterInstrect();
  for (const char* name : {"TGaugeGp", "TGaugeSplit", "TMagicEye"})
    EXPECT_NE(GetClass(name), nullptr) << name;
  TGaugeGp g(nullptr);
  g.SetName("Gauge");
  g.SetValueMin(-100);
  g.SetValueMax(100);
  g.SetValue(-40);
  g.SetMeterMode(true);
  g.SetSegmColor(clRed);
  g.SetPntrPercent(12.5);
  g.SetDamping(3);
  EXPECT_NE(RoundTrip(g), nullptr);
  TGaugeSplit s(nullptr);
  s.SetName("Split");
  s.SetStartValue(-5);
  s.SetEndValue(50);
  s.SetDirection(orVertical);
  s.SetColorAlloc(clRed);
  EXPECT_NE(RoundTrip(s), nullptr);
  TMagicEye e(nullptr);
  e.SetName("Eye");
  e.SetStartPos(-2);
  e.SetEndPos(12);
  e.SetEndValue(20);
  e.SetColorEyeInv(clBlue);
  EXPECT_NE(RoundTrip(e), nullptr);
}

TEST_F(Gauges, PictureOfTheGauges) {
  TBitmap sheet(520, 230);
  sheet.Canvas()->Brush()->SetColor(clSilver);
  sheet.Canvas()->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  auto place = [&](TCustomControl& C, int x, int y) { PlaceShot(sheet, C, x, y); };
  for (int i = 0; i < 4; ++i) {
    TGaugeGp g(nullptr);
    g.SetMeterMode(i >= 2);
    g.SetPntrPercent(i == 3 ? 15 : 0);
    g.SetSegmBorder(i != 1);
    g.Paint();
    g.SetPercent(25 + 20 * i);
    place(g, 10, 10 + 25 * i);
  }
  for (int i = 0; i < 2; ++i) {
    TGaugeGp g(nullptr);
    g.SetBounds(0, 0, 20, 200);
    g.SetMeterMode(i == 1);
    g.SetPntrPercent(10);
    g.Paint();
    g.SetPercent(65);
    place(g, 130 + 30 * i, 10);
  }
  TGaugeSplit s(nullptr);
  s.Paint();
  s.AddArea(1, 2.5);
  s.AddArea(4, 7);
  s.AddArea(9, 9);
  place(s, 200, 10);
  for (int i = 0; i < 3; ++i) {
    TMagicEye e(nullptr);
    if (i == 1) {
      e.SetStartPos(8);
      e.SetEndPos(2);
    }
    if (i == 2) {
      e.SetBounds(0, 0, 40, 150);
      e.SetDirection(orVertical);
    }
    e.Paint();
    place(e, i == 2 ? 420 : 200, i == 2 ? 10 : 50 + 40 * i);
  }
  SaveArtefact(sheet, "instrect_gauges");
}

}  // namespace
}  // namespace korvan::test
