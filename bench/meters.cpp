// Cost of the 120-degree, half-circle, round 270-degree and two-pointer meters at 250 x 250
// without damping, against a plain copy of that surface measured in the same run: a value
// change (at most 2 copies; both values of the two-pointer meter at most 3), a full Paint with
// the dial kept (at most 25) and, for comparison, one that draws the dial anew. The ratios are
// printed after the run.
#include <benchmark/benchmark.h>

#include "bench/surface_copy.h"
#include "classlib/backend/clock.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrund.h"
#include "ratios.h"

namespace {

using namespace korvan;

constexpr int kSide = 250;

template <class M>
struct TMeterRig {
  TFoundationGuard Foundation;
  M Meter{nullptr};
  TMeterRig() {
    Meter.SetBounds(0, 0, kSide, kSide);
    Meter.Paint();
  }
};

// Two values a few degrees apart, so every write moves the (long) pointer and changes the
// readout.
void Move(TCustomMeter& M, bool High) { M.SetValue(High ? 47.5 : 42.5); }
void Move(TMeter360& M, bool High) { M.SetValue1(High ? 47.5 : 42.5); }

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kSide, kSide);

template <class M>
void BM_ValueChange(benchmark::State& state) {
  TMeterRig<M> rig;
  bool high = false;
  for (auto _ : state) {
    Move(rig.Meter, high = !high);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_TEMPLATE(BM_ValueChange, TMeter120);
BENCHMARK_TEMPLATE(BM_ValueChange, TMeter180);
BENCHMARK_TEMPLATE(BM_ValueChange, TMeter270);
BENCHMARK_TEMPLATE(BM_ValueChange, TMeter360);

void BM_BothValuesChange360(benchmark::State& state) {
  TMeterRig<TMeter360> rig;
  bool high = false;
  for (auto _ : state) {
    high = !high;
    rig.Meter.SetValue1(high ? 47.5 : 42.5);
    rig.Meter.SetValue2(high ? 4750 : 4250);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BothValuesChange360);

template <class M>
void BM_FullPaint(benchmark::State& state) {
  TMeterRig<M> rig;
  Move(rig.Meter, false);
  for (auto _ : state) {
    rig.Meter.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK_TEMPLATE(BM_FullPaint, TMeter120);
BENCHMARK_TEMPLATE(BM_FullPaint, TMeter180);
BENCHMARK_TEMPLATE(BM_FullPaint, TMeter270);
BENCHMARK_TEMPLATE(BM_FullPaint, TMeter360);

// Invalidate drops the kept dial, so the Paint draws frame and dial anew.
template <class M>
void BM_FullPaintNewDial(benchmark::State& state) {
  TMeterRig<M> rig;
  Move(rig.Meter, false);
  for (auto _ : state) {
    rig.Meter.Invalidate();
    rig.Meter.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK_TEMPLATE(BM_FullPaintNewDial, TMeter120);
BENCHMARK_TEMPLATE(BM_FullPaintNewDial, TMeter180);
BENCHMARK_TEMPLATE(BM_FullPaintNewDial, TMeter270);
BENCHMARK_TEMPLATE(BM_FullPaintNewDial, TMeter360);

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kCopy = "BM_PlainSurfaceCopy";
  return korvan::bench::RunWithRatios(argc, argv,
                                      {{"BM_ValueChange<TMeter120>", kCopy, 2},
                                       {"BM_ValueChange<TMeter180>", kCopy, 2},
                                       {"BM_ValueChange<TMeter270>", kCopy, 2},
                                       {"BM_ValueChange<TMeter360>", kCopy, 2},
                                       {"BM_BothValuesChange360", kCopy, 3},
                                       {"BM_FullPaint<TMeter120>", kCopy, 25},
                                       {"BM_FullPaint<TMeter180>", kCopy, 25},
                                       {"BM_FullPaint<TMeter270>", kCopy, 25},
                                       {"BM_FullPaint<TMeter360>", kCopy, 25},
                                       {"BM_FullPaintNewDial<TMeter120>", kCopy, 0},
                                       {"BM_FullPaintNewDial<TMeter180>", kCopy, 0},
                                       {"BM_FullPaintNewDial<TMeter270>", kCopy, 0},
                                       {"BM_FullPaintNewDial<TMeter360>", kCopy, 0}});
}
