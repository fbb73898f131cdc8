// Starting programs: a command line split into an argument vector by the rules of the system's
// command lines, started by posix_spawn without a shell. Calls report failures as errno values.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace korvan {

// Splits a command line: blanks and tabs separate arguments outside double quotes; 2n
// backslashes before a quote give n backslashes and the quote opens or closes, 2n+1 give n
// backslashes and a literal quote; other backslashes stand for themselves.
std::vector<std::string> SplitCommandLine(const std::string& CommandLine);

// Starts Argv[0] (searched along PATH when it has no "/") with the arguments Argv, in WorkDir
// (empty: the caller's), at the nice value Nice (a refused raise leaves the default).
// Pid gets the child's id. ENOENT for a missing program, EACCES for one that may not run.
int SpawnProcess(const std::vector<std::string>& Argv, const std::string& WorkDir, int Nice, pid_t& Pid);

// True while the child runs; once it has ended, reaps it and stores its exit status.
bool ProcessRunning(pid_t Pid, int& ExitStatus);
// Reaps the child in the background once it ends, so no ended child is left behind.
void ReapWhenDone(pid_t Pid);

}  // namespace korvan
