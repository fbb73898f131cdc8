// Test fixture of the showcase's demo windows: the application on the manual clock with a
// started foundation and scripted dialogs, one demo window hosted headless, and input on its
// radio groups, check boxes and edits.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/backend/messages.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class DemoWindowTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
  }
  void TearDown() override {
    Host.reset();
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
    FormatSettings() = TFormatSettings();
  }
  // Builds the window from its form resource (as the tool bar does) and shows it.
  template <class T>
  T* Open() {
    Host.reset();
    auto* w = new T(Application);
    w->AfterConstruction();
    Host = std::make_unique<korvan::testing::FormHost>(w);
    Host->Process();
    return w;
  }
  // Each click stands alone, never the second of a double click.
  void ClickOn(TControl* C, int X = 5, int Y = 5) {
    AdvanceTime(1000);
    Host->Click(C, X, Y);
    Host->Process();
  }
  void Choose(TRadioGroup* Group, int Item) { ClickOn(Group->Buttons(Item), 4, 6); }
  // Replaces an edit's text by typing, as a user does.
  void Retype(TEdit* Edit, const std::string& Text) {
    ClickOn(Edit);
    Host->Key(VK_HOME);
    for (std::size_t n = Edit->Text().size(); n > 0; --n) Host->Key(VK_DELETE);
    Host->Type(Text);
    Host->Process();
  }
  static int Beeps() { return static_cast<int>(ScriptedDialogs()->Beeps().size()); }
  std::unique_ptr<korvan::testing::FormHost> Host;
};

}  // namespace korvan::test
