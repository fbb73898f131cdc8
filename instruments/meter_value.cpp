// The value model of the meters: TMeterBase (ticks, WM_USER, crossings, LED painting), the
// single-value model TMeterValue (writers, damping, range, limit events, peak, range markers,
// LEDs, blinking) and the round meters' TCustomMeter (bands, readout, turned pointers).
#include <algorithm>
#include <array>
#include <cmath>

#include "classlib/rtl/sysutils.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/instrund_p.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

// Readout text lengths kept by the digit painter, for the change test.
constexpr std::size_t kReadoutKept = 10;

void Join(TRect& Area, const TRect& R) { UnionRect(Area, Area, R); }

long PixelCount(const TRect& R) {
  // Empty rectangles count as 0, and the cast comes before the product so that it is formed in
  // long.
  return R.IsEmpty() ? 0 : static_cast<long>(R.Width()) * R.Height();
}

std::vector<TPoint> AsVector(const TPointerPoly& P) { return {P.begin(), P.end()}; }

}  // namespace

using meter_detail::PolyBounds;
using meter_detail::Turned;

KORVAN_PUBLISHED(TCustomMeter) {}
KORVAN_PUBLISHED(TMeterValue) {}

// ---- TMeterBase -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TMeterBase) {}

TMeterBase::TMeterBase(TComponent* AOwner) : TKorvanBase(AOwner) {
  // Both callbacks hold this object, which is why the destructor has to remove them.
  FBlinkerId = AddBlinker([this](TObject* Sender) { TimerExpired(Sender); });
  FTimerId = AddTimer([this](TObject* Sender) { DampExpired(Sender); });
}

TMeterBase::~TMeterBase() {
  RemoveTimer(FBlinkerId);
  RemoveTimer(FTimerId);
}

// True while properties are read from a form. Setters then store values unchecked, since the
// bounds they would be checked against may not have been read yet.
bool TMeterBase::Reading() const { return ComponentState().Contains(csReading); }

void TMeterBase::StyleChanged(TObject*) { Invalidate(); }

void TMeterBase::DampExpired(TObject* Sender) {
  // LParam 0 asks for an unforced draw. With damping on, each such tick moves the shown value one
  // step closer to the written one.
  Perform(WM_USER, 0, 0);
  ForceUpDate(Handle());
}

// The low byte of LParam is the Force flag of DrawValue.
void TMeterBase::WMDrawValue(TMessage& Message) { DrawValue((Message.LParam & 0xFF) != 0); }

void TMeterBase::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    WMDrawValue(Message);
    return;
  }
  TKorvanBase::WndProc(Message);
}

void TMeterBase::ArmDampTimer(bool On) {
  if (On)
    EnableTimer(FTimerId, 10);
  else
    DisableTimer(FTimerId);
}

// Raises the events in list order. A handler may write a value and so redraw the meter, which
// raises FDrawGeneration. The remaining events then belong to an outdated step, and false tells
// the caller to drop it.
bool TMeterBase::RaiseCrossings(std::initializer_list<TCrossing> Crossings, double Old,
                                double New, unsigned Generation) {
  for (const TCrossing& c : Crossings) {
    if (!*c.Event) continue;
    if (const int dir = meter_detail::Crossing(Old, New, c.Bound)) (*c.Event)(this, dir > 0);
    if (Generation != FDrawGeneration) return false;  // a handler redrew the meter
  }
  return true;
}

// The peak follows a rising value at once. In ppDrag it also sinks towards the shown value:
// DampPeak 9, peak 100 and shown 50 give (900 + 50) / 10 = 95.
double TMeterBase::NextPeak(TPeakPtrMode Mode, int DampPeak, double Peak, double Shown) {
  if (Mode == ppNone) return Peak;
  if (Shown > Peak) Peak = Shown;
  if (Mode == ppDrag) Peak = (DampPeak * Peak + Shown) / (DampPeak + 1);
  return Peak;
}

void TMeterBase::PaintLed(bool Lit, TColor Color, const std::function<void(TCanvas*)>& Shape) {
  const TColor c = Lit ? Color : DimColor(Color);
  // The work bitmap gets the same LED as the screen, so a later copy from it does not bring back
  // an old state.
  for (TCanvas* cv : {Canvas(), FWorkBmp->Canvas()}) {
    cv->Pen()->SetStyle(psSolid);
    cv->Pen()->SetWidth(1);
    cv->Pen()->SetMode(pmCopy);
    cv->Pen()->SetColor(clBlack);
    cv->Brush()->SetStyle(bsSolid);
    cv->Brush()->SetColor(c);
    Shape(cv);
  }
}

// ---- TMeterValue ------------------------------------------------------------------------------

TMeterValue::TMeterValue(TComponent* AOwner) : TMeterBase(AOwner) {}

TMeterValue::~TMeterValue() = default;

void TMeterValue::Redraw() {
  // Before the first Paint there is nothing to refresh. FRedrawLock is a counter because callers
  // that hold it nest.
  if (FPainted && FRedrawLock == 0) Paint();
}

TCustomMeter::TCustomMeter(TComponent* AOwner)
    : TMeterValue(AOwner), FDigits(std::make_unique<TDigDisplay>()) {
  FColBack = clNavy;
  Font()->SetColor(clWhite);
}

TCustomMeter::~TCustomMeter() = default;

void TCustomMeter::Redraw() {
  // Dropped even when the redraw itself is locked, so the next Paint builds a new dial. Without
  // this it would bring back the old one.
  FDialKept = false;
  TMeterValue::Redraw();
}

void TCustomMeter::Invalidate() {
  FDialKept = false;
  TKorvanBase::Invalidate();
}

void TCustomMeter::Loaded() {
  FDialKept = false;  // read values were stored without a redraw
  TKorvanBase::Loaded();
}

// ---- writers that redraw ------------------------------------------------------------------

KORVAN_STORING_SETTER(TMeterValue, ColScala, TColor, Redraw)
KORVAN_STORING_SETTER(TMeterValue, ColShape, TColor, Redraw)
KORVAN_STORING_SETTER(TMeterValue, LedEnable, bool, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, ColMin, TColor, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, ColMid, TColor, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, ColMax, TColor, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, ColDBack, TColor, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, ColDRand, TColor, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, ColDisplay, TColor, Redraw)
KORVAN_STORING_SETTER(TCustomMeter, DispEnable, bool, Redraw)
KORVAN_STORING_SETTER(TMeterValue, ColPointer, TColor, PointerLookChanged)
KORVAN_STORING_SETTER(TMeterValue, ColPeakPtr, TColor, PointerLookChanged)
KORVAN_STORING_SETTER(TMeterValue, ColTripPtr, TColor, PointerLookChanged)
KORVAN_STORING_SETTER(TMeterValue, PeakMode, TPeakPtrMode, PointerLookChanged)
KORVAN_STORING_SETTER(TMeterValue, TripPointer, bool, PointerLookChanged)

void TCustomMeter::SetDispFixPnt(bool v) {
  FDispFixPnt = v;
  Redraw();
}

void TCustomMeter::SetDispItalic(bool v) {
  FDispItalic = v;
  FDigits->Italic = v;
  Redraw();
}

void TCustomMeter::SetCaption(const std::string& v) {
  FCaption = v;
  Redraw();
}

// ---- LEDs ----------------------------------------------------------------------------------

void TMeterValue::SetLedOn1(bool v) {
  // With FLedsHeldWhileOff, writes made while the LEDs are disabled are ignored, not remembered.
  if ((FLedsHeldWhileOff && !FLedEnable) || v == FLedOn1) return;
  FLedOn1 = v;
  // Restarts the blink from the written state; blink ticks overwrite it later.
  if (!FLedsHeldWhileOff) FLedState1 = v;
  DrawLed1();
}

void TMeterValue::SetLedOn2(bool v) {
  if ((FLedsHeldWhileOff && !FLedEnable) || v == FLedOn2) return;
  FLedOn2 = v;
  if (!FLedsHeldWhileOff) FLedState2 = v;
  DrawLed2();
}

void TMeterValue::SetLedBlink1(bool v) {
  if ((FLedsHeldWhileOff && !FLedEnable) || v == FLedBlink1) return;
  FLedBlink1 = v;
  DrawLed1();
}

void TMeterValue::SetLedBlink2(bool v) {
  if ((FLedsHeldWhileOff && !FLedEnable) || v == FLedBlink2) return;
  FLedBlink2 = v;
  DrawLed2();
}

// A new LED colour shows as writing LedOn twice inverted would show it. Where LedOn sets the
// blink state, that leaves LedOn as it was, the blink state reset to it and the LED painted,
// once, since the inverted picture is overdrawn at once.
void TMeterValue::SetColLed1(TColor v) {
  FColLed1 = v;
  if (FLedsHeldWhileOff) {
    SetLedOn1(!FLedOn1);
    SetLedOn1(!FLedOn1);
    return;
  }
  FLedState1 = FLedOn1;
  DrawLed1();
}

void TMeterValue::SetColLed2(TColor v) {
  FColLed2 = v;
  if (FLedsHeldWhileOff) {
    SetLedOn2(!FLedOn2);
    SetLedOn2(!FLedOn2);
    return;
  }
  FLedState2 = FLedOn2;
  DrawLed2();
}

void TMeterValue::DrawLed(bool Lit, TColor Color, const TPoint& Pos) {
  const TRect r{Pos.x - FLedRadius, Pos.y - FLedRadius, Pos.x + FLedRadius, Pos.y + FLedRadius};
  PaintLed(Lit, Color, [&](TCanvas* cv) { cv->Ellipse(r); });
}

void TMeterValue::DrawLed1() {
  // Positions and radius come from DrawDial, so nothing can be painted before the first Paint.
  if (!FPainted || !FLedEnable) return;
  DrawLed(LedLit1(), FColLed1, FLed1Pos);
}

void TMeterValue::DrawLed2() {
  if (!FPainted || !FLedEnable) return;
  DrawLed(LedLit2(), FColLed2, FLed2Pos);
}

bool TMeterValue::LedTouched(int Led, const TRect* Areas, int Count) const {
  const TPoint& p = Led == 1 ? FLed1Pos : FLed2Pos;
  const int r = FLedRadius;
  // One pixel of margin around the LED; the right and bottom edges are exclusive and therefore add
  // one more.
  const TRect led{p.x - r - 1, p.y - r - 1, p.x + r + 2, p.y + r + 2};
  TRect common;
  for (int i = 0; i < Count; ++i)
    if (IntersectRect(common, led, Areas[i])) return true;
  return false;
}

// ---- damping, value, limits ------------------------------------------------------------------

void TMeterValue::SetDamping(int v) {
  if (v == FDamping) return;
  FDamping = std::clamp(v, 0, kMaxDamping);
  ArmDampTimer(FDamping > 0);
}

void TMeterValue::SetDampPeak(int v) {
  if (v == FDampPeak) return;
  FDampPeak = std::clamp(v, 0, kMaxDampPeak);
  // A value of 0 leaves the timer as it is, because value damping runs on the same timer.
  if (FDampPeak > 0) ArmDampTimer(true);
}

void TMeterValue::SetValue(double v) {
  // A NaN or an infinity would stay in the damped value and the peak for good.
  if (!std::isfinite(v) || v == FValue) return;
  FValue = v;
  // With damping this draw covers just part of the way; the ticks of DampExpired do the rest.
  DrawValue(false);
}

void TMeterValue::SetValueTrip(double v) {
  if (!std::isfinite(v)) return;  // would stand nowhere on the scale
  // The range may still be unread, so the trip point is stored without clamping.
  if (Reading()) {
    FValueTrip = v;
    return;
  }
  v = std::clamp(v, FValueStart, FValueEnd);
  if (v == FValueTrip) return;
  FValueTrip = v;
  DrawValue(false);
}

void TMeterValue::SetLowerLimit(double v) {
  // The lower limit may not equal the end of the range, whereas the upper limit may. Neither
  // setter redraws, as limits matter at the next value step alone.
  if (!Reading() && (v < FValueStart || v >= FValueEnd)) v = FValueStart;
  FLowerLimit = v;
}

void TMeterValue::SetUpperLimit(double v) {
  if (!Reading() && (v < FValueStart || v > FValueEnd)) v = FValueEnd;
  FUpperLimit = v;
}

void TMeterValue::SetScalaPart(int v) {
  // At least 1, because the scale divides its sweep by this number.
  v = std::clamp(v, 1, kMaxScalaPart);
  if (v == FScalaPart) return;
  FScalaPart = v;
  Redraw();
}

void TMeterValue::SetScalaPsub(int v) {
  // -1 is a valid value and stands for the automatic choice in MinorParts.
  v = std::clamp(v, -1, kMaxScalaPsub);
  if (v == FScalaPsub) return;
  FScalaPsub = v;
  Redraw();
}

// ---- bounds and bands --------------------------------------------------------------------------

double TMeterValue::ClampedStart(double x) const {
  // Keeps the start below the end: with an end of 100, a start of 150 becomes 99.
  if (x < -kBoundLimit)
    x = -kBoundLimit;
  else if (x >= FValueEnd)
    x = FValueEnd - 1;
  // The step of 1 below a bound near -1000 must not leave the range.
  x = std::max(x, -kBoundLimit);
  if (FNonLinear) x = NextNonLinear(x);
  return x;
}

double TMeterValue::ClampedEnd(double x) const {
  // Mirror of ClampedStart: with a start of 0, an end of -5 becomes 1.
  if (x <= FValueStart)
    x = FValueStart + 1;
  else if (x > kBoundLimit)
    x = kBoundLimit;
  x = std::min(x, kBoundLimit);
  if (FNonLinear) {
    x = NextNonLinear(x);
    // A logarithmic scale needs at least one decade: the end moves up to the next one.
    if (x <= FValueStart) x = NextNonLinear(FValueStart * 10 * (1 + 1e-9));
  }
  return x;
}

// Replaces the bands by defaults for the current range: 0 to 100 gives 0 to 10, 50 to 60 and 90 to
// 100. It writes the fields directly, because the setters would clamp against half-changed
// neighbours and redraw each time.
void TCustomMeter::ResetBands() {
  const double d = (FValueEnd - FValueStart) / 10;
  FValueMinA = FValueStart;
  FValueMinE = FValueStart + d;
  FValueMidA = (FValueEnd + FValueStart) / 2;
  FValueMidE = FValueMidA + d;
  FValueMaxE = FValueEnd;
  FValueMaxA = FValueEnd - d;
}

void TCustomMeter::SetValueStart(double x) {
  if (Reading()) {
    FValueStart = x;
    FPeakValue = x;
    return;
  }
  x = ClampedStart(x);
  if (x == FValueStart) return;
  FValueStart = x;
  // Bands set before are lost when a bound really changes, so write them after the range.
  ResetBands();
  if (FValue < x) FValue = x;
  // The peak starts over at the new start, whereas value and trip point are just pulled into the
  // range.
  FPeakValue = x;
  if (FValueTrip < x) FValueTrip = x;
  Redraw();
}

void TCustomMeter::SetValueEnd(double x) {
  if (Reading()) {
    FValueEnd = x;
    return;
  }
  x = ClampedEnd(x);
  if (x == FValueEnd) return;
  FValueEnd = x;
  ResetBands();
  // The peak is not touched here; UpdatePeak clamps it at the next step if a peak mode is on.
  if (FValue > x) FValue = x;
  if (FValueTrip > x) FValueTrip = x;
  Redraw();
}

// Body clamps v against the range and the band's other end, so it has to run before the comparison
// with the stored value. While a form is read the raw value is kept, since the other end may still
// be missing.
#define KORVAN_METER_BAND_SETTER(Prop, Body) \
  void TCustomMeter::Set##Prop(double v) {   \
    if (Reading()) {                         \
      F##Prop = v;                           \
      return;                                \
    }                                        \
    Body;                                    \
    if (v == F##Prop) return;                \
    F##Prop = v;                             \
    Redraw();                                \
  }
KORVAN_METER_BAND_SETTER(ValueMinA, if (v < FValueStart) v = FValueStart;
                         else if (v >= FValueMinE) v = FValueMinE - 1)
KORVAN_METER_BAND_SETTER(ValueMinE, if (v <= FValueMinA) v = FValueMinA + 1;
                         else if (v > FValueEnd) v = FValueEnd)
KORVAN_METER_BAND_SETTER(ValueMidA, if (v < FValueStart) v = FValueStart;
                         else if (v >= FValueMidE) v = FValueMidE - 1)
KORVAN_METER_BAND_SETTER(ValueMidE, if (v <= FValueMidA) v = FValueMidA + 1;
                         else if (v > FValueEnd) v = FValueEnd)
KORVAN_METER_BAND_SETTER(ValueMaxA, if (v < FValueStart) v = FValueStart;
                         else if (v >= FValueMaxE) v = FValueMaxE - 1)
// An empty high band is allowed: an end equal to its start stays.
KORVAN_METER_BAND_SETTER(ValueMaxE, if (v < FValueMaxA) v = FValueMaxA + 1;
                         else if (v > FValueEnd) v = FValueEnd)
#undef KORVAN_METER_BAND_SETTER

void TCustomMeter::ReapplyBands() {
  // Writing each bound to itself runs its clamp against the present range. Each write may redraw,
  // so SetNonLinear holds the lock meanwhile.
  SetValueMinA(FValueMinA);
  SetValueMinE(FValueMinE);
  SetValueMidA(FValueMidA);
  SetValueMidE(FValueMidE);
  SetValueMaxA(FValueMaxA);
  SetValueMaxE(FValueMaxE);
}

// ---- logarithmic scale -----------------------------------------------------------------------

void TMeterValue::PrepareLog() {
  // The bound setters below call Redraw, and Paint calls this method; the lock keeps them from
  // calling each other in a circle.
  ++FRedrawLock;
  // Logarithms need positive numbers, so zero and negative values move to 0.001, and an end not
  // above the start moves two decades up.
  if (FValue <= 0) FValue = 0.001;
  if (FValueStart <= 0) FValueStart = 0.001;
  if (FValueEnd <= FValueStart) FValueEnd = FValueStart * 100;
  if (FValueEnd > LogEndCap()) FValueEnd = LogEndCap();
  // The raw bounds are in order by now, as each setter clamps against the other one.
  SetValueStart(FValueStart);
  SetValueEnd(FValueEnd);
  // Taken after the setters, which may have moved the bounds. ValueAngle and LogDecades rely on
  // these two matching the range.
  FLogStart = Log10(FValueStart);
  FLogEnd = Log10(FValueEnd);
  --FRedrawLock;
}

void TMeterValue::SetNonLinear(bool v) {
  if (v == FNonLinear) return;
  FNonLinear = v;
  // While a form is being read this is skipped; Paint prepares the logarithms later.
  if (v && !Reading()) {
    ++FRedrawLock;
    PrepareLog();
    ReapplyBands();
    --FRedrawLock;
  }
  Redraw();
}

// ---- scale -----------------------------------------------------------------------------------

double TCustomMeter::ValueAngle(double V) const {
  // The result counts from the scale start, without FOffsetAngle, and carries the sign of the
  // sweep. It is not clamped. For a sweep of +90, a linear range of 0 to 200 puts 50 at 22.5
  // degrees, and a logarithmic one of 1 to 1000 puts 10 at 30.
  const double sweep = FSign * Sweep();
  if (FNonLinear) {
    const double span = FLogEnd - FLogStart;
    return span == 0 ? 0 : (Log10(V) - FLogStart) * (sweep / span);
  }
  const double span = FValueEnd - FValueStart;
  return span == 0 ? 0 : sweep / span * (V - FValueStart);
}

double TCustomMeter::LinearTickValue(int i) const {
  return FValueStart + (FValueEnd - FValueStart) / FScalaPart * i;
}

std::string TCustomMeter::LinearLabelText(int i) const {
  return meter_detail::LinearLabelText(LinearTickValue(i), FValueStart, FValueEnd);
}

int TCustomMeter::MinorParts() const {
  return meter_detail::MinorParts(FScalaPart, FScalaPsub, AutoMinorLimit());
}

int TCustomMeter::LogDecades() const { return meter_detail::LogDecades(FLogStart, FLogEnd); }

// ---- painting ----------------------------------------------------------------------------------

struct TCustomMeter::TDialCache : meter_detail::TKeptDial {};

bool TCustomMeter::DialReusable() const {
  // Needs an unchanged look, an existing copy and a copy that fits the present size and decimal
  // separator.
  return FDialKept && FDial && FDial->Matches(*FBackBmp, {Width(), Height()});
}

// Call it right after DrawDial, while bitmap, inner rectangle and canvas tools are as the dial
// left them.
void TCustomMeter::KeepDial() {
  if (!FDial) FDial = std::make_unique<TDialCache>();
  FDial->Keep(*FBackBmp, FInnerRect, {Width(), Height()});
  FDialKept = true;
}

// What the frame and DrawDial would leave: the picture, the inner rectangle, the canvas
// tools, the pointers at the scale start and the LED states (writing ColLed1 and ColLed2).
void TCustomMeter::RestoreDial() {
  Canvas()->SelectClipRgn(nullptr);
  FDial->Restore(*FBackBmp, FInnerRect);
  // As after a fresh dial, the pointers stand at the scale start until DrawValue turns them.
  FPtrPoly = FPtrBase;
  FPeakPoly = FPeakBase;
  FTripPoly = FTripBase;
  if (FLedEnable) {
    FLedState1 = FLedOn1;
    FLedState2 = FLedOn2;
  }
}

void TCustomMeter::Paint() {
  if (FPainted && FNonLinear) {  // its bound changes drop the kept dial
    ++FRedrawLock;
    PrepareLog();
    --FRedrawLock;
  }
  // A kept dial saves drawing bands, scale and texts again; the pointers and the readout are drawn
  // by DrawValue in either case.
  if (FPainted && DialReusable()) {
    RestoreDial();
  } else {
    TKorvanBase::Paint();
    // Set before DrawDial, since the LED colour writes in there paint nothing until it is true.
    FPainted = true;
    if (FNonLinear) {
      ++FRedrawLock;
      PrepareLog();
      --FRedrawLock;
    }
    DrawDial();
    KeepDial();
  }
  // The blink phase starts over, so an out-of-range marker shows at once in the forced draw that
  // follows.
  FOverMark = false;
  FUnderMark = false;
  DrawValue(true);
  if (OnRepaint) OnRepaint(this);
}

bool TMeterValue::RaiseEvents(double Old, double New, unsigned Generation) {
  return RaiseCrossings(
      {{&OnUpperLim, FUpperLimit}, {&OnLowerLim, FLowerLimit}, {&OnTrip, FValueTrip}}, Old, New,
      Generation);
}

// Adds the two ends of the middle band to the three limits: OnValueMax goes with FValueMidE,
// OnValueMin with FValueMidA.
bool TCustomMeter::RaiseEvents(double Old, double New, unsigned Generation) {
  return RaiseCrossings({{&OnUpperLim, FUpperLimit},
                         {&OnLowerLim, FLowerLimit},
                         {&OnTrip, FValueTrip},
                         {&OnValueMax, FValueMidE},
                         {&OnValueMin, FValueMidA}},
                        Old, New, Generation);
}

void TMeterValue::UpdatePeak() {
  if (FPeakMode == ppNone) return;
  // Clamped to the range, so the peak pointer stays on the scale even when the shown value leaves
  // it.
  FPeakValue = std::clamp(NextPeak(FPeakMode, FDampPeak, FPeakValue, FShownValue), FValueStart,
                          FValueEnd);
}

// Moves the shown value one damping step and raises the events for it. False means that the caller
// must not draw: either there is no dial yet, or a handler has already redrawn the meter.
bool TMeterValue::StepValue(bool& Force) {
  if (!FPainted) return false;
  // A new number for this step; RaiseCrossings notices by it that a handler started another one.
  const unsigned generation = ++FDrawGeneration;
  // Takes over a forced draw that was asked for but not finished.
  Force = Force || FForcePending;
  const double old = FShownValue;
  const double d = FDamping;
  // With damping 4, a shown value of 0 and a written one of 100, the steps give 20, then 36.
  // Damping 0 arrives at once.
  const double shown = (d * old + FValue) / (d + 1);
  FUnderRange = shown < FValueStart;
  FOverRange = shown > FValueEnd;
  // Decides whether event handlers find the new shown value and peak, or still the old ones.
  if (FPeakBeforeEvents) {
    FShownValue = shown;
    UpdatePeak();
  }
  // If a handler redraws in the middle of a forced step, the inner step picks this up and draws
  // everything in place of the outer one, which then stops.
  FForcePending = Force;
  if (!RaiseEvents(old, shown, generation)) return false;
  FForcePending = false;
  if (!FPeakBeforeEvents) {
    FShownValue = shown;
    UpdatePeak();
  }
  return true;
}

void TCustomMeter::DrawPointers(TCanvas* Work) {
  Work->Pen()->SetMode(pmCopy);
  Work->Pen()->SetColor(clBlack);
  Work->Pen()->SetStyle(psSolid);
  Work->Pen()->SetWidth(1);
  Work->Brush()->SetStyle(bsSolid);
  // The trip pointer lies lowest, has a black outline and is not clipped. Pointer and peak follow
  // without outline, inside PointerClip when that is not empty.
  if (FTripPointer) {
    Work->Brush()->SetColor(FColTripPtr);
    Work->Polygon(AsVector(FTripPoly));
  }
  const TRect clip = PointerClip();
  if (!clip.IsEmpty()) Work->SetClipRect(clip);
  Work->Brush()->SetColor(FColPointer);
  Work->Pen()->SetStyle(psClear);
  Work->Polygon(AsVector(FPtrPoly));
  if (FPeakMode != ppNone) {
    Work->Brush()->SetColor(FColPeakPtr);
    Work->Polygon(AsVector(FPeakPoly));
  }
  // The work canvas is used for whole copies later, so the clip must not stay on it.
  if (!clip.IsEmpty()) Work->SelectClipRgn(nullptr);
}

TRect TCustomMeter::MovingPartsRect() const {
  TRect r = PolyBounds(FPtrPoly);
  if (FPeakMode != ppNone) Join(r, PolyBounds(FPeakPoly));
  if (FTripPointer) Join(r, PolyBounds(FTripPoly));
  return r;
}

void TCustomMeter::DrawValue(bool Force) {
  // Force goes in by reference and may come back true from an unfinished forced draw.
  if (!StepValue(Force)) return;

  TRect readout{};  // the readout box when its text was repainted
  if (FDispEnable) {
    const std::string text = meter_detail::ReadoutText(FShownValue, FDispFixPnt, FValueStart,
                                                       FValueEnd);
    if (Force || text.substr(0, kReadoutKept) != std::string(FDigits->GetString())) {
      // The text goes into the background bitmap, so the copies below carry it to the work bitmap
      // and the screen.
      FDigits->PaintStr(text, FBackBmp->Canvas(), FColDisplay);
      readout = FReadoutRect;
    }
  }

  // Below the range the pointer rests at the scale start, above it at the full sweep.
  double ptrAngle = 0;
  if (FOverRange)
    ptrAngle = FSign * Sweep();
  else if (!FUnderRange)
    ptrAngle = ValueAngle(FShownValue);
  const double peakAngle = FPeakMode != ppNone ? ValueAngle(FPeakValue) : 0;
  const double tripAngle = FTripPointer ? ValueAngle(FValueTrip) : 0;

  // Comparing the tips in pixels skips the copying when a step is too small to be seen.
  if (!Force && readout.IsEmpty()) {
    TPoint p;
    RotatePnt(ptrAngle, FCentre, FPtrBase[0], p);
    bool moved = p != FPtrPoly[0];
    if (FPeakMode != ppNone) {
      RotatePnt(peakAngle, FCentre, FPeakBase[0], p);
      moved = moved || p != FPeakPoly[0];
    }
    if (FTripPointer) {
      RotatePnt(tripAngle, FCentre, FTripBase[0], p);
      moved = moved || p != FTripPoly[0];
    }
    if (!moved) return;
  }

  // Only what the pointers sweep and a repainted readout are copied, unless the whole meter
  // is asked for. Everything drawn below lies inside the sweep.
  TRect sweep = MovingPartsRect();
  FPtrPoly = Turned(FPtrBase, ptrAngle, FCentre);
  if (FPeakMode != ppNone) FPeakPoly = Turned(FPeakBase, peakAngle, FCentre);
  if (FTripPointer) FTripPoly = Turned(FTripBase, tripAngle, FCentre);
  // The old area is needed to wipe the pointers from their last place, the new one to show them.
  Join(sweep, MovingPartsRect());
  // Range markers stand on the screen alone. Copying over a label that shows one removes it, which
  // is why the flags can be cleared at the end.
  if (FOverShown) Join(sweep, FLastLabelRect);
  if (FUnderShown) Join(sweep, FFirstLabelRect);
  const TRect client = ClientRect();
  std::array<TRect, 2> areas{sweep, readout};
  if (Force) {
    areas = {client, TRect{}};
  } else if (!readout.IsEmpty()) {
    // The readout is copied apart from the sweep only when their union copies more.
    TRect both;
    UnionRect(both, sweep, readout);
    // A sweep of 10000 pixels and a readout of 1000 stay apart if their union covers 12500, and
    // are joined if it covers 11000 or less.
    if (PixelCount(both) <= PixelCount(sweep) + PixelCount(readout)) areas = {both, TRect{}};
  }
  for (TRect& a : areas)
    if (!IntersectRect(a, a, client)) a = {};

  for (const TRect& a : areas)
    if (!a.IsEmpty()) FWorkBmp->Canvas()->CopyRect(a, FBackBmp->Canvas(), a);
  // Pointers are drawn after the background copy has wiped the old ones, and the screen is updated
  // last, so it does not show the steps in between.
  DrawPointers(FWorkBmp->Canvas());
  // An LED the copies did not reach still stands on the screen and in the work bitmap.
  if (LedTouched(1, areas.data(), 2)) DrawLed1();
  if (LedTouched(2, areas.data(), 2)) DrawLed2();
  for (const TRect& a : areas)
    if (!a.IsEmpty()) Canvas()->CopyRect(a, FWorkBmp->Canvas(), a);
  FOverShown = false;
  FUnderShown = false;
  // Puts the markers back if the value is still out of range and the blink is not in its dark
  // phase.
  DrawRange(false);
}

void TMeterValue::ResetPeakPtr() {
  if (FPeakValue > FValueStart) {
    FPeakValue = FValueStart;
    // With a peak mode on, the step inside this draw raises the peak again to the shown value, so
    // the pointer ends there and not at the scale start.
    DrawValue(true);
  }
}

// ---- range markers -------------------------------------------------------------------------------

// Blink ticks flip a marker while out of range; back in range the tick erases a marker still
// standing, so none is left on the label.
void TMeterValue::DrawMarker(bool Blink, bool OutOfRange, bool& Mark, bool& Shown,
                             const TRect& R) {
  bool draw;
  if (Blink) {
    draw = OutOfRange || Shown;
    // Mark is the dark half of the blink. The first tick after a marker appears sets it, the next
    // clears it, and back in range it becomes false.
    Mark = OutOfRange && !Mark;
  } else {
    // An ordinary draw shows a missing marker but does not take one away.
    draw = OutOfRange && !Mark && !Shown;
  }
  if (!draw) return;
  // In XOR mode the same rectangle drawn twice restores the label, so Shown has to flip with each
  // call.
  Canvas()->Rectangle(R);
  Shown = !Shown;
}

void TMeterValue::DrawRange(bool Blink) {
  TCanvas* c = Canvas();
  // On a black background the pointer colour is replaced by white, which XOR then shows as white.
  c->Brush()->SetColor(FColBack == clBlack ? clWhite : FColPointer);
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clBlack);
  DrawMarker(Blink, FOverRange, FOverMark, FOverShown, FLastLabelRect);
  DrawMarker(Blink, FUnderRange, FUnderMark, FUnderShown, FFirstLabelRect);
  // Other painting on this canvas expects copy mode, so XOR must not remain set.
  c->Pen()->SetMode(pmCopy);
}

// ---- ticks and messages -------------------------------------------------------------------------

void TMeterValue::TimerExpired(TObject* Sender) {
  if (!FPainted) return;
  // The marks and shown flags are asked as well, so a value back in range still gets the tick that
  // erases its marker.
  if (FOverRange || FOverMark || FUnderRange || FUnderMark || FOverShown || FUnderShown)
    DrawRange(true);
  if (!FLedEnable) return;
  if (FLedBlink1) {
    // The blink phase is inverted for an LED that is on, so two blinking LEDs with different LedOn
    // values light in turn.
    FLedState1 = BlinkHigh != FLedOn1;
    DrawLed1();
  }
  if (FLedBlink2) {
    FLedState2 = BlinkHigh != FLedOn2;
    DrawLed2();
  }
}

}  // namespace korvan
