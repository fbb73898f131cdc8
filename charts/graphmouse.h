// The mouse furniture the signal displays share: confining the cursor to the display while a
// button is held, the exact shift states that draw a zoom band, the XOR zoom band and the
// NOT-XOR cross-hair lines. Drawn twice, the band and the lines leave the pixels as they were.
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
