// The mouse furniture the signal displays share: confining the cursor to the display while a
// button is held, the exact shift states that draw a zoom band, the XOR zoom band and the
// NOT-XOR cross-hair lines (drawn twice, the band and the lines leave the pixels as they were),
// the cross-hair positions and the band-or-cross-hair gesture of the mouse.
#pragma once

#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

// Confines the cursor to a rectangle in Control's client coordinates (held in screen
// coordinates, so that it follows where the control stands); nullptr releases it.
void ConfineCursor(const TControl& Control, const TRect* ClientRect);

// Shift + left button, or the middle button alone; any further key or button spoils it.
bool IsZoomBandShift(TShiftState Shift);

// The band between two corners in any order: a rectangle outline in Color, XOR, solid, of
// pen Width, on a clear brush. Leaves the pen in copy mode with width 1 and the brush solid.
void DrawZoomBand(TCanvas* Canvas, int X0, int Y0, int X1, int Y1, TColor Color, int Width = 2);

// Cross-hair lines in NOT-XOR: a vertical one at X from Area's top to its bottom and a
// horizontal one at Y from its left to its right; a coordinate of -1 draws no line. Leaves
// the pen in copy mode with width 1.
void DrawCrossLines(TCanvas* Canvas, const TRect& Area, int X, int Y, TColor Color, int Width);

// A cross-hair time outside Start..End goes to the window's middle, where the cross can be seen
// and moved; NaN stays NaN.
double CrossTimeInWindow(double Value, double Start, double End);

// Stores a new cross-hair coordinate; false when it is NaN or the one stored.
bool StoreCrossPos(double& Field, double Value);

// Moves the cross-hair the mouse state names to the display's point (X, Y): the pointer for the
// left button alone, the marker for the right one alone; any other state moves none. Display
// maps points with PointToScale and has the four cross-hair position writers.
template <class Display>
void MoveCrossHairTo(Display& D, int X, int Y, TShiftState Shift) {
  bool pointer = Shift == TShiftState{ssLeft};
  if (!pointer && Shift != TShiftState{ssRight}) return;
  double t, v;
  D.PointToScale(X, Y, t, v);
  if (pointer) {
    D.SetPointerPosX(t);
    D.SetPointerPosY(v);
  } else {
    D.SetMarkerPosX(t);
    D.SetMarkerPosY(v);
  }
}

// The mouse gesture of a display with a zoom band and cross-hairs, fed with the presses, moves
// and releases inside the display. The band gesture on a display that zooms drags out a band
// from the press to the mouse; any other press, and a move to a new point, hands the point to
// the cross-hairs. DrawBand draws the band in XOR at its corners (twice erases it);
// MoveCross(X, Y, Shift) moves the cross-hairs.
class TMouseBand {
 public:
  bool Dragging = false;             // a band is under way
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // its fixed corner and its moving one
  int MouseX = -1, MouseY = -1;        // the point last handed to the cross-hairs

  int Left() const { return X0 < X1 ? X0 : X1; }
  int Right() const { return X0 < X1 ? X1 : X0; }
  int Top() const { return Y0 < Y1 ? Y0 : Y1; }
  int Bottom() const { return Y0 < Y1 ? Y1 : Y0; }

  template <class CrossFn>
  void Press(bool ZoomEnable, TShiftState Shift, int X, int Y, CrossFn MoveCross) {
    if (ZoomEnable && IsZoomBandShift(Shift)) {
      Dragging = true;
      X0 = X1 = X;
      Y0 = Y1 = Y;
      return;
    }
    Follow(X, Y, Shift, MoveCross);
  }

  // The band gesture with no band under way moves nothing.
  template <class DrawFn, class CrossFn>
  void Move(bool ZoomEnable, TShiftState Shift, int X, int Y, DrawFn DrawBand, CrossFn MoveCross) {
    if (ZoomEnable && IsZoomBandShift(Shift)) {
      if (!Dragging) return;
      DrawBand();
      X1 = X;
      Y1 = Y;
      DrawBand();
      return;
    }
    if (X == MouseX && Y == MouseY) return;
    Follow(X, Y, Shift, MoveCross);
  }

  // Ends a band under way and erases it; true when it spans an area (both sides longer than
  // nothing) for the display to zoom into.
  template <class DrawFn>
  bool Release(DrawFn DrawBand) {
    if (!Dragging) return false;
    Dragging = false;
    DrawBand();
    return X0 != X1 && Y0 != Y1;
  }

 private:
  template <class CrossFn>
  void Follow(int X, int Y, TShiftState Shift, CrossFn MoveCross) {
    MoveCross(X, Y, Shift);
    MouseX = X;
    MouseY = Y;
  }
};

// Writes a cross-hair colour. While measuring, Measure(false) takes the crosses away in the old
// colour first and Measure(true) draws them again in the new one.
template <class MeasureFn>
void ChangeCrossColor(TColor& Field, TColor Value, bool Measuring, MeasureFn Measure) {
  if (Value != Field && Measuring) {
    Measure(false);
    Field = Value;
    Measure(true);
  }
  Field = Value;
}

}  // namespace korvan
