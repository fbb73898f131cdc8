// scope_show: the four-channel oscilloscope with a simulated signal.
#include "demos/frame/demoframe.h"
#include "demos/scope_show/scopemain.h"
#include "foundation/korvan_timer.h"

// Sets up the application, creates the oscilloscope window before the about box and stays in Run
// until it returns, with the foundation guard alive throughout.
int main() {
  using namespace korvan;
  using namespace korvan::demo;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Korvan Oscilloscop");
  Application->CreateForm<TMainForm>(&MainForm);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
