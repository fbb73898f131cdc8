// TMeter90: the quarter-dial meter. Paint lays the dial out in a square window of 1200 x 1200
// dial units placed in the pivot's corner, with the pivot 100 units in from both edges.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan.h"
#include "instruments/instrund.h"

namespace korvan {

namespace {

struct TCornerLayout {
  TPoint WinOrg;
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
constexpr int kImprintHeight = -9;
constexpr int kImprintAbove = 12;
constexpr int kImprintBelow = 5;
constexpr int kImprintInset = 4;

TPoint Rotated(double Angle, const TPoint& Centre, const TPoint& P) {
  TPoint r;
  RotatePnt(Angle, Centre, P, r);
  return r;
}

TRect Ordered(TPoint a, TPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

KORVAN_PUBLISHED(TMeter90) {
  PublishHead(p);
  p.Enum("Shape", &TMeter90::Shape, &TMeter90::SetShape);
  p.Enum("Orientation", &TMeter90::Orientation, &TMeter90::SetOrientation);
  PublishScaleColours(p);
  p.Color("ColCircle", &TMeter90::ColCircle, &TMeter90::SetColCircle);
  PublishValueModel(p);
}

// Form files name the class.
[[maybe_unused]] const bool kRegistered = (RegisterClass<TMeter90>(), true);

TMeter90::TMeter90(TComponent* AOwner) : TCustomMeter(AOwner) {
  FCaption = "U/min x100";
  SetBounds(Left(), Top(), 200, 200);
}

void TMeter90::SetShape(TmShapeType v) {
  if (v == FShape) return;
  FShape = v;
  Redraw();
}

void TMeter90::SetOrientation(TOrient90 v) {
  if (v == FOrientation) return;
  FOrientation = v;
  Invalidate();
}

void TMeter90::SetColCircle(TColor v) {
  if (v == FColCircle) return;
  FColCircle = v;
  Redraw();
}

void TMeter90::ScalePnt(int x, int y, int& X, int& Y) const {
  X = (x - FWinOrg.x) * FDialExt.x / FWinExt.x + FDialOrg.x;
  Y = (y - FWinOrg.y) * FDialExt.y / FWinExt.y + FDialOrg.y;
}

TPoint TMeter90::ScalePnt(int x, int y) const {
  TPoint p;
  ScalePnt(x, y, p.x, p.y);
  return p;
}

TPoint TMeter90::Turned(const TPoint& P, double ScaleAngle) const {
  return Rotated(ScaleAngle + FOffsetAngle, FCentre, P);
}

// ---- Paint steps ------------------------------------------------------------------------------

void TMeter90::DrawHousing(TCanvas* C) {
  const int s = std::min(Width(), Height()) / 40;
  const int m = std::min(Width(), Height()) / 5;
  TRect h = FInnerRect;
  auto side = [&](bool framed, int& inner, int& housing, int inward) {
    if (framed) {
      inner += inward * s;
      housing = inner;
    } else {
      housing = inner - inward * m;
    }
  };
  side(FBordLeft, FInnerRect.Left, h.Left, +1);
  side(FBordTop, FInnerRect.Top, h.Top, +1);
  side(FBordRight, FInnerRect.Right, h.Right, -1);
  side(FBordBottom, FInnerRect.Bottom, h.Bottom, -1);
  if (FShape == smtRectangle)
    C->Rectangle(h);
  else
    C->RoundRect(h.Left, h.Top, h.Right, h.Bottom, m / 2, m / 2);
}

// The square dial window against the two sides of the pivot's corner; false when the control
// leaves no room for a dial.
bool TMeter90::PlaceDialWindow() {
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
  return side > 0;
}

void TMeter90::DrawBands(TCanvas* C, const TPoint& H) {
  const TPoint b1 = ScalePnt(-kRingOuter, kRingOuter);
  const TPoint b2 = ScalePnt(kRingOuter, -kRingOuter);
  auto pie = [&](const TPoint& box1, const TPoint& box2, const TPoint& PA, const TPoint& PE) {
    if (FSign > 0)
      C->Pie(box1.x, box1.y, box2.x, box2.y, PE.x, PE.y, PA.x, PA.y);
    else
      C->Pie(box1.x, box1.y, box2.x, box2.y, PA.x, PA.y, PE.x, PE.y);
  };
  const struct {
    TColor Color;
    double A, E;
  } bands[] = {{FColMin, FValueMinA, FValueMinE},
               {FColMid, FValueMidA, FValueMidE},
               {FColMax, FValueMaxA, FValueMaxE}};
  C->Pen()->SetStyle(psClear);
  for (const auto& b : bands) {
    const TPoint PA = Turned(H, ValueAngle(b.A)), PE = Turned(H, ValueAngle(b.E));
    // A band narrower than a pixel has no sector; equal radials would fill the whole disc.
    if (PA == PE) continue;
    C->Brush()->SetColor(b.Color);
    pie(b1, b2, PA, PE);
  }
  C->Brush()->SetColor(FColBack);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetColor(FColBack);
  pie(ScalePnt(-kRingInner, kRingInner), ScalePnt(kRingInner, -kRingInner), Turned(H, 0),
      Turned(H, FSign * Sweep()));
}

void TMeter90::DrawScale(TCanvas* C) {
  const TCornerLayout& k = kCorners[FOrientation];
  C->Brush()->SetStyle(bsClear);
  C->Pen()->SetColor(FColScala);
  C->Pen()->SetWidth(2);
  TPoint T1 = ScalePnt(0, kTickInner), T2 = ScalePnt(0, kTickOuter);
  if (FFontAutom) C->Font()->SetHeight(3 * std::abs(T2.y - T1.y) / 2);
  // Labels are measured in the font they are drawn in.
  int w = FNonLinear ? C->TextWidth("103") : CheckLength(FValueStart, FValueEnd, C);
  w += 1;
  const int fh = std::abs(C->Font()->Height());
  const TPoint LC{FCentre.x - w / 2, FCentre.y - fh / 2};
  TPoint L = ScalePnt(0, kLabelRadius);
  T1 = Rotated(k.BaseTurn, FCentre, T1);
  T2 = Rotated(k.BaseTurn, FCentre, T2);
  L = Rotated(k.BaseTurn, LC, L);
  L.y += k.LabelShift * (fh / 2);

  auto tick = [&](double a, int width) {
    C->Pen()->SetWidth(width);
    const TPoint p1 = Turned(T1, a), p2 = Turned(T2, a);
    C->MoveTo(p1.x, p1.y);
    C->LineTo(p2.x, p2.y);
  };
  auto labelCorner = [&](double a) { return Rotated(a + FOffsetAngle, LC, L); };
  const double sweep = FSign * Sweep();

  if (!FNonLinear) {
    const int n = MinorParts();
    for (int i = 0; i <= FScalaPart; ++i) {
      const double a = sweep / FScalaPart * i;
      tick(a, 2);
      const std::string text = LinearLabelText(i);
      const int tw = C->TextWidth(text);
      const TPoint P = labelCorner(a);
      C->TextOut(P.x + (w - tw) / 2, P.y, text);
      if (i == 0 || i == FScalaPart) {
        TRect r;
        r.Left = P.x + (w - tw) / 2 - 2;
        r.Right = r.Left + tw + 5;
        r.Top = P.y;
        r.Bottom = P.y + std::abs(C->Font()->Height()) + 3;
        (i == 0 ? FFirstLabelRect : FLastLabelRect) = r;
      }
      if (i < FScalaPart)
        for (int j = 1; j < n; ++j) tick(a + sweep / FScalaPart * j / n, 1);
    }
    return;
  }
  const int N = LogDecades();
  for (int i = 0; i <= N; ++i) {
    const double a = sweep / N * i;
    const double decade = FValueStart * std::pow(10.0, i);
    tick(a, 2);
    const TPoint P = labelCorner(a);
    LogValText(decade, P.x, P.y, C);
    if (i == 0 || i == N) {
      TRect r;
      r.Left = P.x - 2;
      r.Top = P.y - 2;
      r.Right = r.Left + w + 5;
      r.Bottom = r.Top + std::abs(C->Font()->Height()) + 3;
      (i == 0 ? FFirstLabelRect : FLastLabelRect) = r;
    }
    if (i < N && FScalaPart > 1)
      for (int j = 1; j < FScalaPart; ++j) tick(ValueAngle(decade * j * 10 / FScalaPart), 1);
  }
}

void TMeter90::DrawReadoutAndCaption(TCanvas* C) {
  const TCornerLayout& k = kCorners[FOrientation];
  const int nearY = k.ReadoutCorner2.y < 0 ? -kReadoutNear : kReadoutNear;
  FReadoutRect = Ordered(ScalePnt(0, nearY), ScalePnt(k.ReadoutCorner2.x, k.ReadoutCorner2.y));
  const int inset = ((FReadoutRect.Bottom - FReadoutRect.Top) * 8 / 10) / 8;
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColDRand);
  C->Brush()->SetColor(FColDBack);
  if (FDispEnable) {
    C->Rectangle(FReadoutRect);
    TRect cells = FReadoutRect;
    InflateRect(cells, -inset, -inset);
    FDigits->Init(cells, 4, FColDBack);
  }
  C->Brush()->SetStyle(bsClear);
  const TPoint Q = ScalePnt(k.CaptionPoint.x, k.CaptionPoint.y);
  C->TextOut(Q.x - C->TextWidth(FCaption) / 2, Q.y - std::abs(C->Font()->Height() / 2), FCaption);
}

void TMeter90::MakePointerTemplates(TCanvas* C) {
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetColor(FColCircle);
  const TPoint knob = ScalePnt(kKnobRadius, kKnobRadius);
  const int rx = knob.x - FCentre.x, ry = knob.y - FCentre.y;
  C->Ellipse(FCentre.x - rx, FCentre.y - rx, FCentre.x + rx, FCentre.y + rx);

  const int s = std::min(Width(), Height()) / 40;
  const int s17 = 17 * s / 10, s18 = 18 * s17 / 10;
  const int y800 = ScalePnt(-kRingOuter, kRingOuter).y;
  const int cx = FCentre.x, cy = FCentre.y;
  const int tripY = y800 - 2 * ry / 3;
  FPtrBase = {TPoint{cx, y800 + ry}, {cx - s17, cy + ry}, {cx + s17, cy + ry}};
  FPeakBase = {TPoint{cx, y800}, {cx - 2 * s18 / 3, y800 + s18}, {cx + 2 * s18 / 3, y800 + s18}};
  FTripBase = {TPoint{cx, tripY}, {cx - 2 * s18 / 3, tripY - s18}, {cx + 2 * s18 / 3, tripY - s18}};
  const double turn = -FSign * Sweep() + FOffsetAngle;
  for (TPointerPoly* poly : {&FPtrBase, &FPeakBase, &FTripBase})
    for (TPoint& p : *poly) p = Rotated(turn, FCentre, p);
  FPtrPoly = FPtrBase;
  FPeakPoly = FPeakBase;
  FTripPoly = FTripBase;
  FLedRadius = std::abs(3 * rx / 4);
}

void TMeter90::DrawLedHousings(TCanvas* C) {
  const TCornerLayout& k = kCorners[FOrientation];
  const int R = FLedRadius;
  FLed1Pos = ScalePnt(k.Led1.x, k.Led1.y);
  const bool toLeft = FOrientation == orTopLeft || FOrientation == orBottomLeft;
  FLed2Pos = {FLed1Pos.x + (toLeft ? -1 : 1) * (5 * R / 2), FLed1Pos.y};
  if (!FLedEnable) return;
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetColor(clGray);
  C->Brush()->SetColor(clMaroon);
  for (const TPoint& p : {FLed1Pos, FLed2Pos}) C->Ellipse(p.x - R, p.y - R, p.x + R, p.y + R);
  FLedRadius = R - 1;
  SetColLed1(FColLed1);
  SetColLed2(FColLed2);
}

void TMeter90::DrawImprint(TCanvas* C) {
  C->Brush()->SetStyle(bsClear);
  C->Font()->SetColor(clGray);
  C->Font()->SetHeight(kImprintHeight);
  C->Font()->SetStyle({});
  C->Font()->SetName("Arial");
  TPoint at;
  switch (FOrientation) {
    case orTopLeft:
      at = {FLed2Pos.x + kImprintInset, FLed1Pos.y + FLedRadius + kImprintBelow};
      break;
    case orTopRight:
      at = {FLed1Pos.x - kImprintInset, FLed1Pos.y + FLedRadius + kImprintBelow};
      break;
    case orBottomLeft:
      at = {FLed2Pos.x + kImprintInset, FLed2Pos.y - FLedRadius - kImprintAbove};
      break;
    case orBottomRight:
      at = {FLed1Pos.x + kImprintInset, FLed1Pos.y - FLedRadius - kImprintAbove};
      break;
  }
  C->TextOut(at.x, at.y, std::string(ZvorStr));
}

void TMeter90::DrawDial() {
  TCanvas* C = FBackBmp->Canvas();
  C->SetFont(Font());
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetColor(FColBack);
  DrawHousing(C);
  if (!PlaceDialWindow()) {
    // No room for a dial: the pointers, readout and LEDs shrink to nothing.
    FCentre = FDialOrg;
    FPtrBase = FPeakBase = FTripBase = {FCentre, FCentre, FCentre};
    FPtrPoly = FPeakPoly = FTripPoly = FPtrBase;
    FReadoutRect = {};
    FFirstLabelRect = FLastLabelRect = {};
    FDigits->Init({}, 0, FColDBack);
    FLedRadius = 0;
    FLed1Pos = FLed2Pos = FCentre;
    return;
  }
  FCentre = ScalePnt(0, 0);
  C->Pen()->SetWidth(2);
  TPoint H = ScalePnt(-kRingOuter, 0);
  if (kCorners[FOrientation].TurnReference) H = Rotated(180, FCentre, H);
  DrawBands(C, H);
  DrawScale(C);
  DrawReadoutAndCaption(C);
  MakePointerTemplates(C);
  DrawLedHousings(C);
  DrawImprint(C);
}

}  // namespace korvan
