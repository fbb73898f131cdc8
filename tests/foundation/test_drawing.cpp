// Item strings, word wrap and the canvas routines of the painters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"

namespace korvan::test {
namespace {

// The tests run helpers for item strings, word wrap and drawing, mostly on one small bitmap, and
// check returned values or single pixels. Drawing tests first give the pen, brush or font an
// unusual state, then call the routine and look at both the picture and the state left behind.
// Expected text widths are measured on a canvas with the same font, so they follow whatever face
// is installed. At reads one pixel of the shared canvas.
class DrawingTest : public ::testing::Test {
 protected:
  // The format settings are global; without this reset, a decimal comma set by one test would
  // reach the next.
  void TearDown() override { FormatSettings() = TFormatSettings(); }
  TBitmap Bmp{40, 40};
  // Must stay declared after Bmp, because members are initialised in order of declaration.
  TCanvas* C = Bmp.Canvas();
  TColor At(int x, int y) { return C->Pixels(x, y); }
};

// ---- Item strings -----------------------------------------------------------------------------

TEST_F(DrawingTest, ItemStringFields) {
  struct Case {
    const char* S;
    const char* Text;
    const char* Field2;
    int Long, Long1;
    double Float;
  };
  // Fields are split at '|' and trimmed. Long reads the second field, Long1 and Float the third,
  // and whatever does not parse gives 0: "2,5" is 0 as an integer but 2.5 as a real. "$10" is
  // hexadecimal, 16, and a fourth field is ignored.
  const Case cases[] = {
      {"Volt|12|0.5", "Volt", "12", 12, 0, 0.5},
      {"Ohm|1", "Ohm", "1", 1, 0, 0},
      {" Pi |0| 3,14159 ", "Pi", "0", 0, 0, 3.14159},
      {"x|1|2,5", "x", "1", 1, 0, 2.5},
      {"a|b|c", "a", "b", 0, 0, 0},
      {"  just text ", "just text", "", 0, 0, 0},
      {"n| $10 | 7 |9", "n", "$10", 16, 7, 7},
      {"e||", "e", "", 0, 0, 0},
      {"f|1|1e3", "f", "1", 1, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.S);
    EXPECT_EQ(GetStrFromStr(c.S), c.Text);
    EXPECT_EQ(GetStrFromStr1(c.S), c.Field2);
    EXPECT_EQ(GetLongFromStr(c.S), c.Long);
    EXPECT_EQ(GetLongFromStr1(c.S), c.Long1);
    EXPECT_DOUBLE_EQ(GetFloatFromStr(c.S), c.Float);
  }
}

TEST_F(DrawingTest, ItemStringRealsReadEitherDecimalMark) {
  FormatSettings().DecimalSeparator = ',';
  // With the comma set as separator, a point must still be read as a decimal mark.
  EXPECT_DOUBLE_EQ(GetFloatFromStr("Pi|0|3.14159"), 3.14159);
  EXPECT_DOUBLE_EQ(GetFloatFromStr("Pi|0|3,14159"), 3.14159);
  EXPECT_EQ(GetFloatFromStr("Pi|0|three"), 0);
}

TEST_F(DrawingTest, ItemStringColours) {
  EXPECT_EQ(GetColFromStr("Red|clRed"), clRed);
  EXPECT_EQ(GetColFromStr("Green| $00FF00 "), 0x00FF00);
  // A system colour comes back as its symbolic value, not resolved to RGB.
  EXPECT_EQ(GetColFromStr("Face|clBtnFace"), clBtnFace);
  // An empty, unknown or absent colour field gives 0, which is also the value of black.
  EXPECT_EQ(GetColFromStr("Red|"), 0);
  EXPECT_EQ(GetColFromStr("Red|nothing"), 0);
  EXPECT_EQ(GetColFromStr("Red"), 0);
  EXPECT_EQ(GetColPos(clWhite), 15);
  EXPECT_EQ(GetColPos(clRed), 9);
  EXPECT_EQ(GetColPos(clBlack), 0);
  // A colour that is not found gives 0 as well, the same answer as for black, so callers cannot
  // tell the two apart.
  EXPECT_EQ(GetColPos(0x123456), 0);
  EXPECT_EQ(ColLookUp[7], clSilver);
  EXPECT_EQ(ColLookUp[8], clGray);
}

// ---- Word wrap --------------------------------------------------------------------------------

// The wrapped text with its line breaks taken out again.
std::string Unwrapped(std::string s) {
  // Restores the input just for texts without bars, since a bar that breaks a line is replaced by
  // a blank.
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  return s;
}

TEST_F(DrawingTest, WordWrapBreaksAtBlanksBarsAndWidth) {
  // The trailing blank is part of the measure, so exactly one "abcd " fits on a line.
  const int word = C->TextWidth("abcd ");
  const int four = C->TextWidth("aaaa");
  struct Case {
    const char* In;
    int Width;
    const char* Out;
    int Lines;
  };
  // A bar inside the text becomes a blank and a line break; a bar at the very end stays and opens
  // no new line, even at width 1. Ten letters without a break character are cut by width into 4, 4
  // and 2.
  const Case cases[] = {
      {"abc|def", 1000, "abc \rdef", 2},
      {"ab|", 1, "ab|", 1},
      {"abcd", 1000, "abcd", 1},
      {"abcd abcd abcd", word, "abcd \rabcd \rabcd", 3},
      {"aaaaaaaaaa", four, "aaaa\raaaa\raa", 3},  // a line may be too wide
      {"one|two|three", 1000, "one \rtwo \rthree", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.In);
    // The wrap rewrites its argument in place, so it gets a copy.
    std::string s = c.In;
    EXPECT_EQ(DoWordWrap(C, c.Width, s), c.Lines);
    EXPECT_EQ(s, c.Out);
  }
}

TEST_F(DrawingTest, WordWrapEndsForAnyWidthAndKeepsTheWholeText) {
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "word ";
  // A 32-character line starting with a break character: the look back before its first
  // character must not give an empty line.
  const std::string texts[] = {" leading blank", "  two  blanks  ", "x,y;z", longText,
                               "," + std::string(31, 'a'), " " + std::string(31, 'b'),
                               " a b c d e f g h i j k l m n o p q r s t u v w x y z a b c"};
  for (const std::string& t : texts) {
    // Widths 0 and 1 are too narrow for ordinary letters; the wrap must still take at least one
    // character per line, or it would not end.
    for (int width : {0, 1, 5, 30, 200}) {
      SCOPED_TRACE(::testing::Message() << "'" << t << "' width " << width);
      std::string s = t;
      int lines = DoWordWrap(C, width, s);
      EXPECT_EQ(Unwrapped(s), t);
      EXPECT_EQ(lines, std::count(s.begin(), s.end(), '\r') + 1);
    }
  }
}

// ---- Frames and arrows ------------------------------------------------------------------------

TEST_F(DrawingTest, ButtonFramesCoverBothEdgesAndRestoreThePen) {
  // The bitmap holds plain colours, so the system colours are resolved before comparing.
  const TColor hi = ColorToRGB(clBtnHighlight), sh = ColorToRGB(clBtnShadow);
  for (bool up : {true, false}) {
    SCOPED_TRACE(up);
    C->Brush()->SetColor(clRed);
    C->FillRect({0, 0, 40, 40});
    // A wide XOR pen would spoil the frame if the routine drew with it, and it must be found
    // unchanged afterwards.
    C->Pen()->SetColor(clBlue);
    C->Pen()->SetWidth(3);
    C->Pen()->SetMode(pmXor);
    up ? DrawButtonUp(C, {0, 0, 10, 10}) : DrawButtonDown(C, {0, 0, 10, 10});
    const TColor tl = up ? hi : sh, br = up ? sh : hi;
    // The right and bottom edges are drawn on coordinate 10 itself, so the frame is 11 pixels
    // wide. The lower left corner belongs to the left edge's colour, the upper right corner to the
    // right edge's.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(At(0, i), tl) << i;
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(At(i, 0), tl) << i;
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(At(10, i), br) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(At(i, 10), br) << i;
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_EQ(At(11, 5), clRed);
    EXPECT_EQ(C->Pen()->Color(), clBlue);
    EXPECT_EQ(C->Pen()->Width(), 3);
    EXPECT_EQ(C->Pen()->Mode(), pmXor);
  }
}

TEST_F(DrawingTest, FirstButtonHasABlackRingAndShrinks) {
  C->Brush()->SetColor(clRed);
  C->FillRect({0, 0, 40, 40});
  TRect r{0, 0, 10, 10};
  DrawButtonFirst(C, r);
  // The rectangle is changed for the caller, shrunk by one on each side, so that later drawing
  // stays inside the black ring.
  EXPECT_EQ(r, (TRect{1, 1, 9, 9}));
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(At(0, i), clBlack);
    EXPECT_EQ(At(10, i), clBlack);
    EXPECT_EQ(At(i, 0), clBlack);
    EXPECT_EQ(At(i, 10), clBlack);
  }
  // The raised frame lies directly inside the ring, on the shrunken rectangle's edges 1 and 9.
  EXPECT_EQ(At(1, 5), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(9, 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(5, 5), clRed);
}

TEST_F(DrawingTest, ArrowHeadsFillTheirTriangleAndRestorePenAndBrush) {
  struct Case {
    void (*Draw)(TCanvas*, const TRect&, bool);
    TPoint Inside, Outside, BarOnly;
  };
  // BarOnly lies beside the arrow's tip: it is black when the bar is asked for and white
  // otherwise. Outside lies beyond the tip and stays white in both cases.
  const Case cases[] = {
      {PfeilUp, {10, 12}, {10, 2}, {6, 4}},
      {PfeilDown, {10, 7}, {10, 18}, {6, 16}},
      {PfeilLeft, {12, 10}, {2, 10}, {4, 6}},
      {PfeilRight, {8, 10}, {18, 10}, {16, 6}},
  };
  for (const Case& c : cases) {
    for (bool bar : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.Inside.x << "," << c.Inside.y << " bar " << bar);
      C->Brush()->SetColor(clWhite);
      C->FillRect({0, 0, 40, 40});
      C->Brush()->SetColor(clLime);
      // A clear brush would leave the triangle hollow and a dotted red pen would break its
      // outline, so the routine must set its own and put these back.
      C->Brush()->SetStyle(bsClear);
      C->Pen()->SetColor(clRed);
      C->Pen()->SetStyle(psDot);
      c.Draw(C, {0, 0, 20, 20}, bar);
      EXPECT_EQ(At(c.Inside.x, c.Inside.y), clBlack);
      EXPECT_EQ(At(c.Outside.x, c.Outside.y), clWhite);
      EXPECT_EQ(At(c.BarOnly.x, c.BarOnly.y), bar ? clBlack : clWhite);
      EXPECT_EQ(C->Brush()->Style(), bsClear);
      EXPECT_EQ(C->Brush()->Color(), clLime);
      EXPECT_EQ(C->Pen()->Color(), clRed);
      EXPECT_EQ(C->Pen()->Style(), psDot);
      EXPECT_EQ(C->Pen()->Width(), 1);
    }
  }
}

// ---- Fonts and labels -------------------------------------------------------------------------

bool Fits(TCanvas* c, const TRect& r, const std::string& t) {
  // States the fitting rule apart from the routine: the font height without its sign, plus a
  // tenth, must fit vertically and the text width horizontally.
  return r.Height() >= Round(std::abs(c->Font()->Height()) * 1.1) && r.Width() >= c->TextWidth(t);
}

TEST_F(DrawingTest, FontAutoSizeFitsTheBox) {
  C->Font()->SetSize(30);
  FontAutoSize(C, {0, 0, 50, 20}, "");
  // With no text to measure, the size becomes 10 instead of staying at 30.
  EXPECT_EQ(C->Font()->Size(), 10);

  const std::string text = "Caption";
  C->Font()->SetSize(40);
  const TRect narrow{0, 0, 60, 40};
  FontAutoSize(C, narrow, text);
  EXPECT_TRUE(Fits(C, narrow, text));
  // One size more must fail, which shows that the size found is the largest that fits and not
  // merely one that does.
  C->Font()->SetSize(C->Font()->Size() + 1);
  EXPECT_FALSE(Fits(C, narrow, text));

  int last = 1;
  for (int w : {20, 40, 80, 160, 320}) {
    SCOPED_TRACE(w);
    const TRect box{0, 0, w, w / 3};
    // Each round starts from 8 again, so the result cannot lean on the previous box; a larger box
    // must not give a smaller font.
    C->Font()->SetSize(8);
    FontAutoSize(C, box, text);
    EXPECT_TRUE(Fits(C, box, text));
    EXPECT_GE(C->Font()->Size(), last);
    last = C->Font()->Size();
  }
  EXPECT_EQ(C->Font()->Name(), "Arial");
}

TEST_F(DrawingTest, FontAutoSizeStaysWithinItsBounds) {
  C->Font()->SetSize(12);
  // No text fits a width of 0, so the search has to stop at the lower bound.
  FontAutoSize(C, {0, 0, 0, 10}, "wide text");
  EXPECT_EQ(C->Font()->Size(), kMinFontAutoSize);
  C->Font()->SetSize(12);
  FontAutoSize(C, {0, 0, 1000000, 1000000}, "x");
  EXPECT_EQ(C->Font()->Size(), kMaxFontAutoSize);
}

TEST_F(DrawingTest, CheckLengthMeasuresTheWiderLabel) {
  EXPECT_EQ(CheckLength(0.5, 100, C), std::max(C->TextWidth("0.5"), C->TextWidth("100")));
  // The measure depends on the label's format: -0.25 counts as "-0.250", with three decimals.
  EXPECT_EQ(CheckLength(-0.25, 3, C), std::max(C->TextWidth("-0.250"), C->TextWidth("3")));
}

TEST_F(DrawingTest, LogValTextRaisesTheExponent) {
  TBitmap bmp(100, 60);
  TCanvas* c = bmp.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect({0, 0, 100, 60});
  c->Font()->SetSize(10);
  c->Brush()->SetColor(clRed);  // text cells show in the brush colour
  const int h = c->Font()->Height();
  const int wt = c->TextWidth("10");
  LogValText(1000, 20, 30, c);
  EXPECT_EQ(c->Font()->Size(), 10);

  TFont small;
  small.Assign(*c->Font());
  // The exponent's font has nine tenths of the height in integer arithmetic, made positive: a
  // height of -13 would give -117 / 10 = -11, then 11.
  small.SetHeight(std::abs(h * 9 / 10));
  // A separate canvas measures the exponent, so the font of the canvas under test is not
  // disturbed.
  TBitmap probe(1, 1);
  probe.Canvas()->SetFont(&small);
  const int w3 = probe.Canvas()->TextWidth("3");
  EXPECT_EQ(c->Pixels(20, 30), clRed);
  EXPECT_EQ(c->Pixels(19, 30), clWhite);
  EXPECT_EQ(c->Pixels(20 + wt, 27), clRed);  // the exponent's cell starts 3 pixels higher
  EXPECT_EQ(c->Pixels(20 + wt, 26), clWhite);
  // The cell of "10" starts at y = 30, so just left of the exponent this row is still white.
  EXPECT_EQ(c->Pixels(20 + wt - 1, 27), clWhite);
  EXPECT_EQ(c->Pixels(20 + wt + w3, 27), clWhite);

  c->Brush()->SetColor(clWhite);
  c->FillRect({0, 0, 100, 60});
  c->Brush()->SetColor(clRed);
  LogValText(20, 30, c, 0.01);  // the argument order of the other callers
  const int wm2 = probe.Canvas()->TextWidth("-2");
  // 0.01 is ten to the power -2, so the exponent's cell is as wide as "-2", minus sign included;
  // this is its last column.
  EXPECT_EQ(c->Pixels(20 + wt + wm2 - 1, 27), clRed);
  EXPECT_EQ(c->Pixels(20 + wt + wm2, 27), clWhite);
}

}  // namespace
}  // namespace korvan::test
