// Helpers of the chart tests: a scratch directory per test, file bytes as hex, open file
// descriptors and a guard that restores the process-wide formats.
#pragma once

#include <dirent.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/rtl/sysutils.h"
#include "classlib/rtl/types.h"

namespace korvan {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvan_charts_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }
  const std::string& Dir() const { return FDir; }
  std::string Path(const std::string& name) const { return FDir + "/" + name; }

 private:
  std::string FDir;
};

inline void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::vector<Byte> ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string HexOf(const std::vector<Byte>& bytes, std::size_t from = 0,
                         std::size_t count = std::string::npos) {
  std::string s;
  char buf[4];
  for (std::size_t i = from; i < bytes.size() && i - from < count; ++i) {
    std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
    if (!s.empty()) s += ' ';
    s += buf;
  }
  return s;
}

inline int OpenFdCount() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

// Restores the decimal separator and date format a test changed.
class FormatSettingsGuard {
 public:
  FormatSettingsGuard() : FSaved(FormatSettings()) {}
  ~FormatSettingsGuard() { FormatSettings() = FSaved; }

 private:
  TFormatSettings FSaved;
};

}  // namespace korvan
