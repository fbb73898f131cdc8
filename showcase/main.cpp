// panel_gallery: the showcase of the library's components.
#include "foundation/korvan_timer.h"
#include "showcase/zemmain.h"
#include "showcase/zvorinfo.h"

// Sets up the foundation before the application, creates the main form ahead of the about box, and
// returns 0 when Run ends.
int main() {
  using namespace korvan;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Korvan Demo");
  Application->CreateForm<TMainForm>(&MainForm);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
