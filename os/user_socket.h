// Per-user AF_UNIX sockets of this library's programs: the private folder they live in, binding
// with the take-over of a socket a dead process left behind, connecting, and the check that a
// peer runs as the same user (SO_PEERCRED). The single-instance guard and the inter-application
// messages stand on it; they reach programs built on this library only.
#pragma once

#include <cstddef>
#include <string>

namespace korvan::os {

// $XDG_RUNTIME_DIR/korvan, else /tmp/korvan-<uid>.
std::string UserSocketDir();
// Makes Dir (mode 0700) when missing; raises std::runtime_error unless it is a folder of this
// user that nobody else may enter, and no link.
void EnsurePrivateDir(const std::string& Dir);

// Binds and listens on Path (non-blocking, close-on-exec). Returns the socket, or -1 when a
// live process of this user listens there already. A socket file nobody answers on is taken
// over. Raises std::runtime_error when another user holds Path or the socket cannot be made.
int ListenUnix(const std::string& Path);
// A connected stream socket to Path, or -1 when nobody listens there (errno tells why).
int ConnectUnix(const std::string& Path);
// The peer of a connected socket runs as this process's user.
bool PeerIsSameUser(int Sock);
// A waiting connection of Listen (close-on-exec), or -1 when none is pending.
int AcceptUnix(int Listen);

// Sends all Size bytes; false on any failure (no SIGPIPE).
bool SendAll(int Sock, const void* Data, std::size_t Size);
// Receives up to Size bytes, waiting at most TimeoutMs for each part; the count received
// (less than Size when the peer stopped sending, closed or the time ran out).
std::size_t RecvSome(int Sock, void* Data, std::size_t Size, int TimeoutMs);

}  // namespace korvan::os
