// Unit SysCtrl: system information (TSysInfo), a typed value stack (TStack), the tray icon
// (TIconize) and the mouse-following eyes (TCustomSpy, TSpy).
//
// TSysInfo reads this system's own sources through TSystemFacts (os/sysfacts.h): the kernel
// release stands for the system version, mount points from the mount table for the drive
// letters ("/|3"), the user's full name (else login name) for the registered owner. No source
// here holds a registered organisation: NameComp is empty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/classes.h"
#include "classlib/rtl/types.h"

namespace korvan {

// ---- System information ------------------------------------------------------------------
// The processor type stored at unit start (the low 16 bits of the system's code).
Word GetProcessorId();
// The unit's setup: store the processor type, read the owner and organisation. Run once at
// unit start; tests run them again after installing fake facts.
void InitProcessorId();
void InitRegisteredNames();

class TSysInfo : public TComponent {
  KORVAN_CLASS(TSysInfo, TComponent)
 public:
  explicit TSysInfo(TComponent* AOwner);
  ~TSysInfo() override;

  std::string GetUserNameA() const;
  std::string GetCompName() const;
  const std::string& VersWin() const { return FVersWin; }
  const std::string& CPUtyp() const { return FCPUtyp; }
  const std::string& CPUspeed() const { return FCPUspeed; }
  const std::string& SysMem() const { return FSysMem; }
  const std::string& SysMemUsed() const { return FSysMemUsed; }
  const std::string& SysMemFree() const { return FSysMemFree; }
  const std::string& DiskSpace() const { return FDiskSpace; }
  const std::string& DiskSize() const { return FDiskSize; }
  TStringList* DriveList() const { return FDriveList.get(); }
  int DriveCount() const { return FDriveCount; }
  bool GetEvaluate() const { return false; }
  bool GetDiskSize() const { return false; }

  // Writing either, with any value, collects.
  void SetEvaluate(bool Value);
  // Collects the three memory figures alone (the part of the collection that changes).
  void CollectMemory();
  void SetDiskSize(bool Value);
  // The stored texts, list and count are read-only in effect.
  void SetDummy(const std::string& Value);
  void SetDriveList(TStringList* Value);
  void SetDriveCount(int Value);
  void SetTaskCount(int Value);

 protected:
  void Loaded() override;

 private:
  void CollectDrives();
  std::string FVersWin, FCPUtyp, FCPUspeed, FSysMem, FSysMemUsed, FSysMemFree, FDiskSpace, FDiskSize;
  std::unique_ptr<TStringList> FDriveList;
  int FDriveCount = 0;
  bool FCollectedWhileLoading = false;
};

// The clock figure of a count of cycles over 500 ms: the count as an unsigned 32-bit number,
// divided by 500000, rounded half to even.
int CyclesToMHz(std::uint64_t Cycles);

// ---- Typed value stack -------------------------------------------------------------------
class TStack : public TComponent {
  KORVAN_CLASS(TStack, TComponent)
 public:
  explicit TStack(TComponent* AOwner);
  ~TStack() override;

  bool pushString(const std::string& Value);
  bool pushBool(bool Value);
  bool pushByte(Byte Value);
  bool pushInt(int Value);
  bool pushWord(Word Value);
  bool pushCard(Cardinal Value);
  bool pushFloat(double Value);

  bool popString(std::string& Value);
  bool popBool(bool& Value);
  bool popByte(Byte& Value);
  bool popInt(int& Value);
  bool popWord(Word& Value);
  bool popCard(Cardinal& Value);
  bool popFloat(double& Value);

  bool StackEmpty() const;
  int StackItems() const;
  void StackClear();
  // The tagged item at Index (0 = top).
  std::string Item(int Index) const;

 private:
  bool Push(char Tag, const std::string& Text);
  template <class V, class F>
  bool Pop(char Tag, V& Value, F Convert);
  std::unique_ptr<TStringList> FList;
};

// ---- Tray icon ---------------------------------------------------------------------------
// Tray message codes.
enum : UINT {
  NIM_ADD = 0,
  NIM_MODIFY = 1,
  NIM_DELETE = 2,
  NIF_MESSAGE = 1,
  NIF_ICON = 2,
  NIF_TIP = 4,
  WM_TRAYNOTIFY = 1536,
};

// The tray record the component hands to the tray.
struct TNotifyIconData {
  Cardinal cbSize = 88;
  const void* Wnd = nullptr;  // the component's message window
  UINT uID = 0;
  UINT uFlags = 0;
  UINT uCallbackMessage = WM_TRAYNOTIFY;
  const TIcon* Icon = nullptr;
  std::string Tip;  // at most 63 characters
};

// The desktop's notification area. Deliver is set by the component: the tray calls it with the
// callback message's lParam (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_MOUSEMOVE).
class TTrayArea {
 public:
  virtual ~TTrayArea() = default;
  virtual bool Available() const = 0;
  // NIM_ADD, NIM_MODIFY or NIM_DELETE; false when the tray refused.
  virtual bool Notify(UINT Message, const TNotifyIconData& Data,
                      std::function<void(LPARAM)> Deliver) = 0;
};

// The tray in use: the installed one, else the desktop's (classlib/backend/tray.h: Qt's system
// tray with real windows where the desktop runs one; otherwise it reports "not available").
TTrayArea& TrayArea();
void SetTrayArea(TTrayArea* Tray);

class TIconize : public TComponent {
  KORVAN_CLASS(TIconize, TComponent)
 public:
  explicit TIconize(TComponent* AOwner);
  ~TIconize() override;

  TIcon* Icon() const { return FIcon.get(); }
  void SetIcon(const TIcon* Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value);
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);
  bool AutoMenu() const { return FAutoMenu; }
  void SetAutoMenu(bool Value) { FAutoMenu = Value; }
  bool Shown() const { return FShown; }

  void UpdateIcon(UINT Flags);
  // The message window's procedure.
  void WProc(TMessage& Message);

  TNotifyEvent OnLeftBtnClick;
  TNotifyEvent OnLeftBtnDblClick;
  TNotifyEvent OnRightBtnClick;
  TNotifyEvent OnMouseMove;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TNotifyIconData Record(UINT Flags) const;
  std::unique_ptr<TIcon> FIcon;
  bool FEnabled = true;
  bool FShown = false;
  std::string FHint = "Hint";
  TPopupMenu* FPopupMenu = nullptr;
  bool FAutoMenu = true;
};

// ---- Mouse-following eyes ----------------------------------------------------------------
class TCustomSpy : public TGraphicControl {
  KORVAN_CLASS(TCustomSpy, TGraphicControl)
 public:
  explicit TCustomSpy(TComponent* AOwner);
  ~TCustomSpy() override;

  bool Active() const;
  void SetActive(bool Value);
  TColor EyeColor() const { return FEyeColor; }
  void SetEyeColor(TColor Value);
  TColor BordColor() const { return FBordColor; }
  void SetBordColor(TColor Value);
  TColor PupilColor() const { return FPupilColor; }
  void SetPupilColor(TColor Value);

  // Forgets the drawn pupils and sets the pupil radius and margin from the size.
  void Invalidate() override;

  int PupilRadius() const { return FRadius; }
  int PupilMargin() const { return FMargin; }
  int EyeWidth() const;
  int EyeRight() const;
  int EyeCenter(int Index) const;
  // The pupil centre of eye Index (0 left, 1 right) in screen coordinates for the mouse at
  // Mouse (screen coordinates).
  TPoint CalcPupil(int Index, TPoint Mouse) const;
  TPoint CalcPupil(int Index) const { return CalcPupil(Index, FMouse); }
  // The last drawn pupil centres (screen coordinates; -1, -1 when none is drawn).
  TPoint PupilAt(int Index) const { return FPupil[Index]; }

 protected:
  void Paint() override;
  // A height greater than the width is cut to the width (not while loading).
  void BoundsChanged(bool Resized, TSize OldClient) override;
  virtual void Timer(TObject* Sender);
  void DrawPupils(TPoint P1, TPoint P2, bool Draw);
  void UpdatePupils();

 private:
  std::unique_ptr<TTimer> FTimer;
  TColor FBordColor = 8388608;
  TColor FEyeColor = 16777215;
  TColor FPupilColor = 0;
  TPoint FMouse{-1, -1};
  TPoint FHandled{-1, -1};
  TPoint FPupil[2] = {{-1, -1}, {-1, -1}};
  int FRadius = 0;
  int FMargin = 0;
};

class TSpy : public TCustomSpy {
  KORVAN_CLASS(TSpy, TCustomSpy)
 public:
  using TCustomSpy::TCustomSpy;
};

void RegisterSysCtrl();

}  // namespace korvan
