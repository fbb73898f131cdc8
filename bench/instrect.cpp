// Cost of a value change of the panel meters and the bar gauges at their default sizes, each
// against a plain copy of a surface of that size measured in the same run (targets: at most 2
// copies). The ratios are printed after the run.
#include <benchmark/benchmark.h>

#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "classlib/backend/clock.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrect.h"

namespace {

using namespace korvan;

[[maybe_unused]] auto* const kCopy250x73 =
    bench::RegisterPlainSurfaceCopy(250, 73, "BM_PlainSurfaceCopy<250, 73>");
[[maybe_unused]] auto* const kCopy80x360 =
    bench::RegisterPlainSurfaceCopy(80, 360, "BM_PlainSurfaceCopy<80, 360>");
[[maybe_unused]] auto* const kCopy100x18 =
    bench::RegisterPlainSurfaceCopy(100, 18, "BM_PlainSurfaceCopy<100, 18>");
[[maybe_unused]] auto* const kCopy150x30 =
    bench::RegisterPlainSurfaceCopy(150, 30, "BM_PlainSurfaceCopy<150, 30>");

// Two values apart on every write: the pointer, the bar or the band moves each time; the split
// gauge gains an area and loses it again.
void Move(TMeterValue& M, bool High) { M.SetValue(High ? 31 : 27); }
void Move(TGaugeGp& G, bool High) { G.SetValue(High ? 6 : 4); }
void Move(TMagicEye& E, bool High) { E.SetEndPos(High ? 8 : 6); }
void Move(TGaugeSplit& S, bool High) {
  if (High)
    S.AddArea(3, 6);
  else
    S.DeleteArea(3, 6);
}

template <class C>
void BM_ValueChange(benchmark::State& state) {
  TFoundationGuard foundation;
  C control(nullptr);
  control.Paint();
  bool high = false;
  for (auto _ : state) {
    Move(control, high = !high);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_TEMPLATE(BM_ValueChange, TMeterPanelH);
BENCHMARK_TEMPLATE(BM_ValueChange, TMeterPanelV);
BENCHMARK_TEMPLATE(BM_ValueChange, TGaugeGp);
BENCHMARK_TEMPLATE(BM_ValueChange, TGaugeSplit);
BENCHMARK_TEMPLATE(BM_ValueChange, TMagicEye);

// The vertical meter in its other two styles.
void BM_ValueChangePanelVStyle(benchmark::State& state) {
  TFoundationGuard foundation;
  TMeterPanelV meter(nullptr);
  meter.SetMeterStyle(static_cast<TMeterStyle>(state.range(0)));
  meter.Paint();
  bool high = false;
  for (auto _ : state) {
    Move(meter, high = !high);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueChangePanelVStyle)->Arg(simpleMeter)->Arg(BarGraph);

// The segment gauge in block mode.
void BM_ValueChangeGaugeBlock(benchmark::State& state) {
  TFoundationGuard foundation;
  TGaugeGp gauge(nullptr);
  gauge.SetMeterMode(true);
  gauge.SetPntrPercent(20);
  gauge.Paint();
  bool high = false;
  for (auto _ : state) {
    Move(gauge, high = !high);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueChangeGaugeBlock);

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kH = "BM_PlainSurfaceCopy<250, 73>";
  constexpr const char* kV = "BM_PlainSurfaceCopy<80, 360>";
  constexpr const char* kGauge = "BM_PlainSurfaceCopy<100, 18>";
  constexpr const char* kBand = "BM_PlainSurfaceCopy<150, 30>";
  return korvan::bench::RunWithRatios(argc, argv,
                                      {{"BM_ValueChange<TMeterPanelH>", kH, 2},
                                       {"BM_ValueChange<TMeterPanelV>", kV, 2},
                                       {"BM_ValueChangePanelVStyle/0", kV, 2},
                                       {"BM_ValueChangePanelVStyle/1", kV, 2},
                                       {"BM_ValueChange<TGaugeGp>", kGauge, 2},
                                       {"BM_ValueChangeGaugeBlock", kGauge, 2},
                                       {"BM_ValueChange<TGaugeSplit>", kBand, 2},
                                       {"BM_ValueChange<TMagicEye>", kBand, 2}});
}
