// The application clock and the system timers. Programs run on the real clock; tests switch to
// a manual clock and advance it, so every timer fires in a fixed order without sleeping.
#pragma once

#include <cstdint>
#include <functional>

#include "classlib/backend/messages.h"

namespace korvan {

// Milliseconds on the application clock since it started (or since the manual clock was reset).
std::int64_t ClockMs();
// The system's tick count: the application clock in 32 bits.
LongWord GetTickCount();

// Switches to a manual clock standing at 0 ms; every timer already set keeps its period.
void UseManualClock();
void UseRealClock();
bool IsManualClock();

// Manual clock: moves the clock forward by ms in steps, stopping at each timer's due time and
// running one pass of the message loop there, so each timer fires once per period in order of
// due time, then of creation. Ends with one pass at the target time.
void AdvanceTime(int ms);
// Manual clock: time passes as in a blocked loop; nothing is delivered. The next pass of the
// loop delivers one tick per due timer, however many periods went by.
void StallTime(int ms);

using TTimerProc = std::function<void()>;

// A periodic timer calling proc on the GUI thread from the message loop; ticks are coalesced,
// never queued. Returns the timer's id, or 0 when no timer can be had. Intervals below 10 ms
// run at 10 ms.
UINT SetTimer(UINT intervalMs, TTimerProc proc);
bool KillTimer(UINT id);
// A window timer: WM_TIMER with WParam = idEvent sent to the window; setting an existing
// (window, idEvent) again restarts it. Returns idEvent, or 0 on failure.
UINT SetTimer(HWND window, UINT idEvent, UINT intervalMs);
bool KillTimer(HWND window, UINT idEvent);

// Test hook: while set, every SetTimer fails (returns 0).
void SetTimerCreationFails(bool fail);

// The loop's side: delivers every timer that is due now, each at most once, in order of due
// time and creation. Returns true when one fired.
bool DeliverDueTimers();
// Milliseconds until the next timer falls due (0 when one is due), or -1 without timers.
std::int64_t MsUntilNextTimer();
// Removes every timer; the application does this when it ends, tests between cases.
void KillAllTimers();

}  // namespace korvan
