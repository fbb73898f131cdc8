// The precision timer over a fake multimedia timer: when the event is set, its period and
// kind, the writers' checks, and OnTimer on the GUI thread with the callback's time. One test
// runs the real service across threads.
#include <chrono>
#include <thread>

#include "classlib/backend/msgloop.h"
#include "os/mmtimer_fake.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

class PrecTimerTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKorvmiscSystem();
    SetMultimediaTimer(&Fake);
  }
  void TearDown() override {
    SystemTest::TearDown();
    SetMultimediaTimer(nullptr);
  }
  TPrecTimer* Make() {
    auto* t = new TPrecTimer(Host->Form());
    t->SetName("Timer" + std::to_string(++Made));
    t->OnTimer = [this](TObject* Sender, std::uint32_t Time) {
      EXPECT_TRUE(dynamic_cast<TPrecTimer*>(Sender));
      Times.push_back(Time);
    };
    return t;
  }
  // Moves the fake service's clock and lets the GUI thread take what was posted.
  void Run(unsigned Ms) {
    Fake.Advance(Ms);
    Host->Process();
  }
  TFakeMultimediaTimer Fake;
  std::vector<std::uint32_t> Times;
  int Made = 0;
};

TEST_F(PrecTimerTest, CreatedInCodeItWaitsForANewValue) {
  auto* t = Make();
  EXPECT_TRUE(t->Enabled());
  EXPECT_EQ(t->Interval(), 1000u);
  EXPECT_EQ(t->Resolution(), 1u);
  Run(3000);
  EXPECT_TRUE(Times.empty());
  t->SetInterval(1000);  // unchanged
  EXPECT_EQ(Fake.SetCalls, 0);
  t->SetInterval(500);
  Run(1600);
  EXPECT_EQ(Times, (std::vector<std::uint32_t>{3500, 4000, 4500}));
  EXPECT_EQ(Fake.Only().Flags, TIME_PERIODIC);
}

TEST_F(PrecTimerTest, OneShotTicksOnce) {
  auto* t = Make();
  t->SetPeriodic(false);
  Run(5000);
  EXPECT_EQ(Times, (std::vector<std::uint32_t>{1000}));
}

TEST_F(PrecTimerTest, WritersIgnoreValuesOutOfRange) {
  Fake.Caps = {5, 2000};
  auto* t = Make();
  EXPECT_EQ(t->Resolution(), 5u);
  t->SetInterval(4);
  t->SetInterval(2001);
  EXPECT_EQ(t->Interval(), 1000u);
  t->SetResolution(1001);
  EXPECT_EQ(t->Resolution(), 5u);
  EXPECT_EQ(Fake.SetCalls, 0);
  t->SetResolution(10);
  EXPECT_EQ(Fake.Only().Resolution, 10u);
  t->SetInterval(5);  // Resolution may now lie above Interval; only its own writer checks
  EXPECT_EQ(Fake.Only().Delay, 5u);
  EXPECT_EQ(Fake.Running(), 1);
}

TEST_F(PrecTimerTest, EnabledFalseStopsAndTrueStarts) {
  auto* t = Make();
  t->SetInterval(100);
  Run(250);
  t->SetEnabled(false);
  EXPECT_EQ(Fake.Running(), 0);
  Run(1000);
  EXPECT_EQ(Times.size(), 2u);
  t->SetInterval(200);  // stored, not started
  EXPECT_EQ(Fake.Running(), 0);
  t->SetEnabled(true);
  Run(400);
  EXPECT_EQ(Times, (std::vector<std::uint32_t>{100, 200, 1450, 1650}));
}

TEST_F(PrecTimerTest, TicksArriveOnlyWhenTheLoopRuns) {
  auto* t = Make();
  t->SetInterval(10);
  Fake.Advance(50);
  EXPECT_TRUE(Times.empty());
  Host->Process();
  // Each tick carries the time at which its callback ran.
  EXPECT_EQ(Times, (std::vector<std::uint32_t>{10, 20, 30, 40, 50}));
}

TEST_F(PrecTimerTest, FreeingKillsTheEventAndDropsWhatWasPosted) {
  auto* t = Make();
  t->SetInterval(10);
  Fake.Advance(30);
  delete t;
  EXPECT_EQ(Fake.Running(), 0);
  Host->Process();
  EXPECT_TRUE(Times.empty());
}

TEST_F(PrecTimerTest, InTheDesignerNoEventIsSet) {
  auto* t = Make();
  t->SetDesigning(true);
  t->SetInterval(10);
  EXPECT_EQ(Fake.SetCalls, 0);
}

TEST_F(PrecTimerTest, FromAFormItRunsWithTheStoredOrDefaultInterval) {
  auto* a = Make();
  a->SetEnabled(false);
  a->SetInterval(250);
  a->SetPeriodic(false);
  Make();  // all defaults: enabled at 1000 ms
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), a, &target);
  ASSERT_TRUE(copy);
  ExpectSameLeafProperties(a, copy, TPrecTimer::StaticProps());
  // The disabled copy runs nothing; the default one runs at 1000 ms.
  EXPECT_EQ(Fake.Running(), 1);
  EXPECT_EQ(Fake.Only().Delay, 1000u);
}

TEST_F(PrecTimerTest, TheRealServiceDeliversOnTheGuiThread) {
  SetMultimediaTimer(nullptr);
  auto* t = Make();
  const auto gui = std::this_thread::get_id();
  int onGui = 0;
  t->OnTimer = [&](TObject*, std::uint32_t) { onGui += std::this_thread::get_id() == gui; };
  t->SetInterval(2);
  for (int i = 0; i < 100 && onGui < 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunLoopPass();
  }
  delete t;
  EXPECT_GE(onGui, 5);
}

}  // namespace
}  // namespace korvan::test
