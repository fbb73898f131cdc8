// The operating system's serial devices over a pseudo-terminal pair, and the port table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "os/serial.h"
#include "tests/os/pty_pair.h"

namespace korvan {
namespace {

using test::AllBytes;
using test::PtyPair;

// The kernel's "other speed" code in c_cflag (<asm/termbits.h>, which clashes with termios.h).
constexpr tcflag_t kBother = 0010000;

// Only fBinary is set, so neither handshake nor parity checking is on; the XON and XOFF characters
// 17 and 19 are given but must not act on the data.
DCB Raw(unsigned Baud) {
  DCB d;
  d.BaudRate = Baud;
  d.Flags = fBinary;
  d.ByteSize = 8;
  d.XonChar = 17;
  d.XoffChar = 19;
  return d;
}

// Returns null after a failed open, which is already reported here, so callers assert the pointer
// before using it.
std::unique_ptr<TSerialDevice> OpenConfigured(const PtyPair& Pty, unsigned Baud = 115200) {
  int error = -1;
  auto d = OpenSerialDevice(Pty.Path, error);
  EXPECT_TRUE(d) << "errno " << error;
  if (!d) return d;
  EXPECT_EQ(d->SetState(Raw(Baud)), 0);
  // Reads and writes may take 500 ms in total, whatever their length. A test whose bytes never
  // come then fails on its count instead of hanging.
  COMMTIMEOUTS t{0, 0, 500, 0, 500};
  d->SetTimeouts(t);
  return d;
}

// COMn becomes /dev/ttyS(n-1), so "Com12" gives /dev/ttyS11. Letter case does not matter, the
// "\\.\" prefix is dropped and a path under /dev passes unchanged. Number 0, a leading zero, a
// missing number and trailing text are refused. KORVAN_COM2 is removed first because a value from
// the caller's environment would replace the default for COM2.
TEST(SerialPortPath, MapsPortNamesAndPaths) {
  unsetenv("KORVAN_COM2");
  struct Case {
    const char* Name;
    bool Ok;
    const char* Path;
  } cases[] = {
      {"COM1", true, "/dev/ttyS0"},   {"com2", true, "/dev/ttyS1"},
      {"Com12", true, "/dev/ttyS11"}, {"\\\\.\\COM3", true, "/dev/ttyS2"},
      {"/dev/pts/7", true, "/dev/pts/7"}, {"COM0", false, ""},
      {"COM", false, ""},             {"COM1x", false, ""},
      {"ttyS0", false, ""},           {"", false, ""},
      {"COM01", false, ""},
  };
  for (const Case& c : cases) {
    std::string path;
    EXPECT_EQ(SerialPortPath(c.Name, path), c.Ok) << c.Name;
    if (c.Ok) EXPECT_EQ(path, c.Path) << c.Name;
  }
  // The variable wins over the computed path. It belongs to the whole process, so it is removed
  // again for the tests that follow.
  setenv("KORVAN_COM2", "/tmp/elsewhere", 1);
  std::string path;
  ASSERT_TRUE(SerialPortPath("COM2", path));
  EXPECT_EQ(path, "/tmp/elsewhere");
  unsetenv("KORVAN_COM2");
}

TEST(SerialDevice, OpenFailuresGiveTheirErrno) {
  int error = 0;
  EXPECT_FALSE(OpenSerialDevice("/nonexistent/tty", error));
  EXPECT_EQ(error, ENOENT);
  // A name that is no port name gives the same ENOENT as a missing path.
  EXPECT_FALSE(OpenSerialDevice("LPT1", error));
  EXPECT_EQ(error, ENOENT);

  char file[] = "/tmp/korvan-serial-XXXXXX";
  const int fd = mkstemp(file);
  ASSERT_GE(fd, 0);
  // Only the file has to exist, not the descriptor. A regular file can be opened but is no
  // character device, hence ENODEV.
  close(fd);
  EXPECT_FALSE(OpenSerialDevice(file, error));
  EXPECT_EQ(error, ENODEV);
  EXPECT_FALSE(ProbeSerialDevice(file, error));
  std::remove(file);

  // A character device that is no terminal opens, and refuses its settings.
  auto null = OpenSerialDevice("/dev/null", error);
  ASSERT_TRUE(null);
  EXPECT_EQ(null->SetState(Raw(9600)), ENOTTY);
}

TEST(SerialDevice, IsExclusiveWhileOpen) {
  PtyPair pty;
  int error = 0;
  auto first = OpenSerialDevice(pty.Path, error);
  ASSERT_TRUE(first);
  EXPECT_FALSE(OpenSerialDevice(pty.Path, error));
  EXPECT_EQ(error, EBUSY);
  EXPECT_FALSE(ProbeSerialDevice(pty.Path, error));
  // Destroying the object closes the device and ends the exclusive use. The probe that follows
  // must let go of the device too, or the open after it would fail.
  first.reset();
  EXPECT_TRUE(ProbeSerialDevice(pty.Path, error));
  EXPECT_TRUE(OpenSerialDevice(pty.Path, error)) << "errno " << error;
}

// Each speed is checked twice: through the device's own GetState, and in the terminal settings as
// seen through the pty pair. Speeds such as 14400 or 56000 have no B constant, so for them the
// table holds B0.
TEST(SerialDevice, EverySpeedReadsBack) {
  PtyPair pty;
  auto d = OpenConfigured(pty);
  ASSERT_TRUE(d);
  const struct {
    unsigned Baud;
    speed_t Code;  // B0: only termios2 can name it
  } speeds[] = {{110, B110},       {300, B300},       {600, B600},   {1200, B1200},
                {2400, B2400},     {4800, B4800},     {9600, B9600}, {14400, B0},
                {19200, B19200},   {38400, B38400},   {56000, B0},   {57600, B57600},
                {115200, B115200}, {128000, B0},      {256000, B0}};
  for (const auto& s : speeds) {
    ASSERT_EQ(d->SetState(Raw(s.Baud)), 0) << s.Baud;
    DCB back;
    ASSERT_EQ(d->GetState(back), 0);
    EXPECT_EQ(back.BaudRate, s.Baud);
    const termios t = pty.Attr();
    // For a speed without a constant the settings cannot name the number; the speed bits then hold
    // only the "other speed" code, and the GetState check above covers the value.
    if (s.Code != B0)
      EXPECT_EQ(cfgetospeed(&t), s.Code) << s.Baud;
    else
      EXPECT_EQ(t.c_cflag & CBAUD, kBother) << s.Baud;
  }
}

TEST(SerialDevice, RawModeCarriesEveryByteBothWays) {
  PtyPair pty;
  auto d = OpenConfigured(pty);
  ASSERT_TRUE(d);
  const std::string all = AllBytes() + AllBytes();
  pty.Send(all);
  std::string in(all.size(), '\0');
  int done = 0;
  // Read returns when the full count has arrived or the 500 ms are over. Any terminal processing
  // left on, such as echo, newline translation or signal characters, would change the bytes or
  // their number.
  ASSERT_EQ(d->Read(in.data(), static_cast<int>(in.size()), done), 0);
  EXPECT_EQ(done, static_cast<int>(all.size()));
  EXPECT_EQ(in, all);

  ASSERT_EQ(d->Write(all.data(), static_cast<int>(all.size()), done), 0);
  EXPECT_EQ(done, static_cast<int>(all.size()));
  EXPECT_EQ(pty.Receive(all.size()), all);
}

TEST(SerialDevice, ReportsReceivedAndTransmitterEmptyEvents) {
  PtyPair pty;
  auto d = OpenConfigured(pty);
  ASSERT_TRUE(d);
  d->SetMask(EV_RXCHAR | EV_TXEMPTY);
  std::uint32_t ev = 0;
  d->WaitEvent(ev, 50);
  EXPECT_EQ(ev, 0u) << "nothing happened yet";

  pty.Send("abc");
  d->WaitEvent(ev, 1000);
  // WaitEvent uses up what it reports. The three bytes stay unread in the queue, yet the wait
  // after the write gives EV_TXEMPTY alone, without a second EV_RXCHAR.
  EXPECT_EQ(ev, EV_RXCHAR);
  COMSTAT stat;
  std::uint32_t errors = 0;
  d->ClearError(errors, &stat);
  EXPECT_EQ(stat.cbInQue, 3u);
  EXPECT_EQ(errors, 0u);

  int done = 0;
  d->Write("xy", 2, done);
  d->WaitEvent(ev, 1000);
  EXPECT_EQ(ev, EV_TXEMPTY);
  EXPECT_EQ(pty.Receive(2), "xy");
}

// A pseudo-terminal has no modem lines, so reading their status and setting DTR must fail.
// RESETDEV succeeds all the same, and an unknown function number gives EINVAL.
TEST(SerialDevice, ModemFunctionsFailOnAPseudoTerminal) {
  PtyPair pty;
  auto d = OpenConfigured(pty);
  ASSERT_TRUE(d);
  std::uint32_t status = 0;
  EXPECT_NE(d->ModemStatus(status), 0);
  EXPECT_NE(d->Escape(SETDTR), 0);
  EXPECT_EQ(d->Escape(RESETDEV), 0);
  EXPECT_EQ(d->Escape(42), EINVAL);
  EXPECT_EQ(d->ProviderSubType(), PST_UNSPECIFIED);
}

TEST(SerialDevice, ClosingLetsTheMasterSeeTheSettingsAndReopen) {
  PtyPair pty;
  {
    // The inner scope destroys the first device before the second open. The speed read at the end
    // must be the 19200 of the second, not the 9600 left by the first.
    auto d = OpenConfigured(pty, 9600);
    ASSERT_TRUE(d);
  }
  // The exclusive flag is cleared again, so a new open works.
  auto again = OpenConfigured(pty, 19200);
  ASSERT_TRUE(again);
  const termios t = pty.Attr();
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
}

}  // namespace
}  // namespace korvan
