// The shared tick service, the unit start and stop, and the smart timer.

#include "foundation/korvan_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer_p.h"

namespace korvan {

// Drives periodic callbacks from one system timer. Each of its ticks advances the blink phase,
// then walks a snapshot of the entry list and calls the entries that are due. Callers refer to
// entries by integer id, and the smart timer and the auto-repeat timer each own one such id, which
// they arm, disable and remove. Entries can be added only after FoundationStart; arming, disabling
// and removing without it do nothing.
bool BlinkHigh = false;
bool english = false;
TShortString<4> ZvorStr = "zvor";
std::string saveShortDate;
char saveDecimalSeparator = '.';

using tick_internal::TTimerRec;

namespace {

constexpr Word kFreshCount = 1000;

struct TTickService {
  // Shared so that a tick can hold the entries it visits while callbacks remove them.
  std::vector<std::shared_ptr<TTimerRec>> TimerList;
  int TickPhase = 0;
  int NextBlinkPhase = 0;
  UINT SysTimerId = 0;
  bool SysTimerRunning = false;
};

TTickService* Service = nullptr;
int StartCount = 0;

std::vector<std::shared_ptr<TTimerRec>>::iterator FindTimer(int Id) {
  auto& list = Service->TimerList;
  return std::find_if(list.begin(), list.end(), [Id](const auto& e) { return e->Id == Id; });
}

TTimerRec* Find(int Id) {
  if (!Service) return nullptr;
  auto it = FindTimer(Id);
  return it == Service->TimerList.end() ? nullptr : it->get();
}

// Highest id present plus 1, 0 for an empty list; -1 when the ids are used up.
int NextTimerId() {
  // Starting at -1 makes an empty list yield 0. Ids can come back: with 0, 1 and 2 present,
  // removing 2 makes the next id 2 again, so an owner must forget an id once it has removed it.
  int highest = -1;
  for (const auto& e : Service->TimerList) highest = std::max(highest, e->Id);
  return highest == std::numeric_limits<int>::max() ? -1 : highest + 1;
}

int AddEntry(TNotifyEvent OnTick) {
  RequireFoundation("the shared tick");
  int id = NextTimerId();
  if (id < 0) return -1;
  try {
    auto e = std::make_shared<TTimerRec>();
    e->Id = id;
    e->Reload = kFreshCount;
    e->Count = kFreshCount;
    e->OnTick = std::move(OnTick);
    Service->TimerList.push_back(std::move(e));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return id;
}

// Runs the entry's callback with Busy set; Busy is cleared even when the callback raises.
template <class AfterCall>
void CallEntry(TTimerRec& e, AfterCall after) {
  struct TBusyGuard {
    TTimerRec& E;
    AfterCall& After;
    ~TBusyGuard() {
      // A callback may remove its own entry. The snapshot in TimerTick still keeps the record
      // alive, and this test stops any further write to it.
      if (E.Removed) return;
      After();
      E.Busy = false;
    }
  };
  e.Busy = true;
  TBusyGuard guard{e, after};
  e.OnTick(nullptr);
}

void FreeTimers() {
  if (Service->SysTimerRunning) {
    KillTimer(Service->SysTimerId);
    Service->SysTimerRunning = false;
  }
  for (auto& e : Service->TimerList) e->Removed = true;
  Service->TimerList.clear();
}

}  // namespace

void RequireFoundation(const char* What) {
  if (!Service)
    throw EInvalidOperation(std::string(What) +
                            " needs the foundation: call FoundationStart before creating components");
}

void FoundationStart() {
  if (StartCount > 0) {
    ++StartCount;
    return;
  }
  TFormatSettings& fs = FormatSettings();
  saveShortDate = fs.ShortDateFormat;
  saveDecimalSeparator = fs.DecimalSeparator;
  fs.ShortDateFormat = "dd.mm.yy";
  fs.DecimalSeparator = '.';

  auto service = std::make_unique<TTickService>();
  service->SysTimerId = SetTimer(kTickMs, [] { tick_internal::TimerTick(); });
  service->SysTimerRunning = service->SysTimerId != 0;
  if (!service->SysTimerRunning) throw EOutOfResources("no more timers");
  BlinkHigh = false;
  Service = service.release();
  StartCount = 1;
}

void FoundationStop() {
  if (StartCount == 0) return;
  if (--StartCount > 0) return;
  FreeTimers();
  delete Service;
  Service = nullptr;
}

bool FoundationStarted() { return Service != nullptr; }

int AddTimer(TNotifyEvent OnTick) { return AddEntry(std::move(OnTick)); }

int AddBlinker(TNotifyEvent OnTick) {
  int id = AddEntry(std::move(OnTick));
  if (TTimerRec* e = Find(id)) {
    e->Blinker = true;
    e->Enabled = true;
    // For a blinker Reload is a phase, not a period. Successive blinkers take 0 to 6 in turn,
    // which spreads their calls over the ticks of the cycle.
    e->Reload = static_cast<Word>(Service->NextBlinkPhase);
    Service->NextBlinkPhase = (Service->NextBlinkPhase + 1) % kBlinkCycle;
  }
  return id;
}

void EnableTimer(int Id, Word Ms) {
  if (Ms == 0) return;
  TTimerRec* e = Find(Id);
  if (!e) return;
  // 500 ms gives 500 / 55.5 = 9.01, so 9 ticks; 20 ms gives 0.36, which rounds to 0 and is raised
  // to 1. Reload and Count are both set, so arming a running entry restarts its period.
  auto ticks = static_cast<Word>(Round(Ms / kMsPerTickDivisor));
  if (ticks == 0) ticks = 1;
  e->Reload = ticks;
  e->Count = ticks;
  e->Enabled = true;
}

void DisableTimer(int Id) {
  if (TTimerRec* e = Find(Id)) e->Enabled = false;
}

void RemoveTimer(int Id) {
  if (!Service) return;
  auto it = FindTimer(Id);
  if (it == Service->TimerList.end()) return;
  (*it)->Removed = true;
  Service->TimerList.erase(it);
}

namespace tick_internal {

const TTimerRec* FindEntry(int Id) { return Find(Id); }
int EntryCount() { return Service ? static_cast<int>(Service->TimerList.size()) : 0; }
int TickPhase() { return Service ? Service->TickPhase : 0; }
int NextBlinkPhase() { return Service ? Service->NextBlinkPhase : 0; }
bool SysTimerRunning() { return Service && Service->SysTimerRunning; }

void TimerTick() {
  if (!Service) return;
  // The flip comes before the callbacks, so those of the same tick already see the new BlinkHigh.
  // A blinker with phase 3 is due on ticks 3, 10, 17 and so on after the start.
  if (++Service->TickPhase >= kBlinkCycle) {
    Service->TickPhase = 0;
    BlinkHigh = !BlinkHigh;
  }
  // Copied because a callback may stop the foundation and delete Service; once the snapshot is
  // taken, the loop reads only locals.
  const int phase = Service->TickPhase;
  // Entries added during this tick wait for the next one; removed ones are skipped.
  const auto snapshot = Service->TimerList;
  for (const auto& entry : snapshot) {
    TTimerRec& e = *entry;
    if (e.Removed || !e.Enabled || !e.OnTick) continue;
    if (e.Blinker) {
      if (e.Reload == phase && !e.Busy) CallEntry(e, [] {});
      continue;
    }
    if (e.Count > 0) --e.Count;
    if (e.Count > 0) continue;
    if (e.Busy) {
      e.Count = 1;  // still running further up the stack: try again next tick
      continue;
    }
    // The period is read after the call, so a callback may re-arm its own entry.
    CallEntry(e, [&e] { e.Count = e.Reload; });
  }
}

}  // namespace tick_internal

// ---- TSmartTimer ----------------------------------------------------------------------------

KORVAN_PUBLISHED(TSmartTimer) {
  p.Event("TimerEvent", &TSmartTimer::TimerEvent);
  p.Int("Time", &TSmartTimer::Time, &TSmartTimer::SetTime);
  p.Enum("TimerMode", &TSmartTimer::TimerMode, &TSmartTimer::SetTimerMode);
  p.Int("Cycles", &TSmartTimer::Cycles, &TSmartTimer::SetCycles);
}

[[maybe_unused]] const bool kSmartTimerRegistered = (RegisterClass<TSmartTimer>(), true);

TSmartTimer::TSmartTimer(TComponent* AOwner) : TComponent(AOwner) {
  RequireFoundation("TSmartTimer");
}

TSmartTimer::~TSmartTimer() {
  *FAlive = false;
  // The entry's callback holds a plain pointer to this object, so the entry must not outlive it.
  if (FTimerId != -1) RemoveTimer(FTimerId);
}

void TSmartTimer::SetTime(Word Value) {
  Value = std::max(Value, kMinTime);
  if (Value == FTime) return;
  FTime = Value;
  // Only tmTicking is re-armed, with a full new period. While iterating, the new time is just
  // stored and applies when a timed mode is next entered.
  if (FTimerId != -1 && FTimerMode == tmTicking) EnableTimer(FTimerId, FTime);
}

// Setting the current mode again does nothing, so it does not restart a running iteration. A
// change to a running mode replaces the entry, even from inside the event handler; tmStopped only
// disables it and keeps the id.
void TSmartTimer::SetTimerMode(TTimerMode Value) {
  if (Value == FTimerMode) return;
  FTimerMode = Value;
  auto callback = [this](TObject* Sender) { TimerInt(Sender); };
  switch (Value) {
    case tmStopped:
      if (FTimerId != -1) DisableTimer(FTimerId);
      break;
    case tmTicking:
    case tmIterate:
      ClearTimer();
      FTimerId = AddTimer(callback);
      EnableTimer(FTimerId, FTime);
      break;
    case tmBlinking:
      ClearTimer();
      FTimerId = AddBlinker(callback);
      break;
  }
}

void TSmartTimer::ClearTimer() {
  if (FTimerId == -1) return;
  DisableTimer(FTimerId);
  RemoveTimer(FTimerId);
  FTimerId = -1;
}

// The count drops before the event, so with Cycles 3 the handler reads 2, 1, 0 and the timer stops
// after the third call. Cycles of 0 or less still gives one call. The count is tested again after
// the event, so a handler that raises Cycles keeps the iteration going.
void TSmartTimer::TimerInt(TObject*) {
  // Cycles is written freely; the count saturates rather than overflow below the lowest value.
  if (FTimerMode == tmIterate && FCycles > std::numeric_limits<int>::min()) --FCycles;
  if (TimerEvent) {
    std::shared_ptr<bool> alive = FAlive;
    TTimerEvent event = TimerEvent;  // the handler may reassign the event
    event(this, BlinkHigh);
    if (!*alive) return;  // the handler freed this timer
  }
  if (FTimerMode == tmIterate && FCycles <= 0) {
    FCycles = 0;
    DisableTimer(FTimerId);
    FTimerMode = tmStopped;
  }
}

// ---- Auto-repeat ----------------------------------------------------------------------------

TRepeatTimer::TRepeatTimer(TNotifyEvent OnTick) : FTimerId(AddTimer(std::move(OnTick))) {}

TRepeatTimer::~TRepeatTimer() { RemoveTimer(FTimerId); }

bool TRepeatTimer::Start(int RepSpeed) {
  if (RepSpeed < kMinRepSpeed) return false;
  EnableTimer(FTimerId, kFirstDelayMs);
  return true;
}

// A RepSpeed of 2500 becomes 499 ms, which is 9 ticks. A negative one becomes 0, which EnableTimer
// ignores, so the period already set, such as the first delay, stays in force.
void TRepeatTimer::Next(int RepSpeed) {
  EnableTimer(FTimerId, static_cast<Word>(std::max(RepSpeed, 0) % kRepSpeedModulus));
}

void TRepeatTimer::Stop() { DisableTimer(FTimerId); }

}  // namespace korvan
