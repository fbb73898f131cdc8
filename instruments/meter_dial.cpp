// Dial steps of the pointer meters: what every round dial draws into its background bitmap,
// parameterised by the radii, points and angles in which the meters differ.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/korvan.h"
#include "instruments/instrund.h"
#include "instruments/instrund_p.h"

namespace korvan {

namespace {

// Both divisors apply to the shorter side of the control, in pixels.
constexpr int kHousingStepDivisor = 40;
constexpr int kHousingOverhangDivisor = 5;

// Mirrored dials pass the corners in any order; the result has Left <= Right and Top <= Bottom.
TRect Ordered(const TPoint& a, const TPoint& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// Reads the window fields at the moment of the call, so a dial must place its window before it
// asks for any point.
void TCustomMeter::ScalePnt(int x, int y, int& X, int& Y) const {
  const TPoint p = meter_detail::TDialMap{FDialOrg, FDialExt, FWinOrg, FWinExt, FScaleAbsolute}(x, y);
  X = p.x;
  Y = p.y;
}

TPoint TCustomMeter::ScalePnt(int x, int y) const {
  TPoint p;
  ScalePnt(x, y, p.x, p.y);
  return p;
}

TPoint TCustomMeter::Rotated(double Angle, const TPoint& Centre, const TPoint& P) {
  TPoint r;
  RotatePnt(Angle, Centre, P, r);
  return r;
}

// Scale angle 0 is the scale start and FOffsetAngle carries it to its place on the screen. FCentre
// must already be set.
TPoint TCustomMeter::TurnedToScale(const TPoint& P, double ScaleAngle) const {
  return Rotated(ScaleAngle + FOffsetAngle, FCentre, P);
}

// Integer division: 200 x 200 gives 5, and below 40 pixels the step is 0, so framed sides then
// take nothing from the inner rectangle.
int TCustomMeter::HousingStep() const {
  return std::min(Width(), Height()) / kHousingStepDivisor;
}

int TCustomMeter::HousingOverhang() const {
  return std::min(Width(), Height()) / kHousingOverhangDivisor;
}

TCanvas* TCustomMeter::BeginDial() {
  TCanvas* C = FBackBmp->Canvas();
  C->SetFont(Font());
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetColor(FColBack);
  return C;
}

// A framed side moves the inner edge inwards by the step and draws the outline there. An open side
// pushes the outline outwards instead, past the inner rectangle, so that its line and round
// corners fall outside. With 200 x 200 and a left edge at 0, framed gives 5 and open gives -40.
// FInnerRect narrows with each call, so call this once per dial build.
TRect TCustomMeter::DrawHousing(TCanvas* C, bool Rounded) {
  const int s = HousingStep();
  const int m = HousingOverhang();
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
  if (Rounded)
    C->RoundRect(h.Left, h.Top, h.Right, h.Bottom, m / 2, m / 2);
  else
    C->Rectangle(h);
  return h;
}

// Gives DrawValue, which still runs after a dial without room, defined geometry to work on:
// pointers shrunk to one point, empty label and readout rectangles and LEDs of radius 0.
void TCustomMeter::CollapseGeometry() {
  // Comes first because the templates and LED positions below copy FCentre.
  FCentre = FDialOrg;
  FPtrBase = FPeakBase = FTripBase = {FCentre, FCentre, FCentre};
  FPtrPoly = FPeakPoly = FTripPoly = FPtrBase;
  FReadoutRect = {};
  FFirstLabelRect = FLastLabelRect = {};
  FDigits->Init({}, 0, FColDBack);
  FLedRadius = 0;
  FLed1Pos = FLed2Pos = FCentre;
}

// The canvas's Pie runs counter-clockwise from its first radial, so a clockwise sweep starts
// at the end value.
void TCustomMeter::SectorPie(TCanvas* C, int R, const TPoint& PA, const TPoint& PE) {
  // The box encloses the full circle of R dial units around the pivot. PA and PE give directions
  // alone, so a face smaller than the bands can use points turned from the same H.
  const TPoint b1 = ScalePnt(-R, R), b2 = ScalePnt(R, -R);
  if (FSign > 0)
    C->Pie(b1.x, b1.y, b2.x, b2.y, PE.x, PE.y, PA.x, PA.y);
  else
    C->Pie(b1.x, b1.y, b2.x, b2.y, PA.x, PA.y, PE.x, PE.y);
}

// Each band is painted as a full sector down to the pivot; DrawFace must follow to cut it to a
// ring. Where bands overlap, the later one wins, so the high band lies on top.
void TCustomMeter::DrawBands(TCanvas* C, const TPoint& H, int Ring) {
  const struct {
    TColor Color;
    double A, E;
  } bands[] = {{FColMin, FValueMinA, FValueMinE},
               {FColMid, FValueMidA, FValueMidE},
               {FColMax, FValueMaxA, FValueMaxE}};
  C->Pen()->SetWidth(2);
  // Without an outline, neighbouring sectors meet in their fill colours.
  C->Pen()->SetStyle(psClear);
  for (const auto& b : bands) {
    const TPoint PA = TurnedToScale(H, ValueAngle(b.A)), PE = TurnedToScale(H, ValueAngle(b.E));
    // A band narrower than a pixel has no sector; equal radials would fill the whole disc.
    if (PA == PE) continue;
    C->Brush()->SetColor(b.Color);
    SectorPie(C, Ring, PA, PE);
  }
}

void TCustomMeter::DrawFace(TCanvas* C, const TPoint& H, int Face) {
  C->Brush()->SetColor(FColBack);
  C->Pen()->SetStyle(psSolid);
  // The pen takes the face colour, so no line shows along the edge of the sector.
  C->Pen()->SetColor(FColBack);
  SectorPie(C, Face, TurnedToScale(H, 0), TurnedToScale(H, FSign * Sweep()));
}

// Prepares marks on the vertical through the pivot; the caller adds Label and may change
// MinorOuter, then turns them to the scale start. FCentre and the window must be set before.
TCustomMeter::TScaleMarks TCustomMeter::BeginScale(TCanvas* C, int Inner, int Outer) {
  C->Brush()->SetStyle(bsClear);
  C->Pen()->SetColor(FColScala);
  C->Pen()->SetWidth(2);
  TScaleMarks S;
  S.TickInner = ScalePnt(0, Inner);
  S.TickOuter = S.MinorOuter = ScalePnt(0, Outer);
  // The reference tick is vertical, so its length is the difference in y. The automatic font is
  // one and a half times as high: a tick of 8 pixels gives 24 / 2 = 12.
  if (FFontAutom) C->Font()->SetHeight(3 * std::abs(S.TickOuter.y - S.TickInner.y) / 2);
  // Labels are measured in the font they are drawn in.
  const int w = FNonLinear ? C->TextWidth("103") : CheckLength(FValueStart, FValueEnd, C);
  S.LabelWidth = w + 1;
  S.FontHeight = std::abs(C->Font()->Height());
  // Labels are placed by their top left corner. Turning that corner around a point shifted from
  // the pivot by half a label box moves the label's middle on a circle around the pivot. For a box
  // of 30 x 12 the shift is 15 left and 6 up.
  S.LabelCentre = {FCentre.x - S.LabelWidth / 2, FCentre.y - S.FontHeight / 2};
  return S;
}

void TCustomMeter::TurnScaleMarks(TScaleMarks& S, double Angle) const {
  for (TPoint* p : {&S.TickInner, &S.TickOuter, &S.MinorOuter}) *p = Rotated(Angle, FCentre, *p);
  // Label turns around its own centre, not the pivot, to match labelCorner in DrawScaleMarks.
  S.Label = Rotated(Angle, S.LabelCentre, S.Label);
}

// Expects marks already turned to the scale start, and turns them on by the angle of each tick. It
// also records the rectangles of the first and last label, which DrawRange later uses for its
// range markers.
void TCustomMeter::DrawScaleMarks(TCanvas* C, const TScaleMarks& S) {
  auto tick = [&](double a, int width, const TPoint& outer) {
    C->Pen()->SetWidth(width);
    const TPoint p1 = TurnedToScale(S.TickInner, a), p2 = TurnedToScale(outer, a);
    C->MoveTo(p1.x, p1.y);
    C->LineTo(p2.x, p2.y);
  };
  auto labelCorner = [&](double a) { return Rotated(a + FOffsetAngle, S.LabelCentre, S.Label); };
  const double sweep = FSign * Sweep();
  const int w = S.LabelWidth;

  if (!FNonLinear) {
    const int n = MinorParts();
    // FScalaPart counts intervals, so there is one more main tick than parts. Ten parts on a sweep
    // of 90 degrees stand 9 degrees apart, and n = 2 adds one fine tick at 4.5.
    for (int i = 0; i <= FScalaPart; ++i) {
      const double a = sweep / FScalaPart * i;
      tick(a, 2, S.TickOuter);
      const std::string text = LinearLabelText(i);
      const int tw = C->TextWidth(text);
      const TPoint P = labelCorner(a);
      // Centres a shorter text in the common label width, so that labels of different length stay
      // on the same circle.
      C->TextOut(P.x + (w - tw) / 2, P.y, text);
      if (i == 0 || i == FScalaPart) {
        TRect r;
        // The marker rectangle reaches 2 pixels to the left of the text and 3 to the right.
        r.Left = P.x + (w - tw) / 2 - 2;
        r.Right = r.Left + tw + 5;
        r.Top = P.y;
        r.Bottom = P.y + std::abs(C->Font()->Height()) + 3;
        (i == 0 ? FFirstLabelRect : FLastLabelRect) = r;
      }
      // No fine ticks follow the last main tick, as the scale ends there.
      if (i < FScalaPart)
        for (int j = 1; j < n; ++j) tick(a + sweep / FScalaPart * j / n, 1, S.TickOuter);
    }
    return;
  }
  // LogDecades returns at least 1, so the division below is defined.
  const int N = LogDecades();
  for (int i = 0; i <= N; ++i) {
    const double a = sweep / N * i;
    const double decade = FValueStart * std::pow(10.0, i);
    tick(a, 2, S.TickOuter);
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
    // Fine ticks stand at values, not at even angles, so they crowd towards the end of a decade.
    // FScalaPart 5 gives 2, 4, 6 and 8 times the decade's start.
    if (i < N && FScalaPart > 1)
      for (int j = 1; j < FScalaPart; ++j)
        tick(ValueAngle(decade * j * 10 / FScalaPart), 1, S.MinorOuter);
  }
}

void TCustomMeter::DrawReadoutBox(TCanvas* C, const TPoint& Corner1, const TPoint& Corner2) {
  // Stored even with the readout switched off, because DrawCaptionInBox centres on this rectangle.
  FReadoutRect = Ordered(Corner1, Corner2);
  // Works out to about a tenth of the box height: 40 pixels give 32 / 8 = 4.
  const int inset = ((FReadoutRect.Bottom - FReadoutRect.Top) * 8 / 10) / 8;
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColDRand);
  C->Brush()->SetColor(FColDBack);
  if (!FDispEnable) return;
  C->Rectangle(FReadoutRect);
  TRect cells = FReadoutRect;
  InflateRect(cells, -inset, -inset);
  FDigits->Init(cells, 4, FColDBack);
}

void TCustomMeter::DrawCaption(TCanvas* C, const TPoint& Q) {
  // A clear brush keeps the text from filling a box behind itself on the face.
  C->Brush()->SetStyle(bsClear);
  C->TextOut(Q.x - C->TextWidth(FCaption) / 2, Q.y - std::abs(C->Font()->Height() / 2), FCaption);
}

// Takes its horizontal place from FReadoutRect, so DrawReadoutBox has to run first.
void TCustomMeter::DrawCaptionInBox(TCanvas* C, int Top) {
  C->Brush()->SetStyle(bsClear);
  const int w = FReadoutRect.Right - FReadoutRect.Left;
  C->TextOut(FReadoutRect.Left + (w - C->TextWidth(FCaption)) / 2, Top, FCaption);
}

void TCustomMeter::DrawKnob(TCanvas* C, int Radius, TColor Fill) {
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetColor(Fill);
  C->Ellipse(FCentre.x - Radius, FCentre.y - Radius, FCentre.x + Radius, FCentre.y + Radius);
}

// Turn carries the triangles from the position they were built in to the scale start. DrawValue
// later turns these templates by the value angle, always from here and not from the last picture,
// so rounding does not add up.
void TCustomMeter::SetPointerTemplates(const TPointerPoly& Ptr, const TPointerPoly& Peak,
                                       const TPointerPoly& Trip, double Turn) {
  FPtrBase = Ptr;
  FPeakBase = Peak;
  FTripBase = Trip;
  for (TPointerPoly* poly : {&FPtrBase, &FPeakBase, &FTripBase})
    for (TPoint& p : *poly) p = Rotated(Turn, FCentre, p);
  // The current polygons start as the templates; DrawValue takes its first old pointer area from
  // them.
  FPtrPoly = FPtrBase;
  FPeakPoly = FPeakBase;
  FTripPoly = FTripBase;
}

void TCustomMeter::DrawLedHousings(TCanvas* C, int Radius) {
  FLedRadius = Radius;
  // With LEDs off the full radius stays stored, since the imprint is still placed by it.
  if (!FLedEnable) return;
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetColor(clGray);
  C->Brush()->SetColor(clMaroon);
  for (const TPoint& p : {FLed1Pos, FLed2Pos})
    C->Ellipse(p.x - Radius, p.y - Radius, p.x + Radius, p.y + Radius);
  // The lit area is one pixel smaller than the housing, so the grey outline stays visible around
  // it.
  FLedRadius = Radius - 1;
  // Writing a colour back to itself resets the LED's state and paints it, at the position and
  // radius just set.
  SetColLed1(FColLed1);
  SetColLed2(FColLed2);
}

// A is used for a pair side by side, mirrored in x; S for a pair one above the other, mirrored in
// y.
void TCustomMeter::PlaceLedPair(bool Across, TPoint A, TPoint S) {
  if (Across) {
    FLed1Pos = ScalePnt(-A.x, A.y);
    FLed2Pos = ScalePnt(A.x, A.y);
  } else {
    FLed1Pos = ScalePnt(S.x, S.y);
    FLed2Pos = ScalePnt(S.x, -S.y);
  }
}

void TCustomMeter::SelectImprintFont(TCanvas* C) { meter_detail::SelectImprintFont(C); }

// Leaves the small imprint font on the canvas, so draw scale and caption texts before it.
void TCustomMeter::DrawImprint(TCanvas* C, const TPoint& At) {
  SelectImprintFont(C);
  C->TextOut(At.x, At.y, std::string(ZvorStr));
}

void TCustomMeter::DrawImprintBesideLed1(TCanvas* C, bool ToLeft) {
  constexpr int kGap = 4, kAbove = 8;
  // Select the font before measuring: the text to the left of the LED is placed by its width.
  SelectImprintFont(C);
  const std::string text(ZvorStr);
  const int x = ToLeft ? FLed1Pos.x - C->TextWidth(text) - FLedRadius - kGap
                       : FLed1Pos.x + FLedRadius + kGap;
  C->TextOut(x, FLed1Pos.y - kAbove, text);
}

}  // namespace korvan
