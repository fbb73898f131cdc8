// Feeds arbitrary bytes to the stroke-set loader as a file, then turns every character of the
// loaded set into points. A file of the wrong size must be refused and one of the right size
// taken; no glyph, with or without an end byte, may read beyond its record or give a point
// outside its cell.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "classlib/backend/dialogs.h"
#include "classlib/rtl/exceptions.h"
#include "displays/strokes.h"
#include "fuzz/fuzz_file.h"

using namespace korvan;

KORVAN_FUZZ_LEAK_SUPPRESSIONS

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool ok = false;
  {
    TFuzzFile file(data, size);
    if (!file.Ok()) return 0;
    try {
      ok = LoadStrokeSet(file.Name());
    } catch (const EInOutError&) {
      __builtin_trap();  // the file is there and readable
    }
  }
  if (ok != (StrokeRecordBytes(size) != 0)) __builtin_trap();
  if (ScriptedDialogs()) ScriptedDialogs()->Clear();
  if (!ok) return 0;

  static TStrokeSet engine(nullptr);
  engine.SetAbc(true);
  if (!engine.FileABC()) __builtin_trap();
  std::string all;
  for (int c = 0; c < kGlyphCount; ++c) all += static_cast<char>(c);
  for (int from = 0; from < kGlyphCount; from += kMaxStrokeText) {
    const std::string part = all.substr(static_cast<std::size_t>(from), kMaxStrokeText);
    engine.GetStrokeStr(part, 0, 8, 12, stLeft, stBottom, false, false);
    for (std::size_t k = 0; k < part.size(); ++k) {
      const double left = 8.0 * static_cast<double>(k);
      for (const TStrokePoint& p : engine.Buffer(static_cast<int>(k))) {
        if (p.Pen == -1) break;
        if (p.Pen != 0 && p.Pen != 1) __builtin_trap();
        // Columns 0..7 of an 8-pixel cell, rows 0..15 of 12 pixels to the base.
        if (!(p.X >= left - 1e-9 && p.X <= left + 7 + 1e-9 && p.Y >= 0 && p.Y <= 15 + 1e-9))
          __builtin_trap();
      }
    }
  }
  return 0;
}
