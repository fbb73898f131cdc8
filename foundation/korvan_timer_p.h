// Inside view of the shared tick for the foundation's own tests: the entries and the cycle
// counters, and the system timer's callback to run a tick at once.
#pragma once

#include "classlib/rtl/object.h"
#include "classlib/rtl/types.h"

namespace korvan::tick_internal {

struct TTimerRec {
  bool Busy = false;
  bool Enabled = false;
  int Id = 0;
  Word Reload = 0;  // timer: period in ticks; blinker: its phase
  Word Count = 0;   // timer: ticks left
  TNotifyEvent OnTick;
  bool Blinker = false;
  bool Removed = false;  // taken out of the list during a tick; never called or written again
};

// The entry with that id, nullptr when there is none.
const TTimerRec* FindEntry(int Id);
int EntryCount();
int TickPhase();
int NextBlinkPhase();
bool SysTimerRunning();
// The system timer's callback.
void TimerTick();

}  // namespace korvan::tick_internal
