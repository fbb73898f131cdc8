// The system tray on Qt: one QSystemTrayIcon per icon shown.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <map>
#include <memory>
#include <utility>

#include "classlib/backend/backend.h"
#include "classlib/backend/qtbackend.h"
#include "classlib/backend/tray.h"
#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/qtruntime.h"

namespace korvan {

namespace {

// Maps Qt's activation reason to the mouse message that the icon's callback takes. A reason
// outside the four cases gives 0, which the activation handler drops without calling anyone.
UINT PressOf(QSystemTrayIcon::ActivationReason Reason) {
  switch (Reason) {
    case QSystemTrayIcon::Trigger: return WM_LBUTTONDOWN;
    case QSystemTrayIcon::DoubleClick: return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::Context: return WM_RBUTTONDOWN;
    case QSystemTrayIcon::MiddleClick: return WM_MBUTTONDOWN;
    default: return 0;
  }
}

class TQtSystemTray : public TSystemTray {
 public:
  bool Available() override {
    EnsureQtApplication();
    return QSystemTrayIcon::isSystemTrayAvailable();
  }

  bool ShowIcon(const void* Owner, UINT Id, const TIcon* Icon, const std::string& Tip,
                std::function<void(UINT)> Pressed) override {
    if (!Available()) return false;
    // Creates the entry on the first call for this (Owner, Id) and finds it again later. Map
    // elements stay at their address until erased, so the handler below can keep a pointer to this
    // one.
    auto& slot = FIcons[{Owner, Id}];
    if (!slot.Icon) {
      slot.Icon = std::make_unique<QSystemTrayIcon>();
      QSystemTrayIcon* icon = slot.Icon.get();
      auto* entry = &slot;
      // Connected only when the icon is made. The handler reads Pressed from the entry at the time
      // of the press, so a later ShowIcon replaces the callback without a second connection that
      // would report each press twice.
      QObject::connect(icon, &QSystemTrayIcon::activated, icon, [entry](QSystemTrayIcon::ActivationReason r) {
        const UINT press = PressOf(r);
        if (!press || !entry->Pressed) return;
        const QPoint at = QCursor::pos();
        NoteCursorPos({at.x(), at.y()});
        entry->Pressed(press);
      });
    }
    slot.Pressed = std::move(Pressed);
    // A null or empty icon leaves the picture set earlier, so a caller can change the tip alone.
    if (Icon && !Icon->Empty()) slot.Icon->setIcon(QIcon(QPixmap::fromImage(Icon->Impl().Image)));
    slot.Icon->setToolTip(QString::fromStdString(Tip));
    slot.Icon->show();
    return slot.Icon->isVisible();
  }

  void RemoveIcon(const void* Owner, UINT Id) override { FIcons.erase({Owner, Id}); }

 private:
  struct TEntry {
    std::unique_ptr<QSystemTrayIcon> Icon;
    std::function<void(UINT)> Pressed;
  };
  std::map<std::pair<const void*, UINT>, TEntry> FIcons;
};

}  // namespace

std::unique_ptr<TSystemTray> MakeQtSystemTray() { return std::make_unique<TQtSystemTray>(); }

}  // namespace korvan
