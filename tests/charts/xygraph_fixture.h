// Hosted x/y recorders without a frame (the inner rectangle is the client area), with the
// frame's protected helpers opened for the tests, and a copy of the display area to compare.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "charts/xygraph.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {

class TTestXyGraph : public TxyGraph {
 public:
  using TxyGraph::TxyGraph;
  using TPlotFrame::PositionTexts;
};

class TTestXyGraphN : public TxyGraphN {
 public:
  using TxyGraphN::TxyGraphN;
  using TPlotFrame::PositionTexts;
};

class XyTest : public ChartTest {
 protected:
  template <class G = TTestXyGraph>
  G* Make(int W = 270, int H = 280) {
    auto* g = new G(Host.Form());
    g->SetBevelOut(bvNone);
    g->SetBevWidth(0);
    g->SetBordWidth(0);
    g->SetBounds(0, 0, W, H);
    g->SetParent(Host.Form());
    return g;
  }
  template <class G = TTestXyGraph>
  G* MakePainted(int W = 270, int H = 280) {
    G* g = Make<G>(W, H);
    Host.Process();
    return g;
  }
  // The pixels of an area of a control's surface, row by row.
  template <class G>
  static std::vector<TColor> Snapshot(G* g, const TRect& r) {
    std::vector<TColor> px;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) px.push_back(Pixel(g, x, y));
    return px;
  }
  // Mouse input at control coordinates, through the host's input path.
  void Drag(TControl* c, TPoint from, TPoint to, TMouseButton b = mbLeft, TShiftState mods = {}) {
    Host.Press(c, from.x, from.y, b, mods);
    Host.Move(c, to.x, to.y, mods);
    Host.Release(c, to.x, to.y, b, mods);
  }

  testing::FormHost Host{400, 340};
};

}  // namespace korvan
