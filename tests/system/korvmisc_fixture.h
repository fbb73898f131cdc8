// Test fixture of the system components: the application on the manual clock with a started
// foundation, the unit classes registered, a form host, and helpers for beeps and messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan.h"
#include "system/korvmisc.h"
#include "system/kvnumedit.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class SystemTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    RegisterKorvmisc();
    RegisterKvNumEdit();
    english = true;
    Host = std::make_unique<korvan::testing::FormHost>(460, 300);
    Host->Form()->SetName("Host");
  }
  void TearDown() override {
    Host.reset();
    english = false;
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
    FormatSettings() = TFormatSettings();
  }
  template <class C>
  C* Place(const std::string& Name, int Left, int Top, int W, int H) {
    auto* c = new C(Host->Form());
    c->SetName(Name);
    c->SetParent(Host->Form());
    c->SetBounds(Left, Top, W, H);
    Host->Process();
    return c;
  }
  static void Ticks(int N) { AdvanceTime(N * kTickMs); }
  static int Beeps() { return static_cast<int>(ScriptedDialogs()->Beeps().size()); }
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& call : ScriptedDialogs()->MessageDlgs()) out.push_back(call.Request.Text);
    return out;
  }
  // Each click stands alone, never the second of a double click.
  void ClickOn(TControl* C, int X, int Y, TMouseButton B = mbLeft) {
    AdvanceTime(1000);
    Host->Click(C, X, Y, B);
  }

  std::unique_ptr<korvan::testing::FormHost> Host;
};

// Writes the form as a form file and reads it into a fresh form; returns the copy of Original.
template <class C>
C* RoundTrip(TForm* Source, C* Original, TForm* Target) {
  ReadRootFromText(WriteComponentToText(Source), Target, "roundtrip");
  return dynamic_cast<C*>(Target->FindComponent(Original->Name()));
}

// Every leaf property but those named in Skip reads back alike on both objects.
inline void ExpectSameLeafProperties(TObject* A, TObject* B, const TPropList& Props,
                                     const std::vector<std::string>& Skip = {}) {
  for (const TPropInfo& p : Props.Items()) {
    if (p.IsObject() || p.Kind == pkEvent || p.Kind == pkComponent || !p.Get) continue;
    if (std::find(Skip.begin(), Skip.end(), p.Name) != Skip.end()) continue;
    EXPECT_EQ(p.Get(A), p.Get(B)) << "property " << p.Name;
  }
}

inline TColor SurfacePixel(TCustomControl* C, int X, int Y) { return ColorToRGB(C->Canvas()->Pixels(X, Y)); }

}  // namespace korvan::test
