// Cost of the y/t recorder against a plain copy of its 400 x 200 surface, measured in the same
// run: a recorded sample that stays in its column, one that scrolls the display by a column,
// a full repaint of the whole-ring view of 100000 samples of four channels, and the heap
// allocations per recorded sample. Each figure is printed as "copies": its time divided by
// the time of one plain surface copy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/alloc_count.h"
#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "charts/ytgraph.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 400;
constexpr int kHeight = 200;
constexpr int kRing = 100000;

class TBenchGraph : public TytGraph {
 public:
  using TytGraph::Paint;
  using TytGraph::TytGraph;
};

Single Wave(int c, long i) {
  double t = i * 0.01;
  switch (c) {
    case 0: return Single(45 * std::sin(t) + 50);
    case 1: return Single(30 * std::cos(2.3 * t) + 50);
    case 2: return Single((i / 150) % 2 ? 80 : 20);
    default: return Single(80 * std::fmod(t / 3, 1.0) + 10);
  }
}

// Seconds of one plain copy of the recorder's surface, measured here and now.
double PlainCopySeconds() {
  TBitmap source(kWidth, kHeight), target(kWidth, kHeight);
  const TRect all = Rect(0, 0, kWidth, kHeight);
  constexpr int kCopies = 2000;
  for (int i = 0; i < 100; ++i) target.Canvas()->CopyRect(all, source.Canvas(), all);
  auto t0 = Clock::now();
  for (int i = 0; i < kCopies; ++i) {
    target.Canvas()->CopyRect(all, source.Canvas(), all);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - t0).count() / kCopies;
}

struct TGraphRig {
  TFoundationGuard Foundation;
  TBenchGraph Graph{nullptr};
  long Next = 0;
  TGraphRig() {
    Graph.SetBounds(0, 0, kWidth, kHeight);
    Graph.SetJoined(true);
    Graph.SetBufferLen(kRing);
    // The default window of 1000 samples: about 2.7 samples per column, a new second
    // every 36 columns.
    Graph.SetGraphMode(ytGraphMode::gmScroll);
    Graph.Paint();
    Graph.SetStartRec(true);
    for (int i = 0; i < kRing; ++i) Push();
  }
  void Push() {
    Graph.SetBuffer(Wave(0, Next), Wave(1, Next), Wave(2, Next), Wave(3, Next));
    ++Next;
  }
};

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kWidth, kHeight);

// Times single recorded samples of one kind: Scrolls picks those that moved the window by a
// column, otherwise those that stayed in their column. Labels: of the scrolling ones, only
// those that began a new second and so wrote the time labels anew (-1: only those that did
// not, 0: either).
void RecordedSample(benchmark::State& state, bool Scrolls, int Labels = 0) {
  TGraphRig rig;
  double copy = PlainCopySeconds();
  double total = 0;
  for (auto _ : state) {
    for (;;) {
      double before = rig.Graph.WindowEnd();
      auto t0 = Clock::now();
      rig.Push();
      double spent = std::chrono::duration<double>(Clock::now() - t0).count();
      bool scrolled = rig.Graph.WindowEnd() != before;
      bool labels = scrolled && Frac(rig.Graph.WindowEnd()) <= rig.Graph.TimePerColumn();
      if (scrolled == Scrolls && (Labels == 0 || labels == (Labels > 0))) {
        state.SetIterationTime(spent);
        total += spent;
        break;
      }
    }
  }
  double ratio = total / double(state.iterations()) / copy;
  state.counters["copies"] = ratio;
  const char* what = !Scrolls ? "sample in its column"
                     : Labels == 0 ? "scrolling sample"
                     : Labels > 0  ? "scrolling sample with new time labels"
                                   : "scrolling sample without new time labels";
  std::printf("ytgraph %s: %.3f plain copies\n", what, ratio);
}

void BM_SampleInItsColumn(benchmark::State& state) { RecordedSample(state, false); }
BENCHMARK(BM_SampleInItsColumn)->UseManualTime();

void BM_SampleThatScrolls(benchmark::State& state) { RecordedSample(state, true); }
BENCHMARK(BM_SampleThatScrolls)->UseManualTime();

void BM_ScrollWithoutNewLabels(benchmark::State& state) { RecordedSample(state, true, -1); }
BENCHMARK(BM_ScrollWithoutNewLabels)->UseManualTime();

void BM_ScrollWithNewLabels(benchmark::State& state) { RecordedSample(state, true, 1); }
BENCHMARK(BM_ScrollWithNewLabels)->UseManualTime();

// The whole ring on the display: paint of the control in the whole-ring view.
void BM_WholeRingRepaint(benchmark::State& state) {
  TGraphRig rig;
  rig.Graph.SetStartRec(false);
  rig.Graph.SetZoomMode(zmFull);
  double copy = PlainCopySeconds();
  auto t0 = Clock::now();
  for (auto _ : state) {
    rig.Graph.Paint();
    benchmark::ClobberMemory();
  }
  double each = std::chrono::duration<double>(Clock::now() - t0).count() / double(state.iterations());
  state.counters["copies"] = each / copy;
  std::printf("ytgraph whole-ring repaint: %.3f plain copies\n", each / copy);
}
BENCHMARK(BM_WholeRingRepaint);

// The recorder's own share of that repaint: grid and traces, without frame and texts.
// Argument 0: the grid alone (an empty ring).
void BM_WholeRingRefresh(benchmark::State& state) {
  TGraphRig rig;
  rig.Graph.SetStartRec(false);
  rig.Graph.SetZoomMode(zmFull);
  if (state.range(0) == 0) rig.Graph.SetBufferFill(0);
  double copy = PlainCopySeconds();
  auto t0 = Clock::now();
  for (auto _ : state) {
    rig.Graph.DispRefresh();
    benchmark::ClobberMemory();
  }
  double each = std::chrono::duration<double>(Clock::now() - t0).count() / double(state.iterations());
  state.counters["copies"] = each / copy;
}
BENCHMARK(BM_WholeRingRefresh)->Arg(0)->Arg(1);

void BM_AllocationsPerSample(benchmark::State& state) {
  TGraphRig rig;
  long samples = 0, allocations = 0;
  for (auto _ : state) {
    long before = gAllocations.load();
    for (int i = 0; i < 1000; ++i) rig.Push();
    allocations += gAllocations.load() - before;
    samples += 1000;
  }
  state.counters["allocs/sample"] = double(allocations) / double(samples);
  std::printf("ytgraph allocations per sample: %.4f\n", double(allocations) / double(samples));
}
BENCHMARK(BM_AllocationsPerSample);

}  // namespace

// The four figures against the plain copy (all timed in the same unit, as the table needs): a sample in its column, a scrolling sample, the
// whole-ring redraw (and the whole control's paint in that view, for comparison); the
// allocations per sample are the counter of BM_AllocationsPerSample.
int main(int argc, char** argv) {
  return korvan::bench::RunWithRatios(
      argc, argv,
      {{"BM_SampleInItsColumn/manual_time", "BM_PlainSurfaceCopy", 0.2},
       {"BM_SampleThatScrolls/manual_time", "BM_PlainSurfaceCopy", 1.5},
       {"BM_ScrollWithoutNewLabels/manual_time", "BM_PlainSurfaceCopy", 0},
       {"BM_ScrollWithNewLabels/manual_time", "BM_PlainSurfaceCopy", 0},
       {"BM_WholeRingRefresh/1", "BM_PlainSurfaceCopy", 20},
       {"BM_WholeRingRepaint", "BM_PlainSurfaceCopy", 0}});
}
