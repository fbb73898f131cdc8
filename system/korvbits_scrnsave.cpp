/*
 * Remembers the desktop's screen saver state when the component is made, passes changes on through
 * the screen saver service, and puts the remembered state back in the destructor. In the designer
 * the setters only store their values, so designing a form leaves the desktop alone.
 */
#include "system/korvbits_scrnsave.h"

#include "classlib/components/registry.h"
#include "os/screensaver.h"

namespace korvan {

KORVAN_PUBLISHED(TScrnSaveCtrl) {
  p.Bool("SaverEnable", &TScrnSaveCtrl::SaverEnable, &TScrnSaveCtrl::SetEnabled, false);
  p.Int("SaverTimeOut", &TScrnSaveCtrl::SaverTimeOut, &TScrnSaveCtrl::SetTimeOut, 0);
}

TScrnSaveCtrl::TScrnSaveCtrl(TComponent* AOwner) : TComponent(AOwner) {
  auto& saver = os::ScreenSaverService();
  // If either read fails, FAvailable stays false and SetOrgValues writes nothing, rather than
  // sending back values that were never read.
  FAvailable = saver.GetActive(FOrgActive) && saver.GetTimeOut(FOrgTimeOut);
}

TScrnSaveCtrl::~TScrnSaveCtrl() { SetOrgValues(); }

bool TScrnSaveCtrl::Designing() const {
  return ComponentState().Contains(csDesigning) || (Owner() && Owner()->ComponentState().Contains(csDesigning));
}

void TScrnSaveCtrl::SetEnabled(bool Value) {
  FEnable = Value;
  if (!Designing()) FResult = os::ScreenSaverService().SetActive(Value);
}

void TScrnSaveCtrl::SetTimeOut(int Value) {
  FTimeOut = Value;
  // A negative time-out is stored but not sent, and LastResult turns False.
  if (!Designing()) FResult = Value >= 0 && os::ScreenSaverService().SetTimeOut(Value);
}

void TScrnSaveCtrl::SetOrgValues() {
  if (Designing() || !FAvailable) return;
  auto& saver = os::ScreenSaverService();
  // The time-out first: set while the saver is off it waits for the switch.
  FResult = saver.SetTimeOut(FOrgTimeOut) && saver.SetActive(FOrgActive);
}

void RegisterKorvBitsScreenSaver() { RegisterClasses<TScrnSaveCtrl>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKorvBitsScreenSaver(), true);
}

}  // namespace korvan
