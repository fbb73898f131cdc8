/*
 * Checks timers, modal loops, the application's run loop and its message queue on a manual clock.
 * AdvanceTime, or a loop that waits while idle, moves the clock on, so the tests can compare exact
 * times without real delays. Handlers set on Application capture locals of the test, so the tests
 * clear them before those locals go.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;

class Loop : public testing::AppFixture {};

TEST_F(Loop, TimerComponentTicksAtItsIntervalWhileEnabled) {
  TTimer timer(nullptr);
  std::vector<std::int64_t> at;
  timer.OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    at.push_back(ClockMs());
  };
  timer.SetInterval(100);
  AdvanceTime(250);
  // Set at 250, so the ticks fall at 280 and 310, and the timer is off from 320, before the one
  // due at 340. Enabled again at 820, it starts a full period and ticks at 850.
  timer.SetInterval(30);  // restarts the period
  AdvanceTime(70);
  timer.SetEnabled(false);
  AdvanceTime(500);
  EXPECT_EQ(at, (std::vector<std::int64_t>{100, 200, 280, 310}));
  timer.SetEnabled(true);
  AdvanceTime(30);
  EXPECT_EQ(at.back(), 850);
}

TEST_F(Loop, TimerComponentReportsMissingTimers) {
  SetTimerCreationFails(true);
  // A new timer starts enabled and needs a system timer at once, so the constructor itself throws.
  EXPECT_THROW(TTimer(nullptr), EOutOfResources);
  SetTimerCreationFails(false);
  TTimer off(nullptr);
  // A disabled timer holds no system timer, which moves the failure to the moment it is enabled.
  off.SetEnabled(false);
  SetTimerCreationFails(true);
  EXPECT_THROW(off.SetEnabled(true), EOutOfResources);
  SetTimerCreationFails(false);
}

TEST_F(Loop, TimerMayFreeItselfInItsHandler) {
  auto* timer = new TTimer(nullptr);
  int ticks = 0;
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) {
    ++ticks;
    // The handler is destroyed along with the timer that holds it, so nothing may follow this
    // line. The timer loop must not touch the timer after the call either.
    delete timer;
  };
  // Long enough for ten ticks; one shows that the rest ended with the timer.
  AdvanceTime(100);
  EXPECT_EQ(ticks, 1);
}

TEST_F(Loop, ModalLoopKeepsTickingAndEndsOnModalResult) {
  FormHost owner;
  TForm dialog(nullptr);
  int ticks = 0;
  bool ownerEnabledInside = true;
  TTimer timer(nullptr);
  timer.SetInterval(55);
  timer.OnTimer = [&](TObject*) {
    // Sampled from inside the modal loop, which keeps the other form disabled until it ends.
    ownerEnabledInside = owner->Enabled();
    if (++ticks == 3) dialog.SetModalResult(mrOk);
  };
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(ticks, 3);
  // Three ticks of 55 ms each.
  EXPECT_EQ(ClockMs(), 165);  // the idle loop waited for each tick on the manual clock
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(owner->Enabled());
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(Loop, ModalLoopEndsWhenTheFormIsHidden) {
  TForm dialog(nullptr);
  const UINT t = SetTimer(20, [&] { dialog.Hide(); });
  // The form was hidden without a result being set, and the loop reports that as mrCancel.
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  KillTimer(t);
}

TEST_F(Loop, CloseQueryCanRefuseTheModalResult) {
  TForm dialog(nullptr);
  int asked = 0;
  // Refuses the first request and allows the second. A refusal must also drop the pending result:
  // the loop runs on, and the timer sets mrYes again at 40 ms.
  dialog.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
  const UINT t = SetTimer(20, [&] { dialog.SetModalResult(mrYes); });
  EXPECT_EQ(dialog.ShowModal(), mrYes);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ClockMs(), 40);
  KillTimer(t);
  dialog.Show();
  // A form that is already visible cannot be shown modally.
  EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
  dialog.Hide();
}

TEST_F(Loop, ClosingTheMainFormEndsRun) {
  auto* main = Application->CreateForm<TForm>();
  int created = 0;
  std::vector<TCloseAction> actions;
  main->OnClose = [&](TObject*, TCloseAction& a) { actions.push_back(a); };
  main->OnShow = [&](TObject*) { ++created; };
  const UINT t = SetTimer(100, [&] { main->Close(); });
  Application->Run();
  KillTimer(t);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(created, 1);
  // Closing offers caHide by default, also for the main form: it ends the run but leaves the form
  // alive, so the test deletes it.
  EXPECT_EQ(actions, std::vector<TCloseAction>{caHide});
  EXPECT_EQ(ClockMs(), 100);
  delete main;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(Loop, CloseActionsOfASecondaryForm) {
  struct Case {
    TCloseAction action;
    bool visibleAfter;
    bool freed;
  } cases[] = {{caNone, true, false}, {caHide, false, false}, {caFree, false, true}};
  for (const auto& c : cases) {
    auto* form = new TForm(nullptr);
    bool destroyed = false;
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    form->OnClose = [&](TObject*, TCloseAction& a) { a = c.action; };
    form->Show();
    // Taken before the close, since the form may be gone when the handle is looked up.
    const HWND h = form->Handle();
    form->Close();
    Application->ProcessMessages();  // a release frees the form here
    EXPECT_EQ(destroyed, c.freed) << c.action;
    if (!c.freed) {
      EXPECT_EQ(form->Visible(), c.visibleAfter) << c.action;
      delete form;
    } else {
      EXPECT_EQ(FindControl(h), nullptr);
    }
  }
}

TEST_F(Loop, ExceptionsInTheLoopGoToOnExceptionOrAMessageBox) {
  Application->SetTitle("Probe");
  auto* main = Application->CreateForm<TForm>();
  int thrown = 0;
  const UINT t = SetTimer(10, [&] {
    // The first tick throws out of the callback; the loop must catch it, show the message and keep
    // running, or the second tick would never close the form.
    if (++thrown == 1) throw EConvertError("'x' is not a valid integer value");
    main->Close();
  });
  Application->Run();
  KillTimer(t);
  auto* d = ScriptedDialogs();
  ASSERT_EQ(d->MessageBoxes().size(), 1u);
  // The message box adds the closing full stop, which the exception's own text lacks.
  EXPECT_EQ(d->MessageBoxes()[0].Text, "'x' is not a valid integer value.");
  EXPECT_EQ(d->MessageBoxes()[0].Caption, "Probe");

  std::string seen;
  Application->OnException = [&](TObject*, Exception& e) { seen = e.Message(); };
  try {
    throw EInvalidOperation("boom");
  } catch (...) {
    // Called inside the catch block because the exception is not passed: the call has to work on
    // the one being handled.
    Application->HandleException(nullptr);
  }
  EXPECT_EQ(seen, "boom");
  Application->OnException = nullptr;
  delete main;
}

TEST_F(Loop, OnMessageSeesPostedMessagesAndMaySwallowThem) {
  std::vector<WPARAM> handled;
  auto* target = new TForm(nullptr);
  // Replaces the window procedure without calling the old one, so the list holds what was really
  // dispatched.
  target->SetWindowProc([&](TMessage& m) {
    if (m.Msg == WM_USER) handled.push_back(m.WParam);
  });
  std::vector<WPARAM> seen;
  Application->OnMessage = [&](TMsg& msg, bool& swallow) {
    if (msg.message != WM_USER) return;
    seen.push_back(msg.wParam);
    // The handler sees all three messages, but the second never reaches the window.
    swallow = msg.wParam == 2;
  };
  for (WPARAM w : {1, 2, 3}) PostMessage(target->Handle(), WM_USER, w);
  Application->ProcessMessages();
  Application->OnMessage = nullptr;
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2, 3}));
  EXPECT_EQ(handled, (std::vector<WPARAM>{1, 3}));
  delete target;
}

// A thread that posts while a pass runs cannot hold the pass: what it posts after the pass began
// waits for the next one, while the loop thread's own posts still run in the same pass.
TEST_F(Loop, APassLeavesWhatOtherThreadsPostMeanwhileForTheNext) {
  auto* target = new TForm(nullptr);
  const HWND h = target->Handle();
  int foreign = 0, own = 0;
  target->SetWindowProc([&](TMessage& m) {
    if (m.Msg == WM_USER) {
      // Answered from another thread at once, as a peer that never pauses; capped so that a
      // loop that drains for ever ends too.
      if (++foreign < 50) std::thread([h] { PostMessage(h, WM_USER); }).join();
    } else if (m.Msg == WM_USER + 1) {
      if (++own < 3) PostMessage(h, WM_USER + 1);
    }
  });
  PostMessage(h, WM_USER + 1);
  Application->ProcessMessages();
  // The loop thread's posts chain within a single pass: the first handler posts the second, the
  // second the third.
  EXPECT_EQ(own, 3);
  std::thread([h] { PostMessage(h, WM_USER); }).join();
  Application->ProcessMessages();
  // Handling the first foreign message posted another during the pass, and that one has to wait
  // for the next call.
  EXPECT_EQ(foreign, 1);
  Application->ProcessMessages();
  EXPECT_EQ(foreign, 2);
  delete target;
  // Clears the last foreign post, still queued for a window that is gone, so that it does not
  // reach a later test.
  Application->ProcessMessages();
}

// Counts OnCreate, which CreateForm raises once the form is built.
struct TCountedForm : TForm {
  explicit TCountedForm(TComponent* owner) : TForm(owner) { OnCreate = [](TObject*) { ++Created; }; }
  static inline int Created = 0;
};

TEST_F(Loop, CreateFormMakesTheFirstFormTheMainFormAndTheScreenListsThem) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  const int before = Screen->FormCount();
  // The counter is static and would carry over from an earlier run.
  TCountedForm::Created = 0;
  TCountedForm* first = nullptr;
  Application->CreateForm(&first);
  auto* second = Application->CreateForm<TCountedForm>();
  EXPECT_EQ(TCountedForm::Created, 2);
  EXPECT_EQ(Application->MainForm(), first);
  EXPECT_EQ(first->Owner(), Application);
  // Counted from the number before, so that forms already listed do not matter; new ones are added
  // at the end.
  ASSERT_EQ(Screen->FormCount(), before + 2);
  EXPECT_EQ(Screen->Forms(before), first);
  EXPECT_EQ(Screen->Forms(before + 1), second);
  EXPECT_EQ(Screen->Width(), 1280);
  EXPECT_EQ(Screen->Height(), 1024);
  second->Show();
  EXPECT_EQ(Screen->ActiveForm(), second);
  second->Hide();
  delete second;
  delete first;
  EXPECT_EQ(Screen->FormCount(), before);
  // Deleting the main form clears the application's pointer to it.
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(Loop, IdleHandlerRunsWhenNothingIsLeft) {
  int idles = 0;
  Application->OnIdle = [&](TObject*, bool& done) {
    ++idles;
    done = false;  // ask again without waiting
  };
  Application->HandleMessage();
  Application->HandleMessage();
  Application->OnIdle = nullptr;
  EXPECT_EQ(idles, 2);
  // Since done stays false, the loop does not wait, and the manual clock has not moved.
  EXPECT_EQ(ClockMs(), 0);
}

}  // namespace
}  // namespace korvan
