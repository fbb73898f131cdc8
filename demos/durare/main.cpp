// Durare: the alarm clock in the tray.
#include "demos/durare/weckmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo::durare;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Z-VOR Alarm clock");
  Application->CreateForm<TWeckMain>(&WeckMain);
  // Needed before Run: a double click on the clock reaches this form through the global pointer.
  Application->CreateForm<TSetup>(&Setup);
  // Asks the tray icon, so the main form must exist.
  WeckMain->StartInTray();
  Application->Run();
  return 0;
}
