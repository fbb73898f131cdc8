// The INI reader on arbitrary bytes: parsing, then every lookup and a rewrite of the parsed
// file must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "os/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const std::string file = [] {
    char tmpl[] = "/tmp/korvan_fuzz_ini_XXXXXX";
    int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    return std::string(tmpl);
  }();
  const std::string text(reinterpret_cast<const char*>(Data), Size);
  const auto lines = korvan::ParseProfile(text);
  std::size_t total = 0;
  for (const auto& l : lines) total += l.Text.size();
  if (total > Size) std::abort();

  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(Data, 1, Size, f);
  std::fclose(f);
  for (const auto& s : korvan::ProfileSectionNames(file)) {
    if (s.empty()) continue;  // an empty name asks for the section list
    for (const auto& k : korvan::ProfileKeyNames(file, s))
      if (!korvan::ProfileReadString(file, s, k)) std::abort();  // a listed key must read
  }
  korvan::ProfileWriteString(file, "Fuzz", std::string("k"), std::string("v"));
  if (korvan::ProfileReadString(file, "fuzz", "K") != std::optional<std::string>("v")) std::abort();
  return 0;
}
