// The shared tick: one system timer of 55 ms drives all periodic work of the components through
// timer entries (called every N ticks) and blinker entries (called once per 7-tick cycle at their
// own phase). FoundationStart starts it, with the process-wide formats; TSmartTimer is its
// component form for applications and forms.
#pragma once

#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/rtl/object.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_types.h"

namespace korvan {

constexpr int kTickMs = 55;
constexpr int kBlinkCycle = 7;
// Periods are converted to ticks with this divisor (not kTickMs).
constexpr double kMsPerTickDivisor = 55.5;

// ---- Unit start and stop ------------------------------------------------------------------
// Starts the foundation: saves and sets the process-wide short date format ("dd.mm.yy") and
// decimal separator ("."), and starts the 55-ms system timer; raises EOutOfResources
// "no more timers" when it cannot be had. The application calls it before any component
// exists. Calls nest: only the first starts and only the matching last FoundationStop stops.
void FoundationStart();
// Stops the timer and frees all entries; the process-wide formats keep their values.
void FoundationStop();
bool FoundationStarted();

// Starts the foundation for its lifetime.
class TFoundationGuard {
 public:
  TFoundationGuard() { FoundationStart(); }
  ~TFoundationGuard() { FoundationStop(); }
  TFoundationGuard(const TFoundationGuard&) = delete;
  TFoundationGuard& operator=(const TFoundationGuard&) = delete;
};

// Raises EInvalidOperation when the foundation is not started; what needs the shared tick
// calls it so that a component made too early fails at once.
void RequireFoundation(const char* What);

// The formats in force when the foundation was (last) started.
extern std::string saveShortDate;
extern char saveDecimalSeparator;

// ---- Timer service ------------------------------------------------------------------------
// Entries are called on the GUI thread with Sender nullptr. Ids are unique among the entries
// present (highest + 1, 0 for an empty list); -1 is never an id. Unknown ids are ignored.
// A new timer entry, disabled until EnableTimer; -1 when no entry can be had.
int AddTimer(TNotifyEvent OnTick);
// A new blinker entry, enabled, with the next blink phase (0, 1, ..., 6, 0, ...).
int AddBlinker(TNotifyEvent OnTick);
// Arms the entry with Round(Ms / 55.5) ticks (at least 1) and enables it; 0 ms does nothing.
void EnableTimer(int Id, Word Ms);
void DisableTimer(int Id);
void RemoveTimer(int Id);

// ---- Auto-repeat --------------------------------------------------------------------------
// The repeat entry of a held key on the shared tick (keys, arrow buttons, thumbwheels, pads). The key takes its first step at the press and
// calls Start; its tick handler takes one more step and calls Next; the release calls Stop.
class TRepeatTimer {
 public:
  static constexpr int kFirstDelayMs = 500;
  static constexpr int kMinRepSpeed = 50;
  // Periods above 2000 ms are taken modulo this; 2001 gives 0, which keeps the last period.
  static constexpr int kRepSpeedModulus = 2001;

  explicit TRepeatTimer(TNotifyEvent OnTick);
  ~TRepeatTimer();
  TRepeatTimer(const TRepeatTimer&) = delete;
  TRepeatTimer& operator=(const TRepeatTimer&) = delete;

  // Arms the first repeat 500 ms on when RepSpeed is at least 50; false when it is not.
  bool Start(int RepSpeed);
  // Arms the following repeat, RepSpeed mod 2001 ms on.
  void Next(int RepSpeed);
  void Stop();
  int Id() const { return FTimerId; }

 private:
  int FTimerId = -1;
};

// ---- Smart timer --------------------------------------------------------------------------
// Non-visual component on the shared tick: ticking every Time ms, blinking with the shared
// blink cycle, or iterating Cycles calls and then stopping by itself.
class TSmartTimer : public TComponent {
  KORVAN_CLASS(TSmartTimer, TComponent)
 public:
  // Published, in stream order: TimerEvent, Time, TimerMode, Cycles (no stored defaults).
  explicit TSmartTimer(TComponent* AOwner);
  ~TSmartTimer() override;

  static constexpr Word kMinTime = 50;
  Word Time() const { return FTime; }
  void SetTime(Word Value);  // at least 50; re-arms a ticking entry
  TTimerMode TimerMode() const { return FTimerMode; }
  void SetTimerMode(TTimerMode Value);
  int Cycles() const { return FCycles; }
  void SetCycles(int Value) { FCycles = Value; }

  TTimerEvent TimerEvent;

 private:
  void ClearTimer();
  void TimerInt(TObject* Sender);

  int FTimerId = -1;
  Word FTime = kMinTime;
  int FCycles = 1;
  TTimerMode FTimerMode = tmStopped;
  // Lets TimerInt notice that the event handler destroyed this component.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace korvan
