// Cost of a value change of the potentiometer unit's controls at their default sizes, as a
// ratio to one plain copy of the control's surface measured in the same run (counter
// "copies"; the aim is at most 2): the rotary selector, the ten-turn potentiometer, the slide
// potentiometer, the slide selector and the slider, each alternating between two values.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"
#include "operating/potis.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

template <class C>
struct TBench : C {
  using C::C;
  using C::Paint;
};

// Seconds per plain copy of a Width x Height surface, timed over enough copies to be steady.
double CopySeconds(int Width, int Height) {
  TBitmap source(Width, Height), target(Width, Height);
  const TRect all = Rect(0, 0, Width, Height);
  constexpr int kCopies = 2000;
  const auto start = Clock::now();
  for (int i = 0; i < kCopies; ++i) {
    target.Canvas()->CopyRect(all, source.Canvas(), all);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / kCopies;
}

// Runs Change(high) alternately and reports its cost in plain surface copies.
template <class C>
void MeasureChange(benchmark::State& state, const std::function<void(C&, bool)>& Change,
                   const std::function<void(C&)>& Setup = nullptr) {
  TFoundationGuard foundation;
  TBench<C> control(nullptr);
  if (Setup) Setup(control);
  control.Paint();
  const double copy = CopySeconds(control.Width(), control.Height());
  bool high = false;
  const auto start = Clock::now();
  for (auto _ : state) {
    Change(control, high);
    high = !high;
    benchmark::ClobberMemory();
  }
  const double each = std::chrono::duration<double>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["copies"] = each / copy;
}

void BM_Selector270(benchmark::State& state) {
  MeasureChange<TSelector270>(state, [](TSelector270& c, bool h) { c.SetPosition(h ? 3 : 1); });
}
BENCHMARK(BM_Selector270);

void BM_Poti10T(benchmark::State& state) {
  MeasureChange<TPoti10T>(state, [](TPoti10T& c, bool h) { c.SetValue(h ? 6.25 : 3.75); });
}
BENCHMARK(BM_Poti10T);

// The same without the segment readout: the pointer, grip and lamps alone.
void BM_Poti10TWithoutReadout(benchmark::State& state) {
  MeasureChange<TPoti10T>(
      state, [](TPoti10T& c, bool h) { c.SetValue(h ? 6.25 : 3.75); },
      [](TPoti10T& c) { c.SetDispEnable(false); });
}
BENCHMARK(BM_Poti10TWithoutReadout);

void BM_PotiSlide(benchmark::State& state) {
  MeasureChange<TPotiSlide>(state, [](TPotiSlide& c, bool h) { c.SetValue(h ? 6.5 : 3.5); });
}
BENCHMARK(BM_PotiSlide);

void BM_SelectorSlide(benchmark::State& state) {
  MeasureChange<TSelectorSlide>(state, [](TSelectorSlide& c, bool h) { c.SetPosition(h ? 2 : 1); });
}
BENCHMARK(BM_SelectorSlide);

void BM_Slider(benchmark::State& state) {
  MeasureChange<TSlider>(state, [](TSlider& c, bool h) { c.SetValue(h ? 65 : 35); });
}
BENCHMARK(BM_Slider);

}  // namespace

BENCHMARK_MAIN();
