// TMeter180: the half-circle meter. The pivot sits 150 dial units from the edge Orientation
// names; the window takes the width (or height) of the control and keeps the dial round.
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

// PlaceDialWindow copies Sign and OffsetAngle into FSign and FOffsetAngle, from which DrawScale
// and MakePointerTemplates take their starting turns; DrawDial reads TurnReference from the table
// itself.
struct TOrientLayout {
  int Sign;
  double OffsetAngle;
  bool TurnReference;  // the start point is turned by 180 degrees before use
};

// Indexed by TOrientType.
const TOrientLayout kLayouts[] = {
    {+1, 0, false},
    {-1, 0, false},
    {-1, 90, true},
    {+1, -90, true},
};

bool Across(TOrientType O) { return O == orTop || O == orBottom; }

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr int kReadoutFar = 520, kReadoutNear = 330, kReadoutHalf = 260;
// With the pivot at the side, dial y 0 runs through the middle of the window and y grows upwards,
// so these negative rows put the readout below the pivot.
constexpr int kSideReadoutNear = -150, kSideReadoutFar = -340, kSideReadoutWidth = 515;
constexpr TPoint kSideCaption{255, 245};
constexpr TPoint kLed{1000, 950};
constexpr int kCaptionGap = 2;

}  // namespace

KORVAN_PUBLISHED(TMeter180) {
  PublishHead(p);
  p.Enum("Shape", &TMeter180::Shape, &TMeter180::SetShape);
  p.Enum("Orientation", &TMeter180::Orientation, &TMeter180::SetOrientation);
  PublishScaleColours(p);
  p.Color("ColCircle", &TMeter180::ColCircle, &TMeter180::SetColCircle);
  PublishValueModel(p);
}

TMeter180::TMeter180(TComponent* AOwner) : TCustomMeter(AOwner) {
  FCaption = "U/min x100";
  SetBounds(Left(), Top(), 250, 144);
}

KORVAN_STORING_SETTER(TMeter180, Shape, TmShapeType, Redraw)

void TMeter180::SetOrientation(TOrientType v) { SetAndInvalidate(FOrientation, v); }

KORVAN_STORING_SETTER(TMeter180, ColCircle, TColor, Redraw)

// ---- Paint steps ------------------------------------------------------------------------------

bool TMeter180::PlaceDialWindow() {
  FDialOrg = {FInnerRect.Left, FInnerRect.Top};
  FDialExt = {FInnerRect.Right - FInnerRect.Left, FInnerRect.Bottom - FInnerRect.Top};
  const double DX = FDialExt.x, DY = FDialExt.y;
  // Leaves before DX and DY serve as divisors below; DrawDial then collapses the geometry.
  if (DX <= 0 || DY <= 0) return false;
  const int W = Width(), H = Height();
  if (Across(FOrientation)) {
    // Decides whether width or height limits the dial. At 250 by 144 the left side is 288 - 28 =
    // 260, more than 250, so the width spans 2200 units and the height follows from DY / DX, which
    // gives a unit the same pixel size both ways.
    if (2 * H - 4 * H / 20 > W) {
      const int h = std::abs(Nearest(-1100 * DY / DX));
      FWinOrg = {-1100, 2 * h - kPivotGap};
      FWinExt = {2200, -2 * h};
    } else {
      const int x0 = Nearest(Nearest(-1050 * DX / DY) * 0.575);
      FWinOrg = {x0, 1050};
      FWinExt = {std::abs(2 * x0), -1200};
    }
    // Puts dial y -kPivotGap on the top edge and lets y grow downwards. Positive y still points
    // from the pivot into the dial, so the same dial coordinates serve both orientations.
    if (FOrientation == orBottom) {
      FWinOrg.y = -kPivotGap;
      FWinExt.y = -FWinExt.y;
    }
  } else {
    if (2 * W - 7 * W / 20 < H) {
      const int h = std::abs(Nearest(1250 * DY / DX)) / 2;
      FWinOrg = {-kPivotGap, h};
      FWinExt = {1250, -2 * h};
    } else {
      FWinOrg = {-kPivotGap, 1050};
      FWinExt = {Nearest(2100 * DX / DY) + kPivotGap, -2100};
    }
    // Mirrors x: the origin moves to the far edge and the extent turns negative, so x grows
    // leftwards from a pivot near the right edge.
    if (FOrientation == orRight) {
      FWinOrg.x += FWinExt.x;
      FWinExt.x = -FWinExt.x;
    }
  }
  const TOrientLayout& k = kLayouts[FOrientation];
  FSign = k.Sign;
  FOffsetAngle = k.OffsetAngle;
  return FWinExt.x != 0 && FWinExt.y != 0;
}

void TMeter180::DrawScale(TCanvas* C) {
  TScaleMarks S = BeginScale(C, kTickInner, kTickOuter);
  const int half = S.LabelWidth / 2, fh = S.FontHeight;
  S.Label = {S.TickOuter.x - half,
             FOrientation == orBottom ? S.TickOuter.y + fh / 2 : S.TickOuter.y - 3 * fh / 2};
  TurnScaleMarks(S, Across(FOrientation) ? -90.0 * FSign : FOffsetAngle);
  DrawScaleMarks(C, S);
}

void TMeter180::DrawReadoutAndCaption(TCanvas* C) {
  if (Across(FOrientation)) {
    DrawReadoutBox(C, ScalePnt(-kReadoutHalf, kReadoutFar), ScalePnt(kReadoutHalf, kReadoutNear));
    const int fh = std::abs(C->Font()->Height());
    DrawCaptionInBox(C, FOrientation == orTop ? FReadoutRect.Bottom + kCaptionGap
                                              : FReadoutRect.Top - kCaptionGap - fh);
  } else {
    DrawReadoutBox(C, ScalePnt(0, kSideReadoutNear), ScalePnt(kSideReadoutWidth, kSideReadoutFar));
    DrawCaption(C, ScalePnt(kSideCaption.x, kSideCaption.y));
  }
}

void TMeter180::MakePointerTemplates(TCanvas* C) {
  const TPoint knob = ScalePnt(kKnobRadius, kKnobRadius);
  // Both are signed: r is negative where x is mirrored, ry where y grows upwards. Adding ry to a
  // row therefore moves it away from the pivot in either case.
  const int r = knob.x - FCentre.x, ry = knob.y - FCentre.y;
  DrawKnob(C, std::abs(r), FColCircle);

  const int s = HousingStep();
  const int s17 = 17 * s / 10, s18 = 18 * s17 / 10;
  const int r825 = ScalePnt(-kRingOuter, kRingOuter).y + ry;
  const int cx = FCentre.x, cy = FCentre.y;
  const bool bottom = FOrientation == orBottom;
  // The peak triangle widens away from the pivot and the trip triangle towards it, so orBottom
  // reverses the direction of both.
  const int peakBase = bottom ? r825 + s18 : r825 - s18;
  const int tripY = r825 + s18;
  const int tripBase = bottom ? tripY - 3 * s18 / 2 : tripY + 3 * s18 / 2;
  // The last argument turns the templates out of the vertical they are built in: the four layout
  // rows give -90, 90, 180 and -180 degrees.
  SetPointerTemplates({TPoint{cx, r825}, {cx - s17, cy + ry}, {cx + s17, cy + ry}},
                      {TPoint{cx, r825}, {cx - s18, peakBase}, {cx + s18, peakBase}},
                      {TPoint{cx, tripY}, {cx - s18, tripBase}, {cx + s18, tripBase}},
                      -90.0 * FSign + FOffsetAngle);
  FLedRadius = std::abs(3 * r / 4);
}

void TMeter180::PlaceLeds() { PlaceLedPair(Across(FOrientation), kLed, kLed); }

// PlaceDialWindow has to succeed before ScalePnt is used, and FCentre must be set before the
// templates are built around it. MakePointerTemplates also derives FLedRadius, so it comes before
// the LED steps.
void TMeter180::DrawDial() {
  TCanvas* C = BeginDial();
  DrawHousing(C, FShape == smtRoundrect);
  if (!PlaceDialWindow()) {
    CollapseGeometry();
    return;
  }
  FCentre = ScalePnt(0, 0);
  C->Pen()->SetWidth(2);
  TPoint S = ScalePnt(-kRingOuter, 0);
  if (kLayouts[FOrientation].TurnReference) S = Rotated(180, FCentre, S);
  DrawBands(C, S, kRingOuter);
  DrawFace(C, S, kRingInner);
  DrawScale(C);
  DrawReadoutAndCaption(C);
  MakePointerTemplates(C);
  PlaceLeds();
  DrawLedHousings(C, FLedRadius);
  DrawImprintBesideLed1(C, FOrientation == orLeft);
}

}  // namespace korvan
