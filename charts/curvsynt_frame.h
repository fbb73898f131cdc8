// The view the two curve editors share: the plot frame laid out with a scale column, head bar,
// plot area and four readout boxes, the axis settings published, the mouse position in scale
// units, point handles, and the value of a polyline at an abscissa or ordinate.
#pragma once

#include <cmath>
#include <string>

#include "charts/dispbase.h"
#include "charts/plotframe.h"
#include "classlib/components/properties.h"

namespace korvan {

// Pixels at or beyond this distance from the plot area's corner are not drawn.
constexpr int kCurveFarPixel = 32000;

// The value at V of the polyline through Count points: the first segment whose ends span V
// (inclusive, either way) is interpolated. AskY: V is an abscissa and the ordinate is wanted.
// A segment along the asked axis gives its first end's other coordinate. False, Out
// untouched, when no segment spans V or there are fewer than two points.
template <class PointAt>
bool PolylineValue(int Count, PointAt Point, double V, bool AskY, double& Out) {
  for (int i = 1; i < Count; ++i) {
    double x1, y1, x2, y2;
    Point(i - 1, x1, y1);
    Point(i, x2, y2);
    double a1 = AskY ? x1 : y1, a2 = AskY ? x2 : y2;
    double b1 = AskY ? y1 : x1, b2 = AskY ? y2 : x2;
    if (!((a1 <= V && V <= a2) || (a2 <= V && V <= a1))) continue;
    double r = b1 + (b2 - b1) / (a2 - a1) * (V - a1);
    Out = std::isfinite(r) ? r : b1;
    return true;
  }
  return false;
}

class TCurveFrame : public TPlotFrame {
  KORVAN_CLASS(TCurveFrame, TPlotFrame)

 public:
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
  using TPlotFrame::UnitNameX;
  using TPlotFrame::SetUnitNameX;
  using TPlotFrame::UnitNameY;
  using TPlotFrame::SetUnitNameY;
  using TPlotFrame::UnitColX;
  using TPlotFrame::SetUnitColX;
  using TPlotFrame::UnitColY;
  using TPlotFrame::SetUnitColY;
  using TPlotFrame::ColZeroLine;
  using TPlotFrame::SetColZeroLine;

  ~TCurveFrame() override;

  // On the axis ranges the last ParamChange took: False when either coordinate lies far
  // outside what a logarithmic axis shows.
  bool CheckCoos(double X, double Y) const;
  void ParamChange() override;
  // The mouse position in scale units, as the last mouse event inside the plot area left it.
  double MouseScaleX() const { return FMouseScaleX; }
  double MouseScaleY() const { return FMouseScaleY; }

 protected:
  explicit TCurveFrame(TComponent* AOwner);

  void Paint() override;
  // Inside the plot area, its bottom row counted in.
  bool InPlot(int X, int Y) const;
  void TakeMousePosition(int X, int Y);
  // The pixel of a scale point on the control; false when it lies kCurveFarPixel or further
  // from the plot area's corner. Overflow: the conversion gave an extreme integer.
  bool PlotPixel(double X, double Y, int& PX, int& PY, bool* Overflow = nullptr) const;
  // A 6 x 6 handle: black outline, filled with Color, centred on the pixel.
  void DrawHandle(int PX, int PY, TColor Color);
  // Measuring on or off, once painted: the cross-hairs toggled and the readouts redrawn.
  void SwitchMeasuring(bool On) { SetMeasEnable(On); }
  // The linear x range as the last ParamChange took it (0 before the first paint).
  double TakenRangeX() const { return FTakenRangeX; }
  // A scale value as the readouts write it.
  std::string ReadoutValue(double V, bool XAxis) const;

  double FMouseScaleX = 0;
  double FMouseScaleY = 0;

 private:
  double FTakenRangeX = 0;
};

// The published plot-frame properties of a curve editor, in the order both editors publish
// them, with the defaults in which they differ.
struct TCurveFrameDefaults {
  const char* Caption;
  const char* UnitNameX;
  const char* UnitNameY;
  double LinEndX;
  double LinEndY;
  double LogEndY;
  int ScalaPartX;
};

template <class T>
void PublishCurveFrame(TPublisher<T>& p, const TCurveFrameDefaults& d, typename T::TMouseFunc NoMouse) {
  p.ShortString("Caption", &T::Caption, &T::SetCaption, kCaptionMaxLength, d.Caption);
  p.Color("CaptBackCol", &T::CaptBackCol, &T::SetCaptBackCol, clBlack);
  p.Color("CaptionCol", &T::CaptionCol, &T::SetCaptionCol, clLime);
  p.ShortString("UnitNameX", &T::UnitNameX, &T::SetUnitNameX, kCaptionMaxLength, d.UnitNameX);
  p.ShortString("UnitNameY", &T::UnitNameY, &T::SetUnitNameY, kCaptionMaxLength, d.UnitNameY);
  p.Color("UnitColX", &T::UnitColX, &T::SetUnitColX, clBlack);
  p.Color("UnitColY", &T::UnitColY, &T::SetUnitColY, clBlack);
  p.Bool("NonLinearX", &T::NonLinearX, &T::SetNonLinearX, false);
  p.Bool("NonLinearY", &T::NonLinearY, &T::SetNonLinearY, false);
  p.Float("LinStartX", &T::LinStartX, &T::SetLinStartX, 0.0);
  p.Float("LinEndX", &T::LinEndX, &T::SetLinEndX, d.LinEndX);
  p.Float("LinStartY", &T::LinStartY, &T::SetLinStartY, 0.0);
  p.Float("LinEndY", &T::LinEndY, &T::SetLinEndY, d.LinEndY);
  p.Float("LogStartX", &T::LogStartX, &T::SetLogStartX, 0.01);
  p.Float("LogEndX", &T::LogEndX, &T::SetLogEndX, 100.0);
  p.Float("LogStartY", &T::LogStartY, &T::SetLogStartY, 0.01);
  p.Float("LogEndY", &T::LogEndY, &T::SetLogEndY, d.LogEndY);
  p.Int("ScalaPartX", &T::ScalaPartX, &T::SetScalaPartX, d.ScalaPartX);
  p.Int("ScalaPartY", &T::ScalaPartY, &T::SetScalaPartY, 10);
  p.Enum("MouseFunct", &T::MouseFunct, &T::SetMouseFunct, NoMouse);
  p.Bool("PositionShow", &T::PositionShow, &T::SetPositionShow, true);
  p.Float("PointerPosX", &T::PointerPosX, &T::SetPointerPosX);
  p.Float("PointerPosY", &T::PointerPosY, &T::SetPointerPosY);
  p.Float("MarkerPosX", &T::MarkerPosX, &T::SetMarkerPosX);
  p.Float("MarkerPosY", &T::MarkerPosY, &T::SetMarkerPosY);
  p.Color("PointerCol", &T::PointerCol, &T::SetPointerCol, clRed);
  p.Color("MarkerCol", &T::MarkerCol, &T::SetMarkerCol, clPurple);
  p.Color("ColDisplay", &T::ColDisplay, &T::SetColDisplay, clWhite);
  p.Color("ColGrid", &T::ColGrid, &T::SetColGrid, clSilver);
  p.Color("ColZeroLine", &T::ColZeroLine, &T::SetColZeroLine, clBlack);
}

}  // namespace korvan
