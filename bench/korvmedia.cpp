// Cost of one character written to a 4 x 20 character LCD (cursor moving right) and of one
// scroll step of a 4-line dot-matrix display, each as a multiple of one plain copy of the
// display's own surface, timed in turn with it (the counter "copies"); targets: at most 0.2
// and at most 2.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/surface_copy.h"
#include "classlib/backend/clock.h"
#include "classlib/controls/extctrls.h"
#include "classlib/graphics/graphics.h"
#include "displays/korvmedia_dotmatrix.h"
#include "displays/korvmedia_lcd.h"

namespace {

using namespace korvan;
using Clock = std::chrono::steady_clock;

template <class T>
struct TPainted : T {
  using T::T;
  using T::Paint;
};

// A display of 4 x 20 cells on a panel, painted.
template <class T>
struct TOnPanel {
  TPanel Parent{nullptr};
  TPainted<T> Display{nullptr};
  TOnPanel() {
    Parent.SetBounds(0, 0, 400, 200);
    Display.SetParent(&Parent);
    Display.SetNoOfLines(4);
    Display.SetNoOfChars(20);
  }
};

void BM_LcdCharacterWrite(benchmark::State& state) {
  TOnPanel<TKvLCDdisp> host;
  TPainted<TKvLCDdisp>& lcd = host.Display;
  lcd.Paint();
  lcd.SetCursorMove(mvCrsRight);
  lcd.SetCursorMode(cmCrsLine);
  char c = 'A';
  bench::MeasureAgainstCopy(state, lcd.Width(), lcd.Height(), [&] {
    lcd.SetCharToCursor(c);
    c = c == 'z' ? 'A' : static_cast<char>(c + 1);
    if (lcd.CursorPos() == 0x68) lcd.SetCursorPos(0);  // stay within the shown rows
  });
}
BENCHMARK(BM_LcdCharacterWrite);

void BM_DotMatrixScrollStep(benchmark::State& state) {
  TOnPanel<TKvDotMatrix> host;
  TPainted<TKvDotMatrix>& dm = host.Display;
  for (const char* s : {"The quick brown fox jumps", "over the lazy dog 0123456789", "Korvan dot matrix",
                        "scrolling right to left"})
    dm.Lines()->Add(s);
  dm.SetScrollActive(true);
  dm.Paint();
  bench::MeasureAgainstCopy(state, dm.Width(), dm.Height(), [&] { dm.ScrollStep(); });
}
BENCHMARK(BM_DotMatrixScrollStep);

}  // namespace

int main(int argc, char** argv) {
  korvan::UseManualClock();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
