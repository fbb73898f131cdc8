// Curves through given points: a Bezier curve, an interpolating parametric cubic spline and a
// polynomial interpolation at one abscissa. The routines never raise: each one sets GeoStatus
// to 0 on entry and to an error code when it gives up, and no non-finite value is written.
//
// Point tables are 1-based in the caller's terms: point 1 is Pts[0] of the span. Output slots
// are written from Out[0] on, one per sample, and only X and Y of a written slot change.
#pragma once

#include <cstdint>
#include <span>

namespace korvan {

// A support point or sample; stored raw in the curve synthesiser's record file.
struct RXYCoord {
  double X = 0;
  double Y = 0;
  std::uint8_t Reserved[16] = {};  // kept zero, never touched by the routines
};
static_assert(sizeof(RXYCoord) == 32, "RXYCoord is stored raw in record files");

// Node of the point list of tg_polynomial_pnt; the caller builds and frees the list.
struct PolyXYCoord {
  double X = 0;
  double Y = 0;
  PolyXYCoord* Next = nullptr;
};

// Status codes left in GeoStatus.
enum : int {
  GeoOk = 0,
  GeoPowerBaseZero = 23,
  GeoPolyTooMany = 30,
  GeoPolyEqualX = 31,
  GeoBezierTooMany = 45,
  GeoBezierTooFew = 46,
  GeoSplineCoincide = 49,
  GeoSplineLastNotAbove = 63,
  GeoSplineTooFew = 64,
  GeoBinomialFault = 100,
  GeoSplineSlopeFault = 101,
  GeoSplineCoeffFault = 102,
  GeoSplineStepFault = 103,
  GeoEvalFault = 104,   // a sample or the interpolated value would not be finite
  GeoOutOfRange = 105,  // an index or count lies outside the tables passed
};

constexpr int BezierMaxPts = 30;
constexpr int SplineMaxPts = 100;

// 0 after a successful routine, else the code of the routine that gave up.
extern int GeoStatus;

// Samples the Bezier curve of the control points 1..NumPts at NumOut evenly spaced
// parameters; the first sample is point 1, the last point NumPts.
void BezierCurve2D(std::span<const RXYCoord> Pts, int NumPts, int NumOut, std::span<RXYCoord> Out);

// Samples the not-a-knot cubic spline through the points First..Last, parametrised by chord
// length, at NumOut evenly spaced parameters. NumPts is the highest point index sampling may
// reach (callers pass Last).
void BSpline(std::span<const RXYCoord> Pts, int NumPts, int First, int Last, int NumOut,
             std::span<RXYCoord> Out);

// Value Y at X of the polynomial through the first N nodes of List (Neville's scheme) and DY,
// the last correction added, as its error estimate.
void tg_polynomial_pnt(int N, const PolyXYCoord* List, double X, double& Y, double& DY);

}  // namespace korvan
