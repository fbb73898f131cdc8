// TKvAppComm between this test and a second program (appcomm_peer): blocks arrive byte-exact
// with their key, answers travel back, broken and oversized blocks are dropped with a clear
// error, another user's sender is refused.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "classlib/backend/messages.h"
#include "os/appmsg.h"
#include "os/user_socket.h"
#include "system/interapp.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// One handler call as the tests see it: which event it was, the bytes as a string that may hold
// zeros, and the key as it came in, before the handler changes it.
struct Received {
  std::string Path;
  std::string Data;
  int Key;
};

// Runs the component against real child processes. Messages go through sockets in a private
// temporary folder, and a peer writes what it saw to an output file, which the test reads
// afterwards.
class InterAppTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    char tmpl[] = "/tmp/appcomm-XXXXXX";
    Dir = mkdtemp(tmpl);
    TKvAppComm::SetMessageFolder(Dir);
  }
  void TearDown() override {
    // Peers are collected first, so none is still using the folder when it is deleted.
    for (pid_t p : Peers) waitpid(p, nullptr, 0);
    TKvAppComm::SetMessageFolder("");
    std::system(("rm -rf '" + Dir + "'").c_str());
    SystemTest::TearDown();
  }
  // Starts the peer program with Args after its folder and output file.
  std::string Start(const std::vector<std::string>& Args) {
    const std::string out = Dir + "/peer" + std::to_string(++Started) + ".txt";
    std::vector<std::string> all = {APPCOMM_PEER, Dir, out};
    all.insert(all.end(), Args.begin(), Args.end());
    pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and stream buffers inherited
      // from the test process, which must not run twice.
      _exit(127);
    }
    Peers.push_back(pid);
    return out;
  }
  static std::string ReadAll(const std::string& Path) {
    std::ifstream f(Path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Runs the loop on the manual clock (the component serves every 50 ms) until Done.
  bool Pump(const std::function<bool()>& Done, int Ms = 5000) {
    // Two clocks run here: the deadline is real time, because the peer is a real process, while
    // the component follows the manual clock, which moves 50 ms each pass. The short sleep lets
    // the peer get on.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
    while (!Done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      AdvanceTime(50);
      Host->Process();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Blocks without running the loop, so call it once Pump has seen that the peer needs no more
  // answers from this side. The list is cleared so that TearDown does not wait for the same
  // process again.
  void WaitPeers() {
    for (pid_t p : Peers) waitpid(p, nullptr, 0);
    Peers.clear();
  }
  // The handlers write to the caller's Log by reference, so it has to outlive the last message
  // that is served.
  TKvAppComm* Receiver(std::vector<Received>& Log) {
    auto* c = new TKvAppComm(Host->Form());
    c->SetName("Comm");
    c->SetEnableInput(true);
    auto text = [](const void* b, int n) { return std::string(static_cast<const char*>(b), static_cast<std::size_t>(n)); };
    c->OnWindowMsg = [&Log, text](const void* b, int n, int& k) {
      Log.push_back({"window", text(b, n), k});
      k = 99;  // the hook's key is a copy: this goes nowhere
    };
    c->OnBroadcastMsg = [&Log, text](const void* b, int n, int& k) {
      Log.push_back({"broadcast", text(b, n), k});
      // This key does count: the value left here is the answer to the sender.
      k = 7;
    };
    return c;
  }
  std::string SocketOf(TKvAppComm* C) {
    // The search goes by the form's class, so with several components on the form it yields the
    // first one found, or an empty string for none.
    auto found = os::FindAppReceivers(Host->Form()->ClassName(), Dir);
    return found.empty() ? "" : found.front();
  }

  std::string Dir;
  std::vector<pid_t> Peers;
  int Started = 0;
};

TEST_F(InterAppTest, TimeoutIsClampedAndSettingsRoundTrip) {
  TKvAppComm c(nullptr);
  struct Case { int In, Out; } cases[] = {{50, 100}, {5000, 2000}, {1500, 1500}, {100, 100}, {2000, 2000}};
  for (auto k : cases) {
    c.SetWinMsgTimeout(k.In);
    EXPECT_EQ(c.WinMsgTimeout(), k.Out) << k.In;
  }
  auto* a = new TKvAppComm(Host->Form());
  a->SetName("Comm");
  a->SetEnableInput(true);
  a->SetWinMsgTimeout(1500);
  korvan::testing::FormHost copy(100, 100);
  auto* b = RoundTrip(Host->Form(), a, copy.Form());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->EnableInput());
  EXPECT_EQ(b->WinMsgTimeout(), 1500);
  // In the designer the component receives nothing: no socket is made.
  const auto before = os::FindAppReceivers("", Dir).size();
  TComponent owner(nullptr);
  owner.SetDesigning(true);
  // The owner is in design mode before the component is made, because the component must know its
  // mode when it would create the socket. The owner also frees it.
  new TKvAppComm(&owner);
  EXPECT_EQ(os::FindAppReceivers("", Dir).size(), before);
}

TEST_F(InterAppTest, BlockFromAnotherProgramArrivesByteExactThroughTheFormHook) {
  std::vector<Received> log;
  TKvAppComm* c = Receiver(log);
  ASSERT_TRUE(c->Hooked());
  const std::string out = Start({"send", Host->Form()->ClassName(), "42", "hello \"world\" \xC3\xA4"});
  ASSERT_TRUE(Pump([&] { return !log.empty(); }));
  WaitPeers();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Path, "window");
  EXPECT_EQ(log[0].Data, "hello \"world\" \xC3\xA4");
  EXPECT_EQ(log[0].Key, 42);
  EXPECT_EQ(ReadAll(out), "sent 1\n");
}

TEST_F(InterAppTest, BroadcastAnswerIsTheKeyTheHandlerLeft) {
  std::vector<Received> log;
  TKvAppComm* c = Receiver(log);
  const std::string out = Start({"frame", SocketOf(c), "2", "3", std::string("a\0b", 3)});
  ASSERT_TRUE(Pump([&] { return log.size() == 2; }));
  WaitPeers();
  EXPECT_EQ(log[0].Path, "window");
  EXPECT_EQ(log[1].Path, "broadcast");
  // The block passes the window handler first, which sets its own copy to 99; the broadcast
  // handler still gets 3 and leaves 7, and that is what the peer prints.
  EXPECT_EQ(log[1].Key, 3);
  EXPECT_EQ(ReadAll(out), "result 7\n");

  // Without EnableInput nothing is reported, and the sender still gets its answer.
  log.clear();
  c->SetEnableInput(false);
  const std::string out2 = Start({"frame", SocketOf(c), "2", "3", "quiet"});
  // Log stays empty now, so the peer's output is the one sign that its block was answered.
  ASSERT_TRUE(Pump([&] { return ReadAll(out2).size() > 0; }));
  WaitPeers();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ReadAll(out2), "result 0\n");
}

TEST_F(InterAppTest, SendToAnotherProgramsFormAndToNobody) {
  const std::string out = Start({"listen", "3000"});
  // Nothing may be sent before the peer says it is ready, or no receiver of its class would be
  // found.
  ASSERT_TRUE(Pump([&] { return ReadAll(out).find("ready") != std::string::npos; }));
  TKvAppComm c(nullptr);
  int key = 5;
  EXPECT_TRUE(c.SendToWin("TPeerForm", "data", 4, key));
  EXPECT_EQ(key, 5);
  EXPECT_FALSE(c.SendToWin("NoSuchClass", "data", 4, key));
  EXPECT_FALSE(c.SendToWin("bad name/..", "data", 4, key));
  // SendToWin reaches the window path alone; a broadcast passes both, so the peer writes this
  // block twice.
  c.Broadcast("all", 3, key);
  WaitPeers();
  EXPECT_EQ(ReadAll(out), "ready\nwindow 5 data\nwindow 5 all\nbroadcast 5 all\n");
}

TEST_F(InterAppTest, BrokenAndOversizedBlocksAreDroppedWithAClearError) {
  std::vector<Received> log;
  TKvAppComm* c = Receiver(log);
  struct Case { const char* Kind; const char* Error; } cases[] = {
      {"bad", "malformed message: not a message of this library"},
      {"big", "oversized message: 2097152 bytes, the limit is 1048576"},
      {"short", "malformed message: cut short after 21 bytes"},
  };
  int dropped = 0;
  for (auto k : cases) {
    const std::string out = Start({"raw", SocketOf(c), k.Kind});
    // Dropped counts up over the component's life, so each round waits for a number above the last
    // one.
    ASSERT_TRUE(Pump([&] { return c->Dropped() > dropped; })) << k.Kind;
    ++dropped;
    WaitPeers();
    EXPECT_EQ(c->LastInputError(), k.Error);
    EXPECT_EQ(ReadAll(out), "answer 0\n") << "a dropped block gets no answer";
  }
  EXPECT_TRUE(log.empty());
  // The sending side refuses a block beyond the limit before it goes out.
  std::vector<char> huge(os::kAppMessageMax + 1);
  int key = 0;
  EXPECT_THROW(c->SendToWin("TForm", huge.data(), static_cast<int>(huge.size()), key), EAppCommError);
  EXPECT_THROW(c->Broadcast(nullptr, -1, key), EAppCommError);
}

TEST_F(InterAppTest, SenderOfAnotherUserIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  std::vector<Received> log;
  TKvAppComm* c = Receiver(log);
  const std::string path = SocketOf(c);
  // The folder is private: the other user may enter it only for this test.
  chmod(Dir.c_str(), 0711);
  chmod(path.c_str(), 0777);
  pid_t pid = fork();
  if (pid == 0) {
    // The group is changed first, since a process that has given up root may no longer change it.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    os::TAppFrame f;
    f.Data = {'x'};
    std::int32_t r = 0;
    _exit(os::SendAppFrame(path, f, 500, r) == EACCES ? 0 : 2);
  }
  // The sender finds the receiver's user wrong too and stops: either side refuses.
  ASSERT_TRUE(Pump([&] { return c->Dropped() > 0; }));
  int status = 0;
  waitpid(pid, &status, 0);
  chmod(Dir.c_str(), 0700);
  EXPECT_EQ(c->LastInputError(), "refused a sender of another user");
  EXPECT_TRUE(log.empty());
}

TEST_F(InterAppTest, HiddenWindowAndHookReportOnlyToTheirOwnComponent) {
  std::vector<Received> first, second;
  TKvAppComm* a = Receiver(first);
  auto* b = new TKvAppComm(Host->Form());
  b->SetEnableInput(true);
  b->OnBroadcastMsg = [&](const void*, int n, int& k) { second.push_back({"broadcast", std::to_string(n), k}); };
  // Handed straight to the window procedure of a, with key 11 and three bytes. The result 7 is the
  // key that its broadcast handler left.
  TCopyDataStruct record{11, 3, "abc"};
  TMessage m{WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record), 0};
  a->WndProc(m);
  EXPECT_EQ(m.Result, 7);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Data, "abc");
  EXPECT_TRUE(second.empty());
  // After the newest one is gone, a broadcast inside the program reaches the other one only.
  delete b;
  int key = 4;
  a->Broadcast("x", 1, key);
  // One entry came from the message above; the broadcast adds two, through the form hook and
  // through the hidden window.
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(second.size(), 0u);
  a->UnhookCallWnd();
  a->Broadcast("y", 1, key);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first.back().Path, "broadcast") << "unhooked: the hidden window only";
  const std::string path = SocketOf(a);
  delete a;
  struct stat st {};
  EXPECT_NE(lstat(path.c_str(), &st), 0) << "the socket goes with the component";
}

}  // namespace
}  // namespace korvan::test
