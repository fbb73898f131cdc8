// The real multimedia timer: periodic and one-shot events on their own thread, and kills that
// return only once no callback runs any more.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "os/mmtimer.h"

namespace korvan {
namespace {

using namespace std::chrono_literals;

TEST(MultimediaTimer, PeriodicEventsTickOnTheirOwnThreadUntilKilled) {
  auto& t = RealMultimediaTimer();
  std::atomic<int> ticks{0};
  std::atomic<bool> otherThread{true};
  const auto self = std::this_thread::get_id();
  const unsigned id = t.SetEvent(5, 1, [&](unsigned) {
    // The flag starts true and is only ever cleared, so a single tick on the test's own thread is
    // enough to fail.
    if (std::this_thread::get_id() == self) otherThread = false;
    ++ticks;
  }, TIME_PERIODIC);
  ASSERT_NE(id, 0u);
  std::this_thread::sleep_for(200ms);
  t.KillEvent(id);
  // No callback runs once KillEvent has returned, so this count is final. The callback also refers
  // to locals of this test, which must not go away under it.
  const int seen = ticks;
  EXPECT_GE(seen, 10);  // 40 due; a loaded machine may lose some
  EXPECT_TRUE(otherThread);
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(ticks, seen);
  t.KillEvent(id);  // twice is harmless
}

TEST(MultimediaTimer, OneShotFiresOnceAfterItsDelay) {
  auto& t = RealMultimediaTimer();
  std::atomic<int> ticks{0};
  std::atomic<std::uint32_t> at{0};
  const std::uint32_t start = t.Time();
  // The time is stored before the count, so whoever sees the tick also sees its time.
  const unsigned id = t.SetEvent(30, 1, [&](unsigned) { at = t.Time(); ++ticks; }, TIME_ONESHOT);
  for (int i = 0; i < 100 && ticks == 0; ++i) std::this_thread::sleep_for(10ms);
  // More than three further delays, enough for a wrongly repeated event to show.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(ticks, 1);
  // Unsigned subtraction stays right if the clock wraps: from 0xFFFFFFF0 to 0x10 is 32.
  EXPECT_GE(at - start, 30u);
  t.KillEvent(id);
}

TEST(MultimediaTimer, RefusesDelaysOutsideItsCaps) {
  auto& t = RealMultimediaTimer();
  // An id of 0 means refusal. The two delays tried are zero and one past the largest allowed.
  EXPECT_EQ(t.SetEvent(0, 1, [](unsigned) {}, TIME_PERIODIC), 0u);
  EXPECT_EQ(t.SetEvent(t.DevCaps().wPeriodMax + 1, 1, [](unsigned) {}, TIME_PERIODIC), 0u);
}

TEST(MultimediaTimer, KillingALongEventReturnsSoon) {
  auto& t = RealMultimediaTimer();
  const unsigned id = t.SetEvent(100000, 1, [](unsigned) {}, TIME_PERIODIC);
  // Gives the timer's thread time to begin its 100 s wait, which the kill must then cut short.
  std::this_thread::sleep_for(5ms);
  const auto start = std::chrono::steady_clock::now();
  t.KillEvent(id);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

}  // namespace
}  // namespace korvan
