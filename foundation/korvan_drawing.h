// Canvas routines of the painters (caption font fitting, scale label widths, decade labels,
// 1-pixel button frames, black arrow heads) and the item strings with which the spinners and
// selectors describe their entries: "text|field 2|field 3", blanks around a field ignored.
#pragma once

#include <string>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"

namespace korvan {

// A lamp or LED that is off, and a caption on a lit lamp: the colour with each channel cut to
// its bits 5 and 6. The mask applies to the resolved colour, so a system colour dims like its RGB.
inline TColor DimColor(TColor Color) { return ColorToRGB(Color) & static_cast<TColor>(0xFF606060); }

// The 16 basic colours in the order of their indices (black, maroon, ..., aqua, white).
extern const TColor ColLookUp[16];

// ---- Item strings ---------------------------------------------------------------------------
// Conversion errors give 0; no reader raises.
std::string GetStrFromStr(const std::string& S);   // field 1 (all of S without "|"), trimmed
std::string GetStrFromStr1(const std::string& S);  // field 2 as text, trimmed
int GetLongFromStr(const std::string& S);          // field 2 as Integer
TColor GetColFromStr(const std::string& S);        // field 2 as a colour name or number
int GetLongFromStr1(const std::string& S);         // field 3 as Integer
// Field 3 as a real number; "," and "." are both read as the decimal mark.
double GetFloatFromStr(const std::string& S);
int GetColPos(TColor Color);  // index of the last equal ColLookUp entry, 0 when none is

// ---- Canvas routines ------------------------------------------------------------------------
// Steps the canvas font size until Text fits R with a 10 % height margin; an empty text gets
// size 10. Sizes stay within 1 .. kMaxFontAutoSize.
constexpr int kMinFontAutoSize = 1;
constexpr int kMaxFontAutoSize = 1000;
void FontAutoSize(TCanvas* Canvas, const TRect& R, const std::string& Text);
// Pixel width of the wider of the two values printed as scale labels.
int CheckLength(double A, double B, TCanvas* Canvas);
// Decade label: "10" at (X, Y) and the exponent of Value raised after it in a smaller font.
void LogValText(double Value, int X, int Y, TCanvas* Canvas);
void LogValText(int X, int Y, TCanvas* Canvas, double Value);
// Raised and sunken 1-pixel frames covering the columns Left..Right and rows Top..Bottom.
void DrawButtonUp(TCanvas* Canvas, const TRect& R);
void DrawButtonDown(TCanvas* Canvas, const TRect& R);
// Black outline over Left..Right and Top..Bottom; R shrinks by 1 and gets the raised frame.
void DrawButtonFirst(TCanvas* Canvas, TRect& R);
// Filled black arrow heads inside R; Bar adds a 2-pixel bar at the point.
void PfeilUp(TCanvas* Canvas, const TRect& R, bool Bar);
void PfeilDown(TCanvas* Canvas, const TRect& R, bool Bar);
void PfeilLeft(TCanvas* Canvas, const TRect& R, bool Bar);
void PfeilRight(TCanvas* Canvas, const TRect& R, bool Bar);

}  // namespace korvan
