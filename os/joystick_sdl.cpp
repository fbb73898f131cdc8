/*
 * Turns SDL joystick state into button and movement messages. A capture stores the stick's state
 * as a baseline, and a single polling thread reads each captured stick when it falls due, posts
 * the differences and keeps the new state for the next comparison. FLock guards the captures, the
 * quit flag and the running callbacks, while starting SDL has a lock of its own. A replaceable
 * service pointer decides whether callers reach this implementation.
 */
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "os/joystick.h"

namespace korvan {

void JoystickChanges(unsigned Id, const JOYINFO& Old, const JOYINFO& New, const TJoyMessageProc& Post) {
  // x fills the low 16 bits and y the high ones: x 1 and y 2 give 131073. This relies on axes
  // staying within 0 to 65535.
  const std::intptr_t xy = static_cast<std::intptr_t>(New.wXpos | (New.wYpos << 16));
  if (New.wXpos != Old.wXpos || New.wYpos != Old.wYpos)
    Post(Id == 0 ? MM_JOY1MOVE : MM_JOY2MOVE, New.wButtons, xy);
  if (New.wZpos != Old.wZpos) Post(Id == 0 ? MM_JOY1ZMOVE : MM_JOY2ZMOVE, New.wButtons, New.wZpos);
  for (unsigned b = 0; b < 4; ++b) {
    const unsigned bit = 1u << b;
    if ((New.wButtons & bit) == (Old.wButtons & bit)) continue;
    const bool down = (New.wButtons & bit) != 0;
    const unsigned msg = down ? (Id == 0 ? MM_JOY1BUTTONDOWN : MM_JOY2BUTTONDOWN)
                              : (Id == 0 ? MM_JOY1BUTTONUP : MM_JOY2BUTTONUP);
    // Going from button 1 held to button 2 held posts an up with 2 + 256 = 258, then a down with 2
    // + 512 = 514. Both carry the buttons held after the change.
    Post(msg, New.wButtons | (JOY_BUTTON1CHG << b), xy);
  }
}

namespace {

// Widening to int before the shift keeps the sum in range: -32768 becomes 0, 0 becomes 32768 and
// 32767 becomes 65535.
unsigned Scale(Sint16 v) { return static_cast<unsigned>(static_cast<int>(v) + 32768); }

JOYINFO Read(SDL_Joystick* j) {
  JOYINFO i;
  const int axes = SDL_JoystickNumAxes(j);
  // An axis the stick lacks reads as the middle, so it looks centred and causes no move messages.
  i.wXpos = axes > 0 ? Scale(SDL_JoystickGetAxis(j, 0)) : 32768;
  i.wYpos = axes > 1 ? Scale(SDL_JoystickGetAxis(j, 1)) : 32768;
  i.wZpos = axes > 2 ? Scale(SDL_JoystickGetAxis(j, 2)) : 32768;
  const int buttons = std::min(SDL_JoystickNumButtons(j), 4);
  for (int b = 0; b < buttons; ++b)
    if (SDL_JoystickGetButton(j, b)) i.wButtons |= 1u << b;
  return i;
}

// One polling thread for all captures; SDL's joystick state is read under SDL's own lock.
class TSdlJoysticks : public TJoystickService {
 public:
  ~TSdlJoysticks() override {
    {
      // Setting the flag under the lock keeps the thread from missing it between its test and its
      // wait. The join comes after the unlock, since the thread needs FLock to leave its wait.
      std::lock_guard l(FLock);
      FQuit = true;
    }
    FWake.notify_all();
    if (FThread.joinable()) FThread.join();
  }

  unsigned NumDevs() override {
    if (!Init()) return 0;
    SDL_JoystickUpdate();
    return static_cast<unsigned>(std::max(SDL_NumJoysticks(), 0));
  }

  int GetPos(unsigned Id, JOYINFO& Info) override {
    if (!Init() || Id >= NumDevs()) return ENODEV;
    SDL_Joystick* j = SDL_JoystickOpen(static_cast<int>(Id));
    if (!j) return ENODEV;
    SDL_JoystickUpdate();
    Info = Read(j);
    // SDL counts opens of the same stick, so this close leaves a capture's handle open.
    SDL_JoystickClose(j);
    return 0;
  }

  int SetCapture(unsigned Id, unsigned Period, TJoyMessageProc Proc) override {
    if (Id > 1 || !Proc || !Init() || Id >= NumDevs()) return ENODEV;
    std::lock_guard l(FLock);
    if (FCaptures.count(Id)) return EBUSY;
    SDL_Joystick* j = SDL_JoystickOpen(static_cast<int>(Id));
    if (!j) return ENODEV;
    SDL_JoystickUpdate();
    // The state read here is the baseline, so buttons already held at capture time post no
    // message. Next is now, which makes the first poll due at once.
    TCapture c{j, std::max(Period, 10u), Read(j), std::move(Proc), std::chrono::steady_clock::now()};
    FCaptures.emplace(Id, std::move(c));
    // The thread starts with the first capture and then stays, sleeping while there are none.
    if (!FThread.joinable()) FThread = std::thread([this] { Poll(); });
    FWake.notify_all();
    return 0;
  }

  void ReleaseCapture(unsigned Id) override {
    std::unique_lock l(FLock);
    auto it = FCaptures.find(Id);
    if (it == FCaptures.end()) return;
    SDL_JoystickClose(it->second.Joystick);
    FCaptures.erase(it);
  }

 private:
  struct TCapture {
    SDL_Joystick* Joystick;
    unsigned Period;
    JOYINFO Last;
    TJoyMessageProc Proc;
    std::chrono::steady_clock::time_point Next;
  };

  bool Init() {
    std::lock_guard l(FInitLock);
    if (FInit) return true;
    // SDL otherwise ignores joystick input while the program has no focused window; the hint has
    // to be set before the subsystem starts.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    FInit = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    return FInit;
  }

  // The callbacks run with the capture lock held, so a release waits for a running one.
  void Poll() {
    std::unique_lock l(FLock);
    while (!FQuit) {
      if (FCaptures.empty()) {
        FWake.wait(l);
        continue;
      }
      auto next = std::chrono::steady_clock::time_point::max();
      for (auto& [id, c] : FCaptures) next = std::min(next, c.Next);
      // The wait gives up FLock, so captures may come or go meanwhile; the loop below therefore
      // walks the map afresh.
      if (FWake.wait_until(l, next, [&] { return FQuit; })) break;
      const auto now = std::chrono::steady_clock::now();
      bool updated = false;
      for (auto& [id, c] : FCaptures) {
        if (c.Next > now) continue;
        // One update per pass serves all sticks that are due.
        if (!updated) SDL_JoystickUpdate();
        updated = true;
        const JOYINFO cur = Read(c.Joystick);
        JoystickChanges(id, c.Last, cur, c.Proc);
        c.Last = cur;
        c.Next += std::chrono::milliseconds(c.Period);
        // Stepping from the old due time avoids drift, but missed polls are not made up. With a 10
        // ms period due at 100, a poll at 104 sets 110, while one at 125 sets 135.
        if (c.Next < now) c.Next = now + std::chrono::milliseconds(c.Period);
      }
    }
  }

  std::mutex FInitLock;
  bool FInit = false;
  std::mutex FLock;
  std::condition_variable FWake;
  bool FQuit = false;
  std::map<unsigned, TCapture> FCaptures;
  std::thread FThread;
};

std::atomic<TJoystickService*> gService{nullptr};

}  // namespace

TJoystickService& SdlJoystickService() {
  static TSdlJoysticks service;
  return service;
}

TJoystickService& JoystickService() {
  TJoystickService* s = gService.load();
  return s ? *s : SdlJoystickService();
}

void SetJoystickService(TJoystickService* Service) { gService = Service; }

}  // namespace korvan
