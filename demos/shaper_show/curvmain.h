// Unit Curvmain: the main window of shaper_show. The curve synthesiser fills it; the panel at
// its right shows, orders and sizes each channel's points, picks its curve type, sets what the
// mouse does and the axes' scaling, prints, saves and loads. Resting the mouse on channel 3's
// curve shows its value there in an info window.
#pragma once

#include <array>
#include <string>

#include "charts/curvsynt.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "demos/frame/demoframe.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"
#include "system/korvbits_bitwin.h"

namespace korvan::demo {

class TcurvForm : public TDemoForm {
  KORVAN_CLASS(TcurvForm, TDemoForm)

 public:
  explicit TcurvForm(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR Korvan CurveSynth-Demo";

  TCurveSynth* CurveSynth = nullptr;
  TBitWin* BitWin = nullptr;
  TPanel* ControlPanel = nullptr;
  // Per channel 1..4 at index 0..3.
  std::array<TSpeedButton*, kSynthChannels> VisBtn{};
  std::array<TSpeedButton*, kSynthChannels> SuccBtn{};
  std::array<TTextSpin*, kSynthChannels> PointSel{};
  std::array<TTextSpin*, kSynthChannels> cTyp{};
  TTextSpin* MouseSel = nullptr;
  TBevel3D* xBtn = nullptr;
  TBevel3D* yBtn = nullptr;
  TSpeedButton* Print11Btn = nullptr;
  TSpeedButton* PrintFullBtn = nullptr;
  TSpeedButton* SaveBtn = nullptr;
  TSpeedButton* LoadBtn = nullptr;
  TSpeedButton* HelpBtn = nullptr;
  TLedButton* CloseBtn = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  // The info window's question at a rest of the mouse (in the synthesiser's pixels): shows
  // channel 3's value there, at the curve.
  void BitWinShow(TObject* Sender, TPoint& MousePos, std::string& Info, bool& Show);
  // The info window's text for a point of the curve.
  static std::string InfoText(double X, double Y);

  TDemoDocument Document() { return DocumentOf(CurveSynth); }

 private:
  void FormCreate(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void RegisterChannelHandlers(int Ch);
  void SaveBtnClick(TObject* Sender);
  void LoadBtnClick(TObject* Sender);
};

extern TcurvForm* curvForm;

}  // namespace korvan::demo
