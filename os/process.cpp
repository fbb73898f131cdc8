/*
 * Splits a command line into arguments, starts a child process from them and collects its exit. A
 * successfully spawned pid should end up in ProcessRunning, polled until it gives false, or in
 * ReapWhenDone; otherwise the ended child stays a zombie.
 */
#include "os/process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace korvan {

std::vector<std::string> SplitCommandLine(const std::string& CommandLine) {
  std::vector<std::string> out;
  std::string arg;
  bool inArg = false, quoted = false;
  const std::size_t n = CommandLine.size();
  for (std::size_t i = 0; i < n;) {
    const char c = CommandLine[i];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inArg) out.push_back(arg), arg.clear(), inArg = false;
      ++i;
      continue;
    }
    // Set before the character is examined, so a bare pair of quotes still yields an empty
    // argument.
    inArg = true;
    if (c == '\\') {
      std::size_t run = 0;
      while (i < n && CommandLine[i] == '\\') ++run, ++i;
      if (i < n && CommandLine[i] == '"') {
        // Backslashes are special only before a quote, where each pair gives one. Three and a
        // quote give one backslash and a literal quote; two and a quote give one backslash, and
        // the quote is left for the next pass to open or close quoting.
        arg.append(run / 2, '\\');
        if (run % 2) {
          arg += '"';
          ++i;
        }
      } else {
        arg.append(run, '\\');
      }
      continue;
    }
    if (c == '"') {
      // Inside quotes a doubled quote is one literal quote.
      if (quoted && i + 1 < n && CommandLine[i + 1] == '"') {
        arg += '"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    arg += c;
    ++i;
  }
  // An unclosed quote simply runs to the end of the line.
  if (inArg) out.push_back(arg);
  return out;
}

int SpawnProcess(const std::vector<std::string>& Argv, const std::string& WorkDir, int Nice, pid_t& Pid) {
  Pid = -1;
  if (Argv.empty() || Argv[0].empty()) return ENOENT;
  std::vector<char*> argv;
  // The pointers borrow the strings of Argv, which outlive the spawn call.
  for (const std::string& a : Argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!WorkDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, WorkDir.c_str());
  pid_t pid = -1;
  const int rc = Argv[0].find('/') == std::string::npos
                     ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return rc;
  // Applied once the child exists, so it may briefly run at the inherited priority; a refusal does
  // not fail the spawn.
  if (Nice != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(pid), Nice);
  Pid = pid;
  return 0;
}

bool ProcessRunning(pid_t Pid, int& ExitStatus) {
  int status = 0;
  pid_t r;
  do r = waitpid(Pid, &status, WNOHANG);
  while (r < 0 && errno == EINTR);
  if (r == 0) return true;
  // A child killed by a signal gives -1, and so does a failed waitpid, as when the child was
  // already reaped. The real status is thus available only from the first call that returns false.
  ExitStatus = r == Pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

void ReapWhenDone(pid_t Pid) {
  // The thread blocks until the child ends and takes its status, so ProcessRunning should not be
  // used on the same pid afterwards.
  std::thread([Pid] {
    int status = 0;
    while (waitpid(Pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace korvan
