// Cost of the quarter-dial meter's value path against a plain copy of its surface: one value
// change without damping (the swept rectangle and a changed readout copied twice), a full
// Paint with the dial kept (at most 10 copies) and one that draws it anew, and the 250 x 250
// surface copy that all are measured in; the ratios are printed after the run.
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

struct TMeterRig {
  TFoundationGuard Foundation;
  TMeter90 Meter{nullptr};
  TMeterRig() {
    Meter.SetBounds(0, 0, kSide, kSide);
    Meter.Paint();
  }
};

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kSide, kSide);

// Alternates between two values a few degrees apart, so every write moves the pointer and
// changes the readout.
void BM_ValueChange(benchmark::State& state) {
  TMeterRig rig;
  bool high = false;
  for (auto _ : state) {
    rig.Meter.SetValue(high ? 47.5 : 42.5);
    high = !high;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueChange);

void BM_FullPaint(benchmark::State& state) {
  TMeterRig rig;
  rig.Meter.SetValue(42.5);
  for (auto _ : state) {
    rig.Meter.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullPaint);

// A writer that changes the dial makes the next Paint draw it anew.
void BM_FullPaintNewDial(benchmark::State& state) {
  TMeterRig rig;
  rig.Meter.SetValue(42.5);
  bool other = false;
  for (auto _ : state) {
    rig.Meter.SetCaption((other = !other) ? "rpm" : "U/min");  // redraws at once
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullPaintNewDial);

// Near the scale start the pointer's box is flat and the readout box lies outside it, so the
// readout is copied on its own instead of in one box with the pointer.
void BM_ValueChangeNearStart(benchmark::State& state) {
  TMeterRig rig;
  bool high = false;
  for (auto _ : state) {
    rig.Meter.SetValue(high ? 7.5 : 2.5);
    high = !high;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueChangeNearStart);

// The same change without the readout, which leaves the pointers' copies and polygons.
void BM_ValueChangeWithoutReadout(benchmark::State& state) {
  TMeterRig rig;
  rig.Meter.SetDispEnable(false);
  bool high = false;
  for (auto _ : state) {
    rig.Meter.SetValue(high ? 47.5 : 42.5);
    high = !high;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueChangeWithoutReadout);

}  // namespace

int main(int argc, char** argv) {
  return korvan::bench::RunWithRatios(argc, argv,
                                      {{"BM_FullPaint", "BM_PlainSurfaceCopy", 10},
                                       {"BM_FullPaintNewDial", "BM_PlainSurfaceCopy", 0},
                                       {"BM_ValueChange", "BM_PlainSurfaceCopy", 0},
                                       {"BM_ValueChangeNearStart", "BM_PlainSurfaceCopy", 0},
                                       {"BM_ValueChangeWithoutReadout", "BM_PlainSurfaceCopy", 0}});
}
