// The joystick service: the messages a change gives, in order, and captures of SDL's virtual
// joystick with their polling period.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include "os/joystick.h"

namespace korvan {
namespace {

using namespace std::chrono_literals;
using TMsg = std::tuple<unsigned, std::uintptr_t, std::intptr_t>;

// Gathers messages that arrive on another thread while the test looks at them, so Msgs is touched
// under Lock. The callback from Proc points back to this object, which therefore has to outlive
// its use.
struct TLog {
  std::mutex Lock;
  std::vector<TMsg> Msgs;
  TJoyMessageProc Proc() {
    return [this](unsigned m, std::uintptr_t w, std::intptr_t l) {
      std::lock_guard g(Lock);
      Msgs.emplace_back(m, w, l);
    };
  }
  // Copying and clearing under one lock means that a message arriving meanwhile is neither lost
  // nor returned twice.
  std::vector<TMsg> Take() {
    std::lock_guard g(Lock);
    auto out = Msgs;
    Msgs.clear();
    return out;
  }
};

// A JOYINFO here lists x, y, z and the button bits. Messages carry the new state: x in the low
// word and y in the high word, and for buttons the changed bit shifted left by 8. In the last case
// the buttons go from 9 to 3: bit 2 goes down (2 << 8 = 512), bit 8 comes up (8 << 8 = 2048), and
// both carry 3.
TEST(JoystickChanges, GiveMovesThenButtonsForEachStick) {
  struct Case {
    unsigned Id;
    JOYINFO Old, New;
    std::vector<TMsg> Expected;
  } cases[] = {
      {0, {1, 2, 3, 0}, {1, 2, 3, 0}, {}},
      {0, {1, 2, 3, 0}, {200, 300, 3, 0}, {{MM_JOY1MOVE, 0, 200 | (300 << 16)}}},
      {1, {1, 2, 3, 1}, {1, 2, 50, 1}, {{MM_JOY2ZMOVE, 1, 50}}},
      {1, {1, 2, 3, 0}, {1, 2, 3, 2}, {{MM_JOY2BUTTONDOWN, 2 | 512, 1 | (2 << 16)}}},
      {0, {1, 2, 3, 9}, {5, 2, 3, 3}, {{MM_JOY1MOVE, 3, 5 | (2 << 16)},
                                       {MM_JOY1BUTTONDOWN, 3 | 512, 5 | (2 << 16)},
                                       {MM_JOY1BUTTONUP, 3 | 2048, 5 | (2 << 16)}}},
  };
  for (const auto& c : cases) {
    TLog log;
    JoystickChanges(c.Id, c.Old, c.New, log.Proc());
    EXPECT_EQ(log.Take(), c.Expected);
  }
}

// A virtual stick with three axes and four buttons, attached for one test.
class VirtualStick : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = SdlJoystickService();
    Before = s.NumDevs();
    // The tests expect their stick to be number 0 and the sole one, which a real device would
    // upset.
    if (Before != 0) GTEST_SKIP() << "a real joystick is attached";
    Index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 4, 0);
    ASSERT_GE(Index, 0) << SDL_GetError();
    Stick = SDL_JoystickOpen(Index);
    ASSERT_TRUE(Stick);
  }
  void TearDown() override {
    // The capture ends before the stick it reads is closed and detached. Teardown also runs after
    // a skip, when Stick is null and Index is -1, hence the checks.
    SdlJoystickService().ReleaseCapture(0);
    if (Stick) SDL_JoystickClose(Stick);
    if (Index >= 0) SDL_JoystickDetachVirtual(Index);
  }
  void Axis(int A, Sint16 V) { SDL_JoystickSetVirtualAxis(Stick, A, V); }
  void Button(int B, bool Down) { SDL_JoystickSetVirtualButton(Stick, B, Down ? 1 : 0); }
  // Waits up to about a second (200 * 5 ms) for N messages in total. The lock is dropped before
  // each sleep so that the callback can add to the log.
  static bool WaitFor(TLog& Log, std::size_t N) {
    for (int i = 0; i < 200; ++i) {
      {
        std::lock_guard g(Log.Lock);
        if (Log.Msgs.size() >= N) return true;
      }
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  unsigned Before = 0;
  int Index = -1;
  SDL_Joystick* Stick = nullptr;
};

TEST_F(VirtualStick, PositionAndCountAreRead) {
  auto& s = SdlJoystickService();
  EXPECT_EQ(s.NumDevs(), 1u);
  Axis(0, -32768);
  Axis(1, 32767);
  Button(3, true);
  JOYINFO info;
  ASSERT_EQ(s.GetPos(0, info), 0);
  // Axes are shifted by 32768 into 0 to 65535, so the untouched third axis reads 32768. Button 3,
  // counted from 0, is bit 8.
  EXPECT_EQ(info, (JOYINFO{0, 65535, 32768, 8}));
  EXPECT_EQ(s.GetPos(1, info), ENODEV);
}

TEST_F(VirtualStick, ACaptureReportsChangesInOrder) {
  auto& s = SdlJoystickService();
  TLog log;
  ASSERT_EQ(s.SetCapture(0, 0, log.Proc()), 0);
  // A stick takes one capture at a time, and a stick that does not exist is told apart from a busy
  // one.
  EXPECT_EQ(s.SetCapture(0, 0, log.Proc()), EBUSY);
  EXPECT_EQ(s.SetCapture(1, 0, log.Proc()), ENODEV);
  std::this_thread::sleep_for(30ms);
  EXPECT_TRUE(log.Take().empty());  // no change, no message
  SDL_LockJoysticks();  // both axes land in one poll
  Axis(0, 16383);
  Axis(1, -16384);
  SDL_UnlockJoysticks();
  // Each change waits for the message of the one before. Changes falling into one poll would be
  // reported moves first, whatever order they were made in. The log is not emptied in between, so
  // the counts run from 1 to 4.
  ASSERT_TRUE(WaitFor(log, 1));
  Button(1, true);
  ASSERT_TRUE(WaitFor(log, 2));
  Axis(2, 100);
  ASSERT_TRUE(WaitFor(log, 3));
  Button(1, false);
  ASSERT_TRUE(WaitFor(log, 4));
  // 16383 + 32768 = 49151 and -16384 + 32768 = 16384. The third axis gives 100 + 32768 = 32868,
  // and its message carries 2 because button 1 is still held.
  const std::intptr_t xy = 49151 | (16384 << 16);
  const std::vector<TMsg> expected = {{MM_JOY1MOVE, 0, xy},
                                      {MM_JOY1BUTTONDOWN, 2 | 512, xy},
                                      {MM_JOY1ZMOVE, 2, 32868},
                                      {MM_JOY1BUTTONUP, 512, xy}};
  EXPECT_EQ(log.Take(), expected);
  s.ReleaseCapture(0);
  // A change after the release must stay unreported.
  Axis(0, 0);
  std::this_thread::sleep_for(40ms);
  EXPECT_TRUE(log.Take().empty());
}

TEST_F(VirtualStick, ChangesAreSampledAtThePollingPeriod) {
  auto& s = SdlJoystickService();
  TLog log;
  ASSERT_EQ(s.SetCapture(0, 50, log.Proc()), 0);
  const auto start = std::chrono::steady_clock::now();
  // The axis moves about every 2 ms, far more often than the 50 ms poll, so many moves must merge
  // into one message. Each value differs from the last, so every poll finds a change.
  for (Sint16 v = 1; std::chrono::steady_clock::now() - start < 300ms; ++v) {
    Axis(0, v);
    std::this_thread::sleep_for(2ms);
  }
  s.ReleaseCapture(0);
  const auto n = log.Take().size();
  EXPECT_GE(n, 2u);  // about 6 polls in 300 ms, each with a move
  EXPECT_LE(n, 8u);
}

}  // namespace
}  // namespace korvan
