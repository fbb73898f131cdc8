// The canvas's drawing rules for lines and shapes: half-open rectangles, line end points, arc
// direction, dash patterns, wide pens and clipping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classlib/graphics/graphics.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::AreaIs;
using test::Clear;
using test::CountColor;
using test::DrawnBox;
using test::PixelIs;

// Draws shapes on a 64 x 64 bitmap and checks the pixels that come out: exact boxes, colour counts
// and single probes. The fixture starts each test with a white surface, a black pen and a red
// brush, so outline and fill can be told apart. Tests that loop over cases call SetUp again before
// each drawing, then set the pen style, brush style or mode the case needs. Several tests paint
// white in XOR mode on black, where a pixel hit twice turns black again and so betrays double
// drawing. Centre, the quarter table and QuarterPie serve the pie, chord and arc tests.
class ShapeTest : public ::testing::Test {
 protected:
  // Also called by hand inside loops. The colours are set after Clear, so they hold whatever Clear
  // leaves in the canvas.
  void SetUp() override {
    Clear(bmp, clWhite);
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clRed);
  }
  // Must stay declared before c, whose initialiser calls bmp.Canvas(); members are initialised in
  // the order of declaration.
  TBitmap bmp{64, 64};
  TCanvas* c = bmp.Canvas();
};

TEST_F(ShapeTest, ShapesCoverTheirHalfOpenRectangle) {
  using Draw = std::function<void(TCanvas*, const TRect&)>;
  // Each entry must fill the bounding box r exactly, outline included. The last one passes the
  // corners the wrong way round and must still give r.
  const std::pair<const char*, Draw> shapes[] = {
      {"FillRect", [](TCanvas* k, const TRect& r) { k->FillRect(r); }},
      {"FrameRect", [](TCanvas* k, const TRect& r) { k->FrameRect(r); }},
      {"Rectangle", [](TCanvas* k, const TRect& r) { k->Rectangle(r); }},
      {"Ellipse", [](TCanvas* k, const TRect& r) { k->Ellipse(r); }},
      {"RoundRect", [](TCanvas* k, const TRect& r) {
         k->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 8, 6);
       }},
      {"Ellipse, reversed corners", [](TCanvas* k, const TRect& r) {
         k->Ellipse(r.Right, r.Bottom, r.Left, r.Top);
       }},
  };
  // Besides ordinary boxes these hold a single pixel (5, 7), a sliver 3 wide and 31 high, and a
  // strip two rows high across the whole surface.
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
  // 20 columns by 10 rows: the area check shows there are no holes, the count that nothing was
  // painted outside.
  EXPECT_EQ(CountColor(bmp, clRed), 200);

  Clear(bmp, clWhite);
  c->Brush()->SetColor(clRed);
  c->Rectangle(10, 10, 30, 20);
  // The outline takes the outermost pixel on each side, so the fill shrinks from 10..29 to 11..28
  // across and from 10..19 to 11..18 down.
  EXPECT_TRUE(AreaIs(bmp, {11, 11, 29, 19}, clRed));
  EXPECT_TRUE(AreaIs(bmp, {10, 10, 30, 11}, clBlack));
  EXPECT_TRUE(AreaIs(bmp, {29, 10, 30, 20}, clBlack));
}

TEST_F(ShapeTest, FrameRectIsOnePixelInTheBrushColour) {
  c->Brush()->SetColor(clBlue);
  c->FrameRect({10, 10, 20, 20});
  // Four sides of 10 pixels share 4 corners: 4 * 10 - 4 = 36.
  EXPECT_EQ(CountColor(bmp, clBlue), 36);
  EXPECT_TRUE(AreaIs(bmp, {11, 11, 19, 19}, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 19, 19, clBlue));
}

TEST_F(ShapeTest, EllipseIsSymmetric) {
  c->Ellipse(3, 5, 50, 30);
  for (int y = 5; y < 30; ++y)
    for (int x = 3; x < 50; ++x) {
      // The columns run from 3 to 49, so x mirrors to 3 + 49 - x: 3 pairs with 49, and 26 is its
      // own partner. Rows 5 to 29 mirror the same way below.
      ASSERT_EQ(c->Pixels(x, y), c->Pixels(3 + 49 - x, y)) << x << "," << y;
      ASSERT_EQ(c->Pixels(x, y), c->Pixels(x, 5 + 29 - y)) << x << "," << y;
    }
}

TEST_F(ShapeTest, LineToLeavesOutItsEndPointInEveryDirection) {
  // The eight compass directions, then two slopes that are neither straight nor at 45 degrees.
  const TPoint ends[] = {{40, 30}, {40, 40}, {30, 40}, {20, 40},
                         {20, 30}, {20, 20}, {30, 20}, {40, 20},
                         {43, 35}, {17, 24}};
  for (TPoint e : ends) {
    SetUp();
    c->MoveTo(30, 30);
    c->LineTo(e.x, e.y);
    EXPECT_TRUE(PixelIs(bmp, 30, 30, clBlack));
    EXPECT_TRUE(PixelIs(bmp, e.x, e.y, clWhite));
    // A line advances one pixel per step along its longer axis: to (43, 35) that is max(13, 5) =
    // 13 steps. It would cover 14 pixels with both ends, so leaving out the end point gives 13.
    int steps = std::max(std::abs(e.x - 30), std::abs(e.y - 30));
    EXPECT_EQ(CountColor(bmp, clBlack), steps) << "to " << e.x << "," << e.y;
    // The pen still moves to the end point it did not paint, so a following LineTo starts there
    // and fills it in.
    EXPECT_EQ(c->PenPos(), e);
  }
}

TEST_F(ShapeTest, PolylineDrawsSharedVerticesOnceAndNotTheLastPoint) {
  // XOR with white turns black to white and back again. A vertex painted by both its segments, or
  // a last point painted over the first, would end up black.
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
  // The slanted edge from (40, 0) to (37, 3) shortens each row: row 0 ends at x = 39, row 1 at 38,
  // row 2 at 37. The checked area stops where all three rows are still full.
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 37, 3}, clRed));
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 3, 37}, clRed));
  EXPECT_TRUE(AreaIs(bmp, {3, 3, 40, 40}, clWhite));
  EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(0, 0, 40, 40));  // the top-right corner pixel is its own
  // Its partner meets it along the diagonals and closes the 3-pixel ring.
  c->Brush()->SetColor(clBlue);
  c->Polygon({{40, 40}, {40, 0}, {37, 3}, {37, 37}, {3, 37}, {0, 40}});
  // The ring is a 40 x 40 square less its 34 x 34 hole, 1600 - 1156 = 444 pixels. Counting both
  // colours together shows that the two bevels leave no gap between them.
  EXPECT_EQ(CountColor(bmp, clRed) + CountColor(bmp, clBlue), 40 * 40 - 34 * 34);
  EXPECT_TRUE(AreaIs(bmp, {3, 3, 37, 37}, clWhite));

  // A self-crossing star: the inner pentagon stays empty.
  Clear(bmp, clWhite);
  c->Brush()->SetColor(clRed);
  // Row 35 crosses the edges at about x = 18.4, 21.8, 42.2 and 45.6. Alternate filling paints
  // between the first two and the last two, so x = 32 in the middle stays white.
  c->Polygon({{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}});
  EXPECT_TRUE(PixelIs(bmp, 32, 35, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 32, 10, clRed));
  EXPECT_TRUE(PixelIs(bmp, 8, 23, clRed));
}

TEST_F(ShapeTest, ArcsRunCounterClockwiseWhateverTheCornerOrder) {
  // The same 41 x 41 box from each pair of opposite corners; its middle pixel is (20, 20).
  const TRect orders[] = {{0, 0, 41, 41}, {41, 41, 0, 0}, {0, 41, 41, 0}, {41, 0, 0, 41}};
  for (const TRect& o : orders) {
    SetUp();
    // From the east radial round through the north to the west radial: the upper half.
    c->Pie(o.Left, o.Top, o.Right, o.Bottom, 41, 20, 0, 20);
    // Four probes on the middle column: the fill above and below the centre, then the outline at
    // the top and bottom rows.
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
  // Top and right must touch the box exactly, while the two inequalities leave a little room where
  // the arc starts and ends.
  TRect arc = DrawnBox(bmp, clWhite);
  EXPECT_GE(arc.Left, 19);
  EXPECT_EQ(arc.Top, 0);
  EXPECT_EQ(arc.Right, 41);
  EXPECT_LE(arc.Bottom, 22);
  // The brush is still red here, so this shows that Arc draws a line only and fills nothing.
  EXPECT_EQ(CountColor(bmp, clRed), 0);
}

TEST_F(ShapeTest, ChordFillsTheArcSideOfItsLine) {
  // The chord runs from the east point to the north point, roughly along x - y = 20. (32, 9) has a
  // difference of 23 and lies on the arc's side; the other two probes have 0 and lie beyond the
  // line.
  c->Chord(0, 0, 41, 41, 41, 20, 20, 0);
  EXPECT_TRUE(PixelIs(bmp, 32, 9, clRed));
  EXPECT_TRUE(PixelIs(bmp, 20, 20, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 8, 8, clWhite));
}

// Boxes for the radial and arc rules: odd and even sides, square and not, off the origin.
const TRect kArcBoxes[] = {{0, 0, 21, 21}, {0, 0, 20, 20}, {3, 2, 24, 18}, {4, 5, 20, 26}};

// The four quarter sectors, counter-clockwise from the first radial's direction to the second's;
// (qx, qy) points into the quarter.
struct Quarter {
  const char* Name;
  int sx, sy, ex, ey;  // radial directions
  int qx, qy;
};
// Y grows downwards, so north is (0, -1). In each row (qx, qy) is the sum of the two radial
// directions: east (1, 0) plus north (0, -1) gives (1, -1). A new entry has to keep this, as the
// probes step from the centre by it.
const Quarter kQuarters[] = {{"east to north", 1, 0, 0, -1, 1, -1},
                             {"north to west", 0, -1, -1, 0, -1, -1},
                             {"west to south", -1, 0, 0, 1, -1, 1},
                             {"south to east", 0, 1, 1, 0, 1, 1}};

// With an odd side this is the true middle pixel: 0..21 gives 10. With an even side it is the
// right or lower of the two middle ones: 0..20 also gives 10.
TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// The radial points lie 100 pixels from the centre, well outside the boxes, since only their
// direction should count. Reversing swaps the box corners but leaves the radials alone, so both
// forms describe the same sector.
void QuarterPie(TCanvas* c, const TRect& r, const Quarter& q, bool reversed = false,
                bool chord = false) {
  TPoint m = Centre(r);
  auto draw = chord ? &TCanvas::Chord : &TCanvas::Pie;
  if (reversed)
    (c->*draw)(r.Right, r.Bottom, r.Left, r.Top, m.x + 100 * q.sx, m.y + 100 * q.sy,
               m.x + 100 * q.ex, m.y + 100 * q.ey);
  else
    (c->*draw)(r.Left, r.Top, r.Right, r.Bottom, m.x + 100 * q.sx, m.y + 100 * q.sy,
               m.x + 100 * q.ex, m.y + 100 * q.ey);
}

TEST_F(ShapeTest, PieRadialsMeetInTheMiddlePixelOfTheBox) {
  for (const TRect& r : kArcBoxes)
    for (const Quarter& q : kQuarters)
      for (bool brush : {false, true}) {
        SetUp();
        // No call sets bsSolid again. The filled pass that follows relies on SetUp turning the
        // brush solid.
        if (!brush) c->Brush()->SetStyle(bsClear);
        QuarterPie(c, r, q);
        const TPoint m = Centre(r);
        const std::string what = std::string(q.Name) + (brush ? ", filled" : "");
        EXPECT_TRUE(PixelIs(bmp, m.x, m.y, clBlack)) << what << " " << r;
        // Both radials arrive along the quarter's edges ...
        EXPECT_TRUE(PixelIs(bmp, m.x + q.qx, m.y, clBlack)) << what << " " << r;
        EXPECT_TRUE(PixelIs(bmp, m.x, m.y + q.qy, clBlack)) << what << " " << r;
        // ... and nothing reaches the far side of the middle pixel.
        EXPECT_TRUE(PixelIs(bmp, m.x - q.qx, m.y, clWhite)) << what << " " << r;
        EXPECT_TRUE(PixelIs(bmp, m.x, m.y - q.qy, clWhite)) << what << " " << r;
        EXPECT_TRUE(PixelIs(bmp, m.x - q.qx, m.y - q.qy, clWhite)) << what << " " << r;
        // Two steps out on both axes is clear of the one-pixel radials and, as no box side is
        // shorter than 16, still well inside the outline.
        if (brush) EXPECT_TRUE(PixelIs(bmp, m.x + 2 * q.qx, m.y + 2 * q.qy, clRed)) << what << " " << r;
      }
}

TEST_F(ShapeTest, PieAndChordAreTheSameWhateverTheCornerOrder) {
  for (const TRect& r : kArcBoxes)
    for (const Quarter& q : kQuarters)
      for (bool chord : {false, true})
        for (bool pen : {true, false}) {
          SetUp();
          if (!pen) c->Pen()->SetStyle(psClear);
          QuarterPie(c, r, q, false, chord);
          // Taken before the next SetUp wipes the surface; the reversed drawing is then compared
          // with it pixel for pixel, outline and fill alike.
          const auto forward = test::Snapshot(bmp);
          SetUp();
          if (!pen) c->Pen()->SetStyle(psClear);
          QuarterPie(c, r, q, true, chord);
          EXPECT_TRUE(test::SameAs(bmp, forward))
              << q.Name << " " << r << (chord ? " chord" : " pie") << (pen ? "" : ", clear pen");
        }
}

TEST_F(ShapeTest, ClearPenPieStaysInItsQuarterAndOffTheRightAndBottom) {
  for (const TRect& r : kArcBoxes)
    for (const Quarter& q : kQuarters) {
      SetUp();
      c->Pen()->SetStyle(psClear);
      QuarterPie(c, r, q);
      const TPoint m = Centre(r);
      const TRect drawn = DrawnBox(bmp, clWhite);
      // An upper limit rather than an equality, because a quarter on the left or at the top ends
      // near the middle of the box.
      EXPECT_LE(drawn.Right, r.Right - 1) << q.Name << " " << r;
      EXPECT_LE(drawn.Bottom, r.Bottom - 1) << q.Name << " " << r;
      EXPECT_TRUE(PixelIs(bmp, m.x + 2 * q.qx, m.y + 2 * q.qy, clRed)) << q.Name << " " << r;
      EXPECT_TRUE(PixelIs(bmp, m.x - q.qx, m.y - q.qy, clWhite)) << q.Name << " " << r;
      // The two neighbouring quarters are probed two steps out, the opposite one only a single
      // step.
      EXPECT_TRUE(PixelIs(bmp, m.x - 2 * q.qx, m.y + 2 * q.qy, clWhite)) << q.Name << " " << r;
      EXPECT_TRUE(PixelIs(bmp, m.x + 2 * q.qx, m.y - 2 * q.qy, clWhite)) << q.Name << " " << r;
    }
}

TEST_F(ShapeTest, PieWithEqualRadialsIsTheEllipseAndOneRadius) {
  for (const TRect& r : {Rect(0, 0, 21, 21), Rect(2, 3, 27, 18)})
    for (const Quarter& q : kQuarters) {
      SetUp();
      c->Brush()->SetStyle(bsClear);
      c->Ellipse(r);
      // The pixel count of the bare outline, to be compared with the pie's count below.
      const int ring = CountColor(bmp, clBlack);
      SetUp();
      c->Brush()->SetStyle(bsClear);
      const TPoint m = Centre(r);
      const int px = m.x + 100 * q.sx, py = m.y + 100 * q.sy;
      c->Pie(r.Left, r.Top, r.Right, r.Bottom, px, py, px, py);
      // On these odd-centred boxes the radius runs straight along the row or the column.
      const int length = q.sx ? (q.sx > 0 ? r.Right - 1 - m.x : m.x - r.Left)
                              : (q.sy > 0 ? r.Bottom - 1 - m.y : m.y - r.Top);
      for (int i = 0; i <= length; ++i)
        EXPECT_TRUE(PixelIs(bmp, m.x + i * q.sx, m.y + i * q.sy, clBlack)) << q.Name << " " << r;
      // The radius has length + 1 pixels, counting the centre, but its outermost one already
      // belongs to the ring. For the 21 x 21 box it runs from x = 10 to 20 eastwards: 11 pixels,
      // of which 10 are new.
      EXPECT_EQ(CountColor(bmp, clBlack), ring + length) << q.Name << " " << r;
      // With a brush, the whole ellipse is filled.
      c->Brush()->SetColor(clRed);
      // The brush was bsClear until its colour was set just above; the red expected below depends
      // on SetColor making it solid.
      c->Pie(r.Left, r.Top, r.Right, r.Bottom, px, py, px, py);
      // A point away from the radius, so that only a full fill reaches it: for the east radius it
      // lies 3 pixels left of the centre and 3 below.
      EXPECT_TRUE(PixelIs(bmp, m.x - q.sy * 3 - q.sx * 3, m.y + q.sx * 3 - q.sy * 3, clRed)) << q.Name;
    }
}

TEST_F(ShapeTest, ClearPenShapesFillOnePixelLessRightAndBottom) {
  using Draw = std::function<void(TCanvas*, int, int, int, int)>;
  const std::pair<const char*, Draw> shapes[] = {
      {"Rectangle", [](TCanvas* k, int a, int b, int cc, int d) { k->Rectangle(a, b, cc, d); }},
      {"RoundRect", [](TCanvas* k, int a, int b, int cc, int d) { k->RoundRect(a, b, cc, d, 6, 6); }},
      {"Ellipse", [](TCanvas* k, int a, int b, int cc, int d) { k->Ellipse(a, b, cc, d); }},
      {"full Pie", [](TCanvas* k, int a, int b, int cc, int d) { k->Pie(a, b, cc, d, 0, 0, 0, 0); }},
      {"full Chord", [](TCanvas* k, int a, int b, int cc, int d) { k->Chord(a, b, cc, d, 0, 0, 0, 0); }},
      // Its outline runs through the points, so its box reaches one past them.
      {"Polygon", [](TCanvas* k, int a, int b, int cc, int d) {
         // Sorts the corners itself, as a polygon has no notion of a reversed box. For {10, 10,
         // 30, 20} the vertices span (10, 10) to (29, 19), and the fill then ends at x = 28 and y
         // = 18 like that of the other shapes.
         const int l = std::min(a, cc), t = std::min(b, d), r = std::max(a, cc) - 1,
                   btm = std::max(b, d) - 1;
         k->Polygon({{l, t}, {r, t}, {r, btm}, {l, btm}});
       }},
  };
  // The last box is 2 x 2, the smallest that still leaves something to fill: the single pixel (5,
  // 7).
  const TRect boxes[] = {{10, 10, 30, 20}, {3, 4, 40, 41}, {20, 30, 23, 61}, {5, 7, 7, 9}};
  for (const auto& [name, draw] : shapes)
    for (const TRect& r : boxes)
      for (bool reversed : {false, true}) {
        SetUp();
        c->Pen()->SetStyle(psClear);
        if (reversed)
          draw(c, r.Right, r.Bottom, r.Left, r.Top);
        else
          draw(c, r.Left, r.Top, r.Right, r.Bottom);
        EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1))
            << name << " " << r << (reversed ? " reversed" : "");
        // These two fill their reduced box completely, 19 * 9 = 171 pixels for the first one. The
        // rounded shapes leave the corners white, so for them only the bounding box is checked.
        if (std::string(name) == "Rectangle" || std::string(name) == "Polygon")
          EXPECT_EQ(CountColor(bmp, clRed), (r.Width() - 1) * (r.Height() - 1)) << name << " " << r;
      }
  // The clear-pen fill lies within what the same shape covers with its pen.
  for (const auto& [name, draw] : shapes) {
    SetUp();
    draw(c, 3, 4, 40, 31);
    const auto withPen = test::Snapshot(bmp);
    SetUp();
    c->Pen()->SetStyle(psClear);
    c->Brush()->SetColor(clBlue);
    draw(c, 3, 4, 40, 31);
    const auto without = test::Snapshot(bmp);
    // A snapshot holds the surface row by row, 64 pixels each, so i % 64 is the column and i / 64
    // the row.
    for (std::size_t i = 0; i < without.size(); ++i)
      if (without[i] == clBlue) ASSERT_NE(withPen[i], clWhite) << name << " at " << i % 64 << "," << i / 64;
  }
  // A one-pixel-wide shape without a pen draws nothing.
  SetUp();
  c->Pen()->SetStyle(psClear);
  c->Rectangle(5, 5, 6, 20);
  c->Ellipse(8, 5, 20, 6);
  EXPECT_EQ(CountColor(bmp, clRed), 0);
}

TEST_F(ShapeTest, PolygonFillsThePixelsWhoseIntegerPointIsInside) {
  struct Case {
    const char* Name;
    std::vector<TPoint> Points;
    int Top;
    // An empty run such as {6, 6} stands for a row in which nothing may be painted.
    std::vector<std::pair<int, int>> Rows;  // [from, to) per row from Top
  };
  // A run starts at the first whole x at or right of the left crossing and stops before the first
  // whole x at or right of the right one. In the half-step case row 1 crosses at x = 4.5, which
  // leaves pixel 4 in and 5 out; row 2 crosses at 5, and 5 is out again.
  const Case cases[] = {
      {"square: left and top edges in, right and bottom out",
       {{2, 2}, {6, 2}, {6, 5}, {2, 5}}, 2, {{2, 6}, {2, 6}, {2, 6}}},
      {"triangle with the diagonal on the right",
       {{0, 0}, {6, 0}, {0, 6}}, 0, {{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}},
      {"triangle with the diagonal on the left",
       {{6, 0}, {6, 6}, {0, 6}}, 0, {{6, 6}, {5, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}}},
      {"half-step slope: a crossing at x.5 starts its run one further",
       {{0, 0}, {4, 0}, {8, 8}, {0, 8}}, 0,
       {{0, 4}, {0, 5}, {0, 5}, {0, 6}, {0, 6}, {0, 7}, {0, 7}, {0, 8}}},
      {"steep left edge, counter-clockwise points",
       {{10, 0}, {3, 7}, {10, 7}}, 0, {{10, 10}, {9, 10}, {8, 10}, {7, 10}, {6, 10}, {5, 10}, {4, 10}}},
      {"diamond: the top vertex alone is not filled", {{4, 0}, {8, 4}, {4, 8}, {0, 4}}, 0,
       {{4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}, {1, 7}, {2, 6}, {3, 5}}},
  };
  for (const Case& k : cases) {
    SetUp();
    c->Pen()->SetStyle(psClear);
    c->Polygon(k.Points);
    int expected = 0;
    for (std::size_t i = 0; i < k.Rows.size(); ++i) {
      const int y = k.Top + static_cast<int>(i);
      auto [from, to] = k.Rows[i];
      expected += to - from;
      for (int x = 0; x < 20; ++x)
        ASSERT_TRUE(PixelIs(bmp, x, y, x >= from && x < to ? clRed : clWhite)) << k.Name << ", row " << y;
    }
    // The loops look only at the listed rows and at x below 20, so the total is what catches paint
    // anywhere else, such as in a row below the last one.
    EXPECT_EQ(CountColor(bmp, clRed), expected) << k.Name;
  }
  // Polygons sharing an edge cover every pixel once.
  SetUp();
  Clear(bmp, clBlack);
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmXor);
  c->Brush()->SetColor(clWhite);
  // The three triangles tile a 37 x 29 rectangle, meeting along the two slanted edges at (11, 29).
  // With XOR, both a gap and a pixel painted twice would show as black.
  c->Polygon({{0, 0}, {37, 0}, {11, 29}});
  c->Polygon({{0, 0}, {11, 29}, {0, 29}});
  c->Polygon({{37, 0}, {37, 29}, {11, 29}});
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 37, 29}, clWhite));
  EXPECT_EQ(CountColor(bmp, clWhite), 37 * 29);
}

TEST_F(ShapeTest, ArcLeavesOutItsLastPixel) {
  for (const TRect& r : {Rect(0, 0, 21, 21), Rect(2, 3, 27, 18)})
    for (const Quarter& q : kQuarters) {
      SetUp();
      const TPoint m = Centre(r);
      c->Arc(r.Left, r.Top, r.Right, r.Bottom, m.x + 100 * q.sx, m.y + 100 * q.sy, m.x + 100 * q.ex,
             m.y + 100 * q.ey);
      // Turns an axis direction into the outline pixel lying that way from the centre: east in {2,
      // 3, 27, 18} is (26, 10). Right and Bottom lie outside the box, hence the - 1.
      auto endPixel = [&](int dx, int dy) {
        return TPoint{dx > 0 ? r.Right - 1 : dx < 0 ? r.Left : m.x, dy > 0 ? r.Bottom - 1 : dy < 0 ? r.Top : m.y};
      };
      const TPoint first = endPixel(q.sx, q.sy), last = endPixel(q.ex, q.ey);
      EXPECT_TRUE(PixelIs(bmp, first.x, first.y, clBlack)) << q.Name << " " << r;
      EXPECT_TRUE(PixelIs(bmp, last.x, last.y, clWhite)) << q.Name << " " << r;
      // The arc reaches a north or south end sideways and an east or west end vertically, so only
      // one term is non-zero. East to north in the 21 x 21 box ends at (10, 0), and the pixel
      // before it is (11, 0).
      EXPECT_TRUE(PixelIs(bmp, last.x + q.qx * (q.ey != 0), last.y + q.qy * (q.ex != 0), clBlack))
          << q.Name << " " << r << ": the pixel before the last";
    }
  // A full turn leaves out the one closing pixel.
  SetUp();
  c->Brush()->SetStyle(bsClear);
  c->Ellipse(0, 0, 21, 21);
  const int ring = CountColor(bmp, clBlack);
  SetUp();
  // Both radials point east from the centre (10, 10), so first and last pixel coincide at (20,
  // 10), and that one stays white.
  c->Arc(0, 0, 21, 21, 30, 10, 30, 10);
  EXPECT_EQ(CountColor(bmp, clBlack), ring - 1);
  EXPECT_TRUE(PixelIs(bmp, 20, 10, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 20, 9, clBlack));
  EXPECT_TRUE(PixelIs(bmp, 20, 11, clBlack));
}

TEST_F(ShapeTest, DashPatternsOfTheSystem) {
  struct Case {
    TPenStyle style;
    std::vector<int> runs;
  };
  // Run lengths in pixels, line and gap in turn, starting with line. Each list goes on into the
  // next repeat: psDashDot repeats after 9 + 6 + 3 + 6 = 24 pixels, and the final 9 is its first
  // dash again.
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
  // Dots cover x = 0..2 and 6..8 with a gap at 3..5, so 4 lies in a gap and 7 on a dot.
  EXPECT_TRUE(PixelIs(bmp, 4, 5, clRed));
  EXPECT_TRUE(PixelIs(bmp, 7, 5, clBlack));
}

TEST_F(ShapeTest, WidePensHaveRoundCaps) {
  c->Pen()->SetWidth(5);
  c->MoveTo(20, 20);
  c->LineTo(40, 20);
  // Five rows centred on y = 20. Column 40 is included: unlike the one-pixel line, a wide one does
  // cover its end point.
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
  // The strips start and stop 2 pixels short of the corners, so nothing is claimed about the
  // corner pixels.
  EXPECT_TRUE(AreaIs(bmp, {12, 10, 38, 14}, clBlack));
  EXPECT_TRUE(AreaIs(bmp, {10, 12, 14, 28}, clBlack));
  EXPECT_TRUE(AreaIs(bmp, {14, 14, 36, 26}, clRed));
}

TEST_F(ShapeTest, HatchedBrushLeavesGapsAlone) {
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetStyle(bsHorizontal);
  c->Rectangle(0, 0, 16, 16);
  EXPECT_EQ(CountColor(bmp, clRed), 2 * 15);  // without a pen the fill is 15 x 15
  c->Brush()->SetStyle(bsCross);
  c->Rectangle(0, 0, 16, 16);
  // Two rows and two columns of 15 pixels meet in 4 shared ones: 56. The earlier rows were not
  // cleared, so the count also needs the cross pattern to put its rows in the same place.
  EXPECT_EQ(CountColor(bmp, clRed), 2 * 15 + 2 * 15 - 4);
}

TEST_F(ShapeTest, ClipRectangleAndRegion) {
  c->SetClipRect({10, 10, 20, 20});
  c->FillRect({0, 0, 64, 64});
  EXPECT_EQ(DrawnBox(bmp, clWhite), Rect(10, 10, 20, 20));
  EXPECT_EQ(c->Pixels(5, 5), -1);  // outside the clip reads as invalid
  EXPECT_EQ(c->ClipRect(), Rect(10, 10, 20, 20));

  // Overlapping rectangles of a region draw their common pixels once.
  c->SelectClipRgn(nullptr);
  // The clip had to be lifted first, or only the old 10 x 10 window would turn black.
  Clear(bmp, clBlack);
  TRegion rgn{{0, 0, 20, 20}, {10, 10, 30, 30}};
  c->SelectClipRgn(&rgn);
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmXor);
  c->Brush()->SetColor(clWhite);
  c->Rectangle(0, 0, 64, 64);
  // Inside both rectangles; painting it once per rectangle would have turned it black again.
  EXPECT_TRUE(PixelIs(bmp, 15, 15, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 25, 25, clWhite));
  EXPECT_TRUE(PixelIs(bmp, 25, 5, clBlack));
  // Two squares of 400 pixels less their 10 x 10 overlap give 700.
  EXPECT_EQ(CountColor(bmp, clWhite), 400 + 400 - 100);

  c->SelectClipRgn(nullptr);
  c->Pen()->SetMode(pmCopy);
  c->FillRect({0, 0, 64, 64});
  EXPECT_EQ(CountColor(bmp, clWhite), 64 * 64);
}

TEST_F(ShapeTest, AttachedCanvasDrawsWithOriginAndBounds) {
  TCanvas child;
  TRect bounds{20, 20, 40, 30};
  // The child's (0, 0) falls on bitmap pixel (20, 20), while the bounds are given in bitmap
  // coordinates. The child reports its clip in its own coordinates, so {20, 20, 40, 30} reads as
  // (0, 0, 20, 10).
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
  // fsBorder spreads over any colour until it meets black; fsSurface further down spreads only
  // while it finds lime. Both must stop at the one-pixel frame.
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
  // One pair per drawing call, with the closing event before the next call opens its own.
  EXPECT_EQ(log, "<><>");
}

}  // namespace
}  // namespace korvan
