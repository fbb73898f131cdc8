// The plot frame of the x/y recorders and the curve editors: head bar with caption box, scale
// column, display area and bottom strip; a linear and a logarithmic range per direction with
// the conversions between scale values and pixels; grid, zero lines, ticks, labels and unit
// texts; pointer and marker as NOT-XOR cross-hairs with readouts; a mouse zoom band into the
// linear ranges; and a hard copy of the control. Heirs add their layout, their curves and their
// readout texts through the hooks below, and publish the axis settings they own with
// using-declarations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/properties.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// A point of the x/y recorders: their buffers' element and their record files' record.
struct xyCoo {
  Single x = 0;
  Single y = 0;
};

constexpr int kPlotMaxScalaPart = 20;
constexpr int kPlotMaxScalaDigs = 9;

// One direction of a plot: its ranges, the linear window shown, and its scale texts.
struct TPlotAxis {
  bool NonLinear = false;
  double LinStart = 0;
  double LinEnd = 100;
  double LogStart = 0.01;
  double LogEnd = 100;
  double LgStart = -2;  // Log10 of LogStart and LogEnd
  double LgEnd = 2;
  double ViewStart = 0;  // linear window: low value, width, high value
  double ViewSpan = 100;
  double ViewEnd = 100;
  int ScalaPart = 10;  // divisions of the linear scale
  int ScalaPartN = 10;  // sub-lines per decade of the logarithmic grid
  string32 UnitName;
  TColor UnitCol = clBlack;
  bool UnitAuto = true;

  void UpdateLogs();
  void ShowFull();  // the window becomes the full linear range
  // A scale value as the pixel Origin + offset, with Span pixels from the low (Down: the
  // high) end; the extreme integers when the range is empty or the pixel lies beyond what an
  // int holds. FromPixel is the inverse.
  int ToPixel(double Value, int Origin, int Span, bool Down) const;
  double FromPixel(int Pixel, int Origin, int Span, bool Down) const;
  // Whether a value may be drawn: a logarithmic axis drops values far outside its windows.
  bool Drawable(double Value) const;
};

// The writers' rules for a range bound. Check: an opposite bound that the new value passes is
// moved along (linear by 1, logarithmic by a factor of 1000). Snap: the value is replaced by
// its decade first. True when the stored bound changed.
bool SetAxisLinStart(TPlotAxis& A, double Value, bool Check, bool Snap);
bool SetAxisLinEnd(TPlotAxis& A, double Value, bool Check, bool Snap);
bool SetAxisLogStart(TPlotAxis& A, double Value, bool Check);
bool SetAxisLogEnd(TPlotAxis& A, double Value, bool Check);

// The polylines a curve's points make on the display: each segment drawn without its end
// point, which is where the next one starts, and segments along one column or row in one
// direction joined. Done points are taken in; Q is the pixel of the last one.
struct TCurveChain {
  std::vector<std::vector<TPoint>> Lines;
  int Done = 0;
  int QX = 0, QY = 0;
  bool QNear = false;
  void Clear() {
    Lines.clear();
    Done = 0;
  }
};

// The pixels and polylines of a curve's points as the last refresh found them, kept by the
// curve's owner so that a repaint on the same axes works only on the points added since. The
// owner tells it from which point on the points changed.
class TCurvePixels {
 public:
  void Invalidate(int From) { FValid = std::min(FValid, std::max(From, 0)); }

 private:
  friend class TPlotFrame;
  TCurveChain FChain;
  struct TKey {
    double X[4] = {}, Y[4] = {};
    int Disp[4] = {};
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  TKey FKey;
  int FValid = 0;
  std::vector<std::int16_t> FXY;  // x, y per point; kFarPixel16 when off the display
};

class TPlotFrame : public TRahmen {
  KORVAN_CLASS(TPlotFrame, TRahmen)

 public:
  ~TPlotFrame() override;

  // Published by the heirs, in their order: Caption, CaptBackCol, CaptionCol, ColDisplay,
  // ColGrid, PointerCol, MarkerCol, MeasEnable, PositionShow, PointerPosX, PointerPosY,
  // MarkerPosX, MarkerPosY, ZoomEnable, ZoomFull, ZoomLight and the events below.
  const string32& Caption() const { return FCaption; }
  void SetCaption(const string32& Value);  // redraws the caption also when unchanged
  TColor CaptBackCol() const { return FCaptBackCol; }
  void SetCaptBackCol(TColor Value);
  TColor CaptionCol() const { return FCaptionCol; }
  void SetCaptionCol(TColor Value);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value);
  TColor ColGrid() const { return FColGrid; }
  void SetColGrid(TColor Value);
  TColor PointerCol() const { return FPointerCol; }
  void SetPointerCol(TColor Value);
  TColor MarkerCol() const { return FMarkerCol; }
  void SetMarkerCol(TColor Value);
  bool MeasEnable() const { return FMeasEnable; }
  void SetMeasEnable(bool Value);
  bool PositionShow() const { return FPositionShow; }
  void SetPositionShow(bool Value);
  // Positions in scale units; a value outside its range is replaced (never raised).
  double PointerPosX() const { return FPointerPosX; }
  void SetPointerPosX(double Value);
  double PointerPosY() const { return FPointerPosY; }
  void SetPointerPosY(double Value);
  double MarkerPosX() const { return FMarkerPosX; }
  void SetMarkerPosX(double Value);
  double MarkerPosY() const { return FMarkerPosY; }
  void SetMarkerPosY(double Value);
  bool ZoomEnable() const { return FZoomEnable; }
  void SetZoomEnable(bool Value) { FZoomEnable = Value; }
  bool ZoomFull() const { return FZoomFull; }
  void SetZoomFull(bool Value);
  bool ZoomLight() const { return FZoomLight; }
  void SetZoomLight(bool Value);  // ignored before the first paint

  TNotifyEvent onZoomSet;  // a zoom window accepted, or a zoom refused on two log axes
  TNotifyEvent onRefresh;  // at the end of every DispRefresh

  // ---- conversions on the axes shown
  void ScalePnt(double X, double Y, int& PX, int& PY) const;
  void PointToScale(int PX, int PY, double& X, double& Y) const;
  bool CheckCoos(const xyCoo& P) const;
  // The display area inside its frame, after the first paint.
  TRect GetDispRect() const { return FDispRect; }

  // ---- drawing
  void Repaint() override { Paint(); }
  void StyleChanged(TObject* Sender);
  // Recomputes the view from the axis settings: full ranges, pointer at 60 % and marker at
  // 30 %, and repaints once laid out.
  virtual void ParamChange();
  void DispRefresh();
  void DrawScala();
  void DrawTextCapt();
  virtual void ShowPos();
  void DrawPointer();
  void DrawMarker();
  // Moves the pointer (exactly the left button) or the marker (exactly the right) to a
  // mouse position; only while measuring.
  void CalcMeasPoints(int X, int Y, TShiftState Shift);
  void ClipMouse(bool Clip);

  // A copy of the whole control, kept until FClearBmp; a second call replaces the first.
  TBitmap* FHardCopy();
  void FClearBmp(TBitmap* Bitmap);

 protected:
  explicit TPlotFrame(TComponent* AOwner);

  // ---- axis settings, for heirs that publish them
  bool NonLinearX() const { return FAxisX.NonLinear; }
  void SetNonLinearX(bool Value);
  bool NonLinearY() const { return FAxisY.NonLinear; }
  void SetNonLinearY(bool Value);
  double LinStartX() const { return FAxisX.LinStart; }
  void SetLinStartX(double Value);
  double LinEndX() const { return FAxisX.LinEnd; }
  void SetLinEndX(double Value);
  double LinStartY() const { return FAxisY.LinStart; }
  void SetLinStartY(double Value);
  double LinEndY() const { return FAxisY.LinEnd; }
  void SetLinEndY(double Value);
  double LogStartX() const { return FAxisX.LogStart; }
  void SetLogStartX(double Value);
  double LogEndX() const { return FAxisX.LogEnd; }
  void SetLogEndX(double Value);
  double LogStartY() const { return FAxisY.LogStart; }
  void SetLogStartY(double Value);
  double LogEndY() const { return FAxisY.LogEnd; }
  void SetLogEndY(double Value);
  int ScalaPartX() const { return FAxisX.ScalaPart; }
  void SetScalaPartX(int Value);  // held within 1..20
  int ScalaPartY() const { return FAxisY.ScalaPart; }
  void SetScalaPartY(int Value);  // held within 1..20
  int ScalaDigsY() const { return FScalaDigsY; }
  void SetScalaDigsY(int Value);  // held within 0..9
  const string32& UnitNameX() const { return FAxisX.UnitName; }
  void SetUnitNameX(const string32& Value);
  const string32& UnitNameY() const { return FAxisY.UnitName; }
  void SetUnitNameY(const string32& Value);
  TColor UnitColX() const { return FAxisX.UnitCol; }
  void SetUnitColX(TColor Value);
  TColor UnitColY() const { return FAxisY.UnitCol; }
  void SetUnitColY(TColor Value);
  bool UnitAutoX() const { return FAxisX.UnitAuto; }
  void SetUnitAutoX(bool Value) { FAxisX.UnitAuto = Value; }
  bool UnitAutoY() const { return FAxisY.UnitAuto; }
  void SetUnitAutoY(bool Value) { FAxisY.UnitAuto = Value; }
  TColor ColZeroLine() const { return FZeroLineCol; }
  void SetColZeroLine(TColor Value);

  // ---- for the heirs
  bool Reading() const { return ComponentState().Contains(csReading); }
  bool BothLogarithmic() const { return FAxisX.NonLinear && FAxisY.NonLinear; }
  // Lays the areas out from the inner rectangle: a scale column ScaleWidth wide, RightGap
  // pixels kept free right of the head bar, display and strip, a strip StripHeight high.
  // Frames the display, sets the conversion origin, draws the caption box and lays it out.
  void LayoutPlot(int ScaleWidth, int RightGap, int StripHeight);
  // The whole paint of a plot with a readout strip: frame, layout (after ParamChange when not
  // yet laid out), imprint, the four readout boxes in the strip's first four fifths, scales,
  // curves and readouts, then OnRepaint.
  void PaintPlotWithReadouts();
  // View, zoom window, zoom band and positions from the axes shown, without painting.
  void ResetView();
  // The view: the full linear ranges with ZoomFull, else the zoom window.
  void ApplyView();
  // After a range writer: a changed bound of the kind the axis shows repaints it whole.
  void RangeChanged(const TPlotAxis& A, bool Changed, bool Logarithmic);
  // Point Index of a curve on the given axes: a pixel, or with Joined the line from the point
  // before. Points the axes cannot show or that map far off the display are not drawn.
  // Clip: the point sets and removes its own clip to the display area.
  void DrawCurvePoint(const TPlotAxis& AX, const TPlotAxis& AY, const xyCoo* Points, int Index,
                      TColor Color, bool Joined, bool Clip);
  // Points 0 .. Count - 1 of a curve under one clip; with Pixels, the points' pixels are
  // kept there for the next refresh on the same linear axes.
  void DrawCurve(const TPlotAxis& AX, const TPlotAxis& AY, const xyCoo* Points, int Count,
                 TColor Color, bool Joined, TCurvePixels* Pixels = nullptr);
  // Channel curves, drawn by DispRefresh after the grid.
  virtual void DrawTraces() {}
  // Called by DispRefresh after the curves, before the cross-hairs are drawn.
  virtual void TracesDrawn() {}
  // Sub-lines per decade of a logarithmic grid (0: none).
  virtual int LogSubLines(bool XAxis) const;
  // Measuring switched on (before the cross-hairs are drawn) or off (after they are gone).
  virtual void MeasSwitched(bool On) {}
  // The four readout texts of the positions: pointer x, pointer y, x and y differences.
  void PositionTexts(std::string Texts[4]) const;
  // What readout box Box (0..3) shows while it shows no position; nothing by default.
  virtual void IdleReadout(int Box, std::string& Text, TColor& Color) const {}
  // The zoom band drawn with its XOR pen, clipped to the display area.
  void DrawBand();
  // Mouse steps of the frame: a zoom gesture, the band following, the release.
  static bool IsZoomGesture(TShiftState Shift);
  bool InDisplay(int X, int Y) const;
  void StartBand(int X, int Y);
  void MoveBand(int X, int Y);
  void EndBand();
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  // Settings.
  string32 FCaption;
  TColor FCaptBackCol = clBlack;
  TColor FCaptionCol = clLime;
  TColor FColDisplay = clWhite;
  TColor FColGrid = clSilver;
  TColor FZeroLineCol = clBlack;
  TPenStyle FZeroLineStyl = psSolid;
  TColor FPointerCol = clRed;
  TColor FMarkerCol = clPurple;
  bool FMeasEnable = false;
  bool FPositionShow = true;
  double FPointerPosX = 0;
  double FPointerPosY = 0;
  double FMarkerPosX = 0;
  double FMarkerPosY = 0;
  bool FZoomEnable = true;
  bool FZoomFull = true;
  bool FZoomLight = false;
  int FScalaDigsY = 0;
  // The axes shown: the frame's own, or a copy of the shown channel's.
  TPlotAxis FAxisX;
  TPlotAxis FAxisY;
  // Scale drawing of the sixteen-channel form: x unit beside the last label, the y label
  // rule for x labels too, no frames round the readout boxes.
  bool FChannelScales = false;
  // Logarithmic grid of the curve editors: besides each decade, lines at k * 10 / ScalaPart of
  // its value for k = 1 .. ScalaPart - 1.
  bool FDecadeParts = false;

  // Working fields.
  bool FLaidOut = false;
  int FDispLeft = 0;
  int FDispTop = 0;
  int FDispWidth = 0;  // largest x offset in the display
  int FDispHeight = 0;
  int FTickLen = 0;
  int FUnitTextY = 0;
  TRect FReadoutXAbs, FReadoutYAbs, FReadoutXRel, FReadoutYRel;
  TRect FCaptBox, FScaleRect, FHeadRect, FDispRect, FStripRect;
  bool FZooming = false;
  int FMouseX = 0;
  int FMouseY = 0;
  int FPtrLineX = -1, FPtrLineY = -1, FMrkLineX = -1, FMrkLineY = -1;
  int FBandX0 = 0, FBandX1 = 0, FBandY0 = 0, FBandY1 = 0;
  bool FZoomFullKept = true;
  double FZoomX1 = 0, FZoomX2 = 100, FZoomYTop = 100, FZoomYBottom = 0;
  std::unique_ptr<TBitmap> FHardBmp;

 private:
  TCurveChain FScratch;  // the polylines of a curve whose pixels are not kept
  void CrossLine(bool Vertical, int At);
  void DrawGrid(const TPlotAxis& A, bool XAxis);
  std::string UnitText(const TPlotAxis& A, double& Factor) const;
  void WriteUnit(const TPlotAxis& A, int X, int Y, const std::string& Text);
  void DrawScaleX();
  void DrawScaleY();
  std::string LinearLabel(double Value, bool YRule, int Precision) const;
  void AcceptBand();
};

}  // namespace korvan
