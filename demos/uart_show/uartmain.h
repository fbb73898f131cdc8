// Unit Uartmain: the main window of uart_show, a serial test on the overlapped port. What is
// typed into the transmit line goes out on COM1 or COM2, what the port receives shows in the
// receiver line; the buttons open and close the ports, show the settings dialog and switch
// RTS and DTR.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "classlib/backend/msgloop.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"
#include "system/comports.h"
#include "system/korvmisc.h"

// Other programs have main windows of the same class name: each program's lives in its own
// namespace.
namespace korvan::demo::uart {

class TMainForm : public TForm {
  KORVAN_CLASS(TMainForm, TForm)

 public:
  explicit TMainForm(TComponent* AOwner);
  ~TMainForm() override;
  void BeforeDestruction() override;

  TComPortT* ComPortT = nullptr;
  TLabel* TxLabel = nullptr;
  TFiFo* TxDisplay = nullptr;
  TLabel* RxLabel = nullptr;
  TFiFo* RxDisplay = nullptr;
  TLabel* ComLabel = nullptr;
  TButton* Com1Btn = nullptr;
  TButton* Com2Btn = nullptr;
  TButton* CloseComBtn = nullptr;
  TButton* SetupBtn = nullptr;
  TBevel3D* RTSbtn = nullptr;
  TBevel3D* DTRbtn = nullptr;
  TMultiBmp* Line1 = nullptr;
  TMultiBmp* Line2 = nullptr;
  TBitBtn* BitBtn1 = nullptr;

  void TxDisplayChange(TObject* Sender);
  // On the port's event thread: takes what arrived and hands it to the GUI thread.
  void ComPortTRxChar(TObject* Sender, int Count);
  void CloseComBtnClick(TObject* Sender);
  void Com1BtnClick(TObject* Sender);
  void Com2BtnClick(TObject* Sender);
  void SetupBtnClick(TObject* Sender);
  void RTSbtnClick(TObject* Sender);
  void DTRbtnClick(TObject* Sender);

  // The received characters not yet shown (taken on the event thread, waiting for the GUI
  // thread).
  std::size_t PendingRx() const;

  // Frames of the line marks: the mark lit, then dark.
  static constexpr int kMarkFrames = 2;
  static constexpr int kMarkSize = 16;

 private:
  // Closes the port; the receive handler lets go at once, even while a peer keeps sending.
  void ClosePort();
  void OpenPort(const std::string& Name, TMultiBmp* Line);
  // On the GUI thread: shows what the event thread took.
  void ShowReceived();

  HWND FRxWindow = 0;
  mutable std::mutex FRxLock;
  std::string FRxQueue;
  std::atomic<bool> FClosing{false};
};

extern TMainForm* MainForm;

}  // namespace korvan::demo::uart
