// Reads what the test program argv_dump wrote: its working folder, then its arguments.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvan::test {

inline std::vector<std::string> ReadArgvDump(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::vector<std::string> out;
  const std::string all = s.str();
  std::size_t from = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] == '\0') out.push_back(all.substr(from, i - from)), from = i + 1;
  return out;
}

}  // namespace korvan::test
