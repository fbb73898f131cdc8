// TMeter90: the quarter-dial meter. Paint lays the dial out in a square window of 1200 x 1200
// dial units placed in the pivot's corner, with the pivot 100 units in from both edges.
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

// One row holds what differs between the corners. Points are in dial units, with y growing
// downwards. In row 0 a 240 pixel window puts the pivot at x 100 * 240 / 1200 = 20 and y 1100 *
// 240 / 1200 = 220, so near the bottom left.
struct TCornerLayout {
  TPoint WinOrg;
  // +1 sweeps the scale clockwise, -1 counter-clockwise; SectorPie orders its two radials by it.
  int Sign;
  double OffsetAngle;
  bool TurnReference;  // H is turned by 180 degrees before use
  double BaseTurn;     // R0: turns the tick and label reference points onto the scale start
  int LabelShift;      // -1 moves the label reference up, +1 down
  TPoint ReadoutCorner2;
  TPoint CaptionPoint;
  TPoint Led1;
};

// Indexed by TOrient90.
const TCornerLayout kCorners[] = {
    {{-100, -1100}, -1, 180, false, 90, -1, {515, -440}, {255, -190}, {1000, -1030}},
    {{-1100, -1100}, +1, 180, true, 270, +1, {-515, -440}, {-255, -190}, {-1000, -1030}},
    {{-100, -100}, +1, 0, true, -90, +1, {515, 440}, {255, 190}, {1000, 1030}},
    {{-1100, -100}, -1, 0, false, 90, -1, {-515, 440}, {-255, 190}, {-1000, 1030}},
};

constexpr int kReadoutNear = 250;  // y of the readout box edge next to the pivot
// Pixels, not dial units, since the imprint's font does not grow with the meter. The gap above an
// LED is larger because it has to hold the text itself.
constexpr int kImprintAbove = 12;
constexpr int kImprintBelow = 5;
constexpr int kImprintInset = 4;

}  // namespace

KORVAN_PUBLISHED(TMeter90) {
  PublishHead(p);
  p.Enum("Shape", &TMeter90::Shape, &TMeter90::SetShape);
  p.Enum("Orientation", &TMeter90::Orientation, &TMeter90::SetOrientation);
  PublishScaleColours(p);
  p.Color("ColCircle", &TMeter90::ColCircle, &TMeter90::SetColCircle);
  PublishValueModel(p);
}

void RegisterInstrund() { RegisterClasses<TMeter90, TMeter120, TMeter180, TMeter270, TMeter360>(); }

// Form files name the classes.
[[maybe_unused]] const bool kRegistered = (RegisterInstrund(), true);

TMeter90::TMeter90(TComponent* AOwner) : TCustomMeter(AOwner) {
  FCaption = "U/min x100";
  SetBounds(Left(), Top(), 200, 200);
}

KORVAN_STORING_SETTER(TMeter90, Shape, TmShapeType, Redraw)

void TMeter90::SetOrientation(TOrient90 v) { SetAndInvalidate(FOrientation, v); }

KORVAN_STORING_SETTER(TMeter90, ColCircle, TColor, Redraw)

// ---- Paint steps ------------------------------------------------------------------------------

// The square dial window against the two sides of the pivot's corner; false when the control
// leaves no room for a dial.
bool TMeter90::PlaceDialWindow() {
  // A top orientation has its pivot at the bottom of the window, so the window stands against the
  // bottom edge and spare height stays above it. An inner rectangle 190 wide and 290 high,
  // starting at 0, gives side 190 and origin y 100.
  const bool top = FOrientation == orTopLeft || FOrientation == orTopRight;
  const bool right = FOrientation == orTopRight || FOrientation == orBottomRight;
  int side;
  if (Width() <= Height()) {
    side = FInnerRect.Right - FInnerRect.Left;
    FDialOrg = {FInnerRect.Left, top ? FInnerRect.Bottom - side : FInnerRect.Top};
  } else {
    side = FInnerRect.Bottom - FInnerRect.Top;
    FDialOrg = {right ? FInnerRect.Right - side : FInnerRect.Left, FInnerRect.Top};
  }
  FDialExt = {side, side};
  const TCornerLayout& k = kCorners[FOrientation];
  FWinOrg = k.WinOrg;
  FWinExt = {kWindow, kWindow};
  FSign = k.Sign;
  FOffsetAngle = k.OffsetAngle;
  // The mapping fields are written even when this is false, because CollapseGeometry gathers the
  // geometry at FDialOrg.
  return side > 0;
}

void TMeter90::DrawScale(TCanvas* C) {
  const TCornerLayout& k = kCorners[FOrientation];
  TScaleMarks S = BeginScale(C, kTickInner, kTickOuter);
  // BeginScale leaves Label to its caller, and it must be set before TurnScaleMarks turns it
  // together with the ticks.
  S.Label = ScalePnt(0, kLabelRadius);
  TurnScaleMarks(S, k.BaseTurn);
  S.Label.y += k.LabelShift * (S.FontHeight / 2);
  DrawScaleMarks(C, S);
}

void TMeter90::DrawReadoutAndCaption(TCanvas* C) {
  const TCornerLayout& k = kCorners[FOrientation];
  // The near edge takes the sign of the far corner, so the box stays on the scale's side of the
  // pivot: y -440 gives a box from -440 to -250.
  const int nearY = k.ReadoutCorner2.y < 0 ? -kReadoutNear : kReadoutNear;
  DrawReadoutBox(C, ScalePnt(0, nearY), ScalePnt(k.ReadoutCorner2.x, k.ReadoutCorner2.y));
  DrawCaption(C, ScalePnt(k.CaptionPoint.x, k.CaptionPoint.y));
}

void TMeter90::MakePointerTemplates(TCanvas* C) {
  const TPoint knob = ScalePnt(kKnobRadius, kKnobRadius);
  const int rx = knob.x - FCentre.x, ry = knob.y - FCentre.y;
  DrawKnob(C, rx, FColCircle);

  // Multiplying before dividing keeps the integer lengths close. A 200 x 200 meter has step 5, so
  // s17 = 85 / 10 = 8 and s18 = 144 / 10 = 14.
  const int s = HousingStep();
  const int s17 = 17 * s / 10, s18 = 18 * s17 / 10;
  const int y800 = ScalePnt(-kRingOuter, kRingOuter).y;
  const int cx = FCentre.x, cy = FCentre.y;
  const int tripY = y800 - 2 * ry / 3;
  // The triangles are built pointing straight down from the pivot, tip first, then turned to the
  // scale start. In row 0 a quarter sweep gives 90 + 180 = 270 degrees, which takes down to the
  // right. The peak triangle points inwards from the ring, the trip triangle outwards.
  SetPointerTemplates(
      {TPoint{cx, y800 + ry}, {cx - s17, cy + ry}, {cx + s17, cy + ry}},
      {TPoint{cx, y800}, {cx - 2 * s18 / 3, y800 + s18}, {cx + 2 * s18 / 3, y800 + s18}},
      {TPoint{cx, tripY}, {cx - 2 * s18 / 3, tripY - s18}, {cx + 2 * s18 / 3, tripY - s18}},
      -FSign * Sweep() + FOffsetAngle);
  // PlaceLeds spaces the second LED by this radius, so it has to be known first.
  FLedRadius = std::abs(3 * rx / 4);
}

void TMeter90::PlaceLeds() {
  const TCornerLayout& k = kCorners[FOrientation];
  FLed1Pos = ScalePnt(k.Led1.x, k.Led1.y);
  const bool toLeft = FOrientation == orTopLeft || FOrientation == orBottomLeft;
  FLed2Pos = {FLed1Pos.x + (toLeft ? -1 : 1) * (5 * FLedRadius / 2), FLed1Pos.y};
}

TPoint TMeter90::ImprintCorner() const {
  // The text starts near the LED further left: LED 2 in the left orientations, LED 1 in the right
  // ones.
  switch (FOrientation) {
    case orTopLeft:
      return {FLed2Pos.x + kImprintInset, FLed1Pos.y + FLedRadius + kImprintBelow};
    case orTopRight:
      return {FLed1Pos.x - kImprintInset, FLed1Pos.y + FLedRadius + kImprintBelow};
    case orBottomLeft:
      return {FLed2Pos.x + kImprintInset, FLed2Pos.y - FLedRadius - kImprintAbove};
    case orBottomRight:
      return {FLed1Pos.x + kImprintInset, FLed1Pos.y - FLedRadius - kImprintAbove};
  }
  return FLed1Pos;
}

void TMeter90::DrawDial() {
  TCanvas* C = BeginDial();
  // Has to precede PlaceDialWindow, which fits the window into the FInnerRect that the housing has
  // just narrowed.
  DrawHousing(C, FShape == smtRoundrect);
  if (!PlaceDialWindow()) {
    CollapseGeometry();
    return;
  }
  FCentre = ScalePnt(0, 0);
  // Reference point on the outer ring, level with the pivot; bands and face find their radials by
  // turning it.
  TPoint H = ScalePnt(-kRingOuter, 0);
  if (kCorners[FOrientation].TurnReference) H = Rotated(180, FCentre, H);
  DrawBands(C, H, kRingOuter);
  // Covers the inner part of the band sectors, so that a ring remains.
  DrawFace(C, H, kRingInner);
  DrawScale(C);
  DrawReadoutAndCaption(C);
  MakePointerTemplates(C);
  PlaceLeds();
  DrawLedHousings(C, FLedRadius);
  DrawImprint(C, ImprintCorner());
}

}  // namespace korvan
