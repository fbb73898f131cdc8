// A hosted oscilloscope without a frame (so the working area is the client area) and pixel
// helpers over its surface.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "charts/oscillo.h"
#include "foundation/korvan_timer.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {

class OscilloTest : public ChartTest {
 protected:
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
