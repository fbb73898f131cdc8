// Feeds arbitrary bytes to the record-file reader of the sixteen-channel x/y recorder, on a painted
// recorder so that whatever points a file holds are drawn too. A file may be refused as
// corrupt; nothing may crash, leak, read outside a buffer or leave a count beyond the buffer.
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/xygraph.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"

using namespace korvan;

namespace {

class TFuzzGraph : public TxyGraphN {
 public:
  using TxyGraphN::TxyGraphN;
  using TxyGraphN::Paint;
};

// One painted recorder for all inputs, with joined points so that lines are drawn as well.
TFuzzGraph& Graph() {
  static TFuzzGraph* graph = [] {
    auto* g = new TFuzzGraph(nullptr);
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
    TFuzzGraph& graph = Graph();
    bool ok = false;
    try {
      ok = graph.LoadFromFile(name);
    } catch (const EInOutError&) {
      __builtin_trap();  // the file is there and readable
    }
    for (int c = 1; c <= kXyNChannels; ++c)
      if (graph.Channel(c)->ChanFill() > graph.BufferLen()) __builtin_trap();
    bool reported = ScriptedDialogs() && !ScriptedDialogs()->MessageBoxes().empty();
    if (ok == reported) __builtin_trap();
    if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  }
  close(fd);
  return 0;
}
