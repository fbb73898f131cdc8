// TMeterPanelH: the meter value model on a straight horizontal scale. The pointers move along
// x only, so the value path compares and moves x positions instead of turning templates.
#include "instruments/instrect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan_drawing.h"
#include "instruments/instrund_p.h"

namespace korvan {

namespace {

constexpr double kLogFloor = 0.001;  // what a logarithmic scale makes of values <= 0

int Rnd(double x) { return static_cast<int>(std::nearbyint(x)); }

std::vector<TPoint> AsVector(const TPointerPoly& P) { return {P.begin(), P.end()}; }

void MoveToX(TPointerPoly& P, int x) {
  const int d = x - P[0].x;
  for (TPoint& p : P) p.x += d;
}

}  // namespace

KORVAN_PUBLISHED(TMeterPanelH) {
  p.Enum("Align", &TMeterPanelH::Align, &TMeterPanelH::SetAlign);
  p.Font("Font", &TMeterPanelH::Font);
  p.Event("onDblClick", &TMeterPanelH::OnDblClick);
  p.Event("onClick", &TMeterPanelH::onClick);
  p.Color("ColBack", &TMeterPanelH::ColBack, &TMeterPanelH::SetColBack);
  p.Color("ColLed1", &TMeterPanelH::ColLed1, &TMeterPanelH::SetColLed1);
  p.Color("ColLed2", &TMeterPanelH::ColLed2, &TMeterPanelH::SetColLed2);
  p.Bool("LedEnable", &TMeterPanelH::LedEnable, &TMeterPanelH::SetLedEnable);
  p.Bool("LedOn1", &TMeterPanelH::LedOn1, &TMeterPanelH::SetLedOn1);
  p.Bool("LedOn2", &TMeterPanelH::LedOn2, &TMeterPanelH::SetLedOn2);
  p.Bool("LedBlink1", &TMeterPanelH::LedBlink1, &TMeterPanelH::SetLedBlink1);
  p.Bool("LedBlink2", &TMeterPanelH::LedBlink2, &TMeterPanelH::SetLedBlink2);
  p.Bool("NonLinear", &TMeterPanelH::NonLinear, &TMeterPanelH::SetNonLinear);
  p.String("Caption", &TMeterPanelH::Caption, &TMeterPanelH::SetCaption, std::nullopt);
  p.Font("FontCapt", &TMeterPanelH::FontCapt);
  p.Enum("Shape", &TMeterPanelH::Shape, &TMeterPanelH::SetShape);
  p.Color("ColScala", &TMeterPanelH::ColScala, &TMeterPanelH::SetColScala);
  p.Color("ColShape", &TMeterPanelH::ColShape, &TMeterPanelH::SetColShape);
  p.Color("ColPointer", &TMeterPanelH::ColPointer, &TMeterPanelH::SetColPointer);
  p.Float("UpperLimit", &TMeterPanelH::UpperLimit, &TMeterPanelH::SetUpperLimit);
  p.Float("LowerLimit", &TMeterPanelH::LowerLimit, &TMeterPanelH::SetLowerLimit);
  p.Float("Value", &TMeterPanelH::Value, &TMeterPanelH::SetValue);
  p.Float("ValueTrip", &TMeterPanelH::ValueTrip, &TMeterPanelH::SetValueTrip);
  p.Float("ValueStart", &TMeterPanelH::ValueStart, &TMeterPanelH::SetValueStart);
  p.Float("ValueEnd", &TMeterPanelH::ValueEnd, &TMeterPanelH::SetValueEnd);
  p.Int("ScalaPart", &TMeterPanelH::ScalaPart, &TMeterPanelH::SetScalaPart);
  p.Int("ScalaPsub", &TMeterPanelH::ScalaPsub, &TMeterPanelH::SetScalaPsub);
  p.Int("Damping", &TMeterPanelH::Damping, &TMeterPanelH::SetDamping);
  p.Color("ColPeakPtr", &TMeterPanelH::ColPeakPtr, &TMeterPanelH::SetColPeakPtr);
  p.Color("ColTripPtr", &TMeterPanelH::ColTripPtr, &TMeterPanelH::SetColTripPtr);
  p.Bool("TripPointer", &TMeterPanelH::TripPointer, &TMeterPanelH::SetTripPointer);
  p.Int("DampPeak", &TMeterPanelH::DampPeak, &TMeterPanelH::SetDampPeak);
  p.Enum("PeakMode", &TMeterPanelH::PeakMode, &TMeterPanelH::SetPeakMode);
  p.Event("OnUpperLim", &TMeterPanelH::OnUpperLim);
  p.Event("OnLowerLim", &TMeterPanelH::OnLowerLim);
  p.Event("OnTrip", &TMeterPanelH::OnTrip);
}

void RegisterInstrect() { RegisterClasses<TMeterPanelH>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterInstrect(), true);
}  // namespace

TMeterPanelH::TMeterPanelH(TComponent* AOwner)
    : TMeterBase(AOwner), FFontCapt(std::make_unique<TFont>()) {
  FColBack = clBlack;
  Font()->SetColor(clLime);
  Font()->SetName("Arial");
  FFontCapt->SetColor(clWhite);
  FFontCapt->SetName("Arial");
  FFontCapt->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
  SetBounds(Left(), Top(), 250, 73);
}

TMeterPanelH::~TMeterPanelH() = default;

void TMeterPanelH::Redraw() {
  if (FPainted && FRedrawLock == 0) Paint();
}

// ---- writers ------------------------------------------------------------------------------------

#define KORVAN_PANEL_REDRAWING_SETTER(Prop, Type, Field) \
  void TMeterPanelH::Set##Prop(Type v) {                 \
    if (v == Field) return;                              \
    Field = v;                                           \
    Redraw();                                            \
  }
KORVAN_PANEL_REDRAWING_SETTER(LedEnable, bool, FLedEnable)
KORVAN_PANEL_REDRAWING_SETTER(Shape, TmShapeType, FShape)
KORVAN_PANEL_REDRAWING_SETTER(ColScala, TColor, FColScala)
KORVAN_PANEL_REDRAWING_SETTER(ColShape, TColor, FColShape)
KORVAN_PANEL_REDRAWING_SETTER(ColPointer, TColor, FColPointer)
KORVAN_PANEL_REDRAWING_SETTER(ColPeakPtr, TColor, FColPeakPtr)
KORVAN_PANEL_REDRAWING_SETTER(ColTripPtr, TColor, FColTripPtr)
KORVAN_PANEL_REDRAWING_SETTER(TripPointer, bool, FTripPointer)
KORVAN_PANEL_REDRAWING_SETTER(PeakMode, TPeakPtrMode, FPeakMode)
#undef KORVAN_PANEL_REDRAWING_SETTER

void TMeterPanelH::SetCaption(const std::string& v) {
  FCaption = v.substr(0, kCaptionLength);
  Redraw();
}

void TMeterPanelH::SetFontCapt(TFont* v) {
  if (v) FFontCapt->Assign(*v);
  Invalidate();
}

// LED switches are held while the LEDs are switched off.
void TMeterPanelH::SetLedOn1(bool v) {
  if (!FLedEnable || v == FLedOn1) return;
  FLedOn1 = v;
  DrawLed1();
}

void TMeterPanelH::SetLedOn2(bool v) {
  if (!FLedEnable || v == FLedOn2) return;
  FLedOn2 = v;
  DrawLed2();
}

void TMeterPanelH::SetLedBlink1(bool v) {
  if (!FLedEnable || v == FLedBlink1) return;
  FLedBlink1 = v;
  DrawLed1();
}

void TMeterPanelH::SetLedBlink2(bool v) {
  if (!FLedEnable || v == FLedBlink2) return;
  FLedBlink2 = v;
  DrawLed2();
}

void TMeterPanelH::SetColLed1(TColor v) {
  FColLed1 = v;
  SetLedOn1(!FLedOn1);
  SetLedOn1(!FLedOn1);
}

void TMeterPanelH::SetColLed2(TColor v) {
  FColLed2 = v;
  SetLedOn2(!FLedOn2);
  SetLedOn2(!FLedOn2);
}

void TMeterPanelH::SetValue(double v) {
  // A NaN or an infinity would stay in the damped value for good.
  if (!std::isfinite(v) || v == FValue) return;
  FValue = v;
  DrawValue(false);
}

void TMeterPanelH::SetValueTrip(double v) {
  if (Reading()) {
    FValueTrip = v;
    return;
  }
  v = std::clamp(v, FValueStart, FValueEnd);
  if (v == FValueTrip) return;
  FValueTrip = v;
  DrawValue(false);
}

void TMeterPanelH::SetLowerLimit(double v) {
  if (!Reading() && (v < FValueStart || v >= FValueEnd)) v = FValueStart;
  FLowerLimit = v;
}

void TMeterPanelH::SetUpperLimit(double v) {
  if (!Reading() && (v < FValueStart || v > FValueEnd)) v = FValueEnd;
  FUpperLimit = v;
}

void TMeterPanelH::SetValueStart(double x) {
  if (Reading()) {
    FValueStart = x;
    return;
  }
  if (x < -kBoundLimit)
    x = -kBoundLimit;
  else if (x >= FValueEnd)
    x = FValueEnd - 1;
  x = std::max(x, -kBoundLimit);
  if (FNonLinear) x = NextNonLinear(x);
  if (x == FValueStart) return;
  FValueStart = x;
  FLowerLimit = FValueStart + 0.2 * (FValueEnd - FValueStart);
  if (FValueTrip < x) FValueTrip = x;
  Redraw();
}

void TMeterPanelH::SetValueEnd(double x) {
  if (Reading()) {
    FValueEnd = x;
    return;
  }
  if (x <= FValueStart)
    x = FValueStart + 1;
  else if (x > kBoundLimit)
    x = kBoundLimit;
  x = std::min(x, kBoundLimit);
  if (FNonLinear) {
    x = NextNonLinear(x);
    if (x <= FValueStart) x = NextNonLinear(FValueStart * 10 * (1 + 1e-9));
  }
  if (x == FValueEnd) return;
  FValueEnd = x;
  FUpperLimit = FValueStart + 0.8 * (FValueEnd - FValueStart);
  if (FValueTrip > x) FValueTrip = x;
  Redraw();
}

void TMeterPanelH::SetScalaPart(int v) {
  v = std::clamp(v, 1, kMaxScalaPart);
  if (v == FScalaPart) return;
  FScalaPart = v;
  Redraw();
}

void TMeterPanelH::SetScalaPsub(int v) {
  v = std::clamp(v, -1, kMaxScalaPsub);
  if (v == FScalaPsub) return;
  FScalaPsub = v;
  Redraw();
}

void TMeterPanelH::PrepareLog() {
  ++FRedrawLock;
  if (FValue <= 0) FValue = kLogFloor;
  if (FValueStart <= 0) FValueStart = kLogFloor;
  if (FValueEnd <= FValueStart) FValueEnd = FValueStart * 100;
  if (FValueEnd > kBoundLimit) FValueEnd = kBoundLimit;
  SetValueStart(FValueStart);
  SetValueEnd(FValueEnd);
  FLogStart = Log10(FValueStart);
  FLogEnd = Log10(FValueEnd);
  --FRedrawLock;
}

void TMeterPanelH::SetNonLinear(bool v) {
  if (v == FNonLinear) return;
  FNonLinear = v;
  if (v && !Reading()) PrepareLog();
  Redraw();
}

// ---- damping and ticks ---------------------------------------------------------------------------

void TMeterPanelH::SetDamping(int v) {
  v = std::clamp(v, 0, kMaxDamping);
  if (v == FDamping) return;
  FDamping = v;
  if (FDamping > 0)
    EnableTimer(FTimerId, 10);
  else
    DisableTimer(FTimerId);
}

void TMeterPanelH::SetDampPeak(int v) {
  v = std::clamp(v, 0, kMaxDampPeak);
  if (v == FDampPeak) return;
  FDampPeak = v;
  if (FDampPeak > 0) EnableTimer(FTimerId, 10);
}

void TMeterPanelH::DampExpired(TObject* Sender) {
  Perform(WM_USER, 0, 0);
  ForceUpDate(Handle());
}

void TMeterPanelH::TimerExpired(TObject* Sender) {
  if (!FPainted) return;
  if (FOverRange || FOverMark || FUnderRange || FUnderMark || FOverShown || FUnderShown)
    DrawRange(true);
  if (!FLedEnable) return;
  if (FLedBlink1) {
    FLedState1 = BlinkHigh != FLedOn1;
    DrawLed1();
  }
  if (FLedBlink2) {
    FLedState2 = BlinkHigh != FLedOn2;
    DrawLed2();
  }
}

// Whatever the message carries, the redraw is unforced.
void TMeterPanelH::WMDrawValue(TMessage& Message) { DrawValue(false); }

void TMeterPanelH::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    WMDrawValue(Message);
    return;
  }
  TKorvanBase::WndProc(Message);
}

// ---- LEDs and range markers ------------------------------------------------------------------------

void TMeterPanelH::DrawLed(bool Lit, TColor Color, const TPoint& Pos) {
  if (!FPainted || !FLedEnable) return;
  const int r = FLedRadius;
  for (TCanvas* cv : {Canvas(), FWorkBmp->Canvas()}) {
    cv->Pen()->SetStyle(psSolid);
    cv->Pen()->SetWidth(1);
    cv->Pen()->SetMode(pmCopy);
    cv->Pen()->SetColor(clBlack);
    cv->Brush()->SetStyle(bsSolid);
    cv->Brush()->SetColor(Lit ? Color : DimColor(Color));
    cv->Ellipse(Pos.x - r, Pos.y - r, Pos.x + r, Pos.y + r);
  }
}

void TMeterPanelH::DrawLed1() { DrawLed(LedLit1(), FColLed1, FLed1Pos); }
void TMeterPanelH::DrawLed2() { DrawLed(LedLit2(), FColLed2, FLed2Pos); }

void TMeterPanelH::DrawMarker(bool Blink, bool OutOfRange, bool& Mark, bool& Shown,
                              const TRect& R) {
  bool draw;
  if (Blink) {
    draw = OutOfRange || Shown;
    Mark = OutOfRange && !Mark;
  } else {
    draw = OutOfRange && !Mark && !Shown;
  }
  if (!draw) return;
  Canvas()->Rectangle(R);
  Shown = !Shown;
}

void TMeterPanelH::DrawRange(bool Blink) {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FColBack == clBlack ? clWhite : FColPointer);
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clBlack);
  DrawMarker(Blink, FOverRange, FOverMark, FOverShown, FLastLabelRect);
  DrawMarker(Blink, FUnderRange, FUnderMark, FUnderShown, FFirstLabelRect);
  c->Pen()->SetMode(pmCopy);
}

// ---- value path ----------------------------------------------------------------------------------

void TMeterPanelH::ScalePnt(int X, int Y, int& PX, int& PY) const {
  const long long spanX = FWinExt.x, spanY = FWinExt.y;
  PX = spanX == 0 ? FDialOrg.x
                  : static_cast<int>(std::llabs(static_cast<long long>(X) - FWinOrg.x) *
                                         FDialExt.x / spanX +
                                     FDialOrg.x);
  PY = spanY == 0 ? FDialOrg.y
                  : static_cast<int>(std::llabs(static_cast<long long>(Y) - FWinOrg.y) *
                                         FDialExt.y / spanY +
                                     FDialOrg.y);
}

int TMeterPanelH::PointerX(double V) const {
  V = std::clamp(V, FValueStart, FValueEnd);
  if (FNonLinear) {
    const double span = FLogEnd - FLogStart;
    if (span == 0) return FDialOrg.x;
    return Rnd(std::abs(Log10(V) - FLogStart) * FDialExt.x / span) + FDialOrg.x;
  }
  int px, py;
  ScalePnt(Rnd(V * 100), 0, px, py);
  return px;
}

void TMeterPanelH::UpdatePeak() {
  if (FPeakMode == ppNone) return;
  if (FShownValue > FPeakValue) FPeakValue = FShownValue;
  if (FPeakMode == ppDrag) FPeakValue = (FDampPeak * FPeakValue + FShownValue) / (FDampPeak + 1);
  FPeakValue = std::clamp(FPeakValue, FValueStart, FValueEnd);
}

void TMeterPanelH::RaiseCrossings(double Old, double New, unsigned Generation) {
  const struct {
    const TMeterEvent& Event;
    double Bound;
  } bounds[] = {{OnUpperLim, FUpperLimit}, {OnLowerLim, FLowerLimit}, {OnTrip, FValueTrip}};
  for (const auto& b : bounds) {
    if (!b.Event) continue;
    if (const int dir = meter_detail::Crossing(Old, New, b.Bound)) b.Event(this, dir > 0);
    if (Generation != FDrawGeneration) return;  // a handler redrew the meter
  }
}

void TMeterPanelH::DrawValue(bool Force) {
  if (!FPainted) return;
  const unsigned generation = ++FDrawGeneration;
  const double old = FShownValue;
  FShownValue = (FDamping * old + FValue) / (FDamping + 1);
  FUnderRange = FShownValue < FValueStart;
  FOverRange = FShownValue > FValueEnd;
  UpdatePeak();  // before the events
  RaiseCrossings(old, FShownValue, generation);
  if (generation != FDrawGeneration) return;

  const int x = PointerX(FShownValue);
  const int peakX = PointerX(FPeakValue);
  const int tripX = PointerX(FValueTrip);
  const bool peakOn = FPeakMode != ppNone;
  if (!Force && x == FPtrPoly[0].x && (!peakOn || peakX == FPeakPoly[0].x) &&
      (!FTripPointer || tripX == FTripPoly[0].x))
    return;
  MoveToX(FPtrPoly, x);
  if (peakOn) MoveToX(FPeakPoly, peakX);
  if (FTripPointer) MoveToX(FTripPoly, tripX);

  const TRect client = ClientRect();
  TCanvas* work = FWorkBmp->Canvas();
  work->CopyRect(client, FBackBmp->Canvas(), client);
  work->Pen()->SetMode(pmCopy);
  work->Pen()->SetColor(clBlack);
  work->Pen()->SetWidth(1);
  work->Pen()->SetStyle(psClear);
  work->Brush()->SetStyle(bsSolid);
  work->Brush()->SetColor(FColPointer);
  work->Polygon(AsVector(FPtrPoly));
  if (peakOn) {
    work->Brush()->SetColor(FColPeakPtr);
    work->Polygon(AsVector(FPeakPoly));
  }
  if (FTripPointer) {
    work->Brush()->SetColor(FColTripPtr);
    work->Pen()->SetStyle(psSolid);
    work->Polygon(AsVector(FTripPoly));
    work->Pen()->SetStyle(psClear);
  }
  DrawLed1();
  DrawLed2();
  Canvas()->CopyRect(client, work, client);
  FOverShown = FUnderShown = false;  // the copy covered the markers
  DrawRange(false);
}

void TMeterPanelH::ResetPeakPtr() {
  if (FPeakValue > FValueStart) {
    FPeakValue = FValueStart;
    DrawValue(true);
  }
}

// ---- picture -----------------------------------------------------------------------------------------

void TMeterPanelH::DrawScale(TCanvas* C, int v, int t) {
  const int X0 = FDialOrg.x, W = FDialExt.x;
  const int L = std::abs(C->Font()->Height() * 15 / 10);
  C->Pen()->SetColor(FColScala);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(2);
  C->MoveTo(X0, t);
  C->LineTo(X0 + W, t);
  C->Brush()->SetStyle(bsClear);
  const int minorTop = v + (t - v) / 3;
  auto tick = [&](int x, int top, int width) {
    C->Pen()->SetWidth(width);
    C->MoveTo(x, t);
    C->LineTo(x, top);
  };
  const int N = FScalaPart;
  if (!FNonLinear) {
    int minors = FScalaPsub;
    if (minors < 0) minors = W / N > 30 ? 1 : 0;
    const double span = FValueEnd - FValueStart;
    for (int i = 0; i <= N; ++i) {
      const std::string text =
          meter_detail::LinearLabelText(FValueStart + span / N * i, FValueStart, FValueEnd);
      const int x = Rnd(static_cast<double>(W) * i / N + X0);
      tick(x, v, 2);
      if (i < N)
        for (int k = 1; k <= minors; ++k)
          tick(x + Rnd(static_cast<double>(W) / N / (minors + 1) * k), minorTop, 1);
      const int tw = C->TextWidth(text);
      const int lx = W * i / N + X0 - tw / 2;
      C->TextOut(lx, v - L, text);
      if (i == 0 || i == N) {
        const int left = lx - 2;
        const TRect box{left, v - L, left + 2 * (tw / 2) + 5, v - 3};
        (i == 0 ? FFirstLabelRect : FLastLabelRect) = box;
      }
    }
    return;
  }
  const double logSpan = FLogEnd - FLogStart;
  const int n = Rnd(logSpan);
  const int w3 = C->TextWidth("103") / 2;
  auto logX = [&](double c) {
    return logSpan == 0 ? X0 : Rnd(std::abs(Log10(c) - FLogStart) * W / logSpan) + X0;
  };
  for (int i = 0; i <= n; ++i) {
    const double c = FValueStart * std::pow(10.0, i);
    const int x = logX(c);
    tick(x, v, 2);
    LogValText(c, x - w3 - 1, v - L, C);
    C->Brush()->SetStyle(bsClear);
    if (FScalaPart > 1 && i < n)
      for (int k = 1; k < FScalaPart; ++k) tick(logX(10.0 / FScalaPart * c * k), minorTop, 1);
    if (i == 0 || i == n) {
      const int left = x - w3 - 3;
      const TRect box{left, v - L - 1, left + w3 * 24 / 10, v - 4};
      (i == 0 ? FFirstLabelRect : FLastLabelRect) = box;
    }
  }
}

void TMeterPanelH::Paint() {
  TKorvanBase::Paint();
  TCanvas* C = FBackBmp->Canvas();
  C->SetFont(Font());
  if (FNonLinear) PrepareLog();

  const int Wc = Width();
  const int q = Wc / 86;
  const int r = std::min(Wc / 16, 20);
  const int g = std::min(2 * r, 20);
  TRect& in = FInnerRect;
  TRect face;
  if (FBordRight) {
    if (FLedEnable) in.Right -= g;
    in.Right -= q;
    face.Right = in.Right;
  } else {
    face.Right = in.Right + r;
    if (FLedEnable) in.Right -= g;
  }
  auto side = [&](bool Bord, int& inner, int& faceEdge, int inward) {
    if (Bord) {
      inner += inward * q;
      faceEdge = inner;
    } else {
      faceEdge = inner - inward * r;
    }
  };
  side(FBordLeft, in.Left, face.Left, 1);
  side(FBordTop, in.Top, face.Top, 1);
  side(FBordBottom, in.Bottom, face.Bottom, -1);

  FLed1Pos = {in.Right + 2 * g / 3, Height() * 7 / 10};
  FLed2Pos = {in.Right + 2 * g / 3, Height() * 3 / 10};
  FLedRadius = g / 3;

  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColBack);
  if (FShape == smtRectangle)
    C->Rectangle(face);
  else
    C->RoundRect(face.Left, face.Top, face.Right, face.Bottom, r, r);

  const int m = FNonLinear ? 8 * C->TextWidth("103") / 10
                           : 7 * CheckLength(FValueStart, FValueEnd, C) / 10;
  in.Left += m;
  in.Right -= m;
  in.Top += Height() / 20;
  in.Bottom -= Height() / 20;
  FDialOrg = {in.Left, in.Top};
  FDialExt = {std::max(in.Right - in.Left, 0), std::max(in.Bottom - in.Top, 0)};
  const int H = FDialExt.y, W = FDialExt.x;
  FWinOrg = {Rnd(FValueStart * 100), W == 0 ? 0 : Rnd(H * 1000.0 / W)};
  FWinExt = {Rnd((FValueEnd - FValueStart) * 100), 2 * FWinOrg.y};

  const int t = FDialOrg.y + H * 13 / 20;
  const int v = FDialOrg.y + H * 9 / 20;
  DrawScale(C, v, t);

  C->SetFont(FFontCapt.get());
  in.Top = t + 1;
  const TRect strip{FDialOrg.x, t + 1, FDialOrg.x + W, std::max(in.Bottom, t + 1)};
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColBack);
  C->FillRect(strip);
  C->Brush()->SetStyle(bsClear);
  C->TextRect(strip, FDialOrg.x + (W - C->TextWidth(FCaption)) / 2, t + 1, FCaption);

  if (FLedEnable) {
    meter_detail::SelectImprintFont(C);
    const std::string imprint(ZvorStr);
    C->TextOut(FLed1Pos.x - C->TextWidth(imprint) / 2 - 2, in.Bottom - 6, imprint);
  }

  FScaleLine = t;
  FInnerBottom = in.Bottom;
  FPeakTop = FLastLabelRect.Top;
  FPtrHalf = std::max(in.Bottom - (t + 1), 0) / 3;
  const int F = FPtrHalf, x = FDialOrg.x - 1;
  FPtrPoly = {TPoint{x, t + 1 - 3 * F}, {x - F, in.Bottom}, {x + F, in.Bottom}};
  FPeakPoly = {TPoint{x, FPeakTop}, {x - F, FPeakTop - 15 * F / 10},
               {x + F, FPeakTop - 15 * F / 10}};
  const int tripTip = in.Bottom - F - 2;
  FTripPoly = {TPoint{x, tripTip}, {x - F, tripTip + 15 * F / 10}, {x + F, tripTip + 15 * F / 10}};

  FPainted = true;
  FOverMark = FUnderMark = false;
  FOverShown = FUnderShown = false;
  DrawValue(true);
  if (OnRepaint) OnRepaint(this);
}

}  // namespace korvan
