// A multimedia timer that tests drive: Advance moves its clock and runs the callbacks that
// fall due, on the calling thread, in order of due time.
#pragma once

#include <map>
#include <mutex>

#include "os/mmtimer.h"

namespace korvan {

class TFakeMultimediaTimer : public TMultimediaTimer {
 public:
  struct TEvent {
    unsigned Delay = 0;
    unsigned Resolution = 0;
    unsigned Flags = 0;
    std::uint32_t Due = 0;
    TTimeCallback Callback;
  };

  TIMECAPS DevCaps() override { return Caps; }
  unsigned SetEvent(unsigned Delay, unsigned Resolution, TTimeCallback Callback, unsigned Flags) override {
    std::lock_guard l(FLock);
    ++SetCalls;
    if (Delay < Caps.wPeriodMin || Delay > Caps.wPeriodMax) return 0;
    FEvents[++FLastId] = {Delay, Resolution, Flags, FNow + Delay, std::move(Callback)};
    return FLastId;
  }
  void KillEvent(unsigned Id) override {
    std::lock_guard l(FLock);
    FEvents.erase(Id);
  }
  std::uint32_t Time() override { return FNow; }

  // Moves the clock by Ms, firing each due event at its due time.
  void Advance(unsigned Ms) {
    const std::uint32_t end = FNow + Ms;
    for (;;) {
      unsigned id = 0;
      TTimeCallback cb;
      {
        std::lock_guard l(FLock);
        for (auto& [i, e] : FEvents)
          if (e.Due <= end && (id == 0 || e.Due < FEvents[id].Due)) id = i;
        if (id == 0) break;
        TEvent& e = FEvents[id];
        FNow = e.Due;
        cb = e.Callback;
        if (e.Flags == TIME_PERIODIC)
          e.Due += e.Delay;
        else
          FEvents.erase(id);
      }
      cb(id);
    }
    FNow = end;
  }
  int Running() {
    std::lock_guard l(FLock);
    return static_cast<int>(FEvents.size());
  }
  // The one running event; a default record when none or several run.
  TEvent Only() {
    std::lock_guard l(FLock);
    return FEvents.size() == 1 ? FEvents.begin()->second : TEvent{};
  }

  TIMECAPS Caps{1, 1000000};
  int SetCalls = 0;

 private:
  std::mutex FLock;
  std::map<unsigned, TEvent> FEvents;
  unsigned FLastId = 0;
  std::uint32_t FNow = 0;
};

}  // namespace korvan
