// Feeds arbitrary bytes to the logic analyser's record-file reader, on a painted display so
// that whatever a file holds is drawn too. A file may be refused as corrupt; nothing may crash,
// leak or read outside the buffer, a refused file leaves the capture as it was, and a loaded
// one leaves a width and size the display can hold.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/dispdig.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"
#include "fuzz/fuzz_file.h"

using namespace korvan;

namespace {

class TFuzzLogic : public TLogic {
 public:
  using TLogic::Paint;
  using TLogic::TLogic;
};

TFuzzLogic& Logic() {
  static TFuzzLogic* logic = [] {
    auto* l = new TFuzzLogic(nullptr);
    l->Paint();
    return l;
  }();
  return *logic;
}

}  // namespace

KORVAN_FUZZ_LEAK_SUPPRESSIONS

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Logic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzFile file(data, size);
  if (!file.Ok()) return 0;
  const std::string name = file.Name();
  {
    TFuzzLogic& l = Logic();
    std::vector<Byte> before(l.BufferData(), l.BufferData() + l.BufferSize());
    bool ok = false;
    try {
      ok = l.LoadFromFile(name);
    } catch (const EInOutError&) {
      __builtin_trap();  // the file is there and readable
    }
    bool reported = ScriptedDialogs() && !ScriptedDialogs()->MessageBoxes().empty();
    if (ok == reported) __builtin_trap();
    if (!ok && std::vector<Byte>(l.BufferData(), l.BufferData() + l.BufferSize()) != before)
      __builtin_trap();
    if (l.BufferSize() < kLogicMinBuffer || l.BufferSize() > kLogicMaxBuffer) __builtin_trap();
    l.SetModus(l.Modus() == Diagram ? TextDisp : Diagram);
    l.Paint();
    if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  }
  return 0;
}
