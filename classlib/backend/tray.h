// The desktop's notification area (system tray): icons with a tip that report presses on them.
// With real windows it is Qt's system tray, where the desktop runs one; headless, or on a
// desktop without a tray, it is not available and shows nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classlib/backend/messages.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

class TSystemTray {
 public:
  virtual ~TSystemTray() = default;
  virtual bool Available() = 0;
  // Shows the icon (Owner, Id), or changes its picture and tip. Pressed receives
  // WM_LBUTTONDOWN for a click, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN (the context request) and
  // WM_MBUTTONDOWN, with the cursor position noted first. False when nothing could be shown.
  virtual bool ShowIcon(const void* Owner, UINT Id, const TIcon* Icon, const std::string& Tip,
                        std::function<void(UINT)> Pressed) = 0;
  virtual void RemoveIcon(const void* Owner, UINT Id) = 0;
};

// The tray in use: the installed one, else Qt's while real windows are in use, else one that
// is not available.
TSystemTray& SystemTray();
// Installs a tray (tests, or the Qt back end); nullptr goes back to the default.
void SetSystemTray(std::unique_ptr<TSystemTray> Tray);

}  // namespace korvan
