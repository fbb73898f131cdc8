// Cost of the sixteen-channel x/y recorder against a plain copy of its 600 x 400 surface,
// measured in the same run: a full repaint with sixteen channels of 10000 points each (target:
// at most 25 copies), adding one point (target: at most 0.2 copies) and the heap allocations
// per added point once the buffers stand (target: 0). The ratios are the "copies" counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/alloc_count.h"
#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "charts/xygraph.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kChannels = 16;
constexpr int kPoints = 10000;

class TBenchGraph : public TxyGraphN {
 public:
  using TxyGraphN::TxyGraphN;
  using TxyGraphN::Paint;
};

Single CurveX(int c, int i) { return Single(100.0 * i / kPoints); }
Single CurveY(int c, int i) {
  double t = 2 * M_PI * i / kPoints;
  return Single(50 + (10 + 2.5 * c) * std::sin((c % 5 + 1) * t + c));
}

struct TGraphRig {
  TFoundationGuard Foundation;
  TBenchGraph Graph{nullptr};
  explicit TGraphRig(bool Fill) {
    Graph.SetBounds(0, 0, kWidth, kHeight);
    Graph.SetChanCount(kChannels);
    Graph.SetBufferLen(kPoints);
    Graph.SetJoined(true);
    Graph.Paint();
    if (!Fill) return;
    for (int c = 1; c <= kChannels; ++c)
      for (int i = 0; i < kPoints; ++i) Graph.SetChanBuff(c, CurveX(c, i), CurveY(c, i));
  }
};

void Report(benchmark::State& state, double nanosPerItem, double copy) {
  state.counters["copies"] = nanosPerItem / copy;
}

[[maybe_unused]] auto* const kPlainCopy =
    bench::RegisterPlainSurfaceCopy(kWidth, kHeight)->Unit(benchmark::kMicrosecond);

// Sixteen channels of 10000 joined points each, drawn anew with frame, scales and grid.
// Argument 0: no points, the frame's and scales' share alone.
void BM_FullRepaint(benchmark::State& state) {
  TGraphRig rig(state.range(0) != 0);
  bench::TCopyClock copy(kWidth, kHeight);
  double fastest = 1e18;
  for (auto _ : state) {
    auto t0 = Clock::now();
    rig.Graph.Paint();
    benchmark::ClobberMemory();
    fastest = std::min(fastest, std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
    copy.Copy();
  }
  // The fastest of each, so that other processes on the machine do not decide the ratio.
  Report(state, fastest, copy.Nanos());
}
BENCHMARK(BM_FullRepaint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One point appended to a channel and drawn at once; a channel is emptied when it is full,
// outside the timing. Allocations are counted over the appended points.
void BM_AddPoint(benchmark::State& state) {
  TGraphRig rig(false);
  bench::TCopyClock copy(kWidth, kHeight);
  // The canvas grows its clip list and takes its surface for itself at the first line drawn;
  // from then on nothing is allocated.
  rig.Graph.SetChanBuff(1, 0, 0);
  rig.Graph.SetChanBuff(1, 50, 50);
  rig.Graph.Channel(1)->SetChanRes(true);
  double total = 0;
  long points = 0, allocations = 0;
  int c = 1, i = 0;
  for (auto _ : state) {
    if (i == kPoints) {
      state.PauseTiming();
      rig.Graph.Channel(c)->SetChanRes(true);
      c = c % kChannels + 1;
      for (int k = 0; k < 10; ++k) copy.Copy();
      i = 0;
      state.ResumeTiming();
    }
    long before = gAllocations.load();
    auto t0 = Clock::now();
    bool ok = rig.Graph.SetChanBuff(c, CurveX(c, i), CurveY(c, i));
    total += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    allocations += gAllocations.load() - before;
    benchmark::DoNotOptimize(ok);
    ++points;
    ++i;
  }
  state.counters["allocs/point"] = double(allocations) / double(points);
  if (points < kPoints)
    for (int k = 0; k < 10; ++k) copy.Copy();
  Report(state, total / double(points), copy.Nanos());
}
BENCHMARK(BM_AddPoint)->Unit(benchmark::kMicrosecond);

}  // namespace

// The table after the run sets the averages side by side (all in one time unit); the
// "copies" counters use the fastest runs, which other processes on the machine disturb least.
int main(int argc, char** argv) {
  return korvan::bench::RunWithRatios(argc, argv,
                                      {{"BM_FullRepaint/1", "BM_PlainSurfaceCopy", 25},
                                       {"BM_FullRepaint/0", "BM_PlainSurfaceCopy", 0},
                                       {"BM_AddPoint", "BM_PlainSurfaceCopy", 0.2}});
}
