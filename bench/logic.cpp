// Cost of the logic analyser display against a plain copy of a 600 x 400 surface, measured in
// the same run: (a) a full repaint of a window showing the whole capture, (b) a window of 2000
// samples, (c) one scrolling step, (d) a listing page; the ratios are printed at the end. The
// control's capture holds at most 16000 samples of 32 channels; the traces of 1,000,000
// samples are measured on the drawing routine the control uses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "charts/dispdig.h"
#include "classlib/graphics/graphics.h"
#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kMillion = 1000000;

template <class F>
void Measure(benchmark::State& state, F Op) {
  for (auto _ : state) {
    Op();
    benchmark::ClobberMemory();
  }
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

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kWidth, kHeight);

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
BENCHMARK(BM_WholeMillionTraces);

// (a) on the control: a full repaint with its largest capture in the window.
void BM_WholeCaptureRepaint(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetDispStartPos(0);
  rig.Logic.SetDispEndPos(rig.Logic.BufferCount() - 1);
  Measure(state, [&] { rig.Logic.DispRefresh(); });
}
BENCHMARK(BM_WholeCaptureRepaint);

// (b) a full repaint of a window of 2000 samples.
void BM_Window2000Repaint(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetDispStartPos(1000);
  rig.Logic.SetDispEndPos(3000);
  Measure(state, [&] { rig.Logic.DispRefresh(); });
}
BENCHMARK(BM_Window2000Repaint);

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
BENCHMARK(BM_ScrollStep)->Arg(2000)->Arg(200);

// (d) a listing page.
void BM_ListingPage(benchmark::State& state) {
  TLogicRig rig;
  rig.Logic.SetModus(TextDisp);
  rig.Logic.DispRefresh();
  Measure(state, [&] { rig.Logic.DispRefresh(); });
}
BENCHMARK(BM_ListingPage);

}  // namespace

int main(int argc, char** argv) {
  return korvan::bench::RunWithRatios(
      argc, argv,
      {{"BM_WholeMillionTraces", "BM_PlainSurfaceCopy", 30},
       {"BM_WholeCaptureRepaint", "BM_PlainSurfaceCopy", 30},
       {"BM_Window2000Repaint", "BM_PlainSurfaceCopy", 10},
       {"BM_ScrollStep/2000", "BM_PlainSurfaceCopy", 1.5},
       {"BM_ScrollStep/200", "BM_PlainSurfaceCopy", 1.5},
       {"BM_ListingPage", "BM_PlainSurfaceCopy", 5}});
}
