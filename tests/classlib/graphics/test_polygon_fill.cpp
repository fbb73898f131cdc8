// Polygon fill against its rule, pixel by pixel, on many random polygons: a pixel is filled when
// its integer point (x, y) lies inside by the alternate rule, edges on the left and top in, on
// the right and bottom out. The rule is worked out here the slow way, edge by edge for each
// pixel, in wide integers, so any edge walk the canvas uses must agree with it exactly.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/graphics/graphics.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::Clear;
using test::PixelAt;

constexpr int kW = 64, kH = 48;

// Whether the integer point (x, y) lies inside: an odd number of the edges that cover row y
// (rows min(a.y, b.y) .. max(a.y, b.y) - 1) cross it at or left of x.
bool Inside(const std::vector<TPoint>& pts, long long x, long long y) {
  bool in = false;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
    if (a.y == b.y) continue;
    if (b.y < a.y) std::swap(a, b);
    if (y < a.y || y >= b.y) continue;
    // a.x + (y - a.y) * dx / dy <= x, with dy > 0
    const __int128 lhs = static_cast<__int128>(y - a.y) * (static_cast<long long>(b.x) - a.x);
    const __int128 rhs = static_cast<__int128>(x - a.x) * (static_cast<long long>(b.y) - a.y);
    if (lhs <= rhs) in = !in;
  }
  return in;
}

std::string Describe(const std::vector<TPoint>& pts) {
  std::ostringstream s;
  s << pts.size() << " points:";
  for (TPoint p : pts) s << " (" << p.x << "," << p.y << ")";
  return s.str();
}

// Random polygons of the kinds that stress an edge walk.
class TPolygonSource {
 public:
  explicit TPolygonSource(unsigned seed) : FRandom(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRandom); }

  // Points around a centre by increasing angle: convex for a fixed radius, concave (a star)
  // for a radius of its own per point.
  std::vector<TPoint> Around(bool convex) {
    const int n = Int(3, 14);
    const double cx = Int(-10, kW + 10), cy = Int(-10, kH + 10);
    const double rx = Int(1, 50), ry = Int(1, 40);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(std::uniform_real_distribution<double>(0, 6.2831853)(FRandom));
    std::sort(angles.begin(), angles.end());
    std::vector<TPoint> pts;
    for (double a : angles) {
      const double k = convex ? 1.0 : std::uniform_real_distribution<double>(0.2, 1.0)(FRandom);
      pts.push_back({static_cast<int>(std::lround(cx + k * rx * std::cos(a))),
                     static_cast<int>(std::lround(cy + k * ry * std::sin(a)))});
    }
    if (Int(0, 1)) std::reverse(pts.begin(), pts.end());
    return pts;
  }

  // Anywhere, crossing itself as it likes; many points give many crossings per row.
  std::vector<TPoint> Scribble(int most) {
    const int n = Int(3, most);
    std::vector<TPoint> pts;
    for (int i = 0; i < n; ++i) pts.push_back({Int(-20, kW + 20), Int(-20, kH + 20)});
    return pts;
  }

  // Vertices on a coarse grid: many of them and many crossings fall exactly on pixels.
  std::vector<TPoint> OnGrid() {
    const int n = Int(3, 10), step = Int(1, 8);
    std::vector<TPoint> pts;
    for (int i = 0; i < n; ++i) pts.push_back({Int(-1, kW / step + 1) * step, Int(-1, kH / step + 1) * step});
    return pts;
  }

  // Collinear points (on an edge, repeated) and horizontal and vertical edges put in.
  std::vector<TPoint> Straightened(std::vector<TPoint> pts) {
    std::vector<TPoint> out;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
      out.push_back(a);
      switch (Int(0, 5)) {
        case 0: out.push_back(a); break;                                // repeated
        case 1: out.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2}); break;  // near the edge
        case 2:
          if ((b.x - a.x) % 2 == 0 && (b.y - a.y) % 2 == 0)
            out.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});  // on it
          break;
        case 3: out.push_back({b.x, a.y}); break;  // a horizontal, then a vertical edge
        case 4: out.push_back({a.x, b.y}); break;  // a vertical, then a horizontal edge
        default: break;
      }
    }
    return out;
  }

  // Some points far off the surface, as far as an int allows (some pixels of room kept for
  // the extent around the points).
  std::vector<TPoint> Huge() {
    constexpr int lo = INT_MIN + 8, hi = INT_MAX - 8;
    if (Int(0, 3) == 0) {  // an edge corner to corner: its crossings need more than 64 bits
      const TPoint a{Int(0, 1) ? lo : hi, lo}, b{a.x == lo ? hi : lo, hi};
      std::vector<TPoint> pts{a, b, {Int(-20, kW + 20), Int(-20, kH + 20)}};
      if (Int(0, 1)) pts.push_back({Int(-20, kW + 20), Int(-20, kH + 20)});
      if (Int(0, 1)) std::reverse(pts.begin(), pts.end());
      return pts;
    }
    std::vector<TPoint> pts = Int(0, 1) ? Around(Int(0, 1) != 0) : Scribble(8);
    const int far[] = {lo, -2000000000, -1000000007, -65536,
                       70000,        999999937,   2000000000,  hi};
    for (TPoint& p : pts) {
      if (Int(0, 2) == 0) p.x = far[Int(0, 7)];
      if (Int(0, 2) == 0) p.y = far[Int(0, 7)];
    }
    return pts;
  }

  // Nothing or almost nothing to fill.
  std::vector<TPoint> Degenerate() {
    const int x = Int(-5, kW + 5), y = Int(-5, kH + 5), dx = Int(-9, 9), dy = Int(-9, 9);
    switch (Int(0, 5)) {
      case 0: return {{x, y}};
      case 1: return {{x, y}, {x + dx, y + dy}};
      case 2: return {{x, y}, {x + dx, y + dy}, {x + 3 * dx, y + 3 * dy}, {x + 2 * dx, y + 2 * dy}};
      case 3: return {{x, y}, {x + 40, y}, {x + 10, y}, {x - 7, y}};  // one row
      case 4: return {{x, y}, {x, y + 30}, {x, y + 5}};               // one column
      default: return {{x, y}, {x, y}, {x, y}};
    }
  }

  std::vector<TPoint> Next() {
    switch (Int(0, 8)) {
      case 0: return Around(true);
      case 1: return Around(false);
      case 2: return Scribble(8);
      case 3: return Scribble(48);
      case 4: return OnGrid();
      case 5: return Straightened(Around(Int(0, 1) != 0));
      case 6: return Straightened(Scribble(8));
      case 7: return Huge();
      default: return Degenerate();
    }
  }

 private:
  std::mt19937 FRandom;
};

// Every pixel of the surface: `fill` where the point (x - o.x, y - o.y) is inside and the
// pixel lies in one of the clip rectangles, `back` elsewhere.
::testing::AssertionResult FilledByRule(TBitmap& bmp, const std::vector<TPoint>& pts, TColor fill,
                                       TColor back, const std::vector<TRect>& clips = {{0, 0, kW, kH}},
                                       TPoint o = {}) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      bool clipped = false;
      for (const TRect& r : clips) clipped = clipped || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
      const bool in = clipped && Inside(pts, x - o.x, y - o.y);
      const TColor want = ColorToRGB(in ? fill : back);
      if (PixelAt(bmp, x, y) != want) {
        test::DumpPng(bmp, test::CurrentTestName());
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") should be "
                                             << (in ? "filled" : "left") << "; " << Describe(pts);
      }
    }
  return ::testing::AssertionSuccess();
}

class PolygonFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c->Pen()->SetStyle(psClear);
    c->Brush()->SetColor(clRed);
  }
  // The surface all `back`, the canvas unclipped and its brush `fill` again.
  void Fresh(TColor back, TColor fill) {
    c->SelectClipRgn(nullptr);
    Clear(bmp, back);
    c->Brush()->SetColor(fill);
  }
  TBitmap bmp{kW, kH};
  TCanvas* c = bmp.Canvas();
};

// Straight to the surface (a copying mode, one clip rectangle). The first few go on a sheet
// for a person to look at.
TEST_F(PolygonFillTest, CopyFillsExactlyThePixelsOfTheRule) {
  TPolygonSource source(1401);
  TBitmap sheet(8 * (kW + 2), 4 * (kH + 2));
  Clear(sheet, clGray);
  for (int i = 0; i < 1500; ++i) {
    const std::vector<TPoint> pts = source.Next();
    Fresh(clWhite, clRed);
    c->Polygon(pts);
    ASSERT_TRUE(FilledByRule(bmp, pts, clRed, clWhite)) << "polygon " << i;
    if (i < 32) sheet.Canvas()->Draw((i % 8) * (kW + 2) + 1, (i / 8) * (kH + 2) + 1, &bmp);
  }
  test::DumpPng(sheet, "PolygonFill_random_sheet");
}

// Through the mask (a mode that reads the surface): XOR draws the rule's pixels once, and a
// second XOR takes each of them back.
TEST_F(PolygonFillTest, XorFillsThePixelsOfTheRuleAndTwiceRestores) {
  TPolygonSource source(1402);
  c->Pen()->SetMode(pmXor);
  for (int i = 0; i < 800; ++i) {
    const std::vector<TPoint> pts = source.Next();
    Fresh(clBlack, clWhite);
    c->Polygon(pts);
    ASSERT_TRUE(FilledByRule(bmp, pts, clWhite, clBlack)) << "polygon " << i;
    c->Polygon(pts);
    ASSERT_TRUE(FilledByRule(bmp, {}, clWhite, clBlack)) << "polygon " << i << " twice; " << Describe(pts);
  }
}

// A clip rectangle, a region of more rectangles than the surface path takes (the mask path for
// a copying mode), and a canvas whose origin is shifted.
TEST_F(PolygonFillTest, ClippedAndShiftedFillsKeepTheRule) {
  TPolygonSource source(1403);
  const std::vector<TRect> one{{7, 21, 50, 45}};
  std::vector<TRect> many;
  for (int k = 0; k < 10; ++k) many.push_back({k * 6, (k % 3) * 13, k * 6 + 4, (k % 3) * 13 + 20});
  TRegion manyRegion;
  for (const TRect& r : many) manyRegion.Add(r);
  TCanvas shifted;
  shifted.Attach(&bmp, {3, -4});
  shifted.Pen()->SetStyle(psClear);
  shifted.Brush()->SetColor(clBlue);
  for (int i = 0; i < 600; ++i) {
    const std::vector<TPoint> pts = source.Next();
    Fresh(clWhite, clRed);
    c->SetClipRect(one[0]);
    c->Polygon(pts);
    ASSERT_TRUE(FilledByRule(bmp, pts, clRed, clWhite, one)) << "polygon " << i << ", clip rectangle";

    Fresh(clWhite, clRed);
    c->SelectClipRgn(&manyRegion);
    c->Polygon(pts);
    ASSERT_TRUE(FilledByRule(bmp, pts, clRed, clWhite, many)) << "polygon " << i << ", clip region";

    Fresh(clWhite, clRed);
    shifted.Polygon(pts);
    ASSERT_TRUE(FilledByRule(bmp, pts, clBlue, clWhite, {{0, 0, kW, kH}}, {3, -4}))
        << "polygon " << i << ", shifted origin";
  }
}

}  // namespace
}  // namespace korvan
