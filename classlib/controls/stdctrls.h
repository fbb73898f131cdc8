// The standard controls in the classic look with the system colours: labels, push buttons,
// check boxes, radio buttons, group boxes, edits and memos, list boxes, combo boxes and scroll
// bars. Forms of the showcase and the demos place them; components derive from the custom
// label, list box and combo box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/controls/controls.h"
#include "classlib/controls/forms.h"
#include "classlib/rtl/classes.h"

namespace korvan {

namespace stdctrls_detail {
class TScrollBarCore;
}

enum TTextLayout { tlTop, tlCenter, tlBottom };
KORVAN_ENUM_INFO(TTextLayout, tlTop, tlCenter, tlBottom)

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
KORVAN_ENUM_INFO(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

enum TScrollBarKind { sbHorizontal, sbVertical };
KORVAN_ENUM_INFO(TScrollBarKind, sbHorizontal, sbVertical)

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
KORVAN_ENUM_INFO(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)


enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
KORVAN_ENUM_INFO(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
KORVAN_ENUM_INFO(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
KORVAN_ENUM_INFO(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)

enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odComboBoxEdit };

class TOwnerDrawState {
 public:
  constexpr TOwnerDrawState() = default;
  constexpr TOwnerDrawState(std::initializer_list<TOwnerDrawStateItem> items) {
    for (auto i : items) FBits |= 1u << i;
  }
  constexpr bool Contains(TOwnerDrawStateItem i) const { return (FBits & (1u << i)) != 0; }
  constexpr TOwnerDrawState& Include(TOwnerDrawStateItem i) { FBits |= 1u << i; return *this; }
  friend constexpr bool operator==(TOwnerDrawState, TOwnerDrawState) = default;

 private:
  unsigned FBits = 0;
};

using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// ---- TLabel ------------------------------------------------------------------------------

// Static text on the parent's surface: alignment, layout, word wrap, "&" mnemonics that focus
// FocusControl, and a size that follows the text while AutoSize.
class TCustomLabel : public TGraphicControl {
  KORVAN_CLASS(TCustomLabel, TGraphicControl)

 public:
  explicit TCustomLabel(TComponent* AOwner);
  ~TCustomLabel() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* v);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout v);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);

  void WndProc(TMessage& Message) override;
  void Loaded() override;

 protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void AdjustBounds();
  unsigned TextFlags() const;

 private:
  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = true;
  TWinControl* FFocusControl = nullptr;
  TTextLayout FLayout = tlTop;
  bool FShowAccelChar = true;
  bool FTransparent = false;
  bool FWordWrap = false;
};

class TLabel : public TCustomLabel {
  KORVAN_CLASS(TLabel, TCustomLabel)

 public:
  explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};

// ---- Group box ---------------------------------------------------------------------------

// A captioned etched frame that holds controls.
class TCustomGroupBox : public TCustomControl {
  KORVAN_CLASS(TCustomGroupBox, TCustomControl)

 public:
  explicit TCustomGroupBox(TComponent* AOwner);

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) const override;
  bool DialogChar(Word Key) override;
};

class TGroupBox : public TCustomGroupBox {
  KORVAN_CLASS(TGroupBox, TCustomGroupBox)

 public:
  explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
};

// ---- Buttons -----------------------------------------------------------------------------

// What push buttons, check boxes and radio buttons share: pressing with the mouse or the
// space bar, the pressed look while held, and the mnemonic of the caption.
class TButtonControl : public TCustomControl {
  KORVAN_CLASS(TButtonControl, TCustomControl)

 public:
  explicit TButtonControl(TComponent* AOwner);
  void WndProc(TMessage& Message) override;

 protected:
  bool Pressed() const { return FPressed; }
  // The press was let go over the control (mouse or space bar).
  virtual void Activate() { Click(); }
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyUp(Word& Key, TShiftState Shift) override;
  bool DialogChar(Word Key) override;

 private:
  bool FPressed = false;
  bool FMouseHeld = false;
  bool FSpaceHeld = false;
};

// A push button; a ModalResult closes a modal form with that result when clicked.
class TButton : public TButtonControl {
  KORVAN_CLASS(TButton, TButtonControl)

 public:
  explicit TButton(TComponent* AOwner);

  bool Cancel() const { return FCancel; }
  void SetCancel(bool v) { FCancel = v; }
  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v) { FModalResult = v; }

  void Click() override;
  void WndProc(TMessage& Message) override;

 protected:
  void Paint() override;
  void Activate() override { Click(); }
  void KeyDown(Word& Key, TShiftState Shift) override;
  bool WantsKey(Word Key, TShiftState) const override { return Key == VK_RETURN; }
  // The face and the rectangle left for the content; heirs draw glyphs into it.
  TRect PaintFace();
  virtual void PaintContent(const TRect& Content);

 private:
  bool FCancel = false;
  bool FDefault = false;
  TModalResult FModalResult = mrNone;
};

// A box with a check mark beside its caption; writing Checked or State raises OnClick.
class TCustomCheckBox : public TButtonControl {
  KORVAN_CLASS(TCustomCheckBox, TButtonControl)

 public:
  explicit TCustomCheckBox(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool v) { FAllowGrayed = v; }
  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState v);

 protected:
  void Paint() override;
  void Activate() override;
  virtual void Toggle();

 private:
  TAlignment FAlignment = taRightJustify;
  bool FAllowGrayed = false;
  TCheckBoxState FState = cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
  KORVAN_CLASS(TCheckBox, TCustomCheckBox)

 public:
  explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
};

// One of a set of choices: checking it unchecks the other radio buttons of its parent.
// Writing Checked = True raises OnClick.
class TRadioButton : public TButtonControl {
  KORVAN_CLASS(TRadioButton, TButtonControl)

 public:
  explicit TRadioButton(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  bool Checked() const { return FChecked; }
  void SetChecked(bool v);

 protected:
  void Paint() override;
  void Activate() override { SetChecked(true); }
  bool FocusOnClick() const override { return true; }
  void KeyDown(Word& Key, TShiftState Shift) override;

 private:
  TAlignment FAlignment = taRightJustify;
  bool FChecked = false;
};

// ---- Edits -------------------------------------------------------------------------------

// Text editing with the caret, the selection, the clipboard and horizontal scrolling; one line
// for edits, many (with word wrap and scroll bars) for memos. Positions are byte offsets into
// the UTF-8 text; the caret moves over whole characters. Every change of Text, typed or
// written, raises OnChange.
class TCustomEdit : public TCustomControl {
  KORVAN_CLASS(TCustomEdit, TCustomControl)

 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool v) { FAutoSelect = v; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase v);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool v);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int v) { FMaxLength = std::max(v, 0); }
  char PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char v);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v) { FReadOnly = v; }
  bool Modified() const { return FModified; }
  void SetModified(bool v) { FModified = v; }

  int SelStart() const { return std::min(FAnchor, FCaret); }
  void SetSelStart(int v);
  int SelLength() const { return std::abs(FCaret - FAnchor); }
  void SetSelLength(int v);
  std::string SelText() const;
  // Replaces the selection (typing does the same), without regard to ReadOnly and MaxLength.
  void SetSelText(const std::string& v);
  void SelectAll();
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Clear() { SetText(""); }
  // The caret's byte offset (the moving end of the selection).
  int CaretPos() const { return FCaret; }

  void WndProc(TMessage& Message) override;

  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void DblClick() override;
  void DoEnter() override;
  void BoundsChanged(bool Resized, TSize OldClient) override;

  // Edits take one line; memos many.
  virtual bool MultiLine() const { return false; }
  virtual bool WrapLines() const { return false; }
  // The area the text is drawn in (inside the border and any scroll bars or buttons).
  virtual TRect EditRect() const;
  // Typing: inserts the text at the selection when the rules allow (ReadOnly, MaxLength).
  virtual void TypeText(const std::string& s);
  // Backspace (forward = false) and Delete.
  virtual void DeleteChar(bool forward);
  // Replaces bytes [from, to) of the text, moves the caret behind the new text, marks Modified.
  void ReplaceRange(int from, int to, const std::string& s);
  void SetSelection(int anchor, int caret);
  void MoveCaret(int pos, bool extend);
  int PosFromPoint(TPoint p) const;
  void ScrollCaretIntoView();
  int LineHeight() const;
  std::unique_ptr<stdctrls_detail::TScrollBarCore> FVScroll;
  std::unique_ptr<stdctrls_detail::TScrollBarCore> FHScroll;

  struct TRow {
    int Start;
    int End;
  };
  std::vector<TRow> Rows() const;
  int RowOf(const std::vector<TRow>& rows, int pos) const;
  int FTopRow = 0;
  int FScrollX = 0;

 private:
  std::string DisplayText(int from, int to) const;
  int TextX(const TRow& row, int pos) const;
  void TextChanged();
  void UpdateScrollBars();

  int FAnchor = 0;
  int FCaret = 0;
  bool FAutoSelect = true;
  bool FAutoSize = true;
  TBorderStyle FBorderStyle = bsSingle;
  TEditCharCase FCharCase = ecNormal;
  bool FHideSelection = true;
  int FMaxLength = 0;
  char FPasswordChar = 0;
  bool FReadOnly = false;
  bool FModified = false;
  bool FSelecting = false;
  bool FInternalChange = false;
};

class TEdit : public TCustomEdit {
  KORVAN_CLASS(TEdit, TCustomEdit)

 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

// Several lines of text: Lines reads and writes them, ScrollBars adds bars, WordWrap breaks
// long lines at the right edge (unless a horizontal bar is shown).
class TCustomMemo : public TCustomEdit {
  KORVAN_CLASS(TCustomMemo, TCustomEdit)

 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* Lines() const { return FLines.get(); }
  void SetLines(const TStrings* v) { FLines->Assign(*v); }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool v) { FWantReturns = v; }
  bool WantTabs() const override { return FWantTabs; }
  void SetWantTabs(bool v) { FWantTabs = v; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  // The caret as line and column (byte in the line).
  TPoint CaretPosition() const;

 protected:
  bool MultiLine() const override { return true; }
  bool WrapLines() const override { return FWordWrap && FScrollBars != ssHorizontal && FScrollBars != ssBoth; }
  bool WantsKey(Word Key, TShiftState Shift) const override;

 private:
  class TMemoStrings;
  std::unique_ptr<TStrings> FLines;
  TScrollStyle FScrollBars = ssNone;
  bool FWantReturns = true;
  bool FWantTabs = false;
  bool FWordWrap = true;
};

class TMemo : public TCustomMemo {
  KORVAN_CLASS(TMemo, TCustomMemo)

 public:
  explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};

// ---- List box ----------------------------------------------------------------------------

// A scrolling list of strings: single or multiple selection, sorting, owner draw with
// OnDrawItem (and OnMeasureItem for variable heights). A user's change of the selection
// raises OnClick; writing ItemIndex stays quiet, as the system's list box does.
class TCustomListBox : public TCustomControl {
  KORVAN_CLASS(TCustomListBox, TCustomControl)

 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool v) { FExtendedSelect = v; }
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool v) { FIntegralHeight = v; }
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int v);
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int v);
  TStrings* Items() const { return FItems.get(); }
  void SetItems(const TStrings* v) { FItems->Assign(*v); }
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool v);
  bool Sorted() const { return FItems->Sorted(); }
  void SetSorted(bool v) { FItems->SetSorted(v); }
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle v);
  int TopIndex() const { return FTopIndex; }
  void SetTopIndex(int v);

  int Count() const { return FItems->Count(); }
  bool Selected(int Index) const;
  void SetSelected(int Index, bool v);
  int SelCount() const;
  void Clear() { FItems->Clear(); }
  // The item at a client point, or -1 (Existing: only a point on an item counts).
  int ItemAtPos(TPoint Pos, bool Existing) const;
  TRect ItemRect(int Index) const;
  TCanvas* Canvas() const { return TCustomControl::Canvas(); }

  void WndProc(TMessage& Message) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void Paint() override;
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void BoundsChanged(bool Resized, TSize OldClient) override;

 private:
  int HeightOf(int Index) const;
  int VisibleCount() const;
  TRect ListRect() const;
  void ItemsChanged();
  void UpdateScrollBar();
  // A user's move of the focus item, with the shift rules of the selection.
  void UserSelect(int Index, TShiftState Shift);
  void MakeVisible(int Index);

  std::unique_ptr<TStringList> FItems;
  std::unique_ptr<stdctrls_detail::TScrollBarCore> FScroll;
  std::vector<char> FSelected;
  TBorderStyle FBorderStyle = bsSingle;
  bool FExtendedSelect = true;
  bool FIntegralHeight = false;
  int FItemHeight = 16;
  int FItemIndex = -1;
  int FAnchorIndex = -1;
  bool FMultiSelect = false;
  TListBoxStyle FStyle = lbStandard;
  int FTopIndex = 0;
  bool FDragging = false;
};

class TListBox : public TCustomListBox {
  KORVAN_CLASS(TListBox, TCustomListBox)

 public:
  explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};

// ---- Combo box ---------------------------------------------------------------------------

class TComboListWindow;

// An edit field or a fixed field with a drop-down list. A user's choice from the list raises
// OnClick and OnChange; typing in the field and writing Text raise OnChange; writing
// ItemIndex stays quiet, as the system's combo box does.
class TCustomComboBox : public TCustomControl {
  KORVAN_CLASS(TCustomComboBox, TCustomControl)

 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int v) { FDropDownCount = std::max(v, 1); }
  bool DroppedDown() const;
  void SetDroppedDown(bool v);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int v);
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int v);
  TStrings* Items() const { return FItems.get(); }
  void SetItems(const TStrings* v) { FItems->Assign(*v); }
  int MaxLength() const;
  void SetMaxLength(int v);
  bool Sorted() const { return FItems->Sorted(); }
  void SetSorted(bool v) { FItems->SetSorted(v); }
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle v);
  TCanvas* Canvas() const { return TCustomControl::Canvas(); }
  // The edit field of the csDropDown and csSimple styles, or nullptr.
  TCustomEdit* EditField() const { return FEdit; }
  void Clear();

  void WndProc(TMessage& Message) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  virtual void Change();
  virtual void DropDown();
  virtual void CloseUp();
  // Draws an item in the list or in the field (odComboBoxEdit); OnDrawItem for owner draw.
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void BoundsChanged(bool Resized, TSize OldClient) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Whether the box or its edit field holds the focus.
  bool FieldFocused() const;

 private:
  friend class TComboListWindow;
  friend class TComboEdit;
  bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }
  bool OwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  TRect ButtonRect() const;
  void ItemsChanged();
  void UserChoose(int Index);
  void LayoutEdit();
  void EditChanged();
  void TextSet();
  int FItemHeightNow() const;

  std::unique_ptr<TStringList> FItems;
  TComboListWindow* FList = nullptr;
  TCustomEdit* FEdit = nullptr;
  int FDropDownCount = 8;
  int FItemHeight = 16;
  int FItemIndex = -1;
  TComboBoxStyle FStyle = csDropDown;
  int FMaxLength = 0;
  bool FSyncing = false;
  bool FFromEdit = false;
};

class TComboBox : public TCustomComboBox {
  KORVAN_CLASS(TComboBox, TCustomComboBox)

 public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};

// ---- Scroll bar --------------------------------------------------------------------------

// A stand-alone scroll bar. OnScroll hears each scroll code and may change the new position;
// OnChange follows every change of Position, by the user or written.
class TScrollBar : public TCustomControl {
  KORVAN_CLASS(TScrollBar, TCustomControl)

 public:
  explicit TScrollBar(TComponent* AOwner);
  ~TScrollBar() override;

  TScrollBarKind Kind() const;
  void SetKind(TScrollBarKind v);
  int Min() const;
  void SetMin(int v) { SetParams(Position(), v, Max()); }
  int Max() const;
  void SetMax(int v) { SetParams(Position(), Min(), v); }
  int Position() const;
  void SetPosition(int v) { SetParams(v, Min(), Max()); }
  int PageSize() const;
  void SetPageSize(int v);
  int SmallChange() const;
  void SetSmallChange(int v);
  int LargeChange() const;
  void SetLargeChange(int v);
  // Raises EInvalidOperation when AMax < AMin (outside reading); clamps APosition.
  void SetParams(int APosition, int AMin, int AMax);

  void WndProc(TMessage& Message) override;

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

 protected:
  virtual void Change();
  virtual void Scroll(TScrollCode ScrollCode, int& ScrollPos);
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void BoundsChanged(bool Resized, TSize OldClient) override;

 private:
  void Scrolled(TScrollCode code, int pos);
  std::unique_ptr<stdctrls_detail::TScrollBarCore> FBar;
};

}  // namespace korvan
