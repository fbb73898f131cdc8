/*
 * Checks the ways a message reaches a control: at once through Perform and SendMessage, from a
 * parent to its children through Broadcast, and queued through PostMessage. A test control answers
 * WM_USER with a fixed result and keeps what it received, so the routes can be compared. Other
 * tests swap the window procedure for a lambda that counts or records messages and hands them on.
 * Posted messages wait until FormHost::Process runs the loop.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "classlib/backend/msgloop.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;

// Answers WM_USER with its own Answer and records the messages it handled.
class TResponder : public TCustomControl {
 public:
  TResponder(TWinControl* parent, LRESULT answer) : TCustomControl(parent), Answer(answer) { SetParent(parent); }
  LRESULT Answer;
  std::vector<std::pair<WPARAM, LPARAM>> Got;
  std::thread::id Thread;

  void WndProc(TMessage& m) override {
    switch (m.Msg) {
      case WM_USER:
        Got.emplace_back(m.WParam, m.LParam);
        // Each WM_USER overwrites this, so it names the thread of the latest one only.
        Thread = std::this_thread::get_id();
        m.Result = Answer;
        break;
      default: TCustomControl::WndProc(m); break;
    }
  }
};

class Messages : public testing::AppFixture {};

TEST_F(Messages, PerformReachesTheHeirsHandlerWithParameters) {
  FormHost host;
  auto* r = new TResponder(host.Form(), 42);
  EXPECT_EQ(r->Perform(WM_USER, 3, -4), 42);
  EXPECT_EQ(SendMessage(r->Handle(), WM_USER, 5, 6), 42);
  EXPECT_EQ(r->Got, (std::vector<std::pair<WPARAM, LPARAM>>{{3, -4}, {5, 6}}));
}

TEST_F(Messages, BroadcastStopsAtTheFirstNonZeroAnswer) {
  FormHost host;
  auto* a = new TResponder(host.Form(), 0);
  auto* b = new TResponder(host.Form(), 7);
  auto* c = new TResponder(host.Form(), 9);
  // Children are asked in the order they were made: a answers 0 and the walk goes on, b answers 7
  // and ends it, so c's 9 is not asked for.
  TMessage user{WM_USER, 1, 2, 0};
  host->Broadcast(user);
  EXPECT_EQ(user.Result, 7);
  EXPECT_EQ(a->Got.size(), 1u);
  EXPECT_EQ(b->Got.size(), 1u);
  EXPECT_TRUE(c->Got.empty());
  // Nobody answers: every child hears it and the result stays 0.
  int heard = 0;
  // base takes the current procedure before the new one is installed, so the lambda passes on to
  // the old handling instead of calling itself.
  for (auto* r : {a, b, c})
    r->SetWindowProc([&heard, base = r->WindowProc()](TMessage& m) {
      heard += m.Msg == CM_BUTTONPRESSED;
      base(m);
    });
  TMessage pressed{CM_BUTTONPRESSED, 1, 0, 0};
  host->Broadcast(pressed);
  EXPECT_EQ(pressed.Result, 0);
  EXPECT_EQ(heard, 3);
}

TEST_F(Messages, PostsFromAnotherThreadArriveOnTheGuiThreadInOrder) {
  FormHost host;
  auto* r = new TResponder(host.Form(), 0);
  const HWND h = r->Handle();
  std::thread poster([h] {
    for (int i = 0; i < 200; ++i) PostMessage(h, WM_USER, 1, i);
  });
  // Once joined, all 200 messages are queued, so an empty Got shows that posting alone delivers
  // nothing.
  poster.join();
  EXPECT_TRUE(r->Got.empty());  // nothing until the loop runs
  host.Process();
  ASSERT_EQ(r->Got.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(r->Got[i].second, i);
  EXPECT_EQ(r->Thread, std::this_thread::get_id());
}

TEST_F(Messages, PostToADestroyedControlIsDropped) {
  FormHost host;
  auto* r = new TResponder(host.Form(), 0);
  const HWND h = r->Handle();
  ASSERT_TRUE(PostMessage(h, WM_USER));
  delete r;
  EXPECT_EQ(FindControl(h), nullptr);
  host.Process();  // must not reach the freed control
  EXPECT_FALSE(PostMessage(h, WM_USER));
}

TEST_F(Messages, WindowProcCanBeReplacedAndRestored) {
  FormHost host;
  auto* r = new TResponder(host.Form(), 1);
  const TWndMethod old = r->WindowProc();
  int seen = 0;
  r->SetWindowProc([&](TMessage& m) {
    ++seen;
    if (m.Msg == WM_USER + 1) {
      m.Result = 99;
      return;
    }
    old(m);
  });
  EXPECT_EQ(SendMessage(r->Handle(), WM_USER + 1), 99);
  EXPECT_EQ(r->Perform(WM_USER), 1);
  EXPECT_EQ(seen, 2);
  r->SetWindowProc(old);
  // Without the lambda, WM_USER + 1 falls to the default case and gives 0 instead of 99.
  EXPECT_EQ(r->Perform(WM_USER + 1), 0);
  EXPECT_EQ(seen, 2);
}

TEST_F(Messages, PropertyChangesSendTheirControlMessages) {
  FormHost host;
  auto* c = new TCustomControl(host.Form());
  c->SetParent(host.Form());
  std::vector<UINT> got;
  c->SetWindowProc([&, base = c->WindowProc()](TMessage& m) {
    // Only notices from CM_BASE up are kept, so other messages can't disturb the expected order.
    if (m.Msg >= CM_BASE) got.push_back(m.Msg);
    base(m);
  });
  c->SetColor(clRed);
  c->Font()->SetSize(12);
  c->SetText("x");
  c->SetVisible(false);
  host->SetColor(clBlue);  // the child keeps its own colour: nothing more than the notice
  EXPECT_EQ(got, (std::vector<UINT>{CM_COLORCHANGED, CM_FONTCHANGED, CM_TEXTCHANGED, CM_VISIBLECHANGED,
                                    CM_PARENTCOLORCHANGED}));
  EXPECT_FALSE(c->ParentFont());
  EXPECT_EQ(c->Color(), clRed);
}

}  // namespace
}  // namespace korvan
