/*
 * Checks how a command line is split into arguments and how a program is started from an argument
 * list. The splitting is a table of lines and results; the starting uses the helper program at
 * ARGV_DUMP, which writes down what it received. SpawnProcess returns 0 or an error number and
 * sets the pid, and ProcessRunning is then called until the child has ended and its status is
 * known.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "os/process.h"
#include "tests/os/argv_dump.h"

namespace korvan {
namespace {

using Args = std::vector<std::string>;

// Inside quotes a doubled quote is one literal quote: in the line with say and hi, the first two
// pairs each give one and the last quote closes the argument.
TEST(Process, CommandLinesSplitByTheSystemsRules) {
  struct Case {
    std::string Line;
    Args Expected;
  } cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  prog \t a  ", {"prog", "a"}},
      {"prog \"with blank\" x", {"prog", "with blank", "x"}},
      {"prog a\"b c\"d", {"prog", "ab cd"}},
      {"prog \\\"q\\\"", {"prog", "\"q\""}},           // \" is a literal quote
      {"prog a\\\\\"b c\"", {"prog", "a\\b c"}},       // \\" is one backslash, then a quote
      {"prog c:\\dir\\file", {"prog", "c:\\dir\\file"}},  // lone backslashes stay
      {"prog \"\"", {"prog", ""}},
      {"prog \"say \"\"hi\"\"\"", {"prog", "say \"hi\""}},
      {"prog 'single quotes' stay", {"prog", "'single", "quotes'", "stay"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.Line), c.Expected) << c.Line;
}

TEST(Process, ArgumentsArriveUnchangedAndNoShellRuns) {
  char dir[] = "/tmp/korvan-spawn-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  const std::string out = std::string(dir) + "/out";
  // Each argument is one that a shell would split, unquote, run or drop. Had the substitution run,
  // it would have left a file x in the folder.
  const Args argv = {ARGV_DUMP, out, "with blank", "\"quoted\"", "it's", "$(touch " + std::string(dir) + "/x)", ";", ""};
  pid_t pid = -1;
  ASSERT_EQ(SpawnProcess(argv, dir, 0, pid), 0);
  int status = -1;
  while (ProcessRunning(pid, status)) usleep(1000);
  EXPECT_EQ(status, 0);
  const auto got = test::ReadArgvDump(out);
  // Of the 8 entries, the program's path and the output file are not dumped, while the working
  // folder is added in front: 8 - 2 + 1 = 7.
  ASSERT_EQ(got.size(), argv.size() - 1);
  EXPECT_EQ(got[0], dir) << "started in the work folder";
  EXPECT_EQ(Args(got.begin() + 1, got.end()), Args(argv.begin() + 2, argv.end()));
  EXPECT_NE(access((std::string(dir) + "/x").c_str(), F_OK), 0) << "no shell ran the text";
  unlink(out.c_str());
  rmdir(dir);
}

TEST(Process, MissingProgramsAreErrors) {
  // Starts as a plausible pid, so the check for -1 shows that a failed start resets it.
  pid_t pid = 1234;
  EXPECT_EQ(SpawnProcess({"/no/such/program"}, "", 0, pid), ENOENT);
  EXPECT_EQ(pid, -1);
  EXPECT_EQ(SpawnProcess({"no-such-program-anywhere-here"}, "", 0, pid), ENOENT);
  EXPECT_EQ(SpawnProcess({}, "", 0, pid), ENOENT);
  // The program exists here; the missing work folder alone must make the start fail.
  EXPECT_NE(SpawnProcess({ARGV_DUMP, "/tmp/x"}, "/no/such/folder", 0, pid), 0);
}

}  // namespace
}  // namespace korvan
