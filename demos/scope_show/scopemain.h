// Unit Scopemain: the main window of scope_show. The four-channel oscilloscope fills it; the
// panel at its right sets coupling, inversion, gain and offset per channel, the time base and
// window, the measuring, the channel sum and the zoom, and starts a recording of a simulated
// signal ("trig").
#pragma once

#include <array>

#include "charts/oscillo.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "demos/frame/demoframe.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"
#include "system/korvmisc.h"

namespace korvan::demo {

class TMainForm : public TDemoForm {
  KORVAN_CLASS(TMainForm, TDemoForm)

 public:
  explicit TMainForm(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR Korvan Oscillo-Demo";

  TOscillo* Oscillo = nullptr;
  TPanel* ControlPanel = nullptr;
  // Per channel 1..4 at index 0..3.
  struct TChannelControls {
    TSpeedButton* DC = nullptr;
    TSpeedButton* AC = nullptr;
    TSpeedButton* GND = nullptr;
    TSpeedButton* Inv = nullptr;
    TSpeedButton* Off = nullptr;
    TSpeedButton* Lock = nullptr;
    TTextSpin* GainSelect = nullptr;
    TUpDownT* Pos = nullptr;
    TSpeedButton* ZeroOffs = nullptr;
  };
  std::array<TChannelControls, kOscChannels> Chan;
  TTextSpin* TimeSelect = nullptr;
  TLeftRightT* PosXspin = nullptr;
  TSpeedButton* ZeroXPos = nullptr;
  TTextSpin* MeasSpin = nullptr;
  TSpeedButton* MeasBtn = nullptr;
  TTextSpin* AddSpin = nullptr;
  TBevel3D* AddBtn = nullptr;
  TBevel3D* DotJoinBtn = nullptr;
  TBevel3D* ZoomBtn = nullptr;
  TSpeedButton* ZoomLightBtn = nullptr;
  TBevel3D* HintBtn = nullptr;
  TBevel3D* HelpBtn = nullptr;
  TSpeedButton* HardCopyBtn = nullptr;
  TSpeedButton* SaveBtn = nullptr;
  TSpeedButton* LoadBtn = nullptr;
  TLedButton* Trigger = nullptr;
  TPictButton* CloseBtn = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // The trigger run: a new recording filled with the simulated signal until the buffer is full.
  void TriggerDown(TObject* Sender);
  // The samples of the simulated signal at angle A (degrees) and phase bit P.
  struct TSample {
    Single Ch1, Ch2, Ch3, Ch4;
  };
  static TSample Signal(int A, int P);

  TDemoDocument Document() { return DocumentOf(Oscillo); }

 private:
  void RegisterChannelHandlers(int Ch);
  void OffsetPadDown(int Ch);
  void TimePadDown();
  // A pad's first OnDown of a press moves a small step, its repeats a larger one.
  std::array<bool, kOscChannels> FOffsetRepeating{};
  bool FTimeRepeating = false;
};

extern TMainForm* MainForm;

}  // namespace korvan::demo
