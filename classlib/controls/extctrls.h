// Panels and timers: TCustomPanel/TPanel (a container drawn in the classic look with bevels,
// border and a centred caption) and TTimer (a component firing OnTimer on the message loop).
#pragma once

#include "classlib/backend/msgloop.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/forms.h"

namespace korvan {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
KORVAN_ENUM_INFO(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
using TPanelBevel = TBevelCut;

class TCustomPanel : public TCustomControl {
  KORVAN_CLASS(TCustomPanel, TCustomControl)

 public:
  explicit TCustomPanel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel v);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel v);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);  // at least 1
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int v);  // at least 0
  // bsNone or bsSingle: a 1-pixel frame in clWindowFrame around everything.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) const override;

 private:
  void Changed();

  TAlignment FAlignment = taCenter;
  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
  KORVAN_CLASS(TPanel, TCustomPanel)

 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

// Calls OnTimer every Interval milliseconds while Enabled, from the message loop. Creating the
// system timer can fail: EOutOfResources "Not enough timers available".
class TTimer : public TComponent {
  KORVAN_CLASS(TTimer, TComponent)

 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  Cardinal Interval() const { return FInterval; }
  void SetInterval(Cardinal v);

  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();

  bool FEnabled = true;
  Cardinal FInterval = 1000;
  HWND FWindowHandle = 0;
};

}  // namespace korvan
