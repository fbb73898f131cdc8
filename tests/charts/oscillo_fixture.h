// A hosted oscilloscope without a frame (so the working area is the client area) and pixel
// helpers over its surface.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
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
  // Four channels a person can tell apart: sine, cosine, square and sawtooth.
  static Single Wave(int Channel, int Index) {
    double t = Index / 1000.0;
    switch (Channel) {
      case 0: return Single(3000 * std::sin(2 * M_PI * 5 * t));
      case 1: return Single(1500 * std::cos(2 * M_PI * 3 * t) + 1000);
      case 2: return Single((Index / 100) % 2 ? 2000 : -2000);
      default: return Single(4000 * std::fmod(t * 4, 1.0) - 3500);
    }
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
