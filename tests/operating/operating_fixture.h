// Test fixture of the operating elements: the application on the manual clock with a started
// foundation, the unit classes registered, and helpers that read a control's own surface.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "foundation/korvan.h"
#include "operating/potis.h"
#include "operating/tasten.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class OperatingTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    RegisterPotis();
    RegisterTasten();
  }
  void TearDown() override {
    Host.reset();
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
  }
  korvan::testing::FormHost& MakeHost(int W = 420, int H = 260) {
    Host = std::make_unique<korvan::testing::FormHost>(W, H);
    return *Host;
  }
  // Places a control of class C on the form (owned and parented by it) and paints it.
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
  // A left press and release at one point, far enough from the last one to be no double click.
  void Click(TControl* C, int X, int Y) {
    AdvanceTime(1000);
    Host->Press(C, X, Y);
    Host->Release(C, X, Y);
  }

  std::unique_ptr<korvan::testing::FormHost> Host;
};

// A pixel of the control's retained surface, resolved to RGB.
inline TColor SurfacePixel(TCustomControl* C, int X, int Y) {
  return ColorToRGB(C->Canvas()->Pixels(X, Y));
}

// Every pixel of the control's surface, row by row.
inline std::vector<TColor> SurfacePixels(TCustomControl* C) {
  std::vector<TColor> out;
  for (int y = 0; y < C->Height(); ++y)
    for (int x = 0; x < C->Width(); ++x) out.push_back(C->Canvas()->Pixels(x, y));
  return out;
}

// Pixels of R that differ from Colour.
inline int CountOtherThan(TCustomControl* C, const TRect& R, TColor Colour) {
  int n = 0;
  const TColor want = ColorToRGB(Colour);
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x) n += SurfacePixel(C, x, y) != want;
  return n;
}

inline int CountOf(TCustomControl* C, const TRect& R, TColor Colour) {
  return R.Width() * R.Height() - CountOtherThan(C, R, Colour);
}

// Writes the component as a form file and reads it into a fresh form; returns the copy.
template <class C>
C* RoundTrip(TForm* Source, C* Original, TForm* Target) {
  const std::string text = WriteComponentToText(Source);
  ReadRootFromText(text, Target, "roundtrip");
  return dynamic_cast<C*>(Target->FindComponent(Original->Name()));
}

// Every leaf property of the class reads back alike on both objects.
inline void ExpectSameLeafProperties(TObject* A, TObject* B, const TPropList& Props) {
  for (const TPropInfo& p : Props.Items()) {
    if (p.IsObject() || p.Kind == pkEvent || p.Kind == pkComponent || !p.Get) continue;
    EXPECT_EQ(p.Get(A), p.Get(B)) << "property " << p.Name;
  }
}

}  // namespace korvan::test
