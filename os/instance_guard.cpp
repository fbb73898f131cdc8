/*
 * Lets one process hold a name by listening on a socket whose path is derived from it. Acquire
 * either starts listening or finds the name held; in the second case AskToActivate connects to the
 * same path, sends a fixed request and waits for a one-byte answer. The holder gives that answer
 * from Poll, so it must call Poll regularly for activation to work.
 */
#include "os/instance_guard.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "os/user_socket.h"

namespace korvan::os {

namespace {

constexpr char kActivate[] = "KRV-ACTIVATE\n";
constexpr std::size_t kRequestMax = 64;  // anything longer is malformed

// The socket file name: a hash, so no text of the name reaches the path.
std::string SocketName(const std::string& Name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : Name) h = (h ^ c) * 1099511628211ull;
  char buf[40];
  // Five characters, 16 hex digits and five more make 26, whatever the length of Name. Instances
  // find each other only if they compute the same hash.
  std::snprintf(buf, sizeof buf, "inst-%016llx.sock", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace

std::string TInstanceGuard::DefaultDir() { return UserSocketDir(); }

TInstanceGuard::TInstanceGuard(std::string Dir) : FDir(Dir.empty() ? DefaultDir() : std::move(Dir)) {}

TInstanceGuard::~TInstanceGuard() { Release(); }

void TInstanceGuard::Release() {
  // Only a listening guard removes the socket file; one that was refused the name still has FPath
  // set, and that file belongs to the holder.
  if (FListen < 0) return;
  ::close(FListen);
  FListen = -1;
  ::unlink(FPath.c_str());
}

bool TInstanceGuard::Acquire(const std::string& Name) {
  // An earlier claim is given up first, so a refusal or an exception leaves this guard holding
  // nothing.
  Release();
  EnsurePrivateDir(FDir);
  FPath = FDir + "/" + SocketName(Name);
  FListen = ListenUnix(FPath);
  return FListen < 0;
}

bool TInstanceGuard::AskToActivate() {
  if (FPath.empty()) return false;
  int c = ConnectUnix(FPath);
  if (c < 0) return false;
  // The size less one leaves out the terminating zero: 13 bytes, the newline included.
  // MSG_NOSIGNAL turns a closed peer into a failed send instead of SIGPIPE.
  bool ok = PeerIsSameUser(c) && ::send(c, kActivate, sizeof kActivate - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kActivate - 1);
  if (ok) {
    // The holder answers with one byte once it has acted.
    pollfd p{c, POLLIN, 0};
    char r = 0;
    ok = ::poll(&p, 1, 2000) == 1 && ::recv(c, &r, 1, 0) == 1 && r == '1';
  }
  ::close(c);
  return ok;
}

int TInstanceGuard::Poll() {
  int served = 0;
  while (FListen >= 0) {
    int c = AcceptUnix(FListen);
    if (c < 0) break;
    // A request is short: read what arrives within a moment, never more than the bound.
    char buf[kRequestMax + 1];
    std::size_t got = 0;
    bool ok = PeerIsSameUser(c);
    while (ok && got < sizeof buf) {
      pollfd p{c, POLLIN, 0};
      // The 500 ms limit applies to each wait for more bytes, not to the whole request.
      if (::poll(&p, 1, 500) != 1) break;
      ssize_t n = ::recv(c, buf + got, sizeof buf - got, 0);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      if (std::memchr(buf, '\n', got)) break;
    }
    ok = ok && got == sizeof kActivate - 1 && std::memcmp(buf, kActivate, got) == 0;
    if (ok) {
      if (OnActivate) OnActivate();
      ::send(c, "1", 1, MSG_NOSIGNAL);
      ++served;
    } else if (got > 0 || !PeerIsSameUser(c)) {
      // A peer of the same user that connects and sends nothing counts neither as served nor as
      // refused.
      ++FRefused;
    }
    ::close(c);
  }
  return served;
}

}  // namespace korvan::os
