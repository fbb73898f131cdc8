/*
 * Controls the X server's screen saver through libX11, or passes calls to an installed
 * replacement. A call on the X11 service opens a connection to $DISPLAY, does one request and
 * closes it again; a change first reads the current settings, so that the interval, blanking and
 * exposure values are written back unchanged. Since "off" is a time-out of 0 on the server, the
 * last known time-out is remembered in the service object between calls.
 */
#include "os/screensaver.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace korvan::os {

namespace {

// The few libX11 entry points used, resolved at run time so that the library builds and runs
// where no X is installed.
struct TXlib {
  using OpenFn = void* (*)(const char*);
  using CloseFn = int (*)(void*);
  using GetFn = int (*)(void*, int*, int*, int*, int*);
  using SetFn = int (*)(void*, int, int, int, int);
  OpenFn Open = nullptr;
  CloseFn Close = nullptr;
  GetFn Get = nullptr;
  SetFn Set = nullptr;
  bool Loaded = false;
};

// Loading is tried once per process; after a failure Loaded stays false for good. The library
// handle is never closed, since the function pointers stay in use.
const TXlib& Xlib() {
  static TXlib lib;
  static std::once_flag once;
  std::call_once(once, [] {
    void* h = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!h) return;
    lib.Open = reinterpret_cast<TXlib::OpenFn>(::dlsym(h, "XOpenDisplay"));
    lib.Close = reinterpret_cast<TXlib::CloseFn>(::dlsym(h, "XCloseDisplay"));
    lib.Get = reinterpret_cast<TXlib::GetFn>(::dlsym(h, "XGetScreenSaver"));
    lib.Set = reinterpret_cast<TXlib::SetFn>(::dlsym(h, "XSetScreenSaver"));
    lib.Loaded = lib.Open && lib.Close && lib.Get && lib.Set;
  });
  return lib;
}

struct TXSaver {
  int TimeOut = 0, Interval = 0, Blanking = 0, Exposures = 0;
};

class TX11ScreenSaver : public TScreenSaverService {
 public:
  bool Available() override {
    TXSaver s;
    return Read(s);
  }
  bool GetActive(bool& Active) override {
    TXSaver s;
    if (!Read(s)) return false;
    Active = s.TimeOut != 0;
    return true;
  }
  // While the saver is off the server only reports 0, so the remembered time-out is given instead,
  // or 0 when none is known yet.
  bool GetTimeOut(int& Seconds) override {
    TXSaver s;
    if (!Read(s)) return false;
    if (s.TimeOut != 0) FKept = s.TimeOut;
    Seconds = s.TimeOut != 0 ? s.TimeOut : FKept;
    return true;
  }
  bool SetActive(bool Active) override {
    TXSaver s;
    if (!Read(s)) return false;
    // Must happen before the write, which would overwrite the time-out. Switching off at 600 keeps
    // 600 and writes 0; switching on again writes 600.
    if (s.TimeOut != 0) FKept = s.TimeOut;
    // Switched on with no time-out known, the server's default applies (-1).
    s.TimeOut = Active ? (FKept > 0 ? FKept : -1) : 0;
    return Write(s);
  }
  bool SetTimeOut(int Seconds) override {
    TXSaver s;
    if (!Read(s)) return false;
    if (Seconds < 0) return false;
    FKept = Seconds;
    if (s.TimeOut == 0) return true;  // off: kept for when it is switched on
    s.TimeOut = Seconds;
    return Write(s);
  }

 private:
  // Runs Body on a fresh connection, and gives false without calling it when libX11, DISPLAY or
  // the server is missing.
  template <class F>
  static bool WithDisplay(F Body) {
    const TXlib& x = Xlib();
    const char* name = std::getenv("DISPLAY");
    if (!x.Loaded || !name || !*name) return false;
    void* d = x.Open(name);
    if (!d) return false;
    const bool ok = Body(x, d);
    x.Close(d);  // flushes the request
    return ok;
  }
  static bool Read(TXSaver& S) {
    return WithDisplay([&](const TXlib& x, void* d) {
      x.Get(d, &S.TimeOut, &S.Interval, &S.Blanking, &S.Exposures);
      return true;
    });
  }
  static bool Write(const TXSaver& S) {
    return WithDisplay([&](const TXlib& x, void* d) {
      x.Set(d, S.TimeOut, S.Interval, S.Blanking, S.Exposures);
      return true;
    });
  }
  int FKept = 0;
};

TScreenSaverService* gInstalled = nullptr;

}  // namespace

std::unique_ptr<TScreenSaverService> MakeX11ScreenSaver() { return std::make_unique<TX11ScreenSaver>(); }

TScreenSaverService& ScreenSaverService() {
  static const auto x11 = MakeX11ScreenSaver();
  return gInstalled ? *gInstalled : *x11;
}

// The pointer is not owned: the service must outlive its installation.
void SetScreenSaverService(TScreenSaverService* Service) { gInstalled = Service; }

}  // namespace korvan::os
