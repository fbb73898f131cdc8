// Cost of the HPGL plotter view, each against a reference measured in the same run: reading a
// plot file of 100000 vectors against a plain line-by-line read of the same file, and drawing
// it at 600 x 400 against a plain copy of a surface of that size. All in microseconds, so that
// the ratios compare like with like.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "charts/plotter.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"

namespace {

using namespace korvan;

constexpr int kVectors = 100000;
constexpr int kWidth = 600;
constexpr int kHeight = 400;

class TBenchPlotter : public TPlotter {
 public:
  using TPlotter::Paint;
  using TPlotter::TPlotter;
};

// A plot of short vectors as a plotter program writes them: curves of pen-down moves, one
// command per line, now and then a pen change and a pen-up move to the next curve.
const std::string& PlotFile() {
  static const std::string name = [] {
    char tmpl[] = "/tmp/korvan_bench_plot_XXXXXX";
    int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    std::ofstream out(tmpl, std::ios::binary);
    out << "IN;\n";
    for (int i = 0; i < kVectors; ++i) {
      if (i % 500 == 0) out << "SP" << 1 + (i / 500) % 6 << ";\nPU";
      else out << "PD";
      double t = i * 0.02;
      double r = 2000 + 1500 * std::sin(i * 0.0007);
      int x = 5940 + int(r * std::cos(t) * 1.3 + (i / 500) * 10);
      int y = 4200 + int(r * std::sin(t));
      out << x << ',' << y << ";\n";
    }
    return std::string(tmpl);
  }();
  return name;
}

void BM_PlainLineRead(benchmark::State& state) {
  const std::string& name = PlotFile();
  std::string line;
  for (auto _ : state) {
    std::ifstream in(name, std::ios::binary);
    std::size_t bytes = 0;
    while (std::getline(in, line)) bytes += line.size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_PlainLineRead)->Unit(benchmark::kMicrosecond);

void BM_LoadHPGL(benchmark::State& state) {
  TFoundationGuard foundation;
  TBenchPlotter plotter(nullptr);
  const std::string& name = PlotFile();
  for (auto _ : state) {
    plotter.SetLoadHPGL(name);
    benchmark::DoNotOptimize(plotter.PlotList().size());
  }
  state.counters["points"] = double(plotter.PlotList().size());
}
BENCHMARK(BM_LoadHPGL)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] auto* const kPlainCopy =
    bench::RegisterPlainSurfaceCopy(kWidth, kHeight)->Unit(benchmark::kMicrosecond);

void BM_PlotPaint(benchmark::State& state) {
  TFoundationGuard foundation;
  TBenchPlotter plotter(nullptr);
  plotter.SetAlign(alNone);
  plotter.SetBounds(0, 0, kWidth, kHeight);
  plotter.SetLoadHPGL(PlotFile());
  for (auto _ : state) {
    plotter.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlotPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  int rc = korvan::bench::RunWithRatios(argc, argv,
                                        {{"BM_LoadHPGL", "BM_PlainLineRead", 20},
                                         {"BM_PlotPaint", "BM_PlainSurfaceCopy", 50}});
  std::remove(PlotFile().c_str());
  return rc;
}
