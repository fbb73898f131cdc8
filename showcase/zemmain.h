// Unit Zemmain: the showcase's main window. A tool bar of 44 speed buttons opens the demo
// windows, shows the about box, changes the background's shading and ends the program; a
// status line repeats the long hint under the mouse, three memory figures refresh every
// second and a check box switches the language and the number and date formats.
#pragma once

#include <string>
#include <vector>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"
#include "operating/tasten.h"
#include "system/krvmisc2_rotlabel.h"
#include "system/playsnd.h"
#include "system/sysctrl.h"

namespace korvan {

class TMainForm : public TForm {
  KORVAN_CLASS(TMainForm, TForm)

 public:
  explicit TMainForm(TComponent* AOwner);

  TBackGround* BackGround = nullptr;
  TSpy* Spy1 = nullptr;
  TPanel* SpeedPanel = nullptr;
  TPanel* StatusBar = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* MemTot = nullptr;
  TLabel* MemFree = nullptr;
  TLabel* MemUsed = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TSysInfo* SysInfo = nullptr;
  TSmartTimer* SmartTimer = nullptr;
  TPlaySound* PlaySound = nullptr;

  void FormCreate(TObject* Sender);
  void ShowHint(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void ExitItemClick(TObject* Sender);
  void AboutBtnClick(TObject* Sender);
  void ShadeBtnClick(TObject* Sender);
  void SmartTimerTimerEvent(TObject* Sender, bool BlinkHigh);
  void LedCheck1Click(TObject* Sender);
  void RollFormBtnClick(TObject* Sender);
  // The handler of every other demo button: opens the window registered for it.
  void OpenDemoWindow(const std::string& ButtonName);

  // The tool bar's buttons that open a demo window, in tool-bar order.
  static const std::vector<std::string>& DemoButtons();

  void WndProc(TMessage& Message) override;

 private:
  bool FFirstPaintDone = false;
};

extern TMainForm* MainForm;

}  // namespace korvan
