// Costs of the text scroller on a text of 1,000,000 lines of 80 characters, each as a multiple
// of a reference timed in the same run: opening it against a plain line-by-line read (target
// at most 3), scrolling a 600 x 400 view by one row and by a page against a plain copy of the
// surface (at most 1.5 and 3), a search that finds nothing against std::search with a
// Boyer-Moore-Horspool searcher over the same bytes (at most 2), and the memory the open text
// holds against the file's size (at most 2, the counter "memory").
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "bench/ratios.h"
#include "bench/surface_copy.h"
#include "classlib/graphics/graphics.h"
#include "displays/txtscroll.h"

namespace {

using namespace korvan;

using Clock = std::chrono::steady_clock;

constexpr int kLines = 1000000;
constexpr int kWidth = 600, kHeight = 400;

// The text file, written once per run.
const std::string& TextFile() {
  static const std::string path = [] {
    std::string p = "/tmp/bench_txtscroll_" + std::to_string(::getpid()) + ".txt";
    std::ofstream out(p, std::ios::binary);
    std::string line;
    for (int i = 0; i < kLines; ++i) {
      line = "Line " + std::to_string(i) + ": ";
      while (line.size() < 80) line += "the quick brown fox jumps over a lazy dog ";
      line.resize(80);
      out << line << "\r\n";
    }
    return p;
  }();
  return path;
}

std::string FileBytes() {
  std::ifstream in(TextFile(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TPaintedScroller : TTextScroller {
  using TTextScroller::Paint;
  using TTextScroller::TTextScroller;
};

void BM_PlainLineRead(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(TextFile(), std::ios::binary);
    std::string line;
    std::size_t n = 0;
    while (std::getline(in, line)) n += line.size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PlainLineRead)->Unit(benchmark::kMillisecond);

void BM_OpenTextFile(benchmark::State& state) {
  TTextScroller t(nullptr);
  std::size_t memory = 0;
  for (auto _ : state) {
    t.LoadFromFile(TextFile());
    benchmark::DoNotOptimize(t.LineCount());
    memory = t.Lines()->MemoryUsed();
  }
  state.counters["memory"] = static_cast<double>(memory) / static_cast<double>(t.DataLength());
}
BENCHMARK(BM_OpenTextFile)->Unit(benchmark::kMillisecond);

[[maybe_unused]] auto* const kPlainCopy = bench::RegisterPlainSurfaceCopy(kWidth, kHeight);

// A painted view of the open text with pure colours, so that a scroll moves pixels.
void Scroll(benchmark::State& state, int Rows) {
  TPaintedScroller t(nullptr);
  t.SetBounds(0, 0, kWidth, kHeight);
  t.SetColorHBack(0x800000);
  t.LoadFromFile(TextFile());
  t.Paint();
  t.Paint();
  const int step = Rows == 0 ? t.GetRowCount() : Rows;
  // Also timed in turn with a plain copy, so that a busy machine slows both alike: the
  // counter "copies".
  TBitmap source(kWidth, kHeight), target(kWidth, kHeight);
  const TRect all = Rect(0, 0, kWidth, kHeight);
  Clock::duration copies{}, steps{};
  for (auto _ : state) {
    if (t.TopLine() + step > kLines - t.GetRowCount()) t.SetTopLine(0);
    const auto t0 = Clock::now();
    target.Canvas()->CopyRect(all, source.Canvas(), all);
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    t.tsScrollPrimVert(step);
    t.Paint();
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    steps += t2 - t1;
    copies += t1 - t0;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  state.counters["copies"] = std::chrono::duration<double>(steps).count() /
                             std::chrono::duration<double>(copies).count();
}

void BM_ScrollOneRow(benchmark::State& state) { Scroll(state, 1); }
BENCHMARK(BM_ScrollOneRow)->UseManualTime();

void BM_ScrollOnePage(benchmark::State& state) { Scroll(state, 0); }
BENCHMARK(BM_ScrollOnePage)->UseManualTime();

void BM_PlainHorspoolSearch(benchmark::State& state) {
  const std::string bytes = FileBytes();
  const std::string pattern = "lazy cat";
  for (auto _ : state) {
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
    auto it = std::search(bytes.begin(), bytes.end(), searcher);
    benchmark::DoNotOptimize(it);
  }
}
BENCHMARK(BM_PlainHorspoolSearch)->Unit(benchmark::kMillisecond);

void BM_SearchNotFound(benchmark::State& state) {
  TTextScroller t(nullptr);
  t.LoadFromFile(TextFile());
  for (auto _ : state) benchmark::DoNotOptimize(t.Search("lazy cat", {soGlobal, soMatchCase}));
}
BENCHMARK(BM_SearchNotFound)->Unit(benchmark::kMillisecond);

void BM_SearchNotFoundAnyCase(benchmark::State& state) {
  TTextScroller t(nullptr);
  t.LoadFromFile(TextFile());
  for (auto _ : state) benchmark::DoNotOptimize(t.Search("lazy cat", {soGlobal}));
}
BENCHMARK(BM_SearchNotFoundAnyCase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TextFile();
  const int rc = korvan::bench::RunWithRatios(argc, argv,
                                      {{"BM_OpenTextFile", "BM_PlainLineRead", 3},
                                       {"BM_ScrollOneRow/manual_time", "BM_PlainSurfaceCopy", 1.5},
                                       {"BM_ScrollOnePage/manual_time", "BM_PlainSurfaceCopy", 3},
                                       {"BM_SearchNotFound", "BM_PlainHorspoolSearch", 2},
                                       {"BM_SearchNotFoundAnyCase", "BM_PlainHorspoolSearch", 0}});
  std::remove(TextFile().c_str());
  return rc;
}
