// Test fixture of the foundation: the manual clock and a started foundation, so that the
// shared tick advances only when a test moves the clock.
#pragma once

#include <gtest/gtest.h>

#include "classlib/backend/clock.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer.h"

namespace korvan::test {

class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KillAllTimers();
    UseManualClock();
    FoundationStart();
  }
  void TearDown() override {
    FoundationStop();
    KillAllTimers();
    UseRealClock();
  }
  // Moves the clock by n ticks of the shared timer.
  static void Ticks(int n) { AdvanceTime(n * kTickMs); }
};

}  // namespace korvan::test
