#include "demos/machine_show/machinfo.h"

#include "classlib/backend/dialogs.h"
#include "classlib/controls/dialogs.h"
#include "classlib/rtl/sysutils.h"

namespace korvan::demo::machine {

const char* const kClosingNotice =
    "machine_show: a demo of the Korvan system information component TSysInfo.\n"
    "It showed what this machine reports about itself.";

void MakeMachineShow(TSysInfoDemo* Window) {
  // The showcase's own handler fills the panels first; the processor line is written again.
  const TNotifyEvent fill = Window->OnShow;
  Window->OnShow = [Window, fill](TObject* Sender) {
    if (fill) fill(Sender);
    Window->CpuTyp->SetCaption(TrimRight(Window->SysInfo->CPUtyp()));
  };
  Window->OnClose = [Window](TObject*, TCloseAction&) {
    Window->Hide();
    MessageBeep(1);
    ShowMessage(kClosingNotice);
  };
}

}  // namespace korvan::demo::machine
