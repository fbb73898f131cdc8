// The dot-matrix display: padding of the display copy in both scroll modes, the four scroll
// directions and the scroll timer on the manual clock, the cursor, the fonts' cells and glyphs
// on the screen, refusals, counts and pictures.

#include <string>
#include <vector>

#include "tests/displays/korvmedia_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;

class DotMatrixTest : public DotPanelTest {
 protected:
  TKvDotMatrix* Matrix(int Lines, int Chars, std::vector<std::string> Text = {}) {
    auto* d = Make<TKvDotMatrix>();
    d->SetNoOfLines(Lines);
    d->SetNoOfChars(Chars);
    for (const std::string& s : Text) d->Lines()->Add(s);
    return d;
  }
  static std::vector<std::string> Copy(const TKvDotMatrix* D) { return D->DisplayCopy(); }
  // What the cells of a row show, as characters.
  static std::string RowText(const TKvDotMatrix* D, int Row) {
    std::string s;
    for (int c = 0; c < D->NoOfChars(); ++c) s += static_cast<char>(D->CharAt(Row, c));
    return s;
  }
  std::vector<std::string> Glyph(TDotMatrix Font, int Code) {
    std::vector<std::uint16_t> m;
    for (int r = 0; r < FontRows(Font); ++r) m.push_back(FontRow(Font, Code, r));
    return Picture(FontColumns(Font), m);
  }
};

TEST_F(DotMatrixTest, LinesArePaddedForScrolling) {
  // A line gets at least one blank and is padded to the width.
  auto* d = Matrix(1, 4, {"AB"});
  EXPECT_EQ(Copy(d), (std::vector<std::string>{"AB  "}));
  d->Lines()->Clear();
  d->Lines()->Add("ABCDEF");
  EXPECT_EQ(Copy(d), (std::vector<std::string>{"ABCDEF "}));
  // No text on two lines: two rows of blanks; an empty line of the text stays empty.
  auto* e = Matrix(2, 3);
  EXPECT_EQ(RowText(e, 0), "   ");
  EXPECT_EQ(RowText(e, 1), "   ");
  e->Lines()->Add("q");
  e->Lines()->Clear();
  EXPECT_EQ(Copy(e), (std::vector<std::string>{"   ", "   "}));
  e->Lines()->Add("");
  EXPECT_EQ(Copy(e), (std::vector<std::string>{"", "   "}));
  // Dependant: every line one longer than the longest line or the width.
  auto* f = Matrix(2, 4, {"A", "ABCDEF"});
  f->SetScrollMode(smDependant);
  EXPECT_EQ(Copy(f), (std::vector<std::string>{"A      ", "ABCDEF "}));
  f->Lines()->Delete(1);
  EXPECT_EQ(Copy(f), (std::vector<std::string>{"A    ", "     "}));
  // The writer copies the list.
  TStringList text;
  text.Add("xy");
  d->SetLines(&text);
  text.Add("zz");
  EXPECT_EQ(d->Lines()->Count(), 1);
  EXPECT_EQ(Copy(d), (std::vector<std::string>{"xy  "}));
}

TEST_F(DotMatrixTest, ScrollStepsInEachDirection) {
  struct Case {
    TScrollDirection Direction;
    TScrollMode Mode;
    int Lines, Chars;
    std::vector<std::string> Text;
    std::vector<std::vector<std::string>> Rows;  // the rows shown after each step
  };
  const Case cases[] = {
      {sdRighttoLeft, smIndependant, 1, 4, {"AB"}, {{"B  A"}, {"  AB"}, {" AB "}}},
      {sdLefttoRight, smIndependant, 1, 4, {"AB"}, {{" AB "}, {"  AB"}, {"B  A"}}},
      // Each line wraps by its own length ...
      {sdRighttoLeft, smIndependant, 2, 3, {"ABCD", "x"}, {{"BCD", "  x"}, {"CD ", " x "}}},
      // ... or all by the same.
      {sdRighttoLeft, smDependant, 2, 3, {"ABCD", "x"}, {{"BCD", "   "}, {"CD ", "   "}, {"D A", "  x"}}},
      {sdUptoDown, smIndependant, 2, 2, {"1", "2", "3"}, {{"2 ", "3 "}, {"3 ", "1 "}, {"1 ", "2 "}}},
      {sdDowntoUp, smIndependant, 2, 2, {"1", "2", "3"}, {{"3 ", "1 "}, {"2 ", "3 "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Direction) + "/" + std::to_string(c.Mode) + " " + c.Text[0]);
    auto* d = Matrix(c.Lines, c.Chars, c.Text);
    d->SetScrollMode(c.Mode);
    d->SetScrollDirection(c.Direction);
    d->SetScrollActive(true);
    for (const std::vector<std::string>& rows : c.Rows) {
      d->ScrollStep();
      for (int r = 0; r < c.Lines; ++r) EXPECT_EQ(RowText(d, r), rows[static_cast<std::size_t>(r)]) << "row " << r;
    }
    delete d;
  }
}

TEST_F(DotMatrixTest, TheScrollTimerRunsWhileScrollingIsOn) {
  auto* d = Matrix(1, 4, {"AB"});
  Process();
  d->ScrollStep();  // off: nothing moves
  EXPECT_EQ(RowText(d, 0), "AB  ");
  d->SetScrollActive(true);
  AdvanceTime(249);
  EXPECT_EQ(RowText(d, 0), "AB  ");
  AdvanceTime(1);
  EXPECT_EQ(RowText(d, 0), "B  A");
  // The screen follows each step.
  EXPECT_EQ(Cell(d, 0, 0), Glyph(mat5x7, 'B'));
  EXPECT_EQ(Cell(d, 0, 3), Glyph(mat5x7, 'A'));
  d->SetScrollSpeed(100);
  AdvanceTime(399);
  EXPECT_EQ(RowText(d, 0), "AB  ");  // three steps
  AdvanceTime(1);
  EXPECT_EQ(RowText(d, 0), "B  A");  // and once round
  // Switching off and on starts the text again unscrolled.
  d->SetScrollActive(false);
  EXPECT_EQ(RowText(d, 0), "AB  ");
  AdvanceTime(1000);
  EXPECT_EQ(RowText(d, 0), "AB  ");
  EXPECT_FALSE(d->ScrollTimer()->Enabled());
  EXPECT_EQ(d->ScrollTimer()->Interval(), 100u);
}

TEST_F(DotMatrixTest, TheCursor) {
  auto* d = Matrix(2, 10, {"0123456789", "abc"});
  d->SetCursorMode(cmCrsLine);
  EXPECT_EQ(d->CursorMode(), cmCrsSolid);
  d->SetCursorMode(cmCrsLineBlink);
  EXPECT_EQ(d->CursorMode(), cmCrsSolidBlink);
  d->SetCursorPosX(99);
  EXPECT_EQ(d->CursorPosX(), 9);
  d->SetCursorPosX(-4);
  EXPECT_EQ(d->CursorPosX(), 0);
  d->SetCursorPosY(5);
  EXPECT_EQ(d->CursorPosY(), 1);
  d->SetCursorMode(cmCrsSolid);
  d->SetCursorPosX(2);
  Process();
  EXPECT_EQ(Cell(d, 1, 2), Lit(5, 7));
  EXPECT_EQ(Cell(d, 0, 2), Glyph(mat5x7, '2'));
  d->SetCursorPosY(0);
  EXPECT_EQ(Cell(d, 1, 2), Glyph(mat5x7, 'c'));
  EXPECT_EQ(Cell(d, 0, 2), Lit(5, 7));

  // The line forms on Hitachi2: the two bottom rows.
  d->SetDotMatrix(Hitachi2);
  d->SetCursorMode(cmCrsLine);
  EXPECT_EQ(d->CursorMode(), cmCrsLine);
  Process();
  std::vector<std::string> line = Glyph(Hitachi2, '2');
  line[8] = line[9] = "#####";
  EXPECT_EQ(Cell(d, 0, 2), line);
  d->SetCursorMode(cmCrsLineBlink);
  AdvanceTime(500);
  EXPECT_TRUE(d->BlinkPhase());
  EXPECT_EQ(Cell(d, 0, 2), line);
  AdvanceTime(500);
  EXPECT_EQ(Cell(d, 0, 2), Glyph(Hitachi2, '2'));

  // Fewer cells move the cursor back to the first column and row.
  d->SetCursorPosX(8);
  d->SetCursorPosY(1);
  d->SetNoOfChars(5);
  EXPECT_EQ(d->CursorPosX(), 0);
  d->SetNoOfLines(1);
  EXPECT_EQ(d->CursorPosY(), 0);
  d->SetCursorPosX(3);
  d->SetWidth(40);
  Process();
  EXPECT_EQ(d->NoOfChars(), 2);
  EXPECT_EQ(d->CursorPosX(), 0);
}

TEST_F(DotMatrixTest, EachFontHasItsCellAndGlyphs) {
  struct Case {
    TDotMatrix Font;
    int Columns, Rows;
    std::vector<int> Codes;  // shown with their glyphs
    std::vector<int> Dark;   // outside the font: blank cells
  };
  const Case cases[] = {
      {mat5x7, 5, 7, {'A', 'g', '~', '0'}, {200, 10, 127}},
      {mat5x8, 5, 8, {'A', 'g', 'j', '@'}, {255, 0}},
      {mat7x9, 7, 9, {'A', 'g', 'W', '%'}, {128, 31}},
      {mat9x12, 9, 12, {'A', 'g', 'M', '&'}, {160, 1}},
      {Hitachi, 5, 7, {'A', 0x5C, 161, 223}, {10, 224, 255}},
      {Hitachi2, 5, 10, {'A', 161, 200, 223}, {10, 0, 224}},
      {dos5x7, 5, 7, {1, 3, 'A', 0xB0, 0xC9, 0xE1, 0x84}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Font));
    std::string text;
    for (int code : c.Codes) text += static_cast<char>(code);
    for (int code : c.Dark) text += static_cast<char>(code);
    auto* d = Matrix(1, static_cast<int>(text.size()) + 1, {text});
    d->SetDotMatrix(c.Font);
    EXPECT_EQ(d->DotColumns(), c.Columns);
    EXPECT_EQ(d->DotRows(), c.Rows);
    Process();
    EXPECT_EQ(d->CellWidth(), c.Columns * 2 + c.Columns - 1);
    EXPECT_EQ(d->CellHeight(), c.Rows * 2 + c.Rows - 1);
    EXPECT_EQ(d->Width(), d->NoOfChars() * (d->CellWidth() + 2) + 6);
    std::size_t k = 0;
    for (int code : c.Codes) {
      const std::vector<std::string> shown = Cell(d, 0, static_cast<int>(k++));
      EXPECT_EQ(shown, Glyph(c.Font, code)) << "code " << code;
      EXPECT_NE(shown, Blank(c.Columns, c.Rows)) << "code " << code;
    }
    for (int code : c.Dark) EXPECT_EQ(Cell(d, 0, static_cast<int>(k++)), Blank(c.Columns, c.Rows)) << "code " << code;
    DumpImage(Host->Image(), "font" + std::to_string(c.Font));
    delete d;
  }
  // Hitachi2 shows the 5 x 10 forms, Hitachi their 5 x 8 forms in seven rows.
  EXPECT_EQ(Glyph(Hitachi2, 223), Lit(5, 10));
  EXPECT_EQ(Glyph(Hitachi, 223), Lit(5, 7));
  EXPECT_EQ(Glyph(Hitachi2, 'A')[7], ".....");
}

TEST_F(DotMatrixTest, RefusalsAndCountsKeepTheOldValues) {
  auto* d = Matrix(2, 8, {"text"});
  d->SetNoOfLines(0);
  d->SetNoOfChars(-1);
  d->SetPixelSpacing(-1);
  d->SetBorderSpace(-2);
  d->SetPixelSize(pixCustom);
  d->SetPixelWidth(0);
  d->SetPixelHeight(0);
  std::vector<std::string> texts;
  for (const auto& call : Dialogs()) texts.push_back(call.Request.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{kMsgNoOfLines, kMsgNoOfChars, kMsgPixelSpacing, kMsgBorderSpace,
                                             kMsgPixelWidth, kMsgPixelHeight}));
  EXPECT_EQ(d->NoOfLines(), 2);
  EXPECT_EQ(d->NoOfChars(), 8);
  EXPECT_EQ(d->PixelSpacing(), 1);
  EXPECT_EQ(d->BorderSpace(), 3);
  EXPECT_EQ(d->PixelWidth(), 2);
  // A new count rebuilds the copy only while scrolling.
  d->SetNoOfChars(6);
  EXPECT_EQ(Copy(d)[0], "text    ");
  d->SetScrollActive(true);
  d->SetNoOfChars(10);
  EXPECT_EQ(Copy(d)[0], "text      ");
}

// Partial redraws (scroll steps, cursor moves, blink) draw only what changed: what they leave on
// the screen must be what a full paint draws.
TEST_F(DotMatrixTest, RedrawsLeaveWhatAFullPaintDraws) {
  auto full = [this](TCustomDotPanel* D) {
    const korvan::testing::PixelGrid before = Host->Pixels(D);
    D->Invalidate();
    const korvan::testing::PixelGrid after = Host->Pixels(D);
    int differ = 0;
    for (int y = 0; y < D->Height(); ++y)
      for (int x = 0; x < D->Width(); ++x) differ += before(x, y) != after(x, y);
    return differ;
  };
  auto* d = Matrix(3, 9, {"Hello, dots", "", "scrolling text ~"});
  d->SetPixelShape(psShaped);
  d->SetPixelSize(pix3x3);
  d->SetCursorMode(cmCrsSolidBlink);
  d->SetCursorPosX(4);
  d->SetScrollActive(true);
  Process();
  for (TScrollDirection dir : {sdRighttoLeft, sdLefttoRight, sdUptoDown, sdDowntoUp}) {
    d->SetScrollDirection(dir);
    for (TDotMatrix f : {mat5x7, mat9x12, Hitachi2}) {
      SCOPED_TRACE(std::to_string(dir) + " font " + std::to_string(f));
      d->SetDotMatrix(f);
      Process();
      for (int i = 0; i < 5; ++i) {
        AdvanceTime(250);  // a scroll step, and the blink every other one
        EXPECT_EQ(full(d), 0) << "step " << i;
      }
      d->SetCursorPosY(dir % 3);
      EXPECT_EQ(full(d), 0);
    }
  }
  auto* lcd = Make<TKvLCDdisp>(8, 200);
  lcd->SetNoOfLines(2);
  lcd->SetNoOfChars(16);
  lcd->SetCursorMove(mvCrsRight);
  lcd->SetCursorMode(cmCrsLineBlink);
  Process();
  for (int i = 0; i < 40; ++i) {
    lcd->SetCharToCursor(static_cast<char>(33 + (i * 37) % 190));
    if (i % 7 == 3) lcd->SetCursorPos(0x40 + i % 16);
    if (i % 11 == 5) lcd->SetDispStart(i % 3);
    AdvanceTime(i % 2 ? 500 : 0);
    EXPECT_EQ(full(lcd), 0) << "write " << i;
  }
}

TEST_F(DotMatrixTest, PicturesOfTheFonts) {
  auto* d = Matrix(3, 16, {"Korvan 0123 AZaz", "gjpqy @&%$ {|}~", "Dot matrix!"});
  d->SetPixelOn(0x1020F0);
  d->SetPixelOff(0x301818);
  d->SetColor(0x100808);
  d->SetPixelShape(psRound);
  d->SetPixelSize(pix3x3);
  for (TDotMatrix f : {mat5x7, mat5x8, mat7x9, mat9x12, Hitachi, Hitachi2, dos5x7}) {
    d->SetDotMatrix(f);
    if (f == dos5x7) d->Lines()->Strings(2) == "" ? void() : d->Lines()->SetStrings(2, "\x01\x03\x04\x05\x06 \xC9\xCD\xBB \xB0\xB1\xB2 \x84\xE1");
    Process();
    DumpImage(Host->Image(), std::string(EnumTypeInfo(f).Names(f)));
  }
}

}  // namespace
}  // namespace korvan::test
