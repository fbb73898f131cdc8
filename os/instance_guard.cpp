#include "os/instance_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace korvan::os {

namespace {

constexpr char kActivate[] = "KRV-ACTIVATE\n";
constexpr std::size_t kRequestMax = 64;  // anything longer is malformed

std::string Errno(const std::string& What) { return What + ": " + std::strerror(errno); }

// The folder exists, is ours, is no link and nobody else may enter it.
void EnsurePrivateDir(const std::string& Dir) {
  if (::mkdir(Dir.c_str(), 0700) != 0 && errno != EEXIST) throw std::runtime_error(Errno("mkdir " + Dir));
  struct stat st {};
  if (::lstat(Dir.c_str(), &st) != 0) throw std::runtime_error(Errno("stat " + Dir));
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
    throw std::runtime_error("unsafe folder " + Dir + " (not a private folder of this user)");
}

// The socket file name: a hash, so no text of the name reaches the path.
std::string SocketName(const std::string& Name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : Name) h = (h ^ c) * 1099511628211ull;
  char buf[40];
  std::snprintf(buf, sizeof buf, "inst-%016llx.sock", static_cast<unsigned long long>(h));
  return buf;
}

sockaddr_un Address(const std::string& Path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (Path.size() >= sizeof a.sun_path) throw std::runtime_error("socket path too long: " + Path);
  std::memcpy(a.sun_path, Path.c_str(), Path.size() + 1);
  return a;
}

// A connected socket to the holder, or -1 when nobody listens there.
int ConnectTo(const std::string& Path) {
  int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) throw std::runtime_error(Errno("socket"));
  sockaddr_un a = Address(Path);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

bool SameUser(int Sock) {
  ucred cr{};
  socklen_t len = sizeof cr;
  return ::getsockopt(Sock, SOL_SOCKET, SO_PEERCRED, &cr, &len) == 0 && cr.uid == ::geteuid();
}

}  // namespace

std::string TInstanceGuard::DefaultDir() {
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (run && *run == '/') return std::string(run) + "/korvan";
  return "/tmp/korvan-" + std::to_string(::geteuid());
}

TInstanceGuard::TInstanceGuard(std::string Dir) : FDir(Dir.empty() ? DefaultDir() : std::move(Dir)) {}

TInstanceGuard::~TInstanceGuard() { Release(); }

void TInstanceGuard::Release() {
  if (FListen < 0) return;
  ::close(FListen);
  FListen = -1;
  ::unlink(FPath.c_str());
}

bool TInstanceGuard::Acquire(const std::string& Name) {
  Release();
  EnsurePrivateDir(FDir);
  FPath = FDir + "/" + SocketName(Name);
  for (int attempt = 0; attempt < 3; ++attempt) {
    int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) throw std::runtime_error(Errno("socket"));
    sockaddr_un a = Address(FPath);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      if (::listen(s, 8) != 0) {
        ::close(s);
        throw std::runtime_error(Errno("listen " + FPath));
      }
      FListen = s;
      return false;
    }
    const int err = errno;
    ::close(s);
    if (err != EADDRINUSE) {
      errno = err;
      throw std::runtime_error(Errno("bind " + FPath));
    }
    // Somebody's socket file: alive when it answers, else left by a dead process.
    int c = ConnectTo(FPath);
    if (c >= 0) {
      const bool ours = SameUser(c);
      ::close(c);
      if (ours) return true;
      throw std::runtime_error("socket " + FPath + " held by another user");
    }
    ::unlink(FPath.c_str());
  }
  throw std::runtime_error("cannot take over socket " + FPath);
}

bool TInstanceGuard::AskToActivate() {
  if (FPath.empty()) return false;
  int c = ConnectTo(FPath);
  if (c < 0) return false;
  bool ok = SameUser(c) && ::send(c, kActivate, sizeof kActivate - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kActivate - 1);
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
    int c = ::accept4(FListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) break;
    // A request is short: read what arrives within a moment, never more than the bound.
    char buf[kRequestMax + 1];
    std::size_t got = 0;
    bool ok = SameUser(c);
    while (ok && got < sizeof buf) {
      pollfd p{c, POLLIN, 0};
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
    } else if (got > 0 || !SameUser(c)) {
      ++FRefused;
    }
    ::close(c);
  }
  return served;
}

}  // namespace korvan::os
