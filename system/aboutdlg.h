// The about box of the version component: product, version, copyright, user and company, the
// operating system and the physical memory; its smart timer can close it by itself.
#pragma once

#include <cstdint>
#include <string>

#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"

namespace korvan {

class TfrmAboutDlg : public TForm {
  KORVAN_CLASS(TfrmAboutDlg, TForm)

 public:
  explicit TfrmAboutDlg(TComponent* AOwner);

  TImage* imgPro;
  TBevel* b1;
  TLabel* lPhy;
  TLabel* lRAM;
  TLabel* lPro;
  TLabel* lVer;
  TLabel* lCop;
  TLabel* lUsr;
  TLabel* lCom;
  TLabel* lWVe;
  TSmartTimer* Timer;

  void TimerTimerEvent(TObject* Sender, bool BlinkHigh);
};

// A figure in KB as the box shows it: one "," before the last three digits, then " KB".
std::string AboutMemoryText(std::uint64_t KiloBytes);
// The operating system line: this system's name from uname with its release as
// "<name> v<major>.<minor> (Build <patch>)".
std::string AboutSystemText();

}  // namespace korvan
