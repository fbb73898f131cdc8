// The serial component pack: TComPortN step by step over a pseudo-terminal pair, and the form
// components that refer to a port.
#include "classlib/components/registry.h"
#include "system/cport.h"
#include "tests/system/system_fixture.h"

namespace korvan {
namespace {

using test::PtyPair;

class CPortTest : public test::SerialTest {
 protected:
  // The component opens Path as its device, while Send and Receive act as the other end of the
  // line.
  PtyPair Pty;
};

TEST_F(CPortTest, WritesWaitsAndReadsAReplyInPieces) {
  TComPortN port(nullptr);
  port.SetPort(Pty.Path);
  port.FlowControl()->SetControlDTR(dtrEnable);
  port.FlowControl()->SetControlRTS(rtsEnable);
  port.Open();
  ASSERT_TRUE(port.Connected());
  EXPECT_EQ(port.WriteStr("AT\r\n"), 4);
  EXPECT_EQ(Pty.Receive(4), "AT\r\n");

  // The pause splits the reply, so the reader has to join pieces from separate events.
  std::thread modem([&] {
    Pty.Send("O");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pty.Send("K");
  });
  std::string reply;
  for (int round = 0; round < 20 && reply.find("OK") == std::string::npos; ++round) {
    // The set goes in as the events to wait for and comes back as those that happened, so it is
    // filled anew in each round. If it comes back without evRxChar, the wait of 2000 ms ran out
    // and the loop ends.
    TComEvents events{TComEvent::evRxChar};
    port.WaitForEvent(events, 2000);
    if (!events.Contains(TComEvent::evRxChar)) break;
    std::string s;
    port.ReadStr(s, port.InputCount());
    reply += s;
  }
  // A thread that is still joinable when destroyed would end the whole program.
  modem.join();
  EXPECT_EQ(reply, "OK");

  TComEvents events{TComEvent::evRxChar};
  const auto start = std::chrono::steady_clock::now();
  port.WaitForEvent(events, 100);
  // A timeout is reported as an empty set, not as an exception. The bound of 90 ms leaves some
  // slack below the 100 ms asked for.
  EXPECT_TRUE(events.Empty()) << "nothing came";
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
}

TEST_F(CPortTest, FailuresRaiseThePacksError) {
  TComPortN port(nullptr);
  port.SetPort("/nonexistent/ttyS7");
  try {
    port.Open();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unable to open com port /nonexistent/ttyS7 (Error: 2)");
    // ENOENT is the 2 shown in the message, so text and field carry the same system error.
    EXPECT_EQ(dynamic_cast<const EComPort&>(e).ErrorCode, ENOENT);
  }
  EXPECT_THROW(port.WriteStr("x"), EComPort) << "closed";
  EXPECT_THROW(port.InputCount(), EComPort);
}

TEST_F(CPortTest, FreeingClosesThePort) {
  {
    // The inner scope ends without a call to Close, so the destructor has to release the device
    // before the second component opens the same path.
    TComPortN port(nullptr);
    port.SetPort(Pty.Path);
    port.Open();
  }
  TComPortN again(nullptr);
  again.SetPort(Pty.Path);
  EXPECT_NO_THROW(again.Open());
}

TEST_F(CPortTest, FlowControlDrivesTheLines) {
  TComPortN port(nullptr);
  port.SetPort("/fake/n");
  port.FlowControl()->SetControlDTR(dtrEnable);
  port.Open();
  TFakeSerialDevice* fake = Fakes.Device("/fake/n");
  ASSERT_TRUE(fake);
  EXPECT_TRUE(fake->Dtr());
  EXPECT_FALSE(fake->Rts());
  // Settings made before Open take effect with it, while changes on an open port reach the lines
  // at once.
  port.FlowControl()->SetControlRTS(rtsEnable);
  EXPECT_TRUE(fake->Rts());
  port.FlowControl()->SetControlDTR(dtrDisable);
  EXPECT_FALSE(fake->Dtr());
}

TEST_F(CPortTest, PackComponentsAreRegisteredAndForgetAFreedPort) {
  for (const char* name : {"TComPortN", "TComDataPacket", "TComComboBox", "TComRadioGroup",
                           "TComLed", "TComTerminal", "TComPortT", "TComPort"})
    EXPECT_NO_THROW(FindClass(name)) << name;
  // Created on the heap so that it can die before the led and the packet, which must then drop
  // their pointers to it.
  auto* port = new TComPortN(nullptr);
  TComLed led(nullptr);
  TComDataPacket packet(nullptr);
  led.SetComPort(port);
  packet.SetComPort(port);
  EXPECT_EQ(led.ComPort(), port);
  delete port;
  EXPECT_EQ(led.ComPort(), nullptr);
  EXPECT_EQ(packet.ComPort(), nullptr);
}

TEST_F(CPortTest, ConnectionLedFollowsThePort) {
  TComPortN port(nullptr);
  port.SetPort(Pty.Path);
  TComLed led(nullptr);
  led.SetComPort(&port);
  EXPECT_FALSE(led.Lit());
  port.Open();
  EXPECT_TRUE(led.Lit());
  // The port is still open here; the led goes dark because it now shows CTS instead of the
  // connection.
  led.SetLedSignal(lsCTS);
  EXPECT_FALSE(led.Lit());
}

}  // namespace
}  // namespace korvan
