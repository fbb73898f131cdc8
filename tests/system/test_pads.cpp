#include <string>
#include <vector>

#include "classlib/rtl/exceptions.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

class PadTest : public SystemTest {
 protected:
  template <class Pad>
  Pad* MakePad(const std::string& Name, int Left, int Top, int W, int H) {
    auto* p = Place<Pad>(Name, Left, Top, W, H);
    p->OnDown = [this, p](TObject*) { Events.push_back(std::string("Down ") + p->Button()); };
    p->OnUp = [this, p](TObject*) { Events.push_back(std::string("Up ") + p->Button()); };
    return p;
  }
  // Press and release in the middle of button I.
  void Tap(TDirectionPad* P, int I) {
    const TRect r = P->ButtonRect(I);
    ClickOn(P, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  std::vector<std::string> Events;
};

TEST_F(PadTest, PadsKeepTheirShape) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 50, 40);
  EXPECT_EQ(joy->Width(), 60);
  EXPECT_EQ(joy->Height(), 60);
  auto* ud = MakePad<TUpDownT>("U", 100, 10, 30, 40);
  ud->SetBevelIn(bvNone);
  ud->SetBevWidth(1);
  ud->SetBordWidth(0);
  Host->Process();
  EXPECT_EQ(ud->Height(), 58);  // (30 - 1 - 0) x 2
  auto* lr = MakePad<TLeftRightT>("L", 150, 10, 40, 10);
  EXPECT_EQ(lr->Height(), 20);
  EXPECT_EQ(lr->Width(), (20 - 2 - 2) * 2);
  EXPECT_EQ(joy->ButtonRect(TJoyStick::jbCentre).Width(), (joy->Width() - 8) / 3);
}

struct PadStep {
  std::vector<int> taps;
  bool allowAllUp, lockMode;
  std::vector<std::string> events;
  Word status;
  char button;
};

TEST_F(PadTest, LatchedAndLockedBehaviours) {
  const PadStep steps[] = {
      // Latched: another direction releases the first.
      // OnUp follows both drawings, so Button names the new direction in both events.
      {{TJoyStick::jbN, TJoyStick::jbE}, false, false, {"Down B", "Up F", "Down F"}, 32, 'F'},
      // The same direction again releases it.
      {{TJoyStick::jbN, TJoyStick::jbN}, false, false, {"Down B", "Up b"}, 0, 'b'},
      // Locked: the others do nothing until the first is pressed again.
      {{TJoyStick::jbN, TJoyStick::jbE}, false, true, {"Down B"}, 2, 'B'},
      {{TJoyStick::jbN, TJoyStick::jbE, TJoyStick::jbN}, false, true, {"Down B", "Up b"}, 0, 'b'},
      // Momentary: up with the release.
      {{TJoyStick::jbSW}, true, false, {"Down G", "Up g"}, 0, 'g'},
  };
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(n);
    auto* joy = MakePad<TJoyStick>("J" + std::to_string(n++), 10, 10, 90, 90);
    joy->SetAllowAllUp(s.allowAllUp);
    joy->SetLockMode(s.lockMode);
    Events.clear();
    for (int t : s.taps) Tap(joy, t);
    EXPECT_EQ(Events, s.events);
    EXPECT_EQ(joy->ButtonStatus(), s.status);
    EXPECT_EQ(joy->Button(), s.button);
    delete joy;
  }
}

TEST_F(PadTest, CentreIsMomentaryUnlessRastCenter) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 90, 90);
  Tap(joy, TJoyStick::jbCentre);
  EXPECT_EQ(Events, (std::vector<std::string>{"Down E", "Up e"}));
  joy->SetRastCenter(true);
  Events.clear();
  Tap(joy, TJoyStick::jbCentre);
  EXPECT_EQ(joy->ButtonStatus(), 16);
  Tap(joy, TJoyStick::jbCentre);
  EXPECT_EQ(Events, (std::vector<std::string>{"Down E", "Up e"}));
}

TEST_F(PadTest, HeldButtonRepeatsOnTheSharedTick) {
  auto* ud = MakePad<TUpDownT>("U", 10, 10, 30, 60);
  ud->SetAllowAllUp(true);
  ud->SetRepSpeed(100);
  const TRect r = ud->ButtonRect(1);
  Host->Press(ud, r.Left + 5, r.Top + 5);
  std::vector<int> downsAt;
  for (int tick = 1; tick <= 15; ++tick) {
    const std::size_t before = Events.size();
    Ticks(1);
    if (Events.size() > before) downsAt.push_back(tick);
  }
  // 500 ms are 9 ticks, then 100 ms are 2 ticks.
  EXPECT_EQ(downsAt, (std::vector<int>{9, 11, 13, 15}));
  Host->Release(ud, r.Left + 5, r.Top + 5);
  EXPECT_EQ(Events.back(), "Up d");
  const std::size_t n = Events.size();
  Ticks(20);
  EXPECT_EQ(Events.size(), n);
}

TEST_F(PadTest, SlowRepSpeedDoesNotRepeat) {
  auto* lr = MakePad<TLeftRightT>("L", 10, 10, 60, 30);
  lr->SetAllowAllUp(true);
  lr->SetRepSpeed(40);
  const TRect r = lr->ButtonRect(0);
  Host->Press(lr, r.Left + 5, r.Top + 5);
  Ticks(30);
  EXPECT_EQ(Events, std::vector<std::string>{"Down L"});
  Host->Release(lr, r.Left + 5, r.Top + 5);
}

TEST_F(PadTest, ButtonStatusWriterDrawsWithoutEvents) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 90, 90);
  joy->SetButtonStatus(2);
  EXPECT_TRUE(joy->ButtonDown(TJoyStick::jbN));
  EXPECT_EQ(joy->ButtonStatus(), 2);
  joy->SetAllowAllUp(true);
  joy->SetButtonStatus(8);
  EXPECT_EQ(joy->ButtonStatus(), 2);
  EXPECT_TRUE(Events.empty());
}

TEST_F(PadTest, ARepaintKeepsALatchedDirection) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 90, 90);
  Tap(joy, TJoyStick::jbS);
  joy->SetColorMain(clGreen);  // repaints the whole pad
  Host->Process();
  EXPECT_EQ(joy->ButtonStatus(), 128);
  const TRect r = joy->ButtonRect(TJoyStick::jbS);
  // A down face is grey $B8B8B8 next to its arrow.
  EXPECT_EQ(SurfacePixel(joy, r.Left + 5, r.Top + 5), static_cast<TColor>(0xB8B8B8));
}

TEST_F(PadTest, ArrowsAreFilledInTheirColours) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 120, 120);
  joy->SetColorMain(clLime);
  joy->SetColorSek(clFuchsia);
  Host->Process();
  auto centre = [&](int i) {
    const TRect r = joy->ButtonRect(i);
    return SurfacePixel(joy, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  EXPECT_EQ(centre(TJoyStick::jbN), ColorToRGB(clLime));
  EXPECT_EQ(centre(TJoyStick::jbW), ColorToRGB(clLime));
  EXPECT_EQ(centre(TJoyStick::jbSE), ColorToRGB(clFuchsia));
  joy->SetEnabled(false);
  Host->Process();
  EXPECT_EQ(centre(TJoyStick::jbN), static_cast<TColor>(0x808080));
  joy->SetEnabled(true);
  auto* ud = MakePad<TUpDownT>("U", 200, 10, 40, 80);
  Tap(ud, 0);
  korvan::testing::DumpImage(Host->Image(), "pads");
}

TEST_F(PadTest, ButtonIndexesAreChecked) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 90, 90);
  EXPECT_THROW(joy->ButtonRect(9), EListError);
  EXPECT_THROW(joy->ButtonDown(-1), EListError);
  auto* ud = MakePad<TUpDownT>("U", 200, 10, 30, 60);
  EXPECT_THROW(ud->ButtonRect(2), EListError);
}

TEST_F(PadTest, PadsRoundTripThroughAFormFile) {
  auto* joy = MakePad<TJoyStick>("J", 10, 10, 90, 90);
  joy->SetRepSpeed(120);
  joy->SetColorSek(clTeal);
  joy->SetRastCenter(true);
  auto* ud = MakePad<TUpDownT>("U", 120, 10, 30, 60);
  ud->SetColorUp(clYellow);
  ud->SetButtonStatus(2);
  auto* lr = MakePad<TLeftRightT>("L", 180, 10, 60, 30);
  lr->SetLockMode(true);
  TForm target(nullptr);
  auto* joy2 = RoundTrip(Host->Form(), joy, &target);
  auto* ud2 = dynamic_cast<TUpDownT*>(target.FindComponent("U"));
  auto* lr2 = dynamic_cast<TLeftRightT*>(target.FindComponent("L"));
  ASSERT_TRUE(joy2 && ud2 && lr2);
  ExpectSameLeafProperties(joy, joy2, TJoyStick::StaticProps());
  ExpectSameLeafProperties(ud, ud2, TUpDownT::StaticProps());
  ExpectSameLeafProperties(lr, lr2, TLeftRightT::StaticProps());
}

}  // namespace
}  // namespace korvan::test
