// Unit AKspline: TKvAKspline, the Bezier-segment curve editor. A chain of 4 to 50 points, each
// with a direction point that sets the tangent there, joined by cubic Bezier segments that pass
// through every point and turn smoothly at it. The user drags points and direction points,
// inserts, appends and deletes points and edits a point's values through an event; the curve
// is sampled into a table of 4000 points for the application to read.
#pragma once

#include <functional>
#include <string>

#include "charts/curvsynt_frame.h"
#include "classlib/components/properties.h"

namespace korvan {

// A point and its direction point.
struct aXYCoo {
  double X = 0;
  double Y = 0;
  double PX = 0;
  double PY = 0;
};
static_assert(sizeof(aXYCoo) == 32);

constexpr int kAKMaxPts = 50;
constexpr int kAKMinPts = 4;
constexpr int kAKSamples = 4000;

// Sender and the four values of the point being edited.
using TAKeditEvent = std::function<void(TObject* Sender, double& PtPosX, double& PtPosY,
                                        double& PtPosPX, double& PtPosPY)>;

class TKvAKspline : public TCurveFrame {
  KORVAN_CLASS(TKvAKspline, TCurveFrame)

 public:
  enum TMouseFunc { mfNone, mfDragPnt, mfEditPnt, mfDirPnt, mfMeas, mfInsPnt, mfAppPnt, mfDelPnt };

  explicit TKvAKspline(TComponent* AOwner);
  ~TKvAKspline() override;

  // Published: Caption, CaptBackCol, CaptionCol, UnitNameX, UnitNameY, UnitColX, UnitColY,
  // NonLinearX, NonLinearY, LinStartX, LinEndX, LinStartY, LinEndY, LogStartX, LogEndX,
  // LogStartY, LogEndY, ScalaPartX, ScalaPartY, MouseFunct, PositionShow, PointerPosX,
  // PointerPosY, MarkerPosX, MarkerPosY, PointerCol, MarkerCol, ColDisplay, ColGrid,
  // ColZeroLine, CurvPts, Consecutive, ChanName, ChanCol, OnEdit, OnChange, onRefresh.
  int CurvPts() const { return FCurvPts; }
  void SetCurvPts(int Value);  // held within 4..50; the sample table follows at once
  bool Consecutive() const { return FConsecutive; }
  void SetConsecutive(bool Value);
  const std::string& ChanName() const { return FChanName; }
  void SetChanName(const std::string& Value);
  TColor ChanCol() const { return FChanCol; }
  void SetChanCol(TColor Value);
  TMouseFunc MouseFunct() const { return FMouseFunct; }
  void SetMouseFunct(TMouseFunc Value);

  TAKeditEvent OnEdit;
  TNotifyEvent OnChange;  // at a mouse release after the mouse changed the curve

  // Point Index 0..49; false outside, outputs untouched.
  bool GetChanBuff(int Index, double& X, double& Y, double& PX, double& PY) const;
  // Stores point Index 0..49 as given (then the order sweep while Consecutive is set) and
  // recomputes the sample table; no redraw otherwise. False outside 0..49.
  bool SetChanBuff(int Index, double X, double Y, double PX, double PY);
  // Sample Index 0..3999.
  bool GetChanPoint(int Index, double& X, double& Y) const;
  bool GetChanValueY(double X, double& Y) const;
  bool GetChanValueX(double Y, double& X) const;
  void CalculatePoints();
  void DrawSignal();
  void DrawSpline();
  void DrawSegment(TPoint P0, TPoint P1, TPoint P2, TPoint P3);
  // Each point not right of the one before moves a hundredth of the x range right of it; the
  // plot area is redrawn when one moved.
  void CheckChanX_Succ();

 protected:
  void DrawTraces() override;
  void IdleReadout(int Box, std::string& Text, TColor& Color) const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void CalcMeasPoints(int X, int Y, TShiftState Shift);

 private:
  struct TSample {
    double X = 0;
    double Y = 0;
  };
  // The four control points of segment I (point I to I + 1).
  void SegmentControls(int I, double (&X)[4], double (&Y)[4]) const;
  // The first point whose (direction) point lies within 3 pixels of the mouse, or -1.
  int Pick(int X, int Y, bool Direction) const;
  bool BreaksOrder(int Index, double X) const;
  void Edited();  // a mouse edit: redraw and remember the change for the release
  void EditPoint(int Index);
  void InsertPoint();
  void AppendPoint();
  void DeletePoint(int Index);

  aXYCoo FPts[kAKMaxPts] = {};
  int FCurvPts = 6;
  TSample FSamples[kAKSamples] = {};
  bool FConsecutive = false;
  std::string FChanName = "Chan 1";
  TColor FChanCol = clRed;
  TMouseFunc FMouseFunct = mfNone;
  int FDrag = -1;  // -1: none, 1: dragging FDragIndex
  int FDragIndex = 0;
  bool FChanged = false;
};
KORVAN_ENUM_INFO(TKvAKspline::TMouseFunc, mfNone, mfDragPnt, mfEditPnt, mfDirPnt, mfMeas, mfInsPnt,
                 mfAppPnt, mfDelPnt)

void RegisterAKspline();

}  // namespace korvan
