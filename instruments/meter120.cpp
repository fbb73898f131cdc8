// TMeter120: the 120-degree meter. The dial window is the whole inner rectangle; the pivot lies
// 250 dial units beyond its edge, so only the outer part of a large dial shows. One dial unit
// has the same pixel size across and down; a negative window extent mirrors that axis.
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

// One row holds what differs between orientations once the dial window is set. PlaceDialWindow
// copies Sign and OffsetAngle into fields, which MakePointerTemplates uses later in the same
// paint. The rows must stay in the enumerator order, since the lookup is unchecked.
struct TOrientLayout {
  int Sign;
  double OffsetAngle;
  bool TurnReference;  // H is turned by 180 degrees before use
  double BaseTurn;     // turns the tick and label reference points onto the scale start
};

// Indexed by TOrientType.
const TOrientLayout kLayouts[] = {
    {+1, 30, false, -90},
    {-1, -30, false, 90},
    {-1, 60, true, 90},
    {+1, -60, true, -90},
};

bool Across(TOrientType O) { return O == orTop || O == orBottom; }

// Rounds halves to the even integer.
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr int kReadoutFar = 590, kReadoutNear = 400, kReadoutHalf = 260;
constexpr int kSideReadoutFar = 655, kSideReadoutHalf = 75;
constexpr TPoint kSideCaption{450, 140};
constexpr TPoint kLedAcross{850, 950}, kLedSide{1000, 800};
constexpr int kCaptionGap = 2;

}  // namespace

KORVAN_PUBLISHED(TMeter120) {
  PublishHead(p);
  p.Enum("Shape", &TMeter120::Shape, &TMeter120::SetShape);
  p.Enum("Orientation", &TMeter120::Orientation, &TMeter120::SetOrientation);
  PublishScaleColours(p);
  PublishValueModel(p);
}

TMeter120::TMeter120(TComponent* AOwner) : TCustomMeter(AOwner) {
  FCaption = "l/min";
  // At 250 by 112 the test in PlaceDialWindow gives 112 * 23 / 10 = 257 > 250, so orTop and
  // orBottom start with the window fitted to the width.
  SetBounds(Left(), Top(), 250, 112);
}

KORVAN_STORING_SETTER(TMeter120, Shape, TmShapeType, Redraw)

void TMeter120::SetOrientation(TOrientType v) { SetAndInvalidate(FOrientation, v); }

void TMeter120::DampExpired(TObject* Sender) {
  Perform(WM_USER, 0, 0);
  Update();
}

// ---- Paint steps ------------------------------------------------------------------------------

bool TMeter120::PlaceDialWindow() {
  // Returns false for an empty inner rectangle, before W and H are used as divisors.
  FDialOrg = {FInnerRect.Left, FInnerRect.Top};
  FDialExt = {FInnerRect.Right - FInnerRect.Left, FInnerRect.Bottom - FInnerRect.Top};
  const double W = FDialExt.x, H = FDialExt.y;
  if (W <= 0 || H <= 0) return false;
  if (Across(FOrientation)) {
    if (Height() * 23 / 10 > Width()) {
      // The width is fixed at 1920 units and the height follows: 240 by 110 pixels gives a = 440
      // and an extent of 1920 by -880, 8 units per pixel both ways.
      const int a = Nearest(std::abs(-960 * H / W));
      FWinOrg = {-960, 2 * a + kPivotGap};
      FWinExt = {1920, -2 * a};
    } else {
      // For wide dials the height is fixed at 800 units and the width follows: 400 by 100 pixels
      // gives x from -1600 to 1600.
      FWinOrg.x = Nearest(-800 * W / H / 2);
      FWinOrg.y = 1050;
      FWinExt = {std::abs(2 * FWinOrg.x), -800};
    }
    if (FOrientation == orBottom) {
      FWinOrg.y = kPivotGap;
      FWinExt.y = -FWinExt.y;
    }
  } else {
    FWinOrg.x = kPivotGap;
    if (2 * Width() < Height()) {
      // Halving before doubling keeps the window symmetric about y = 0: 50 by 200 pixels gives b =
      // 1700 and a height of 3400 units.
      const int b = Nearest(850 * H / W) / 2;
      FWinExt.x = 850;
      FWinOrg.y = b;
      FWinExt.y = -2 * b;
    } else {
      FWinOrg.y = 920;
      FWinExt = {Nearest(1840 * W / H), -2 * 920};
    }
    if (FOrientation == orRight) {
      // The origin moves to the far edge before the extent changes sign, so x falls from left to
      // right and the pivot lies beyond the right edge.
      FWinOrg.x += FWinExt.x;
      FWinExt.x = -FWinExt.x;
    }
  }
  const TOrientLayout& k = kLayouts[FOrientation];
  FSign = k.Sign;
  FOffsetAngle = k.OffsetAngle;
  // Rounding can bring the extent of a very uneven window to 0, which leaves no usable scale.
  return FWinExt.x != 0 && FWinExt.y != 0;
}

void TMeter120::DrawScale(TCanvas* C) {
  TScaleMarks S = BeginScale(C, kTickInner, kTickOuter);
  S.MinorOuter = ScalePnt(0, kLogMinorOuter);
  const int half = S.LabelWidth / 2, fh = S.FontHeight;
  // Centres the label on the tick and leaves half a font height between them: at height 12 its top
  // is 18 pixels above the tick, or 6 below it for orBottom. This is set before the turn, so that
  // the label point moves with the ticks.
  S.Label = {S.TickOuter.x - half,
             FOrientation == orBottom ? S.TickOuter.y + fh / 2 : S.TickOuter.y - 3 * fh / 2};
  TurnScaleMarks(S, kLayouts[FOrientation].BaseTurn);
  DrawScaleMarks(C, S);
}

void TMeter120::DrawReadoutAndCaption(TCanvas* C) {
  if (Across(FOrientation)) {
    DrawReadoutBox(C, ScalePnt(-kReadoutHalf, kReadoutFar), ScalePnt(kReadoutHalf, kReadoutNear));
    // A font height may be negative on Windows, but the offset needs its size.
    const int fh = std::abs(C->Font()->Height());
    DrawCaptionInBox(C, FOrientation == orTop ? FReadoutRect.Bottom + kCaptionGap
                                              : FReadoutRect.Top - kCaptionGap - fh);
  } else {
    DrawReadoutBox(C, ScalePnt(kPivotGap, kSideReadoutHalf),
                   ScalePnt(kSideReadoutFar, -kSideReadoutHalf));
    DrawCaption(C, ScalePnt(kSideCaption.x, kSideCaption.y));
  }
}

void TMeter120::MakePointerTemplates() {
  const TPoint knob = ScalePnt(75, 75);
  // These offsets keep their sign, so ry points away from the pivot along the upright pointer even
  // where y is mirrored.
  const int rx = knob.x - FCentre.x, ry = knob.y - FCentre.y;
  const int s2 = 20 * HousingStep() / 10;
  const int y750 = ScalePnt(-kRingOuter, kRingOuter).y;
  const int cx = FCentre.x, cy = FCentre.y;
  const int tip = y750 + ry;
  // d leads away from the pivot and e towards it, so the second triangle points at the pivot and
  // the third away from it.
  const int d = FOrientation == orBottom ? 2 * s2 : -2 * s2;
  const int tripY = tip + 2 * s2;
  const int e = FOrientation == orBottom ? -2 * s2 : 2 * s2;
  SetPointerTemplates({TPoint{cx, tip}, {cx - s2, cy + ry}, {cx + s2, cy + ry}},
                      {TPoint{cx, tip}, {cx - 2 * s2, tip + d}, {cx + 2 * s2, tip + d}},
                      {TPoint{cx, tripY}, {cx - 3 * s2 / 2, tripY + e}, {cx + 3 * s2 / 2, tripY + e}},
                      -FSign * 90 + FOffsetAngle);
  // Two thirds of 75 units, so 50 dial units in pixels; rx is negative when x is mirrored.
  FLedRadius = std::abs(2 * rx / 3);
}

void TMeter120::PlaceLeds() { PlaceLedPair(Across(FOrientation), kLedAcross, kLedSide); }

void TMeter120::DrawDial() {
  TCanvas* C = BeginDial();
  const TRect housing = DrawHousing(C, FShape == smtRoundrect);
  FClipRect = {housing.Left + 1, housing.Top + 1, housing.Right - 1, housing.Bottom - 1};
  if (!PlaceDialWindow()) {
    CollapseGeometry();
    FClipRect = {};
    return;
  }
  // The rings are centred outside the window, so clipping keeps them off the housing edge. It
  // starts after the early return, which therefore has no clip to undo.
  C->IntersectClipRect(FClipRect);
  // Needs the window from PlaceDialWindow, and must precede the turn of H and the pointer
  // templates, which work from this centre.
  FCentre = ScalePnt(0, 0);
  C->Pen()->SetWidth(2);
  TPoint H = ScalePnt(-kRingOuter, 0);
  if (kLayouts[FOrientation].TurnReference) H = Rotated(180, FCentre, H);
  DrawBands(C, H, kRingOuter);
  DrawFace(C, H, kRingInner);
  DrawScale(C);
  DrawReadoutAndCaption(C);
  MakePointerTemplates();
  PlaceLeds();
  DrawLedHousings(C, FLedRadius);
  DrawImprintBesideLed1(C, FOrientation == orLeft);
  C->SelectClipRgn(nullptr);
}

}  // namespace korvan
