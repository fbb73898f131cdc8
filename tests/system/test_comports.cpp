// The overlapped port TComPortT over a pseudo-terminal pair and over the fake device.
#include <sys/ioctl.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "classlib/backend/clock.h"
#include "classlib/backend/msgloop.h"
#include "classlib/components/formfile.h"
#include "system/comdialog.h"
#include "system/comports.h"
#include "tests/system/system_fixture.h"

namespace korvan {
namespace {

using test::AllBytes;
using test::EventLog;
using test::PtyPair;
using test::WaitFor;

// The kernel's "other speed" code in c_cflag (<asm/termbits.h> clashes with termios.h).
constexpr tcflag_t kBother = 0010000;

// Port has no owner component, so the unique_ptr alone frees it, and it starts out named after the
// pseudo-terminal. Tests that look at bytes or termios use it that way; tests that need modem
// lines, line errors or the control block move a port to a fake device with OpenFake.
class ComPortTest : public test::SerialTest {
 protected:
  void SetUp() override {
    SerialTest::SetUp();
    Port = std::make_unique<TComPortT>(nullptr);
    Port->SetComName(Pty.Path);
  }
  void TearDown() override {
    Port.reset();
    // A dialog handler installed by a test captures that test's locals by reference, so it must
    // not outlive the test.
    SetCommConfigDialog(nullptr);
    SerialTest::TearDown();
  }
  // Opens a port on a fake device and returns the fake.
  TFakeSerialDevice* OpenFake(TComPortC& P, const std::string& Path = "/fake/a") {
    P.SetComName(Path);
    EXPECT_EQ(P.OpenComPort(), 0);
    return Fakes.Device(Path);
  }
  // Runs Action and returns the text of the ECommError it raises. Code is written just in that
  // case; without an error the placeholder text makes the caller's comparison fail readably.
  std::string Message(const std::function<void()>& Action, int* Code = nullptr) {
    try {
      Action();
    } catch (const ECommError& e) {
      if (Code) *Code = e.ErrorCode;
      return e.Message();
    }
    return "(nothing raised)";
  }

  PtyPair Pty;
  std::unique_ptr<TComPortT> Port;
};

TEST_F(ComPortTest, SettingsReachTheTerminal) {
  // Set runs on a fresh closed port, the port is opened, and Holds then judges the termios that
  // arrived at the terminal.
  struct Case {
    const char* What;
    std::function<void(TComPortT&)> Set;
    std::function<bool(const termios&)> Holds;
  } cases[] = {
      {"defaults 9600 8N2", [](TComPortT&) {},
       [](const termios& t) {
         return cfgetospeed(&t) == B9600 && (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & PARENB) &&
                (t.c_cflag & CSTOPB) && !(t.c_iflag & (IXON | IXOFF)) && !(t.c_cflag & CRTSCTS);
       }},
      {"raw", [](TComPortT&) {},
       [](const termios& t) {
         // PARMRK stays on although the rest is raw: with IGNBRK and BRKINT off, the terminal then
         // reports a break inside the data as the bytes FF 00 00, which is how the port can tell
         // it from a plain zero byte.
         return !(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | IGNBRK | BRKINT)) &&
                !(t.c_oflag & OPOST) && !(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) &&
                (t.c_iflag & PARMRK) && (t.c_cflag & CREAD) && (t.c_cflag & CLOCAL);
       }},
      // A pseudo-terminal forces CS8 and clears PARENB; PARODD and CMSPAR stay as set.
      {"odd", [](TComPortT& p) { p.SetParity(parOdd); },
       [](const termios& t) { return (t.c_cflag & (PARODD | CMSPAR)) == PARODD; }},
      {"even", [](TComPortT& p) { p.SetParity(parEven); },
       [](const termios& t) { return (t.c_cflag & (PARODD | CMSPAR)) == 0; }},
      {"mark", [](TComPortT& p) { p.SetParity(parMark); },
       [](const termios& t) { return (t.c_cflag & (PARODD | CMSPAR)) == (PARODD | CMSPAR); }},
      {"space", [](TComPortT& p) { p.SetParity(parSpace); },
       [](const termios& t) { return (t.c_cflag & (PARODD | CMSPAR)) == CMSPAR; }},
      {"1 stop bit", [](TComPortT& p) { p.SetStopbits(stp1); },
       [](const termios& t) { return !(t.c_cflag & CSTOPB); }},
      {"14400 baud", [](TComPortT& p) { p.SetBaudRate(bd14400); },
       [](const termios& t) { return (t.c_cflag & CBAUD) == kBother; }},
      {"115200 baud", [](TComPortT& p) { p.SetBaudRate(bd115200); },
       [](const termios& t) { return cfgetospeed(&t) == B115200; }},
      {"software flow", [](TComPortT& p) { p.SetFlowControl(fcSoftware); },
       [](const termios& t) {
         // 17 and 19 are the usual XON and XOFF control codes, here coming from the port's default
         // event characters.
         return (t.c_iflag & IXON) && (t.c_iflag & IXOFF) && t.c_cc[VSTART] == 17 &&
                t.c_cc[VSTOP] == 19;
       }},
      {"CTS flow", [](TComPortT& p) { p.SetFlowControl(fcCTS); },
       [](const termios& t) { return (t.c_cflag & CRTSCTS) && !(t.c_iflag & IXON); }},
      {"parity check", [](TComPortT& p) { p.SetOptions({oParityCheck}); },
       [](const termios& t) { return (t.c_iflag & INPCK) != 0; }},
      {"own XON/XOFF characters",
       [](TComPortT& p) {
         // Plain letters differ from the defaults 17 and 19, so finding them in the terminal
         // proves that the values come from EventChars.
         p.SetFlowControl(fcSoftware);
         p.EventChars()->SetXonChar('Q');
         p.EventChars()->SetXoffChar('S');
       },
       [](const termios& t) { return t.c_cc[VSTART] == 'Q' && t.c_cc[VSTOP] == 'S'; }},
  };
  // Each round's port is destroyed at the end of the round, which lets go of the terminal;
  // otherwise the next open would answer EBUSY.
  for (const Case& c : cases) {
    TComPortT p(nullptr);
    p.SetComName(Pty.Path);
    c.Set(p);
    ASSERT_EQ(p.OpenComPort(), 0) << c.What;
    EXPECT_TRUE(c.Holds(Pty.Attr())) << c.What;
  }
}

TEST_F(ComPortTest, SettingsFillTheControlBlock) {
  struct Case {
    TParity Parity;
    TStopbits Stop;
    TDataSize Size;
    std::uint8_t DcbParity, DcbStop, DcbSize;
  } cases[] = {
      {parNone, stp2, ds8, NOPARITY, TWOSTOPBITS, 8},  {parOdd, stp1, ds7, ODDPARITY, ONESTOPBIT, 7},
      {parEven, stp2, ds6, EVENPARITY, TWOSTOPBITS, 6}, {parMark, stp1, ds8, MARKPARITY, ONESTOPBIT, 8},
      {parSpace, stp1p5, ds5, SPACEPARITY, ONE5STOPBITS, 5},
  };
  for (const Case& c : cases) {
    TComPortT p(nullptr);
    p.SetParity(c.Parity);
    p.SetStopbits(c.Stop);
    p.SetDataSize(c.Size);
    // The fake device keeps the control block as it was applied. A pseudo-terminal could not show
    // these cases, as it forces 8 data bits and drops the parity enable bit.
    TFakeSerialDevice* fake = OpenFake(p);
    ASSERT_TRUE(fake);
    const DCB d = fake->Applied();
    EXPECT_EQ(d.Parity, c.DcbParity);
    EXPECT_EQ(d.StopBits, c.DcbStop);
    EXPECT_EQ(d.ByteSize, c.DcbSize);
  }
}

TEST_F(ComPortTest, ChangesApplyAtOnceWhileOpen) {
  ASSERT_EQ(Port->OpenComPort(), 0);
  Port->SetBaudRate(bd19200);
  termios t = Pty.Attr();
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
  Port->SetFlowControl(fcSoftware);
  EXPECT_TRUE(Pty.Attr().c_iflag & IXON);
  // The device's own handshake stays as it is with fcDefault.
  Port->CloseComPort();
  // IXON is still set in the terminal from the earlier fcSoftware. Finding it after this reopening
  // shows that fcDefault writes no handshake of its own.
  Port->SetFlowControl(fcDefault);
  ASSERT_EQ(Port->OpenComPort(), 0);
  EXPECT_TRUE(Pty.Attr().c_iflag & IXON);
}

TEST_F(ComPortTest, RefusedSettingsCloseThePort) {
  // The setter accepts ds4 on a closed port; the refusal comes when opening applies the settings.
  // Without ShowErrors it is the return value EINVAL, with ShowErrors an exception carrying the
  // same code, 22.
  Port->SetDataSize(ds4);
  EXPECT_EQ(Port->OpenComPort(), EINVAL);
  EXPECT_FALSE(Port->ComOk());
  Port->SetShowErrors(true);
  int code = 0;
  EXPECT_EQ(Message([&] { Port->OpenComPort(); }, &code),
            "Error updating DataControlBlock (Error: 22) ");
  EXPECT_EQ(code, EINVAL);
  EXPECT_FALSE(Port->ComOk()) << "not left half open";
  // A valid size opens; switching to ds4 on the open port is refused and reported.
  Port->SetDataSize(ds8);
  ASSERT_EQ(Port->OpenComPort(), 0);
  EXPECT_EQ(Message([&] { Port->SetDataSize(ds4); }),
            "Error updating DataControlBlock (Error: 22) ");
}

TEST_F(ComPortTest, CarriesEveryByteBothWays) {
  // With 0 the gap between bytes no longer ends a read. The total limit remains: 256 bytes at 2 ms
  // each plus 10 ms gives 522 ms.
  Port->SetRxTimeOut(0);
  ASSERT_EQ(Port->OpenComPort(), 0);
  const std::string all = AllBytes();
  EXPECT_TRUE(Port->TransmStr(all));
  EXPECT_EQ(Pty.Receive(all.size()), all);
  // The value FF is the delicate one on the way in: under PARMRK the terminal doubles it to tell
  // it from a mark, and the port has to turn the pair back into one byte for the count to be 256.
  Pty.Send(all);
  std::string in(all.size(), '\0');
  EXPECT_EQ(Port->ReceiveBuf(in.data(), static_cast<int>(in.size())), 256);
  EXPECT_EQ(in, all);
}

TEST_F(ComPortTest, SoftwareFlowTakesTheControlCharacters) {
  Port->SetFlowControl(fcSoftware);
  ASSERT_EQ(Port->OpenComPort(), 0);
  // The literal is split because b and c are hex digits and would otherwise be read as part of the
  // escapes. Five bytes are sent; 13 hex (XOFF) and 11 hex (XON) are consumed as flow control, so
  // three arrive.
  Pty.Send("a\x13" "b\x11" "c");
  std::string s;
  EXPECT_EQ(Port->ReceiveStr(s, 3), 3);
  EXPECT_EQ(s, "abc");
}

TEST_F(ComPortTest, ClosedPortAnswersAsClosed) {
  char buffer[4];
  // The outputs start with recognisable values because a closed port must leave them untouched. An
  // open port that merely times out does overwrite the character, as
  // ReceiveTimeOutsKeepWhatArrived shows.
  std::string s = "kept";
  char c = 'k';
  EXPECT_FALSE(Port->ComOk());
  EXPECT_EQ(Port->TransmBuf("ab", 2), -1);
  EXPECT_FALSE(Port->TransmStr("ab"));
  EXPECT_FALSE(Port->TransmChr('a'));
  EXPECT_EQ(Port->ReceiveBuf(buffer, 4), -1);
  EXPECT_EQ(Port->ReceiveStr(s, 4), -1);
  EXPECT_EQ(s, "kept");
  EXPECT_FALSE(Port->ReceiveChr(c));
  EXPECT_EQ(c, 'k');
  EXPECT_EQ(Port->ReceiveStat(), -1);
  EXPECT_EQ(Port->TransmStat(), -1);
  EXPECT_FALSE(Port->GetModemState(1));
  Port->FlushComRx();
  Port->ComSetDTR(true);  // quiet without ShowErrors
  Port->SetShowErrors(true);
  int code = 0;
  EXPECT_EQ(Message([&] { Port->ComSetDTR(true); }, &code),
            "Port not open, unable to complete operation (Error: -1) ");
  EXPECT_EQ(code, -1);
}

TEST_F(ComPortTest, OpenErrorsKeepTheirCause) {
  Port->SetComName("/nonexistent/ttyS9");
  EXPECT_EQ(Port->OpenComPort(), ENOENT);
  Port->SetShowErrors(true);
  int code = 0;
  EXPECT_EQ(Message([&] { Port->OpenComPort(); }, &code),
            "Error accessing specified device (Error: 2) ");
  EXPECT_EQ(code, ENOENT);

  // A regular file can be opened but is no serial device, so this failure has no system error code
  // and is reported as -1.
  char file[] = "/tmp/korvan-comport-XXXXXX";
  const int fd = mkstemp(file);
  ASSERT_GE(fd, 0);
  close(fd);
  Port->SetComName(file);
  EXPECT_EQ(Message([&] { Port->OpenComPort(); }, &code),
            "Invalid device handle, access denied (Error: -1) ");
  Port->SetShowErrors(false);
  EXPECT_EQ(Port->OpenComPort(), -1);
  std::remove(file);

  // The null device gets past the device check that stops the regular file, and fails one step
  // later, when the terminal settings are applied: ENOTTY, 25.
  Port->SetComName("/dev/null");
  EXPECT_EQ(Port->OpenComPort(), ENOTTY);
  EXPECT_FALSE(Port->ComOk());
  Port->SetShowErrors(true);
  EXPECT_EQ(Message([&] { Port->OpenComPort(); }),
            "Error updating DataControlBlock (Error: 25) ");
}

TEST_F(ComPortTest, SecondOpenOfOnePortIsBusy) {
  ASSERT_EQ(Port->OpenComPort(), 0);
  TComPortT other(nullptr);
  other.SetComName(Pty.Path);
  EXPECT_EQ(other.OpenComPort(), EBUSY);
  // ComAvail answers for the path, so it says no even when the port being asked is the one that
  // holds it.
  EXPECT_FALSE(Port->ComAvail(Pty.Path));
  Port->CloseComPort();
  EXPECT_TRUE(Port->ComAvail(Pty.Path));
  EXPECT_EQ(other.OpenComPort(), 0);
}

TEST_F(ComPortTest, FixedSettingsAreRefusedWhileOpen) {
  ASSERT_EQ(Port->OpenComPort(), 0);
  const std::function<void()> writers[] = {
      [&] { Port->SetComName("COM2"); },
      [&] { Port->SetEvents({evBreak}); },
      [&] { Port->SetRxBufSize(100); },
      [&] { Port->SetTxBufSize(100); },
  };
  // ShowErrors is off here, yet these setters raise: a refused write to a fixed setting is
  // reported regardless of that switch.
  for (const auto& w : writers) {
    int code = 0;
    EXPECT_EQ(Message(w, &code), "Device already assigned (open) (Error: -1) ");
    EXPECT_EQ(code, -1);
  }
  EXPECT_EQ(Port->ComName(), Pty.Path);
  EXPECT_EQ(Port->RxBufSize(), 4096);
}

TEST_F(ComPortTest, RxCharArrivesOnTheEventThread) {
  EventLog log;
  std::string received;
  std::mutex lock;
  const auto gui = std::this_thread::get_id();
  // The flag can only go from true to false, so a single callback on the test's own thread is
  // enough to fail the check at the end.
  std::atomic<bool> offThread{true};
  Port->OnRxChar = [&](TObject* Sender, int Count) {
    if (std::this_thread::get_id() == gui) offThread = false;
    std::string s;
    Port->ReceiveStr(s, static_cast<Word>(Count));
    std::lock_guard l(lock);
    // The text is appended because one send may arrive in several events. The lock is needed as
    // this runs on the event thread while WaitFor reads the string on the test's thread.
    received += s;
    log.Add("rx");
  };
  ASSERT_EQ(Port->OpenComPort(), 0);
  Pty.Send("hello ");
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard l(lock);
    return received == "hello ";
  }));
  // Characters that come after a quiet while still raise the event.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Pty.Send("world");
  EXPECT_TRUE(WaitFor([&] {
    std::lock_guard l(lock);
    return received == "hello world";
  }));
  EXPECT_TRUE(offThread);

  Port->CloseComPort();
  // The count is taken after the close has returned, so a callback that ran before or during the
  // close is not held against it.
  const std::size_t before = log.Size();
  Pty.Send("late");
  // Nothing is expected to happen, so there is no condition to poll and a fixed wait has to do.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(log.Size(), before) << "no callbacks after the close";
}

TEST_F(ComPortTest, OneSignalRaisesItsEventsInTheFixedOrder) {
  EventLog log;
  // The event set is fixed while the port is open, so it has to be chosen before OpenFake.
  Port->SetEvents({evBreak, evCTS, evDSR, evError, evRing, evRlsd, evRxChar, evRxFlag, evTxEmpty});
  Port->OnBreak = [&](TObject*) { log.Add("break"); };
  Port->OnCTS = [&](TObject*) { log.Add("cts"); };
  Port->OnDSR = [&](TObject*) { log.Add("dsr"); };
  Port->OnRing = [&](TObject*) { log.Add("ring"); };
  Port->OnRLSD = [&](TObject*) { log.Add("rlsd"); };
  Port->OnRxFlag = [&](TObject*) { log.Add("flag"); };
  Port->OnTxEmpty = [&](TObject*) { log.Add("txempty"); };
  Port->OnError = [&](TObject*, int Errors) { log.Add("error " + std::to_string(Errors)); };
  Port->OnRxChar = [&](TObject*, int Count) { log.Add("rx " + std::to_string(Count)); };
  TFakeSerialDevice* fake = OpenFake(*Port);
  ASSERT_TRUE(fake);

  // A break and a zero byte (the event character of a fresh device) in one delivery.
  fake->ReceiveMarked(std::string("\xFF\0\0\0", 4), CE_FRAME);
  ASSERT_TRUE(WaitFor([&] { return log.Size() >= 3; }));
  EXPECT_EQ(log.Entries(), (std::vector<std::string>{"break", "rx 1", "flag"}));

  log.Clear();
  // Four lines go from off to on in a single change, so their order in the log is the port's own
  // and not that of separate signals.
  fake->SetModemLines(MS_CTS_ON | MS_DSR_ON | MS_RLSD_ON | MS_RING_ON);
  ASSERT_TRUE(WaitFor([&] { return log.Size() >= 4; }));
  EXPECT_EQ(log.Entries(), (std::vector<std::string>{"cts", "dsr", "ring", "rlsd"}));
  // With all four lines on, the numbers 1 and 4 answer true, while 5 lies past the last line and
  // answers false.
  EXPECT_TRUE(Port->GetModemState(1));
  EXPECT_TRUE(Port->GetModemState(4));
  EXPECT_FALSE(Port->GetModemState(5));

  log.Clear();
  fake->ReceiveParityError('p');
  ASSERT_TRUE(WaitFor([&] { return log.Size() >= 2; }));
  EXPECT_EQ(log.Entries()[0], "error " + std::to_string(CE_RXPARITY));

  log.Clear();
  EXPECT_TRUE(Port->TransmStr("x"));
  ASSERT_TRUE(WaitFor([&] { return log.Size() >= 1; }));
  EXPECT_EQ(log.Entries(), (std::vector<std::string>{"txempty"}));
}

TEST_F(ComPortTest, ReceiveTimeOutsKeepWhatArrived) {
  ASSERT_EQ(Port->OpenComPort(), 0);
  Pty.Send("abcd");
  // All four bytes must be waiting first, so that the time measured below is the read's own
  // time-out and not the delivery.
  ASSERT_TRUE(WaitFor([&] { return Port->ReceiveStat() == 4; }));
  std::string s = "old";
  const auto start = std::chrono::steady_clock::now();
  // Ten bytes are asked for and four are there, so the read ends at its total limit: 10 times 2 ms
  // plus 10 ms is 30 ms. The bounds 20 and 500 leave room for timer grain and a busy machine.
  EXPECT_EQ(Port->ReceiveStr(s, 10), 4);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(ms, 20);
  EXPECT_LE(ms, 500);
  EXPECT_EQ(s, "abcd") << "the bytes that came are not thrown away";

  // The literal is split because \0 followed by 56 would be read as one octal escape. The length
  // 10 covers four digits, the zero byte and five more digits.
  Pty.Send(std::string("0123\0" "56789", 10));
  ASSERT_TRUE(WaitFor([&] { return Port->ReceiveStat() == 10; }));
  EXPECT_EQ(Port->ReceiveStr(s, 10), 10);
  EXPECT_EQ(s, "0123") << "a zero byte ends the text, not the count";

  char c = 'x';
  EXPECT_FALSE(Port->ReceiveChr(c));
  EXPECT_EQ(c, '\0');
}

TEST_F(ComPortTest, CloseEndsAWaitingRead) {
  Port->SetRxTimeOut(0);
  ASSERT_EQ(Port->OpenComPort(), 0);
  // The start value -2 is neither a byte count nor the -1 of a closed port, so it cannot be
  // mistaken for a result.
  std::atomic<int> result{-2};
  std::thread reader([&] {
    std::vector<char> buffer(5000);
    // The total limit is 5000 times 2 ms plus 10 ms, about 10 s, so ending within 2 s can only
    // come from the close.
    result = Port->ReceiveBuf(buffer.data(), 5000);  // would wait 10 s
  });
  // Gives the reader time to enter its wait; a read begun after the close would return -1 and not
  // 0.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto start = std::chrono::steady_clock::now();
  Port->CloseComPort();
  reader.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(result, 0);
}

TEST_F(ComPortTest, ControlBlockAndTimeoutsOnTheDevice) {
  TFakeSerialDevice* fake = OpenFake(*Port);
  ASSERT_TRUE(fake);
  DCB d = fake->Applied();
  EXPECT_EQ(d.XonLim, 1024);
  EXPECT_EQ(d.XoffLim, 1024);
  EXPECT_EQ(d.Flags & fTXContinueOnXoff, fTXContinueOnXoff) << "oIgnoreXOff by default";
  EXPECT_EQ(DtrControl(d), DTR_CONTROL_ENABLE);
  EXPECT_EQ(RtsControl(d), RTS_CONTROL_ENABLE);
  COMMTIMEOUTS t;
  fake->GetTimeouts(t);
  EXPECT_EQ(t.ReadIntervalTimeout, 250u);
  EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 2u);
  EXPECT_EQ(t.ReadTotalTimeoutConstant, 10u);
  EXPECT_EQ(t.WriteTotalTimeoutConstant, 10u);
  // A byte takes one start bit, 8 data bits and 2 stop bits. 11 bits at 9600 baud last 1.15 ms,
  // rounded up to 2, and the spare millisecond makes 3.
  EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 3u) << "11 bits a byte at 9600 baud: 2 ms, plus 1";
  Port->SetRxTimeOut(0);
  fake->GetTimeouts(t);
  EXPECT_EQ(t.ReadIntervalTimeout, MAXDWORD);
  // 11 bits at 300 baud last 36.7 ms, rounded up to 37, plus 1 gives 38. With the old 3 ms a block
  // of 100 bytes would be given 310 ms, though it needs about 3.7 s. The change must therefore
  // renew the time-outs along with the rate.
  Port->SetBaudRate(bd300);
  fake->GetTimeouts(t);
  EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 38u) << "a long block at 300 baud is not cut short";

  Port->SetFlowControl(fcDTR);
  // The mask includes the XON/XOFF bits as well, so the check also proves that DTR flow leaves
  // software flow off.
  EXPECT_EQ(fake->Applied().Flags & (fOutxDsrFlow | fOutX | fInX), fOutxDsrFlow);
  // SetOptions replaces the whole set: the default oIgnoreXOff is gone, so its flag must have been
  // cleared from the control block.
  Port->SetOptions({oNullStrip, oErrorChar});
  EXPECT_EQ(fake->Applied().Flags & (fNull | fErrorChar | fTXContinueOnXoff), fNull | fErrorChar);
}

TEST_F(ComPortTest, LineFunctions) {
  TFakeSerialDevice* fake = OpenFake(*Port);
  ASSERT_TRUE(fake);
  Port->ComSetDTR(false);
  Port->ComSetRTS(false);
  EXPECT_FALSE(fake->Dtr());
  EXPECT_FALSE(fake->Rts());
  const auto purges = fake->Purges().size();
  Port->ComSetBREAK(true);
  EXPECT_TRUE(fake->InBreak());
  Port->ComSetBREAK(false);
  EXPECT_EQ(fake->Purges().size(), purges) << "a break keeps the queues";
  Port->ComSetXON(false);
  Port->ComSetXON(true);
  // The list is compared as a whole, so it also shows that opening the port sends no escape code.
  EXPECT_EQ(fake->Escapes(),
            (std::vector<int>{CLRDTR, CLRRTS, SETBREAK, CLRBREAK, SETXOFF, SETXON}));
  Port->FlushComRx();
  Port->FlushComTx();
  // One copy is kept so that both iterators belong to the same vector. Just the last two purges
  // are compared, since earlier ones may be on record.
  const auto all = fake->Purges();
  EXPECT_EQ(std::vector<std::uint32_t>(all.end() - 2, all.end()),
            (std::vector<std::uint32_t>{PURGE_RXABORT | PURGE_RXCLEAR,
                                        PURGE_TXABORT | PURGE_TXCLEAR}));
  EXPECT_EQ(Port->ProviderSubtype(), PST_RS232);
  Port->CloseComPort();
  EXPECT_EQ(Port->ProviderSubtype(), -1);
}

TEST_F(ComPortTest, LineFunctionFailureIsReported) {
  ASSERT_EQ(Port->OpenComPort(), 0);
  Port->ComSetDTR(true);  // a pseudo-terminal has no modem lines; quiet without ShowErrors
  Port->SetShowErrors(true);
  const std::string m = Message([&] { Port->ComSetDTR(true); });
  // Checks that the message starts with this text; the number after it is the system's own and is
  // left open.
  EXPECT_EQ(m.rfind("EscapeCommFunction failure (Error: ", 0), 0u) << m;
}

TEST_F(ComPortTest, PurgeAndFlowReachTheFarEnd) {
  int on = 1;
  // In packet mode each read from the master side starts with a status byte, in which the kernel
  // reports flushes and stopped or restarted output. That makes visible what the port does to the
  // terminal without any data being sent.
  ASSERT_EQ(ioctl(Pty.Master(), TIOCPKT, &on), 0);
  ASSERT_EQ(Port->OpenComPort(), 0);
  struct Case {
    const char* What;
    std::function<void()> Act;
    int Flag;
  } cases[] = {
      {"flush input", [&] { Port->FlushComRx(); }, TIOCPKT_FLUSHREAD},
      {"XON off", [&] { Port->ComSetXON(false); }, TIOCPKT_STOP},
      {"XON on", [&] { Port->ComSetXON(true); }, TIOCPKT_START},
  };
  for (const Case& c : cases) {
    Pty.Receive(64, 20);  // drop older notices
    c.Act();
    const std::string notice = Pty.Receive(1, 1000);
    ASSERT_FALSE(notice.empty()) << c.What;
    // One status byte can combine several notices, so the bit is tested and not the whole value.
    EXPECT_TRUE(static_cast<unsigned char>(notice[0]) & c.Flag) << c.What;
  }
}

TEST_F(ComPortTest, SettingsDialog) {
  int calls = 0;
  std::string name;
  // The handler gets a control block filled from the port's current settings and edits it in
  // place; returning true makes the port take the values over.
  SetCommConfigDialog([&](const std::string& Name, TComponent*, DCB& d) {
    ++calls;
    name = Name;
    EXPECT_EQ(d.BaudRate, 9600u);
    EXPECT_EQ(d.StopBits, TWOSTOPBITS);
    d.BaudRate = 19200;
    d.Parity = EVENPARITY;
    d.StopBits = ONESTOPBIT;
    d.ByteSize = 7;
    return true;
  });
  Port->SetComName("COM12345678901234");
  // Setting the property runs the dialog before the setter returns, and the property reads false
  // again afterwards, so it works as a trigger and not as a state.
  Port->SetComDialog(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(name, "COM12345678") << "the dialog gets at most 11 characters";
  EXPECT_FALSE(Port->ComDialog());
  EXPECT_EQ(Port->BaudRate(), bd19200);
  EXPECT_EQ(Port->Parity(), parEven);
  EXPECT_EQ(Port->Stopbits(), stp1);
  EXPECT_EQ(Port->DataSize(), ds7);

  SetCommConfigDialog([&](const std::string&, TComponent*, DCB& d) {
    ++calls;
    // Neither value has a counterpart among the port's settings: each is skipped, although the
    // dialog was accepted.
    d.BaudRate = 12345;
    d.Parity = 9;
    return true;
  });
  Port->SetComDialog(true);
  EXPECT_EQ(Port->BaudRate(), bd19200) << "a rate without an entry changes nothing";
  EXPECT_EQ(Port->Parity(), parEven);

  Port->SetComName(Pty.Path);
  ASSERT_EQ(Port->OpenComPort(), 0);
  Port->SetComDialog(true);
  EXPECT_EQ(calls, 2) << "no dialog while open";
}

TEST_F(ComPortTest, HandlerPostsToTheGuiThreadAndMayClose) {
  std::atomic<bool> posted{false};
  std::thread::id deliveredOn;
  const HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_USER + 1) deliveredOn = std::this_thread::get_id();
  });
  Port->OnRxChar = [&](TObject*, int) {
    PostMessage(window, WM_USER + 1);
    posted = true;
    // The event thread cannot wait for its own end, so the device is let go only after this
    // handler has returned. Hence the test polls for the closed state and for the reopening.
    Port->CloseComPort();  // from the event thread itself
  };
  ASSERT_EQ(Port->OpenComPort(), 0);
  Pty.Send("x");
  ASSERT_TRUE(WaitFor([&] { return posted.load(); }));
  ASSERT_TRUE(WaitFor([&] { return !Port->ComOk(); }));
  // The window's handler runs here, on the test's thread: posting merely queued the message.
  Application->ProcessMessages();
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
  DeallocateHWnd(window);
  // The port opens again once the thread has let go of the device.
  EXPECT_TRUE(WaitFor([&] { return Port->OpenComPort() == 0; }));
}

TEST_F(ComPortTest, FreeingTheFormClosesItsPort) {
  auto* form = new TForm(nullptr);
  auto* owned = new TComPortT(form);
  owned->SetComName(Pty.Path);
  std::atomic<int> calls{0};
  owned->OnRxChar = [&](TObject*, int) { ++calls; };
  ASSERT_EQ(owned->OpenComPort(), 0);
  Pty.Send("a");
  ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
  // The form owns the port and frees it here. The count is read afterwards, when no event thread
  // can change it any more.
  delete form;
  const int before = calls;
  Pty.Send("b");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(calls, before);
  EXPECT_EQ(Port->OpenComPort(), 0) << "the device was let go";
}

TEST_F(ComPortTest, SettingsRoundTripThroughAFormFile) {
  Port->SetName("ComPortT1");
  Port->SetEvents({evRxChar, evBreak, evTxEmpty});
  Port->SetBaudRate(bd57600);
  Port->SetStopbits(stp1);
  Port->SetOptions({oParityCheck, oNullStrip});
  Port->SetFlowControl(fcCTS);
  Port->SetErrorChar('?');
  Port->SetRxTimeOut(100);
  Port->EventChars()->SetXonChar('A');
  const std::string text = WriteComponentToText(Port.get());
  // The provider subtype is read from the device and is no setting, so it must not be written out.
  EXPECT_EQ(text.find("ProviderSubtype"), std::string::npos) << text;
  std::unique_ptr<TComponent> copy(ReadComponentFromText(text));
  auto* q = dynamic_cast<TComPortT*>(copy.get());
  ASSERT_TRUE(q) << text;
  EXPECT_EQ(q->ComName(), Pty.Path);
  EXPECT_EQ(q->Events(), (TCommEventType{evRxChar, evBreak, evTxEmpty}));
  EXPECT_EQ(q->BaudRate(), bd57600);
  EXPECT_EQ(q->Stopbits(), stp1);
  EXPECT_EQ(q->Options(), (TCommOptions{oParityCheck, oNullStrip}));
  EXPECT_EQ(q->FlowControl(), fcCTS);
  EXPECT_EQ(q->ErrorChar(), '?');
  EXPECT_EQ(q->RxTimeOut(), 100);
  EXPECT_EQ(q->EventChars()->XonChar(), 'A');
  // The XOFF character was never changed; it must come back as its default 19 beside the changed
  // XON character.
  EXPECT_EQ(q->EventChars()->XoffChar(), 19);
}

// The dialog of the class library's controls, shown when no other is installed.
TCommConfigForm* OpenDialog() {
  // Searches the open forms, as the dialog is created inside the port and no pointer to it reaches
  // the test. Null means that none is open.
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* f = dynamic_cast<TCommConfigForm*>(Screen->Forms(i))) return f;
  return nullptr;
}

TEST_F(ComPortTest, BuiltInSettingsDialog) {
  Port->SetComName("COM1");
  std::string caption;
  int stopShown = -1;
  // SetComDialog does not return until the dialog is closed, so the timer, fired by the dialog's
  // own message loop, plays the user: it reads the boxes, changes them and presses the button.
  UINT timer = SetTimer(10, [&] {
    TCommConfigForm* f = OpenDialog();
    ASSERT_TRUE(f);
    caption = f->Caption();
    stopShown = f->StopBox->ItemIndex();
    f->BaudBox->SetItemIndex(f->BaudBox->Items()->IndexOf("19200"));
    // Index 2 stands for even parity in this box and for 7 data bits in the next, as the checks
    // below confirm. The baud rate is looked up by its text instead.
    f->ParityBox->SetItemIndex(2);
    f->DataBox->SetItemIndex(2);
    f->OkButton->Click();
  });
  Port->SetComDialog(true);
  KillTimer(timer);
  EXPECT_EQ(caption, "COM1 settings");
  EXPECT_EQ(stopShown, 2) << "two stop bits shown";
  EXPECT_EQ(Port->BaudRate(), bd19200);
  EXPECT_EQ(Port->Parity(), parEven);
  EXPECT_EQ(Port->DataSize(), ds7);

  timer = SetTimer(10, [&] {
    TCommConfigForm* f = OpenDialog();
    ASSERT_TRUE(f);
    // A different parity is chosen before cancelling, so an unchanged parEven shows that the
    // choice was discarded.
    f->ParityBox->SetItemIndex(1);
    f->CancelButton->Click();
  });
  Port->SetComDialog(true);
  KillTimer(timer);
  EXPECT_EQ(Port->Parity(), parEven) << "cancelled";
  EXPECT_FALSE(OpenDialog()) << "the dialog is freed";
}

TEST(ComPortNames, ProviderSubTypes) {
  // 7 falls in a gap between known codes and -1 is what a closed port reports; both give
  // "unknown", which differs from the "Unspecified" of code 0.
  const std::pair<int, const char*> cases[] = {
      {0, "Unspecified"},       {1, "RS-232 serial port"}, {6, "Modem device"},
      {7, "unknown"},           {33, "FAX device"},        {34, "Scanner device"},
      {258, "TCP/IP Telnet protocol"}, {259, "X.25 standards"}, {-1, "unknown"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(GetProviderSubTypeName(code), text) << code;
}

TEST(ComPortNames, RaiseCommErrorOnlyWhenShown) {
  EXPECT_NO_THROW(RaiseCommError("x", 5, false));
  try {
    RaiseCommError("Something", 13, true);
    FAIL();
  } catch (const ECommError& e) {
    // The text includes the trailing space after the bracket, and the code is available both in
    // the message and as a number.
    EXPECT_EQ(e.Message(), "Something (Error: 13) ");
    EXPECT_EQ(e.ErrorCode, 13);
  }
}

}  // namespace
}  // namespace korvan
