// shaper_show: the curve synthesiser with the curve value under the mouse in an info window.
#include "demos/frame/demoframe.h"
#include "demos/shaper_show/curvmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("CurvSynt Demo");
  Application->CreateForm<TcurvForm>(&curvForm);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
