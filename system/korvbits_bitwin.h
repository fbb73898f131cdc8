// Unit KorvBits, its info window: a small pop-up that shows a text near the mouse pointer once
// the pointer has rested over a chosen control for a delay, as the application's OnShow
// handler decides, and hides when the mouse moves, leaves the control, or a key or button is
// pressed. TCustomBitWin is the pop-up (a borderless pop-up form here, as the tool tip is);
// TBitWin is the component placed on forms, which makes one at run time and passes every
// setting on to it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/hints.h"
#include "classlib/rtl/types.h"
#include "system/appchain.h"

namespace korvan {

class TTimer;

enum TbsOriginH { bwhLeft, bwhCenter, bwhRight };
KORVAN_ENUM_INFO(TbsOriginH, bwhLeft, bwhCenter, bwhRight)
enum TbsOriginV { bwvTop, bwvCenter, bwvBottom };
KORVAN_ENUM_INFO(TbsOriginV, bwvTop, bwvCenter, bwvBottom)

// The rest position in the watched control's client coordinates, the text, and whether to
// show (arrives False).
using TBitWinEvent = std::function<void(TObject* Sender, TPoint& sMousePos, std::string& bwInfo, bool& bwShow)>;

class TCustomBitWin : public THintWindow {
  KORVAN_CLASS(TCustomBitWin, THintWindow)

 public:
  explicit TCustomBitWin(TComponent* AOwner);
  ~TCustomBitWin() override;

  const std::string& Info() const { return FInfo; }
  void SetInfo(const std::string& Value);
  int ShowDelay() const { return FShowDelay; }
  void SetShowDel(int Value);  // 60..10000 ms
  int OffSetX() const { return FOffSetX; }
  void SetOffsX(int Value);  // -50..50
  int OffSetY() const { return FOffSetY; }
  void SetOffsY(int Value);  // -20..20
  bool GetHide() const { return FHide; }
  void SetHide(bool Value);
  TbsOriginH OriginHor() const { return FOriginHor; }
  void SetOrgH(TbsOriginH Value);
  TbsOriginV OriginVert() const { return FOriginVert; }
  void SetOrgV(TbsOriginV Value);
  // The control the mouse must rest on (the system's parent of the window); a form's main
  // form when none is set by the time the window takes over the application's events.
  TWinControl* Watched() const { return FWatched; }
  void SetWatched(TWinControl* Value);
  void FontChange(TFont* Value);

  // The application's events while taken over, and the delay timer's.
  void OnIdle(TObject* Sender, bool& Done);
  void OnAppMsg(TMsg& Msg, bool& Handled);
  void OnElapsed(TObject* Sender);
  // True once the window has taken over the application's idle and message events.
  bool EventsTaken() const { return FIdle.Installed(); }

  int LineHeight() const { return FLineHeight; }
  int AverageCharWidth() const { return FAvgWidth; }
  TPoint ShowPos() const { return FShowPos; }
  bool Armed() const { return FArmed; }
  bool DelayRunning() const;

  TBitWinEvent OnShow;
  TNotifyEvent OnHide;

  void WndProc(TMessage& Message) override;

 protected:
  // Sizes and places the window for the text, then draws it.
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void WMSetEvent();
  void HideWindow(bool Notify);
  void StopDelay();
  void Layout();
  std::string FInfo;
  TbsOriginH FOriginHor = bwhLeft;
  TbsOriginV FOriginVert = bwvTop;
  int FOffSetX = 0;
  int FOffSetY = 0;
  bool FHide = false;
  int FShowDelay = 2000;
  TPoint FLastMouse{-1, -1};
  TPoint FShowPos{0, 0};
  int FLineHeight = 0;
  int FAvgWidth = 0;
  bool FElapsed = false;
  bool FArmed = false;
  TTimer* FTimer = nullptr;
  TWinControl* FWatched = nullptr;
  TAppEventLink<TObject*, bool&> FIdle;
  TAppEventLink<TMsg&, bool&> FMessage;
};

class TBitWin : public TComponent {
  KORVAN_CLASS(TBitWin, TComponent)

 public:
  explicit TBitWin(TComponent* AOwner);
  ~TBitWin() override;

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* Value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  const std::string& Info() const { return FInfo; }
  void SetInfo(const std::string& Value);
  int ShowDelay() const { return FShowDelay; }
  void SetShowDel(int Value);
  bool GetHide() const;
  void SetHide(bool Value);
  int OffSetX() const { return FOffSetX; }
  void SetOffsX(int Value);
  int OffSetY() const { return FOffSetY; }
  void SetOffsY(int Value);
  TbsOriginH OriginHor() const { return FOriginHor; }
  void SetOrgH(TbsOriginH Value);
  TbsOriginV OriginVert() const { return FOriginVert; }
  void SetOrgV(TbsOriginV Value);
  // Raised by the window (the sender).
  TBitWinEvent OnShow;
  TNotifyEvent OnHide;

  // The pop-up (run time only; nullptr in the designer).
  TCustomBitWin* Window() const { return FWindow; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool Designing() const;
  void OnFontChange(TObject* Sender);
  TCustomBitWin* FWindow = nullptr;
  std::string FInfo = "Hallo";
  int FOffSetX = 0;
  int FOffSetY = 0;
  bool FHide = false;
  int FShowDelay = 2000;
  TColor FColor = 8454143;
  std::unique_ptr<TFont> FFont;
  TbsOriginH FOriginHor = bwhLeft;
  TbsOriginV FOriginVert = bwvTop;
  bool FParentSet = false;
  TWinControl* FParent = nullptr;
};

// The text's line count, after "^M" and CR LF pairs are made CR LF in Info, and the longest
// line's length in characters (0 for a single line).
struct TBitWinLines {
  int Count = 1;
  int Longest = 0;
};
TBitWinLines BitWinLines(std::string& Info);

void RegisterKorvBitsInfoWindow();

}  // namespace korvan
