// Helpers of the panel tests (thumbwheel, control timer, clocks, compass, stroke text): the
// displays' fixture with the application clock also driving Now, the beeps heard, and
// pixel searches on a control's surface.
#pragma once

#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/rtl/sysutils.h"
#include "tests/displays/displays_fixture.h"

namespace korvan::test {

class PanelTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    SetWallClock(EncodeDate(2026, 12, 26));
  }
  void TearDown() override {
    SetNowFunction(nullptr);
    DisplayTest::TearDown();
  }

  // Now reads Start plus the time the manual clock moved on since this call.
  void SetWallClock(TDateTime Start) {
    const std::int64_t at = ClockMs();
    SetNowFunction([Start, at] { return Start + double(ClockMs() - at) / MSecsPerDay; });
  }

  static std::vector<UINT> Beeps() { return ScriptedDialogs()->Beeps(); }
  static void ClearBeeps() { ScriptedDialogs()->Clear(); }
};

// Whether any pixel of R on the control's surface has the colour.
inline bool AnyPixelOf(const TCustomControl* C, const TRect& R, TColor Color) {
  const TColor want = ColorToRGB(Color);
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (C->Canvas()->Pixels(x, y) == want) return true;
  return false;
}

inline int CountPixels(const TCanvas* C, const TRect& R, TColor Color) {
  const TColor want = ColorToRGB(Color);
  int n = 0;
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (C->Pixels(x, y) == want) ++n;
  return n;
}

}  // namespace korvan::test
