// Hints: the split of "short|long", line breaks of the tool tip, the pauses on the application
// clock, OnHint with the long part, and what hides a tip.
#include <gtest/gtest.h>

#include "classlib/backend/clock.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/hints.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;

// Follows a hint from its text to the tip on screen. The first test covers the text functions
// alone; the others move the mouse over two panels, step the application clock by the hint pauses
// and look at the one hint window of the application. The part after the bar goes to OnHint as
// soon as the mouse enters, while the part before it waits for the pause. The application object
// holds the hint settings and the handler, so they are put back after use.
TEST(HintText, SplitsAtTheFirstBar) {
  struct {
    const char* Hint;
    const char* Short;
    const char* Long;
  } table[] = {
      {"Volts|Measures the voltage", "Volts", "Measures the voltage"},
      {"Only one", "Only one", "Only one"},
      {"|Status line only", "", "Status line only"},
      {"Tip only|", "Tip only", ""},
      {"a|b|c", "a", "b|c"},
      {"", "", ""},
  };
  // Only the first bar splits, so "a|b|c" gives "a" and "b|c". Without a bar both parts are the
  // whole text, whereas a bar with nothing after it gives an empty long part.
  for (const auto& t : table) {
    EXPECT_EQ(GetShortHint(t.Hint), t.Short) << t.Hint;
    EXPECT_EQ(GetLongHint(t.Hint), t.Long) << t.Hint;
  }
  EXPECT_EQ(HintLines("TRollForm\rFormular Roller"), (std::vector<std::string>{"TRollForm", "Formular Roller"}));
  EXPECT_EQ(HintLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // A carriage return with a line feed counts as one break, but a break at the end still opens an
  // empty last line.
  EXPECT_EQ(HintLines("x\r"), (std::vector<std::string>{"x", ""}));
}

class Hints : public testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Collects each long hint in the order reported. The handler points at this fixture, so
    // TearDown must take it off again.
    Application->OnHint = [this](TObject*) { FLongHints.push_back(Application->Hint()); };
    FHost = std::make_unique<FormHost>(300, 200);
    FHost->Form()->SetShowHint(true);
    FMeter = Panel(10, 10, "Volts|Measures the voltage");
    FKnob = Panel(150, 10, "Gain\rin dB|Sets the gain");
  }
  void TearDown() override {
    // The tip is cancelled and the handler removed while the form still exists, so taking the form
    // down adds nothing to the fixture's log.
    Application->CancelHint();
    Application->OnHint = nullptr;
    FHost.reset();
    Application->SetHint("");
    AppFixture::TearDown();
  }
  TPanel* Panel(int x, int y, const std::string& hint) {
    auto* p = new TPanel(FHost->Form());
    p->SetParent(FHost->Form());
    p->SetBounds(x, y, 100, 60);
    p->SetHint(hint);
    return p;
  }
  // The hint window may not exist before a tip has been shown, hence the null check first.
  static bool TipShown() { return ApplicationHintWindow() && ApplicationHintWindow()->Visible(); }

  std::unique_ptr<FormHost> FHost;
  TPanel* FMeter = nullptr;
  TPanel* FKnob = nullptr;
  std::vector<std::string> FLongHints;
};

TEST_F(Hints, TipShowsAfterThePauseAndHidesAfterTheHidePause) {
  FHost->Move(FMeter, 20, 20);
  EXPECT_EQ(FLongHints, (std::vector<std::string>{"Measures the voltage"}));
  // Stops 10 short of the pause. The second step of 10 completes it exactly, which fails if the
  // move in between starts the pause anew.
  AdvanceTime(Application->HintPause() - 10);
  EXPECT_FALSE(TipShown());
  FHost->Move(FMeter, 25, 22);  // moving inside the control keeps the pause running
  AdvanceTime(10);
  ASSERT_TRUE(TipShown());
  THintWindow* tip = ApplicationHintWindow();
  EXPECT_EQ(tip->Caption(), "Volts");
  const TPoint cursor = FMeter->ClientToScreen({25, 22});
  // The tip stands at the latest mouse position, x 25, not at x 20 where the pause began.
  EXPECT_EQ(tip->Left(), cursor.x);
  EXPECT_GT(tip->Top(), cursor.y);
  EXPECT_FALSE(tip->Active());  // the form keeps the focus
  EXPECT_TRUE(FHost->Form()->Active());
  EXPECT_TRUE(testing::PixelIs(tip->ComposedImage(), 1, tip->Height() - 2, clInfoBk));
  EXPECT_TRUE(testing::PixelIs(tip->ComposedImage(), 0, 0, clWindowFrame));
  AdvanceTime(Application->HintHidePause() - 10);
  EXPECT_TRUE(TipShown());
  AdvanceTime(10);
  EXPECT_FALSE(TipShown());
  AdvanceTime(5000);  // not again over the same control
  EXPECT_FALSE(TipShown());
}

TEST_F(Hints, MovingFromTipToTipTakesTheShortPauseAndBreaksLines) {
  FHost->Move(FMeter, 20, 20);
  AdvanceTime(Application->HintPause());
  ASSERT_TRUE(TipShown());
  const int oneLine = ApplicationHintWindow()->Height();
  FHost->Move(FKnob, 20, 20);
  // Entering the other panel takes the old tip down at once; the new one follows after the short
  // pause because a tip was just showing.
  EXPECT_FALSE(TipShown());
  AdvanceTime(Application->HintShortPause());
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(ApplicationHintWindow()->Caption(), "Gain\rin dB");
  // The carriage return in the short part makes a second line, so the window must be clearly
  // higher than the one-line tip measured before.
  EXPECT_GT(ApplicationHintWindow()->Height(), oneLine + 5);
  EXPECT_EQ(FLongHints.back(), "Sets the gain");
}

TEST_F(Hints, PressesKeysAndSwitchesHideOrWithholdTips) {
  FHost->Move(FMeter, 20, 20);
  AdvanceTime(Application->HintPause());
  ASSERT_TRUE(TipShown());
  FHost->Press(FMeter, 20, 20);
  EXPECT_FALSE(TipShown());
  FHost->Release(FMeter, 20, 20);
  // The mouse is still over the same panel, and a tip ended by a press does not come back there.
  AdvanceTime(2000);
  EXPECT_FALSE(TipShown());

  FHost->Move(FKnob, 20, 20);
  AdvanceTime(Application->HintPause());
  ASSERT_TRUE(TipShown());
  FHost->Key(VK_SPACE);
  EXPECT_FALSE(TipShown());

  FHost->Move(nullptr, 5, 150);  // the form has no hint: the long hint is cleared
  EXPECT_EQ(FLongHints.back(), "");
  // Switches off the tip for this panel only; the long part is reported regardless.
  FKnob->SetShowHint(false);
  FHost->Move(FKnob, 20, 20);
  EXPECT_EQ(FLongHints.back(), "Sets the gain");  // the status line still follows
  AdvanceTime(2000);
  EXPECT_FALSE(TipShown());

  FHost->Move(nullptr, 5, 150);
  Application->SetShowHint(false);
  FHost->Move(FMeter, 20, 20);
  AdvanceTime(2000);
  EXPECT_FALSE(TipShown());
  // This switch is the application's and would otherwise withhold tips in later tests.
  Application->SetShowHint(true);
}

TEST_F(Hints, ATipNeverTakesTheActivation) {
  FHost->Move(FMeter, 20, 20);
  AdvanceTime(Application->HintPause());
  ASSERT_TRUE(TipShown());
  { FormHost other(50, 50); }  // its hiding hands the activation on
  EXPECT_EQ(Screen->ActiveForm(), FHost->Form());
}

TEST_F(Hints, ControlsWithoutAHintShowTheirParents) {
  auto* inner = new TPanel(FHost->Form());
  inner->SetParent(FMeter);
  inner->SetBounds(5, 5, 30, 30);
  // The inner panel sets no hint, so both the long part and the tip come from FMeter, in which it
  // lies.
  FHost->Move(inner, 10, 10);
  EXPECT_EQ(FLongHints.back(), "Measures the voltage");
  AdvanceTime(Application->HintPause());
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(ApplicationHintWindow()->Caption(), "Volts");
}

}  // namespace
}  // namespace korvan
