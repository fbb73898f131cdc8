// TMeter270: the round 270-degree meter. The pivot sits in the middle of the dial window, whose
// shorter side spans -1000..1000 dial units with y growing upwards; the scale runs clockwise
// from the lower left diagonal.
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/instrund_p.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

constexpr int kReadoutHalf = 400, kReadoutTop = -450, kReadoutBottom = -740;
constexpr int kLedSpacing = 5;  // LED centres lie 5/2 radii in from the window's corners

}  // namespace

KORVAN_PUBLISHED(TMeter270) {
  PublishHead(p);
  p.Enum("Shape", &TMeter270::Shape, &TMeter270::SetShape);
  PublishScaleColours(p);
  p.Color("ColCircle", &TMeter270::ColCircle, &TMeter270::SetColCircle);
  PublishValueModel(p);
}

TMeter270::TMeter270(TComponent* AOwner) : TCustomMeter(AOwner) {
  FCaption = "U/min x100";
  FScaleAbsolute = true;
  SetBounds(Left(), Top(), 200, 200);
}

KORVAN_STORING_SETTER(TMeter270, Shape, TShapeTypeT, Redraw)

KORVAN_STORING_SETTER(TMeter270, ColCircle, TColor, Redraw)

// ---- Paint steps ------------------------------------------------------------------------------

// The dial window and its face; false when the control leaves no room for a dial.
bool TMeter270::PlaceDialWindow() {
  const meter_detail::TRoundDial d =
      meter_detail::PlaceRoundDial(FInnerRect, Width(), Height(), HousingStep());
  FDialOrg = d.Map.DialOrg;
  FDialExt = d.Map.DialExt;
  FWinOrg = d.Map.WinOrg;
  FWinExt = d.Map.WinExt;
  FSign = 1;
  FOffsetAngle = 0;
  if (d.Ok)
    meter_detail::DrawRoundFace(FBackBmp->Canvas(), FShape, d, FBordLeft, FBordTop, FBordRight,
                                FBordBottom);
  return d.Ok;
}

void TMeter270::DrawScale(TCanvas* C) {
  TScaleMarks S = BeginScale(C, kTickInner, kTickOuter);
  const int half = S.LabelWidth / 2, fh = S.FontHeight;
  S.Label = {S.TickOuter.x - half, S.TickOuter.y - 3 * fh / 2};
  TurnScaleMarks(S, kStartTurn);
  DrawScaleMarks(C, S);
}

void TMeter270::DrawReadoutAndCaption(TCanvas* C) {
  DrawReadoutBox(C, ScalePnt(-kReadoutHalf, kReadoutTop), ScalePnt(kReadoutHalf, kReadoutBottom));
  const int e = (FReadoutRect.Bottom - FReadoutRect.Top) * 8 / 10;
  // The labels are drawn already; this height serves the caption.
  if (FFontAutom) C->Font()->SetHeight(std::abs(2 * e / 3));
  DrawCaptionInBox(C, FReadoutRect.Bottom);
}

void TMeter270::MakePointerTemplates(TCanvas* C) {
  const int r = ScalePnt(kKnobRadius, 0).x - FCentre.x;
  DrawKnob(C, r, FColCircle);

  const int s = HousingStep();
  const int s17 = 17 * s / 10;
  const int y650 = ScalePnt(-kRingOuter, kRingOuter).y;
  const int r800 = y650 - r;
  const int cx = FCentre.x, cy = FCentre.y;
  // The peak's apex scales the tip's bitmap row, so it sits a little inside the tip.
  const int peakY = r800 * 20 / 18;
  const int tripY = y650 + r - 12 * s17 / 10;
  SetPointerTemplates({TPoint{cx, r800}, {cx - s, cy - r}, {cx + s, cy - r}},
                      {TPoint{cx, peakY}, {cx - s17, peakY - s17}, {cx + s17, peakY - s17}},
                      {TPoint{cx, tripY}, {cx - s17, tripY + 15 * s17 / 10},
                       {cx + s17, tripY + 15 * s17 / 10}},
                      kStartTurn);
  FLedRadius = r / 2;
  const int t = kLedSpacing * FLedRadius / 2;
  FLed1Pos = {FInnerRect.Left + t, FInnerRect.Bottom - t};
  FLed2Pos = {FInnerRect.Right - t, FInnerRect.Bottom - t};
}

void TMeter270::DrawDial() {
  TCanvas* C = BeginDial();
  if (!PlaceDialWindow()) {
    CollapseGeometry();
    return;
  }

  FCentre = ScalePnt(0, 0);
  C->Pen()->SetWidth(2);
  const TPoint S = ScalePnt(-kRingOuter, -kRingOuter);
  DrawBands(C, S, kRingOuter);
  C->Brush()->SetColor(FColBack);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetColor(FColBack);
  const TPoint i1 = ScalePnt(-kRingInner, kRingInner), i2 = ScalePnt(kRingInner, -kRingInner);
  C->Ellipse(i1.x, i1.y, i2.x, i2.y);
  DrawScale(C);
  DrawReadoutAndCaption(C);
  MakePointerTemplates(C);
  DrawLedHousings(C, FLedRadius);
  DrawImprint(C, {FLed1Pos.x + FLedRadius + 4, FLed1Pos.y});
}

}  // namespace korvan
