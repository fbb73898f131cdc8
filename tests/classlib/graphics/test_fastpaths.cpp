// Every primitive, whatever shortcut the canvas takes for it, against the same primitive drawn
// the plain way: under a clip region of several rectangles, on a monochrome bitmap, and in XOR
// with wide and dashed pens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "classlib/graphics/graphics.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::Clear;
using test::PixelAt;
using test::PixelIs;
using test::SameAs;
using test::Snapshot;

constexpr int kW = 96;
constexpr int kH = 80;

void Noise(TBitmap& bmp) {
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      bmp.Canvas()->SetPixels(x, y, RGB(x * 7, y * 5, (x * y) & 0xFF));
}

// A black and white checker of 3-pixel squares.
void Checker(TBitmap& bmp) {
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      bmp.Canvas()->SetPixels(x, y, ((x / 3 + y / 3) & 1) ? clWhite : clBlack);
}

const TBitmap& Picture() {
  static TBitmap* bmp = [] {
    auto* b = new TBitmap(7, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) b->Canvas()->SetPixels(x, y, RGB(30 * x, 50 * y, 200 - 20 * x));
    b->Canvas()->SetPixels(0, 4, clLime);
    return b;
  }();
  return *bmp;
}

struct Primitive {
  const char* Name;
  std::function<void(TCanvas*)> Draw;
  bool Once = true;  // false: several calls that meet, so XOR meets some pixels twice
};

void Text(TCanvas* c) {
  c->Font()->SetName("Arial");
  c->Font()->SetSize(12);
  c->Font()->SetColor(0x2060E0);
}

// Short lines from points inside the clip rectangles and near the surface's edges, leaving
// them through every side.
void Stars(TCanvas* c) {
  for (TPoint p : {TPoint{20, 25}, TPoint{40, 30}, TPoint{60, 10}, TPoint{85, 70}, TPoint{92, 4}})
    for (int dx = -12; dx <= 12; dx += 6)
      for (int dy = -12; dy <= 12; dy += 6) {
        c->MoveTo(p.x, p.y);
        c->LineTo(p.x + dx, p.y + dy);
      }
}

// Curves of one- and two-pixel steps in every direction, as a plot draws them: each runs one
// way along its longer side, so that no two of its lines share a pixel, and the four lie
// apart.
void Curves(TCanvas* c) {
  unsigned seed = 12345;
  auto next = [&](int n) {  // 0..n-1
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % unsigned(n));
  };
  struct Run {
    TPoint From;
    bool Across;  // along x, else along y
    int Dir;
  };
  for (const Run r : {Run{{2, 10}, true, 1}, Run{{93, 30}, true, -1}, Run{{15, 44}, false, 1},
                      Run{{80, 79}, false, -1}}) {
    std::vector<TPoint> pts{r.From};
    TPoint p = r.From;
    for (int i = 0; i < 60; ++i) {
      const int along = 1 + next(2), side = next(2 * along + 1) - along;  // |side| <= along
      TPoint q = r.Across ? TPoint{p.x + r.Dir * along, p.y + side} : TPoint{p.x + side, p.y + r.Dir * along};
      if (q.x < 0 || q.x >= kW || q.y < (r.Across ? 0 : 44) || q.y >= kH) break;
      const int mid = r.Across ? r.From.y : r.From.x;
      int& drift = r.Across ? q.y : q.x;
      drift = std::clamp(drift, mid - 4, mid + 4);
      pts.push_back(q);
      p = q;
    }
    c->Polyline(pts);
  }
}

// Each draws across the whole test surface so that every clip rectangle cuts it.
std::vector<Primitive> Primitives() {
  return {
      {"short lines", Stars, false},
      {"short wide lines", [](TCanvas* c) { c->Pen()->SetWidth(3); Stars(c); }, false},
      {"short polylines",
       [](TCanvas* c) {
         for (TPoint p : {TPoint{20, 25}, TPoint{45, 35}, TPoint{90, 75}})
           c->Polyline({p, {p.x + 9, p.y}, {p.x + 9, p.y + 9}, {p.x - 9, p.y - 9}});
       }},
      {"horizontal line", [](TCanvas* c) { c->MoveTo(-3, 20); c->LineTo(kW + 3, 20); }},
      {"vertical line", [](TCanvas* c) { c->MoveTo(30, -2); c->LineTo(30, kH + 2); }},
      {"steep line", [](TCanvas* c) { c->MoveTo(5, 2); c->LineTo(60, 78); }},
      {"shallow line", [](TCanvas* c) { c->MoveTo(90, 3); c->LineTo(2, 50); }},
      {"wide line",
       [](TCanvas* c) { c->Pen()->SetWidth(5); c->MoveTo(4, 70); c->LineTo(90, 8); }},
      {"dashed line",
       [](TCanvas* c) { c->Pen()->SetStyle(psDash); c->MoveTo(0, 33); c->LineTo(95, 41); }},
      {"dotted line",
       [](TCanvas* c) { c->Pen()->SetStyle(psDot); c->MoveTo(0, 60); c->LineTo(95, 12); }},
      {"polyline", [](TCanvas* c) { c->Polyline({{2, 2}, {90, 30}, {10, 70}, {80, 75}, {50, 1}}); }},
      {"curve polylines", Curves},
      {"wide polyline",
       [](TCanvas* c) {
         c->Pen()->SetWidth(4);
         c->Polyline({{2, 2}, {90, 30}, {10, 70}, {80, 75}});
       }},
      {"polygon", [](TCanvas* c) { c->Polygon({{3, 3}, {92, 10}, {20, 76}, {70, 70}, {50, 2}}); }},
      {"rectangle", [](TCanvas* c) { c->Rectangle(4, 6, 90, 74); }},
      {"wide rectangle",
       [](TCanvas* c) { c->Pen()->SetWidth(3); c->Rectangle(4, 6, 90, 74); }},
      {"clear-pen rectangle", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Rectangle(4, 6, 90, 74); }},
      {"hatched rectangle",
       [](TCanvas* c) { c->Brush()->SetStyle(bsDiagCross); c->Rectangle(4, 6, 90, 74); }},
      {"ellipse", [](TCanvas* c) { c->Ellipse(2, 3, 93, 77); }},
      {"wide ellipse", [](TCanvas* c) { c->Pen()->SetWidth(4); c->Ellipse(2, 3, 93, 77); }},
      {"round rectangle", [](TCanvas* c) { c->RoundRect(2, 3, 93, 77, 30, 20); }},
      {"pie", [](TCanvas* c) { c->Pie(2, 3, 93, 77, 95, 10, 0, 60); }},
      {"clear-pen pie", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Pie(2, 3, 93, 77, 0, 0, 95, 79); }},
      {"arc", [](TCanvas* c) { c->Arc(93, 77, 2, 3, 0, 40, 95, 40); }},
      {"chord", [](TCanvas* c) { c->Chord(2, 3, 93, 77, 95, 70, 0, 10); }},
      {"fill", [](TCanvas* c) { c->FillRect({-5, 5, kW + 5, 70}); }},
      {"frame", [](TCanvas* c) { c->FrameRect({1, 2, 94, 78}); }},
      {"pixels",
       [](TCanvas* c) {
         for (int i = 0; i < kW; ++i) c->SetPixels(i, (i * 7) % kH, RGB(i, 255 - i, 77));
       }},
      {"opaque text", [](TCanvas* c) { Text(c); c->TextOut(-4, 20, "Wide label 0123"); }},
      {"clear text",
       [](TCanvas* c) { Text(c); c->Brush()->SetStyle(bsClear); c->TextOut(-4, 20, "Wide label 0123"); }},
      {"text rect",
       [](TCanvas* c) { Text(c); c->TextRect({10, 15, 85, 30}, 2, 12, "Wide label 0123"); }},
      {"turned text",
       [](TCanvas* c) { Text(c); c->Font()->SetOrientation(900); c->TextOut(25, 78, "Upwards 42"); }},
      {"draw", [](TCanvas* c) { for (int x = -3; x < kW; x += 8) c->Draw(x, x % 70, &Picture()); }},
      {"stretch draw", [](TCanvas* c) { c->StretchDraw({-4, -3, 93, 79}, &Picture()); }},
      {"copy rect",
       [](TCanvas* c) {
         TBitmap src(const_cast<TBitmap&>(Picture()).Width(), Picture().Height());
         src.Assign(Picture());
         c->CopyRect({0, 0, kW, kH}, src.Canvas(), {0, 0, 7, 5});
       }},
      {"transparent draw",
       [](TCanvas* c) {
         TBitmap b;
         b.Assign(Picture());
         b.SetTransparent(true);
         c->StretchDraw({3, 2, 90, 75}, &b);
       }},
      {"shrinking copy rect",
       [](TCanvas* c) {
         TBitmap src(40, 30);
         Noise(src);
         c->CopyRect({4, 3, 90, 20}, src.Canvas(), {0, 0, 40, 30});
         c->CopyRect({4, 30, 30, 78}, src.Canvas(), {0, 0, 40, 30});
       }},
      {"mirrored blit",
       [](TCanvas* c) {
         TBitmap b;
         b.Assign(Picture());
         c->StretchBlt({93, 77, 2, 3}, b.Canvas(), {0, 0, 7, 5}, c->CopyMode());
       }},
      {"copy within the surface",
       [](TCanvas* c) { c->CopyRect({10, 8, kW, kH}, c, {0, 0, kW - 10, kH - 8}); }},
      {"brush copy",
       [](TCanvas* c) { c->BrushCopy({1, 1, 95, 76}, &Picture(), {0, 0, 7, 5}, clLime); }},
      {"pattern blit", [](TCanvas* c) { c->BitBlt(-2, 4, kW, 70, nullptr, 0, 0, cmPatInvert); }},
  };
}

struct Mode {
  const char* Name;
  TPenMode Pen;
  TCopyMode Copy;
};
const Mode kModes[] = {{"copy", pmCopy, cmSrcCopy}, {"xor", pmXor, cmSrcInvert}, {"mask", pmMask, cmSrcAnd}};

void Prepare(TCanvas* c, const Mode& m) {
  c->Pen()->SetColor(0x55AA3C);
  c->Pen()->SetMode(m.Pen);
  c->Brush()->SetColor(0xC03390);
  c->SetCopyMode(m.Copy);
}

TEST(FastPathTest, AClipRegionOfSeveralRectanglesKeepsExactlyTheUnclippedPixelsInside) {
  // Disjoint, overlapping, one pixel wide, and one running off the surface.
  const TRegion region{{5, 5, 25, 30}, {15, 20, 50, 40}, {60, 0, 61, kH}, {70, 50, kW + 20, kH + 20}};
  auto inside = [&](int x, int y) {
    for (const TRect& r : region.Rects())
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
    return false;
  };
  for (const Mode& m : kModes)
    for (const Primitive& p : Primitives()) {
      TBitmap plain(kW, kH), clipped(kW, kH);
      Noise(plain);
      Noise(clipped);
      const auto before = Snapshot(clipped);
      Prepare(plain.Canvas(), m);
      Prepare(clipped.Canvas(), m);
      p.Draw(plain.Canvas());
      ASSERT_NE(Snapshot(plain), before) << p.Name << ", " << m.Name << " draws nothing";
      clipped.Canvas()->SelectClipRgn(&region);
      p.Draw(clipped.Canvas());
      int wrong = 0;
      for (int y = 0; y < kH && !wrong; ++y)
        for (int x = 0; x < kW && !wrong; ++x) {
          const TColor want = inside(x, y) ? PixelAt(plain, x, y) : before[y * kW + x];
          if (PixelAt(clipped, x, y) != want) {
            ++wrong;
            EXPECT_TRUE(PixelIs(clipped, x, y, want)) << p.Name << ", " << m.Name;
          }
        }
    }
}

TEST(FastPathTest, AMonochromeBitmapShowsTheColourResultMappedToBlackOrWhite) {
  for (const Mode& m : kModes)
    for (const Primitive& p : Primitives()) {
      if (!p.Once && m.Pen != pmCopy) continue;  // mapped after each call, not once at the end
      TBitmap colour(kW, kH), mono(kW, kH);
      Checker(colour);
      Checker(mono);
      mono.SetMonochrome(true);
      Prepare(colour.Canvas(), m);
      Prepare(mono.Canvas(), m);
      p.Draw(colour.Canvas());
      p.Draw(mono.Canvas());
      colour.SetMonochrome(true);  // maps every pixel
      EXPECT_TRUE(SameAs(mono, Snapshot(colour))) << p.Name << ", " << m.Name;
    }
}

// With the pen, the brush and the font all white over black, XOR marks exactly the pixels that
// copying marks when each pixel is drawn once per call; a pixel drawn twice turns black again.
TEST(FastPathTest, XorOverBlackMarksThePixelsCopyMarks) {
  for (const Primitive& p : Primitives()) {
    const std::string name = p.Name;
    if (!p.Once || name.find("text") != std::string::npos || name.find("draw") != std::string::npos ||
        name.find("copy") != std::string::npos || name == "pattern blit" || name == "pixels")
      continue;  // colours of their own
    for (bool fill : {false, true}) {
      auto run = [&](TBitmap& bmp, TPenMode mode) {
        Clear(bmp, clBlack);
        TCanvas* c = bmp.Canvas();
        c->Pen()->SetColor(clWhite);
        c->Pen()->SetMode(mode);
        // The outline alone, or the fill alone: the two may share pixels.
        if (fill) {
          c->Pen()->SetStyle(psClear);
          c->Brush()->SetColor(clWhite);
        } else {
          c->Brush()->SetStyle(bsClear);
        }
        p.Draw(c);
      };
      TBitmap copy(kW, kH), xored(kW, kH);
      run(copy, pmCopy);
      run(xored, pmXor);
      if (fill && name == "frame") continue;  // the frame is the brush whatever the pen
      TBitmap black(kW, kH);
      Clear(black, clBlack);
      const bool ink = fill ? name.find("line") == std::string::npos && name != "arc"
                            : name.rfind("clear-pen", 0) != 0 && name != "fill" && name != "frame";
      if (ink) {
        ASSERT_NE(Snapshot(copy), Snapshot(black)) << name << (fill ? ", fill" : ", outline");
      }
      EXPECT_TRUE(SameAs(xored, Snapshot(copy))) << name << (fill ? ", fill" : ", outline");
    }
  }
}

}  // namespace
}  // namespace korvan
