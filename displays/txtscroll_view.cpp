// The text scroller's view: cell metrics, margins, the rows it paints, scrolling with its
// scroll bars, the caret's place on the screen and the look writers.

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "classlib/backend/metrics.h"
#include "classlib/backend/msgloop.h"
#include "classlib/controls/forms.h"
#include "displays/txtscroll.h"
#include "displays/txtscroll_p.h"

namespace korvan {

using txtscroll_detail::AnsiToUtf8;

namespace txtscroll_detail {

// Draws the text lines into the control's 32-bit surface and keeps the view, scroll bars and caret
// in step. The font gives the cell size, from which CalcView derives the margins and the visible
// rows and columns. Changes collect in FClip or FFullPaint, which Paint takes, clears and draws
// row by row from cached glyph cells. Scrolling shifts the pixels already there where it can, so
// just the uncovered strips need drawing. Layout goes in a fixed order: bars first, because
// InnerRect subtracts them, then CalcView, then the scroll ranges.
std::string AnsiToUtf8(std::string_view Text) {
  // Code page 1252 at 0x80..0x9F; the unassigned places keep their Latin-1 meaning.
  static constexpr char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                         0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  std::string out;
  out.reserve(Text.size() + 8);
  for (char ch : Text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
      continue;
    }
    // From 0xA0 up, the byte is its own code point. 0xE9 becomes C3 A9, while 0x80 maps to U+20AC
    // and takes three bytes, E2 82 AC.
    const char32_t u = c < 0xA0 ? kHigh[c - 0x80] : c;
    if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

int ExpandedColumn(std::string_view Text, int Count, int Tab) {
  int col = 0;
  const int n = std::min<int>(Count, static_cast<int>(Text.size()));
  // A tab moves to the next multiple of Tab, even from a column that is one already. With Tab 8,
  // "ab" and a tab end at column 8, and the next character at 9. Tab must be above 0.
  for (int i = 0; i < n; ++i) col = Text[i] == '\t' ? (col / Tab + 1) * Tab : col + 1;
  return col;
}

// Inverse of ExpandedColumn. For "ab", a tab and "c" with Tab 8, column 5 gives index 2, the tab
// itself, and column 8 gives 3. Columns past the end give the text's length.
int ActualFromEffective(std::string_view Text, int Effective, int Tab) {
  if (Effective <= 0) return 0;
  int col = 0;
  for (int i = 0; i < static_cast<int>(Text.size()); ++i) {
    const int next = Text[i] == '\t' ? (col / Tab + 1) * Tab : col + 1;
    if (Text[i] == '\t' && next > Effective) return i;
    col = next;
    if (col >= Effective) return i + 1;
  }
  return static_cast<int>(Text.size());
}

}  // namespace txtscroll_detail

namespace {

// A plain RGB colour leaves the top byte zero; system colours are marked there and must be
// resolved with ColorToRGB.
bool IsSystemColor(TColor C) { return (static_cast<std::uint32_t>(C) & 0xFF000000u) != 0; }

// The mask clears bits and does not scale: 0xC0C0C0 becomes 0x404040, and a channel of 0x80
// becomes 0.
TColor Darker(TColor C) { return ColorToRGB(C) & 0x4C4C4C; }

}  // namespace

// ---- geometry ----

TRect TTextScroller::InnerRect() const {
  // The result is measured from the bars' current visibility and size, so LayoutBars must have run
  // after a change to either. Right and bottom are held at left and top, so a tiny control gives
  // an empty rectangle and not a negative one.
  const int b = FBorderStyle == bsSingle ? 1 : 0;
  TRect r = Rect(b, b, Width() - b, Height() - b);
  if (FVBar && FVBar->Visible()) r.Right -= FVBar->Width();
  if (FHBar && FHBar->Visible()) r.Bottom -= FHBar->Height();
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

void TTextScroller::LayoutBars() {
  if (!FVBar || !FHBar) return;
  const int b = FBorderStyle == bsSingle ? 1 : 0;
  const bool v = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const bool h = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const int vw = GetSystemMetrics(SM_CXVSCROLL);
  const int hh = GetSystemMetrics(SM_CYHSCROLL);
  FVBar->SetVisible(v);
  FHBar->SetVisible(h);
  const int right = Width() - b, bottom = Height() - b;
  // When both bars show, each stops short of the other, leaving a corner square that Paint fills.
  if (v) FVBar->SetBounds(right - vw, b, vw, std::max(0, bottom - b - (h ? hh : 0)));
  if (h) FHBar->SetBounds(b, bottom - hh, std::max(0, right - b - (v ? vw : 0)), hh);
}

void TTextScroller::CalcView() {
  const TRect inner = InnerRect();
  FLeftMargin = FColWidth * FMarginLeft;
  // The margin is rounded up to an even width: 3 columns of 7 pixels make 22, not 21.
  if (FLeftMargin % 2 != 0) ++FLeftMargin;
  FTopMargin = FMarginTop != 0 ? FMarginTop * FRowHeight + 2 : 0;
  // Only whole rows count, and Paint fills what is left below them. The minimum of 1 keeps page
  // steps and row loops working in a control too small for one row.
  FVisRows = std::max(1, (inner.Height() - FTopMargin) / FRowHeight);
  FVisCols = std::max(1, (inner.Width() - FLeftMargin) / FColWidth);
}

// Must run after each change of the canvas font, because the cell size feeds the layout, the
// scroll bars, the caret and the overwrite bitmap.
void TTextScroller::tsCalcFontFields() {
  TCanvas* c = Canvas();
  FRowHeight = std::max(1, std::abs(c->TextHeight("Wy")));
  // Cached cells were drawn in the old font and size, so they can't be reused.
  FGlyphs.clear();
  static const std::string kSample = "abcdefghijklmnopqrstutsxyzABCDEFGHIJKLMNOPQRSTUtsXYZ";
  // The average over the sample, rounded down, is the width of each column. The minimum of 1
  // protects the divisions by FColWidth.
  FColWidth = std::max(1, c->TextWidth(kSample) / static_cast<int>(kSample.size()));
  // The 8-bit text model of the fixed-pitch face.
  FFontFirst = 32;
  FFontLast = 255;
  FFontDefault = '?';
  CalcView();
  UpdateScrollBars();
  FCaretObj->SetCellHeight(FRowHeight);
  FCaretObj->SetCellWidth(FColWidth);
  MakeOverwriteBitmap();
}

// Reads Color() and FColorHBack, so it has to follow a change of either. The flag makes
// tsScrollPrim repaint the view rather than move pixels.
void TTextScroller::tsCalcColorFields() {
  // A true-colour surface shows every pure colour as it is, so only system colours repaint.
  FRepaintInsteadOfScroll = IsSystemColor(Color()) || IsSystemColor(FColorHBack);
}

// Depends on the cell size and FColorBack, and is therefore called again when either changes.
void TTextScroller::MakeOverwriteBitmap() {
  if (!FOverwriteBmp) FOverwriteBmp = std::make_unique<TBitmap>();
  FOverwriteBmp->SetSize(FColWidth + 2, FRowHeight);
  TCanvas* c = FOverwriteBmp->Canvas();
  c->Pen()->SetStyle(psSolid);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColorBack == 0xFFFFFF ? static_cast<TColor>(0x808000) : FColorBack);
  c->FillRect(Rect(0, 0, FColWidth + 2, FRowHeight));
}

// The line's length in screen columns, which exceeds its character count when expanded tabs are in
// it.
int TTextScroller::tsGetLineEffLen(int Line) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  if (len <= 0) return 0;
  return FExpandTabs ? txtscroll_detail::ExpandedColumn(text, len, FTabSize) : len;
}

void TTextScroller::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomControl::BoundsChanged(Resized, OldClient);
  if (!Resized) return;
  // At least one row and one column of text area.
  const TRect inner = InnerRect();
  // If the inner width is 3 and a column takes 8, the control grows by 5. A control that is large
  // enough keeps its size.
  const int w = std::max(Width(), Width() + FColWidth - inner.Width());
  const int h = std::max(Height(), Height() + FRowHeight - inner.Height());
  if (w != Width() || h != Height()) {
    // The rest is left out here, since the sizes it would use have just been replaced.
    SetBounds(Left(), Top(), w, h);
    return;
  }
  LayoutBars();
  CalcView();
  // Before the first paint this is put off; Paint then makes the adjustment itself.
  if (FIntegHeight && FPainted) ApplyIntegHeight();
  // A taller view can leave the old top line beyond the new limit, so it is pulled back before the
  // bars are set.
  FTopLine = std::min(FTopLine, MaxTopLine());
  UpdateScrollBars();
  Invalidate();
}

void TTextScroller::SurfaceResized() {
  TCustomControl::SurfaceResized();
  // The next paint must cover everything, not just FClip, because the surface has changed size.
  FFullPaint = true;
}

void TTextScroller::ApplyIntegHeight() {
  if (!FIntegHeight) return;
  // The height is set so that 4 pixels remain below the whole rows. With rows of 16 and 105 pixels
  // for text, r is 9, so the control shrinks by 5 to leave 100 = 6 * 16 + 4. A second call then
  // finds r at 4 and stops, which ends the recursion through BoundsChanged.
  const int r = (InnerRect().Height() - FTopMargin) % FRowHeight;
  if (r == 4) return;
  const int h = Height() - r + 4;
  SetBounds(Left(), Top(), Width(), h);
  if ((Align() == alTop || Align() == alBottom || Align() == alClient) && Parent()) Parent()->SetClientHeight(Height());
}

// ---- invalidation ----

void TTextScroller::Invalidate() {
  // Overrides whatever FClip holds: Paint ignores the collected area when this flag is set.
  FFullPaint = true;
  TCustomControl::Invalidate();
}

void TTextScroller::InvalidateArea(const TRect& R) {
  if (R.Right <= R.Left || R.Bottom <= R.Top) return;
  // An empty FClip is replaced, not joined, so that its zero corner doesn't stretch the area to
  // the control's origin.
  if (FClip.Right <= FClip.Left || FClip.Bottom <= FClip.Top)
    FClip = R;
  else
    UnionRect(FClip, FClip, R);
  // The inherited call is needed here; this class's own Invalidate would turn the request into a
  // full repaint.
  TCustomControl::Invalidate();
}

void TTextScroller::tsInvalidateLine(int Line) {
  // Lines outside the view cost nothing, so callers need not check.
  if (Line < FTopLine || Line >= FTopLine + FVisRows) return;
  const TRect inner = InnerRect();
  const int y = inner.Top + FTopMargin + (Line - FTopLine) * FRowHeight;
  InvalidateArea(Rect(inner.Left, y, inner.Right, y + FRowHeight));
}

// The positions may come in either order. The range is cut to the view first, so a selection of
// thousands of lines loops over the visible rows at most.
void TTextScroller::tsRefreshLines(const TtsTextPos& Pos1, const TtsTextPos& Pos2) {
  const int a = std::max(std::min(Pos1.Line, Pos2.Line), FTopLine);
  const int b = std::min(std::max(Pos1.Line, Pos2.Line), FTopLine + FVisRows - 1);
  for (int l = a; l <= b; ++l) tsInvalidateLine(l);
}

// ---- scrolling ----

int TTextScroller::MaxHorzOffset() const {
  // Lines are kept whole, so the view reaches the end of the longest one.
  const int longest = FList ? FList->Longest() : 0;
  // The extra 1 leaves an empty column after the longest line. With 300 characters and 80 columns,
  // offset 221 shows columns 221 to 300, and the last character is in 299. kMaxHorzOffset is the
  // least the limit can be.
  return std::max(kMaxHorzOffset, longest - FVisCols + 1);
}

void TTextScroller::UpdateScrollBars() {
  if (!FVBar || !FHBar) return;
  const bool designing = ComponentState().Contains(csDesigning);
  if (FVBar->Visible()) {
    // Bar positions are lines divided by ScrollDivisor(); tsVScroll multiplies them back. In the
    // designer the range is at least 1.
    int hi = MaxTopLine() / ScrollDivisor();
    if (designing) hi = std::max(hi, 1);
    FVBar->SetParams(FTopLine / ScrollDivisor(), 0, hi);
    FVBar->SetLargeChange(std::max(1, FVisRows));
  }
  if (FHBar->Visible()) {
    const int hi = FLineCount > 0 ? MaxHorzOffset() : (designing ? 1 : 0);
    // Without lines the range is 0 outside the designer, so an offset left from earlier text must
    // be cut to it.
    FHBar->SetParams(std::min(FHorzOffset, hi), 0, hi);
    FHBar->SetLargeChange(10);
  }
}

// Shifts the pixels of Area by Dx and Dy within the surface and marks the uncovered strips. Dx
// must be smaller than the width, or the byte count below would go negative and wrap; tsScrollPrim
// checks this beforehand.
void TTextScroller::ScrollPixels(const TRect& Area, int Dx, int Dy) {
  TBitmap* s = Surface();
  const int w = Area.Width(), h = Area.Height();
  if (w <= 0 || h <= 0 || s == nullptr) return;
  const std::size_t bytes = static_cast<std::size_t>(w - std::abs(Dx)) * 4;
  auto move = [&](int y) {
    const int src = y - Dy;
    std::uint8_t* d = s->ScanLine(y);
    std::uint8_t* from = s->ScanLine(src);
    if (!d || !from) return;
    const int dx0 = Area.Left + std::max(Dx, 0), sx0 = Area.Left + std::max(-Dx, 0);
    // memmove, because source and target overlap when a row shifts sideways within itself.
    std::memmove(d + dx0 * 4, from + sx0 * 4, bytes);
  };
  // Moving down, rows are copied from the bottom up, and moving up from the top down; otherwise a
  // row would be overwritten before it was read.
  if (Dy > 0)
    for (int y = Area.Bottom - 1; y >= Area.Top + Dy; --y) move(y);
  else
    for (int y = Area.Top; y < Area.Bottom + Dy; ++y) move(y);
  // The strips the move uncovered.
  if (Dy > 0) InvalidateArea(Rect(Area.Left, Area.Top, Area.Right, Area.Top + Dy));
  if (Dy < 0) InvalidateArea(Rect(Area.Left, Area.Bottom + Dy, Area.Right, Area.Bottom));
  if (Dx > 0) InvalidateArea(Rect(Area.Left, Area.Top, Area.Left + Dx, Area.Bottom));
  if (Dx < 0) InvalidateArea(Rect(Area.Right + Dx, Area.Top, Area.Right, Area.Bottom));
}

// The common path for scrolling by lines and columns. The new position is clamped first, so
// callers may pass steps that are too large, and a step that changes nothing ends early.
void TTextScroller::tsScrollPrim(int Dx, int Dy) {
  const int oldOff = FHorzOffset, oldTop = FTopLine;
  FHorzOffset = std::clamp(FHorzOffset + Dx, 0, MaxHorzOffset());
  FTopLine = std::clamp(FTopLine + Dy, 0, MaxTopLine());
  if (FHorzOffset == oldOff && FTopLine == oldTop) return;
  if (FVBar && FVBar->Visible() && FTopLine != oldTop) FVBar->SetPosition(FTopLine / ScrollDivisor());
  if (FHBar && FHBar->Visible() && FHorzOffset != oldOff) FHBar->SetPosition(FHorzOffset);
  const TRect inner = InnerRect();
  // The moving area ends with the last whole row; the strip below it holds no text and stays put.
  const TRect area = Rect(inner.Left + FLeftMargin, inner.Top + FTopMargin, inner.Right,
                          std::min(inner.Bottom, inner.Top + FTopMargin + FVisRows * FRowHeight));
  const int sx = (oldOff - FHorzOffset) * FColWidth, sy = (oldTop - FTopLine) * FRowHeight;
  // Pixels are worth moving only if some remain in view and the move goes one way. A pending full
  // paint would redraw them in any case.
  if (FRepaintInsteadOfScroll || FFullPaint || std::abs(sx) >= area.Width() ||
      std::abs(sy) >= area.Height() || (sx != 0 && sy != 0)) {
    Invalidate();
  } else {
    // Rows waiting for paint move with the pixels.
    if (FClip.Right > FClip.Left && FClip.Bottom > FClip.Top) {
      TRect moved = FClip;
      OffsetRect(moved, sx, sy);
      // The old area stays in the union, so more may be redrawn than needed, but no row that still
      // waits is missed.
      UnionRect(FClip, FClip, moved);
    }
    ScrollPixels(area, sx, sy);
    // The left margin follows vertical moves only, since horizontal scrolling does not shift it.
    if (sy != 0 && FLeftMargin > 0)
      ScrollPixels(Rect(inner.Left, area.Top, inner.Left + FLeftMargin, area.Bottom), 0, sy);
    Update();
  }
  // The pointer may not have moved, but the text below it has, so its text position is worked out
  // again.
  tsGetMousePos(FMousePos, FMouseXY.x, FMouseXY.y);
  if (FTopLine != oldTop) DoOnTopLineChanged(FTopLine);
}

void TTextScroller::tsScrollPrimHorz(int Dx) {
  if (!FHexMode) tsScrollPrim(Dx, 0);
}

void TTextScroller::tsScrollPrimVert(int Dy) { tsScrollPrim(0, Dy); }

// An absolute line becomes a relative step, so the clamping in tsScrollPrim applies here too.
void TTextScroller::SetTopLine(int Line) { tsScrollPrimVert(Line - FTopLine); }

void TTextScroller::ScrollHomeHor() { tsScrollPrim(-1000, 0); }

void TTextScroller::tsVScroll(int Code, int Pos) {
  switch (Code) {
    case 0: tsScrollPrimVert(-1); break;
    case 1: tsScrollPrimVert(1); break;
    case 2: tsScrollPrimVert(-FVisRows); break;
    case 3: tsScrollPrimVert(FVisRows); break;
    case 4:
    case 5: {
      // The bar's last position must reach the true last top line, which the division would lose.
      // With MaxTopLine() 105 and a divisor of 10, end is 10, and position 10 gives 105 instead of
      // 100.
      const int end = MaxTopLine() / ScrollDivisor();
      int line;
      if (Pos <= 0)
        line = 0;
      else if (Pos >= end)
        line = MaxTopLine();
      else
        line = CheckLine(Pos * ScrollDivisor());
      SetTopLine(line);
      break;
    }
    default: break;
  }
}

void TTextScroller::tsHScroll(int Code, int Pos) {
  if (FHexMode) return;
  switch (Code) {
    case 0: tsScrollPrimHorz(-1); break;
    case 1: tsScrollPrimHorz(1); break;
    case 2: tsScrollPrimHorz(-10); break;
    case 3: tsScrollPrimHorz(10); break;
    // This code goes through the pixel move, while code 4 sets the offset directly and repaints
    // the whole view.
    case 5: tsScrollPrimHorz(Pos - FHorzOffset); break;
    case 4: {
      const int off = std::clamp(Pos, 0, MaxHorzOffset());
      if (off == FHorzOffset) break;
      FHorzOffset = off;
      if (FHBar && FHBar->Visible()) FHBar->SetPosition(off);
      Invalidate();
      break;
    }
    default: break;
  }
}

// ---- positions ----

void TTextScroller::tsGetMousePos(TtsTextPos& Pos, int X, int Y) const {
  const TRect inner = InnerRect();
  const int x = X - inner.Left, y = Y - inner.Top;
  // The margins give -1 for line or column, so callers must test for it before using the position
  // as an index.
  if (y < FTopMargin) {
    Pos.Line = -1;
  } else {
    const int row = (y - FTopMargin) / FRowHeight;
    // Below the rows, the result is the line just outside the view, held to the last line, so a
    // drag can lead the caret beyond the edge. With no lines it is -1.
    Pos.Line = row < FVisRows ? std::min(row + FTopLine, FLineCount - 1) : std::min(FTopLine + FVisRows, FLineCount - 1);
  }
  if (x < FLeftMargin) {
    Pos.Column = -1;
  } else {
    // To the right of the columns, the result is likewise the first column outside the view.
    const int col = x - FLeftMargin < FVisCols * FColWidth ? (x - FLeftMargin) / FColWidth + FHorzOffset
                                                           : FVisCols + FHorzOffset;
    // The pixel gives a screen column; with tabs expanded it must be turned into a character index
    // of that line.
    Pos.Column = FExpandTabs && Pos.Line >= 0 ? ActualColumn(Pos.Line, col) : col;
  }
}

bool TTextScroller::tsCaretIsVisible() const {
  // Tests FCaretEff, not FCaret.Column, so the effective column must be up to date before the
  // call.
  return FCaret.Line >= FTopLine && FCaret.Line < FTopLine + FVisRows && FCaretEff >= FHorzOffset &&
         FCaretEff < FHorzOffset + FVisCols;
}

void TTextScroller::tsPositionCaret() {
  // Worked out before the visibility test, which depends on it.
  FCaretEff = FExpandTabs ? EffectiveColumn(FCaret.Line, FCaret.Column) : FCaret.Column;
  if (tsCaretIsVisible()) {
    const TRect inner = InnerRect();
    FCaretObj->SetPos({inner.Left + (FCaretEff - FHorzOffset) * FColWidth + FLeftMargin,
                       inner.Top + (FCaret.Line - FTopLine) * FRowHeight + FTopMargin});
  } else {
    FCaretObj->SetPos({TtsSingleCaret::kFar, TtsSingleCaret::kFar});
  }
  // The message is posted, not sent, so its handler runs later from the message loop and not
  // inside a paint or caret move.
  if (HandleAllocated()) PostMessage(Handle(), TOMShowStatus, static_cast<WPARAM>(FCaretEff), FCaret.Line);
}

void TTextScroller::tsShowWaitCursor(bool On) {
  // Repeated calls with the same value are ignored. A second On would otherwise save the hourglass
  // as the cursor to restore.
  if (!HandleAllocated() || On == FWaitShown) return;
  FWaitShown = On;
  if (On) {
    FSavedWaitCursor = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
  } else {
    Screen->SetCursor(FSavedWaitCursor);
  }
}

// ---- painting ----

void TTextScroller::DrawTopMargin(TCanvas* C, const TRect& Inner) {
  const TRect r = Rect(Inner.Left, Inner.Top, Inner.Right, Inner.Top + FTopMargin);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FMargTopColor);
  C->FillRect(r);
  C->Font()->SetColor(FMargTxtCol);
  // A clear brush keeps the text from painting its own background over the fill.
  C->Brush()->SetStyle(bsClear);
  // In hex mode the caption starts after the left margin, in line with the text columns.
  if (FHexMode)
    C->TextRect(r, Inner.Left + FLeftMargin, Inner.Top, AnsiToUtf8(FHexCaption + " " + FMarginCapt));
  else
    C->TextRect(r, Inner.Left, Inner.Top, AnsiToUtf8(FMarginCapt));
  C->Brush()->SetStyle(bsSolid);
  C->Pen()->SetColor(Darker(FMargTopColor));
  C->MoveTo(Inner.Left, r.Bottom - 1);
  C->LineTo(Inner.Right, r.Bottom - 1);
  // The canvas font is shared, so the text colour is put back.
  C->Font()->SetColor(FColorText);
}

void TTextScroller::DrawLeftMargin(TCanvas* C, const TRect& Inner, int Row) {
  const int y = Inner.Top + FTopMargin + Row * FRowHeight;
  const int x0 = Inner.Left, lm = FLeftMargin;
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FMargLeftColor);
  C->FillRect(Rect(x0, y, x0 + lm, y + FRowHeight));
  C->Pen()->SetColor(Darker(FMargLeftColor));
  C->MoveTo(x0 + lm - 1, y);
  C->LineTo(x0 + lm - 1, y + FRowHeight);
  const int line = FTopLine + Row;
  // Rows after the last line get the margin's background and edge but no marks.
  if (line >= FLineCount) return;
  if (FShowBookmarks) {
    int mark = -1;
    // Counts down, so when several bookmarks share a line the highest number is shown.
    for (int n = 9; n >= 0 && mark < 0; --n)
      if (FBookmarks[n].Line == line) mark = n;
    if (mark >= 0 && FMarkGlyphs && !FMarkGlyphs->Empty()) {
      const int gy = y + (FRowHeight > 13 ? (FRowHeight - 12) / 2 : 0);
      // The glyphs lie side by side, 12 pixels each: bookmark 3 is taken from x 36 to 48.
      C->CopyRect(Rect(x0 + lm - 14, gy + 2, x0 + lm - 2, gy + 14), FMarkGlyphs->Canvas(),
                  Rect(12 * mark, 0, 12 * mark + 12, 12));
    }
    if (isdbMarkerSet(line)) {
      if (FMarkDbGlyph && !FMarkDbGlyph->Empty())
        C->StretchDraw(Rect(x0 + 2, y + 2, x0 + FRowHeight - 2, y + FRowHeight - 2), FMarkDbGlyph.get());
      // The mini marker is not drawn on a line that shows this marker.
      return;
    }
  }
  if (isMiniMarkerSet(line)) {
    const int r = std::max(3, FRowHeight / 5);
    const int cy = y + 2 * FRowHeight / 3;
    C->Pen()->SetColor(clBlack);
    C->Brush()->SetColor(0xFFFF00);
    C->Ellipse(x0 + 2, cy - r, x0 + 2 + 2 * r, cy + r);
  }
}

void TTextScroller::DrawRowText(TCanvas*, const TRect& Inner, int Row, const TRect& Clip) {
  const int line = FTopLine + Row;
  const int y = Inner.Top + FTopMargin + Row * FRowHeight;
  const int x0 = Inner.Left + FLeftMargin;
  const TColor back = line >= FRange2First && line <= FRange2Last && FRange2First >= 0 ? FColorBack2 : FColorBack;
  // The text of the row: tabs expanded, out-of-range characters replaced, the view's columns.
  std::string& text = FRowText;
  text.clear();
  int len = 0;
  const std::string_view raw = GetLinePtr(line, len);
  if (len > 0) {
    const bool tabs = FExpandTabs && raw.find('\t') != std::string_view::npos;
    int col = 0;
    const int first = FHorzOffset, last = FHorzOffset + FVisCols;
    for (char ch : raw) {
      // Stops at the right edge, so a very long line costs no more than its part up to there.
      if (col >= last) break;
      if (ch == '\t' && tabs) {
        const int next = (col / FTabSize + 1) * FTabSize;
        // A tab that begins left of the view adds only the spaces that are in it. With FHorzOffset
        // 5 and tab size 8, a tab at column 2 gives 3 spaces.
        for (; col < next && col < last; ++col)
          if (col >= first) text += ' ';
        continue;
      }
      const auto u = static_cast<unsigned char>(ch);
      if (col >= first) text += u < FFontFirst || u > FFontLast ? FFontDefault : ch;
      ++col;
    }
  }
  const int n = static_cast<int>(text.size());
  // The selected part, in drawn columns.
  int s0 = n, s1 = n;
  // Expects FSelStart at or before FSelEnd. Lines between the two are selected from 0 to n.
  if (!(FSelStart == FSelEnd) && line >= FSelStart.Line && line <= FSelEnd.Line) {
    auto screen = [&](int column) { return FExpandTabs ? EffectiveColumn(line, column) : column; };
    s0 = line == FSelStart.Line ? screen(FSelStart.Column) - FHorzOffset : 0;
    s1 = line == FSelEnd.Line ? screen(FSelEnd.Column) - FHorzOffset : n;
    // Clamping handles ends scrolled out of view. With FHorzOffset 10, columns 12 to 15 become
    // cells 2 to 5, and s1 is never below s0.
    s0 = std::clamp(s0, 0, n);
    s1 = std::clamp(s1, s0, n);
  }
  // The row is drawn as three runs: before, in and after the selection. Without one, s0 and s1
  // equal n and the first run holds it all.
  DrawCells(x0, y, std::string_view(text).substr(0, static_cast<std::size_t>(s0)), back, FColorText);
  DrawCells(x0 + s0 * FColWidth, y, std::string_view(text).substr(static_cast<std::size_t>(s0), static_cast<std::size_t>(s1 - s0)),
            FColorHBack, FColorHText);
  DrawCells(x0 + s1 * FColWidth, y, std::string_view(text).substr(static_cast<std::size_t>(s1)), back, FColorText);
  const int right = x0 + n * FColWidth;
  // Cells cover only the text, so the rest of the row is filled separately, and skipped if the
  // clip ends before it.
  if (Clip.Right > right) FillPixels(Rect(std::max(right, x0), y, Inner.Right, y + FRowHeight), back);
}

namespace {

// The surface's rows, reached from the first one (a row costs a call otherwise).
struct TPixels {
  std::uint8_t* First;
  // Signed, because a bitmap stored bottom-up has its second row at a lower address.
  std::ptrdiff_t Stride;
  std::uint32_t* Row(int Y) const { return reinterpret_cast<std::uint32_t*>(First + Stride * Y); }
};

TPixels SurfacePixels(TBitmap* S) {
  std::uint8_t* first = S->ScanLine(0);
  std::uint8_t* second = S->Height() > 1 ? S->ScanLine(1) : first;
  return {first, second - first};
}

// A colour as the surface's pixel: blue, green, red, unused.
std::uint32_t SurfacePixel(TColor C) {
  const std::uint32_t rgb = static_cast<std::uint32_t>(ColorToRGB(C));
  // TColor has red in its low byte, the surface has blue there, so the two swap: 0x0000FF becomes
  // 0xFFFF0000.
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

void TTextScroller::FillPixels(const TRect& R, TColor Color) {
  TBitmap* s = Surface();
  if (s == nullptr) return;
  // Clipped to the surface, since the writes below go straight to memory.
  const int l = std::max(R.Left, 0), r = std::min(R.Right, s->Width());
  const int t = std::max(R.Top, 0), b = std::min(R.Bottom, s->Height());
  if (l >= r) return;
  const std::uint32_t px = SurfacePixel(Color);
  const TPixels p = SurfacePixels(s);
  for (int y = t; y < b; ++y) std::fill(p.Row(y) + l, p.Row(y) + r, px);
}

// The reference points into FGlyphs, which may grow or be emptied by the next call, so it must not
// be kept across one.
TTextScroller::TGlyphSet& TTextScroller::GlyphSet(TColor Back, TColor Fore) {
  // The key uses resolved colours, so a system colour and a plain one of the same RGB value share
  // a set.
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ColorToRGB(Fore))) << 32) |
                            static_cast<std::uint32_t>(ColorToRGB(Back));
  auto it = std::find_if(FGlyphs.begin(), FGlyphs.end(), [key](const auto& e) { return e.first == key; });
  if (it == FGlyphs.end()) {
    // A few colour pairs are in use at a time; an unusual many start the cache afresh.
    if (FGlyphs.size() >= 8) FGlyphs.clear();
    const std::size_t cell = static_cast<std::size_t>(FColWidth) * static_cast<std::size_t>(FRowHeight);
    FGlyphs.push_back({key, {std::vector<std::uint32_t>(cell * 256), std::vector<bool>(256, false), Back, Fore}});
    it = FGlyphs.end() - 1;
  }
  return it->second;
}

const std::uint32_t* TTextScroller::GlyphCell(TGlyphSet& Set, unsigned char C) {
  const std::size_t cell = static_cast<std::size_t>(FColWidth) * static_cast<std::size_t>(FRowHeight);
  std::uint32_t* out = Set.Pixels.data() + cell * C;
  // A character is drawn when it is first needed in this colour pair, and copied from the set
  // after that.
  if (!Set.Drawn[C]) {
    TBitmap b(FColWidth, FRowHeight);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(Set.Back);
    c->FillRect(Rect(0, 0, FColWidth, FRowHeight));
    c->Font()->Assign(*Canvas()->Font());
    c->Font()->SetColor(Set.Fore);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(0, 0, AnsiToUtf8(std::string(1, static_cast<char>(C))));
    // Copied row by row, since the bitmap's rows need not follow one another in memory as the
    // cells' rows do.
    for (int y = 0; y < FRowHeight; ++y)
      std::memcpy(out + static_cast<std::size_t>(y) * static_cast<std::size_t>(FColWidth), b.ScanLine(y),
                  static_cast<std::size_t>(FColWidth) * 4);
    Set.Drawn[C] = true;
  }
  return out;
}

void TTextScroller::DrawCells(int X, int Y, std::string_view Text, TColor Back, TColor Fore) {
  TBitmap* s = Surface();
  if (s == nullptr || Text.empty() || X < 0 || Y < 0) return;
  const int w = FColWidth, h = std::min(FRowHeight, s->Height() - Y);
  // Only cells that fit whole are drawn: with 785 pixels left and a width of 8, that is 98.
  const int n = std::min(static_cast<int>(Text.size()), (s->Width() - X) / w);
  if (n <= 0 || h <= 0) return;
  FCellRow.resize(static_cast<std::size_t>(n));
  TGlyphSet& set = GlyphSet(Back, Fore);
  for (int i = 0; i < n; ++i)
    FCellRow[static_cast<std::size_t>(i)] = GlyphCell(set, static_cast<unsigned char>(Text[static_cast<std::size_t>(i)]));
  const TPixels p = SurfacePixels(s);
  // The cell widths of the face's sizes get copies of a fixed length.
  auto rows = [&]<int W>(std::integral_constant<int, W>) {
    // W is 0 for widths without a case below; the width is then read at run time.
    const int cw = W > 0 ? W : w;
    for (int y = 0; y < h; ++y) {
      std::uint32_t* d = p.Row(Y + y) + X;
      const std::size_t off = static_cast<std::size_t>(y) * static_cast<std::size_t>(cw);
      for (const std::uint32_t* g : FCellRow) {
        std::memcpy(d, g + off, static_cast<std::size_t>(cw) * 4);
        d += cw;
      }
    }
  };
  switch (w) {
    case 5: rows(std::integral_constant<int, 5>{}); break;
    case 7: rows(std::integral_constant<int, 7>{}); break;
    case 8: rows(std::integral_constant<int, 8>{}); break;
    case 9: rows(std::integral_constant<int, 9>{}); break;
    case 10: rows(std::integral_constant<int, 10>{}); break;
    case 11: rows(std::integral_constant<int, 11>{}); break;
    default: rows(std::integral_constant<int, 0>{}); break;
  }
}

void TTextScroller::Paint() {
  if (!FPainted) {
    FPainted = true;
    FFullPaint = true;
    ApplyIntegHeight();
  }
  TCanvas* c = Canvas();
  const TRect inner = InnerRect();
  // The pending area is taken and cleared before drawing, so a request made while painting is kept
  // for the next paint.
  TRect clip = FFullPaint ? Rect(0, 0, Width(), Height()) : FClip;
  const bool full = FFullPaint;
  FFullPaint = false;
  FClip = {};
  if (full) {
    if (FBorderStyle == bsSingle) {
      const int w = Width(), h = Height();
      FillPixels(Rect(0, 0, w, 1), clWindowFrame);
      FillPixels(Rect(0, h - 1, w, h), clWindowFrame);
      FillPixels(Rect(0, 0, 1, h), clWindowFrame);
      FillPixels(Rect(w - 1, 0, w, h), clWindowFrame);
    }
    if (FVBar && FHBar && FVBar->Visible() && FHBar->Visible())
      FillPixels(Rect(inner.Right, inner.Bottom, FVBar->Left() + FVBar->Width(), FHBar->Top() + FHBar->Height()),
                 clBtnFace);
  }
  TRect ic;
  if (IntersectRect(ic, clip, inner)) {
    const int top = ic.Top - inner.Top, bottom = ic.Bottom - inner.Top;
    if (FTopMargin > 0 && top < FTopMargin) DrawTopMargin(c, inner);
    const int first = std::max(0, (top - FTopMargin) / FRowHeight);
    // The bottom edge is exclusive, hence the - 1. With a margin of 18, rows of 16 and a clip from
    // 40 to 66, rows 1 to 2 are drawn.
    int last = bottom > FTopMargin ? (bottom - 1 - FTopMargin) / FRowHeight : -1;
    // Taken before last is cut to the view; it tells whether the strip under the last whole row
    // needs filling.
    const bool below = last >= FVisRows;
    last = std::min(last, FVisRows - 1);
    const bool margin = FLeftMargin > 0 && ic.Left < inner.Left + FLeftMargin;
    for (int row = first; row <= last; ++row) {
      if (margin) DrawLeftMargin(c, inner, row);
      DrawRowText(c, inner, row, ic);
    }
    if (below) {
      const int y = inner.Top + FTopMargin + FVisRows * FRowHeight;
      if (FLeftMargin > 0) FillPixels(Rect(inner.Left, y, inner.Left + FLeftMargin, inner.Bottom), FMargLeftColor);
      FillPixels(Rect(inner.Left + FLeftMargin, y, inner.Right, inner.Bottom), FColorBack);
    }
  }
  tsPositionCaret();
}

// ---- look writers ----

void TTextScroller::SetFontSize(int V) {
  V = std::clamp(V, 6, 14);
  // Both values are compared, because the canvas font can differ from the stored size.
  if (V == FFontSize && Canvas()->Font()->Size() == V) return;
  FFontSize = V;
  if (Canvas()->Font()->Size() != V) {
    Canvas()->Font()->SetSize(V);
    Perform(CM_FONTCHANGED);
  }
}

void TTextScroller::SetMarginLeft(int V) {
  // 0 turns the margin off; other values are held between 2 and 15 columns, so 1 becomes 2.
  if (V != 0) V = std::clamp(V, 2, 15);
  FMarginLeft = V;
  CalcView();
  Invalidate();
}

void TTextScroller::SetMarginTop(int V) {
  V = std::clamp(V, 0, 1);
  if (V == FMarginTop) return;
  FMarginTop = V;
  // CalcView comes before UpdateScrollBars, which takes its page size from FVisRows.
  CalcView();
  FTopLine = std::min(FTopLine, MaxTopLine());
  UpdateScrollBars();
  Invalidate();
}

void TTextScroller::SetMarginCapt(const std::string& V) {
  if (V == FMarginCapt) return;
  FMarginCapt = V;
  InvalidateArea(Rect(0, 0, Width(), InnerRect().Top + FTopMargin));
}

// Then runs only after a real change, with the field already written. It is pasted in as a
// statement, so it can use members and even be an if.
#define KORVAN_TS_WRITER(Type, Name, Then)  \
  void TTextScroller::Set##Name(Type V) {   \
    if (V == F##Name) return;               \
    F##Name = V;                            \
    Then;                                   \
  }
KORVAN_TS_WRITER(TColor, MargTopColor, InvalidateArea(Rect(0, 0, Width(), InnerRect().Top + FTopMargin)))
KORVAN_TS_WRITER(TColor, MargTxtCol, InvalidateArea(Rect(0, 0, Width(), InnerRect().Top + FTopMargin)))
KORVAN_TS_WRITER(TColor, MargLeftColor, Invalidate())
KORVAN_TS_WRITER(TColor, ColorBack2, Invalidate())
KORVAN_TS_WRITER(bool, ExpandTabs, Invalidate())
KORVAN_TS_WRITER(bool, ShowBookmarks, Invalidate())
KORVAN_TS_WRITER(TColor, ColorHText, if (!(FSelStart == FSelEnd)) Invalidate())
#undef KORVAN_TS_WRITER

void TTextScroller::SetColorHBack(TColor V) {
  if (V == FColorHBack) return;
  FColorHBack = V;
  // The highlight colour takes part in choosing between moving pixels and repainting.
  tsCalcColorFields();
  if (!(FSelStart == FSelEnd)) Invalidate();
}

void TTextScroller::SetColorText(TColor V) {
  if (V == FColorText) return;
  FColorText = V;
  Canvas()->Font()->SetColor(V);
  Invalidate();
}

void TTextScroller::SetColorBack(TColor V) {
  if (V == FColorBack) return;
  FColorBack = V;
  // Must come before tsCalcColorFields, which reads Color().
  SetColor(V);
  tsCalcColorFields();
  MakeOverwriteBitmap();
  Invalidate();
}

void TTextScroller::SetTabSize(int V) {
  // 0 is refused because the tab arithmetic divides by this value.
  if (V <= 0 || V > 255 || V == FTabSize) return;
  FTabSize = V;
  if (FExpandTabs) Invalidate();
}

void TTextScroller::SetShowCaret(bool V) {
  if (V == FShowCaret) return;
  FShowCaret = V;
  // Without focus or in the designer, the value is only stored.
  if (Focused() && !ComponentState().Contains(csDesigning)) FCaretObj->SetVisible(V);
}

void TTextScroller::SetIntegHeight(bool V) {
  if (V == FIntegHeight) return;
  FIntegHeight = V;
  // The height is changed by one pixel to set off a resize, in which BoundsChanged makes the
  // height fit. Switching off leaves the height as it is.
  if (V) SetBounds(Left(), Top(), Width(), Height() + 1);
}

void TTextScroller::SetBorderStyle(TBorderStyle V) {
  // Any style other than bsSingle is treated as bsNone.
  V = V == bsSingle ? bsSingle : bsNone;
  if (V == FBorderStyle) return;
  FBorderStyle = V;
  LayoutBars();
  CalcView();
  UpdateScrollBars();
  Invalidate();
}

void TTextScroller::SetScrollBars(TScrollStyle V) {
  if (V == FScrollBars) return;
  FScrollBars = V;
  // The bars are placed before CalcView, which measures the space they leave.
  LayoutBars();
  CalcView();
  UpdateScrollBars();
  Invalidate();
}

void TTextScroller::SetMarkGlyphs(const TBitmap* V) {
  // Null is ignored and the present image stays. DrawLeftMargin expects ten glyphs in a strip,
  // each 12 pixels wide.
  if (V == nullptr) return;
  FMarkGlyphs->Assign(V);
  Invalidate();
}

void TTextScroller::SetMarkDbGlyph(const TBitmap* V) {
  if (V == nullptr) return;
  // The image may have any size, since DrawLeftMargin stretches it to the row height.
  FMarkDbGlyph->Assign(V);
  Invalidate();
}

}  // namespace korvan
