// Unit KrvMisc2: the game-port joystick TGamePort, a non-visual component that captures up to
// two joysticks to a hidden window and turns their messages into movement and button events.
#pragma once

#include <cstdint>
#include <functional>

#include "classlib/backend/messages.h"
#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "system/comsets.h"

namespace korvan {

enum TUseDeviceItem { udJoystick1, udJoystick2 };
KORVAN_ENUM_INFO(TUseDeviceItem, udJoystick1, udJoystick2)
using TUseDevice = TSmallSet<TUseDeviceItem>;

enum TJoyButtonItem { jbButton1, jbButton2, jbButton3, jbButton4 };
KORVAN_ENUM_INFO(TJoyButtonItem, jbButton1, jbButton2, jbButton3, jbButton4)
using TJoyButton = TSmallSet<TJoyButtonItem>;

enum TJoyButtonChanged { jbcButton1, jbcButton2, jbcButton3, jbcButton4 };
KORVAN_ENUM_INFO(TJoyButtonChanged, jbcButton1, jbcButton2, jbcButton3, jbcButton4)

using TJoyMoveEvent = std::function<void(TObject* Sender, int x, int y, int z, TJoyButton Button)>;
using TJoyButtonEvent = std::function<void(TObject* Sender, int x, int y, int z, TJoyButton Button,
                                           TJoyButtonChanged ButtonChanged)>;

class TGamePort : public TComponent {
  KORVAN_CLASS(TGamePort, TComponent)

 public:
  // Published: PortOk, StickOk1, StickOk2 (stored, their writers ignore the value), Enabled,
  // UseDevice and the six events.
  explicit TGamePort(TComponent* AOwner);
  // Releases the captures of a still enabled component.
  ~TGamePort() override;

  // At least one joystick is connected; asked anew at every read.
  bool PortOk() const;
  void SetPortOk(bool) {}
  bool StickOk1() const { return FStickOk1; }
  void SetStick1Ok(bool) {}
  bool StickOk2() const { return FStickOk2; }
  void SetStick2Ok(bool) {}
  bool Enabled() const { return FEnabled; }
  // True captures the joysticks in UseDevice, False releases both.
  void SetEnabled(bool Value);
  TUseDevice UseDevice() const { return FUseDevice; }
  // At run time keeps only joysticks whose position can be read.
  void SetUseDevice(TUseDevice Value);
  void Activate() { SetEnabled(true); }
  void DeActivate() { SetEnabled(false); }

  static TJoyButton TranslateButton(std::uintptr_t Flags);
  static TJoyButtonChanged TranslateButtonChanged(std::uintptr_t Flags);
  HWND Handle() const { return FHandle; }
  int DeviceCount() const { return FNumDevs; }

  TJoyMoveEvent OnJoy1Move, OnJoy2Move;
  TJoyButtonEvent OnJoy1ButtonDown, OnJoy2ButtonDown, OnJoy1ButtonUp, OnJoy2ButtonUp;

  void WndProc(TMessage& Message);

 protected:
  void UpdateCoords(int Device, int x, int y, int z);
  void DoJoyMove(int Device, int x, int y, int z, std::uintptr_t Flags);
  void DoJoyButtonDown(int Device, int x, int y, int z, std::uintptr_t Flags);
  void DoJoyButtonUp(int Device, int x, int y, int z, std::uintptr_t Flags);
  // A form stores Enabled before UseDevice; the sticks it selects are captured here.
  void Loaded() override;

 private:
  bool Capture(unsigned Id);
  void DoJoyButton(int Device, int x, int y, int z, std::uintptr_t Flags, const TJoyButtonEvent& Stick1,
                   const TJoyButtonEvent& Stick2);
  struct TStick {
    int x = 0, y = 0, z = 0;
    int dx = 0, dy = 0, dz = 0;
  };
  HWND FHandle = 0;
  int FNumDevs = 0;
  TStick FStick[2];
  bool FEnabled = false;
  TUseDevice FUseDevice;
  bool FStickOk1 = false;
  bool FStickOk2 = false;
  bool FCaptured[2] = {false, false};
};

// Registers the classes of the unit for form files; linking the unit does it already.
void RegisterKrvMisc2();

}  // namespace korvan
