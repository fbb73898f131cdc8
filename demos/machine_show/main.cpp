// machine_show: what this machine reports about itself, in the system information window.
#include "demos/machine_show/machinfo.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->CreateForm<TSysInfoDemo>(&SysInfoDemo);
  demo::machine::MakeMachineShow(SysInfoDemo);
  Application->Run();
  return 0;
}
