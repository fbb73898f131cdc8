// Feeds arbitrary bytes to the y/t recorder's record-file reader, on a painted recorder so that
// whatever samples a file holds are drawn too. A file may be refused as corrupt; nothing may
// crash, leak, hang in a column loop, read outside the ring or leave the fill beyond it.
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/ytgraph.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"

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

// Font and system-library caches live for the whole process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Graph();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int fd = memfd_create("record", 0);
  if (fd < 0) return 0;
  for (std::size_t done = 0; done < size;) {
    ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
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
  close(fd);
  return 0;
}
