// Inside view of the meter value model: the texts and counts of the readout and the scale,
// kept as plain functions so that the value side can be checked without a dial.
#pragma once

#include <string>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_types.h"

namespace korvan::meter_detail {

// Decimals of the readout: from the bounds with FixPnt, else from the shown value.
int ReadoutDecimals(double Shown, bool FixPnt, double Start, double End);
// The readout text: four significant digits, padded on the left to 5 characters when it has
// decimals.
std::string ReadoutText(double Shown, bool FixPnt, double Start, double End);
// Text of a linear scale label for the value V on the scale Start..End.
std::string LinearLabelText(double V, double Start, double End);
// Parts a linear division is cut into by its minor ticks (0 or n >= 2; n - 1 ticks are
// drawn). Automatic (ScalaPsub -1) gives one tick up to AutoLimit divisions.
int MinorParts(int ScalaPart, int ScalaPsub, int AutoLimit);
// Whole decades of a logarithmic scale; never below 1, so a scale always has an extent.
int LogDecades(double LogStart, double LogEnd);

// The face of a round dial in the current pen and brush: the rectangle Face or the centred
// Square, with corner ellipses of Corner pixels for the rounded shapes, or the circle in Square.
void DrawShapedFace(TCanvas* C, TShapeTypeT Shape, const TRect& Face, const TRect& Square,
                    int Corner);

}  // namespace korvan::meter_detail
