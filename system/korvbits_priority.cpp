/*
 * Maps four priority class numbers onto the system's per-thread scheduling and reads them back.
 * SetPriority checks the number, keeps it and, outside the designer, hands it to SetPriorityClass,
 * which walks the threads of the process and applies a nice value or round-robin scheduling to
 * each. Reading goes through CurrentPriorityClass, which looks at the calling thread alone and
 * overwrites the kept value.
 */
#include "system/korvbits_priority.h"

#include <dirent.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"

namespace korvan {

namespace {
bool ValidClass(Word V) {
  return V == TKvProcPriority::kNormal || V == TKvProcPriority::kIdle || V == TKvProcPriority::kHigh ||
         V == TKvProcPriority::kRealTime;
}

// Nice values are per thread here: a change for the process goes to each of its threads.
bool ForEachThread(bool (*Apply)(pid_t, int), int Arg) {
  DIR* d = opendir("/proc/self/task");
  // Without the task list only the calling thread is changed, since the scheduling calls take id 0
  // as the caller.
  if (!d) return Apply(0, Arg);
  bool ok = true;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    // Apply stands before ok so that one refusal does not stop the remaining threads; a single
    // failure still makes the result false.
    ok = Apply(static_cast<pid_t>(std::atoi(e->d_name)), Arg) && ok;
  }
  closedir(d);
  return ok;
}

bool ApplyNice(pid_t Tid, int Nice) {
  sched_param sp{};
  // Nice values have no effect under real-time scheduling, so such a thread goes back to
  // SCHED_OTHER first, which demands a static priority of 0.
  if (sched_getscheduler(Tid) != SCHED_OTHER && sched_setscheduler(Tid, SCHED_OTHER, &sp) != 0) return false;
  return setpriority(PRIO_PROCESS, static_cast<id_t>(Tid), Nice) == 0;
}

bool ApplyRealTime(pid_t Tid, int) {
  sched_param sp{};
  sp.sched_priority = sched_get_priority_min(SCHED_RR);
  return sched_setscheduler(Tid, SCHED_RR, &sp) == 0;
}
}  // namespace

Word CurrentPriorityClass() {
  const int policy = sched_getscheduler(0);
  if (policy == SCHED_RR || policy == SCHED_FIFO) return TKvProcPriority::kRealTime;
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, 0);
  // Ranges rather than exact values: nice 19 reads as 64, -10 as 128, and everything from -4 to 9
  // as 32.
  if (nice >= 10) return TKvProcPriority::kIdle;
  if (nice <= -5) return TKvProcPriority::kHigh;
  return TKvProcPriority::kNormal;
}

bool SetPriorityClass(Word Class) {
  switch (Class) {
    case TKvProcPriority::kIdle: return ForEachThread(ApplyNice, 19);
    case TKvProcPriority::kHigh: return ForEachThread(ApplyNice, -10);
    case TKvProcPriority::kRealTime: return ForEachThread(ApplyRealTime, 0);
    default: return ForEachThread(ApplyNice, 0);
  }
}

KORVAN_PUBLISHED(TKvProcPriority) {
  p.Int("ProcessPriority", &TKvProcPriority::GetPriority, &TKvProcPriority::SetPriority);
}

TKvProcPriority::TKvProcPriority(TComponent* AOwner) : TComponent(AOwner) {}

Word TKvProcPriority::GetPriority() const {
  if (!ComponentState().Contains(csDesigning)) FPriority = CurrentPriorityClass();
  return FPriority;
}

void TKvProcPriority::SetPriority(Word Value) {
  if (!ValidClass(Value)) {
    MessageDlg("Priority should be within 32, 64, 128, 256", mtError, TMsgDlgButtons{mbRetry}, 0);
    Value = kNormal;
  }
  FPriority = Value;
  if (!ComponentState().Contains(csDesigning)) FResult = SetPriorityClass(Value);
}

void RegisterKorvBitsPriority() { RegisterClasses<TKvProcPriority>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKorvBitsPriority(), true);
}

}  // namespace korvan
