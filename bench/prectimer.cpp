// Lateness of the multimedia timer service at a 1 ms period: each tick's time against its
// ideal deadline (start + n periods), over 10 seconds. Prints the mean and the worst
// lateness and the mean as a share of the period; nothing is asserted.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "os/mmtimer.h"

namespace korvan {
namespace {

long long NowNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void BM_PrecTimerLateness1ms(benchmark::State& state) {
  constexpr unsigned kPeriodMs = 1;
  const int seconds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<long long> stamps;
    stamps.reserve(static_cast<std::size_t>(seconds) * 1200);
    std::atomic<bool> full{false};
    const long long start = NowNs();
    const unsigned id = RealMultimediaTimer().SetEvent(kPeriodMs, 1, [&](unsigned) {
      if (stamps.size() < stamps.capacity()) stamps.push_back(NowNs());
      else full = true;
    }, TIME_PERIODIC);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    RealMultimediaTimer().KillEvent(id);
    double sum = 0, worst = 0;
    for (std::size_t n = 0; n < stamps.size(); ++n) {
      const double late = (stamps[n] - start - static_cast<long long>(n + 1) * 1000000LL) / 1e6;
      sum += late;
      worst = std::max(worst, late);
    }
    const double mean = stamps.empty() ? 0 : sum / static_cast<double>(stamps.size());
    state.counters["ticks"] = static_cast<double>(stamps.size());
    state.counters["mean_late_ms"] = mean;
    state.counters["worst_late_ms"] = worst;
    state.counters["mean_per_period"] = mean / kPeriodMs;
    std::printf("1 ms period over %d s: %zu ticks, mean lateness %.3f ms, worst %.3f ms\n", seconds,
                stamps.size(), mean, worst);
  }
}
BENCHMARK(BM_PrecTimerLateness1ms)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvan

BENCHMARK_MAIN();
