// Cost of the alarm clock's once-a-second update and of the compass's damped tick, each as a
// multiple of one plain copy of its 200 x 200 surface, timed in turn with it (the counter
// "copies"); targets: at most 3 and at most 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/sysutils.h"
#include "displays/uhr.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 200;

// Times Step against a plain copy of a kSide x kSide surface, the two taken in turn so that
// a busy machine slows both alike; reports the ratio as the counter "copies".
template <class F>
void MeasureAgainstCopy(benchmark::State& state, F Step) {
  TBitmap source(kSide, kSide), target(kSide, kSide);
  const TRect all = Rect(0, 0, kSide, kSide);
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

template <class T>
struct TPainted : T {
  using T::T;
  using T::Paint;
};

void BM_PlainSurfaceCopy(benchmark::State& state) {
  TBitmap source(kSide, kSide), target(kSide, kSide);
  const TRect all = Rect(0, 0, kSide, kSide);
  for (auto _ : state) {
    target.Canvas()->CopyRect(all, source.Canvas(), all);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainSurfaceCopy);

// Each update shows the next second: the second hand moves, the others creep.
void BM_AlarmClockSecond(benchmark::State& state) {
  TFoundationGuard foundation;
  TDateTime now = EncodeDate(2026, 12, 26) + EncodeTime(10, 9, 0, 0);
  SetNowFunction([&now] { return now; });
  TPainted<TDurare> clock(nullptr);
  clock.SetBounds(0, 0, kSide, kSide);
  clock.Paint();
  MeasureAgainstCopy(state, [&] {
    now += 1.0 / SecsPerDay;
    clock.TimerExpired(nullptr);
  });
  SetNowFunction(nullptr);
}
BENCHMARK(BM_AlarmClockSecond);

// Damping 5 and a course that jumps between 0 and 90 degrees whenever the shown course has
// settled (within a tenth of a degree): each tick measured is one step of a swing.
void BM_CompassDampedTick(benchmark::State& state) {
  TFoundationGuard foundation;
  TPainted<TKompass> compass(nullptr);
  compass.SetBounds(0, 0, kSide, kSide);
  compass.SetDamping(5);
  compass.Paint();
  MeasureAgainstCopy(state, [&] {
    if (std::abs(compass.ShownCourse() - compass.CourseIs()) < 1)
      compass.SetCourseIs(compass.CourseIs() == 0 ? 900 : 0);
    compass.DampExpired(nullptr);
  });
}
BENCHMARK(BM_CompassDampedTick);

}  // namespace

BENCHMARK_MAIN();
