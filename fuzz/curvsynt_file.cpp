// Feeds arbitrary bytes to the curve synthesiser's record-file reader, on a painted control
// with one channel of each curve type and one with its order switch set, so that whatever a
// file holds is computed and drawn too. A file may be refused as corrupt; nothing may crash,
// leak or read outside the point tables, a refused file changes no channel, and a loaded one
// leaves every count within 4..30.
#include <cstddef>
#include <cstdint>

#include "charts/curvsynt.h"
#include "classlib/backend/dialogs.h"
#include "foundation/korvan_timer.h"
#include "fuzz/fuzz_file.h"

using namespace korvan;

namespace {

class TFuzzSynth : public TCurveSynth {
 public:
  using TCurveSynth::Paint;
  using TCurveSynth::TCurveSynth;
};

TFuzzSynth& Synth() {
  static TFuzzSynth* synth = [] {
    auto* s = new TFuzzSynth(nullptr);
    s->SetChan1CurvTyp(ipSpline);
    s->SetChan4X_Succ(true);
    s->SetShowError(true);
    s->Paint();
    return s;
  }();
  return *synth;
}

double Sum(const TCurveSynth& s) {
  double sum = 0;
  for (int c = 1; c <= kSynthChannels; ++c)
    for (int i = 1; i <= kSynthMaxPts; ++i) {
      double x = 0, y = 0;
      s.GetChBuff(c, i, x, y);
      sum += x * 3 + y + s.ChanCurvPts(c);
    }
  return sum;
}

}  // namespace

KORVAN_FUZZ_LEAK_SUPPRESSIONS

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  FoundationStart();
  Synth();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzFile file(data, size);
  if (!file.Ok()) return 0;
  TFuzzSynth& s = Synth();
  double before = Sum(s);
  bool ok = false;
  try {
    ok = s.LoadFromFile(file.Name());
  } catch (const EInOutError&) {
    __builtin_trap();  // the file is there and readable
  }
  bool reported = ScriptedDialogs() && !ScriptedDialogs()->MessageBoxes().empty();
  if (ok == reported) __builtin_trap();
  if (!ok) {
    double after = Sum(s);
    if (!(after == before) && !(before != before)) __builtin_trap();  // NaN sums compare unequal
  }
  for (int c = 1; c <= kSynthChannels; ++c)
    if (s.ChanCurvPts(c) < kSynthMinPts || s.ChanCurvPts(c) > kSynthMaxPts) __builtin_trap();
  s.DispRefresh();  // computes and draws the loaded curves
  for (int c = 1; c <= kSynthChannels; ++c) {
    double v = 0;
    s.GetChValueY(c, 50, v);
  }
  if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  return 0;
}
