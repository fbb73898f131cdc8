// Test fixture of the design-time editors: the application on the manual clock, scripted
// dialogs, a scratch folder (the settings file lives in its config/ folder) and the input a
// user gives to a modal dialog while it runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/controls/forms.h"
#include "foundation/korvan_timer.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class DesignTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    char tmpl[] = "/tmp/korvan-designtime-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    Dir = tmpl;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    FOldConfig = old ? old : "";
    FHadConfig = old != nullptr;
    setenv("XDG_CONFIG_HOME", (Dir + "/config").c_str(), 1);
  }
  void TearDown() override {
    if (FHadConfig)
      setenv("XDG_CONFIG_HOME", FOldConfig.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    std::error_code ec;
    std::filesystem::remove_all(Dir, ec);
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
  }

  // The open form of class F, nullptr when none is shown.
  template <class F>
  static F* OpenForm() {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* f = dynamic_cast<F*>(Screen->Forms(i)); f && f->Visible()) return f;
    return nullptr;
  }
  // Runs Act on the dialog once it shows (Run opens it modally and returns when it closes).
  template <class F>
  static void WhenShown(const std::function<void(F*)>& Act, const std::function<void()>& Run) {
    bool acted = false;
    const UINT t = SetTimer(10, [&] {
      if (acted) return;
      if (F* f = OpenForm<F>()) {
        acted = true;
        Act(f);
      }
    });
    Run();
    KillTimer(t);
    EXPECT_TRUE(acted) << "the dialog never showed";
  }

  // A left click on a control of a shown form, through the back end's input path.
  static void ClickOn(TCustomForm* Form, TControl* Target, int X = 5, int Y = 5) {
    AdvanceTime(1000);
    const TPoint s = Target->ClientToScreen({X, Y});
    const TPoint w{s.x - Form->Left(), s.y - Form->Top()};
    DeliverMouse(Form->Handle(), maPress, mbLeft, {}, w);
    DeliverMouse(Form->Handle(), maRelease, mbLeft, {}, w);
  }
  static void KeyOn(TCustomForm* Form, Word Key) {
    DeliverKey(Form->Handle(), true, Key, {});
    DeliverKey(Form->Handle(), false, Key, {});
  }
  static void TypeOn(TCustomForm* Form, const std::string& Text) {
    for (unsigned char ch : Text) DeliverChar(Form->Handle(), ch);
  }
  static TScriptedDialogs& Dialogs() { return *ScriptedDialogs(); }

  std::string Dir;

 private:
  std::string FOldConfig;
  bool FHadConfig = false;
};

}  // namespace korvan::test
