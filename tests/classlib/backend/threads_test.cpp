// Messages posted from many threads while the GUI thread works its loop and its timers: every
// message arrives once, on the GUI thread, in the order each thread posted. Built with
// KORVAN_TSAN, ThreadSanitizer watches the queue, the window table and the timers meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/msgloop.h"

namespace korvan {
namespace {

constexpr int kThreads = 8;
constexpr int kPerThread = 100000;
constexpr UINT kProcTimerMs = 10;
constexpr UINT kWindowTimerMs = 30;

class PostingThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLoopPass(nullptr);
    KillAllTimers();
    UseManualClock();
  }
  void TearDown() override {
    KillAllTimers();
    // Nothing posted may stay queued for the next test.
    RunLoopPass();
  }
};

TEST_F(PostingThreads, EveryMessageArrivesOnceInOrderPerThreadBesideTheTimers) {
  const auto gui = std::this_thread::get_id();
  std::vector<LPARAM> next(kThreads, 0);
  long long received = 0, misplaced = 0, offThread = 0;
  int windowTicks = 0;
  HWND w = AllocateHWnd([&](TMessage& m) {
    offThread += std::this_thread::get_id() != gui;
    if (m.Msg == WM_TIMER) {
      ++windowTicks;
      return;
    }
    // WParam is the poster, LParam its running number.
    misplaced += m.LParam != next[m.WParam];
    next[m.WParam] = m.LParam + 1;
    ++received;
  });
  int procTicks = 0;
  ASSERT_NE(SetTimer(kProcTimerMs, [&] { ++procTicks; }), 0u);
  ASSERT_NE(SetTimer(w, 1, kWindowTimerMs), 0u);

  std::atomic<int> ready{0};
  std::atomic<bool> refused{false};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();  // all start together
      for (int i = 0; i < kPerThread; ++i)
        if (!PostMessage(w, WM_USER, static_cast<WPARAM>(t), i)) refused = true;
    });
  const long long total = static_cast<long long>(kThreads) * kPerThread;
  while (received < total && !refused) AdvanceTime(static_cast<int>(kProcTimerMs));
  for (auto& p : posters) p.join();
  RunLoopPass();

  EXPECT_FALSE(refused);
  EXPECT_EQ(received, total);
  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(offThread, 0);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kPerThread) << "thread " << t;
  // The timers kept their periods on the manual clock throughout.
  EXPECT_EQ(procTicks, ClockMs() / kProcTimerMs);
  EXPECT_EQ(windowTicks, ClockMs() / kWindowTimerMs);
  EXPECT_FALSE(HasPostedMessages());
  DeallocateHWnd(w);
}

TEST_F(PostingThreads, WindowsComeAndGoWhileOthersPostToThem) {
  // Posts to a window that another thread is freeing are either delivered or refused, never
  // delivered to a freed procedure.
  std::atomic<bool> stop{false};
  std::atomic<HWND> target{0};
  int freedRound = -1, late = 0;
  std::thread poster([&] {
    while (!stop) PostMessage(target.load(), WM_USER);
  });
  for (int round = 0; round < 2000; ++round) {
    HWND w = AllocateHWnd([&, round](TMessage&) { late += freedRound >= round; });
    target = w;
    RunLoopPass();
    DeallocateHWnd(w);
    freedRound = round;
    RunLoopPass();  // posts that came too late are dropped here
  }
  stop = true;
  poster.join();
  RunLoopPass();
  EXPECT_EQ(late, 0);
  EXPECT_FALSE(HasPostedMessages());
}

}  // namespace
}  // namespace korvan
