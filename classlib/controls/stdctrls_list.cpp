// List boxes and combo boxes with their drop-down list.
#include <algorithm>
#include <cctype>

#include "classlib/backend/backend.h"
#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {

// Pixels taken off every side of the client area for the sunken edge. The list box does so only
// for bsSingle, the combo box in any style.
constexpr int kBorder = 2;

// The height follows the control's font, so a font change alters the row count. That is why the
// list box lays out its scroll bar again on CM_FONTCHANGED.
int StandardItemHeight(const TFont* font) { return MeasureText(font, "Wg").cy + 1; }

// Prepares the canvas as the owner-draw handlers expect it, for an item in a state.
void PrepareItemCanvas(TCanvas* c, const TControl* control, TOwnerDrawState state) {
  // The font goes in first because the colours chosen below are set on top of it.
  c->SetFont(control->Font());
  c->Brush()->SetStyle(bsSolid);
  if (state.Contains(odSelected)) {
    c->Brush()->SetColor(clHighlight);
    c->Font()->SetColor(clHighlightText);
  } else {
    c->Brush()->SetColor(control->Color());
    // Selection wins over the disabled state: a selected item of a disabled control keeps the
    // highlight text colour and is not greyed.
    if (state.Contains(odDisabled)) c->Font()->SetColor(clGrayText);
  }
}

// Relies on the brush and font that PrepareItemCanvas has set. The text is centred by the height
// of "Wg" and not by its own, so that rows line up whatever letters they hold: a 16 pixel row with
// 13 pixel text starts (16 - 13) / 2 = 1 pixel down.
void DrawPlainItem(TCanvas* c, const std::string& text, const TRect& r) {
  c->FillRect(r);
  // The background is already filled, so the text is drawn with a clear brush. The solid style is
  // put back for the drawing that follows.
  c->Brush()->SetStyle(bsClear);
  c->TextOut(r.Left + 2, r.Top + (r.Height() - c->TextHeight("Wg")) / 2, text);
  c->Brush()->SetStyle(bsSolid);
}

// Searches from the item after the given one, wraps round and tests that item last, so pressing a
// letter repeatedly walks through its matches. Case is ignored. Returns -1 when nothing matches.
int FirstStartingWith(const TStrings* items, char key, int after) {
  const int n = items->Count();
  const int up = std::toupper(static_cast<unsigned char>(key));
  for (int k = 1; k <= n; ++k) {
    // Adding n keeps the sum from going negative when nothing is selected: after = -1, k = 1, n =
    // 5 gives 5 % 5 = 0, the first item. With an empty list the loop never runs, so there is no
    // division by zero.
    const int i = (after + k + n) % n;
    const std::string s = items->Strings(i);
    if (!s.empty() && std::toupper(static_cast<unsigned char>(s[0])) == up) return i;
  }
  return -1;
}

}  // namespace

// ---- TCustomListBox ----------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomListBox) {}

KORVAN_PUBLISHED(TListBox) {
  PublishAlign(p);
  p.Enum("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle, bsSingle);
  p.Bool("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect, true);
  p.Bool("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight, false);
  p.Int("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 16);
  p.Strings("Items", &TListBox::Items);
  p.Bool("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect, false);
  PublishLook(p, clWindow, false);
  p.Bool("Sorted", &TListBox::Sorted, &TListBox::SetSorted, false);
  p.Enum("Style", &TListBox::Style, &TListBox::SetStyle, lbStandard);
  PublishTabs(p, true);
  PublishMouseEvents(p);
  p.Event("OnDrawItem", &TListBox::OnDrawItem);
  PublishKeyEvents(p);
  p.Event("OnMeasureItem", &TListBox::OnMeasureItem);
}

// The items and the scroll bar are made in the initialiser list, since a change of bounds leads to
// UpdateScrollBar, which uses both.
TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TStringList>()), FScroll(std::make_unique<TScrollBarCore>(this)) {
  // UserSelect calls Click itself, for mouse and keyboard alike, so the base control's own click
  // events are switched off.
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csClickEvents).Exclude(csSetCaption));
  SetTabStop(true);
  FItems->OnChange = [this](TObject*) { ItemsChanged(); };
  FScroll->Scrolled = [this](TScrollCode, int pos) { SetTopIndex(pos); };
  SetBounds(0, 0, 121, 97);
}

// Detaches the handler first, so that no change to the items can call ItemsChanged while the
// members are being destroyed.
TCustomListBox::~TCustomListBox() { FItems->OnChange = nullptr; }

// Anything but bsSingle is stored as bsNone. The border changes the room for rows, so the scroll
// bar is worked out again.
void TCustomListBox::SetBorderStyle(TBorderStyle v) {
  if (v != bsSingle) v = bsNone;
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  UpdateScrollBar();
  Invalidate();
}

// Zero and negative heights are ignored and the old value stays. In lbStandard the stored height
// has no effect, as HeightOf then measures the font.
void TCustomListBox::SetItemHeight(int v) {
  if (v <= 0 || v == FItemHeight) return;
  FItemHeight = v;
  UpdateScrollBar();
  Invalidate();
}

// Switching either way clears the selection flags. Going back to single selection then marks the
// focus item alone, which restores the rule that at most one flag is set.
void TCustomListBox::SetMultiSelect(bool v) {
  if (v == FMultiSelect) return;
  FMultiSelect = v;
  std::fill(FSelected.begin(), FSelected.end(), 0);
  if (!v && FItemIndex >= 0) FSelected[FItemIndex] = 1;
  Invalidate();
}

void TCustomListBox::SetStyle(TListBoxStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  UpdateScrollBar();
  Invalidate();
}

// A variable-height list starts from FItemHeight and lets OnMeasureItem change it. The handler
// runs again for the same item during layout, painting and hit testing, so it should be quick and
// give steady answers. The result is at least 1, which keeps row arithmetic from dividing by zero
// or standing still.
int TCustomListBox::HeightOf(int Index) const {
  if (FStyle == lbStandard) return StandardItemHeight(Font());
  int h = FItemHeight;
  if (FStyle == lbOwnerDrawVariable && OnMeasureItem)
    OnMeasureItem(const_cast<TCustomListBox*>(this), Index, h);
  return std::max(h, 1);
}

// The area left for rows inside the border and beside the scroll bar. It reads the bar's bounds,
// so it is right only after UpdateScrollBar has run for the current size and items.
TRect TCustomListBox::ListRect() const {
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(r, -kBorder, -kBorder);
  if (!FScroll->Bounds.IsEmpty()) r.Right = FScroll->Bounds.Left;
  return r;
}

// Counts the rows that fit wholly from the top index. With 50 pixels and rows of 16 the sums are
// 16, 32, 48 and 64, so the answer is 3.
int TCustomListBox::VisibleCount() const {
  const int h = ListRect().Height();
  int n = 0, used = 0;
  for (int i = FTopIndex; i < Count(); ++i) {
    used += HeightOf(i);
    if (used > h) break;
    ++n;
  }
  // Reached when the list is empty or its top row is taller than the area. The estimate never
  // drops below 1, so paging still moves.
  if (n == 0) n = std::max(1, h / std::max(HeightOf(0), 1));
  return n;
}

// Works out the bar's place and range and brings FTopIndex back into range. It has to run after
// any change to the item count, row heights, border or size.
void TCustomListBox::UpdateScrollBar() {
  TRect inner = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(inner, -kBorder, -kBorder);
  int total = 0;
  // Adding stops once the rows overflow, so a long list is not measured to its end just to learn
  // that it needs a bar.
  for (int i = 0; i < Count() && total <= inner.Height(); ++i) total += HeightOf(i);
  // An empty rectangle stands for "no scroll bar"; ListRect tests for it.
  FScroll->Bounds = total > inner.Height() ? Rect(inner.Right - kScrollBarSize, inner.Top, inner.Right, inner.Bottom)
                                           : TRect{};
  // The last page shows as many items as fit from the end.
  int fromEnd = 0, used = 0;
  // Rows can differ in height, so the last page is measured backwards from the last item.
  for (int i = Count() - 1; i >= 0; --i) {
    used += HeightOf(i);
    if (used > inner.Height()) break;
    ++fromEnd;
  }
  // The largest top index that still fills the last page: with 10 items of which 3 fit from the
  // end, it is 7.
  const int maxTop = std::max(0, Count() - fromEnd);
  FScroll->Min = 0;
  // The range ends at the last index and not at the last top index. With the usual Windows rule
  // the highest position is Max - PageSize + 1, here 9 - 3 + 1 = 7, the same as maxTop.
  FScroll->Max = std::max(0, Count() - 1);
  FScroll->PageSize = std::max(1, fromEnd);
  FScroll->LargeChange = std::max(1, fromEnd);
  FTopIndex = std::clamp(FTopIndex, 0, maxTop);
  FScroll->Position = FTopIndex;
}

// Takes any value: UpdateScrollBar clamps it, and the comparison comes afterwards, so scrolling
// past an end causes no repaint.
void TCustomListBox::SetTopIndex(int v) {
  const int before = FTopIndex;
  FTopIndex = v;
  UpdateScrollBar();
  if (FTopIndex != before) Invalidate();
}

// An item above the view becomes the top row. For one below, the view moves down a row at a time,
// because with varying heights the needed distance is not a simple subtraction. The loop also
// stops when the item itself is the top row, which matters if it is taller than the list.
void TCustomListBox::MakeVisible(int Index) {
  if (Index < 0) return;
  if (Index < FTopIndex) {
    SetTopIndex(Index);
    return;
  }
  while (Index >= FTopIndex + VisibleCount() && FTopIndex < Index) SetTopIndex(FTopIndex + 1);
}

// Runs on changes to FItems. FSelected must stay as long as the item list, since other methods
// index it with nothing but a valid item index; added entries start unselected. Focus and anchor
// indices beyond the end become -1.
void TCustomListBox::ItemsChanged() {
  FSelected.resize(Count(), 0);
  if (FItemIndex >= Count()) FItemIndex = -1;
  if (FAnchorIndex >= Count()) FAnchorIndex = -1;
  UpdateScrollBar();
  Invalidate();
}

void TCustomListBox::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomControl::BoundsChanged(Resized, OldClient);
  UpdateScrollBar();
}

// Selects from code, so Click is not called, unlike in UserSelect. An index out of range means no
// item. With multiple selection this moves the focus item alone and leaves the flags as they are.
void TCustomListBox::SetItemIndex(int v) {
  if (v < -1 || v >= Count()) v = -1;
  if (!FMultiSelect) {
    std::fill(FSelected.begin(), FSelected.end(), 0);
    if (v >= 0) FSelected[v] = 1;
  }
  FItemIndex = v;
  MakeVisible(v);
  Invalidate();
}

bool TCustomListBox::Selected(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FSelected[Index] != 0;
}

// With single selection the work goes through SetItemIndex, so flag and focus item stay in step,
// and deselecting an item that is not the current one does nothing.
void TCustomListBox::SetSelected(int Index, bool v) {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  if (!FMultiSelect) {
    if (v)
      SetItemIndex(Index);
    else if (FItemIndex == Index)
      SetItemIndex(-1);
    return;
  }
  // In a multiple selection the flag changes without moving the focus item or the anchor.
  FSelected[Index] = v;
  Invalidate();
}

// Returns -1 with single selection, where a count has no meaning. Counting ones works because
// flags are stored strictly as 0 or 1; another nonzero value would be missed.
int TCustomListBox::SelCount() const {
  if (!FMultiSelect) return -1;
  return static_cast<int>(std::count(FSelected.begin(), FSelected.end(), 1));
}

// Adds up row heights from the top index in either direction. With rows of 16 and top index 5,
// item 7 starts 32 pixels below the list's top and item 3 starts 32 pixels above it, out of view.
TRect TCustomListBox::ItemRect(int Index) const {
  const TRect list = ListRect();
  int y = list.Top;
  if (Index >= FTopIndex)
    for (int i = FTopIndex; i < Index; ++i) y += HeightOf(i);
  else
    for (int i = Index; i < FTopIndex; ++i) y -= HeightOf(i);
  return Rect(list.Left, y, list.Right, y + HeightOf(Index));
}

// A point on no item gives -1 if an existing item is required, else Count(), the position after
// the last item. A row cut off at the bottom still counts as hit.
int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const {
  const TRect list = ListRect();
  if (!PtInRect(list, Pos)) return Existing ? -1 : Count();
  int y = list.Top;
  for (int i = FTopIndex; i < Count(); ++i) {
    const int h = HeightOf(i);
    if (Pos.y < y + h) return i;
    y += h;
  }
  return Existing ? -1 : Count();
}

// An owner-draw style without a handler falls back to plain text. The canvas has been prepared by
// Paint beforehand.
void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (FStyle != lbStandard && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  DrawPlainItem(Canvas(), FItems->Strings(Index), Rect);
}

void TCustomListBox::Paint() {
  TCanvas* c = Canvas();
  PaintSunkenFace(c, this, FBorderStyle);
  const TRect list = ListRect();
  for (int i = FTopIndex; i < Count(); ++i) {
    const TRect item = ItemRect(i);
    // Tests the row's top and not its bottom, so that a partly visible last row is drawn too.
    if (item.Top >= list.Bottom) break;
    TOwnerDrawState state;
    if (FSelected[i]) state.Include(odSelected);
    if (Focused() && i == FItemIndex) state.Include(odFocused);
    if (!Enabled()) state.Include(odDisabled);
    // The last row may reach past the list area, so drawing is clipped to it.
    c->SetClipRect(list);
    PrepareItemCanvas(c, this, state);
    DrawItem(i, item, state);
    // Set again because an OnDrawItem handler may have changed the clipping; the focus rectangle
    // must stay inside the list.
    c->SetClipRect(list);
    if (state.Contains(odFocused)) DrawFocusRect(c, item);
  }
  // An empty focused list shows the focus on its first row.
  if (Focused() && FItemIndex < 0) DrawFocusRect(c, Rect(list.Left, list.Top, list.Right, list.Top + HeightOf(0)));
  // The scroll bar lies outside the clipped area, so the clipping has to go before it is painted.
  c->SelectClipRgn(nullptr);
  FScroll->Paint(c);
}

// The common path for selection by mouse and keyboard. With the anchor at 2, Shift and item 5
// selects 2 to 5; the anchor stays, so Shift and item 3 then selects 2 to 3. A plain choice
// replaces the selection, while Ctrl, or a list without extended selection, toggles one item. The
// last two set a new anchor.
void TCustomListBox::UserSelect(int Index, TShiftState Shift) {
  if (Count() == 0) return;
  Index = std::clamp(Index, 0, Count() - 1);
  if (!FMultiSelect) {
    std::fill(FSelected.begin(), FSelected.end(), 0);
    FSelected[Index] = 1;
  } else if (FExtendedSelect && Shift.Contains(ssShift) && FAnchorIndex >= 0) {
    // Ctrl together with Shift adds the range to what is already selected.
    if (!Shift.Contains(ssCtrl)) std::fill(FSelected.begin(), FSelected.end(), 0);
    for (int i = std::min(FAnchorIndex, Index); i <= std::max(FAnchorIndex, Index); ++i) FSelected[i] = 1;
  } else if (FExtendedSelect && !Shift.Contains(ssCtrl)) {
    std::fill(FSelected.begin(), FSelected.end(), 0);
    FSelected[Index] = 1;
    FAnchorIndex = Index;
  } else {
    FSelected[Index] = !FSelected[Index];
    FAnchorIndex = Index;
  }
  if (!FMultiSelect) FAnchorIndex = Index;
  FItemIndex = Index;
  MakeVisible(Index);
  Invalidate();
  // Called last, so that an OnClick handler sees the new selection and focus item.
  Click();
}

void TCustomListBox::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // A key set to zero has already been used up by the inherited handling or an event handler.
  if (Key == 0 || Count() == 0) return;
  // One row less than a full page, so that a row of the old page stays in view: with 3 rows
  // visible, Page Down moves by 2.
  const int page = std::max(1, VisibleCount() - 1);
  const int cur = FItemIndex;
  int target;
  switch (Key) {
    case VK_UP:
    case VK_LEFT: target = cur - 1; break;
    case VK_DOWN:
    case VK_RIGHT: target = cur + 1; break;
    case VK_PRIOR: target = cur - page; break;
    // With no current item cur is -1, and adding the page to it would fall one row short.
    case VK_NEXT: target = cur < 0 ? page : cur + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_SPACE:
      // The key is left untouched here, as Space has a use only for toggling in a multiple
      // selection.
      if (!FMultiSelect || cur < 0) return;
      // Ctrl leads UserSelect into its toggling branch, whether or not extended selection is on.
      UserSelect(cur, TShiftState{ssCtrl});
      Key = 0;
      return;
    default: return;
  }
  target = std::clamp(target, 0, Count() - 1);
  // The keyboard moves a multiple selection's focus item with Ctrl, else the selection.
  if (target != cur || !FSelected[target]) {
    if (FMultiSelect && Shift.Contains(ssCtrl)) {
      FItemIndex = target;
      MakeVisible(target);
      Invalidate();
    } else {
      // A single selection has no ranges, so the shift keys are dropped.
      UserSelect(target, FMultiSelect ? Shift : TShiftState{});
    }
  }
  // The key counts as used even at the end of the list, where nothing moved.
  Key = 0;
}

// Control characters and Space do not search; Space already toggles in KeyDown. The search starts
// after the focus item, so repeating a letter goes on to the next match.
void TCustomListBox::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  if (static_cast<unsigned char>(Key) <= ' ' || Count() == 0) return;
  const int i = FirstStartingWith(FItems.get(), Key, FItemIndex);
  if (i >= 0) UserSelect(i, {});
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // The scroll bar has first claim on a press, before any row is looked up.
  if (FScroll->MouseDown({X, Y})) return;
  // The first press of a double click has already selected the item, so the second reports
  // DblClick without another selection or Click.
  if (Shift.Contains(ssDouble)) {
    DblClick();
    return;
  }
  const int i = ItemAtPos({X, Y}, true);
  if (i < 0) return;
  UserSelect(i, Shift);
  // Dragging carries the selection along only in a single-selection list.
  FDragging = !FMultiSelect;
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
  if (FScroll->Tracking()) {
    FScroll->MouseMove({X, Y});
  } else if (FDragging && Shift.Contains(ssLeft)) {
    const int i = ItemAtPos({X, Y}, true);
    // Acts only when the pointer reaches another item; otherwise Click would be called for every
    // small movement.
    if (i >= 0 && i != FItemIndex) UserSelect(i, {});
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FScroll->Tracking()) FScroll->MouseUp({X, Y});
  if (Button == mbLeft) FDragging = false;
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

// A positive delta scrolls towards the start. SetTopIndex stops at both ends, and the selection is
// not touched.
bool TCustomListBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  SetTopIndex(FTopIndex - WheelRows(WheelDelta));
  return true;
}

void TCustomListBox::WndProc(TMessage& m) {
  if (FScroll->HandleTimer(m)) return;
  TCustomControl::WndProc(m);
  // Comes after the inherited handling, so that the row height is measured with the new font.
  if (m.Msg == CM_FONTCHANGED) UpdateScrollBar();
}

// ---- the combo box's edit field and drop-down list ---------------------------------------

// The edit field of a csDropDown combo box: a borderless edit inside the box whose focus
// counts as the box's, and whose list keys go to the box.
class TComboEdit : public TCustomEdit {
 public:
  // The edit is no tab stop of its own; typing in it reaches the box through EditChanged.
  explicit TComboEdit(TCustomComboBox* Combo) : TCustomEdit(Combo), FCombo(Combo) {
    SetBorderStyle(bsNone);
    SetAutoSize(false);
    SetTabStop(false);
    SetControlStyle(ControlStyle().Exclude(csSetCaption));
    OnChange = [this](TObject*) { FCombo->EditChanged(); };
  }
  void WndProc(TMessage& m) override {
    switch (m.Msg) {
      case WM_SETFOCUS:
        TCustomEdit::WndProc(m);
        // For WM_SETFOCUS, WParam is the window losing the focus. A move from the box into its own
        // edit is not an entry.
        if (static_cast<HWND>(m.WParam) != FCombo->Handle()) FCombo->DoEnter();
        FCombo->Invalidate();
        return;
      case WM_KILLFOCUS:
        TCustomEdit::WndProc(m);
        // Here WParam is the window gaining the focus. If it is the box itself, the control has
        // not been left and the list stays open.
        if (static_cast<HWND>(m.WParam) != FCombo->Handle()) {
          FCombo->SetDroppedDown(false);
          FCombo->DoExit();
        }
        FCombo->Invalidate();
        return;
      default: TCustomEdit::WndProc(m); return;
    }
  }

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override {
    // Return and Escape go to the box only while its list is open; otherwise they keep their
    // normal effect in the edit.
    const bool listKey = Key == VK_UP || Key == VK_DOWN || Key == VK_F4 || Key == VK_PRIOR || Key == VK_NEXT ||
                         ((Key == VK_RETURN || Key == VK_ESCAPE) && FCombo->DroppedDown());
    if (listKey) {
      FCombo->KeyDown(Key, Shift);
      return;
    }
    if (Key == VK_TAB) {
      // The search for the next control starts from the box, as the edit is not in the tab order.
      if (TCustomForm* form = ParentForm()) form->SelectNext(FCombo, !Shift.Contains(ssShift), true);
      Key = 0;
      return;
    }
    TCustomEdit::KeyDown(Key, Shift);
  }
  void KeyPress(char& Key) override {
    // The box's handler comes first and can swallow the character by setting Key to zero.
    if (FCombo->OnKeyPress) FCombo->OnKeyPress(FCombo, Key);
    if (Key) TCustomEdit::KeyPress(Key);
  }

 private:
  TCustomComboBox* FCombo;
};

// The list that drops down below a combo box: a window on the form, above the other
// controls, that holds the mouse while open. It never takes the keyboard focus.
class TComboListWindow : public TCustomControl {
 public:
  explicit TComboListWindow(TCustomComboBox* Combo)
      : TCustomControl(Combo), FCombo(Combo), FScroll(std::make_unique<TScrollBarCore>(this)) {
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque});
    SetVisible(false);
    // The scroll bar reports the wanted position; the list stores it and writes it back to the
    // bar.
    FScroll->Scrolled = [this](TScrollCode, int pos) {
      FTop = pos;
      FScroll->Position = pos;
      Invalidate();
    };
  }
  int Hot() const { return FHot; }
  // Clamps the index and scrolls just enough to show it. With 8 rows from item 0, index 9 moves
  // the top to 9 - 8 + 1 = 2. An index of -1 becomes 0, so a list opened without a selection
  // highlights its first item.
  void SetHot(int i) {
    const int n = FCombo->Items()->Count();
    if (n == 0) return;
    FHot = std::clamp(i, 0, n - 1);
    if (FHot < FTop) FTop = FHot;
    if (FHot >= FTop + Rows()) FTop = FHot - Rows() + 1;
    FScroll->Position = FTop;
    Invalidate();
  }
  // The 2 pixels are the frame's top and bottom lines, which DropDown adds: 8 rows of 16 make a
  // height of 130, and (130 - 2) / 16 gives 8 again.
  int Rows() const { return std::max(1, (Height() - 2) / FCombo->FItemHeightNow()); }
  // The bounds come first because Rows depends on the height. The mouse is captured last, once the
  // window is shown, so that presses elsewhere arrive here and can close the list.
  void Open(const TRect& bounds) {
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    const int n = FCombo->Items()->Count();
    const bool bar = n > Rows();
    FScroll->Bounds = bar ? Rect(Width() - 1 - kScrollBarSize, 1, Width() - 1, Height() - 1) : TRect{};
    FScroll->Min = 0;
    FScroll->Max = std::max(0, n - 1);
    FScroll->PageSize = Rows();
    FScroll->LargeChange = Rows();
    FTop = 0;
    FHot = -1;
    SetHot(FCombo->ItemIndex());
    Show();
    BringToFront();
    SetMouseCapture(true);
  }
  void Close() {
    if (MouseCapture()) SetMouseCapture(false);
    Hide();
  }
  void WndProc(TMessage& m) override {
    if (FScroll->HandleTimer(m)) return;
    TCustomControl::WndProc(m);
  }

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWindowFrame);
    c->FrameRect(ClientRect());
    c->Brush()->SetColor(FCombo->Color());
    TRect inner = ClientRect();
    InflateRect(inner, -1, -1);
    c->FillRect(inner);
    if (!FScroll->Bounds.IsEmpty()) inner.Right = FScroll->Bounds.Left;
    // The combo box's canvas draws into this window while its items are drawn here.
    TCanvas* comboCanvas = FCombo->Canvas();
    // OnDrawItem handlers draw on the box's canvas, so that canvas is pointed at this window for
    // the loop and has to be attached to the box again afterwards.
    comboCanvas->Attach(Surface());
    const int h = FCombo->FItemHeightNow();
    for (int i = FTop; i < FCombo->Items()->Count(); ++i) {
      const TRect r = Rect(inner.Left, inner.Top + (i - FTop) * h, inner.Right, inner.Top + (i - FTop + 1) * h);
      if (r.Top >= inner.Bottom) break;
      TOwnerDrawState state;
      if (i == FHot) state.Include(odSelected).Include(odFocused);
      comboCanvas->SetClipRect(inner);
      PrepareItemCanvas(comboCanvas, FCombo, state);
      FCombo->DrawItem(i, r, state);
    }
    comboCanvas->Attach(FCombo->Surface());
    c->SelectClipRgn(nullptr);
    FScroll->Paint(c);
  }
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    if (!PtInRect(ClientRect(), {X, Y})) {
      FCombo->SetDroppedDown(false);  // a press outside closes the list and is spent
      return;
    }
    if (FScroll->MouseDown({X, Y})) return;
    TrackHot(X, Y);
  }
  void MouseMove(TShiftState, int X, int Y) override {
    if (FScroll->Tracking()) {
      FScroll->MouseMove({X, Y});
      return;
    }
    // Outside the window the last highlighted item stays highlighted.
    if (PtInRect(ClientRect(), {X, Y})) TrackHot(X, Y);
  }
  void MouseUp(TMouseButton, TShiftState, int X, int Y) override {
    if (FScroll->Tracking()) {
      FScroll->MouseUp({X, Y});
      // The capture is taken again after the bar has been dragged, as the open list still needs to
      // notice a press outside.
      SetMouseCapture(true);
      return;
    }
    const bool inside = PtInRect(ClientRect(), {X, Y});
    if (inside && FHot >= 0) {
      // Kept in a local because closing runs OnCloseUp, which may change things. The list is
      // closed before the choice, so OnClick and OnChange run with it shut.
      const int chosen = FHot;
      FCombo->SetDroppedDown(false);
      FCombo->UserChoose(chosen);
      return;
    }
    // Any other release, that of the press that opened the list among them, leaves it open.
    SetMouseCapture(true);
  }

 private:
  void TrackHot(int X, int Y) {
    // The 1 is the top frame line: with rows of 16, Y = 33 gives (33 - 1) / 16 = 2, the third
    // visible row.
    const int row = (Y - 1) / FCombo->FItemHeightNow();
    if (X < Width() - (FScroll->Bounds.IsEmpty() ? 0 : kScrollBarSize)) SetHot(FTop + row);
  }
  TCustomComboBox* FCombo;
  std::unique_ptr<TScrollBarCore> FScroll;
  int FTop = 0;
  int FHot = -1;
};

// ---- TCustomComboBox ---------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomComboBox) {}

KORVAN_PUBLISHED(TComboBox) {
  p.Set("Anchors", &TComboBox::Anchors, &TComboBox::SetAnchors, TAnchors{akLeft, akTop});
  p.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, csDropDown);
  PublishLook(p, clWindow, false);
  p.Int("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount, 8);
  p.Int("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight, 16);
  p.Strings("Items", &TComboBox::Items);
  p.Int("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength, 0);
  p.Bool("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted, false);
  PublishTabs(p, true);
  p.String("Text", &TComboBox::Text, &TComboBox::SetText);
  // ItemIndex after Items and Text, so that a form file selects among the items read.
  p.Int("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex, -1);
  p.Event("OnChange", &TComboBox::OnChange);
  p.Event("OnClick", &TComboBox::OnClick);
  p.Event("OnCloseUp", &TComboBox::OnCloseUp);
  p.Event("OnDblClick", &TComboBox::OnDblClick);
  p.Event("OnDragDrop", &TComboBox::OnDragDrop);
  p.Event("OnDragOver", &TComboBox::OnDragOver);
  p.Event("OnDrawItem", &TComboBox::OnDrawItem);
  p.Event("OnDropDown", &TComboBox::OnDropDown);
  p.Event("OnEndDrag", &TComboBox::OnEndDrag);
  PublishKeyEvents(p);
  p.Event("OnMeasureItem", &TComboBox::OnMeasureItem);
  p.Event("OnStartDrag", &TComboBox::OnStartDrag);
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TStringList>()) {
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csClickEvents).Exclude(csSetCaption));
  SetTabStop(true);
  FItems->OnChange = [this](TObject*) { ItemsChanged(); };
  FList = new TComboListWindow(this);
  SetBounds(0, 0, 145, 21);
  FEdit = new TComboEdit(this);
  FEdit->SetParent(this);
  // Needed here because the edit did not exist yet when SetBounds ran, and LayoutEdit does nothing
  // without one.
  LayoutEdit();
}

// The list window reads the items and other members through its pointer to the box, so it is
// deleted while these still exist.
TCustomComboBox::~TCustomComboBox() {
  FItems->OnChange = nullptr;
  Destroying();
  delete FList;
}

// All rows of the drop-down list share this height. Its painting, hit testing and scrolling
// multiply and divide by it, so they would need changing if rows were to differ.
int TCustomComboBox::FItemHeightNow() const { return OwnerDraw() ? FItemHeight : StandardItemHeight(Font()); }

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  if (HasEdit() && !FEdit) {
    FEdit = new TComboEdit(this);
    FEdit->SetParent(this);
    // Without the flag, filling the new edit would come back through EditChanged as if the user
    // had typed.
    FSyncing = true;
    FEdit->SetText(Text());
    FSyncing = false;
  } else if (!HasEdit() && FEdit) {
    delete FEdit;
    FEdit = nullptr;
  }
  LayoutEdit();
  Invalidate();
}

void TCustomComboBox::SetItemHeight(int v) {
  if (v <= 0 || v == FItemHeight) return;
  FItemHeight = v;
  Invalidate();
}

int TCustomComboBox::MaxLength() const { return FEdit ? FEdit->MaxLength() : FMaxLength; }

// The limit is also kept in FMaxLength, so that LayoutEdit can hand it to an edit created by a
// later change of style. Negative values become 0.
void TCustomComboBox::SetMaxLength(int v) {
  FMaxLength = std::max(v, 0);
  if (FEdit) FEdit->SetMaxLength(FMaxLength);
}

// Shared by painting, edit layout and hit testing, which keeps the drawn button and the clickable
// one the same.
TRect TCustomComboBox::ButtonRect() const {
  TRect r = ClientRect();
  InflateRect(r, -kBorder, -kBorder);
  return Rect(r.Right - kScrollBarSize, r.Top, r.Right, r.Bottom);
}

// Besides placing the edit left of the button, this passes on the length limit and colour, which a
// newly created edit lacks.
void TCustomComboBox::LayoutEdit() {
  if (!FEdit) return;
  TRect r = ClientRect();
  InflateRect(r, -kBorder, -kBorder);
  r.Right = ButtonRect().Left;
  FEdit->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  FEdit->SetMaxLength(FMaxLength);
  FEdit->SetColor(Color());
}

void TCustomComboBox::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomControl::BoundsChanged(Resized, OldClient);
  LayoutEdit();
}

bool TCustomComboBox::DroppedDown() const { return FList && FList->Visible(); }

// Asking for the present state does nothing, so OnDropDown and OnCloseUp are not repeated.
void TCustomComboBox::SetDroppedDown(bool v) {
  if (v == DroppedDown() || !FList) return;
  if (v)
    DropDown();
  else
    CloseUp();
}

void TCustomComboBox::DropDown() {
  TCustomForm* form = ParentForm();
  if (!form || !Showing()) return;
  // Runs before the items are counted, so that a handler can fill the list just in time.
  if (OnDropDown) OnDropDown(this);
  // An empty list still opens with one blank row. std::clamp requires FDropDownCount to be at
  // least 1.
  const int rows = std::clamp(FItems->Count(), 1, FDropDownCount);
  const int h = rows * FItemHeightNow() + 2;
  // The list is a child of the form, so the box's lower left corner is converted to the form's
  // coordinates.
  const TPoint at = form->ScreenToClient(ClientToScreen({0, Height()}));
  // With a form 300 high, a box from 260 to 281 and h = 130, 281 + 130 passes the bottom and 281 -
  // 21 - 130 = 130 leaves room above, so the list starts at 130. If it fits on neither side, it
  // stays below.
  int top = at.y;
  // Too little room below: the list opens upwards.
  if (top + h > form->ClientHeight() && at.y - Height() - h >= 0) top = at.y - Height() - h;
  FList->SetParent(form);
  FList->Open(Bounds(at.x, top, Width(), h));
  Invalidate();
}

// Closing never selects anything; callers that make a choice do so afterwards, so OnCloseUp still
// sees the old ItemIndex.
void TCustomComboBox::CloseUp() {
  FList->Close();
  Invalidate();
  if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::Clear() {
  FItems->Clear();
  // The text is cleared separately because in an editable box it need not be one of the items.
  SetText("");
}

void TCustomComboBox::ItemsChanged() {
  // Losing the selected position also empties the text, through SetItemIndex.
  if (FItemIndex >= FItems->Count()) SetItemIndex(-1);
  if (DroppedDown()) FList->Invalidate();
  Invalidate();
}

// Selects from code without calling Click or Change. FSyncing makes TextSet and EditChanged return
// at once, which is why the edit has to be updated here directly.
void TCustomComboBox::SetItemIndex(int v) {
  if (v < -1 || v >= FItems->Count()) v = -1;
  FItemIndex = v;
  FSyncing = true;
  try {
    SetText(v >= 0 ? FItems->Strings(v) : std::string());
    if (FEdit) {
      FEdit->SetText(Text());
      FEdit->SelectAll();
    }
  } catch (...) {
    // If the flag stayed set after an exception, later text changes would be ignored.
    FSyncing = false;
    throw;
  }
  FSyncing = false;
  Invalidate();
}

// The user's choice from list, keyboard or wheel: unlike SetItemIndex it reports OnClick and then
// OnChange, both after the selection is in place.
void TCustomComboBox::UserChoose(int Index) {
  if (Index < 0 || Index >= FItems->Count()) return;
  SetItemIndex(Index);
  Click();
  Change();
}

void TCustomComboBox::EditChanged() {
  if (FSyncing) return;
  // Tells TextSet that the text came from the edit and must not be written back into it.
  FFromEdit = true;
  SetText(FEdit->Text());
  FFromEdit = false;
}

// Brings the item index in line with text set from code or typed, then reports the change. It is
// reached through CM_TEXTCHANGED.
void TCustomComboBox::TextSet() {
  if (FSyncing) return;
  if (!HasEdit()) {
    // A fixed field shows only items: the text selects one, or nothing.
    const int i = FItems->IndexOf(Text());
    // Text that matches no item is dropped: the selection and the field both become empty.
    if (i < 0 && !Text().empty()) {
      SetItemIndex(-1);
    } else {
      FItemIndex = i;
      FSyncing = true;
      // Takes over the item's own spelling, which may differ from the text that matched it.
      if (i >= 0) SetText(FItems->Strings(i));
      FSyncing = false;
    }
  } else {
    if (!FFromEdit && FEdit) {
      FSyncing = true;
      FEdit->SetText(Text());
      FSyncing = false;
    }
    FItemIndex = FItems->IndexOf(Text());
    // An editable box keeps the text as typed, so an item counts as selected only if it is
    // identical and not merely accepted by IndexOf.
    if (FItemIndex >= 0 && FItems->Strings(FItemIndex) != Text()) FItemIndex = -1;
  }
  Invalidate();
  Change();
}

// Clears the pointers when either helper is removed, which is what the null checks on FList and
// FEdit depend on.
void TCustomComboBox::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FList) FList = nullptr;
  if (AComponent == FEdit) FEdit = nullptr;
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

bool TCustomComboBox::FieldFocused() const { return Focused() || (FEdit && FEdit->Focused()); }

// Index is -1 when the field shows no item, and an OnDrawItem handler must be ready for that. The
// plain drawing then uses the box's text.
void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (OwnerDraw() && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  DrawPlainItem(Canvas(), Index >= 0 && Index < FItems->Count() ? FItems->Strings(Index) : Text(), Rect);
}

void TCustomComboBox::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  SunkenEdge(c, r);
  TRect button = ButtonRect();
  const bool down = DroppedDown();
  RaisedEdge(c, button, down);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(button);
  if (down) OffsetRect(button, 1, 1);
  DrawArrow(c, button, 3, Enabled() ? clBtnText : clBtnShadow);
  // The edit covers the rest of the box and draws the text itself.
  if (HasEdit()) return;
  TRect field = Rect(r.Left + 1, r.Top + 1, ButtonRect().Left - 1, r.Bottom - 1);
  TOwnerDrawState state{odComboBoxEdit};
  // While the list is open the highlight is shown there, so the field goes without it.
  if (Focused() && !down) state.Include(odSelected).Include(odFocused);
  if (!Enabled()) state.Include(odDisabled);
  c->SetClipRect(field);
  PrepareItemCanvas(c, this, state);
  DrawItem(FItemIndex, field, state);
  c->SetClipRect(field);
  if (state.Contains(odFocused)) DrawFocusRect(c, field);
  c->SelectClipRgn(nullptr);
}

// Also called by the edit for its list keys. With the list open, movement changes the highlighted
// row; with it closed, it chooses an item at once and raises the events.
void TCustomComboBox::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (Key == 0) return;
  const bool dropped = DroppedDown();
  const int n = FItems->Count();
  auto move = [&](int to) {
    if (n == 0) return;
    to = std::clamp(to, 0, n - 1);
    if (dropped)
      FList->SetHot(to);
    else if (to != FItemIndex)
      UserChoose(to);
  };
  const int cur = dropped ? FList->Hot() : FItemIndex;
  switch (Key) {
    case VK_F4: SetDroppedDown(!dropped); break;
    case VK_DOWN:
      if (Shift.Contains(ssAlt))
        SetDroppedDown(!dropped);
      else
        move(cur + 1);
      break;
    case VK_UP: move(cur - 1); break;
    // One less than a full list, so a row of overlap remains: a DropDownCount of 8 moves by 7.
    case VK_PRIOR: move(cur - (FDropDownCount - 1)); break;
    case VK_NEXT: move(cur + (FDropDownCount - 1)); break;
    case VK_HOME:
      // In an editable box Home and End belong to the text caret, so the key is passed on unused.
      if (HasEdit()) return;
      move(0);
      break;
    case VK_END:
      if (HasEdit()) return;
      move(n - 1);
      break;
    case VK_RETURN:
      if (!dropped) return;
      SetDroppedDown(false);
      // cur was read before closing, so it still holds the highlighted row. Confirming the item
      // already selected raises no events.
      if (cur >= 0 && cur != FItemIndex) UserChoose(cur);
      break;
    case VK_ESCAPE:
      // With the list closed, Escape is left for others to handle. With it open, the selection
      // stays as it was.
      if (!dropped) return;
      SetDroppedDown(false);
      break;
    default: return;
  }
  Key = 0;
}

void TCustomComboBox::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  if (HasEdit() || static_cast<unsigned char>(Key) <= ' ') return;
  // The search starts from the highlighted row of an open list, else from the selected item, and
  // the result goes to the same place.
  const int i = FirstStartingWith(FItems.get(), Key, DroppedDown() ? FList->Hot() : FItemIndex);
  if (i < 0) return;
  if (DroppedDown())
    FList->SetHot(i);
  else
    UserChoose(i);
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  if (FEdit && FEdit->CanFocus() && !FEdit->Focused()) FEdit->SetFocus();
  // Without an edit the whole field works as the button.
  if (!HasEdit() || PtInRect(ButtonRect(), {X, Y})) SetDroppedDown(!DroppedDown());
}

bool TCustomComboBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  if (FItems->Count() == 0) return true;
  // One wheel notch is 120: from item 3, a delta of -240 gives 3 + 2 = 5. With nothing selected
  // the clamp leads to the first item.
  const int to = std::clamp(FItemIndex - WheelDelta / 120, 0, FItems->Count() - 1);
  if (to != FItemIndex) UserChoose(to);
  return true;
}

void TCustomComboBox::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_SETFOCUS:
      if (FEdit && FEdit->CanFocus()) {
        FEdit->SetFocus();
        return;
      }
      break;
    case WM_KILLFOCUS:
      // The focus is only moving into the box's own edit, so the list must not close.
      if (FEdit && static_cast<HWND>(m.WParam) == FEdit->Handle()) return;
      SetDroppedDown(false);
      break;
    case CM_TEXTCHANGED:
      // The inherited handling comes first, so that TextSet works with the change already
      // processed.
      TCustomControl::WndProc(m);
      TextSet();
      return;
    case CM_COLORCHANGED:
      TCustomControl::WndProc(m);
      if (FEdit) FEdit->SetColor(Color());
      return;
    case CM_ENABLEDCHANGED:
      TCustomControl::WndProc(m);
      if (FEdit) FEdit->SetEnabled(Enabled());
      return;
    default: break;
  }
  TCustomControl::WndProc(m);
}

void controls_detail::RegisterLists() { RegisterClasses<TListBox, TComboBox>(); }

namespace {
// The comma expression runs the registration while static objects are initialised, and the
// constant exists just to trigger it.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterLists(), true);
}  // namespace

}  // namespace korvan
