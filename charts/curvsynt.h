// Unit curvsynt: TCurveSynth, the four-channel curve synthesiser. Each channel holds 4 to 30
// support points, placed with the mouse or set by the application, joined by straight lines,
// an interpolating spline or a Bezier curve on linear or logarithmic axes. The application
// reads the shaped curves back and saves and loads the four point sets as "CurveSynth" record
// files.
#pragma once

#include <string>

#include "charts/curves.h"
#include "charts/curvsynt_frame.h"
#include "classlib/components/properties.h"

namespace korvan {

enum TCurveTyp { ipLinear, ipSpline, ipBezier };
KORVAN_ENUM_INFO(TCurveTyp, ipLinear, ipSpline, ipBezier)

extern const char* const CurveSynthKind;  // "CurveSynth"

constexpr int kSynthChannels = 4;
constexpr int kSynthMinPts = 4;
constexpr int kSynthMaxPts = 30;
constexpr int kSynthTable = 100;  // slots of a point or curve table; 1..30 reachable
constexpr int kSynthSplineSamples = 64;
constexpr int kSynthBezierSamples = 40;
constexpr int kSynthRecordSize = 32;

class TCurveSynth : public TCurveFrame {
  KORVAN_CLASS(TCurveSynth, TCurveFrame)

 public:
  // What a press in the plot area does besides moving the mouse position.
  enum TMouseFunc { none, mfDragPts, mfMeas };

  explicit TCurveSynth(TComponent* AOwner);
  ~TCurveSynth() override;

  // Published: Caption, CaptBackCol, CaptionCol, UnitNameX, UnitNameY, UnitColX, UnitColY,
  // NonLinearX, NonLinearY, LinStartX, LinEndX, LinStartY, LinEndY, LogStartX, LogEndX,
  // LogStartY, LogEndY, ScalaPartX, ScalaPartY, MouseFunct, PositionShow, PointerPosX,
  // PointerPosY, MarkerPosX, MarkerPosY, PointerCol, MarkerCol, ColDisplay, ColGrid,
  // ColZeroLine, Chan1CurvTyp.., Chan1CurvPts.., Chan1X_Succ.., Chan1Name.., Chan1Col..,
  // Chan1Vis.., ShowError, onRefresh, onChan1Err...
  TMouseFunc MouseFunct() const { return FMouseFunct; }
  void SetMouseFunct(TMouseFunc Value);
  bool ShowError() const { return FShowError; }
  void SetShowError(bool Value) { FShowError = Value; }

  // Per channel, Ch 1..4 (ERangeError otherwise); the named members below forward to these.
  TCurveTyp ChanCurvTyp(int Ch) const { return Chan(Ch).Typ; }
  void SetChanCurvTyp(int Ch, TCurveTyp Value);
  int ChanCurvPts(int Ch) const { return Chan(Ch).Count; }
  void SetChanCurvPts(int Ch, int Value);  // held within 4..30
  bool ChanX_Succ(int Ch) const { return Chan(Ch).XSucc; }
  void SetChanX_Succ(int Ch, bool Value);  // True puts the X values in ascending order
  const std::string& ChanName(int Ch) const { return Chan(Ch).Name; }
  void SetChanName(int Ch, const std::string& Value);
  TColor ChanCol(int Ch) const { return Chan(Ch).Col; }
  void SetChanCol(int Ch, TColor Value);
  bool ChanVis(int Ch) const { return Chan(Ch).Vis; }
  void SetChanVis(int Ch, bool Value);
  // Point Index 1..30 (also beyond the count); false outside, outputs untouched.
  bool GetChBuff(int Ch, int Index, double& X, double& Y) const;
  // Stores point Index 1..30, X kept between its neighbours while the order switch is set;
  // no redraw. False outside 1..30.
  bool SetChBuff(int Ch, int Index, double X, double Y);
  // Sample Index 1..sample count of a spline or Bezier channel's last computed curve.
  bool GetChPoint(int Ch, int Index, double& X, double& Y) const;
  // The channel's line (points or samples) at an abscissa or ordinate; false when no segment
  // spans it.
  bool GetChValueY(int Ch, double X, double& Y) const;
  bool GetChValueX(int Ch, double Y, double& X) const;
  void DrawSignal(int Ch);

#define KORVAN_SYNTH_CHANNEL(n)                                                               \
  TCurveTyp Chan##n##CurvTyp() const { return ChanCurvTyp(n); }                               \
  void SetChan##n##CurvTyp(TCurveTyp Value) { SetChanCurvTyp(n, Value); }                     \
  int Chan##n##CurvPts() const { return ChanCurvPts(n); }                                     \
  void SetChan##n##CurvPts(int Value) { SetChanCurvPts(n, Value); }                           \
  bool Chan##n##X_Succ() const { return ChanX_Succ(n); }                                      \
  void SetChan##n##X_Succ(bool Value) { SetChanX_Succ(n, Value); }                            \
  const std::string& Chan##n##Name() const { return ChanName(n); }                            \
  void SetChan##n##Name(const std::string& Value) { SetChanName(n, Value); }                  \
  TColor Chan##n##Col() const { return ChanCol(n); }                                          \
  void SetChan##n##Col(TColor Value) { SetChanCol(n, Value); }                                \
  bool Chan##n##Vis() const { return ChanVis(n); }                                            \
  void SetChan##n##Vis(bool Value) { SetChanVis(n, Value); }                                  \
  bool GetCh##n##Buff(int I, double& X, double& Y) const { return GetChBuff(n, I, X, Y); }    \
  bool SetCh##n##Buff(int I, double X, double Y) { return SetChBuff(n, I, X, Y); }            \
  bool GetCh##n##Point(int I, double& X, double& Y) const { return GetChPoint(n, I, X, Y); }  \
  bool GetCh##n##ValueY(double X, double& Y) const { return GetChValueY(n, X, Y); }           \
  bool GetCh##n##ValueX(double Y, double& X) const { return GetChValueX(n, Y, X); }           \
  void DrawSignal##n() { DrawSignal(n); }                                                     \
  TNotifyEvent onChan##n##Err;
  KORVAN_SYNTH_CHANNEL(1)
  KORVAN_SYNTH_CHANNEL(2)
  KORVAN_SYNTH_CHANNEL(3)
  KORVAN_SYNTH_CHANNEL(4)
#undef KORVAN_SYNTH_CHANNEL

  // Writes the four channels' points; EInOutError passes to the caller, and a file that was
  // there then stays as it was.
  bool SaveToFile(const std::string& FileName);
  // Reads a whole file before anything changes: a corrupt one gives the report and false and
  // leaves every channel as it was. No redraw; the next paint computes the curves.
  bool LoadFromFile(const std::string& FileName);
  // "Chan<C>: illegal point" (German "illegaler Punkt").
  void DispMessage(char C);

 protected:
  void DrawTraces() override;
  void IdleReadout(int Box, std::string& Text, TColor& Color) const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void CalcMeasPoints(int X, int Y, TShiftState Shift);

 private:
  struct TChannel {
    RXYCoord Pts[kSynthTable] = {};  // slot 0 is point 1
    int Count = kSynthMinPts;
    TCurveTyp Typ = ipLinear;
    bool XSucc = false;
    std::string Name;
    TColor Col = clBlack;
    bool Vis = true;
    RXYCoord Curve[kSynthTable] = {};
    int Samples = 0;
    bool Recompute = true;
  };
  static int Index(int Ch);
  TChannel& Chan(int Ch) { return FChan[Index(Ch)]; }
  const TChannel& Chan(int Ch) const { return FChan[Index(Ch)]; }
  TNotifyEvent& ErrEvent(int Ch);
  void SortPoints(int Ch);
  bool ComputeCurve(int Ch);
  void ChannelFault(int Ch);

  TChannel FChan[kSynthChannels];
  TMouseFunc FMouseFunct = none;
  bool FShowError = false;
  int FDragChan = -1;
  int FDragIndex = 0;
};
KORVAN_ENUM_INFO(TCurveSynth::TMouseFunc, none, mfDragPts, mfMeas)

void RegisterCurvSynt();

}  // namespace korvan
