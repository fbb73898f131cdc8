/*
 * Turns joystick messages into component events. Capture has the joystick service call a lambda
 * that posts each message to the hidden window, and WndProc unpacks it and dispatches by stick and
 * kind. FStick keeps the last position of both sticks, since one message carries either x and y or
 * z, and the missing part is filled in from there. SetEnabled and Loaded start captures, with
 * FCaptured recording which ones are held.
 */
#include "classlib/backend/msgloop.h"
#include "classlib/components/registry.h"
#include "os/joystick.h"
#include "system/krvmisc2.h"

namespace korvan {

KORVAN_PUBLISHED(TGamePort) {
  p.Bool("PortOk", &TGamePort::PortOk, &TGamePort::SetPortOk);
  p.Bool("StickOk1", &TGamePort::StickOk1, &TGamePort::SetStick1Ok);
  p.Bool("StickOk2", &TGamePort::StickOk2, &TGamePort::SetStick2Ok);
  p.Bool("Enabled", &TGamePort::Enabled, &TGamePort::SetEnabled, false);
  p.Set("UseDevice", &TGamePort::UseDevice, &TGamePort::SetUseDevice, TUseDevice());
  p.Event("OnJoy1Move", &TGamePort::OnJoy1Move);
  p.Event("OnJoy2Move", &TGamePort::OnJoy2Move);
  p.Event("OnJoy1ButtonDown", &TGamePort::OnJoy1ButtonDown);
  p.Event("OnJoy2ButtonDown", &TGamePort::OnJoy2ButtonDown);
  p.Event("OnJoy1ButtonUp", &TGamePort::OnJoy1ButtonUp);
  p.Event("OnJoy2ButtonUp", &TGamePort::OnJoy2ButtonUp);
}

TGamePort::TGamePort(TComponent* AOwner) : TComponent(AOwner) {
  FHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
}

TGamePort::~TGamePort() {
  // Captures are released before the window their callbacks post to is destroyed. When the
  // component is already disabled this call does nothing.
  SetEnabled(false);
  DeallocateHWnd(FHandle);
}

bool TGamePort::PortOk() const { return JoystickService().NumDevs() > 0; }

// A zero result from SetCapture means success. In the designer the capture is given back
// immediately, so the call only tests the stick: it returns true while FCaptured stays false.
bool TGamePort::Capture(unsigned Id) {
  const HWND window = FHandle;
  const bool ok = JoystickService().SetCapture(Id, 0, [window](unsigned m, std::uintptr_t w, std::intptr_t l) {
                    PostMessage(window, m, w, l);
                  }) == 0;
  FCaptured[Id] = ok;
  if (ok && ComponentState().Contains(csDesigning)) {
    JoystickService().ReleaseCapture(Id);
    FCaptured[Id] = false;
  }
  return ok;
}

void TGamePort::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  if (Value) {
    // DeviceCount is capped at the two sticks handled here: a service reporting 16 devices gives
    // 2.
    FNumDevs = static_cast<int>(std::min(JoystickService().NumDevs(), 2u));
    if (FUseDevice.Contains(udJoystick1)) FStickOk1 = Capture(0);
    if (FUseDevice.Contains(udJoystick2)) FStickOk2 = Capture(1);
  } else {
    JoystickService().ReleaseCapture(0);
    JoystickService().ReleaseCapture(1);
    FCaptured[0] = FCaptured[1] = false;
  }
  // Enabled becomes True even when a capture failed or UseDevice is empty; StickOk1 and StickOk2
  // tell whether the selected sticks were obtained.
  FEnabled = Value;
}

void TGamePort::SetUseDevice(TUseDevice Value) {
  // The designer stores the choice without probing, so a form can select sticks that are not
  // attached to this machine.
  if (ComponentState().Contains(csDesigning)) {
    FUseDevice = Value;
    return;
  }
  if (Value == FUseDevice) return;
  // The set is rebuilt from the sticks that answer: asking for both when only the first responds
  // stores just udJoystick1. Asking for both again then differs from the stored set and probes
  // anew. Nothing is captured here; that is left to SetEnabled and Loaded.
  FUseDevice = TUseDevice();
  // A stick that no longer answers must not keep an old True.
  FStickOk1 = FStickOk2 = false;
  JOYINFO info;
  if (Value.Contains(udJoystick1) && JoystickService().GetPos(0, info) == 0) {
    FStickOk1 = true;
    FUseDevice.Include(udJoystick1);
  }
  if (Value.Contains(udJoystick2) && JoystickService().GetPos(1, info) == 0) {
    FStickOk2 = true;
    FUseDevice.Include(udJoystick2);
  }
}

void TGamePort::Loaded() {
  TComponent::Loaded();
  if (!FEnabled || ComponentState().Contains(csDesigning)) return;
  // FCaptured prevents a second capture when UseDevice was read before Enabled and SetEnabled has
  // already taken the stick.
  if (FUseDevice.Contains(udJoystick1) && !FCaptured[0]) FStickOk1 = Capture(0);
  if (FUseDevice.Contains(udJoystick2) && !FCaptured[1]) FStickOk2 = Capture(1);
}

TJoyButton TGamePort::TranslateButton(std::uintptr_t Flags) {
  TJoyButton b;
  if (Flags & JOY_BUTTON1) b.Include(jbButton1);
  if (Flags & JOY_BUTTON2) b.Include(jbButton2);
  if (Flags & JOY_BUTTON3) b.Include(jbButton3);
  if (Flags & JOY_BUTTON4) b.Include(jbButton4);
  return b;
}

// Reports one button per message, the highest-numbered if several changed: flags for buttons 1 and
// 3 give jbcButton3. No change flag at all gives jbcButton1.
TJoyButtonChanged TGamePort::TranslateButtonChanged(std::uintptr_t Flags) {
  if (Flags & JOY_BUTTON4CHG) return jbcButton4;
  if (Flags & JOY_BUTTON3CHG) return jbcButton3;
  if (Flags & JOY_BUTTON2CHG) return jbcButton2;
  return jbcButton1;
}

void TGamePort::UpdateCoords(int Device, int x, int y, int z) {
  if (Device != 0 && Device != 1) return;
  TStick& s = FStick[Device];
  // Differences are taken before the old position is overwritten: x going from 300 to 340 gives dx
  // 40. The first message is measured from zero.
  s.dx = x - s.x;
  s.dy = y - s.y;
  s.dz = z - s.z;
  s.x = x;
  s.y = y;
  s.z = z;
}

void TGamePort::DoJoyMove(int Device, int x, int y, int z, std::uintptr_t Flags) {
  const TJoyButton b = TranslateButton(Flags);
  // Stored even when no handler is assigned, because WndProc reads the position back for later
  // messages.
  UpdateCoords(Device, x, y, z);
  // Any device other than 0 selects the second event here; the range test below keeps other
  // numbers from reaching it.
  const TJoyMoveEvent& e = Device == 0 ? OnJoy1Move : OnJoy2Move;
  if ((Device == 0 || Device == 1) && e) e(this, x, y, z, b);
}

void TGamePort::DoJoyButton(int Device, int x, int y, int z, std::uintptr_t Flags, const TJoyButtonEvent& Stick1,
                            const TJoyButtonEvent& Stick2) {
  const TJoyButton b = TranslateButton(Flags);
  const TJoyButtonChanged c = TranslateButtonChanged(Flags);
  UpdateCoords(Device, x, y, z);
  const TJoyButtonEvent& e = Device == 0 ? Stick1 : Stick2;
  if ((Device == 0 || Device == 1) && e) e(this, x, y, z, b, c);
}

void TGamePort::DoJoyButtonDown(int Device, int x, int y, int z, std::uintptr_t Flags) {
  DoJoyButton(Device, x, y, z, Flags, OnJoy1ButtonDown, OnJoy2ButtonDown);
}

void TGamePort::DoJoyButtonUp(int Device, int x, int y, int z, std::uintptr_t Flags) {
  DoJoyButton(Device, x, y, z, Flags, OnJoy1ButtonUp, OnJoy2ButtonUp);
}

void TGamePort::WndProc(TMessage& m) {
  // The low word is x and the high word y: an LParam of 0x00640032 gives x 50 and y 100. In the z
  // messages the low word is z instead, so x and y are meaningful only in the other cases.
  const int x = LoWord(static_cast<std::uintptr_t>(m.LParam));
  const int y = HiWord(static_cast<std::uintptr_t>(m.LParam));
  const int z = LoWord(static_cast<std::uintptr_t>(m.LParam));
  const std::uintptr_t f = m.WParam;
  switch (m.Msg) {
    case MM_JOY1MOVE: DoJoyMove(0, x, y, FStick[0].z, f); break;
    case MM_JOY2MOVE: DoJoyMove(1, x, y, FStick[1].z, f); break;
    case MM_JOY1ZMOVE: DoJoyMove(0, FStick[0].x, FStick[0].y, z, f); break;
    case MM_JOY2ZMOVE: DoJoyMove(1, FStick[1].x, FStick[1].y, z, f); break;
    case MM_JOY1BUTTONDOWN: DoJoyButtonDown(0, x, y, FStick[0].z, f); break;
    case MM_JOY2BUTTONDOWN: DoJoyButtonDown(1, x, y, FStick[1].z, f); break;
    case MM_JOY1BUTTONUP: DoJoyButtonUp(0, x, y, FStick[0].z, f); break;
    case MM_JOY2BUTTONUP: DoJoyButtonUp(1, x, y, FStick[1].z, f); break;
    default: m.Result = 0; break;  // the default window procedure
  }
}

void RegisterKrvMisc2() { RegisterClasses<TGamePort>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2(), true);
}

}  // namespace korvan
