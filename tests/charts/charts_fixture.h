// The chart tests' base: the foundation running over the manual-clock application, and
// probes of the pixels on a chart's own surface.
#pragma once

#include <gtest/gtest.h>

#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"
#include "tests/support/korvan_testing.h"

namespace korvan {

class ChartTest : public testing::AppFixture {
 protected:
  void SetUp() override {
    testing::AppFixture::SetUp();
    FoundationStart();
  }
  void TearDown() override {
    FoundationStop();
    testing::AppFixture::TearDown();
  }
  template <class Chart>
  static TColor Pixel(Chart* c, int x, int y) {
    return ColorToRGB(c->Surface()->Canvas()->Pixels(x, y));
  }
  // A press, two moves and the release, with the same keys held all along.
  static void DragMouse(testing::FormHost& Host, TControl* Target, int X0, int Y0, int X1, int Y1,
                        TMouseButton Button, TShiftState Mods) {
    Host.Press(Target, X0, Y0, Button, Mods);
    Host.Move(Target, (X0 + X1) / 2, (Y0 + Y1) / 2, Mods);
    Host.Move(Target, X1, Y1, Mods);
    Host.Release(Target, X1, Y1, Button, Mods);
  }
  // Number of pixels of a colour in an area of the surface.
  template <class Chart>
  static int Count(Chart* c, const TRect& area, TColor color) {
    int n = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) n += Pixel(c, x, y) == color;
    return n;
  }
};

}  // namespace korvan
