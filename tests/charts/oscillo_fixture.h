// A hosted oscilloscope without a frame (so the working area is the client area) and pixel
// helpers over its surface.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "charts/oscillo.h"
#include "foundation/korvan_timer.h"
#include "tests/support/korvan_testing.h"

namespace korvan {

class OscilloTest : public testing::AppFixture {
 protected:
  void SetUp() override {
    testing::AppFixture::SetUp();
    FoundationStart();
  }
  void TearDown() override {
    FoundationStop();
    testing::AppFixture::TearDown();
  }
  TOscillo* Make(int W = 270, int H = 280) {
    auto* o = new TOscillo(Host.Form());
    o->SetBevelOut(bvNone);
    o->SetBevWidth(0);
    o->SetBordWidth(0);
    o->SetBounds(0, 0, W, H);
    o->SetParent(Host.Form());
    return o;
  }
  TOscillo* MakePainted(int W = 270, int H = 280) {
    TOscillo* o = Make(W, H);
    Host.Process();
    return o;
  }
  static TColor Pixel(TOscillo* o, int x, int y) {
    return ColorToRGB(o->Surface()->Canvas()->Pixels(x, y));
  }
  // Number of pixels of a colour in an area of the surface.
  static int Count(TOscillo* o, const TRect& area, TColor color) {
    int n = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) n += Pixel(o, x, y) == color;
    return n;
  }
  // Pixels of a colour above the readout strip (whose texts take the channel colours) and
  // outside the display.
  static int CountOutside(TOscillo* o, const TRect& inside, TColor color) {
    TRect above = Rect(0, 0, o->Width(), inside.Bottom + 2);
    return Count(o, above, color) - Count(o, inside, color);
  }
  // Fills the whole buffer through recording, with f(channel, index).
  template <class F>
  static void Record(TOscillo* o, F f) {
    o->SetRecStart(true);
    for (int i = 0; i < o->BufferLen(); ++i)
      o->SetBuffer(f(0, i), f(1, i), f(2, i), f(3, i));
  }

  testing::FormHost Host{320, 320};
};

}  // namespace korvan
