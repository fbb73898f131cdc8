/*
 * Provides the default back end, which keeps a record per window instead of showing one, and the
 * input state that the whole process shares. Input enters through the Deliver functions: mouse and
 * key events first update the table of held keys and buttons, then go to the installed sink with a
 * shift state built from that table. Without a sink the table is still kept up to date. Capture
 * and cursor clip are stored in the same object and passed on to the current back end. Only the
 * wake flag is guarded by a mutex, so other access from several threads needs outside ordering.
 */
#include "classlib/backend/backend.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace korvan {

struct THeadlessBackend::Impl {
  struct TWindow {
    bool Visible = false;
    std::string Title;
    int Presents = 0;
    int SystemMoves = 0;
    int ResizeEdge = 0;
  };
  std::map<HWND, TWindow> Windows;
  std::mutex WakeLock;
  std::condition_variable WakeCond;
  // Remembers a Wake that arrives while nobody waits, so the next WaitForEvents returns at once.
  // Guarded by WakeLock.
  bool WakePending = false;
};

THeadlessBackend::THeadlessBackend() : FImpl(std::make_unique<Impl>()) {}
THeadlessBackend::~THeadlessBackend() = default;

void THeadlessBackend::CreateNativeWindow(HWND form) { FImpl->Windows[form]; }
void THeadlessBackend::DestroyNativeWindow(HWND form) { FImpl->Windows.erase(form); }
// The index operator adds a record for a form not yet known, so the setters work without a prior
// CreateNativeWindow.
void THeadlessBackend::ShowNativeWindow(HWND form, bool visible) { FImpl->Windows[form].Visible = visible; }
void THeadlessBackend::SetNativeTitle(HWND form, const std::string& title) { FImpl->Windows[form].Title = title; }
void THeadlessBackend::SetNativeBounds(HWND, const TRect&) {}
void THeadlessBackend::Present(HWND form, const TPixelView&) { ++FImpl->Windows[form].Presents; }
void THeadlessBackend::StartSystemMove(HWND form) { ++FImpl->Windows[form].SystemMoves; }
void THeadlessBackend::StartSystemResize(HWND form, int edge) { FImpl->Windows[form].ResizeEdge = edge; }
void THeadlessBackend::SetNativeCapture(HWND) {}
void THeadlessBackend::SetNativeCursor(int) {}
void THeadlessBackend::ConfineCursor(const TRect*) {}

void THeadlessBackend::WaitForEvents(int timeoutMs) {
  std::unique_lock<std::mutex> g(FImpl->WakeLock);
  // Testing the flag makes the wait ignore spurious wake-ups.
  auto woken = [this] { return FImpl->WakePending; };
  if (timeoutMs < 0)
    FImpl->WakeCond.wait(g, woken);
  else
    FImpl->WakeCond.wait_for(g, std::chrono::milliseconds(timeoutMs), woken);
  // Cleared while the lock is still held; several Wake calls before one wait therefore count as
  // one.
  FImpl->WakePending = false;
}

void THeadlessBackend::Wake() {
  {
    // The flag is set under the lock, so a waiter cannot test it, miss the change and then fall
    // asleep. Notifying after the unlock spares the woken thread a wait for the mutex.
    std::lock_guard<std::mutex> g(FImpl->WakeLock);
    FImpl->WakePending = true;
  }
  FImpl->WakeCond.notify_all();
}

bool THeadlessBackend::IsNativeVisible(HWND form) const {
  // Uses find, as the queries below do, so that asking about an unknown form adds no record; such
  // a form counts as hidden.
  auto it = FImpl->Windows.find(form);
  return it != FImpl->Windows.end() && it->second.Visible;
}

std::string THeadlessBackend::NativeTitle(HWND form) const {
  auto it = FImpl->Windows.find(form);
  return it == FImpl->Windows.end() ? std::string() : it->second.Title;
}

int THeadlessBackend::PresentCount(HWND form) const {
  auto it = FImpl->Windows.find(form);
  return it == FImpl->Windows.end() ? 0 : it->second.Presents;
}

int THeadlessBackend::SystemMoveCount(HWND form) const {
  auto it = FImpl->Windows.find(form);
  return it == FImpl->Windows.end() ? 0 : it->second.SystemMoves;
}

int THeadlessBackend::SystemResizeEdge(HWND form) const {
  auto it = FImpl->Windows.find(form);
  return it == FImpl->Windows.end() ? 0 : it->second.ResizeEdge;
}

namespace {

struct TInputState {
  std::unique_ptr<TBackend> Current = std::make_unique<THeadlessBackend>();
  TInputSink* Sink = nullptr;
  // Indexed by virtual key code; mouse buttons share the table through their VK_ codes.
  std::array<bool, 256> KeysDown{};
  HWND Capture = 0;
  std::optional<TRect> Clip;
  TPoint CursorPos;
};

TInputState& State() {
  // Built on first use, so it is ready even for a call made during static initialisation in
  // another source file.
  static TInputState s;
  return s;
}

// Overwrites all three modifiers on each mouse or key event, so a modifier release that was never
// delivered is corrected by the next event.
void NoteModifiers(TShiftState modifiers) {
  auto& k = State().KeysDown;
  k[VK_SHIFT] = modifiers.Contains(ssShift);
  k[VK_CONTROL] = modifiers.Contains(ssCtrl);
  k[VK_MENU] = modifiers.Contains(ssAlt);
}

Word ButtonKey(TMouseButton b) {
  switch (b) {
    case mbRight: return VK_RBUTTON;
    case mbMiddle: return VK_MBUTTON;
    default: return VK_LBUTTON;
  }
}

TShiftState HeldState() {
  const auto& k = State().KeysDown;
  TShiftState s;
  if (k[VK_SHIFT]) s.Include(ssShift);
  if (k[VK_CONTROL]) s.Include(ssCtrl);
  if (k[VK_MENU]) s.Include(ssAlt);
  if (k[VK_LBUTTON]) s.Include(ssLeft);
  if (k[VK_RBUTTON]) s.Include(ssRight);
  if (k[VK_MBUTTON]) s.Include(ssMiddle);
  return s;
}

}  // namespace

TBackend& Backend() { return *State().Current; }

void SetBackend(std::unique_ptr<TBackend> backend) {
  // The replaced back end is destroyed here, so a reference obtained earlier from Backend() must
  // not be used afterwards.
  State().Current = backend ? std::move(backend) : std::make_unique<THeadlessBackend>();
}

void SetInputSink(TInputSink* sink) { State().Sink = sink; }

void DeliverMouse(HWND form, TMouseAction action, TMouseButton button, TShiftState modifiers, TPoint pos,
                  int wheelDelta) {
  NoteModifiers(modifiers);
  // The table changes before the sink is called: a right press with Ctrl held reports ssCtrl and
  // ssRight, its release only ssCtrl.
  if (action == maPress) State().KeysDown[ButtonKey(button)] = true;
  if (action == maRelease) State().KeysDown[ButtonKey(button)] = false;
  if (State().Sink) State().Sink->MouseInput(form, action, button, HeldState(), pos, wheelDelta);
}

void DeliverKey(HWND form, bool down, Word key, TShiftState modifiers) {
  NoteModifiers(modifiers);
  // Modifier keys are left to NoteModifiers, so the modifiers argument decides their state, not
  // down. The bound keeps larger key codes out of the table.
  if (key < 256 && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) State().KeysDown[key] = down;
  // Key events carry no mouse buttons: Ctrl with the left button held reports only ssCtrl.
  if (State().Sink) State().Sink->KeyInput(form, down, key, HeldState() - TShiftState{ssLeft, ssRight, ssMiddle});
}

void DeliverChar(HWND form, unsigned code) {
  if (State().Sink) State().Sink->CharInput(form, code);
}

void DeliverCloseRequest(HWND form) {
  if (State().Sink) State().Sink->CloseRequest(form);
}

void DeliverBoundsChanged(HWND form, const TRect& screenRect) {
  if (State().Sink) State().Sink->BoundsChanged(form, screenRect);
}

void DeliverActivation(HWND form, bool active) {
  if (State().Sink) State().Sink->ActivationChanged(form, active);
}

SmallInt GetKeyState(int virtKey) {
  if (virtKey < 0 || virtKey > 255) return 0;
  // -128 sets the sign bit, which is what callers test with < 0.
  return State().KeysDown[virtKey] ? static_cast<SmallInt>(-128) : 0;
}

// Clears held keys, capture and clip only; the sink, the back end and the last cursor position
// stay.
void ResetInputState() {
  auto& s = State();
  s.KeysDown.fill(false);
  s.Capture = 0;
  s.Clip.reset();
}

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s.Include(ssShift);
  if (keys & MK_CONTROL) s.Include(ssCtrl);
  if (keys & MK_LBUTTON) s.Include(ssLeft);
  if (keys & MK_RBUTTON) s.Include(ssRight);
  if (keys & MK_MBUTTON) s.Include(ssMiddle);
  // The MK_ flags used here have no bit for Alt, so it is read from the key table.
  // ShiftStateToKeys drops Alt for the same reason.
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

WPARAM ShiftStateToKeys(TShiftState shift) {
  WPARAM k = 0;
  if (shift.Contains(ssShift)) k |= MK_SHIFT;
  if (shift.Contains(ssCtrl)) k |= MK_CONTROL;
  if (shift.Contains(ssLeft)) k |= MK_LBUTTON;
  if (shift.Contains(ssRight)) k |= MK_RBUTTON;
  if (shift.Contains(ssMiddle)) k |= MK_MBUTTON;
  return k;
}

HWND SetCapture(HWND window) {
  HWND old = State().Capture;
  State().Capture = window;
  // The back end is told only of a real change, so repeated captures of one window cause no native
  // calls.
  if (old != window) Backend().SetNativeCapture(window);
  return old;
}

bool ReleaseCapture() {
  if (State().Capture != 0) {
    State().Capture = 0;
    Backend().SetNativeCapture(0);
  }
  return true;
}

HWND GetCapture() { return State().Capture; }

bool ClipCursor(const TRect* rect) {
  if (rect)
    State().Clip = *rect;
  else
    State().Clip.reset();
  Backend().ConfineCursor(rect);
  return true;
}

bool GetClipCursor(TRect& rect) {
  if (!State().Clip) return false;
  rect = *State().Clip;
  return true;
}

TPoint ClampToCursorClip(TPoint p) {
  const auto& clip = State().Clip;
  // An empty rectangle would give std::clamp an upper bound below the lower one, which is
  // undefined behaviour.
  if (!clip || clip->IsEmpty()) return p;
  // Right and Bottom lie just outside the rectangle, hence the - 1: with Left 10 and Right 20, x
  // 25 becomes 19.
  p.x = std::clamp(p.x, clip->Left, clip->Right - 1);
  p.y = std::clamp(p.y, clip->Top, clip->Bottom - 1);
  return p;
}

bool GetCursorPos(TPoint& pos) {
  pos = State().CursorPos;
  return true;
}

void NoteCursorPos(TPoint screenPos) { State().CursorPos = screenPos; }

}  // namespace korvan
