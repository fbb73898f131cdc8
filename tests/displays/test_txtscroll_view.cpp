// The text scroller's view: cell and margins of the pinned fixed-pitch face, rows and columns,
// scrolling that moves pixels (or repaints), the scroll bars, the caret's pixel and the
// status it posts, and the painted rows, margins, marks and selection.

#include "classlib/backend/caret.h"
#include "tests/displays/txtscroll_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using korvan::testing::PixelGrid;

// Liberation Mono (for "Courier New") at 96 dpi.
TEST_F(ScrollerTest, CellAndMarginsComeFromTheFixedPitchFace) {
  auto* t = Make(400, 240, bsNone, ssNone);
  EXPECT_EQ(t->GetRowHeight(), 15);
  EXPECT_EQ(t->GetColumnWidth(), 8);
  EXPECT_EQ(t->GetRowCount(), 240 / 15);
  EXPECT_EQ(t->GetColCount(), 400 / 8);
  int heights = 0, widths = 0;
  t->OnFontChange = [&](TObject*, int H, int W) {
    heights = H;
    widths = W;
  };
  t->SetFontSize(8);  // a 7-pixel column
  EXPECT_EQ(heights, 12);
  EXPECT_EQ(widths, 7);
  t->SetMarginLeft(3);
  EXPECT_EQ(t->LeftMarginWidth(), 22);  // 21 made even
  t->SetMarginTop(1);
  EXPECT_EQ(t->TopMarginHeight(), 14);
  EXPECT_EQ(t->GetRowCount(), (240 - 14) / 12);
  EXPECT_EQ(t->GetColCount(), (400 - 22) / 7);
}

TEST_F(ScrollerTest, BordersAndBarsTakeTheirPlaceFromTheTextArea) {
  auto* t = Make(400, 240, bsSingle, ssBoth);
  EXPECT_TRUE(t->VertScrollBar()->Visible());
  EXPECT_TRUE(t->HorzScrollBar()->Visible());
  const int bar = t->VertScrollBar()->Width();
  EXPECT_EQ(t->GetRowCount(), (240 - 2 - bar) / 15);
  EXPECT_EQ(t->GetColCount(), (400 - 2 - bar) / 8);
  t->SetScrollBars(ssVertical);
  EXPECT_FALSE(t->HorzScrollBar()->Visible());
  EXPECT_EQ(t->GetRowCount(), (240 - 2) / 15);
}

TEST_F(ScrollerTest, ATinyControlKeepsOneRowAndOneColumn) {
  auto* t = Make(400, 240, bsNone, ssNone);
  t->SetBounds(0, 0, 3, 2);
  EXPECT_EQ(t->GetRowCount(), 1);
  EXPECT_EQ(t->GetColCount(), 1);
  EXPECT_EQ(t->Height(), 15);  // raised to one row of text area
  EXPECT_EQ(t->Width(), 8);
}

TEST_F(ScrollerTest, IntegHeightLeavesFourPixelsBelowTheLastRow) {
  auto* t = Make(400, 150, bsNone, ssNone);
  t->SetIntegHeight(true);
  // 151 pixels: 151 mod 15 = 1, so 151 - 1 + 4.
  EXPECT_EQ(t->Height(), 154);
  t->SetBounds(0, 0, 400, 100);  // 100 mod 15 = 10
  EXPECT_EQ(t->Height(), 94);
}

// A dot drawn straight on the surface shows whether a scroll moved the pixels or repainted.
TEST_F(ScrollerTest, ScrollingByARowMovesThePixelsUnlessAColourIsASystemColour) {
  auto* t = Make(400, 240, bsNone, ssNone);
  Fill(t, 100);
  Host->Process();
  std::vector<int> tops;
  t->OnTopLineChanged = [&](TObject*, int L) { tops.push_back(L); };
  const int row = t->GetRowHeight();
  t->Canvas()->SetPixels(390, 5 * row + 3, 0x0000FF);
  t->tsScrollPrimVert(1);
  Host->Process();
  EXPECT_EQ(t->TopLine(), 1);
  EXPECT_EQ(tops, std::vector<int>{1});
  EXPECT_EQ(ColorToRGB(t->Canvas()->Pixels(390, 4 * row + 3)), 0x0000FFu);
  EXPECT_EQ(ColorToRGB(t->Canvas()->Pixels(390, 5 * row + 3)), 0xFFFFFFu);
  // The new bottom row was painted: it holds the text of line 16.
  PixelGrid g(Host->Image(), Rect(0, 15 * row, 60, 16 * row));
  bool ink = false;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) ink |= g(x, y) != 0xFFFFFF;
  EXPECT_TRUE(ink);

  t->SetColorHBack(clHighlight);
  Host->Process();
  t->Canvas()->SetPixels(390, 5 * row + 3, 0x0000FF);
  t->tsScrollPrimVert(1);
  Host->Process();
  EXPECT_EQ(ColorToRGB(t->Canvas()->Pixels(390, 4 * row + 3)), 0xFFFFFFu);
  // A page scroll moves more than the area: the whole view is painted anew.
  t->tsScrollPrimVert(t->GetRowCount());
  EXPECT_EQ(t->TopLine(), 2 + t->GetRowCount());
}

TEST_F(ScrollerTest, ScrollingStopsAtTheLastPageAndTheWidestOffset) {
  auto* t = Make(400, 240, bsNone, ssNone);
  Fill(t, 30);
  t->tsScrollPrimVert(1000);
  EXPECT_EQ(t->TopLine(), 30 - t->GetRowCount());
  t->tsScrollPrimVert(-1000);
  EXPECT_EQ(t->TopLine(), 0);
  t->tsScrollPrimHorz(2000);
  EXPECT_EQ(t->HorzOffset(), TTextScroller::kMaxHorzOffset);
  t->ScrollHomeHor();
  EXPECT_EQ(t->HorzOffset(), 0);
  t->SetTopLine(5);
  EXPECT_EQ(t->TopLine(), 5);
  EXPECT_EQ(t->GetBottomLine(), 5 + t->GetRowCount());
}

// Lines are kept whole, so the view reaches the end of a line longer than 512 columns.
TEST_F(ScrollerTest, TheViewReachesTheEndOfAVeryLongLine) {
  auto* t = Make(400, 240, bsNone, ssBoth);
  t->AppendString("short");
  t->AppendString(std::string(1999, 'x') + "E");
  t->SetCaretPosition(1, 0);
  Key(VK_END);
  EXPECT_EQ(Caret(t), (TtsTextPos{1, 2000}));
  EXPECT_EQ(t->HorzOffset(), 2000 - t->GetColCount() + 1);
  EXPECT_NE(t->CaretPixel().x, TtsSingleCaret::kFar);
  EXPECT_EQ(t->HorzScrollBar()->Max(), 2000 - t->GetColCount() + 1);
  TPoint p;
  EXPECT_EQ(t->GetCharAtCaret(p), '\0');
  t->SetCaretPosition(1, 1999);
  EXPECT_EQ(t->GetCharAtCaret(p), 'E');
}

TEST_F(ScrollerTest, TheBarsScrollTheViewAndShowItsPlace) {
  auto* t = Make(400, 240, bsNone, ssBoth);
  Fill(t, 100);
  Host->Process();
  TScrollBar* v = t->VertScrollBar();
  EXPECT_EQ(v->Max(), 100 - t->GetRowCount());
  // The arrow at the bar's bottom scrolls one line, the track below the thumb a page.
  Host->Click(v, v->Width() / 2, v->Height() - 3);
  EXPECT_EQ(t->TopLine(), 1);
  EXPECT_EQ(v->Position(), 1);
  Host->Click(v, v->Width() / 2, v->Height() - 30);
  EXPECT_EQ(t->TopLine(), 1 + t->GetRowCount());
  t->tsVScroll(0, 0);
  EXPECT_EQ(t->TopLine(), t->GetRowCount());
  TScrollBar* h = t->HorzScrollBar();
  EXPECT_EQ(h->Max(), TTextScroller::kMaxHorzOffset);
  Host->Click(h, h->Width() - 3, h->Height() / 2);
  EXPECT_EQ(t->HorzOffset(), 1);
  t->tsHScroll(3, 0);
  EXPECT_EQ(t->HorzOffset(), 11);
  t->tsHScroll(4, 100);
  EXPECT_EQ(t->HorzOffset(), 100);
  EXPECT_EQ(h->Position(), 100);
  t->Perform(WM_VSCROLL, 1);
  EXPECT_EQ(t->TopLine(), t->GetRowCount() + 1);
}

TEST_F(ScrollerTest, TheThumbAtTheEndShowsTheLastPageOfALongText) {
  auto* t = Make(400, 240, bsNone, ssBoth);
  for (int i = 0; i < 100000; ++i) t->AppendString("x");
  const int last = 100000 - t->GetRowCount();
  const int divisor = last / 16384 + 1;
  EXPECT_EQ(divisor, 7);
  EXPECT_EQ(t->VertScrollBar()->Max(), last / divisor);
  t->tsVScroll(5, last / divisor);
  EXPECT_EQ(t->TopLine(), last);
  t->tsVScroll(5, 1000);
  EXPECT_EQ(t->TopLine(), 7000);
  EXPECT_EQ(t->VertScrollBar()->Position(), 1000);
  t->tsVScroll(4, 0);
  EXPECT_EQ(t->TopLine(), 0);
}

TEST_F(ScrollerTest, TheCaretStandsOnItsCellAndGoesFarAwayOutOfView) {
  auto* t = Make(400, 240, bsSingle, ssBoth);
  t->SetMarginLeft(2);
  t->SetMarginTop(1);
  t->AppendString("a\tb");
  Fill(t, 40);
  Host->Process();
  Status.clear();
  t->SetCaretPosition(0, 2);  // after the tab: screen column 8
  EXPECT_EQ(t->CaretPixel(), (TPoint{1 + 8 * 8 + 16, 1 + 17}));
  EXPECT_TRUE(Status.empty());  // the report comes from the message loop
  Host->Process();
  ASSERT_FALSE(Status.empty());
  EXPECT_EQ(Status.back().Line, 0);
  EXPECT_EQ(Status.back().Col, 8);
  // The system caret follows, offset inside the cell by the shape (a line at the left).
  TCaretState s = CaretState();
  EXPECT_EQ(s.Owner, t->Handle());
  EXPECT_EQ(s.Rect.Left, 1 + 8 * 8 + 16);
  EXPECT_EQ(s.Rect.Width(), 2);
  EXPECT_EQ(s.Rect.Height(), t->GetRowHeight());
  t->tsScrollPrimVert(10);
  t->tsPositionCaret();
  EXPECT_EQ(t->CaretPixel(), (TPoint{TtsSingleCaret::kFar, TtsSingleCaret::kFar}));
}

TEST_F(ScrollerTest, TheMouseTextPositionClampsAndMarksTheMargin) {
  auto* t = Make(400, 240, bsNone, ssNone);
  t->SetMarginLeft(2);
  t->AppendString("\tTab");
  Fill(t, 5);
  struct Case {
    int X, Y, Line, Column;
  };
  const Case cases[] = {
      {3, 3, 0, -1},                       // left margin
      {16 + 8 * 3 + 2, 3, 0, 0},           // inside the tab's jump: on the tab
      {16 + 8 * 8 + 2, 3, 0, 1},           // after the tab
      {16 + 2, 15 * 2 + 3, 2, 0},          // third row
      {16 + 2, 239, 5, 0},                 // below the rows: the last line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X);
    TtsTextPos p;
    t->tsGetMousePos(p, c.X, c.Y);
    EXPECT_EQ(p.Line, c.Line);
    EXPECT_EQ(p.Column, c.Column);
  }
}

TEST_F(ScrollerTest, PaintsMarginsMarksRangeAndSelection) {
  auto* t = Make(400, 240, bsSingle, ssBoth);
  t->SetMarginLeft(3);
  t->SetMarginTop(1);
  t->SetMarginCapt("Caption of the view");
  t->AppendString("First line, selected from column 6");
  t->AppendString("Second line on the second background");
  t->AppendString("Third line with bookmark 3 and a line mark");
  t->AppendString("Fourth line with a mini marker");
  t->AppendString("\tTabbed\tline");
  t->SetSelection(0, 6, 1, 6, true);
  t->SetRange2(1, 1);
  t->SetMarkerAt(3, 2, 0);
  t->SetdbMarker(2);
  t->SetMiniMarker(3, true);
  Host->Process();
  TBitmap* img = Host->Image();
  DumpImage(img);
  const int lm = t->LeftMarginWidth(), tm = t->TopMarginHeight(), rh = t->GetRowHeight(), cw = t->GetColumnWidth();
  auto at = [&](int x, int y) { return ColorToRGB(img->Canvas()->Pixels(x, y)); };
  EXPECT_EQ(at(1 + lm + 2 * cw, 1 + tm - 4), 0xC0C0C0u);  // top margin
  EXPECT_EQ(at(3, 1 + tm + 4 * rh + 2), 0xC0C0C0u);       // left margin
  // The selection's background starts at column 6 of line 0 and runs on line 1 to column 6.
  EXPECT_EQ(at(1 + lm + 5 * cw + 1, 1 + tm + 1), 0xFFFFFFu);
  EXPECT_EQ(at(1 + lm + 6 * cw + 1, 1 + tm + 1), 0x800000u);
  EXPECT_EQ(at(1 + lm + 5 * cw + 1, 1 + tm + rh + 1), 0x800000u);
  EXPECT_EQ(at(1 + lm + 7 * cw + 1, 1 + tm + rh + 1), 0xFFFF00u);  // second background after it
  EXPECT_EQ(at(1 + lm + 40 * cw, 1 + tm + rh + 1), 0xFFFF00u);  // over the whole row
  EXPECT_EQ(at(1 + lm + 40 * cw, 1 + tm + 2 * rh + 1), 0xFFFFFFu);
  // The bookmark glyph (yellow) and the line mark (red) in line 2's margin.
  EXPECT_EQ(at(1 + lm - 8, 1 + tm + 2 * rh + 2 + 1 + 1), 0x00FFFFu);
  bool red = false, cyan = false;
  for (int y = 0; y < rh; ++y)
    for (int x = 1; x < lm - 14; ++x) {
      red |= at(x, 1 + tm + 2 * rh + y) == 0x0000FFu;
      cyan |= at(x, 1 + tm + 3 * rh + y) == 0xFFFF00u;
    }
  EXPECT_TRUE(red);
  EXPECT_TRUE(cyan);  // the mini marker's dot
  // Clearing the bookmarks takes the glyph away at once.
  t->ClearAllMarker();
  EXPECT_EQ(ColorToRGB(Host->PixelAt(t, lm - 8, tm + 2 * rh + 4)), 0xC0C0C0u);
}

TEST_F(ScrollerTest, ThePictureOfAScrolledAndSelectedText) {
  auto* t = Make(400, 240, bsSingle, ssBoth);
  t->SetMarginLeft(4);
  t->SetMarginTop(1);
  for (int i = 0; i < 60; ++i) t->AppendString("Row " + std::to_string(i) + ":\tsome text with\ttabs and words");
  t->SetTopLine(10);
  t->SetSelection(12, 4, 14, 9, true);
  t->SetMarkerAt(1, 13, 0);
  t->SetRange2(16, 17);
  DumpImage(Host->Image(), "text");
}

}  // namespace
}  // namespace korvan::test
