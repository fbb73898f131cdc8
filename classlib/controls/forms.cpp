/*
 * Runs the program's windows: it routes raw back-end input to controls, manages the activation,
 * focus, modal loop and life of forms, and drives the message loop. The router picks the control
 * under the pointer, the one holding the capture or the focused one, and sends it window messages.
 * The application repeats a pass of posted messages, painting, timers and presenting, and may wait
 * when a pass finds no work. Forms join the screen object's list when constructed and leave it
 * when destroyed; activation, modal disabling and presenting walk that list. The screen and
 * application objects are made on first use.
 */
#include "classlib/controls/forms.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "classlib/backend/backend.h"
#include "classlib/backend/caret.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/backend/qtbackend.h"
#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/forms_p.h"
#include "classlib/controls/hints.h"
#include "classlib/controls/hints_p.h"
#include "classlib/controls/menus.h"

namespace korvan {
namespace {

constexpr int kDoubleClickMs = 500;
constexpr int kDoubleClickHalfSize = 2;  // the double-click rectangle is 4 x 4 pixels

TScreen*& ScreenPtr() {
  static TScreen* s = nullptr;
  return s;
}

// Null before first use and again once DoneApplication has run. Code that may run during shutdown
// tests this pointer, because Application-> would create a new application.
std::unique_ptr<TApplication>& AppPtr() {
  static std::unique_ptr<TApplication> a;
  return a;
}

}  // namespace

// ---- input routing -----------------------------------------------------------------------

// Turns back-end input into messages to controls: hit-testing, capture, double clicks,
// mouse enter and leave, cursor confinement, the keyboard to the focused control.
class TInputRouter : public TInputSink {
 public:
  void MouseInput(HWND formHandle, TMouseAction action, TMouseButton button, TShiftState shift, TPoint pos,
                  int wheelDelta) override {
    auto* form = dynamic_cast<TCustomForm*>(FindControl(formHandle));
    if (!form) return;
    // pos counts from the form's outer top-left corner. From here on the routing works in screen
    // coordinates, after the cursor clip has limited them.
    TPoint screen = ClampToCursorClip({form->Left() + pos.x, form->Top() + pos.y});
    NoteCursorPos(screen);
    // A press into an inactive form activates it first, as the window system does.
    if (action == maPress && form->Enabled() && form->Visible() && !form->Active() &&
        !dynamic_cast<THintWindow*>(form))
      form->Activate();
    if (action != maWheel) {
      hints_detail::MouseInput(form->Enabled() ? HitTest(form, screen) : nullptr, action != maMove, screen);
      if (NonClientInput(form, action, button, shift, screen)) return;
    }
    if (action == maWheel) {
      if (!form->Enabled()) return;
      // The wheel goes to the focused control, wherever the pointer is; with the focus in another
      // form, this form gets it.
      TWinControl* target = controls_detail::FocusedControl();
      if (!target || target->ParentForm() != form) target = form;
      // Keys go in the low word and the delta in the high word. The cast to Word keeps a negative
      // delta to 16 bits: -120 becomes 0xFF88 and so 0xFF880000.
      const WPARAM wp = (ShiftStateToKeys(shift) & 0xFFFF) | (static_cast<WPARAM>(static_cast<Word>(wheelDelta)) << 16);
      target->Perform(WM_MOUSEWHEEL, wp, PointToLParam(screen));
      return;
    }
    TControl* under = HitTest(form, screen);
    UpdateHover(under);
    TControl* target = GetCaptureControl();
    if (!target) target = under;
    if (!target) return;
    const TPoint local = target->ScreenToClient(screen);
    UINT msg = WM_MOUSEMOVE;
    if (action == maPress) {
      const bool dbl = IsDoubleClick(target, button, screen, false);
      // These tables, and kUp below, are indexed by the TMouseButton value and so depend on its
      // order: left, right, middle.
      static const UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
      static const UINT kDbl[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
      msg = dbl ? kDbl[button] : kDown[button];
      // The capture is set before the press is delivered, so the handler can already replace or
      // end it; a capture held by another control is left alone.
      if (!GetCaptureControl() && target->ControlStyle().Contains(csCaptureMouse)) {
        SetCaptureControl(target);
        FPressCapture = target;
      }
    } else if (action == maRelease) {
      static const UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
      msg = kUp[button];
      // The capture a press took ends with the last button, before the control hears the
      // release, so a control that takes the mouse in MouseUp (an open list or menu) keeps it.
      // A capture a control took itself lasts until it lets go, as the system's SetCapture.
      if (!shift.Contains(ssLeft) && !shift.Contains(ssRight) && !shift.Contains(ssMiddle)) {
        if (FPressCapture && GetCaptureControl() == FPressCapture) SetCaptureControl(nullptr);
        FPressCapture = nullptr;
      }
    }
    target->Perform(msg, ShiftStateToKeys(shift), PointToLParam(local));  // target may be gone now
  }

  void KeyInput(HWND formHandle, bool down, Word key, TShiftState) override {
    if (down) hints_detail::CancelHint();
    if (controls_detail::PopupMenuKey(down, key)) return;
    if (TWinControl* target = KeyTarget(formHandle)) target->Perform(down ? WM_KEYDOWN : WM_KEYUP, key);
  }

  void CharInput(HWND formHandle, unsigned code) override {
    if (controls_detail::PopupMenuChar(code)) return;
    if (TWinControl* target = KeyTarget(formHandle)) target->Perform(WM_CHAR, code);
  }

  void CloseRequest(HWND formHandle) override {
    if (auto* form = dynamic_cast<TCustomForm*>(FindControl(formHandle))) form->Perform(WM_SYSCOMMAND, SC_CLOSE);
  }

  void BoundsChanged(HWND formHandle, const TRect& r) override {
    if (auto* form = dynamic_cast<TCustomForm*>(FindControl(formHandle))) form->SetBoundsRect(r);
  }

  void ActivationChanged(HWND formHandle, bool active) override {
    auto* form = dynamic_cast<TCustomForm*>(FindControl(formHandle));
    if (!form || !form->Visible()) return;
    // Losing native activation redraws the caption as inactive, but the form stays the screen's
    // active form. When it comes back, OnActivate and OnDeactivate therefore do not run. A
    // different form becoming active goes through Activate.
    if (!active) {
      form->Perform(WM_NCACTIVATE, 0);
    } else if (form->Active()) {
      form->Perform(WM_NCACTIVATE, 1);
    } else if (form->Enabled()) {
      form->Activate();
    }
  }

  // Drops the router's pointers to a control that is going away. A control pointer added to the
  // class must be cleared here too, or later input would reach freed memory.
  void Forget(TControl* c) {
    if (FPressCapture == c) FPressCapture = nullptr;
    if (FHover == c) FHover = nullptr;
    if (FLastPressTarget == c) FLastPressTarget = nullptr;
  }

 private:
  static TWinControl* KeyTarget(HWND formHandle) {
    auto* form = dynamic_cast<TCustomForm*>(FindControl(formHandle));
    if (!form || !form->Enabled()) return nullptr;
    TWinControl* focus = controls_detail::FocusedControl();
    return focus && focus->ParentForm() == form ? focus : form;
  }

  // The deepest visible control at the point; a disabled one passes its input to its parent.
  static TControl* HitTest(TCustomForm* form, TPoint screen) {
    if (!form->Enabled()) return nullptr;
    TPoint p = form->ScreenToClient(screen);
    if (!PtInRect(form->ClientRect(), p)) return nullptr;
    TWinControl* cur = form;
    for (;;) {
      TControl* child = cur->ControlAtPos(p, true);
      if (!child || !child->Enabled()) return cur;
      p = {p.x - child->Left(), p.y - child->Top()};
      auto* w = dynamic_cast<TWinControl*>(child);
      if (!w) return child;
      cur = w;
    }
  }

  // Input outside the client area, or to a caption button being held, goes to the form as
  // non-client messages with the hit-test code; a captured mouse stays in the client path.
  bool NonClientInput(TCustomForm* form, TMouseAction action, TMouseButton button, TShiftState shift, TPoint screen) {
    if (!form->Enabled() || GetCaptureControl()) return false;
    const LPARAM at = PointToLParam(screen);
    const LRESULT hit = form->Perform(WM_NCHITTEST, 0, at);
    // While a caption button is held, a client hit still goes to the form, so it hears the release
    // and can let the button go.
    if (form->FTrackedButton == HTNOWHERE && hit == HTCLIENT) return false;
    UpdateHover(nullptr, hit);
    static const UINT kDown[] = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    static const UINT kDbl[] = {WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDBLCLK};
    static const UINT kUp[] = {WM_NCLBUTTONUP, WM_NCRBUTTONUP, WM_NCMBUTTONUP};
    UINT msg = WM_NCMOUSEMOVE;
    if (action == maPress)
      msg = IsDoubleClick(form, button, screen, true) ? kDbl[button] : kDown[button];
    else if (action == maRelease)
      msg = kUp[button];
    (void)shift;
    if (hit != HTNOWHERE || form->FTrackedButton != HTNOWHERE) form->Perform(msg, static_cast<WPARAM>(hit), at);
    return true;
  }

  void UpdateHover(TControl* under, LRESULT hit = HTCLIENT) {
    if (under == FHover && hit == FHoverHit) return;
    FHoverHit = hit;
    TControl* old = FHover;
    // The fields change before any message is sent, so input routed from a handler sees the new
    // state. A leave handler may destroy the control or move the hover, which is why FHover is
    // tested again before the enter message.
    FHover = under;
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    if (under && FHover == under) under->Perform(CM_MOUSEENTER, 0, 0);
    // The innermost control with a cursor of its own wins, looking outwards through the parents.
    // Over the frame the hit code picks the cursor, and one set on Screen overrides both.
    TCursor cursor = hit == HTCLIENT ? crDefault : forms_detail::FrameCursor(hit);
    for (TControl* c = FHover; c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
    if (Screen->Cursor() != crDefault) cursor = Screen->Cursor();
    Backend().SetNativeCursor(cursor);
  }

  bool IsDoubleClick(TControl* target, TMouseButton button, TPoint screen, bool nonClient) {
    const std::int64_t now = ClockMs();
    // A press that completes a double click cannot start another one: presses at 0, 300, 500 and
    // 700 ms on the same spot give single, double, single, double. A frame press does not need the
    // csDoubleClicks style.
    const bool dbl = !FLastWasDouble && FLastPressTarget == target && FLastButton == button &&
                     FLastWasNonClient == nonClient &&
                     now - FLastPressTime <= kDoubleClickMs && std::abs(screen.x - FLastPressPos.x) <= kDoubleClickHalfSize &&
                     std::abs(screen.y - FLastPressPos.y) <= kDoubleClickHalfSize &&
                     (nonClient || target->ControlStyle().Contains(csDoubleClicks));
    FLastPressTarget = target;
    FLastWasNonClient = nonClient;
    FLastButton = button;
    FLastPressTime = now;
    FLastPressPos = screen;
    FLastWasDouble = dbl;
    return dbl;
  }

  TControl* FPressCapture = nullptr;  // the control a press captured, until the last release
  TControl* FHover = nullptr;
  LRESULT FHoverHit = HTCLIENT;
  TControl* FLastPressTarget = nullptr;
  bool FLastWasNonClient = false;
  TMouseButton FLastButton = mbLeft;
  std::int64_t FLastPressTime = 0;
  TPoint FLastPressPos;
  bool FLastWasDouble = false;
};

namespace {

TInputRouter& Router() {
  static TInputRouter r;
  return r;
}

}  // namespace

// The router and the parent form hold bare pointers to controls, and both must drop them before
// the control is gone. A form is not asked to forget itself.
void controls_detail::RouterForget(TControl* Control) {
  Router().Forget(Control);
  hints_detail::Forget(Control);
  TCustomForm* form = Control->ParentForm();
  if (form && form != Control) form->ControlDestroyed(Control);
}

// ---- TCustomForm -------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomForm) {}

KORVAN_PUBLISHED(TForm) {
  p.Set("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons, TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  p.Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, bsSizeable);
  p.String("Caption", &TForm::Caption, &TForm::SetCaption);
  p.Int("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight);
  p.Int("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth);
  p.Color("Color", &TForm::Color, &TForm::SetColor, clBtnFace);
  p.Bool("Enabled", &TForm::Enabled, &TForm::SetEnabled, true);
  p.Font("Font", &TForm::Font);
  p.Enum("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle, fsNormal);
  p.Bool("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, false);
  p.Bool("ParentFont", &TForm::ParentFont, &TForm::SetParentFont, false);
  p.Component("PopupMenu", &TForm::PopupMenu, &TForm::SetPopupMenu);
  p.Enum("Position", &TForm::Position, &TForm::SetPosition, poDesigned);
  p.Bool("ShowHint", &TForm::ShowHint, &TForm::SetShowHint);
  p.Bool("Visible", &TForm::Visible, &TForm::SetVisible, false);
  p.Enum("WindowState", &TForm::WindowState, &TForm::SetWindowState, wsNormal);
  p.Event("OnActivate", &TForm::OnActivate);
  p.Event("OnClick", &TForm::OnClick);
  p.Event("OnClose", &TForm::OnClose);
  p.Event("OnCloseQuery", &TForm::OnCloseQuery);
  p.Event("OnCreate", &TForm::OnCreate);
  p.Event("OnDblClick", &TForm::OnDblClick);
  p.Event("OnDeactivate", &TForm::OnDeactivate);
  p.Event("OnDestroy", &TForm::OnDestroy);
  p.Event("OnHide", &TForm::OnHide);
  p.Event("OnKeyDown", &TForm::OnKeyDown);
  p.Event("OnKeyPress", &TForm::OnKeyPress);
  p.Event("OnKeyUp", &TForm::OnKeyUp);
  p.Event("OnMouseDown", &TForm::OnMouseDown);
  p.Event("OnMouseMove", &TForm::OnMouseMove);
  p.Event("OnMouseUp", &TForm::OnMouseUp);
  p.Event("OnPaint", &TForm::OnPaint);
  p.Event("OnResize", &TForm::OnResize);
  p.Event("OnShow", &TForm::OnShow);
}

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner),
      FCanvas(std::make_unique<TCanvas>()),
      FComposed(std::make_unique<TBitmap>()),
      FWindowCanvas(std::make_unique<TCanvas>()),
      FIcon(std::make_unique<TIcon>()) {
  FVisible = false;
  SetParentFont(false);
  SetColor(clBtnFace);
  Screen->FForms.push_back(this);
  // The native window must exist before SetBounds, because BoundsChanged passes the rectangle on
  // to it.
  Backend().CreateNativeWindow(Handle());
  SetBounds(0, 0, 320, 240);
  FCanvas->Attach(Surface());
}

void TCustomForm::SetFormStyle(TFormStyle v) {
  if (v == FFormStyle) return;
  FFormStyle = v;
  Backend().SetNativeStayOnTop(Handle(), v == fsStayOnTop);
}

TCustomForm::~TCustomForm() {
  // A form that delete did not free (one on the stack) still lets its children go without
  // realigning or painting; its own class is gone, so OnDestroy no longer runs.
  Destroying();
  DestroyComponents();
  // From here the form removes itself from the places that hold its pointer: the screen's list,
  // the active form, the main form and the focus.
  auto& forms = Screen->FForms;
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  if (Screen->FActiveForm == this) Screen->FActiveForm = nullptr;
  if (AppPtr() && AppPtr()->FMainForm == this) AppPtr()->FMainForm = nullptr;
  if (controls_detail::FocusedControl() == this) controls_detail::ChangeFocus(nullptr);
  Backend().DestroyNativeWindow(Handle());
  ReleaseFrameHooks();
}

void TCustomForm::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DoDestroy() {
  // The flag goes up before the handler runs, so OnDestroy is raised once even though the
  // application's destructor and BeforeDestruction both come here.
  if (FDestroyNotified) return;
  FDestroyNotified = true;
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::BeforeDestruction() {
  DoDestroy();
  TWinControl::BeforeDestruction();
  // The components are freed here, before the destructor of the derived class starts, so a handler
  // running meanwhile still finds that class whole.
  DestroyComponents();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
  if (v == FBorderStyle) return;
  // Taken before the change, because the new border alters the client size while the outer bounds
  // stay put.
  const TRect old = ClientRect();
  FBorderStyle = v;
  FrameChanged({old.Width(), old.Height()});
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
  FBorderIcons = v;
  InvalidateFrame();
}

void TCustomForm::FrameChanged(TSize oldClient) {
  BoundsChanged(true, oldClient);
  Resize();
}

TPoint TCustomForm::ClientOrigin() const {
  const TPoint o = ClientOffset();
  return {Left() + o.x, Top() + o.y};
}

void TCustomForm::BoundsChanged(bool Resized, TSize OldClient) {
  TWinControl::BoundsChanged(Resized, OldClient);
  if (Resized) InvalidateFrame();
  Backend().SetNativeBounds(Handle(), BoundsRect());
}

void TCustomForm::SurfaceResized() { FCanvas->Attach(Surface()); }

void TCustomForm::SetWindowState(TWindowState v) {
  if (v == FWindowState) return;
  if (v == wsMaximized) {
    // Kept for the way back. Leaving the maximised state restores these bounds even when the next
    // state is minimised, so a later return is to the normal size.
    FRestoreBounds = BoundsRect();
    SetBounds(0, 0, Screen->Width(), Screen->Height());
  } else if (FWindowState == wsMaximized) {
    SetBoundsRect(FRestoreBounds);
  }
  // Still compares with the old state, so FWindowState may not be set earlier. The back end hears
  // of moves into or out of minimised, not of others.
  if (v == wsMinimized || FWindowState == wsMinimized) Backend().SetNativeMinimized(Handle(), v == wsMinimized);
  FWindowState = v;
  InvalidateFrame();  // the maximise button turns into the restore button and back
}

void TCustomForm::SetModalResult(TModalResult v) {
  FModalResult = v;
  Backend().Wake();
}

bool TCustomForm::Active() const { return Screen->ActiveForm() == this; }

void TCustomForm::SetActiveControl(TWinControl* v) {
  if (v == FActiveControl) return;
  FActiveControl = v;
  if (Active()) controls_detail::ChangeFocus(v ? v : this);
}

void TCustomForm::FocusControl(TWinControl* Control) {
  if (Control && !Control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  // One move: a handler of the move that focuses another control overrides both.
  FActiveControl = Control;
  if (Active()) controls_detail::ChangeFocus(Control ? Control : this);
}

void TCustomForm::ControlDestroyed(TControl* Control) {
  if (FActiveControl == Control) FActiveControl = nullptr;
}

void TCustomForm::PlaceOnFirstShow() {
  if (FShownOnce) return;
  FShownOnce = true;
  // Without a main form, poMainFormCenter falls back to the screen. A 320 by 240 form on a 1024 by
  // 768 screen lands at (352, 264).
  if (FPosition == poScreenCenter || FPosition == poDesktopCenter ||
      (FPosition == poMainFormCenter && !Application->MainForm())) {
    SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
  } else if (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
    TCustomForm* center = Application->MainForm();
    if (FPosition == poOwnerFormCenter)
      if (auto* owner = dynamic_cast<TCustomForm*>(Owner())) center = owner;
    if (center && center != this)
      SetBounds(center->Left() + (center->Width() - Width()) / 2, center->Top() + (center->Height() - Height()) / 2,
                Width(), Height());
  }
}

void TCustomForm::SetVisible(bool v) {
  if (v == Visible()) return;
  // Placed before the window appears, so it does not jump. OnShow then comes before OnActivate,
  // because Activate runs last.
  if (v) PlaceOnFirstShow();
  TWinControl::SetVisible(v);
  Backend().ShowNativeWindow(Handle(), v);
  if (v) {
    if (OnShow) OnShow(this);
    Activate();
  } else {
    if (OnHide) OnHide(this);
    Deactivate();
    Backend().Wake();  // a modal loop waiting for this
  }
}

void TCustomForm::Activate() {
  TCustomForm* old = Screen->FActiveForm;
  if (old == this) return;
  // The active form changes before any handler runs, so OnDeactivate and OnActivate already see
  // the new one.
  Screen->FActiveForm = this;
  if (old) {
    old->Perform(WM_NCACTIVATE, 0);
    if (old->OnDeactivate) old->OnDeactivate(old);
  }
  Perform(WM_NCACTIVATE, 1);
  if (OnActivate) OnActivate(this);
  // A handler may have activated another form; moving the focus now would take it away from that
  // one.
  if (Screen->FActiveForm != this) return;
  // The control that had the focus last is used again if it can take it, else the first one in tab
  // order.
  if (!FActiveControl || !FActiveControl->CanFocus()) FActiveControl = FindNextControl(nullptr, true, true);
  controls_detail::ChangeFocus(FActiveControl ? FActiveControl : this);
  Invalidate();
}

void TCustomForm::Deactivate() {
  if (Screen->FActiveForm != this) return;
  Screen->FActiveForm = nullptr;
  Perform(WM_NCACTIVATE, 0);
  if (OnDeactivate) OnDeactivate(this);
  TWinControl* focus = controls_detail::FocusedControl();
  if (focus && (focus == this || focus->ParentForm() == this)) controls_detail::ChangeFocus(nullptr);
  // The main form, else the last visible form, takes over.
  TCustomForm* next = nullptr;
  TCustomForm* main = AppPtr() ? AppPtr()->MainForm() : nullptr;
  if (main && main != this && main->Visible() && main->Enabled()) next = main;
  // Searched from the end, so the form created last is tried first; a hint window is passed over.
  // A main form already found skips the loop.
  for (auto it = Screen->FForms.rbegin(); !next && it != Screen->FForms.rend(); ++it)
    if (*it != this && (*it)->Visible() && (*it)->Enabled() && !dynamic_cast<THintWindow*>(*it)) next = *it;
  if (next) next->Activate();
  Invalidate();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  // A capture left in another form would go on drawing the mouse there although that form is about
  // to be disabled.
  if (GetCaptureControl()) SetCaptureControl(nullptr);
  // Handles and not pointers, because a form may be freed while the loop runs; FindControl then
  // returns null and restore passes it over. Forms already disabled are not listed, so nested
  // modal forms each enable just what they disabled.
  std::vector<HWND> disabled;
  for (TCustomForm* f : Screen->FForms)
    if (f != this && f->Enabled() && f->Visible()) {
      disabled.push_back(f->Handle());
      f->SetEnabled(false);
    }
  auto restore = [&disabled] {
    for (HWND h : disabled)
      if (TWinControl* f = FindControl(h)) f->SetEnabled(true);
  };
  FModal = true;
  FModalResult = mrNone;
  try {
    Show();
    for (;;) {
      Application->HandleMessage();
      if (Application->Terminated()) FModalResult = mrCancel;
      if (FModalResult != mrNone) {
        // The close path may refuse (OnCloseQuery) and keep the loop running.
        TCloseAction action = caNone;
        if (CloseQuery()) {
          // caHide goes in as the suggestion and OnClose may change it. A refusal, by the query or
          // by caNone, clears the result, and the loop waits for the next one.
          action = caHide;
          DoClose(action);
        }
        if (action == caNone) FModalResult = mrNone;
        if (action == caFree) Release();
      } else if (!Visible()) {
        FModalResult = mrCancel;
      }
      if (FModalResult != mrNone) break;
    }
  } catch (...) {
    FModal = false;
    restore();
    throw;
  }
  FModal = false;
  // The other forms are enabled before this one hides, because hiding calls Deactivate, which
  // passes activation to an enabled form; the other way round it might find none.
  restore();
  Hide();
  return FModalResult;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::Close() {
  if (FModal) {
    // ShowModal does the asking and closing itself, so a modal form reports a result here and
    // nothing more.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  // For the main form any action but caNone ends the program, even caMinimize.
  if (AppPtr() && AppPtr()->MainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TWinControl::GetChildren(Proc, Root);
  if (Root != this) return;
  // Components with no parent, such as timers, are no one's child control, so the root form hands
  // them out itself, after its controls.
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) Proc(Components(i));
}

// Deletion waits in the message queue, so a form can release itself from one of its own handlers
// without vanishing under the running code.
void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE); }

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomForm::PaintWindow() {
  FCanvas->SelectClipRgn(nullptr);
  Paint();
}

void TCustomForm::WndProc(TMessage& m) {
  if (NonClientMessage(m)) {
    CallFrameHooks(m);
    return;
  }
  switch (m.Msg) {
    case WM_CLOSE: Close(); break;
    case CM_RELEASE:
      // Nothing may touch the form after this, so the frame hooks are not called for this message.
      delete this;
      return;
    case CM_TEXTCHANGED:
      Backend().SetNativeTitle(Handle(), Caption());
      InvalidateFrame();
      TWinControl::WndProc(m);
      break;
    default: TWinControl::WndProc(m); break;
  }
  CallFrameHooks(m);
}

namespace {

// Draws the windowed children over their parent, in list order, each followed by its own children.
// Clipping to cc, the overlap of the child and its parent's visible part, keeps a grandchild
// inside both. With at (4, 23), a child at (10, 10) lands at (14, 33).
void ComposeChildren(TCanvas& c, TBitmap* target, const TWinControl* w, TPoint at, const TRect& clip) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w->Controls(i));
    if (!child || !child->Visible()) continue;
    const TRect r = Bounds(at.x + child->Left(), at.y + child->Top(), child->Width(), child->Height());
    TRect cc;
    if (!IntersectRect(cc, r, clip)) continue;
    c.Attach(target, {}, &cc);
    c.Draw(r.Left, r.Top, child->Surface());
    ComposeChildren(c, target, child, r.TopLeft(), cc);
  }
}

}  // namespace

TBitmap* TCustomForm::ComposedImage() {
  EnsureWindowImage();
  if (!FFrameValid) {
    FFrameValid = true;  // whatever the message's handlers drew is the frame now
    Perform(WM_NCPAINT, 1);
  }
  // The layers go from back to front: the frame already in FComposed, the client surface, the
  // children, then the caret.
  TCanvas c(FComposed.get());
  const TPoint o = ClientOffset();
  const TRect client = Bounds(o.x, o.y, Surface()->Width(), Surface()->Height());
  TRect clip;
  if (IntersectRect(clip, client, Rect(0, 0, Width(), Height()))) {
    c.Attach(FComposed.get(), {}, &clip);
    c.Draw(o.x, o.y, Surface());
    ComposeChildren(c, FComposed.get(), this, o, clip);
  }
  ComposeCaret(c);
  return FComposed.get();
}

void TCustomForm::SaveToPng(const std::string& FileName) { ComposedImage()->SaveToFile(FileName); }

// ---- TScreen -----------------------------------------------------------------------------

TCustomForm* TScreen::Forms(int Index) const {
  if (Index < 0 || Index >= FormCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FForms[Index];
}

TWinControl* TScreen::ActiveControl() const { return controls_detail::FocusedControl(); }

int TScreen::Width() const { return Backend().ScreenSize().cx; }
int TScreen::Height() const { return Backend().ScreenSize().cy; }

void TScreen::SetCursor(TCursor v) {
  FCursor = v;
  Backend().SetNativeCursor(v);
}

TScreen* TScreenAccess::operator->() const {
  if (!ScreenPtr()) ScreenPtr() = new TScreen;  // lives for the whole process
  return ScreenPtr();
}

// ---- TApplication ------------------------------------------------------------------------

KORVAN_PUBLISHED(TApplication) {}

TApplication::TApplication() : TComponent(nullptr) {
  SetLoopPass([this] { ProcessMessages(); });
  SetInputSink(&Router());
}

TApplication::~TApplication() {
  // Forms hear OnDestroy while the application still stands.
  for (int i = ComponentCount() - 1; i >= 0; --i)
    if (auto* f = dynamic_cast<TCustomForm*>(Components(i))) f->DoDestroy();
  DestroyComponents();
  SetLoopPass(nullptr);
  SetInputSink(nullptr);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

bool TApplication::Pass() {
  bool busy = false;
  TMsg msg;
  // Messages posted during the pass wait for the next one, so a handler that posts again each time
  // cannot hold back painting and timers.
  const std::uint64_t mark = PostMark();
  while (PeekMessageBefore(msg, mark)) {
    busy = true;
    bool handled = false;
    if (OnMessage) OnMessage(msg, handled);
    if (!handled) DispatchMessage(msg);
  }
  // The |= operator evaluates its right side even when busy is already true, so no step is skipped
  // as it would be with ||. Painting comes twice, so changes made by timer handlers show in this
  // same pass.
  busy |= PaintPendingControls();
  busy |= DeliverDueTimers();
  busy |= PaintPendingControls();
  busy |= forms_detail::TakePresentRequest();
  if (busy) {
    PresentForms();
    forms_detail::TakePresentRequest();  // frames painted while composing are shown already
  }
  return busy;
}

void TApplication::PresentForms() {
  if (!Backend().PresentsImages()) return;
  // Composing runs paint handlers that may change the screen's list, so the loop walks a copy of
  // it.
  for (TCustomForm* f : std::vector<TCustomForm*>(Screen->FForms)) {
    if (!f->Visible()) continue;
    TBitmap* image = f->ComposedImage();
    if (image->Height() == 0) continue;
    TPixelView view;
    view.Bits = reinterpret_cast<const std::uint32_t*>(image->ScanLine(0));
    view.Width = image->Width();
    view.Height = image->Height();
    // Stride is counted in 4-byte pixels: rows 1280 bytes apart give 320. With a single row there
    // is no second one to measure from, so the width serves.
    view.Stride = image->Height() > 1
                      ? static_cast<int>((image->ScanLine(1) - image->ScanLine(0)) / 4)
                      : image->Width();
    Backend().Present(f->Handle(), view);
  }
}

void TApplication::ProcessMessages() { Pass(); }

void TApplication::Initialize() {
  RegisterStdControls();
  // Without a display the back end already in place stays in use.
  if (QtDisplayAvailable()) UseQtBackend();
}

void TApplication::Idle() {
  // True by default, so the loop sleeps; an OnIdle handler that sets done to false makes the loop
  // spin on instead.
  bool done = true;
  if (OnIdle) OnIdle(this, done);
  if (done) WaitForWork();
}

void TApplication::HandleMessage() {
  if (!Pass()) Idle();
}

void TApplication::Run() {
  if (!FMainForm) return;
  if (FShowMainForm) FMainForm->Show();
  while (!FTerminated) {
    // The try is inside the loop, so an exception from one handler is reported and the program
    // goes on.
    try {
      HandleMessage();
    } catch (...) {
      HandleException(this);
    }
  }
}

void TApplication::Terminate() {
  FTerminated = true;
  Backend().Wake();
}

void TApplication::HandleException(TObject* Sender) {
  try {
    // Rethrows the exception being handled to learn its type, so this has to be called from within
    // a catch block. Something not derived from std::exception, such as an int, passes out of
    // here.
    throw;
  } catch (Exception& e) {
    if (OnException)
      OnException(Sender, e);
    else
      ShowException(e);
  } catch (const std::exception& e) {
    Exception wrapped(e.what());
    if (OnException)
      OnException(Sender, wrapped);
    else
      ShowException(wrapped);
  }
}

void TApplication::ShowException(const std::exception& E) {
  std::string text = E.what();
  if (!text.empty() && text.back() != '.') text += '.';
  MessageBox(text, FTitle, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, UINT Flags) {
  // The qualified name picks the free function; MessageBox alone would find this member and call
  // itself.
  return korvan::MessageBox(Text, Caption, Flags);
}

TApplication* TApplicationAccess::operator->() const {
  auto& app = AppPtr();
  if (!app) {
    app = std::make_unique<TApplication>();
    static bool registered = false;
    if (!registered) {
      registered = true;
      // The loop's state (timers, windows, queue, back end, caret, hints) is made before
      // DoneApplication is registered, so it outlives the forms freed at exit.
      MsUntilNextTimer();
      IsWindow(0);
      HasPostedMessages();
      Backend();
      CaretState();
      ApplicationHintWindow();
      std::atexit(DoneApplication);
    }
  }
  return app.get();
}

// reset empties the pointer before it deletes the application, so the forms destroyed on the way
// see a null AppPtr().
void DoneApplication() { AppPtr().reset(); }

void RegisterStdControls() {
  using namespace controls_detail;
  RegisterForms();
  RegisterExtCtrls();
  RegisterStdCtrls();
  RegisterEdits();
  RegisterLists();
  RegisterScrollBar();
  RegisterButtons();
  RegisterMask();
  RegisterSpin();
  RegisterColorGrd();
  RegisterOutline();
  RegisterComCtrls();
  RegisterMenus();
  RegisterDialogs();
}

void controls_detail::RegisterForms() { RegisterClasses<TForm>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterForms(), true);
}  // namespace

}  // namespace korvan
