/*
 * Implements an image list and a list view with columns, items and a scroll bar that it paints
 * itself. Columns and items point back to their view and report edits through Changed(), which
 * lays out the scroll bar, corrects the top row and repaints. FTopRow is the scroll position from
 * which painting, hit testing and MakeVisible work. Mouse and keyboard meet in UserSelect, and
 * selection changes reach the events through ItemSelected. FFocused is a plain pointer to an owned
 * item, so it has to be cleared before that item is freed.
 */
#include "classlib/controls/comctrls.h"

#include <algorithm>
#include <cctype>

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {
constexpr int kBorder = 2;
constexpr int kIconGap = 2;
}  // namespace

// ---- TCustomImageList --------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomImageList) {}

KORVAN_PUBLISHED(TImageList) {
  p.Int("Height", &TImageList::Height, &TImageList::SetHeight, 16);
  p.Int("Width", &TImageList::Width, &TImageList::SetWidth, 16);
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}
TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetWidth(int v) {
  // A new size empties the list, because the stored images were made for the old one. Zero,
  // negative and unchanged sizes are ignored and keep the images.
  if (v <= 0 || v == FWidth) return;
  FWidth = v;
  Clear();
}

void TCustomImageList::SetHeight(int v) {
  if (v <= 0 || v == FHeight) return;
  FHeight = v;
  Clear();
}

int TCustomImageList::Add(const TBitmap* Image) {
  // A null or empty image still adds an entry of the list's size, so the returned index is valid
  // in that case too.
  auto b = std::make_unique<TBitmap>(FWidth, FHeight);
  if (Image && !Image->Empty()) {
    // A smaller image is padded with its own bottom-left colour, which Draw leaves out: a 10x10
    // image in a 16x16 list fills with its pixel (0, 9), so (0, 15) has that colour as well. A
    // larger image is cut to the list's size.
    b->Canvas()->Brush()->SetColor(const_cast<TBitmap*>(Image)->Canvas()->Pixels(0, Image->Height() - 1));
    b->Canvas()->FillRect(Rect(0, 0, FWidth, FHeight));
    b->Canvas()->Draw(0, 0, Image);
  }
  FImages.push_back(std::move(b));
  if (OnChange) OnChange(this);
  return Count() - 1;
}

void TCustomImageList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw EInvalidOperation("Invalid ImageList Index");
  // Later images move down by one, so image indices held elsewhere, such as in list items, then
  // point at other pictures.
  FImages.erase(FImages.begin() + Index);
  if (OnChange) OnChange(this);
}

void TCustomImageList::Clear() {
  FImages.clear();
  if (OnChange) OnChange(this);
}

TBitmap* TCustomImageList::Image(int Index) const {
  return Index >= 0 && Index < Count() ? FImages[Index].get() : nullptr;
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index) const {
  TBitmap* b = Image(Index);
  // Image gives nullptr for an index out of range, so drawing with -1 does nothing.
  if (!b) return;
  // The bottom-left pixel of the stored image names the colour that is treated as transparent.
  Canvas->BrushCopy(Bounds(X, Y, FWidth, FHeight), b, Rect(0, 0, FWidth, FHeight),
                    b->Canvas()->Pixels(0, FHeight - 1));
}

// ---- columns and items -------------------------------------------------------------------

KORVAN_PUBLISHED(TListColumn) {
  p.Enum("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment, taLeftJustify);
  p.String("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
  p.Int("Width", &TListColumn::Width, &TListColumn::SetWidth, 50);
}

void TListColumn::SetAlignment(TAlignment v) {
  FAlignment = v;
  FOwner->Changed();
}

void TListColumn::SetCaption(const std::string& v) {
  FCaption = v;
  FOwner->Changed();
}

void TListColumn::SetWidth(int v) {
  FWidth = std::max(v, 0);
  FOwner->Changed();
}

// The position is searched for and not stored, so it stays right when the list changes.
int TListColumn::Index() const {
  for (int i = 0; i < FOwner->Columns()->Count(); ++i)
    if (FOwner->Columns()->Items(i) == this) return i;
  return -1;
}

TListColumn* TListColumns::Add() {
  // The vector holds owning pointers, so a column returned earlier stays valid while others are
  // added, until Clear.
  FItems.push_back(std::make_unique<TListColumn>(FOwner));
  FOwner->Changed();
  return FItems.back().get();
}

TListColumn* TListColumns::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FItems[Index].get();
}

void TListColumns::Clear() {
  FItems.clear();
  FOwner->Changed();
}

TListItem::TListItem(TCustomListView* Owner) : FOwner(Owner), FSubItems(std::make_unique<TStringList>()) {
  // Edits of the sub-items go straight to the string list, so this hook is what makes the view
  // notice them.
  FSubItems->OnChange = [this](TObject*) { FOwner->Changed(); };
}

// Unhooked first, so that nothing the string list does while it is destroyed can call back into
// the view.
TListItem::~TListItem() { FSubItems->OnChange = nullptr; }

void TListItem::SetCaption(const std::string& v) {
  FCaption = v;
  FOwner->Changed();
}

void TListItem::SetImageIndex(int v) {
  FImageIndex = v;
  FOwner->Changed();
}

void TListItem::SetSelected(bool v) {
  // Setting the state it already has fires no event and leaves the focus alone.
  if (v == FSelected) return;
  // With single selection the old item is deselected first and reports it, so handlers hear of the
  // loss before the gain.
  if (v && !FOwner->MultiSelect())
    for (auto& other : FOwner->Items()->FItems)
      if (other.get() != this && other->FSelected) {
        other->FSelected = false;
        FOwner->ItemSelected(other.get(), false);
      }
  FSelected = v;
  // Only selecting moves the focus; a deselected item keeps it.
  if (v) FOwner->FFocused = this;
  FOwner->ItemSelected(this, v);
}

int TListItem::Index() const { return FOwner->Items()->IndexOf(this); }

// The item is destroyed by this call, so a pointer to it must not be used afterwards.
void TListItem::Delete() { FOwner->Items()->Delete(Index()); }

TListItem* TListItems::Insert(int Index) {
  // Count() itself is allowed and appends; a negative index inserts at the front and one too large
  // at the end.
  Index = std::clamp(Index, 0, Count());
  FItems.insert(FItems.begin() + Index, std::make_unique<TListItem>(FOwner));
  FOwner->Changed();
  return FItems[Index].get();
}

TListItem* TListItems::Item(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FItems[Index].get();
}

int TListItems::IndexOf(const TListItem* Item) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].get() == Item) return i;
  return -1;
}

void TListItems::Delete(int Index) {
  // Item throws for an index out of range, so the erase below gets a valid one. That also covers
  // the -1 from IndexOf.
  TListItem* item = Item(Index);
  // Cleared before the erase frees the item; otherwise FFocused would be left dangling.
  if (FOwner->FFocused == item) FOwner->FFocused = nullptr;
  FItems.erase(FItems.begin() + Index);
  FOwner->Changed();
}

void TListItems::Clear() {
  FOwner->FFocused = nullptr;
  FItems.clear();
  FOwner->Changed();
}

void TListItems::EndUpdate() {
  // Only the call that brings the count to zero lays out and repaints; surplus calls do nothing.
  if (FUpdateCount > 0 && --FUpdateCount == 0) FOwner->Changed();
}

// ---- TCustomListView ---------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomListView) {}

KORVAN_PUBLISHED(TListView) {
  PublishAlign(p);
  p.Enum("BorderStyle", &TListView::BorderStyle, &TListView::SetBorderStyle, bsSingle);
  p.Bool("ColumnClick", &TListView::ColumnClick, &TListView::SetColumnClick, true);
  PublishLook(p, clWindow, false);
  p.Bool("HideSelection", &TListView::HideSelection, &TListView::SetHideSelection, true);
  p.Component("LargeImages", &TListView::LargeImages, &TListView::SetLargeImages);
  p.Bool("MultiSelect", &TListView::MultiSelect, &TListView::SetMultiSelect, false);
  p.Bool("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly, false);
  p.Bool("ShowColumnHeaders", &TListView::ShowColumnHeaders, &TListView::SetShowColumnHeaders, true);
  p.Component("SmallImages", &TListView::SmallImages, &TListView::SetSmallImages);
  PublishTabs(p, true);
  p.Enum("ViewStyle", &TListView::ViewStyle, &TListView::SetViewStyle, vsIcon);
  p.Event("OnChange", &TListView::OnChange);
  PublishMouseEvents(p);
  p.Event("OnColumnClick", &TListView::OnColumnClick);
  p.Event("OnCompare", &TListView::OnCompare);
  PublishKeyEvents(p);
  p.Event("OnSelectItem", &TListView::OnSelectItem);
}

// BoundsChanged runs Changed, which reads the lists and the scroll bar, so they are built in the
// initializer list before the body sets a size.
TCustomListView::TCustomListView(TComponent* AOwner)
    : TCustomControl(AOwner),
      FColumns(std::make_unique<TListColumns>(this)),
      FItems(std::make_unique<TListItems>(this)),
      FScroll(std::make_unique<TScrollBarCore>(this)) {
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csSetCaption));
  SetTabStop(true);
  // The handler stores the new position in both places, since FTopRow drives the painting and
  // Position the bar.
  FScroll->Scrolled = [this](TScrollCode, int pos) {
    FTopRow = pos;
    FScroll->Position = pos;
    Invalidate();
  };
  SetBounds(0, 0, 250, 150);
}

TCustomListView::~TCustomListView() {
  // Makes Changed return at once while the items are torn down.
  FClearing = true;
  FItems->FItems.clear();
  // The image lists may outlive the view and must not keep notifying it.
  if (FSmallImages) FSmallImages->RemoveFreeNotification(this);
  if (FLargeImages) FLargeImages->RemoveFreeNotification(this);
}

// Brings the scroll bar and FTopRow in line with the contents. If the rows have 146 pixels and
// each takes 15, then 9 are visible; 20 items need 300, so the bar appears and FTopRow may be at
// most 11. During an update block it does nothing, so the layout stays as it was until EndUpdate.
void TCustomListView::Changed() {
  if (FClearing || FItems->FUpdateCount > 0) return;
  TRect inner = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(inner, -kBorder, -kBorder);
  inner.Top += HeaderHeight();
  const bool bar = FItems->Count() * RowHeight() > inner.Height();
  // Empty bounds stand for "no bar"; RowsRect relies on this to give the rows the full width.
  FScroll->Bounds = bar ? Rect(inner.Right - kScrollBarSize, inner.Top, inner.Right, inner.Bottom) : TRect{};
  FScroll->Min = 0;
  FScroll->Max = std::max(0, FItems->Count() - 1);
  FScroll->PageSize = VisibleRows();
  FScroll->LargeChange = VisibleRows();
  // After deletions this pulls the top row back, so the view is not left scrolled past the last
  // page.
  FTopRow = std::clamp(FTopRow, 0, std::max(0, FItems->Count() - VisibleRows()));
  FScroll->Position = FTopRow;
  Invalidate();
}

void TCustomListView::SetBorderStyle(TBorderStyle v) {
  FBorderStyle = v == bsSingle ? bsSingle : bsNone;
  Changed();
}

void TCustomListView::SetHideSelection(bool v) {
  FHideSelection = v;
  Invalidate();
}

void TCustomListView::SetMultiSelect(bool v) {
  FMultiSelect = v;
  // Of several selected items only the focused one stays selected. The others are changed
  // directly, so no selection events fire.
  if (!v)
    for (auto& i : FItems->FItems)
      if (i.get() != FFocused) i->FSelected = false;
  Invalidate();
}

void TCustomListView::SetShowColumnHeaders(bool v) {
  FShowColumnHeaders = v;
  Changed();
}

void TCustomListView::SetViewStyle(TViewStyle v) {
  FViewStyle = v;
  Changed();
}

void TCustomListView::SetSmallImages(TCustomImageList* v) {
  if (v == FSmallImages) return;
  if (FSmallImages) FSmallImages->RemoveFreeNotification(this);
  FSmallImages = v;
  // Asks to be told when the image list is destroyed, so that Notification can clear the pointer.
  // The icon height is part of RowHeight, hence the new layout below.
  if (v) v->FreeNotification(this);
  Changed();
}

void TCustomListView::SetLargeImages(TCustomImageList* v) {
  if (v == FLargeImages) return;
  if (FLargeImages) FLargeImages->RemoveFreeNotification(this);
  FLargeImages = v;
  if (v) v->FreeNotification(this);
  Changed();
}

void TCustomListView::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Both pointers are tested, because one image list may serve as small and large images at once.
  if (AComponent == FSmallImages) FSmallImages = nullptr;
  if (AComponent == FLargeImages) FLargeImages = nullptr;
}

int TCustomListView::HeaderHeight() const {
  // Zero when no header is shown, so callers can add the result without a test of their own.
  return FViewStyle == vsReport && FShowColumnHeaders ? MeasureText(Font(), "Wg").cy + 6 : 0;
}

int TCustomListView::RowHeight() const {
  const int icon = FSmallImages ? FSmallImages->Height() : 0;
  // The taller of text and icon decides: text 13 high with 16-pixel icons gives max(15, 17) = 17.
  // The result is at least 1, so it can be divided by.
  return std::max(MeasureText(Font(), "Wg").cy + 2, icon + 1);
}

TRect TCustomListView::RowsRect() const {
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(r, -kBorder, -kBorder);
  r.Top += HeaderHeight();
  if (!FScroll->Bounds.IsEmpty()) r.Right = FScroll->Bounds.Left;
  return r;
}

// A row that is cut off does not count. The minimum of 1 matters in a tiny view: with 0,
// MakeVisible would scroll one row past the one wanted.
int TCustomListView::VisibleRows() const { return std::max(1, RowsRect().Height() / RowHeight()); }

TListItem* TCustomListView::Selected() const {
  // With several items selected this is the first in list order, not the one chosen last.
  for (auto& i : FItems->FItems)
    if (i->FSelected) return i.get();
  return nullptr;
}

// Leaves v as the only selected item, even with MultiSelect; nullptr just clears the selection.
void TCustomListView::SetSelected(TListItem* v) {
  for (auto& i : FItems->FItems)
    if (i.get() != v && i->FSelected) i->SetSelected(false);
  if (v) {
    v->SetSelected(true);
    MakeVisible(v->Index());
  }
}

int TCustomListView::SelCount() const {
  int n = 0;
  for (auto& i : FItems->FItems) n += i->FSelected;
  return n;
}

TListItem* TCustomListView::TopItem() const { return FTopRow < FItems->Count() ? FItems->Item(FTopRow) : nullptr; }

TRect TCustomListView::ItemRect(int Index) const {
  const TRect r = RowsRect();
  // Rows above FTopRow get a position above the visible area; nothing is clipped here.
  const int y = r.Top + (Index - FTopRow) * RowHeight();
  return Rect(r.Left, y, r.Right, y + RowHeight());
}

TListItem* TCustomListView::GetItemAt(int X, int Y) const {
  const TRect r = RowsRect();
  // The whole width of a row counts as a hit, not just its caption.
  if (!PtInRect(r, {X, Y})) return nullptr;
  const int i = FTopRow + (Y - r.Top) / RowHeight();
  return i < FItems->Count() ? FItems->Item(i) : nullptr;
}

void TCustomListView::ItemSelected(TListItem* Item, bool Selected) {
  Invalidate();
  // OnSelectItem comes before OnChange, and both fire once per item, so moving a single selection
  // fires each of them twice.
  if (OnSelectItem) OnSelectItem(this, Item, Selected);
  if (OnChange) OnChange(this);
}

void TCustomListView::MakeVisible(int Index) {
  if (Index < 0) return;
  if (Index < FTopRow) FTopRow = Index;
  // Scrolls no further than needed: with 9 visible rows and row 0 on top, index 12 gives 12 - 9 +
  // 1 = 4, which shows rows 4 to 12.
  if (Index >= FTopRow + VisibleRows()) FTopRow = Index - VisibleRows() + 1;
  FScroll->Position = FTopRow;
  Invalidate();
}

void TCustomListView::CustomSort(const std::function<int(TListItem*, TListItem*)>& Compare) {
  // Equal items keep their order. Only the owning pointers move, so FFocused and the selected
  // flags stay with their items. Compare must be a consistent ordering, as std::stable_sort
  // requires.
  std::stable_sort(FItems->FItems.begin(), FItems->FItems.end(),
                   [&Compare](const auto& a, const auto& b) { return Compare(a.get(), b.get()) < 0; });
  Invalidate();
}

void TCustomListView::AlphaSort() {
  CustomSort([this](TListItem* a, TListItem* b) {
    int result = 0;
    if (OnCompare) {
      // The result starts at 0, so a handler that leaves it alone declares the two items equal and
      // their order is kept.
      OnCompare(this, a, b, 0, result);
      return result;
    }
    std::string x = a->Caption(), y = b->Caption();
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : y) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return x < y ? -1 : x > y ? 1 : 0;
  });
}

void TCustomListView::ColClick(TListColumn* Column) {
  if (OnColumnClick) OnColumnClick(this, Column);
}

void TCustomListView::Paint() {
  TCanvas* c = Canvas();
  const TRect r = PaintSunkenFace(c, this, FBorderStyle);
  c->SetFont(Font());
  const bool report = FViewStyle == vsReport;
  const int hh = HeaderHeight();
  if (hh > 0) {
    int x = r.Left;
    for (int i = 0; i < FColumns->Count(); ++i) {
      TListColumn* col = FColumns->Items(i);
      TRect h = Rect(x, r.Top, x + col->Width(), r.Top + hh);
      DrawButtonFace(c, h, 1, bsNew, false, false, false);
      TRect t = Rect(h.Left + 4, h.Top, h.Right - 4, h.Bottom);
      // Indexed by the column's alignment, so the flags must follow the order of TAlignment.
      static const unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
      DrawCaption(c, col->Caption(), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | kAlign[col->Alignment()], true,
                  clBtnText);
      x += col->Width();
    }
    // An empty face fills the header to the right of the last column.
    if (x < r.Right) DrawButtonFace(c, Rect(x, r.Top, r.Right, r.Top + hh), 1, bsNew, false, false, false);
  }
  const TRect rows = RowsRect();
  const int rh = RowHeight();
  const bool showSel = Focused() || !FHideSelection;
  // Keeps a partly visible last row out of the border. The clip is lifted before the scroll bar is
  // painted, because the bar lies outside this rectangle.
  c->SetClipRect(rows);
  for (int i = FTopRow; i < FItems->Count(); ++i) {
    const TRect row = ItemRect(i);
    if (row.Top >= rows.Bottom) break;
    TListItem* item = FItems->Item(i);
    int x = rows.Left + kIconGap;
    // Outside the report view, or without columns, the caption may use the full width.
    const int firstWidth = report && FColumns->Count() > 0 ? FColumns->Items(0)->Width() : rows.Width();
    if (FSmallImages && item->ImageIndex() >= 0) {
      FSmallImages->Draw(c, x, row.Top + (rh - FSmallImages->Height()) / 2, item->ImageIndex());
      x += FSmallImages->Width() + kIconGap;
    } else if (FSmallImages) {
      // An item without an image is indented all the same, so that captions line up.
      x += FSmallImages->Width() + kIconGap;
    }
    c->SetFont(Font());
    // The highlight fits the text but ends with the first column: with a 50-wide column, a
    // 16-pixel icon and text 60 wide, x is 20 in and the width is min(64, 30) = 30. It can turn
    // negative in a narrow column, hence the max below.
    const int tw = std::min(c->TextWidth(item->Caption()) + 4, rows.Left + firstWidth - x);
    const TRect caption = Rect(x, row.Top, x + std::max(tw, 0), row.Bottom);
    const bool selected = item->Selected() && showSel;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(selected ? clHighlight : Color());
    c->FillRect(caption);
    if (selected) c->Font()->SetColor(clHighlightText);
    TRect ct = Rect(caption.Left + 2, row.Top, rows.Left + firstWidth - 2, row.Bottom);
    c->Brush()->SetStyle(bsClear);
    DrawText(c, item->Caption(), ct, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    c->Brush()->SetStyle(bsSolid);
    if (item == FFocused && Focused()) DrawFocusRect(c, caption);
    if (!report) continue;
    // Drops the highlight colour of the text, since the highlight covers the caption alone and not
    // the sub-items.
    c->SetFont(Font());
    int cx = rows.Left + firstWidth;
    for (int k = 1; k < FColumns->Count(); ++k) {
      TListColumn* col = FColumns->Items(k);
      // Column 0 shows the caption, so column k shows sub-item k - 1. A missing sub-item leaves
      // its cell blank, but cx still advances.
      if (k - 1 < item->SubItems()->Count()) {
        static const unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
        TRect cell = Rect(cx + 4, row.Top, cx + col->Width() - 4, row.Bottom);
        c->Brush()->SetStyle(bsClear);
        DrawText(c, item->SubItems()->Strings(k - 1), cell,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | kAlign[col->Alignment()]);
        c->Brush()->SetStyle(bsSolid);
      }
      cx += col->Width();
    }
  }
  c->SelectClipRgn(nullptr);
  FScroll->Paint(c);
}

void TCustomListView::UserSelect(int Index, TShiftState Shift) {
  if (Index < 0 || Index >= FItems->Count()) return;
  TListItem* item = FItems->Item(Index);
  // Ctrl toggles one item and leaves the others as they are; without it the clicked item replaces
  // the whole selection.
  if (FMultiSelect && Shift.Contains(ssCtrl)) {
    item->SetSelected(!item->Selected());
    FFocused = item;
  } else {
    SetSelected(item);
  }
  // Deselecting an item, or choosing one already selected, does not set the focus in SetSelected,
  // so it is set here.
  FFocused = item;
  MakeVisible(Index);
}

void TCustomListView::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // An empty list must leave here, because the clamp below needs an upper bound of at least 0.
  if (Key == 0 || FItems->Count() == 0) return;
  // With no focused item the steps start from -1, so Down goes to item 0, and Up gives -2, which
  // is clamped to 0.
  const int cur = FFocused ? FFocused->Index() : -1;
  int to;
  switch (Key) {
    case VK_UP: to = cur - 1; break;
    case VK_DOWN: to = cur + 1; break;
    case VK_PRIOR: to = cur - VisibleRows(); break;
    case VK_NEXT: to = cur + VisibleRows(); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = FItems->Count() - 1; break;
    default: return;
  }
  // The empty shift state makes the keys replace the selection, even with Ctrl held.
  UserSelect(std::clamp(to, 0, FItems->Count() - 1), {});
  Key = 0;
}

void TCustomListView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  if (FScroll->MouseDown({X, Y})) return;
  TRect header = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(header, -kBorder, -kBorder);
  // Without a header this rectangle has no height, so the test below fails and the press goes on
  // to the rows.
  header.Bottom = header.Top + HeaderHeight();
  if (PtInRect(header, {X, Y})) {
    // A press on the header ends here even when column clicks are off, so it does not select an
    // item.
    if (!FColumnClick) return;
    int x = header.Left;
    for (int i = 0; i < FColumns->Count(); ++i) {
      const int w = FColumns->Items(i)->Width();
      // The right edge belongs to the next column: with widths 50 and 30, offset 50 hits the
      // second. A press beyond the last column does nothing.
      if (X >= x && X < x + w) {
        ColClick(FColumns->Items(i));
        return;
      }
      x += w;
    }
    return;
  }
  if (TListItem* item = GetItemAt(X, Y)) UserSelect(item->Index(), Shift);
}

void TCustomListView::MouseMove(TShiftState Shift, int X, int Y) {
  if (FScroll->Tracking()) FScroll->MouseMove({X, Y});
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListView::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FScroll->Tracking()) FScroll->MouseUp({X, Y});
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TCustomListView::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // If the inherited handling takes the wheel, the list does not scroll as well.
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  FTopRow = std::clamp(FTopRow - WheelRows(WheelDelta), 0, std::max(0, FItems->Count() - VisibleRows()));
  FScroll->Position = FTopRow;
  Invalidate();
  return true;
}

void TCustomListView::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomControl::BoundsChanged(Resized, OldClient);
  Changed();
}

void TCustomListView::WndProc(TMessage& m) {
  // Timer messages that the scroll bar claims go no further.
  if (FScroll->HandleTimer(m)) return;
  TCustomControl::WndProc(m);
  // Row and header heights are measured from the font, so a new font needs a new layout, made
  // after the inherited handling of the message.
  if (m.Msg == CM_FONTCHANGED) Changed();
}

void controls_detail::RegisterComCtrls() { RegisterClasses<TImageList, TListView>(); }

namespace {
// Registers both classes during static initialization; the constant exists only for that effect.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterComCtrls(), true);
}  // namespace

}  // namespace korvan
