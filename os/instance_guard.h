// Single-instance guard over a per-user AF_UNIX socket: the first instance of a name listens,
// a later one finds it alive by connecting and may ask it to come to the front. The socket lives
// in $XDG_RUNTIME_DIR/korvan (or a private 0700 folder /tmp/korvan-<uid>); peers of another user
// are refused (SO_PEERCRED); a socket left by a dead process is taken over. It reaches
// programs built on this library only.
#pragma once

#include <functional>
#include <string>

namespace korvan::os {

class TInstanceGuard {
 public:
  // Dir overrides the folder (tests); empty takes the per-user one.
  explicit TInstanceGuard(std::string Dir = "");
  ~TInstanceGuard();
  TInstanceGuard(const TInstanceGuard&) = delete;
  TInstanceGuard& operator=(const TInstanceGuard&) = delete;

  // Claims Name: true when another live instance holds it already (this one then holds
  // nothing), false when this one holds it now. Raises std::runtime_error when the folder is
  // unsafe or the socket cannot be made.
  bool Acquire(const std::string& Name);
  bool Holds() const { return FListen >= 0; }
  // The holder of the name brings itself to the front; false when nobody answered.
  bool AskToActivate();
  // While holding: serves pending requests without blocking; OnActivate runs for each
  // activation request of a peer of the same user. Returns how many were served.
  int Poll();
  std::function<void()> OnActivate;
  // Requests refused since the start: a peer of another user or a malformed request.
  int Refused() const { return FRefused; }

  const std::string& SocketPath() const { return FPath; }
  static std::string DefaultDir();

 private:
  void Release();
  std::string FDir;
  std::string FPath;
  int FListen = -1;
  int FRefused = 0;
};

}  // namespace korvan::os
