// Test fixture of the serial components: the foundation on the manual clock, a pseudo-terminal
// pair, fake devices under "/fake/", and waiting helpers for what the event thread does.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "os/serial_fake.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/os/pty_pair.h"

namespace korvan::test {

// Polls Done (on the test's thread) until it holds or Ms pass.
inline bool WaitFor(const std::function<bool()>& Done, int Ms = 2000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
  while (!Done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// What handlers on another thread record, in order.
class EventLog {
 public:
  void Add(const std::string& Entry) {
    std::lock_guard l(FLock);
    FEntries.push_back(Entry);
  }
  std::vector<std::string> Entries() {
    std::lock_guard l(FLock);
    return FEntries;
  }
  std::size_t Size() {
    std::lock_guard l(FLock);
    return FEntries.size();
  }
  void Clear() {
    std::lock_guard l(FLock);
    FEntries.clear();
  }

 private:
  std::mutex FLock;
  std::vector<std::string> FEntries;
};

class SerialTest : public FoundationTest {
 protected:
  TFakeSerialPorts Fakes;
};

}  // namespace korvan::test
