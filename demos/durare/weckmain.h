// Unit Weckmain: Durare, the alarm clock that waits in the tray. The clock's window comes to
// the front maximised and on top when the alarm time is reached; a double click on the clock
// (or the alarm button) then switches the alarm off and gives the window its size back, and
// with no alarm armed opens the setup of the alarm time. "Remove" in the tray's menu ends it; a
// second start hands over to the first.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/spin.h"
#include "classlib/controls/stdctrls.h"
#include "displays/uhr.h"
#include "operating/tasten.h"
#include "system/krvmisc2_formbound.h"
#include "system/sysctrl.h"

namespace korvan::demo::durare {

class TWeckMain : public TForm {
  KORVAN_CLASS(TWeckMain, TForm)

 public:
  explicit TWeckMain(TComponent* AOwner);

  TDurare* Durare1 = nullptr;
  TBitBtn* CloseBtn = nullptr;
  TBitBtn* AlarmBtn = nullptr;
  TBevel3D* Bevel3D1 = nullptr;
  TIconize* Iconize = nullptr;
  TPopupMenu* PopupMenu = nullptr;
  TMenuItem* ShowItem = nullptr;
  TMenuItem* RemoveItem = nullptr;
  TDoubleInst* DoubleInst1 = nullptr;

  // The window's size kept at the setup's OK, given back when the alarm is switched off.
  int LastWidth = 0;
  int LastHeight = 0;

  // The program start, once the windows are made: into the tray. Where the desktop has no
  // tray the window stays, or nothing would be left to reach the program by.
  void StartInTray();
  // Whether the tray shows the program's icon.
  bool InTray() const { return Iconize->Shown(); }

  void Durare1Alarm(TObject* Sender);
  // The clock's double click and the alarm button.
  void Durare1DblClick(TObject* Sender);
  void CloseBtnClick(TObject* Sender);
  // The tray icon's double click and "Show".
  void IconizeLeftBtnDblClick(TObject* Sender);
  void RemoveItemClick(TObject* Sender);

 private:
  void ShowWindow();
};

class TSetup : public TForm {
  KORVAN_CLASS(TSetup, TForm)

 public:
  explicit TSetup(TComponent* AOwner);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TBitBtn* OkBtn = nullptr;

  void OkBtnClick(TObject* Sender);
};

extern TWeckMain* WeckMain;
extern TSetup* Setup;

}  // namespace korvan::demo::durare
