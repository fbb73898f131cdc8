// What planes_show and plane_show share: the polynomial curves their fill buttons draw, and the
// main window TxyForm with its panel (fill and visibility per channel, zoom, show, measuring,
// dot/join, print, load, save, help and close). Each program's window derives from it and
// reaches its own x/y recorder through the hooks below.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "charts/plotframe.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "demos/frame/demoframe.h"
#include "operating/tasten.h"

namespace korvan::demo {

constexpr int kXyFillChannels = 4;

// The curve of fill channel Chan (1..4) at X.
double XyFillCurve(int Chan, double X);

// Fills channel Chan (1..4): x runs from 0 in steps of 0.1 (as a double), each point goes to
// Append as singles until Append refuses one or the channel's curve ends (channels 1 and 2
// after the first value of 1000 or more, channel 3 before an x beyond 340, channel 4 before
// one beyond 150). Returns the number of points Append took.
int FillXyChannel(int Chan, const std::function<bool(Single X, Single Y)>& Append);

class TxyFormBase : public TDemoForm {
  KORVAN_CLASS(TxyFormBase, TDemoForm)

 public:
  // Channel 1..4 at index 0..3.
  std::array<TSpeedButton*, kXyFillChannels> FillBtn{};
  std::array<TSpeedButton*, kXyFillChannels> VisBtn{};
  TPanel* RightPanel = nullptr;
  TBevel3D* ZoomBtn = nullptr;
  TBevel3D* LightBtn = nullptr;
  TBevel3D* MeasBtn = nullptr;
  TBevel3D* JoinBtn = nullptr;
  TSpeedButton* Print11Btn = nullptr;
  TSpeedButton* PrintFullBtn = nullptr;
  TSpeedButton* LoadBtn = nullptr;
  TSpeedButton* SaveBtn = nullptr;
  TSpeedButton* HelpBtn = nullptr;
  TLedButton* CloseBtn = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  // Empties channel Chan (1..4) and fills it with its curve; the number of points it took.
  int FillChannel(int Chan);

  virtual TPlotFrame* Graph() const = 0;
  virtual TDemoDocument Document() = 0;

 protected:
  // Registers the panel's handlers; GraphName is the recorder's name in the form file, whose
  // zoom and refresh events are GraphName + "ZoomSet" and GraphName + "Refresh".
  TxyFormBase(TComponent* AOwner, std::string CaptionText, const std::string& GraphName);
  // Finds the panel's parts once the form file is read.
  void FindPanelParts();

  // The recorder's channel Chan (1..4), as each program addresses it.
  virtual void ResetChannel(int Chan) = 0;
  virtual bool AddPoint(int Chan, Single X, Single Y) = 0;
  virtual void SetChannelVisible(int Chan, bool Visible) = 0;
  virtual void SetJoined(bool Joined) = 0;

  // The save and load buttons: the frame's, the graph repainted before a bitmap is saved.
  virtual void SaveClick();
  virtual void LoadClick();
  // Repaints the graph when the chosen name saves a bitmap.
  void RepaintBeforeBitmap();

  void ShowZoomState();

 private:
  void FormCreate(TObject* Sender) { FrameCreate(); }
  void FormPaint(TObject* Sender) { FramePaint(); }
  void FormClose(TObject* Sender, TCloseAction& Action) { FrameClose(); }
};

}  // namespace korvan::demo
