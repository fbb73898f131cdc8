/*
 * Paints sixteen colours as a grid and lets the mouse and the keyboard pick a foreground and a
 * background index from it. Cells are numbered row by row, and both painting and hit testing take
 * their place from CellRect, so they agree in every ordering. FSelection is the keyboard cursor
 * and is separate from the two picks: moving it repaints but does not fire OnChange. Clicks and
 * keys end in the index setters, which clamp, repaint and notify.
 */
#include "classlib/controls/colorgrd.h"

#include <algorithm>

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

TColor ColorGridColor(int Index) {
  static const TColor kColors[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
                                     clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
  // An index out of range gives the nearest end of the table: -1 is black, 20 is white.
  return kColors[std::clamp(Index, 0, 15)];
}

KORVAN_PUBLISHED(TColorGrid) {
  PublishAlign(p);
  // The defaults given here repeat the initial values of the fields in the class, so the two must
  // be changed together.
  p.Bool("BackgroundEnabled", &TColorGrid::BackgroundEnabled, &TColorGrid::SetBackgroundEnabled, true);
  p.Int("BackgroundIndex", &TColorGrid::BackgroundIndex, &TColorGrid::SetBackgroundIndex, 15);
  p.Bool("ClickEnablesColor", &TColorGrid::ClickEnablesColor, &TColorGrid::SetClickEnablesColor, false);
  p.Bool("ForegroundEnabled", &TColorGrid::ForegroundEnabled, &TColorGrid::SetForegroundEnabled, true);
  p.Int("ForegroundIndex", &TColorGrid::ForegroundIndex, &TColorGrid::SetForegroundIndex, 0);
  p.Enum("GridOrdering", &TColorGrid::GridOrdering, &TColorGrid::SetGridOrdering, go4x4);
  PublishLook(p, clBtnFace, true);
  p.Int("Selection", &TColorGrid::Selection, &TColorGrid::SetSelection, 0);
  PublishTabs(p, true);
  p.Event("OnChange", &TColorGrid::OnChange);
  PublishMouseEvents(p);
  PublishKeyEvents(p);
}

TColorGrid::TColorGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csSetCaption));
  SetTabStop(true);
  SetParentColor(true);
  SetBounds(0, 0, 100, 100);
}

int TColorGrid::Columns() const {
  // Indexed by the ordering, so the numbers must stay in the order of TGridOrdering.
  static const int kColumns[] = {16, 8, 4, 2, 1};
  return kColumns[FGridOrdering];
}

TRect TColorGrid::CellRect(int Index) const {
  const int cols = Columns(), rows = 16 / cols;
  // Whole pixels only, so a remainder stays outside the grid: at width 100 with 16 columns a cell
  // is 6 wide, the cells cover 96, and ColorIndexAt gives -1 in the last 4.
  const int w = Width() / cols, h = Height() / rows;
  return Bounds((Index % cols) * w, (Index / cols) * h, w, h);
}

int TColorGrid::ColorIndexAt(TPoint P) const {
  for (int i = 0; i < 16; ++i)
    if (PtInRect(CellRect(i), P)) return i;
  return -1;
}

void TColorGrid::Change() {
  if (OnChange) OnChange(this);
}

void TColorGrid::SetForegroundIndex(int v) {
  // Clamped before the comparison, so setting 99 while the index is 15 counts as no change and
  // fires no event.
  v = std::clamp(v, 0, 15);
  if (v == FForegroundIndex) return;
  FForegroundIndex = v;
  Invalidate();
  Change();
}

void TColorGrid::SetBackgroundIndex(int v) {
  v = std::clamp(v, 0, 15);
  if (v == FBackgroundIndex) return;
  FBackgroundIndex = v;
  Invalidate();
  Change();
}

void TColorGrid::SetForegroundEnabled(bool v) {
  FForegroundEnabled = v;
  Invalidate();
}

void TColorGrid::SetBackgroundEnabled(bool v) {
  FBackgroundEnabled = v;
  Invalidate();
}

void TColorGrid::SetGridOrdering(TGridOrdering v) {
  FGridOrdering = v;
  Invalidate();
}

void TColorGrid::SetSelection(int v) {
  FSelection = std::clamp(v, 0, 15);
  Invalidate();
}

void TColorGrid::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->SetFont(Font());
  for (int i = 0; i < 16; ++i) {
    TRect r = CellRect(i);
    SunkenEdge(c, r);
    c->Brush()->SetColor(ColorGridColor(i));
    c->FillRect(r);
    std::string mark;
    if (FForegroundEnabled && i == FForegroundIndex) mark = "FG";
    // When both picks fall on one cell, a single "FB" replaces the two marks.
    if (FBackgroundEnabled && i == FBackgroundIndex) mark = mark.empty() ? "BG" : "FB";
    if (!mark.empty()) {
      // The mark in the colour that stands out from the cell.
      const TColor cell = ColorToRGB(ColorGridColor(i));
      // The three channels are summed and compared with 384: yellow gives 510 and a black mark,
      // gray gives exactly 384 and so a white one.
      const int lum = GetRValue(cell) + GetGValue(cell) + GetBValue(cell);
      DrawCaption(c, mark, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, true,
                  lum > 3 * 128 ? clBlack : clWhite);
    }
    if (Focused() && i == FSelection) {
      TRect f = CellRect(i);
      InflateRect(f, -1, -1);
      DrawFocusRect(c, f);
    }
  }
}

void TColorGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  const int i = ColorIndexAt({X, Y});
  if (i < 0) return;
  if (Button == mbLeft && (FForegroundEnabled || FClickEnablesColor)) {
    // The flag is set directly, without a repaint of its own; SetSelection below repaints even
    // when the index stays the same.
    if (FClickEnablesColor) FForegroundEnabled = true;
    SetSelection(i);
    SetForegroundIndex(i);
  } else if (Button == mbRight && (FBackgroundEnabled || FClickEnablesColor)) {
    if (FClickEnablesColor) FBackgroundEnabled = true;
    SetSelection(i);
    SetBackgroundIndex(i);
  }
}

void TColorGrid::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int cols = Columns();
  switch (Key) {
    // Left and Right follow the index across row ends, so Right from cell 3 of a 4x4 grid goes to
    // cell 4. SetSelection clamps the result to 0..15.
    case VK_LEFT: SetSelection(FSelection - 1); break;
    case VK_RIGHT: SetSelection(FSelection + 1); break;
    case VK_UP: SetSelection(FSelection - cols); break;
    case VK_DOWN: SetSelection(FSelection + cols); break;
    case 'F':
      if (FForegroundEnabled) SetForegroundIndex(FSelection);
      break;
    case 'B':
      if (FBackgroundEnabled) SetBackgroundIndex(FSelection);
      break;
    default: return;
  }
  // Zero marks the key as handled, also for F or B while that colour is disabled. Other keys have
  // left through default with their value intact.
  Key = 0;
}

void controls_detail::RegisterColorGrd() { RegisterClasses<TColorGrid>(); }

namespace {
// Its initializer registers the class during static initialization; the value itself is not read.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterColorGrd(), true);
}  // namespace

}  // namespace korvan
