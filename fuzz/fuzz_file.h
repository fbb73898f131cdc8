// The input of a fuzz target as a file the readers can open by name: an anonymous memory file,
// closed with this object. Font and system-library caches of the painted targets live for the
// whole process and are left out of the leak report by KORVAN_FUZZ_LEAK_SUPPRESSIONS.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#define KORVAN_FUZZ_LEAK_SUPPRESSIONS                                                    \
  extern "C" const char* __lsan_default_suppressions() {                                 \
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\n";        \
  }

class TFuzzFile {
 public:
  TFuzzFile(const std::uint8_t* Data, std::size_t Size) : FFd(memfd_create("record", 0)) {
    for (std::size_t done = 0; FFd >= 0 && done < Size;) {
      ssize_t n = write(FFd, Data + done, Size - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
  }
  ~TFuzzFile() {
    if (FFd >= 0) close(FFd);
  }
  TFuzzFile(const TFuzzFile&) = delete;
  TFuzzFile& operator=(const TFuzzFile&) = delete;
  bool Ok() const { return FFd >= 0; }
  std::string Name() const { return "/proc/self/fd/" + std::to_string(FFd); }

 private:
  int FFd;
};
