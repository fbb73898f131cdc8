// The canvas's drawing rules for lines and shapes: half-open rectangles, line end points, arc
// direction, dash patterns, wide pens and clipping.
#include <gtest/gtest.h>

#include <functional>

#include "classlib/graphics/graphics.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::AreaIs;
using test::Clear;
using test::CountColor;
using test::DrawnBox;
using test::PixelIs;

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear(bmp, clWhite);
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clRed);
  }
  TBitmap bmp{64, 64};
  TCanvas* c = bmp.Canvas();
};

TEST_F(ShapeTest, ShapesCoverTheirHalfOpenRectangle) {
  using Draw = std::function<void(TCanvas*, const TRect&)>;
  const std::pair<const char*, Draw> shapes[] = {
      {"FillRect", [](TCanvas* k, const TRect& r) { k->FillRect(r); }},
      {"FrameRect", [](TCanvas* k, const TRect& r) { k->FrameRect(r); }},
      {"Rectangle", [](TCanvas* k, const TRect& r) { k->Rectangle(r); }},
      {"Ellipse", [](TCanvas* k, const TRect& r) { k->Ellipse(r); }},
      {"RoundRect", [](TCanvas* k, const TRect& r) {
         k->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 8, 6);
       }},
      {"Rectangle, clear pen", [](TCanvas* k, const TRect& r) {
         k->Pen()->SetStyle(psClear);
         k->Rectangle(r);
       }},
      {"Ellipse, clear pen", [](TCanvas* k, const TRect& r) {
         k->Pen()->SetStyle(psClear);
         k->Ellipse(r);
       }},
      {"Ellipse, reversed corners", [](TCanvas* k, const TRect& r) {
         k->Ellipse(r.Right, r.Bottom, r.Left, r.Top);
       }},
  };
  const TRect rects[] = {{10, 10, 30, 20}, {5, 7, 6, 8}, {3, 4, 40, 41}, {20, 30, 23, 61},
                         {0, 0, 64, 2}};
  for (const auto& [name, draw] : shapes) {
    for (const TRect& r : rects) {
      SetUp();
      c->Pen()->SetStyle(psSolid);
      draw(c, r);
      EXPECT_EQ(DrawnBox(bmp, clWhite), r) << name << " " << r;
    }
  }
}

TEST_F(ShapeTest, FillRectAndRectangleFillEveryPixel) {
  c->FillRect({10, 10, 30, 20});
  EXPECT_TRUE(AreaIs(bmp, {10, 10, 30, 20}, clRed));
  EXPECT_EQ(CountColor(bmp, clRed), 200);

  Clear(bmp, clWhite);
  c->Brush()->SetColor(clRed);
  c->Rectangle(10, 10, 30, 20);
  EXPECT_TRUE(AreaIs(bmp, {11, 11, 29, 19}, clRed));
  EXPECT_TRUE(AreaIs(bmp, {10, 10, 30, 11}, clBlack));
  EXPECT_TRUE(AreaIs(bmp, {29, 10, 30, 20}, clBlack));
}

TEST_F(ShapeTest, FrameRectIsOnePixelInTheBrushColour) {
  c->Brush()->SetColor(clBlue);
  c->FrameRect({10, 10, 20, 20});
  EXPECT_EQ(CountColor(bmp, clBlue), 36);
  EXPECT_TRUE(AreaIs(bmp, {11, 11, 19, 19}, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 19, 19, clBlue));
}

TEST_F(ShapeTest, EllipseIsSymmetric) {
  c->Ellipse(3, 5, 50, 30);
  for (int y = 5; y < 30; ++y)
    for (int x = 3; x < 50; ++x) {
      ASSERT_EQ(c->Pixels(x, y), c->Pixels(3 + 49 - x, y)) << x << "," << y;
      ASSERT_EQ(c->Pixels(x, y), c->Pixels(x, 5 + 29 - y)) << x << "," << y;
    }
}

TEST_F(ShapeTest, LineToLeavesOutItsEndPointInEveryDirection) {
  const TPoint ends[] = {{40, 30}, {40, 40}, {30, 40}, {20, 40},
                         {20, 30}, {20, 20}, {30, 20}, {40, 20},
                         {43, 35}, {17, 24}};
  for (TPoint e : ends) {
    SetUp();
    c->MoveTo(30, 30);
    c->LineTo(e.x, e.y);
    EXPECT_TRUE(PixelIs(bmp, 30, 30, clBlack));
    EXPECT_TRUE(PixelIs(bmp, e.x, e.y, clWhite));
    int steps = std::max(std::abs(e.x - 30), std::abs(e.y - 30));
    EXPECT_EQ(CountColor(bmp, clBlack), steps) << "to " << e.x << "," << e.y;
    EXPECT_EQ(c->PenPos(), e);
  }
}

TEST_F(ShapeTest, PolylineDrawsSharedVerticesOnceAndNotTheLastPoint) {
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  Clear(bmp, clBlack);
  c->Polyline({{10, 10}, {30, 10}, {30, 30}, {10, 10}});
  EXPECT_TRUE(PixelIs(bmp, 30, 10, clWhite));  // shared by two segments
  EXPECT_TRUE(PixelIs(bmp, 30, 30, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 10, 10, clWhite));  // first point; also the unpainted last one
}

TEST_F(ShapeTest, PolygonFillsAlternately) {
  c->Pen()->SetStyle(psClear);
  // A frame-base bevel: (L,T),(R,T),(R-W,T+W),(L+W,T+W),(L+W,B-W),(L,B) with W = 3.
  c->Polygon({{0, 0}, {40, 0}, {37, 3}, {3, 3}, {3, 37}, {0, 40}});
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 37, 3}, clRed));
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 3, 37}, clRed));
  EXPECT_TRUE(AreaIs(bmp, {3, 3, 40, 40}, clWhite));
  EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(0, 0, 39, 39));
  // Its partner meets it along the diagonals and closes the 3-pixel ring.
  c->Brush()->SetColor(clBlue);
  c->Polygon({{40, 40}, {40, 0}, {37, 3}, {37, 37}, {3, 37}, {0, 40}});
  EXPECT_EQ(CountColor(bmp, clRed) + CountColor(bmp, clBlue), 40 * 40 - 34 * 34);
  EXPECT_TRUE(AreaIs(bmp, {3, 3, 37, 37}, clWhite));

  // A self-crossing star: the inner pentagon stays empty.
  Clear(bmp, clWhite);
  c->Brush()->SetColor(clRed);
  c->Polygon({{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}});
  EXPECT_TRUE(PixelIs(bmp, 32, 35, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 32, 10, clRed));
  EXPECT_TRUE(PixelIs(bmp, 8, 23, clRed));
}

TEST_F(ShapeTest, ArcsRunCounterClockwiseWhateverTheCornerOrder) {
  const TRect orders[] = {{0, 0, 41, 41}, {41, 41, 0, 0}, {0, 41, 41, 0}, {41, 0, 0, 41}};
  for (const TRect& o : orders) {
    SetUp();
    // From the east radial round through the north to the west radial: the upper half.
    c->Pie(o.Left, o.Top, o.Right, o.Bottom, 41, 20, 0, 20);
    EXPECT_TRUE(PixelIs(bmp, 20, 8, clRed)) << o;
    EXPECT_TRUE(PixelIs(bmp, 20, 32, clWhite)) << o;
    EXPECT_TRUE(PixelIs(bmp, 20, 0, clBlack)) << o;
    EXPECT_TRUE(PixelIs(bmp, 20, 40, clWhite)) << o;
  }
  // Swapping the radials gives the other half.
  SetUp();
  c->Pie(0, 0, 41, 41, 0, 20, 41, 20);
  EXPECT_TRUE(PixelIs(bmp, 20, 8, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 20, 32, clRed));

  // A quarter arc from east to north is the upper-right quadrant only.
  SetUp();
  c->Arc(0, 0, 41, 41, 41, 20, 20, 0);
  TRect arc = DrawnBox(bmp, clWhite);
  EXPECT_GE(arc.Left, 19);
  EXPECT_EQ(arc.Top, 0);
  EXPECT_EQ(arc.Right, 41);
  EXPECT_LE(arc.Bottom, 22);
  EXPECT_EQ(CountColor(bmp, clRed), 0);
}

TEST_F(ShapeTest, ChordFillsTheArcSideOfItsLine) {
  c->Chord(0, 0, 41, 41, 41, 20, 20, 0);
  EXPECT_TRUE(PixelIs(bmp, 32, 9, clRed));
  EXPECT_TRUE(PixelIs(bmp, 20, 20, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 8, 8, clWhite));
}

TEST_F(ShapeTest, DashPatternsOfTheSystem) {
  struct Case {
    TPenStyle style;
    std::vector<int> runs;
  };
  const Case cases[] = {{psDash, {18, 6, 18}},
                        {psDot, {3, 3, 3, 3}},
                        {psDashDot, {9, 6, 3, 6, 9}},
                        {psDashDotDot, {9, 3, 3, 3, 3, 3, 9}}};
  for (const Case& k : cases) {
    SetUp();
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetStyle(k.style);
    c->MoveTo(0, 5);
    c->LineTo(60, 5);
    int x = 0;
    for (std::size_t i = 0; i < k.runs.size(); ++i) {
      TColor want = i % 2 == 0 ? clBlack : clWhite;
      for (int n = 0; n < k.runs[i]; ++n, ++x) ASSERT_TRUE(PixelIs(bmp, x, 5, want)) << k.style;
    }
  }
  // Over a solid brush the gaps take the brush colour.
  SetUp();
  c->Pen()->SetStyle(psDot);
  c->MoveTo(0, 5);
  c->LineTo(12, 5);
  EXPECT_TRUE(PixelIs(bmp, 4, 5, clRed));
  EXPECT_TRUE(PixelIs(bmp, 7, 5, clBlack));
}

TEST_F(ShapeTest, WidePensHaveRoundCaps) {
  c->Pen()->SetWidth(5);
  c->MoveTo(20, 20);
  c->LineTo(40, 20);
  EXPECT_TRUE(AreaIs(bmp, {20, 18, 41, 23}, clBlack));
  EXPECT_TRUE(PixelIs(bmp, 18, 20, clBlack));   // cap beyond the start
  EXPECT_TRUE(PixelIs(bmp, 42, 20, clBlack));   // and beyond the end
  EXPECT_TRUE(PixelIs(bmp, 18, 18, clWhite));   // rounded corner
  EXPECT_TRUE(PixelIs(bmp, 30, 23, clWhite));
  EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(18, 18, 43, 23));
}

TEST_F(ShapeTest, InsideFramePenStaysInTheRectangle) {
  c->Pen()->SetWidth(4);
  c->Pen()->SetStyle(psInsideFrame);
  c->Rectangle(10, 10, 40, 30);
  EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(10, 10, 40, 30));
  EXPECT_TRUE(AreaIs(bmp, {12, 10, 38, 14}, clBlack));
  EXPECT_TRUE(AreaIs(bmp, {10, 12, 14, 28}, clBlack));
  EXPECT_TRUE(AreaIs(bmp, {14, 14, 36, 26}, clRed));
}

TEST_F(ShapeTest, HatchedBrushLeavesGapsAlone) {
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetStyle(bsHorizontal);
  c->Rectangle(0, 0, 16, 16);
  EXPECT_EQ(CountColor(bmp, clRed), 2 * 16);
  c->Brush()->SetStyle(bsCross);
  c->Rectangle(0, 0, 16, 16);
  EXPECT_EQ(CountColor(bmp, clRed), 2 * 16 + 2 * 16 - 4);
}

TEST_F(ShapeTest, ClipRectangleAndRegion) {
  c->SetClipRect({10, 10, 20, 20});
  c->FillRect({0, 0, 64, 64});
  EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(10, 10, 20, 20));
  EXPECT_EQ(c->Pixels(5, 5), -1);  // outside the clip reads as invalid
  EXPECT_EQ(c->ClipRect(), Rect(10, 10, 20, 20));

  // Overlapping rectangles of a region draw their common pixels once.
  c->SelectClipRgn(nullptr);
  Clear(bmp, clBlack);
  TRegion rgn{{0, 0, 20, 20}, {10, 10, 30, 30}};
  c->SelectClipRgn(&rgn);
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmXor);
  c->Brush()->SetColor(clWhite);
  c->Rectangle(0, 0, 64, 64);
  EXPECT_TRUE(PixelIs(bmp, 15, 15, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 25, 25, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 25, 5, clBlack));
  EXPECT_EQ(CountColor(bmp, clWhite), 400 + 400 - 100);

  c->SelectClipRgn(nullptr);
  c->Pen()->SetMode(pmCopy);
  c->FillRect({0, 0, 64, 64});
  EXPECT_EQ(CountColor(bmp, clWhite), 64 * 64);
}

TEST_F(ShapeTest, AttachedCanvasDrawsWithOriginAndBounds) {
  TCanvas child;
  TRect bounds{20, 20, 40, 30};
  child.Attach(&bmp, {20, 20}, &bounds);
  child.Brush()->SetColor(clBlue);
  child.FillRect({-5, -5, 100, 100});
  EXPECT_EQ(DrawnBox(bmp, clWhite), bounds);
  EXPECT_EQ(child.ClipRect(), Rect(0, 0, 20, 10));
  child.SetPixels(0, 0, clRed);
  EXPECT_TRUE(PixelIs(bmp, 20, 20, clRed));
  EXPECT_EQ(child.Pixels(0, 0), clRed);
}

TEST_F(ShapeTest, FloodFillStopsAtTheBorder) {
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(10, 10, 30, 30);
  c->Brush()->SetColor(clLime);
  c->FloodFill(20, 20, clBlack, fsBorder);
  EXPECT_TRUE(AreaIs(bmp, {11, 11, 29, 29}, clLime));
  EXPECT_TRUE(PixelIs(bmp, 5, 5, clWhite));
  c->Brush()->SetColor(clBlue);
  c->FloodFill(20, 20, clLime, fsSurface);
  EXPECT_EQ(CountColor(bmp, clBlue), 18 * 18);
}

TEST_F(ShapeTest, ChangeEventsBracketEveryDrawing) {
  std::string log;
  c->OnChanging = [&](TObject*) { log += "<"; };
  c->OnChange = [&](TObject*) { log += ">"; };
  c->LineTo(5, 5);
  c->FillRect({0, 0, 2, 2});
  EXPECT_EQ(log, "<><>");
}

}  // namespace
}  // namespace korvan
