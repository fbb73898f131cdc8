// Feeds arbitrary bytes to the form reader, as a fresh tree and into an existing root. Any
// input may be refused with EReadError; nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "classlib/components/formfile.h"
#include "tests/classlib/components/sample_classes.h"

using namespace korvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (sample::RegisterSampleClasses(), true);
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::unique_ptr<TComponent> root(ReadComponentFromText(text, nullptr, "fuzz.dfm"));
    // What was read must write and read back.
    const std::string again = WriteComponentToText(root.get());
    std::unique_ptr<TComponent> copy(ReadComponentFromText(again, nullptr, "again.dfm"));
    if (WriteComponentToText(copy.get()) != again) __builtin_trap();
  } catch (const EReadError&) {
  }
  sample::TSampleForm form(nullptr);
  try {
    ReadRootFromText(text, &form, "fuzz.dfm");
  } catch (const EReadError&) {
    if (form.ComponentCount() != 0) __builtin_trap();
  }
  sample::Log().clear();
  return 0;
}
