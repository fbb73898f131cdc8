// The x/y recorders (unit xyGraph). TxyGraph records up to four curves of (x, y) points in one
// coordinate system; TxyGraphN up to sixteen, each in a TxyChan channel with axes of its own,
// one of them shown at a time with selector buttons beside the display. Both stand on the plot
// frame, draw each new point at once, and save and load their points as "xyGraph" and
// "xyGraphN" record files.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "charts/plotframe.h"
#include "classlib/components/properties.h"

namespace korvan {

extern const char* const xyGraphKind;   // "xyGraph"
extern const char* const xyGraphNKind;  // "xyGraphN"

// Converts the fields after the kind word of a record-file header into point counts; false
// when one is not an integer or lies outside 0..MaxCount, which no recorder writes.
bool DecodeXyCounts(const std::vector<std::string>& Fields, int MaxCount, std::vector<int>& Counts);

// ---- TxyGraph ---------------------------------------------------------------------------------
constexpr int kXyChannels = 4;
constexpr int kXyMaxBuffer = 8000;

class TxyGraph : public TPlotFrame {
  KORVAN_CLASS(TxyGraph, TPlotFrame)

 public:
  explicit TxyGraph(TComponent* AOwner);
  ~TxyGraph() override;

  // Published after the frame's: Align, Caption, UnitColX, UnitColY, UnitNameX, UnitNameY,
  // UnitAutoX, UnitAutoY, CaptBackCol, CaptionCol, ColDisplay, ColGrid, ColZeroLine,
  // PointerCol, MarkerCol, ScalaPartX, ScalaPartY, ScalaDigsY, MeasEnable, PositionShow,
  // PointerPosX, PointerPosY, MarkerPosX, MarkerPosY, ZoomEnable, ZoomFull, ZoomLight,
  // NonLinearX, NonLinearY, LinStartX, LinEndX, LinStartY, LinEndY, LogStartX, LogEndX,
  // LogStartY, LogEndY, onZoomSet, onRefresh, Chan1Ena.., Chan1Vis.., Chan1Name..,
  // Chan1Col.., Chan1Fill.., Chan1Res.., BufferLen, Joined.
  using TPlotFrame::NonLinearX;
  using TPlotFrame::SetNonLinearX;
  using TPlotFrame::NonLinearY;
  using TPlotFrame::SetNonLinearY;
  using TPlotFrame::LinStartX;
  using TPlotFrame::SetLinStartX;
  using TPlotFrame::LinEndX;
  using TPlotFrame::SetLinEndX;
  using TPlotFrame::LinStartY;
  using TPlotFrame::SetLinStartY;
  using TPlotFrame::LinEndY;
  using TPlotFrame::SetLinEndY;
  using TPlotFrame::LogStartX;
  using TPlotFrame::SetLogStartX;
  using TPlotFrame::LogEndX;
  using TPlotFrame::SetLogEndX;
  using TPlotFrame::LogStartY;
  using TPlotFrame::SetLogStartY;
  using TPlotFrame::LogEndY;
  using TPlotFrame::SetLogEndY;
  using TPlotFrame::ScalaPartX;
  using TPlotFrame::SetScalaPartX;
  using TPlotFrame::ScalaPartY;
  using TPlotFrame::SetScalaPartY;
  using TPlotFrame::ScalaDigsY;
  using TPlotFrame::SetScalaDigsY;
  using TPlotFrame::UnitNameX;
  using TPlotFrame::SetUnitNameX;
  using TPlotFrame::UnitNameY;
  using TPlotFrame::SetUnitNameY;
  using TPlotFrame::UnitColX;
  using TPlotFrame::SetUnitColX;
  using TPlotFrame::UnitColY;
  using TPlotFrame::SetUnitColY;
  using TPlotFrame::UnitAutoX;
  using TPlotFrame::SetUnitAutoX;
  using TPlotFrame::UnitAutoY;
  using TPlotFrame::SetUnitAutoY;
  using TPlotFrame::ColZeroLine;
  using TPlotFrame::SetColZeroLine;

  // Per channel, Ch 1..4 (ERangeError otherwise); the named members below forward to these.
  bool ChanEna(int Ch) const { return FChan[Index(Ch)].Ena; }
  void SetChanEna(int Ch, bool Value);  // a fresh, empty buffer when enabled
  bool ChanVis(int Ch) const { return FChan[Index(Ch)].Vis; }
  void SetChanVis(int Ch, bool Value);
  const std::string& ChanName(int Ch) const { return FChan[Index(Ch)].Name; }
  void SetChanName(int Ch, const std::string& Value);
  TColor ChanCol(int Ch) const { return FChan[Index(Ch)].Col; }
  void SetChanCol(int Ch, TColor Value);
  int ChanFill(int Ch) const { return FChan[Index(Ch)].Fill; }
  bool ChanRes(int Ch) const { return ChanFill(Ch) == 0; }
  void SetChanRes(int Ch, bool);  // empties the channel, without a redraw
  // Appends a point and draws it; false when the channel is disabled or full.
  bool SetChBuff(int Ch, Single X, Single Y);
  // Point Index (also beyond the fill); false outside 0..BufferLen - 1 or without a buffer.
  bool GetChBuff(int Ch, int Index, Single& X, Single& Y) const;
  // Overwrites point Index without a redraw; one at or beyond the fill makes it Index + 1.
  bool ChangeChBuff(int Ch, int Index, Single X, Single Y);
  void ResetChan(int Ch);  // empties an enabled channel and redraws
  void NewChBuff(int Ch);
  void ClearChBuff(int Ch);
  void DrawSignal(int Ch, int Index);

#define KORVAN_XY_CHANNEL(n)                                                                  \
  bool Chan##n##Ena() const { return ChanEna(n); }                                            \
  void SetChan##n##Ena(bool Value) { SetChanEna(n, Value); }                                  \
  bool Chan##n##Vis() const { return ChanVis(n); }                                            \
  void SetChan##n##Vis(bool Value) { SetChanVis(n, Value); }                                  \
  const std::string& Chan##n##Name() const { return ChanName(n); }                            \
  void SetChan##n##Name(const std::string& Value) { SetChanName(n, Value); }                  \
  TColor Chan##n##Col() const { return ChanCol(n); }                                          \
  void SetChan##n##Col(TColor Value) { SetChanCol(n, Value); }                                \
  int Chan##n##Fill() const { return ChanFill(n); }                                           \
  void SetChan##n##Fill(int) {}                                                               \
  bool Chan##n##Res() const { return ChanRes(n); }                                            \
  void SetChan##n##Res(bool Value) { SetChanRes(n, Value); }                                  \
  bool SetCh##n##Buff(Single X, Single Y) { return SetChBuff(n, X, Y); }                      \
  bool GetCh##n##Buff(int I, Single& X, Single& Y) const { return GetChBuff(n, I, X, Y); }    \
  bool ChangeCh##n##Buff(int I, Single X, Single Y) { return ChangeChBuff(n, I, X, Y); }      \
  void ResetChan##n() { ResetChan(n); }                                                       \
  void NewCh##n##Buff() { NewChBuff(n); }                                                     \
  void ClearCh##n##Buff() { ClearChBuff(n); }                                                 \
  void DrawSignal##n(int I) { DrawSignal(n, I); }
  KORVAN_XY_CHANNEL(1)
  KORVAN_XY_CHANNEL(2)
  KORVAN_XY_CHANNEL(3)
  KORVAN_XY_CHANNEL(4)
#undef KORVAN_XY_CHANNEL

  int BufferLen() const { return FBufferLen; }
  void SetBufferLen(int Value);  // held within 0..8000; a change empties every channel
  bool Joined() const { return FJoined; }
  void SetJoined(bool Value);

  // Writes every channel's points; EInOutError passes to the caller.
  bool SaveToFile(const std::string& FileName);
  // True when the whole file was read; false after the corrupt-file report.
  bool LoadFromFile(const std::string& FileName);

 protected:
  void Paint() override;
  void DrawTraces() override;
  void IdleReadout(int Box, std::string& Text, TColor& Color) const override;

 private:
  struct TChannel {
    std::string Name;
    TColor Col = clBlack;
    bool Ena = false;
    bool Vis = true;
    int Fill = 0;
    std::vector<xyCoo> Points;  // BufferLen points while enabled, none otherwise
    TCurvePixels Pixels;        // told of every change of Points
  };
  static int Index(int Ch);
  TChannel& Chan(int Ch) { return FChan[Index(Ch)]; }

  TChannel FChan[kXyChannels];
  int FBufferLen = 0;
  bool FJoined = false;
};

// ---- TxyChan ----------------------------------------------------------------------------------
class TxyGraphN;

constexpr int kXyNChannels = 16;
constexpr int kXyNMinBuffer = 100;
constexpr int kXyNMaxBuffer = 32000;

// One channel of TxyGraphN: its points, colour, zero-line pen and axes, stored as a
// sub-object of the graph ("Channel3.LinEndY").
class TxyChan : public TPersistent {
  KORVAN_CLASS(TxyChan, TPersistent)

 public:
  TxyChan(TxyGraphN* Graph, int Index);
  // Takes over another channel's settings (not its points) and redraws.
  void Assign(TPersistent* Source) override;

  // Published: ChanName, ChanFill, ChanCol, ZeroLineCol, ZeroLineStyl, ChanVis, UnitNameX,
  // UnitNameY, UnitAutoX, UnitAutoY, UnitColX, UnitColY, NonLinearX, LinStartX, LinEndX,
  // LogStartX, LogEndX, NonLinearY, LinStartY, LinEndY, LogStartY, LogEndY, ScalaDigsY,
  // ScalaPartX, ScalaPartY, ScalaPartNX, ScalaPartNY, ChanRes.
  const std::string& ChanName() const { return FChanName; }
  void SetChanName(const std::string& Value);
  int ChanFill() const { return FChanFill; }
  void SetChanFill(int) {}
  TColor ChanCol() const { return FChanCol; }
  void SetChanCol(TColor Value);
  TColor ZeroLineCol() const { return FZeroLineCol; }
  void SetZeroLineCol(TColor Value);
  TPenStyle ZeroLineStyl() const { return FZeroLineStyl; }
  void SetZeroLineStyl(TPenStyle Value);
  bool ChanVis() const { return FChanVis; }
  void SetChanVis(bool Value);
  const string32& UnitNameX() const { return FX.UnitName; }
  void SetUnitNameX(const string32& Value);
  const string32& UnitNameY() const { return FY.UnitName; }
  void SetUnitNameY(const string32& Value);
  bool UnitAutoX() const { return FX.UnitAuto; }
  void SetUnitAutoX(bool Value) { FX.UnitAuto = Value; }
  bool UnitAutoY() const { return FY.UnitAuto; }
  void SetUnitAutoY(bool Value) { FY.UnitAuto = Value; }
  TColor UnitColX() const { return FX.UnitCol; }
  void SetUnitColX(TColor Value);
  TColor UnitColY() const { return FY.UnitCol; }
  void SetUnitColY(TColor Value);
  bool NonLinearX() const { return FX.NonLinear; }
  void SetNonLinearX(bool Value);
  bool NonLinearY() const { return FY.NonLinear; }
  void SetNonLinearY(bool Value);
  double LinStartX() const { return FX.LinStart; }
  void SetLinStartX(double Value);
  double LinEndX() const { return FX.LinEnd; }
  void SetLinEndX(double Value);
  double LinStartY() const { return FY.LinStart; }
  void SetLinStartY(double Value);
  double LinEndY() const { return FY.LinEnd; }
  void SetLinEndY(double Value);
  double LogStartX() const { return FX.LogStart; }
  void SetLogStartX(double Value);
  double LogEndX() const { return FX.LogEnd; }
  void SetLogEndX(double Value);
  double LogStartY() const { return FY.LogStart; }
  void SetLogStartY(double Value);
  double LogEndY() const { return FY.LogEnd; }
  void SetLogEndY(double Value);
  int ScalaDigsY() const { return FScalaDigsY; }
  void SetScalaDigsY(int Value);  // held within 0..9
  int ScalaPartX() const { return FX.ScalaPart; }
  void SetScalaPartX(int Value);  // held within 1..20
  int ScalaPartY() const { return FY.ScalaPart; }
  void SetScalaPartY(int Value);
  int ScalaPartNX() const { return FX.ScalaPartN; }
  void SetScalaPartNX(int Value);  // held within 1..20
  int ScalaPartNY() const { return FY.ScalaPartN; }
  void SetScalaPartNY(int Value);
  bool ChanRes() const { return FChanFill == 0; }
  void SetChanRes(bool);  // empties the channel, without a redraw

  bool ChanEna() const { return FChanEna; }
  // A fresh, empty buffer when enabled; none when disabled. No redraw.
  void SetChanEna(bool Value);
  void ResetChan();  // empties an enabled channel and redraws the graph
  void NewChanBuff();
  void ClearChanBuff();
  // The channel's own view window becomes its full ranges.
  void UpdateParam();
  // After the graph's first paint: UpdateParam, and when Force is set or the channel is the
  // one shown, the graph takes the axes again and repaints.
  void ParamChange(bool Force);
  int ChanIndex() const { return FChanIndex; }
  const TPlotAxis& AxisX() const { return FX; }
  const TPlotAxis& AxisY() const { return FY; }

 private:
  friend class TxyGraphN;
  bool LaidOut() const;
  void AxisChanged(bool Changed, bool Kind);

  TxyGraphN* FGraph;
  std::string FChanName;
  int FChanFill = 0;
  int FBufLen = 0;
  std::vector<xyCoo> FPoints;
  TCurvePixels FPixels;  // told of every change of FPoints
  TColor FChanCol = clBlack;
  TColor FZeroLineCol = clBlack;
  TPenStyle FZeroLineStyl = psSolid;
  bool FChanEna = false;
  bool FChanVis = true;
  TPlotAxis FX;
  TPlotAxis FY;
  int FScalaDigsY = 0;
  int FChanIndex;
};

// ---- TxyGraphN --------------------------------------------------------------------------------
class TxyGraphN : public TPlotFrame {
  KORVAN_CLASS(TxyGraphN, TPlotFrame)

 public:
  explicit TxyGraphN(TComponent* AOwner);
  ~TxyGraphN() override;

  // Published after the frame's: Align, ChanCount, ChanShow, Channel1..Channel16, CommonGrid,
  // BufferLen, SpaceLeft, SpaceRight, MouseZoom, Caption, CaptBackCol, CaptionCol, ColDisplay,
  // ColGrid, PointerCol, MarkerCol, MeasEnable, PositionShow, PointerPosX, PointerPosY,
  // MarkerPosX, MarkerPosY, ZoomEnable, ZoomFull, ZoomLight, Joined and the events
  // onChanChange, onZoomSet, onRefresh.
  int ChanCount() const { return FChanCount; }
  void SetChanCount(int Value);  // held within 1..16
  int ChanShow() const { return FChanShow; }
  void SetChanShow(int Value);  // an enabled channel; ERangeError outside 1..16
  // Channel 1..16; ERangeError otherwise.
  TxyChan* Channel(int Chan) const;
  void SetChannel(int Chan, TxyChan* Value) { Channel(Chan)->Assign(Value); }
  bool CommonGrid() const { return FCommonGrid; }
  void SetCommonGrid(bool Value);
  int BufferLen() const { return FBufferLen; }
  void SetBufferLen(int Value);  // held within 100..32000; a change empties every channel
  int SpaceLeft() const { return FSpaceLeft; }
  void SetSpaceLeft(int Value);  // held within 30..100
  int SpaceRight() const { return FSpaceRight; }
  void SetSpaceRight(int Value);  // held within 30..100
  bool MouseZoom() const { return FMouseZoom; }
  void SetMouseZoom(bool Value) { FMouseZoom = Value; }
  bool Joined() const { return FJoined; }
  void SetJoined(bool Value);

  TNotifyEvent onChanChange;  // after the shown channel changed

  // Chan is 1..16 (ERangeError otherwise).
  bool SetChanBuff(int Chan, Single X, Single Y);
  bool GetChanBuff(int Chan, int Index, Single& X, Single& Y) const;
  bool ChangeChanBuff(int Chan, int Index, Single X, Single Y);
  void DrawSignal(int Chan, int Index);
  bool CheckCoos(int Chan, const xyCoo& P) const;
  void ScalePnt(int Chan, double X, double Y, int& PX, int& PY) const;
  using TPlotFrame::CheckCoos;
  using TPlotFrame::ScalePnt;
  // Shows x1..x2 and y2 (bottom) .. y1 (top) at once; nothing before the first paint or while
  // the shown channel is logarithmic both ways.
  void SetZoomArea(Single X1, Single Y1, Single X2, Single Y2);
  void DrawComBtn();
  // The axis copy from the shown channel; full ranges, pointer and marker reset; no paint.
  void ParamChange() override;

  bool SaveToFile(const std::string& FileName);
  bool LoadFromFile(const std::string& FileName);

 protected:
  void Paint() override;
  void ShowPos() override;
  void DrawTraces() override;
  void TracesDrawn() override;
  int LogSubLines(bool XAxis) const override;
  void MeasSwitched(bool On) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  friend class TxyChan;
  static int Index(int Chan);
  // The axes a channel is drawn on: the shown ones for the shown channel (all of them with
  // CommonGrid), the channel's own full ranges otherwise.
  const TPlotAxis& DrawAxisX(int Chan) const;
  const TPlotAxis& DrawAxisY(int Chan) const;
  int DrawChan(int Chan) const { return FCommonGrid ? FChanShow : Chan; }
  void DrawSelectButton(int Chan);
  void SaveUnder();
  TRect ReadoutBox(int Box) const;

  int FChanCount = 4;
  int FChanShow = 1;
  bool FCommonGrid = false;
  int FBufferLen = 0;
  int FSpaceLeft = 40;
  int FSpaceRight = 40;
  bool FMouseZoom = false;
  bool FJoined = false;
  std::array<std::unique_ptr<TxyChan>, kXyNChannels> FChannels;
  std::array<std::unique_ptr<TBitmap>, 4> FReadoutBmp;
  std::array<std::unique_ptr<TBitmap>, 4> FUnderBmp;
  int FBtnHit = 0;
  TRect FComBtn;
  TRect FSelBtn[kXyNChannels];
};

// Registers the classes of the unit for form files.
void RegisterXyGraph();

}  // namespace korvan
