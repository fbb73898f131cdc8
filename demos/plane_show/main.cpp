// plane_show: the four-channel x/y recorder filled with polynomials.
#include "demos/frame/demoframe.h"
#include "demos/plane_show/xymain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo;
  using namespace korvan::demo::plane;
  // Declared first, the guard is destroyed last, after Run has returned.
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Z-VOR xyGraph Demo");
  // Both forms exist before Run starts, with the recorder window made first.
  Application->CreateForm<TxyForm>(&xyForm);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
