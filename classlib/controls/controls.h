// The control classes every visual component stands on: TControl (position, parent, colour,
// font, mouse events, message map), TWinControl (a window with a handle, children, focus and
// keys), TCustomControl (a canvas on the control's retained surface) and TGraphicControl (a
// canvas on its parent's surface). Parent is kept apart from ownership.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/messages.h"
#include "classlib/backend/msgloop.h"
#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
KORVAN_ENUM_INFO(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
KORVAN_ENUM_INFO(TAnchorKind, akLeft, akTop, akRight, akBottom)

class TAnchors {
 public:
  using Element = TAnchorKind;
  constexpr TAnchors() = default;
  constexpr TAnchors(std::initializer_list<TAnchorKind> kinds) {
    for (auto k : kinds) FBits |= 1u << k;
  }
  constexpr bool Contains(TAnchorKind k) const { return (FBits & (1u << k)) != 0; }
  constexpr unsigned Bits() const { return FBits; }
  static constexpr TAnchors FromBits(std::uint64_t b) {
    TAnchors a;
    a.FBits = static_cast<unsigned>(b & 0xF);
    return a;
  }
  friend constexpr bool operator==(TAnchors, TAnchors) = default;

 private:
  unsigned FBits = 0;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
KORVAN_ENUM_INFO(TAlignment, taLeftJustify, taRightJustify, taCenter)

enum TDragMode { dmManual, dmAutomatic };
KORVAN_ENUM_INFO(TDragMode, dmManual, dmAutomatic)
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Cursor shapes: 0 and the system's negative numbers for the stock cursors.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crSize = crSizeAll;

// How the class library treats a control.
enum TControlStyleFlag { csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks };

class TControlStyle {
 public:
  constexpr TControlStyle() = default;
  constexpr TControlStyle(std::initializer_list<TControlStyleFlag> flags) {
    for (auto f : flags) FBits |= 1u << f;
  }
  constexpr bool Contains(TControlStyleFlag f) const { return (FBits & (1u << f)) != 0; }
  constexpr TControlStyle& Include(TControlStyleFlag f) { FBits |= 1u << f; return *this; }
  constexpr TControlStyle& Exclude(TControlStyleFlag f) { FBits &= ~(1u << f); return *this; }

 private:
  unsigned FBits = 0;
};

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TObject*& DragObject)>;

// Any visual element: bounds in its parent's client coordinates, appearance shared with the
// parent (ParentColor, ParentFont, ParentShowHint), mouse handling and the message map.
// Heirs handle messages of their own by overriding WndProc and passing the rest on.
class TControl : public TComponent {
  KORVAN_CLASS(TControl, TComponent)

 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // Published in the heirs that show them (the system publishes per class).
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  int Left() const { return FLeft; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  int Top() const { return FTop; }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  int Width() const { return FWidth; }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  int Height() const { return FHeight; }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
  int ClientWidth() const { return ClientRect().Width(); }
  void SetClientWidth(int v);
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientHeight(int v);
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign v);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors v) { FAnchors = v; }
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool v);
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* v) { FFont->Assign(*v); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool v);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor v);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& v) { FHint = v; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool v);
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* v);
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode v) { FDragMode = v; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor v) { FDragCursor = v; }
  // Caption and Text are the same string, as in the system.
  const std::string& Caption() const { return FText; }
  void SetCaption(const std::string& v) { SetText(v); }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& v);
  void SetTextBuf(const char* buffer) { SetText(buffer ? buffer : ""); }
  int GetTextLen() const { return static_cast<int>(FText.size()); }

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle v) { FControlStyle = v; }
  // A caption that still reads as the old name follows a new name (csSetCaption).
  void SetName(const std::string& NewName) override;

  // The message map: Perform hands the message to WindowProc (WndProc unless replaced).
  LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
  const TWndMethod& WindowProc() const { return FWindowProc; }
  void SetWindowProc(TWndMethod v) { FWindowProc = std::move(v); }
  virtual void WndProc(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message) {}

  // Painting: Invalidate marks for the next paint phase; Update paints what is marked now.
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }

  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  void BringToFront();
  void SendToBack();
  void Show();
  void Hide();
  // Visible here and in every parent up to a shown form.
  bool Showing() const;
  // The form this control sits on, or nullptr.
  TCustomForm* ParentForm() const;
  // A press captures the mouse until the last button is released, just before the control
  // hears the release; a capture the control takes itself (in MouseUp too) lasts until it
  // lets go.
  bool MouseCapture() const;
  void SetMouseCapture(bool v);

  // Streaming: the reader hands the enclosing control as parent.
  void SetParentComponent(TComponent* Value) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;
  TMouseWheelEvent OnMouseWheel;
  // Raised when OnMouseWheel leaves the turn unhandled, by its direction.
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;

 protected:
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void Click();
  virtual void DblClick();
  virtual void Resize();
  // The wheel: OnMouseWheel, then DoMouseWheelDown or DoMouseWheelUp while unhandled; true
  // when handled (an event or an heir), else the parent is asked.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Asks the parent to lay out its aligned children again.
  void RequestAlign();
  // Follows every change of the bounds, before Resize; OldClient is the client size before.
  virtual void BoundsChanged(bool Resized, TSize OldClient) {}
  // A windowless control paints on its parent's surface through its canvas.
  virtual void ParentSurfaceChanged() {}
  // The common property writer: stores a changed value and marks for repaint; true when
  // the value changed, so a caller can do more only then.
  template <class T>
  bool SetAndInvalidate(T& Field, const T& Value) {
    if (Value == Field) return false;
    Field = Value;
    Invalidate();
    return true;
  }

 private:
  friend class TWinControl;
  friend class TCustomForm;
  friend class TInputRouter;
  void HandleButtonDown(TMessage& m, TMouseButton button, bool dbl);
  void HandleButtonUp(TMessage& m, TMouseButton button);
  // A right click shows PopupMenu when it pops up by itself.
  void AutoPopupMenu(TPoint ClientPos);
  void FontChanged(TObject*);

  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  bool FVisible = true;
  bool FEnabled = true;
  TColor FColor = clWindow;
  bool FParentColor = false;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  bool FTakingParentFont = false;
  TCursor FCursor = crDefault;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TPopupMenu* FPopupMenu = nullptr;
  TDragMode FDragMode = dmManual;
  TCursor FDragCursor = crDrag;
  std::string FText;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TWndMethod FWindowProc;
  bool FClicked = false;
};

// A control with a window: a handle in the window table, a retained surface of its size,
// children in z-order, focus and the keyboard. A click takes the focus (tab stops), OnEnter and
// OnExit follow it, and keys the control leaves go to the form's menus (short cuts) and
// buttons (Enter, Escape) and to the mnemonics (Alt+letter) of its controls.
class TWinControl : public TControl {
  KORVAN_CLASS(TWinControl, TControl)

 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  HWND Handle() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != 0; }

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  // Children in z-order, bottom first: windowless ones below the windowed ones, as painted.
  TControl* Controls(int Index) const;  // EListError for an index outside 0..ControlCount-1
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* Control) const;
  // The topmost visible child at a client point (disabled ones only when AllowDisabled).
  TControl* ControlAtPos(TPoint Pos, bool AllowDisabled) const;
  // Sends the message to the children in order until one answers non-zero.
  void Broadcast(TMessage& Message);
  // Sends the message to every child.
  void NotifyControls(UINT Msg);
  // The form writer's view: the children that Root owns, in z-order.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool v) { FTabStop = v; }
  int TabOrder() const;
  void SetTabOrder(int v);
  virtual bool CanFocus() const;
  bool Focused() const;
  // Raises EInvalidOperation for a control that cannot take the focus.
  virtual void SetFocus();
  // Windowed children in tab order, and their children after each (depth first).
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  // The next focusable control after CurControl among this control's descendants.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void Loaded() override;
  // Lays the aligned children out in the client area again.
  void Realign();
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();

  // The retained image of the control, ClientWidth x ClientHeight.
  TBitmap* Surface() const { return FSurface.get(); }

  void WndProc(TMessage& Message) override;

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  // On WM_SETFOCUS and WM_KILLFOCUS.
  virtual void DoEnter();
  virtual void DoExit();
  // Whether a left click takes the focus (tab stops do; radio buttons always).
  virtual bool FocusOnClick() const { return TabStop(); }
  // Keys the control uses itself instead of passing them to the form (Enter in a memo).
  virtual bool WantsKey(Word Key, TShiftState Shift) const { return false; }
  // Answers a mnemonic (CM_DIALOGCHAR); true when the key was its own.
  virtual bool DialogChar(Word Key) { return false; }
  // OnKeyDown; then, for the focused control, a key it does not want goes to the form's menus
  // and dialog keys (DispatchDialogKey) and is taken (set to 0) when one of them answers.
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  // The form's preview and the handlers; false when the key was taken (set to 0).
  bool DoKeyDown(Word& Key, TShiftState Shift);
  bool DoKeyPress(char& Key);
  bool DoKeyUp(Word& Key, TShiftState Shift);
  // Whether Tab reaches KeyDown instead of moving the focus.
  virtual bool WantTabs() const { return false; }
  // The area the aligned children share; panels leave their borders out.
  virtual void AdjustClientRect(TRect& Rect) const {}
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // Draws the window's own content on its surface; the paint handler calls it after erasing.
  virtual void PaintWindow() {}
  // WM_PAINT: erase (unless csOpaque), PaintWindow, then the windowless children.
  void PaintHandler();
  void PaintControls();
  // The surface follows the client size.
  virtual void SurfaceResized() {}
  void BoundsChanged(bool Resized, TSize OldClient) override;

 private:
  friend class TControl;
  friend class TCustomForm;
  friend class TInputRouter;
  friend bool PaintPendingControls();
  void Insert(TControl* c);
  void Remove(TControl* c);
  void OrderChildren();
  void ApplyAnchors(int dx, int dy);
  void MarkPaintPending();
  void AlignNow();
  void InvalidateTree();
  void FocusGained();
  void FocusLost(HWND NewFocus);

  HWND FHandle = 0;
  std::unique_ptr<TBitmap> FSurface;
  std::vector<TControl*> FControls;
  std::size_t FWindowless = 0;  // the first FWindowless of FControls have no window
  bool FOrderPending = false;   // children read from a form wait at the end until Loaded
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
  int FAlignLevel = 0;
  bool FAligning = false;
  bool FPaintPending = false;
  bool FEntered = false;  // heard OnEnter and not yet OnExit: the focus left only its form
};

// A windowed control that paints itself: a Canvas on its retained surface that draws at any
// time, and Paint, which the paint phase calls with the canvas clip reset.
class TCustomControl : public TWinControl {
  KORVAN_CLASS(TCustomControl, TWinControl)

 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  virtual void Paint() {}
  void PaintWindow() override;
  void SurfaceResized() override;

 private:
  std::unique_ptr<TCanvas> FCanvas;
};

// A windowless control: its Canvas draws on the parent's surface, shifted to the control's
// position and clipped to its bounds. The parent paints it after itself.
class TGraphicControl : public TControl {
  KORVAN_CLASS(TGraphicControl, TControl)

 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }
  void WndProc(TMessage& Message) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;

 protected:
  virtual void Paint() {}
  void ParentSurfaceChanged() override;
  void BoundsChanged(bool Resized, TSize OldClient) override;

 private:
  std::unique_ptr<TCanvas> FCanvas;
};

// Sends CM_DIALOGKEY / CM_DIALOGCHAR through the form of Control: Enter clicks the default
// button, Escape the cancel button, a mnemonic acts on the control whose caption has it.
bool DispatchDialogKey(TControl* Control, Word Key, TShiftState Shift);

// The windowed control of a handle, or nullptr.
TWinControl* FindControl(HWND Handle);
// The control holding the mouse (windowless ones included), or nullptr.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// Paints every control marked by Invalidate; true when one was painted.
bool PaintPendingControls();

}  // namespace korvan
