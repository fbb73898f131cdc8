// The text scroller's keys, mouse, selection, bookmarks, line marks, words, clipboard and
// overwrite editing, driven through the test kit's input on the manual clock.

#include "classlib/backend/caret.h"
#include "classlib/controls/clipbrd.h"
#include "tests/displays/txtscroll_fixture.h"

namespace korvan::test {
namespace {

// Sends keys, mouse actions and typed characters to a scroller and compares the caret, the top
// line, the selection and the reported changes with fixed positions. Most tests start from the
// same forty lines: four with words, leading blanks and an empty line, then numbered filler.
// Positions are line and column from 0, and a selection is compared as "line,column-line,column"
// in text order, or "none". Mouse tests turn a text cell into a point first, and the drag test
// moves the clock by hand to let the view scroll.
class ScrollerKeysTest : public ScrollerTest {
 protected:
  // 40 lines; 16 rows of 15 pixels in view.
  TTextScroller* MakeText() {
    auto* t = Make(400, 240, bsNone, ssNone);
    t->AppendString("alpha beta_1 gamma");
    t->AppendString("  delta, epsilon");
    t->AppendString("");
    t->AppendString("zeta");
    for (int i = 4; i < 40; ++i) t->AppendString("line " + std::to_string(i));
    Host->Process();
    return t;
  }
};

TEST_F(ScrollerKeysTest, EveryCaretKeyMovesAndSelectsAsItsCommandSays) {
  struct Case {
    const char* Name;
    // Line, Col and Top are the state before the key; the fields starting with To are the state
    // after it.
    int Line, Col, Top;
    Word Key;
    TShiftState Shift;
    int ToLine, ToCol, ToTop;
    const char* Sel;
  };
  const TShiftState none{}, sh{ssShift}, ct{ssCtrl}, cs{ssCtrl, ssShift};
  const Case cases[] = {
      {"left", 0, 3, 0, VK_LEFT, none, 0, 2, 0, "none"},
      {"left wraps up", 1, 0, 0, VK_LEFT, none, 0, 18, 0, "none"},
      {"left at the start", 0, 0, 0, VK_LEFT, none, 0, 0, 0, "none"},
      {"backspace", 0, 3, 0, VK_BACK, none, 0, 2, 0, "none"},
      {"shift left", 0, 3, 0, VK_LEFT, sh, 0, 2, 0, "0,2-0,3"},
      {"word left inside", 0, 8, 0, VK_LEFT, ct, 0, 6, 0, "none"},
      {"word left at a start", 0, 6, 0, VK_LEFT, ct, 0, 0, 0, "none"},
      {"word left wraps", 1, 0, 0, VK_LEFT, ct, 0, 18, 0, "none"},
      {"word left selecting", 0, 8, 0, VK_LEFT, cs, 0, 6, 0, "0,6-0,8"},
      {"right", 0, 17, 0, VK_RIGHT, none, 0, 18, 0, "none"},
      {"right wraps down", 0, 18, 0, VK_RIGHT, none, 1, 0, 0, "none"},
      {"shift right", 0, 0, 0, VK_RIGHT, sh, 0, 1, 0, "0,0-0,1"},
      {"word right", 0, 0, 0, VK_RIGHT, ct, 0, 6, 0, "none"},
      {"word right selecting stops at the word's end", 0, 0, 0, VK_RIGHT, cs, 0, 5, 0, "0,0-0,5"},
      {"word right wraps", 0, 18, 0, VK_RIGHT, ct, 1, 0, 0, "none"},
      {"up", 1, 5, 0, VK_UP, none, 0, 5, 0, "none"},
      {"down", 0, 10, 0, VK_DOWN, none, 1, 10, 0, "none"},
      {"down onto an empty line", 1, 10, 0, VK_DOWN, none, 2, 0, 0, "none"},
      {"shift down", 0, 3, 0, VK_DOWN, sh, 1, 3, 0, "0,3-1,3"},
      {"ctrl+shift up selects", 1, 3, 0, VK_UP, cs, 0, 3, 0, "0,3-1,3"},
      {"ctrl up scrolls", 6, 0, 5, VK_UP, ct, 6, 0, 4, "none"},
      {"ctrl down scrolls", 6, 0, 5, VK_DOWN, ct, 6, 0, 6, "none"},
      {"home", 0, 7, 0, VK_HOME, none, 0, 0, 0, "none"},
      {"end", 0, 7, 0, VK_END, none, 0, 18, 0, "none"},
      {"shift home", 0, 7, 0, VK_HOME, sh, 0, 0, 0, "0,0-0,7"},
      {"shift end", 0, 7, 0, VK_END, sh, 0, 18, 0, "0,7-0,18"},
      {"ctrl home", 5, 2, 0, VK_HOME, ct, 0, 0, 0, "none"},
      {"ctrl end", 5, 2, 0, VK_END, ct, 39, 7, 24, "none"},
      {"ctrl+shift home", 1, 2, 0, VK_HOME, cs, 0, 0, 0, "0,0-1,2"},
      {"page down keeps the row", 2, 0, 0, VK_NEXT, none, 17, 0, 15, "none"},
      {"page up keeps the row", 20, 0, 15, VK_PRIOR, none, 5, 0, 0, "none"},
      {"shift page down", 0, 0, 0, VK_NEXT, sh, 15, 0, 15, "0,0-15,0"},
      {"ctrl page up: top of view", 8, 3, 5, VK_PRIOR, ct, 5, 3, 5, "none"},
      {"ctrl page down: bottom of view", 8, 0, 5, VK_NEXT, ct, 20, 0, 5, "none"},
      {"ctrl page up out of view scrolls to the caret", 30, 0, 0, VK_PRIOR, ct, 30, 0, 24, "none"},
      {"ctrl+shift page down", 8, 0, 5, VK_NEXT, cs, 20, 0, 5, "8,0-20,0"},
  };
  // One scroller serves the whole table, so a selection made by one case must be gone in the next
  // one that expects "none".
  auto* t = MakeText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    t->SetCaretPosition(0, 0);
    t->SetTopLine(c.Top);
    t->SetCaretPosition(c.Line, c.Col);
    t->SetTopLine(c.Top);
    // Stops the test here if the starting place is wrong; the results after the key would mean
    // nothing then.
    ASSERT_EQ(Caret(t), (TtsTextPos{c.Line, c.Col}));
    Key(c.Key, c.Shift);
    EXPECT_EQ(Caret(t), (TtsTextPos{c.ToLine, c.ToCol}));
    EXPECT_EQ(t->TopLine(), c.ToTop);
    EXPECT_EQ(Selection(t), c.Sel);
  }
}

TEST_F(ScrollerKeysTest, TheKeyTableNamesItsCommands) {
  auto* t = MakeText();
  EXPECT_EQ(t->KeyCommand(VK_TAB, {}), 84);
  EXPECT_EQ(t->KeyCommand(VK_TAB, {ssCtrl, ssShift}), 84);
  // The control wants the arrows, not Tab: Tab moves the focus on.
  auto* next = Host->Place<TTextScroller>(0, 250, 100, 40);
  t->SetCaretPosition(0, 8);
  Key(VK_TAB);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 8}));
  EXPECT_TRUE(next->Focused());
  // The Tab has moved the focus to the other scroller; t takes it back for the keys sent further
  // down.
  t->SetFocus();
  EXPECT_EQ(t->KeyCommand(VK_INSERT, {ssCtrl}), 6);
  // 0 means that the table has no command for the key with these modifiers; adding Shift to
  // Ctrl+Insert is enough to lose it.
  EXPECT_EQ(t->KeyCommand(VK_INSERT, {ssCtrl, ssShift}), 0);
  EXPECT_EQ(t->KeyCommand('4', {ssCtrl}), 36);
  EXPECT_EQ(t->KeyCommand('4', {ssShift}), 0);
  EXPECT_EQ(t->KeyCommand('A', {}), 0);
  // When passive, Ctrl with Left or Right gives the commands that scroll sideways, with Shift held
  // or not.
  t->SetPassive(true);
  EXPECT_EQ(t->KeyCommand(VK_LEFT, {ssCtrl}), 86);
  EXPECT_EQ(t->KeyCommand(VK_RIGHT, {ssCtrl, ssShift}), 87);
  EXPECT_EQ(t->KeyCommand(VK_DOWN, {ssShift}), 15);
  // Keys without a command reach the class library's handling.
  int downs = 0;
  t->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++downs; };
  Key('A');
  Key(VK_DOWN);
  // Only 'A' arrives at the handler. Down has a command, so the scroller uses the key up itself
  // and the event is not raised.
  EXPECT_EQ(downs, 1);
}

TEST_F(ScrollerKeysTest, DownOnTheLastLineDoesNothingAtAll) {
  auto* t = MakeText();
  t->SetCaretPosition(39, 0);
  // Let reports still pending from the caret move arrive before the list is cleared; otherwise
  // they would be taken for an effect of the Down key.
  Host->Process();
  Host->Process();
  Status.clear();
  const int top = t->TopLine();
  Key(VK_DOWN);
  EXPECT_EQ(Caret(t), (TtsTextPos{39, 0}));
  EXPECT_EQ(t->TopLine(), top);
  EXPECT_TRUE(Status.empty());
  // The move up shows that reports do still come in, so the empty list above was not empty for
  // want of reporting.
  Key(VK_UP);
  ASSERT_FALSE(Status.empty());
  EXPECT_EQ(Status.back().Line, 38);
}

TEST_F(ScrollerKeysTest, APassiveScrollerMovesWithoutSelectingAndKeepsTheSelection) {
  auto* t = MakeText();
  // The last argument puts the caret at the end of the selection, 0,4, and Shift+Down starts from
  // there.
  t->SetSelection(0, 1, 0, 4, true);
  t->SetPassive(true);
  Key(VK_DOWN, {ssShift});
  EXPECT_EQ(Caret(t), (TtsTextPos{1, 4}));
  EXPECT_EQ(Selection(t), "0,1-0,4");
  t->tsScrollPrimHorz(5);
  Key(VK_LEFT, {ssCtrl});
  EXPECT_EQ(t->HorzOffset(), 4);
  Key(VK_RIGHT, {ssCtrl});
  EXPECT_EQ(t->HorzOffset(), 5);
}

TEST_F(ScrollerKeysTest, WithoutTheCaretTheKeysScrollTheView) {
  auto* t = MakeText();
  // With the caret hidden the arrows move the view by one line or column and leave the caret
  // position alone, while Home and End go to the ends of the whole text, not of the line.
  t->SetShowCaret(false);
  t->SetCaretPosition(3, 2);
  Key(VK_DOWN);
  EXPECT_EQ(t->TopLine(), 1);
  EXPECT_EQ(Caret(t), (TtsTextPos{3, 2}));
  Key(VK_RIGHT);
  EXPECT_EQ(t->HorzOffset(), 1);
  Key(VK_LEFT);
  EXPECT_EQ(t->HorzOffset(), 0);
  Key(VK_UP);
  EXPECT_EQ(t->TopLine(), 0);
  Key(VK_END);
  EXPECT_EQ(Caret(t), (TtsTextPos{39, 7}));
  Key(VK_HOME);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 0}));
  // Ctrl+Shift+2 puts bookmark 2 where the mouse is, not at the caret.
  const TPoint p = Cell(t, 3, 2);
  Host->Move(t, p.x, p.y);
  // The caret is at 0,0 after Home and the mouse over 3,2, so the position read back tells which
  // of the two was used.
  Key('2', {ssCtrl, ssShift});
  int col = 0;
  EXPECT_EQ(t->GetMarkerPosition(2, col), 3);
  EXPECT_EQ(col, 2);
}

TEST_F(ScrollerKeysTest, BookmarksToggleGoAndShowInTheMargin) {
  auto* t = MakeText();
  t->SetCaretPosition(5, 3);
  Key('3', {ssCtrl, ssShift});
  EXPECT_TRUE(t->isMarkerSet(3, 5, 3));
  // The same key at the same place takes the bookmark away again; it is a toggle, not a second
  // set.
  Key('3', {ssCtrl, ssShift});
  EXPECT_FALSE(t->isMarkerSet(3, 5, 3));
  int col = 0;
  // A bookmark that is not set gives -1 for the line and also writes -1 to the column, so col does
  // not keep its old value.
  EXPECT_EQ(t->GetMarkerPosition(3, col), -1);
  EXPECT_EQ(col, -1);
  Key('3', {ssCtrl, ssShift});
  t->SetCaretPosition(0, 0);
  Key('3', {ssCtrl});
  EXPECT_EQ(Caret(t), (TtsTextPos{5, 3}));
  // Numbers outside 0..9 are ignored.
  t->SetMarkerAt(10, 1, 1);
  t->SetMarkerAt(-1, 1, 1);
  t->ClearMarker(12);
  EXPECT_FALSE(t->isMarkerSet(10, 1, 1));
  EXPECT_EQ(t->GetMarkerPosition(10, col), -1);
  t->ClearAllMarker();
  EXPECT_EQ(t->GetMarkerPosition(3, col), -1);
  // A far bookmark brings the view along.
  t->SetMarkerAt(7, 35, 0);
  t->GotoMarker(7);
  EXPECT_EQ(Caret(t), (TtsTextPos{35, 0}));
  EXPECT_LE(t->TopLine(), 35);
  EXPECT_GT(t->GetBottomLine(), 35);
}

TEST_F(ScrollerKeysTest, LineMarksHoldEachLineOnceAndAHundredAtMost) {
  auto* t = MakeText();
  t->SetdbMarker(4);
  // Marking a line twice must not store it twice: a single clear has to remove the mark
  // completely.
  t->SetdbMarker(4);
  EXPECT_TRUE(t->isdbMarkerSet(4));
  t->CleardbMarker(4);
  EXPECT_FALSE(t->isdbMarkerSet(4));
  for (int l = 0; l < 101; ++l) t->SetdbMarker(l);
  EXPECT_TRUE(t->isdbMarkerSet(99));
  EXPECT_FALSE(t->isdbMarkerSet(100));
  t->CleardbMarker(7);
  t->SetdbMarker(100);
  EXPECT_TRUE(t->isdbMarkerSet(100));
  t->ClearAlldbMarker();
  EXPECT_FALSE(t->isdbMarkerSet(100));
  EXPECT_FALSE(t->isdbMarkerSet(-1));
}

TEST_F(ScrollerKeysTest, ANewLineCountClearsCaretMarksAndSelection) {
  auto* t = MakeText();
  t->SetCaretPosition(3, 2);
  t->SetMarker(1);
  t->SetdbMarker(3);
  t->SetSelection(1, 0, 2, 0, true);
  t->SetLineCount(t->LineCount());  // the same count changes nothing
  EXPECT_TRUE(t->isdbMarkerSet(3));
  // A different count drops everything tied to the old lines: caret, bookmarks, line marks and
  // selection.
  t->SetLineCount(10);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 0}));
  EXPECT_FALSE(t->isdbMarkerSet(3));
  int col = 0;
  EXPECT_EQ(t->GetMarkerPosition(1, col), -1);
  EXPECT_EQ(Selection(t), "none");
}

TEST_F(ScrollerKeysTest, SelectionAndClipboardCopy) {
  auto* t = MakeText();
  // Known text goes into the clipboard first, so that a copy without a selection can be seen to
  // leave it alone.
  Clipboard()->SetAsText("kept");
  Key(VK_INSERT, {ssCtrl});
  EXPECT_EQ(Clipboard()->AsText(), "kept");  // nothing selected
  t->SetSelection(0, 6, 3, 2, true);
  EXPECT_EQ(Caret(t), (TtsTextPos{3, 2}));
  Key(VK_INSERT, {ssCtrl});
  // Lines are joined with CR LF, the empty line stays as a line of its own, and the end column is
  // not included: column 2 of "zeta" gives "ze".
  EXPECT_EQ(Clipboard()->AsText(), "beta_1 gamma\r\n  delta, epsilon\r\n\r\nze");
  // With false as the last argument the caret goes to the start of the selection instead of its
  // end.
  t->SetSelection(1, 2, 1, 7, false);
  EXPECT_EQ(Caret(t), (TtsTextPos{1, 2}));
  t->CopyToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), "delta");
  t->SelectAll(true);
  EXPECT_EQ(Selection(t), "0,0-39,0");
  t->ResetHighlight();
  EXPECT_EQ(Selection(t), "none");
  // The word range is kept apart from the selection.
  int a, b, c, d;
  EXPECT_FALSE(t->GetRange(a, b, c, d));
  EXPECT_FALSE(t->GetRange2(a, b));
  // The line is limited to the last one, 39, while the column is kept as given.
  t->SetRange2(50, 2);
  EXPECT_TRUE(t->GetRange2(a, b));
  EXPECT_EQ(a, 39);
  EXPECT_EQ(b, 2);
  t->ReSetRange2();
  EXPECT_TRUE(t->GetRange2(a, b));
  EXPECT_EQ(a, -1);
}

TEST_F(ScrollerKeysTest, TheMouseSetsTheCaretDragsASelectionAndScrollsBelowTheView) {
  auto* t = MakeText();
  t->SetMarginLeft(2);
  const TPoint p = Cell(t, 5, 2), q = Cell(t, 3, 0);
  Host->Press(t, p.x, p.y);
  EXPECT_EQ(Caret(t), (TtsTextPos{5, 2}));
  // The drag runs upwards from 5,2 to 3,0; the selection is still reported with the earlier
  // position first.
  Host->Move(t, q.x, q.y, {ssLeft});
  Host->Release(t, q.x, q.y);
  EXPECT_EQ(Selection(t), "3,0-5,2");
  // Shift+click selects from the anchor; a click in the margin leaves the caret.
  const TPoint r = Cell(t, 7, 1);
  Host->Click(t, r.x, r.y, mbLeft, {ssShift});
  // The selection grows from 5,2, where the button went down, not from 3,0, where the drag ended.
  EXPECT_EQ(Selection(t), "5,2-7,1");
  Host->Click(t, 3, p.y);
  EXPECT_EQ(Caret(t), (TtsTextPos{7, 1}));
  int col = 0;
  // In the margin the mouse still has a line, but no column, hence the -1.
  EXPECT_EQ(t->GetMousePosition(col), 5);
  EXPECT_EQ(col, -1);
  // Held below the rows, the caret keeps moving down and the view follows.
  Host->Press(t, p.x, p.y);
  // The view is 240 pixels high, so y = 250 is below the last row. No further mouse move follows;
  // the scrolling comes from the clock alone.
  Host->Move(t, p.x, 250, {ssLeft});
  AdvanceTime(400);
  EXPECT_GT(t->TopLine(), 3);
  EXPECT_GT(Caret(t).Line, 18);
  Host->Release(t, p.x, 250);
  const int top = t->TopLine();
  // Once the button is up the same stretch of time must scroll nothing, which shows that the
  // repeated scrolling has ended.
  AdvanceTime(400);
  EXPECT_EQ(t->TopLine(), top);
}

TEST_F(ScrollerKeysTest, TheMarginHasItsOwnCursor) {
  auto* t = MakeText();
  t->SetMarginLeft(3);
  t->SetMargCursor(crHandPoint);
  // The scroller's own cursor is set after the margin's and has to come back when the mouse leaves
  // the margin.
  t->SetCursor(crIBeam);
  Host->Move(t, 5, 20);
  EXPECT_EQ(t->Cursor(), crHandPoint);
  Host->Move(t, 100, 20);
  EXPECT_EQ(t->Cursor(), crIBeam);
}

TEST_F(ScrollerKeysTest, DoubleClickStartsOverwriteOrPicksAWordWhenReadOnly) {
  auto* t = MakeText();
  const TPoint w = Cell(t, 0, 8);  // inside beta_1
  Host->DoubleClick(t, w.x, w.y);
  EXPECT_TRUE(t->OverWrite());
  // The right button only leaves overwrite mode.
  int popups = 0;
  // Counts right button releases that reach the application. The click that ends overwrite mode is
  // used up by the scroller, so the count stays 0.
  t->OnMouseUp = [&](TObject*, TMouseButton B, TShiftState, int, int) { popups += B == mbRight; };
  Host->Click(t, w.x, w.y, mbRight);
  EXPECT_FALSE(t->OverWrite());
  EXPECT_EQ(popups, 0);
  t->SetReadOnly(true);
  const TPoint gap = Cell(t, 0, 5);  // the blank after alpha: the word to its left
  Host->DoubleClick(t, gap.x, gap.y);
  EXPECT_FALSE(t->OverWrite());
  int a, b, c, d;
  ASSERT_TRUE(t->GetRange(a, b, c, d));
  // Of the four values b and d are the columns: the word alpha runs from 0 to 5, with 5 just
  // behind its last letter.
  EXPECT_EQ(b, 0);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(Selection(t), "0,0-0,5");
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 5}));
}

TEST_F(ScrollerKeysTest, OverwriteTypingReplacesCharactersAndReportsThem) {
  auto* t = MakeText();
  std::vector<std::string> changes;
  t->OnTextChange = [&](TObject*, int L, int C, char Ch) {
    changes.push_back(std::to_string(L) + ":" + std::to_string(C) + Ch);
  };
  Host->Type("x");
  EXPECT_EQ(ScriptedDialogs()->Beeps(), std::vector<UINT>{1});  // not in overwrite mode
  t->SetOverWrite(true);
  EXPECT_EQ(t->Caret()->Shape(), csBitmap);
  t->SetCaretPosition(3, 2);
  Host->Type("TA!");
  EXPECT_EQ(t->GetStringLine(3), "zeTA");
  // Past the line's end nothing changes and nothing is reported; the caret goes on.
  EXPECT_EQ(changes, (std::vector<std::string>{"3:2T", "3:3A"}));
  EXPECT_EQ(Caret(t), (TtsTextPos{4, 0}));
  EXPECT_TRUE(t->Modified());
  // A control character is refused with a beep, the second in the list; Escape ends overwrite mode
  // instead.
  Host->Type("\x01");
  EXPECT_EQ(ScriptedDialogs()->Beeps().size(), 2u);
  Host->Type("\x1b");
  EXPECT_FALSE(t->OverWrite());
  EXPECT_EQ(t->Caret()->Shape(), csVertLine);
  ASSERT_FALSE(Status.empty());
  t->SetReadOnly(true);
  // Read-only wins: the request is ignored and overwrite mode stays off.
  t->SetOverWrite(true);
  EXPECT_FALSE(t->OverWrite());
}

TEST_F(ScrollerKeysTest, WordsAndCharactersAtCaretAndMouse) {
  auto* t = MakeText();
  t->SetCaretPosition(0, 7);
  TPoint p;
  EXPECT_EQ(t->GetWordAtCaret(p), "beta_1");
  // The point is in pixels, with cells 8 wide and 15 high: the word starts at column 6, so x is
  // 48.
  EXPECT_EQ(p, (TPoint{6 * 8, 0}));
  t->SetCaretPosition(1, 0);
  EXPECT_EQ(t->GetWordAtCaret(p), "delta");  // the next word to the right
  EXPECT_EQ(t->GetCharAtCaret(p), ' ');
  t->SetCaretPosition(0, 18);
  EXPECT_EQ(t->GetWordAtCaret(p), "");
  // Behind the end of the line there is no word and no character: the text is empty, the point
  // -1,-1 and the character zero.
  EXPECT_EQ(p, (TPoint{-1, -1}));
  EXPECT_EQ(t->GetCharAtCaret(p), '\0');
  const TPoint m = Cell(t, 3, 1);
  Host->Move(t, m.x, m.y);
  EXPECT_EQ(t->GetWordAtMouse(p), "zeta");
  // For a word at the mouse the point lies at the lower edge of its row, 4 * 15 = 60; for a
  // character it lies at the upper edge, 3 * 15 = 45.
  EXPECT_EQ(p, (TPoint{0, 4 * 15}));
  EXPECT_EQ(t->GetCharAtMouse(p), 'e');
  EXPECT_EQ(p, (TPoint{8, 3 * 15}));
  t->SetCaretPosition(3, 0);
  // Sets a character without overwrite mode being on; that mode matters for typing.
  t->SetCharAtCaret('Z');
  EXPECT_EQ(t->GetStringLine(3), "Zeta");
}

TEST_F(ScrollerKeysTest, GotoLineBringsTheLineIntoTheMiddleOfTheView) {
  auto* t = MakeText();
  t->GotoLine(30);
  EXPECT_EQ(Caret(t), (TtsTextPos{30, 0}));
  EXPECT_EQ(t->TopLine(), 15 + 4);
  t->GotoLine(-5);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 0}));
  t->SetCaretEffectivePos({99, 3});
  EXPECT_EQ(Caret(t), (TtsTextPos{39, 3}));
  t->SetCaretActualPos({2, 9});
  EXPECT_EQ(Caret(t), (TtsTextPos{2, 0}));
}

TEST_F(ScrollerKeysTest, VerticalMovesKeepTheScreenColumnOverTabs) {
  auto* t = Make(400, 240, bsNone, ssNone);
  t->AppendString("abcdefghijk");
  // The tab covers screen columns 0 to 7 and x stands at 8, so the line has two characters but
  // ends at screen column 9.
  t->AppendString("\tx");
  t->AppendString("abcdefghijk");
  t->SetCaretPosition(0, 9);
  Key(VK_DOWN);
  EXPECT_EQ(Caret(t), (TtsTextPos{1, 2}));  // the end of "\tx" at screen column 9
  t->SetCaretPosition(0, 5);
  Key(VK_DOWN);
  EXPECT_EQ(Caret(t), (TtsTextPos{1, 0}));  // inside the tab: on the tab
  // Column 1 is the x at screen column 8, and the move down keeps that 8 rather than the 1.
  t->SetCaretPosition(1, 1);
  Key(VK_DOWN);
  EXPECT_EQ(Caret(t), (TtsTextPos{2, 8}));
}

}  // namespace
}  // namespace korvan::test
