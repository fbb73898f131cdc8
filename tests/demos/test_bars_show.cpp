// bars_show loaded headless from its form resource: the stored chart, bars and timer, the
// orientation switch, the animation started and stopped through its button on the manual
// clock, and the bars' colours as drawn.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "demos/bars_show/barsmain.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using demo::TForm1;
using korvan::testing::DumpImage;

class BarsShowTest : public DemoProgramTest<TForm1> {
 protected:
  // The about box then stays null, which the fixture's idle handler skips when it looks for modal
  // forms.
  bool WithAboutBox() const override { return false; }
  // The window opens at the first call and the fixture clears Form1 at the test's end, so every
  // test starts from the stored form.
  TForm1* Main() {
    return Opened(demo::Form1);
  }
  // Returns a copy, so a snapshot taken before a tick can be compared with the bars after it.
  std::array<double, TForm1::kBars> Values() {
    std::array<double, TForm1::kBars> v{};
    for (int i = 0; i < TForm1::kBars; ++i) v[i] = Main()->ChartBar[i]->Value();
    return v;
  }
  // Pixels of a colour in a bar's area as drawn.
  int Count(TChartBar* Bar, TColor Color) {
    // Taken once, so that all the pixels counted come from the same picture.
    auto px = Host->Pixels(Bar);
    int n = 0;
    for (int y = 0; y < px.Height(); ++y)
      for (int x = 0; x < px.Width(); ++x) n += px(x, y) == Color;
    return n;
  }
};

TEST_F(BarsShowTest, FormHoldsTheChartAndItsTwelveMonths) {
  TForm1* f = Main();
  EXPECT_EQ(f->Caption(), "Z-VOR Korvan ChartBar Demo");
  EXPECT_EQ(f->Position(), poScreenCenter);
  TChartBase* c = f->ChartBase;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Align(), alClient);
  EXPECT_EQ(c->BevelOuter(), bvNone);
  EXPECT_EQ(c->NameHead(), "ChartBase");
  EXPECT_EQ(c->DisplayTyp(), tdispType::complete);
  EXPECT_EQ(c->ColHead(), clBlack);
  EXPECT_EQ(c->ColTxtHead(), clLime);
  EXPECT_EQ(c->BarOrient(), orVertical);
  EXPECT_DOUBLE_EQ(c->BarValueMin(), -100);
  EXPECT_DOUBLE_EQ(c->BarValueMax(), 100);
  EXPECT_EQ(c->BarBorder(), tbBar);
  EXPECT_EQ(c->UnitName(), "Test");
  EXPECT_EQ(c->UnitCol(), clBlue);
  EXPECT_EQ(c->ScalaPart(), 10);
  EXPECT_EQ(c->ColGrid(), clGray);
  EXPECT_EQ(c->ColDisplay(), TColor(0x80FFFF));
  // The double spaces in some captions belong to the stored text, and the comparison is exact.
  const char* captions[] = {"Jan '95", "Feb '95", "Mar '95", "Apr  '95", "May '95", "Jun '95",
                            "Jul  '95", "Aug '95", "Sep '95", "Oct  '95", "Nov '95", "Dec '95"};
  const double values[] = {10, 20, 30, 60, 90, 40, 15, -25, -40, -50, -5, 5};
  ASSERT_EQ(c->BarCount(), TForm1::kBars);
  for (int i = 0; i < TForm1::kBars; ++i) {
    TChartBar* b = f->ChartBar[i];
    ASSERT_NE(b, nullptr) << i;
    // The form's array and the chart's own list must lead to the same objects in the same order.
    EXPECT_EQ(c->Bar(i), b) << "the bars stand in month order";
    EXPECT_EQ(b->Caption(), captions[i]) << i;
    EXPECT_DOUBLE_EQ(b->Value(), values[i]) << i;
    EXPECT_DOUBLE_EQ(b->ValueMin(), -100) << i;
    EXPECT_DOUBLE_EQ(b->ValueMax(), 100) << i;
    EXPECT_TRUE(b->Transparent()) << i;
    EXPECT_EQ(b->Orientation(), orVertical) << i;
  }
  EXPECT_EQ(f->Button1->Caption(), "Orient");
  EXPECT_EQ(f->Button2->Caption(), "Animate");
  EXPECT_EQ(f->SmartTimer->Time(), 1000);
  EXPECT_EQ(f->SmartTimer->TimerMode(), tmStopped);
  EXPECT_EQ(f->SmartTimer->Cycles(), 1);
}

TEST_F(BarsShowTest, BarsDrawTheirSignAndSize) {
  TForm1* f = Main();
  Run(100);
  DumpImage(Host->Image(), "start");
  // May (90) stands higher than January (10); August (-25) hangs below in the negative colour.
  TChartBar* jan = f->ChartBar[0];
  TChartBar* may = f->ChartBar[4];
  TChartBar* aug = f->ChartBar[7];
  // By value May's bar is nine times January's; asking for only four times leaves room for borders
  // and rounding. January's colour serves for both counts, so the two bars must share it.
  EXPECT_GT(Count(may, jan->ColBarPos()), 4 * Count(jan, jan->ColBarPos()));
  EXPECT_GT(Count(jan, jan->ColBarPos()), 0);
  EXPECT_EQ(Count(jan, jan->ColBarNeg()), 0);
  EXPECT_GT(Count(aug, aug->ColBarNeg()), 0);
  EXPECT_EQ(Count(aug, aug->ColBarPos()), 0);
}

TEST_F(BarsShowTest, OrientTurnsTheChartBothWays) {
  TForm1* f = Main();
  Run(100);
  // Copied before the turn, as the last check needs the old bounds after the bar has moved.
  const TRect upright = f->ChartBar[0]->BoundsRect();
  ClickOn(f->Button1);
  Run(100);
  EXPECT_EQ(f->ChartBase->BarOrient(), orHorizontal);
  DumpImage(Host->Image(), "lying");
  const TRect lying = f->ChartBar[0]->BoundsRect();
  EXPECT_GT(upright.Height(), upright.Width());
  EXPECT_GT(lying.Width(), lying.Height()) << "the bars lie once the chart is turned";
  ClickOn(f->Button1);
  Run(100);
  EXPECT_EQ(f->ChartBase->BarOrient(), orVertical);
  // The second turn must restore the exact bounds, not just the orientation.
  EXPECT_EQ(f->ChartBar[0]->BoundsRect(), upright);
}

TEST_F(BarsShowTest, AnimateFillsEverySecondAndASecondPressStops) {
  TForm1* f = Main();
  const auto start = Values();
  ClickOn(f->Button2);
  EXPECT_EQ(f->SmartTimer->TimerMode(), tmTicking);
  // The press itself changes no bar; the first tick does.
  EXPECT_EQ(Values(), start);
  std::set<double> seen;
  auto last = Values();
  for (int tick = 0; tick < 5; ++tick) {
    // A hundred steps of 10 ms make up one timer period of 1000 ms, so each pass sees a new tick.
    Run(1000, 10);
    const auto now = Values();
    // Two ticks would look alike only if all twelve bars drew their old values again.
    EXPECT_NE(now, last) << "tick " << tick;
    for (double v : now) {
      EXPECT_GE(v, -100);
      // A draw from 0 to 199 less 100 ends at 99, one below the bar's maximum.
      EXPECT_LE(v, 99);
      EXPECT_EQ(v, static_cast<int>(v)) << "whole numbers";
      seen.insert(v);
    }
    last = now;
  }
  // Five ticks of twelve bars make 60 draws from 200 possible values, about 52 of them distinct on
  // average; a bound of 20 leaves a wide margin.
  EXPECT_GT(seen.size(), 20u);
  DumpImage(Host->Image(), "animated");
  ClickOn(f->Button2);
  EXPECT_EQ(f->SmartTimer->TimerMode(), tmStopped);
  // Read only after the click, because ClickOn advances the clock by a second before it presses
  // and the running timer can tick once more in that time.
  const auto kept = Values();
  Run(3000, 20);
  EXPECT_EQ(Values(), kept) << "the bars keep their last values";
  // Started again, it runs again.
  ClickOn(f->Button2);
  Run(1000, 10);
  EXPECT_NE(Values(), kept);
}

TEST_F(BarsShowTest, OneTickWritesTheBarsInMonthOrder) {
  TForm1* f = Main();
  for (int i = 0; i < TForm1::kBars; ++i) {
    f->ChartBar[i]->SetValue(1000);  // held at 100, which a tick never gives
  }
  // The seed must come right before the tick: the test's own generator starts from the same 7 and
  // has to meet the same sequence.
  f->Seed(7);
  // Called directly, so exactly one tick happens and the clock plays no part.
  f->SmartTimerTimerEvent(f->SmartTimer, false);
  std::mt19937 same(7);
  std::uniform_int_distribution<int> random(0, 199);
  // Bar 0 takes the first draw, bar 1 the second and so on; an extra draw or another order in the
  // handler would shift the values and fail here.
  for (int i = 0; i < TForm1::kBars; ++i) EXPECT_EQ(f->ChartBar[i]->Value(), random(same) - 100) << i;
}

}  // namespace
}  // namespace korvan::test
