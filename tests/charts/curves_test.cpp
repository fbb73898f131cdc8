/*
 * Checks the Bezier, spline and polynomial routines, which write samples into slots owned by the
 * caller and leave their result code in the global GeoStatus. Output is filled with a sentinel
 * beforehand, so a test can tell written slots from untouched ones. Correct values are confirmed
 * by independent means: repeated interpolation for Bezier curves, derivatives taken from the
 * samples for splines, and known functions for polynomials. Failing input must leave the right
 * code and no infinite or NaN value.
 */
#include "charts/curves.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace korvan {
namespace {

// A finite value outside the range of the curves tested here, so an untouched slot can be
// recognised and still passes ExpectAllFinite.
constexpr double Sentinel = -12345.0;

using Pts30 = std::array<RXYCoord, BezierMaxPts>;
using Pts100 = std::array<RXYCoord, SplineMaxPts>;

template <typename Arr>
Arr MakePts(std::initializer_list<std::pair<double, double>> XY) {
  // Entries beyond the given pairs stay zero. The list must not be longer than the array, as the
  // loop doesn't check.
  Arr P{};
  int i = 0;
  for (auto [x, y] : XY) {
    P[i].X = x;
    P[i].Y = y;
    ++i;
  }
  return P;
}

// Output slots with a recognisable content, reserved bytes included.
std::vector<RXYCoord> SentinelOut(int n) {
  std::vector<RXYCoord> Out(n);
  for (auto& o : Out) {
    o.X = o.Y = Sentinel;
    // The reserved bytes get a pattern too, so that a routine which writes whole records instead
    // of X and Y is noticed.
    std::memset(o.Reserved, 0xA5, sizeof o.Reserved);
  }
  return Out;
}

bool Untouched(const RXYCoord& o) { return o.X == Sentinel && o.Y == Sentinel; }

void ExpectAllFinite(const std::vector<RXYCoord>& Out) {
  for (std::size_t k = 0; k < Out.size(); ++k)
    EXPECT_TRUE(std::isfinite(Out[k].X) && std::isfinite(Out[k].Y)) << "slot " << k;
}

// Independent evaluation of a Bezier curve by repeated linear interpolation.
std::pair<double, double> DeCasteljau(const Pts30& P, int n, double t) {
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = P[i].X, y[i] = P[i].Y;
  // Each pass blends neighbours in place. Going upwards is essential, since x[i + 1] must still
  // hold the value of the previous pass. For 0, 2, 0 at t = 0.5 the passes give 1, 1 and then 1.
  for (int r = n - 1; r > 0; --r)
    for (int i = 0; i < r; ++i) {
      x[i] = (1 - t) * x[i] + t * x[i + 1];
      y[i] = (1 - t) * y[i] + t * y[i + 1];
    }
  return {x[0], y[0]};
}

struct StatusCase {
  const char* Name;
  std::function<void(std::vector<RXYCoord>&)> Run;
  int Status;
  bool OutUntouched;
};

TEST(Curves, EveryFailureLeavesItsCode) {
  // Bez has 30 slots although four are filled. Asking for 31 points must report too many rather
  // than out of range, so the limit on the count takes precedence over the size of the table.
  const Pts30 Bez = MakePts<Pts30>({{0, 0}, {1, 2}, {2, 0}, {3, 1}});
  const Pts100 Spl = MakePts<Pts100>({{0, 0}, {1, 2}, {3, 3}, {4, 1}, {6, 0}});
  // Points 2 and 3 coincide, which makes the chord between them zero.
  const Pts100 Dup = MakePts<Pts100>({{0, 0}, {1, 2}, {1, 2}, {4, 1}, {6, 0}});
  const StatusCase Cases[] = {
      {"bezier 2 points", [&](auto& O) { BezierCurve2D(Bez, 2, 5, O); }, GeoBezierTooFew, true},
      {"bezier 31 points", [&](auto& O) { BezierCurve2D(Bez, 31, 5, O); }, GeoBezierTooMany, true},
      {"bezier out too short", [&](auto& O) { BezierCurve2D(Bez, 3, 11, O); }, GeoOutOfRange, true},
      {"bezier pts too short",
       [&](auto& O) { BezierCurve2D(std::span(Bez).first(2), 3, 5, O); }, GeoOutOfRange, true},
      {"spline first = last", [&](auto& O) { BSpline(Spl, 3, 3, 3, 5, O); }, GeoSplineLastNotAbove,
       true},
      {"spline last below first", [&](auto& O) { BSpline(Spl, 2, 4, 2, 5, O); },
       GeoSplineLastNotAbove, true},
      {"spline two points", [&](auto& O) { BSpline(Spl, 2, 1, 2, 5, O); }, GeoSplineTooFew, true},
      {"spline three points", [&](auto& O) { BSpline(Spl, 3, 1, 3, 5, O); }, GeoSplineSlopeFault,
       true},
      {"spline coincident points", [&](auto& O) { BSpline(Dup, 5, 1, 5, 5, O); },
       GeoSplineCoincide, true},
      {"spline first 0", [&](auto& O) { BSpline(Spl, 4, 0, 4, 5, O); }, GeoOutOfRange, true},
      {"spline last beyond table",
       [&](auto& O) { BSpline(std::span(Spl).first(4), 5, 1, 5, 5, O); }, GeoOutOfRange, true},
      {"spline out too short", [&](auto& O) { BSpline(Spl, 5, 1, 5, 11, O); }, GeoOutOfRange,
       true},
      {"spline one sample", [&](auto& O) { BSpline(Spl, 5, 1, 5, 1, O); }, GeoSplineStepFault,
       false},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    // No routine uses 999 as its code in these cases, so a call that fails to set the status can't
    // pass on a value left by the case before.
    GeoStatus = 999;
    // Ten slots are provided; the cases that ask for 11 samples are the ones meant to find the
    // output too short.
    auto Out = SentinelOut(10);
    c.Run(Out);
    EXPECT_EQ(GeoStatus, c.Status);
    if (c.OutUntouched) {
      for (const auto& o : Out) EXPECT_TRUE(Untouched(o));
    }
    // Applies also to the case that may write before it fails: whatever it leaves must be finite.
    ExpectAllFinite(Out);
  }
}

TEST(Curves, SuccessClearsEarlierStatus) {
  const Pts30 P = MakePts<Pts30>({{0, 0}, {1, 1}, {2, 2}});
  auto Out = SentinelOut(3);
  BezierCurve2D(P, 2, 3, Out);
  ASSERT_EQ(GeoStatus, GeoBezierTooFew);
  BezierCurve2D(P, 3, 3, Out);
  EXPECT_EQ(GeoStatus, GeoOk);
}

TEST(Curves, BezierMatchesDeCasteljau) {
  Pts30 P{};
  for (int i = 0; i < BezierMaxPts; ++i) {  // a wiggly but bounded control polygon
    P[i].X = 10.0 * i + 3.0 * std::sin(1.7 * i);
    P[i].Y = 50.0 + 40.0 * std::cos(0.9 * i);
  }
  for (int n : {3, 4, 7, 15, 30}) {
    SCOPED_TRACE(n);
    const int NumOut = 21;
    auto Out = SentinelOut(NumOut);
    BezierCurve2D(P, n, NumOut, Out);
    ASSERT_EQ(GeoStatus, GeoOk);
    for (int k = 0; k < NumOut; ++k) {
      // The samples are spread evenly over t from 0 to 1 with both ends included, hence the
      // division by NumOut - 1.
      auto [x, y] = DeCasteljau(P, n, k / double(NumOut - 1));
      // The tolerance scales with the polygon, whose X reaches about 300 and whose Y stays within
      // 10 to 90.
      EXPECT_NEAR(Out[k].X, x, 1e-7 * 300) << "sample " << k;
      EXPECT_NEAR(Out[k].Y, y, 1e-7 * 100) << "sample " << k;
    }
    EXPECT_DOUBLE_EQ(Out[0].X, P[0].X);
    EXPECT_DOUBLE_EQ(Out[0].Y, P[0].Y);
    EXPECT_NEAR(Out[NumOut - 1].X, P[n - 1].X, 1e-9);
    EXPECT_NEAR(Out[NumOut - 1].Y, P[n - 1].Y, 1e-9);
  }
}

TEST(Curves, BezierSmallCases) {
  auto Out = SentinelOut(6);
  // Evenly spaced points on a line make the curve linear in t, so sample k at t = k / 4 lies at 2t
  // = 0.5k.
  BezierCurve2D(MakePts<Pts30>({{0, 0}, {1, 1}, {2, 2}}), 3, 5, Out);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(Out[k].X, 0.5 * k, 1e-12);
    EXPECT_NEAR(Out[k].Y, 0.5 * k, 1e-12);
  }
  EXPECT_TRUE(Untouched(Out[5]));

  BezierCurve2D(MakePts<Pts30>({{0, 0}, {1, 2}, {2, 0}}), 3, 3, Out);
  // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so Y = 0.5 * 2 = 1.
  EXPECT_NEAR(Out[1].X, 1, 1e-12);
  EXPECT_NEAR(Out[1].Y, 1, 1e-12);

  Out = SentinelOut(3);
  // A single sample leaves no interval to divide t by; the routine must return the first point and
  // report success.
  BezierCurve2D(MakePts<Pts30>({{4, 5}, {1, 2}, {2, 0}}), 3, 1, Out);
  EXPECT_EQ(GeoStatus, GeoOk);
  EXPECT_EQ(Out[0].X, 4);
  EXPECT_EQ(Out[0].Y, 5);
  EXPECT_TRUE(Untouched(Out[1]));
}

TEST(Curves, OnlyXAndYOfWrittenSlotsChange) {
  auto Out = SentinelOut(8);
  BezierCurve2D(MakePts<Pts30>({{0, 0}, {1, 2}, {2, 0}}), 3, 4, Out);
  BSpline(MakePts<Pts100>({{0, 0}, {1, 2}, {3, 3}, {4, 1}}), 4, 1, 4, 8, Out);
  for (const auto& o : Out)
    for (auto b : o.Reserved) EXPECT_EQ(b, 0xA5);
}

TEST(Curves, SplineReproducesALineAtArcLengthSteps) {
  auto Out = SentinelOut(9);
  // The chords are 1, 2, 1 and 4 times the square root of 2, 8 times in all. Nine samples make 8
  // equal steps, so sample k lies at (k, k). This holds only if the curve is sampled by chord
  // length; equal steps from point to point would bunch the samples in the short chords.
  BSpline(MakePts<Pts100>({{0, 0}, {1, 1}, {3, 3}, {4, 4}, {8, 8}}), 5, 1, 5, 9, Out);
  ASSERT_EQ(GeoStatus, GeoOk);
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(Out[k].X, k, 1e-9);
    EXPECT_NEAR(Out[k].Y, k, 1e-9);
  }
}

// Point sets whose chord lengths are whole multiples of the sample step, so that the support
// points fall on samples; the last passes a larger table size than Last.
struct SplineCase {
  const char* Name;
  std::vector<std::pair<double, double>> Points;
  int First;
  double Step;  // chord-length parameter between two samples
  int NumPts;
};

TEST(Curves, SplinePassesItsPointsWithContinuousDerivatives) {
  const SplineCase Cases[] = {
      {"equal chords", {{0, 0}, {1, 2}, {3, 3}, {4, 1}, {6, 0}}, 1, std::sqrt(5.0) / 400, 5},
      {"unequal chords", {{0, 0}, {3, 4}, {3, 9}, {9, 17}, {9, 20}}, 1, 0.01, 5},
      {"inner range", {{50, 50}, {0, 0}, {3, 4}, {3, 9}, {9, 17}, {99, 1}}, 2, 0.01, 5},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    Pts100 P{};
    for (std::size_t i = 0; i < c.Points.size(); ++i) {
      P[i].X = c.Points[i].first;
      P[i].Y = c.Points[i].second;
    }
    // First and Last count points from 1 while P counts from 0, so point i is P[i - 1]. In the
    // inner range case points 1 and 6 must have no influence.
    const int F = c.First, L = c.NumPts;
    std::vector<int> Knot{0};  // sample index of each point F..L
    double Total = 0;
    for (int i = F + 1; i <= L; ++i) {
      // Adds up the chord lengths to find the sample on which each point falls. For the unequal
      // chords 5, 5, 10 and 3 with a step of 0.01 the indices are 0, 500, 1000, 2000 and 2300.
      Total += std::hypot(P[i - 1].X - P[i - 2].X, P[i - 1].Y - P[i - 2].Y);
      Knot.push_back(int(std::lround(Total / c.Step)));
    }
    // One more sample than steps, so that the spacing comes out as Step and the points fall
    // exactly on samples.
    const int NumOut = Knot.back() + 1;
    auto Out = SentinelOut(NumOut);
    BSpline(P, c.NumPts, F, L, NumOut, Out);
    ASSERT_EQ(GeoStatus, GeoOk);
    ExpectAllFinite(Out);
    for (int i = F; i <= L; ++i) {
      const auto& s = Out[Knot[i - F]];
      EXPECT_NEAR(s.X, P[i - 1].X, 1e-9) << "point " << i;
      EXPECT_NEAR(s.Y, P[i - 1].Y, 1e-9) << "point " << i;
    }
    // One-sided differences exact for cubics, from the samples left and right of each inner
    // point: the first and second derivatives must agree.
    const double h = Total / (NumOut - 1);
    // The factor s gives the direction: -1 when the samples are passed backwards from the knot,
    // which reverses the sign of a first derivative.
    auto d1 = [&](double f0, double f1, double f2, double f3, double s) {
      return s * (-11 * f0 + 18 * f1 - 9 * f2 + 2 * f3) / (6 * h);
    };
    // Needs no direction factor, because a second derivative keeps its sign when the samples are
    // reversed.
    auto d2 = [&](double f0, double f1, double f2, double f3) {
      return (2 * f0 - 5 * f1 + 4 * f2 - f3) / (h * h);
    };
    // Skips the first and last knot, which have samples on one side only.
    for (std::size_t j = 1; j + 1 < Knot.size(); ++j) {
      const int k = Knot[j];
      for (int axis = 0; axis < 2; ++axis) {
        auto v = [&](int n) { return axis == 0 ? Out[n].X : Out[n].Y; };
        const double L1 = d1(v(k), v(k - 1), v(k - 2), v(k - 3), -1);
        const double R1 = d1(v(k), v(k + 1), v(k + 2), v(k + 3), 1);
        const double L2 = d2(v(k), v(k - 1), v(k - 2), v(k - 3));
        const double R2 = d2(v(k), v(k + 1), v(k + 2), v(k + 3));
        EXPECT_NEAR(L1, R1, 1e-5) << "knot " << j << " axis " << axis;
        EXPECT_NEAR(L2, R2, 1e-3) << "knot " << j << " axis " << axis;
      }
    }
    // Not-a-knot ends: the third derivative is the same on the first two intervals and on the
    // last two.
    auto d3 = [&](int k, int axis) {  // samples k..k+3 inside one interval
      auto v = [&](int n) { return axis == 0 ? Out[n].X : Out[n].Y; };
      // The third difference over h cubed is constant on a cubic. The division magnifies rounding
      // errors, with h = 0.01 by a million, so the comparisons below allow 1e-3.
      return (v(k + 3) - 3 * v(k + 2) + 3 * v(k + 1) - v(k)) / (h * h * h);
    };
    const std::size_t n = Knot.size();
    for (int axis = 0; axis < 2; ++axis) {
      // Starting one sample after the knot keeps all four samples within one interval.
      EXPECT_NEAR(d3(Knot[0] + 1, axis), d3(Knot[1] + 1, axis), 1e-3) << "left, axis " << axis;
      EXPECT_NEAR(d3(Knot[n - 3] + 1, axis), d3(Knot[n - 2] + 1, axis), 1e-3)
          << "right, axis " << axis;
    }
  }
}

TEST(Curves, SplineNeverWritesNonFiniteValues) {
  const double Nan = std::numeric_limits<double>::quiet_NaN();
  const Pts100 P = MakePts<Pts100>({{0, 0}, {1, Nan}, {3, 3}, {4, 1}, {6, 0}});
  auto Out = SentinelOut(10);
  BSpline(P, 5, 1, 5, 10, Out);
  // Only failure is required, not a particular code, for a NaN among the points.
  EXPECT_NE(GeoStatus, GeoOk);
  ExpectAllFinite(Out);
}

TEST(Curves, BezierOverflowLeavesSlotsAndReports) {
  // A cubic weighs its inner points by up to 3 before the powers of t apply, and 3 * 1e308 exceeds
  // the range of double.
  const Pts30 P = MakePts<Pts30>({{0, 0}, {1e308, 1e308}, {1e308, -1e308}, {1, 1}});
  auto Out = SentinelOut(9);
  BezierCurve2D(P, 4, 9, Out);
  EXPECT_EQ(GeoStatus, GeoEvalFault);
  ExpectAllFinite(Out);
}

std::vector<PolyXYCoord> MakeList(const std::vector<double>& Xs, double (*f)(double)) {
  std::vector<PolyXYCoord> L(Xs.size());
  for (std::size_t i = 0; i < Xs.size(); ++i) {
    L[i].X = Xs[i];
    L[i].Y = f(Xs[i]);
    // Next points into the vector's own storage. Returning or moving the vector keeps that
    // storage, but a copy would still link to the original's nodes.
    L[i].Next = i + 1 < Xs.size() ? &L[i + 1] : nullptr;
  }
  return L;
}

TEST(Curves, PolynomialExactOnItsDegree) {
  struct Case {
    const char* Name;
    double (*f)(double);
    std::vector<double> Xs;
  };
  const Case Cases[] = {
      {"constant", [](double) { return 7.5; }, {3}},
      {"square", [](double x) { return x * x; }, {0, 1, 2, 3}},
      {"cubic", [](double x) { return 2 * x * x * x - x + 5; }, {-1, 0.5, 2, 3}},
      {"degree 9",
       [](double x) { return std::pow(x, 9) / 1000 - 3 * std::pow(x, 4) + x; },
       {-2.5, -2, -1.2, -0.5, 0, 0.7, 1, 1.6, 2.2, 3}},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    auto List = MakeList(c.Xs, c.f);
    // Several of these X values lie outside a case's points. N points fix a polynomial of degree N
    // - 1 everywhere, so extrapolation must be just as exact.
    for (double X : {-2.2, -0.1, 0.0, 1.5, 2.9}) {
      double Y = Sentinel, DY = 0;
      GeoStatus = 999;
      tg_polynomial_pnt(int(List.size()), List.data(), X, Y, DY);
      ASSERT_EQ(GeoStatus, GeoOk);
      EXPECT_NEAR(Y, c.f(X), 1e-9 * (1 + std::fabs(c.f(X)))) << "X " << X;
      EXPECT_TRUE(std::isfinite(DY));
    }
  }
}

TEST(Curves, PolynomialFailures) {
  // X = 1 stands twice, at positions 1 and 2. The case with eleven points contains the pair as
  // well but must report the count. Starting at List[9] leaves two nodes, one fewer than the 3
  // asked for.
  auto List = MakeList({0, 1, 1, 3, 4, 5, 6, 7, 8, 9, 10}, [](double x) { return x; });
  struct Case {
    const char* Name;
    int N;
    const PolyXYCoord* Head;
    int Status;
  };
  const Case Cases[] = {
      {"eleven points", 11, List.data(), GeoPolyTooMany},
      {"equal abscissae", 4, List.data(), GeoPolyEqualX},
      {"no point", 0, List.data(), GeoOutOfRange},
      {"list too short", 3, &List[9], GeoOutOfRange},
      {"empty list", 1, nullptr, GeoOutOfRange},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    double Y = Sentinel, DY = Sentinel;
    tg_polynomial_pnt(c.N, c.Head, 0.5, Y, DY);
    EXPECT_EQ(GeoStatus, c.Status);
    EXPECT_TRUE(std::isfinite(Y) && std::isfinite(DY));
    // With equal abscissae Y may already have been written when the fault is found, so there it
    // only has to be finite.
    if (c.Status != GeoPolyEqualX) {
      EXPECT_EQ(Y, Sentinel);
    }
  }
  // The values differ by 2e308, which overflows, and the first two abscissae are just 1e-300
  // apart. The outputs must stay finite all the same.
  auto Huge = MakeList({0, 1e-300, 1}, [](double x) { return x == 0 ? 1e308 : -1e308; });
  double Y = 0, DY = 0;
  tg_polynomial_pnt(3, Huge.data(), 0.5, Y, DY);
  EXPECT_NE(GeoStatus, GeoOk);
  EXPECT_TRUE(std::isfinite(Y) && std::isfinite(DY));
}

}  // namespace
}  // namespace korvan
