// The multimedia timer service: events with millisecond periods whose callbacks run on a
// thread of the service, and the millisecond clock they are stamped with.
#pragma once

#include <cstdint>
#include <functional>

namespace korvan {

struct TIMECAPS {
  unsigned wPeriodMin = 1;
  unsigned wPeriodMax = 1000000;
};

constexpr unsigned TIME_ONESHOT = 0;
constexpr unsigned TIME_PERIODIC = 1;

// Runs on the service's thread, not on the GUI thread.
using TTimeCallback = std::function<void(unsigned Id)>;

class TMultimediaTimer {
 public:
  virtual ~TMultimediaTimer() = default;
  virtual TIMECAPS DevCaps() = 0;
  // A new event first due Delay ms from now; 0 when refused (Delay outside the caps).
  virtual unsigned SetEvent(unsigned Delay, unsigned Resolution, TTimeCallback Callback,
                            unsigned Flags) = 0;
  // Returns once the event's callback no longer runs; an unknown id does nothing.
  virtual void KillEvent(unsigned Id) = 0;
  // Milliseconds of the monotonic clock in 32 bits.
  virtual std::uint32_t Time() = 0;
};

// The service the components use; nullptr brings back the real one.
TMultimediaTimer& MultimediaTimer();
void SetMultimediaTimer(TMultimediaTimer* Timer);

// The real service: one thread per event, sleeping to absolute deadlines on CLOCK_MONOTONIC.
TMultimediaTimer& RealMultimediaTimer();

}  // namespace korvan
