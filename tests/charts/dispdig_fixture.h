// A hosted logic analyser display without a frame, so that its working area is the control,
// and the places of its buttons.
#pragma once

#include <gtest/gtest.h>

#include "charts/dispdig.h"
#include "classlib/backend/clock.h"
#include "foundation/korvan_timer.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {

class LogicTest : public ChartTest {
 protected:
  TLogic* Make(int W = 500, int H = 300) {
    auto* l = new TLogic(Host.Form());
    l->SetBevelOut(bvNone);
    l->SetBevWidth(0);
    l->SetBordWidth(0);
    l->SetBounds(0, 0, W, H);
    l->SetParent(Host.Form());
    return l;
  }
  TLogic* MakePainted(int W = 500, int H = 300) {
    TLogic* l = Make(W, H);
    Host.Process();
    return l;
  }
  static void Ticks(int N) { AdvanceTime(N * kTickMs); }

  // Centres of the bar's buttons of a frameless 500 x 300 display: the strip runs from row
  // 265 to 300 (h 35, halves of 17 and 18, b 23) and starts at column 0.
  static constexpr TPoint kToggle{11, 282}, kChanUp{33, 273}, kChanDown{33, 291}, kZoom{59, 282},
      kStepLeft{81, 273}, kPageLeft{81, 291}, kStepRight{104, 273}, kPageRight{104, 291};

  testing::FormHost Host{520, 320};
};

}  // namespace korvan
