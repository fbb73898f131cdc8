// planes_show: the sixteen-channel x/y recorder, four channels filled with polynomials.
#include "demos/frame/demoframe.h"
#include "demos/planes_show/xynmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo;
  using namespace korvan::demo::planes;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Z-VOR xyGraphN Demo");
  Application->CreateForm<TxyForm>(&xyForm);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
