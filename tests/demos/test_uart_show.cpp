// uart_show loaded headless from its form resource, COM1 and COM2 pointed at pseudo-terminal
// pairs (the test plays the far ends): typed keys reach the peer, the peer's bytes reach the
// receiver line on the GUI thread, failing opens, the switch between the ports, the settings
// dialog only while closed, and RTS and DTR on a fake device (a pseudo-terminal has no modem
// lines).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "demos/uart_show/uartmain.h"
#include "os/serial_fake.h"
#include "tests/demos/demo_fixture.h"
#include "tests/os/pty_pair.h"

namespace korvan::test {
namespace {

using demo::uart::TMainForm;
using korvan::testing::DumpImage;
using Clock = std::chrono::steady_clock;

// Waits in real time (the port's thread runs on it) without running the message loop.
bool WaitFor(const std::function<bool()>& Done, int Ms = 2000) {
  const auto end = Clock::now() + std::chrono::milliseconds(Ms);
  while (!Done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A peer that sends 'z' without a pause, faster than 57600 baud carry (8000 a second, never
// silent for as long as a read waits), until stopped.
class Flood {
 public:
  explicit Flood(const PtyPair& Pty)
      : FThread([this, fd = Pty.Master()] {
          const std::string chunk(16, 'z');
          while (!FStop) {
            [[maybe_unused]] const ssize_t n = ::write(fd, chunk.data(), chunk.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
        }) {}
  ~Flood() { Stop(); }
  void Stop() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
  }

 private:
  std::atomic<bool> FStop{false};
  std::thread FThread;
};

class UartShowTest : public DemoProgramTest<TMainForm> {
 protected:
  bool WithAboutBox() const override { return false; }
  void SetUp() override {
    DemoProgramTest::SetUp();
    Point("KORVAN_COM1", Pty1.Path);
    Point("KORVAN_COM2", Pty2.Path);
  }
  void TearDown() override {
    DemoProgramTest::TearDown();
    unsetenv("KORVAN_COM1");
    unsetenv("KORVAN_COM2");
    SetCommConfigDialog(nullptr);
  }
  static void Point(const char* Port, const std::string& Path) { setenv(Port, Path.c_str(), 1); }
  TMainForm* Main() {
    return Opened(demo::uart::MainForm);
  }
  void TypeKeys(const std::string& Keys) {
    ClickOn(Main()->TxDisplay);
    Host->Type(Keys);
    Host->Process();
  }
  // Whether another program could take the device now (the demo let it go).
  static bool Free(const std::string& Path) {
    TComPortT other(nullptr);
    other.SetComName(Path);
    return other.OpenComPort() == 0;
  }
  // Runs the loop until the receiver line holds Want (the port's thread needs real time).
  bool Received(const std::string& Want) {
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (Main()->RxDisplay->Text() != Want && Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Host->Process();
    }
    return Main()->RxDisplay->Text() == Want;
  }

  PtyPair Pty1, Pty2;
};

TEST_F(UartShowTest, FormHoldsThePortTheLinesAndTheButtons) {
  TMainForm* f = Main();
  EXPECT_EQ(f->Caption(), "Korvan ComPort Test");
  EXPECT_EQ(f->BorderStyle(), bsDialog);
  EXPECT_EQ(f->ClientWidth(), 402);
  EXPECT_EQ(f->ClientHeight(), 224);
  EXPECT_EQ(f->Position(), poScreenCenter);
  TComPortT* p = f->ComPortT;
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->ShowErrors());
  EXPECT_EQ(p->ComName(), "Com1");
  EXPECT_EQ(p->Events(), TCommEventType{evRxChar});
  EXPECT_EQ(p->BaudRate(), bd57600);
  EXPECT_EQ(p->FlowControl(), fcNone);
  EXPECT_TRUE(p->OnRxChar);
  EXPECT_FALSE(p->ComOk()) << "nothing opens before a port button";
  EXPECT_FALSE(f->TxDisplay->ReadOnly());
  EXPECT_EQ(f->TxDisplay->ColTxtBack(), clWhite);
  EXPECT_EQ(f->TxDisplay->TextBevel(), bvLowered);
  EXPECT_TRUE(f->RxDisplay->ReadOnly());
  EXPECT_EQ(f->TxLabel->Caption(), "Keyboard input --> Tx");
  EXPECT_EQ(f->RxLabel->Caption(), "Receiver");
  EXPECT_LT(f->TxLabel->Top(), f->TxDisplay->Top());
  EXPECT_LT(f->RxLabel->Top(), f->RxDisplay->Top());
  EXPECT_EQ(f->ComLabel->Caption(), "COM1");
  EXPECT_EQ(f->Com1Btn->Caption(), "COM1");
  EXPECT_EQ(f->Com2Btn->Caption(), "COM2");
  EXPECT_EQ(f->CloseComBtn->Caption(), "close COM");
  EXPECT_EQ(f->SetupBtn->Caption(), "Setup");
  struct {
    TBevel3D* Button;
    const char* Up;
    const char* Down;
  } lines[] = {{f->RTSbtn, "RTS off", "RTS on"}, {f->DTRbtn, "DTR off", "DTR on"}};
  for (const auto& l : lines) {
    ASSERT_NE(l.Button, nullptr) << l.Up;
    EXPECT_EQ(l.Button->ButtonStyle(), tsPushPull) << l.Up;
    EXPECT_EQ(l.Button->Caption(), l.Up);
    EXPECT_EQ(l.Button->Caption1(), l.Down);
    EXPECT_FALSE(l.Button->Down()) << l.Up;
  }
  for (TMultiBmp* m : {f->Line1, f->Line2}) {
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Visible());
    EXPECT_TRUE(m->BlinkOn());
    EXPECT_EQ(m->GlyphNums(), TMainForm::kMarkFrames);
    EXPECT_EQ(m->GetGlyph()->Width(), TMainForm::kMarkFrames * TMainForm::kMarkSize);
  }
  EXPECT_LT(std::abs(f->Line1->Top() - f->Com1Btn->Top()), 4) << "each mark stands by its button";
  EXPECT_LT(std::abs(f->Line2->Top() - f->Com2Btn->Top()), 4);
  EXPECT_EQ(f->BitBtn1->Kind(), bkClose);
  EXPECT_EQ(f->BitBtn1->Caption(), "Schließen");
}

TEST_F(UartShowTest, TypedKeysReachThePeer) {
  TMainForm* f = Main();
  ClickOn(f->Com1Btn);
  ASSERT_TRUE(f->ComPortT->ComOk());
  EXPECT_EQ(f->ComPortT->ComName(), "COM1");
  EXPECT_TRUE(f->Line1->Visible());
  EXPECT_FALSE(f->Line2->Visible());
  EXPECT_EQ(f->ComLabel->Font()->Color(), clBlack);
  EXPECT_EQ(f->ComPortT->BaudRate(), bd57600);
  TypeKeys("Hi 7\r");
  EXPECT_EQ(Pty1.Receive(5), "Hi 7\r");
  EXPECT_EQ(f->TxDisplay->Text(), "Hi 7\r");
  EXPECT_TRUE(Dialogs().Beeps().empty());
  Run(700);
  DumpImage(Host->Image(), "com1-open");
}

TEST_F(UartShowTest, ThePeersBytesReachTheReceiverOnTheGuiThread) {
  TMainForm* f = Main();
  ClickOn(f->Com1Btn);
  Pty1.Send("xyz");
  // The port's thread has taken them; the receiver line shows nothing until the GUI thread
  // runs its messages.
  ASSERT_TRUE(WaitFor([&] { return f->PendingRx() == 3; }));
  EXPECT_EQ(f->RxDisplay->Text(), "");
  Host->Process();
  EXPECT_EQ(f->RxDisplay->Text(), "xyz");
  EXPECT_EQ(f->PendingRx(), 0u);
  // A long run in many pieces keeps its order; the line keeps the newest 254.
  std::string run;
  for (int i = 0; i < 600; ++i) run += static_cast<char>('a' + i % 26);
  for (std::size_t i = 0; i < run.size(); i += 50) Pty1.Send(run.substr(i, 50));
  const std::string all = "xyz" + run;
  EXPECT_TRUE(Received(all.substr(all.size() - TFiFo::kMaxChars)));
  // Characters long after the last ones come as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Pty1.Send("!");
  EXPECT_TRUE(Received(all.substr(all.size() - TFiFo::kMaxChars + 1) + "!"));
  Run(700);
  DumpImage(Host->Image(), "received");
}

TEST_F(UartShowTest, ClosedPortBeepsForEveryKey) {
  TMainForm* f = Main();
  TypeKeys("abc");
  EXPECT_EQ(Beeps(MB_OK), 3);
  EXPECT_EQ(f->TxDisplay->Text(), "abc") << "the line still shows what was typed";
  // Open, then closed again: the same.
  ClickOn(f->Com1Btn);
  TypeKeys("d");
  EXPECT_EQ(Beeps(MB_OK), 3);
  ClickOn(f->CloseComBtn);
  TypeKeys("ef");
  EXPECT_EQ(Beeps(MB_OK), 5);
  EXPECT_EQ(Pty1.Receive(10, 200), "d");
}

TEST_F(UartShowTest, CloseComHidesTheMarksAndGreysTheLabel) {
  TMainForm* f = Main();
  for (TButton* b : {f->Com1Btn, f->Com2Btn}) {
    ClickOn(b);
    ASSERT_TRUE(f->ComPortT->ComOk());
    ClickOn(f->CloseComBtn);
    EXPECT_FALSE(f->ComPortT->ComOk());
    EXPECT_FALSE(f->Line1->Visible());
    EXPECT_FALSE(f->Line2->Visible());
    EXPECT_EQ(f->ComLabel->Font()->Color(), clGray);
  }
  EXPECT_TRUE(Free(Pty1.Path));
  EXPECT_TRUE(Free(Pty2.Path));
  // Closing a closed port changes nothing.
  ClickOn(f->CloseComBtn);
  EXPECT_FALSE(f->ComPortT->ComOk());
  EXPECT_TRUE(Dialogs().Beeps().empty());
}

TEST_F(UartShowTest, OpeningTheOtherPortClosesTheFirst) {
  TMainForm* f = Main();
  ClickOn(f->Com1Btn);
  ClickOn(f->Com2Btn);
  EXPECT_EQ(f->ComPortT->ComName(), "COM2");
  EXPECT_EQ(f->ComLabel->Caption(), "COM2");
  EXPECT_EQ(f->ComLabel->Font()->Color(), clBlack);
  EXPECT_FALSE(f->Line1->Visible());
  EXPECT_TRUE(f->Line2->Visible());
  EXPECT_TRUE(Free(Pty1.Path)) << "COM1 was let go";
  EXPECT_FALSE(Free(Pty2.Path)) << "COM2 is held";
  TypeKeys("q");
  EXPECT_EQ(Pty2.Receive(1), "q");
  EXPECT_EQ(Pty1.Receive(1, 100), "");
  Pty2.Send("r");
  EXPECT_TRUE(Received("r"));
  // And back.
  ClickOn(f->Com1Btn);
  EXPECT_TRUE(f->Line1->Visible());
  EXPECT_FALSE(f->Line2->Visible());
  EXPECT_EQ(f->ComLabel->Caption(), "COM1");
  EXPECT_TRUE(Free(Pty2.Path));
}

TEST_F(UartShowTest, AFailingOpenBeepsAndGreysTheLabel) {
  TMainForm* f = Main();
  Point("KORVAN_COM2", "/nonexistent/ttyK");
  ClickOn(f->Com1Btn);
  ClickOn(f->Com2Btn);
  EXPECT_EQ(Beeps(MB_ICONERROR), 1);
  EXPECT_FALSE(f->ComPortT->ComOk());
  EXPECT_EQ(f->ComLabel->Caption(), "COM2");
  EXPECT_EQ(f->ComLabel->Font()->Color(), clGray);
  EXPECT_FALSE(f->Line1->Visible());
  EXPECT_FALSE(f->Line2->Visible());
  EXPECT_TRUE(Free(Pty1.Path)) << "the first port was closed before the attempt";
  // A port held by another program fails the same way.
  TComPortT holder(nullptr);
  holder.SetComName(Pty1.Path);
  ASSERT_EQ(holder.OpenComPort(), 0);
  ClickOn(f->Com1Btn);
  EXPECT_EQ(Beeps(MB_ICONERROR), 2);
  EXPECT_FALSE(f->Line1->Visible());
  EXPECT_EQ(f->ComLabel->Font()->Color(), clGray);
  Run(300);
  DumpImage(Host->Image(), "open-failed");
}

TEST_F(UartShowTest, SetupShowsTheDialogOnlyWhileClosed) {
  TMainForm* f = Main();
  int calls = 0;
  std::string name;
  SetCommConfigDialog([&](const std::string& Name, TComponent*, DCB& d) {
    ++calls;
    name = Name;
    EXPECT_EQ(d.BaudRate, 57600u);
    d.BaudRate = 19200;
    return true;
  });
  ClickOn(f->Com2Btn);
  ClickOn(f->SetupBtn);
  EXPECT_EQ(calls, 0) << "no dialog while the port is open";
  ClickOn(f->CloseComBtn);
  ClickOn(f->SetupBtn);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(name, "COM2");
  EXPECT_EQ(f->ComPortT->BaudRate(), bd19200);
  ClickOn(f->Com2Btn);
  const termios t = Pty2.Attr();
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200)) << "the next opening uses the settings";
}

TEST_F(UartShowTest, ClosingLetsGoWhileThePeerKeepsSending) {
  TMainForm* f = Main();
  ClickOn(f->Com1Btn);
  Flood peer(Pty1);
  ASSERT_TRUE(WaitFor([&] { return f->PendingRx() > 0; }));
  const auto start = Clock::now();
  ClickOn(f->CloseComBtn);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  peer.Stop();
  EXPECT_FALSE(f->ComPortT->ComOk());
  EXPECT_LT(seconds, 1.0);
  Host->Process();
  EXPECT_EQ(f->PendingRx(), 0u);
  EXPECT_EQ(f->RxDisplay->Text().find_first_not_of('z'), std::string::npos);
}

// ---- RTS and DTR on a fake device, which keeps the modem lines a pseudo-terminal lacks.

class UartShowLinesTest : public UartShowTest {
 protected:
  void SetUp() override {
    UartShowTest::SetUp();
    Point("KORVAN_COM1", "/fake/com1");
  }
  TFakeSerialDevice* Device() { return Fakes.Device("/fake/com1"); }
  TFakeSerialPorts Fakes;
};

struct TLineCase {
  const char* Name;
  TBevel3D* TMainForm::*Button;
  bool (TFakeSerialDevice::*Line)();
};
const TLineCase kLines[] = {{"RTS", &TMainForm::RTSbtn, &TFakeSerialDevice::Rts},
                            {"DTR", &TMainForm::DTRbtn, &TFakeSerialDevice::Dtr}};

TEST_F(UartShowLinesTest, EachPressSwitchesTheLineTheButtonNames) {
  TMainForm* f = Main();
  ClickOn(f->Com1Btn);
  ASSERT_NE(Device(), nullptr);
  for (const TLineCase& c : kLines) {
    TBevel3D* b = f->*c.Button;
    EXPECT_TRUE((Device()->*c.Line)()) << c.Name << " is on after the opening";
    ClickOn(b);
    EXPECT_TRUE(b->Down()) << c.Name;
    EXPECT_FALSE((Device()->*c.Line)()) << c.Name << " cleared by the first press";
    ClickOn(b);
    EXPECT_FALSE(b->Down()) << c.Name;
    EXPECT_TRUE((Device()->*c.Line)()) << c.Name << " set again by the second";
  }
  ClickOn(f->RTSbtn);
  EXPECT_FALSE(Device()->Rts());
  EXPECT_TRUE(Device()->Dtr()) << "the buttons switch one line each";
  Run(300);
  DumpImage(Host->Image(), "rts-cleared");
}

TEST_F(UartShowLinesTest, ALineFollowsItsButtonAfterTheNextOpening) {
  TMainForm* f = Main();
  for (const TLineCase& c : kLines) {
    TBevel3D* b = f->*c.Button;
    ClickOn(f->Com1Btn);
    ClickOn(b);  // down: the line cleared
    ClickOn(f->CloseComBtn);
    EXPECT_TRUE(b->Down()) << c.Name << " keeps its state over the close";
    ClickOn(f->Com1Btn);
    ASSERT_NE(Device(), nullptr);
    EXPECT_FALSE((Device()->*c.Line)()) << c.Name << " stays as the button shows";
    ClickOn(b);
    EXPECT_TRUE((Device()->*c.Line)()) << c.Name;
    // A press while closed only moves the button; the next opening applies it.
    ClickOn(f->CloseComBtn);
    ClickOn(b);
    EXPECT_TRUE(b->Down()) << c.Name;
    ClickOn(f->Com1Btn);
    EXPECT_FALSE((Device()->*c.Line)()) << c.Name;
    ClickOn(b);
    ClickOn(f->CloseComBtn);
  }
  // Both buttons up: a fresh opening leaves both lines on.
  ClickOn(f->Com1Btn);
  EXPECT_TRUE(Device()->Rts());
  EXPECT_TRUE(Device()->Dtr());
}

TEST_F(UartShowTest, TheCloseButtonClosesTheWindowAndFreeingItLetsThePortGo) {
  TMainForm* f = Main();
  ClickOn(f->Com1Btn);
  ClickOn(f->BitBtn1);
  EXPECT_FALSE(f->Visible());
  // Freed while the peer keeps sending: the receive handler lets go, the port closes.
  Flood peer(Pty1);
  ASSERT_TRUE(WaitFor([&] { return f->PendingRx() > 0; }));
  const auto start = Clock::now();
  Host.reset();
  demo::uart::MainForm = nullptr;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  peer.Stop();
  EXPECT_LT(seconds, 1.0);
  EXPECT_TRUE(Free(Pty1.Path));
}

}  // namespace
}  // namespace korvan::test
