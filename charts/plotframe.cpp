// TPlotFrame: axes and conversions, layout helpers, grid, scales, caption and the writers of
// the frame settings.
#include "charts/plotframe.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "charts/dispbase.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
constexpr int kDispFrame = 2;
constexpr TColor kDispFrameLight = 0xE6E6E6;
constexpr int kCaptBoxHeight = 18;
constexpr double kMarkerShare = 0.3;
constexpr double kPointerShare = 0.6;
constexpr double kLabelZero = 0.01;  // labels of smaller magnitude print as 0

// The order of the tests matters: NaN compares false with everything, so it must be caught first,
// and casting a double outside the range of int is undefined behaviour. Callers pass whole
// numbers, so the truncating cast loses nothing.
int Saturate(double V) {
  if (std::isnan(V)) return INT_MIN;
  if (V >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (V <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(V);
}

// Ties to even, as the default rounding mode rounds: adding and taking away 1.5 x 2^52 leaves
// the nearest integer of any smaller magnitude (much faster than a call of nearbyint).
double RoundHalfEven(double V) {
  // Doubles between 2^52 and 2^53 lie exactly 1 apart, so the sum itself does the rounding: 2.5
  // becomes 2 and 3.5 becomes 4. This needs the two operations to stay as written; a build that
  // lets the compiler reorder floating point would cancel them.
  constexpr double kShift = 6755399441055744.0;
  // Written as a negated "less than" so that NaN also leaves here unchanged.
  if (!(std::abs(V) < 4503599627370496.0)) return V;  // 2^52 and beyond: already whole
  return (V + kShift) - kShift;
}

// Rnd of a pixel offset: ties to even, the extreme integers for what an int cannot hold.
int RoundPixel(double Origin, double Offset) {
  // Offsets become infinite or NaN when an axis has no span to divide by. NaN fails the comparison
  // and ends at INT_MIN, which Near() later rejects like any far pixel.
  if (!std::isfinite(Offset)) return Offset > 0 ? INT_MAX : INT_MIN;
  // The offset is rounded before the origin is added, so a tie does not depend on where the
  // display lies: origin 3 with offset 2.5 gives 5, while rounding the sum 5.5 would give 6.
  return Saturate(Origin + RoundHalfEven(Offset));
}
}  // namespace

// ---- TPlotAxis --------------------------------------------------------------------------------

void TPlotAxis::UpdateLogs() {
  // ToPixel and FromPixel read these stored logarithms, not the bounds, so this must follow every
  // change of LogStart or LogEnd.
  LgStart = Log10(LogStart);
  LgEnd = Log10(LogEnd);
}

// Takes the linear range as the view. ViewSpan is stored beside the two ends and has to be set
// with them, because the conversions divide by it.
void TPlotAxis::ShowFull() {
  ViewStart = LinStart;
  ViewSpan = LinEnd - LinStart;
  ViewEnd = LinEnd;
}

// Maps a value to a pixel; Down turns the axis round so that larger values get smaller pixels.
// With a view of 0 to 10, Origin 20 and Span 200, the value 2.5 gives 20 + 50 = 70, and with Down
// 20 + 150 = 170.
int TPlotAxis::ToPixel(double Value, int Origin, int Span, bool Down) const {
  double q;
  if (NonLinear) {
    // Zero and negative values have no logarithm, so they are placed one decade below the low
    // bound. With bounds 1 and 1000 and a span of 300 that is 100 pixels outside the display.
    if (Value <= 0) Value = LogStart / 10;
    double lg = Log10(Value);
    q = (Down ? LgEnd - lg : lg - LgStart) * Span / (LgEnd - LgStart);
  } else {
    q = (Down ? ViewEnd - Value : Value - ViewStart) * Span / ViewSpan;
  }
  return RoundPixel(Origin, q);
}

// The inverse of ToPixel, up to the rounding to whole pixels: with the view 0 to 10, Origin 20 and
// Span 200, pixel 70 gives 2.5 again. Pixels outside the display are extrapolated, not clamped.
double TPlotAxis::FromPixel(int Pixel, int Origin, int Span, bool Down) const {
  // A display without width or height has one value only: the low end.
  if (Span == 0) return NonLinear ? LogStart : ViewStart;
  if (NonLinear) {
    // The cast comes before the division; in integers every pixel inside the span would give a
    // share of 0.
    double share = static_cast<double>(Down ? Origin + Span - Pixel : Pixel - Origin) / Span;
    return Exp10(LgStart + share * (LgEnd - LgStart));
  }
  if (Down) return ViewEnd - ViewSpan / Span * (Pixel - Origin);
  return ViewStart + ViewSpan / Span * (Pixel - Origin);
}

bool TPlotAxis::Drawable(double Value) const {
  // A linear axis refuses no value here; the callers that draw curves sort out distant points by
  // their pixel.
  if (!NonLinear) return true;
  return !(Value > LogEnd * 10000 || Value > ViewEnd * 10 || Value < ViewStart * 10);
}

// Stores a new low bound and tells whether it differs from the old one. With Check, an end that
// would no longer lie above the start is pushed up: a start of 12 against an end of 10 makes the
// end 13. The view is left alone; ResetView brings it up to date.
bool SetAxisLinStart(TPlotAxis& A, double Value, bool Check, bool Snap) {
  if (Check && Value >= A.LinEnd) A.LinEnd = Value + 1;
  if (Snap) Value = NextNonLinear(Value);
  if (Value == A.LinStart) return false;
  A.LinStart = Value;
  return true;
}

// Mirror of SetAxisLinStart: an end of 0 against a start of 5 moves the start to -1.
bool SetAxisLinEnd(TPlotAxis& A, double Value, bool Check, bool Snap) {
  if (Check && Value <= A.LinStart) A.LinStart = Value - 1;
  if (Snap) Value = NextNonLinear(Value);
  if (Value == A.LinEnd) return false;
  A.LinEnd = Value;
  return true;
}

namespace {
// Negative bounds become 0.001 (0 itself stays and snaps to the lowest decade).
double LogBound(double Value) { return NextNonLinear(Value < 0 ? 0.001 : Value); }
}  // namespace

// Here the value is snapped before the check, so a pushed end lies exactly three decades above the
// start as stored: a start of 100 against an end of 10 gives an end of 100000. UpdateLogs
// recomputes both logarithms because both bounds may have moved.
bool SetAxisLogStart(TPlotAxis& A, double Value, bool Check) {
  Value = LogBound(Value);
  if (Check && Value >= A.LogEnd) A.LogEnd = Value * 1000;
  if (Value == A.LogStart) return false;
  A.LogStart = Value;
  A.UpdateLogs();
  return true;
}

// Mirror of SetAxisLogStart: the start is pushed to three decades below the new end, which keeps
// it above zero as the logarithm needs.
bool SetAxisLogEnd(TPlotAxis& A, double Value, bool Check) {
  Value = LogBound(Value);
  if (Check && Value <= A.LogStart) A.LogStart = Value / 1000;
  if (Value == A.LogEnd) return false;
  A.LogEnd = Value;
  A.UpdateLogs();
  return true;
}

// ---- TPlotFrame -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TPlotFrame) {}

TPlotFrame::TPlotFrame(TComponent* AOwner) : TRahmen(AOwner) {
  FAxisX.UnitName = "Volt";
  FAxisY.UnitName = "Amp";
}

TPlotFrame::~TPlotFrame() = default;

// ---- writers of the axes shown ------------------------------------------------------------------

void TPlotFrame::SetNonLinearX(bool Value) {
  // Before the first layout the setting is merely stored, since the first paint resets the view
  // anyway. Afterwards ParamChange also returns a zoomed plot to the full view.
  if (Value == FAxisX.NonLinear) return;
  FAxisX.NonLinear = Value;
  if (FLaidOut) ParamChange();
}

void TPlotFrame::SetNonLinearY(bool Value) {
  if (Value == FAxisY.NonLinear) return;
  FAxisY.NonLinear = Value;
  if (FLaidOut) ParamChange();
}

// Repaints when the changed bound belongs to the kind of scale the axis shows. A linear bound
// written while the axis is logarithmic is kept for later without a repaint. The callers store the
// bound while evaluating the arguments, so it is stored whatever is decided here.
void TPlotFrame::RangeChanged(const TPlotAxis& A, bool Changed, bool Logarithmic) {
  if (Changed && FLaidOut && A.NonLinear == Logarithmic) ParamChange();
}

void TPlotFrame::SetLinStartX(double Value) {
  // While Reading() holds, the opposite bound is not pushed. With an end of 10, reading start 20
  // and then end 30 stores just those two values, in whichever order they come.
  RangeChanged(FAxisX, SetAxisLinStart(FAxisX, Value, !Reading(), FAxisX.NonLinear), false);
}
void TPlotFrame::SetLinEndX(double Value) {
  RangeChanged(FAxisX, SetAxisLinEnd(FAxisX, Value, !Reading(), FAxisX.NonLinear), false);
}
void TPlotFrame::SetLinStartY(double Value) {
  RangeChanged(FAxisY, SetAxisLinStart(FAxisY, Value, !Reading(), FAxisY.NonLinear), false);
}
void TPlotFrame::SetLinEndY(double Value) {
  RangeChanged(FAxisY, SetAxisLinEnd(FAxisY, Value, !Reading(), FAxisY.NonLinear), false);
}
void TPlotFrame::SetLogStartX(double Value) {
  // No snap flag is passed, unlike for the linear bounds: LogBound snaps every logarithmic bound.
  RangeChanged(FAxisX, SetAxisLogStart(FAxisX, Value, !Reading()), true);
}
void TPlotFrame::SetLogEndX(double Value) {
  RangeChanged(FAxisX, SetAxisLogEnd(FAxisX, Value, !Reading()), true);
}
void TPlotFrame::SetLogStartY(double Value) {
  RangeChanged(FAxisY, SetAxisLogStart(FAxisY, Value, !Reading()), true);
}
void TPlotFrame::SetLogEndY(double Value) {
  RangeChanged(FAxisY, SetAxisLogEnd(FAxisY, Value, !Reading()), true);
}

void TPlotFrame::SetScalaPartX(int Value) {
  // The lower limit of 1 matters because the scales and the grid divide by ScalaPart.
  SetAndInvalidate(FAxisX.ScalaPart, std::clamp(Value, 1, kPlotMaxScalaPart));
}

void TPlotFrame::SetScalaPartY(int Value) {
  SetAndInvalidate(FAxisY.ScalaPart, std::clamp(Value, 1, kPlotMaxScalaPart));
}

void TPlotFrame::SetScalaDigsY(int Value) {
  // 0 is a valid setting: DrawScaleY then uses three digits and the extra decimal for halves.
  Value = std::clamp(Value, 0, kPlotMaxScalaDigs);
  if (Value == FScalaDigsY) return;
  FScalaDigsY = Value;
  ParamChange();
}

void TPlotFrame::SetUnitNameX(const string32& Value) { SetAndInvalidate(FAxisX.UnitName, Value); }
void TPlotFrame::SetUnitNameY(const string32& Value) { SetAndInvalidate(FAxisY.UnitName, Value); }
void TPlotFrame::SetUnitColX(TColor Value) { SetAndInvalidate(FAxisX.UnitCol, Value); }
void TPlotFrame::SetUnitColY(TColor Value) { SetAndInvalidate(FAxisY.UnitCol, Value); }

void TPlotFrame::SetColZeroLine(TColor Value) {
  if (Value == FZeroLineCol) return;
  FZeroLineCol = Value;
  // The zero line lies inside the display, so the scales and the caption need no repaint.
  DispRefresh();
}

// ---- writers of the frame settings --------------------------------------------------------------

void TPlotFrame::SetCaption(const string32& Value) {
  // Redraws the caption box alone; before the first layout the text is stored and drawn when
  // LayoutPlot gets to it.
  FCaption = Value;
  DrawTextCapt();
}

void TPlotFrame::SetCaptBackCol(TColor Value) {
  if (Value == FCaptBackCol) return;
  FCaptBackCol = Value;
  DrawTextCapt();
}

void TPlotFrame::SetCaptionCol(TColor Value) {
  if (Value == FCaptionCol) return;
  FCaptionCol = Value;
  DrawTextCapt();
}

void TPlotFrame::SetColDisplay(TColor Value) {
  if (Value == FColDisplay) return;
  FColDisplay = Value;
  DispRefresh();
}

void TPlotFrame::SetColGrid(TColor Value) {
  if (Value == FColGrid) return;
  FColGrid = Value;
  DispRefresh();
}

void TPlotFrame::SetPositionShow(bool Value) {
  if (Value == FPositionShow) return;
  FPositionShow = Value;
  ShowPos();
}

void TPlotFrame::StyleChanged(TObject*) { Invalidate(); }

// ---- view ---------------------------------------------------------------------------------------

void TPlotFrame::ResetView() {
  // ShowFull has to run before the rest, because the zoom window and the cross positions are
  // derived from the view. The zoom window starts equal to the full view, so leaving the full view
  // without a chosen band changes nothing.
  FZoomFull = true;
  FAxisX.ShowFull();
  FAxisY.ShowFull();
  FAxisX.UpdateLogs();
  FAxisY.UpdateLogs();
  FZoomX1 = FAxisX.ViewStart;
  FZoomX2 = FAxisX.ViewEnd;
  FZoomYTop = FAxisY.ViewEnd;
  FZoomYBottom = FAxisY.ViewStart;
  // The band starts one pixel inside the display on each side.
  FBandX0 = FDispRect.Left + 1;
  FBandX1 = FDispRect.Right - 1;
  FBandY0 = FDispRect.Top + 1;
  FBandY1 = FDispRect.Bottom - 1;
  // The share is taken of the values, not of the decades: the marker at 0.3 stands at 3 on a
  // linear axis from 0 to 10, but at 1 + 0.3 x 999 = 300.7 on a logarithmic one from 1 to 1000.
  auto at = [](const TPlotAxis& a, double share) {
    return a.NonLinear ? a.LogStart + share * (a.LogEnd - a.LogStart)
                       : a.ViewStart + share * a.ViewSpan;
  };
  FMarkerPosX = at(FAxisX, kMarkerShare);
  FPointerPosX = at(FAxisX, kPointerShare);
  FMarkerPosY = at(FAxisY, kMarkerShare);
  FPointerPosY = at(FAxisY, kPointerShare);
}

// The paint is left out until the plot has been laid out. PaintPlotWithReadouts relies on this: it
// calls ParamChange during the first paint to set up the view, without starting another paint.
void TPlotFrame::ParamChange() {
  ResetView();
  if (FLaidOut) Paint();
}

// Carries the chosen window into the axes, or the full range while FZoomFull is set. It draws
// nothing; the caller refreshes afterwards.
void TPlotFrame::ApplyView() {
  if (FZoomFull) {
    FAxisX.ShowFull();
    FAxisY.ShowFull();
    return;
  }
  FAxisX.ViewStart = FZoomX1;
  FAxisX.ViewEnd = FZoomX2;
  FAxisX.ViewSpan = FZoomX2 - FZoomX1;
  // The top of the window holds the larger value, so it becomes the end of the Y axis and the span
  // stays positive.
  FAxisY.ViewEnd = FZoomYTop;
  FAxisY.ViewStart = FZoomYBottom;
  FAxisY.ViewSpan = FZoomYTop - FZoomYBottom;
}

// ---- conversions --------------------------------------------------------------------------------

void TPlotFrame::ScalePnt(double X, double Y, int& PX, int& PY) const {
  // Y runs down: the largest value lies at FDispTop, as pixel rows count from the top.
  PX = FAxisX.ToPixel(X, FDispLeft, FDispWidth, false);
  PY = FAxisY.ToPixel(Y, FDispTop, FDispHeight, true);
}

void TPlotFrame::PointToScale(int PX, int PY, double& X, double& Y) const {
  X = FAxisX.FromPixel(PX, FDispLeft, FDispWidth, false);
  Y = FAxisY.FromPixel(PY, FDispTop, FDispHeight, true);
}

bool TPlotFrame::CheckCoos(const xyCoo& P) const {
  return FAxisY.Drawable(P.y) && FAxisX.Drawable(P.x);
}

// ---- layout and caption -------------------------------------------------------------------------

void TPlotFrame::PaintPlotWithReadouts() {
  // LayoutPlot must run before the imprint, the readout boxes and the scales, because it sets the
  // rectangles they are placed by. The scales come after the font and FUnitTextY have been set, as
  // they use both.
  constexpr int kReadoutBoxes = 5;  // the strip is divided in fifths, four of them boxes
  constexpr int kReadoutFontShare = 26;
  TRahmen::Paint();
  // Happens at the first paint only, so later paints keep the zoom and the cross positions.
  if (!FLaidOut) ParamChange();
  LayoutPlot(GraphScaleSize(Height()) + 2, 0, GraphStripSize(Height()));
  TCanvas* c = Canvas();
  DrawGraphImprint(c, FHeadRect.Right, FInnerRect.Top);
  const TRect& in = FInnerRect;
  TFont* font = c->Font();
  font->SetSize((FStripRect.Bottom - FStripRect.Top) * kReadoutFontShare / 100);
  // The unit text stands 1.3 font heights above the bottom. Height may be negative, as fonts given
  // by character height are, hence the absolute value: -10 gives 13 pixels.
  FUnitTextY = in.Bottom - std::abs(font->Height() * 13 / 10);
  // With an inner width of 500 each box is 100 wide, and they start at 0, 101, 202 and 303. The
  // last fifth stays free for the unit of the X axis, which DrawScaleX writes at the right end of
  // this row.
  int w = (in.Right - in.Left) / kReadoutBoxes;
  int left = in.Left;
  for (TRect* box : {&FReadoutXAbs, &FReadoutYAbs, &FReadoutXRel, &FReadoutYRel}) {
    *box = Rect(left, FUnitTextY - 2, left + w, in.Bottom - 1);
    left += w + 1;
  }
  DrawScala();
  DispRefresh();
  ShowPos();
  if (OnRepaint) OnRepaint(this);
}

void TPlotFrame::LayoutPlot(int ScaleWidth, int RightGap, int StripHeight) {
  // Divides the inner rectangle: the scale on the left over the full height, and beside it head,
  // display and strip from top to bottom. With an inner rectangle of 400 x 300, ScaleWidth 40, no
  // gap and StripHeight 50, the display runs from 40 to 397 and ends at 250.
  const TRect& in = FInnerRect;
  int left = in.Left + ScaleWidth;
  int right = in.Right - RightGap - 3;
  FScaleRect = Rect(in.Left, in.Top, left, in.Bottom);
  FHeadRect = Rect(left, in.Top, right, in.Top + kGraphHeadHeight);
  FDispRect = Rect(left, in.Top + kGraphHeadHeight, right, in.Bottom - StripHeight);
  FStripRect = Rect(left, in.Bottom - StripHeight, right, in.Bottom);
  FTickLen = GraphScaleSize(Height()) / 4;

  TCanvas* c = Canvas();
  c->SetFont(Font());
  c->Brush()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  Frame3D(c, FDispRect, clBtnShadow, kDispFrameLight, kDispFrame);
  FDispLeft = FDispRect.Left;
  FDispTop = FDispRect.Top;
  // One less than the rectangle, so that the high end of the X axis falls on column Right - 1, the
  // last one PtInRect accepts.
  FDispWidth = FDispRect.Right - FDispRect.Left - 1;
  FDispHeight = FDispRect.Bottom - FDispRect.Top;
  // Must be set before DrawTextCapt below, which does nothing until the plot is laid out.
  FLaidOut = true;
  // PaintPlotWithReadouts takes its font size from the strip height after these 2 pixels are gone.
  FStripRect.Top += 2;

  // The caption takes the middle third: with a head 300 wide the box reaches from 100 to 200,
  // counted from the left of the display.
  int third = (FHeadRect.Right - FHeadRect.Left) / 3;
  FCaptBox = Rect(FDispRect.Left + third, in.Top + 1, FDispRect.Left + 2 * third,
                  in.Top + 1 + kCaptBoxHeight);
  Frame3D(c, FCaptBox, clBtnShadow, clBtnHighlight, 1);
  DrawTextCapt();
  FCaptBox.Left += 1;
  FCaptBox.Top += 1;
}

void TPlotFrame::DrawTextCapt() {
  // The caption writers may run before the first paint, when there is no box to draw into yet.
  if (!FLaidOut) return;
  DrawGraphCaption(Canvas(), FCaptBox, FCaption.str(), FCaptBackCol, FCaptionCol);
}

// ---- display area -------------------------------------------------------------------------------

int TPlotFrame::LogSubLines(bool XAxis) const {
  int p = XAxis ? FAxisX.ScalaPart : FAxisY.ScalaPart;
  // A single part means an undivided decade and gives no lines; otherwise p lines are drawn after
  // each decade line.
  return p > 1 ? p : 0;
}

// Draws the lines of one axis with the pen DispRefresh has set. The zero line changes that pen, so
// it is put back before the other axis is drawn.
void TPlotFrame::DrawGrid(const TPlotAxis& A, bool XAxis) {
  TCanvas* c = Canvas();
  const TRect& d = FDispRect;
  auto line = [&](int at) {
    if (XAxis) {
      c->MoveTo(at, d.Bottom);
      c->LineTo(at, d.Top);
    } else {
      c->MoveTo(d.Left, at);
      c->LineTo(d.Right, at);
    }
  };
  int span = XAxis ? FDispWidth : FDispHeight;
  int origin = XAxis ? FDispLeft : FDispTop;
  if (A.NonLinear) {
    // The number of whole decades: bounds 1 and 1000 give 3. With 0 the loop does not run, so the
    // division by n in the lambda is never reached.
    int n = static_cast<int>(Round(A.LgEnd - A.LgStart));
    int p = LogSubLines(XAxis);
    // The decades divide the area by their rounded count; the writers keep the bounds at
    // powers of ten, so the conversions agree.
    auto at = [&](double v) {
      double lg = Log10(v);
      return RoundPixel(origin, (XAxis ? std::abs(lg - A.LgStart) : A.LgEnd - lg) * span / n);
    };
    double v = A.LogStart;
    for (int k = 0; k < n; ++k, v *= 10) {
      line(XAxis ? at(v) : RoundPixel(origin, std::abs(Log10(v) - A.LgEnd) * span / n));
      // Two ways to divide a decade. With FDecadeParts and 10 parts the lines stand at 1, 2 ... 9
      // times the decade start, with 5 parts at 2, 4, 6 and 8. Otherwise p = 4 gives 4, 6, 8 and
      // 10, the last falling on the next decade. The inner k hides the decade counter.
      if (FDecadeParts)
        for (int k = 1; k < A.ScalaPart; ++k) line(at(v * k * 10 / A.ScalaPart));
      else
        for (int o = 2; p > 0 && o <= p + 1; ++o) line(at(v * o * 10 / (p + 1)));
    }
    return;
  }
  int p = A.ScalaPart;
  // Lines are drawn between the parts, not on the edges. Multiplying before dividing keeps each
  // line within a pixel of its place, where adding up a rounded step would drift.
  for (int k = 1; k < p; ++k) line((XAxis ? d.Left : d.Top) + span * k / p);
  int zx, zy;
  // One coordinate is used and the other ignored, so it does not matter that the other axis may be
  // logarithmic, where 0 lies off the display.
  ScalePnt(0, 0, zx, zy);
  int z = XAxis ? zx : zy;
  int lo = XAxis ? d.Left : d.Top;
  int hi = XAxis ? d.Right : d.Bottom;
  // Drawn strictly inside the display: a range that begins or ends at 0 gets no zero line on its
  // edge.
  if (lo < z && z < hi) {
    TPen* pen = c->Pen();
    pen->SetColor(FZeroLineCol);
    pen->SetStyle(FZeroLineStyl);
    line(z);
    pen->SetColor(FColGrid);
    pen->SetStyle(psSolid);
  }
}

// Repaints the display from the bottom layer up: fill, grid, traces, zoom band, then the two
// crosses. The fill wipes everything, so each later layer has to be drawn again in this order.
void TPlotFrame::DispRefresh() {
  if (!FLaidOut) return;
  TCanvas* c = Canvas();
  TPen* pen = c->Pen();
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  pen->SetStyle(psSolid);
  pen->SetColor(FColGrid);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColDisplay);
  c->FillRect(FDispRect);
  DrawGrid(FAxisX, true);
  DrawGrid(FAxisY, false);
  DrawTraces();
  TracesDrawn();
  // The fill erased an outlined band; it stands again while the full view is shown.
  if (FZoomLight && FZoomFull) DrawBand();
  // The fill has erased the old cross lines, so their remembered places are dropped before the
  // crosses are drawn anew; the same goes for the marker below.
  FPtrLineX = FPtrLineY = -1;
  DrawPointer();
  FMrkLineX = FMrkLineY = -1;
  DrawMarker();
  if (onRefresh) onRefresh(this);
}

// ---- scales -------------------------------------------------------------------------------------

std::string TPlotFrame::LinearLabel(double Value, bool YRule, int Precision) const {
  // Stepping through a range can leave a tiny remainder where 0 is meant; it would print as a
  // small number or with a minus sign.
  if (std::abs(Value) < kLabelZero) Value = 0;
  int d = CheckDecimal(Value);
  double m = std::abs(Value);
  // A label such as 12.5 would lose its half without decimals, so a value between 10 and 100 whose
  // fraction is near one half gets one.
  if (YRule && d == 0 && m > 10 && m < 100 && Frac(m) > 0.4 && Frac(m) < 0.6) d = 1;
  std::string s = FloatToStrF(Value, ffFixed, Precision, d);
  // Trailing zeros go, but one digit stays after the separator: "2.50" becomes "2.5" and "3.00"
  // becomes "3.0".
  if (d > 1) {
    char sep = FormatSettings().DecimalSeparator;
    while (s.size() >= 2 && s.back() == '0' && s[s.size() - 2] != sep) s.pop_back();
  }
  return s;
}

// The unit text of an axis, and the factor its linear labels are multiplied by: the prefix
// that suits the range stands before the unit while UnitAuto is set.
std::string TPlotFrame::UnitText(const TPlotAxis& A, double& Factor) const {
  Factor = 1;
  const std::string& unit = A.UnitName.str();
  // Logarithmic labels are written from the value itself by LogValText, so the factor stays 1.
  if (A.NonLinear) return unit;
  std::string prefixed = FormatBasis(A.ViewStart, A.ViewEnd, Factor, unit);
  return A.UnitAuto ? prefixed : unit;
}

// In the axis's unit colour and bold; the labels after it are black and plain.
void TPlotFrame::WriteUnit(const TPlotAxis& A, int X, int Y, const std::string& Text) {
  TFont* font = Canvas()->Font();
  font->SetColor(A.UnitCol);
  font->SetStyle({fsBold});
  Canvas()->TextOut(X, Y, Text);
  font->SetStyle({});
  font->SetColor(clBlack);
}

void TPlotFrame::DrawScaleX() {
  TCanvas* c = Canvas();
  const TPlotAxis& a = FAxisX;
  const TRect& d = FDispRect;
  int yL = d.Bottom + FTickLen;
  double factor = 1;
  std::string unit = UnitText(a, factor);
  if (FChannelScales)
    WriteUnit(a, d.Right + 10, yL, unit);
  else
    WriteUnit(a, d.Right - c->TextWidth(unit), FUnitTextY, unit);
  auto tick = [&](int px) {
    c->MoveTo(px, yL);
    c->LineTo(px, d.Bottom);
  };
  if (a.NonLinear) {
    int n = static_cast<int>(Round(a.LgEnd - a.LgStart));
    // Half the width of a sample label of three characters, used to centre the decade labels on
    // their ticks.
    int hw = c->TextWidth("103") / 2;
    double v = a.LogStart;
    for (int k = 0; k <= n; ++k, v *= 10) {
      int px = RoundPixel(FDispLeft, std::abs(Log10(v) - a.LgStart) * FDispWidth / (a.LgEnd - a.LgStart));
      tick(px);
      // The last label is moved left by its full width, so that it ends at its tick instead of
      // running past the display.
      LogValText(v, k == n ? px - 2 * hw : px - hw - 1, yL, c);
    }
    return;
  }
  int p = a.ScalaPart;
  double step = a.ViewSpan / p;
  // p parts need p + 1 labels: a view of 0 to 10 in 4 parts gives 0, 2.5, 5, 7.5 and 10. The ticks
  // use the same integer division as the grid and so meet its lines.
  for (int k = 0; k <= p; ++k) {
    int px = d.Left + FDispWidth * k / p;
    tick(px);
    std::string s = LinearLabel((a.ViewStart + k * step) * factor, FChannelScales, 3);
    int w = c->TextWidth(s);
    // Labels are centred on their tick except the last, which ends 4 pixels to the right of the
    // display whatever its width.
    c->TextOut(k == p ? d.Right + 4 - w : px - w / 2, yL, s);
  }
}

void TPlotFrame::DrawScaleY() {
  TCanvas* c = Canvas();
  TFont* font = c->Font();
  const TPlotAxis& a = FAxisY;
  const TRect& d = FDispRect;
  double factor = 1;
  WriteUnit(a, 10, d.Top - 3 * FTickLen, UnitText(a, factor));
  // Half a text line, taken off each row to centre the label on its tick.
  int hh = std::abs(font->Height()) / 2 + 2;
  auto tick = [&](int py) {
    c->MoveTo(d.Left - FTickLen, py);
    c->LineTo(d.Left, py);
  };
  if (a.NonLinear) {
    int n = static_cast<int>(Round(a.LgEnd - a.LgStart));
    int w3 = c->TextWidth("103");
    double v = a.LogStart;
    for (int k = 0; k <= n; ++k, v *= 10) {
      int py = RoundPixel(FDispTop, std::abs(Log10(v) - a.LgEnd) * FDispHeight / (a.LgEnd - a.LgStart));
      tick(py);
      LogValText(v, d.Left - FTickLen - w3 - 1, py - hh, c);
    }
    return;
  }
  int p = a.ScalaPart;
  double step = a.ViewSpan / p;
  for (int k = 0; k <= p; ++k) {
    int py = d.Top + FDispHeight * k / p;
    tick(py);
    // Rows count from the top, so the labels start at ViewEnd and go down by one step each. A set
    // FScalaDigsY replaces the three digits and turns off the extra decimal for halves.
    std::string s = LinearLabel((a.ViewEnd - k * step) * factor, FScalaDigsY == 0,
                                FScalaDigsY == 0 ? 3 : FScalaDigsY);
    c->TextOut(d.Left - FTickLen - 2 - c->TextWidth(s), py - hh, s);
  }
}

void TPlotFrame::DrawScala() {
  if (!FLaidOut) return;
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FColBgnd);
  c->Brush()->SetStyle(bsSolid);
  TPen* pen = c->Pen();
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  pen->SetStyle(psSolid);
  pen->SetColor(clBlack);
  DrawScaleX();
  DrawScaleY();
  // With channel scales there are no readout boxes to frame.
  if (FChannelScales) return;
  for (TRect* box : {&FReadoutXAbs, &FReadoutYAbs, &FReadoutXRel, &FReadoutYRel})
    Frame3D(c, *box, clBtnShadow, clBtnHighlight, 1);
}

// ---- curves -------------------------------------------------------------------------------------

namespace {
// Points mapped beyond this are dropped: the canvas walks every pixel of a line.
constexpr int kFarPixel = 32000;
// Also rejects the extreme integers that RoundPixel returns for values that overflow or are not
// numbers.
bool Near(int P) { return P >= -kFarPixel && P <= kFarPixel; }
// A kept pixel off the display: beyond kFarPixel, so never near.
constexpr int kFarPixel16 = -32768;
int Sign(int V) { return (V > 0) - (V < 0); }
// B -> C goes on from A -> B along the same column or row, the same way.
bool Continues(TPoint A, TPoint B, TPoint C) {
  // The direction must agree too: from (5,0) over (5,3) to (5,9) one segment will do, but after
  // (5,0) to (5,9) a way back to (5,3) is not a continuation, and replacing the end would shorten
  // the line.
  if (A.x == B.x && B.x == C.x) return Sign(B.y - A.y) == Sign(C.y - B.y);
  if (A.y == B.y && B.y == C.y) return Sign(B.x - A.x) == Sign(C.x - B.x);
  return false;
}
}  // namespace

void TPlotFrame::DrawCurvePoint(const TPlotAxis& AX, const TPlotAxis& AY, const xyCoo* Points,
                                int Index, TColor Color, bool Joined, bool Clip) {
  // Draws one point, or with Joined the segment from its predecessor, which the first point does
  // not have. Each call converts its points afresh and keeps nothing.
  if (!FLaidOut || (Joined && Index < 1)) return;
  const xyCoo& p = Points[Index];
  if (!AY.Drawable(p.y) || !AX.Drawable(p.x)) return;
  int px = AX.ToPixel(p.x, FDispLeft, FDispWidth, false);
  int py = AY.ToPixel(p.y, FDispTop, FDispHeight, true);
  if (!Near(px) || !Near(py)) return;
  int qx = 0, qy = 0;
  if (Joined) {
    // The predecessor has to lie near, but Drawable is not asked of it; ExtendChain follows the
    // same rule, so both ways draw the same segments.
    qx = AX.ToPixel(Points[Index - 1].x, FDispLeft, FDispWidth, false);
    qy = AY.ToPixel(Points[Index - 1].y, FDispTop, FDispHeight, true);
    // A line of no length draws nothing (its end point is left out).
    if (!Near(qx) || !Near(qy) || (qx == px && qy == py)) return;
  } else if (!PtInRect(FDispRect, TPoint{px, py})) {
    return;
  }
  TCanvas* c = Canvas();
  // DrawCurve passes false here because it has set the clip for the whole curve; removing the
  // region after the first point would leave the others unclipped.
  if (Clip) c->SetClipRect(FDispRect);
  if (Joined) {
    TPen* pen = c->Pen();
    pen->SetColor(Color);
    pen->SetMode(pmCopy);
    pen->SetWidth(1);
    pen->SetStyle(psSolid);
    c->MoveTo(qx, qy);
    c->LineTo(px, py);
  } else {
    c->SetPixels(px, py, Color);
  }
  if (Clip) c->SelectClipRgn(nullptr);
}

namespace {
// ToPixel of both coordinates of a point for the many points of a refresh. A linear axis
// multiplies where ToPixel divides; the two can differ in the last bit only, so where a result
// lies next to a half (or far off, or is not a number) ToPixel decides.
class TPointMap {
 public:
  // Prepares factors that replace the division for each point. Measuring Y from ViewEnd with a
  // negative factor gives ToPixel's downward direction: for a view of 0 to 10 and a height of 200,
  // the value 2.5 becomes -7.5 x -20 = 150. The axes are held by reference and must outlive the
  // map.
  TPointMap(const TPlotAxis& AX, const TPlotAxis& AY, int X0, int W, int Y0, int H)
      : FAX(AX), FAY(AY), FX0(X0), FW(W), FY0(Y0), FH(H) {
    FFromX = AX.ViewStart;
    FFromY = AY.ViewEnd;
    FScaleX = W / AX.ViewSpan;
    FScaleY = -H / AY.ViewSpan;
  }
  void operator()(const xyCoo& P, int& PX, int& PY) const {
    constexpr double kFar = 1e6;
    // A last-bit difference matters only where it could tip the rounding. 12.3 lies 0.3 from its
    // rounded 12 and is accepted; 12.5000001 lies 0.4999999 from 13 and goes to ToPixel.
    constexpr double kNearHalf = 0.5 - 1e-6;
    constexpr double kShift = 6755399441055744.0;  // 1.5 x 2^52: rounds ties to even
    // Without SSE2 both stay 0, and ToPixel converts every coordinate.
    int okX = 0, okY = 0;
#if defined(__SSE2__)
    // _mm_set_pd takes the high half first, so x sits in the low half and y in the high one
    // throughout.
    __m128d q = _mm_mul_pd(_mm_sub_pd(_mm_set_pd(P.y, P.x), _mm_set_pd(FFromY, FFromX)),
                           _mm_set_pd(FScaleY, FScaleX));
    __m128d r = _mm_sub_pd(_mm_add_pd(q, _mm_set1_pd(kShift)), _mm_set1_pd(kShift));
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    // Comparisons with NaN are false, so such a coordinate is marked as not settled here.
    __m128d ok = _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(q, magnitude), _mm_set1_pd(kFar)),
                            _mm_cmplt_pd(_mm_and_pd(_mm_sub_pd(q, r), magnitude),
                                         _mm_set1_pd(kNearHalf)));
    // Unsettled halves are zeroed first, so the conversion never meets a value outside the range
    // of int.
    __m128i whole = _mm_cvttpd_epi32(_mm_and_pd(r, ok));
    int mask = _mm_movemask_pd(ok);
    // Bit 0 stands for x and bit 1 for y; okY is therefore 2 when set and is tested for zero only.
    okX = mask & 1;
    okY = mask & 2;
    PX = FX0 + _mm_cvtsi128_si32(whole);
    PY = FY0 + _mm_cvtsi128_si32(_mm_srli_si128(whole, 4));
#endif
    // Each coordinate falls back by itself. A logarithmic axis always does, since the factors
    // above are linear.
    if (!okX || FAX.NonLinear) PX = FAX.ToPixel(P.x, FX0, FW, false);
    if (!okY || FAY.NonLinear) PY = FAY.ToPixel(P.y, FY0, FH, true);
  }

 private:
  const TPlotAxis& FAX;
  const TPlotAxis& FAY;
  int FX0, FW, FY0, FH;
  double FFromX, FFromY, FScaleX, FScaleY;
};
}  // namespace

namespace {
// Takes points Chain.Done .. Count - 1 into the chain's polylines. A segment is drawn when both
// its ends lie near the display and its end point may be drawn; one of no length draws
// nothing.
template <class PixelOf, class DrawableOf>
void ExtendChain(TCurveChain& Chain, int Count, PixelOf Pixel, DrawableOf Drawable) {
  // The chain keeps the pixel of the last point taken, so a later call with a larger Count goes on
  // from there without touching earlier points.
  int i = Chain.Done;
  if (i >= Count) return;
  if (i == 0) {
    // The first point has no segment; it just supplies the start of the next one.
    Pixel(0, Chain.QX, Chain.QY);
    Chain.QNear = Near(Chain.QX) && Near(Chain.QY);
    i = 1;
  }
  int qx = Chain.QX, qy = Chain.QY;
  bool qNear = Chain.QNear;
  std::vector<TPoint>* line = Chain.Lines.empty() ? nullptr : &Chain.Lines.back();
  for (; i < Count; ++i) {
    int px, py;
    Pixel(i, px, py);
    if (px == qx && py == qy) continue;
    bool pNear = Near(px) && Near(py);
    // Must be worked out before qNear takes over the state of the new point, as it needs the
    // nearness of both ends.
    bool drawn = pNear && qNear && Drawable(i);
    qNear = pNear;
    if (drawn) {
      TPoint p{px, py};
      // A dropped segment leaves a gap, so the line no longer ends at the start of this segment
      // and a new one begins. Pixels (0,0), (1,5), a far one, (3,2), (4,4) give two polylines of
      // two points each.
      if (!line || line->back() != TPoint{qx, qy}) {
        line = &Chain.Lines.emplace_back();
        line->push_back({qx, qy});
        line->push_back(p);
      } else if (std::size_t n = line->size(); n >= 2 && Continues((*line)[n - 2], (*line)[n - 1], p)) {
        line->back() = p;  // along a column or row in the same direction: one segment
      } else {
        line->push_back(p);
      }
    }
    qx = px;
    qy = py;
  }
  // Saved even when the last segments were dropped, so that the next call sees the same
  // predecessor as a single pass would.
  Chain.QX = qx;
  Chain.QY = qy;
  Chain.QNear = qNear;
  Chain.Done = Count;
}
}  // namespace

// Draws a whole curve clipped to the display. When Pixels is given and both axes are linear,
// converted pixels and finished polylines are kept between calls, so a growing curve costs work
// for its new points alone. Points already converted are not read again; whoever changes them has
// to lower FValid.
void TPlotFrame::DrawCurve(const TPlotAxis& AX, const TPlotAxis& AY, const xyCoo* Points,
                           int Count, TColor Color, bool Joined, TCurvePixels* Pixels) {
  if (!FLaidOut || Count <= 0) return;
  TCanvas* c = Canvas();
  c->SetClipRect(FDispRect);
  if (!Joined) {
    for (int i = 0; i < Count; ++i) DrawCurvePoint(AX, AY, Points, i, Color, false, false);
    c->SelectClipRgn(nullptr);
    return;
  }
  TPen* pen = c->Pen();
  pen->SetColor(Color);
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  pen->SetStyle(psSolid);
  // The same segments as point by point, gathered into polylines.
  const TPointMap map(AX, AY, FDispLeft, FDispWidth, FDispTop, FDispHeight);
  const bool logarithmic = AX.NonLinear || AY.NonLinear;
  TCurveChain* chain = &FScratch;
  if (Pixels && !logarithmic) {
    // On linear axes every point may be drawn; its pixel alone decides, and it can be kept.
    TCurvePixels::TKey key{{AX.ViewStart, AX.ViewSpan, AX.ViewEnd, 0},
                  {AY.ViewStart, AY.ViewSpan, AY.ViewEnd, 0},
                  {FDispLeft, FDispWidth, FDispTop, FDispHeight}};
    // The kept pixels hold for one view and one display rectangle; if either changes, all points
    // are converted again.
    if (!(key == Pixels->FKey)) {
      Pixels->FKey = key;
      Pixels->FValid = 0;
    }
    // The polylines contain points whose pixels are no longer valid, so they are built anew from
    // the first point.
    if (Pixels->FValid < Pixels->FChain.Done) Pixels->FChain.Clear();
    if (Pixels->FXY.size() < 2 * static_cast<std::size_t>(Count)) Pixels->FXY.resize(2 * Count);
    std::int16_t* xy = Pixels->FXY.data();
    for (int i = Pixels->FValid; i < Count; ++i) {
      int px, py;
      map(Points[i], px, py);
      bool near = Near(px) && Near(py);
      // Near pixels lie within 32000 either way and fit 16 bits. Others are stored as kFarPixel16,
      // since cutting them to 16 bits could bring them back onto the display; ExtendChain then
      // drops their segments.
      xy[2 * i] = static_cast<std::int16_t>(near ? px : kFarPixel16);
      xy[2 * i + 1] = static_cast<std::int16_t>(near ? py : kFarPixel16);
    }
    Pixels->FValid = Count;
    chain = &Pixels->FChain;
    ExtendChain(*chain, Count, [xy](int i, int& x, int& y) {
      x = xy[2 * i];
      y = xy[2 * i + 1];
    }, [](int) { return true; });
  } else {
    // On logarithmic axes drawing also depends on the values, which the kept pixels do not hold,
    // so the chain is built for this call alone.
    FScratch.Clear();
    ExtendChain(FScratch, Count, [&](int i, int& x, int& y) { map(Points[i], x, y); },
                [&](int i) {
                  return !logarithmic || (AY.Drawable(Points[i].y) && AX.Drawable(Points[i].x));
                });
  }
  // The whole chain is drawn, including polylines from earlier calls, because a refresh has wiped
  // the display before.
  for (const std::vector<TPoint>& line : chain->Lines)
    if (line.size() > 1) c->Polyline(line);
  c->SelectClipRgn(nullptr);
}

// ---- hard copy ----------------------------------------------------------------------------------

TBitmap* TPlotFrame::FHardCopy() {
  // An earlier copy not given back is replaced rather than leaked.
  FHardBmp = std::make_unique<TBitmap>(Width(), Height());
  TRect all = Rect(0, 0, Width(), Height());
  // Copies what the canvas shows now, crosses and zoom band included; nothing is painted anew.
  FHardBmp->Canvas()->CopyRect(all, Canvas(), all);
  // The frame stays the owner: the pointer holds until the next FHardCopy or FClearBmp and must
  // not be deleted by the caller.
  return FHardBmp.get();
}

// The argument is ignored; the kept copy is freed whatever is passed, and a second call does
// nothing.
void TPlotFrame::FClearBmp(TBitmap*) { FHardBmp.reset(); }

}  // namespace korvan
