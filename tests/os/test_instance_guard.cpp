/*
 * Checks that a name in a run folder has one holder at a time and that a later process can ask the
 * holder to activate over a Unix socket. Each test works in a fresh temporary folder. Where a
 * second process matters, a forked child plays it and reports through its exit status, since a
 * failed expectation in a child would not reach the parent. The holder handles requests when Poll
 * is called, so the parent has to keep polling while a child waits for its answer.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "os/instance_guard.h"

namespace korvan::os {
namespace {

class InstanceGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/guard-XXXXXX";
    Base = mkdtemp(tmpl);
    // Not created here: the guard makes the folder itself, and the first test checks the mode it
    // gets.
    Dir = Base + "/run";
  }
  void TearDown() override { std::system(("rm -rf " + Base).c_str()); }

  // Runs Body in a child process; its return value is the exit status.
  template <class F>
  pid_t Child(F Body) {
    pid_t pid = fork();
    // _exit keeps the child from going on into the parent's remaining tests and teardown. Objects
    // local to Body are still destroyed when it returns.
    if (pid == 0) _exit(Body());
    return pid;
  }
  // Serves the guard until the child ends; the child's exit status.
  static int ServeUntilExit(TInstanceGuard& G, pid_t Pid) {
    // Polling and waiting alternate, because the child may be blocked on an answer from G. A child
    // ended by a signal gives 99; one still running after ten seconds is killed, reaped and gives
    // 98.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      G.Poll();
      if (waitpid(Pid, &status, WNOHANG) == Pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
      usleep(2000);
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, &status, 0);
    return 98;
  }
  // Connects to the socket and sends raw bytes, as a foreign program would.
  static void SendRaw(const std::string& Path, const std::string& Bytes) {
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, Path.c_str());
    // MSG_NOSIGNAL turns a connection closed by the guard into an error instead of a SIGPIPE that
    // would end the test.
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) send(s, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
    close(s);
  }
  std::string Base, Dir;
};

TEST_F(InstanceGuardTest, SecondInstanceFindsTheFirstAndHandsOver) {
  TInstanceGuard first(Dir);
  // False means the name was free and is now held by this guard; true means another holder was
  // found.
  ASSERT_FALSE(first.Acquire("panel_gallery"));
  EXPECT_TRUE(first.Holds());
  struct stat st {};
  ASSERT_EQ(stat(Dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  int activations = 0;
  first.OnActivate = [&] { ++activations; };
  // The exit code tells which step failed: 1 for not finding the holder, 2 for holding the name as
  // well, 3 for an unanswered request.
  pid_t pid = Child([&] {
    TInstanceGuard second(Dir);
    if (!second.Acquire("panel_gallery")) return 1;
    if (second.Holds()) return 2;
    return second.AskToActivate() ? 0 : 3;
  });
  EXPECT_EQ(ServeUntilExit(first, pid), 0);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(first.Refused(), 0);
  // Another name is free.
  TInstanceGuard other(Dir);
  EXPECT_FALSE(other.Acquire("another"));
}

TEST_F(InstanceGuardTest, SocketOfADeadProcessIsTakenOver) {
  pid_t pid = Child([&] {
    TInstanceGuard g(Dir);
    if (g.Acquire("demo")) return 1;
    _exit(0);  // dies holding it: the socket file stays behind
  });
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  {
    TInstanceGuard g(Dir);
    EXPECT_FALSE(g.Acquire("demo"));
    EXPECT_TRUE(g.Holds());
    EXPECT_EQ(access(g.SocketPath().c_str(), F_OK), 0);
  }
  // Released at the end: the socket is gone and the next one holds the name at once.
  TInstanceGuard g(Dir);
  EXPECT_FALSE(g.Acquire("demo"));
}

TEST_F(InstanceGuardTest, MalformedAndOversizedRequestsAreRefused) {
  TInstanceGuard g(Dir);
  ASSERT_FALSE(g.Acquire("demo"));
  int activations = 0;
  g.OnActivate = [&] { ++activations; };
  // The last case is the start of a valid request whose sender closes before the rest; a prefix
  // must not activate.
  struct Case { const char* what; std::string bytes; } cases[] = {
      {"garbage", "HELLO\n"}, {"oversized", std::string(1000, 'K')}, {"cut short", "KRV-ACT"}};
  int refused = 0;
  for (const auto& c : cases) {
    // No child is needed: the connection and its bytes wait in the listening socket's queue after
    // the sender has closed, until Poll takes them.
    SendRaw(g.SocketPath(), c.bytes);
    g.Poll();
    EXPECT_EQ(g.Refused(), ++refused) << c.what;
  }
  EXPECT_EQ(activations, 0);
  // A valid request must still get through after the refused ones.
  SendRaw(g.SocketPath(), "KRV-ACTIVATE\n");
  EXPECT_EQ(g.Poll(), 1);
  EXPECT_EQ(activations, 1);
}

TEST_F(InstanceGuardTest, PeerOfAnotherUserIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TInstanceGuard g(Dir);
  ASSERT_FALSE(g.Acquire("demo"));
  int activations = 0;
  g.OnActivate = [&] { ++activations; };
  // Open the way for the test only; the guard itself keeps both private.
  chmod(Dir.c_str(), 0711);
  // Connecting needs write permission on the socket and search permission on the folders above it,
  // which 0711 gives. Without these the kernel would turn the child away and the guard's own check
  // would not be tested.
  chmod(g.SocketPath().c_str(), 0777);
  chmod(Base.c_str(), 0711);
  const std::string path = g.SocketPath();
  pid_t pid = Child([&] {
    // The group goes first: once the user is no longer root, setgid would fail.
    if (setgid(65534) != 0 || setuid(65534) != 0) return 1;
    SendRaw(path, "KRV-ACTIVATE\n");
    return 0;
  });
  EXPECT_EQ(ServeUntilExit(g, pid), 0);
  // The child may have sent its request and ended between the last Poll and the wait, so one more
  // round picks up what is left.
  g.Poll();
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(g.Refused(), 1);
}

TEST_F(InstanceGuardTest, OpenFolderIsRefused) {
  ASSERT_EQ(mkdir(Dir.c_str(), 0755), 0);
  // mkdir's mode is cut by the umask; chmod makes sure that the folder really is open to others.
  chmod(Dir.c_str(), 0755);
  TInstanceGuard g(Dir);
  EXPECT_THROW(g.Acquire("demo"), std::runtime_error);
  EXPECT_FALSE(g.Holds());
}

}  // namespace
}  // namespace korvan::os
