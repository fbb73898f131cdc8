// pulse_show: the logic analyser display with random or imported samples.
#include "demos/frame/demoframe.h"
#include "demos/pulse_show/logana.h"
#include "foundation/korvan_timer.h"

// Starts the library, creates the four forms one after another into their global pointers and
// enters Run; the foundation guard is declared first so that it is destroyed last.
int main() {
  using namespace korvan;
  using namespace korvan::demo;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Z-VOR Logic Analyzer Demo");
  Application->CreateForm<TLogAna>(&LogAna);
  Application->CreateForm<TSetup>(&Setup);
  Application->CreateForm<TAboutBox>(&AboutBox);
  Application->CreateForm<TBufferFill>(&BufferFill);
  Application->Run();
  return 0;
}
