// Unit Korvmisc, the precision timer TPrecTimer: a millisecond timer on the multimedia timer
// service. The service calls back on its own thread; the callback only posts the time to a
// hidden window, and OnTimer runs on the GUI thread from the message loop.
#pragma once

#include <cstdint>
#include <functional>

#include "classlib/backend/messages.h"
#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "os/mmtimer.h"

namespace korvan {

using TPrecTimerEvent = std::function<void(TObject* Sender, std::uint32_t Time)>;

class TPrecTimer : public TComponent {
  KORVAN_CLASS(TPrecTimer, TComponent)

 public:
  static constexpr UINT kTimerMessage = 0x1400;

  // Published: Interval, Resolution, Periodic, Enabled, OnTimer.
  explicit TPrecTimer(TComponent* AOwner);
  ~TPrecTimer() override;

  unsigned Interval() const { return FInterval; }
  // A changed value within the service's periods; while a form is read, any value.
  void SetInterval(unsigned Value);
  unsigned Resolution() const { return FResolution; }
  // A changed value not above Interval.
  void SetResolution(unsigned Value);
  bool Periodic() const { return FPeriodic; }
  void SetPeriodic(bool Value);
  // False stops the timer, True starts it.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  // Kills a running event and, when enabled, sets a new one (not in the designer).
  void UpdateTimer();
  bool Running() const { return FTimerId != 0; }
  HWND Handle() const { return FHandle; }

  TPrecTimerEvent OnTimer;

 protected:
  virtual void DoOnTimer(std::uint32_t Time);
  void WndProc(TMessage& Message);
  // A form whose timer keeps the default Interval starts it here.
  void Loaded() override;

 private:
  void Kill();
  HWND FHandle = 0;
  TIMECAPS FCaps;
  bool FEnabled = true;
  unsigned FInterval = 1000;
  unsigned FResolution = 1;
  bool FPeriodic = true;
  unsigned FTimerId = 0;
};

}  // namespace korvan
