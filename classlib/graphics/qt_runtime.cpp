// One QApplication per process, created lazily; an object that the host program made itself
// is used as it is.
#include "classlib/graphics/qt_runtime_p.h"

#include <QApplication>
#include <cstdlib>
#include <mutex>

namespace korvan {

namespace {

std::once_flag gOnce;

bool HasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void CreateApplication() {
  if (QCoreApplication::instance()) return;
  if (!HasEnv("QT_QPA_PLATFORM") && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt keeps references to argc and argv for the life of the application.
  static int argc = 1;
  static char arg0[] = "korvan";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

}  // namespace

void EnsureQtApplication() { std::call_once(gOnce, CreateApplication); }

bool QtApplicationReady() { return QCoreApplication::instance() != nullptr; }

}  // namespace korvan
