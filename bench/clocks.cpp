// Cost of the alarm clock's once-a-second update and of the compass's damped tick, each as a
// multiple of one plain copy of its 200 x 200 surface, timed in turn with it (the counter
// "copies"); targets: at most 3 and at most 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/surface_copy.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/sysutils.h"
#include "displays/uhr.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 200;

template <class T>
struct TPainted : T {
  using T::T;
  using T::Paint;
};

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kSide, kSide);

// Each update shows the next second: the second hand moves, the others creep.
void BM_AlarmClockSecond(benchmark::State& state) {
  TFoundationGuard foundation;
  TDateTime now = EncodeDate(2026, 12, 26) + EncodeTime(10, 9, 0, 0);
  SetNowFunction([&now] { return now; });
  TPainted<TDurare> clock(nullptr);
  clock.SetBounds(0, 0, kSide, kSide);
  clock.Paint();
  bench::MeasureAgainstCopy(state, kSide, kSide, [&] {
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
  bench::MeasureAgainstCopy(state, kSide, kSide, [&] {
    if (std::abs(compass.ShownCourse() - compass.CourseIs()) < 1)
      compass.SetCourseIs(compass.CourseIs() == 0 ? 900 : 0);
    compass.DampExpired(nullptr);
  });
}
BENCHMARK(BM_CompassDampedTick);

}  // namespace

BENCHMARK_MAIN();
