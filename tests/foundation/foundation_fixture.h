// Test fixture of the foundation: the application fixture on the manual clock with the
// foundation started, so that the shared tick advances only when a test moves the clock.
#pragma once

#include <gtest/gtest.h>

#include "classlib/backend/clock.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class FoundationTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
  }
  void TearDown() override {
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
    FormatSettings() = TFormatSettings();
  }
  // Moves the clock by n ticks of the shared timer.
  static void Ticks(int n) { AdvanceTime(n * kTickMs); }
};

}  // namespace korvan::test
