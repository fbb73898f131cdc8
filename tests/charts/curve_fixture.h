// Hosted curve editors without a frame (the inner rectangle is the client area), with their
// protected parts opened for the tests, and mouse gestures at scale points.
#pragma once

#include <gtest/gtest.h>

#include "charts/akspline.h"
#include "charts/curvsynt.h"
#include "classlib/backend/backend.h"
#include "classlib/backend/dialogs.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {

class TTestSynth : public TCurveSynth {
 public:
  using TCurveSynth::TCurveSynth;
  using TCurveSynth::IdleReadout;
  using TPlotFrame::PositionTexts;
};

class TTestAKspline : public TKvAKspline {
 public:
  using TKvAKspline::TKvAKspline;
  using TKvAKspline::IdleReadout;
};

class CurveTest : public ChartTest {
 protected:
  void TearDown() override {
    english = false;
    ChartTest::TearDown();
  }
  template <class G>
  G* Make(int W = 380, int H = 280) {
    auto* g = new G(Host.Form());
    g->SetBevelOut(bvNone);
    g->SetBevWidth(0);
    g->SetBordWidth(0);
    g->SetBounds(0, 0, W, H);
    g->SetParent(Host.Form());
    return g;
  }
  template <class G>
  G* MakePainted(int W = 380, int H = 280) {
    G* g = Make<G>(W, H);
    Host.Process();
    return g;
  }
  // The control pixel of a scale point.
  template <class G>
  static TPoint At(G* g, double X, double Y) {
    TPoint p;
    g->ScalePnt(X, Y, p.x, p.y);
    return p;
  }
  void Drag(TControl* c, TPoint from, TPoint to, TShiftState mods = {}) {
    Host.Press(c, from.x, from.y, mbLeft, mods);
    Host.Move(c, to.x, to.y, mods);
    Host.Release(c, to.x, to.y, mbLeft, mods);
  }
  static TScriptedDialogs& Dialogs() { return *ScriptedDialogs(); }
  static bool Clipped() {
    TRect r;
    return GetClipCursor(r);
  }

  testing::FormHost Host{420, 340};
};

}  // namespace korvan
