// Forms, the screen and the application: TCustomForm/TForm (a top-level window that draws its
// own frame and composes its children's surfaces into one image), TScreen (the forms and the
// display) and TApplication (form creation, the message loop, exceptions). The globals
// Application and Screen read as in the system: Application->ProcessMessages().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "classlib/backend/msgloop.h"
#include "classlib/controls/controls.h"

namespace korvan {

namespace controls_detail {
void RouterForget(TControl* Control);
}

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
KORVAN_ENUM_INFO(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
// Controls other than forms take bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
KORVAN_ENUM_INFO(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)

class TBorderIcons {
 public:
  using Element = TBorderIcon;
  constexpr TBorderIcons() = default;
  constexpr TBorderIcons(std::initializer_list<TBorderIcon> icons) {
    for (auto i : icons) FBits |= 1u << i;
  }
  constexpr bool Contains(TBorderIcon i) const { return (FBits & (1u << i)) != 0; }
  constexpr unsigned Bits() const { return FBits; }
  static constexpr TBorderIcons FromBits(std::uint64_t b) {
    TBorderIcons s;
    s.FBits = static_cast<unsigned>(b & 0xF);
    return s;
  }
  friend constexpr bool operator==(TBorderIcons, TBorderIcons) = default;

 private:
  unsigned FBits = 0;
};

enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
KORVAN_ENUM_INFO(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter)

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
KORVAN_ENUM_INFO(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
KORVAN_ENUM_INFO(TWindowState, wsNormal, wsMinimized, wsMaximized)

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm;

// A component's share of a form's frame, such as a button of its own in the caption bar. The
// form hands every message it handles to its hooks after its own handling (Result set), the
// oldest hook first: a hook draws on WindowCanvas after WM_NCPAINT and WM_NCACTIVATE, gives
// WM_NCHITTEST a code of its own over its place (the non-client presses, moves and releases
// there then carry that code), and acts on them; InvalidateFrame has it drawn again. Hooks come
// and go in any order: a hook unhooks itself when destroyed, and a form that goes first lets go
// of its hooks and tells them (FrameGone).
class TFrameHook {
 public:
  TFrameHook() = default;
  TFrameHook(const TFrameHook&) = delete;
  TFrameHook& operator=(const TFrameHook&) = delete;
  virtual ~TFrameHook();

  // Hooks into the frame of Form (nullptr: into none), out of any other first; the frames
  // concerned are drawn again.
  void HookFrame(TCustomForm* Form);
  TCustomForm* HookedForm() const { return FHookedForm; }

 protected:
  virtual void FrameMessage(TMessage& Message) = 0;
  // The hooked form is being destroyed; the hook is out of it already.
  virtual void FrameGone() {}

 private:
  friend class TCustomForm;
  TCustomForm* FHookedForm = nullptr;
};

// A top-level window. Left/Top are screen coordinates; Width/Height include the frame that the
// form draws itself (border, caption bar with icon, title and system buttons); the client area
// holds the children. ComposedImage is what the window shows. The frame is the non-client
// area of the system: hit-tested (WM_NCHITTEST), painted (WM_NCPAINT, WM_NCACTIVATE) and
// pressed (WM_NCLBUTTONDOWN ...) through the form's message map, which its frame hooks
// (TFrameHook) extend; WindowCanvas draws on it.
class TCustomForm : public TWinControl {
  KORVAN_CLASS(TCustomForm, TWinControl)

 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // OnCreate; Application->CreateForm calls it once the form is built (and read).
  virtual void AfterConstruction();
  // delete calls it while the form class is whole: OnDestroy (once), then the tree is marked
  // csDestroying and the owned components are freed, so no form class frees them itself.
  void BeforeDestruction() override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons v);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition v) { FPosition = v; }
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle v);
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState v);
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool v) { FKeyPreview = v; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v);
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* v);
  bool Active() const;
  TCanvas* Canvas() const { return FCanvas.get(); }
  // The caption bar's icon; the default glyph while empty.
  TIcon* Icon() const { return FIcon.get(); }
  void SetIcon(const TIcon* v);

  // A canvas on the whole window image, frame included: what it draws on the frame stays until
  // the frame is painted again; the client area is composed over on every showing.
  TCanvas* WindowCanvas();
  // Paints the frame again (WM_NCPAINT) before the window is next shown.
  void InvalidateFrame();

  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  // Offset of the client area in the window (the frame's left and top extent).
  TPoint ClientOffset() const;

  void SetVisible(bool v) override;
  // Runs a nested loop until ModalResult is set or the form is hidden; other forms are
  // disabled meanwhile. Raises EInvalidOperation for a visible form.
  TModalResult ShowModal();
  void Close();
  bool CloseQuery();
  // Frees the form from the message loop once the current handler is done.
  void Release();
  // Raises EInvalidOperation when the control cannot take the focus.
  void FocusControl(TWinControl* Control);

  // The window as shown: frame and client, children composed in z-order.
  TBitmap* ComposedImage();
  void SaveToPng(const std::string& FileName);

  void WndProc(TMessage& Message) override;
  // The children on the form, then the components without a parent that the form owns.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnPaint;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

 protected:
  virtual void Paint();
  void PaintWindow() override;
  void SurfaceResized() override;
  void BoundsChanged(bool Resized, TSize OldClient) override;
  virtual void DoClose(TCloseAction& Action);

 private:
  friend class TWinControl;
  friend class TScreen;
  friend class TApplication;
  friend class TInputRouter;
  friend class TFrameHook;
  friend void controls_detail::RouterForget(TControl* Control);
  void Activate();
  void Deactivate();
  // OnDestroy, the first time only.
  void DoDestroy();
  void FrameChanged(TSize OldClient);
  void ControlDestroyed(TControl* Control);
  void PlaceOnFirstShow();
  // The non-client area (forms_frame.cpp): the default handling of its messages.
  bool NonClientMessage(TMessage& Message);
  LRESULT NonClientHitTest(TPoint Screen) const;
  void PaintFrame(bool ActiveCaption);
  void DrawFrame(TCanvas& Canvas, bool ActiveCaption) const;
  TRect CaptionButtonRect(LRESULT Hit) const;
  bool CaptionButtonEnabled(LRESULT Hit) const;
  void SystemCommand(WPARAM Command);
  void ComposeCaret(TCanvas& Canvas);
  void CallFrameHooks(TMessage& Message);
  void ReleaseFrameHooks();
  // Sizes the window image to the form; a new size leaves the frame to be painted again.
  void EnsureWindowImage();

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition FPosition = poDesigned;
  TFormStyle FFormStyle = fsNormal;
  TWindowState FWindowState = wsNormal;
  TRect FRestoreBounds;
  bool FKeyPreview = false;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  bool FShownOnce = false;
  bool FDestroyNotified = false;
  TWinControl* FActiveControl = nullptr;
  std::unique_ptr<TCanvas> FCanvas;
  std::unique_ptr<TBitmap> FComposed;
  std::unique_ptr<TCanvas> FWindowCanvas;
  std::unique_ptr<TIcon> FIcon;
  bool FFrameValid = false;
  LRESULT FTrackedButton = HTNOWHERE;  // the caption button held down, while the mouse is held
  bool FTrackedDown = false;           // drawn pressed: the mouse is over it
  std::vector<TFrameHook*> FFrameHooks;  // oldest first
};

class TForm : public TCustomForm {
  KORVAN_CLASS(TForm, TCustomForm)

 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// The display and the forms on it. Headless, the screen is 1280 x 1024 at 96 pixels per inch.
class TScreen : public TObject {
 public:
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int Index) const;  // EListError for an index outside 0..FormCount-1
  TCustomForm* ActiveForm() const { return FActiveForm; }
  // The control holding the keyboard focus.
  TWinControl* ActiveControl() const;
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor v);
  // The back end's display; headless 1280 x 1024.
  int Width() const;
  int Height() const;
  int PixelsPerInch() const { return 96; }

 private:
  friend class TCustomForm;
  friend class TApplication;
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TCursor FCursor = crDefault;
};

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TMessageEvent = std::function<void(TMsg& Msg, bool& Handled)>;
using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;

// The program: owns its forms, runs the message loop, reports exceptions that reach the loop.
class TApplication : public TComponent {
  KORVAN_CLASS(TApplication, TComponent)

 public:
  TApplication();
  ~TApplication() override;

  // Chooses the back end: real windows on Qt when a window system can be reached (see
  // classlib/backend/qtbackend.h), else the headless one, and registers the class library's
  // form-file classes (RegisterStdControls). Tests never call it.
  void Initialize();
  // Creates a form owned by the application; the first one becomes the main form.
  template <class T>
  T* CreateForm(T** Reference = nullptr) {
    T* form = new T(this);
    if (Reference) *Reference = form;
    if (!FMainForm) FMainForm = form;
    form->AfterConstruction();
    return form;
  }
  // Shows the main form and runs the loop until Terminate (closing the main form ends it).
  void Run();
  // One pass of the loop: the posted messages, the paint phase, the due timers.
  void ProcessMessages();
  // One pass; when it found nothing to do: OnIdle, then wait for work.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // Runs the loop again after Terminate (tests).
  void ResetTerminated() { FTerminated = false; }

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  TCustomForm* MainForm() const { return FMainForm; }
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool v) { FShowMainForm = v; }

  // Hints (hints.cpp): Hint is the long part of the hint under the mouse, and OnHint follows
  // each change of it; the short part shows in a tool tip after HintPause (HintShortPause
  // while moving from one tip to the next) and hides after HintHidePause, in milliseconds.
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& v);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v);
  TColor HintColor() const { return FHintColor; }
  void SetHintColor(TColor v) { FHintColor = v; }
  int HintPause() const { return FHintPause; }
  void SetHintPause(int v) { FHintPause = v; }
  int HintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(int v) { FHintShortPause = v; }
  int HintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int v) { FHintHidePause = v; }
  // Hides the tool tip shown; it comes back only over another control.
  void CancelHint();

  // For the exception in flight: OnException when assigned, else ShowException.
  void HandleException(TObject* Sender);
  // A message box with the exception's message.
  void ShowException(const std::exception& E);
  int MessageBox(const std::string& Text, const std::string& Caption, UINT Flags);

  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TExceptionEvent OnException;
  TNotifyEvent OnHint;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TCustomForm;
  bool Pass();
  void Idle();
  void PresentForms();

  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FShowMainForm = true;
  std::string FTitle;
  std::string FHint;
  bool FShowHint = true;
  TColor FHintColor = clInfoBk;
  int FHintPause = 500;
  int FHintShortPause = 50;
  int FHintHidePause = 2500;
};

// The application object, made on first use; freed at exit or by DoneApplication.
struct TApplicationAccess {
  TApplication* operator->() const;
  TApplication& operator*() const { return *operator->(); }
  operator TApplication*() const { return operator->(); }
};
inline constexpr TApplicationAccess Application{};

struct TScreenAccess {
  TScreen* operator->() const;
  TScreen& operator*() const { return *operator->(); }
  operator TScreen*() const { return operator->(); }
};
inline constexpr TScreenAccess Screen{};

// Frees the application and every form it owns.
void DoneApplication();

// Registers every form-file class of the class library (forms, panels, the standard controls,
// menus, dialogs, timers). Each unit does so at start as well; naming them all here keeps every
// unit in a static link, so a form file may name a class that no code of the program mentions.
void RegisterStdControls();

}  // namespace korvan
