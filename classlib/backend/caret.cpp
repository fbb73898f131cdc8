/*
 * Keeps the application's one caret in a function-local static and works out what of it is to be
 * seen. Creating it leaves it hidden at level 1, showing and hiding move that level, and a clock
 * timer flips the blink phase. CaretState joins owner, level and phase into one answer.
 */
#include "classlib/backend/caret.h"

#include "classlib/backend/clock.h"
#include "classlib/backend/metrics.h"
#include "classlib/backend/msgloop.h"

namespace korvan {
namespace {

constexpr UINT kDefaultBlinkMs = 530;

struct TCaret {
  HWND Owner = 0;
  int Shape = CARET_SOLID;
  int Width = 0;
  int Height = 0;
  TPoint Pos;
  int HideLevel = 0;
  bool Phase = true;
  UINT Timer = 0;
  UINT BlinkMs = kDefaultBlinkMs;
};

TCaret& Caret() {
  static TCaret c;
  return c;
}

void StopBlink() {
  auto& c = Caret();
  if (c.Timer) KillTimer(c.Timer);
  c.Timer = 0;
}

// A move or a show starts the blink afresh with the caret on.
void RestartBlink() {
  auto& c = Caret();
  StopBlink();
  c.Phase = true;
  // Without an owner the old timer just stays stopped. With one, the timer runs even while the
  // caret is hidden; if SetTimer fails and returns 0, the phase stays on.
  if (c.Owner == 0) return;
  c.Timer = SetTimer(c.BlinkMs, [] { Caret().Phase = !Caret().Phase; });
}

bool Owns(HWND window) {
  const auto& c = Caret();
  // Window 0 stands for whichever window owns the caret, and an owner that is no longer a window
  // counts as none.
  return c.Owner != 0 && (window == 0 || window == c.Owner) && IsWindow(c.Owner);
}

}  // namespace

bool CreateCaret(HWND window, int shape, int width, int height) {
  if (!IsWindow(window)) return false;
  auto& c = Caret();
  StopBlink();
  c.Owner = window;
  c.Shape = shape;
  c.Width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  c.Height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  c.Pos = {};
  c.HideLevel = 1;
  RestartBlink();
  return true;
}

bool DestroyCaret() {
  auto& c = Caret();
  if (c.Owner == 0) return false;
  StopBlink();
  // The blink time outlives the caret, while the rest returns to its defaults.
  const UINT blink = c.BlinkMs;
  c = TCaret{};
  c.BlinkMs = blink;
  return true;
}

bool ShowCaret(HWND window) {
  if (!Owns(window)) return false;
  auto& c = Caret();
  // The level stops at 0, so extra shows do not add up: create, hide, show, show runs 1, 2, 1, 0.
  if (c.HideLevel > 0 && --c.HideLevel == 0) RestartBlink();
  return true;
}

bool HideCaret(HWND window) {
  if (!Owns(window)) return false;
  ++Caret().HideLevel;
  return true;
}

bool SetCaretPos(int x, int y) {
  if (!Owns(0)) return false;
  Caret().Pos = {x, y};
  RestartBlink();
  return true;
}

bool GetCaretPos(TPoint& pos) {
  if (!Owns(0)) return false;
  pos = Caret().Pos;
  return true;
}

UINT GetCaretBlinkTime() { return Caret().BlinkMs; }

bool SetCaretBlinkTime(UINT ms) {
  if (ms == 0) return false;
  Caret().BlinkMs = ms;
  if (Caret().Timer) RestartBlink();
  return true;
}

TCaretState CaretState() {
  const auto& c = Caret();
  TCaretState s;
  if (!Owns(0)) return s;
  s.Owner = c.Owner;
  s.Rect = Bounds(c.Pos.x, c.Pos.y, c.Width, c.Height);
  s.Shape = c.Shape;
  s.Drawn = c.HideLevel == 0 && c.Phase;
  return s;
}

}  // namespace korvan
