// Cost of the curve editors against a plain copy of a 600 x 400 surface, measured in the same
// run: one drag step of a point of a 30-point spline channel of the curve synthesiser, with
// the spline recomputed and the plot area redrawn (target: at most 10 copies), and sampling the
// Bezier-segment editor's 50-point chain into its 4000-point table (target: at most 2 copies).
// The ratios are the "copies" counters and the table after the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "charts/akspline.h"
#include "charts/curvsynt.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kCopies = 50;

class TBenchSynth : public TCurveSynth {
 public:
  using TCurveSynth::TCurveSynth;
  using TCurveSynth::MouseDown;
  using TCurveSynth::MouseMove;
  using TCurveSynth::MouseUp;
  using TCurveSynth::Paint;
};

class TBenchSpline : public TKvAKspline {
 public:
  using TKvAKspline::TKvAKspline;
};

double Nanos(Clock::time_point t0) {
  return std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
}

[[maybe_unused]] auto* const kPlainCopy =
    bench::RegisterPlainSurfaceCopy(kWidth, kHeight)->Unit(benchmark::kMicrosecond);

// Channel 1 a spline through 30 points, the other channels as created; point 15 is held with
// the mouse and moved between two places, one move per iteration.
void BM_DragSplinePoint(benchmark::State& state) {
  TFoundationGuard foundation;
  TBenchSynth synth(nullptr);
  synth.SetBounds(0, 0, kWidth, kHeight);
  synth.SetChan1CurvTyp(ipSpline);
  synth.SetChan1CurvPts(30);
  for (int i = 1; i <= 30; ++i) synth.SetCh1Buff(i, 3.3 * i - 1, 50 + 40 * std::sin(i / 4.0));
  synth.SetMouseFunct(TCurveSynth::mfDragPts);
  synth.Paint();
  double x, y;
  synth.GetCh1Buff(15, x, y);
  int px, py;
  synth.ScalePnt(x, y, px, py);
  synth.MouseDown(mbLeft, TShiftState{ssLeft}, px, py);
  double fastest = 1e18;
  int k = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    synth.MouseMove(TShiftState{ssLeft}, px, py + (++k % 2 ? 40 : 0));
    benchmark::ClobberMemory();
    fastest = std::min(fastest, Nanos(t0));
  }
  bench::TCopyClock copy(kWidth, kHeight);
  for (int i = 0; i < kCopies; ++i) copy.Copy();
  synth.MouseUp(mbLeft, TShiftState{}, px, py);
  double sx;
  if (!synth.GetCh1Point(64, sx, y)) state.SkipWithError("the spline was not computed");
  state.counters["copies"] = fastest / copy.Nanos();

}
BENCHMARK(BM_DragSplinePoint)->Unit(benchmark::kMicrosecond);

// The 50-point chain sampled into the 4000-point table.
void BM_SampleBezierChain(benchmark::State& state) {
  TFoundationGuard foundation;
  TBenchSpline spline(nullptr);
  for (int i = 0; i < kAKMaxPts; ++i)
    spline.SetChanBuff(i, 2.0 * i, 20 + 10 * std::sin(i / 3.0), 2.0 * i - 0.7, 20 + 10 * std::sin(i / 3.0) - 1);
  spline.SetCurvPts(kAKMaxPts);
  double fastest = 1e18;
  for (auto _ : state) {
    auto t0 = Clock::now();
    spline.CalculatePoints();
    benchmark::ClobberMemory();
    fastest = std::min(fastest, Nanos(t0));
  }
  bench::TCopyClock copy(kWidth, kHeight);
  for (int i = 0; i < kCopies; ++i) copy.Copy();
  state.counters["copies"] = fastest / copy.Nanos();

}
BENCHMARK(BM_SampleBezierChain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return korvan::bench::RunWithRatios(argc, argv,
                                      {{"BM_DragSplinePoint", "BM_PlainSurfaceCopy", 10},
                                       {"BM_SampleBezierChain", "BM_PlainSurfaceCopy", 2}});
}
