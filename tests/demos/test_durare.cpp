// Durare loaded headless from its form resources with a tray of the test's own: the stored
// windows, the start in the tray, the setup of an alarm, the alarm on the manual clock bringing
// the window to the front and the double click taking it back, the tray's and the window's
// buttons, and the hand-over to a first instance running in another process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/rtl/sysutils.h"
#include "demos/durare/weckmain.h"
#include "tests/demos/demo_fixture.h"
#include "tests/support/instance_peer.h"

namespace korvan::test {
namespace {

namespace durare = demo::durare;
using demo::durare::TSetup;
using demo::durare::TWeckMain;
using demo::durare::WeckMain;
using korvan::testing::DumpImage;
using korvan::testing::ExitOf;
using korvan::testing::StartFirstInstance;
using korvan::testing::StartSecondInstance;

constexpr const char* kTitle = "Z-VOR Alarm clock";

// The desktop's tray as the test sees it: whether it takes icons, what it shows, and the
// presses on the icon.
class TestTray : public TTrayArea {
 public:
  bool Available() const override { return Takes; }
  bool Notify(UINT Message, const TNotifyIconData& Data, std::function<void(LPARAM)> Deliver) override {
    if (!Takes) return false;
    if (Message == NIM_ADD) Press = Deliver;
    if (Message == NIM_DELETE) Press = nullptr;
    Showing = Message != NIM_DELETE;
    Tip = Data.Tip;
    return true;
  }
  bool Takes = true;
  bool Showing = false;
  std::string Tip;
  std::function<void(LPARAM)> Press;
};

class DurareTest : public DemoProgramTest<TWeckMain> {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/durare-XXXXXX";
    RunDir = mkdtemp(folder);
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) OldRunDir = old;
    setenv("XDG_RUNTIME_DIR", RunDir.c_str(), 1);
    SetTrayArea(&Tray);
    DemoProgramTest::SetUp();
    Application->SetTitle(kTitle);
    // 07:30:10 on the wall clock, moving with the manual clock.
    const TDateTime start = EncodeDate(2026, 12, 27) + EncodeTime(7, 30, 10, 0);
    const std::int64_t at = ClockMs();
    SetNowFunction([start, at] { return start + double(ClockMs() - at) / MSecsPerDay; });
  }
  void TearDown() override {
    delete durare::Setup;
    durare::Setup = nullptr;
    DemoProgramTest::TearDown();
    SetNowFunction(nullptr);
    SetTrayArea(nullptr);
    Application->SetTitle("");
    Application->SetShowMainForm(true);
    Application->ResetTerminated();
    if (OldRunDir.empty()) unsetenv("XDG_RUNTIME_DIR");
    else setenv("XDG_RUNTIME_DIR", OldRunDir.c_str(), 1);
    std::filesystem::remove_all(RunDir);
  }
  bool WithAboutBox() const override { return false; }
  // The setup dialog is answered by the tests themselves.
  std::vector<TForm*> ModalForms() override { return {}; }

  // The windows as the program block makes them, and its start in the tray.
  TWeckMain* Start() {
    Open(WeckMain);
    durare::Setup = new TSetup(Application);
    durare::Setup->AfterConstruction();
    WeckMain->StartInTray();
    Host->Process();
    return WeckMain;
  }
  void DoubleClickClock() {
    AdvanceTime(1000);
    Host->DoubleClick(WeckMain->Durare1, 160, 170);
    Host->Process();
  }
  // The setup dialog through a double click on the clock: what it showed, then the alarm
  // switch as given and OK.
  struct TShownSetup {
    bool Visible = false;
    bool Checked = true;
    int Hour = -1, Min = -1;
  };
  TShownSetup SetAlarm(int Hour, int Min, bool On) {
    TShownSetup shown;
    At(0, [&] {
      shown = {durare::Setup->Visible(), durare::Setup->CheckBox1->Checked(), durare::Setup->SpinEdit1->Value(), durare::Setup->SpinEdit2->Value()};
      DumpImage(durare::Setup->ComposedImage(), "setup");
      durare::Setup->SpinEdit1->SetValue(Hour);
      durare::Setup->SpinEdit2->SetValue(Min);
      durare::Setup->CheckBox1->SetChecked(On);
      durare::Setup->OkBtn->Click();
    });
    DoubleClickClock();
    return shown;
  }
  void ShowFromTray() {
    ASSERT_TRUE(Tray.Press);
    Tray.Press(WM_LBUTTONDBLCLK);
    Host->Process();
  }

  TestTray Tray;
  std::string RunDir, OldRunDir;
};

TEST_F(DurareTest, WindowsHoldTheirSettings) {
  TWeckMain* w = Start();
  EXPECT_EQ(w->Caption(), "Z-VOR Durare");
  EXPECT_EQ(w->BorderStyle(), bsNone);
  EXPECT_EQ(w->BorderIcons().Bits(), 0u);
  EXPECT_EQ(w->ClientWidth(), 333);
  EXPECT_EQ(w->ClientHeight(), 343);
  EXPECT_EQ(w->Position(), poScreenCenter);
  EXPECT_TRUE(w->ShowHint());
  EXPECT_EQ(static_cast<TControl*>(w)->PopupMenu(), w->PopupMenu);
  TDurare* d = w->Durare1;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Align(), alClient);
  EXPECT_EQ(d->Hint(), "Setup\r\ndoubleclick");
  EXPECT_EQ(d->Shape(), sstCircle);
  EXPECT_EQ(d->ColBgnd(), clSilver);
  EXPECT_EQ(d->ColBack(), clAppWorkSpace);
  EXPECT_EQ(d->ColShape(), clWhite);
  EXPECT_EQ(d->ColCircle(), clGray);
  EXPECT_EQ(d->ColPointerH(), clYellow);
  EXPECT_EQ(d->ColPointerM(), clYellow);
  EXPECT_EQ(d->ColPointerS(), clRed);
  EXPECT_TRUE(d->DispDEna());
  EXPECT_FALSE(d->DispTEna());
  EXPECT_FALSE(d->AlarmOn());
  EXPECT_FALSE(d->UserTime());
  EXPECT_EQ(d->AlarmHour(), 0);
  EXPECT_EQ(d->AlarmMin(), 58);
  EXPECT_EQ(w->CloseBtn->Hint(), "Set invisible");
  EXPECT_EQ(w->AlarmBtn->Hint(), "Set alarm time");
  EXPECT_FALSE(w->CloseBtn->Glyph()->Empty());
  EXPECT_FALSE(w->AlarmBtn->Glyph()->Empty());
  EXPECT_EQ(w->Bevel3D1->Caption(), "Z-VOR");
  EXPECT_TRUE(w->Iconize->Enabled());
  EXPECT_EQ(w->Iconize->Hint(), "Termin Timer");
  EXPECT_EQ(w->Iconize->PopupMenu(), w->PopupMenu);
  EXPECT_TRUE(w->Iconize->AutoMenu());
  ASSERT_EQ(w->PopupMenu->Items()->Count(), 2);
  EXPECT_EQ(w->PopupMenu->Items()->Items(0), w->ShowItem);
  EXPECT_EQ(w->ShowItem->Caption(), "Show");
  EXPECT_EQ(w->RemoveItem->Caption(), "Remove");
  EXPECT_TRUE(w->DoubleInst1->SwitchToPrev());
  EXPECT_TRUE(w->DoubleInst1->ShowInfo());
  EXPECT_TRUE(w->DoubleInst1->HoldsName());

  EXPECT_EQ(durare::Setup->Caption(), "Alarm Setup");
  EXPECT_EQ(durare::Setup->BorderStyle(), bsNone);
  EXPECT_EQ(durare::Setup->FormStyle(), fsStayOnTop);
  EXPECT_EQ(durare::Setup->ClientWidth(), 171);
  EXPECT_EQ(durare::Setup->ClientHeight(), 183);
  EXPECT_EQ(durare::Setup->Label1->Caption(), "Stunde/hour");
  EXPECT_EQ(durare::Setup->Label2->Caption(), "Minute");
  EXPECT_EQ(durare::Setup->Label3->Caption(), "Alarm");
  EXPECT_EQ(durare::Setup->SpinEdit1->MinValue(), 0);
  EXPECT_EQ(durare::Setup->SpinEdit1->MaxValue(), 23);
  EXPECT_EQ(durare::Setup->SpinEdit2->MinValue(), 0);
  EXPECT_EQ(durare::Setup->SpinEdit2->MaxValue(), 59);
  EXPECT_EQ(durare::Setup->CheckBox1->Caption(), "Alarm On");
  EXPECT_EQ(durare::Setup->OkBtn->Kind(), bkOK);
}

TEST_F(DurareTest, StartsInTheTrayAndComesOutOfIt) {
  TWeckMain* w = Start();
  EXPECT_TRUE(Tray.Showing);
  EXPECT_EQ(Tray.Tip, "Termin Timer");
  EXPECT_FALSE(w->Visible()) << "only the tray icon shows";
  EXPECT_FALSE(Application->ShowMainForm());
  // A double click on the icon shows the window (and the menu's first item, "Show", too).
  ShowFromTray();
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(Application->ShowMainForm());
  Run(1100);
  DumpImage(Host->Image(), "clock");
  // The close button hides it again; "Show" brings it back.
  ClickOn(w->CloseBtn);
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(Application->ShowMainForm());
  w->ShowItem->Click();
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(Application->ShowMainForm());
  EXPECT_FALSE(Application->Terminated());
  w->RemoveItem->Click();
  EXPECT_TRUE(Application->Terminated()) << "Remove ends the program";
}

TEST_F(DurareTest, WithoutATrayTheWindowStaysReachable) {
  Tray.Takes = false;
  TWeckMain* w = Start();
  EXPECT_FALSE(w->InTray());
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(Application->ShowMainForm());
  ClickOn(w->CloseBtn);
  EXPECT_EQ(w->WindowState(), wsMinimized) << "hidden, nothing would be left to show it by";
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(DurareTest, AlarmOfTheCurrentMinuteBringsTheWindowToTheFrontAndADoubleClickTakesItBack) {
  TWeckMain* w = Start();
  ShowFromTray();
  Run(1100);
  const TRect before = w->BoundsRect();
  // The setup opens at the clock's time with the alarm switch cleared.
  const TShownSetup shown = SetAlarm(7, 30, true);
  EXPECT_TRUE(shown.Visible);
  EXPECT_FALSE(shown.Checked);
  EXPECT_EQ(shown.Hour, 7);
  EXPECT_EQ(shown.Min, 30);
  EXPECT_FALSE(durare::Setup->Visible());
  EXPECT_TRUE(w->Durare1->AlarmOn());
  EXPECT_EQ(w->Durare1->AlarmHour(), 7);
  EXPECT_EQ(w->Durare1->AlarmMin(), 30);
  EXPECT_EQ(w->LastWidth, before.Width());
  EXPECT_EQ(w->LastHeight, before.Height());
  // Back into the tray at once; the next tick of the clock rings.
  Host->Click(w->CloseBtn, 5, 5);
  Host->Process();
  ASSERT_FALSE(w->Visible());
  Dialogs().Clear();
  Run(1000);
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(Application->ShowMainForm());
  EXPECT_EQ(w->WindowState(), wsMaximized);
  EXPECT_EQ(w->FormStyle(), fsStayOnTop);
  EXPECT_EQ(w->BoundsRect(), Rect(0, 0, Screen->Width(), Screen->Height()));
  EXPECT_GE(Beeps(0), 2) << "the clock's alarm sound";
  DumpImage(Host->Image(), "alarm");
  // The double click switches the alarm off and gives the window its size back, centred.
  DoubleClickClock();
  EXPECT_FALSE(w->Durare1->AlarmOn());
  EXPECT_FALSE(durare::Setup->Visible()) << "no setup while the alarm was on";
  EXPECT_EQ(w->WindowState(), wsNormal);
  EXPECT_EQ(w->FormStyle(), fsNormal);
  EXPECT_EQ(w->Width(), before.Width());
  EXPECT_EQ(w->Height(), before.Height());
  EXPECT_EQ(w->Left(), (Screen->Width() - before.Width()) / 2);
  EXPECT_EQ(w->Top(), (Screen->Height() - before.Height()) / 2);
  // Off, it rings no more.
  Dialogs().Clear();
  Run(3000);
  EXPECT_TRUE(Dialogs().Beeps().empty());
  EXPECT_EQ(w->WindowState(), wsNormal);
}

TEST_F(DurareTest, AlarmWaitsForItsMinuteAndRestoresAMinimisedWindow) {
  struct Case { int min; bool on; int waitMs; bool rings; } cases[] = {
      {31, true, 45000, false},   // 07:30:55: not yet
      {31, true, 55000, true},    // 07:31:05
      {30, false, 5000, false},   // the switch left cleared arms nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("07:" + std::to_string(c.min) + (c.on ? " on" : " off") + ", " + std::to_string(c.waitMs) + " ms");
    TWeckMain* w = Start();
    ShowFromTray();
    SetAlarm(7, c.min, c.on);
    w->SetWindowState(wsMinimized);
    Run(c.waitMs, 500);
    EXPECT_EQ(w->WindowState(), c.rings ? wsMaximized : wsMinimized);
    EXPECT_EQ(w->FormStyle(), c.rings ? fsStayOnTop : fsNormal);
    EXPECT_EQ(w->Durare1->AlarmOn(), c.on);
    Host.reset();
    delete durare::Setup;
    durare::Setup = nullptr;
    WeckMain = nullptr;
    Application->SetShowMainForm(true);
    // The clock of the next case starts at 07:30:10 again.
    const TDateTime start = EncodeDate(2026, 12, 27) + EncodeTime(7, 30, 10, 0);
    const std::int64_t at = ClockMs();
    SetNowFunction([start, at] { return start + double(ClockMs() - at) / MSecsPerDay; });
  }
}

TEST_F(DurareTest, AlarmButtonOpensTheSetupAsTheDoubleClickDoes) {
  TWeckMain* w = Start();
  ShowFromTray();
  bool opened = false;
  At(0, [&] {
    opened = durare::Setup->Visible();
    durare::Setup->CheckBox1->SetChecked(true);
    durare::Setup->OkBtn->Click();
  });
  ClickOn(w->AlarmBtn);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(w->Durare1->AlarmOn());
  EXPECT_EQ(w->Durare1->AlarmHour(), 7);
  EXPECT_EQ(w->Durare1->AlarmMin(), 30);
}

// ---- the second start --------------------------------------------------------------------

TEST_F(DurareTest, SecondStartTellsAndHandsOverToTheFirst) {
  // The first instance runs in another process and answers one request to come forward.
  const pid_t first = StartFirstInstance(kTitle);
  ASSERT_GT(first, 0);
  TWeckMain* w = Start();
  EXPECT_FALSE(w->DoubleInst1->HoldsName());
  ASSERT_FALSE(Dialogs().MessageDlgs().empty());
  EXPECT_EQ(Dialogs().MessageDlgs().front().Request.Text,
            "This Application is already running!\r\nSwitch to first Instance");
  EXPECT_EQ(Beeps(1), 1);
  EXPECT_TRUE(Application->Terminated()) << "the second one ends";
  EXPECT_EQ(ExitOf(first), 0) << "the first was asked to come forward";
}

TEST_F(DurareTest, FirstInstanceAnswersASecondStart) {
  TWeckMain* w = Start();
  ASSERT_TRUE(w->DoubleInst1->HoldsName());
  const pid_t second = StartSecondInstance(kTitle);
  EXPECT_EQ(ExitOf(second, [] { AdvanceTime(200); }), 0);
  EXPECT_FALSE(Application->Terminated()) << "the first one runs on";
  EXPECT_TRUE(Dialogs().MessageDlgs().empty());
}

}  // namespace
}  // namespace korvan::test
