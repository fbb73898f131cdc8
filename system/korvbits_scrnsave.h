// Unit KorvBits, its screen-saver part: TScrnSaveCtrl switches the desktop's screen saver on or
// off and sets its time-out for this session, and gives the former settings back when it is
// destroyed. It works through os/screensaver.h (the X server's screen saver); where the desktop
// offers no control, Available reads False and the writers only store their values.
#pragma once

#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

class TScrnSaveCtrl : public TComponent {
  KORVAN_CLASS(TScrnSaveCtrl, TComponent)

 public:
  explicit TScrnSaveCtrl(TComponent* AOwner);
  ~TScrnSaveCtrl() override;

  bool SaverEnable() const { return FEnable; }
  void SetEnabled(bool Value);
  int SaverTimeOut() const { return FTimeOut; }
  void SetTimeOut(int Value);
  // Gives the screen saver the state and time-out it had when the component was made.
  void SetOrgValues();

  // Whether the desktop let the component read its screen saver, and whether the last change
  // reached it.
  bool Available() const { return FAvailable; }
  bool LastResult() const { return FResult; }
  bool OrgActive() const { return FOrgActive; }
  int OrgTimeOut() const { return FOrgTimeOut; }

 private:
  bool Designing() const;
  bool FEnable = false;
  int FTimeOut = 0;
  bool FOrgActive = false;
  int FOrgTimeOut = 0;
  bool FAvailable = false;
  bool FResult = false;
};

void RegisterKorvBitsScreenSaver();

}  // namespace korvan
