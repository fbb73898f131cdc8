// Reading the pixels of a hosted form as tests do: one loop pass per pixel (FormHost::PixelAt)
// against one pass and a PixelGrid for the whole area. Prints how many times faster the grid is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/controls/extctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

// One pass over the panel reads 40 * 30 = 1200 pixels; placed at (20, 20) it ends at (60, 50),
// inside the 200 x 150 form.
constexpr int kW = 40;
constexpr int kH = 30;

struct TPanelHost {
  // Must stay declared before Panel: members initialise in declaration order, and Panel's
  // initialiser calls Host.Place.
  korvan::testing::FormHost Host{200, 150, bsSingle};
  TPanel* Panel = Host.Place<TPanel>(20, 20, kW, kH);
};

void BM_PixelAtEach(benchmark::State& state) {
  TPanelHost h;
  for (auto _ : state) {
    TColor sum = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) sum ^= h.Host.PixelAt(h.Panel, x, y);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PixelAtEach);

void BM_PixelGrid(benchmark::State& state) {
  TPanelHost h;
  for (auto _ : state) {
    // Taken anew inside the timed loop, so the cost of building the grid counts along with the
    // 1200 lookups.
    const korvan::testing::PixelGrid px = h.Host.Pixels(h.Panel);
    TColor sum = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) sum ^= px(x, y);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PixelGrid);

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // A later run of the same name overwrites the earlier time. Both benchmarks keep the default
    // time unit, so their times divide directly.
    for (const Run& r : runs) FTimes[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // A benchmark filter can leave either time out; count is asked first because operator[] would
    // insert a zero.
    if (FTimes.count("BM_PixelAtEach") && FTimes.count("BM_PixelGrid") && FTimes["BM_PixelGrid"] > 0)
      std::printf("ratio PixelAtEach / PixelGrid = %.1f (%d pixels)\n",
                  FTimes["BM_PixelAtEach"] / FTimes["BM_PixelGrid"], kW * kH);
  }

 private:
  std::map<std::string, double> FTimes;
};

}  // namespace
}  // namespace korvan

int main(int argc, char** argv) {
  // Set before RunSpecifiedBenchmarks, which constructs the form hosts.
  korvan::UseManualClock();
  benchmark::Initialize(&argc, argv);
  korvan::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
