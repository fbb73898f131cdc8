// Feeds arbitrary bytes to the text scroller as a text file and as a binary file for the hex
// view: the lines with their ends must make up the whole file, then the closing empty line; the dump must have a line for every 16 bytes; painting, a search and every
// caret key must stay inside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "classlib/controls/forms.h"
#include "classlib/rtl/exceptions.h"
#include "displays/txtscroll.h"
#include "fuzz/fuzz_file.h"

using namespace korvan;

KORVAN_FUZZ_LEAK_SUPPRESSIONS

namespace {

struct TPainted : TTextScroller {
  using TTextScroller::KeyDown;
  using TTextScroller::Paint;
  using TTextScroller::TTextScroller;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzFile file(data, size);
  if (!file.Ok()) return 0;
  TPainted t(nullptr);
  t.SetBounds(0, 0, 300, 200);
  try {
    if (!t.LoadFromFile(file.Name())) __builtin_trap();
  } catch (const EInOutError&) {
    __builtin_trap();  // the file is there and readable
  }
  // The lines and their ends are the file, in order.
  std::size_t used = 0;
  for (int i = 0; i < t.LineCount(); ++i) {
    int len = 0;
    const std::string_view line = t.GetLinePtr(i, len);
    if (len < 0 || used + line.size() > size) __builtin_trap();
    if (line != std::string_view(reinterpret_cast<const char*>(data) + used, line.size())) __builtin_trap();
    used += line.size();
    if (i + 1 == t.LineCount()) {
      if (!line.empty()) __builtin_trap();  // the closing empty line
    } else if (used < size) {
      if (data[used] == '\r') ++used;
      if (used >= size || data[used] != '\n') __builtin_trap();
      ++used;
    } else if (i + 2 != t.LineCount()) {
      __builtin_trap();  // only the last line may end without a line end
    }
  }
  if (used != size) __builtin_trap();
  t.Paint();
  const std::string pattern(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 3));
  t.Search(pattern, {soGlobal});
  t.Search(pattern, {soGlobal, soBackward, soMatchCase});
  for (Word key : {VK_DOWN, VK_RIGHT, VK_END, VK_NEXT, VK_LEFT, VK_UP, VK_HOME}) {
    Word k = key;
    t.KeyDown(k, {});
    if (t.CaretPos().Line >= t.LineCount() || t.CaretPos().Column > t.GetLineLength(t.CaretPos().Line))
      __builtin_trap();
  }
  t.SelectAll(true);
  t.Paint();

  // The same bytes as a binary file.
  t.SetHexBufLen(static_cast<int>(std::max<std::size_t>(size, 32)));
  t.SetHexMode(true);
  if (!t.LoadFromFile(file.Name())) __builtin_trap();
  if (t.DataLength() != static_cast<std::int64_t>(size)) __builtin_trap();
  if (t.LineCount() != static_cast<int>(std::max<std::size_t>(1, (size + 15) / 16)) + 1) __builtin_trap();
  for (int i = 0; i + 1 < t.LineCount(); ++i)
    if (t.GetLineLength(i) != t.GetHexLineLength()) __builtin_trap();
  for (std::size_t i = 0; i < size; ++i)
    if (t.GetHexByAdr(static_cast<int>(i)) != data[i]) __builtin_trap();
  t.Paint();
  return 0;
}
