// Real windows: the windowed back end on Qt. Each visible top-level form is one frameless
// native window showing the form's composed image; its input takes the same path as the
// tests' input, the real clock drives the timers, dialogs are Qt dialogs and the clipboard is
// the window system's. Programs choose it through Application->Initialize() or UseQtBackend().
#pragma once

#include <memory>

namespace korvan {

class TSystemTray;

// True when a window system can be reached: DISPLAY or WAYLAND_DISPLAY is set and
// QT_QPA_PLATFORM does not name the off-screen or minimal platform.
bool QtDisplayAvailable();
// Installs the Qt back end, the Qt dialogs and the window system's clipboard, and switches to
// the real clock, and Qt's system tray. Call it before the first form is made; later calls do
// nothing.
void UseQtBackend();
bool QtBackendActive();
// Qt's system tray (classlib/backend/tray.h); UseQtBackend installs one.
std::unique_ptr<TSystemTray> MakeQtSystemTray();

}  // namespace korvan
