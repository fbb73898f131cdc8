/*
 * Lets processes of one user find and talk to each other over stream sockets in the file system. A
 * server prepares the folder with EnsurePrivateDir, binds with ListenUnix and takes peers with
 * AcceptUnix; a client uses ConnectUnix. SendAll and RecvSome then move the bytes. Setup failures
 * mostly raise, while failures on a connection come back as return values.
 */
#include "os/user_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace korvan::os {

namespace {

std::string Errno(const std::string& What) { return What + ": " + std::strerror(errno); }

sockaddr_un Address(const std::string& Path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // The terminating zero must fit too, so a path that exactly fills sun_path is already too long.
  if (Path.size() >= sizeof a.sun_path) throw std::runtime_error("socket path too long: " + Path);
  std::memcpy(a.sun_path, Path.c_str(), Path.size() + 1);
  return a;
}

}  // namespace

std::string UserSocketDir() {
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (run && *run == '/') return std::string(run) + "/korvan";
  return "/tmp/korvan-" + std::to_string(::geteuid());
}

void EnsurePrivateDir(const std::string& Dir) {
  if (::mkdir(Dir.c_str(), 0700) != 0 && errno != EEXIST) throw std::runtime_error(Errno("mkdir " + Dir));
  struct stat st {};
  // An existing folder passes mkdir's EEXIST, so the checks run on it as on a new one. lstat does
  // not follow links, so a symbolic link fails S_ISDIR even when it points to a good folder.
  if (::lstat(Dir.c_str(), &st) != 0) throw std::runtime_error(Errno("stat " + Dir));
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
    throw std::runtime_error("unsafe folder " + Dir + " (not a private folder of this user)");
}

int ConnectUnix(const std::string& Path) {
  int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) throw std::runtime_error(Errno("socket"));
  sockaddr_un a = Address(Path);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    // close may overwrite errno, which callers read to learn why connecting failed.
    const int err = errno;
    ::close(s);
    errno = err;
    return -1;
  }
  return s;
}

bool PeerIsSameUser(int Sock) {
  ucred cr{};
  socklen_t len = sizeof cr;
  return ::getsockopt(Sock, SOL_SOCKET, SO_PEERCRED, &cr, &len) == 0 && cr.uid == ::geteuid();
}

int ListenUnix(const std::string& Path) {
  // After a dead socket file is removed, another process may bind the name first, so the number of
  // rounds is limited.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) throw std::runtime_error(Errno("socket"));
    sockaddr_un a = Address(Path);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      if (::listen(s, 8) != 0) {
        ::close(s);
        throw std::runtime_error(Errno("listen " + Path));
      }
      return s;
    }
    const int err = errno;
    ::close(s);
    if (err != EADDRINUSE) {
      errno = err;
      throw std::runtime_error(Errno("bind " + Path));
    }
    // Somebody's socket file: alive when it answers, else left by a dead process.
    int c = ConnectUnix(Path);
    if (c >= 0) {
      const bool ours = PeerIsSameUser(c);
      ::close(c);
      if (ours) return -1;
      throw std::runtime_error("socket " + Path + " held by another user");
    }
    ::unlink(Path.c_str());
  }
  throw std::runtime_error("cannot take over socket " + Path);
}

// The accepted socket is a blocking one: Linux does not pass on the listener's non-blocking mode.
int AcceptUnix(int Listen) { return ::accept4(Listen, nullptr, nullptr, SOCK_CLOEXEC); }

bool SendAll(int Sock, const void* Data, std::size_t Size) {
  const char* p = static_cast<const char*>(Data);
  while (Size > 0) {
    // send may take only part of the data, so the loop advances by n. MSG_NOSIGNAL turns a closed
    // peer into an error return instead of a signal.
    ssize_t n = ::send(Sock, p, Size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    Size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::size_t RecvSome(int Sock, void* Data, std::size_t Size, int TimeoutMs) {
  std::size_t got = 0;
  while (got < Size) {
    pollfd p{Sock, POLLIN, 0};
    // The wait starts afresh for each part and after an interruption, so the whole call can last
    // longer than TimeoutMs.
    const int r = ::poll(&p, 1, TimeoutMs);
    if (r < 0 && errno == EINTR) continue;
    if (r != 1) break;
    ssize_t n = ::recv(Sock, static_cast<char*>(Data) + got, Size - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace korvan::os
