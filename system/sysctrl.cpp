/*
 * Provides a collector of system facts, a stack of tagged texts, a tray icon and a pair of eyes
 * that follow the mouse, and registers them with the class library at program start. The collector
 * copies figures from SystemFacts into texts when a property is written. The stack keeps each
 * value as text in a string list, so a pop must name the type that was pushed. The tray icon sends
 * its changes to TrayArea and gets mouse messages back through WProc. The eyes poll the cursor by
 * timer, compute pupil positions and leave the drawing to Paint.
 */
#include "system/sysctrl.h"

#include <unistd.h>

#include <cmath>
#include <map>
#include <utility>
#include <stdexcept>

#include "classlib/backend/backend.h"
#include "classlib/backend/messages.h"
#include "classlib/backend/tray.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"
#include "os/sysfacts.h"

namespace korvan {

// ---- System information ------------------------------------------------------------------
namespace {
// Holds 0 until InitProcessorId runs; SetEvaluate reads it through GetProcessorId.
Word gProcessorId = 0;
std::string gOwner, gOrganization;

// Calls Source with 0 and, only when that gives nothing, with 1. The result is empty when both
// are.
std::string FirstNonEmpty(const std::function<std::string(int)>& Source) {
  std::string s = Source(0);
  return s.empty() ? Source(1) : s;
}

// getcwd fills only the front of the 4096-byte buffer, so the result is taken through c_str() to
// end at the first zero byte; returning buf itself would carry the padding along. A failure, such
// as a path too long for the buffer, yields "/".
std::string CurrentDirectory() {
  std::string buf(4096, '\0');
  if (!getcwd(buf.data(), buf.size())) return "/";
  return buf.c_str();
}
}  // namespace

Word GetProcessorId() { return gProcessorId; }

// Codes wider than 16 bits are cut: 0x1024A becomes 0x024A, which is 586.
void InitProcessorId() { gProcessorId = static_cast<Word>(SystemFacts().ProcessorType() & 0xFFFF); }

void InitRegisteredNames() {
  gOwner = FirstNonEmpty([](int s) { return SystemFacts().OwnerName(s); });
  gOrganization = FirstNonEmpty([](int s) { return SystemFacts().OrganizationName(s); });
}

// Only the low 32 bits count, so 4294967296 cycles give 0. A tie goes to the even neighbour:
// 1250000 gives quotient 2 with remainder 250000 and stays 2, while 1750000 gives 3 with the same
// remainder and becomes 4.
int CyclesToMHz(std::uint64_t Cycles) {
  const std::uint32_t d = static_cast<std::uint32_t>(Cycles);
  std::uint32_t q = d / 500000;
  const std::uint32_t r = d % 500000;
  if (r > 250000 || (r == 250000 && (q & 1))) ++q;
  return static_cast<int>(q);
}

TSysInfo::TSysInfo(TComponent* AOwner) : TComponent(AOwner), FDriveList(std::make_unique<TStringList>()) {}
TSysInfo::~TSysInfo() = default;

std::string TSysInfo::GetUserNameA() const { return gOwner; }
std::string TSysInfo::GetCompName() const { return gOrganization; }

// The argument is ignored: the write itself is the command, and GetEvaluate answers false whatever
// was written.
void TSysInfo::SetEvaluate(bool) {
  TSystemFacts& f = SystemFacts();
  int major = 0, minor = 0;
  f.Version(major, minor);
  FVersWin = IntToStr(major & 0xFF) + "." + IntToStr(minor & 0xFF);
  // A code with no case leaves FCPUtyp as it was, so a second collection keeps the earlier text.
  switch (GetProcessorId()) {
    case 386: FCPUtyp = "386"; break;
    case 486: FCPUtyp = "486"; break;
    case 586: FCPUtyp = "586"; break;
    case 686: FCPUtyp = "686"; break;
    default: break;
  }
  FCPUspeed = IntToStr(CyclesToMHz(f.CyclesPerHalfSecond()));
  CollectMemory();
  CollectDrives();
  if (ComponentState().Contains(csLoading)) FCollectedWhileLoading = true;
}

// Sizes are divided by 1000 and cut, not rounded: a TotalPhys of 2048999 becomes "2048KB". When
// Memory answers anything but 0, all three texts keep their former values.
void TSysInfo::CollectMemory() {
  TMemoryFacts m;
  if (SystemFacts().Memory(m) == 0) {
    FSysMem = std::to_string(m.TotalPhys / 1000) + "KB";
    FSysMemUsed = IntToStr(m.MemoryLoad) + "%";
    FSysMemFree = std::to_string(m.AvailPhys / 1000) + "KB";
  }
}

void TSysInfo::CollectDrives() {
  FDriveList->Clear();
  FDriveCount = 0;
  for (const TVolumeFacts& v : SystemFacts().Volumes()) {
    // The test relies on the drive kinds being consecutive numbers; a volume outside the range is
    // neither listed nor counted, so list and count stay equal.
    if (v.Kind < DRIVE_REMOVABLE || v.Kind > DRIVE_RAMDISK) continue;
    FDriveList->Add(v.MountPoint + "|" + IntToStr(v.Kind));
    ++FDriveCount;
  }
}

// A form file stores the designer machine's drive list and reads it after Evaluate: the
// collection made while loading is made again, so the list shows this machine's drives.
void TSysInfo::Loaded() {
  TComponent::Loaded();
  // Only the drives need a second run: the other collected texts are published with SetDummy,
  // which drops what the form file holds, so the values from SetEvaluate survive.
  if (FCollectedWhileLoading) CollectDrives();
  FCollectedWhileLoading = false;
}

// Measures the file system that holds the process's current folder at the time of the call. On
// failure both texts stay; on success each is cut to whole millions, 1999999 giving "1MB".
void TSysInfo::SetDiskSize(bool) {
  std::uint64_t freeBytes = 0, total = 0;
  if (SystemFacts().DiskSpace(CurrentDirectory(), freeBytes, total) != 0) return;
  FDiskSpace = std::to_string(freeBytes / 1000000) + "MB";
  FDiskSize = std::to_string(total / 1000000) + "MB";
}

void TSysInfo::SetDummy(const std::string&) {}
void TSysInfo::SetDriveList(TStringList*) {}
void TSysInfo::SetDriveCount(int) {}
void TSysInfo::SetTaskCount(int) {}

KORVAN_PUBLISHED(TSysInfo) {
  p.String("NameUser", &TSysInfo::GetUserNameA, &TSysInfo::SetDummy);
  p.String("NameComp", &TSysInfo::GetCompName, &TSysInfo::SetDummy);
  p.String("VersWin", &TSysInfo::VersWin, &TSysInfo::SetDummy);
  p.String("CPUspeed", &TSysInfo::CPUspeed, &TSysInfo::SetDummy);
  p.String("CPUtyp", &TSysInfo::CPUtyp, &TSysInfo::SetDummy);
  p.String("SysMem", &TSysInfo::SysMem, &TSysInfo::SetDummy);
  p.String("SysMemUsed", &TSysInfo::SysMemUsed, &TSysInfo::SetDummy);
  p.String("SysMemFree", &TSysInfo::SysMemFree, &TSysInfo::SetDummy);
  p.String("DiskSize", &TSysInfo::DiskSize, &TSysInfo::SetDummy);
  p.String("DiskSpace", &TSysInfo::DiskSpace, &TSysInfo::SetDummy);
  p.Bool("Evaluate", &TSysInfo::GetEvaluate, &TSysInfo::SetEvaluate);
  p.Bool("CheckDrive", &TSysInfo::GetDiskSize, &TSysInfo::SetDiskSize);
  p.Strings("DriveList", &TSysInfo::DriveList);
  p.Int("DriveCount", &TSysInfo::DriveCount, &TSysInfo::SetDriveCount);
}

// ---- Typed value stack -------------------------------------------------------------------
TStack::TStack(TComponent* AOwner) : TComponent(AOwner), FList(std::make_unique<TStringList>()) {}
TStack::~TStack() = default;

// The top of the stack is index 0, and each item is one tag character followed by the value's
// text: pushInt(42) stores "342". An exception from the list becomes false.
bool TStack::Push(char Tag, const std::string& Text) {
  try {
    FList->Insert(0, std::string(1, Tag) + Text);
    return true;
  } catch (...) {
    return false;
  }
}

// The tags '0' to '6' name the types and must agree with those in the pop methods below.
bool TStack::pushString(const std::string& Value) { return Push('0', Value); }
bool TStack::pushBool(bool Value) { return Push('1', Value ? "1" : "0"); }
bool TStack::pushByte(Byte Value) { return Push('2', IntToStr(Value)); }
bool TStack::pushInt(int Value) { return Push('3', IntToStr(Value)); }
bool TStack::pushWord(Word Value) { return Push('4', IntToStr(Value)); }
// Widened to 64 bits first, so that values above 2147483647 are not written as negative numbers.
bool TStack::pushCard(Cardinal Value) { return Push('5', IntToStr(static_cast<std::int64_t>(Value))); }
// FloatToStr runs before Push is entered, so an exception from it would miss the handler there;
// this method needs its own.
bool TStack::pushFloat(double Value) {
  try {
    return Push('6', FloatToStr(Value));
  } catch (...) {
    return false;
  }
}

// The item is deleted only after its text has been converted, so a wrong tag or a failed
// conversion returns false and leaves the stack unchanged. With "342" on top, popWord finds '3'
// instead of '4' and fails, and a following popInt still gets 42.
template <class V, class F>
bool TStack::Pop(char Tag, V& Value, F Convert) {
  try {
    if (FList->Count() == 0) throw EListError("the stack is empty");
    const std::string item = FList->Strings(0);
    if (item.empty() || item[0] != Tag) return false;
    Value = Convert(item.substr(1));
    FList->Delete(0);
    return true;
  } catch (...) {
    return false;
  }
}

namespace {
// The integer conversion with the range check of the value's type.
template <class V>
V IntegerOf(const std::string& Text) {
  // The limits are compared as int, so this suits only types whose whole range fits an int;
  // popCard converts for itself. "300" read as a Byte throws, which Pop turns into false.
  const int v = StrToInt(Text);
  if (v < static_cast<int>(std::numeric_limits<V>::min()) ||
      v > static_cast<int>(std::numeric_limits<V>::max()))
    throw EConvertError("'" + Text + "' is out of range");
  return static_cast<V>(v);
}
}  // namespace

bool TStack::popString(std::string& Value) {
  return Pop('0', Value, [](const std::string& s) { return s; });
}
bool TStack::popBool(bool& Value) {
  return Pop('1', Value, [](const std::string& s) { return StrToInt(s) != 0; });
}
bool TStack::popByte(Byte& Value) { return Pop('2', Value, IntegerOf<Byte>); }
bool TStack::popInt(int& Value) { return Pop('3', Value, IntegerOf<int>); }
bool TStack::popWord(Word& Value) { return Pop('4', Value, IntegerOf<Word>); }
bool TStack::popCard(Cardinal& Value) {
  return Pop('5', Value, [](const std::string& s) {
    std::size_t used = 0;
    // std::stoull skips leading blanks and accepts a minus sign, turning "-1" into a huge number,
    // so the first character must be a digit.
    if (s.empty() || s[0] < '0' || s[0] > '9') throw EConvertError("'" + s + "' is not a Cardinal");
    const unsigned long long v = std::stoull(s, &used);
    // A shorter used means trailing characters: "12x" stops after 2 of 3.
    if (used != s.size() || v > 4294967295ULL) throw EConvertError("'" + s + "' is not a Cardinal");
    return static_cast<Cardinal>(v);
  });
}
bool TStack::popFloat(double& Value) { return Pop('6', Value, [](const std::string& s) { return StrToFloat(s); }); }

bool TStack::StackEmpty() const { return FList->Count() == 0; }
int TStack::StackItems() const { return FList->Count(); }
void TStack::StackClear() { FList->Clear(); }
std::string TStack::Item(int Index) const { return FList->Strings(Index); }

KORVAN_PUBLISHED(TStack) {}

// ---- Tray icon ---------------------------------------------------------------------------
namespace {
// The desktop's tray of the class library (Qt's system tray with real windows).
class TDesktopTray : public TTrayArea {
 public:
  bool Available() const override { return SystemTray().Available(); }
  // An icon is known by the pair of window and id. The flags in Data are not consulted: a change
  // of the tip alone passes the icon again too.
  bool Notify(UINT Message, const TNotifyIconData& Data, std::function<void(LPARAM)> Deliver) override {
    if (Message == NIM_DELETE) {
      SystemTray().RemoveIcon(Data.Wnd, Data.uID);
      FDeliver.erase({Data.Wnd, Data.uID});
      return true;
    }
    // Only an add brings a callback. A change arrives with none and reuses the stored one; for a
    // pair that was never added it returns false.
    if (Message == NIM_ADD) FDeliver[{Data.Wnd, Data.uID}] = std::move(Deliver);
    auto it = FDeliver.find({Data.Wnd, Data.uID});
    if (it == FDeliver.end()) return false;
    // Copied so that the lambda does not refer into the map, whose entry NIM_DELETE erases.
    auto deliver = it->second;
    return SystemTray().ShowIcon(Data.Wnd, Data.uID, Data.Icon, Data.Tip, [deliver](UINT press) {
      if (deliver) deliver(static_cast<LPARAM>(press));
    });
  }

 private:
  std::map<std::pair<const void*, UINT>, std::function<void(LPARAM)>> FDeliver;
};
TTrayArea* gTray = nullptr;
}  // namespace

TTrayArea& TrayArea() {
  static TDesktopTray desktop;
  return gTray ? *gTray : desktop;
}
// The tray is borrowed and must outlive its use; null returns to the desktop's. Swap it while no
// icon is shown, because later changes and removals go to whichever tray is installed then.
void SetTrayArea(TTrayArea* Tray) { gTray = Tray; }

TIconize::TIconize(TComponent* AOwner) : TComponent(AOwner), FIcon(std::make_unique<TIcon>()) {}

// The tray's callback captures this object, so a shown icon has to be withdrawn before the object
// goes.
TIconize::~TIconize() {
  if (FShown) TrayArea().Notify(NIM_DELETE, Record(0), nullptr);
}

// The object's address and its Tag identify the icon to the tray, so Tag must stay the same from
// add to delete. The icon pointer is borrowed from FIcon.
TNotifyIconData TIconize::Record(UINT Flags) const {
  TNotifyIconData d;
  d.Wnd = this;
  d.uID = static_cast<UINT>(Tag());
  d.uFlags = Flags;
  d.Icon = FIcon.get();
  d.Tip = FHint.substr(0, 63);
  return d;
}

// The picture is copied, so the caller keeps its own. Null sets an empty icon, which makes
// UpdateIcon withdraw the tray icon.
void TIconize::SetIcon(const TIcon* Value) {
  if (Value == FIcon.get()) return;
  if (Value)
    FIcon->Assign(Value);
  else
    FIcon = std::make_unique<TIcon>();
  UpdateIcon(NIF_ICON);
}

// An empty text is not stored: the former hint stays and is sent again.
void TIconize::SetHint(const std::string& Value) {
  if (Value == FHint) return;
  if (!Value.empty()) FHint = Value;
  UpdateIcon(NIF_TIP);
}

void TIconize::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateIcon(NIF_MESSAGE | NIF_ICON | NIF_TIP);
}

void TIconize::SetPopupMenu(TPopupMenu* Value) {
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Value;
  if (Value) Value->FreeNotification(this);
}

void TIconize::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

// Brings the tray in line with the state: the icon is shown when it is enabled and has a picture,
// and withdrawn otherwise. Flags matter only for a change, since an add sends everything. FShown
// takes the tray's answer, so a refused add is tried again at the next call.
void TIconize::UpdateIcon(UINT Flags) {
  if (ComponentState().Contains(csDesigning)) return;
  TTrayArea& tray = TrayArea();
  if (!FIcon->Empty() && FEnabled) {
    if (FShown) {
      tray.Notify(NIM_MODIFY, Record(Flags), nullptr);
    } else {
      FShown = tray.Notify(NIM_ADD, Record(NIF_MESSAGE | NIF_ICON | NIF_TIP), [this](LPARAM l) {
        TMessage m;
        m.Msg = WM_TRAYNOTIFY;
        m.LParam = l;
        WProc(m);
      });
    }
  } else {
    if (FShown) tray.Notify(NIM_DELETE, Record(0), nullptr);
    FShown = false;
  }
}

// The mouse message travels in LParam. The event handler runs first and the menu action follows,
// so a handler can still alter the menu.
void TIconize::WProc(TMessage& Message) {
  Message.Result = 0;
  if (Message.Msg != WM_TRAYNOTIFY) return;
  switch (static_cast<UINT>(Message.LParam)) {
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove(this);
      break;
    case WM_LBUTTONDOWN:
      if (OnLeftBtnClick) OnLeftBtnClick(this);
      break;
    case WM_LBUTTONDBLCLK:
      if (OnLeftBtnDblClick) OnLeftBtnDblClick(this);
      // With AutoMenu on, the first menu item acts as the double-click command; a right click
      // marks it as default for the same reason.
      if (FPopupMenu && FAutoMenu && FPopupMenu->Items()->Count() > 0) FPopupMenu->Items()->Items(0)->Click();
      break;
    case WM_RBUTTONDOWN:
      if (OnRightBtnClick) OnRightBtnClick(this);
      if (FPopupMenu) {
        if (FAutoMenu && FPopupMenu->Items()->Count() > 0) FPopupMenu->Items()->Items(0)->SetDefault(true);
        TPoint p{0, 0};
        // The message carries no position, so the menu opens where the cursor is now.
        GetCursorPos(p);
        FPopupMenu->Popup(p.x, p.y);
      }
      break;
    default:
      break;
  }
}

// The defaults given here equal the fields' initial values in the class; change both together.
KORVAN_PUBLISHED(TIconize) {
  p.Bool("Enabled", &TIconize::Enabled, &TIconize::SetEnabled, true);
  p.String("Hint", &TIconize::Hint, &TIconize::SetHint, std::string("Hint"));
  p.Component("PopupMenu", &TIconize::PopupMenu, &TIconize::SetPopupMenu);
  p.Bool("AutoMenu", &TIconize::AutoMenu, &TIconize::SetAutoMenu, true);
  p.Event("OnLeftBtnClick", &TIconize::OnLeftBtnClick);
  p.Event("OnLeftBtnDblClick", &TIconize::OnLeftBtnDblClick);
  p.Event("OnRightBtnClick", &TIconize::OnRightBtnClick);
  p.Event("OnMouseMove", &TIconize::OnMouseMove);
}

// ---- Mouse-following eyes ----------------------------------------------------------------
TCustomSpy::TCustomSpy(TComponent* AOwner) : TGraphicControl(AOwner), FTimer(std::make_unique<TTimer>(nullptr)) {
  FTimer->SetInterval(100);
  // The lambda calls the virtual Timer, so a derived class can replace the tick.
  FTimer->OnTimer = [this](TObject* Sender) { Timer(Sender); };
  SetBounds(Left(), Top(), 100, 100);
  Invalidate();
}

TCustomSpy::~TCustomSpy() { FTimer->OnTimer = nullptr; }

bool TCustomSpy::Active() const { return FTimer->Enabled(); }
void TCustomSpy::SetActive(bool Value) {
  if (Value == FTimer->Enabled()) return;
  FTimer->SetEnabled(Value);
  Invalidate();
}

void TCustomSpy::SetEyeColor(TColor Value) {
  if (Value == FEyeColor) return;
  FEyeColor = Value;
  Invalidate();
}
void TCustomSpy::SetBordColor(TColor Value) {
  if (Value == FBordColor) return;
  FBordColor = Value;
  Invalidate();
}
void TCustomSpy::SetPupilColor(TColor Value) {
  if (Value == FPupilColor) return;
  FPupilColor = Value;
  Invalidate();
}

// For a width of 100 the left eye is 49 wide, the right one starts at 51, and the centres lie at
// 25 and 76.
int TCustomSpy::EyeWidth() const { return Width() / 2 - 1; }
int TCustomSpy::EyeRight() const { return Width() / 2 + 1; }
int TCustomSpy::EyeCenter(int Index) const { return Index == 0 ? Width() / 4 : EyeRight() + Width() / 4; }

// Resetting FHandled makes the next tick place the pupils again even if the mouse rests. For 100 x
// 100 the radius is 200 / 15 = 13 and the margin trunc(15.275) + 2 = 17.
void TCustomSpy::Invalidate() {
  FMouse = FHandled = {-1, -1};
  FPupil[0] = FPupil[1] = {-1, -1};
  FRadius = (Height() <= 10 || Width() <= 10) ? 1 : (Height() + Width()) / 15;
  FMargin = static_cast<int>(std::trunc(FRadius * 1.175)) + 2;
  TGraphicControl::Invalidate();
}

void TCustomSpy::BoundsChanged(bool Resized, TSize OldClient) {
  TGraphicControl::BoundsChanged(Resized, OldClient);
  // SetBounds comes back here with equal sides, and that inner call does the Invalidate, so the
  // outer one returns. A size of 80 x 120 ends as 80 x 80.
  if (!ComponentState().Contains(csLoading) && Height() > Width()) {
    SetBounds(Left(), Top(), Width(), Width());
    return;
  }
  if (Resized) Invalidate();
}

void TCustomSpy::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FEyeColor);
  c->Pen()->SetColor(FBordColor);
  c->Pen()->SetWidth(1);
  c->Ellipse(0, 0, EyeWidth(), Height());
  c->Ellipse(EyeRight(), 0, Width(), Height());
  // The pupils are drawn over the fresh eyes; the next tick places them anew.
  if (FPupil[0].x >= 0) DrawPupils(FPupil[0], FPupil[1], true);
  FHandled = {-1, -1};
}

void TCustomSpy::Timer(TObject*) {
  TPoint p{0, 0};
  GetCursorPos(p);
  FMouse = p;
  if (p.x != FHandled.x || p.y != FHandled.y) {
    UpdatePupils();
    FHandled = p;
  }
}

// Calls the inherited Invalidate, since the one of this class would wipe the positions just
// computed.
void TCustomSpy::UpdatePupils() {
  FPupil[0] = CalcPupil(0);
  FPupil[1] = CalcPupil(1);
  // The control paints eyes and pupils together: a repaint replaces the old pupils.
  TGraphicControl::Invalidate();
}

void TCustomSpy::DrawPupils(TPoint P1, TPoint P2, bool Draw) {
  TCanvas* c = Canvas();
  const TColor color = Draw ? FPupilColor : FEyeColor;
  c->Brush()->SetColor(color);
  c->Pen()->SetColor(color);
  c->Pen()->SetWidth(1);
  for (TPoint s : {P1, P2}) {
    const TPoint p = ScreenToClient(s);
    c->Ellipse(p.x - FRadius, p.y - FRadius, p.x + FRadius, p.y + FRadius);
  }
}

// Keeps the pupil's centre inside an ellipse that is smaller than the eye by FMargin on each side.
// A mouse within that ellipse is followed exactly; one outside is projected onto its edge along
// the line from the eye's centre.
TPoint TCustomSpy::CalcPupil(int Index, TPoint Mouse) const {
  const TPoint origin = ClientToScreen({0, 0});
  const double cx = origin.x + EyeCenter(Index);
  const double cy = origin.y + Height() / 2.0;
  // Half axes of that ellipse: 24.5 - 17 = 7.5 and 50 - 17 = 33 for a 100 x 100 control.
  const double a = EyeWidth() / 2.0 - FMargin;
  const double b = Height() / 2.0 - FMargin;
  const double dx = Mouse.x - cx;
  const double dy = Mouse.y - cy;
  double x, y;
  if (dx != 0 && dy != 0) {
    double t = std::atan(dy / dx);
    // atan covers only the right half plane; half a turn is added for a mouse to the left.
    if (dx < 0) t += M_PI;
    // The ellipse's radius in direction t, from its polar form.
    const double e = std::fabs(a * b) / std::sqrt(std::pow(a * std::sin(t), 2) + std::pow(b * std::cos(t), 2));
    if (std::hypot(dx, dy) > e) {
      x = cx + e * std::cos(t);
      y = cy + e * std::sin(t);
    } else {
      x = Mouse.x;
      y = Mouse.y;
    }
  } else {
    // Reached when the mouse is level with the centre or straight above or below it, where dy / dx
    // is unusable or zero. With half axis 7.5, centre 25 and dx = 200, x becomes 32.5 and is cut
    // to 32.
    x = std::fabs(dx) < a ? Mouse.x : cx + (dx < 0 ? -a : a);
    y = std::fabs(dy) < b ? Mouse.y : cy + (dy < 0 ? -b : b);
  }
  return {static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))};
}

KORVAN_PUBLISHED(TCustomSpy) {}

KORVAN_PUBLISHED(TSpy) {
  p.Bool("Active", &TSpy::Active, &TSpy::SetActive, true);
  p.Color("EyeColor", &TSpy::EyeColor, &TSpy::SetEyeColor, TColor(16777215));
  p.Color("BordColor", &TSpy::BordColor, &TSpy::SetBordColor, TColor(8388608));
  p.Color("PupilColor", &TSpy::PupilColor, &TSpy::SetPupilColor, TColor(0));
  p.Enum("Align", &TSpy::Align, &TSpy::SetAlign, alNone);
  p.Int("DragCursor", &TSpy::DragCursor, &TSpy::SetDragCursor, crDrag);
  p.Enum("DragMode", &TSpy::DragMode, &TSpy::SetDragMode, dmManual);
  p.Bool("ParentShowHint", &TSpy::ParentShowHint, &TSpy::SetParentShowHint, true);
  p.Component("PopupMenu", &TSpy::PopupMenu, &TSpy::SetPopupMenu);
  // An own ShowHint is stored only when it is not taken from the parent.
  p.Bool("ShowHint", &TSpy::ShowHint, &TSpy::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TSpy*>(o)->ParentShowHint(); });
  p.Bool("Visible", &TSpy::Visible, &TSpy::SetVisible, true);
  p.Event("OnClick", &TSpy::OnClick);
  p.Event("OnDblClick", &TSpy::OnDblClick);
  p.Event("OnDragDrop", &TSpy::OnDragDrop);
  p.Event("OnDragOver", &TSpy::OnDragOver);
  p.Event("OnEndDrag", &TSpy::OnEndDrag);
  p.Event("OnMouseDown", &TSpy::OnMouseDown);
  p.Event("OnMouseMove", &TSpy::OnMouseMove);
  p.Event("OnMouseUp", &TSpy::OnMouseUp);
  p.Event("OnStartDrag", &TSpy::OnStartDrag);
}

void RegisterSysCtrl() { RegisterClasses<TSysInfo, TStack, TIconize, TSpy>(); }

namespace {
// Runs during static initialisation. gOwner and gOrganization are defined earlier in the same
// unit, so they are constructed before InitRegisteredNames assigns to them.
[[maybe_unused]] const bool kRegistered = (RegisterSysCtrl(), InitProcessorId(), InitRegisteredNames(), true);
}

}  // namespace korvan
