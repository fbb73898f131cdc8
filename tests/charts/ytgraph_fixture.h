// A hosted y/t recorder without a frame (so the working area is the client area), a fixed
// clock for the dates and times it shows, and helpers to fill its ring.
#pragma once

#include <gtest/gtest.h>

#include "charts/ytgraph.h"
#include "classlib/rtl/sysutils.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {

class YtGraphTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    SetNowFunction([] { return EncodeDate(2024, 3, 5); });
    FSavedTime = FormatSettings().LongTimeFormat;
    FormatSettings().LongTimeFormat = "hh:nn:ss";
  }
  void TearDown() override {
    FormatSettings().LongTimeFormat = FSavedTime;
    SetNowFunction({});
    ChartTest::TearDown();
  }
  TytGraph* Make(int W = 400, int H = 200) {
    auto* g = new TytGraph(Host.Form());
    g->SetBevelOut(bvNone);
    g->SetBevWidth(0);
    g->SetBordWidth(0);
    g->SetBounds(0, 0, W, H);
    g->SetParent(Host.Form());
    return g;
  }
  TytGraph* MakePainted(int W = 400, int H = 200) {
    TytGraph* g = Make(W, H);
    Host.Process();
    return g;
  }
  // Records n samples of f(channel, index) and stops.
  template <class F>
  static void Record(TytGraph* g, int n, F f) {
    g->SetStartRec(true);
    for (int i = 0; i < n; ++i) g->SetBuffer(f(0, i), f(1, i), f(2, i), f(3, i));
    g->SetStartRec(false);
  }
  static Single Ramp(int c, int i) { return Single(10 * (c + 1) + (i % 50)); }

  testing::FormHost Host{420, 220};

 private:
  std::string FSavedTime;
};

}  // namespace korvan
