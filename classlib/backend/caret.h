// The system caret of text controls: one per application, owned by a window, drawn by inverting
// a rectangle of the composed window image while shown and in the visible half of its blink.
// The blink runs on the application clock, so tests see it turn on and off as time advances.
#pragma once

#include "classlib/backend/messages.h"

namespace korvan {

// Shapes of CreateCaret: a solid block, or a grey one that inverts every other pixel.
constexpr int CARET_SOLID = 0;
constexpr int CARET_GRAY = 1;

// Makes window the caret's owner with a caret of the size (width 0: the border width); the
// caret starts hidden. Replaces a caret another window owns.
bool CreateCaret(HWND window, int shape, int width, int height);
bool DestroyCaret();
// Show and hide nest: the caret shows after as many ShowCaret calls as HideCaret calls plus one.
// False when window (0: the owner's) does not own the caret.
bool ShowCaret(HWND window);
bool HideCaret(HWND window);
// Position in the owner's client coordinates; the caret is visible at once after a move.
bool SetCaretPos(int x, int y);
bool GetCaretPos(TPoint& pos);
UINT GetCaretBlinkTime();
bool SetCaretBlinkTime(UINT ms);

struct TCaretState {
  HWND Owner = 0;
  TRect Rect;         // in the owner's client coordinates
  int Shape = CARET_SOLID;
  bool Drawn = false; // shown and in the visible half of the blink
};
// What the window images show of the caret now.
TCaretState CaretState();

}  // namespace korvan
