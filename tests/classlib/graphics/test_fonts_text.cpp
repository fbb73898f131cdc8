// Pen, brush and font properties, font matching and text output.
#include <gtest/gtest.h>

#include <functional>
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

TEST(FontTest, SizeAndHeightConvertAt96Dpi) {
  struct Case {
    int size, height;
  };
  const Case sizeToHeight[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {-15, 20}};
  for (const Case& c : sizeToHeight) {
    TFont f;
    f.SetSize(c.size);
    EXPECT_EQ(f.Height(), c.height) << "size " << c.size;
  }
  const Case heightToSize[] = {{14, -18}, {8, -11}, {-15, 20}, {9, -12}};
  for (const Case& c : heightToSize) {
    TFont f;
    f.SetHeight(c.height);
    EXPECT_EQ(f.Size(), c.size) << "height " << c.height;
  }
}

TEST(FontTest, AnotherResolutionKeepsTheSizeInPoints) {
  struct Case {
    int ppi, size, height;
  };
  const Case cases[] = {{96, 10, -13}, {300, 10, -42}, {300, 8, -33}, {72, 12, -12}, {600, 10, -83}};
  for (const Case& c : cases) {
    TFont f;
    f.SetSize(c.size);
    f.SetPixelsPerInch(c.ppi);  // after the size: the size stays
    EXPECT_EQ(f.Height(), c.height) << c.ppi << " ppi";
    EXPECT_EQ(f.Size(), c.size) << c.ppi << " ppi";
    TFont g;
    g.SetPixelsPerInch(c.ppi);
    g.SetSize(c.size);
    EXPECT_EQ(g.Height(), c.height) << c.ppi << " ppi, size set after";
  }
}

TEST(FontTest, AssignKeepsTheTargetResolution) {
  struct Case {
    int sourcePpi, sourceHeight, targetPpi, height;
  };
  const Case cases[] = {
      {96, -13, 96, -13},   // same resolution: the pixel height, exactly
      {96, 14, 96, 14},     // a cell height stays a cell height
      {96, -13, 300, -42},  // 10 pt on screen prints at 10 pt
      {300, -42, 96, -13},
      {96, 14, 300, 46},    // -11 pt by the cell height
  };
  for (const Case& c : cases) {
    TFont source, target;
    source.SetPixelsPerInch(c.sourcePpi);
    source.SetHeight(c.sourceHeight);
    source.SetName("Courier New");
    target.SetPixelsPerInch(c.targetPpi);
    int changes = 0;
    target.OnChange = [&](TObject*) { ++changes; };
    target.Assign(source);
    EXPECT_EQ(target.PixelsPerInch(), c.targetPpi);
    EXPECT_EQ(target.Height(), c.height) << c.sourcePpi << " -> " << c.targetPpi;
    EXPECT_EQ(target.Size(), source.Size()) << c.sourcePpi << " -> " << c.targetPpi;
    EXPECT_EQ(target.Name(), "Courier New");
    EXPECT_EQ(changes, 1);
  }
}

TEST(GraphicsObjectTest, OnChangeFollowsEveryRealChange) {
  int n = 0;
  TFont f;
  f.OnChange = [&](TObject*) { ++n; };
  f.SetSize(12);
  f.SetSize(12);
  f.SetName("Courier New");
  f.SetStyle({fsBold, fsItalic});
  f.SetColor(clRed);
  f.SetOrientation(900);
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(f.Style().Contains(fsItalic));
  EXPECT_FALSE(f.Style().Contains(fsUnderline));

  TPen p;
  int pn = 0;
  p.OnChange = [&](TObject*) { ++pn; };
  p.SetWidth(0);  // already the smallest width
  p.SetMode(pmXor);
  EXPECT_EQ(p.Width(), 1);
  EXPECT_EQ(pn, 1);
}

TEST(GraphicsObjectTest, GivingAClearBrushAColourMakesItSolid) {
  TBrush b;
  b.SetStyle(bsClear);
  b.SetColor(clWhite);  // the same colour still switches the style
  EXPECT_EQ(b.Style(), bsSolid);
  b.SetStyle(bsCross);
  b.SetColor(clRed);
  EXPECT_EQ(b.Style(), bsCross);
}

TEST(FontMatchingTest, WindowsFaceNamesMeasureLikeTheLiberationFaces) {
  struct Case {
    const char* name;
    const char* liberation;
  };
  const Case cases[] = {{"Arial", "Liberation Sans"},
                        {"Courier New", "Liberation Mono"},
                        {"Times New Roman", "Liberation Serif"}};
  const std::string sample = "The quick brown fox 0123456789";
  TBitmap bmp(10, 10);
  TCanvas* c = bmp.Canvas();
  for (const Case& k : cases) {
    c->Font()->SetName(k.liberation);
    c->Font()->SetSize(12);
    TSize want = c->TextExtent(sample);
    c->Font()->SetName(k.name);
    EXPECT_EQ(c->TextExtent(sample), want) << k.name;
  }
  c->Font()->SetName("Courier New");
  EXPECT_EQ(c->TextWidth("iiii"), c->TextWidth("WWWW"));
  c->Font()->SetName("Arial");
  EXPECT_LT(c->TextWidth("iiii"), c->TextWidth("WWWW"));
}

TEST(FontMatchingTest, NegativeHeightIsEmPositiveIsCell) {
  TBitmap bmp(10, 10);
  TCanvas* c = bmp.Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-20);
  int cellOfEm20 = c->TextHeight("Wg");
  EXPECT_GT(cellOfEm20, 20);  // internal leading on top of the em
  c->Font()->SetHeight(20);
  EXPECT_NEAR(c->TextHeight("Wg"), 20, 1);
  c->Font()->SetHeight(cellOfEm20);
  EXPECT_EQ(c->TextHeight("Wg"), cellOfEm20);
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear(bmp, clWhite);
    c->Font()->SetName("Arial");
    c->Font()->SetSize(12);
    c->Font()->SetColor(clBlack);
  }
  TBitmap bmp{120, 60};
  TCanvas* c = bmp.Canvas();
};

TEST_F(TextTest, OpaqueTextFillsItsCellInTheBrushColour) {
  c->Brush()->SetColor(clYellow);
  c->TextOut(10, 5, "Hello");
  TSize ext = c->TextExtent("Hello");
  EXPECT_EQ(DrawnBox(bmp, clWhite), Bounds(10, 5, ext.cx, ext.cy));
  EXPECT_EQ(CountColor(bmp, clYellow) + CountColor(bmp, clBlack), ext.cx * ext.cy);
  EXPECT_GT(CountColor(bmp, clBlack), 20);
  EXPECT_EQ(c->PenPos(), Point(10 + ext.cx, 5));
}

TEST_F(TextTest, ClearBrushLeavesTheBackground) {
  Clear(bmp, clAqua);
  c->Brush()->SetStyle(bsClear);
  c->TextOut(10, 5, "Hello");
  TSize ext = c->TextExtent("Hello");
  EXPECT_EQ(CountColor(bmp, clAqua) + CountColor(bmp, clBlack), bmp.Width() * bmp.Height());
  TRect ink = DrawnBox(bmp, clAqua);
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Right, 10 + ext.cx);
  EXPECT_GT(ink.Top, 5);  // the cell's internal leading stays clear
}

TEST_F(TextTest, NoGreyLevelsInText) {
  c->Brush()->SetColor(clWhite);
  c->Font()->SetStyle({fsItalic});
  c->TextOut(3, 3, "Wavy italic");
  EXPECT_EQ(CountColor(bmp, clWhite) + CountColor(bmp, clBlack), bmp.Width() * bmp.Height());
}

TEST_F(TextTest, TextRectClipsAndFillsItsRectangle) {
  c->Brush()->SetColor(clLime);
  TRect r{20, 10, 50, 30};
  c->TextRect(r, 15, 8, "A long line of text");
  EXPECT_EQ(DrawnBox(bmp, clWhite), r);
  EXPECT_EQ(CountColor(bmp, clLime) + CountColor(bmp, clBlack), r.Width() * r.Height());

  Clear(bmp, clWhite);
  c->Brush()->SetStyle(bsClear);
  c->TextRect(r, 15, 8, "A long line of text");
  TRect ink = DrawnBox(bmp, clWhite);
  TRect within;
  IntersectRect(within, ink, r);
  EXPECT_EQ(within, ink);
  EXPECT_EQ(ink.Left, r.Left);  // the text starts left of r and is cut there
  EXPECT_GE(ink.Right, r.Right - 4);
}

TEST_F(TextTest, RotatedTextRunsUpwards) {
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetOrientation(900);
  TBitmap tall(40, 120);
  Clear(tall, clWhite);
  tall.Canvas()->Font()->Assign(*c->Font());
  tall.Canvas()->Brush()->SetStyle(bsClear);
  tall.Canvas()->TextOut(5, 110, "Upwards");
  TRect ink = DrawnBox(tall, clWhite);
  EXPECT_GT(ink.Height(), ink.Width() * 2);
  EXPECT_LE(ink.Bottom, 111);
  EXPECT_GE(ink.Left, 5);
}

// Text drawn once is kept and placed again: the same run must show the same pixels wherever it
// stands, also cut by the surface edge or a clip, and any change of font or brush must show.
TEST_F(TextTest, RepeatedRunsMatchWhereverTheyStandAndFollowEveryChange) {
  auto clear = [this] {  // keeps the brush the text is drawn with
    TBrush keep;
    keep.Assign(*c->Brush());
    Clear(bmp, clWhite);
    c->Brush()->Assign(keep);
  };
  auto draw = [&](int x, int y) {
    clear();
    c->TextOut(x, y, "Kept 42");
  };
  auto pixelsAt = [this](int x0, int y0, int w, int h) {
    std::vector<TColor> v;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) v.push_back(c->Pixels(x, y));
    return v;
  };
  c->Brush()->SetColor(clYellow);
  const TSize ext = c->TextExtent("Kept 42");
  draw(30, 20);
  const auto placed = pixelsAt(30 + 5, 20 + 4, ext.cx - 5, ext.cy - 4);
  draw(-5, -4);  // cut at the left and top edge
  EXPECT_EQ(pixelsAt(0, 0, ext.cx - 5, ext.cy - 4), placed);
  clear();
  c->SetClipRect({40, 0, 120, 60});
  c->TextOut(35, 20, "Kept 42");
  c->SelectClipRgn(nullptr);
  EXPECT_EQ(pixelsAt(40, 24, ext.cx - 5, ext.cy - 4), placed);
  EXPECT_EQ(CountColor(bmp, clYellow) + CountColor(bmp, clBlack), (ext.cx - 5) * ext.cy);

  TFont baseFont;
  baseFont.Assign(*c->Font());
  TBrush baseBrush;
  baseBrush.Assign(*c->Brush());
  auto restore = [&] {
    c->Font()->Assign(baseFont);
    c->Brush()->Assign(baseBrush);
  };
  draw(30, 20);
  const auto base = pixelsAt(0, 0, bmp.Width(), bmp.Height());
  const struct {
    const char* Name;
    std::function<void(TCanvas*)> Change;
  } changes[] = {
      {"bold", [](TCanvas* k) { k->Font()->SetStyle({fsBold}); }},
      {"italic", [](TCanvas* k) { k->Font()->SetStyle({fsItalic}); }},
      {"underline", [](TCanvas* k) { k->Font()->SetStyle({fsUnderline}); }},
      {"size", [](TCanvas* k) { k->Font()->SetSize(13); }},
      {"face", [](TCanvas* k) { k->Font()->SetName("Courier New"); }},
      {"font colour", [](TCanvas* k) { k->Font()->SetColor(clRed); }},
      {"brush colour", [](TCanvas* k) { k->Brush()->SetColor(clAqua); }},
      {"clear brush", [](TCanvas* k) { k->Brush()->SetStyle(bsClear); }},
  };
  for (const auto& change : changes) {
    change.Change(c);
    draw(30, 20);
    EXPECT_NE(pixelsAt(0, 0, bmp.Width(), bmp.Height()), base) << change.Name;
    restore();
    draw(30, 20);
    EXPECT_EQ(pixelsAt(0, 0, bmp.Width(), bmp.Height()), base) << "after " << change.Name;
  }
}

// One run drawn again and again while the brush style and the pen mode change between the
// draws: the kept run must not carry the background or the mix of the draw before.
TEST_F(TextTest, ARepeatedRunFollowsTheBrushStyleAndThePenMode) {
  const std::string text = "Kept 42";
  const TSize ext = c->TextExtent(text);
  auto inkOf = [&](TBitmap& b, TColor background) {
    std::vector<bool> ink;
    for (int y = 5; y < 5 + ext.cy; ++y)
      for (int x = 10; x < 10 + ext.cx; ++x) ink.push_back(test::PixelAt(b, x, y) != background);
    return ink;
  };
  c->Brush()->SetColor(clYellow);
  c->TextOut(10, 5, text);
  Clear(bmp, clYellow);
  c->TextOut(10, 5, text);
  const auto ink = inkOf(bmp, clYellow);
  for (int round = 0; round < 2; ++round) {
    Clear(bmp, clAqua);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(10, 5, text);
    EXPECT_EQ(CountColor(bmp, clAqua) + CountColor(bmp, clBlack), bmp.Width() * bmp.Height())
        << "clear brush after an opaque draw, round " << round;
    EXPECT_EQ(inkOf(bmp, clAqua), ink) << "round " << round;

    Clear(bmp, clAqua);  // a solid brush again
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetMode(pmXor);
    c->Font()->SetColor(clWhite);
    c->TextOut(10, 5, text);
    // Cell: yellow XOR aqua; ink: white XOR aqua.
    EXPECT_EQ(CountColor(bmp, clYellow ^ clAqua) + CountColor(bmp, clWhite ^ clAqua), ext.cx * ext.cy)
        << "xor after a copied draw, round " << round;
    EXPECT_EQ(inkOf(bmp, clYellow ^ clAqua), ink) << "round " << round;
    c->Pen()->SetMode(pmCopy);
    c->Font()->SetColor(clBlack);
  }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// A short text is put together from glyphs drawn one by one; a very long one is painted whole.
// The short text must show what the whole painting shows for the same characters.
TEST(GlyphRunTest, TextPutTogetherFromGlyphsMatchesTheWholeRun) {
  const std::string prefix = "Volt 12345.67 -8/9 RPM";
  std::string whole = prefix;
  while (whole.size() <= 300) whole += " ABC 0123456789 xyz";
  for (TFontStyles style : {TFontStyles{}, TFontStyles{fsBold}, TFontStyles{fsItalic}})
    for (bool opaque : {true, false}) {
      TBitmap runs[2] = {TBitmap(3200, 24), TBitmap(3200, 24)};
      int cut = 0;
      for (int i = 0; i < 2; ++i) {
        Clear(runs[i], clWhite);
        TCanvas* c = runs[i].Canvas();
        c->Font()->SetName("Arial");
        c->Font()->SetSize(11);
        c->Font()->SetStyle(style);
        c->Font()->SetColor(clBlack);
        c->Brush()->SetColor(clYellow);
        if (!opaque) c->Brush()->SetStyle(bsClear);
        c->TextOut(3, 2, i == 0 ? whole : prefix);
        // Up to the last glyph of the short text, which the long one's next glyph may touch.
        cut = 3 + c->TextWidth(prefix.substr(0, prefix.size() - 1));
      }
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < cut; ++x)
          ASSERT_EQ(test::PixelAt(runs[1], x, y), test::PixelAt(runs[0], x, y))
              << "style " << style.Bits() << (opaque ? " opaque" : " clear") << " at " << x << "," << y;
    }
}

}  // namespace
}  // namespace korvan
