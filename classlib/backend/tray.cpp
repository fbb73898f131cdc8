#include "classlib/backend/tray.h"

namespace korvan {

namespace {

class TNoSystemTray : public TSystemTray {
 public:
  bool Available() override { return false; }
  bool ShowIcon(const void*, UINT, const TIcon*, const std::string&, std::function<void(UINT)>) override {
    return false;
  }
  void RemoveIcon(const void*, UINT) override {}
};

// A function-local static is built on first use, so the slot exists even for calls made during
// static initialisation.
std::unique_ptr<TSystemTray>& Installed() {
  static std::unique_ptr<TSystemTray> tray;
  return tray;
}

}  // namespace

TSystemTray& SystemTray() {
  static TNoSystemTray none;
  return Installed() ? *Installed() : none;
}

void SetSystemTray(std::unique_ptr<TSystemTray> Tray) { Installed() = std::move(Tray); }

}  // namespace korvan
