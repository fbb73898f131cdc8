// The desktop's screen saver: whether it is on and its time-out, for this session only. On X11
// it is the server's own screen saver (XGetScreenSaver / XSetScreenSaver, libX11 loaded when
// first needed); there "off" is a time-out of 0, and the time-out set while it is off takes
// effect when it is switched on. Elsewhere (no X server) the service is not available.
#pragma once

#include <memory>

namespace korvan::os {

class TScreenSaverService {
 public:
  virtual ~TScreenSaverService() = default;
  virtual bool Available() = 0;
  // Each false when the desktop offers no control (the values then are untouched).
  virtual bool GetActive(bool& Active) = 0;
  virtual bool GetTimeOut(int& Seconds) = 0;
  virtual bool SetActive(bool Active) = 0;
  virtual bool SetTimeOut(int Seconds) = 0;
};

// The service in use: the installed one, else the X11 one.
TScreenSaverService& ScreenSaverService();
// Installs a service (tests); nullptr goes back to the X11 one.
void SetScreenSaverService(TScreenSaverService* Service);
// A service on the X server of $DISPLAY as it is at each call.
std::unique_ptr<TScreenSaverService> MakeX11ScreenSaver();

// A screen saver for tests: the values a desktop would keep, and a switch for "no desktop".
class TFakeScreenSaver : public TScreenSaverService {
 public:
  bool Present = true;
  bool Active = true;
  int TimeOut = 600;
  int Sets = 0;
  bool Available() override { return Present; }
  bool GetActive(bool& A) override { return Present && (A = Active, true); }
  bool GetTimeOut(int& S) override { return Present && (S = TimeOut, true); }
  bool SetActive(bool A) override { return Present && (Active = A, ++Sets, true); }
  bool SetTimeOut(int S) override { return Present && (TimeOut = S, ++Sets, true); }
};

}  // namespace korvan::os
