// TPoti270: writers, painting, mouse operation and the drag timer.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "operating/potis.h"

namespace korvan {

namespace {
// Largest move between two mouse events, in degrees, that still turns the knob.
constexpr double kMaxMoveJump = 45;
}  // namespace

// Value is published ahead of ValueStart and ValueEnd, which works because the range writers take
// Reading(): a form's Value of 50 is kept although the end is still the default 10.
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
  PublishWheelEvents(p);
}

TPoti270::TPoti270(TComponent* AOwner)
    : TRoundKnob(AOwner), FDrag([this](TObject* s) { TimerExpired(s); }) {
  Font()->SetColor(clBlack);
}

TPoti270::~TPoti270() = default;

// ---- Writers ----------------------------------------------------------------------------------

void TPoti270::SetValue(double V) {
  if (FRange.WriteValue(V, Reading())) DrawValue();
}

// A new range changes the tick labels, so the whole control is repainted, whereas SetValue only
// moves the pointer line.
void TPoti270::SetValueStart(double V) {
  if (FRange.WriteStart(V, Reading())) Invalidate();
}

void TPoti270::SetValueEnd(double V) {
  if (FRange.WriteEnd(V, Reading())) Invalidate();
}

// Only the range needs mending after reading, since SetScalaPart clamps even then.
void TPoti270::Loaded() {
  TRoundKnob::Loaded();
  FRange.Mend();
}

void TPoti270::SetScalaPart(int V) { Store(FScalaPart, std::clamp(V, 1, kMaxScalaPart)); }

// ---- Angles -----------------------------------------------------------------------------------

double TPoti270::ValueOfAngle(double Alpha) const {
  // On a range of 0..10, 135 degrees gives 5. Nothing is clamped here, so a caller with an angle
  // outside 0..270 must clamp the result.
  return FRange.Start + FRange.Span() / kScaleSweep * Alpha;
}

double TPoti270::AngleOfValue(double V) const {
  // Written as a negation so that a NaN span is caught along with an empty or reversed one, before
  // the division below.
  if (!(FRange.Span() > 0)) return 0;
  return kScaleSweep / FRange.Span() * (V - FRange.Start);
}

// ---- Painting ---------------------------------------------------------------------------------

void TPoti270::Paint() {
  // The order matters: PaintBase sets the map and centre that the scale uses, PaintKnob leaves the
  // pointer at the scale start, and DrawValue moves it from there. OnRepaint comes last, so its
  // handler draws over the finished picture.
  PaintBase();
  DrawRoundScale(Canvas(), FMap, FCentre, FRange.Start, FRange.End, FScalaPart, FColScala,
                 FFontAutom);
  PaintCaptionBox();
  PaintKnob();
  DrawValue();
  if (OnRepaint) OnRepaint(this);
}

void TPoti270::DrawValue() { PointerTo(AngleOfValue(FRange.Value)); }

// ---- User changes -----------------------------------------------------------------------------

void TPoti270::ChangeTo(double V) {
  // Stored before the event, so an onChanging handler already reads the new Value. Programs that
  // call SetValue directly raise no event.
  SetValue(V);
  Changing();
}

void TPoti270::MovePointer(double Delta) {
  // Ignored during a preset cycle. Otherwise a Delta of 0.1 on 0..10 adds 1, and from 9.5 it stops
  // at 10. The step counts from the current value, not from a pending drag target.
  if (FPreset.Down) return;
  FDrag.Move(FRange.Clamp(FRange.Value + FRange.Span() * Delta), FRange.Value,
             [this](double v) { ChangeTo(v); });
}

void TPoti270::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!PressTurns(Shift, X, Y)) return;
  FDrag.Start();
  FDrag.Change(ValueOfAngle(ScaleAngleAt(X, Y)), FRange.Value, [this](double v) { ChangeTo(v); });
}

void TPoti270::MouseMove(TShiftState Shift, int X, int Y) {
  // At an end the jump is measured from that end's angle: with the value at 270 degrees, a move to
  // 30 differs by 240, exceeds 45 and is refused, so crossing the bottom gap cannot flip the knob
  // to the other end.
  const int atEnd = FRange.Value == FRange.End ? 1 : FRange.Value == FRange.Start ? -1 : 0;
  double e;
  if (!MoveTurns(Shift, X, Y, atEnd, kMaxMoveJump, e)) return;
  // The angle is unclamped here, unlike in MouseDown: 280 degrees on 0..10 gives about 10.37,
  // which becomes 10.
  FDrag.Change(FRange.Clamp(ValueOfAngle(e)), FRange.Value, [this](double v) { ChangeTo(v); });
}

void TPoti270::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Stopped before the base ends the cycle, so that no later tick changes the value after
  // onChanged.
  FDrag.Stop();
  TRoundKnob::MouseUp(Button, Shift, X, Y);
}

void TPoti270::TimerExpired(TObject*) {
  // Each step raises onChanging through ChangeTo; a range of 0..10 with a DragDelay of 2 moves by
  // at most 10 / 30, about 0.33, per tick.
  if (FPainted) FDrag.Tick(FRange, [this](double v) { ChangeTo(v); });
}

void RegisterPotis() {
  RegisterClasses<TPoti270, TSelector270, TPoti10T, TPotiSlide, TSelectorSlide, TSlider>();
}

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterPotis(), true);

}  // namespace korvan
