// bars_show: twelve bar charts animated by the smart timer.
#include "demos/bars_show/barsmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->SetTitle("Z-VOR ChartBar Demo");
  Application->CreateForm<TForm1>(&Form1);
  Application->Run();
  return 0;
}
