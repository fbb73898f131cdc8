// Number, angle and text routines shared by the component units: angle arithmetic and point
// rotation for round controls, decimal logarithms and decade steps for logarithmic scales,
// decimals and SI prefixes for labels, binary and time texts, word wrap and path shortening.
#pragma once

#include <string>

#include "classlib/backend/messages.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_types.h"

namespace korvan {

class TCanvas;

// The constants are kept at the few digits the painters were laid out with, so results
// differ slightly from the exact values (Log10(1000) is just below 3).
constexpr double kDegToRad = 0.01745329252;
constexpr double kRadToDeg = 57.2957795131;
constexpr double kInvLn10 = 0.4342944;
constexpr double kLn10 = 2.302585;
constexpr double kZeroThreshold = 1e-5;

// ---- Angles (degrees) and points ------------------------------------------------------------
double SinA(double X);
double CosA(double X);
// Direction of the vector (X, Y), counter-clockwise from the positive X axis with Y up; 0..<360.
double ATan(double X, double Y);
// -90..90 and 0..180; values beyond +-1 (by more than 1e-5) raise EInvalidOp.
double ArcSin(double X);
double ArcCos(double X);
// R := P turned about Center by Angle; on the screen (y down) a positive angle turns clockwise.
// Angle 0 and any arithmetic fault (a result outside the integer range) give P unchanged.
void RotatePnt(double Angle, const TPoint& Center, const TPoint& P, TPoint& R);
void RotatePntF(double Angle, const rxyCoord& Center, const rxyCoord& P, rxyCoord& R);
bool PtInCircle(const TPoint& P, int Radius, const TPoint& Center);
void SwapInt(int& A, int& B);

// ---- Numbers --------------------------------------------------------------------------------
double Log10(double X);  // 0 for X <= 0
double Exp10(double X);
double NextNonLinear(double X);  // the decade at or below X, within 1e-8 .. 1e6
int CheckVal(double X);          // decimals for printing the value X
int CheckDecimal(double X);      // decimals for a scale whose step is X
// Value scaled to its SI prefix (f .. T) followed by the prefix and the unit ("1.234kV").
// A value whose exponent lies outside the prefixes is written unscaled in exponent notation
// ("1.000E+20V") rather than shown as 0.
std::string FormatEinh(double Value, const std::string& Einh, bool AutoDec, bool KeepZeros);
// Prefix plus unit for an axis spanning A and B; Factor is what the axis values are multiplied
// by. Outside the prefixes the factor is 1 and no prefix is given.
std::string FormatBasis(double A, double B, double& Factor, const std::string& Einh);
// The same with the unit passed in Text and the prefixed unit returned in it.
void FormatBasis(double A, double B, double& Factor, std::string& Text);

std::string BinaryByte(Byte B);
std::string BinaryWord(Word W);
std::string BinaryLong(int L);
// Bits spelled by S, first character most significant; only "1" counts as a one.
int BinaryStrToInt(const std::string& S);
// hh:mm:ss of the whole seconds (more hour digits from 100 hours on), with ".t" when Tenths.
std::string ConvertTime(double Secs, bool Tenths);

// ---- Text and paths -------------------------------------------------------------------------
// Removes leading and trailing blanks (character 32 only) from S and returns the result.
std::string DelSpace(std::string& S);
// Wraps S to Width pixels of Canvas's font: lines joined by character 13, "|" forces a break
// and stays as a trailing blank; returns the number of lines.
int DoWordWrap(TCanvas* Canvas, int Width, std::string& S);
// File names have no short form here: the expanded path of an existing file or directory,
// else empty, so callers that hand the result on keep working.
std::string GetShortPath(const std::string& Path);
// Path shortened towards MaxLen characters by replacing leading directories with ".../"; the
// file name is never cut. Paths written with "\" (and a drive) are shortened with "\".
std::string LimitPathStr(const std::string& Path, int MaxLen);
// Kept for the callers that hand their window over after drawing; painting is retained here.
void ForceUpDate(HWND Handle);

}  // namespace korvan
