// The text scroller's caret movement, key commands, mouse, selection, bookmarks and line
// marks, word and character functions, the clipboard copy and overwrite editing.

#include <algorithm>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/controls/clipbrd.h"
#include "displays/txtscroll.h"
#include "displays/txtscroll_p.h"

namespace korvan {

using txtscroll_detail::IsWordChar;

namespace {

using txtscroll_detail::kDragTimer;
// The period in milliseconds at which a held mouse button repeats the drag step.
constexpr UINT kDragRepeatMs = 40;

}  // namespace

// ---- caret movement ----

void TTextScroller::tsMoveCaretPrim(int DCol, int DLine, bool KeepRow, bool Select, bool ExactColumn) {
  // The other caret moves end up here. The order matters: the target line is settled first, then
  // the column within it, then the scrolling that shows it, and last the selection, which needs
  // the final caret.
  if (FLineCount <= 0) return;
  int row = 0;
  // KeepRow holds the caret on its screen row while paging. That has a meaning only if the caret
  // is in view now; otherwise the view is moved just far enough to show it.
  if (FCaret.Line >= FTopLine && FCaret.Line < FTopLine + FVisRows)
    row = FCaret.Line - FTopLine;
  else
    KeepRow = false;
  const TtsTextPos old = FCaret;
  const int oldOff = FHorzOffset;
  int line = FCaret.Line + DLine;
  int col = FCaret.Column;
  if (line < 0) line = 0;
  if (line >= FLineCount) {
    // A plain step down from the last line does nothing. Any other move beyond the end lands on
    // the last line.
    if (FCaret.Line == FLineCount - 1 && DCol == 0) return;
    line = FLineCount - 1;
  }
  bool closing = false;
  if (FHexMode && line == FLineCount - 1) {
    line = std::max(0, FLineCount - 2);
    col = 7;
    closing = true;
  }
  // Going up or down keeps the caret at the same display column, which may be another character
  // index when tabs precede it. ExactColumn turns this off, because the step from tsMoveCaretTo
  // was worked out from the old index.
  if (FExpandTabs && line != FCaret.Line && !ExactColumn && !closing) col = ActualColumn(line, FCaretEff);
  col += DCol;
  // The column may equal the length, which puts the caret behind the last character; the hex mode
  // takes that place away further down.
  col = std::clamp(col, 0, std::max(0, GetLineLength(line)));
  if (FHexMode) {
    const int len = GetLineLength(line);
    col = std::max(col, 7);
    const int g = FHexSize == hsByte ? 3 : FHexSize == hsWord ? 5 : 9;
    // g / 2 is the number of bytes per group: 3, 5 and 9 give 1, 2 and 4, so the character part
    // starts at column 55, 47 or 43.
    const int hexEnd = 7 + 16 / (g / 2) * g;  // first column of the character part
    // Skips the blank after a group in the direction of the move. In bytes, a step right from
    // column 8 reaches the blank at 9 and goes on to 10; a step left from 10 goes to 8.
    if (col < hexEnd && (col - 7) % g == g - 1) col += col > old.Column ? 1 : -1;
    if (col >= len) col = len - 1;
    // Repeated because the line above can push the column below 7 on a short line.
    col = std::max(col, 7);
  }
  FCaret = {line, col};
  // FCaretEff is the column on screen with tabs expanded. The scrolling below compares it, not the
  // character index, with the visible columns.
  FCaretEff = FExpandTabs ? EffectiveColumn(line, col) : col;
  const bool outside = !tsCaretIsVisible();
  if (KeepRow || outside) {
    int top = FTopLine;
    if (KeepRow)
      top = line - row;
    else if (line < FTopLine)
      top = line;
    else if (line >= FTopLine + FVisRows)
      top = line - FVisRows + 1;
    top = std::max(0, top);
    top = std::clamp(top, line - FVisRows + 1, line);
    int off = FHorzOffset;
    if (FCaretEff < FHorzOffset)
      off = 0;
    else if (FCaretEff >= FHorzOffset + FVisCols)
      off = FCaretEff - FVisCols + 1;
    // In the hex mode the caret never scrolls the view sideways.
    if (FHexMode) off = FHorzOffset;
    tsScrollPrim(off - FHorzOffset, top - FTopLine);
  }
  const bool selected = !(FSelStart == FSelEnd);
  // Comparing Select with the present state lets a plain move that leads nowhere, such as Left at
  // the start of the text, still drop a selection.
  if (FCaret == old && FHorzOffset == oldOff && Select == selected) return;
  if (!FHexMode) {
    if (Select) {
      const TtsTextPos s = FSelStart, e = FSelEnd;
      // The end that isn't the anchor follows the caret, and the swap restores the order when it
      // crosses over. With the anchor at column 5, moving from 8 to 3 makes the selection 3 to 5,
      // and the next move changes its start.
      if (FSelAnchor == FSelStart)
        FSelEnd = FCaret;
      else
        FSelStart = FCaret;
      if (FSelEnd < FSelStart) std::swap(FSelStart, FSelEnd);
      UpdateSelection(s, e);
    } else if (!FPassive) {
      EmptySelection();
    }
  }
  tsPositionCaret();
}

void TTextScroller::tsMoveCaretTo(int Line, int Column, bool Select) {
  // Turns an absolute place into steps. Places out of range are cut back by tsMoveCaretPrim, so
  // callers need not check the column.
  tsMoveCaretPrim(Column - FCaret.Column, Line - FCaret.Line, false, Select, true);
}

// Refreshes only the lines between an end's old and new place, so extending a long selection by
// one line doesn't repaint all of it. From an empty selection the whole new one is refreshed.
void TTextScroller::UpdateSelection(const TtsTextPos& OldStart, const TtsTextPos& OldEnd) {
  const bool wasEmpty = OldStart == OldEnd;
  if (wasEmpty) {
    tsRefreshLines(FSelStart, FSelEnd);
    return;
  }
  if (!(OldStart == FSelStart)) tsRefreshLines(OldStart, FSelStart);
  if (!(OldEnd == FSelEnd)) tsRefreshLines(OldEnd, FSelEnd);
}

void TTextScroller::EmptySelection() {
  // The refresh comes first, while the old ends still tell which lines were highlighted.
  if (!(FSelStart == FSelEnd)) tsRefreshLines(FSelStart, FSelEnd);
  FSelAnchor = FSelStart = FSelEnd = FCaret;
}

// ---- caret and view ----

void TTextScroller::SetCaretPosition(int Line, int Column) { tsMoveCaretTo(Line, Column, false); }

int TTextScroller::GetCaretPosition(int& Column) const {
  Column = FCaret.Column;
  return FCaret.Line;
}

// The column here is a character index, while SetCaretEffectivePos takes a display column and
// converts it by way of the tab size.
void TTextScroller::SetCaretActualPos(const TtsTextPos& Pos) {
  if (FLineCount > 0) tsMoveCaretTo(CheckLine(Pos.Line), Pos.Column, false);
}

void TTextScroller::SetCaretEffectivePos(const TtsTextPos& Pos) {
  if (FLineCount <= 0) return;
  const int line = CheckLine(Pos.Line);
  int len = 0;
  const std::string_view text = GetLinePtr(line, len);
  tsMoveCaretTo(line, txtscroll_detail::ActualFromEffective(text, Pos.Column, FTabSize), false);
}

int TTextScroller::GetMousePosition(int& Column) const {
  Column = FMousePos.Column;
  return FMousePos.Line;
}

void TTextScroller::AdjustViewAfterGoto(int Line) {
  if (FLineCount <= 6) return;
  if (Line < FTopLine + 4)
    SetTopLine(FTopLine - 4);
  else if (Line > FTopLine + FVisRows - 4)
    SetTopLine(FTopLine + 4);
}

// The move comes first and brings the line into view; the adjustment then works from the new top
// line.
void TTextScroller::GotoLine(int Line) {
  tsMoveCaretTo(CheckLine(Line), 0, false);
  AdjustViewAfterGoto(FCaret.Line);
}

void TTextScroller::GotoMarker(int N) {
  // An unset bookmark has line -1. A set one goes through CheckLine, because the text can have
  // changed since it was set.
  if (N < 0 || N > 9 || FBookmarks[N].Line < 0) return;
  tsMoveCaretTo(CheckLine(FBookmarks[N].Line), FBookmarks[N].Column, false);
  AdjustViewAfterGoto(FCaret.Line);
}

// ---- selection ----

void TTextScroller::SetSelection(int StartLine, int StartCol, int EndLine, int EndCol, bool CaretAtEnd) {
  EmptySelection();
  if (FLineCount <= 0) return;
  // The anchor is the end away from the caret; the caret then travels from it to the other end as
  // in a selection made by keys.
  TtsTextPos anchor = CaretAtEnd ? TtsTextPos{StartLine, StartCol} : TtsTextPos{EndLine, EndCol};
  const TtsTextPos other = CaretAtEnd ? TtsTextPos{EndLine, EndCol} : TtsTextPos{StartLine, StartCol};
  anchor.Line = CheckLine(anchor.Line);
  anchor.Column = std::clamp(anchor.Column, 0, std::max(0, GetLineLength(anchor.Line)));
  // The caret is put on the anchor directly, without scrolling there, and EmptySelection then
  // makes it the selection's fixed end.
  if (!(anchor == FCaret)) {
    FCaret = anchor;
    FCaretEff = FExpandTabs ? EffectiveColumn(FCaret.Line, FCaret.Column) : FCaret.Column;
    EmptySelection();
  }
  tsMoveCaretTo(CheckLine(other.Line), other.Column, true);
}

// The ends come in text order wherever the caret is. They are filled in even when the result is
// false for an empty selection.
bool TTextScroller::GetSelection(int& StartLine, int& StartCol, int& EndLine, int& EndCol) const {
  StartLine = FSelStart.Line;
  StartCol = FSelStart.Column;
  EndLine = FSelEnd.Line;
  EndCol = FSelEnd.Column;
  return !(FSelStart == FSelEnd);
}

void TTextScroller::SelectAll(bool CaretAtEnd) { SetSelection(0, 0, FLineCount - 1, 0, CaretAtEnd); }

void TTextScroller::ResetHighlight() { EmptySelection(); }

// Returns the word last found by a double-click, which is kept apart from the selection.
bool TTextScroller::GetRange(int& StartLine, int& StartCol, int& EndLine, int& EndCol) const {
  StartLine = FWordStart.Line;
  StartCol = FWordStart.Column;
  EndLine = FWordEnd.Line;
  EndCol = FWordEnd.Column;
  return !(FWordStart == FWordEnd);
}

void TTextScroller::SetRange2(int First, int Last) {
  if (FLineCount <= 0) return;
  First = CheckLine(First);
  Last = CheckLine(Last);
  FRange2Set = true;
  if (First == FRange2First && Last == FRange2Last) return;
  // The old range is refreshed before the fields change, so its lines lose their marking; -1 means
  // there is none yet.
  if (FRange2First >= 0) tsRefreshLines({FRange2First, 0}, {FRange2Last, 0});
  FRange2First = First;
  FRange2Last = Last;
  tsRefreshLines({First, 0}, {Last, 0});
}

void TTextScroller::ReSetRange2() {
  if (FLineCount <= 0) return;
  // Copied because the fields are reset before the lines are refreshed.
  const int a = FRange2First, b = FRange2Last;
  FRange2First = FRange2Last = -1;
  if (a >= 0) tsRefreshLines({a, 0}, {b, 0});
}

bool TTextScroller::GetRange2(int& First, int& Last) const {
  First = FRange2First;
  Last = FRange2Last;
  return FRange2Set;
}

// ---- bookmarks and line marks ----

void TTextScroller::SetMarker(int N) { SetMarkerAt(N, FCaret.Line, FCaret.Column); }

// Takes bookmarks 0 to 9 and ignores others. Moving one refreshes both the line it leaves and its
// new line. The column is not checked against the line's length.
void TTextScroller::SetMarkerAt(int N, int Line, int Column) {
  if (N < 0 || N > 9) return;
  if (FBookmarks[N].Line >= 0) tsInvalidateLine(FBookmarks[N].Line);
  FBookmarks[N] = {CheckLine(Line), std::max(0, Column)};
  tsInvalidateLine(FBookmarks[N].Line);
}

void TTextScroller::ClearMarker(int N) {
  if (N < 0 || N > 9) return;
  tsInvalidateLine(FBookmarks[N].Line);
  FBookmarks[N] = {-1, -1};
}

void TTextScroller::ClearAllMarker() {
  for (int n = 0; n < 10; ++n) ClearMarker(n);
}

// Both line and column must match, which is how KeyCommand decides between setting a bookmark and
// clearing it.
bool TTextScroller::isMarkerSet(int N, int Line, int Column) const {
  return N >= 0 && N <= 9 && FBookmarks[N].Line >= 0 && FBookmarks[N] == TtsTextPos{Line, Column};
}

int TTextScroller::GetMarkerPosition(int N, int& Column) const {
  if (N < 0 || N > 9 || FBookmarks[N].Line < 0) {
    Column = -1;
    return -1;
  }
  Column = FBookmarks[N].Column;
  return FBookmarks[N].Line;
}

void TTextScroller::SetdbMarker(int Line) {
  if (Line < 0) return;
  if (!isdbMarkerSet(Line)) {
    // A slot with -1 is free. When none is left the line stays unmarked and the caller isn't told;
    // a line already marked takes no second slot.
    auto freeSlot = std::find(FLineMarks.begin(), FLineMarks.end(), -1);
    if (freeSlot != FLineMarks.end()) *freeSlot = Line;
  }
  tsInvalidateLine(Line);
}

// Putting -1 back frees the slot for a later SetdbMarker.
void TTextScroller::CleardbMarker(int Line) {
  if (Line < 0) return;
  std::replace(FLineMarks.begin(), FLineMarks.end(), Line, -1);
  tsInvalidateLine(Line);
}

void TTextScroller::ClearAlldbMarker() {
  for (int& l : FLineMarks) {
    if (l >= 0) tsInvalidateLine(l);
    l = -1;
  }
}

bool TTextScroller::isdbMarkerSet(int Line) const {
  return Line >= 0 && std::find(FLineMarks.begin(), FLineMarks.end(), Line) != FLineMarks.end();
}

// ---- words and characters ----

std::string TTextScroller::WordAt(const TtsTextPos& Pos, TPoint& Point) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Pos.Line, len);
  Point = {-1, -1};
  // Outside the line there is no word: the result is empty and Point stays at -1, -1.
  if (Pos.Column < 0 || Pos.Column >= len) return {};
  int a = Pos.Column;
  // On a word character the search goes back to the word's start, otherwise forward to the next
  // word. In "ab, cd" column 1 gives "ab" and column 2 gives "cd"; after the last word nothing is
  // found.
  if (IsWordChar(text[a])) {
    while (a > 0 && IsWordChar(text[a - 1])) --a;
  } else {
    while (a < len && !IsWordChar(text[a])) ++a;
    if (a >= len) return {};
  }
  int b = a;
  while (b < len && IsWordChar(text[b])) ++b;
  const TRect inner = InnerRect();
  // Point is in pixels, at the word's first character, with tabs before it counted at their
  // expanded width.
  Point = {inner.Left + EffectiveColumn(Pos.Line, a) * FColWidth + FLeftMargin,
           inner.Top + (Pos.Line - FTopLine) * FRowHeight + FTopMargin};
  return std::string(text.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
}

std::string TTextScroller::GetWordAtCaret(TPoint& Point) const { return WordAt(FCaret, Point); }

std::string TTextScroller::GetWordAtMouse(TPoint& Point) const {
  std::string w = WordAt(FMousePos, Point);
  // Moved down one row, so that the point lies below the word instead of on it.
  if (!w.empty()) Point.y += FRowHeight;
  return w;
}

// Gives a zero character and the point -1, -1 outside the line, so callers can test either.
char TTextScroller::CharAt(const TtsTextPos& Pos, TPoint& Point) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Pos.Line, len);
  if (Pos.Column < 0 || Pos.Column >= len) {
    Point = {-1, -1};
    return '\0';
  }
  const TRect inner = InnerRect();
  Point = {inner.Left + EffectiveColumn(Pos.Line, Pos.Column) * FColWidth + FLeftMargin,
           inner.Top + (Pos.Line - FTopLine) * FRowHeight + FTopMargin};
  return text[static_cast<std::size_t>(Pos.Column)];
}

char TTextScroller::GetCharAtCaret(TPoint& Point) const { return CharAt(FCaret, Point); }

char TTextScroller::GetCharAtMouse(TPoint& Point) const { return CharAt(FMousePos, Point); }

void TTextScroller::SetCharAtCaret(char C) {
  TStringNode* n = FList ? FList->Nth(FCaret.Line) : nullptr;
  // Replaces an existing character only; at or past the line's end the text doesn't grow and isn't
  // marked as modified, though the status is still reported.
  if (n != nullptr && FCaret.Column >= 0 && FCaret.Column < static_cast<int>(n->Length)) {
    FList->MutableText(*n)[FCaret.Column] = C;
    tsInvalidateLine(FCaret.Line);
    FModified = true;
  }
  DoOnShowStatus(FCaret.Line, FCaret.Column);
}

// ---- clipboard ----

void TTextScroller::CopyToClipboard() {
  if (FSelStart == FSelEnd) return;
  std::string out;
  for (int l = FSelStart.Line; l <= FSelEnd.Line; ++l) {
    int len = 0;
    std::string_view text = GetLinePtr(l, len);
    const auto size = text.size();
    // The first line starts at the selection's start column and later ones at 0. The column is
    // held to the text's size, since substr throws for a start beyond it.
    const std::size_t from = l == FSelStart.Line ? std::min<std::size_t>(static_cast<std::size_t>(FSelStart.Column), size) : 0;
    const std::size_t to = l == FSelEnd.Line ? std::clamp<std::size_t>(static_cast<std::size_t>(FSelEnd.Column), from, size) : size;
    out.append(text.substr(from, to - from));
    // Line breaks go between lines only, so a selection within one line has none.
    if (l < FSelEnd.Line) out += "\r\n";
  }
  Clipboard()->SetAsText(txtscroll_detail::AnsiToUtf8(out));
}

// ---- editing mode ----

void TTextScroller::SetOverWrite(bool V) {
  // Read-only text forces the mode off, so a request to turn it on can even end it.
  if (FReadOnly) V = false;
  if (V == FOverWrite) return;
  if (V)
    EnterOverWrite();
  else
    LeaveOverWrite();
  DoOnShowStatus(FCaret.Line, FCaret.Column);
}

// Saves the caret's look before replacing it, for LeaveOverWrite to put back. The two must
// alternate, or the overwrite caret would be saved as the normal one; the comparison in
// SetOverWrite sees to that.
void TTextScroller::EnterOverWrite() {
  FOverWrite = true;
  FSavedShowCaret = FShowCaret;
  SetShowCaret(true);
  TtsCaret* c = Caret();
  FSavedShape = c->Shape();
  if (!FSavedBitmap) FSavedBitmap = std::make_unique<TBitmap>();
  FSavedBitmap->Assign(c->Bitmap());
  FSavedHotX = c->BitmapHotSpotX();
  FSavedHotY = c->BitmapHotSpotY();
  c->SetBitmap(FOverwriteBmp.get());
  c->SetBitmapHotSpotX(1);
  c->SetBitmapHotSpotY(FFontSize <= 8 ? -2 : FFontSize == 9 ? -1 : 0);
  // If the shape is a bitmap already, setting it again is no change, so the caret object is told
  // directly about the new bitmap.
  if (c->Shape() == csBitmap)
    FCaretObj->CaretTypeHasChanged();
  else
    c->SetShape(csBitmap);
}

void TTextScroller::LeaveOverWrite() {
  FOverWrite = false;
  TtsCaret* c = Caret();
  c->SetBitmap(FSavedBitmap.get());
  c->SetBitmapHotSpotX(FSavedHotX);
  c->SetBitmapHotSpotY(FSavedHotY);
  c->SetShape(FSavedShape);
  SetShowCaret(FSavedShowCaret);
}

// Overwriting ends in both directions: making the text writable doesn't start it again.
void TTextScroller::SetReadOnly(bool V) {
  if (V == FReadOnly) return;
  FReadOnly = V;
  SetOverWrite(false);
}

void TTextScroller::SetPassive(bool V) {
  if (V == FPassive) return;
  FPassive = V;
  Invalidate();
}

// ---- keys ----

int TTextScroller::KeyCommand(Word Key, TShiftState Shift) const {
  // Only translates a key into a command number, or 0 for none; RunCommand does the work.
  const bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  // Per key: plain, Shift, Ctrl, Ctrl+Shift; and Ctrl in the passive mode.
  struct Row {
    Word Key;
    int Plain, Shifted, Ctrl, CtrlShift, PassiveCtrl;
  };
  static constexpr Row kTable[] = {
      {VK_LEFT, 46, 20, 84, 29, 86},  {VK_BACK, 46, 20, 84, 29, 86},  {VK_RIGHT, 55, 23, 85, 30, 87},
      {VK_UP, 83, 24, 57, 24, 57},    {VK_DOWN, 15, 17, 56, 17, 56},  {VK_PRIOR, 52, 22, 81, 28, 81},
      {VK_NEXT, 48, 21, 2, 25, 2},    {VK_HOME, 42, 19, 31, 26, 31},  {VK_END, 16, 18, 45, 27, 45},
      {VK_TAB, 84, 84, 84, 84, 84},
  };
  int cmd = 0;
  for (const Row& r : kTable) {
    if (r.Key != Key) continue;
    // The passive mode ignores Shift, so its keys can't select. Ctrl+Left, for instance, scrolls
    // with 86 instead of moving by a word with 84.
    if (FPassive)
      cmd = ctrl ? r.PassiveCtrl : r.Plain;
    else
      cmd = ctrl ? (shift ? r.CtrlShift : r.Ctrl) : (shift ? r.Shifted : r.Plain);
    break;
  }
  if (cmd != 0) return cmd;
  if (ctrl && !shift && Key == VK_INSERT) return 6;
  if (ctrl && Key >= '0' && Key <= '9') {
    const int n = Key - '0';
    if (!shift) return 32 + n;
    // Ctrl+Shift with a digit toggles: for 3 it is 71, clear, when that bookmark is exactly at the
    // caret, and otherwise 61, set, which also moves it from elsewhere.
    return isMarkerSet(n, FCaret.Line, FCaret.Column) ? 68 + n : 58 + n;
  }
  return 0;
}

bool TTextScroller::RunCommand(int Command) {
  // Numbers from 256 belong to the application and count as handled whatever it does with them.
  if (Command >= 256) {
    DoOnUserCommand(Command);
    return true;
  }
  const int line = FCaret.Line, col = FCaret.Column;
  const int len = std::max(0, GetLineLength(line));
  // A page is one row less than the view, so one line stays as a guide, but at least 1, so that a
  // one-row view still moves.
  const int page = std::max(1, FVisRows - 1);
  // At column 0 the move goes to the end of the line before, and on the first line it does
  // nothing. wordRight mirrors this at the line's end.
  auto wordLeft = [&](bool sel) {
    if (col == 0) {
      if (line > 0) tsMoveCaretTo(line - 1, GetLineLength(line - 1), sel);
      return;
    }
    tsMoveCaretTo(line, WordLeftColumn(line, col), sel);
  };
  auto wordRight = [&](bool sel) {
    if (col >= len) {
      if (line < FLineCount - 1) tsMoveCaretTo(line + 1, 0, sel);
      return;
    }
    tsMoveCaretTo(line, WordRightColumn(line, col, sel), sel);
  };
  if (Command >= 32 && Command <= 41) {
    GotoMarker(Command - 32);
    return true;
  }
  if (Command >= 58 && Command <= 67) {
    // Without a visible caret the bookmark goes to the place under the mouse.
    if (FShowCaret)
      SetMarker(Command - 58);
    else
      SetMarkerAt(Command - 58, FMousePos.Line, std::max(0, FMousePos.Column));
    return true;
  }
  if (Command >= 68 && Command <= 77) {
    ClearMarker(Command - 68);
    return true;
  }
  // With a hidden caret the arrows scroll and Home and End go to the start and end of the whole
  // text. Shift+arrow commands aren't known here, so false lets the key go on to the base class.
  if (!FShowCaret) {
    switch (Command) {
      case 46: case 86: tsScrollPrimHorz(-1); return true;
      case 55: case 87: tsScrollPrimHorz(1); return true;
      case 83: case 57: tsScrollPrimVert(-1); return true;
      case 15: case 56: tsScrollPrimVert(1); return true;
      case 42: case 31: tsMoveCaretTo(0, 0, false); return true;
      case 16: case 45: tsMoveCaretTo(FLineCount - 1, GetLineLength(FLineCount - 1), false); return true;
      case 52: tsMoveCaret(0, -page, true, false); return true;
      case 48: tsMoveCaret(0, page, true, false); return true;
      case 29: case 84: wordLeft(false); return true;
      case 30: case 85: wordRight(false); return true;
      default: return false;
    }
  }
  const bool inView = line >= FTopLine && line < FTopLine + FVisRows;
  switch (Command) {
    case 46: case 20:
      // At a line's start Left goes on to the end of the line before, just as Right goes on to the
      // next line's start.
      if (col == 0) {
        if (line > 0) tsMoveCaretTo(line - 1, GetLineLength(line - 1), Command == 20);
      } else {
        tsMoveCaret(-1, 0, false, Command == 20);
      }
      return true;
    case 55: case 23:
      if (col >= len) {
        if (line < FLineCount - 1) tsMoveCaretTo(line + 1, 0, Command == 23);
      } else {
        tsMoveCaret(1, 0, false, Command == 23);
      }
      return true;
    case 83: case 24: tsMoveCaret(0, -1, false, Command == 24); return true;
    case 15: case 17: tsMoveCaret(0, 1, false, Command == 17); return true;
    case 52: case 22: tsMoveCaret(0, -page, true, Command == 22); return true;
    case 48: case 21: tsMoveCaret(0, page, true, Command == 21); return true;
    case 42: case 19: tsMoveCaretTo(line, 0, Command == 19); return true;
    case 16: case 18: tsMoveCaretTo(line, len, Command == 18); return true;
    case 31: case 26: tsMoveCaretTo(0, 0, Command == 26); return true;
    case 45: case 27: tsMoveCaretTo(FLineCount - 1, GetLineLength(FLineCount - 1), Command == 27); return true;
    case 81: case 28:
      // Moves to the first visible line while the caret is in view; if it is elsewhere, the view
      // comes to the caret instead.
      if (inView)
        tsMoveCaret(0, FTopLine - line, false, Command == 28);
      else
        SetTopLine(line);
      return true;
    case 2: case 25:
      if (inView)
        tsMoveCaret(0, std::min(FTopLine + FVisRows, FLineCount) - 1 - line, false, Command == 25);
      else
        SetTopLine(line - FVisRows + 1);
      return true;
    case 57: tsScrollPrimVert(-1); return true;
    case 56: tsScrollPrimVert(1); return true;
    case 84: case 29: wordLeft(Command == 29); return true;
    case 85: case 30: wordRight(Command == 30); return true;
    case 86: tsScrollPrimHorz(-1); return true;
    case 87: tsScrollPrimHorz(1); return true;
    case 6: CopyToClipboard(); return true;
    default: return false;
  }
}

// Skips what isn't part of a word and then the word itself, so in "foo bar" column 6 leads to 4,
// and 4 leads to 0.
int TTextScroller::WordLeftColumn(int Line, int Column) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  int i = std::min(Column, std::max(len, 0));
  while (i > 0 && !IsWordChar(text[i - 1])) --i;
  while (i > 0 && IsWordChar(text[i - 1])) --i;
  return i;
}

int TTextScroller::WordRightColumn(int Line, int Column, bool Select) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  int i = Column;
  while (i < len && IsWordChar(text[i])) ++i;
  // A selection stops at the word's end, while a plain move goes on to the next word: from 0 in
  // "foo  bar" that is 3 or 5.
  if (!Select)
    while (i < len && !IsWordChar(text[i])) ++i;
  return i;
}

bool TTextScroller::WantsKey(Word Key, TShiftState) const {
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

void TTextScroller::KeyDown(Word& Key, TShiftState Shift) {
  // The control wants the arrows, not Tab, which moves the focus on.
  const int cmd = Key == VK_TAB ? 0 : KeyCommand(Key, Shift);
  if (cmd != 0 && RunCommand(cmd)) {
    // A zero key marks it as handled, and the base class doesn't see it. A key without a command,
    // or one refused by RunCommand, is passed on.
    Key = 0;
    return;
  }
  TCustomControl::KeyDown(Key, Shift);
}

void TTextScroller::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  // Unsigned, so that characters from 128 up compare as large numbers instead of negative ones.
  const auto c = static_cast<unsigned char>(Key);
  // The base class gets the key by reference first and may have cleared it.
  if (c == 0) return;
  // Escape leaves the overwrite mode; outside that mode it only beeps, like other keys that can't
  // be typed.
  if (c == 27 && FOverWrite) {
    SetOverWrite(false);
    return;
  }
  // Backspace and Tab are silent here, because they are keys for KeyDown or the focus and not
  // text.
  if (c == 8 || c == 9) return;
  if (!FOverWrite || c < 32 || c >= 127) {
    MessageBeep(1);
    return;
  }
  if (FHexMode) {
    TypeHex(Key);
    return;
  }
  const int line = FCaret.Line, col = FCaret.Column;
  const int len = GetLineLength(line);
  // Taken before the write, together with line and col, so the event reports the place typed at
  // and not where the caret goes next.
  const bool inside = col < len;
  SetCharAtCaret(Key);
  // Past the line's end nothing changed, so nothing is reported.
  if (inside && OnTextChange) OnTextChange(this, line, col, Key);
  // At the line's end the character isn't stored; the key only takes the caret to the next line's
  // start.
  if (col >= len) {
    if (line < FLineCount - 1) tsMoveCaretTo(line + 1, 0, false);
  } else {
    tsMoveCaret(1, 0, false, false);
  }
}

// ---- mouse ----

void TTextScroller::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FMouseXY = {X, Y};
  // Updated before the base class runs, so that its handlers can already ask for the mouse
  // position.
  tsGetMousePos(FMousePos, X, Y);
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // The second press of a double-click is the double-click's own.
  if (Button != mbLeft || Shift.Contains(ssDouble)) return;
  // A negative line or column means the press was not on text, and the caret stays. Shift extends
  // the selection from its present anchor.
  if (FMousePos.Column >= 0 && FMousePos.Line >= 0)
    tsMoveCaretTo(FMousePos.Line, FMousePos.Column, Shift.Contains(ssShift) && !FPassive);
  if (!FPassive) {
    // While the button is held the caret follows the mouse, also outside the text, where a
    // repeat keeps the view scrolling.
    FDragging = true;
    SetTimer(Handle(), kDragTimer, kDragRepeatMs);
  }
}

void TTextScroller::MouseMove(TShiftState Shift, int X, int Y) {
  FMouseXY = {X, Y};
  tsGetMousePos(FMousePos, X, Y);
  const TRect inner = InnerRect();
  // The margin begins below the top margin and needs a width above 0.
  const bool inMargin = FLeftMargin > 0 && X >= inner.Left && X < inner.Left + FLeftMargin && Y >= inner.Top + FTopMargin && Y < inner.Bottom;
  // Acts only on entering or leaving. Saving the cursor on each move would store the margin cursor
  // as the one to restore. While the wait cursor is shown, neither is touched.
  if (!FWaitShown && inMargin != FInMargin) {
    FInMargin = inMargin;
    if (inMargin) {
      FSavedMargCursor = Cursor();
      SetCursor(FMargCursor);
    } else {
      SetCursor(FSavedMargCursor);
    }
  }
  TCustomControl::MouseMove(Shift, X, Y);
  DragTimer();
}

void TTextScroller::DragTimer() {
  if (!FDragging || FPassive) return;
  // Worked out again from the pixels, because the view may have scrolled under a mouse that stands
  // still.
  tsGetMousePos(FMousePos, FMouseXY.x, FMouseXY.y);
  // Always selects: the press has put the anchor down, and each step only moves the other end.
  if (FMousePos.Line >= 0 && FMousePos.Column >= 0) tsMoveCaretTo(FMousePos.Line, FMousePos.Column, true);
}

void TTextScroller::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Only the left button ends the drag, so releasing another one leaves the timer running.
  if (Button == mbLeft && FDragging) {
    FDragging = false;
    KillTimer(Handle(), kDragTimer);
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TTextScroller::DblClick() {
  if (FMousePos.Column >= 0 && FMousePos.Line >= 0) {
    // In writable text a double-click starts overwriting; only read-only text gets its word
    // selected.
    if (!FReadOnly) {
      SetOverWrite(true);
    } else {
      int len = 0;
      const std::string_view text = GetLinePtr(FMousePos.Line, len);
      // A click past the end starts at the last character, and an empty line gives -1 and finds
      // nothing. The search goes left, unlike in WordAt: column 3 of "ab, cd" picks "ab", columns
      // 0 to 2.
      int i = std::min(FMousePos.Column, len - 1);
      while (i >= 0 && !IsWordChar(text[i])) --i;
      if (i >= 0) {
        while (i > 0 && IsWordChar(text[i - 1])) --i;
        int j = i;
        while (j < len && IsWordChar(text[j])) ++j;
        FWordStart = {FMousePos.Line, i};
        FWordEnd = {FMousePos.Line, j};
        // In the passive mode the word is still noted for GetRange, but the selection stays as it
        // is.
        if (!FPassive) SetSelection(FMousePos.Line, i, FMousePos.Line, j, true);
      }
    }
  }
  TCustomControl::DblClick();
}

}  // namespace korvan
