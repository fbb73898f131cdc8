// The four-port component TComPort with its port table pointed at fake devices.
#include <stdlib.h>

#include <memory>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "system/comports.h"
#include "tests/system/system_fixture.h"

namespace korvan {
namespace {

// The four port names come from environment variables that lead to fake device paths. Ports 1 and
// 2 exist and ports 3 and 4 are marked missing, so each test has both kinds at hand.
class FourPortTest : public test::SerialTest {
 protected:
  void SetUp() override {
    SerialTest::SetUp();
    for (int n = 1; n <= 4; ++n)
      setenv(("KORVAN_COM" + std::to_string(n)).c_str(), ("/fake/" + std::to_string(n)).c_str(), 1);
    // The missing devices must be marked before the component is created, because it probes
    // availability in its constructor.
    Fakes.SetMissing("/fake/3", true);
    Fakes.SetMissing("/fake/4", true);
    Ports = std::make_unique<TComPort>(nullptr);
  }
  // The component goes first, while the fakes and variables it was built on are still there. The
  // dialog handler is cleared because it lives outside the component and may hold references to a
  // finished test's locals.
  void TearDown() override {
    Ports.reset();
    SetCommConfigDialog(nullptr);
    for (int n = 1; n <= 4; ++n) unsetenv(("KORVAN_COM" + std::to_string(n)).c_str());
    SerialTest::TearDown();
  }
  // Gives null while the port is closed, so tests use it to check that a close really released the
  // device.
  TFakeSerialDevice* Fake(int n) { return Fakes.Device("/fake/" + std::to_string(n)); }

  std::unique_ptr<TComPort> Ports;
};

TEST_F(FourPortTest, ProbesThePortsAtCreation) {
  const bool avail[] = {true, true, false, false};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(Ports->ComAvail(n), avail[n - 1]) << n;
    EXPECT_FALSE(Ports->ComInUse(n)) << n;
  }
  // 5 and 0 lie just outside the valid range 1 to 4. Such a port number raises an error, whereas
  // an unknown port name only gives a failure value.
  EXPECT_THROW(Ports->ComAvail(5), EListError);
  EXPECT_THROW(Ports->SetBaudRate(0, 9600), EListError);
}

TEST_F(FourPortTest, NamesAndUnknownPorts) {
  // The lookup ignores case and gives 0 for a name outside the table, which cannot clash with a
  // real port number.
  EXPECT_EQ(Ports->GetPort("com2"), 2);
  EXPECT_EQ(Ports->GetPort("Com4"), 4);
  EXPECT_EQ(Ports->GetPort("COM5"), 0);
  EXPECT_EQ(Ports->GetPort(""), 0);
  COMSTAT stat;
  // Preset so that a failed read can be seen to leave the caller's string alone.
  std::string text = "kept";
  EXPECT_EQ(Ports->ReceiveStat("COM5"), 0);
  EXPECT_EQ(Ports->ComStatus("COM5", stat), -1);
  EXPECT_FALSE(Ports->OpenComPort("COM5"));
  EXPECT_EQ(Ports->TransmStr("COM5", "x"), -1);
  EXPECT_EQ(Ports->ReceiveStr("COM5", 4, text), 0);
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(Ports->OpenComPort("COM3")) << "not available";
}

TEST_F(FourPortTest, OpensOncePerPort) {
  EXPECT_TRUE(Ports->OpenComPort("COM1"));
  // The second open is refused although the name is spelled differently, since both spellings lead
  // to port 1. Being in use does not make a port unavailable.
  EXPECT_FALSE(Ports->OpenComPort("com1"));
  EXPECT_TRUE(Ports->ComInUse(1));
  EXPECT_TRUE(Ports->ComAvail(1));
  TFakeSerialDevice* fake = Fake(1);
  ASSERT_TRUE(fake);
  const DCB d = fake->Applied();
  EXPECT_EQ(d.BaudRate, 9600u);
  EXPECT_EQ(d.StopBits, TWOSTOPBITS);
  EXPECT_FALSE(fake->Dtr()) << "the default block switches DTR and RTS off";
  EXPECT_FALSE(fake->Rts());
  // Opening purges the device exactly once.
  EXPECT_EQ(fake->Purges(), (std::vector<std::uint32_t>{15}));
  Ports->CloseComPort("COM1");
  EXPECT_FALSE(Ports->ComInUse(1));
  EXPECT_FALSE(Fake(1));
  EXPECT_TRUE(Ports->OpenComPort("COM1"));
}

TEST_F(FourPortTest, RefusedControlBlockLeavesThePortClosed) {
  DCB d;
  Ports->GetDCB("COM2", d);
  // SetDCB stores this size without complaint. The device refuses it only when the port is opened,
  // and the open must then undo itself.
  d.ByteSize = 4;
  Ports->SetDCB("COM2", d);
  EXPECT_FALSE(Ports->OpenComPort("COM2"));
  EXPECT_FALSE(Ports->ComInUse(2));
  EXPECT_FALSE(Fake(2)) << "closed again, not leaked";
  EXPECT_TRUE(Ports->ComAvail(2));
}

TEST_F(FourPortTest, BaudRateAndBufferLimits) {
  // Rates from 75 to 115200 are kept, even an unusual one such as 115000. A rate outside falls
  // back to 75 on either side, so 115201 becomes 75 and not 115200.
  const std::pair<int, int> rates[] = {{115200, 115200}, {115000, 115000}, {75, 75},
                                       {74, 75},         {115201, 75},     {0, 75}};
  for (const auto& [write, read] : rates) {
    Ports->SetBaudRate(1, write);
    EXPECT_EQ(Ports->BaudRate(1), read) << write;
  }
  // Unlike the baud rate, the buffer length moves to the nearer limit: 100 rises to 255 and 20000
  // drops to 16000.
  Ports->SetBufferLen(100);
  EXPECT_EQ(Ports->BufferLen(), 255);
  Ports->SetBufferLen(20000);
  EXPECT_EQ(Ports->BufferLen(), 16000);
  // The flow control limits follow the buffer length in all four control blocks: 2000 gives 1600
  // and 1800, which is 80 and 90 percent of it.
  Ports->SetBufferLen(2000);
  for (const char* name : {"COM1", "COM2", "COM3", "COM4"}) {
    DCB d;
    Ports->GetDCB(name, d);
    EXPECT_EQ(d.XonLim, 1600) << name;
    EXPECT_EQ(d.XoffLim, 1800) << name;
  }
  // Set while the port is closed, the flag is kept in the control block and reaches the device
  // with the open.
  Ports->SetXOnOff(2, true);
  EXPECT_TRUE(Ports->XOnOff(2));
  ASSERT_TRUE(Ports->OpenComPort("COM2"));
  EXPECT_EQ(Fake(2)->Applied().Flags & (fOutX | fInX), fOutX | fInX);
}

TEST_F(FourPortTest, Transfers) {
  EXPECT_FALSE(Ports->TransmChr("COM1", 'a')) << "nothing can be sent on a closed port";
  ASSERT_TRUE(Ports->OpenComPort("COM1"));
  TFakeSerialDevice* fake = Fake(1);
  EXPECT_TRUE(Ports->TransmChr("COM1", 'a'));
  EXPECT_EQ(Ports->TransmStr("COM1", ""), 0);
  // Longer than the 255 bytes one read hands over below, to show that sending has no such limit.
  const std::string longText(600, 'z');
  EXPECT_EQ(Ports->TransmStr("COM1", longText), 600) << "a long text goes out whole";
  EXPECT_EQ(fake->Written(), "a" + longText);

  fake->Receive("abcd");
  std::string text;
  // The length is an upper bound: 10 are asked for, 4 are waiting, and the call returns with those
  // 4.
  EXPECT_EQ(Ports->ReceiveStr("COM1", 10, text), 4);
  EXPECT_EQ(text, "abcd");
  fake->Receive(std::string(300, 'q'));
  EXPECT_EQ(Ports->ReceiveStat("COM1"), 300);
  // A length of 0 asks for as much as one call can give, which is 255. The 300 waiting bytes
  // therefore take two reads, 255 and then 45.
  EXPECT_EQ(Ports->ReceiveStr("COM1", 0, text), 255);
  EXPECT_EQ(Ports->ReceiveStr("COM1", 0, text), 45);
  char c = 'x';
  EXPECT_FALSE(Ports->ReceiveCh("COM1", c));
  EXPECT_EQ(c, 'x');
  fake->Receive("k");
  EXPECT_TRUE(Ports->ReceiveCh("COM1", c));
  EXPECT_EQ(c, 'k');
}

TEST_F(FourPortTest, LinesAndStatus) {
  EXPECT_FALSE(Ports->ComSetDTR("COM1", true));
  ASSERT_TRUE(Ports->OpenComPort("COM1"));
  TFakeSerialDevice* fake = Fake(1);
  EXPECT_TRUE(Ports->ComSetDTR("COM1", true));
  EXPECT_TRUE(Ports->ComSetRTS("COM1", true));
  EXPECT_TRUE(fake->Dtr());
  EXPECT_TRUE(fake->Rts());
  // Only CTS is raised, so the DSR query below must not pick up the wrong line.
  fake->SetModemLines(MS_CTS_ON);
  EXPECT_TRUE(Ports->ComGetCTS("COM1"));
  EXPECT_FALSE(Ports->ComGetDSR("COM1"));
  // The damaged byte still enters the input queue, so the status shows one waiting byte beside the
  // error.
  fake->ReceiveParityError('e');
  COMSTAT stat;
  EXPECT_EQ(Ports->ComStatus("COM1", stat), static_cast<int>(CE_RXPARITY));
  EXPECT_EQ(stat.cbInQue, 1u);
  EXPECT_EQ(Ports->ComStatus("COM1", stat), 0) << "the status call clears the errors";
}

TEST_F(FourPortTest, ReceiveEventsArePolledOnTheTick) {
  std::vector<int> counts;
  Ports->OnCom1Rx = [&](TObject*, int n) { counts.push_back(n); };
  ASSERT_TRUE(Ports->OpenComPort("COM1"));
  Fake(1)->Receive("abc");
  test::FoundationTest::Ticks(2);
  EXPECT_EQ(counts, (std::vector<int>{3, 3})) << "raised on every tick while bytes wait";

  // Switching events off does not drop the waiting bytes, so switching them on again raises the
  // event with no new data.
  Ports->SetEventEna(1, false);
  test::FoundationTest::Ticks(2);
  EXPECT_EQ(counts.size(), 2u);
  Ports->SetEventEna(1, true);
  test::FoundationTest::Ticks(1);
  EXPECT_EQ(counts.size(), 3u);

  std::string text;
  Ports->ReceiveStr("COM1", 0, text);
  test::FoundationTest::Ticks(2);
  EXPECT_EQ(counts.size(), 3u) << "nothing waits";
}

TEST_F(FourPortTest, ResetAllPortsRestoresTheDefaults) {
  // Port 2 gets a rate other than the default, so that the reset has something to restore.
  Ports->SetBaudRate(2, 19200);
  ASSERT_TRUE(Ports->OpenComPort("COM1"));
  ASSERT_TRUE(Ports->OpenComPort("COM2"));
  Ports->ResetAllPorts();
  EXPECT_EQ(Ports->BaudRate(2), 9600);
  EXPECT_FALSE(Ports->ComInUse(1));
  EXPECT_FALSE(Ports->ComInUse(2));
  EXPECT_FALSE(Fake(1));
  EXPECT_TRUE(Ports->ComAvail(1));
  EXPECT_FALSE(Ports->ComAvail(3));
}

TEST_F(FourPortTest, DestructionClosesOpenPorts) {
  ASSERT_TRUE(Ports->OpenComPort("COM1"));
  // TearDown resets the pointer again, which does nothing on an empty one.
  Ports.reset();
  EXPECT_FALSE(Fake(1));
}

TEST_F(FourPortTest, PublishedSettingsRoundTrip) {
  Ports->SetName("ComPort1");
  // The settings are spread over different ports, so a value stored under the wrong port would
  // show up.
  Ports->SetBaudRate(2, 19200);
  Ports->SetXOnOff(3, true);
  Ports->SetEventEna(4, false);
  Ports->SetBufferLen(2000);
  const std::string text = WriteComponentToText(Ports.get());
  std::unique_ptr<TComponent> copy(ReadComponentFromText(text));
  auto* q = dynamic_cast<TComPort*>(copy.get());
  ASSERT_TRUE(q) << text;
  EXPECT_EQ(q->BaudRate(1), 9600);
  EXPECT_EQ(q->BaudRate(2), 19200);
  EXPECT_TRUE(q->XOnOff(3));
  EXPECT_FALSE(q->EventEna(4));
  EXPECT_EQ(q->BufferLen(), 2000);
  EXPECT_TRUE(q->ComAvail(1)) << "probed, not read";
  EXPECT_FALSE(q->ComAvail(3));
}

TEST_F(FourPortTest, SettingsDialogPerPort) {
  std::string name;
  bool shownDuring = false;
  // The handler stands in for the dialog. Returning true accepts its changes to the control block,
  // so the 4800 set here becomes the rate of port 2.
  SetCommConfigDialog([&](const std::string& Name, TComponent*, DCB& d) {
    name = Name;
    shownDuring = Ports->ComDialog(2);
    d.BaudRate = 4800;
    return true;
  });
  // The dialog runs inside this call. The property reads true only while the handler is running
  // and is false again on return.
  Ports->SetComDialog(2, true);
  EXPECT_EQ(name, "COM2");
  EXPECT_TRUE(shownDuring);
  EXPECT_FALSE(Ports->ComDialog(2));
  EXPECT_EQ(Ports->BaudRate(2), 4800);
  // Cleared so that the name left by port 2 cannot hide whether the handler ran for port 3.
  name.clear();
  Ports->SetComDialog(3, true);
  EXPECT_EQ(name, "") << "no dialog for a port that is not available";
}

}  // namespace
}  // namespace korvan
