// The joystick service: up to two game-port joysticks whose position and buttons a capture
// turns into the system's joystick messages (MM_JOY*), delivered to a callback from the
// service's polling thread.
#pragma once

#include <cstdint>
#include <functional>

namespace korvan {

constexpr unsigned MM_JOY1MOVE = 928;
constexpr unsigned MM_JOY2MOVE = 929;
constexpr unsigned MM_JOY1ZMOVE = 930;
constexpr unsigned MM_JOY2ZMOVE = 931;
constexpr unsigned MM_JOY1BUTTONDOWN = 949;
constexpr unsigned MM_JOY2BUTTONDOWN = 950;
constexpr unsigned MM_JOY1BUTTONUP = 951;
constexpr unsigned MM_JOY2BUTTONUP = 952;

// Buttons held, and the change bits of a button message.
constexpr unsigned JOY_BUTTON1 = 1, JOY_BUTTON2 = 2, JOY_BUTTON3 = 4, JOY_BUTTON4 = 8;
constexpr unsigned JOY_BUTTON1CHG = 256, JOY_BUTTON2CHG = 512, JOY_BUTTON3CHG = 1024, JOY_BUTTON4CHG = 2048;

// Axes run 0 .. 65535, the middle at 32768.
struct JOYINFO {
  unsigned wXpos = 0, wYpos = 0, wZpos = 0, wButtons = 0;
  bool operator==(const JOYINFO&) const = default;
};

// A message as the system would post it: lParam x | y << 16 (z alone for the z messages),
// wParam the buttons held plus, for button messages, the change bits.
using TJoyMessageProc = std::function<void(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam)>;

class TJoystickService {
 public:
  virtual ~TJoystickService() = default;
  // Joysticks connected (not driver slots).
  virtual unsigned NumDevs() = 0;
  // 0, or an errno value (ENODEV for a joystick that is not there).
  virtual int GetPos(unsigned Id, JOYINFO& Info) = 0;
  // Watches joystick Id (0 or 1) every Period ms (0: the service's shortest period, 10 ms)
  // and reports changes only. 0 or an errno value (EBUSY when captured already).
  virtual int SetCapture(unsigned Id, unsigned Period, TJoyMessageProc Proc) = 0;
  // Returns once Proc is no longer called for Id.
  virtual void ReleaseCapture(unsigned Id) = 0;
};

// The messages for a change from Old to New of joystick Id, in the order they are posted:
// x/y move, z move, then one message per changed button (downs and ups).
void JoystickChanges(unsigned Id, const JOYINFO& Old, const JOYINFO& New, const TJoyMessageProc& Post);

// The service the components use; nullptr brings back the one over SDL's joystick API.
TJoystickService& JoystickService();
void SetJoystickService(TJoystickService* Service);
TJoystickService& SdlJoystickService();

}  // namespace korvan
