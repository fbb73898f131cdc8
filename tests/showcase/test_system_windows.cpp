// The demo windows of the system components, the smart timer and the digital displays: the
// settings their form files give, and what their controls write into the components, driven
// by clicks, typing and the manual clock.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "os/profile.h"
#include "os/sysfacts.h"
#include "os/joystick.h"
#include "os/joystick_fake.h"
#include "os/audio.h"
#include "showcase/ffifo.h"
#include "showcase/fplaysnd.h"
#include "showcase/fgameprt.h"
#include "showcase/finifile.h"
#include "showcase/fkeybrd.h"
#include "showcase/fnumedit.h"
#include "showcase/frollfrm.h"
#include "showcase/frotlab.h"
#include "showcase/fsysinf.h"
#include "showcase/fjoystck.h"
#include "showcase/flftrght.h"
#include "showcase/fsmrttim.h"
#include "showcase/fupdown.h"
#include "tests/showcase/system_fixture.h"

namespace korvan::test {
namespace {


// The second field is read-only and gets no input of its own, so any text in it must have been
// passed on by the window from the first field.
TEST_F(SystemWindows, FifoWindowPassesTypedCharactersOn) {
  TFifoDemo* w = Open<TFifoDemo>();
  EXPECT_EQ(w->Caption(), "Fifo Demo");
  EXPECT_EQ(w->FormStyle(), fsStayOnTop);
  EXPECT_EQ(w->FiFo1->ColTxtBack(), clAqua);
  EXPECT_FALSE(w->FiFo1->ReadOnly());
  EXPECT_TRUE(w->FiFo2->ReadOnly());
  EXPECT_EQ(w->FiFo2->ColTxtBack(), clWhite);
  // The click puts the focus on the first field; the typed characters go to the control that has
  // it.
  ClickOn(w->FiFo1);
  Host->Type("Korvan");
  Host->Process();
  EXPECT_EQ(w->FiFo1->Text(), "Korvan");
  EXPECT_EQ(w->FiFo2->Text(), "Korvan") << "each character typed above scrolls in below";
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(SystemWindows, KeyboardWindowShowsTheChosenLetters) {
  TKeyBoardDemo* w = Open<TKeyBoardDemo>();
  EXPECT_EQ(w->Caption(), "KeyBoard Demo");
  // Stops the test when the rows are not all there, since the next check reads row 3.
  ASSERT_EQ(w->AlphaBar1->AlphaButtons()->Count(), 4);
  EXPECT_EQ(w->AlphaBar1->AlphaButtons()->Strings(3), " yxcvbnm +-*/");
  EXPECT_FALSE(w->AlphaBar1->RastButtons());
  EXPECT_TRUE(w->AlphaBar2->RastButtons());
  EXPECT_TRUE(w->AlphaBar2->AllowAllUp());
  struct Case { TAlphaBar* bar; char letter; TLabel* label; } cases[] = {
      {w->AlphaBar1, 'q', w->Label1}, {w->AlphaBar1, '*', w->Label1}, {w->AlphaBar2, '7', w->Label2}};
  // The last letter chosen on the first bar is '*'. The '7' after it belongs to the second bar,
  // which is what gives the label check behind the loop its meaning.
  for (const Case& c : cases) {
    TSpeedButton* b = c.bar->GetButton(c.letter);
    ASSERT_NE(b, nullptr) << c.letter;
    // Counted afresh for each letter, so one letter that beeps twice cannot make up for another
    // that stays silent.
    const int before = Beeps();
    ClickOn(b, 4, 4);
    EXPECT_EQ(c.label->Caption(), std::string(1, c.letter));
    EXPECT_EQ(Beeps(), before + 1) << c.letter;
    EXPECT_EQ(ScriptedDialogs()->Beeps().back(), 0xFFFFu);
  }
  EXPECT_EQ(w->Label1->Caption(), "*") << "the other bar's choice leaves the label alone";
  korvan::testing::DumpImage(Host->Image());
}

// Gives each test an empty folder of its own and makes it the program folder, so the window
// creates and edits its file there and not beside the test program.
class IniWindow : public SystemWindows {
 protected:
  void SetUp() override {
    SystemWindows::SetUp();
    Folder = std::filesystem::temp_directory_path() /
             ("korvan-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left its folder behind. Removing it first makes sure that
    // a file expected to be missing really is.
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    // Set before a test opens the window, because the file is looked for and created while the
    // window is made.
    SetProgramFolderOverride(Folder.string() + "/");
  }
  void TearDown() override {
    // The base is torn down first, while the folder and the override are still in place.
    SystemWindows::TearDown();
    SetProgramFolderOverride("");
    std::filesystem::remove_all(Folder);
  }
  std::filesystem::path Ini() const { return Folder / "Korvan.ini"; }
  // Replaces all three fields, so nothing from an earlier step remains in them. For a read, the
  // value typed here is overwritten by the result.
  void Fill(TIniFileDemo* W, const std::string& S, const std::string& K, const std::string& V) {
    Retype(W->SectionFld, S);
    Retype(W->EntryFld, K);
    Retype(W->ValueFld, V);
  }
  std::filesystem::path Folder;
};

TEST_F(IniWindow, CreatesTheFileAndReadsWritesAndErases) {
  TIniFileDemo* w = Open<TIniFileDemo>();
  EXPECT_EQ(w->Caption(), "Ini-File Editor Demo");
  // Stops here when the file is missing, because the size query on the next line throws for a file
  // that does not exist.
  ASSERT_TRUE(std::filesystem::exists(Ini())) << "a missing file is made at the window's creation";
  EXPECT_EQ(std::filesystem::file_size(Ini()), 0u);
  EXPECT_EQ(w->IniFnameFld->Text(), Ini().string());
  EXPECT_EQ(w->IniEditor->FullFileName(), Ini().string()) << "the component works on the same file";
  EXPECT_EQ(w->ValueFld->MaxLength(), 20);

  Fill(w, "S", "K", "V");
  ClickOn(w->WriteBtn);
  // Emptied so that the \"V\" expected below can come from the file alone and not from the earlier
  // typing.
  Retype(w->ValueFld, "");
  ClickOn(w->ReadBtn);
  EXPECT_EQ(w->ValueFld->Text(), "V");
  ClickOn(w->DelEntryBtn);
  // The read reports through the value field: the text \"not found\" takes the place of the \"V\"
  // left from the read before.
  ClickOn(w->ReadBtn);
  EXPECT_EQ(w->ValueFld->Text(), "not found");

  Fill(w, "S", "A", "1");
  ClickOn(w->WriteBtn);
  Fill(w, "S", "B", "2");
  ClickOn(w->WriteBtn);
  // The section field still holds \"S\", so both entries written above go with one click.
  ClickOn(w->DelSectionBtn);
  for (const char* key : {"A", "B"}) {
    Retype(w->EntryFld, key);
    ClickOn(w->ReadBtn);
    EXPECT_EQ(w->ValueFld->Text(), "not found") << key;
  }

  // Puts something into the file first; otherwise the size of 0 below would hold even if the
  // button did nothing.
  Fill(w, "S", "K", "V");
  ClickOn(w->WriteBtn);
  ClickOn(w->CreateBtn);
  ClickOn(w->CreateBtn);
  EXPECT_TRUE(std::filesystem::exists(Ini()));
  EXPECT_EQ(std::filesystem::file_size(Ini()), 0u) << "\"&Neu\" twice leaves one empty file";
  ClickOn(w->ReadBtn);
  EXPECT_EQ(w->ValueFld->Text(), "not found");
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(IniWindow, KeepsAnExistingFileAndRefusesNamesThatBreakIt) {
  { std::ofstream(Ini()) << "[Old]\r\nKey=kept\r\n"; }
  // The stream above is a temporary, closed at the end of its statement, so the whole text is on
  // disk when the window opens.
  TIniFileDemo* w = Open<TIniFileDemo>();
  // The value is left blank so that \"kept\" can come just from the file.
  Fill(w, "Old", "Key", "");
  ClickOn(w->ReadBtn);
  EXPECT_EQ(w->ValueFld->Text(), "kept") << "an existing file is not emptied";

  // Written as they stand, such names would read back as something else: \"[a]b]\" closes its
  // section at the first bracket, \"k=v\" with the value x gives the line \"k=v=x\", whose entry
  // is k, and \"[K=x\" begins like a section header.
  struct Case { const char* section; const char* entry; } bad[] = {
      {"a]b", "K"}, {"S", "k=v"}, {";S", "K"}, {"S", "[K"}};
  for (const Case& c : bad) {
    // Taken anew in each pass and compared after the click: an equal size together with one beep
    // means that the name was refused and the file left alone.
    const auto size = std::filesystem::file_size(Ini());
    Fill(w, c.section, c.entry, "x");
    const int before = Beeps();
    ClickOn(w->WriteBtn);
    EXPECT_EQ(Beeps(), before + 1) << c.section << " " << c.entry;
    EXPECT_EQ(std::filesystem::file_size(Ini()), size) << "nothing written for " << c.section << " " << c.entry;
  }
}

TEST_F(IniWindow, TellsAFileThatCannotBeMade) {
  // The folder named here is not created, so making a file in it fails. The empty last part adds
  // the closing separator that the override carries in SetUp too.
  SetProgramFolderOverride((Folder / "missing" / "").string());
  const int before = Beeps();
  TIniFileDemo* w = Open<TIniFileDemo>();
  EXPECT_EQ(Beeps(), before + 1) << "a file that cannot be made is told at once";
  Fill(w, "S", "K", "V");
  // Counted again after the opening's beep, so that the failed write has to make a beep of its
  // own.
  const int written = Beeps();
  ClickOn(w->WriteBtn);
  EXPECT_EQ(Beeps(), written + 1) << "a write that did not arrive is not shown as done";
}

// Adds a way to watch a lamp tick by tick, so the tests can check when the timer calls and not
// just how often.
class SmartTimerWindow : public SystemWindows {
 protected:
  // The ticks (counted from 1) at which Lamp changed over N ticks.
  std::vector<int> Toggles(TLedButton* Lamp, int N) {
    std::vector<int> at;
    // Starts from the lamp's present state, so a lamp already lit on entry does not count as a
    // change.
    bool was = Lamp->LedOn();
    for (int t = 1; t <= N; ++t) {
      // The lamp is looked at once after each tick; two changes inside one tick would cancel out
      // and be missed.
      Ticks(1);
      if (Lamp->LedOn() != was) at.push_back(t);
      was = Lamp->LedOn();
    }
    return at;
  }
};

TEST_F(SmartTimerWindow, FormSettings) {
  TSmartTimeDemo* w = Open<TSmartTimeDemo>();
  EXPECT_EQ(w->Caption(), "SmartTimer Demo");
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmStopped);
  EXPECT_EQ(w->SmartTimer->Time(), 50);
  // The tests below count on these starting values: one shot after 1000 ms, ticks of 500 ms and
  // three repeats.
  EXPECT_EQ(w->OneShotTime->PosInteger(), 1000);
  EXPECT_EQ(w->TickTime->PosInteger(), 500);
  EXPECT_EQ(w->IterateTicks->PosInteger(), 3);
  struct Lamp { TLedButton* led; const char* caption; TColor colour; } lamps[] = {
      {w->OneShotLed, "S", clLime}, {w->TickerLed, "T", clYellow},
      {w->BlinkerLed, "B", clRed}, {w->IterateLed, "I", clFuchsia}};
  for (const Lamp& l : lamps) {
    EXPECT_EQ(l.led->Caption(), l.caption);
    EXPECT_EQ(l.led->ColLed(), l.colour);
    EXPECT_EQ(l.led->LedShape(), ledRectangle);
    EXPECT_FALSE(l.led->LedOn());
  }
  for (TBevel3D* b : {w->ShotBtn, w->TickerBtn, w->BlinkerBtn, w->IterateBtn})
    EXPECT_EQ(b->ButtonStyle(), tsPushPull) << b->Name();
}

TEST_F(SmartTimerWindow, IterateTogglesItsLampThreeTimesAndReleases) {
  TSmartTimeDemo* w = Open<TSmartTimeDemo>();
  const int before = Beeps();
  ClickOn(w->IterateBtn, 20, 20);
  EXPECT_TRUE(w->IterateBtn->Down());
  EXPECT_EQ(w->SmartTimer->Time(), 500);
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmIterate);
  // Sixty ticks must cover three periods of 500 ms. The counts are relative to this call, so the
  // first one is also the length of the first period.
  const std::vector<int> at = Toggles(w->IterateLed, 60);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[1] - at[0], at[0]) << "one period of 500 ms apart";
  EXPECT_EQ(at[2] - at[1], at[0]);
  // A call can come just on a tick, so the time may be off by up to one tick.
  EXPECT_NEAR(at[0] * kTickMs, 500, kTickMs);
  EXPECT_FALSE(w->IterateBtn->Down()) << "released at the third call";
  // The lamp starts dark and goes on, off, on.
  EXPECT_TRUE(w->IterateLed->LedOn()) << "odd number of toggles";
  // One beep for each of the three calls, which makes the beep count usable as a call counter.
  EXPECT_EQ(Beeps(), before + 3);
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(SmartTimerWindow, OneShotLightsOnceAndHandReleaseStops) {
  TSmartTimeDemo* w = Open<TSmartTimeDemo>();
  ClickOn(w->ShotBtn, 20, 20);
  const std::vector<int> at = Toggles(w->OneShotLed, 60);
  ASSERT_EQ(at.size(), 1u) << "lit once";
  EXPECT_NEAR(at[0] * kTickMs, 1000, kTickMs);
  EXPECT_FALSE(w->ShotBtn->Down());

  // A button released by hand before its call stops the timer; the S, T and B lamps go out.
  w->IterateLed->SetLedOn(true);
  StepTo(w->OneShotTime, 3);
  ClickOn(w->ShotBtn, 20, 20);
  // The button is let go again after three ticks, before the shot has fallen.
  Ticks(3);
  // The second click on the same button releases it, and the release has to stop the timer as
  // well.
  ClickOn(w->ShotBtn, 20, 20);
  EXPECT_FALSE(w->ShotBtn->Down());
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmStopped);
  EXPECT_FALSE(w->OneShotLed->LedOn());
  EXPECT_TRUE(w->IterateLed->LedOn()) << "the reset keeps the iterate lamp";
  const int before = Beeps();
  // A timer still running would show here as a beep, as its calls beep.
  Ticks(40);
  EXPECT_EQ(Beeps(), before) << "no call after the release";
}

TEST_F(SmartTimerWindow, TickerFollowsItsSpinnerAndOneButtonIsDown) {
  TSmartTimeDemo* w = Open<TSmartTimeDemo>();
  ClickOn(w->TickerBtn, 20, 20);
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmTicking);
  std::vector<int> at = Toggles(w->TickerLed, 40);
  ASSERT_GE(at.size(), 3u);
  // The spacing at the starting setting of 500 ms, kept for comparison with the faster one.
  const int slow = at[1] - at[0];
  // Item 0 is 100 ms. The button stays down meanwhile, so the running timer has to take the new
  // time.
  StepTo(w->TickTime, 0);
  EXPECT_EQ(w->SmartTimer->Time(), 100) << "applied at once while ticking";
  at = Toggles(w->TickerLed, 40);
  ASSERT_GE(at.size(), 3u);
  // Compares the second spacing after the change; the first toggle may still fall in a period that
  // began earlier.
  EXPECT_LT(at[2] - at[1], slow);

  // The ticker button is still down at this click, so the window has to release it, put out its
  // lamp and change the mode in one go.
  ClickOn(w->BlinkerBtn, 20, 20);
  EXPECT_FALSE(w->TickerBtn->Down()) << "the others are released";
  EXPECT_FALSE(w->TickerLed->LedOn());
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmBlinking);
  // A lower bound is enough: the lamp has to go on and off at least once while the button stays
  // down.
  EXPECT_GE(Toggles(w->BlinkerLed, 40).size(), 2u);
  EXPECT_TRUE(w->BlinkerBtn->Down());
}

TEST_F(SystemWindows, RotatedLabelAnimatesAndSettles) {
  TRotLabelDemo* w = Open<TRotLabelDemo>();
  EXPECT_EQ(w->Caption(), "RotLabel Demo");
  EXPECT_EQ(w->RotLabel->Caption(), "Korvan");
  EXPECT_EQ(w->RotLabel->rlShOffSetV(), 5);
  EXPECT_EQ(w->SmartTimer->Time(), 100);
  // The opening: shadowed, 6 points, 9 degrees, ticking.
  EXPECT_EQ(w->RotLabel->rlStyle3D(), rlShadowed);
  EXPECT_EQ(w->RotLabel->Font()->Size(), 6);
  EXPECT_EQ(w->RotLabel->rlAngle(), 9);
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmTicking);
  // A known start for the sum below. The scroll bar sets the angle without stopping the running
  // animation.
  w->AngleScroll->SetPosition(200);
  Host->Process();
  EXPECT_EQ(w->RotLabel->rlAngle(), 200) << "the scroll bar sets the angle";

  // 66 calls grow it to 72 points, turning 9 degrees each; the 67th settles it.
  for (int i = 0; i < 66; ++i) w->SmartTimerTimerEvent(w->SmartTimer, true);
  // The size grows by one point a call: 6 + 66 = 72.
  EXPECT_EQ(w->RotLabel->Font()->Size(), 72);
  // 200 + 66 * 9 = 794, and two full turns less leave 74 degrees.
  EXPECT_EQ(w->RotLabel->rlAngle(), (200 + 66 * 9) % 360);
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmTicking);
  // This call finds the label at full size, so it does not grow further: the size drops to 48, the
  // angle to 0, the style becomes raised and the timer stops.
  w->SmartTimerTimerEvent(w->SmartTimer, true);
  EXPECT_EQ(w->RotLabel->Font()->Size(), 48);
  EXPECT_EQ(w->RotLabel->rlAngle(), 0);
  EXPECT_EQ(w->RotLabel->rlStyle3D(), rlRaised);
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmStopped);
  korvan::testing::DumpImage(Host->Image());

  const T3DEffect styles[] = {rlRaised, rlLowered, rlShadowed, rlNormal};
  // The label has settled at raised, index 0, so starting at 1 makes each choice a change, the
  // final return to 0 included.
  for (int i : {1, 2, 3, 0}) {
    Choose(w->AttrSel, i);
    EXPECT_EQ(w->RotLabel->rlStyle3D(), styles[i]);
  }
  EXPECT_EQ(w->HorOffset->PosInteger(), 5);
  Step(w->HorOffset, false);
  EXPECT_EQ(w->RotLabel->rlShOffSetH(), 4);
  // Item 0 of the offset spinner stands for -10, so the shadow can also lie on the other side of
  // the text.
  StepTo(w->VertOffset, 0);
  EXPECT_EQ(w->RotLabel->rlShOffSetV(), -10);
}

TEST_F(SystemWindows, RotatedLabelTimerDrivesTheAnimation) {
  TRotLabelDemo* w = Open<TRotLabelDemo>();
  // At 100 ms a call the 67 calls take about 6.7 seconds of manual time. The bound of 400 ticks
  // turns an animation that does not end into a failed check instead of a hanging test.
  for (int i = 0; i < 400 && w->SmartTimer->TimerMode() != tmStopped; ++i) Ticks(1);
  EXPECT_EQ(w->SmartTimer->TimerMode(), tmStopped) << "the shared timer runs the animation to its end";
  EXPECT_EQ(w->RotLabel->Font()->Size(), 48);
  EXPECT_EQ(w->RotLabel->rlAngle(), 0);
}

TEST(DriveLines, NameInCapitalsAndTypeName) {
  // An item is a name and a drive type number with a bar between. The name is capitalised whole,
  // as a path too, and the number becomes a word; a number without a word, as in \"z|1\", leaves
  // the text after the colon empty.
  struct Case { const char* item; const char* line; } cases[] = {
      {"c|3", "C: Fixed"},     {"a|2", "A: Floppy"},  {"n|132", "N: Network"},
      {"r|6", "R: RAMDisk"},   {"d|5", "D: CDROM"},   {"z|1", "Z: "},
      {"/mnt/x|3", "/MNT/X: Fixed"}};
  for (const Case& c : cases) EXPECT_EQ(DriveLine(c.item), c.line) << c.item;
}

// Answers with the same machine each time, so the panel texts can be compared with fixed strings
// wherever the tests run.
class FixedFacts : public TSystemFacts {
 public:
  void Version(int& Major, int& Minor) override { Major = 6, Minor = 8; }
  int ProcessorType() override { return 8664; }
  std::uint64_t CyclesPerHalfSecond() override { return 1000000000; }
  int Memory(TMemoryFacts& F) override {
    F.TotalPhys = 8000000000ull;
    F.AvailPhys = 3000000000ull;
    F.MemoryLoad = 62;
    return 0;
  }
  // Three volumes of three different types, so each line of the drive list shows another type
  // word.
  std::vector<TVolumeFacts> Volumes() override {
    return {{"/", DRIVE_FIXED, "ext4", "/dev/sda1"}, {"/net", DRIVE_REMOTE, "nfs", "srv:/x"},
            {"/run/ram", DRIVE_RAMDISK, "tmpfs", "tmpfs"}};
  }
  // The path is ignored: each drive reports the same space, so the expected figures do not depend
  // on which drive is selected.
  int DiskSpace(const std::string&, std::uint64_t& Free, std::uint64_t& Total) override {
    Free = 20000000000ull;
    Total = 100000000000ull;
    return 0;
  }
  std::string OwnerName(int) override { return "Anna"; }
  std::string OrganizationName(int) override { return ""; }
};

TEST_F(SystemWindows, SystemInformationFillsThePanelsWhenShown) {
  FixedFacts facts;
  // Has to come before the window opens, since the panels are filled when it is shown.
  SetSystemFacts(&facts);
  TSysInfoDemo* w = Open<TSysInfoDemo>();
  EXPECT_EQ(w->Caption(), "Z-VOR Korvan SysInfo Demo");
  ASSERT_EQ(w->DriveList->Items()->Count(), 3);
  EXPECT_EQ(w->DriveList->Items()->Strings(0), "/: Fixed");
  EXPECT_EQ(w->DriveList->Items()->Strings(1), "/NET: Network");
  EXPECT_EQ(w->DriveList->Items()->Strings(2), "/RUN/RAM: RAMDisk");
  EXPECT_EQ(w->DriveCount->Caption(), "3");
  // The window adds two spaces behind the processor text, so the expected text adds them too.
  EXPECT_EQ(w->CpuTyp->Caption(), w->SysInfo->CPUtyp() + "  ");
  EXPECT_EQ(w->NameUser->Caption(), w->SysInfo->GetUserNameA());
  EXPECT_EQ(w->VersWin->Caption(), w->SysInfo->VersWin());
  EXPECT_EQ(w->SysMem->Caption(), w->SysInfo->SysMem());
  // The comparison above would also hold if both sides were empty; this check rules that out.
  EXPECT_FALSE(w->SysMem->Caption().empty());
  EXPECT_EQ(w->MemUsed->Caption(), w->SysInfo->SysMemUsed());
  EXPECT_EQ(w->MemFree->Caption(), w->SysInfo->SysMemFree());
  // A megabyte counts as 1,000,000 bytes here: 20,000,000,000 free bytes give 20000MB, where a
  // division by 1,048,576 would give 19073.
  EXPECT_EQ(w->DiskSpace->Caption(), "20000MB");
  EXPECT_EQ(w->DiskSize->Caption(), "100000MB");
  korvan::testing::DumpImage(Host->Image());
  // Frees the window before the facts are taken away. These are a local variable, so neither the
  // window nor the global pointer may go on using them after the test.
  Host.reset();
  SetSystemFacts(nullptr);
}

TEST_F(SystemWindows, RollBarWindowWritesTheArrowButton) {
  TRollFormDemo* w = Open<TRollFormDemo>();
  EXPECT_EQ(w->Caption(), "RollBar Demo");
  EXPECT_EQ(w->FormStyle(), fsStayOnTop);
  EXPECT_EQ(w->MainBar->Caption(), "Main");
  EXPECT_EQ(w->MainBar->ColCaptBack(), clMaroon);
  EXPECT_TRUE(w->MainBar->Down());
  EXPECT_FALSE(w->MainBar->CanClose());
  EXPECT_FALSE(w->MainBar->CanMove());
  struct Bar { TRollBar* bar; const char* caption; TColor colour; trRollSpeed speed; } bars[] = {
      {w->RollBar1, "RollBar 1", clGreen, trSlow}, {w->RollBar2, "RollBar 2", clNavy, trMedium},
      {w->RollBar3, "RollBar 3", clRed, trFast}};
  for (const Bar& b : bars) {
    EXPECT_EQ(b.bar->Caption(), b.caption);
    EXPECT_EQ(b.bar->ColCaptBack(), b.colour);
    EXPECT_EQ(b.bar->RollSpeed(), b.speed);
    EXPECT_TRUE(b.bar->CanClose());
    EXPECT_FALSE(b.bar->Down()) << "rolled up";
    // The three bars sit inside the main bar, which is itself rolled down and can be neither
    // closed nor moved.
    EXPECT_EQ(b.bar->Parent(), w->MainBar);
  }
  EXPECT_EQ(w->ArrowBtn->Orientation(), orLeft);
  EXPECT_EQ(w->ArrowBtn->ColorUp(), clLime);
  EXPECT_EQ(w->ArrowBtn->ColorDown(), clRed);

  const TOrientType ways[] = {orLeft, orBottom, orRight, orTop};
  // The arrow starts at left, index 0, so the round begins at 1 and comes back to 0 last.
  for (int i : {1, 2, 3, 0}) {
    StepTo(w->OrSpin, i);
    EXPECT_EQ(w->ArrowBtn->Orientation(), ways[i]) << i;
  }
  const TArrBtnShape shapes[] = {taArrow, taCircle, taSquare};
  for (int i : {1, 2, 0}) {
    StepTo(w->ShapeSpin, i);
    EXPECT_EQ(w->ArrowBtn->Shape(), shapes[i]) << i;
  }
  struct Blink { int pos; bool enabled, blink, on; } blinks[] = {
      {1, true, false, false}, {2, true, true, false}, {3, false, false, false}, {0, true, false, true}};
  // Each row lists all three properties because each position has to set them all: going from 3,
  // which disables the button, to 0 must enable it again and light its shape.
  for (const Blink& b : blinks) {
    StepTo(w->BlinkSpin, b.pos);
    EXPECT_EQ(w->ArrowBtn->Enabled(), b.enabled) << b.pos;
    EXPECT_EQ(w->ArrowBtn->ShapeBlink(), b.blink) << b.pos;
    EXPECT_EQ(w->ArrowBtn->ShapeOn(), b.on) << b.pos;
  }
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(SystemWindows, NumEditWindowShowsTheInternalValuesAndTheKnob) {
  TNumEditDemo* w = Open<TNumEditDemo>();
  EXPECT_EQ(w->Caption(), "NumEdit Demo");
  EXPECT_EQ(w->NumEdit1->ValueMin(), -100);
  EXPECT_DOUBLE_EQ(w->NumEdit1->ValueMax(), 999.9);
  EXPECT_EQ(w->NumEdit1->UnitText(), "ºC");
  EXPECT_TRUE(w->NumEdit2->ReadOnly());
  EXPECT_EQ(w->NumEdit2->ColTxtBack(), clMaroon);
  EXPECT_EQ(w->NumEdit3->ColTxtBack(), clTeal);
  EXPECT_EQ(w->NumEdit4->UnitText(), "µA");
  EXPECT_EQ(w->NumEdit4->Digits(), 3);
  EXPECT_DOUBLE_EQ(w->Poti2701->ValueEnd(), 10);

  w->NumEdit1->SetValueFloat(123.4);
  // Called by hand, so the readouts are brought up to date here whether or not setting the value
  // in code raises the change event.
  w->NumEdit1Change(w->NumEdit1);
  // Compared with the first field's own integer value, so the test does not fix how 123.4 is
  // turned into one.
  EXPECT_EQ(w->NumEdit2->ValueInt(), w->NumEdit1->ValueInt());
  EXPECT_DOUBLE_EQ(w->NumEdit3->ValueFloat(), 123.4);
  ClickOn(w->NumEdit1, 20, 15);
  Host->Type("56");
  // Ends the entry, so the typed number is taken as the field's value before the readouts are
  // compared.
  Host->Key(VK_RETURN);
  Host->Process();
  EXPECT_EQ(w->NumEdit2->ValueInt(), w->NumEdit1->ValueInt()) << "typing reaches the integer readout";
  EXPECT_DOUBLE_EQ(w->NumEdit3->ValueFloat(), w->NumEdit1->ValueFloat());

  // The knob: with "OnChanged" unticked every step shows, ticked only the end of the press.
  const int cx = w->Poti2701->Width() / 2, cy = w->Poti2701->Height() / 2;
  AdvanceTime(1000);
  // The point lies 40 right of and 30 above the centre, a distance of 50. The press is held, so
  // the readout is checked before any release.
  Host->Press(w->Poti2701, cx + 40, cy - 30);
  Host->Process();
  EXPECT_NE(w->Poti2701->Value(), 0);
  EXPECT_DOUBLE_EQ(w->NumEdit4->ValueFloat(), w->Poti2701->Value());
  // Ends the first press before the box is ticked; the second press then runs in the other mode
  // from its start.
  Host->Release(w->Poti2701, cx + 40, cy - 30);
  ClickOn(w->OnChSel);
  ASSERT_TRUE(w->OnChSel->Checked());
  // The readout from before the second press, which must stay unchanged while the button is held.
  const double shown = w->NumEdit4->ValueFloat();
  AdvanceTime(1000);
  Host->Press(w->Poti2701, cx - 40, cy - 30);
  Host->Process();
  // Makes sure that the knob has really moved; otherwise an unchanged readout would prove nothing.
  ASSERT_NE(w->Poti2701->Value(), shown);
  EXPECT_DOUBLE_EQ(w->NumEdit4->ValueFloat(), shown) << "nothing while the press lasts";
  Host->Release(w->Poti2701, cx - 40, cy - 30);
  // The release is the moment at which the held-back value must reach the readout.
  Host->Process();
  EXPECT_DOUBLE_EQ(w->NumEdit4->ValueFloat(), w->Poti2701->Value());
  korvan::testing::DumpImage(Host->Image());
}

TEST(GamePortScale, AxisToGauge) {
  // The points lie on x * 200 / 65535 - 100. The range has no whole-number middle, so 32767 comes
  // out just below zero, at -0.0015.
  struct Case { int x; double gauge; } cases[] = {{0, -100}, {65535, 100}, {32767, -0.0015}, {49151, 49.9992}};
  for (const Case& c : cases) EXPECT_NEAR(AxisToGauge(c.x), c.gauge, 1e-4) << c.x;
}

// Puts a fake joystick service under the window, so a test can decide how many sticks there are
// and where they stand.
class GamePortWindow : public SystemWindows {
 protected:
  void SetUp() override {
    SystemWindows::SetUp();
    SetJoystickService(&Sticks);
  }
  void TearDown() override {
    // The base goes first, then the global pointer is cleared; the fake is a member and still
    // alive during both steps.
    SystemWindows::TearDown();
    SetJoystickService(nullptr);
  }
  TFakeJoysticks Sticks;
};

TEST_F(GamePortWindow, WithoutSticksTheLampsStayRed) {
  TGamePortDemo* w = Open<TGamePortDemo>();
  EXPECT_EQ(w->Caption(), "GamePort Demo");
  // No stick count has been set, so the opening finds none and leaves the port component off.
  EXPECT_FALSE(w->Game->Enabled());
  for (TLedButton* l : {w->PortOkLed, w->StickOkLed1, w->StickOkLed2}) {
    EXPECT_EQ(l->ColLed(), clRed);
    EXPECT_EQ(l->Caption(), "?");
  }
  for (TGaugeGp* g : {w->GaugeX1, w->GaugeY1, w->GaugeX2, w->GaugeY2}) {
    EXPECT_EQ(g->ValueMin(), -100);
    EXPECT_EQ(g->ValueMax(), 100);
    EXPECT_TRUE(g->MeterMode());
  }
  EXPECT_EQ(w->JoyStk1x->Text(), "0");
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(GamePortWindow, SticksMoveTheGaugesAndButtonsThePictures) {
  // Set before the window opens, because the port is tried when the window is shown.
  Sticks.Count = 2;
  TGamePortDemo* w = Open<TGamePortDemo>();
  ASSERT_TRUE(w->Game->Enabled()) << "a port with sticks is enabled at the show";
  EXPECT_EQ(w->PortOkLed->ColLed(), static_cast<TColor>(0x00FF00));
  EXPECT_EQ(w->PortOkLed->Caption(), "Ok");
  EXPECT_EQ(w->StickOkLed1->Caption(), "Ok");
  EXPECT_EQ(w->StickOkLed2->Caption(), "Ok");

  JOYINFO a;
  a.wXpos = 0;
  a.wYpos = 65535;
  Sticks.Set(0, a);
  // The new stick state reaches the text fields and gauges during this run of the message loop, so
  // the checks have to follow it.
  Host->Process();
  EXPECT_EQ(w->JoyStk1x->Text(), "0");
  EXPECT_EQ(w->JoyStk1y->Text(), "65535");
  // The ends of the axis meet the ends of the gauge: 0 gives -100 and 65535 gives 100.
  EXPECT_DOUBLE_EQ(w->GaugeX1->Value(), -100);
  EXPECT_DOUBLE_EQ(w->GaugeY1->Value(), 100);
  JOYINFO b;
  b.wXpos = 32767;
  b.wYpos = 32767;
  Sticks.Set(1, b);
  Host->Process();
  // The tolerance covers the -0.0015 that 32767 gives on the gauge.
  EXPECT_NEAR(w->GaugeX2->Value(), 0, 0.01) << "a centred stick stands at 0";
  EXPECT_EQ(w->JoyStk2x->Text(), "32767");

  // The buttons are bits: the value 2 is the second button alone. The position fields in b are
  // kept, so the stick does not move along with it.
  b.wButtons = 2;  // button 2 of stick 2
  Sticks.Set(1, b);
  Host->Process();
  // Picture 3 is the pressed button and picture 1 the one at rest. The first button of the same
  // stick must stay at rest.
  EXPECT_EQ(w->BtnB2->GlyphSel(), 3);
  EXPECT_EQ(w->BtnA2->GlyphSel(), 1);
  b.wButtons = 0;
  Sticks.Set(1, b);
  Host->Process();
  EXPECT_EQ(w->BtnB2->GlyphSel(), 1);
  a.wButtons = 1;
  Sticks.Set(0, a);
  Host->Process();
  EXPECT_EQ(w->BtnA1->GlyphSel(), 3);
  korvan::testing::DumpImage(Host->Image());
}

// Keeps the flags beside each name, because the tests must tell a sound that is waited for from
// one that plays on by itself.
class RecordedSounds : public TSoundService {
 public:
  bool Play(const std::string& Name, unsigned Flags) override {
    Calls.push_back({Name, Flags});
    return true;
  }
  struct Call { std::string name; unsigned flags; };
  std::vector<Call> Calls;
};

// Puts a folder with known files in the place of the program folder, since the window's file list
// is filled from there.
class SoundWindow : public SystemWindows {
 protected:
  void SetUp() override {
    SystemWindows::SetUp();
    SetSoundService(&Sounds);
    Folder = std::filesystem::temp_directory_path() /
             ("korvan-snd-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(Folder);
    // Two wave files, one with its ending in capitals, and one file that must not be listed. Their
    // content does not matter, as the recording service does not open them.
    for (const char* f : {"b.wav", "a.WAV", "notes.txt"}) std::ofstream(Folder / f) << "x";
    SetProgramFolderOverride(Folder.string() + "/");
  }
  void TearDown() override {
    SystemWindows::TearDown();
    SetProgramFolderOverride("");
    SetSoundService(nullptr);
    std::filesystem::remove_all(Folder);
  }
  RecordedSounds Sounds;
  std::filesystem::path Folder;
};

TEST_F(SoundWindow, PlaysItsGreetingsAnnouncementsAndChosenFile) {
  TPlaySoundDemo* w = Open<TPlaySoundDemo>();
  EXPECT_EQ(w->Caption(), "Korvan PlaySound-Demo");
  EXPECT_DOUBLE_EQ(w->PlaySound->RepDelay(), 2.0);
  // The first two calls are read by index below, so the test stops when they are missing. Both
  // come from the opening itself.
  ASSERT_GE(Sounds.Calls.size(), 2u);
  EXPECT_EQ(Sounds.Calls[0].name, "tataa.Wav");
  EXPECT_EQ(Sounds.Calls[0].flags, SND_SYNC) << "the greeting plays to its end";
  EXPECT_EQ(Sounds.Calls[1].name, "Demo.Wav");
  EXPECT_EQ(Sounds.Calls[1].flags, SND_ASYNC);
  ASSERT_EQ(w->FileListBox->Items()->Count(), 2) << "the wave files beside the program";
  // Created second but listed first, so the list is sorted, and the ending matches in capitals as
  // well.
  EXPECT_EQ(w->FileListBox->Items()->Strings(0), "a.WAV");

  // Drops the two opening sounds, so the announcement is the whole record of the click.
  Sounds.Calls.clear();
  ClickOn(dynamic_cast<TButton*>(w->FindComponent("AchtungBtn")));
  ASSERT_EQ(Sounds.Calls.size(), 1u) << "the group's return to \"stop\" issues no stop";
  EXPECT_EQ(Sounds.Calls[0].name, "Achtng.Wav");
  EXPECT_EQ(FWaveName, "Achtng.Wav");
  EXPECT_EQ(w->PlayType->ItemIndex(), 0);

  w->FileListBox->SetItemIndex(1);
  // The handler is called by hand, because setting the index in code stands in for the user's
  // click.
  w->FileListBoxClick(w->FileListBox);
  // A chosen file is kept with its full path, unlike the announcements, which go by their bare
  // names.
  EXPECT_EQ(FWaveName, (Folder / "b.wav").string());
  Sounds.Calls.clear();
  Choose(w->PlayType, 1);
  ASSERT_FALSE(Sounds.Calls.empty());
  EXPECT_EQ(Sounds.Calls[0].name, (Folder / "b.wav").string());
  EXPECT_EQ(w->PlayType->ItemIndex(), 0) << "played once, the group returns to \"stop\"";
  // Continuous play goes on until it is stopped, so unlike the single play the group has to stay
  // at this choice.
  Choose(w->PlayType, 2);
  EXPECT_EQ(w->PlaySound->PlayState(), psContinous);
  EXPECT_EQ(w->PlayType->ItemIndex(), 2);
  // Changed while the sound repeats; the new delay must reach the component without a restart by
  // the user.
  StepTo(w->DelaySelect, 5);
  EXPECT_DOUBLE_EQ(w->PlaySound->RepDelay(), 5);
  Choose(w->PlayType, 0);
  EXPECT_EQ(w->PlaySound->PlayState(), psStopped);

  Sounds.Calls.clear();
  w->Close();
  Host->Process();
  ASSERT_FALSE(Sounds.Calls.empty());
  // The last call is the one checked, so other calls made while closing do not matter.
  EXPECT_EQ(Sounds.Calls.back().name, "Ende.Wav");
  // Synchronous, so the farewell is played to its end before the call returns.
  EXPECT_EQ(Sounds.Calls.back().flags, SND_SYNC);
  korvan::testing::DumpImage(Host->Image());
}

// The three pad windows alike: the pad each form file gives, the side its scroll bar sets, and
// the shared selectors, boxes, status and repeat spinner.
struct PadCase {
  const char* name;
  // Takes the fixture and hands the window back as the common base, which lets one test body drive
  // three window types.
  std::function<TPadDemo*(SystemWindows&)> open;
  const char* caption;
  int width, height;  // as the form gives them
  bool widthFromBar;  // the bar sets the width (else the height)
  int barMin, barMax, barPos;
};

// Runs the same checks on the three windows; whatever differs between them is held in the case.
class PadWindows : public SystemWindows, public ::testing::WithParamInterface<PadCase> {
 public:
  // Public, so that the functions in the case table, which stand outside the class, can open a
  // window by its type.
  template <class T>
  T* OpenWindow() { return Open<T>(); }
};

TEST_P(PadWindows, WriteThePadAndShowItsStatus) {
  const PadCase& c = GetParam();
  TPadDemo* w = c.open(*this);
  ASSERT_NE(w->Pad, nullptr);
  EXPECT_EQ(w->Caption(), c.caption);
  EXPECT_EQ(w->Pad->Width(), c.width);
  EXPECT_EQ(w->Pad->Height(), c.height);
  EXPECT_EQ(w->SizeBar->Min(), c.barMin);
  EXPECT_EQ(w->SizeBar->Max(), c.barMax);
  EXPECT_EQ(w->SizeBar->Position(), c.barPos);

  const TBevelCut cuts[] = {bvNone, bvRaised, bvLowered};
  // Both selectors are set in each pass, so the outer and the inner bevel are seen to be written
  // independently of their starting values.
  for (int i = 0; i < 3; ++i) {
    Choose(w->SelBevelOut, i);
    EXPECT_EQ(w->Pad->BevelOut(), cuts[i]);
    Choose(w->SelBevelIn, i);
    EXPECT_EQ(w->Pad->BevelIn(), cuts[i]);
  }
  ClickOn(w->RastMode);
  EXPECT_TRUE(w->RastMode->Checked());
  // The tick box and the property run opposite ways: ticked means that not all buttons may be up.
  EXPECT_FALSE(w->Pad->AllowAllUp()) << "\"rast\" ticked latches";
  ClickOn(w->RastMode);
  EXPECT_TRUE(w->Pad->AllowAllUp());
  ClickOn(w->LockMode);
  EXPECT_TRUE(w->Pad->LockMode());
  ClickOn(w->LockMode);
  EXPECT_FALSE(w->Pad->LockMode());

  StepTo(w->RepeatSpeed, 2);
  // Item 2 of the repeat spinner is 500; item 0 switches the repeat off and writes 0.
  EXPECT_EQ(w->Pad->RepSpeed(), 500);
  StepTo(w->RepeatSpeed, 0);
  EXPECT_EQ(w->Pad->RepSpeed(), 0) << "\"off\"";

  // A press and a release each beep and show the letter and the bits.
  const TRect r = w->Pad->ButtonRect(0);
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  int before = Beeps();
  AdvanceTime(1000);
  Host->Press(w->Pad, x, y);
  Host->Process();
  EXPECT_EQ(Beeps(), before + 1);
  // Zero means that no button is held; the letter and the bits below make sense just for a real
  // one.
  ASSERT_NE(w->Pad->Button(), 0);
  EXPECT_EQ(w->StatusChar->Text(), std::string(1, w->Pad->Button()));
  EXPECT_NE(w->Pad->ButtonStatus(), 0);
  // Four hexadecimal digits behind a dollar sign, so a status of 1 reads \"$0001\" and the length
  // is 5.
  EXPECT_EQ(w->StatusWord->Text(), "$" + IntToHex(w->Pad->ButtonStatus(), 4));
  EXPECT_EQ(w->StatusWord->Text().size(), 5u);
  Host->Release(w->Pad, x, y);
  Host->Process();
  // The second beep belongs to the release, which also takes the status bits back to zero.
  EXPECT_EQ(Beeps(), before + 2);
  EXPECT_EQ(w->StatusWord->Text(), "$0000");
  korvan::testing::DumpImage(Host->Image());

  // The bar sets one side; the pad derives the other.
  const int size = (c.barMin + c.barMax) / 2;
  // The middle of the bar: (60 + 190) / 2 = 125 for the joystick, and (25 + 100) / 2 = 62, rounded
  // down, for the two others.
  w->SizeBar->SetPosition(size);
  Host->Process();
  // Just the side that the bar sets is checked, the height for the left-right pad and the width
  // for the two others.
  EXPECT_EQ(c.widthFromBar ? w->Pad->Width() : w->Pad->Height(), size);
}

// The downcasts in the table hold because the test passes its own fixture, which is a PadWindows.
// The last function uses the case's name as the test's suffix, so names have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pads, PadWindows,
    ::testing::Values(
        PadCase{"JoyStick", [](SystemWindows& t) -> TPadDemo* { return static_cast<PadWindows&>(t).OpenWindow<TJoyStickDemo>(); },
                "JoyStick Demo", 190, 190, true, 60, 190, 190},
        PadCase{"LeftRight", [](SystemWindows& t) -> TPadDemo* { return static_cast<PadWindows&>(t).OpenWindow<TLeftRightDemo>(); },
                "LeftRight Demo", 106, 57, false, 25, 100, 60},
        PadCase{"UpDown", [](SystemWindows& t) -> TPadDemo* { return static_cast<PadWindows&>(t).OpenWindow<TUpDownDemo>(); },
                "UpDown Demo", 61, 114, true, 25, 100, 60}),
    [](const ::testing::TestParamInfo<PadCase>& i) { return std::string(i.param.name); });

// Each window is read before the next one is opened, so no check depends on an earlier window
// still being there.
TEST_F(SystemWindows, PadFormSettings) {
  TJoyStickDemo* j = Open<TJoyStickDemo>();
  EXPECT_EQ(j->JoyStick->ColorMain(), clRed);
  EXPECT_EQ(j->JoyStick->ColorSek(), clBlue);
  EXPECT_EQ(j->Color(), clSilver);
  TLeftRightDemo* l = Open<TLeftRightDemo>();
  EXPECT_EQ(l->LeftRightBtn->ColorLeft(), clLime);
  EXPECT_EQ(l->LeftRightBtn->ColorRight(), clRed);
  EXPECT_EQ(l->FormStyle(), fsStayOnTop);
  TUpDownDemo* u = Open<TUpDownDemo>();
  EXPECT_EQ(u->UpDownBtn->ColorUp(), clAqua);
  EXPECT_EQ(u->UpDownBtn->ColorDown(), clRed);
  EXPECT_EQ(u->FormStyle(), fsStayOnTop);
}

}  // namespace
}  // namespace korvan::test
