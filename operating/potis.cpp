// TPoti270: writers, painting, the XOR pointer, mouse operation and the drag timer.
#include "operating/potis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {
constexpr int kPotiSize = 200;
constexpr Word kDragTickMs = 50;
constexpr int kDragStepsPerDelay = 15;
// Largest move between two mouse events, in degrees, that still turns the knob.
constexpr double kMaxMoveJump = 45;
constexpr int kPointerWidth = 2;

bool ExactlyLeft(TShiftState Shift) { return Shift == TShiftState(ssLeft); }

TPoint Rotated(double Angle, const TPoint& Centre, const TPoint& P) {
  TPoint r;
  RotatePnt(Angle, Centre, P, r);
  return r;
}
}  // namespace

KORVAN_PUBLISHED(TPoti270) {
  p.Float("Value", &TPoti270::Value, &TPoti270::SetValue);
  p.Float("ValueStart", &TPoti270::ValueStart, &TPoti270::SetValueStart);
  p.Float("ValueEnd", &TPoti270::ValueEnd, &TPoti270::SetValueEnd);
  p.Int("ScalaPart", &TPoti270::ScalaPart, &TPoti270::SetScalaPart);
  p.Int("DragDelay", &TPoti270::DragDelay, &TPoti270::SetDragDelay);
  p.ShortString("Caption", &TPoti270::Caption, &TPoti270::SetCaption, 10, std::nullopt);
  p.Bool("CaptEnable", &TPoti270::CaptEnable, &TPoti270::SetCaptEnable);
  p.Bool("PresEnable", &TPoti270::PresEnable, &TPoti270::SetPresEnable);
  p.Bool("ButtonSmall", &TPoti270::ButtonSmall, &TPoti270::SetButtonSmall);
  p.Enum("CaptBevel", &TPoti270::CaptBevel, &TPoti270::SetCaptBevel);
  p.Color("ColPointer", &TPoti270::ColPointer, &TPoti270::SetColPointer);
  p.Color("ColScala", &TPoti270::ColScala, &TPoti270::SetColScala);
  p.Color("ColButton", &TPoti270::ColButton, &TPoti270::SetColButton);
  p.Color("ColLight", &TPoti270::ColLight, &TPoti270::SetColLight);
  p.Color("ColShade", &TPoti270::ColShade, &TPoti270::SetColShade);
  p.Color("ColPreset", &TPoti270::ColPreset, &TPoti270::SetColPreset);
  p.Color("ColCaption", &TPoti270::ColCaption, &TPoti270::SetColCaption);
  p.Font("Font", &TPoti270::Font);
  p.Bool("FontAutom", &TPoti270::FontAutom, &TPoti270::SetFontAutom);
  p.Enum("Align", &TPoti270::Align, &TPoti270::SetAlign);
  p.Event("onChanging", &TPoti270::onChanging);
  p.Event("onChanged", &TPoti270::onChanged);
  p.Event("onPreset", &TPoti270::onPreset);
  p.Event("OnMouseWheel", &TPoti270::OnMouseWheel);
  p.Event("OnMouseWheelUp", &TPoti270::OnMouseWheelUp);
  p.Event("OnMouseWheelDown", &TPoti270::OnMouseWheelDown);
}

TPoti270::TPoti270(TComponent* AOwner) : TRahmen(AOwner) {
  SetBounds(Left(), Top(), kPotiSize, kPotiSize);
  Font()->SetColor(clBlack);
  FTimerId = AddTimer([this](TObject* s) { TimerExpired(s); });
}

TPoti270::~TPoti270() { RemoveTimer(FTimerId); }

void TPoti270::Raise(const TNotifyEvent& Event, TObject* Sender) {
  if (Event) Event(Sender);
}

template <class V>
void TPoti270::Store(V& Field, const V& Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

// ---- Writers ----------------------------------------------------------------------------------

double TPoti270::ClampValue(double V) const {
  return std::max(FValueStart, std::min(FValueEnd, V));
}

void TPoti270::SetValue(double V) {
  if (Reading()) {
    FValue = V;
    return;
  }
  V = ClampValue(V);
  if (V == FValue) return;
  FValue = V;
  DrawValue();
}

void TPoti270::SetValueStart(double V) {
  if (Reading()) {
    FValueStart = V;
    return;
  }
  if (V < kRangeMin)
    V = kRangeMin;
  else if (V >= FValueEnd)
    V = FValueEnd - 1;
  if (V == FValueStart) return;
  FValueStart = V;
  if (FValue < V) FValue = V;
  Invalidate();
}

void TPoti270::SetValueEnd(double V) {
  if (Reading()) {
    FValueEnd = V;
    return;
  }
  if (V <= FValueStart)
    V = FValueStart + 1;
  else if (V > kRangeMax)
    V = kRangeMax;
  if (V == FValueEnd) return;
  FValueEnd = V;
  if (FValue > V) FValue = V;
  Invalidate();
}

void TPoti270::Loaded() {
  TRahmen::Loaded();
  // A form file may hold any range; bring it back into the one the writers keep.
  if (!(FValueStart >= kRangeMin)) FValueStart = kRangeMin;
  if (!(FValueStart <= kRangeMax - 1)) FValueStart = kRangeMax - 1;
  if (!(FValueEnd <= kRangeMax)) FValueEnd = kRangeMax;
  if (!(FValueEnd > FValueStart)) FValueEnd = FValueStart + 1;
  if (!(FValue >= FValueStart)) FValue = FValueStart;
  if (FValue > FValueEnd) FValue = FValueEnd;
}

void TPoti270::SetScalaPart(int V) { Store(FScalaPart, std::clamp(V, 1, kMaxScalaPart)); }

void TPoti270::SetDragDelay(int V) { FDragDelay = std::clamp(V, 0, kMaxDragDelay); }

void TPoti270::SetCaption(const string10& V) {
  FCaption = V;
  DrawCaption();
}

void TPoti270::SetCaptEnable(bool V) { Store(FCaptEnable, V); }
void TPoti270::SetPresEnable(bool V) { Store(FPresEnable, V); }
void TPoti270::SetButtonSmall(bool V) { Store(FButtonSmall, V); }
void TPoti270::SetCaptBevel(TBevelCut V) { Store(FCaptBevel, V); }
void TPoti270::SetColPointer(TColor V) { Store(FColPointer, V); }
void TPoti270::SetColScala(TColor V) { Store(FColScala, V); }
void TPoti270::SetColButton(TColor V) { Store(FColButton, V); }
void TPoti270::SetColLight(TColor V) { Store(FColLight, V); }
void TPoti270::SetColShade(TColor V) { Store(FColShade, V); }
void TPoti270::SetColPreset(TColor V) { Store(FColPreset, V); }

void TPoti270::SetColCaption(TColor V) {
  if (V == FColCaption) return;
  FColCaption = V;
  SetCaption(FCaption);
}

void TPoti270::StyleChanged(TObject*) { Invalidate(); }

// ---- Angles -----------------------------------------------------------------------------------

double TPoti270::ValueOfAngle(double Alpha) const {
  return FValueStart + Span() / kScaleSweep * Alpha;
}

double TPoti270::AngleOfValue(double V) const {
  if (!(Span() > 0)) return 0;
  return kScaleSweep / Span() * (V - FValueStart);
}

// ---- Painting ---------------------------------------------------------------------------------

void TPoti270::Paint() {
  TRahmen::Paint();
  FPainted = true;
  TCanvas* c = Canvas();
  DrawImprint(c, FInnerRect);
  FPresetRect = PresetButtonRect(FInnerRect);
  FMap.Setup(FInnerRect, Width(), Height());
  c->SetFont(Font());
  FCentre = FMap.Map(0, 0);
  DrawScale();
  if (FCaptEnable) {
    const TPoint tl = FMap.Map(-500, -750), br = FMap.Map(500, -850);
    FCaptRect = Rect(tl.x, tl.y, br.x, br.y);
    FCaptRect.Bottom = FCaptRect.Top + std::abs(c->Font()->Height()) * 12 / 10;
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetWidth(1);
    if (FCaptBevel == bvRaised)
      Frame3D(c, FCaptRect, clBtnHighlight, clBtnShadow, 1);
    else if (FCaptBevel == bvLowered)
      Frame3D(c, FCaptRect, clBtnShadow, clBtnHighlight, 1);
    DrawCaption();
  }
  DrawKnob(c, FMap, FColLight, FColButton, FColShade);
  const int knobTop = FMap.Map(-600, 600).y;
  FPtrEnd = Rotated(kScaleStartTurn, FCentre, {FCentre.x, knobTop});
  FPtrZero = FPtrEnd;
  DrawPointerLine();
  if (FPresEnable) DrawPresetButton(c, FPresetRect, FColPreset, false);
  DrawValue();
  Raise(OnRepaint, this);
}

void TPoti270::DrawScale() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsClear);
  TPen* pen = c->Pen();
  pen->SetColor(FColScala);
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  const TPoint a = FMap.Map(-670, 670), b = FMap.Map(670, -670);
  c->Arc(a.x, a.y, b.x, b.y, b.x, b.y, a.x, b.y);

  pen->SetWidth(2);
  TPoint p1 = FMap.Map(0, 670), p2 = FMap.Map(0, 760);
  if (FFontAutom)
    c->Font()->SetSize(std::max(static_cast<int>(Round(std::abs(p2.y - p1.y) * 1.4)) + 1, 7));
  const int l = CheckLength(FValueStart, FValueEnd, c) + 1;
  const int hf = std::abs(c->Font()->Height());
  const TPoint t0 = {FCentre.x - l / 2, FCentre.y - hf / 2};
  TPoint t1 = {p2.x - l / 2, p2.y - 13 * hf / 10};
  p1 = Rotated(kScaleStartTurn, FCentre, p1);
  p2 = Rotated(kScaleStartTurn, FCentre, p2);
  t1 = Rotated(kScaleStartTurn, t0, t1);

  const int decimals = ScaleDecimals(Span());
  const double part = kScaleSweep / FScalaPart;
  for (int i = 0; i <= FScalaPart; ++i) {
    const double v = FValueStart + Span() / FScalaPart * i;
    const double angle = part * i;
    const std::string text = ScaleLabel(v, decimals);
    TPoint q1 = Rotated(angle, FCentre, p1), q2 = Rotated(angle, FCentre, p2);
    c->MoveTo(q1.x, q1.y);
    c->LineTo(q2.x, q2.y);
    if (i < FScalaPart) {
      pen->SetWidth(1);
      q1 = Rotated(angle + part / 2, FCentre, p1);
      q2 = Rotated(angle + part / 2, FCentre, p2);
      c->MoveTo(q1.x, q1.y);
      c->LineTo(q2.x, q2.y);
      pen->SetWidth(2);
    }
    const TPoint t = Rotated(angle, t0, t1);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(t.x + (l - c->TextWidth(text)) / 2, t.y, text);
  }
}

void TPoti270::DrawCaption() {
  if (!FCaptEnable || !FPainted) return;
  DrawCaptionText(Canvas(), FCaptRect, FCaption.str(), Font(), FColBgnd, FColCaption);
}

void TPoti270::DrawPointerLine() {
  TPen* pen = Canvas()->Pen();
  pen->SetMode(pmXor);
  pen->SetStyle(psSolid);
  pen->SetColor(FColPointer);
  pen->SetWidth(kPointerWidth);
  Canvas()->MoveTo(FCentre.x, FCentre.y);
  Canvas()->LineTo(FPtrEnd.x, FPtrEnd.y);
}

void TPoti270::DrawValue() {
  if (!FPainted) return;
  const TPoint p = Rotated(AngleOfValue(FValue), FCentre, FPtrZero);
  if (p == FPtrEnd) return;
  DrawPointerLine();
  FPtrEnd = p;
  DrawPointerLine();
  Canvas()->Pen()->SetMode(pmCopy);
}

// ---- User changes -----------------------------------------------------------------------------

void TPoti270::UserChange(double V) {
  // The target follows the mouse even onto the current value, so no stale target is chased.
  if (FDragDelay > 0) {
    FDragTarget = V;
    return;
  }
  if (V == FValue) return;
  SetValue(V);
  FChanged = true;
  Raise(onChanging, this);
}

void TPoti270::MovePointer(double Delta) {
  if (FPresetDown) return;
  const double v = ClampValue(FValue + Span() * Delta);
  // The drag target is followed only while the drag timer runs; otherwise move at once.
  if (FDragDelay > 0 && !FDragTimerOn) {
    if (v == FValue) return;
    SetValue(v);
    FChanged = true;
    Raise(onChanging, this);
    return;
  }
  UserChange(v);
}

void TPoti270::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (CanFocus()) SetFocus();
  FChanged = false;
  if (!ExactlyLeft(Shift)) return;
  if (FPresEnable && PtInRect(FPresetRect, {X, Y})) {
    FPresetDown = true;
    DrawPresetButton(Canvas(), FPresetRect, FColPreset, true);
    return;
  }
  FPresetDown = false;
  FLastMouse = {X, Y};
  const double v = ValueOfAngle(ClampedScaleAngle(MouseAngle(FCentre, X, Y)));
  if (FDragDelay > 0) {
    EnableTimer(FTimerId, kDragTickMs);
    FDragTimerOn = true;
  }
  UserChange(v);
}

void TPoti270::MouseMove(TShiftState Shift, int X, int Y) {
  if (!ExactlyLeft(Shift) || FPresetDown) return;
  double reference;
  if (FValue == FValueEnd)
    reference = kScaleSweep;
  else if (FValue == FValueStart)
    reference = 0;
  else
    reference = ClampedScaleAngle(MouseAngle(FCentre, FLastMouse.x, FLastMouse.y));
  FLastMouse = {X, Y};
  const double e = MouseAngle(FCentre, X, Y) - kScaleStartTheta;
  if (std::fabs(reference - e) > kMaxMoveJump) return;
  UserChange(ClampValue(ValueOfAngle(e)));
}

void TPoti270::MouseUp(TMouseButton, TShiftState, int, int) {
  DisableTimer(FTimerId);
  FDragTimerOn = false;
  if (FChanged) Raise(onChanged, this);
  if (FPresetDown) {
    DrawPresetButton(Canvas(), FPresetRect, FColPreset, false);
    FPresetDown = false;
    Raise(onPreset, this);
  }
}

void TPoti270::TimerExpired(TObject*) {
  if (!FPainted || FDragDelay == 0 || !(Span() > 0)) return;
  const double step = Span() / (FDragDelay * kDragStepsPerDelay);
  FDragTarget = ClampValue(FDragTarget);
  double v;
  if (FDragTarget < FValue)
    v = std::max(FValue - step, FDragTarget);
  else if (FDragTarget > FValue)
    v = std::min(FValue + step, FDragTarget);
  else
    return;
  SetValue(v);
  FChanged = true;
  Raise(onChanging, this);
}

void RegisterPotis() { RegisterClasses<TPoti270>(); }

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterPotis(), true);

}  // namespace korvan
