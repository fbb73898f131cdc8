// Unit Ytmain: the main window of trend_show and its file dialog. The y/t recorder fills the
// window; the recorder button bar below it records a simulated four-channel signal and replays,
// pages and winds it, each run a loop inside its button's handler that lets the message loop
// run between samples. The dialog prints, saves and loads the recording.
#pragma once

#include <array>

#include "charts/recctrl.h"
#include "charts/ytgraph.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "demos/frame/demoframe.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"

namespace korvan::demo {

class TytForm : public TDemoForm {
  KORVAN_CLASS(TytForm, TDemoForm)

 public:
  explicit TytForm(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR Korvan y/t-Graph Demo";

  TytGraph* ytGraph = nullptr;
  TPanel* BottomPanel = nullptr;
  TRecControl* RecControl = nullptr;
  TTextSpin* TimerSpin = nullptr;
  TSpeedButton* MeasBtn = nullptr;
  TSpeedButton* ZoomInBtn = nullptr;
  TSpeedButton* ZoomNormBtn = nullptr;
  TSpeedButton* ZoomFullBtn = nullptr;
  TSpeedButton* ZoomLightBtn = nullptr;
  TBevel3D* DotJoinBtn = nullptr;
  TBevel3D* TimeModeBtn = nullptr;
  TSpeedButton* HelpBtn = nullptr;
  TLedButton* CloseBtn = nullptr;

  void FormCreate(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void RecControlBtnDown(TObject* Sender, TrcBtnType Button);
  void RecControlBtnUp(TObject* Sender, TrcBtnType Button);
  void ytGraphParmChange(TObject* Sender);

  // The state of the runs.
  int Step() const { return FStep; }
  bool Stopped() const { return FStop; }
  bool Paused() const { return FPause; }
  bool Running() const { return FRunning; }

  // The samples of the simulated signal at angle A (degrees) and sample count I.
  struct TSample {
    Single Ch1, Ch2, Ch3, Ch4;
  };
  static TSample Signal(int A, int I);

  TDemoDocument Document() { return DocumentOf(ytGraph); }

 private:
  void RecordRun();
  void ReplayRun();
  // Winds with the recorder's step until the data ends or the button comes up.
  void Wind(bool Forward);
  // Lets the message loop run for the step time; with EndOnStop it ends early (false) as soon
  // as the stop flag is seen. The loop waits for work rather than spinning.
  bool Wait(bool EndOnStop);
  void EnableControls(bool Enable);
  void EnableTimeControls(bool Enable);
  void PressZoomButton();

  int FStep = 10;
  bool FStop = true;
  bool FPause = false;
  bool FRunning = false;
};

class TFilePrint : public TForm {
  KORVAN_CLASS(TFilePrint, TForm)

 public:
  explicit TFilePrint(TComponent* AOwner);

  TBitBtn* OKButton = nullptr;
  TBitBtn* HelpBtn = nullptr;
  TBitBtn* Print11 = nullptr;
  TBitBtn* PrintFull = nullptr;
  TBitBtn* SaveBtn = nullptr;
  TBitBtn* LoadBtn = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  void OKButtonClick(TObject* Sender);
  void HelpBtnClick(TObject* Sender);
  void Print11Click(TObject* Sender);
  void PrintFullClick(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
  void LoadBtnClick(TObject* Sender);
};

extern TytForm* ytForm;
extern TFilePrint* FilePrint;

}  // namespace korvan::demo
