// Test fixture of the demo programs: the application on the manual clock with a started
// foundation and scripted dialogs, a program's about box and main window built from their form
// resources as the program block makes them, modal runs answered at once (and counted), input
// on the main window, and a temporary directory for the files a test saves.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "demos/frame/demoframe.h"
#include "foundation/korvan.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

template <class TMain>
class DemoProgramTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    Dir = std::filesystem::temp_directory_path() /
          ("korvan-demo-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dir);
    Application->OnIdle = [this](TObject*, bool& Done) {
      // A run the script forgot to end is ended by the application's end.
      if (ClockMs() > Deadline && !Application->Terminated()) {
        ADD_FAILURE() << "still running at " << ClockMs() << " ms";
        Application->Terminate();
      }
      if (!Script.empty() && ClockMs() >= Script.front().Due) {
        const std::function<void()> action = Script.front().Action;
        Script.pop_front();
        action();
        Done = false;
        return;
      }
      for (TForm* f : ModalForms())
        if (f && f->Visible() && f->ModalResult() == mrNone && AnswerModal) {
          Shown.push_back(f->Caption());
          f->SetModalResult(mrOk);
          Done = false;
        }
    };
    if (WithAboutBox()) demo::AboutBox = new demo::TAboutBox(Application);
  }
  void TearDown() override {
    Host.reset();
    delete demo::AboutBox;
    demo::AboutBox = nullptr;
    Application->OnIdle = nullptr;
    std::filesystem::remove_all(Dir);
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
    if (OpenedVar) *OpenedVar = nullptr;
    OpenedVar = nullptr;
  }
  // The programs without the frame bring no about box.
  virtual bool WithAboutBox() const { return true; }
  // The forms whose modal runs the fixture answers.
  virtual std::vector<TForm*> ModalForms() { return {demo::AboutBox}; }
  // The main window as the application's form creation makes it (OnCreate included), shown;
  // Var is set to it while it lives (cleared at the test's end).
  TMain* Open(TMain*& Var) {
    OpenedVar = &Var;
    Var = new TMain(Application);
    Var->AfterConstruction();
    Host = std::make_unique<korvan::testing::FormHost>(Var);
    Host->Process();
    return Var;
  }
  // The main window in Var, opened at the first call.
  TMain* Opened(TMain*& Var) { return Var ? Var : Open(Var); }
  // Each click stands alone, never the second of a double click.
  void ClickOn(TControl* C, int X = 5, int Y = 5) {
    AdvanceTime(1000);
    Host->Click(C, X, Y);
    Host->Process();
  }
  // The main loop for Ms simulated milliseconds, in steps of Step.
  void Run(int Ms, int Step = 20) {
    for (int t = 0; t < Ms; t += Step) {
      AdvanceTime(Step);
      Host->Process();
    }
  }
  // Runs the action from the idle phase of a loop (a nested one too) once the clock has
  // passed Ms from now; actions run in the order given.
  void At(int Ms, std::function<void()> Action) {
    const std::int64_t due = ClockMs() + Ms;
    auto it = Script.begin();
    while (it != Script.end() && it->Due <= due) ++it;
    Script.insert(it, {due, std::move(Action)});
  }
  // A press whose handler runs a loop of its own: the release comes from within that loop,
  // as a user's does. The clock stays, so the times of actions already set hold from their
  // setting.
  void PressRunning(TControl* C, int X, int Y) {
    At(0, [this, C, X, Y] { Host->Release(C, X, Y); });
    Host->Press(C, X, Y);
    Host->Process();
  }
  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }
  static TScriptedDialogs& Dialogs() { return *ScriptedDialogs(); }
  static int Beeps(UINT Kind) {
    int n = 0;
    for (UINT b : ScriptedDialogs()->Beeps()) n += b == Kind;
    return n;
  }

  struct TScripted {
    std::int64_t Due;
    std::function<void()> Action;
  };
  std::deque<TScripted> Script;
  std::int64_t Deadline = 600000;
  std::unique_ptr<korvan::testing::FormHost> Host;
  std::vector<std::string> Shown;
  bool AnswerModal = true;
  std::filesystem::path Dir;
  TMain** OpenedVar = nullptr;
};

}  // namespace korvan::test
