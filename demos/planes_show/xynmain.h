// Unit xyNmain: the main window of planes_show. The sixteen-channel x/y recorder fills it with
// four of its channels in use, each on axes of its own; the panel at its right fills and shows
// the channels, zooms, measures, prints and keeps files, the one at its bottom switches each
// channel's axes between linear and logarithmic.
#pragma once

#include <array>

#include "charts/xygraph.h"
#include "demos/xyform/xyform.h"

// plane_show has a main window of the same class name: each program's lives in its own
// namespace.
namespace korvan::demo::planes {

class TxyForm : public TxyFormBase {
  KORVAN_CLASS(TxyForm, TxyFormBase)

 public:
  explicit TxyForm(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR Korvan xyGraphN-Demo";

  TxyGraphN* xyGraphN = nullptr;
  TPanel* BottomPanel = nullptr;
  // Channel 1..4 at index 0..3.
  std::array<TBevel3D*, kXyFillChannels> xBtn{};
  std::array<TBevel3D*, kXyFillChannels> yBtn{};

  TPlotFrame* Graph() const override { return xyGraphN; }
  TDemoDocument Document() override { return DocumentOf(xyGraphN); }

  // The name a save writes: one without an extension gets ".xyN".
  static std::string SaveName(const std::string& FileName);

 protected:
  void ResetChannel(int Chan) override { xyGraphN->Channel(Chan)->SetChanRes(true); }
  bool AddPoint(int Chan, Single X, Single Y) override { return xyGraphN->SetChanBuff(Chan, X, Y); }
  void SetChannelVisible(int Chan, bool Visible) override { xyGraphN->Channel(Chan)->SetChanVis(Visible); }
  void SetJoined(bool Joined) override { xyGraphN->SetJoined(Joined); }
  void SaveClick() override;
  void LoadClick() override;

 private:
  void xyGraphNChanChange(TObject* Sender);
};

extern TxyForm* xyForm;

}  // namespace korvan::demo::planes
