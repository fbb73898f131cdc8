// The window table and the message queue of the GUI thread. Every window, visible or hidden, is
// an integer id in the table with a window procedure; messages are sent (synchronously, on the
// GUI thread) or posted (queued, from any thread) to an id. A message to a destroyed id is dropped.
#pragma once

#include <cstdint>
#include <functional>

#include "classlib/backend/messages.h"

namespace korvan {

using TWndMethod = std::function<void(TMessage&)>;

// A hidden window that hands every message to method; ids are never given out twice.
HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND window);
bool IsWindow(HWND window);

// Calls the window's procedure at once and returns its Result; 0 for an unknown window.
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message for the GUI thread; safe from any thread. False for an unknown window.
bool PostMessage(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

struct TMsg {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Takes the oldest posted message, if any.
bool PeekMessage(TMsg& msg);
// The mark of the next message to be posted.
std::uint64_t PostMark();
// As PeekMessage, but leaves a message another thread posted at or after Mark for a later pass,
// so that a thread posting without pause cannot hold a pass (and its painting) for ever.
bool PeekMessageBefore(TMsg& msg, std::uint64_t Mark);
// Hands a taken message to its window (dropped when the window is gone).
void DispatchMessage(const TMsg& msg);
bool HasPostedMessages();

// One pass of the message loop; the application installs its own (posted messages, paint
// phase, timers). The default pass dispatches the posted messages and the due timers.
using TLoopPass = std::function<void()>;
void SetLoopPass(TLoopPass pass);
void RunLoopPass();

// Blocks until there is work: a posted message, a due timer or a native event. On the manual
// clock a wait with nothing posted moves the clock to the next timer's due time instead.
void WaitForWork();

}  // namespace korvan
