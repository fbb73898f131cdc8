#include "classlib/controls/forms.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/painters.h"

namespace korvan {
namespace {

constexpr int kDoubleClickMs = 500;
constexpr int kDoubleClickHalfSize = 2;  // the double-click rectangle is 4 x 4 pixels
constexpr int kCaptionHeight = 19;       // caption bar and the line under it
constexpr int kToolCaptionHeight = 16;
constexpr int kFixedFrame = 3;
constexpr int kSizeFrame = 4;

int FrameWidth(TFormBorderStyle s) {
  switch (s) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return kSizeFrame;
    default: return kFixedFrame;
  }
}

int CaptionHeight(TFormBorderStyle s) {
  switch (s) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return kToolCaptionHeight;
    default: return kCaptionHeight;
  }
}

TScreen*& ScreenPtr() {
  static TScreen* s = nullptr;
  return s;
}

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
    TPoint screen = ClampToCursorClip({form->Left() + pos.x, form->Top() + pos.y});
    NoteCursorPos(screen);
    if (action == maWheel) {
      if (!form->Enabled()) return;
      TWinControl* target = controls_detail::FocusedControl();
      if (!target || target->ParentForm() != form) target = form;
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
      const bool dbl = IsDoubleClick(target, button, screen);
      static const UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
      static const UINT kDbl[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
      msg = dbl ? kDbl[button] : kDown[button];
      if (!GetCaptureControl() && target->ControlStyle().Contains(csCaptureMouse)) SetCaptureControl(target);
    } else if (action == maRelease) {
      static const UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
      msg = kUp[button];
    }
    target->Perform(msg, ShiftStateToKeys(shift), PointToLParam(local));  // target may be gone now
    if (action == maRelease && !shift.Contains(ssLeft) && !shift.Contains(ssRight) && !shift.Contains(ssMiddle))
      if (GetCaptureControl()) SetCaptureControl(nullptr);
  }

  void KeyInput(HWND formHandle, bool down, Word key, TShiftState) override {
    if (TWinControl* target = KeyTarget(formHandle)) target->Perform(down ? WM_KEYDOWN : WM_KEYUP, key);
  }

  void CharInput(HWND formHandle, unsigned code) override {
    if (TWinControl* target = KeyTarget(formHandle)) target->Perform(WM_CHAR, code);
  }

  void CloseRequest(HWND formHandle) override {
    if (auto* form = dynamic_cast<TCustomForm*>(FindControl(formHandle))) form->Close();
  }

  void Forget(TControl* c) {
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

  void UpdateHover(TControl* under) {
    if (under == FHover) return;
    TControl* old = FHover;
    FHover = under;
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    if (under && FHover == under) under->Perform(CM_MOUSEENTER, 0, 0);
    TCursor cursor = crDefault;
    for (TControl* c = FHover; c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
    if (Screen->Cursor() != crDefault) cursor = Screen->Cursor();
    Backend().SetNativeCursor(cursor);
  }

  bool IsDoubleClick(TControl* target, TMouseButton button, TPoint screen) {
    const std::int64_t now = ClockMs();
    const bool dbl = !FLastWasDouble && FLastPressTarget == target && FLastButton == button &&
                     now - FLastPressTime <= kDoubleClickMs && std::abs(screen.x - FLastPressPos.x) <= kDoubleClickHalfSize &&
                     std::abs(screen.y - FLastPressPos.y) <= kDoubleClickHalfSize &&
                     target->ControlStyle().Contains(csDoubleClicks);
    FLastPressTarget = target;
    FLastButton = button;
    FLastPressTime = now;
    FLastPressPos = screen;
    FLastWasDouble = dbl;
    return dbl;
  }

  TControl* FHover = nullptr;
  TControl* FLastPressTarget = nullptr;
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

void controls_detail::RouterForget(TControl* Control) {
  Router().Forget(Control);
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
    : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()), FComposed(std::make_unique<TBitmap>()) {
  FVisible = false;
  SetParentFont(false);
  SetColor(clBtnFace);
  Screen->FForms.push_back(this);
  Backend().CreateNativeWindow(Handle());
  SetBounds(0, 0, 320, 240);
  FCanvas->Attach(Surface());
}

TCustomForm::~TCustomForm() {
  BeforeDestruction();
  // Children die while the form is whole, so focus and active control are let go cleanly.
  DestroyComponents();
  auto& forms = Screen->FForms;
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  if (Screen->FActiveForm == this) Screen->FActiveForm = nullptr;
  if (AppPtr() && AppPtr()->FMainForm == this) AppPtr()->FMainForm = nullptr;
  if (controls_detail::FocusedControl() == this) controls_detail::ChangeFocus(nullptr);
  Backend().DestroyNativeWindow(Handle());
}

void TCustomForm::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::BeforeDestruction() {
  if (FDestroyNotified) return;
  FDestroyNotified = true;
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
  if (v == FBorderStyle) return;
  const TRect old = ClientRect();
  FBorderStyle = v;
  FrameChanged({old.Width(), old.Height()});
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
  FBorderIcons = v;
  Invalidate();
}

void TCustomForm::FrameChanged(TSize oldClient) {
  BoundsChanged(true, oldClient);
  Resize();
}

TRect TCustomForm::ClientRect() const {
  const int f = FrameWidth(FBorderStyle);
  const int c = CaptionHeight(FBorderStyle);
  return Rect(0, 0, std::max(0, Width() - 2 * f), std::max(0, Height() - 2 * f - c));
}

TPoint TCustomForm::ClientOffset() const {
  const int f = FrameWidth(FBorderStyle);
  return {f, f + CaptionHeight(FBorderStyle)};
}

TPoint TCustomForm::ClientOrigin() const {
  const TPoint o = ClientOffset();
  return {Left() + o.x, Top() + o.y};
}

void TCustomForm::BoundsChanged(bool Resized, TSize OldClient) {
  TWinControl::BoundsChanged(Resized, OldClient);
  Backend().SetNativeBounds(Handle(), BoundsRect());
}

void TCustomForm::SurfaceResized() { FCanvas->Attach(Surface()); }

void TCustomForm::SetWindowState(TWindowState v) {
  if (v == FWindowState) return;
  if (v == wsMaximized) {
    FRestoreBounds = BoundsRect();
    SetBounds(0, 0, Screen->Width(), Screen->Height());
  } else if (FWindowState == wsMaximized) {
    SetBoundsRect(FRestoreBounds);
  }
  FWindowState = v;
}

void TCustomForm::SetModalResult(TModalResult v) {
  FModalResult = v;
  Backend().Wake();
}

bool TCustomForm::Active() const { return Screen->ActiveForm() == this; }

void TCustomForm::SetActiveControl(TWinControl* v) {
  if (v == FActiveControl) return;
  FActiveControl = v;
  if (v && Active()) controls_detail::ChangeFocus(v);
}

void TCustomForm::FocusControl(TWinControl* Control) {
  if (Control && !Control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  SetActiveControl(Control);
  if (Active()) controls_detail::ChangeFocus(Control ? Control : this);
}

void TCustomForm::ControlDestroyed(TControl* Control) {
  if (FActiveControl == Control) FActiveControl = nullptr;
}

void TCustomForm::PlaceOnFirstShow() {
  if (FShownOnce) return;
  FShownOnce = true;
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
  Screen->FActiveForm = this;
  if (old) {
    if (old->OnDeactivate) old->OnDeactivate(old);
  }
  if (OnActivate) OnActivate(this);
  if (Screen->FActiveForm != this) return;
  if (!FActiveControl || !FActiveControl->CanFocus()) FActiveControl = FindNextControl(nullptr, true, true);
  controls_detail::ChangeFocus(FActiveControl ? FActiveControl : this);
  Invalidate();
}

void TCustomForm::Deactivate() {
  if (Screen->FActiveForm != this) return;
  Screen->FActiveForm = nullptr;
  if (OnDeactivate) OnDeactivate(this);
  TWinControl* focus = controls_detail::FocusedControl();
  if (focus && (focus == this || focus->ParentForm() == this)) controls_detail::ChangeFocus(nullptr);
  // The main form, else the last visible form, takes over.
  TCustomForm* next = nullptr;
  TCustomForm* main = AppPtr() ? AppPtr()->MainForm() : nullptr;
  if (main && main != this && main->Visible() && main->Enabled()) next = main;
  for (auto it = Screen->FForms.rbegin(); !next && it != Screen->FForms.rend(); ++it)
    if (*it != this && (*it)->Visible() && (*it)->Enabled()) next = *it;
  if (next) next->Activate();
  Invalidate();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  if (GetCaptureControl()) SetCaptureControl(nullptr);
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
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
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
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) Proc(Components(i));
}

void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE); }

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomForm::PaintWindow() {
  FCanvas->SelectClipRgn(nullptr);
  Paint();
}

void TCustomForm::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_CLOSE: Close(); break;
    case CM_RELEASE:
      BeforeDestruction();
      delete this;
      return;
    case CM_TEXTCHANGED:
      Backend().SetNativeTitle(Handle(), Caption());
      TWinControl::WndProc(m);
      break;
    default: TWinControl::WndProc(m); break;
  }
}

namespace {

// The classic raised edge: two nested frames, light above and left, dark below and right.
void RaisedEdge(TCanvas& c, TRect r, TColor outerLight, TColor outerDark, TColor innerLight, TColor innerDark) {
  Frame3D(&c, r, outerLight, outerDark, 1);
  Frame3D(&c, r, innerLight, innerDark, 1);
}

void CaptionButton(TCanvas& c, const TRect& r, int glyph) {
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(r);
  RaisedEdge(c, r, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow);
  c.Brush()->SetColor(clBtnText);
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  switch (glyph) {
    case 0:  // close: a cross of two-pixel strokes
      for (int i = -3; i <= 3; ++i) {
        c.FillRect(Rect(cx + i - 1, cy + i - 1, cx + i + 1, cy + i));
        c.FillRect(Rect(cx + i - 1, cy - i - 1, cx + i + 1, cy - i));
      }
      break;
    case 1:  // maximise: a box with a thick top
      c.FrameRect(Rect(cx - 5, cy - 5, cx + 4, cy + 3));
      c.FillRect(Rect(cx - 5, cy - 4, cx + 4, cy - 3));
      break;
    case 2:  // minimise: a bar at the bottom
      c.FillRect(Rect(cx - 4, cy + 1, cx + 2, cy + 3));
      break;
    default:  // help: a question-mark stand-in
      c.FillRect(Rect(cx - 1, cy + 2, cx + 1, cy + 4));
      c.FrameRect(Rect(cx - 3, cy - 5, cx + 3, cy));
      break;
  }
}

}  // namespace

void TCustomForm::DrawFrame(TCanvas& c) const {
  if (FBorderStyle == bsNone) return;
  const int f = FrameWidth(FBorderStyle);
  const int ch = CaptionHeight(FBorderStyle);
  const TRect whole = Rect(0, 0, Width(), Height());
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(Rect(0, 0, Width(), f + ch));
  c.FillRect(Rect(0, 0, f, Height()));
  c.FillRect(Rect(Width() - f, 0, Width(), Height()));
  c.FillRect(Rect(0, Height() - f, Width(), Height()));
  RaisedEdge(c, whole, cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow);
  const TRect bar = Rect(f, f, Width() - f, f + ch - 1);
  c.Brush()->SetColor(Active() ? clActiveCaption : clInactiveCaption);
  c.FillRect(bar);
  const int bh = ch - 5, bw = bh + 2;
  int x = bar.Right - 2;
  if (FBorderIcons.Contains(biSystemMenu)) {
    x -= bw;
    CaptionButton(c, Bounds(x, bar.Top + 2, bw, bh), 0);
    x -= 2;
    const bool toolWindow = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
    if (!toolWindow && FBorderStyle != bsDialog &&
        (FBorderIcons.Contains(biMinimize) || FBorderIcons.Contains(biMaximize))) {
      x -= bw;
      CaptionButton(c, Bounds(x, bar.Top + 2, bw, bh), 1);
      x -= bw;
      CaptionButton(c, Bounds(x, bar.Top + 2, bw, bh), 2);
    } else if (FBorderIcons.Contains(biHelp)) {
      x -= bw;
      CaptionButton(c, Bounds(x, bar.Top + 2, bw, bh), 3);
    }
  }
  TFont title;
  title.SetName(Font()->Name());
  title.SetSize(8);
  title.SetStyle({fsBold});
  title.SetColor(Active() ? clCaptionText : clInactiveCaptionText);
  c.SetFont(&title);
  c.Brush()->SetStyle(bsClear);
  TRect textArea = Rect(bar.Left + 2, bar.Top, x - 2, bar.Bottom);
  c.TextRect(textArea, textArea.Left, bar.Top + (bar.Height() - c.TextHeight("Ag")) / 2, Caption());
  c.Brush()->SetStyle(bsSolid);
}

namespace {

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
  FComposed->SetSize(Width(), Height());
  TCanvas c(FComposed.get());
  DrawFrame(c);
  const TPoint o = ClientOffset();
  const TRect client = Bounds(o.x, o.y, Surface()->Width(), Surface()->Height());
  TRect clip;
  if (IntersectRect(clip, client, Rect(0, 0, Width(), Height()))) {
    c.Attach(FComposed.get(), {}, &clip);
    c.Draw(o.x, o.y, Surface());
    ComposeChildren(c, FComposed.get(), this, o, clip);
  }
  return FComposed.get();
}

void TCustomForm::SaveToPng(const std::string& FileName) { ComposedImage()->SaveToFile(FileName); }

// ---- TScreen -----------------------------------------------------------------------------

TWinControl* TScreen::ActiveControl() const { return controls_detail::FocusedControl(); }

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
    if (auto* f = dynamic_cast<TCustomForm*>(Components(i))) f->BeforeDestruction();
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
  while (PeekMessage(msg)) {
    busy = true;
    bool handled = false;
    if (OnMessage) OnMessage(msg, handled);
    if (!handled) DispatchMessage(msg);
  }
  busy |= PaintPendingControls();
  busy |= DeliverDueTimers();
  busy |= PaintPendingControls();
  if (busy) PresentForms();
  return busy;
}

void TApplication::PresentForms() {
  if (!Backend().PresentsImages()) return;
  for (TCustomForm* f : std::vector<TCustomForm*>(Screen->FForms)) {
    if (!f->Visible()) continue;
    TBitmap* image = f->ComposedImage();
    if (image->Height() == 0) continue;
    TPixelView view;
    view.Bits = reinterpret_cast<const std::uint32_t*>(image->ScanLine(0));
    view.Width = image->Width();
    view.Height = image->Height();
    view.Stride = image->Height() > 1
                      ? static_cast<int>((image->ScanLine(1) - image->ScanLine(0)) / 4)
                      : image->Width();
    Backend().Present(f->Handle(), view);
  }
}

void TApplication::ProcessMessages() { Pass(); }

void TApplication::Idle() {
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
  return korvan::MessageBox(Text, Caption, Flags);
}

TApplication* TApplicationAccess::operator->() const {
  auto& app = AppPtr();
  if (!app) {
    app = std::make_unique<TApplication>();
    static bool registered = false;
    if (!registered) {
      registered = true;
      std::atexit(DoneApplication);
    }
  }
  return app.get();
}

void DoneApplication() { AppPtr().reset(); }

}  // namespace korvan
