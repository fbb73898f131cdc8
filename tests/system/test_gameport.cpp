// The game port over fake joysticks: capture by Enabled and UseDevice, the message table of
// the hidden window, button translation, events in order on the GUI thread and the form
// round trip; one test drives SDL's virtual joystick through the real service.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "classlib/backend/msgloop.h"
#include "os/joystick_fake.h"
#include "system/krvmisc2.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// Puts a TGamePort on the host form with a fake joystick service behind it, and turns each event
// into one line of Log. A line names the event and its stick, then x,y,z, then b with the held
// buttons as bits; button events add c with the number of the changed button, as in "down2 7,8,0
// b2 c2".
class GamePortTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKrvMisc2();
    SetJoystickService(&Sticks);
    Port = new TGamePort(Host->Form());
    Port->SetName("Port");
    auto move = [this](int n) {
      return [this, n](TObject*, int x, int y, int z, TJoyButton b) {
        Log.push_back("move" + std::to_string(n) + " " + Xyz(x, y, z) + " b" + std::to_string(b.Bits()));
      };
    };
    auto button = [this](const std::string& what) {
      return [this, what](TObject*, int x, int y, int z, TJoyButton b, TJoyButtonChanged c) {
        // TJoyButtonChanged counts from zero, and the added 1 makes the log agree with the button
        // names: jbcButton1 is written as c1.
        Log.push_back(what + " " + Xyz(x, y, z) + " b" + std::to_string(b.Bits()) + " c" +
                      std::to_string(static_cast<int>(c) + 1));
      };
    };
    Port->OnJoy1Move = move(1);
    Port->OnJoy2Move = move(2);
    Port->OnJoy1ButtonDown = button("down1");
    Port->OnJoy2ButtonDown = button("down2");
    Port->OnJoy1ButtonUp = button("up1");
    Port->OnJoy2ButtonUp = button("up2");
  }
  void TearDown() override {
    // The fake stays installed while the base fixture tears down, so a capture released there
    // still goes to Sticks.
    SystemTest::TearDown();
    SetJoystickService(nullptr);
  }
  static std::string Xyz(int x, int y, int z) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
  }
  // The message is handled before this returns, so a test can look at Log at once. Changes made
  // through Sticks.Set are posted and need a loop pass first.
  LRESULT Send(UINT Msg, WPARAM W, LPARAM L) { return SendMessage(Port->Handle(), Msg, W, L); }
  TFakeJoysticks Sticks;
  TGamePort* Port = nullptr;
  std::vector<std::string> Log;
};

TEST_F(GamePortTest, WithoutJoysticksNothingIsSelectedOrCaptured) {
  EXPECT_FALSE(Port->PortOk());
  Port->SetUseDevice({udJoystick1, udJoystick2});
  EXPECT_TRUE(Port->UseDevice().Empty());
  Port->Activate();
  EXPECT_TRUE(Port->Enabled());
  EXPECT_FALSE(Port->StickOk1());
  EXPECT_FALSE(Port->StickOk2());
  Sticks.Count = 1;
  EXPECT_TRUE(Port->PortOk());  // asked anew
}

TEST_F(GamePortTest, EnablingCapturesTheSelectedSticksOnly) {
  Sticks.Count = 2;
  Port->Activate();  // UseDevice empty: nothing captured
  EXPECT_FALSE(Sticks.Captured(0) || Sticks.Captured(1));
  Port->DeActivate();
  Port->SetUseDevice({udJoystick2});
  EXPECT_TRUE(Port->StickOk2());
  EXPECT_FALSE(Port->StickOk1());
  EXPECT_FALSE(Sticks.Captured(1));  // selecting captures nothing
  Port->SetEnabled(true);
  EXPECT_TRUE(Sticks.Captured(1));
  EXPECT_FALSE(Sticks.Captured(0));
  EXPECT_EQ(Sticks.Periods[1], 0u);
  EXPECT_EQ(Port->DeviceCount(), 2);
  Port->SetEnabled(false);
  EXPECT_FALSE(Sticks.Captured(1));
}

TEST_F(GamePortTest, AStickThatNoLongerAnswersLosesItsOk) {
  Sticks.Count = 2;
  Port->SetUseDevice({udJoystick1, udJoystick2});
  EXPECT_TRUE(Port->StickOk1() && Port->StickOk2());
  Sticks.Count = 1;
  // Writing UseDevice checks the sticks again: stick 2 answered a moment ago, but with one stick
  // left it drops out of the set. Stick 1 loses its flag because it is no longer selected.
  Port->SetUseDevice({udJoystick2});
  EXPECT_FALSE(Port->StickOk2());
  EXPECT_FALSE(Port->StickOk1());
  EXPECT_TRUE(Port->UseDevice().Empty());
}

TEST_F(GamePortTest, MessagesRaiseTheEventsOfTheirStick) {
  struct Case {
    UINT Msg;
    WPARAM W;
    LPARAM L;
    std::string Entry;
  } cases[] = {
      {MM_JOY1MOVE, 0, 200 | (300 << 16), "move1 200,300,0 b0"},
      {MM_JOY1ZMOVE, 1, 50, "move1 200,300,50 b1"},
      {MM_JOY1MOVE, 0, 201 | (301 << 16), "move1 201,301,50 b0"},
      {MM_JOY2BUTTONDOWN, 2 | 512, 7 | (8 << 16), "down2 7,8,0 b2 c2"},
      {MM_JOY2ZMOVE, 2, 9, "move2 7,8,9 b2"},
      {MM_JOY2BUTTONUP, 512 | 2048, 7 | (8 << 16), "up2 7,8,9 b0 c4"},
      {MM_JOY1BUTTONDOWN, 15 | 1024, 65535 | (65535 << 16), "down1 65535,65535,50 b15 c3"},
      {MM_JOY1BUTTONUP, 0, 0, "up1 0,0,50 b0 c1"},
  };
  // The cases share one port and depend on their order, since a stick keeps the parts of its
  // position that a message does not carry. MM_JOY1MOVE brings x in the low word and y in the high
  // word, so 200 | (300 << 16) gives 200,300; the z message then sends just 50 and reports
  // 200,300,50. Stick 2 still starts at z 0, because the sticks keep separate positions.
  for (const auto& c : cases) {
    Log.clear();
    Send(c.Msg, c.W, c.L);
    EXPECT_EQ(Log, std::vector<std::string>{c.Entry}) << c.Msg;
  }
  Log.clear();
  EXPECT_EQ(Send(0x400, 1, 2), 0);
  EXPECT_TRUE(Log.empty());
}

TEST_F(GamePortTest, TranslationOfButtonFlags) {
  EXPECT_EQ(TGamePort::TranslateButton(1 | 4), (TJoyButton{jbButton1, jbButton3}));
  EXPECT_EQ(TGamePort::TranslateButton(0xF0), TJoyButton());
  struct Case {
    unsigned Flags;
    TJoyButtonChanged Changed;
  } cases[] = {{0, jbcButton1}, {256, jbcButton1}, {512, jbcButton2}, {1024 | 512, jbcButton3},
               {512 | 2048, jbcButton4}};
  // The highest flag decides: 1024 | 512 gives button 3. With no flag set the result is button 1,
  // the same as for 256, so a caller cannot tell the two apart.
  for (const auto& c : cases) EXPECT_EQ(TGamePort::TranslateButtonChanged(c.Flags), c.Changed) << c.Flags;
}

TEST_F(GamePortTest, ChangesArriveInOrderThroughTheLoop) {
  Sticks.Count = 1;
  Port->SetUseDevice({udJoystick1});
  Port->Activate();
  Sticks.Set(0, {100, 200, 0, 0});
  Sticks.Set(0, {100, 200, 0, 2});
  Sticks.Set(0, {100, 200, 30, 2});
  // Position and button change together here, and the move is reported first. It already carries
  // the new button state, b0, before the up event names button 2. Four calls thus make five log
  // lines.
  Sticks.Set(0, {110, 200, 30, 0});
  EXPECT_TRUE(Log.empty());  // posted, not yet handled
  Host->Process();
  EXPECT_EQ(Log, (std::vector<std::string>{"move1 100,200,0 b0", "down1 100,200,0 b2 c2",
                                           "move1 100,200,30 b2", "move1 110,200,30 b0",
                                           "up1 110,200,30 b0 c2"}));
}

TEST_F(GamePortTest, FreeingReleasesTheCaptures) {
  Sticks.Count = 2;
  Port->SetUseDevice({udJoystick1, udJoystick2});
  Port->Activate();
  EXPECT_TRUE(Sticks.Captured(0) && Sticks.Captured(1));
  delete Port;
  EXPECT_FALSE(Sticks.Captured(0) || Sticks.Captured(1));
}

TEST_F(GamePortTest, InTheDesignerSelectionIsStoredAndCapturesAreReleasedAtOnce) {
  Port->SetDesigning(true);
  Port->SetUseDevice({udJoystick1});  // no stick, but stored
  EXPECT_EQ(Port->UseDevice(), TUseDevice{udJoystick1});
  Sticks.Count = 1;
  // Activating in the designer sets the Ok flag for a stick that answers, but leaves nothing
  // captured.
  Port->Activate();
  EXPECT_TRUE(Port->StickOk1());
  EXPECT_FALSE(Sticks.Captured(0));
}

TEST_F(GamePortTest, RoundTripsThroughAFormFileAndIgnoresTheOkFlags) {
  Sticks.Count = 2;
  Port->SetUseDevice({udJoystick1, udJoystick2});
  Port->SetEnabled(true);
  const std::string text = WriteComponentToText(Host->Form());
  EXPECT_NE(text.find("StickOk1 = True"), std::string::npos) << text;
  TFakeJoysticks other;  // the copy finds one stick
  other.Count = 1;
  SetJoystickService(&other);
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), Port, &target);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->UseDevice(), TUseDevice{udJoystick1});
  EXPECT_TRUE(copy->Enabled());
  EXPECT_TRUE(copy->StickOk1());
  EXPECT_FALSE(copy->StickOk2());  // the stored True is ignored
  EXPECT_TRUE(other.Captured(0));  // Enabled is read before UseDevice, yet the stick is captured
  copy->SetStick2Ok(true);
  EXPECT_FALSE(copy->StickOk2());
  // The copy goes while its own service is installed, so its release reaches other. Sticks must be
  // back before other leaves scope, or the port would be left with a dead object.
  delete copy;
  SetJoystickService(&Sticks);
}

TEST_F(GamePortTest, AVirtualJoystickMovesTheComponent) {
  SetJoystickService(nullptr);
  if (SdlJoystickService().NumDevs() != 0) GTEST_SKIP() << "a real joystick is attached";
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 4, 0);
  ASSERT_GE(index, 0);
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  Port->SetUseDevice({udJoystick1});
  Port->Activate();
  ASSERT_TRUE(Port->StickOk1());
  SDL_LockJoysticks();  // both changes land in one poll
  SDL_JoystickSetVirtualAxis(stick, 0, 32767);
  SDL_JoystickSetVirtualButton(stick, 0, 1);
  SDL_UnlockJoysticks();
  // The joystick is polled in real time, so the wait is bounded: 200 rounds of 5 ms make about a
  // second, cut short once both entries are there.
  for (int i = 0; i < 200 && Log.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunLoopPass();
  }
  Port->DeActivate();
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  // SDL's signed axis is shifted by 32768: 32767 arrives as 65535 and the resting y axis as 32768.
  // As the button changed in the same poll, the move already shows b1.
  EXPECT_EQ(Log, (std::vector<std::string>{"move1 65535,32768,0 b1", "down1 65535,32768,0 b1 c1"}));
}

}  // namespace
}  // namespace korvan::test
