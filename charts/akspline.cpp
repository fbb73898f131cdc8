// TKvAKspline: published properties, the point chain and its sample table, drawing and the
// mouse edits.
#include "charts/akspline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"

namespace korvan {

namespace {
// Keeps a chain of curve points, lets the mouse change it, draws it as cubic Bezier segments and
// tabulates it for callers. The setters and mouse handlers change FPts and FCurvPts;
// SegmentControls turns a pair of neighbours into four control points, which DrawSpline draws in
// pixels and CalculatePoints samples into FSamples, the table behind GetChanPoint and the value
// lookups. Mouse edits ask only for a redraw, and DrawSpline renews the table at its end. A drag
// runs from MouseDown through MouseMove to MouseUp, linked by FDrag, FDragIndex and FChanged, and
// MouseUp reports the change once.
constexpr int kPick = 3;
constexpr int kDirHandle = 4;
constexpr int kSegmentPieces = 20;
constexpr double kSweepShare = 100;  // a point out of order moves a hundredth of the x range
constexpr TColor kDirLineCol = clBlue;
constexpr double kDefaultPts[6][2] = {{10, 3.1}, {19, 2.5}, {33, 2}, {52.5, 1.5}, {80, 1}, {100, 0.7}};

// The run time's beep for a refused edit.
void RefuseBeep() { MessageBeep(0); }

// The four weights add up to 1, so T = 0 gives C[0] and T = 1 gives C[3]. Controls 0, 0, 30, 30 at
// T = 0.5 give 0.375 * 30 + 0.125 * 30 = 15.
double Bezier(double T, const double (&C)[4]) {
  double s = 1 - T;
  return s * s * s * C[0] + 3 * s * s * T * C[1] + 3 * s * T * T * C[2] + T * T * T * C[3];
}
}  // namespace

KORVAN_PUBLISHED(TKvAKspline) {
  PublishCurveFrame(p, {"AK-Spline", "cm", "Volt", 120, 50, 10, 12}, TKvAKspline::mfNone);
  p.Int("CurvPts", &TKvAKspline::CurvPts, &TKvAKspline::SetCurvPts, 6);
  p.Bool("Consecutive", &TKvAKspline::Consecutive, &TKvAKspline::SetConsecutive, false);
  p.String("ChanName", &TKvAKspline::ChanName, &TKvAKspline::SetChanName, "Chan 1");
  p.Color("ChanCol", &TKvAKspline::ChanCol, &TKvAKspline::SetChanCol, clRed);
  p.Event("OnEdit", &TKvAKspline::OnEdit);
  p.Event("OnChange", &TKvAKspline::OnChange);
  p.Event("onRefresh", &TKvAKspline::onRefresh);
}

TKvAKspline::TKvAKspline(TComponent* AOwner) : TCurveFrame(AOwner) {
  FCaption = "AK-Spline";
  FAxisX.UnitName = "cm";
  FAxisY.UnitName = "Volt";
  FAxisX.LinEnd = 120;
  FAxisY.LinEnd = 50;
  FAxisY.LogEnd = 10;
  FAxisY.UpdateLogs();
  FAxisX.ScalaPart = 12;
  for (int i = 0; i < 6; ++i) {
    double x = kDefaultPts[i][0], y = kDefaultPts[i][1];
    // Each direction point starts on its own point, which puts the inner control points on the
    // segment ends and makes the starting segments straight lines.
    FPts[i] = {x, y, x, y};
  }
  for (int i = 7; i <= 30; ++i) FPts[i] = {double(i), double(i), double(i), double(i)};
  CalculatePoints();
}

TKvAKspline::~TKvAKspline() = default;

// ---- writers ------------------------------------------------------------------------------------

void TKvAKspline::SetCurvPts(int Value) {
  if (Value == FCurvPts) return;
  // A request for 60 stores 50. Points that a higher count brings in take whatever FPts already
  // holds at those places.
  FCurvPts = std::clamp(Value, kAKMinPts, kAKMaxPts);
  if (FConsecutive) CheckChanX_Succ();
  // The table follows the chain, not only the next redraw.
  CalculatePoints();
}

void TKvAKspline::SetConsecutive(bool Value) {
  if (Value == FConsecutive) return;
  FConsecutive = Value;
  if (Value) {
    // The sweep has to come before the table, which would otherwise hold the X values from before
    // the move. Switching Consecutive off leaves the points where they are.
    CheckChanX_Succ();
    CalculatePoints();
  }
}

void TKvAKspline::SetChanName(const std::string& Value) {
  if (Value == FChanName) return;
  FChanName = Value;
  ShowPos();
}

void TKvAKspline::SetChanCol(TColor Value) {
  if (Value == FChanCol) return;
  FChanCol = Value;
  DispRefresh();
}

void TKvAKspline::SetMouseFunct(TMouseFunc Value) {
  if (Value == FMouseFunct) return;
  TMouseFunc old = FMouseFunct;
  FMouseFunct = Value;
  // Only entering or leaving mfMeas or mfDirPnt redraws, since DrawSignal shows the direction
  // handles in mfDirPnt alone; a change from mfDragPnt to mfEditPnt draws nothing.
  if ((old == mfMeas) != (Value == mfMeas)) {
    SwitchMeasuring(Value == mfMeas);
    DispRefresh();
  } else if ((old == mfDirPnt) != (Value == mfDirPnt)) {
    DispRefresh();
  }
}

// ---- points and samples -------------------------------------------------------------------------

bool TKvAKspline::GetChanBuff(int Index, double& X, double& Y, double& PX, double& PY) const {
  if (Index < 0 || Index >= kAKMaxPts) return false;
  const aXYCoo& p = FPts[Index];
  X = p.X;
  Y = p.Y;
  PX = p.PX;
  PY = p.PY;
  return true;
}

bool TKvAKspline::SetChanBuff(int Index, double X, double Y, double PX, double PY) {
  if (Index < 0 || Index >= kAKMaxPts) return false;
  FPts[Index] = {X, Y, PX, PY};
  if (FConsecutive) CheckChanX_Succ();
  CalculatePoints();
  return true;
}

bool TKvAKspline::GetChanPoint(int Index, double& X, double& Y) const {
  if (Index < 0 || Index >= kAKSamples) return false;
  X = FSamples[Index].X;
  Y = FSamples[Index].Y;
  return true;
}

bool TKvAKspline::GetChanValueY(double X, double& Y) const {
  return PolylineValue(kAKSamples, [this](int i, double& x, double& y) {
    x = FSamples[i].X;
    y = FSamples[i].Y;
  }, X, true, Y);
}

bool TKvAKspline::GetChanValueX(double Y, double& X) const {
  return PolylineValue(kAKSamples, [this](int i, double& x, double& y) {
    x = FSamples[i].X;
    y = FSamples[i].Y;
  }, Y, false, X);
}

// The outgoing handle of a point is its direction point mirrored through it.
void TKvAKspline::SegmentControls(int I, double (&X)[4], double (&Y)[4]) const {
  const aXYCoo& a = FPts[I];
  const aXYCoo& b = FPts[I + 1];
  // With a.X = 10 and a.PX = 7 the outgoing handle lies at 13. Both handles of a point are thus
  // equally far from it on one straight line, so the segments on either side share a tangent
  // there.
  X[0] = a.X, X[1] = 2 * a.X - a.PX, X[2] = b.PX, X[3] = b.X;
  Y[0] = a.Y, Y[1] = 2 * a.Y - a.PY, Y[2] = b.PY, Y[3] = b.Y;
}

void TKvAKspline::CalculatePoints() {
  const int n = std::clamp(FCurvPts, 2, kAKMaxPts);
  // c is the number of steps in a segment, which takes c + 1 samples. Six points give 4000 / 5 - 2
  // = 798 steps, so five segments fill 5 * 799 = 3995 places and the rest is padding. The lower
  // limit of 2 on n keeps the divisor above zero.
  const int c = kAKSamples / (n - 1) - 2;
  const double step = 1.0 / c;
  int k = 0;
  for (int seg = 0; seg + 1 < n; ++seg) {
    double x[4], y[4];
    SegmentControls(seg, x, y);
    // The Bernstein form as a polynomial in t, for Horner's scheme.
    auto coefficients = [](const double (&P)[4], double (&A)[4]) {
      A[0] = P[0];
      A[1] = 3 * (P[1] - P[0]);
      A[2] = 3 * (P[2] - 2 * P[1] + P[0]);
      A[3] = P[3] - 3 * P[2] + 3 * P[1] - P[0];
    };
    double ax[4], ay[4];
    coefficients(x, ax);
    coefficients(y, ay);
    const int count = std::min(c + 1, kAKSamples - 1 - k);
    TSample* out = FSamples + k;
    for (int j = 0; j < count; ++j) {
      double t = j * step;
      out[j].X = ((ax[3] * t + ax[2]) * t + ax[1]) * t + ax[0];
      out[j].Y = ((ay[3] * t + ay[2]) * t + ay[1]) * t + ay[0];
    }
    // The segment ends exactly on its point.
    if (count == c + 1) out[c] = {x[3], y[3]};
    // A joint is stored twice, as the last sample of one segment and the first of the next.
    k += count;
  }
  TSample last = k > 0 ? FSamples[k - 1] : TSample{FPts[0].X, FPts[0].Y};
  for (; k < kAKSamples - 1; ++k) FSamples[k] = last;
  FSamples[kAKSamples - 1] = {FPts[n - 1].X, FPts[n - 1].Y};
}

void TKvAKspline::CheckChanX_Succ() {
  bool moved = false;
  for (int i = 1; i < FCurvPts; ++i) {
    double prev = FPts[i - 1].X;
    // Points are compared with neighbours already corrected, so one push can carry on down the
    // chain. With a range of 120 the step is 1.2, and X values 10, 10, 11 become 10, 11.2, 12.4.
    if (FPts[i].X > prev) continue;
    double x = prev + TakenRangeX() / kSweepShare;
    moved = moved || x != FPts[i].X;
    FPts[i].X = x;
  }
  if (moved) DispRefresh();
}

// ---- drawing ------------------------------------------------------------------------------------

void TKvAKspline::DrawTraces() {
  DrawSignal();
  DrawSpline();
}

void TKvAKspline::DrawSignal() {
  if (!FLaidOut) return;
  TCanvas* c = Canvas();
  c->SetClipRect(FDispRect);
  TPen* pen = c->Pen();
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  for (int i = 0; i < FCurvPts; ++i) {
    const aXYCoo& p = FPts[i];
    int px, py, dx, dy;
    if (!CheckCoos(p.X, p.Y) || !PlotPixel(p.X, p.Y, px, py)) continue;
    pen->SetStyle(psSolid);
    DrawHandle(px, py, FChanCol);
    if (FMouseFunct != mfDirPnt || !PlotPixel(p.PX, p.PY, dx, dy)) continue;
    pen->SetColor(kDirLineCol);
    pen->SetStyle(psDot);
    c->MoveTo(px, py);
    c->LineTo(dx, dy);
    pen->SetStyle(psSolid);
    pen->SetColor(clBlack);
    c->Brush()->SetColor(FChanCol);
    c->RoundRect(dx - kDirHandle, dy - kDirHandle, dx + kDirHandle, dy + kDirHandle, 2, 2);
  }
  c->SelectClipRgn(nullptr);
}

void TKvAKspline::DrawSegment(TPoint P0, TPoint P1, TPoint P2, TPoint P3) {
  TCanvas* c = Canvas();
  TPen* pen = c->Pen();
  pen->SetColor(FChanCol);
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  const double xs[4] = {double(P0.x), double(P1.x), double(P2.x), double(P3.x)};
  const double ys[4] = {double(P0.y), double(P1.y), double(P2.y), double(P3.y)};
  c->MoveTo(P0.x, P0.y);
  for (int k = 1; k <= kSegmentPieces; ++k) {
    double t = static_cast<double>(k) / kSegmentPieces;
    c->LineTo(static_cast<int>(std::nearbyint(Bezier(t, xs))),
              static_cast<int>(std::nearbyint(Bezier(t, ys))));
  }
}

void TKvAKspline::DrawSpline() {
  if (FLaidOut) {
    TCanvas* c = Canvas();
    c->SetClipRect(FDispRect);
    for (int seg = 0; seg + 1 < FCurvPts; ++seg) {
      double x[4], y[4];
      SegmentControls(seg, x, y);
      TPoint p[4];
      bool near = true;
      // PlotPixel stands first so that all four points are converted even after one has failed; a
      // segment with a failed point is not drawn.
      for (int k = 0; k < 4; ++k) near = PlotPixel(x[k], y[k], p[k].x, p[k].y) && near;
      if (near) DrawSegment(p[0], p[1], p[2], p[3]);
    }
    c->SelectClipRgn(nullptr);
  }
  // This runs even without a layout. InsertPoint, AppendPoint, DeletePoint and the drags do not
  // compute the table themselves and rely on it being renewed here.
  CalculatePoints();
}

// ---- readouts and mouse -------------------------------------------------------------------------

void TKvAKspline::IdleReadout(int Box, std::string& Text, TColor& Color) const {
  switch (Box) {
    case 0:
      Text = "X: " + ReadoutValue(FMouseScaleX, true);
      Color = FAxisX.UnitCol;
      break;
    case 1:
      Text = "Y: " + ReadoutValue(FMouseScaleY, false);
      Color = FAxisY.UnitCol;
      break;
    default:
      Text = "    ";
  }
}

void TKvAKspline::CalcMeasPoints(int X, int Y, TShiftState Shift) {
  if (FMouseFunct != mfMeas) {
    TakeMousePosition(X, Y);
    return;
  }
  // While measuring, the button must be held alone: a move without a button, or with Ctrl as well,
  // does not even take the mouse position.
  if (Shift != TShiftState{ssLeft} && Shift != TShiftState{ssRight}) return;
  TakeMousePosition(X, Y);
  TPlotFrame::CalcMeasPoints(X, Y, Shift);
}

int TKvAKspline::Pick(int X, int Y, bool Direction) const {
  for (int i = 0; i < FCurvPts; ++i) {
    int px, py;
    ScalePnt(Direction ? FPts[i].PX : FPts[i].X, Direction ? FPts[i].PY : FPts[i].Y, px, py);
    if (std::abs(static_cast<long long>(px) - X) <= kPick &&
        std::abs(static_cast<long long>(py) - Y) <= kPick)
      return i;
  }
  return -1;
}

// While Consecutive is set a point stays between its neighbours' X (equal allowed).
bool TKvAKspline::BreaksOrder(int Index, double X) const {
  if (!FConsecutive) return false;
  return (Index + 1 < FCurvPts && X > FPts[Index + 1].X) || (Index > 0 && X < FPts[Index - 1].X);
}

void TKvAKspline::Edited() {
  DispRefresh();
  FChanged = true;
}

void TKvAKspline::EditPoint(int Index) {
  if (Index < 0 || !OnEdit) return;
  aXYCoo& p = FPts[Index];
  if (FConsecutive) {
    // The handler works on a copy, so a refused X leaves the stored point unchanged; without
    // Consecutive it writes into the point directly.
    aXYCoo e = p;
    OnEdit(this, e.X, e.Y, e.PX, e.PY);
    if (BreaksOrder(Index, e.X)) return RefuseBeep();
    p = e;
  } else {
    OnEdit(this, p.X, p.Y, p.PX, p.PY);
  }
  DispRefresh();
}

void TKvAKspline::InsertPoint() {
  // The shift below writes one place past the live chain, so a free place must remain.
  if (FCurvPts >= kAKMaxPts - 1) return;
  const double mx = FMouseScaleX, my = FMouseScaleY;
  int nearest = 0;
  for (int i = 1; i < FCurvPts; ++i)
    if (std::abs(FPts[i].X - mx) < std::abs(FPts[nearest].X - mx)) nearest = i;
  // The new point goes before the nearest one by X, or after it when that one lies to the left.
  // Among X values 10, 19, 33 a click at 20 finds 19 and takes index 2; a click at 30 finds 33 and
  // takes index 2 as well.
  int at = FPts[nearest].X >= mx ? nearest : nearest + 1;
  std::copy_backward(FPts + at, FPts + FCurvPts, FPts + FCurvPts + 1);
  FPts[at] = {mx, my, mx, my};
  ++FCurvPts;
  Edited();
}

void TKvAKspline::AppendPoint() {
  if (FCurvPts >= kAKMaxPts - 1) return;
  const double mx = FMouseScaleX, my = FMouseScaleY;
  if (FConsecutive && mx < FPts[FCurvPts - 1].X) return RefuseBeep();
  FPts[FCurvPts++] = {mx, my, mx, my};
  Edited();
}

void TKvAKspline::DeletePoint(int Index) {
  if (Index < 0) return;
  // A refused deletion changes nothing, so the release reports no change either.
  if (FCurvPts <= 3) return RefuseBeep();
  std::copy(FPts + Index + 1, FPts + FCurvPts, FPts + Index);
  --FCurvPts;
  Edited();
}

void TKvAKspline::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  FDrag = -1;
  if (!InPlot(X, Y)) return;
  // The edits below read FMouseScaleX and FMouseScaleY, so the position must be taken first.
  CalcMeasPoints(X, Y, Shift);
  FMouseX = X;
  FMouseY = Y;
  if (Shift != TShiftState{ssLeft}) return;
  switch (FMouseFunct) {
    case mfDragPnt:
    case mfDirPnt:
      // The clip is set even when no point is picked, and MouseUp lifts it without asking.
      ClipMouse(true);
      FDragIndex = Pick(X, Y, FMouseFunct == mfDirPnt);
      if (FDragIndex >= 0) FDrag = 1;
      break;
    case mfEditPnt:
      EditPoint(Pick(X, Y, false));
      break;
    case mfInsPnt:
      InsertPoint();
      break;
    case mfAppPnt:
      AppendPoint();
      break;
    case mfDelPnt:
      DeletePoint(Pick(X, Y, false));
      break;
    default:
      break;
  }
}

void TKvAKspline::MouseMove(TShiftState Shift, int X, int Y) {
  if (!InPlot(X, Y) || (X == FMouseX && Y == FMouseY)) return;
  CalcMeasPoints(X, Y, Shift);
  FMouseX = X;
  FMouseY = Y;
  ShowPos();
  if (FDrag != 1) return;
  aXYCoo& p = FPts[FDragIndex];
  if (FMouseFunct == mfDragPnt) {
    if (BreaksOrder(FDragIndex, FMouseScaleX)) return RefuseBeep();
    // The direction point moves by the same distance to keep the tangent, and this must happen
    // while p.X still holds the old place: for a move from 10 to 12, a PX of 7 becomes 9.
    p.PX += FMouseScaleX - p.X;
    p.PY += FMouseScaleY - p.Y;
    p.X = FMouseScaleX;
    p.Y = FMouseScaleY;
    Edited();
  } else if (FMouseFunct == mfDirPnt) {
    p.PX = FMouseScaleX;
    p.PY = FMouseScaleY;
    Edited();
  }
}

void TKvAKspline::MouseUp(TMouseButton, TShiftState, int, int) {
  ClipMouse(false);
  FDrag = -1;
  if (!FChanged) return;
  // The flag gathers all moves of a drag into one OnChange, and it is cleared first so that the
  // handler finds no change pending.
  FChanged = false;
  if (OnChange) OnChange(this);
}

void RegisterAKspline() { RegisterClasses<TKvAKspline>(); }

// Form files find the class without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterAKspline(), true);

}  // namespace korvan
