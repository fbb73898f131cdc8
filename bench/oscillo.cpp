// Cost of the oscilloscope against a plain copy of its surface: recording and drawing a sweep of
// four channels of 2000 samples (sweeps per second, and heap allocations per recorded sample,
// which must be 0), one full repaint of a 600 x 400 scope with four full channels, and the
// 600 x 400 surface copy both are measured in.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "bench/surface_copy.h"
#include "bench/alloc_count.h"
#include "charts/oscillo.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kSamples = 2000;

class TBenchScope : public TOscillo {
 public:
  using TOscillo::TOscillo;
  using TOscillo::Paint;
};

Single Wave(int c, int i) {
  double t = i / 1000.0;
  switch (c) {
    case 0: return Single(3000 * std::sin(2 * M_PI * 5 * t));
    case 1: return Single(1500 * std::cos(2 * M_PI * 3 * t) + 1000);
    case 2: return Single((i / 100) % 2 ? 2000 : -2000);
    default: return Single(4000 * std::fmod(t * 4, 1.0) - 3500);
  }
}

struct TScopeRig {
  TFoundationGuard Foundation;
  TBenchScope Scope{nullptr};
  TScopeRig() {
    Scope.SetBounds(0, 0, kWidth, kHeight);
    Scope.SetJoined(true);
    Scope.SetBufferLen(kSamples);
    Scope.Paint();
  }
  void Sweep() {
    Scope.SetRecStart(true);
    for (int i = 0; i < kSamples; ++i) Scope.SetBuffer(Wave(0, i), Wave(1, i), Wave(2, i), Wave(3, i));
  }
};

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kWidth, kHeight);

// Each iteration starts a recording and pushes one sweep of 2000 samples of four channels.
// Allocations are counted over the samples before the last, whose buffer-full step refreshes.
// Argument 1 records with GraphMode gmNone: the scope's own path without the canvas.
// Argument 2 draws dots: the scope's drawing path with pixel writes in place of the lines.
void BM_RecordSweep(benchmark::State& state) {
  TScopeRig rig;
  if (state.range(0) == 1) rig.Scope.SetGraphMode(osGraphMode::gmNone);
  if (state.range(0) == 2) rig.Scope.SetJoined(false);
  long samples = 0, allocations = 0;
  for (auto _ : state) {
    rig.Scope.SetRecStart(true);
    long before = gAllocations.load();
    for (int i = 0; i + 1 < kSamples; ++i)
      rig.Scope.SetBuffer(Wave(0, i), Wave(1, i), Wave(2, i), Wave(3, i));
    allocations += gAllocations.load() - before;
    samples += kSamples - 1;
    rig.Scope.SetBuffer(0, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.counters["sweeps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/sample"] = double(allocations) / double(samples);
}
BENCHMARK(BM_RecordSweep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  TScopeRig rig;
  rig.Sweep();
  for (auto _ : state) {
    rig.Scope.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// The part of the repaint that is the scope's own: grid, four channels, the readouts and the
// size bar; no frame or head bar.
// Argument 0: an empty buffer, so only the background and the grid are drawn.
void BM_DisplayRefresh(benchmark::State& state) {
  TScopeRig rig;
  if (state.range(0)) rig.Sweep();
  for (auto _ : state) {
    rig.Scope.DispRefresh();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DisplayRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame base's share: bevels, border and background of a 600 x 400 control.
void BM_FramePaint(benchmark::State& state) {
  TFoundationGuard foundation;
  struct TFrame : TRahmen {
    using TRahmen::TRahmen;
    using TRahmen::Paint;
  } frame(nullptr);
  frame.SetBounds(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    frame.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FramePaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
