// trend_show: the y/t recorder with its button bar, recording a simulated signal.
#include "demos/frame/demoframe.h"
#include "demos/trend_show/ytmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("yt-Graph Demo");
  Application->CreateForm<TytForm>(&ytForm);
  Application->CreateForm<TFilePrint>(&FilePrint);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->Run();
  return 0;
}
