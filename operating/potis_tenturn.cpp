// TPoti10T: the ten-turn potentiometer, its static picture, readout, lamps, knob grip and the
// mouse rules of the knob.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"
#include "operating/potis.h"

namespace korvan {

namespace {
// Largest swing, in degrees, that one mouse move may ask of the pointer when dragging on the
// scale.
constexpr double kMaxMoveJump = 45;
// Ten turns of the knob sweep the range.
constexpr double kDegreesPerRange = 3600;
constexpr int kReadoutMinChars = 5;
constexpr TColor kLampHousing = clMaroon;
constexpr TColor kGrey = static_cast<TColor>(0x808080);

// Sets the pen up completely, since the canvases are shared by several drawing steps and keep what
// the last one left.
void SetCopyPen(TCanvas* C, TColor Color) {
  C->Pen()->SetColor(Color);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetWidth(1);
}

TRect Around(const TPoint& P, int R) { return Rect(P.x - R, P.y - R, P.x + R, P.y + R); }

// Smallest box round the three corners. It starts from the first corner, not from zero, so the
// origin does not stretch it: (10,10), (5,20), (15,20) give 5,10 to 15,20. The right and bottom
// edges lie on the corners themselves; DrawValue adds the margin for the outline.
TRect BoxOf(const TPoint (&P)[3]) {
  TRect r = Rect(P[0].x, P[0].y, P[0].x, P[0].y);
  for (const TPoint& q : P) {
    r.Left = std::min(r.Left, q.x);
    r.Top = std::min(r.Top, q.y);
    r.Right = std::max(r.Right, q.x);
    r.Bottom = std::max(r.Bottom, q.y);
  }
  return r;
}

// An empty rectangle on either side adds nothing. This lets DrawValue start from a blank one and
// add boxes to it.
void Unite(TRect& Into, const TRect& R) {
  if (Into.IsEmpty())
    Into = R;
  else if (!R.IsEmpty())
    UnionRect(Into, Into, R);
}
}  // namespace

KORVAN_PUBLISHED(TPoti10T) {
  p.Enum("Align", &TPoti10T::Align, &TPoti10T::SetAlign);
  p.Font("Font", &TPoti10T::Font);
  p.Bool("FontAutom", &TPoti10T::FontAutom, &TPoti10T::SetFontAutom);
  p.Event("onChanging", &TPoti10T::onChanging);
  p.Event("onChanged", &TPoti10T::onChanged);
  p.Event("onPreset", &TPoti10T::onPreset);
  p.Color("ColPointer1", &TPoti10T::ColPointer1, &TPoti10T::SetColPointer1);
  p.Color("ColPointer2", &TPoti10T::ColPointer2, &TPoti10T::SetColPointer2);
  p.Color("ColCaption", &TPoti10T::ColCaption, &TPoti10T::SetColCaption);
  p.Color("ColPreset", &TPoti10T::ColPreset, &TPoti10T::SetColPreset);
  p.Color("ColScala", &TPoti10T::ColScala, &TPoti10T::SetColScala);
  p.Color("ColButton", &TPoti10T::ColButton, &TPoti10T::SetColButton);
  p.Color("ColLight", &TPoti10T::ColLight, &TPoti10T::SetColLight);
  p.Color("ColShade", &TPoti10T::ColShade, &TPoti10T::SetColShade);
  p.Float("Value", &TPoti10T::Value, &TPoti10T::SetValue);
  p.Float("ValueStart", &TPoti10T::ValueStart, &TPoti10T::SetValueStart);
  p.Float("ValueEnd", &TPoti10T::ValueEnd, &TPoti10T::SetValueEnd);
  p.Int("ScalaPart", &TPoti10T::ScalaPart, &TPoti10T::SetScalaPart);
  // The caption is a string10, so the published length of ten has to go with that type.
  p.ShortString("Caption", &TPoti10T::Caption, &TPoti10T::SetCaption, 10, std::nullopt);
  p.Bool("CaptEnable", &TPoti10T::CaptEnable, &TPoti10T::SetCaptEnable);
  p.Bool("PresEnable", &TPoti10T::PresEnable, &TPoti10T::SetPresEnable);
  p.Bool("DispEnable", &TPoti10T::DispEnable, &TPoti10T::SetDispEnable);
  p.Color("ColDBack", &TPoti10T::ColDBack, &TPoti10T::SetColDBack);
  p.Color("ColDRand", &TPoti10T::ColDRand, &TPoti10T::SetColDRand);
  p.Color("ColDisplay", &TPoti10T::ColDisplay, &TPoti10T::SetColDisplay);
  p.Bool("DispItalic", &TPoti10T::DispItalic, &TPoti10T::SetDispItalic);
  p.Bool("DispFixPnt", &TPoti10T::DispFixPnt, &TPoti10T::SetDispFixPnt);
  p.Int("DragDelay", &TPoti10T::DragDelay, &TPoti10T::SetDragDelay);
  p.Color("ColLed1", &TPoti10T::ColLed1, &TPoti10T::SetColLed1);
  p.Color("ColLed2", &TPoti10T::ColLed2, &TPoti10T::SetColLed2);
  p.Bool("LedEnable", &TPoti10T::LedEnable, &TPoti10T::SetLedEnable);
  p.Bool("LedOn1", &TPoti10T::LedOn1, &TPoti10T::SetLedOn1);
  p.Bool("LedOn2", &TPoti10T::LedOn2, &TPoti10T::SetLedOn2);
  p.Bool("LedBlink1", &TPoti10T::LedBlink1, &TPoti10T::SetLedBlink1);
  p.Bool("LedBlink2", &TPoti10T::LedBlink2, &TPoti10T::SetLedBlink2);
  PublishWheelEvents(p);
}

TPoti10T::TPoti10T(TComponent* AOwner)
    : TKorvanBase(AOwner),
      FDrag([this](TObject* s) { TimerExpired(s); }),
      FDigits(std::make_unique<TDigDisplay>()) {
  constexpr int kSize = 200;
  SetBounds(Left(), Top(), kSize, kSize);
  Font()->SetColor(clBlack);
  FLed[0].Color = clRed;
  FLed[1].Color = clLime;
  // The id is kept because the destructor needs it to take the blinker off again.
  FBlinkerId = AddBlinker([this](TObject* s) { Blink(s); });
}

// The blinker's callback holds this object's pointer, so it must be unhooked before the object is
// gone.
TPoti10T::~TPoti10T() { RemoveTimer(FBlinkerId); }

// ---- Writers ----------------------------------------------------------------------------------

void TPoti10T::SetValue(double V) {
  // A new value moves just the pointer and the readout, so DrawValue is enough. The two limits
  // below are part of the scale in the background, and changing them takes a full repaint.
  if (FRange.WriteValue(V, Reading())) DrawValue(false);
}
void TPoti10T::SetValueStart(double V) {
  if (FRange.WriteStart(V, Reading())) Invalidate();
}
void TPoti10T::SetValueEnd(double V) {
  if (FRange.WriteEnd(V, Reading())) Invalidate();
}
void TPoti10T::Loaded() {
  TKorvanBase::Loaded();
  FRange.Mend();
}
void TPoti10T::SetScalaPart(int V) { Store(FScalaPart, std::clamp(V, 1, kMaxScalaPart)); }

void TPoti10T::SetCaption(const string10& V) {
  if (V == FCaption) return;
  FCaption = V;
  // With the caption switched off nothing visible changes; the new text waits until SetCaptEnable
  // turns it on.
  if (FCaptEnable && FPainted) Invalidate();
}

void TPoti10T::SetColCaption(TColor V) {
  if (V == FColCaption) return;
  FColCaption = V;
  if (FCaptEnable && FPainted) Invalidate();
}

void TPoti10T::SetCaptEnable(bool V) { Store(FCaptEnable, V); }
void TPoti10T::SetPresEnable(bool V) { Store(FPresEnable, V); }
void TPoti10T::SetDispEnable(bool V) { Store(FDispEnable, V); }
void TPoti10T::SetLedEnable(bool V) { Store(FLedEnable, V); }
void TPoti10T::SetColPreset(TColor V) { Store(FColPreset, V); }
void TPoti10T::SetColPointer1(TColor V) { Store(FColPointer1, V); }
void TPoti10T::SetColPointer2(TColor V) { Store(FColPointer2, V); }
void TPoti10T::SetColScala(TColor V) { Store(FColScala, V); }
void TPoti10T::SetColButton(TColor V) { Store(FColButton, V); }
void TPoti10T::SetColLight(TColor V) { Store(FColLight, V); }
void TPoti10T::SetColShade(TColor V) { Store(FColShade, V); }
void TPoti10T::SetColDBack(TColor V) { Store(FColDBack, V); }
void TPoti10T::SetColDRand(TColor V) { Store(FColDRand, V); }
void TPoti10T::SetColDisplay(TColor V) { Store(FColDisplay, V); }

void TPoti10T::SetDispFixPnt(bool V) {
  FDispFixPnt = V;
  Invalidate();
}

void TPoti10T::SetDispItalic(bool V) {
  FDigits->Italic = V;
  Invalidate();
}

// Lit follows On at once, so a blinking lamp shows the new state straight away and not at the next
// beat. The lamp is drawn by itself, without a repaint of the control.
void TPoti10T::SetLedOn(int I, bool V) {
  if (V == FLed[I].On) return;
  FLed[I].On = V;
  FLed[I].Lit = V;
  DrawLed(I);
}

void TPoti10T::SetLedBlink(int I, bool V) {
  if (V == FLed[I].Blink) return;
  FLed[I].Blink = V;
  DrawLed(I);
}

void TPoti10T::SetColLed(int I, TColor V) {
  FLed[I].Color = V;
  FLed[I].Lit = FLed[I].On;
  DrawLed(I);
}

void TPoti10T::StyleChanged(TObject*) { Invalidate(); }

TPoint TPoti10T::LedPos(int I) const {
  // The lamps are numbered 0 and 1; an index such as -1 or 2 raises EListError before the array is
  // touched.
  if (I < 0 || I > 1) throw EListError("Lamp index " + std::to_string(I) + " out of bounds (0..1)");
  return FLed[I].Pos;
}

// ---- Painting ---------------------------------------------------------------------------------

void TPoti10T::Paint() {
  TKorvanBase::Paint();
  FPainted = true;
  // A repaint during a turn of the knob (the focus the press takes repaints) keeps the grip
  // under the mouse, so the next move does not jump.
  if (!FKnobGrab) FKnobAngle = 0;
  DrawOrgBmp();
  if (OnRepaint) OnRepaint(this);
}

// Builds the static picture on the background bitmap and, on the way, the geometry that DrawValue
// and the mouse methods work with. The preset button's place comes first because imprint and
// caption are set by it, and FMap must be set up before its first Map call.
void TPoti10T::DrawOrgBmp() {
  if (!FPainted) return;
  TCanvas* c = FBackBmp->Canvas();
  c->SetFont(Font());
  FPreset.Rect = PresetButtonRect(FInnerRect);
  DrawImprintAt(c, FInnerRect.Left + 2, (FPresEnable ? FPreset.Rect.Top : FInnerRect.Bottom) - 12);
  FMap.Setup(FInnerRect, Width(), Height());
  const TRect& area = FMap.Area();

  // Lamp housings in the top corners; the lamps themselves go on the work bitmap and screen.
  const int r = FMap.Map(100, 0).x - Width() / 2;
  FLedRadius = r;
  // The centres lie one and a half radii in from the corner. With r = 10 that is 15 pixels,
  // leaving a gap of 5 between lamp and edge.
  FLed[0].Pos = {area.Left + 3 * r / 2, area.Top + 3 * r / 2};
  FLed[1].Pos = {area.Right - 3 * r / 2, area.Top + 3 * r / 2};
  if (FLedEnable) {
    SetCopyPen(c, kGrey);
    c->Brush()->SetColor(kLampHousing);
    c->Brush()->SetStyle(bsSolid);
    for (const TLed& led : FLed) c->Ellipse(Around(led.Pos, r));
    // One pixel less than the housing, so a rim of the housing stays visible round the lamp.
    FLedRadius = r - 1;
  }

  // The font is set anew so that the scale does not depend on what the drawing above left in the
  // canvas.
  c->SetFont(Font());
  FCentre = FMap.Map(0, 0);
  DrawRoundScale(c, FMap, FCentre, FRange.Start, FRange.End, FScalaPart, FColScala, FFontAutom);

  if (FCaptEnable) {
    c->Font()->SetColor(FColCaption);
    const std::string text = FCaption.str();
    // Right-aligned text whose foot lines up with the lower edge of the preset button. A font
    // height may be negative, hence the absolute value.
    FCaptPos = {area.Right - c->TextWidth(text), FPreset.Rect.Bottom - std::abs(c->Font()->Height())};
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetMode(pmCopy);
    c->TextOut(FCaptPos.x, FCaptPos.y, text);
  }

  DrawKnob(c, FMap, FColLight, FColButton, FColShade, clBlack);
  const TPoint b1 = FMap.Map(-600, 600), k1 = FMap.Map(-400, 400);
  FKnobRadius = FCentre.x - k1.x;
  const int d = k1.y - b1.y;
  // Corner 0 is the tip, and the other two lie level with the knob's rim, as far apart as the
  // pointer is long. If 100 map units are 10 pixels, the knob radius is 40 and the pointer is 20
  // long and 20 wide at its foot.
  const TPoint corners[3] = {{FCentre.x, b1.y}, {FCentre.x - d / 2, k1.y}, {FCentre.x + d / 2, k1.y}};
  for (int i = 0; i < 3; ++i) {
    // The corners are turned to the start of the scale and kept as the zero position. DrawValue
    // turns these originals each time, so rounding does not add up from one move to the next.
    FTriangleZero[i] = Rotated(kScaleStartTurn, FCentre, corners[i]);
    FTriangle[i] = FTriangleZero[i];
  }
  FGripRadius = d / 2;
  // The grip's centre is put half a grip and one pixel inside the knob's rim at the top, then
  // turned by 180 degrees. That is its place for a knob angle of 0.
  FGripZero = Rotated(180, FCentre, {FCentre.x, k1.y + d / 2 + 1});
  FGrip = FGripZero;

  if (FPresEnable) DrawPresetButton(c, FPreset.Rect, FColPreset, false);

  if (FDispEnable) {
    c->Brush()->SetColor(FColDBack);
    SetCopyPen(c, FColDRand);
    const TPoint tl = FMap.Map(-450, -700), br = FMap.Map(450, -1050);
    FReadoutRect = Rect(tl.x, tl.y, br.x, br.y);
    c->Rectangle(FReadoutRect);
    // About a tenth of the height is left free round the digits: 30 pixels give 24, and an eighth
    // of that is 3.
    const int inset = (FReadoutRect.Height() * 8 / 10) / 8;
    TRect cells = FReadoutRect;
    InflateRect(cells, -inset, -inset);
    FDigits->Init(cells, kReadoutCells, FColDBack);
  }
  // Forced, because the whole background is new and has to reach the work bitmap and the screen.
  DrawValue(true);
}

// The number of decimals shrinks as the whole part grows. With a fixed point the range decides, so
// the point does not move: on 0..50 the value 5 reads 5.00. Otherwise the value decides, and 5
// reads 5.000 while 50 reads 50.00. The comparisons are strict, so exactly 10 already counts as
// two-digit.
int TPoti10T::ReadoutDecimals() const {
  if (FDispFixPnt) {
    if (FRange.End < 10 && FRange.Start > -10) return 3;
    if (FRange.End < 100 && FRange.Start > -100) return 2;
    if (FRange.End < 1000 && FRange.Start > -1000) return 1;
    return 0;
  }
  const double a = std::fabs(FRange.Value);
  return a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}

// The path is background, work bitmap, screen. Pointer, grip and lamps are put together on the
// work bitmap, so the screen never shows a half-drawn state.
void TPoti10T::DrawValue(bool Force) {
  if (!FPainted) return;
  // Only what changed is copied: the readout when its text changed, and the old and new
  // places of the pointer and of the grip; a forced drawing copies everything.
  std::vector<TRect> dirty;
  if (FDispEnable) {
    std::string text = string10(FloatToStrF(FRange.Value, ffFixed, 4, ReadoutDecimals())).str();
    // Short texts are filled up on the left, so the last digit keeps its cell: 1000 without
    // decimals becomes a blank and four digits.
    if (static_cast<int>(text.size()) < kReadoutMinChars)
      text.insert(0, kReadoutMinChars - text.size(), ' ');
    if (text != FDigits->GetString().str()) {
      // Only the cells whose digit changed are painted and copied.
      const TRect changed = FDigits->PaintChangedStr(text, FBackBmp->Canvas(), FColDisplay);
      if (!changed.IsEmpty()) dirty.push_back(changed);
    }
  }
  // The angle is counted from the start of the scale: a value halfway through the range gives half
  // of kScaleSweep. An empty range leaves the pointer at the start.
  const double a = FRange.Span() > 0 ? kScaleSweep / FRange.Span() * (FRange.Value - FRange.Start) : 0;
  const TPoint tip = Rotated(a, FCentre, FTriangleZero[0]);
  const TPoint grip = Rotated(FKnobAngle, FCentre, FGripZero);
  if (!Force && dirty.empty() && tip == FTriangle[0] && grip == FGrip) return;

  // The old places must be taken before the fields are overwritten below, or the old pointer and
  // grip would stay on the screen.
  const TRect oldPointer = BoxOf(FTriangle);
  const bool gripMoved = grip != FGrip;
  TRect knob = Around(FGrip, FGripRadius);
  FTriangle[0] = tip;
  FTriangle[1] = Rotated(a, FCentre, FTriangleZero[1]);
  FTriangle[2] = Rotated(a, FCentre, FTriangleZero[2]);
  FGrip = grip;
  TRect pointer = BoxOf(FTriangle);
  Unite(knob, Around(FGrip, FGripRadius));
  const TRect all = Rect(0, 0, Width(), Height());
  if (Force) {
    dirty.assign(1, all);
  } else {
    // The old and new pointer are copied apart: one box round both spans the knob when it
    // swings far.
    if (gripMoved) dirty.push_back(knob);
    TRect both;
    Unite(both, oldPointer);
    Unite(both, pointer);
    // One joint copy unless it costs more than twice the two boxes together. Two boxes of 20 by 20
    // allow up to 1600 pixels: a joint box of 30 by 30 is copied whole, one of 100 by 80 is split.
    if (both.Width() * both.Height() <= 2 * (oldPointer.Width() * oldPointer.Height() + pointer.Width() * pointer.Height())) {
      dirty.push_back(both);
    } else {
      dirty.push_back(oldPointer);
      dirty.push_back(pointer);
    }
  }
  for (TRect& r : dirty) {
    // Two pixels of margin take in the outlines, which reach past the computed boxes. What falls
    // outside the control is cut off, and a box left with nothing is emptied and skipped by the
    // loops below.
    InflateRect(r, 2, 2);
    if (!IntersectRect(r, r, all)) r = TRect{};
  }

  TCanvas* w = FWorkBmp->Canvas();
  for (const TRect& r : dirty)
    if (!r.IsEmpty()) w->CopyRect(r, FBackBmp->Canvas(), r);
  SetCopyPen(w, clBlack);
  w->Brush()->SetColor(FColPointer1);
  w->Brush()->SetStyle(bsSolid);
  w->Polygon({FTriangle[0], FTriangle[1], FTriangle[2]});
  // The grip lies over the pointer: it is drawn again where a copy covered it.
  const TRect gripBox = Around(FGrip, FGripRadius + 1);
  TRect gripCut;
  if (std::any_of(dirty.begin(), dirty.end(), [&](const TRect& r) { return IntersectRect(gripCut, r, gripBox); })) {
    w->Brush()->SetColor(FColPointer2);
    w->Ellipse(Around(FGrip, FGripRadius));
  }
  // A lamp needs drawing again only where the copy from the background covered it.
  for (int i = 0; i < 2; ++i) {
    const TRect lamp = Around(FLed[i].Pos, FLedRadius + 1);
    TRect cut;
    for (const TRect& r : dirty)
      if (IntersectRect(cut, r, lamp)) {
        DrawLedOn(w, i);
        break;
      }
  }
  for (const TRect& r : dirty)
    if (!r.IsEmpty()) Canvas()->CopyRect(r, w, r);
}

void TPoti10T::DrawLed(int I) {
  // Drawn on the screen for immediate effect and on the work bitmap as well; otherwise the next
  // copy from there would bring the old lamp colour back.
  for (TCanvas* c : {Canvas(), FWorkBmp->Canvas()}) DrawLedOn(c, I);
}

void TPoti10T::DrawLedOn(TCanvas* C, int I) {
  if (!FPainted || !FLedEnable) return;
  const TLed& led = FLed[I];
  // A blinking lamp shows its momentary phase, a steady one its switch.
  const bool lit = led.Blink ? led.Lit : led.On;
  SetCopyPen(C, clBlack);
  C->Brush()->SetColor(lit ? led.Color : DimColor(led.Color));
  C->Brush()->SetStyle(bsSolid);
  C->Ellipse(Around(led.Pos, FLedRadius));
}

void TPoti10T::Blink(TObject*) {
  if (!FPainted || !FLedEnable) return;
  for (int i = 0; i < 2; ++i) {
    if (!FLed[i].Blink) continue;
    // On chooses the phase of a blinking lamp: with On set it is lit while BlinkHigh is false,
    // without it while BlinkHigh is true. Two blinking lamps with different On therefore
    // alternate.
    FLed[i].Lit = BlinkHigh != FLed[i].On;
    DrawLed(i);
  }
}

// ---- User changes -----------------------------------------------------------------------------

void TPoti10T::ChangeTo(double V) {
  // The value is written before the event, so a handler that reads Value finds the new one.
  SetValue(V);
  FChanged = true;
  if (onChanging) onChanging(this);
}

void TPoti10T::MovePointer(double Delta) {
  // While the preset button is held down the pointer stays put, as it does in MouseMove.
  if (FPreset.Down) return;
  FDrag.Move(FRange.Clamp(FRange.Value + FRange.Span() * Delta), FRange.Value,
             [this](double v) { ChangeTo(v); });
}

void TPoti10T::TimerExpired(TObject*) {
  if (FPainted) FDrag.Tick(FRange, [this](double v) { ChangeTo(v); });
}

// A press is tried in turn as a press on the preset button, a grab of the knob and a click on the
// scale. The first two leave the value alone; the third sends the pointer towards the mouse.
void TPoti10T::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (CanFocus()) SetFocus();
  FChanged = false;
  if (!ExactlyLeft(Shift)) return;
  if (FPreset.Press(FPresEnable, X, Y, FBackBmp->Canvas(), FColPreset)) {
    // The button is drawn on the background bitmap, and a forced drawing is what brings it to the
    // screen.
    DrawValue(true);
    return;
  }
  FLastMouse = {X, Y};
  FKnobGrab = PtInCircle({X, Y}, FKnobRadius, FCentre);
  if (FKnobGrab) {
    // The grip goes to the mouse angle while the value stays. From here on MouseMove counts
    // differences from this angle, so the grab itself changes nothing.
    FKnobAngle = MouseAngle(FCentre, X, Y);
    DrawValue(true);
    FDrag.Start();
    return;
  }
  const double v = FRange.Start + FRange.Span() / kScaleSweep * ClampedScaleAngle(MouseAngle(FCentre, X, Y));
  FDrag.Start();
  FDrag.Change(v, FRange.Value, [this](double x) { ChangeTo(x); });
}

void TPoti10T::MouseMove(TShiftState Shift, int X, int Y) {
  if (!ExactlyLeft(Shift) || FPreset.Down) return;
  // At either end the reference is the end itself, not the last mouse place. A pointer resting at
  // an end is therefore picked up again just from nearby, however far the mouse has wandered
  // meanwhile.
  const double reference = FRange.Value == FRange.End     ? kScaleSweep
                           : FRange.Value == FRange.Start ? 0
                                                          : ClampedScaleAngle(MouseAngle(FCentre, FLastMouse.x, FLastMouse.y));
  FLastMouse = {X, Y};
  double v;
  if (FKnobGrab) {
    const double theta = MouseAngle(FCentre, X, Y);
    // The short way round is taken when the angle passes its wrap: from 350 to 10 the difference
    // is -340, which becomes +20.
    double delta = theta - FKnobAngle;
    if (delta > 180)
      delta -= 360;
    else if (delta < -180)
      delta += 360;
    // Turning is relative and ten times finer than one turn per range: on 0..100, a turn of 36
    // degrees changes the value by 1.
    v = FRange.Value + FRange.Span() / kDegreesPerRange * delta;
    FKnobAngle = theta;
  } else {
    const double e = MouseAngle(FCentre, X, Y) - kScaleStartTheta;
    // Without this limit the pointer could leap across the gap between the end and the start of
    // the scale, from full to zero in one move.
    if (!WithinJump(reference, e, kMaxMoveJump)) return;
    v = FRange.Start + FRange.Span() / kScaleSweep * e;
  }
  FDrag.Change(FRange.Clamp(v), FRange.Value, [this](double x) { ChangeTo(x); });
}

void TPoti10T::MouseUp(TMouseButton, TShiftState, int, int) {
  FDrag.Stop();
  // With the grab released, the next Paint sets the knob angle back to 0 and the grip returns to
  // its resting place.
  FKnobGrab = false;
  if (FChanged && onChanged) onChanged(this);
  // Release draws the button on the background bitmap, so a forced drawing has to follow. onPreset
  // comes last, after onChanged and with the button already redrawn.
  if (FPreset.Release(FBackBmp->Canvas(), FColPreset)) {
    DrawValue(true);
    if (onPreset) onPreset(this);
  }
}

}  // namespace korvan
