// The reference most benchmark programs measure a control against: a plain copy of a whole
// surface of the control's size. Three ways of taking it: as a benchmark of its own (the name
// the ratios table refers to), as the fastest of copies timed after the measured steps, and
// timed in turn with each step.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "classlib/graphics/graphics.h"

namespace korvan::bench {

// One copy of a whole Width x Height surface onto another per iteration.
inline void PlainSurfaceCopy(benchmark::State& state, int Width, int Height) {
  TBitmap source(Width, Height), target(Width, Height);
  const TRect all = Rect(0, 0, Width, Height);
  for (auto _ : state) {
    target.Canvas()->CopyRect(all, source.Canvas(), all);
    benchmark::ClobberMemory();
  }
}

// Registers PlainSurfaceCopy of a Width x Height surface as the benchmark Name. Written at
// namespace scope where the program's BENCHMARK lines stand, it runs in its place among them:
//   [[maybe_unused]] auto* const kCopy = RegisterPlainSurfaceCopy(kWidth, kHeight);
// and takes the usual settings, e.g. ->Unit(benchmark::kMicrosecond).
inline benchmark::internal::Benchmark* RegisterPlainSurfaceCopy(
    int Width, int Height, const char* Name = "BM_PlainSurfaceCopy") {
  return benchmark::RegisterBenchmark(Name, [Width, Height](benchmark::State& state) {
    PlainSurfaceCopy(state, Width, Height);
  });
}

// Plain copies timed one at a time, each after an untimed one so that it runs on warm caches;
// the fastest is the reference, the copy least disturbed by other processes. A program takes
// them between its measured steps or after them (steps timed between copies, or even next to
// the copies' surfaces, can run several times slower than on their own).
class TCopyClock {
 public:
  TCopyClock(int Width, int Height)
      : FSource(Width, Height), FTarget(Width, Height), FAll(Rect(0, 0, Width, Height)) {}

  void Copy() {
    FTarget.Canvas()->CopyRect(FAll, FSource.Canvas(), FAll);
    auto t0 = std::chrono::steady_clock::now();
    FTarget.Canvas()->CopyRect(FAll, FSource.Canvas(), FAll);
    benchmark::ClobberMemory();
    FNanos = std::min(FNanos, std::chrono::duration<double, std::nano>(
                                  std::chrono::steady_clock::now() - t0)
                                  .count());
  }
  double Nanos() const { return FNanos; }

 private:
  TBitmap FSource, FTarget;
  TRect FAll;
  double FNanos = 1e18;
};

// Times Step against a plain copy of a Width x Height surface, the two taken in turn so that a
// busy machine slows both alike; reports the ratio as the counter "copies".
template <class F>
void MeasureAgainstCopy(benchmark::State& state, int Width, int Height, F Step) {
  using Clock = std::chrono::steady_clock;
  TBitmap source(Width, Height), target(Width, Height);
  const TRect all = Rect(0, 0, Width, Height);
  Clock::duration copies{}, steps{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    target.Canvas()->CopyRect(all, source.Canvas(), all);
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    Step();
    benchmark::ClobberMemory();
    steps += Clock::now() - t1;
    copies += t1 - t0;
  }
  state.counters["copies"] = std::chrono::duration<double>(steps).count() /
                             std::chrono::duration<double>(copies).count();
}

}  // namespace korvan::bench
