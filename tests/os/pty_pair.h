// A pseudo-terminal pair for serial tests: the device under test opens Path (the slave), the
// test plays the far end on Master. A spare slave descriptor keeps the pair alive while the
// device is closed, so the master never sees a hang-up between cases.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace korvan::test {

class PtyPair {
 public:
  PtyPair() {
    if (openpty(&FMaster, &FSpare, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("openpty failed");
    char name[128];
    if (ptsname_r(FMaster, name, sizeof name) != 0) throw std::runtime_error("ptsname_r failed");
    Path = name;
    fcntl(FMaster, F_SETFL, fcntl(FMaster, F_GETFL) | O_NONBLOCK);
  }
  ~PtyPair() {
    close(FMaster);
    close(FSpare);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  int Master() const { return FMaster; }

  // Writes all of Bytes to the master.
  void Send(const std::string& Bytes) const {
    std::size_t done = 0;
    while (done < Bytes.size()) {
      const ssize_t n = ::write(FMaster, Bytes.data() + done, Bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else {
        pollfd p{FMaster, POLLOUT, 0};
        poll(&p, 1, 10);
      }
    }
  }

  // Reads from the master until Want bytes came or Ms passed.
  std::string Receive(std::size_t Want, int Ms = 2000) const {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
    char buffer[4096];
    while (got.size() < Want && std::chrono::steady_clock::now() < end) {
      const ssize_t n = ::read(FMaster, buffer, sizeof buffer);
      if (n > 0) {
        got.append(buffer, static_cast<std::size_t>(n));
      } else {
        pollfd p{FMaster, POLLIN, 0};
        poll(&p, 1, 10);
      }
    }
    return got;
  }

  // The slave's settings, as the master sees them.
  termios Attr() const {
    termios t{};
    tcgetattr(FMaster, &t);
    return t;
  }

  std::string Path;

 private:
  int FMaster = -1;
  int FSpare = -1;
};

// Every byte value once, 0x00 to 0xFF.
inline std::string AllBytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

}  // namespace korvan::test
