// Restores the process-wide format settings after a test that changes them.
#pragma once

#include "classlib/rtl/sysutils.h"

namespace korvan::test {

class SettingsGuard {
 public:
  SettingsGuard() : FSaved(FormatSettings()) {}
  ~SettingsGuard() { FormatSettings() = FSaved; }

 private:
  TFormatSettings FSaved;
};

}  // namespace korvan::test
