// machine_show loaded headless: the showcase's system information window shows this machine's
// own figures (read here again from /proc, uname, statvfs and the password database), the
// processor line without blanks after it, and the close with its beep and notice.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "classlib/rtl/sysutils.h"
#include "demos/machine_show/machinfo.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;

// The number before "KB", "MB" or "%" of a panel's text.
long long Figure(const std::string& Text) { return std::atoll(Text.c_str()); }

// A field of /proc/meminfo in kB.
long long MemInfoKb(const std::string& Key) {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  std::string unit;
  while (in >> key >> kb) {
    std::getline(in, unit);
    if (key == Key + ":") return kb;
  }
  return -1;
}

class MachineShowTest : public DemoProgramTest<TSysInfoDemo> {
 protected:
  bool WithAboutBox() const override { return false; }
  std::vector<TForm*> ModalForms() override { return {}; }
  // The window as the program block makes it.
  TSysInfoDemo* Start() {
    SysInfoDemo = new TSysInfoDemo(Application);
    SysInfoDemo->AfterConstruction();
    demo::machine::MakeMachineShow(SysInfoDemo);
    Host = std::make_unique<korvan::testing::FormHost>(SysInfoDemo);
    Host->Process();
    return SysInfoDemo;
  }
  void TearDown() override {
    DemoProgramTest::TearDown();
    SysInfoDemo = nullptr;
  }
};

TEST_F(MachineShowTest, ShowsThisMachinesFigures) {
  TSysInfoDemo* w = Start();
  EXPECT_EQ(w->Caption(), "Z-VOR Korvan SysInfo Demo");
  DumpImage(Host->Image(), "window");

  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  int major = 0, minor = 0;
  std::sscanf(u.release, "%d.%d", &major, &minor);
  EXPECT_EQ(w->VersWin->Caption(), std::to_string(major) + "." + std::to_string(minor));

  // Memory in thousands of bytes; what is free moves while the machine runs.
  const long long total = MemInfoKb("MemTotal"), avail = MemInfoKb("MemAvailable");
  ASSERT_GT(total, 0);
  EXPECT_EQ(w->SysMem->Caption(), std::to_string(total * 1024 / 1000) + "KB");
  const std::string free = w->MemFree->Caption();
  EXPECT_EQ(free.substr(free.size() - 2), "KB");
  EXPECT_NEAR(double(Figure(free)), avail * 1024 / 1000.0, total * 1024 / 1000.0 * 0.05);
  const std::string used = w->MemUsed->Caption();
  EXPECT_EQ(used.back(), '%');
  EXPECT_NEAR(double(Figure(used)), double(total - avail) * 100 / total, 5);

  // The file system of the current folder, in millions of bytes.
  struct statvfs fs {};
  ASSERT_EQ(statvfs(std::filesystem::current_path().c_str(), &fs), 0);
  const double size = double(fs.f_blocks) * fs.f_frsize / 1e6, space = double(fs.f_bavail) * fs.f_frsize / 1e6;
  EXPECT_EQ(w->DiskSize->Caption(), std::to_string(static_cast<unsigned long long>(fs.f_blocks) * fs.f_frsize / 1000000) + "MB");
  EXPECT_NEAR(double(Figure(w->DiskSpace->Caption())), space, size * 0.02 + 100);

  // The owner: the full name of the user's entry, else the login name.
  const passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  std::string full = pw->pw_gecos ? pw->pw_gecos : "";
  full = full.substr(0, full.find(','));
  EXPECT_EQ(w->NameUser->Caption(), !full.empty() ? full : std::string(pw->pw_name));

  // Each drive line names a mount point of this machine's mount table.
  std::set<std::string> mounted;
  {
    std::ifstream in("/proc/self/mounts");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream f(line);
      std::string source, point;
      f >> source >> point;
      mounted.insert(UpperCase(point));
    }
  }
  const int lines = w->DriveList->Items()->Count();
  EXPECT_EQ(w->DriveCount->Caption(), std::to_string(lines));
  for (int i = 0; i < lines; ++i) {
    const std::string item = w->DriveList->Items()->Strings(i);
    const std::string point = item.substr(0, item.find(": "));
    EXPECT_TRUE(mounted.count(point)) << item;
  }

  // The processor line: the component's type as it is, no blanks after it.
  const std::string cpu = w->CpuTyp->Caption();
  EXPECT_EQ(cpu, TrimRight(w->SysInfo->CPUtyp()));
  EXPECT_TRUE(cpu.empty() || cpu.back() != ' ');
  const std::string machine = u.machine;
  const bool x86 = machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86" && machine[1] >= '3' &&
                   machine[1] <= '6';
  EXPECT_EQ(cpu, x86 ? machine.substr(1) : "") << machine;
}

TEST_F(MachineShowTest, ClosingHidesBeepsAndTellsWhatTheDemoWas) {
  TSysInfoDemo* w = Start();
  bool hiddenAtNotice = false;
  TCloseAction action = caHide;
  // The notice comes while the window is hidden already.
  const TCloseEvent close = w->OnClose;
  w->OnClose = [&](TObject* Sender, TCloseAction& Action) {
    close(Sender, Action);
    action = Action;
  };
  const TNotifyEvent hidden = w->OnHide;
  w->OnHide = [&](TObject* Sender) {
    if (hidden) hidden(Sender);
    hiddenAtNotice = Dialogs().MessageDlgs().empty();
  };
  TBitBtn* exit = demo::FormPart<TBitBtn>(w, "CloseBtn");
  ASSERT_NE(exit, nullptr);
  ClickOn(exit);
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(hiddenAtNotice);
  EXPECT_EQ(Dialogs().Beeps(), std::vector<UINT>{1});
  ASSERT_EQ(Dialogs().MessageDlgs().size(), 1u);
  EXPECT_EQ(Dialogs().MessageDlgs()[0].Request.Text, demo::machine::kClosingNotice);
  EXPECT_NE(action, caNone) << "the window closes after the notice";
}

}  // namespace
}  // namespace korvan::test
