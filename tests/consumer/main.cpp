// The speed panel in a window of its own.
#include <korvan/foundation/korvan_timer.h>

#include "panel.h"

int main() {
  korvan::TFoundationGuard foundation;
  korvan::Application->Initialize();
  korvan::Application->CreateForm<TPanelForm>();
  korvan::Application->Run();
  return 0;
}
