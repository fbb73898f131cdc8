// Feeds arbitrary bytes to the plotter's HPGL reader and draws what it read, on the whole sheet
// and on a deep zoom. A file may be refused as malformed; nothing may crash, leak or hang, and
// every point read carries a pen of 0..6.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/plotter.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"
#include "fuzz/fuzz_file.h"

using namespace korvan;

namespace {

class TFuzzPlotter : public TPlotter {
 public:
  using TPlotter::MouseDown;
  using TPlotter::MouseMove;
  using TPlotter::MouseUp;
  using TPlotter::Paint;
  using TPlotter::TPlotter;
};

TFuzzPlotter& Plotter() {
  static TFuzzPlotter* plotter = [] {
    auto* p = new TFuzzPlotter(nullptr);
    p->SetAlign(alNone);
    p->SetBounds(0, 0, 120, 80);
    p->Pen2Width = 3;
    p->ZoomEnable = true;
    p->ZoomMouse = TShiftState{ssLeft};
    p->Paint();
    return p;
  }();
  return *plotter;
}

}  // namespace

KORVAN_FUZZ_LEAK_SUPPRESSIONS

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Plotter();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzFile file(data, size);
  if (!file.Ok()) return 0;
  TFuzzPlotter& p = Plotter();
  p.FreePlotList();
  try {
    p.SetLoadHPGL(file.Name());
  } catch (const EInOutError&) {
    __builtin_trap();  // the file is there and readable
  }
  if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  for (const TPlotEntry& e : p.PlotList())
    if (e.Pen > 6) __builtin_trap();
  p.SetStepsMM(1 + static_cast<int>(size % 50));
  p.SetFullSize(true);
  p.Paint();
  // A small zoom in the middle of the sheet blows every coordinate up.
  p.MouseDown(mbLeft, TShiftState{ssLeft}, 60, 40);
  p.MouseMove(TShiftState{ssLeft}, 61, 41);
  p.MouseUp(mbLeft, {}, 61, 41);
  p.SetZoomDim();
  p.Paint();
  return 0;
}
