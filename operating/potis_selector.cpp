// TSelector270: the rotary switch on the round knob base, with dots and item-string labels.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/rtl/sysutils.h"
#include "operating/potis.h"

namespace korvan {

namespace {
// A move more than this many degrees from the reference does not turn the switch.
constexpr double kMaxMoveJump = 90;
constexpr TColor kSelectorScala = clMaroon;
}  // namespace

// The three fields parsed from an item are stored only if HasItem agrees; the other properties do
// not depend on an item.
KORVAN_PUBLISHED(TSelector270) {
  p.Int("Position", &TSelector270::Position, &TSelector270::SetPosition);
  p.Int("ScalaPart", &TSelector270::ScalaPart, &TSelector270::SetScalaPart);
  p.Strings("PosText", &TSelector270::PosText);
  p.String("PosString", &TSelector270::PosString, &TSelector270::SetPosString, std::nullopt);
  // A position without an item has no fields to write.
  p.Int("Posinteger", &TSelector270::Posinteger, &TSelector270::SetPosinteger)
      .StoredIf(&TSelector270::HasItem);
  p.Color("PosColor", &TSelector270::PosColor, &TSelector270::SetPosColor)
      .StoredIf(&TSelector270::HasItem);
  p.Float("PosFloat", &TSelector270::PosFloat, &TSelector270::SetPosFloat)
      .StoredIf(&TSelector270::HasItem);
  p.ShortString("Caption", &TSelector270::Caption, &TSelector270::SetCaption, 10, std::nullopt);
  p.Bool("CaptEnable", &TSelector270::CaptEnable, &TSelector270::SetCaptEnable);
  p.Enum("CaptBevel", &TSelector270::CaptBevel, &TSelector270::SetCaptBevel);
  p.Bool("PresEnable", &TSelector270::PresEnable, &TSelector270::SetPresEnable);
  p.Bool("ButtonSmall", &TSelector270::ButtonSmall, &TSelector270::SetButtonSmall);
  p.Color("ColCaption", &TSelector270::ColCaption, &TSelector270::SetColCaption);
  p.Color("ColPreset", &TSelector270::ColPreset, &TSelector270::SetColPreset);
  p.Color("ColPointer", &TSelector270::ColPointer, &TSelector270::SetColPointer);
  p.Color("ColScala", &TSelector270::ColScala, &TSelector270::SetColScala);
  p.Color("ColButton", &TSelector270::ColButton, &TSelector270::SetColButton);
  p.Color("ColLight", &TSelector270::ColLight, &TSelector270::SetColLight);
  p.Color("ColShade", &TSelector270::ColShade, &TSelector270::SetColShade);
  p.Font("Font", &TSelector270::Font);
  p.Bool("FontAutom", &TSelector270::FontAutom, &TSelector270::SetFontAutom);
  p.Enum("Align", &TSelector270::Align, &TSelector270::SetAlign);
  p.Event("onChanging", &TSelector270::onChanging);
  p.Event("onChanged", &TSelector270::onChanged);
  p.Event("onPreset", &TSelector270::onPreset);
  PublishWheelEvents(p);
}

// The 4 goes with five labels: positions run from 0 to FScalaPart inclusive, so there is one more
// position than there are parts.
TSelector270::TSelector270(TComponent* AOwner)
    : TPosSelector(AOwner, 4, {"1", "2", "3", "4", "5"}) {
  Font()->SetColor(clNavy);
  FColScala = kSelectorScala;
  FCaption = "Eingang";
}

TSelector270::~TSelector270() = default;

// ---- Painting ---------------------------------------------------------------------------------

void TSelector270::Paint() {
  // Has to come first, as the dots, caption box and knob are placed with the map and centre it
  // sets.
  PaintBase();
  DrawDots();
  PaintCaptionBox();
  PaintKnob();
  // PaintKnob left the pointer at the start of the scale; this turns it to the current position.
  DrawPosition();
  if (OnRepaint) OnRepaint(this);
}

// Places one dot and one label at the top, turns them to the start of the scale and then by one
// step for each position. The labels stay upright because their corner turns about a centre
// shifted by half the label box.
void TSelector270::DrawDots() {
  TCanvas* c = Canvas();
  TPen* pen = c->Pen();
  pen->SetColor(FColScala);
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  TPoint p1 = FMap.Map(0, 710);
  const TPoint p2 = FMap.Map(0, 760);
  const int r = FCentre.y - FMap.Map(0, 40).y;
  // The size follows the dot radius: r = 4 gives 4 * 3.5 = 14, plus 1 = 15, and it does not fall
  // below 7.
  if (FFontAutom) c->Font()->SetSize(std::max(static_cast<int>(Round(std::abs(r * 3.5))) + 1, 7));
  // A fixed box as wide as three digits, measured after the font is set. Longer texts stay centred
  // on it and reach out equally on both sides.
  const int l = c->TextWidth("123") + 1;
  const int hf = std::abs(c->Font()->Height());
  const TPoint t0 = {FCentre.x - l / 2, FCentre.y - hf / 2};
  TPoint t1 = {p2.x - l / 2, p2.y - 12 * hf / 10};
  p1 = Rotated(kScaleStartTurn, FCentre, p1);
  t1 = Rotated(kScaleStartTurn, t0, t1);
  for (int i = 0; i <= FScalaPart; ++i) {
    const double a = Step() * i;
    const TPoint d = Rotated(a, FCentre, p1);
    c->Brush()->SetColor(FColScala);
    c->Brush()->SetStyle(bsSolid);
    c->Ellipse(d.x - r, d.y - r, d.x + r, d.y + r);
    // A position without an item keeps its dot and just gets no label.
    if (!FItems.Has(i)) continue;
    const std::string text = string10(FItems.Text(i)).str();
    const TPoint t = Rotated(a, t0, t1);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(t.x + (l - c->TextWidth(text)) / 2, t.y, text);
  }
}

// Before the first paint PointerTo does nothing; the next Paint then shows the position.
void TSelector270::DrawPosition() { PointerTo(Step() * FPosition); }

// ---- Mouse ------------------------------------------------------------------------------------

void TSelector270::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!PressTurns(Shift, X, Y)) return;
  // Takes the nearest position: with a step of 60, an angle of 100 gives 1.67 and so position 2.
  // The angle is clamped to the scale, so a press in the gap chooses one of the ends.
  const int p = static_cast<int>(Round(ScaleAngleAt(X, Y) / Step()));
  if (p == FPosition) return;
  // The position is set before Changing, so that an onChanging handler already reads the new one.
  SetPosition(p);
  Changing();
}

void TSelector270::MouseMove(TShiftState Shift, int X, int Y) {
  // Tells MoveTurns whether the switch stands at its last (1) or first (-1) position, where the
  // jump is measured from that end and not from the last mouse place.
  const int atEnd = FPosition == FScalaPart ? 1 : FPosition == 0 ? -1 : 0;
  double e;
  if (!MoveTurns(Shift, X, Y, atEnd, kMaxMoveJump, e)) return;
  const int p = static_cast<int>(Round(e / Step()));
  // The angle from MoveTurns is not clamped, so it can round to a position outside the scale: with
  // a step of 60, -20 still gives 0, but -40 gives -1 and is ignored. A move within the same
  // position fires no event.
  if (p < 0 || p > FScalaPart || p == FPosition) return;
  SetPosition(p);
  Changing();
}

}  // namespace korvan
