// Reading a form file of 1 000, 10 000 and 100 000 components (shapes, panels and bevels on
// one form): the time per component must stay the same whatever the size, so each size
// reports its time per component and its ratio to the smallest form's, measured in this run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"

namespace {

using namespace korvan;

constexpr int kSizes[] = {1000, 10000, 100000};

std::string FormText(int Count) {
  static const char* const kKinds[] = {"TShape", "TPanel", "TBevel"};
  std::string text = "object Form1: TForm\n  Left = 0\n  Top = 0\n  ClientWidth = 800\n"
                     "  ClientHeight = 600\n";
  for (int i = 0; i < Count; ++i) {
    const int x = i % 40 * 20, y = i / 40 % 30 * 20;
    text += "  object C" + std::to_string(i) + ": " + kKinds[i % 3] + "\n    Left = " +
            std::to_string(x) + "\n    Top = " + std::to_string(y) +
            "\n    Width = 18\n    Height = 18\n  end\n";
  }
  return text + "end\n";
}

// Seconds per component of the last run of each size.
std::map<int, double>& PerComponent() {
  static std::map<int, double> m;
  return m;
}

void BM_ReadForm(benchmark::State& state) {
  RegisterStdControls();
  UseManualClock();
  const int count = static_cast<int>(state.range(0));
  const std::string text = FormText(count);
  // One read beforehand, so that every measured read finds the heap as warm as the small ones
  // do: the figure is the reader's work, not the first touch of fresh pages.
  delete ReadComponentFromText(text, nullptr, "bench.dfm");
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    TComponent* form = ReadComponentFromText(text, nullptr, "bench.dfm");
    auto end = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
    delete form;
  }
  double perComponent = total / static_cast<double>(state.iterations()) / count;
  PerComponent()[count] = perComponent;
  state.counters["us_per_component"] = perComponent * 1e6;
  if (PerComponent().count(kSizes[0]))
    state.counters["ratio_to_1000"] = perComponent / PerComponent()[kSizes[0]];
}
BENCHMARK(BM_ReadForm)
    ->Arg(kSizes[0])
    ->Arg(kSizes[1])
    ->Arg(kSizes[2])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& m = PerComponent();
  if (m.count(kSizes[0]))
    for (int n : kSizes)
      if (m.count(n))
        std::printf("formload: %6d components, %.3f us per component, ratio to 1000: %.2f\n", n,
                    m.at(n) * 1e6, m.at(n) / m.at(kSizes[0]));
  return 0;
}
