// Inside view of the meter value model: the texts and counts of the readout and the scale,
// kept as plain functions so that the value side can be checked without a dial.
#pragma once

#include <string>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_types.h"
#include "instruments/instrund.h"

namespace korvan::meter_detail {

// Decimals of the readout: from the bounds with FixPnt, else from the shown value.
int ReadoutDecimals(double Shown, bool FixPnt, double Start, double End);
// The readout text: four significant digits, padded on the left to 5 characters when it has
// decimals.
std::string ReadoutText(double Shown, bool FixPnt, double Start, double End);
// Text of a linear scale label for the value V on the scale Start..End.
std::string LinearLabelText(double V, double Start, double End);
// The same with the decimals given: "0" for zero, one trailing zero cut at two decimals.
std::string LinearLabelText(double V, int Decimals);
// Parts a linear division is cut into by its minor ticks (0 or n >= 2; n - 1 ticks are
// drawn). Automatic (ScalaPsub -1) gives one tick up to AutoLimit divisions.
int MinorParts(int ScalaPart, int ScalaPsub, int AutoLimit);
// Whole decades of a logarithmic scale; never below 1, so a scale always has an extent.
int LogDecades(double LogStart, double LogEnd);

// The crossing rule of the limit events: +1 when Bound lies strictly between Old and New on the
// way up, -1 on the way down, else 0.
int Crossing(double Old, double New, double Bound);

// Dial coordinates to pixels, integer arithmetic truncating; Absolute takes the distances from
// WinOrg without their sign (dials whose y grows upwards with a positive extent).
struct TDialMap {
  TPoint DialOrg, DialExt, WinOrg, WinExt;
  bool Absolute = false;
  TPoint operator()(int x, int y) const;
};

// A pointer's corners turned about Centre; the box they and their edges touch.
TPointerPoly Turned(const TPointerPoly& Base, double Angle, const TPoint& Centre);
TRect PolyBounds(const TPointerPoly& P);

// Clear brush, grey 9-pixel Arial without style: the maker's imprint.
void SelectImprintFont(TCanvas* C);

// The window of a round dial with the pivot in its middle: Inner shrinks by Step on every side
// and becomes the dial window, whose shorter side spans -1000..1000 with y growing upwards.
// Quarter is a quarter of that side. Ok is false when no dial fits.
struct TRoundDial {
  TDialMap Map;
  int Quarter = 0;
  bool Ok = false;
};
TRoundDial PlaceRoundDial(TRect& Inner, int Width, int Height, int Step);

// The face of a round dial in the current pen and brush: the dial window (each open side pushed
// a quarter outwards) or the centred square, rounded with corners of half a quarter, or the
// circle in the square.
void DrawRoundFace(TCanvas* C, TShapeTypeT Shape, const TRoundDial& D, bool BordLeft,
                   bool BordTop, bool BordRight, bool BordBottom);

// The static picture of a meter as its Paint left it, with the inner rectangle and the
// background canvas's tools, so that a Paint while nothing it shows has changed copies it back
// instead of drawing it. A new size or decimal separator does not match it.
class TKeptDial {
 public:
  void Keep(TBitmap& Back, const TRect& Inner, TSize Size);
  bool Matches(const TBitmap& Back, TSize Size) const;
  void Restore(TBitmap& Back, TRect& Inner);

 private:
  TBitmap FBack;
  TSize FSize;
  char FDecimalSeparator = '.';
  TRect FInner;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
};

}  // namespace korvan::meter_detail
