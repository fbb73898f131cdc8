// TOutline: a tree of text items shown as an indented list with tree lines, plus/minus boxes
// and open, closed and leaf pictures. Items are numbered 1.. in tree order, expanded or not;
// the directory tree of the system components derives from TCustomOutline.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/controls/stdctrls.h"

namespace korvan {

class EOutlineError : public Exception {
 public:
  using Exception::Exception;
};

enum TOutlineOption { ooDrawTreeRoot, ooDrawFocusRect, ooStretchBitmaps };
KORVAN_ENUM_INFO(TOutlineOption, ooDrawTreeRoot, ooDrawFocusRect, ooStretchBitmaps)

class TOutlineOptions {
 public:
  using Element = TOutlineOption;
  constexpr TOutlineOptions() = default;
  constexpr TOutlineOptions(std::initializer_list<TOutlineOption> o) {
    for (auto i : o) FBits |= 1u << i;
  }
  constexpr bool Contains(TOutlineOption o) const { return (FBits & (1u << o)) != 0; }
  constexpr unsigned Bits() const { return FBits; }
  static constexpr TOutlineOptions FromBits(std::uint64_t b) {
    TOutlineOptions s;
    s.FBits = static_cast<unsigned>(b & 7);
    return s;
  }
  friend constexpr bool operator==(TOutlineOptions, TOutlineOptions) = default;

 private:
  unsigned FBits = 0;
};

enum TOutlineStyle { osText, osPlusMinusText, osPictureText, osPlusMinusPictureText, osTreeText, osTreePictureText };
KORVAN_ENUM_INFO(TOutlineStyle, osText, osPlusMinusText, osPictureText, osPlusMinusPictureText, osTreeText,
                 osTreePictureText)
enum TOutlineType { otStandard, otOwnerDraw };
KORVAN_ENUM_INFO(TOutlineType, otStandard, otOwnerDraw)

using TOutlineEvent = std::function<void(TObject* Sender, int Index)>;

class TCustomOutline;

class TOutlineNode : public TPersistent {
 public:
  TOutlineNode(TCustomOutline* Outline, TOutlineNode* Parent, const std::string& Text, void* Data);
  ~TOutlineNode() override;

  const std::string& Text() const { return FText; }
  void SetText(const std::string& v);
  void* Data() const { return FData; }
  void SetData(void* v) { FData = v; }
  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool v);
  void Expand() { SetExpanded(true); }
  void Collapse() { SetExpanded(false); }
  void FullExpand();
  void FullCollapse();
  bool HasItems() const { return !FChildren.empty(); }
  int ItemCount() const { return static_cast<int>(FChildren.size()); }
  // 1 for the top level.
  int Level() const;
  // The position in the outline (1..), expanded or not.
  int Index() const;
  TOutlineNode* Parent() const { return FParent; }
  // Shown: every parent is expanded.
  bool IsVisible() const;
  // The texts from the top level down, joined by the outline's ItemSeparator.
  std::string FullPath() const;
  // Indexes of the first, next-after-ChildIndex and last children; -1 when there is none.
  int getFirstChild() const;
  int getLastChild() const;
  int GetNextChild(int ChildIndex) const;
  int GetPrevChild(int ChildIndex) const;
  TCustomOutline* Outline() const { return FOutline; }

 private:
  friend class TCustomOutline;
  TCustomOutline* FOutline;
  TOutlineNode* FParent;
  std::string FText;
  void* FData;
  bool FExpanded = false;
  std::vector<std::unique_ptr<TOutlineNode>> FChildren;
};

class TCustomOutline : public TCustomControl {
  KORVAN_CLASS(TCustomOutline, TCustomControl)

 public:
  explicit TCustomOutline(TComponent* AOwner);
  ~TCustomOutline() override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int v);
  const std::string& ItemSeparator() const { return FItemSeparator; }
  void SetItemSeparator(const std::string& v) { FItemSeparator = v; }
  TOutlineOptions Options() const { return FOptions; }
  void SetOptions(TOutlineOptions v);
  TOutlineStyle OutlineStyle() const { return FOutlineStyle; }
  void SetOutlineStyle(TOutlineStyle v);
  TBitmap* PictureClosed() const { return FPictures[0].get(); }
  void SetPictureClosed(const TBitmap* v);
  TBitmap* PictureOpen() const { return FPictures[1].get(); }
  void SetPictureOpen(const TBitmap* v);
  TBitmap* PictureLeaf() const { return FPictures[2].get(); }
  void SetPictureLeaf(const TBitmap* v);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  TOutlineType Style() const { return FStyle; }
  void SetStyle(TOutlineType v);

  // Items 1..ItemCount; Items(0) is the hidden root. EOutlineError for a bad index.
  TOutlineNode* Items(int Index) const;
  int ItemCount() const { return static_cast<int>(FAll.size()) - 1; }
  // Adds a sibling after the last sibling of Items(Index) (the top level for 0); returns the
  // new item's index.
  int Add(int Index, const std::string& Text) { return AddObject(Index, Text, nullptr); }
  int AddObject(int Index, const std::string& Text, void* Data);
  int AddChild(int Index, const std::string& Text) { return AddChildObject(Index, Text, nullptr); }
  int AddChildObject(int Index, const std::string& Text, void* Data);
  // Inserts before Items(Index), at its level.
  int Insert(int Index, const std::string& Text) { return InsertObject(Index, Text, nullptr); }
  int InsertObject(int Index, const std::string& Text, void* Data);
  void Delete(int Index);
  void Clear();
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  void FullExpand();
  void FullCollapse();
  // The first item whose text is Value, or 0.
  int GetTextItem(const std::string& Value) const;
  // The item at a client point (visible rows only), or 0.
  int GetItem(int X, int Y) const;
  // The selected item, 0 for none; selecting a hidden item raises EOutlineError.
  int SelectedItem() const;
  void SetSelectedItem(int v);
  int TopItem() const { return FTopRow; }
  TCanvas* Canvas() const { return TCustomControl::Canvas(); }

  void WndProc(TMessage& Message) override;

  TOutlineEvent OnExpand;
  TOutlineEvent OnCollapse;
  TDrawItemEvent OnDrawItem;

 protected:
  // Called as an item opens or closes; OnExpand / OnCollapse.
  virtual void Expand(int Index);
  virtual void Collapse(int Index);
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void BoundsChanged(bool Resized, TSize OldClient) override;

 private:
  friend class TOutlineNode;
  void Reindex();
  void NodeExpandedChanged(TOutlineNode* Node);
  TRect ListRect() const;
  int VisibleRows() const;
  void MakeVisible(int Row);
  void UserSelect(TOutlineNode* Node);
  TBitmap* PictureOf(const TOutlineNode* Node) const;

  std::unique_ptr<TOutlineNode> FRoot;
  std::vector<TOutlineNode*> FAll;      // tree order, root first
  std::vector<TOutlineNode*> FVisible;  // the rows shown
  std::unique_ptr<TBitmap> FPictures[3];
  std::unique_ptr<stdctrls_detail::TScrollBarCore> FScroll;
  TOutlineNode* FSelected = nullptr;
  TBorderStyle FBorderStyle = bsSingle;
  int FItemHeight = 16;
  std::string FItemSeparator = "\\";
  TOutlineOptions FOptions{ooDrawTreeRoot, ooDrawFocusRect};
  TOutlineStyle FOutlineStyle = osTreePictureText;
  TScrollStyle FScrollBars = ssBoth;
  TOutlineType FStyle = otStandard;
  int FTopRow = 0;
  int FUpdateCount = 0;
};

class TOutline : public TCustomOutline {
  KORVAN_CLASS(TOutline, TCustomOutline)

 public:
  explicit TOutline(TComponent* AOwner) : TCustomOutline(AOwner) {}
};

}  // namespace korvan
