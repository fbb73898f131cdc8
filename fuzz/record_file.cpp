// Feeds arbitrary bytes to the oscilloscope's record-file reader, on a painted scope so that
// whatever samples a file holds are drawn too. A file may be refused as corrupt; nothing may
// crash, leak, read outside a buffer or leave the fill beyond the buffer.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "charts/oscillo.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"
#include "fuzz/fuzz_file.h"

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

KORVAN_FUZZ_LEAK_SUPPRESSIONS

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Scope();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzFile file(data, size);
  if (!file.Ok()) return 0;
  const std::string name = file.Name();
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
  return 0;
}
