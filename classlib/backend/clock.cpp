/*
 * Runs the program's timers from one list, on the steady clock or on one moved by hand. SetTimer
 * adds an entry with a due time; DeliverDueTimers sends WM_TIMER or calls the proc for those that
 * are due and sets their next due time. AdvanceTime hops the manual clock from one due time to the
 * next and runs a loop pass at each. Switching clocks rewrites the due times to fit the new zero
 * point.
 */
#include "classlib/backend/clock.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "classlib/backend/msgloop.h"

namespace korvan {
namespace {

constexpr UINT kMinimumIntervalMs = 10;

struct TTimerEntry {
  UINT Id = 0;
  HWND Window = 0;
  UINT IdEvent = 0;
  UINT Interval = 0;
  std::int64_t Due = 0;
  std::uint64_t Seq = 0;  // creation order; a restart keeps it
  TTimerProc Proc;
};

struct TClockState {
  bool Manual = false;
  std::int64_t ManualNow = 0;
  std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
  std::vector<TTimerEntry> Timers;
  UINT NextId = 1;
  std::uint64_t NextSeq = 1;
  bool CreationFails = false;
};

TClockState& State() {
  static TClockState s;
  return s;
}

TTimerEntry* FindById(UINT id) {
  for (auto& t : State().Timers)
    if (t.Id == id) return &t;
  return nullptr;
}

TTimerEntry* FindByWindow(HWND w, UINT idEvent) {
  // Window 0 marks a proc timer; those must not match, since they all share the pair (0, 0).
  for (auto& t : State().Timers)
    if (t.Window == w && t.IdEvent == idEvent && t.Window != 0) return &t;
  return nullptr;
}

std::int64_t EarliestDue(bool& any) {
  any = false;
  std::int64_t best = 0;
  for (const auto& t : State().Timers) {
    if (!any || t.Due < best) best = t.Due;
    any = true;
  }
  return best;
}

UINT NewTimer(HWND w, UINT idEvent, UINT interval, TTimerProc proc) {
  auto& s = State();
  if (s.CreationFails) return 0;
  TTimerEntry t;
  t.Id = s.NextId++;
  // When the 32-bit counter wraps, 0 is skipped because SetTimer returns it for failure.
  if (s.NextId == 0) s.NextId = 1;
  t.Window = w;
  t.IdEvent = idEvent;
  t.Interval = std::max(interval, kMinimumIntervalMs);
  t.Due = ClockMs() + t.Interval;
  t.Seq = s.NextSeq++;
  t.Proc = std::move(proc);
  s.Timers.push_back(std::move(t));
  return s.Timers.back().Id;
}

}  // namespace

std::int64_t ClockMs() {
  auto& s = State();
  if (s.Manual) return s.ManualNow;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.Start)
      .count();
}

// Wraps to 0 after 2^32 ms, about 49.7 days.
LongWord GetTickCount() { return static_cast<LongWord>(ClockMs()); }

void UseManualClock() {
  auto& s = State();
  std::int64_t now = ClockMs();
  // Due times become the time left, as the manual clock starts at 0: due 1500 at time 1200 becomes
  // 300, and an overdue timer becomes 0.
  for (auto& t : s.Timers) t.Due = std::max<std::int64_t>(0, t.Due - now);
  s.Manual = true;
  s.ManualNow = 0;
}

void UseRealClock() {
  auto& s = State();
  if (!s.Manual) return;
  std::int64_t now = s.ManualNow;
  s.Manual = false;
  // Read only after Manual is cleared, or ClockMs would still return the manual time.
  std::int64_t real = ClockMs();
  for (auto& t : s.Timers) t.Due = real + std::max<std::int64_t>(0, t.Due - now);
}

bool IsManualClock() { return State().Manual; }

void AdvanceTime(int ms) {
  auto& s = State();
  if (!s.Manual || ms < 0) return;
  // With a 100 ms timer set at 0, advancing by 250 stops at 100 and 200 and ends at 250.
  const std::int64_t target = s.ManualNow + ms;
  for (;;) {
    bool any = false;
    std::int64_t due = EarliestDue(any);
    if (!any || due > target) break;
    // After StallTime a timer may be overdue; the max keeps the clock from running back to its due
    // time.
    s.ManualNow = std::max(s.ManualNow, due);
    RunLoopPass();
    // A pass that leaves timers due (one installed without timer delivery) must not stall us.
    due = EarliestDue(any);
    if (any && due <= s.ManualNow) DeliverDueTimers();
  }
  s.ManualNow = std::max(s.ManualNow, target);
  RunLoopPass();
}

void StallTime(int ms) {
  auto& s = State();
  if (s.Manual && ms > 0) s.ManualNow += ms;
}

UINT SetTimer(UINT intervalMs, TTimerProc proc) { return NewTimer(0, 0, intervalMs, std::move(proc)); }

bool KillTimer(UINT id) {
  auto& timers = State().Timers;
  auto it = std::find_if(timers.begin(), timers.end(), [id](const TTimerEntry& t) { return t.Id == id; });
  if (it == timers.end()) return false;
  timers.erase(it);
  return true;
}

UINT SetTimer(HWND window, UINT idEvent, UINT intervalMs) {
  if (!IsWindow(window)) return 0;
  if (State().CreationFails) return 0;
  if (auto* t = FindByWindow(window, idEvent)) {
    t->Interval = std::max(intervalMs, kMinimumIntervalMs);
    t->Due = ClockMs() + t->Interval;
    // Event 0 is reported as 1, since a plain 0 would read as failure.
    return idEvent == 0 ? 1 : idEvent;
  }
  return NewTimer(window, idEvent, intervalMs, nullptr) ? (idEvent == 0 ? 1 : idEvent) : 0;
}

bool KillTimer(HWND window, UINT idEvent) {
  auto* t = FindByWindow(window, idEvent);
  return t ? KillTimer(t->Id) : false;
}

void SetTimerCreationFails(bool fail) { State().CreationFails = fail; }

bool DeliverDueTimers() {
  auto& s = State();
  const std::int64_t now = ClockMs();
  struct TDue {
    UINT Id;
    std::int64_t Due;
    std::uint64_t Seq;
  };
  // Callbacks can add or erase timers and so move the entries, so the pass works from copied ids
  // and looks each one up again.
  std::vector<TDue> due;
  for (const auto& t : s.Timers)
    if (t.Due <= now) due.push_back({t.Id, t.Due, t.Seq});
  std::sort(due.begin(), due.end(),
            [](const TDue& a, const TDue& b) { return a.Due != b.Due ? a.Due < b.Due : a.Seq < b.Seq; });
  bool fired = false;
  for (const auto& d : due) {
    // A callback before this one may have killed, restarted or (nested) already fired it.
    TTimerEntry* t = FindById(d.Id);
    if (!t || t->Due > now) continue;
    // Counting from now drops missed periods: interval 100, due at 100, delivered at 350 gives one
    // tick and a next due time of 450. This comes before the callback so that a nested pass does
    // not fire the same tick again, and because t may dangle afterwards.
    t->Due = now + t->Interval;
    fired = true;
    if (t->Window != 0) {
      HWND w = t->Window;
      UINT idEvent = t->IdEvent;
      // A timer whose window is gone is removed here, when it next falls due.
      if (!IsWindow(w)) {
        KillTimer(d.Id);
        continue;
      }
      SendMessage(w, WM_TIMER, idEvent, 0);
    } else if (t->Proc) {
      TTimerProc proc = t->Proc;  // the callback may kill its own timer
      proc();
    }
  }
  return fired;
}

std::int64_t MsUntilNextTimer() {
  bool any = false;
  std::int64_t due = EarliestDue(any);
  if (!any) return -1;
  return std::max<std::int64_t>(0, due - ClockMs());
}

void KillAllTimers() { State().Timers.clear(); }

}  // namespace korvan
