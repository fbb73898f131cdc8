// The body of the x/y record-file fuzzers: arbitrary bytes go to a recorder's reader, on a
// painted recorder with joined points so that whatever a file holds is drawn too. A file may
// be refused as corrupt; nothing may crash, leak, read outside a buffer or leave a channel's
// count beyond its buffer.
#pragma once

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/xygraph.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"

namespace korvan::fuzz {

template <class Graph>
class TFuzzGraph : public Graph {
 public:
  using Graph::Graph;
  using Graph::Paint;
};

// One painted recorder for all inputs.
template <class Graph>
TFuzzGraph<Graph>& Recorder() {
  static TFuzzGraph<Graph>* graph = [] {
    auto* g = new TFuzzGraph<Graph>(nullptr);
    g->SetJoined(true);
    g->Paint();
    return g;
  }();
  return *graph;
}

template <class Graph>
void Initialize() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Recorder<Graph>();
}

// Fill(graph, channel) gives a channel's count, for Channels channels.
template <class Graph, class FillOf>
void LoadOne(const std::uint8_t* data, std::size_t size, int Channels, FillOf Fill) {
  int fd = memfd_create("record", 0);
  if (fd < 0) return;
  for (std::size_t done = 0; done < size;) {
    ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  {
    auto& graph = Recorder<Graph>();
    bool ok = false;
    try {
      ok = graph.LoadFromFile(name);
    } catch (const EInOutError&) {
      __builtin_trap();  // the file is there and readable
    }
    for (int c = 1; c <= Channels; ++c)
      if (Fill(graph, c) > graph.BufferLen()) __builtin_trap();
    bool reported = ScriptedDialogs() && !ScriptedDialogs()->MessageBoxes().empty();
    if (ok == reported) __builtin_trap();
    if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  }
  close(fd);
}

}  // namespace korvan::fuzz

// Font and system-library caches live for the whole process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\n";
}
