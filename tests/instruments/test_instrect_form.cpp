// The straight meters and the gauges on a shown form: painted by the loop, clicks and double
// clicks raising their events, the gauge's mouse events in order, and the damping tick of a
// panel meter driving its picture on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrect.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {
namespace {

class InstrectOnAForm : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
  }
  void TearDown() override {
    FoundationStop();
    AppFixture::TearDown();
  }
  korvan::testing::FormHost Host{620, 420};
};

TEST_F(InstrectOnAForm, ClicksAndDoubleClicksRaiseTheirEvents) {
  std::vector<std::string> log;
  auto* h = Host.Place<TMeterPanelH>(10, 10, 250, 73);
  auto* v = Host.Place<TMeterPanelV>(280, 10, 80, 360);
  auto* g = Host.Place<TGaugeGp>(10, 100, 100, 18);
  auto* s = Host.Place<TGaugeSplit>(10, 140, 150, 30);
  auto* e = Host.Place<TMagicEye>(10, 190, 150, 30);
  const std::vector<std::pair<TFrameBase*, std::string>> controls = {
      {h, "H"}, {v, "V"}, {g, "Gauge"}, {s, "Split"}, {e, "Eye"}};
  for (auto& [c, name] : controls) {
    c->onClick = [&log, n = name](TObject*) { log.push_back(n + " click"); };
    c->OnDblClick = [&log, n = name](TObject*) { log.push_back(n + " dblclick"); };
  }
  Host.Process();
  for (auto& [c, name] : controls) {
    log.clear();
    Host.Click(c, 5, 5);
    EXPECT_EQ(log, std::vector<std::string>{name + " click"});
    log.clear();
    Host.DoubleClick(c, 5, 5);
    EXPECT_EQ(std::count(log.begin(), log.end(), name + " dblclick"), 1) << name;
  }
}

TEST_F(InstrectOnAForm, GaugeMouseEventsInOrder) {
  auto* g = Host.Place<TGaugeGp>(10, 10, 200, 20);
  std::vector<std::string> log;
  g->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int) {
    log.push_back("down " + std::to_string(X));
  };
  g->OnMouseMove = [&](TObject*, TShiftState, int X, int) {
    log.push_back("move " + std::to_string(X));
  };
  g->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int X, int) {
    log.push_back("up " + std::to_string(X));
  };
  g->onClick = [&](TObject*) { log.push_back("click"); };
  Host.Process();
  Host.Press(g, 20, 5);
  Host.Move(g, 60, 5);
  Host.Release(g, 60, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"down 20", "move 60", "click", "up 60"}));
}

TEST_F(InstrectOnAForm, PaintedByTheLoopAndDampedOnTheTick) {
  auto* h = Host.Place<TMeterPanelH>(10, 10, 250, 73);
  auto* g = Host.Place<TGaugeGp>(10, 100, 100, 18);
  auto* e = Host.Place<TMagicEye>(10, 140, 150, 30);
  Host.Process();
  EXPECT_TRUE(korvan::testing::PixelIs(Host, e, 50, 15, clLime));
  EXPECT_TRUE(korvan::testing::PixelIs(Host, e, 20, 15, clBlack));
  g->SetPercent(100);
  Host.Process();
  EXPECT_TRUE(korvan::testing::PixelIs(Host, g, 10, 9, clNavy));
  h->SetDamping(3);
  h->SetValue(50);  // shown: 12.5, then 21.875, ... towards 50
  Host.Process();
  // The red pointer in the right half of the scale: not yet, and after the ticks.
  auto redOnTheRight = [&] {
    const auto grid = Host.Pixels(h);
    int n = 0;
    for (int y = 20; y < 65; ++y)
      for (int x = 150; x < 230; ++x) n += grid(x, y) == clRed;
    return n;
  };
  EXPECT_EQ(redOnTheRight(), 0);
  AdvanceTime(40 * kTickMs);
  EXPECT_GT(redOnTheRight(), 20);
  EXPECT_DOUBLE_EQ(h->Value(), 50);
}

}  // namespace
}  // namespace korvan::test
