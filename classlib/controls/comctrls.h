// TListView in the report style the file views use: column headers that can be clicked, rows
// of a caption with a small icon and sub-items, selection and sorting; and TImageList, the
// strip of equal-sized pictures that list views draw their icons from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/controls/stdctrls.h"

namespace korvan {

// Pictures of one size, each with its transparent colour taken from its bottom-left pixel.
class TCustomImageList : public TComponent {
  // Width, Height and Count read straight from the fields, while the setters and the calls that
  // change the pictures are defined out of line, so changes to the list should go through them and
  // not through FImages.
  KORVAN_CLASS(TCustomImageList, TComponent)

 public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  int Width() const { return FWidth; }
  void SetWidth(int v);
  int Height() const { return FHeight; }
  void SetHeight(int v);
  int Count() const { return static_cast<int>(FImages.size()); }
  // Adds a copy of the image (cut or padded to the list's size); returns its index.
  int Add(const TBitmap* Image);
  void Delete(int Index);
  void Clear();
  // The bitmap stays the property of FImages, so a caller must not free it.
  TBitmap* Image(int Index) const;
  // X and Y come before Index here, so mixing up the three integers still compiles.
  void Draw(TCanvas* Canvas, int X, int Y, int Index) const;

  TNotifyEvent OnChange;

 private:
  int FWidth = 16;
  int FHeight = 16;
  // The list owns its pictures: erasing an entry destroys the bitmap, and pointers obtained from
  // Image for it dangle from then on.
  std::vector<std::unique_ptr<TBitmap>> FImages;
};

// Adds no behaviour of its own; it gives the custom class a name of its own in the class
// registration.
class TImageList : public TCustomImageList {
  KORVAN_CLASS(TImageList, TCustomImageList)

 public:
  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
// Repeats the enumerators by hand, so a style added to or removed from the enum has to be changed
// here as well.
KORVAN_ENUM_INFO(TViewStyle, vsIcon, vsSmallIcon, vsList, vsReport)

class TCustomListView;

class TListColumn : public TPersistent {
  KORVAN_CLASS(TListColumn, TPersistent)

 public:
  explicit TListColumn(TCustomListView* Owner) : FOwner(Owner) {}
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  int Width() const { return FWidth; }
  void SetWidth(int v);
  // A column stores no position of its own, so its index has to be worked out from its place in
  // the owner's columns.
  int Index() const;

 private:
  // Plain back pointer, not ownership: the view holds the columns through FColumns, so it outlives
  // them in normal use.
  TCustomListView* FOwner;
  TAlignment FAlignment = taLeftJustify;
  std::string FCaption;
  int FWidth = 50;
};

class TListColumns {
 public:
  explicit TListColumns(TCustomListView* Owner) : FOwner(Owner) {}
  TListColumn* Add();
  int Count() const { return static_cast<int>(FItems.size()); }
  TListColumn* Items(int Index) const;
  void Clear();

 private:
  TCustomListView* FOwner;
  // Columns are held by pointer, so a TListColumn that Add returned keeps its address when the
  // vector grows.
  std::vector<std::unique_ptr<TListColumn>> FItems;
};

class TListItem : public TPersistent {
 public:
  explicit TListItem(TCustomListView* Owner);
  ~TListItem() override;
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v);
  TStrings* SubItems() const { return FSubItems.get(); }
  void* Data() const { return FData; }
  // Stores the pointer and does nothing else; whoever sets it keeps charge of what it points to
  // and of its lifetime.
  void SetData(void* v) { FData = v; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool v);
  int Index() const;
  TCustomListView* ListView() const { return FOwner; }
  void Delete();

 private:
  // Lets the view reach the private state of an item, FSelected included, without going through
  // SetSelected.
  friend class TCustomListView;
  TCustomListView* FOwner;
  std::string FCaption;
  // Picture indexes start at 0, so -1 stands for an item without a picture.
  int FImageIndex = -1;
  std::unique_ptr<TStringList> FSubItems;
  void* FData = nullptr;
  bool FSelected = false;
};

class TListItems {
 public:
  explicit TListItems(TCustomListView* Owner) : FOwner(Owner) {}
  // Appending is inserting behind the last item: with three items this calls Insert(3), so Insert
  // has to accept an index equal to Count().
  TListItem* Add() { return Insert(Count()); }
  TListItem* Insert(int Index);
  int Count() const { return static_cast<int>(FItems.size()); }
  TListItem* Item(int Index) const;
  TListItem* operator[](int Index) const { return Item(Index); }
  int IndexOf(const TListItem* Item) const;
  void Delete(int Index);
  void Clear();
  // Counts instead of setting a flag, so blocks may nest: two calls here need two calls of
  // EndUpdate before the count is 0 again.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

 private:
  friend class TCustomListView;
  friend class TListItem;
  TCustomListView* FOwner;
  // Items are held by pointer, so reordering or growing the vector moves the owners and leaves
  // each TListItem at its address; FFocused and pointers held by callers rely on this.
  std::vector<std::unique_ptr<TListItem>> FItems;
  int FUpdateCount = 0;
};

using TLVColumnClickEvent = std::function<void(TObject* Sender, TListColumn* Column)>;
using TLVCompareEvent =
    std::function<void(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;
using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;

// The list view: report style with headers and columns; the other view styles show the
// captions with their small icons as one column.
class TCustomListView : public TCustomControl {
  KORVAN_CLASS(TCustomListView, TCustomControl)

 public:
  explicit TCustomListView(TComponent* AOwner);
  ~TCustomListView() override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);
  bool ColumnClick() const { return FColumnClick; }
  // Takes effect through the stored flag alone, with no redraw, as SetReadOnly does.
  void SetColumnClick(bool v) { FColumnClick = v; }
  TListColumns* Columns() const { return FColumns.get(); }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool v);
  TListItems* Items() const { return FItems.get(); }
  TCustomImageList* LargeImages() const { return FLargeImages; }
  void SetLargeImages(TCustomImageList* v);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool v);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v) { FReadOnly = v; }
  bool ShowColumnHeaders() const { return FShowColumnHeaders; }
  void SetShowColumnHeaders(bool v);
  TCustomImageList* SmallImages() const { return FSmallImages; }
  void SetSmallImages(TCustomImageList* v);
  TViewStyle ViewStyle() const { return FViewStyle; }
  void SetViewStyle(TViewStyle v);

  // The first selected item, or nullptr; writing selects only that one.
  TListItem* Selected() const;
  void SetSelected(TListItem* v);
  TListItem* ItemFocused() const { return FFocused; }
  int SelCount() const;
  TListItem* TopItem() const;
  TListItem* GetItemAt(int X, int Y) const;
  TRect ItemRect(int Index) const;
  // Sorts with OnCompare, by caption without it.
  void AlphaSort();
  void CustomSort(const std::function<int(TListItem*, TListItem*)>& Compare);
  // The qualified name is needed: an unqualified Canvas() would call this same method for ever.
  TCanvas* Canvas() const { return TCustomControl::Canvas(); }

  void WndProc(TMessage& Message) override;

  TLVColumnClickEvent OnColumnClick;
  TLVCompareEvent OnCompare;
  TLVSelectItemEvent OnSelectItem;
  TNotifyEvent OnChange;

 protected:
  virtual void ColClick(TListColumn* Column);
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void BoundsChanged(bool Resized, TSize OldClient) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // The item and column classes hold a pointer back to the view, and this friendship lets them
  // call its private members, such as Changed, when something of theirs is altered.
  friend class TListItem;
  friend class TListItems;
  friend class TListColumn;
  friend class TListColumns;
  void Changed();
  int HeaderHeight() const;
  int RowHeight() const;
  TRect RowsRect() const;
  int VisibleRows() const;
  void UserSelect(int Index, TShiftState Shift);
  void ItemSelected(TListItem* Item, bool Selected);
  void MakeVisible(int Index);

  std::unique_ptr<TListColumns> FColumns;
  std::unique_ptr<TListItems> FItems;
  std::unique_ptr<stdctrls_detail::TScrollBarCore> FScroll;
  TBorderStyle FBorderStyle = bsSingle;
  bool FColumnClick = true;
  bool FHideSelection = true;
  // A plain pointer, as is FSmallImages: the view does not own its image lists, so one that is
  // freed first must not stay referenced here.
  TCustomImageList* FLargeImages = nullptr;
  bool FMultiSelect = false;
  bool FReadOnly = false;
  bool FShowColumnHeaders = true;
  TCustomImageList* FSmallImages = nullptr;
  // A new view starts in icon style, so a report with columns appears only after
  // SetViewStyle(vsReport).
  TViewStyle FViewStyle = vsIcon;
  // Points to an item that FItems owns, so it has to be let go before that item is destroyed.
  TListItem* FFocused = nullptr;
  int FTopRow = 0;
  bool FClearing = false;
};

class TListView : public TCustomListView {
  KORVAN_CLASS(TListView, TCustomListView)

 public:
  explicit TListView(TComponent* AOwner) : TCustomListView(AOwner) {}
};

}  // namespace korvan
