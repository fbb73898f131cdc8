// Joysticks that tests drive: Set changes a stick's state and a capture reports the change
// at once, on the calling thread, as the real service would at its next poll.
#pragma once

#include <cerrno>
#include <map>

#include "os/joystick.h"

namespace korvan {

class TFakeJoysticks : public TJoystickService {
 public:
  unsigned NumDevs() override { return Count; }
  int GetPos(unsigned Id, JOYINFO& Info) override {
    if (Id >= Count) return ENODEV;
    Info = State[Id];
    return 0;
  }
  int SetCapture(unsigned Id, unsigned Period, TJoyMessageProc Proc) override {
    if (Id >= Count) return ENODEV;
    if (Captures.count(Id)) return EBUSY;
    Captures[Id] = std::move(Proc);
    Periods[Id] = Period;
    return 0;
  }
  void ReleaseCapture(unsigned Id) override { Captures.erase(Id); }

  void Set(unsigned Id, const JOYINFO& Info) {
    const JOYINFO old = State[Id];
    State[Id] = Info;
    auto it = Captures.find(Id);
    if (it != Captures.end()) JoystickChanges(Id, old, Info, it->second);
  }
  bool Captured(unsigned Id) const { return Captures.count(Id) != 0; }

  unsigned Count = 0;
  JOYINFO State[2];
  std::map<unsigned, unsigned> Periods;

 private:
  std::map<unsigned, TJoyMessageProc> Captures;
};

}  // namespace korvan
