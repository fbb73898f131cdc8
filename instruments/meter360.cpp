// TMeter360: the two-pointer meter. Its own value path (two damped values, no pinning, the
// peak, trip and limits on value 2) on the round dial window of the 270-degree meter, with two
// full-circle scales that start at the bottom.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/instrund_p.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

constexpr double kTurn = 360;
constexpr double kStartTurn = -180;  // templates and marks are built straight up
constexpr int kAutoMinorLimit = 10;
// The two scale circles lie at this radius, between the inner ticks, which end at 680, and the
// outer ticks, which reach from 700 to 760.
constexpr int kCircle = 710;
constexpr int kOuterTickInner = 700, kOuterTickOuter = 760;
constexpr int kInnerTickInner = 620, kInnerTickOuter = 680;
// Not a tick position: DrawDial measures from here to kOuterTickOuter, 90 units, to derive the
// height of the label font.
constexpr int kFontTickInner = 670;
constexpr int kCaptionTop = 100, kCaptionBottom = -190, kCaption1Top = 300;
constexpr int kKnobRadius = 150;
constexpr int kPointer1Tip = 850;
constexpr double kLogFloor = 0.001;  // what a logarithmic scale makes of values <= 0

void Join(TRect& Area, const TRect& R) { UnionRect(Area, Area, R); }

std::vector<TPoint> AsVector(const TPointerPoly& P) { return {P.begin(), P.end()}; }

}  // namespace

KORVAN_PUBLISHED(TMeter360) {
  TCustomMeter::PublishHead(p);
  p.Enum("Shape", &TMeter360::Shape, &TMeter360::SetShape);
  p.Color("ColPointer1", &TMeter360::ColPointer1, &TMeter360::SetColPointer1);
  p.Color("ColPointer2", &TMeter360::ColPointer2, &TMeter360::SetColPointer2);
  p.Color("ColPeakPtr", &TMeter360::ColPeakPtr, &TMeter360::SetColPeakPtr);
  p.Color("ColTripPtr", &TMeter360::ColTripPtr, &TMeter360::SetColTripPtr);
  p.Enum("PeakMode", &TMeter360::PeakMode, &TMeter360::SetPeakMode);
  p.Bool("TripPointer", &TMeter360::TripPointer, &TMeter360::SetTripPointer);
  p.Color("ColScala1", &TMeter360::ColScala1, &TMeter360::SetColScala1);
  p.Color("ColFont1", &TMeter360::ColFont1, &TMeter360::SetColFont1);
  p.Color("ColScala2", &TMeter360::ColScala2, &TMeter360::SetColScala2);
  p.Color("ColFont2", &TMeter360::ColFont2, &TMeter360::SetColFont2);
  p.Color("ColShape", &TMeter360::ColShape, &TMeter360::SetColShape);
  p.Color("ColCircle", &TMeter360::ColCircle, &TMeter360::SetColCircle);
  p.Float("Value1", &TMeter360::Value1, &TMeter360::SetValue1);
  p.Float("Value2", &TMeter360::Value2, &TMeter360::SetValue2);
  p.Float("ValueTrip", &TMeter360::ValueTrip, &TMeter360::SetValueTrip);
  p.Float("ValueStart1", &TMeter360::ValueStart1, &TMeter360::SetValueStart1);
  p.Float("ValueEnd1", &TMeter360::ValueEnd1, &TMeter360::SetValueEnd1);
  p.Float("ValueStart2", &TMeter360::ValueStart2, &TMeter360::SetValueStart2);
  p.Float("ValueEnd2", &TMeter360::ValueEnd2, &TMeter360::SetValueEnd2);
  p.Float("LowerLimit", &TMeter360::LowerLimit, &TMeter360::SetLowerLimit);
  p.Float("UpperLimit", &TMeter360::UpperLimit, &TMeter360::SetUpperLimit);
  p.Int("ScalaPart1", &TMeter360::ScalaPart1, &TMeter360::SetScalaPart1);
  p.Int("ScalaPart2", &TMeter360::ScalaPart2, &TMeter360::SetScalaPart2);
  p.Int("ScalaPsub1", &TMeter360::ScalaPsub1, &TMeter360::SetScalaPsub1);
  p.Int("ScalaPsub2", &TMeter360::ScalaPsub2, &TMeter360::SetScalaPsub2);
  p.Bool("NonLinear1", &TMeter360::NonLinear1, &TMeter360::SetNonLinear1);
  p.Bool("NonLinear2", &TMeter360::NonLinear2, &TMeter360::SetNonLinear2);
  p.String("Caption1", &TMeter360::Caption1, &TMeter360::SetCaption1, std::nullopt);
  p.String("Caption2", &TMeter360::Caption2, &TMeter360::SetCaption2, std::nullopt);
  p.Bool("LedEnable1", &TMeter360::LedEnable1, &TMeter360::SetLedEnable1);
  p.Bool("LedEnable2", &TMeter360::LedEnable2, &TMeter360::SetLedEnable2);
  p.Bool("LedOn1", &TMeter360::LedOn1, &TMeter360::SetLedOn1);
  p.Bool("LedOn2", &TMeter360::LedOn2, &TMeter360::SetLedOn2);
  p.Bool("LedOn3", &TMeter360::LedOn3, &TMeter360::SetLedOn3);
  p.Bool("LedOn4", &TMeter360::LedOn4, &TMeter360::SetLedOn4);
  p.Bool("LedBlink1", &TMeter360::LedBlink1, &TMeter360::SetLedBlink1);
  p.Bool("LedBlink2", &TMeter360::LedBlink2, &TMeter360::SetLedBlink2);
  p.Bool("LedBlink3", &TMeter360::LedBlink3, &TMeter360::SetLedBlink3);
  p.Bool("LedBlink4", &TMeter360::LedBlink4, &TMeter360::SetLedBlink4);
  p.Color("ColLed1", &TMeter360::ColLed1, &TMeter360::SetColLed1);
  p.Color("ColLed2", &TMeter360::ColLed2, &TMeter360::SetColLed2);
  p.Color("ColLed3", &TMeter360::ColLed3, &TMeter360::SetColLed3);
  p.Color("ColLed4", &TMeter360::ColLed4, &TMeter360::SetColLed4);
  p.Int("Damping1", &TMeter360::Damping1, &TMeter360::SetDamping1);
  p.Int("Damping2", &TMeter360::Damping2, &TMeter360::SetDamping2);
  p.Int("DampPeak", &TMeter360::DampPeak, &TMeter360::SetDampPeak);
  p.Event("OnUpperLim", &TMeter360::OnUpperLim);
  p.Event("OnLowerLim", &TMeter360::OnLowerLim);
  p.Event("OnTrip", &TMeter360::OnTrip);
}

TMeter360::TMeter360(TComponent* AOwner)
    : TMeterBase(AOwner), FDial(std::make_unique<TDialCache>()) {
  FColBack = clNavy;
  Font()->SetColor(clWhite);
  FLeds[0].Color = clRed;
  FLeds[1].Color = clLime;
  FLeds[2].Color = clYellow;
  FLeds[3].Color = clAqua;
  SetBounds(Left(), Top(), 200, 200);
}

TMeter360::~TMeter360() = default;

struct TMeter360::TDialCache : meter_detail::TKeptDial {};

// The kept dial is dropped before the test, so a redraw held back by FRedrawLock still makes the
// next Paint build the dial anew. The lock also stops a recursion: Paint calls PrepareLog, whose
// bound setters end here.
void TMeter360::Redraw() {
  FDialKept = false;
  if (FPainted && FRedrawLock == 0) Paint();
}

void TMeter360::Invalidate() {
  FDialKept = false;
  TKorvanBase::Invalidate();
}

void TMeter360::Loaded() {
  FDialKept = false;  // read values were stored without a redraw
  TKorvanBase::Loaded();
}

// Gives the share of the full turn, which callers multiply by kTurn. On 0..120 a value of 30 gives
// 0.25, or 90 degrees; on a logarithmic 1..1000 a value of 10 gives 1/3, or 120 degrees. The
// result is not limited to 0..1, and an empty span gives the start. The logarithmic case relies on
// LogStart and LogEnd, which PrepareLog must have refreshed after a change of bounds.
double TMeter360::TScale::Fraction(double V) const {
  if (NonLinear) {
    const double span = LogEnd - LogStart;
    return span == 0 ? 0 : (Log10(V) - LogStart) / span;
  }
  const double span = End - Start;
  return span == 0 ? 0 : (V - Start) / span;
}

// ---- writers ------------------------------------------------------------------------------------

KORVAN_STORING_SETTER(TMeter360, Shape, TShapeTypeT, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColPointer1, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColPointer2, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColPeakPtr, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColTripPtr, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, PeakMode, TPeakPtrMode, Redraw)
KORVAN_STORING_SETTER(TMeter360, TripPointer, bool, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColScala1, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColFont1, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColScala2, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColFont2, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColShape, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, ColCircle, TColor, Redraw)
KORVAN_STORING_SETTER(TMeter360, LedEnable1, bool, Redraw)
KORVAN_STORING_SETTER(TMeter360, LedEnable2, bool, Redraw)

void TMeter360::SetCaption1(const std::string& v) {
  FCaption1 = v;
  Redraw();
}

void TMeter360::SetCaption2(const std::string& v) {
  FCaption2 = v;
  Redraw();
}

void TMeter360::SetValue1(double v) {
  // A NaN or an infinity would stay in the damped value for good.
  if (!std::isfinite(v) || v == FValue1) return;
  FValue1 = v;
  // A new value leaves the dial as it is, so this goes straight to the value path and spares the
  // rebuild that Redraw would cause.
  DrawValue(false);
}

void TMeter360::SetValue2(double v) {
  if (!std::isfinite(v) || v == FValue2) return;
  FValue2 = v;
  DrawValue(false);
}

void TMeter360::SetValueTrip(double v) {
  // While the properties are being read the scale 2 bounds may still be the old ones, so the value
  // is stored as it comes, without clamping or drawing.
  if (Reading()) {
    FValueTrip = v;
    return;
  }
  // std::clamp needs Start to be no greater than End, an order the bound setters keep outside
  // reading.
  v = std::clamp(v, FScale2.Start, FScale2.End);
  if (v == FValueTrip) return;
  FValueTrip = v;
  DrawValue(false);
}

void TMeter360::SetLowerLimit(double v) {
  // A limit outside scale 2 goes to the start of the scale, not to the nearest bound: on 0..100
  // both 150 and 100 become 0. The end itself is refused here but accepted by SetUpperLimit. The
  // limits are not drawn; DrawValue compares them with the shown value, so no redraw is needed.
  if (!Reading() && (v < FScale2.Start || v >= FScale2.End)) v = FScale2.Start;
  FLowerLimit = v;
}

void TMeter360::SetUpperLimit(double v) {
  if (!Reading() && (v < FScale2.Start || v > FScale2.End)) v = FScale2.End;
  FUpperLimit = v;
}

namespace {

// A scale start written: within -Limit and one below the end, snapped to a decade on a
// logarithmic scale. The step of 1 below an end near -Limit must not leave the range.
double ClampedStart(double x, double End, double Limit, bool NonLinear) {
  // With an end of 10, a start of 25 becomes 9. The snap to a decade comes last, on the value
  // already limited.
  if (x < -Limit)
    x = -Limit;
  else if (x >= End)
    x = End - 1;
  x = std::max(x, -Limit);
  return NonLinear ? NextNonLinear(x) : x;
}

// A scale end written: one above the start and within Limit; on a logarithmic scale snapped to
// a decade, at least one above the start's.
double ClampedEnd(double x, double Start, double Limit, bool NonLinear) {
  if (x <= Start)
    x = Start + 1;
  else if (x > Limit)
    x = Limit;
  x = std::min(x, Limit);
  if (NonLinear) {
    x = NextNonLinear(x);
    // Snapping can land on or below the start. Ten times the start names the next decade, and the
    // tiny factor lifts the product so that rounding cannot leave it just short: a start of 1
    // passes in a little more than 10.
    if (x <= Start) x = NextNonLinear(Start * 10 * (1 + 1e-9));
  }
  return x;
}

}  // namespace

void TMeter360::SetValueStart1(double x) {
  // While reading, the bound is stored raw and nothing is redrawn, because the other bound may not
  // have arrived yet; Loaded drops the kept dial afterwards. Otherwise it is clamped against the
  // present end, and an unchanged result ends the call.
  if (!Reading()) {
    x = ClampedStart(x, FScale1.End, kBoundLimit1, FScale1.NonLinear);
    if (x == FScale1.Start) return;
  }
  FScale1.Start = x;
  if (Reading()) return;
  // Lifts the target value to the new start. The shown value is left alone and follows through the
  // damping in DrawValue.
  if (FValue1 < x) FValue1 = x;
  Redraw();
}

void TMeter360::SetValueEnd1(double x) {
  if (!Reading()) {
    x = ClampedEnd(x, FScale1.Start, kBoundLimit1, FScale1.NonLinear);
    if (x == FScale1.End) return;
  }
  FScale1.End = x;
  if (Reading()) return;
  if (FValue1 > x) FValue1 = x;
  Redraw();
}

void TMeter360::SetValueStart2(double x) {
  if (!Reading()) {
    x = ClampedStart(x, FScale2.End, kBoundLimit2, FScale2.NonLinear);
    if (x == FScale2.Start) return;
  }
  FScale2.Start = x;
  // The peak starts over from the new bound, during reading as well.
  FPeakValue = x;
  if (Reading()) return;
  if (FValue2 < x) FValue2 = x;
  if (FValueTrip < x) FValueTrip = x;
  Redraw();
}

void TMeter360::SetValueEnd2(double x) {
  if (!Reading()) {
    x = ClampedEnd(x, FScale2.Start, kBoundLimit2, FScale2.NonLinear);
    if (x == FScale2.End) return;
  }
  FScale2.End = x;
  if (Reading()) return;
  // Value 2 and the trip value are pulled down so that neither lies beyond the new end; the peak
  // is not touched here.
  if (FValue2 > x) FValue2 = x;
  if (FValueTrip > x) FValueTrip = x;
  Redraw();
}

void TMeter360::SetScalaPart1(int v) {
  // The lower bound of 1 matters because DrawScale divides the turn, and on a logarithmic scale
  // the decade, by this count.
  v = std::clamp(v, 1, kMaxScalaPart);
  if (v == FScale1.Part) return;
  FScale1.Part = v;
  Redraw();
}

void TMeter360::SetScalaPart2(int v) {
  v = std::clamp(v, 1, kMaxScalaPart);
  if (v == FScale2.Part) return;
  FScale2.Part = v;
  Redraw();
}

void TMeter360::SetScalaPsub1(int v) {
  // Unlike the part count this may be 0 or -1; DrawScale does not divide by it directly but lets
  // MinorParts turn it into a number of steps.
  v = std::clamp(v, -1, kMaxScalaPsub);
  if (v == FScale1.Psub) return;
  FScale1.Psub = v;
  Redraw();
}

void TMeter360::SetScalaPsub2(int v) {
  v = std::clamp(v, -1, kMaxScalaPsub);
  if (v == FScale2.Psub) return;
  FScale2.Psub = v;
  Redraw();
}

// Each scale is capped at its own bound limit: scale 2 keeps an altitude range above 1000.
void TMeter360::PrepareLog(int Which) {
  TScale& s = Which == 1 ? FScale1 : FScale2;
  double& value = Which == 1 ? FValue1 : FValue2;
  const double cap = Which == 1 ? kBoundLimit1 : kBoundLimit2;
  // Holds back the paints that the bound setters below would start through Redraw. It is a
  // counter, so nested holds add up, and it must be lowered again on the way out.
  ++FRedrawLock;
  // A logarithm needs positive numbers. A scale of 0..100 gets the start 0.001; a start of 5 with
  // an end of 3 gets the end 500, subject to the cap.
  if (value <= 0) value = kLogFloor;
  if (s.Start <= 0) s.Start = kLogFloor;
  if (s.End <= s.Start) s.End = s.Start * 100;
  if (s.End > cap) s.End = cap;
  if (Which == 1) {
    SetValueStart1(s.Start);
    SetValueEnd1(s.End);
  } else {
    SetValueStart2(s.Start);
    SetValueEnd2(s.End);
  }
  // Taken after the setters have run, because they may snap the bounds to decades. The reference s
  // sees those changes, so Fraction and DrawScale work with logarithms that match the stored
  // bounds.
  s.LogStart = Log10(s.Start);
  s.LogEnd = Log10(s.End);
  --FRedrawLock;
}

void TMeter360::SetNonLinear1(bool v) {
  if (v == FScale1.NonLinear) return;
  // The flag is stored first, since the setters that PrepareLog calls look at it to decide whether
  // to snap. While reading, preparation is left to Paint. Switching back to linear keeps the
  // bounds that the logarithmic scale produced.
  FScale1.NonLinear = v;
  if (v && !Reading()) PrepareLog(1);
  Redraw();
}

void TMeter360::SetNonLinear2(bool v) {
  if (v == FScale2.NonLinear) return;
  FScale2.NonLinear = v;
  if (v && !Reading()) PrepareLog(2);
  Redraw();
}

// ---- damping and ticks ---------------------------------------------------------------------------

void TMeter360::UpdateDampTimer() { ArmDampTimer(FDamping1 > 0 || FDamping2 > 0); }

void TMeter360::SetDamping1(int v) {
  // The test compares the unclamped argument, so an oversized value passes it even when the stored
  // damping is already at its maximum; the clamp then stores the same number again.
  if (v == FDamping1) return;
  FDamping1 = std::clamp(v, 0, kMaxDamping);
  UpdateDampTimer();
}

void TMeter360::SetDamping2(int v) {
  if (v == FDamping2) return;
  FDamping2 = std::clamp(v, 0, kMaxDamping);
  UpdateDampTimer();
}

void TMeter360::SetDampPeak(int v) {
  if (v == FDampPeak) return;
  FDampPeak = std::clamp(v, 0, kMaxDampPeak);
  if (FDampPeak > 0) EnableTimer(FTimerId, 10);
}

void TMeter360::TimerExpired(TObject* Sender) {
  if (!FPainted) return;
  for (int led = 1; led <= 4; ++led) {
    // LEDs 1 and 2 share the first enable flag, 3 and 4 the second.
    if (!(led <= 2 ? FLedEnable1 : FLedEnable2)) continue;
    TLed& l = FLeds[led - 1];
    if (!l.Blink) continue;
    // LEDs whose On flags differ blink in opposite phase: while BlinkHigh is true, one with On set
    // is dark and one with On cleared is lit.
    l.State = BlinkHigh != l.On;
    DrawLed(led);
  }
}

// ---- LEDs ------------------------------------------------------------------------------------------

void TMeter360::SetLedOn(int Led, bool v) {
  TLed& l = FLeds[Led - 1];
  if (v == l.On) return;
  l.On = v;
  // State follows On at once, so a blinking LED also shows the new setting without waiting for the
  // timer.
  l.State = v;
  DrawLed(Led);
}

void TMeter360::SetLedBlink(int Led, bool v) {
  TLed& l = FLeds[Led - 1];
  if (v == l.Blink) return;
  // State need not be touched: once blinking stops, DrawLed goes by On instead.
  l.Blink = v;
  DrawLed(Led);
}

// What writing LedOn twice inverted leaves behind: LedOn as it was, the blink state reset to it
// and the LED painted.
void TMeter360::SetColLed(int Led, TColor v) {
  TLed& l = FLeds[Led - 1];
  l.Color = v;
  l.State = l.On;
  DrawLed(Led);
}

void TMeter360::DrawLed(int Led) {
  if (!FPainted || !(Led <= 2 ? FLedEnable1 : FLedEnable2)) return;
  const TLed& l = FLeds[Led - 1];
  // State counts only while the LED blinks. The shapes below match the housings that PlaceLeds
  // draws, but use the sizes it has reduced by one. For a triangle size of 6 the LED is 24 pixels
  // wide and reaches from 6 pixels on its flat side to 9 at the tip.
  const bool lit = l.Blink ? l.State : l.On;
  const TPoint p = FLedPos[Led - 1];
  const int h = FTriSize, r = FLedRadius;
  PaintLed(lit, l.Color, [&](TCanvas* cv) {
    if (Led <= 2)
      cv->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
    else if (Led == 3)  // pointing down
      cv->Polygon({{p.x - 2 * h, p.y - h}, {p.x, p.y + 3 * h / 2}, {p.x + 2 * h, p.y - h}});
    else  // pointing up
      cv->Polygon({{p.x - 2 * h, p.y + h}, {p.x, p.y - 3 * h / 2}, {p.x + 2 * h, p.y + h}});
  });
}

// ---- value path ----------------------------------------------------------------------------------

void TMeter360::DrawPointers(TCanvas* Work) {
  // The pens and brushes are set up in full on each call. Later polygons cover earlier ones, so
  // pointer 2 lies over pointer 1 and the trip mark on top. The clear pen leaves the fills without
  // an outline; the trip mark alone gets a black one.
  Work->Pen()->SetMode(pmCopy);
  Work->Pen()->SetColor(clBlack);
  Work->Pen()->SetWidth(1);
  Work->Pen()->SetStyle(psClear);
  Work->Brush()->SetStyle(bsSolid);
  Work->Brush()->SetColor(FColPointer1);
  Work->Polygon(AsVector(FPtr1Poly));
  Work->Brush()->SetColor(FColPointer2);
  Work->Polygon(AsVector(FPtr2Poly));
  if (FPeakMode != ppNone) {
    Work->Brush()->SetColor(FColPeakPtr);
    Work->Polygon(AsVector(FPeakPoly));
  }
  if (FTripPointer) {
    Work->Brush()->SetColor(FColTripPtr);
    Work->Pen()->SetStyle(psSolid);
    Work->Polygon(AsVector(FTripPoly));
    Work->Pen()->SetStyle(psClear);
  }
}

void TMeter360::DrawValue(bool Force) {
  if (!FPainted) return;
  // The events raised below may write a value and so enter this method again. The number lets
  // RaiseCrossings tell this call from a later one.
  const unsigned generation = ++FDrawGeneration;
  // A forced redraw interrupted by a nested one passes its duty on.
  Force = Force || FForcePending;
  // Each call that gets this far moves the value one step towards its target, forced redraws
  // included. With a damping of 3 and a target of 100, a shown value of 0 becomes 25, then 43.75;
  // a damping of 0 takes the target at once.
  FShownValue1 = (FDamping1 * FShownValue1 + FValue1) / (FDamping1 + 1);
  const double old = FShownValue2;
  const double shown = (FDamping2 * old + FValue2) / (FDamping2 + 1);
  // Set before the events so that a nested call takes over the forced redraw. If this call gives
  // up, the flag stays set and FShownValue2 keeps its old value; the result is stored after the
  // events have run.
  FForcePending = Force;
  if (!RaiseCrossings({{&OnUpperLim, FUpperLimit}, {&OnLowerLim, FLowerLimit}, {&OnTrip, FValueTrip}},
                      old, shown, generation))
    return;
  FForcePending = false;
  FShownValue2 = shown;
  FPeakValue = NextPeak(FPeakMode, FDampPeak, FPeakValue, FShownValue2);

  // Values outside the scale are not held at its ends: on 0..100 a value of 125 gives 450 degrees,
  // a quarter turn past the start.
  const double a1 = kTurn * FScale1.Fraction(FShownValue1);
  const double a2 = kTurn * FScale2.Fraction(FShownValue2);
  const double peakAngle = FPeakMode != ppNone ? kTurn * FScale2.Fraction(FPeakValue) : 0;
  const double tripAngle = FTripPointer ? kTurn * FScale2.Fraction(FValueTrip) : 0;

  // Compares the tip pixel of the turned template with the one drawn last. If no visible pointer
  // would move, nothing is painted, yet the damped values are already stored, so slow changes add
  // up until a pixel is crossed.
  if (!Force) {
    auto moved = [&](const TPointerPoly& Base, const TPointerPoly& Poly, double Angle) {
      TPoint p;
      RotatePnt(Angle, FCentre, Base[0], p);
      return p != Poly[0];
    };
    if (!moved(FPtr1Base, FPtr1Poly, a1) && !moved(FPtr2Base, FPtr2Poly, a2) &&
        !(FPeakMode != ppNone && moved(FPeakBase, FPeakPoly, peakAngle)) &&
        !(FTripPointer && moved(FTripBase, FTripPoly, tripAngle)))
      return;
  }

  // What the pointers swept, before and after; all of the picture when forced.
  auto shownBounds = [&] {
    TRect r = meter_detail::PolyBounds(FPtr1Poly);
    Join(r, meter_detail::PolyBounds(FPtr2Poly));
    if (FPeakMode != ppNone) Join(r, meter_detail::PolyBounds(FPeakPoly));
    if (FTripPointer) Join(r, meter_detail::PolyBounds(FTripPoly));
    return r;
  };
  // The old outlines must be measured before they are overwritten; joined with the new ones they
  // cover what has to be erased and what has to be drawn.
  TRect area = shownBounds();
  FPtr1Poly = meter_detail::Turned(FPtr1Base, a1, FCentre);
  FPtr2Poly = meter_detail::Turned(FPtr2Base, a2, FCentre);
  if (FPeakMode != ppNone) FPeakPoly = meter_detail::Turned(FPeakBase, peakAngle, FCentre);
  if (FTripPointer) FTripPoly = meter_detail::Turned(FTripBase, tripAngle, FCentre);
  Join(area, shownBounds());
  const TRect client = ClientRect();
  if (Force) area = client;
  if (!IntersectRect(area, area, client)) area = {};

  // The background copy erases the old pointers in the work bitmap, so it has to come before
  // DrawPointers. The screen gets the finished area at the end.
  if (!area.IsEmpty()) FWorkBmp->Canvas()->CopyRect(area, FBackBmp->Canvas(), area);
  DrawPointers(FWorkBmp->Canvas());
  // An LED the copy did not reach still stands on the screen and in the work bitmap.
  for (int led = 1; led <= 4; ++led) {
    // Half the side of a box that holds either LED shape: a triangle reaches 2 * FTriSize
    // sideways, more than a circle of equal size. LEDs touched by the area are repainted because
    // the background holds just their housings.
    const int r = std::max(FLedRadius, 2 * FTriSize) + 1;
    const TPoint p = FLedPos[led - 1];
    TRect common;
    if (IntersectRect(common, area, TRect{p.x - r, p.y - r, p.x + r + 1, p.y + r + 1}))
      DrawLed(led);
  }
  if (!area.IsEmpty()) Canvas()->CopyRect(area, FWorkBmp->Canvas(), area);
}

void TMeter360::ResetPeakPtr() {
  // Drawing is forced, and DrawValue passes the reset peak to NextPeak together with the current
  // shown value.
  if (FPeakValue > FScale2.Start) {
    FPeakValue = FScale2.Start;
    DrawValue(true);
  }
}

// ---- dial --------------------------------------------------------------------------------------------

void TMeter360::ScalePnt(int x, int y, int& X, int& Y) const {
  const TPoint p = ScalePnt(x, y);
  X = p.x;
  Y = p.y;
}

TPoint TMeter360::ScalePnt(int x, int y) const {
  // Uses the window that DrawDial stores from PlaceRoundDial, so those four fields must be set
  // before another paint step asks for a point.
  return meter_detail::TDialMap{FDialOrg, FDialExt, FWinOrg, FWinExt, true}(x, y);
}

// Ticks and labels of one scale over the full turn; the label of the full turn would stand on
// that of the start and is left out.
void TMeter360::DrawScale(TCanvas* C, const TScale& S, int Inner, int Outer, bool LabelsInside) {
  const int w =
      (S.NonLinear ? C->TextWidth("103") : CheckLength(S.Start, S.End, C)) + 1;
  const int half = w / 2, fh = std::abs(C->Font()->Height());
  TPoint t1 = ScalePnt(0, Inner), t2 = ScalePnt(0, Outer);
  TPoint label{t2.x - half, LabelsInside ? t1.y + fh / 3 : t2.y - 3 * fh / 2};
  // The label's top left corner is turned about a centre shifted by the same half label. Its
  // middle thus circles the pivot while the text stays upright.
  const TPoint centre{FCentre.x - half, FCentre.y - fh / 2};
  // Turns the tick and the label to the bottom of the dial, so that the angle 0 used below means
  // the start of the scale.
  RotatePnt(kStartTurn, FCentre, t1, t1);
  RotatePnt(kStartTurn, FCentre, t2, t2);
  RotatePnt(kStartTurn, centre, label, label);

  auto tick = [&](double a, int width) {
    C->Pen()->SetWidth(width);
    TPoint p1, p2;
    RotatePnt(a, FCentre, t1, p1);
    RotatePnt(a, FCentre, t2, p2);
    C->MoveTo(p1.x, p1.y);
    C->LineTo(p2.x, p2.y);
  };
  auto corner = [&](double a) {
    TPoint p;
    RotatePnt(a, centre, label, p);
    return p;
  };
  if (!S.NonLinear) {
    const int N = S.Part;
    const int n = meter_detail::MinorParts(S.Part, S.Psub, kAutoMinorLimit);
    // Four parts on 0..100 put 0, 25, 50 and 75 at 0, 90, 180 and 270 degrees from the bottom.
    // With n = 5 the four minor ticks between them stand 18 degrees apart.
    for (int i = 0; i < N; ++i) {
      const double a = i * kTurn / N;
      tick(a, 2);
      for (int k = 1; k < n; ++k) tick(a + k * (kTurn / N) / n, 1);
      const double v = S.Start + i * (S.End - S.Start) / N;
      const std::string text = meter_detail::LinearLabelText(v, S.Start, S.End);
      const TPoint p = corner(a);
      // Centres the text in the label cell of width w, since the numbers differ in width.
      C->TextOut(p.x + (w - C->TextWidth(text)) / 2, p.y, text);
    }
    return;
  }
  // For 1..1000 there are three decades of 120 degrees, labelled 1, 10 and 100.
  const int D = meter_detail::LogDecades(S.LogStart, S.LogEnd);
  for (int i = 0; i < D; ++i) {
    const double a = i * kTurn / D;
    const double v = S.Start * std::pow(10.0, i);
    tick(a, 2);
    const TPoint p = corner(a);
    LogValText(v, p.x, p.y, C);
    if (S.Part > 1)
      for (int k = 1; k < S.Part; ++k) tick(kTurn * S.Fraction(k * (10.0 / S.Part) * v), 1);
  }
}

void TMeter360::MakePointerTemplates(TCanvas* C) {
  const int r = ScalePnt(kKnobRadius, 0).x - FCentre.x;
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColCircle);
  C->Ellipse(FCentre.x - r, FCentre.y - r, FCentre.x + r, FCentre.y + r);

  const int s = std::min(Width(), Height()) / 40;
  const int s17 = 17 * s / 10;
  const int y620 = ScalePnt(0, kInnerTickInner).y, y680 = ScalePnt(0, kInnerTickOuter).y;
  // The middle of the inner tick band in pixels: rows 54 and 60 give 57. The peak triangle lies
  // outside this row and the trip triangle inside it, with their tips meeting on it. For a 200 by
  // 200 control s is 5 and s17 is 8, so the trip triangle is 9 pixels high and 12 wide.
  const int M = y680 + (y620 - y680) / 2;
  const int cx = FCentre.x, base = FCentre.y - r;
  FPtr1Base = {TPoint{cx, ScalePnt(0, kPointer1Tip).y}, {cx - s, base}, {cx + s, base}};
  FPtr2Base = {TPoint{cx, y620}, {cx - s, base}, {cx + s, base}};
  FPeakBase = {TPoint{cx, M}, {cx - s17, M - s17}, {cx + s17, M - s17}};
  const int tripY = M + 12 * s17 / 10;
  FTripBase = {TPoint{cx, M}, {cx - 10 * s17 / 12, tripY}, {cx + 10 * s17 / 12, tripY}};
  // The templates are built upright and turned to the bottom once. DrawValue then turns them from
  // there by the plain scale angle, and does not accumulate rounding because it starts from the
  // template each time.
  for (TPointerPoly* p : {&FPtr1Base, &FPtr2Base, &FPeakBase, &FTripBase})
    *p = meter_detail::Turned(*p, kStartTurn, FCentre);
  FPtr1Poly = FPtr1Base;
  FPtr2Poly = FPtr2Base;
  FPeakPoly = FPeakBase;
  FTripPoly = FTripBase;
  // Both LED sizes are set afresh here because PlaceLeds reduces them; PlaceLeds must therefore
  // run after this method, once per dial.
  FLedRadius = r / 2;
  FTriSize = r / 2;
}

void TMeter360::PlaceLeds(TCanvas* C) {
  // A radius of 10 puts the centres 25 pixels in from the edges. The order is lower left, lower
  // right, upper left, upper right, which DrawLed and the imprint rely on.
  const int t = 5 * FLedRadius / 2;
  const TRect& in = FInnerRect;
  FLedPos = {TPoint{in.Left + t, in.Bottom - t}, {in.Right - t, in.Bottom - t},
             {in.Left + t, in.Top + t}, {in.Right - t, in.Top + t}};
  C->Pen()->SetColor(clGray);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetWidth(1);
  C->Brush()->SetColor(clMaroon);
  C->Brush()->SetStyle(bsSolid);
  if (FLedEnable1) {
    const int r = FLedRadius;
    for (int i = 0; i < 2; ++i)
      C->Ellipse(FLedPos[i].x - r, FLedPos[i].y - r, FLedPos[i].x + r, FLedPos[i].y + r);
    // Shrinks the radius after the housings are drawn, so the lit disc leaves a rim of the housing
    // visible.
    --FLedRadius;
  }
  if (FLedEnable2) {
    const int h = FTriSize;
    const TPoint p3 = FLedPos[2], p4 = FLedPos[3];
    C->Polygon({{p3.x - 2 * h, p3.y - h}, {p3.x, p3.y + 3 * h / 2}, {p3.x + 2 * h, p3.y - h}});
    C->Polygon({{p4.x - 2 * h, p4.y + h}, {p4.x, p4.y - 3 * h / 2}, {p4.x + 2 * h, p4.y + h}});
    --FTriSize;
  }
}

void TMeter360::PrepareLogs() {
  if (FScale1.NonLinear) PrepareLog(1);
  if (FScale2.NonLinear) PrepareLog(2);
}

void TMeter360::Paint() {
  if (FPainted) PrepareLogs();  // its bound changes drop the kept dial
  // Reuses the kept dial if no setting has dropped it and the bitmap and size still match. The
  // outlines go back to their templates, and the forced DrawValue below turns them to the current
  // values.
  if (FPainted && FDialKept && FDial->Matches(*FBackBmp, {Width(), Height()})) {
    Canvas()->SelectClipRgn(nullptr);
    FDial->Restore(*FBackBmp, FInnerRect);
    FPtr1Poly = FPtr1Base;
    FPtr2Poly = FPtr2Base;
    FPeakPoly = FPeakBase;
    FTripPoly = FTripBase;
  } else {
    TKorvanBase::Paint();
    // Must be set before DrawValue, which returns at once while it is false. PrepareLogs follows
    // for the first paint, where the call at the top was skipped, and has to run before DrawDial
    // uses the logarithms.
    FPainted = true;
    PrepareLogs();
    TCanvas* C = FBackBmp->Canvas();
    C->SetFont(Font());
    C->Pen()->SetStyle(psSolid);
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(FColShape);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FColBack);
    DrawDial(C);
    FDial->Keep(*FBackBmp, FInnerRect, {Width(), Height()});
    // Set after the dial is drawn and saved, so a later Paint finds a complete copy to restore.
    FDialKept = true;
  }
  DrawValue(true);
  if (OnRepaint) OnRepaint(this);
}

void TMeter360::DrawDial(TCanvas* C) {
  const meter_detail::TRoundDial d = meter_detail::PlaceRoundDial(
      FInnerRect, Width(), Height(), std::min(Width(), Height()) / 40);
  FDialOrg = d.Map.DialOrg;
  FDialExt = d.Map.DialExt;
  FWinOrg = d.Map.WinOrg;
  FWinExt = d.Map.WinExt;
  if (!d.Ok) {  // no room for a dial: everything shrinks onto its corner
    FCentre = FDialOrg;
    // Pointers shrunk to one point let DrawValue run unchanged, with nothing special to test
    // there.
    FPtr1Base = FPtr2Base = FPeakBase = FTripBase = {FCentre, FCentre, FCentre};
    FPtr1Poly = FPtr2Poly = FPeakPoly = FTripPoly = FPtr1Base;
    FLedRadius = FTriSize = 0;
    FLedPos.fill(FCentre);
  } else {
    meter_detail::DrawRoundFace(C, FShape, d, FBordLeft, FBordTop, FBordRight, FBordBottom);
    FCentre = ScalePnt(0, 0);
    // One and a half times the pixel height of 90 dial units: 9 pixels give a font height of 13.
    // The difference is negative because pixel rows grow downwards, hence the absolute value.
    if (FFontAutom)
      C->Font()->SetHeight(
          std::abs(3 * (ScalePnt(0, kOuterTickOuter).y - ScalePnt(0, kFontTickInner).y) / 2));

    // Without a clear brush the two circles would fill and cover the face. The second is drawn 2
    // pixels further in, the width of the pen, so both colours lie side by side.
    C->Brush()->SetStyle(bsClear);
    C->Pen()->SetWidth(2);
    C->Pen()->SetColor(FColScala1);
    const TPoint b1 = ScalePnt(-kCircle, kCircle), b2 = ScalePnt(kCircle, -kCircle);
    C->Ellipse(b1.x, b1.y, b2.x, b2.y);
    C->Pen()->SetColor(FColScala2);
    C->Ellipse(b1.x + 2, b1.y + 2, b2.x - 2, b2.y - 2);

    // The scales set their own font colours; the saved one is put back for the captions and the
    // imprint.
    const TColor fontColour = C->Font()->Color();
    C->Font()->SetColor(FColFont1);
    C->Pen()->SetColor(FColScala1);
    DrawScale(C, FScale1, kOuterTickInner, kOuterTickOuter, false);
    C->Brush()->SetStyle(bsClear);
    C->Pen()->SetColor(FColScala2);
    C->Font()->SetColor(FColFont2);
    DrawScale(C, FScale2, kInnerTickInner, kInnerTickOuter, true);
    C->Font()->SetColor(fontColour);

    const int top = ScalePnt(0, kCaptionTop).y, bottom = ScalePnt(0, kCaptionBottom).y;
    // The caption font takes about 60 percent of the band between the two rows: 29 pixels give 23,
    // then 17. Caption 2 starts at the band's lower edge, caption 1 above the pivot.
    const int e = (bottom - top) * 8 / 10;
    if (FFontAutom) C->Font()->SetHeight(std::abs(3 * e / 4));
    C->Brush()->SetStyle(bsClear);
    const int mid = Width() / 2;
    C->TextOut(mid - C->TextWidth(FCaption2) / 2, bottom, FCaption2);
    C->TextOut(mid - C->TextWidth(FCaption1) / 2, ScalePnt(0, kCaption1Top).y, FCaption1);

    MakePointerTemplates(C);
    PlaceLeds(C);
    meter_detail::SelectImprintFont(C);
    // Placed beside LED 1, so it has to wait until PlaceLeds has set the position and the final
    // radius.
    C->TextOut(FLedPos[0].x + FLedRadius + 4, FLedPos[0].y, std::string(ZvorStr));
  }
}

}  // namespace korvan
