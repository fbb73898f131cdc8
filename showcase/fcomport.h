// Unit FcomPort: the demo window of the four-port serial component: two channels, each on one
// of COM1 to COM4 or off, that send what is typed and show what arrives, with the ports'
// error and line state, baud rates, XON/XOFF, settings dialogs, RTS and DTR; and its info
// window.
#pragma once

#include <string>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/mask.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"
#include "system/comports.h"
#include "system/korvmisc.h"

namespace korvan {

class TComPortDemo : public TForm {
  KORVAN_CLASS(TComPortDemo, TForm)

 public:
  explicit TComPortDemo(TComponent* AOwner);

  TComPort* ComPort = nullptr;
  TMaskEdit* BaudEdit[4] = {};  // BaudEdit1 to BaudEdit4
  TCheckBox* XOnOffBox[4] = {};  // XOnOff1 to XOnOff4
  TLedCheck* ComDlg[4] = {};     // Com1Dlg to Com4Dlg
  TLedCheck* XmitP[4] = {};      // XmitP1 to XmitP4
  TLedCheck* RcvP[4] = {};       // RcvP1 to RcvP4
  TLedCheck* XmitOff = nullptr;
  TLedCheck* RcvOff = nullptr;
  TLabel* Chan1 = nullptr;
  TLabel* Chan2 = nullptr;
  TFiFo* TxEdit1 = nullptr;
  TFiFo* RxEdit1 = nullptr;
  TFiFo* TxEdit2 = nullptr;
  TFiFo* RxEdit2 = nullptr;
  TListBox* ErrBox1 = nullptr;
  TListBox* ErrBox2 = nullptr;
  TListBox* Chan1Stat = nullptr;
  TListBox* Chan2Stat = nullptr;
  TCheckBox* SetRTS = nullptr;
  TCheckBox* SetDTR = nullptr;
  TButton* HelpBtn = nullptr;

  // Refreshes the controls from the component.
  void CheckAll();
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormDeactivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Port N (1..4) for channel 1 or 2; off.
  void XmitPortClick(int N);
  void RcvPortClick(int N);
  void XmitOffClick(TObject* Sender);
  void RcvOffClick(TObject* Sender);
  void ComDlgClick(int N);
  void BaudEditExit(int N);
  void XOnOffClick(int N);
  void SetRTSClick(TObject* Sender);
  void SetDTRClick(TObject* Sender);
  void TxEdit1Change(TObject* Sender);
  void TxEdit2Change(TObject* Sender);
  void ComPortRx(int N, int RxCount);
  void ComPortCh1Rx(int RxCount);
  void ComPortCh2Rx(int RxCount);
  void HelpBtnClick(TObject* Sender);

 private:
  void Send(TFiFo* TxEdit, const TLabel* Chan, TListBox* ErrBox);
  void Receive(const TLabel* Chan, TFiFo* RxEdit, TListBox* Stat, int RxCount);
  void CloseChannels();
};

class TComPortHelp : public TForm {
  KORVAN_CLASS(TComPortHelp, TForm)

 public:
  explicit TComPortHelp(TComponent* AOwner);
  TMemo* Memo = nullptr;
};

extern TComPortDemo* ComPortDemo;

// The error list's lines for a status answer: -1 "Error", "not open"; other errors "Error" and
// a line per set error flag; none "Ok", or a line per set line-state flag.
std::vector<std::string> ComErrorLines(int Status, std::uint32_t LineFlags);
// The status list's lines: "Status", the queue counts and the XOFF states.
std::vector<std::string> ComStatusLines(const COMSTAT& Stat);

}  // namespace korvan
