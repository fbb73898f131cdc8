/*
 * Implements the base of the visual controls: messages arrive at a window handle or through
 * Perform, pass the replaceable window procedure, and end in WndProc, which turns them into
 * virtual methods and events. A windowed control draws on its own bitmap, while a windowless one
 * draws on its parent's. Invalidate queues a control's handle, and PaintPendingControls or Update
 * later paints it. One shared state holds the handle table, paint queue, capture and focus, so
 * destructors must take a control out of it. Size changes run from SetBounds through the surface,
 * anchors and alignment.
 */
#include "classlib/controls/controls.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "classlib/backend/backend.h"
#include "classlib/backend/caret.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/menus.h"

namespace korvan {
namespace {

// State shared by the controls, in plain pointers that own nothing. The paint queue holds handles
// instead of pointers, so a control destroyed while it waits is simply not found when its turn
// comes.
struct TControlsState {
  std::unordered_map<HWND, TWinControl*> Windows;
  std::vector<HWND> PendingPaint;
  TControl* Capture = nullptr;
  TWinControl* Focus = nullptr;
};

// A local static is built on first use, so a control created during static initialisation already
// finds it ready.
TControlsState& State() {
  static TControlsState s;
  return s;
}

bool IsDestroying(const TComponent* c) { return c->ComponentState().Contains(csDestroying); }

}  // namespace

namespace controls_detail {

TWinControl* FocusedControl() { return State().Focus; }

// Tells the old control first, then records the new one, then tells that one, so Focused() is
// already true while WM_SETFOCUS is handled. Each message carries the handle of the other side, or
// 0.
void ChangeFocus(TWinControl* Control) {
  TWinControl* old = State().Focus;
  if (old == Control) return;
  if (old) {
    // Nobody holds the focus while the old control lets it go, so a handler that takes it
    // meanwhile (a field that refuses to be left) keeps it, and Control hears nothing.
    State().Focus = nullptr;
    SendMessage(old->Handle(), WM_KILLFOCUS, Control ? static_cast<WPARAM>(Control->Handle()) : 0);
    if (State().Focus) return;
  }
  State().Focus = Control;
  if (Control) SendMessage(Control->Handle(), WM_SETFOCUS, old ? static_cast<WPARAM>(old->Handle()) : 0);
}

// Called from the destructors, so that capture and focus never point at a freed control. A
// windowed control comes through here twice, from ~TWinControl and then ~TControl; the second pass
// finds neither field set to it.
void ForgetControl(TControl* Control) {
  auto& s = State();
  if (s.Capture == Control) {
    // Cleared before the release, so code that runs during ReleaseCapture no longer meets the
    // dying control.
    s.Capture = nullptr;
    ReleaseCapture();
  }
  if (s.Focus == Control) s.Focus = nullptr;
  RouterForget(Control);
}

}  // namespace controls_detail

// Uses find and not the index operator, which would add an empty entry for each unknown handle;
// such handles give nullptr.
TWinControl* FindControl(HWND Handle) {
  auto it = State().Windows.find(Handle);
  return it == State().Windows.end() ? nullptr : it->second;
}

TControl* GetCaptureControl() {
  auto& s = State();
  // A component may have taken or dropped the capture by handle meanwhile.
  HWND h = GetCapture();
  if (h == 0) return nullptr;
  // A windowless control captures with its parent's handle, so the handle alone cannot name it.
  // The remembered control counts only while the handle it would use is the one that really holds
  // the capture; otherwise the handle's own control is the answer.
  if (s.Capture) {
    auto* w = dynamic_cast<TWinControl*>(s.Capture);
    HWND own = w ? w->Handle() : (s.Capture->Parent() ? s.Capture->Parent()->Handle() : 0);
    if (own == h) return s.Capture;
  }
  return FindControl(h);
}

// Remembers the control itself but captures with a window: its own, or the parent's for a
// windowless one. With nullptr the capture is released.
void SetCaptureControl(TControl* Control) {
  auto& s = State();
  s.Capture = Control;
  if (!Control) {
    ReleaseCapture();
    return;
  }
  auto* w = dynamic_cast<TWinControl*>(Control);
  if (!w) w = Control->Parent();
  SetCapture(w ? w->Handle() : 0);
}

// Paints the queued controls once and tells whether anything was painted.
bool PaintPendingControls() {
  auto& s = State();
  bool painted = false;
  // Paint handlers may invalidate again; those wait for the next phase.
  std::vector<HWND> pending;
  pending.swap(s.PendingPaint);
  for (HWND h : pending) {
    TWinControl* c = FindControl(h);
    // Skips a handle whose control is gone or was already painted by Update. A handle can be
    // queued twice that way, and the cleared flag keeps the second entry from painting again.
    if (!c || !c->FPaintPending) continue;
    if (!c->Showing()) {
      // The flag must go down even though nothing is painted: while it is up, MarkPaintPending
      // would refuse to queue this control when it is shown again.
      c->FPaintPending = false;
      continue;
    }
    SendMessage(h, WM_PAINT);
    painted = true;
  }
  return painted;
}

// ---- dialog keys --------------------------------------------------------------------------

namespace {

// Sends the message to every control below Parent, depth first, until one answers.
bool SendToTree(TWinControl* Parent, UINT Msg, WPARAM WParam) {
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    TControl* c = Parent->Controls(i);
    // A hidden or disabled control shuts out its whole subtree, since the recursion below is
    // skipped too.
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->Perform(Msg, WParam) != 0) return true;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (SendToTree(w, Msg, WParam)) return true;
  }
  return false;
}

// Virtual key codes of digits and letters equal their ASCII codes, letters in upper case, so no
// lower-case range is needed.
bool IsAlnumKey(Word key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

}  // namespace

// Return and Escape go out as CM_DIALOGKEY whatever the shift state, and Alt with a digit or
// letter as CM_DIALOGCHAR; Alt+S sends 'S'. True means that some control answered and the key is
// used up. A control outside a form, or in a disabled one, gets no dialog keys.
bool DispatchDialogKey(TControl* Control, Word Key, TShiftState Shift) {
  TCustomForm* form = Control ? Control->ParentForm() : nullptr;
  if (!form || !form->Enabled()) return false;
  if (Key == VK_RETURN || Key == VK_ESCAPE) return SendToTree(form, CM_DIALOGKEY, Key);
  if (Shift.Contains(ssAlt) && IsAlnumKey(Key)) return SendToTree(form, CM_DIALOGCHAR, Key);
  return false;
}

// ---- TControl ----------------------------------------------------------------------------

KORVAN_PUBLISHED(TControl) {
  p.Int("Left", &TControl::Left, &TControl::SetLeft);
  p.Int("Top", &TControl::Top, &TControl::SetTop);
  p.Int("Width", &TControl::Width, &TControl::SetWidth);
  p.Int("Height", &TControl::Height, &TControl::SetHeight);
  p.Int("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault);
  p.String("Hint", &TControl::Hint, &TControl::SetHint);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  FFont->OnChange = [this](TObject* s) { FontChanged(s); };
  // Perform goes through this function, so code that replaces it sees messages before the virtual
  // WndProc and has to pass on those it does not handle.
  FWindowProc = [this](TMessage& m) { WndProc(m); };
}

// When a parent frees its children it clears FParent first, so the last step runs just for a
// control that is freed on its own.
TControl::~TControl() {
  Destroying();
  controls_detail::ForgetControl(this);
  if (FParent) FParent->RemoveControl(this);
}

// The old parent lets go first, and FParent is set before the rest because taking over font,
// colour and hints reads it. A null parent ends with the control detached, its looks unchanged.
void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (FParent) FParent->RemoveControl(this);
  FParent = AParent;
  if (!AParent) return;
  AParent->Insert(this);
  if (FParentFont) SetParentFont(true);
  if (FParentColor) Perform(CM_PARENTCOLORCHANGED);
  if (FParentShowHint) Perform(CM_PARENTSHOWHINTCHANGED);
  ParentSurfaceChanged();
  RequestAlign();
  Invalidate();
}

// Negative sizes become 0. Unchanged bounds return at once, which lets layout code call this
// freely without setting off another round of resizing.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool resized = AWidth != FWidth || AHeight != FHeight;
  // Read before the fields change, because BoundsChanged needs the old client size to work out how
  // far anchored children move.
  const TRect oldClient = ClientRect();
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  // Comes before Resize, so an OnResize handler finds surface and children already fitted to the
  // new size.
  BoundsChanged(resized, {oldClient.Width(), oldClient.Height()});
  if (resized) Resize();
  RequestAlign();
}

// Keeps the frame as it is: with width 104 and client width 100, asking for 200 gives 104 - 100 +
// 200 = 204.
void TControl::SetClientWidth(int v) { SetWidth(FWidth - ClientWidth() + v); }
void TControl::SetClientHeight(int v) { SetHeight(FHeight - ClientHeight() + v); }

void TControl::SetAlign(TAlign v) {
  if (v == FAlign) return;
  FAlign = v;
  RequestAlign();
}

void TControl::RequestAlign() {
  // While the parent aligns, its own SetBounds calls on the children arrive here; without the
  // FAligning test each of them would ask for another pass.
  if (FAlign != alNone && FParent && !FParent->FAligning) FParent->Realign();
}

void TControl::SetVisible(bool v) {
  if (v == FVisible) return;
  // Has to run before FVisible changes, since Showing() would answer false afterwards.
  if (FParent && !v && Showing()) FParent->Invalidate();  // a windowless one leaves a hole
  FVisible = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
  if (FAlign != alNone && FParent) FParent->Realign();
  if (!v) return;
  // Paints asked for while hidden were dropped: the whole tree paints again.
  if (auto* w = dynamic_cast<TWinControl*>(this))
    w->InvalidateTree();
  else
    Invalidate();
}

void TControl::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  Perform(CM_ENABLEDCHANGED);
}

// Form files store Color and ShowHint even where they come from the parent; while reading, the
// value the parent already gave leaves the Parent* link alone.
static bool Reading(const TComponent* c) { return c->ComponentState().Contains(csReading); }

void TControl::SetColor(TColor v) {
  // Outside reading, setting the colour the control already shows still cuts the link to the
  // parent: the write is taken as a choice, so later parent colours no longer apply.
  if (v == FColor && (!FParentColor || Reading(this))) return;
  FColor = v;
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool v) {
  if (v == FParentColor) return;
  FParentColor = v;
  if (v) Perform(CM_PARENTCOLORCHANGED);
}

// Has no early return for an unchanged value, because CM_PARENTFONTCHANGED calls it with true
// again to fetch the parent's new font.
void TControl::SetParentFont(bool v) {
  FParentFont = v;
  if (v && FParent) {
    // Assign triggers FontChanged, which would take the change for one made on this control and
    // switch FParentFont off; the flag marks the copy as coming from the parent.
    FTakingParentFont = true;
    FFont->Assign(*FParent->Font());
    FTakingParentFont = false;
  }
}

void TControl::FontChanged(TObject*) {
  if (!FTakingParentFont) FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetCursor(TCursor v) {
  if (v == FCursor) return;
  FCursor = v;
  Perform(CM_CURSORCHANGED);
}

// Any write outside reading ends the link to the parent, even one with the same value, but the
// message goes out just for a real change.
void TControl::SetShowHint(bool v) {
  if (v == FShowHint && Reading(this)) return;
  FParentShowHint = false;
  if (v == FShowHint) return;
  FShowHint = v;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v) {
  if (v == FParentShowHint) return;
  FParentShowHint = v;
  if (v) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* v) {
  if (v == FPopupMenu) return;
  // The old menu must stop notifying before the new one is asked to, so that one request stays in
  // place for the menu now held.
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = v;
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The menu is not owned here, so its removal must clear the pointer before AutoPopupMenu or
  // SetPopupMenu uses it again.
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::SetName(const std::string& NewName) {
  const std::string old = Name();
  TComponent::SetName(NewName);
  // The text follows the name as long as it still equals the old one: \"Button1\" renamed to
  // \"OkButton\" changes its text too, while a text set by hand stays. During loading the text is
  // left to what is being read.
  if (FControlStyle.Contains(csSetCaption) && FText == old && !ComponentState().Contains(csLoading))
    SetText(NewName);
}

void TControl::SetText(const std::string& v) {
  if (v == FText) return;
  FText = v;
  Perform(CM_TEXTCHANGED);
}

// Runs the handlers at once and returns their Result, without going through the window handle, so
// windowless controls can be reached the same way.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m{Msg, WParam, LParam, 0};
  if (FWindowProc)
    FWindowProc(m);
  else
    WndProc(m);
  return m.Result;
}

void TControl::HandleButtonDown(TMessage& m, TMouseButton button, bool dbl) {
  TShiftState shift = KeysToShiftState(m.WParam);
  if (dbl) shift.Include(ssDouble);
  const TPoint p = LParamToPoint(m.LParam);
  // The double click is reported before MouseDown. It also arms FClicked below, so releasing the
  // button after a double click brings one more Click.
  if (dbl && button == mbLeft && FControlStyle.Contains(csClickEvents)) DblClick();
  if (button == mbLeft && FControlStyle.Contains(csClickEvents)) FClicked = true;
  MouseDown(button, shift, p.x, p.y);
}

void TControl::HandleButtonUp(TMessage& m, TMouseButton button) {
  const TPoint p = LParamToPoint(m.LParam);
  if (button == mbLeft && FClicked) {
    // Disarmed before Click runs, so a handler that lets another button release through does not
    // click twice for one press.
    FClicked = false;
    // A press that is dragged off the control and released outside makes no click, but MouseUp
    // still follows.
    if (PtInRect(ClientRect(), p)) Click();
  }
  MouseUp(button, KeysToShiftState(m.WParam), p.x, p.y);
}

void TControl::AutoPopupMenu(TPoint ClientPos) {
  TPopupMenu* menu = FPopupMenu;
  if (!menu || !menu->AutoPopup() || IsDestroying(this)) return;
  const TPoint at = ClientToScreen(ClientPos);
  // Set before the menu opens, so its handlers can tell which control it was opened for.
  menu->SetPopupComponent(this);
  menu->Popup(at.x, at.y);
}

void TControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_MOUSEMOVE: {
      const TPoint p = LParamToPoint(m.LParam);
      MouseMove(KeysToShiftState(m.WParam), p.x, p.y);
      break;
    }
    case WM_LBUTTONDOWN: HandleButtonDown(m, mbLeft, false); break;
    case WM_LBUTTONDBLCLK: HandleButtonDown(m, mbLeft, true); break;
    case WM_RBUTTONDOWN: HandleButtonDown(m, mbRight, false); break;
    case WM_RBUTTONDBLCLK: HandleButtonDown(m, mbRight, true); break;
    case WM_MBUTTONDOWN: HandleButtonDown(m, mbMiddle, false); break;
    case WM_MBUTTONDBLCLK: HandleButtonDown(m, mbMiddle, true); break;
    case WM_LBUTTONUP: HandleButtonUp(m, mbLeft); break;
    case WM_RBUTTONUP:
      HandleButtonUp(m, mbRight);
      AutoPopupMenu(LParamToPoint(m.LParam));
      break;
    case WM_MBUTTONUP: HandleButtonUp(m, mbMiddle); break;
    case WM_MOUSEWHEEL: {
      // The distance is a signed number in the high word: 0xFF88 must become -120 and not 65416,
      // or turning the wheel down would count as up.
      const int delta = static_cast<SmallInt>(HiWord(m.WParam));
      const TPoint screen = LParamToPoint(m.LParam);
      // The wheel position is in screen coordinates, so an unhandled message can go to the parent
      // unchanged, and so on upwards until one takes it or no parent is left.
      if (DoMouseWheel(KeysToShiftState(LoWord(m.WParam)), delta, screen))
        m.Result = 1;
      else if (FParent)
        m.Result = FParent->Perform(WM_MOUSEWHEEL, m.WParam, m.LParam);
      break;
    }
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED: Invalidate(); break;
    case CM_PARENTFONTCHANGED:
      if (FParentFont) SetParentFont(true);
      break;
    case CM_PARENTCOLORCHANGED:
      if (FParentColor && FParent) {
        // Writes the field directly, because SetColor would clear FParentColor and so end the link
        // this message serves.
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED);
      }
      break;
    case CM_PARENTSHOWHINTCHANGED:
      // Passing on only a real difference stops the message from running down branches where
      // nothing changes.
      if (FParentShowHint && FParent && FShowHint != FParent->ShowHint()) {
        FShowHint = FParent->ShowHint();
        Perform(CM_SHOWHINTCHANGED);
      }
      break;
    default: DefaultHandler(m); break;
  }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}
void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
void TControl::Resize() {
  if (OnResize) OnResize(this);
}

// OnMouseWheel is asked first, and the directional events get their turn if it leaves the move
// unhandled. A distance of 0 counts as up.
bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (handled) return true;
  return WheelDelta < 0 ? DoMouseWheelDown(Shift, MousePos) : DoMouseWheelUp(Shift, MousePos);
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
  return handled;
}

// A bare control has no surface to mark or paint; the windowed and graphic classes bring their own
// versions.
void TControl::Invalidate() {}
void TControl::Update() {}
void TControl::Repaint() {
  Invalidate();
  Update();
}

// Adds up the positions along the chain of parents: a control at (10, 20) in a parent at (100, 50)
// gets (110, 70). Without a parent, its own position is the origin.
TPoint TControl::ClientOrigin() const {
  TPoint p = FParent ? FParent->ClientOrigin() : TPoint{};
  return {p.x + FLeft, p.y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.x + o.x, p.y + o.y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.x - o.x, p.y - o.y};
}

namespace {

bool IsWindowed(const TControl* c) { return dynamic_cast<const TWinControl*>(c) != nullptr; }

// Windowless children come first in the list, windowed ones after: a section each.
std::pair<std::size_t, std::size_t> Section(const std::vector<TControl*>& list,
                                            std::size_t firstWindowed, const TControl* c) {
  // With five children of which two are windowless, the sections are [0, 2) and [2, 5); the second
  // number is one past the end, where a new front-most child goes.
  return IsWindowed(c) ? std::pair{firstWindowed, list.size()} : std::pair{std::size_t{0}, firstWindowed};
}

// Index of c in list, searched from the back; list.size() when absent.
template <class T>
std::size_t FindFromBack(const std::vector<T*>& list, const TControl* c) {
  // Tests before it decrements, so the unsigned index stops at 0 instead of wrapping round.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i] == c) return i;
  return list.size();
}

}  // namespace

// Front means the end of the control's own section, since later children are painted over earlier
// ones and found first by ControlAtPos. A windowless control therefore never passes a windowed
// one.
void TControl::BringToFront() {
  if (!FParent) return;
  // The section boundaries hold only in a sorted list, so a sort left over from loading must be
  // done first.
  FParent->OrderChildren();
  auto& list = FParent->FControls;
  const auto was = std::find(list.begin(), list.end(), this) - list.begin();
  list.erase(list.begin() + was);
  // The control is out of the list but still counted in FWindowless, hence the subtraction. With
  // windowless A and B and windowed C, bringing A forward leaves B, C, a boundary of 2 - 1 = 1,
  // and the result B, A, C.
  const auto place = Section(list, FParent->FWindowless - !IsWindowed(this), this).second;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
  // A control already in its place is not drawn again: a paint handler that brings its
  // control to the front would otherwise paint for ever.
  if (static_cast<std::ptrdiff_t>(place) != was) Invalidate();
}

void TControl::SendToBack() {
  if (!FParent) return;
  FParent->OrderChildren();
  auto& list = FParent->FControls;
  const auto was = std::find(list.begin(), list.end(), this) - list.begin();
  list.erase(list.begin() + was);
  // The start of the section: 0 for a windowless control, and right behind the windowless ones for
  // a windowed one.
  const auto place = Section(list, FParent->FWindowless - !IsWindowed(this), this).first;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
  // A control already in its place is not drawn again: a paint handler that brings its
  // control to the front would otherwise paint for ever.
  if (static_cast<std::ptrdiff_t>(place) != was) Invalidate();
}

void TControl::Show() { SetVisible(true); }
void TControl::Hide() { SetVisible(false); }

// Visible is not enough: the whole chain must be visible and end in a form, so a tree not yet
// placed in a form never shows.
bool TControl::Showing() const {
  if (!FVisible) return false;
  if (FParent) return FParent->Showing();
  return dynamic_cast<const TCustomForm*>(this) != nullptr;
}

// Climbs to the topmost control and returns it if it is a form, so a form without a parent returns
// itself and a loose tree gives nullptr.
TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->FParent) c = c->FParent;
  return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool v) {
  if (v)
    SetCaptureControl(this);
  else if (MouseCapture())
    SetCaptureControl(nullptr);
}

void TControl::SetParentComponent(TComponent* Value) {
  if (auto* w = dynamic_cast<TWinControl*>(Value)) SetParent(w);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

// ---- TWinControl -------------------------------------------------------------------------

KORVAN_PUBLISHED(TWinControl) {}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FSurface(std::make_unique<TBitmap>()) {
  // Messages sent to the handle take the same way as those of Perform, through the replaceable
  // window procedure first.
  FHandle = AllocateHWnd([this](TMessage& m) {
    if (WindowProc())
      WindowProc()(m);
    else
      WndProc(m);
  });
  State().Windows[FHandle] = this;
}

TWinControl::~TWinControl() {
  Destroying();
  // A parent frees the child controls it still holds, whoever owns them.
  while (!FControls.empty()) {
    TControl* c = FControls.back();
    Remove(c);
    // Cleared before the delete, so that ~TControl does not come back to this parent to be removed
    // a second time.
    c->FParent = nullptr;
    delete c;
  }
  controls_detail::ForgetControl(this);
  FPaintPending = false;
  if (CaretState().Owner == FHandle) DestroyCaret();  // the caret dies with its window
  // Out of the table before the handle is given back, so FindControl cannot return this control
  // for it; a handle still in the paint queue is then skipped.
  State().Windows.erase(FHandle);
  DeallocateHWnd(FHandle);
}

void TWinControl::Insert(TControl* c) {
  auto* w = dynamic_cast<TWinControl*>(c);
  // The tab list and the count are kept right even while loading, because OrderChildren later
  // sorts by the tab list.
  w ? FTabList.push_back(w) : void(++FWindowless);
  // While a form is read its children join at the end, and Loaded sorts the windowless ones
  // in front once: putting each into place would move all windowed ones every time.
  if (ComponentState().Contains(csLoading)) {
    FControls.push_back(c);
    FOrderPending = true;
    return;
  }
  OrderChildren();
  // The count already includes a new windowless child that is not in the list yet. With one there
  // before, FWindowless is 2, the boundary 2 - 1 = 1, and the newcomer goes in at index 1.
  auto range = Section(FControls, FWindowless - !w, c);
  FControls.insert(FControls.begin() + static_cast<std::ptrdiff_t>(range.second), c);
}

void TWinControl::OrderChildren() {
  if (!FOrderPending) return;
  FOrderPending = false;
  // The tab list knows the windowed children, also of one that is being destroyed.
  std::unordered_set<const TControl*> windowed(FTabList.begin(), FTabList.end());
  // The stable version keeps the order within both groups, which decides what lies over what.
  std::stable_partition(FControls.begin(), FControls.end(),
                        [&](const TControl* x) { return windowed.count(x) == 0; });
}

void TWinControl::Remove(TControl* c) {
  OrderChildren();
  // A child leaves from its destructor, where its class no longer tells which section it was
  // in; children leave mostly last added first, so the end of either section is looked at
  // before the whole list.
  const std::size_t n = FControls.size();
  std::size_t i = n;
  if (n > 0 && FControls[n - 1] == c)
    i = n - 1;
  else if (FWindowless > 0 && FControls[FWindowless - 1] == c)
    i = FWindowless - 1;
  else
    i = FindFromBack(FControls, c);
  if (i == n) return;
  FControls.erase(FControls.begin() + static_cast<std::ptrdiff_t>(i));
  // In the sorted list the position alone tells the kind, so a windowless child lowers the count
  // and a windowed one leaves the tab list below.
  if (i < FWindowless) {
    --FWindowless;
    return;
  }
  std::size_t t = FindFromBack(FTabList, c);
  if (t < FTabList.size()) FTabList.erase(FTabList.begin() + static_cast<std::ptrdiff_t>(t));
}

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FControls[Index];
}

void TWinControl::InsertControl(TControl* AControl) {
  if (AControl) AControl->SetParent(this);
}

void TWinControl::RemoveControl(TControl* AControl) {
  // A control that belongs to another parent is ignored.
  if (AControl && AControl->FParent == this) {
    // Windowless children leave their pixels on this surface.
    if (AControl->Visible()) Invalidate();
    Remove(AControl);
    AControl->FParent = nullptr;
    // Called with FParent already null, which makes a graphic control detach its canvas from this
    // surface.
    AControl->ParentSurfaceChanged();
    if (AControl->FAlign != alNone && !IsDestroying(this)) Realign();
  }
}

// A control counts as containing itself, since the walk starts at Control; nullptr gives false.
bool TWinControl::ContainsControl(const TControl* Control) const {
  for (const TControl* c = Control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled) const {
  // Goes from the back because the last child lies on top. Pos is in this control's client
  // coordinates, and just direct children are looked at.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && (AllowDisabled || c->Enabled()) && PtInRect(c->BoundsRect(), Pos)) return c;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  const std::vector<TControl*> children = FControls;  // a handler may reorder them
  for (TControl* c : children) {
    // An earlier handler may have removed or freed this child, so its pointer is used only after
    // it is found in the live list again.
    if (std::find(FControls.begin(), FControls.end(), c) == FControls.end()) continue;
    Message.Result = c->Perform(Message.Msg, Message.WParam, Message.LParam);
    if (Message.Result != 0) return;
  }
}

// Unlike Broadcast it ignores the results, so one child's answer does not keep the news from the
// others.
void TWinControl::NotifyControls(UINT Msg) {
  const std::vector<TControl*> children = FControls;
  for (TControl* c : children) c->Perform(Msg);
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (TControl* c : std::vector<TControl*>(FControls))
    if (c->Owner() == Root) Proc(c);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int v) {
  if (!Parent()) return;
  auto& list = Parent()->FTabList;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped after the control is taken out, so the highest place is the end of the shortened list:
  // among four controls, a request for 9 becomes 3, the last.
  v = std::clamp(v, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + v, this);
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = ParentForm();
  if (!form) return false;
  // A disabled or hidden parent blocks its children as well. The form itself is left out of the
  // test.
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return controls_detail::FocusedControl() == this; }

void TWinControl::SetFocus() {
  TCustomForm* form = ParentForm();
  if (!form) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  form->FocusControl(this);
}

// Puts each child right before its own descendants, so tabbing goes through a container's contents
// before its next sibling. Controls that cannot be reached by Tab are listed too.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int n = static_cast<int>(list.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (list[i] == CurControl) start = i;
  // An unknown or null CurControl starts one step outside the range: forwards from n - 1, so that
  // the first candidate is 0, and backwards from 0, so that it is n - 1.
  if (start < 0) start = GoForward ? n - 1 : 0;
  int i = start;
  for (int step = 0; step < n; ++step) {
    // Wraps at both ends; adding n keeps the backward remainder from turning negative, so from 0
    // in a list of 4 it goes to 3.
    i = GoForward ? (i + 1) % n : (i - 1 + n) % n;
    TWinControl* c = list[i];
    if (c == CurControl) break;
    if ((!CheckTabStop || c->TabStop()) && c->CanFocus()) return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop)) next->SetFocus();
}

void TWinControl::MarkPaintPending() {
  // One entry in the queue is enough however often the control is invalidated before it paints.
  if (FPaintPending) return;
  FPaintPending = true;
  State().PendingPaint.push_back(FHandle);
}

void TWinControl::InvalidateTree() {
  Invalidate();
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->InvalidateTree();
}

void TWinControl::Invalidate() {
  if (IsDestroying(this)) return;
  MarkPaintPending();
}

void TWinControl::Update() {
  // Paints at once and leaves the handle in the queue; PaintHandler clears the flag, so the queued
  // entry is passed over later.
  if (FPaintPending && Showing()) SendMessage(FHandle, WM_PAINT);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::BoundsChanged(bool Resized, TSize OldClient) {
  // A mere move leaves the surface, and so its contents, as they are.
  if (!Resized) return;
  const TRect client = ClientRect();
  // The surface comes first, then the canvases that draw on it, and after them the steps that move
  // children, which may already draw or measure.
  FSurface->SetSize(client.Width(), client.Height());
  SurfaceResized();
  for (TControl* c : FControls) c->ParentSurfaceChanged();
  Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(static_cast<Word>(client.Width()), static_cast<Word>(client.Height())));
  // Anchors run before alignment, so the aligned children are laid out last.
  ApplyAnchors(client.Width() - OldClient.cx, client.Height() - OldClient.cy);
  Realign();
  Invalidate();
}

// Children tied to the far edge follow it. With dx = 20, one anchored left and right grows 20
// wider, one anchored right only moves 20 to the right, and one without akRight stays. Aligned
// children are left to Realign, and during loading the bounds being read must stand.
void TWinControl::ApplyAnchors(int dx, int dy) {
  if ((dx == 0 && dy == 0) || ComponentState().Contains(csLoading)) return;
  for (TControl* c : std::vector<TControl*>(FControls)) {
    if (c->Align() != alNone) continue;
    const TAnchors a = c->Anchors();
    int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
    if (a.Contains(akRight)) (a.Contains(akLeft) ? w : l) += dx;
    if (a.Contains(akBottom)) (a.Contains(akTop) ? h : t) += dy;
    c->SetBounds(l, t, w, h);
  }
}

void TWinControl::Realign() {
  if (ComponentState().Contains(csLoading) || IsDestroying(this)) return;
  AlignNow();
}

void TWinControl::AlignNow() {
  if (FAlignLevel > 0 || FAligning) return;
  // Besides stopping a nested pass, the flag tells RequestAlign to ignore the SetBounds calls made
  // during this one.
  FAligning = true;
  TRect r = ClientRect();
  AdjustClientRect(r);
  AlignControls(nullptr, r);
  FAligning = false;
}

void TWinControl::EnableAlign() {
  // Disabling nests, so alignment runs again when the count falls from 1 to 0; a call at 0 does
  // nothing.
  if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  OrderChildren();
  // Calls AlignNow directly, past the loading test in Realign that put off the requests made so
  // far.
  AlignNow();
}

// Each pass cuts its strip off r and leaves the rest to the next. In 200 by 100, a top child 20
// high leaves 200 by 80, a left one 50 wide then gets 50 by 80, and the client child the remaining
// 150 by 80 at (50, 20).
void TWinControl::AlignControls(TControl*, TRect& r) {
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    for (TControl* c : FControls)
      if (c->Align() == align && c->Visible()) list.push_back(c);
    // Aligned controls keep the order of their positions along the edge they cling to.
    auto key = [align](const TControl* c) {
      switch (align) {
        case alTop: return c->Top();
        // Negated so that the child nearest the bottom edge sorts first: lower edges at 100 and 80
        // give -100 and -80, and the first is placed outermost.
        case alBottom: return -(c->Top() + c->Height());
        case alLeft: return c->Left();
        case alRight: return -(c->Left() + c->Width());
        default: return 0;
      }
    };
    std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
    for (TControl* c : list) {
      const int w = c->Width(), h = c->Height();
      switch (align) {
        case alTop:
          c->SetBounds(r.Left, r.Top, r.Width(), h);
          // Asks for the height again, since the control may have settled on another one than was
          // requested.
          r.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(r.Left, r.Bottom - h, r.Width(), h);
          r.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(r.Left, r.Top, w, r.Height());
          r.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(r.Right - w, r.Top, w, r.Height());
          r.Right -= c->Width();
          break;
        // Does not shrink r, so several client children get the same rectangle and lie over each
        // other.
        default: c->SetBounds(r.Left, r.Top, r.Width(), r.Height()); break;
      }
    }
  }
}

void TWinControl::PaintHandler() {
  // Cleared before painting, so an Invalidate from a paint handler queues the control anew instead
  // of being lost.
  FPaintPending = false;
  // An opaque control covers its area itself, so erasing is saved; otherwise the background must
  // go down before the control and its windowless children draw over it.
  if (!ControlStyle().Contains(csOpaque)) {
    TCanvas erase(FSurface.get());
    erase.Brush()->SetColor(Color());
    erase.FillRect(Rect(0, 0, FSurface->Width(), FSurface->Height()));
  }
  PaintWindow();
  PaintControls();
}

void TWinControl::PaintControls() {
  const TRect client = Rect(0, 0, FSurface->Width(), FSurface->Height());
  for (TControl* c : std::vector<TControl*>(FControls)) {
    // Windowed children paint on their own surfaces through the queue; the rest are drawn here in
    // list order, later ones on top.
    if (dynamic_cast<TWinControl*>(c) || !c->Visible()) continue;
    TRect r;
    if (IntersectRect(r, c->BoundsRect(), client)) c->Perform(WM_PAINT);
  }
}

// With KeyPreview the form sees the key first and can swallow it by setting it to 0, in which case
// the control never gets it. True means that the key is still unused.
bool TWinControl::DoKeyDown(Word& Key, TShiftState Shift) {
  TCustomForm* form = ParentForm();
  if (form && form != this && form->KeyPreview()) {
    form->KeyDown(Key, Shift);
    if (Key == 0) return false;
  }
  KeyDown(Key, Shift);
  return Key != 0;
}

// Takes the same way as DoKeyDown, form first, with a zero character as the sign that it was used
// up.
bool TWinControl::DoKeyPress(char& Key) {
  TCustomForm* form = ParentForm();
  if (form && form != this && form->KeyPreview()) {
    form->KeyPress(Key);
    if (Key == 0) return false;
  }
  KeyPress(Key);
  return Key != 0;
}

bool TWinControl::DoKeyUp(Word& Key, TShiftState Shift) {
  TCustomForm* form = ParentForm();
  if (form && form != this && form->KeyPreview()) {
    form->KeyUp(Key, Shift);
    if (Key == 0) return false;
  }
  KeyUp(Key, Shift);
  return Key != 0;
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
  // Only the focused control passes keys on: the form's preview and heirs that hand a key to
  // another control call KeyDown too.
  if (Key == 0 || !Focused() || WantsKey(Key, Shift)) return;
  // Shortcuts come before dialog keys. The zero tells WndProc that the key is used, so it is not
  // taken for a Tab and the message reports it as handled.
  if (DispatchShortCut(this, Key, Shift) || DispatchDialogKey(this, Key, Shift)) Key = 0;
}

// OnEnter and OnExit follow the focus within a form only, as the system's do: a form losing
// the activation keeps its control entered, and getting it back enters nothing anew.
void TWinControl::FocusGained() {
  // The form has got the activation back with this control still entered, so OnEnter must not fire
  // again.
  if (FEntered) return;
  if (TCustomForm* form = ParentForm(); form && form != this) {
    // The control entered before the form lost the activation is left now.
    TWinControl* old = nullptr;
    // A std::function because the search calls itself; it goes depth first and stops looking once
    // old is set.
    const std::function<void(TWinControl*)> find = [&](TWinControl* w) {
      for (TControl* c : w->FControls)
        if (auto* cw = dynamic_cast<TWinControl*>(c); cw && !old) {
          if (cw->FEntered) old = cw;
          else find(cw);
        }
    };
    find(form);
    if (old) {
      // Lowered before the handler runs, so a focus change made in there does not report the same
      // exit twice.
      old->FEntered = false;
      old->DoExit();
      if (controls_detail::FocusedControl() != this) return;  // the handler moved the focus
    }
  }
  // Set before OnEnter, so a handler that moves the focus on gets a matching OnExit for this
  // control.
  FEntered = true;
  DoEnter();
}

void TWinControl::FocusLost(HWND NewFocus) {
  if (!FEntered) return;
  TWinControl* next = NewFocus ? FindControl(NewFocus) : nullptr;
  // When the focus goes nowhere or to another form, the control stays entered, and FocusGained
  // settles it later.
  if (!next || next->ParentForm() != ParentForm()) return;
  FEntered = false;
  DoExit();
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}
void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

namespace {

TShiftState KeyShiftState() {
  TShiftState s;
  // GetKeyState sets the high bit of its signed result while a key is down, so a negative value
  // means pressed. VK_MENU is the Alt key.
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

}  // namespace

void TWinControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_PAINT: PaintHandler(); break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      Word key = static_cast<Word>(m.WParam);
      const TShiftState shift = KeyShiftState();
      // Tab moves the focus only if no handler used it up and the control does not want tabs for
      // itself; Shift reverses the direction.
      if (DoKeyDown(key, shift) && key == VK_TAB && !WantTabs()) {
        if (TCustomForm* form = ParentForm()) form->SelectNext(this, !shift.Contains(ssShift), true);
        key = 0;
      }
      // Hands the changed key back in the message, and a result of 1 tells the sender that it was
      // used up.
      m.WParam = key;
      m.Result = key == 0;
      break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      Word key = static_cast<Word>(m.WParam);
      DoKeyUp(key, KeyShiftState());
      m.WParam = key;
      break;
    }
    case WM_CHAR: {
      if (m.WParam > 0xFF) break;  // KeyPress sees single-byte characters only
      char c = static_cast<char>(m.WParam);
      DoKeyPress(c);
      // Through unsigned char, because a plain char may be signed and 0xE9 would otherwise come
      // back as a huge value.
      m.WParam = static_cast<unsigned char>(c);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Focus moves before the button is handled, so an OnMouseDown handler already finds the
      // control focused, and the control left has had its OnExit.
      if (FocusOnClick() && !Focused() && CanFocus()) SetFocus();
      TControl::WndProc(m);
      break;
    case WM_SETFOCUS:
      Invalidate();
      FocusGained();
      break;
    case WM_KILLFOCUS:
      Invalidate();
      // WParam carries the handle that gets the focus next, which FocusLost needs to tell a move
      // within the form from one out of it.
      FocusLost(static_cast<HWND>(m.WParam));
      break;
    case CM_DIALOGCHAR: m.Result = DialogChar(static_cast<Word>(m.WParam)) ? 1 : 0; break;
    case CM_FONTCHANGED:
      TControl::WndProc(m);
      // A child that follows the parent's font copies it and then sends CM_FONTCHANGED to itself,
      // which brings it here in turn, so the change runs down the tree and ends at children with a
      // font of their own. Colour and hints below spread the same way.
      NotifyControls(CM_PARENTFONTCHANGED);
      break;
    case CM_COLORCHANGED:
      TControl::WndProc(m);
      NotifyControls(CM_PARENTCOLORCHANGED);
      break;
    case CM_SHOWHINTCHANGED:
      TControl::WndProc(m);
      NotifyControls(CM_PARENTSHOWHINTCHANGED);
      break;
    default: TControl::WndProc(m); break;
  }
}

// ---- TCustomControl ----------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomControl) {}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>(Surface())) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow() {
  // Removes a clip region left from earlier drawing, which would otherwise cut off this paint.
  FCanvas->SelectClipRgn(nullptr);
  Paint();
}

// Binds the canvas to the surface again after its size has changed, before anything draws on it.
void TCustomControl::SurfaceResized() { FCanvas->Attach(Surface()); }

// ---- TGraphicControl ---------------------------------------------------------------------

KORVAN_PUBLISHED(TGraphicControl) {}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::ParentSurfaceChanged() {
  if (!Parent()) {
    // Without a parent there is no surface to draw on, and the old one may soon be gone.
    FCanvas->Detach();
    return;
  }
  TBitmap* surface = Parent()->Surface();
  TRect bounds;
  IntersectRect(bounds, BoundsRect(), Rect(0, 0, surface->Width(), surface->Height()));
  // Moves the origin to the control's corner, so Paint draws from (0, 0), and clips to the part
  // inside the parent: at Left 90 and 30 wide on a surface 100 wide, 10 columns remain.
  FCanvas->Attach(surface, {Left(), Top()}, &bounds);
}

void TGraphicControl::BoundsChanged(bool, TSize) {
  // The parent has to repaint both the place left behind and the new one, as the pixels are on its
  // surface.
  if (Parent()) Parent()->Invalidate();
  ParentSurfaceChanged();
}

void TGraphicControl::Invalidate() {
  // There is no repainting of this control alone: the parent erases its surface and draws its
  // windowless children anew.
  if (Parent() && !IsDestroying(this)) Parent()->Invalidate();
}

void TGraphicControl::Update() {
  if (Parent()) Parent()->Update();
}

void TGraphicControl::Repaint() {
  Invalidate();
  Update();
}

void TGraphicControl::WndProc(TMessage& m) {
  if (m.Msg == WM_PAINT) {
    // The canvas is bound anew for each paint, because Paint handlers may have changed its clip or
    // origin since the last one.
    ParentSurfaceChanged();  // also resets the clip
    Paint();
    return;
  }
  TControl::WndProc(m);
}

}  // namespace korvan
