// Cost of the logic analyser display against a plain copy of a 600 x 400 surface, measured in
// the same run: (a) a full repaint of a window showing the whole capture, (b) a window of 2000
// samples, (c) one scrolling step, (d) a listing page. Each prints "x copy", its time as a
// multiple of the copy. The control's capture holds at most 16000 samples of 32 channels; the
// traces of 1,000,000 samples are measured on the drawing routine the control uses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "charts/dispdig.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kMillion = 1000000;

double CopyNs() {
  static const double ns = [] {
    TBitmap source(kWidth, kHeight), target(kWidth, kHeight);
    const TRect all = Rect(0, 0, kWidth, kHeight);
    std::vector<double> runs;
    for (int r = 0; r < 15; ++r) {
      auto t0 = Clock::now();
      for (int i = 0; i < 50; ++i) target.Canvas()->CopyRect(all, source.Canvas(), all);
      runs.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / 50);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
  }();
  return ns;
}

// Runs Op per iteration and reports its mean time as a multiple of the plain copy.
template <class F>
void Measure(benchmark::State& state, F Op) {
  double total = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    Op();
    total += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    benchmark::ClobberMemory();
  }
  state.counters["x copy"] = total / double(state.iterations()) / CopyNs();
}

class TBenchLogic : public TLogic {
 public:
  using TLogic::Paint;
  using TLogic::TLogic;
};

struct TLogicRig {
  TFoundationGuard Foundation;
  TBenchLogic Logic{nullptr};
  TLogicRig() {
    Logic.SetBounds(0, 0, kWidth, kHeight);
    Logic.SetBufferSize(kLogicMaxBuffer);
    for (int i = 0; i < Logic.BufferCount(); ++i) Logic.SetBuffer(i, i * 7 ^ (i >> 3));
    Logic.Paint();
    Logic.SetChanFirst(0);
    Logic.SetChanLast(31);
  }
};

void BM_PlainSurfaceCopy(benchmark::State& state) {
  TBitmap source(kWidth, kHeight), target(kWidth, kHeight);
  const TRect all = Rect(0, 0, kWidth, kHeight);
  Measure(state, [&] { target.Canvas()->CopyRect(all, source.Canvas(), all); });
}
BENCHMARK(BM_PlainSurfaceCopy);

// (a) on the drawing routine: display area fill and traces of a million samples, 32 channels.
void BM_WholeMillionTraces(benchmark::State& state) {
  std::vector<Byte> block(static_cast<std::size_t>(kMillion) * 4);
  for (int i = 0; i < kMillion; ++i) {
    std::uint32_t v = static_cast<std::uint32_t>(i) * 7u ^ static_cast<std::uint32_t>(i >> 3);
    for (int b = 0; b < 4; ++b) block[std::size_t(i) * 4 + b] = Byte(v >> (8 * b));
  }
  TBitmap surface(kWidth, kHeight);
  TCanvas* c = surface.Canvas();
  TLogicTraceArea a{71, 24, 520, 320, 0, 31, 0, kMillion - 1};
  Measure(state, [&] {
    c->Brush()->SetColor(clBlack);
    c->FillRect(Rect(a.Left, a.Top, a.Left + a.W + 1, a.Top + a.H));
    c->Pen()->SetColor(clAqua);
    DrawLogicTraces(c, block.data(), 4, a);
  });
}
BENCHMARK(BM_WholeMillionTraces)->Unit(benchmark::kMicrosecond);

// (a) on the control: a full repaint with its largest capture in the window.
void BM_WholeCaptureRepaint(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetDispStartPos(0);
  rig.Logic.SetDispEndPos(rig.Logic.BufferCount() - 1);
  Measure(state, [&] { rig.Logic.DispRefresh(); });
}
BENCHMARK(BM_WholeCaptureRepaint)->Unit(benchmark::kMicrosecond);

// (b) a full repaint of a window of 2000 samples.
void BM_Window2000Repaint(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetDispStartPos(1000);
  rig.Logic.SetDispEndPos(3000);
  Measure(state, [&] { rig.Logic.DispRefresh(); });
}
BENCHMARK(BM_Window2000Repaint)->Unit(benchmark::kMicrosecond);

// (c) one scrolling step, alternating right and left so that the window stays inside; the
// argument is the window's span (2000 samples move a pixel every fourth step, 200 every step).
void BM_ScrollStep(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetDispStartPos(1000);
  rig.Logic.SetDispEndPos(1000 + int(state.range(0)));
  bool right = true;
  Measure(state, [&] {
    if (right)
      rig.Logic.DoStepRight();
    else
      rig.Logic.DoStepLeft();
    right = !right;
  });
}
BENCHMARK(BM_ScrollStep)->Arg(2000)->Arg(200)->Unit(benchmark::kMicrosecond);

// (d) a listing page.
void BM_ListingPage(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetModus(TextDisp);
  rig.Logic.DispRefresh();
  Measure(state, [&] { rig.Logic.DispRefresh(); });
}
BENCHMARK(BM_ListingPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
