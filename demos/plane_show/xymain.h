// Unit xymain: the main window of plane_show. The four-channel x/y recorder fills it, all
// channels on one pair of axes; the panel at its right fills and shows the channels, switches
// the axes between linear and logarithmic, zooms, measures, prints and keeps files.
#pragma once

#include "charts/xygraph.h"
#include "demos/xyform/xyform.h"

// planes_show has a main window of the same class name: each program's lives in its own
// namespace.
namespace korvan::demo::plane {

class TxyForm : public TxyFormBase {
  KORVAN_CLASS(TxyForm, TxyFormBase)

 public:
  explicit TxyForm(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR Korvan xyGraph-Demo";

  TxyGraph* xyGraph = nullptr;
  TBevel3D* xBtn = nullptr;
  TBevel3D* yBtn = nullptr;

  TPlotFrame* Graph() const override { return xyGraph; }
  TDemoDocument Document() override { return DocumentOf(xyGraph); }

 protected:
  void ResetChannel(int Chan) override;
  bool AddPoint(int Chan, Single X, Single Y) override;
  void SetChannelVisible(int Chan, bool Visible) override;
  void SetJoined(bool Joined) override { xyGraph->SetJoined(Joined); }
};

extern TxyForm* xyForm;

}  // namespace korvan::demo::plane
