// Edits and memos: the text engine with caret, selection, clipboard, scrolling and word wrap.
#include <algorithm>
#include <cctype>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/controls/clipbrd.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {

constexpr int kTextMargin = 1;

// Anything that isn't white space counts as part of a word, so "foo,bar" is one word. The cast
// matters because isspace is undefined for negative char values, which UTF-8 bytes can be.
bool IsWordByte(char c) { return !std::isspace(static_cast<unsigned char>(c)); }

std::string ApplyCase(std::string s, TEditCharCase charCase) {
  if (charCase == ecUpperCase)
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  else if (charCase == ecLowerCase)
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// Counts characters in UTF-8 by skipping continuation bytes (10xxxxxx): "é" is two bytes but
// counts as one. MaxLength and the password mask work in these units, while positions in the text
// are byte offsets.
int CharCount(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// One shared 1 by 1 bitmap serves all measuring. The canvas keeps the font of the latest call, so
// use the result at once and don't hold it across a call that passes another font.
TCanvas* MeasureCanvas(const TFont* font) {
  static TBitmap probe(1, 1);
  probe.Canvas()->SetFont(font);
  return probe.Canvas();
}

}  // namespace

// ---- TCustomEdit -------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomEdit) {}

KORVAN_PUBLISHED(TEdit) { PublishEdit(p); }

// Caret and selection are two byte offsets, FAnchor (the fixed end) and FCaret (the moving end).
// User input goes through TypeText or DeleteChar to ReplaceRange, which writes the text;
// CM_TEXTCHANGED then leads to TextChanged. Layout isn't stored: Rows computes it from the text
// whenever it is needed, for single-line edits and memos alike.
TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle().Include(csOpaque));
  SetTabStop(true);
  SetCursor(crIBeam);
  SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::SetAutoSize(bool v) {
  if (v == FAutoSize) return;
  FAutoSize = v;
  // With a single border, EditRect takes 6 of these 7 extra pixels: 2 for the border and 1 for the
  // margin, on both sides.
  if (v && !MultiLine()) SetHeight(LineHeight() + 7);
}

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
  if (v != bsSingle) v = bsNone;
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  UpdateScrollBars();
  Invalidate();
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
  if (v == FCharCase) return;
  FCharCase = v;
  // This SetText runs without FInternalChange, so TextChanged puts the caret at the start and
  // clears FModified. Going back to ecNormal leaves the text as it stands, since the former case
  // isn't kept.
  if (v != ecNormal) SetText(ApplyCase(Text(), v));
}

void TCustomEdit::SetHideSelection(bool v) { SetAndInvalidate(FHideSelection, v); }

void TCustomEdit::SetPasswordChar(char v) { SetAndInvalidate(FPasswordChar, v); }

void TCustomEdit::SetSelStart(int v) {
  v = std::clamp(v, 0, GetTextLen());
  SetSelection(v, v);
}

void TCustomEdit::SetSelLength(int v) {
  const int start = SelStart();
  // A negative length counts as 0 and a long one stops at the end of the text: start 3 and length
  // 10 in 8 bytes selects 3 to 8. The caret ends up at the far end.
  SetSelection(start, std::clamp(start + std::max(v, 0), 0, GetTextLen()));
}

std::string TCustomEdit::SelText() const { return Text().substr(SelStart(), SelLength()); }

// Goes straight to ReplaceRange. ReadOnly, CharCase and MaxLength are applied in TypeText, so they
// don't restrict text set here.
void TCustomEdit::SetSelText(const std::string& v) { ReplaceRange(SelStart(), SelStart() + SelLength(), v); }

void TCustomEdit::SelectAll() { SetSelection(0, GetTextLen()); }

void TCustomEdit::ClearSelection() {
  if (SelLength() > 0) SetSelText("");
}

void TCustomEdit::CopyToClipboard() {
  // A password stays inside its edit.
  if (SelLength() > 0 && FPasswordChar == 0) Clipboard()->SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  // Tested before copying, so a read-only edit leaves the clipboard as it was.
  if (FReadOnly || SelLength() == 0) return;
  CopyToClipboard();
  ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
  if (!Clipboard()->HasText()) return;
  std::string text = Clipboard()->AsText();
  // A single-line edit takes just the first line: "ab\r\ncd" pastes "ab". Without a line break
  // find_first_of gives npos, and substr then keeps the whole text.
  if (!MultiLine()) text = text.substr(0, text.find_first_of("\r\n"));
  TypeText(text);
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

// The anchor may lie before or after the caret; equal values mean no selection. Both are clamped,
// so callers may pass positions outside the text. If neither end moves, nothing is scrolled or
// repainted.
void TCustomEdit::SetSelection(int anchor, int caret) {
  const int n = GetTextLen();
  anchor = std::clamp(anchor, 0, n);
  caret = std::clamp(caret, 0, n);
  if (anchor == FAnchor && caret == FCaret) return;
  FAnchor = anchor;
  FCaret = caret;
  ScrollCaretIntoView();
  Invalidate();
}

// Extending leaves the anchor where it is, so the selection grows or shrinks from there; otherwise
// both ends go to pos.
void TCustomEdit::MoveCaret(int pos, bool extend) { SetSelection(extend ? FAnchor : pos, pos); }

// Replaces the bytes from "from" up to "to" and leaves the caret behind the inserted text: in
// "hello", replacing 1 to 3 with "X" gives "hXlo" and caret 2. Offsets should fall on character
// boundaries, as NextChar and PrevChar give them, or a multibyte character is split.
void TCustomEdit::ReplaceRange(int from, int to, const std::string& s) {
  const std::string& old = Text();
  from = std::clamp(from, 0, static_cast<int>(old.size()));
  to = std::clamp(to, from, static_cast<int>(old.size()));
  std::string text = old.substr(0, from) + s + old.substr(to);
  // Set before SetText, because TextChanged runs during that call and an OnChange handler should
  // already see the new caret.
  FAnchor = FCaret = from + static_cast<int>(s.size());
  // Tells TextChanged that this is an edit in place, so it keeps the caret and scroll position. It
  // has to be cleared on an exception too, or later assignments from outside would be taken for
  // edits.
  FInternalChange = true;
  try {
    SetText(text);
  } catch (...) {
    FInternalChange = false;
    throw;
  }
  FInternalChange = false;
  FModified = true;
  ScrollCaretIntoView();
}

void TCustomEdit::TextChanged() {
  if (!FInternalChange) {
    // Written text puts the caret at its start and counts as unmodified.
    FAnchor = FCaret = 0;
    FModified = false;
    FScrollX = 0;
  }
  const int n = GetTextLen();
  // The text can have become shorter than the old positions, and the painting and measuring below
  // index the text with them.
  FAnchor = std::min(FAnchor, n);
  FCaret = std::min(FCaret, n);
  UpdateScrollBars();
  Invalidate();
  Change();
}

void TCustomEdit::TypeText(const std::string& typed) {
  if (FReadOnly) {
    MessageBeep(0);
    return;
  }
  // Case is converted before the length check, so the limit applies to the text that is really
  // inserted.
  std::string s = ApplyCase(typed, FCharCase);
  if (FMaxLength > 0) {
    // The selection is about to be replaced, so its characters count as free room. With FMaxLength
    // 5, five characters present and two of them selected, room is 2 and typing "abc" inserts
    // "ab". An FMaxLength of 0 means no limit.
    const int room = FMaxLength - (CharCount(Text()) - CharCount(SelText()));
    if (room <= 0) {
      MessageBeep(0);
      return;
    }
    int end = 0;
    // Steps by whole characters, so the cut never leaves half a UTF-8 sequence at the end.
    for (int i = 0; i < room && end < static_cast<int>(s.size()); ++i) end = NextChar(s, end);
    s.resize(end);
  }
  // Nothing to insert and nothing to remove: return before ReplaceRange would mark the text as
  // modified. An empty string with a selection still goes on and deletes the selection.
  if (s.empty() && SelLength() == 0) return;
  ReplaceRange(SelStart(), SelStart() + SelLength(), s);
}

// With a selection, both directions delete just the selection. Otherwise one whole character goes,
// however many bytes it has; at either end of the text nothing happens.
void TCustomEdit::DeleteChar(bool forward) {
  if (FReadOnly) return;
  if (SelLength() > 0) {
    ClearSelection();
    return;
  }
  if (forward && FCaret < GetTextLen())
    ReplaceRange(FCaret, NextChar(Text(), FCaret), "");
  else if (!forward && FCaret > 0)
    ReplaceRange(PrevChar(Text(), FCaret), FCaret, "");
}

// Measured from fixed letters, a capital and one with a descender, so each row has the same height
// whatever its text, even when empty.
int TCustomEdit::LineHeight() const { return MeasureText(Font(), "Wg").cy; }

// The area for text: the client area less border, scroll bars and margin. A client area of 121 by
// 21 with a single border and no bars leaves 115 by 15. It depends on whether the bars exist, not
// on their Bounds, so UpdateScrollBars can use it before placing them.
TRect TCustomEdit::EditRect() const {
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(r, -2, -2);
  if (FVScroll) r.Right -= kScrollBarSize;
  if (FHScroll) r.Bottom -= kScrollBarSize;
  InflateRect(r, -kTextMargin, -kTextMargin);
  return r;
}

// Splits the text into display rows, each a byte range from Start up to but not including End. The
// line feed between two lines belongs to neither row. There is always at least one row, {0, 0} for
// empty text, so callers may index the result without testing for empty.
std::vector<TCustomEdit::TRow> TCustomEdit::Rows() const {
  const std::string& t = Text();
  std::vector<TRow> rows;
  if (!MultiLine()) {
    rows.push_back({0, static_cast<int>(t.size())});
    return rows;
  }
  const int width = EditRect().Width();
  // A null canvas stands for "no wrapping" in the loop below.
  TCanvas* c = WrapLines() ? MeasureCanvas(Font()) : nullptr;
  int start = 0;
  for (;;) {
    int end = static_cast<int>(t.find('\n', start));
    if (end < 0) end = static_cast<int>(t.size());
    if (!c || width <= 0) {
      rows.push_back({start, end});
    } else {
      // Greedy wrap: break after the last blank that fits, else inside the word.
      int rowStart = start;
      while (rowStart < end) {
        // fit is the end of the longest piece that fits, lastBlank the position just behind the
        // last blank in it. With room for nine equal-width characters, "one two three" gives fit 9
        // and lastBlank 8, so the rows are {0, 8} and {8, 13}; the blank stays at the end of the
        // upper row.
        int fit = rowStart, lastBlank = -1;
        for (int i = rowStart; i < end; i = NextChar(t, i)) {
          const int next = NextChar(t, i);
          if (c->TextWidth(t.substr(rowStart, next - rowStart)) > width) break;
          fit = next;
          if (t[i] == ' ') lastBlank = next;
        }
        // The rest of the line fits; it is added after the loop.
        if (fit >= end) break;
        // Takes at least one character even if it is wider than the area. Otherwise cut would
        // equal rowStart and the loop would never end.
        int cut = lastBlank > rowStart ? lastBlank : std::max(fit, NextChar(t, rowStart));
        rows.push_back({rowStart, cut});
        rowStart = cut;
      }
      rows.push_back({rowStart, end});
    }
    // Text that ends in a line feed goes round once more and yields an empty last row, which gives
    // the caret a place behind that line feed.
    if (end >= static_cast<int>(t.size())) break;
    start = end + 1;
  }
  return rows;
}

// Picks the last row that starts at or before pos. A position where a line is wrapped is the End
// of one row and the Start of the next, and counts as the next.
int TCustomEdit::RowOf(const std::vector<TRow>& rows, int pos) const {
  int r = 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (rows[i].Start <= pos) r = i;
  return r;
}

// Gives one mask character per character, not per byte. Measuring and painting both use it, so
// caret and selection line up with the mask.
std::string TCustomEdit::DisplayText(int from, int to) const {
  const std::string s = Text().substr(from, to - from);
  if (FPasswordChar == 0) return s;
  return std::string(CharCount(s), FPasswordChar);
}

// Distance from the row's left edge to pos, before scrolling. Positions outside the row are
// clamped, giving 0 or the full row width.
int TCustomEdit::TextX(const TRow& row, int pos) const {
  return MeasureCanvas(Font())->TextWidth(DisplayText(row.Start, std::clamp(pos, row.Start, row.End)));
}

// Maps a point to the nearest gap between characters. Points outside the text get the nearest row,
// and those beyond a row's end get its End.
int TCustomEdit::PosFromPoint(TPoint p) const {
  const TRect er = EditRect();
  const auto rows = Rows();
  int r = 0;
  if (MultiLine())
    r = std::clamp(FTopRow + (p.y - er.Top) / std::max(LineHeight(), 1), 0, static_cast<int>(rows.size()) - 1);
  const TRow& row = rows[r];
  const int x = p.x - er.Left + FScrollX;
  const std::string& t = Text();
  int best = row.Start, prevX = 0;
  for (int i = row.Start; i < row.End; i = NextChar(t, i)) {
    const int next = NextChar(t, i);
    const int nextX = TextX(row, next);
    // The middle of a character decides the side. With characters 8 wide, x = 3 is left of 4 and
    // gives the position before the first one; x = 5 passes that but is left of 12, so it gives
    // the position after it.
    if (x < (prevX + nextX) / 2) return i;
    best = next;
    prevX = nextX;
  }
  return best;
}

void TCustomEdit::ScrollCaretIntoView() {
  const TRect er = EditRect();
  const auto rows = Rows();
  const int r = RowOf(rows, FCaret);
  const int x = TextX(rows[r], FCaret);
  // Sideways scrolling jumps a third of the width further than needed, so that typing at the edge
  // doesn't scroll at each character. With width 90, no scrolling and the caret at 200, FScrollX
  // becomes 141 and the caret shows at 59.
  if (x < FScrollX) FScrollX = std::max(0, x - er.Width() / 3);
  if (x >= FScrollX + er.Width()) FScrollX = x - er.Width() + 1 + er.Width() / 3;
  if (MultiLine()) {
    // Vertical scrolling moves only as far as needed: with 5 visible rows and FTopRow 0, a caret
    // in row 9 makes FTopRow 5.
    const int visible = std::max(1, er.Height() / std::max(LineHeight(), 1));
    if (r < FTopRow) FTopRow = r;
    if (r >= FTopRow + visible) FTopRow = r - visible + 1;
  }
  UpdateScrollBars();
}

// Places the bars and copies range and position to them from the text layout. Call it after
// anything that changes text, font, size or scroll offsets; it also pulls FTopRow and FScrollX
// back into range.
void TCustomEdit::UpdateScrollBars() {
  if (!FVScroll && !FHScroll) return;
  const TRect client = ClientRect();
  const int inset = FBorderStyle == bsSingle ? 2 : 0;
  const TRect er = EditRect();
  const auto rows = Rows();
  if (FVScroll) {
    // When both bars exist each stops short of the other, leaving a corner that Paint fills.
    FVScroll->Bounds = Rect(client.Right - inset - kScrollBarSize, client.Top + inset, client.Right - inset,
                            client.Bottom - inset - (FHScroll ? kScrollBarSize : 0));
    const int visible = std::max(1, er.Height() / std::max(LineHeight(), 1));
    FVScroll->Min = 0;
    FVScroll->Max = std::max(0, static_cast<int>(rows.size()) - 1);
    FVScroll->PageSize = visible;
    FVScroll->LargeChange = visible;
    FTopRow = std::clamp(FTopRow, 0, FVScroll->MaxPosition());
    FVScroll->Position = FTopRow;
  }
  if (FHScroll) {
    FHScroll->Bounds = Rect(client.Left + inset, client.Bottom - inset - kScrollBarSize,
                            client.Right - inset - (FVScroll ? kScrollBarSize : 0), client.Bottom - inset);
    int widest = 0;
    // Every row is measured, since the longest in bytes needn't be the widest in pixels.
    for (const TRow& row : rows) widest = std::max(widest, TextX(row, row.End));
    FHScroll->Min = 0;
    FHScroll->Max = std::max(widest, er.Width());
    FHScroll->PageSize = std::max(er.Width(), 1);
    FHScroll->SmallChange = 8;
    FHScroll->LargeChange = std::max(er.Width(), 1);
    FScrollX = std::clamp(FScrollX, 0, FHScroll->MaxPosition());
    FHScroll->Position = FScrollX;
  }
}

void TCustomEdit::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomControl::BoundsChanged(Resized, OldClient);
  // A new size changes the wrap width and the number of visible rows, so the bars must be worked
  // out again.
  UpdateScrollBars();
}

void TCustomEdit::Paint() {
  TCanvas* c = Canvas();
  PaintSunkenFace(c, this, FBorderStyle);
  const TRect er = EditRect();
  const int lh = LineHeight();
  const auto rows = Rows();
  const bool showSel = SelLength() > 0 && (Focused() || !FHideSelection);
  const int selFrom = SelStart(), selTo = SelStart() + SelLength();
  c->SetFont(Font());
  c->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
  c->SetClipRect(er);
  for (int i = FTopRow; i < static_cast<int>(rows.size()); ++i) {
    const int y = er.Top + (i - FTopRow) * lh;
    if (y >= er.Bottom) break;
    const TRow& row = rows[i];
    const int x0 = er.Left - FScrollX;
    c->Brush()->SetStyle(bsClear);
    // The whole row is drawn in normal colours first, and the selected part is then painted over
    // it.
    c->TextOut(x0, y, DisplayText(row.Start, row.End));
    // The part of the selection inside this row; a < b fails for rows it doesn't touch.
    const int a = std::max(selFrom, row.Start), b = std::min(selTo, row.End);
    if (showSel && a < b) {
      const int xa = x0 + TextX(row, a), xb = x0 + TextX(row, b);
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clHighlight);
      c->FillRect(Rect(xa, y, xb, y + lh));
      c->Font()->SetColor(clHighlightText);
      c->Brush()->SetStyle(bsClear);
      c->TextOut(xa, y, DisplayText(a, b));
      c->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    }
  }
  // The caret is a one-pixel column drawn here. It is painted while the clip is still set, because
  // its row may be scrolled out of view and must not cover the border or bars.
  if (Focused()) {
    const int r0 = RowOf(rows, FCaret);
    const int x = er.Left - FScrollX + TextX(rows[r0], FCaret);
    const int y = er.Top + (r0 - FTopRow) * lh;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWindowText);
    c->FillRect(Rect(x, y, x + 1, y + lh));
  }
  // The bars lie outside the text area, so the clip has to go before they are painted.
  c->SelectClipRgn(nullptr);
  c->Brush()->SetStyle(bsSolid);
  if (FVScroll) FVScroll->Paint(c);
  if (FHScroll) FHScroll->Paint(c);
  if (FVScroll && FHScroll) {
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(Rect(FVScroll->Bounds.Left, FHScroll->Bounds.Top, FVScroll->Bounds.Right, FHScroll->Bounds.Bottom));
  }
}

// A key that is used ends with Key = 0; the early returns leave it set, so it counts as not
// handled here. The inherited call comes first and may itself clear the key.
void TCustomEdit::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (Key == 0) return;
  const bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  const std::string& t = Text();
  const auto rows = Rows();
  const int r = RowOf(rows, FCaret);
  // Skips blanks, then the word before them: in "one two" it goes from 7 to 4, then to 0.
  auto wordLeft = [&t](int p) {
    while (p > 0 && !IsWordByte(t[p - 1])) --p;
    while (p > 0 && IsWordByte(t[p - 1])) --p;
    return p;
  };
  // Skips the rest of the word and then the blanks, so it lands on the start of the next word:
  // from 0 to 4 in "one two".
  auto wordRight = [&t](int p) {
    const int n = static_cast<int>(t.size());
    while (p < n && IsWordByte(t[p])) ++p;
    while (p < n && !IsWordByte(t[p])) ++p;
    return p;
  };
  // Up and down keep the caret's x as near as the row allows.
  auto rowMove = [&](int rowsBy) {
    // Turns the move into a point and lets PosFromPoint find the character. The target row may lie
    // outside the view: y is then above or below the area, but still an exact number of rows from
    // its top, so the division there gives the right row.
    const int target = std::clamp(r + rowsBy, 0, static_cast<int>(rows.size()) - 1);
    const TRect er = EditRect();
    const int x = er.Left - FScrollX + TextX(rows[r], FCaret);
    const int y = er.Top + (target - FTopRow) * LineHeight();
    MoveCaret(PosFromPoint({x, y}), shift);
  };
  const int visible = std::max(1, EditRect().Height() / std::max(LineHeight(), 1));
  switch (Key) {
    // Without Shift, an arrow key first collapses a selection to the end on its side instead of
    // moving the caret by a character.
    case VK_LEFT:
      if (!shift && SelLength() > 0)
        MoveCaret(SelStart(), false);
      else
        MoveCaret(ctrl ? wordLeft(FCaret) : PrevChar(t, FCaret), shift);
      break;
    case VK_RIGHT:
      if (!shift && SelLength() > 0)
        MoveCaret(SelStart() + SelLength(), false);
      else
        MoveCaret(ctrl ? wordRight(FCaret) : NextChar(t, FCaret), shift);
      break;
    // In a memo, Home and End work on the display row, which may be part of a wrapped line; with
    // Ctrl they go to the start or end of the text.
    case VK_HOME: MoveCaret(MultiLine() && !ctrl ? rows[r].Start : 0, shift); break;
    case VK_END: MoveCaret(MultiLine() && !ctrl ? rows[r].End : GetTextLen(), shift); break;
    case VK_UP:
      if (!MultiLine()) return;
      rowMove(-1);
      break;
    case VK_DOWN:
      if (!MultiLine()) return;
      rowMove(1);
      break;
    case VK_PRIOR:
      if (!MultiLine()) return;
      rowMove(-visible);
      break;
    case VK_NEXT:
      if (!MultiLine()) return;
      rowMove(visible);
      break;
    case VK_DELETE:
      if (shift)
        CutToClipboard();
      else
        DeleteChar(true);
      break;
    case VK_BACK: DeleteChar(false); break;
    case VK_INSERT:
      if (ctrl)
        CopyToClipboard();
      else if (shift)
        PasteFromClipboard();
      else
        return;
      break;
    case VK_RETURN:
      if (!WantsKey(Key, Shift)) return;
      TypeText("\n");
      break;
    case VK_TAB:
      if (!WantTabs()) return;
      TypeText("\t");
      break;
    default:
      // Ctrl with Alt is left alone, because AltGr arrives as that pair on Windows and is needed
      // to type characters.
      if (!ctrl || Shift.Contains(ssAlt)) return;
      if (Key == 'C')
        CopyToClipboard();
      else if (Key == 'X')
        CutToClipboard();
      else if (Key == 'V' && !FReadOnly)
        PasteFromClipboard();
      else
        return;
      break;
  }
  Key = 0;
}

void TCustomEdit::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  // Read as unsigned so that values from 0x80 up don't turn negative and count as control
  // characters. A key the inherited call has set to 0 is dropped by the test below as well.
  const auto code = static_cast<unsigned char>(Key);
  // Control characters come as keys (KeyDown); only printable ones are typed.
  if (code < 0x20 || code == 0x7F) return;
  TypeText(EncodeUtf8(code));
}

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // The bars are drawn inside this control and have no window of their own, so they get the click
  // before the text does.
  for (auto* bar : {FVScroll.get(), FHScroll.get()})
    if (bar && bar->MouseDown({X, Y})) return;
  if (Shift.Contains(ssDouble)) return;  // the double click selected a word
  const int pos = PosFromPoint({X, Y});
  if (Shift.Contains(ssShift))
    MoveCaret(pos, true);
  else
    SetSelection(pos, pos);
  // Set only by a press in the text. MouseMove requires it, so a drag that began on a scroll bar
  // doesn't select.
  FSelecting = true;
}

void TCustomEdit::MouseMove(TShiftState Shift, int X, int Y) {
  // A bar being dragged takes the movement alone, even when the pointer is over the text.
  for (auto* bar : {FVScroll.get(), FHScroll.get()})
    if (bar && bar->Tracking()) {
      bar->MouseMove({X, Y});
      return;
    }
  if (FSelecting && Shift.Contains(ssLeft)) MoveCaret(PosFromPoint({X, Y}), true);
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  for (auto* bar : {FVScroll.get(), FHScroll.get()})
    if (bar && bar->Tracking()) bar->MouseUp({X, Y});
  if (Button == mbLeft) FSelecting = false;
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TCustomEdit::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  if (!MultiLine()) return false;
  const int before = FTopRow;
  const auto rows = Rows();
  const int visible = std::max(1, EditRect().Height() / std::max(LineHeight(), 1));
  // Stops with the last page in view: 20 rows with 5 visible allow 0 to 15. The inner max keeps
  // the upper bound at 0 when all rows fit.
  FTopRow = std::clamp(FTopRow - WheelRows(WheelDelta), 0, std::max(0, static_cast<int>(rows.size()) - visible));
  UpdateScrollBars();
  if (FTopRow != before) Invalidate();
  return true;
}

void TCustomEdit::DblClick() {
  const std::string& t = Text();
  // Grows from the caret in both directions to the nearest white space: in "hello world" with the
  // caret at 2 it selects 0 to 5. Line feeds are white space, so a word never spans two lines.
  int a = FCaret, b = FCaret;
  while (a > 0 && IsWordByte(t[a - 1])) --a;
  while (b < static_cast<int>(t.size()) && IsWordByte(t[b])) ++b;
  SetSelection(a, b);
  // Ends dragging, so that a small movement before the button is released doesn't change the
  // selected word.
  FSelecting = false;
  TCustomControl::DblClick();
}

void TCustomEdit::DoEnter() {
  // Runs before the inherited call, so anything that call triggers finds the text already
  // selected.
  if (FAutoSelect && !MultiLine()) SelectAll();
  TCustomControl::DoEnter();
}

void TCustomEdit::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_TEXTCHANGED:
      TCustomControl::WndProc(m);
      TextChanged();
      return;
    case CM_FONTCHANGED:
      TCustomControl::WndProc(m);
      // During loading the height is left alone, or a font being read would overwrite the height
      // being loaded.
      if (FAutoSize && !MultiLine() && !ComponentState().Contains(csLoading)) SetHeight(LineHeight() + 7);
      UpdateScrollBars();
      return;
    case WM_CHAR:
      // Characters beyond one byte skip KeyPress but are typed all the same.
      if (m.WParam > 0xFF) {
        TypeText(EncodeUtf8(static_cast<unsigned>(m.WParam)));
        return;
      }
      break;
    case WM_TIMER:
      // Both bars share one timer id, so each of them is told.
      if (m.WParam == kRepeatTimerId) {
        for (auto* bar : {FVScroll.get(), FHScroll.get()})
          if (bar) bar->Timer();
        return;
      }
      break;
    default: break;
  }
  TCustomControl::WndProc(m);
}

// ---- TCustomMemo -------------------------------------------------------------------------

// The memo's lines as a string list over its text, lines joined by line feeds.
class TCustomMemo::TMemoStrings : public TStrings {
 public:
  // Keeps no lines of its own: each call splits the memo's text afresh, and each change writes the
  // whole text back through SetText. Changing a line therefore also puts the caret at the start
  // and clears FModified. In a loop, every Strings call costs a full split.
  explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}
  int Count() const override { return static_cast<int>(Split().size()); }
  std::string Strings(int index) const override {
    const auto lines = Split();
    if (index < 0 || index >= static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    return lines[index];
  }
  void SetStrings(int index, const std::string& s) override {
    auto lines = Split();
    if (index < 0 || index >= static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    lines[index] = s;
    Join(lines);
  }
  void Insert(int index, const std::string& s) override {
    auto lines = Split();
    // Unlike the other methods, this accepts an index equal to the count, which appends.
    if (index < 0 || index > static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    lines.insert(lines.begin() + index, s);
    Join(lines);
  }
  void Delete(int index) override {
    auto lines = Split();
    if (index < 0 || index >= static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    lines.erase(lines.begin() + index);
    Join(lines);
  }
  void Clear() override { FMemo->SetText(""); }
  void SetText(const std::string& text) override {
    std::string t;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // CR LF and a lone CR both become one line feed, the only separator that Split and Rows look
      // for.
      if (text[i] == '\r') {
        t += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        t += text[i];
      }
    }
    if (!t.empty() && t.back() == '\n') t.pop_back();
    FMemo->SetText(t);
  }

 private:
  // Empty text has no lines. "a\nb" gives two, "a\n" gives one and "a\n\n" gives two, the second
  // empty.
  std::vector<std::string> Split() const {
    std::vector<std::string> lines;
    const std::string& t = FMemo->Text();
    if (t.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = t.find('\n', start);
      if (end == std::string::npos) {
        lines.push_back(t.substr(start));
        break;
      }
      lines.push_back(t.substr(start, end - start));
      start = end + 1;
      if (start == t.size()) break;  // a final line feed ends the last line
    }
    return lines;
  }
  // The inverse of Split. {"a", ""} becomes "a\n\n", which splits into two lines again; a single
  // empty line becomes "\n", which keeps it apart from an empty list.
  void Join(const std::vector<std::string>& lines) {
    std::string t;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i) t += '\n';
      t += lines[i];
    }
    // An empty last line survives only behind a line feed.
    if (!lines.empty() && lines.back().empty()) t += '\n';
    FMemo->SetText(t);
  }
  TCustomMemo* FMemo;
};

KORVAN_PUBLISHED(TCustomMemo) {}

KORVAN_PUBLISHED(TMemo) {
  PublishAlign(p);
  p.Enum("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle, bsSingle);
  PublishLook(p, clWindow, false);
  p.Bool("HideSelection", &TMemo::HideSelection, &TMemo::SetHideSelection, true);
  p.Strings("Lines", &TMemo::Lines);
  p.Int("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength, 0);
  p.Bool("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false);
  p.Enum("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars, ssNone);
  PublishTabs(p, true);
  p.Bool("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns, true);
  p.Bool("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs, false);
  p.Bool("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true);
  p.Event("OnChange", &TMemo::OnChange);
  PublishMouseEvents(p);
  PublishKeyEvents(p);
}

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
  // Keeps the height from following the font, since a memo's height isn't tied to one line.
  SetAutoSize(false);
  SetAutoSelect(false);
  SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  if (v == FScrollBars) return;
  FScrollBars = v;
  // Creates or removes one bar to match the style. A bar that is already there is kept, so going
  // from vertical to both adds just the horizontal one.
  auto make = [this](bool want, std::unique_ptr<TScrollBarCore>& bar, TScrollBarKind kind) {
    if (!want) {
      bar.reset();
      return;
    }
    if (bar) return;
    bar = std::make_unique<TScrollBarCore>(this);
    bar->Kind = kind;
    // The callback is stored in the bar itself, so this plain pointer can't outlive what it points
    // to.
    TScrollBarCore* raw = bar.get();
    bar->Scrolled = [this, raw, kind](TScrollCode, int pos) {
      (kind == sbVertical ? FTopRow : FScrollX) = pos;
      raw->Position = pos;
      Invalidate();
    };
  };
  make(v == ssVertical || v == ssBoth, FVScroll, sbVertical);
  make(v == ssHorizontal || v == ssBoth, FHScroll, sbHorizontal);
  FScrollX = 0;
  // A bar that comes or goes changes the text area and so the wrapping. This finds the caret's new
  // row and ends by updating the bars.
  ScrollCaretIntoView();
  Invalidate();
}

void TCustomMemo::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  // Rows break elsewhere now, so the old sideways offset no longer fits them; the caret is then
  // brought into view among the new rows.
  FScrollX = 0;
  ScrollCaretIntoView();
  Invalidate();
}

// Column and line, both from 0. Lines are counted by line feeds, not wrapped rows, and the column
// is in bytes: caret 4 in "ab\ncd" gives {1, 1}.
TPoint TCustomMemo::CaretPosition() const {
  const std::string& t = Text();
  const int caret = CaretPos();
  int line = 0, start = 0;
  for (int i = 0; i < caret; ++i)
    if (t[i] == '\n') {
      ++line;
      start = i + 1;
    }
  return {caret - start, line};
}

bool TCustomMemo::WantsKey(Word Key, TShiftState) const { return Key == VK_RETURN && FWantReturns; }

void controls_detail::RegisterEdits() { RegisterClasses<TEdit, TMemo>(); }

namespace {
// Exists for its initializer: the comma expression registers the classes during static
// initialization, and the value itself isn't read.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterEdits(), true);
}  // namespace

}  // namespace korvan
