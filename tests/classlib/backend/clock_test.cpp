/*
 * Checks timers on a manual clock, which moves only when a test advances, stalls or waits, so each
 * tick can be named to the millisecond. The fixture clears timers around each test, and most tests
 * log a name with the clock time and compare the whole sequence.
 */
#include "classlib/backend/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/backend/msgloop.h"

namespace korvan {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KillAllTimers();
    SetLoopPass(nullptr);
    UseManualClock();
  }
  void TearDown() override {
    // Callbacks made by Logging point into this fixture, so they have to go before it does. The
    // failure switch is reset because it would outlive the test.
    KillAllTimers();
    SetTimerCreationFails(false);
  }
  std::vector<std::string> log;
  UINT Logging(UINT ms, const std::string& name) {
    return SetTimer(ms, [this, name] { log.push_back(name + "@" + std::to_string(ClockMs())); });
  }
};

TEST_F(ClockTest, TimersFireByDueTimeThenCreation) {
  Logging(30, "a");
  Logging(20, "b");
  Logging(30, "c");
  AdvanceTime(60);
  // At 60 all three are due together, and they fire in the order they were made.
  EXPECT_EQ(log, (std::vector<std::string>{"b@20", "a@30", "c@30", "b@40", "a@60", "b@60", "c@60"}));
  EXPECT_EQ(ClockMs(), 60);
}

// An interval of 1 ms is raised to 10 ms, so 25 ms hold two ticks.
TEST_F(ClockTest, ShortIntervalsRunAtTheMinimum) {
  Logging(1, "t");
  AdvanceTime(25);
  EXPECT_EQ(log, (std::vector<std::string>{"t@10", "t@20"}));
}

TEST_F(ClockTest, CallbackMayKillAnotherTimerDueInTheSamePass) {
  UINT victim = 0;
  SetTimer(50, [&] {
    log.push_back("killer");
    KillTimer(victim);
  });
  // The killer was created first and so runs first at 50, when the victim is already due; the
  // victim must still not fire.
  victim = Logging(50, "victim");
  AdvanceTime(200);
  EXPECT_EQ(log, (std::vector<std::string>{"killer", "killer", "killer", "killer"}));
}

TEST_F(ClockTest, CallbackMayKillItselfAndCreateTimers) {
  UINT self = 0;
  self = SetTimer(10, [&] {
    log.push_back("once@" + std::to_string(ClockMs()));
    KillTimer(self);
    // The callback uses its captures after killing its own timer, so its function object must stay
    // alive until it returns.
    Logging(10, "new");
  });
  AdvanceTime(35);
  EXPECT_EQ(log, (std::vector<std::string>{"once@10", "new@20", "new@30"}));
}

TEST_F(ClockTest, BlockedLoopCoalescesTicks) {
  Logging(55, "t");
  // Nine periods of 55 ms pass during the stall, but one tick is delivered.
  StallTime(500);
  RunLoopPass();
  EXPECT_EQ(log, (std::vector<std::string>{"t@500"}));
  // The period restarts from the delivered tick.
  AdvanceTime(55);
  EXPECT_EQ(log.back(), "t@555");
}

TEST_F(ClockTest, NestedPassInsideCallbackKeepsOtherTimersTicking) {
  int inner = 0;
  Logging(10, "outer");
  SetTimer(100, [&] {
    // A callback running its own loop for a while, as a modal box would.
    AdvanceTime(30);
    ++inner;
  });
  AdvanceTime(100);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(log.size(), 13u);  // 10 ticks up to 100 plus 3 inside the nested loop
  // The nested loop carried the clock 30 ms past the outer target of 100, and the outer call does
  // not turn it back.
  EXPECT_EQ(ClockMs(), 130);
}

TEST_F(ClockTest, CreationFailureHookGivesZero) {
  SetTimerCreationFails(true);
  EXPECT_EQ(SetTimer(55, [] {}), 0u);
  SetTimerCreationFails(false);
  EXPECT_NE(SetTimer(55, [] {}), 0u);
}

TEST_F(ClockTest, WindowTimerSendsWmTimerAndRestartsOnReset) {
  std::vector<WPARAM> ids;
  HWND w = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_TIMER) ids.push_back(m.WParam);
  });
  EXPECT_EQ(SetTimer(w, 7, 100), 7u);
  AdvanceTime(50);
  // Setting the same window and id again replaces the timer instead of adding one.
  SetTimer(w, 7, 100);  // restart: next tick at 150
  AdvanceTime(99);
  EXPECT_TRUE(ids.empty());
  AdvanceTime(1);
  EXPECT_EQ(ids, std::vector<WPARAM>{7});
  EXPECT_TRUE(KillTimer(w, 7));
  DeallocateHWnd(w);
}

TEST_F(ClockTest, TimerOfDestroyedWindowIsDropped) {
  int ticks = 0;
  HWND w = AllocateHWnd([&](TMessage& m) { ticks += m.Msg == WM_TIMER; });
  SetTimer(w, 1, 10);
  DeallocateHWnd(w);
  AdvanceTime(50);
  EXPECT_EQ(ticks, 0);
  // -1 means that no timer is pending.
  EXPECT_EQ(MsUntilNextTimer(), -1);
}

TEST_F(ClockTest, WaitOnManualClockJumpsToNextTimer) {
  Logging(250, "t");
  // Waiting moves the clock to the due time; the log is read after the loop pass.
  WaitForWork();
  EXPECT_EQ(ClockMs(), 250);
  RunLoopPass();
  EXPECT_EQ(log, std::vector<std::string>{"t@250"});
}

}  // namespace
}  // namespace korvan
