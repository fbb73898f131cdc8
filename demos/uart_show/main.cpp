// uart_show: a serial test on the overlapped port: typed keys go out on COM1 or COM2, what
// arrives shows in the receiver line.
#include "demos/uart_show/uartmain.h"
#include "foundation/korvan_timer.h"

int main() {
  using namespace korvan;
  using namespace korvan::demo::uart;
  TFoundationGuard foundation;
  Application->Initialize();
  Application->CreateForm<TMainForm>(&MainForm);
  Application->Run();
  return 0;
}
