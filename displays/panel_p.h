// Inside view of the displays: the digit window the segment panels share and the pen they
// draw it with.
#pragma once

#include "classlib/graphics/graphics.h"
#include "foundation/korvan_types.h"

namespace korvan::panel_detail {

// A solid pen of Width in copy mode.
void SolidPen(TCanvas* C, TColor Color, int Width = 1);
// The digit window: a white outline filled with Back, a rectangle or one rounded by Corner;
// nothing on the button face, where the digits stand on the panel. The brush is left solid
// in Back either way.
void DrawDigitWindow(TCanvas* C, const TRect& R, TmShapeType Shape, int Corner, TColor Back);
// One side of the inner rectangle: with its border the side moves in by B and the window edge
// lies on it, without it the window edge lies E beyond (Inwards is 1 for left and top, -1 for
// right and bottom).
void PlaceWindowSide(bool Bordered, int& Edge, int& WindowEdge, int Inwards, int B, int E);

}  // namespace korvan::panel_detail
