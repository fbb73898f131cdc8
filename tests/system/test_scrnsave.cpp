// TScrnSaveCtrl on a fake screen saver, without any desktop, and on a real X server (Xvfb).
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "os/screensaver.h"
#include "system/korvbits_scrnsave.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// Puts a fake screen saver behind the control for the length of a test. The fake is a member, so
// each test starts with fresh values, and TearDown takes its pointer back before the fixture is
// destroyed.
class ScrnSaveTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    os::SetScreenSaverService(&Fake);
  }
  void TearDown() override {
    os::SetScreenSaverService(nullptr);
    SystemTest::TearDown();
  }
  os::TFakeScreenSaver Fake;
};

TEST_F(ScrnSaveTest, WritersReachTheSaverAndTheDestructorRestoresIt) {
  {
    // The inner block ends the control's life before the last two checks: the constructor notes
    // the old state, active and 600, and the destructor writes it back.
    TScrnSaveCtrl c(nullptr);
    EXPECT_TRUE(c.Available());
    EXPECT_TRUE(c.OrgActive());
    EXPECT_EQ(c.OrgTimeOut(), 600);
    c.SetTimeOut(5);
    EXPECT_EQ(Fake.TimeOut, 5);
    c.SetEnabled(false);
    EXPECT_FALSE(Fake.Active);
    EXPECT_TRUE(c.LastResult());
  }
  EXPECT_TRUE(Fake.Active);
  EXPECT_EQ(Fake.TimeOut, 600);
}

TEST_F(ScrnSaveTest, FormFileAppliesTheStoredValuesAndTheDesignerNothing) {
  auto* c = new TScrnSaveCtrl(Host->Form());
  c->SetName("Saver");
  c->SetTimeOut(5);
  c->SetEnabled(true);
  // Undoes by hand what the writers above did, so that a 5 seen later can come from reading the
  // form alone. These are also the values the copy finds and must restore.
  Fake.TimeOut = 600;
  Fake.Active = false;
  {
    korvan::testing::FormHost copy(100, 100);
    auto* read = RoundTrip(Host->Form(), c, copy.Form());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Fake.TimeOut, 5) << "reading the form changes the saver";
    EXPECT_TRUE(Fake.Active);
  }
  EXPECT_EQ(Fake.TimeOut, 600) << "closing the form gives the old settings back";
  EXPECT_FALSE(Fake.Active);

  TComponent owner(nullptr);
  // The owner must be in design mode before the control is created, because the constructor and
  // the setters both have to see it.
  owner.SetDesigning(true);
  const int sets = Fake.Sets;
  auto* d = new TScrnSaveCtrl(&owner);
  d->SetTimeOut(7);
  d->SetEnabled(true);
  // Deleted before the count is compared, so that a restoring write from the destructor would be
  // noticed too.
  delete d;
  EXPECT_EQ(Fake.Sets, sets) << "the designer leaves the saver alone";
  EXPECT_EQ(Fake.TimeOut, 600);
}

TEST_F(ScrnSaveTest, WithoutADesktopItIsReportedAsNotAvailable) {
  Fake.Present = false;
  TScrnSaveCtrl c(nullptr);
  EXPECT_FALSE(c.Available());
  c.SetTimeOut(5);
  // The control keeps the value it was given although the saver could not take it; LastResult
  // reports the failure.
  EXPECT_EQ(c.SaverTimeOut(), 5);
  EXPECT_FALSE(c.LastResult());
  // No X server at all: the real service says so as well.
  const char* display = std::getenv("DISPLAY");
  // The text is copied because unsetenv may invalidate what getenv returned. Afterwards the
  // pointer serves just to tell whether the variable was set.
  const std::string keep = display ? display : "";
  unsetenv("DISPLAY");
  EXPECT_FALSE(os::MakeX11ScreenSaver()->Available());
  if (display) setenv("DISPLAY", keep.c_str(), 1);
}

// A private X server for the real service; skipped where Xvfb is not installed.
class XvfbScreenSaver : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
    const char* d = std::getenv("DISPLAY");
    OldDisplay = d ? d : "";
    // Xvfb picks a free display itself and names it on the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Server = fork();
    if (Server == 0) {
      if (std::FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), 2);
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      // -noreset: a bare server forgets its settings when its last client leaves, a desktop
      // session never has no client.
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
            "64x64x24", nullptr);
      // Reached when execl fails. _exit leaves without running the test program's exit handlers in
      // the child, and the closed pipe gives the parent an end of file, so the test is skipped.
      _exit(127);
    }
    // While the parent held this end open, read would not report the end of the pipe after a
    // failed start.
    close(fds[1]);
    char buf[16] = {};
    std::size_t got = 0;
    // The number may arrive in pieces, so reading goes on to the newline. One byte of the zeroed
    // buffer stays free as terminator; "99\n" becomes display ":99".
    while (got < sizeof buf - 1) {
      const ssize_t n = read(fds[0], buf + got, sizeof buf - 1 - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      if (std::memchr(buf, '\n', got)) break;
    }
    close(fds[0]);
    if (got == 0) GTEST_SKIP() << "Xvfb did not start";
    Display = ":" + std::string(buf, std::strcspn(buf, "\n"));
    setenv("DISPLAY", Display.c_str(), 1);
    Saver = os::MakeX11ScreenSaver();
    // The display number can be known before a client gets through, so the service is asked up to
    // 500 times, 10 ms apart, about 5 seconds.
    for (int i = 0; i < 500 && !Saver->Available(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Saver->Available()) GTEST_SKIP() << "Xvfb did not start";
  }
  void TearDown() override {
    // Server is still -1 when no child was started, and kill(-1) would signal every process this
    // user may reach. waitpid then collects the ended child.
    if (Server > 0) {
      kill(Server, SIGTERM);
      waitpid(Server, nullptr, 0);
    }
    if (OldDisplay.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", OldDisplay.c_str(), 1);
  }
  std::string Display, OldDisplay;
  pid_t Server = -1;
  std::unique_ptr<os::TScreenSaverService> Saver;
};

TEST_F(XvfbScreenSaver, TimeOutAndSwitchReachTheServerAndComeBack) {
  os::SetScreenSaverService(Saver.get());
  bool active0 = false;
  int timeout0 = 0;
  ASSERT_TRUE(Saver->GetActive(active0));
  ASSERT_TRUE(Saver->GetTimeOut(timeout0));
  {
    TScrnSaveCtrl c(nullptr);
    ASSERT_TRUE(c.Available());
    c.SetTimeOut(5);
    // A second client sees what the server holds now.
    auto other = os::MakeX11ScreenSaver();
    int t = 0;
    bool a = false;
    ASSERT_TRUE(other->GetTimeOut(t));
    EXPECT_EQ(t, 5);
    c.SetEnabled(false);
    ASSERT_TRUE(os::MakeX11ScreenSaver()->GetActive(a));
    EXPECT_FALSE(a);
    c.SetEnabled(true);
    ASSERT_TRUE(os::MakeX11ScreenSaver()->GetTimeOut(t));
    EXPECT_EQ(t, 5) << "switched on again with the time-out set";
  }
  // Unhooks the service before the fixture frees it.
  os::SetScreenSaverService(nullptr);
  auto after = os::MakeX11ScreenSaver();
  bool a = false;
  int t = 0;
  ASSERT_TRUE(after->GetActive(a));
  ASSERT_TRUE(after->GetTimeOut(t));
  EXPECT_EQ(a, active0);
  EXPECT_EQ(t, timeout0);
}

}  // namespace
}  // namespace korvan::test
