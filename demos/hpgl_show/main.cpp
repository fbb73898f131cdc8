// hpgl_show: the HPGL plotter view with its pen and sheet setup.
#include "demos/frame/demoframe.h"
#include "demos/hpgl_show/hpglmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo;
  using namespace korvan::demo::hpgl;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Z-VOR HPGL-Plotter");
  Application->CreateForm<TMainForm>(&MainForm);
  Application->CreateForm<TSetup>(&Setup);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
