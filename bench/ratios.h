// Runs the benchmarks of a program and then prints each pair's cost as a multiple of its
// reference measured in the same run, with the target the ratio must keep.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace korvan::bench {

struct TRatio {
  const char* Name;
  const char* Reference;
  double Target;  // 0: none, the ratio is shown for comparison
};

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Times;  // time per iteration, by benchmark name
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) Times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

inline int RunWithRatios(int argc, char** argv, const std::vector<TRatio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-28s %-30s %8s %8s\n", "benchmark", "reference", "ratio", "target");
  for (const TRatio& r : ratios) {
    auto a = reporter.Times.find(r.Name), b = reporter.Times.find(r.Reference);
    if (a == reporter.Times.end() || b == reporter.Times.end() || b->second <= 0) continue;
    std::printf("%-28s %-30s %8.2f", r.Name, r.Reference, a->second / b->second);
    if (r.Target > 0)
      std::printf(" %8.1f\n", r.Target);
    else
      std::printf(" %8s\n", "-");
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvan::bench
