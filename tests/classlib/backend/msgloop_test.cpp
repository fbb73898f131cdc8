/*
 * Covers the window table, the message queue, input delivery and the packing of points into
 * message parameters. Messages can be sent at once or posted for a later loop pass, and both must
 * cope with windows that have gone, even one that removes itself while handling a message. Posting
 * also works from other threads, with handling left to the thread that runs the loop.
 */
#include "classlib/backend/msgloop.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"

namespace korvan {
namespace {

TEST(WindowTable, SendReturnsResultAndUnknownIdsGiveZero) {
  HWND w = AllocateHWnd([](TMessage& m) { m.Result = static_cast<LRESULT>(m.WParam + m.LParam); });
  EXPECT_TRUE(IsWindow(w));
  EXPECT_EQ(SendMessage(w, WM_USER, 2, 3), 5);
  DeallocateHWnd(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(SendMessage(w, WM_USER, 2, 3), 0);
  EXPECT_FALSE(PostMessage(w, WM_USER));
}

// A fresh id means that a message still addressed to an old window cannot reach a newer one.
TEST(WindowTable, IdsAreNotReused) {
  HWND a = AllocateHWnd(nullptr);
  DeallocateHWnd(a);
  HWND b = AllocateHWnd(nullptr);
  EXPECT_NE(a, b);
  DeallocateHWnd(b);
}

TEST(WindowTable, WindowMayDeallocateItselfInItsProcedure) {
  HWND w = 0;
  int calls = 0;
  // The procedure is still running when its window goes, and the second send must find nothing to
  // call.
  w = AllocateHWnd([&](TMessage&) {
    ++calls;
    DeallocateHWnd(w);
  });
  SendMessage(w, WM_USER);
  SendMessage(w, WM_USER);
  EXPECT_EQ(calls, 1);
}

TEST(MessageQueue, PostedMessageToDestroyedWindowIsDropped) {
  SetLoopPass(nullptr);
  int got = 0;
  HWND w = AllocateHWnd([&](TMessage&) { ++got; });
  ASSERT_TRUE(PostMessage(w, WM_USER));
  DeallocateHWnd(w);
  RunLoopPass();
  EXPECT_EQ(got, 0);
  // The loop pass takes the message out of the queue even though there is no window left to
  // receive it.
  EXPECT_FALSE(HasPostedMessages());
}

TEST(MessageQueue, PostsFromOtherThreadsArriveOnTheGuiThreadInOrder) {
  SetLoopPass(nullptr);
  KillAllTimers();
  const auto gui = std::this_thread::get_id();
  std::vector<std::pair<WPARAM, LPARAM>> got;
  bool offThread = false;
  HWND w = AllocateHWnd([&](TMessage& m) {
    offThread |= std::this_thread::get_id() != gui;
    got.emplace_back(m.WParam, m.LParam);
  });
  constexpr int kPerThread = 500;
  std::thread t1([&] { for (int i = 0; i < kPerThread; ++i) PostMessage(w, WM_USER, 1, i); });
  std::thread t2([&] { for (int i = 0; i < kPerThread; ++i) PostMessage(w, WM_USER, 2, i); });
  // The loop runs while both threads are still posting, so waiting and waking are tested along
  // with the queue. The vector needs no lock, as only the loop's thread appends to it.
  while (got.size() < 2 * kPerThread) {
    WaitForWork();
    RunLoopPass();
  }
  t1.join();
  t2.join();
  EXPECT_FALSE(offThread);
  // Order is promised within each thread, not between them, so each sender has its own counter.
  // Senders are numbered 1 and 2, and slot 0 stays unused.
  LPARAM next[3] = {0, 0, 0};
  for (auto [who, seq] : got) {
    ASSERT_EQ(seq, next[who]) << "thread " << who << " out of order";
    ++next[who];
  }
  DeallocateHWnd(w);
}

TEST(Input, DeliveryTracksButtonsAndModifiers) {
  struct Sink : TInputSink {
    std::vector<TShiftState> shifts;
    void MouseInput(HWND, TMouseAction, TMouseButton, TShiftState s, TPoint, int) override { shifts.push_back(s); }
    void KeyInput(HWND, bool, Word, TShiftState s) override { shifts.push_back(s); }
    void CharInput(HWND, unsigned) override {}
    void CloseRequest(HWND) override {}
  } sink;
  ResetInputState();
  SetInputSink(&sink);
  // Callers pass only the modifier keys; delivery adds the buttons held, including the one just
  // pressed, and drops a released one.
  DeliverMouse(1, maPress, mbLeft, ssShift, {1, 1});
  DeliverMouse(1, maPress, mbRight, ssShift, {1, 1});
  DeliverMouse(1, maRelease, mbLeft, {}, {1, 1});
  DeliverKey(1, true, 'A', ssCtrl);
  SetInputSink(nullptr);
  EXPECT_EQ(sink.shifts[0], (TShiftState{ssShift, ssLeft}));
  EXPECT_EQ(sink.shifts[1], (TShiftState{ssShift, ssLeft, ssRight}));
  EXPECT_EQ(sink.shifts[2], TShiftState{ssRight});
  // The right button is still down here, but key events carry modifiers only.
  EXPECT_EQ(sink.shifts[3], TShiftState{ssCtrl});
  // A negative key state means the key is down.
  EXPECT_LT(GetKeyState('A'), 0);
  EXPECT_EQ(KeysToShiftState(MK_LBUTTON | MK_CONTROL), (TShiftState{ssLeft, ssCtrl}));
  ResetInputState();
}

TEST(Input, CursorClipClampsToTheRectangle) {
  TRect r = Rect(10, 20, 30, 40);
  ClipCursor(&r);
  // The right and bottom edges are exclusive, so 100 is pulled to 39 and not 40.
  EXPECT_EQ(ClampToCursorClip({0, 100}), (TPoint{10, 39}));
  EXPECT_EQ(ClampToCursorClip({15, 25}), (TPoint{15, 25}));
  ClipCursor(nullptr);
  EXPECT_EQ(ClampToCursorClip({0, 100}), (TPoint{0, 100}));
}

TEST(Messages, PointsTravelSignedInLParam) {
  // Were the coordinates read back as unsigned 16-bit numbers, -5 would return as 65531.
  EXPECT_EQ(LParamToPoint(PointToLParam({-5, 300})), (TPoint{-5, 300}));
}

}  // namespace
}  // namespace korvan
