// Feeds arbitrary bytes to the y/t recorder's record-file reader, on a painted recorder so that
// whatever samples a file holds are drawn too. A file may be refused as corrupt; nothing may
// crash, leak, hang in a column loop, read outside the ring or leave the fill beyond it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/ytgraph.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"
#include "fuzz/fuzz_file.h"

using namespace korvan;

namespace {

class TFuzzGraph : public TytGraph {
 public:
  using TytGraph::Paint;
  using TytGraph::TytGraph;
};

// One painted recorder with a small ring, so that long files wrap it; the whole-ring view
// after each load redraws everything the file left.
TFuzzGraph& Graph() {
  static TFuzzGraph* graph = [] {
    auto* g = new TFuzzGraph(nullptr);
    g->SetBufferLen(300);
    g->SetJoined(true);
    g->Paint();
    return g;
  }();
  return *graph;
}

}  // namespace

KORVAN_FUZZ_LEAK_SUPPRESSIONS

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Graph();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzFile file(data, size);
  if (!file.Ok()) return 0;
  const std::string name = file.Name();
  {
    TFuzzGraph& g = Graph();
    bool ok = false;
    try {
      ok = g.LoadFromFile(name);
    } catch (const EInOutError&) {
      __builtin_trap();  // the file is there and readable
    }
    if (g.BufferFill() < 0 || g.BufferFill() >= g.BufferLen()) __builtin_trap();
    bool reported = ScriptedDialogs() && !ScriptedDialogs()->MessageBoxes().empty();
    if (ok == reported) __builtin_trap();
    if (ScriptedDialogs()) ScriptedDialogs()->Clear();
    g.SetZoomMode(zmFull);
    g.SetZoomMode(zmNormal);
    g.SetStartPlay(true);
    for (int i = 0; i < 5 && g.StepForw(); ++i) {
    }
    g.SetStartPlay(false);
  }
  return 0;
}
