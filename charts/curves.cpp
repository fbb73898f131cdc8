/*
 * Turns tables of points into curve samples or into one interpolated value. Each of the three
 * entry points resets GeoStatus, checks its counts before using the tables, and reports trouble
 * through that status. The Bezier path builds a row of binomials and runs a Horner scheme per
 * sample; the spline path solves for slopes, derives cubic coefficients from them and then walks
 * the intervals; the polynomial path starts at the nearest node and adds corrections. The status
 * is one shared global, so a caller has to read it before the next routine runs.
 */
#include "charts/curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvan {

int GeoStatus = GeoOk;

namespace {

constexpr double Tiny = 1e-7;
constexpr double RelTol = 2e-7;

bool IsZero(double x) { return std::fabs(x) <= Tiny; }
// Relative comparisons take their tolerance from the second operand.
bool RelEqual(double a, double b) { return std::fabs(a - b) <= RelTol * std::fabs(b); }
// True only when a is below b by more than the tolerance. For b = 0 the tolerance vanishes and the
// comparison is exact.
bool RelLess(double a, double b) { return a < b - RelTol * std::fabs(b); }
bool RelLessEqual(double a, double b) { return a <= b + RelTol * std::fabs(b); }
// A near-zero x gives 0 instead of infinity: with NumOut = 1 the Bezier step becomes 0 and the
// single sample sits at t = 0.
double SafeInverse(double x) { return IsZero(x) ? 0.0 : 1.0 / x; }
double SumSq(double a, double b) { return a * a + b * b; }
bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Only reports a failure: a success must not wipe out the status of an earlier step.
double PowerXY(double x, double e) {
  // The logarithm below needs a positive base. BezierCurve2D passes the larger of t and 1 - t, so
  // about 0.5 or more.
  if (IsZero(x)) {
    GeoStatus = GeoPowerBaseZero;
    return 0;
  }
  if (IsZero(e)) return 1;
  if (RelEqual(e, 1)) return x;
  return std::exp(e * std::log(x));
}

double Factorial(int n) {
  static constexpr double Table[17] = {1.0,
                                       1.0,
                                       2.0,
                                       6.0,
                                       24.0,
                                       120.0,
                                       720.0,
                                       5040.0,
                                       40320.0,
                                       362880.0,
                                       3628800.0,
                                       39916800.0,
                                       479001600.0,
                                       6227020800.0,
                                       87178291200.0,
                                       1307674368000.0,
                                       20922789888000.0};
  if (n < 0) return 1;
  if (n <= 16) return Table[n];
  double f = Table[16];
  for (int i = 17; i <= n; ++i) f *= i;
  return f;
}

// Fills C[0..n] with "n over i"; n = 3 gives 1, 3, 3, 1.
bool BinomialRow(int n, std::vector<double>& C) {
  C.assign(n + 1, 0.0);
  for (int i = 0; i <= n; ++i) {
    C[i] = Factorial(n) / (Factorial(i) * Factorial(n - i));
    if (!std::isfinite(C[i])) {
      GeoStatus = GeoBinomialFault;
      return false;
    }
  }
  return true;
}

}  // namespace

void BezierCurve2D(std::span<const RXYCoord> Pts, int NumPts, int NumOut, std::span<RXYCoord> Out) {
  GeoStatus = GeoOk;
  if (NumPts > BezierMaxPts) {
    GeoStatus = GeoBezierTooMany;
    return;
  }
  if (NumPts < 3) {
    GeoStatus = GeoBezierTooFew;
    return;
  }
  // NumPts is at least 3 here and NumOut is compared only when positive, so neither cast can turn
  // a negative count into a huge one.
  if (static_cast<std::size_t>(NumPts) > Pts.size() ||
      (NumOut > 0 && static_cast<std::size_t>(NumOut) > Out.size())) {
    GeoStatus = GeoOutOfRange;
    return;
  }
  const int n = NumPts - 1;
  const double dt = SafeInverse(NumOut - 1);
  std::vector<double> C;
  if (!BinomialRow(n, C)) return;
  // Pts[k] below is point k + 1.
  for (int k = 1; k <= NumOut; ++k) {
    // Computed from k instead of summed up, so rounding does not build up; NumOut = 5 gives 0,
    // 0.25, 0.5, 0.75, 1.
    const double t = (k - 1) * dt;
    double f, r, SX, SY;
    if (RelLessEqual(t, 0.5)) {
      // Horner scheme in r = t / (1 - t), from the last point down, with (1 - t)^n factored out.
      // For n = 2 and t = 0.25, f = 0.5625 and r = 1/3, which gives the weights 0.5625, 0.375 and
      // 0.0625.
      f = PowerXY(1 - t, n);
      r = t / (1 - t);
      SX = Pts[NumPts - 1].X;
      SY = Pts[NumPts - 1].Y;
      for (int j = 1; j <= n; ++j) {
        SX = r * SX + C[n - j] * Pts[n - j].X;
        SY = r * SY + C[n - j] * Pts[n - j].Y;
      }
    } else {
      // The mirrored form, from the first point up. Choosing by the half keeps r at about 1 or
      // less and the divisor away from 0, which the other form would hit at t = 1.
      f = PowerXY(t, n);
      r = (1 - t) / t;
      SX = Pts[0].X;
      SY = Pts[0].Y;
      for (int j = 1; j <= n; ++j) {
        SX = r * SX + C[j] * Pts[j].X;
        SY = r * SY + C[j] * Pts[j].Y;
      }
    }
    const double X = f * SX, Y = f * SY;
    if (!Finite(X, Y)) {
      GeoStatus = GeoEvalFault;
      continue;  // the slot stays as it was
    }
    Out[k - 1].X = X;
    Out[k - 1].Y = Y;
  }
}

void BSpline(std::span<const RXYCoord> Pts, int NumPts, int First, int Last, int NumOut,
             std::span<RXYCoord> Out) {
  GeoStatus = GeoOk;
  if (Last - First + 1 < 3) GeoStatus = GeoSplineTooFew;
  // Tested second on purpose of order: with First = Last = 3 both tests hold and this code
  // replaces GeoSplineTooFew.
  if (Last <= First) GeoStatus = GeoSplineLastNotAbove;
  if (GeoStatus != GeoOk) return;
  if (First < 1 || static_cast<std::size_t>(Last) > Pts.size() ||
      (NumOut > 0 && static_cast<std::size_t>(NumOut) > Out.size())) {
    GeoStatus = GeoOutOfRange;
    return;
  }
  const int F = First, L = Last;
  auto X = [&](int i) { return Pts[i - 1].X; };
  auto Y = [&](int i) { return Pts[i - 1].Y; };
  // The work tables use the 1-based point numbers directly, hence one extra slot. Entry i of dx, h
  // and sx belongs to the interval from point i - 1 to i, and t[F] stays 0.
  const std::size_t Size = L + 1;
  std::vector<double> dx(Size), dy(Size), h(Size), t(Size), sx(Size), sy(Size), mx(Size), my(Size),
      c2x(Size), c2y(Size), c3x(Size), c3y(Size);

  // Chord-length parameter.
  for (int i = F + 1; i <= L; ++i) {
    dx[i] = X(i) - X(i - 1);
    dy[i] = Y(i) - Y(i - 1);
    h[i] = std::sqrt(SumSq(dx[i], dy[i]));
    // Neighbours at the same place would make the divisions below divide by 0.
    if (IsZero(h[i])) {
      GeoStatus = GeoSplineCoincide;
      return;
    }
    t[i] = t[i - 1] + h[i];
    sx[i] = dx[i] / h[i];
    sy[i] = dy[i] / h[i];
  }

  // First derivatives at the points: one tridiagonal matrix, right sides for X and Y,
  // not-a-knot at both ends, eliminated without pivoting.
  {
    std::vector<double> D(Size), U(Size), RX(Size), RY(Size);
    // D is the diagonal and U the entry right of it. The end row reads h[F + 2], which the check
    // for three points keeps inside the table.
    D[F] = h[F + 2];
    U[F] = h[F + 1] + h[F + 2];
    const double a = (h[F + 1] + 2 * U[F]) * h[F + 2], b = h[F + 1] * h[F + 1];
    RX[F] = (a * sx[F + 1] + b * sx[F + 2]) / U[F];
    RY[F] = (a * sy[F + 1] + b * sy[F + 2]) / U[F];
    for (int j = F + 1; j <= L - 1; ++j) {
      // Adding g times the row above clears the entry h[j + 1] left of the diagonal.
      const double g = -h[j + 1] / D[j - 1];
      RX[j] = g * RX[j - 1] + 3 * (h[j] * sx[j + 1] + h[j + 1] * sx[j]);
      RY[j] = g * RY[j - 1] + 3 * (h[j] * sy[j + 1] + h[j + 1] * sy[j]);
      D[j] = g * U[j - 1] + 2 * (h[j] + h[j + 1]);
      U[j] = h[j];
    }
    const double G = h[L - 1] + h[L];
    const double c = (h[L] + 2 * G) * h[L - 1], e = h[L] * h[L];
    const double rx = (c * sx[L] + e * (X(L - 1) - X(L - 2)) / h[L - 1]) / G;
    const double ry = (c * sy[L] + e * (Y(L - 1) - Y(L - 2)) / h[L - 1]) / G;
    const double g = -G / D[L - 1];
    D[L] = g * h[L - 1] + h[L - 1];
    mx[L] = (g * RX[L - 1] + rx) / D[L];
    my[L] = (g * RY[L - 1] + ry) / D[L];
    // The divisions come first and are judged afterwards: a zero pivot or a non-finite slope ends
    // the back substitution.
    bool ok = D[L] != 0 && Finite(mx[L], my[L]);
    for (int j = L - 1; j >= F && ok; --j) {
      mx[j] = (RX[j] - U[j] * mx[j + 1]) / D[j];
      my[j] = (RY[j] - U[j] * my[j + 1]) / D[j];
      ok = D[j] != 0 && Finite(mx[j], my[j]);
    }
    if (!ok) {
      GeoStatus = GeoSplineSlopeFault;
      return;
    }
  }

  // Second and third derivative coefficients of the interval starting at point i - 1.
  for (int i = F + 1; i <= L; ++i) {
    // With length 2, chord slope 1 and end slopes 0 and 3, d3x is 1, c2x 0 and c3x 1.5; at d = 2
    // the cubic gives 1.5 * 8 / 6 = 2, just the chord's dx.
    const double Delta = h[i];
    const double d1x = dx[i] / Delta, d1y = dy[i] / Delta;
    const double d3x = mx[i - 1] + mx[i] - 2 * d1x, d3y = my[i - 1] + my[i] - 2 * d1y;
    c2x[i - 1] = 2 * (d1x - mx[i - 1] - d3x) / Delta;
    c2y[i - 1] = 2 * (d1y - my[i - 1] - d3y) / Delta;
    c3x[i - 1] = (d3x / Delta) * (6 / Delta);
    c3y[i - 1] = (d3y / Delta) * (6 / Delta);
    if (!Finite(c2x[i - 1], c2y[i - 1]) || !Finite(c3x[i - 1], c3y[i - 1])) {
      GeoStatus = GeoSplineCoeffFault;
      return;
    }
  }

  // Sampling. The interval index stops at the last interval that has coefficients.
  double dt = 0;
  if (NumOut == 1) {
    GeoStatus = GeoSplineStepFault;  // the single sample never uses the step
  } else {
    dt = t[L] / (NumOut - 1);
  }
  int Cap = L - 1;
  // For First 1, Last 10 and NumPts 6 the index stops at 5, and later samples continue the cubic
  // of that interval.
  if (NumPts > F && NumPts < L) Cap = NumPts - 1;
  double tt = 0;
  int i = F;
  for (int k = 0; k < NumOut; ++k) {
    while (i < Cap && RelLess(t[i + 1], tt)) ++i;
    const double d = tt - t[i];
    const double SX = ((d * c3x[i] / 3 + c2x[i]) * d / 2 + mx[i]) * d + X(i);
    const double SY = ((d * c3y[i] / 3 + c2y[i]) * d / 2 + my[i]) * d + Y(i);
    if (Finite(SX, SY)) {
      Out[k].X = SX;
      Out[k].Y = SY;
    }
    tt += dt;
  }
}

void tg_polynomial_pnt(int N, const PolyXYCoord* List, double X, double& Y, double& DY) {
  GeoStatus = GeoOk;
  if (N > 10) {
    GeoStatus = GeoPolyTooMany;
    return;
  }
  double xa[10], c[10], d[10];
  int Count = 0;
  for (const PolyXYCoord* Node = List; Node != nullptr && Count < N; Node = Node->Next, ++Count) {
    xa[Count] = Node->X;
    c[Count] = d[Count] = Node->Y;
  }
  // Must come before xa[0] is read below.
  if (N < 1 || Count < N) {  // no node requested, or the list ends early
    GeoStatus = GeoOutOfRange;
    return;
  }
  int ns = 0;
  double dif = std::fabs(X - xa[0]);
  for (int i = 1; i < N; ++i) {
    const double dift = std::fabs(X - xa[i]);
    // On a tie the earlier node stays the nearest one.
    if (RelLess(dift, dif)) {
      ns = i;
      dif = dift;
    }
  }
  double Sum = c[ns];
  if (!std::isfinite(Sum)) {
    GeoStatus = GeoEvalFault;
    return;
  }
  // Y already holds a partial sum from here on, so a later failure leaves the last finite one in
  // place.
  Y = Sum;
  --ns;
  for (int m = 1; m <= N - 1; ++m) {
    for (int i = 0; i <= N - m - 1; ++i) {
      // Each round m combines neighbouring entries into corrections of one degree more. For nodes
      // (0,0), (1,1), (2,4) and X = 1.2, Y starts at 1, gains 0.2, then 0.24, and ends at 1.44.
      const double ho = xa[i] - X, hp = xa[i + m] - X;
      const double w = c[i + 1] - d[i];
      double den = ho - hp;
      if (IsZero(den)) {
        GeoStatus = GeoPolyEqualX;
        return;
      }
      den = w / den;
      d[i] = hp * den;
      c[i] = ho * den;
    }
    double Corr;
    // Picks the correction that keeps the path through the tableau centred on X; ns may be -1, and
    // then c[0] is taken.
    if (2 * (ns + 1) < N - m) {
      Corr = c[ns + 1];
    } else {
      Corr = d[ns];
      --ns;
    }
    if (!std::isfinite(Corr) || !std::isfinite(Y + Corr)) {
      GeoStatus = GeoEvalFault;
      return;
    }
    DY = Corr;
    Y += DY;
  }
}

}  // namespace korvan
