// Feeds arbitrary bytes to the oscilloscope's record-file reader, on a painted scope so that
// whatever samples a file holds are drawn too. A file may be refused as corrupt; nothing may
// crash, leak, read outside a buffer or leave the fill beyond the buffer.
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/oscillo.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"

using namespace korvan;

namespace {

class TFuzzScope : public TOscillo {
 public:
  using TOscillo::TOscillo;
  using TOscillo::Paint;
};

// One painted scope for all inputs: a load replaces everything a file can set, so an input
// behaves the same whatever came before it.
TFuzzScope& Scope() {
  static TFuzzScope* scope = [] {
    auto* s = new TFuzzScope(nullptr);
    s->Paint();
    return s;
  }();
  return *scope;
}

}  // namespace

// Font and system-library caches live for the whole process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Scope();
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
    TFuzzScope& scope = Scope();
    bool ok = false;
    try {
      ok = scope.LoadFromFile(name);
    } catch (const EInOutError&) {
      __builtin_trap();  // the file is there and readable
    }
    if (scope.BufferFill() > scope.BufferLen()) __builtin_trap();
    bool reported = ScriptedDialogs() && !ScriptedDialogs()->MessageBoxes().empty();
    if (ok == reported) __builtin_trap();
    if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  }
  close(fd);
  return 0;
}
