// The sixteen mix modes on pen and brush, and XOR drawing that restores every pixel.
#include <gtest/gtest.h>

#include <functional>

#include "classlib/graphics/graphics.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::Clear;
using test::PixelIs;
using test::SameAs;
using test::Snapshot;

// The top digits, 3 over A, are 0011 over 1010 in binary and already hold all four pairings of a
// pen bit with a destination bit. The sixteen modes therefore give sixteen different results, and
// no mode can pass for another. Xor, for example, gives 0x9090F6.
constexpr TColor kPen = 0x30C090;
constexpr TColor kDst = 0xA05066;

// In the table Merge is a bitwise or, Mask is an and, and the place of Not tells which operand is
// inverted: pmMaskPenNot takes the pen and the inverted destination, giving 0x108090, while
// pmMaskNotPen inverts the pen instead.
struct ModeCase {
  TPenMode mode;
  TColor result;  // of kPen over kDst
};

// Written out from the definitions P, D -> result on each of the 24 colour bits.
const ModeCase kModes[] = {
    {pmBlack, 0x000000},
    {pmWhite, 0xFFFFFF},
    {pmNop, kDst},
    {pmNot, ~kDst & 0xFFFFFF},
    {pmCopy, kPen},
    {pmNotCopy, ~kPen & 0xFFFFFF},
    {pmMergePenNot, (kPen | ~kDst) & 0xFFFFFF},
    {pmMaskPenNot, kPen & ~kDst & 0xFFFFFF},
    {pmMergeNotPen, (~kPen | kDst) & 0xFFFFFF},
    {pmMaskNotPen, ~kPen & kDst & 0xFFFFFF},
    {pmMerge, kPen | kDst},
    {pmNotMerge, ~(kPen | kDst) & 0xFFFFFF},
    {pmMask, kPen & kDst},
    {pmNotMask, ~(kPen & kDst) & 0xFFFFFF},
    {pmXor, kPen ^ kDst},
    {pmNotXor, ~(kPen ^ kDst) & 0xFFFFFF},
};

TEST(MixModeTest, PenLinesMixWithTheDestination) {
  for (const ModeCase& m : kModes) {
    // A new bitmap per mode, because the result depends on what the destination held before.
    TBitmap bmp(20, 20);
    Clear(bmp, kDst);
    TCanvas* c = bmp.Canvas();
    c->Pen()->SetColor(kPen);
    c->Pen()->SetMode(m.mode);
    c->MoveTo(2, 10);
    c->LineTo(18, 10);
    EXPECT_TRUE(PixelIs(bmp, 10, 10, m.result)) << "mode " << m.mode;
    // The row just above the line must keep its colour, so the pen stays one pixel wide in every
    // mode.
    EXPECT_TRUE(PixelIs(bmp, 10, 9, kDst)) << "mode " << m.mode;
  }
}

TEST(MixModeTest, BrushFillsMixWithTheDestination) {
  for (const ModeCase& m : kModes) {
    TBitmap bmp(20, 20);
    Clear(bmp, kDst);
    TCanvas* c = bmp.Canvas();
    // With the outline switched off only the fill reaches the surface. The mode still comes from
    // the pen, which has no colour of its own to add here: brush fills obey the pen's mode too.
    c->Pen()->SetStyle(psClear);
    c->Pen()->SetMode(m.mode);
    c->Brush()->SetColor(kPen);
    c->Rectangle(2, 2, 18, 18);
    EXPECT_TRUE(PixelIs(bmp, 10, 10, m.result)) << "mode " << m.mode;
    EXPECT_TRUE(PixelIs(bmp, 1, 10, kDst)) << "mode " << m.mode;
  }
}

// Every way a primitive reaches the surface (single pixels, runs of a line, wide and dashed
// strokes, spans of a fill) mixes alike: each pixel touched holds the mode's result.
TEST(MixModeTest, EveryPrimitiveMixesEachPixelItTouches) {
  using Draw = std::function<void(TCanvas*)>;
  // Each entry sets only what is special about its shape. Colours and mode come from the loop
  // below, on a fresh canvas each time, so no style leaks into the next shape.
  const std::pair<const char*, Draw> shapes[] = {
      {"one-pixel fill", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Rectangle(5, 5, 7, 7); }},
      {"steep line", [](TCanvas* c) { c->MoveTo(3, 1); c->LineTo(12, 28); }},
      {"wide line", [](TCanvas* c) { c->Pen()->SetWidth(4); c->MoveTo(3, 3); c->LineTo(27, 20); }},
      {"dashed line",
       [](TCanvas* c) { c->Pen()->SetStyle(psDash); c->MoveTo(0, 15); c->LineTo(30, 15); }},
      {"polyline", [](TCanvas* c) { c->Polyline({{2, 2}, {28, 6}, {4, 27}}); }},
      {"clear-brush ellipse", [](TCanvas* c) { c->Brush()->SetStyle(bsClear); c->Ellipse(2, 2, 28, 24); }},
      {"clear-pen ellipse", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Ellipse(2, 2, 28, 24); }},
      {"clear-pen pie",
       [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Pie(2, 2, 28, 28, 30, 0, 0, 30); }},
      {"clear-pen polygon",
       [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Polygon({{1, 1}, {28, 9}, {9, 28}}); }},
      {"hatched rectangle",
       [](TCanvas* c) {
         // The gaps between the hatch lines may not take a colour of their own: the loop below
         // accepts either the untouched destination or the mode's result.
         c->Pen()->SetStyle(psClear);
         c->Brush()->SetStyle(bsCross);
         c->Rectangle(2, 2, 28, 28);
       }},
  };
  for (const ModeCase& m : kModes)
    for (const auto& [name, draw] : shapes) {
      TBitmap bmp(30, 30);
      Clear(bmp, kDst);
      TCanvas* c = bmp.Canvas();
      c->Pen()->SetColor(kPen);
      c->Pen()->SetMode(m.mode);
      // Pen and brush share one colour, so outline and fill pixels have the same expected result
      // and need not be told apart.
      c->Brush()->SetColor(kPen);
      draw(c);
      int touched = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
          const TColor got = test::PixelAt(bmp, x, y);
          // A pixel still equal to kDst counts as untouched. This lets the loop do without the
          // exact outline of each shape, which other tests check.
          if (got == kDst) continue;
          ++touched;
          if (got != m.result) {
            EXPECT_TRUE(PixelIs(bmp, x, y, m.result)) << name << ", mode " << m.mode;
            // The break leaves only the inner loop; setting y to 30 ends the outer one as well, so
            // each shape and mode reports one bad pixel at most.
            y = 30;
            break;
          }
        }
      // Under pmNop the result is kDst itself and nothing can count as touched. In every other
      // mode a shape that draws nothing would otherwise pass unnoticed.
      if (m.result != kDst) {
        EXPECT_GT(touched, 0) << name << ", mode " << m.mode;
      }
    }
}

TEST(MixModeTest, SystemColoursResolveBeforeMixing) {
  TBitmap bmp(10, 10);
  // Xor with black leaves the pen colour as it is, so the pixel shows directly what the system
  // colour was resolved to. Mixing its raw index instead would give another value.
  Clear(bmp, clBlack);
  bmp.Canvas()->Pen()->SetColor(clBtnFace);
  bmp.Canvas()->Pen()->SetMode(pmXor);
  bmp.Canvas()->MoveTo(0, 5);
  bmp.Canvas()->LineTo(9, 5);
  EXPECT_TRUE(PixelIs(bmp, 4, 5, 0xC0C0C0));
}

// A background where every pixel differs from its neighbours.
void Noise(TBitmap& bmp) {
  // On a plain background a pixel put back with its neighbour's value would look right; here it
  // shows.
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      bmp.Canvas()->SetPixels(x, y, RGB(x * 7, y * 5, (x * y) & 0xFF));
}

TEST(XorRestoreTest, DrawingTwiceInXorRestoresEveryPixel) {
  using Draw = std::function<void(TCanvas*)>;
  // Xor is its own inverse, (d ^ p) ^ p = d, so a second identical draw must bring back the
  // background. That holds only if both draws touch the same pixels with the same values, and the
  // shapes are picked for the places where this is hard: joins, dashes, crossings, shared edges of
  // outline and fill.
  const std::pair<const char*, Draw> cases[] = {
      {"line", [](TCanvas* c) { c->MoveTo(3, 5); c->LineTo(70, 41); }},
      {"wide line", [](TCanvas* c) { c->Pen()->SetWidth(3); c->MoveTo(3, 60); c->LineTo(70, 5); }},
      {"dotted line over a solid brush",
       [](TCanvas* c) { c->Pen()->SetStyle(psDot); c->MoveTo(0, 30); c->LineTo(79, 33); }},
      {"polyline, crossing itself",
       [](TCanvas* c) { c->Polyline({{5, 5}, {60, 50}, {60, 5}, {5, 50}, {5, 5}, {30, 70}}); }},
      {"polygon with repeated points",
       [](TCanvas* c) {
         // Repeated points give edges of no length, and the last point equals the first, so the
         // closing edge has no length either.
         c->Polygon({{10, 10}, {70, 12}, {70, 12}, {40, 60}, {40, 60}, {10, 10}});
       }},
      {"polygon, no brush",
       [](TCanvas* c) { c->Brush()->SetStyle(bsClear); c->Polygon({{2, 2}, {50, 70}, {77, 3}}); }},
      {"rectangle", [](TCanvas* c) { c->Rectangle(5, 5, 60, 40); }},
      {"ellipse", [](TCanvas* c) { c->Ellipse(5, 5, 66, 47); }},
      {"round rectangle", [](TCanvas* c) { c->RoundRect(5, 5, 66, 47, 20, 12); }},
      {"pie", [](TCanvas* c) { c->Pie(5, 5, 66, 66, 70, 10, 0, 40); }},
      {"pie, even box", [](TCanvas* c) { c->Pie(4, 4, 64, 50, 70, 10, 0, 40); }},
      {"pie with equal radials", [](TCanvas* c) { c->Pie(5, 5, 66, 66, 70, 10, 70, 10); }},
      {"chord", [](TCanvas* c) { c->Chord(5, 5, 66, 60, 0, 10, 70, 40); }},
      {"arc", [](TCanvas* c) { c->Arc(5, 5, 66, 60, 70, 10, 0, 40); }},
      {"full-turn arc", [](TCanvas* c) { c->Arc(5, 5, 66, 60, 70, 30, 70, 30); }},
      {"clear-pen rectangle", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Rectangle(5, 5, 60, 40); }},
      {"clear-pen round rectangle",
       [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->RoundRect(5, 5, 66, 47, 20, 12); }},
      {"clear-pen ellipse", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Ellipse(5, 5, 66, 47); }},
      {"clear-pen pie", [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Pie(5, 5, 66, 66, 70, 10, 0, 40); }},
      {"clear-pen chord",
       [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Chord(5, 5, 66, 60, 0, 10, 70, 40); }},
      {"clear-pen polygon",
       [](TCanvas* c) { c->Pen()->SetStyle(psClear); c->Polygon({{2, 2}, {50, 70}, {77, 3}}); }},
      {"text", [](TCanvas* c) {
         c->Font()->SetName("Arial");
         c->Font()->SetSize(14);
         // Text takes its colour from the font and not from the pen, yet it has to follow the
         // pen's Xor mode like the other shapes.
         c->Font()->SetColor(clYellow);
         c->TextOut(4, 4, "XOR text");
       }},
  };
  for (const auto& [name, draw] : cases) {
    TBitmap bmp(80, 72);
    Noise(bmp);
    // Taken after the noise is drawn and before the mode changes, so it holds exactly what the
    // second draw must restore.
    auto before = Snapshot(bmp);
    TCanvas* c = bmp.Canvas();
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetColor(0x55AAFF);
    c->Brush()->SetColor(0x3377CC);
    draw(c);
    // A shape that drew nothing would restore the background trivially, so the first draw has to
    // leave a mark.
    EXPECT_NE(Snapshot(bmp), before) << name;
    draw(c);
    EXPECT_TRUE(SameAs(bmp, before)) << name;
  }
}

// Drawing twice also cancels a pixel hit twice within one draw, so that case needs a test of its
// own. White over black in Xor turns white after one hit and black again after two. The corners
// are checked because two edges meet there and both could draw the shared point.
TEST(XorRestoreTest, EveryOutlinePixelIsDrawnOncePerPrimitive) {
  TBitmap bmp(40, 40);
  Clear(bmp, clBlack);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  // Without this the fill could hit the corner pixels too and blur the count of hits by the
  // outline.
  c->Brush()->SetStyle(bsClear);
  const std::vector<TPoint> pts{{5, 5}, {30, 5}, {30, 30}, {5, 30}};
  c->Polygon(pts);
  for (TPoint p : pts) EXPECT_TRUE(PixelIs(bmp, p.x, p.y, clWhite));
}

}  // namespace
}  // namespace korvan
