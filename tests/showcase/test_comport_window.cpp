// The demo window of the four-port serial component over two pseudo-terminal pairs standing in
// for COM1 and COM2 (COM3 and COM4 absent): the port choice, sending and receiving, the error
// and status lists, the baud edits and the ports held open only while the window is active.
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "showcase/fcomport.h"
#include "tests/os/pty_pair.h"
#include "tests/showcase/system_fixture.h"

namespace korvan::test {
namespace {

// Copies the list box into a vector so that one EXPECT_EQ covers line count, order and text, and a
// failure prints the whole list. An empty box gives an empty vector.
std::vector<std::string> Lines(const TListBox* Box) {
  std::vector<std::string> l;
  for (int i = 0; i < Box->Items()->Count(); ++i) l.push_back(Box->Items()->Strings(i));
  return l;
}

class ComPortWindow : public SystemWindows {
 protected:
  void SetUp() override {
    SystemWindows::SetUp();
    // The variables must be set before Open, because the window probes which ports are available
    // while it is being created. Setting them later would leave COM1 and COM2 disabled.
    setenv("KORVAN_COM1", Com1.Path.c_str(), 1);
    setenv("KORVAN_COM2", Com2.Path.c_str(), 1);
    setenv("KORVAN_COM3", "/nonexistent/korvan-com3", 1);
    setenv("KORVAN_COM4", "/nonexistent/korvan-com4", 1);
    W = Open<TComPortDemo>();
  }
  void TearDown() override {
    // The windows go first, while the port variables are still set and the pseudo-terminals still
    // exist. The pairs are members, so they are destroyed after TearDown has returned.
    Host.reset();
    for (int n = 1; n <= 4; ++n) unsetenv(("KORVAN_COM" + std::to_string(n)).c_str());
    SystemWindows::TearDown();
  }
  // Polls the ports until Done holds or a second of real time passed (the pty's far end is
  // real I/O).
  template <class F>
  void PollUntil(F Done) {
    // The limit is two seconds on the steady clock, which changes of the system time don't affect.
    // Nothing reports a timeout, so callers have to check the awaited state again afterwards.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!Done() && std::chrono::steady_clock::now() < end) {
      // Both steps are needed: the tick lets the window poll its ports, and the short sleep gives
      // the pseudo-terminal real time to pass the bytes on.
      Ticks(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // As members these are built before SetUp reads their paths.
  PtyPair Com1, Com2;
  TComPortDemo* W = nullptr;
};

TEST_F(ComPortWindow, FormSettingsAndPortLook) {
  EXPECT_EQ(W->Caption(), "Schnittstellen-Demo ComPort");
  EXPECT_EQ(W->ClientWidth(), 376);
  EXPECT_EQ(W->ClientHeight(), 398);
  EXPECT_EQ(W->Chan1->Caption(), "Off");
  EXPECT_EQ(W->Chan2->Caption(), "Off");
  EXPECT_TRUE(W->XmitOff->Checked());
  EXPECT_TRUE(W->RcvOff->Checked());
  EXPECT_EQ(W->ComPort->BufferLen(), 1000);
  // This is the text before any port has been used. Once a send has run, the list is replaced by
  // the lines of ComErrorLines, which gives a plain "Ok" without this heading.
  EXPECT_EQ(Lines(W->ErrBox1), (std::vector<std::string>{"Errors", "Ok"}));
  EXPECT_EQ(Lines(W->Chan1Stat), (std::vector<std::string>{"Status"}));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(W->BaudEdit[n - 1]->Text(), "9600") << n;
    EXPECT_FALSE(W->XOnOffBox[n - 1]->Checked()) << n;
  }
  // Shown: the available ports turn green and usable, the absent ones stay grey and disabled.
  for (int n = 1; n <= 4; ++n) {
    // The port number n runs from 1 while the arrays start at 0, hence the n - 1. Ports 1 and 2
    // have a pseudo-terminal behind them, 3 and 4 a path that doesn't exist.
    const bool there = n <= 2;
    for (TLedCheck* b : {W->ComDlg[n - 1], W->XmitP[n - 1], W->RcvP[n - 1]}) {
      EXPECT_EQ(b->Enabled(), there) << b->Name();
      EXPECT_EQ(b->CaptionCol(), there ? static_cast<TColor>(0x008000) : clGray) << b->Name();
      EXPECT_EQ(b->LedCol(), there ? static_cast<TColor>(0x00FF00) : clRed) << b->Name();
    }
  }
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ComPortWindow, OnePortServesOneChannel) {
  ClickOn(W->XmitP[0]);
  EXPECT_EQ(W->Chan1->Caption(), "COM1");
  EXPECT_TRUE(W->ComPort->ComInUse(1));
  EXPECT_FALSE(W->RcvP[0]->Enabled()) << "COM 1 under \"RCV Port\" is taken";
  EXPECT_TRUE(W->RcvP[1]->Enabled());
  // Choosing another port must close the old one as well as change the label: COM1 is free again
  // and its receive button usable, while COM2 is now the one blocked for channel 2.
  ClickOn(W->XmitP[1]);
  EXPECT_EQ(W->Chan1->Caption(), "COM2");
  EXPECT_FALSE(W->ComPort->ComInUse(1));
  EXPECT_TRUE(W->RcvP[0]->Enabled()) << "given back when channel 1 moved on";
  EXPECT_FALSE(W->RcvP[1]->Enabled());
  ClickOn(W->XmitOff);
  EXPECT_EQ(W->Chan1->Caption(), "Off");
  EXPECT_FALSE(W->ComPort->ComInUse(2));
  EXPECT_TRUE(W->RcvP[1]->Enabled());
}

TEST_F(ComPortWindow, TypedBytesReachThePeerAndPeerBytesShow) {
  ClickOn(W->XmitP[0]);
  ClickOn(W->RcvP[1]);
  // The rest of the test depends on channel 2 holding COM2, so a failure ends it here.
  ASSERT_EQ(W->Chan2->Caption(), "COM2");
  EXPECT_FALSE(W->XmitP[1]->Enabled());
  // The click gives the edit the keyboard focus; Type has no target of its own.
  ClickOn(W->TxEdit1);
  Host->Type("Hi");
  Host->Process();
  EXPECT_EQ(Com1.Receive(2), "Hi") << "typed characters go out of channel 1's port";
  EXPECT_EQ(Lines(W->ErrBox1), (std::vector<std::string>{"Ok"}));

  Com2.Send("yo");
  // The two bytes may arrive in separate polls, so the wait is for the length and the text is
  // compared afterwards. Waiting for any text at all could stop after "y".
  PollUntil([&] { return W->RxEdit2->Text().size() >= 2; });
  EXPECT_EQ(W->RxEdit2->Text(), "yo") << "what arrives at COM2 shows in channel 2";
  EXPECT_EQ(W->RxEdit1->Text(), "");
  const std::vector<std::string> stat = Lines(W->Chan2Stat);
  // An assertion, because the indexed reads below would run past the end of a shorter list. "Rx:
  // 0" then means that the window has already taken both bytes out of the receive queue.
  ASSERT_EQ(stat.size(), 5u);
  EXPECT_EQ(stat[0], "Status");
  EXPECT_EQ(stat[1], "Rx: 0");
  EXPECT_EQ(stat[3], "no XOFFHOLD");
  EXPECT_EQ(stat[4], "no XOFFSENT");

  // The port chosen for transmission also receives: a byte from COM1's far end has to show in
  // channel 1, not in channel 2.
  Com1.Send("A");
  PollUntil([&] { return !W->RxEdit1->Text().empty(); });
  EXPECT_EQ(W->RxEdit1->Text(), "A") << "COM1 is channel 1's port";
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ComPortWindow, TypingWithNoPortTellsNotOpen) {
  const int before = Beeps();
  ClickOn(W->TxEdit2);
  Host->Type("x");
  Host->Process();
  EXPECT_EQ(Lines(W->ErrBox2), (std::vector<std::string>{"Error", "not open"}));
  // Beeps are compared with the count taken before typing, so earlier ones don't matter. The
  // assertion also guarantees that back() below has an element to read.
  ASSERT_EQ(Beeps(), before + 1);
  EXPECT_EQ(ScriptedDialogs()->Beeps().back(), 16u) << "the hand beep of a failed send";
}

TEST_F(ComPortWindow, APortThatDoesNotOpenIsToldAtOnce) {
  // The path is read again when the port is opened. Changing it after SetUp therefore leaves the
  // button enabled but makes the open fail.
  setenv("KORVAN_COM1", "/nonexistent/gone", 1);
  // Still listed as available from the probe at the window's creation.
  ClickOn(W->XmitP[0]);
  EXPECT_EQ(W->Chan1->Caption(), "COM1") << "the label keeps the chosen port";
  EXPECT_EQ(Lines(W->ErrBox1), (std::vector<std::string>{"Error", "not open"}));
}

TEST_F(ComPortWindow, BaudEditsTakeRatesInRange) {
  // The limits 75 and 65000 are themselves accepted. The order of the rows matters: 19200 is the
  // last valid rate, so each rejected entry after it, the empty one included, must leave 19200 in
  // place.
  struct Case { const char* text; int rate; bool beep; } cases[] = {
      {"75", 75, false}, {"65000", 65000, false}, {"19200", 19200, false},
      {"74", 19200, true}, {"65001", 19200, true}, {"99999", 19200, true}, {"", 19200, true}};
  for (const Case& c : cases) {
    const int before = Beeps();
    // The rate is taken over when the edit loses the focus. Each round therefore enters the field,
    // sets the text and moves on to TxEdit1; without the first step there would be no exit to
    // react to.
    W->BaudEdit[1]->SetFocus();
    W->BaudEdit[1]->SetText(c.text);
    W->TxEdit1->SetFocus();
    Host->Process();
    EXPECT_EQ(W->ComPort->BaudRate(2), c.rate) << c.text;
    EXPECT_EQ(Beeps(), before + (c.beep ? 1 : 0)) << c.text;
    if (c.beep) {
      EXPECT_EQ(ScriptedDialogs()->Beeps().back(), 1u);
      EXPECT_EQ(W->BaudEdit[1]->Text(), "19200") << "the field shows the kept rate again";
    }
  }
  EXPECT_EQ(W->ComPort->BaudRate(1), 9600) << "the other ports keep theirs";
  // This box belongs to COM3, which is absent: the setting is stored even for a port that can't be
  // opened.
  ClickOn(W->XOnOffBox[2]);
  EXPECT_TRUE(W->ComPort->XOnOff(3));
}

TEST_F(ComPortWindow, PortsAreOpenOnlyWhileActive) {
  ClickOn(W->XmitP[0]);
  ClickOn(W->RcvP[1]);
  // The handlers are called directly in place of a real change of the active window. Deactivating
  // closes both ports but keeps the choice, from which FormActivate opens them again.
  W->FormDeactivate(W);
  EXPECT_FALSE(W->ComPort->ComInUse(1));
  EXPECT_FALSE(W->ComPort->ComInUse(2));
  EXPECT_EQ(W->Chan1->Caption(), "COM1") << "the labels keep their ports";
  W->FormActivate(W);
  EXPECT_TRUE(W->ComPort->ComInUse(1));
  EXPECT_TRUE(W->ComPort->ComInUse(2));
  // W is still read after closing, so Close must leave the form object alive.
  W->Close();
  Host->Process();
  EXPECT_FALSE(W->ComPort->ComInUse(1));
  EXPECT_FALSE(W->ComPort->ComInUse(2));
}

TEST_F(SystemWindows, ComPortInfoWindowDescribesTheComponent) {
  TComPortHelp* h = Open<TComPortHelp>();
  EXPECT_EQ(h->Caption(), "ComPort Info");
  EXPECT_EQ(h->FormStyle(), fsStayOnTop);
  EXPECT_EQ(h->ClientWidth(), 411);
  EXPECT_EQ(h->ClientHeight(), 292);
  EXPECT_TRUE(h->Memo->ReadOnly());
  // The text is fetched once and searched for each routine name, so a name missing from the
  // description is reported by itself.
  const std::string text = h->Memo->Lines()->Text();
  for (const char* routine : {"CheckPorts", "ComPortOk", "ComStatus", "OpenComPort", "TransmChr", "TransmStr",
                              "ReceiveCh", "ReceiveStr", "ReceiveStat", "CloseComPort", "ResetAllPorts", "GetDCB",
                              "SetDCB", "ComSetDTR", "ComSetRTS", "ComGetDSR", "ComGetCTS", "FlushComRx", "FlushComTx"})
    EXPECT_NE(text.find(routine), std::string::npos) << routine;
  korvan::testing::DumpImage(Host->Image());
}

TEST(ComPortLists, ErrorLines) {
  using V = std::vector<std::string>;
  // The lines follow a fixed order, not that of the bits: 0x12 is 0x02 (overrun) plus 0x10
  // (break), yet BREAK comes first. The hold flags run upwards from bit 0, so 0x41 gives CtsHold
  // (0x01) and Txim (0x40). With status 0 and a flag set, neither "Ok" nor "Error" appears.
  struct Case { int status; std::uint32_t flags; V lines; } cases[] = {
      {-1, 0, {"Error", "not open"}},
      {0, 0, {"Ok"}},
      {0x12, 0, {"Error", "BREAK", "OVER"}},
      {0xFFFF, 0, {"Error", "BREAK", "SELECT", "FRAME", "LPT", "MODE", "PAPER", "OVER", "TIME", "RXOVER", "PARITY", "TXFULL"}},
      {0, 0x4, {"RlsdHold"}},
      {0, 0x41, {"CtsHold", "Txim"}},
      {0, 0x7F, {"CtsHold", "DsrHold", "RlsdHold", "XoffHold", "XoffSent", "Eof", "Txim"}}};
  for (const Case& c : cases) EXPECT_EQ(ComErrorLines(c.status, c.flags), c.lines) << c.status << " " << c.flags;
  // The transmit count is not set here, so the expected "Tx: 0" relies on COMSTAT starting out
  // zeroed.
  COMSTAT s;
  s.cbInQue = 3;
  s.Flags = 0x8;
  EXPECT_EQ(ComStatusLines(s), (V{"Status", "Rx: 3", "Tx: 0", "XOFFHOLD", "no XOFFSENT"}));
  // The assignment replaces 0x8, so the XOFFSENT line is tested with the hold bit cleared.
  s.Flags = 0x10;
  EXPECT_EQ(ComStatusLines(s)[4], "XOFFSENT");
}

}  // namespace
}  // namespace korvan::test
