// Other instances of a program for the single-instance tests, in child processes: a first one
// that holds a name and answers one request to come to the front, a later one that asks the
// holder, and the wait for a child's exit code.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "os/instance_guard.h"

namespace korvan::testing {

// Forks the first instance holding Name in the current instance folder and returns once it
// holds it (-1 when no child could be made). The child exits 0 when it was asked to come to the
// front within 3 seconds, 1 when not, 2 when the name was taken already.
inline pid_t StartFirstInstance(const std::string& Name) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    os::TInstanceGuard g;
    if (g.Acquire(Name)) _exit(2);
    int asked = 0;
    g.OnActivate = [&] { ++asked; };
    if (write(ready[1], "r", 1) != 1) _exit(3);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!asked && std::chrono::steady_clock::now() < end) {
      g.Poll();
      usleep(2000);
    }
    _exit(asked ? 0 : 1);
  }
  close(ready[1]);
  char c = 0;
  const bool held = pid > 0 && read(ready[0], &c, 1) == 1;
  close(ready[0]);
  return held ? pid : -1;
}

// Forks a later instance that finds the holder of Name and asks it to come to the front. The
// child exits 0 when the holder answered, 1 when nobody answered, 2 when nobody held the name.
inline pid_t StartSecondInstance(const std::string& Name) {
  const pid_t pid = fork();
  if (pid == 0) {
    os::TInstanceGuard g;
    if (!g.Acquire(Name)) _exit(2);
    _exit(g.AskToActivate() ? 0 : 1);
  }
  return pid;
}

// The child's exit code, waiting about a second while Meanwhile runs between the looks; a
// child still running then is ended and gives -1.
inline int ExitOf(pid_t Pid, const std::function<void()>& Meanwhile = nullptr) {
  int status = 0;
  for (int i = 0; i < 500; ++i) {
    if (waitpid(Pid, &status, WNOHANG) == Pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (Meanwhile) Meanwhile();
    usleep(2000);
  }
  kill(Pid, SIGTERM);
  waitpid(Pid, &status, 0);
  return -1;
}

}  // namespace korvan::testing
