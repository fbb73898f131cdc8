// Unit Hpglmain: the main window of hpgl_show. The plotter view fills it; the panel at its
// bottom loads a plot file, zooms, prints the picture 1:1 or over the page, sends the plot to
// the printer as vectors, saves the picture as a bitmap and opens the pen and sheet setup.
#pragma once

#include <array>
#include <string>

#include "charts/plotter.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "demos/frame/demoframe.h"
#include "operating/tasten_spin.h"

// pulse_show has a setup window of the same class name: each program's lives in its own
// namespace.
namespace korvan::demo::hpgl {

class TMainForm : public TDemoForm {
  KORVAN_CLASS(TMainForm, TDemoForm)

 public:
  explicit TMainForm(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR HPGL-Plotter";

  TPlotter* Plotter1 = nullptr;
  TPanel* ButtonPanel = nullptr;
  TSpeedButton* ExitBtn = nullptr;
  TSpeedButton* CopyBtn = nullptr;
  TSpeedButton* ZoomBtn = nullptr;
  TSpeedButton* PlotBtn = nullptr;
  TSpeedButton* FileBtn = nullptr;
  TSpeedButton* ScreenBtn = nullptr;
  TSpeedButton* SaveBtn = nullptr;
  TSpeedButton* SetupBtn = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  // Loads the plot file into the plotter and shows it whole; the caption names the file only
  // when the plotter took it.
  bool LoadPlot(const std::string& FileName);
  // The plotter's hard copy on one landscape page: unscaled at the page's origin, or stretched
  // over the page's clip rectangle.
  void PrintCopy(bool Stretch);
  // Where PrintCopy draws a picture of W x H pixels on a page of clip rectangle Clip.
  static TRect CopyRect(bool Stretch, int W, int H, const TRect& Clip) {
    return Stretch ? Clip : TRect(0, 0, W, H);
  }

 private:
  void FormPaint(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FileBtnClick(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
};

// The pen and sheet setup, modal, hidden (not freed) when closed.
class TSetup : public TForm {
  KORVAN_CLASS(TSetup, TForm)

 public:
  explicit TSetup(TComponent* AOwner);

  static constexpr int kPens = 6;
  std::array<TTextSpin*, kPens> Size{};
  std::array<TTextSpin*, kPens> Farbe{};
  TTextSpin* Blatt = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TBitBtn* PrSetupBtn = nullptr;
  TBitBtn* Hilfe = nullptr;
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

  // The plotter the dialog sets; the main window's when not given.
  TPlotter* Plotter() const;

 private:
  void FormShow(TObject* Sender);
  void OKBtnClick(TObject* Sender);
};

// The item of Spin whose value lies nearest Value (within a millionth), or -1.
int NearestFloatItem(const TTextSpin* Spin, double Value);

extern TMainForm* MainForm;
extern TSetup* Setup;

}  // namespace korvan::demo::hpgl
