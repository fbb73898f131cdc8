/*
 * Checks a system information component, a stack of typed items, a tray icon component and a pair
 * of eyes that follow the mouse, with fakes in place of the machine and the desktop. SysCtrlTest
 * installs the fake facts and then runs the two Init functions, which store what they read; a test
 * that changes the processor or owner has to run them again. The other facts are fetched when a
 * TSysInfo collects. Tray fakes log the calls they receive and keep the callback, through which
 * the tests play mouse messages back.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/messages.h"
#include "classlib/backend/qtbackend.h"
#include "classlib/backend/tray.h"
#include "os/sysfacts.h"
#include "system/sysctrl.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// Answers from public fields, so a test describes another machine by changing them. Source indexes
// the two-element name arrays and must be 0 or 1.
class FakeFacts : public TSystemFacts {
 public:
  void Version(int& Major, int& Minor) override { Major = VMajor, Minor = VMinor; }
  int ProcessorType() override { return Processor; }
  std::uint64_t CyclesPerHalfSecond() override { return Cycles; }
  int Memory(TMemoryFacts& Facts) override {
    Facts = Mem;
    return 0;
  }
  std::vector<TVolumeFacts> Volumes() override { return Vols; }
  int DiskSpace(const std::string&, std::uint64_t& FreeBytes, std::uint64_t& TotalBytes) override {
    FreeBytes = Free, TotalBytes = Total;
    return 0;
  }
  std::string OwnerName(int Source) override { return Owner[Source]; }
  std::string OrganizationName(int Source) override { return Org[Source]; }

  int VMajor = 6, VMinor = 8, Processor = 686;
  std::uint64_t Cycles = 1000250000ULL;
  TMemoryFacts Mem{17179869184ULL, 1999, 42};
  std::vector<TVolumeFacts> Vols{{"/", DRIVE_FIXED, "ext4", "/dev/sda1"},
                                 {"/media/stick", DRIVE_REMOVABLE, "vfat", "/dev/sdb1"},
                                 {"/run", DRIVE_RAMDISK, "tmpfs", "tmpfs"}};
  std::uint64_t Free = 12345678901ULL, Total = 500107862016ULL;
  std::string Owner[2] = {"Ada Lovelace", "ada"};
  std::string Org[2] = {"", ""};
};

// A 1 x 1 transparent picture, enough for an icon.
std::vector<std::uint8_t> OnePixelPng() {
  return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
          0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
          0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
          0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
          0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
}

class SysCtrlTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterSysCtrl();
    // The facts go in first, because both Init functions below read from them.
    SetSystemFacts(&Facts);
    InitProcessorId();
    InitRegisteredNames();
  }
  void TearDown() override {
    SetSystemFacts(nullptr);
    // Repeated after the fake is gone, so that its processor and names don't stay behind for later
    // tests.
    InitProcessorId();
    InitRegisteredNames();
    SystemTest::TearDown();
  }
  static std::vector<std::string> Lines(TStrings* S) {
    std::vector<std::string> out;
    for (int i = 0; i < S->Count(); ++i) out.push_back(S->Strings(i));
    return out;
  }
  FakeFacts Facts;
};

TEST_F(SysCtrlTest, EvaluateCollectsEveryFigure) {
  TSysInfo info(nullptr);
  // Writing the property is what starts the collection, with false as well as with true, and it
  // reads back as false.
  info.SetEvaluate(false);
  EXPECT_FALSE(info.GetEvaluate());
  EXPECT_EQ(info.VersWin(), "6.8");
  EXPECT_EQ(info.CPUtyp(), "686");
  // 1000250000 cycles in half a second are 2000.5 MHz, and the tie goes to the even 2000.
  EXPECT_EQ(info.CPUspeed(), "2000");
  EXPECT_EQ(info.SysMem(), "17179869KB");
  EXPECT_EQ(info.SysMemUsed(), "42%");
  // Kilobytes are units of 1000, cut and not rounded: 1999 bytes show as 1KB.
  EXPECT_EQ(info.SysMemFree(), "1KB");
  // An entry is the mount point, a bar and the number of the drive type: 3 fixed, 2 removable, 6
  // RAM disk.
  EXPECT_EQ(Lines(info.DriveList()), (std::vector<std::string>{"/|3", "/media/stick|2", "/run|6"}));
  EXPECT_EQ(info.DriveCount(), 3);
  EXPECT_EQ(info.DiskSize(), "") << "the disk figures wait for CheckDrive";
  info.SetDiskSize(true);
  EXPECT_FALSE(info.GetDiskSize());
  // Megabytes are units of 1000000, cut as well: 12345678901 bytes give 12345.
  EXPECT_EQ(info.DiskSpace(), "12345MB");
  EXPECT_EQ(info.DiskSize(), "500107MB");
  EXPECT_EQ(info.GetUserNameA(), "Ada Lovelace");
  EXPECT_EQ(info.GetCompName(), "");
}

TEST_F(SysCtrlTest, CollectMemoryReadsTheMemoryFiguresAlone) {
  TSysInfo info(nullptr);
  info.CollectMemory();
  EXPECT_EQ(info.SysMem(), "17179869KB");
  EXPECT_EQ(info.SysMemUsed(), "42%");
  EXPECT_EQ(info.SysMemFree(), "1KB");
  EXPECT_EQ(info.CPUspeed(), "") << "no clock measurement";
  EXPECT_EQ(info.DriveCount(), 0);
  Facts.Mem.MemoryLoad = 43;
  info.CollectMemory();
  EXPECT_EQ(info.SysMemUsed(), "43%");
}

TEST(SysCtrlClock, CyclesRoundHalfToEvenInThirtyTwoBits) {
  // The cycles are doubled and divided by a million: 250000 gives 0.5 and goes to 0, 750000 gives
  // 1.5 and goes to 2, while 1000250001 is just above the tie and goes up to 2001. The last case
  // keeps its low 32 bits, 1000000 cycles, and so gives 2.
  struct Case {
    std::uint64_t Cycles;
    int MHz;
  } cases[] = {{1000250000ULL, 2000}, {1000750000ULL, 2002}, {1000250001ULL, 2001},
               {499999, 1},           {250000, 0},          {750000, 2},
               {(1ULL << 32) + 1000000, 2}};
  for (const Case& c : cases) EXPECT_EQ(CyclesToMHz(c.Cycles), c.MHz) << c.Cycles;
}

TEST_F(SysCtrlTest, ProcessorTypesOutsideTheTableKeepTheOldText) {
  TSysInfo info(nullptr);
  info.SetEvaluate(true);
  for (int code : {386, 486, 586, 686}) {
    Facts.Processor = code;
    InitProcessorId();
    info.SetEvaluate(true);
    EXPECT_EQ(info.CPUtyp(), std::to_string(code));
  }
  // Depends on the loop above having ended with 686: for a code outside the table the same object
  // keeps the text it had.
  for (int code : {8664, 0}) {
    Facts.Processor = code;
    InitProcessorId();
    info.SetEvaluate(true);
    EXPECT_EQ(info.CPUtyp(), "686") << code;
  }
  // 0x10000 is a lone bit above the low 16, so cutting to a word leaves 486.
  Facts.Processor = 0x10000 + 486;
  InitProcessorId();
  EXPECT_EQ(GetProcessorId(), 486) << "only the low word is kept";
}

TEST_F(SysCtrlTest, OwnerFallsBackToTheSecondSource) {
  struct Case {
    std::string First, Second, Expected;
  } cases[] = {{"Ada Lovelace", "ada", "Ada Lovelace"}, {"", "ada", "ada"}, {"Ada", "", "Ada"}, {"", "", ""}};
  for (const Case& c : cases) {
    Facts.Owner[0] = c.First;
    Facts.Owner[1] = c.Second;
    InitRegisteredNames();
    // A fresh object is enough, without Evaluate, because the names were stored by
    // InitRegisteredNames. The first source wins unless it is empty.
    EXPECT_EQ(TSysInfo(nullptr).GetUserNameA(), c.Expected) << c.First << "/" << c.Second;
  }
}

TEST_F(SysCtrlTest, TextsListAndCountIgnoreWrites) {
  TSysInfo info(nullptr);
  info.SetEvaluate(true);
  info.SetDummy("x");
  info.SetDriveCount(99);
  EXPECT_EQ(info.DriveCount(), 3);
  TPropValue v = TPropValue::String("1.0");
  TPropContext ctx;
  const TPropInfo* p = info.Props().Find("VersWin");
  ASSERT_TRUE(p);
  // Writes through the property table, past the named setters; the text must stay as collected
  // here too.
  p->Set(&info, v, *p, ctx);
  EXPECT_EQ(info.VersWin(), "6.8");
}

TEST_F(SysCtrlTest, FormFileShowsThisMachinesDrivesNotTheStoredOnes) {
  auto* info = new TSysInfo(Host->Form());
  info->SetName("SysInfo");
  info->SetEvaluate(true);
  info->SetDiskSize(true);
  const std::string text = WriteComponentToText(Host->Form());
  EXPECT_NE(text.find("Evaluate = False"), std::string::npos) << text;
  EXPECT_NE(text.find("CheckDrive = False"), std::string::npos) << text;
  EXPECT_NE(text.find("'/media/stick|2'"), std::string::npos) << text;

  // Another machine: one fixed disk only, another clock.
  Facts.Vols = {{"/", DRIVE_FIXED, "ext4", "/dev/nvme0n1p2"}};
  Facts.Cycles = 1000750000ULL;
  Facts.Free = 0;
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), info, &target);
  ASSERT_TRUE(copy);
  // 1000750000 cycles make 2001.5 MHz, rounded to the even 2002.
  EXPECT_EQ(copy->CPUspeed(), "2002") << "Evaluate collects while the form is read";
  EXPECT_EQ(copy->DiskSpace(), "0MB") << "CheckDrive collects while the form is read";
  EXPECT_EQ(Lines(copy->DriveList()), (std::vector<std::string>{"/|3"}));
  EXPECT_EQ(copy->DriveCount(), 1);
}

// ---- stack -----------------------------------------------------------------------------
TEST_F(SysCtrlTest, StackKeepsTypedItemsLastInFirstOut) {
  TStack s(nullptr);
  EXPECT_TRUE(s.StackEmpty());
  ASSERT_TRUE(s.pushInt(5));
  // An item is kept as text with a type digit in front: 3 for an integer, then the value 5.
  EXPECT_EQ(s.Item(0), "35");
  std::string text;
  EXPECT_FALSE(s.popString(text));
  EXPECT_EQ(s.StackItems(), 1) << "a wrong tag leaves the item";
  int i = 0;
  EXPECT_TRUE(s.popInt(i));
  EXPECT_EQ(i, 5);
  EXPECT_TRUE(s.StackEmpty());
  bool b = true;
  EXPECT_FALSE(s.popBool(b)) << "empty stack";

  ASSERT_TRUE(s.pushString("with blank"));
  ASSERT_TRUE(s.pushBool(true));
  ASSERT_TRUE(s.pushByte(255));
  ASSERT_TRUE(s.pushWord(65535));
  // Both values lie above 2147483647, so a detour through a signed 32-bit integer would spoil
  // them.
  ASSERT_TRUE(s.pushCard(4294967295U));
  ASSERT_TRUE(s.pushCard(3000000000U));
  ASSERT_TRUE(s.pushFloat(-2.5));
  // Index 0 is the newest item. Below the float come two cardinals, the word and the byte, so 5 is
  // the boolean: its type digit 1, then 1 for true.
  EXPECT_EQ(s.Item(5), "11");
  double d = 0;
  Cardinal c = 0;
  Word w = 0;
  Byte by = 0;
  // The pops must follow the reverse order of the pushes, since a pop of the wrong type is
  // refused.
  EXPECT_TRUE(s.popFloat(d));
  EXPECT_EQ(d, -2.5);
  EXPECT_TRUE(s.popCard(c));
  EXPECT_EQ(c, 3000000000U);
  EXPECT_TRUE(s.popCard(c));
  EXPECT_EQ(c, 4294967295U);
  EXPECT_TRUE(s.popWord(w));
  EXPECT_EQ(w, 65535);
  EXPECT_TRUE(s.popByte(by));
  EXPECT_EQ(by, 255);
  EXPECT_TRUE(s.popBool(b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(s.popString(text));
  EXPECT_EQ(text, "with blank");
  s.pushInt(1);
  s.pushInt(2);
  s.StackClear();
  EXPECT_EQ(s.StackItems(), 0);
}

TEST_F(SysCtrlTest, FloatPushedUnderOneSeparatorStaysUnderAnother) {
  TStack s(nullptr);
  FormatSettings().DecimalSeparator = ',';
  ASSERT_TRUE(s.pushFloat(1.5));
  // Type digit 6, then the number written with the comma in force at that moment. Under a point
  // the text 1,5 can't be read, so the pop fails and leaves the item for a later try.
  EXPECT_EQ(s.Item(0), "61,5");
  FormatSettings().DecimalSeparator = '.';
  double d = 0;
  EXPECT_FALSE(s.popFloat(d));
  EXPECT_EQ(s.StackItems(), 1);
  FormatSettings().DecimalSeparator = ',';
  EXPECT_TRUE(s.popFloat(d));
  EXPECT_EQ(d, 1.5);
}

// ---- tray --------------------------------------------------------------------------------
class FakeTray : public TTrayArea {
 public:
  bool Available() const override { return true; }
  bool Notify(UINT Message, const TNotifyIconData& Data, std::function<void(LPARAM)> Deliver) override {
    // Logs a call as message, flags and tip, for example 0:7:First. Messages 0, 1 and 2 add,
    // change and delete; the flags add up 1 for the callback, 2 for the icon and 4 for the tip.
    Calls.push_back(std::to_string(Message) + ":" + std::to_string(Data.uFlags) + ":" + Data.Tip);
    Ids.push_back(Data.uID);
    // A call without a callback doesn't wipe out the one kept from adding the icon.
    if (Deliver) Callback = Deliver;
    return true;
  }
  std::vector<std::string> Calls;
  std::vector<UINT> Ids;
  std::function<void(LPARAM)> Callback;
};

class TrayTest : public SysCtrlTest {
 protected:
  void SetUp() override {
    SysCtrlTest::SetUp();
    SetTrayArea(&Tray);
    Icon.LoadFromBytes(OnePixelPng());
    ASSERT_FALSE(Icon.Empty());
  }
  void TearDown() override {
    SetTrayArea(nullptr);
    SysCtrlTest::TearDown();
  }
  FakeTray Tray;
  TIcon Icon;
};

TEST_F(TrayTest, WritersAddModifyAndDeleteTheTrayIcon) {
  {
    TIconize tray(nullptr);
    tray.SetTag(7);
    tray.SetHint("First");
    EXPECT_TRUE(Tray.Calls.empty()) << "no icon yet";
    tray.SetIcon(&Icon);
    tray.SetHint("");
    tray.SetHint("Second");
    tray.SetIcon(&Icon);
    tray.SetEnabled(false);
    EXPECT_FALSE(tray.Shown());
    tray.SetEnabled(true);
    tray.SetHint(std::string(80, 'x'));
    // Setting the icon adds the entry with everything, 0:7. The empty hint sends the old tip
    // again, a new icon sends flag 2 alone, disabling deletes and enabling adds afresh. The tip of
    // 80 characters arrives cut to 63.
    EXPECT_EQ(Tray.Calls, (std::vector<std::string>{"0:7:First", "1:4:First", "1:4:Second", "1:2:Second", "2:0:Second",
                                                   "0:7:Second", "1:4:" + std::string(63, 'x')}));
    // The tag serves as the icon's number.
    EXPECT_EQ(Tray.Ids.front(), 7u);
    // Emptied so that the call left after the block is the destructor's own.
    Tray.Calls.clear();
  }
  EXPECT_EQ(Tray.Calls.size(), 1u);
  EXPECT_EQ(Tray.Calls[0].substr(0, 2), "2:") << "the destructor removes the icon";
}

TEST_F(TrayTest, TrayMessagesRaiseEventsAndWorkTheMenu) {
  auto* tray = new TIconize(Host->Form());
  auto* menu = new TPopupMenu(Host->Form());
  auto* first = new TMenuItem(Host->Form());
  first->SetCaption("Open");
  menu->Items()->Add(first);
  std::vector<std::string> log;
  first->OnClick = [&](TObject*) { log.push_back("menu"); };
  tray->OnMouseMove = [&](TObject* s) { log.push_back(s == tray ? "move" : "?"); };
  tray->OnLeftBtnClick = [&](TObject*) { log.push_back("left"); };
  tray->OnLeftBtnDblClick = [&](TObject*) { log.push_back("double"); };
  tray->OnRightBtnClick = [&](TObject*) { log.push_back("right"); };
  tray->SetIcon(&Icon);
  ASSERT_TRUE(Tray.Callback);
  Tray.Callback(WM_MOUSEMOVE);
  Tray.Callback(WM_LBUTTONDOWN);
  Tray.Callback(WM_LBUTTONDBLCLK);
  Tray.Callback(WM_LBUTTONUP);
  // The button's release leaves no entry, and without a menu the double click raises its event and
  // nothing more.
  EXPECT_EQ(log, (std::vector<std::string>{"move", "left", "double"})) << "no menu yet";
  log.clear();
  tray->SetPopupMenu(menu);
  Tray.Callback(WM_LBUTTONDBLCLK);
  // With a menu attached, a double click raises its own event first and then clicks the first
  // item.
  EXPECT_EQ(log, (std::vector<std::string>{"double", "menu"}));
  // The callback carries just the message number, so the mouse position has to be made known
  // separately.
  NoteCursorPos({40, 50});
  Tray.Callback(WM_RBUTTONDOWN);
  EXPECT_TRUE(first->Default());
  EXPECT_TRUE(menu->IsShowing());
  menu->CloseMenu();
  delete menu;
  // The component must drop its pointer when the menu is deleted, or it would keep one to freed
  // memory.
  EXPECT_EQ(tray->PopupMenu(), nullptr);
}

// The desktop's tray as the class library offers it, here a fake in its place.
class FakeSystemTray : public TSystemTray {
 public:
  // The log belongs to the test and is held by reference, so it can still be read after the fake
  // has been destroyed.
  explicit FakeSystemTray(std::vector<std::string>& Log) : FLog(Log) {}
  bool Available() override { return true; }
  bool ShowIcon(const void*, UINT Id, const TIcon* Icon, const std::string& Tip,
                std::function<void(UINT)> Pressed) override {
    FLog.push_back("show " + std::to_string(Id) + " " + Tip + (Icon && !Icon->Empty() ? " icon" : ""));
    Press = Pressed;
    return true;
  }
  void RemoveIcon(const void*, UINT Id) override { FLog.push_back("remove " + std::to_string(Id)); }
  std::function<void(UINT)> Press;

 private:
  std::vector<std::string>& FLog;
};

TEST_F(SysCtrlTest, DesktopTrayShowsChangesAndRemovesTheIcon) {
  std::vector<std::string> log;
  auto fake = std::make_unique<FakeSystemTray>(log);
  // The plain pointer is taken before ownership moves away; it is good until
  // SetSystemTray(nullptr).
  FakeSystemTray* tray = fake.get();
  SetSystemTray(std::move(fake));
  TIcon icon;
  icon.LoadFromBytes(OnePixelPng());
  {
    TIconize t(nullptr);
    t.SetTag(3);
    std::vector<std::string> events;
    t.OnRightBtnClick = [&](TObject*) { events.push_back("right"); };
    t.OnLeftBtnDblClick = [&](TObject*) { events.push_back("double"); };
    ASSERT_TRUE(TrayArea().Available());
    t.SetIcon(&icon);
    EXPECT_TRUE(t.Shown());
    t.SetHint("Running");
    ASSERT_TRUE(tray->Press);
    tray->Press(WM_RBUTTONDOWN);
    tray->Press(WM_LBUTTONDBLCLK);
    EXPECT_EQ(events, (std::vector<std::string>{"right", "double"}));
    t.SetEnabled(false);
    EXPECT_FALSE(t.Shown());
    t.SetEnabled(true);
  }
  SetSystemTray(nullptr);
  // The component is destroyed before the tray is taken away, so its removal is the last entry. A
  // change shows the icon again under the same number, and Hint is the tip in use before one is
  // set.
  EXPECT_EQ(log, (std::vector<std::string>{"show 3 Hint icon", "show 3 Running icon", "remove 3", "show 3 Running icon",
                                           "remove 3"}));
}

TEST_F(SysCtrlTest, QtTrayWithoutATrayHostIsNotAvailable) {
  // The offscreen platform runs no tray, as a bare X server does not.
  auto qt = MakeQtSystemTray();
  EXPECT_FALSE(qt->Available());
  TIcon icon;
  icon.LoadFromBytes(OnePixelPng());
  EXPECT_FALSE(qt->ShowIcon(this, 1, &icon, "tip", nullptr));
  // Removing an icon that was refused before must simply return.
  qt->RemoveIcon(this, 1);
}

TEST_F(SysCtrlTest, WithoutATrayNothingIsShown) {
  TIconize tray(nullptr);
  TIcon icon;
  icon.LoadFromBytes(OnePixelPng());
  EXPECT_FALSE(TrayArea().Available());
  tray.SetIcon(&icon);
  // The icon is set, but Shown follows what the tray accepted.
  EXPECT_FALSE(tray.Shown());
}

// ---- eyes --------------------------------------------------------------------------------
class SpyTest : public SysCtrlTest {
 protected:
  TSpy* Spy = nullptr;
  void SetUp() override {
    SysCtrlTest::SetUp();
    Spy = Place<TSpy>("Spy1", 10, 20, 200, 200);
  }
  // Moves the mouse to a client point of the spy and lets the timer tick.
  void MouseAt(int X, int Y) {
    // The position is recorded in screen coordinates, hence the conversion. The clock is then
    // moved on by 100 ms instead of waiting, and Process lets the repaint happen.
    NoteCursorPos(Spy->ClientToScreen({X, Y}));
    AdvanceTime(100);
    Host->Process();
  }
};

TEST_F(SpyTest, GeometryFollowsTheSize) {
  EXPECT_EQ(Spy->PupilRadius(), 26);
  EXPECT_EQ(Spy->PupilMargin(), 32);
  EXPECT_EQ(Spy->EyeCenter(0), 50);
  // The centres lie 101 apart, which is also the distance between the two pupils when both look
  // the same way.
  EXPECT_EQ(Spy->EyeCenter(1), 151);
  Spy->SetBounds(10, 20, 200, 300);
  EXPECT_EQ(Spy->Height(), 200) << "a height above the width is cut";
  Spy->SetBounds(10, 20, 20, 5);
  // Even in a control 20 x 5 the radius stays at 1, so a pupil doesn't shrink to nothing.
  EXPECT_EQ(Spy->PupilRadius(), 1);
  EXPECT_EQ(Spy->PupilMargin(), 3);
  TSpy fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 100);
  EXPECT_EQ(fresh.Height(), 100);
  EXPECT_TRUE(fresh.Active());
}

TEST_F(SpyTest, PupilsForATableOfMousePositions) {
  struct Case {
    TPoint Mouse, Left;
  } cases[] = {
      {{1000, 100}, {67, 100}},  // far right: the right edge of the range
      {{60, 110}, {60, 110}},    // inside the range: under the mouse
      {{150, 200}, {66, 116}},   // diagonal: on the range's ellipse
      {{50, -500}, {50, 32}},    // straight up
      {{-300, 100}, {32, 100}},  // far left
  };
  for (const Case& c : cases) {
    const TPoint s = Spy->ClientToScreen(c.Mouse);
    // CalcPupil takes and returns screen points. For the mouse at (150, 200), 100 right of and 100
    // below the left centre (50, 100), the pupil moves 16 each way: the same direction, cut to the
    // range.
    EXPECT_EQ(Spy->ScreenToClient(Spy->CalcPupil(0, s)), c.Left) << c.Mouse.x << "," << c.Mouse.y;
  }
}

TEST_F(SpyTest, PupilsAreDrawnWhereTheMouseIs) {
  MouseAt(1000, 100);
  ASSERT_EQ(Spy->ScreenToClient(Spy->PupilAt(0)), (TPoint{67, 100}));
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, Spy, 67, 100, clBlack));
  // The pupil centred at 67 with radius 26 begins at 41, so 30 shows the eye.
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, Spy, 30, 100, clWhite)) << "left of the left pupil";
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, Spy, 168, 100, clBlack)) << "right pupil";
  korvan::testing::DumpImage(Host->Image(), "right");
  MouseAt(50, -500);
  // The left pupil is now centred at (50, 32), 8 above this point and about 70 away from its old
  // centre, which has to be repainted white.
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, Spy, 50, 40, clBlack));
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, Spy, 67, 100, clWhite)) << "the old pupil is gone";
  korvan::testing::DumpImage(Host->Image(), "up");
  Spy->SetActive(false);
  MouseAt(60, 110);
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, Spy, 50, 40, clWhite)) << "an inactive spy forgets its pupils";
}

TEST_F(SpyTest, ColoursRoundTripThroughAFormFile) {
  Spy->SetEyeColor(clYellow);
  Spy->SetPupilColor(clRed);
  Spy->SetBordColor(clGreen);
  Spy->SetActive(false);
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), Spy, &target);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->EyeColor(), clYellow);
  EXPECT_EQ(copy->PupilColor(), clRed);
  EXPECT_EQ(copy->BordColor(), clGreen);
  EXPECT_FALSE(copy->Active());
  // A new spy is 100 wide and active, so 200 here and the inactive state above must have come from
  // the form file.
  EXPECT_EQ(copy->Width(), 200);
}

}  // namespace
}  // namespace korvan::test
