#include "os/mmtimer.h"

#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace korvan {
namespace {

constexpr long kNs = 1000000000L;

timespec AddNs(timespec t, long long ns) {
  long long total = t.tv_nsec + ns;
  t.tv_sec += static_cast<time_t>(total / kNs);
  t.tv_nsec = static_cast<long>(total % kNs);
  return t;
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

class TRealTimer : public TMultimediaTimer {
 public:
  ~TRealTimer() override {
    std::map<unsigned, std::shared_ptr<TEvent>> all;
    {
      std::lock_guard l(FLock);
      all.swap(FEvents);
    }
    for (auto& [id, e] : all) Stop(*e);
  }

  TIMECAPS DevCaps() override { return {}; }

  unsigned SetEvent(unsigned Delay, unsigned Resolution, TTimeCallback Callback, unsigned Flags) override {
    const TIMECAPS caps = DevCaps();
    if (Delay < caps.wPeriodMin || Delay > caps.wPeriodMax || !Callback) return 0;
    auto e = std::make_shared<TEvent>();
    std::lock_guard l(FLock);
    const unsigned id = ++FLastId == 0 ? ++FLastId : FLastId;
    // The first deadline counts from this call, not from the thread's start, so the time a
    // new thread takes to run is not added to every tick.
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    e->Thread = std::thread([e, id, Delay, Flags, start, cb = std::move(Callback)] {
      Run(*e, id, Delay, Flags, start, cb);
    });
    FEvents[id] = e;
    (void)Resolution;
    return id;
  }

  void KillEvent(unsigned Id) override {
    std::shared_ptr<TEvent> e;
    {
      std::lock_guard l(FLock);
      auto it = FEvents.find(Id);
      if (it == FEvents.end()) return;
      e = it->second;
      FEvents.erase(it);
    }
    Stop(*e);
  }

  std::uint32_t Time() override {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(t.tv_nsec) / 1000000u);
  }

 private:
  struct TEvent {
    std::atomic<bool> Stopping{false};
    std::thread Thread;
  };

  static void Stop(TEvent& e) {
    e.Stopping = true;
    if (!e.Thread.joinable()) return;
    // A callback that kills its own event cannot wait for itself.
    if (e.Thread.get_id() == std::this_thread::get_id())
      e.Thread.detach();
    else
      e.Thread.join();
  }

  // Sleeps to absolute deadlines, so the period does not drift with the callback's time;
  // sleeps are cut into short slices so a kill is seen soon.
  static void Run(TEvent& e, unsigned id, unsigned delay, unsigned flags, timespec start,
                  const TTimeCallback& cb) {
    prctl(PR_SET_TIMERSLACK, 1UL);
    const long long period = static_cast<long long>(delay) * 1000000LL;
    constexpr long long kSlice = 20000000LL;
    timespec deadline = AddNs(start, period);
    while (!e.Stopping) {
      timespec now;
      clock_gettime(CLOCK_MONOTONIC, &now);
      timespec slice = AddNs(now, kSlice);
      if (Before(slice, deadline)) {
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &slice, nullptr);
        continue;
      }
      while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
      }
      if (e.Stopping) break;
      cb(id);
      if (flags != TIME_PERIODIC) break;
      deadline = AddNs(deadline, period);
      // Short delays are made up, so the mean period holds; after a long stall (the machine
      // suspended) the missed ticks are not fired in a burst.
      clock_gettime(CLOCK_MONOTONIC, &now);
      if (Before(AddNs(deadline, std::max(period * 50, 200000000LL)), now)) deadline = AddNs(now, period);
    }
  }

  std::mutex FLock;
  std::map<unsigned, std::shared_ptr<TEvent>> FEvents;
  unsigned FLastId = 0;
};

std::atomic<TMultimediaTimer*> gTimer{nullptr};

}  // namespace

TMultimediaTimer& RealMultimediaTimer() {
  static TRealTimer timer;
  return timer;
}

TMultimediaTimer& MultimediaTimer() {
  TMultimediaTimer* t = gTimer.load();
  return t ? *t : RealMultimediaTimer();
}

void SetMultimediaTimer(TMultimediaTimer* Timer) { gTimer = Timer; }

}  // namespace korvan
