// Frame3D, DrawButtonFace and DrawText: rectangles they return and the pixels they paint.
#include <gtest/gtest.h>

#include "classlib/graphics/painters.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::AreaIs;
using test::Clear;
using test::CountColor;
using test::DrawnBox;
using test::PixelIs;

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(bmp, clAqua); }
  TBitmap bmp{40, 30};
  // Declared after bmp because members are initialised in that order and this one calls into the
  // bitmap.
  TCanvas* c = bmp.Canvas();
};

TEST_F(PainterTest, Frame3DPaintsInsideAndShrinks) {
  struct Case {
    int width;
    TRect after;
  };
  // Each side moves inwards by the width: for 2 the left edge goes from 10 to 12 and the right
  // from 30 to 28. A width of 0 leaves the rectangle alone.
  const Case cases[] = {{1, {11, 6, 29, 24}}, {2, {12, 7, 28, 23}}, {0, {10, 5, 30, 25}}};
  for (const Case& k : cases) {
    // The bitmap is shared by all cases, so it is repainted to remove the frame of the case
    // before.
    SetUp();
    TRect r{10, 5, 30, 25};
    Frame3D(c, r, clWhite, clBlack, k.width);
    EXPECT_EQ(r, k.after) << "width " << k.width;
    if (k.width == 0) {
      EXPECT_EQ(CountColor(bmp, clAqua), 40 * 30);
      continue;
    }
    EXPECT_EQ(DrawnBox(bmp, clAqua), Rect(10, 5, 30, 25));
    for (int i = 0; i < k.width; ++i) {
      // Ring i lies i pixels inside the outer edge. Right and bottom are exclusive, so its last
      // column is r2 - 1 and its last row b - 1.
      int l = 10 + i, t = 5 + i, r2 = 30 - i, b = 25 - i;
      // The top and left runs stop one pixel short because the top-right and bottom-left corners
      // belong to the dark sides. In ring 0 the white top covers x = 10 to 28, and x = 29 is
      // black.
      EXPECT_TRUE(AreaIs(bmp, {l, t, r2 - 1, t + 1}, clWhite)) << "top, ring " << i;
      EXPECT_TRUE(AreaIs(bmp, {l, t, l + 1, b - 1}, clWhite)) << "left, ring " << i;
      EXPECT_TRUE(AreaIs(bmp, {r2 - 1, t, r2, b}, clBlack)) << "right, ring " << i;
      EXPECT_TRUE(AreaIs(bmp, {l, b - 1, r2, b}, clBlack)) << "bottom, ring " << i;
    }
    EXPECT_TRUE(AreaIs(bmp, k.after, clAqua));
  }
}

TEST_F(PainterTest, NewStyleButtonFace) {
  TRect client{0, 0, 20, 16};
  TRect up = DrawButtonFace(c, client, 2, bsNew, false, false, false);
  // The raised face loses one line at the left and top but two at the right and bottom, where a
  // dark line and a shadow lie: 20 - 2 = 18 and 16 - 2 = 14.
  EXPECT_EQ(up, Rect(1, 1, 18, 14));
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 19, 1}, clBtnHighlight));
  EXPECT_TRUE(AreaIs(bmp, {0, 0, 1, 15}, clBtnHighlight));
  EXPECT_TRUE(AreaIs(bmp, {19, 0, 20, 16}, cl3DDkShadow));
  EXPECT_TRUE(AreaIs(bmp, {0, 15, 20, 16}, cl3DDkShadow));
  EXPECT_TRUE(AreaIs(bmp, {18, 1, 19, 15}, clBtnShadow));
  EXPECT_TRUE(AreaIs(bmp, {1, 14, 19, 15}, clBtnShadow));
  EXPECT_TRUE(AreaIs(bmp, {1, 1, 18, 14}, clBtnFace));
  EXPECT_TRUE(PixelIs(bmp, 20, 16, clAqua));

  TRect down = DrawButtonFace(c, client, 2, bsAutoDetect, false, true, false);
  // Pressed, the double line moves to the left and top, so the content area shifts by one pixel
  // each way and keeps its size of 17 x 13.
  EXPECT_EQ(down, Rect(2, 2, 19, 15));
  EXPECT_TRUE(PixelIs(bmp, 0, 0, cl3DDkShadow));
  EXPECT_TRUE(PixelIs(bmp, 1, 1, clBtnShadow));
  EXPECT_TRUE(PixelIs(bmp, 19, 15, clBtnHighlight));
  EXPECT_TRUE(AreaIs(bmp, {2, 2, 19, 15}, clBtnFace));
}

TEST_F(PainterTest, Win31ButtonFace) {
  TRect client{0, 0, 20, 16};
  TRect r = DrawButtonFace(c, client, 2, bsWin31, true, false, false);
  EXPECT_EQ(r, Rect(1, 1, 18, 14));
  EXPECT_TRUE(PixelIs(bmp, 0, 0, clBtnFace));  // rounded corner
  EXPECT_TRUE(PixelIs(bmp, 5, 0, clWindowFrame));
  EXPECT_TRUE(PixelIs(bmp, 19, 8, clWindowFrame));
  EXPECT_TRUE(AreaIs(bmp, {1, 1, 17, 3}, clBtnHighlight));
  EXPECT_TRUE(AreaIs(bmp, {17, 2, 19, 15}, clBtnShadow));
  EXPECT_TRUE(AreaIs(bmp, {3, 3, 17, 13}, clBtnFace));

  SetUp();
  // Now without rounding, pressed and focused: the corner takes the frame colour, the focus
  // outline uses the next line, and one line of shadow at 2 is left before the face starts at 3.
  DrawButtonFace(c, client, 2, bsWin31, false, true, true);
  EXPECT_TRUE(PixelIs(bmp, 0, 0, clWindowFrame));
  EXPECT_TRUE(PixelIs(bmp, 1, 5, clWindowFrame));  // focus outline
  EXPECT_TRUE(PixelIs(bmp, 2, 5, clBtnShadow));
  EXPECT_TRUE(PixelIs(bmp, 5, 2, clBtnShadow));
  EXPECT_TRUE(PixelIs(bmp, 5, 3, clBtnFace));
}

class DrawTextTest : public PainterTest {
 protected:
  void SetUp() override {
    // The tests call SetUp again to wipe the surface between two drawings, so everything here must
    // be repeatable. The line height is measured last, since it depends on the font set before it.
    bmp.SetSize(160, 80);
    Clear(bmp, clWhite);
    c->Font()->SetName("Arial");
    c->Font()->SetSize(10);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    lineHeight = c->TextHeight("Wg");
  }
  int lineHeight = 0;
};

TEST_F(DrawTextTest, CalcRectMeasuresLinesAndPrefixes) {
  // The bottom equals the top at first, so a correct height can only come from the measuring.
  TRect r{10, 10, 150, 10};
  EXPECT_EQ(DrawText(c, "Save &As", r, DT_CALCRECT | DT_SINGLELINE), lineHeight);
  EXPECT_EQ(r, Rect(10, 10, 10 + c->TextWidth("Save As"), 10 + lineHeight));
  r = {0, 0, 150, 0};
  DrawText(c, "Tom && Jerry", r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.Right, c->TextWidth("Tom & Jerry"));
  r = {0, 0, 150, 0};
  DrawText(c, "a&b", r, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(r.Right, c->TextWidth("a&b"));
  r = {0, 0, 150, 0};
  // The pair \r\n counts as one break, giving three lines and not four; the width is that of the
  // widest line.
  EXPECT_EQ(DrawText(c, "one\ntwo\r\nthree", r, DT_CALCRECT), 3 * lineHeight);
  EXPECT_EQ(r.Right, c->TextWidth("three"));
}

TEST_F(DrawTextTest, WordBreakWrapsAtBlanks) {
  // The width fits the first two words exactly. "gamma delta" is wider, so those words take a line
  // each and the total is three.
  int w = c->TextWidth("alpha beta");
  TRect r{0, 0, w, 0};
  EXPECT_EQ(DrawText(c, "alpha beta gamma delta", r, DT_CALCRECT | DT_WORDBREAK),
            3 * lineHeight);
  EXPECT_LE(r.Right, w);
}

TEST_F(DrawTextTest, AlignmentAndClipping) {
  TRect r{20, 10, 140, 10 + 3 * lineHeight};
  TRect right = r;
  DrawText(c, "Right", right, DT_RIGHT | DT_SINGLELINE | DT_BOTTOM);
  TRect ink = DrawnBox(bmp, clWhite);
  EXPECT_LE(ink.Right, 140);
  // A little slack, since a glyph may end in a few blank columns before its advance width does.
  EXPECT_GE(ink.Right, 137);
  EXPECT_GE(ink.Top, 10 + 2 * lineHeight);

  SetUp();
  TRect small{20, 10, 40, 10 + lineHeight};
  DrawText(c, "Far too long for the box", small, DT_LEFT | DT_SINGLELINE);
  ink = DrawnBox(bmp, clWhite);
  TRect within;
  IntersectRect(within, ink, small);
  // If cutting the ink to the box changes nothing, no pixel lies outside the box.
  EXPECT_EQ(within, ink);

  SetUp();
  TRect centre{0, 0, 160, 80};
  DrawText(c, "Mid", centre, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ink = DrawnBox(bmp, clWhite);
  // Left plus right is twice the centre, so 160 stands for x = 80. The vertical limit is wider
  // because "Mid" has no descender and its ink sits above the middle of the line.
  EXPECT_NEAR(ink.Left + ink.Right, 160, 3);
  EXPECT_NEAR(ink.Top + ink.Bottom, 80, 6);
}

TEST_F(DrawTextTest, MnemonicIsUnderlined) {
  TRect r{10, 10, 150, 40};
  DrawText(c, "&File", r, DT_SINGLELINE);
  int plain = CountColor(bmp, clBlack);
  SetUp();
  DrawText(c, "File", r, DT_SINGLELINE | DT_NOPREFIX);
  int noUnderline = CountColor(bmp, clBlack);
  // The same word is drawn with and without the mnemonic, so the extra black pixels are the
  // underline, about as long as the F is wide.
  EXPECT_GE(plain - noUnderline, c->TextWidth("F") - 2);
}

TEST_F(DrawTextTest, ExpandTabsMovesToTabStops) {
  TRect a{0, 0, 160, 0}, b{0, 0, 160, 0};
  DrawText(c, "a\tb", a, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
  DrawText(c, "aaaa\tb", b, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
  // One letter and four letters before the tab both end short of the same stop, so the b starts at
  // the same place in both.
  EXPECT_EQ(a.Right, b.Right);
  EXPECT_GT(a.Right, c->TextWidth("aaaab"));
}

}  // namespace
}  // namespace korvan
