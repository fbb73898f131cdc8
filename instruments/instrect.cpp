// The straight-scale panel meters on the meter value model: TMeterPanel (what both share),
// the horizontal TMeterPanelH and the vertical TMeterPanelV. Their pointers move along one
// axis, so the value path moves positions instead of turning templates, and a value change
// copies only what the moving parts cover before and after.
#include "instruments/instrect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "instruments/instrund_p.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

// Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
// The rounded value must fit an int, as the cast does not check it.
int Rnd(double x) { return static_cast<int>(std::nearbyint(x)); }

std::vector<TPoint> AsVector(const TPointerPoly& P) { return {P.begin(), P.end()}; }

// Area is both operand and result. Callers start from an empty TRect and grow it, so this relies
// on UnionRect ignoring an empty operand.
void Join(TRect& Area, const TRect& R) { UnionRect(Area, Area, R); }

// Moves a pointer so that its tip stands at P along the axis.
void MoveAlong(TPointerPoly& P, int p, bool Vertical) {
  // Element 0 of a pointer polygon is its tip. The whole shape shifts by the tip's distance to the
  // target: a tip at 40 sent to 55 moves every corner by 15. Repeated moves therefore never
  // distort the shape.
  const int d = p - (Vertical ? P[0].y : P[0].x);
  for (TPoint& q : P) (Vertical ? q.y : q.x) += d;
}

}  // namespace

// ---- TMeterPanel ----------------------------------------------------------------------------------

KORVAN_PUBLISHED(TMeterPanel) {}

TMeterPanel::TMeterPanel(TComponent* AOwner)
    : TMeterValue(AOwner), FFontCapt(std::make_unique<TFont>()) {
  FLedsHeldWhileOff = true;
  Font()->SetName("Arial");
  FFontCapt->SetColor(clWhite);
  FFontCapt->SetName("Arial");
  // Hooked up after the colour and name are set, so those two changes do not reach StyleChanged
  // from inside the constructor.
  FFontCapt->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
  // These are direct field writes, so none of the limit derivation in the setters runs here.
  FValueEnd = 50;
  FUpperLimit = 45;
  FScalaPart = 5;
}

TMeterPanel::~TMeterPanel() = default;

// The panel keeps its own font object and takes over the settings of v, so the pointer passed in
// is not held. A null v leaves the font as it is but still invalidates.
void TMeterPanel::SetFontCapt(TFont* v) {
  if (v) FFontCapt->Assign(*v);
  Invalidate();
}

KORVAN_STORING_SETTER(TMeterPanel, Shape, TmShapeType, Redraw)

void TMeterPanel::ScalePnt(int X, int Y, int& PX, int& PY) const {
  // Distance from the window origin, scaled to the dial length and added to the dial origin. For a
  // scale of 0 to 50 on 200 pixels starting at 20, the value 25 arrives as 2500, and 2500 * 200 /
  // 5000 + 20 = 120. The product is formed in long long so that it cannot overflow an int, and a
  // zero span gives the dial origin instead of a division by zero.
  auto map = [](long long v, long long org, long long ext, long long span, int base) {
    return span == 0 ? base : static_cast<int>(std::llabs(v - org) * ext / span + base);
  };
  PX = map(X, FWinOrg.x, FDialExt.x, FWinExt.x, FDialOrg.x);
  PY = map(Y, FWinOrg.y, FDialExt.y, FWinExt.y, FDialOrg.y);
}

// From is a logarithm, not a value. With logs from 0 to 3 on 300 pixels, V = 10 lies 100 from the
// start and 200 from the end. The horizontal meter passes FLogStart; the vertical one passes
// FLogEnd, because its rows count down from the top.
int TMeterPanel::LogOffset(double V, double From, int Length) const {
  const double span = FLogEnd - FLogStart;
  return span == 0 ? 0 : Rnd(std::abs(Log10(V) - From) * Length / span);
}

TMeterPanel::TSteps TMeterPanel::Steps(int Side) {
  // A side of 250 gives 2, 15 and 20; a side of 360 gives 4, 20 and 20, both caps being reached.
  // Below 86 the first step is 0.
  const int r = std::min(Side / 16, 20);
  return {Side / 86, r, std::min(2 * r, 20)};
}

// Inward is +1 for left and top, -1 for right and bottom. With a border, the inner edge steps in
// and the face ends there. Without one, Inner stays put and the face reaches S.r beyond it, which
// moves its outline and rounded corners outside the inner rectangle.
void TMeterPanel::FaceSide(bool Bord, int& Inner, int& Face, int Inward, const TSteps& S) {
  if (Bord) {
    Inner += Inward * S.q;
    Face = Inner;
  } else {
    Face = Inner - Inward * S.r;
  }
}

void TMeterPanel::DrawFace(TCanvas* C, const TRect& Face, int Corner) {
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetColor(FColShape);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColBack);
  if (FShape == smtRectangle)
    C->Rectangle(Face);
  else
    C->RoundRect(Face.Left, Face.Top, Face.Right, Face.Bottom, Corner, Corner);
}

// This leaves the imprint font selected on the canvas, so both Paint methods call it after their
// scale and caption texts. The font has to be selected before TextWidth, or the centring would use
// the wrong width.
void TMeterPanel::DrawImprint(TCanvas* C, int CentreX, int Top) {
  meter_detail::SelectImprintFont(C);
  const std::string imprint(ZvorStr);
  C->TextOut(CentreX - C->TextWidth(imprint) / 2, Top, imprint);
}

// The box is filled even for an empty text, so clearing a caption also removes the old one. The
// brush then turns clear to let the text stand on that fill.
void TMeterPanel::DrawBoxText(TCanvas* C, const TRect& Box, int Top, const std::string& Text) {
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColBack);
  C->FillRect(Box);
  C->Brush()->SetStyle(bsClear);
  if (!Text.empty())
    C->TextRect(Box, Box.Left + (Box.Right - Box.Left - C->TextWidth(Text)) / 2, Top, Text);
}

// Along gives the position of a linear division, LogPos that of a value on a logarithmic scale.
// Label receives the tick index, whether it is the last tick, the value and the position, and it
// draws the text itself.
void TMeterPanel::DrawScaleTicks(TCanvas* C, const TScaleAxis& A, int From, int To,
                                 const std::function<int(int)>& Along,
                                 const std::function<int(double)>& LogPos,
                                 const std::function<void(int, bool, double, int)>& Label) {
  // p runs along the axis and q across it; swapping them here lets one tick routine serve both
  // orientations.
  auto line = [&](int p1, int q1, int p2, int q2) {
    if (A.Vertical) {
      C->MoveTo(q1, p1);
      C->LineTo(q2, p2);
    } else {
      C->MoveTo(p1, q1);
      C->LineTo(p2, q2);
    }
  };
  auto tick = [&](int p, int end, int width) {
    C->Pen()->SetWidth(width);
    line(p, A.Line, p, end);
  };
  C->Pen()->SetColor(FColScala);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(2);
  line(From, A.Line, To, A.Line);
  C->Brush()->SetStyle(bsClear);
  // FScalaPart is used as a divisor here and in the Along callbacks, so it must not be 0.
  const int N = FScalaPart;
  if (!FNonLinear) {
    int minors = FScalaPsub;
    // A negative FScalaPsub means automatic: one minor tick if a division is longer than 30
    // pixels. With 5 divisions, a length of 200 gives 40 and one minor tick, a length of 140 gives
    // 28 and none.
    if (minors < 0) minors = A.Length / N > 30 ? 1 : 0;
    const double span = FValueEnd - FValueStart;
    for (int i = 0; i <= N; ++i) {
      const int p = Along(i);
      tick(p, A.Major, 2);
      // No minor ticks follow the last major one, as they would leave the scale. For 200 pixels, 5
      // divisions and 3 minors they stand 10, 20 and 30 from the major tick, upwards on a vertical
      // axis because Sign is -1 there.
      if (i < N)
        for (int k = 1; k <= minors; ++k)
          tick(p + A.Sign * Rnd(static_cast<double>(A.Length) / N / (minors + 1) * k), A.Minor,
               1);
      Label(i, i == N, FValueStart + span / N * i, p);
    }
    return;
  }
  // One major tick per decade, plus the closing one: logs from -2 to 2 give n = 4 and five ticks.
  const int n = Rnd(FLogEnd - FLogStart);
  for (int i = 0; i <= n; ++i) {
    const double c = FValueStart * std::pow(10.0, i);
    const int p = LogPos(c);
    tick(p, A.Major, 2);
    Label(i, i == n, c, p);
    C->Brush()->SetStyle(bsClear);
    // On a logarithmic scale FScalaPart divides the decade by value, not by length. With 5 parts
    // and c = 1, the minor ticks stand at 2, 4, 6 and 8, which crowd towards the upper end.
    if (N > 1 && i < n)
      for (int k = 1; k < N; ++k) tick(LogPos(10.0 / N * c * k), A.Minor, 1);
  }
}

TRect TMeterPanel::MovingBounds() const {
  TRect r = meter_detail::PolyBounds(FPtrPoly);
  if (FPeakMode != ppNone) Join(r, meter_detail::PolyBounds(FPeakPoly));
  if (FTripPointer) Join(r, meter_detail::PolyBounds(FTripPoly));
  return r;
}

// The order matters: StepValue decides whether there is anything to show, PlaceMoving moves the
// polygons and reports areas, then the background is copied over those areas, the moving parts are
// drawn on it and the result goes to the screen. FMovingRect carries the covered rectangle over to
// the next call.
void TMeterPanel::DrawValue(bool Force) {
  if (!StepValue(Force)) return;
  // Area 0 starts as what the pointers covered last time and is joined with their new bounds
  // below, so the old picture is erased and the new one shown in one copy. Area 1 is for the
  // readout, area 2 for the bar or LED column.
  TAreas areas{FMovingRect, TRect{}, TRect{}};
  // Cleared on each call because a PlaceMoving override only sets them; a flag left over from an
  // earlier draw would skip copies that are needed.
  FStaticArea1 = FCoveredArea2 = false;
  if (!PlaceMoving(Force, areas)) return;
  FMovingRect = MovingBounds();
  Join(areas[0], FMovingRect);
  // A range marker that is showing sits at an end label. Joining that label's rectangle lets the
  // background copy wipe the marker, and DrawRange at the end decides afresh.
  if (FOverShown) Join(areas[0], FLastLabelRect);
  if (FUnderShown) Join(areas[0], FFirstLabelRect);
  const TRect client = ClientRect();
  // A forced draw replaces the collected areas by the whole client area, so nothing depends on
  // what was on the screen before.
  if (Force) areas = {client, TRect{}, TRect{}};
  for (TRect& a : areas)
    if (!IntersectRect(a, a, client)) a = {};
  TRect common;
  // What only the background shows goes straight to the screen: the work bitmap is brought
  // up to date wherever it is copied to the screen, before it is.
  const bool direct1 = FStaticArea1 && !IntersectRect(common, areas[1], areas[0]) &&
                       !IntersectRect(common, areas[1], areas[2]);
  TCanvas* work = FWorkBmp->Canvas();
  TCanvas* back = FBackBmp->Canvas();
  for (int i = 0; i < 3; ++i) {
    const TRect& a = areas[i];
    // A covered area 2 needs no background, since DrawLedColumn repaints each changed LED over its
    // full size. It is still copied to the screen below.
    if (a.IsEmpty() || (i == 2 && FCoveredArea2)) continue;
    if (i == 1 && direct1)
      Canvas()->CopyRect(a, back, a);
    else
      work->CopyRect(a, back, a);
  }
  work->Pen()->SetMode(pmCopy);
  work->Pen()->SetColor(clBlack);
  work->Pen()->SetWidth(1);
  // Pointers are filled without an outline. DrawMoving may switch the pen to solid for the trip
  // pointer but has to set it back to clear.
  work->Pen()->SetStyle(psClear);
  work->Brush()->SetStyle(bsSolid);
  DrawMoving(work, areas);
  // An LED the copies did not reach still stands on the screen and in the work bitmap.
  if (LedTouched(1, areas.data(), 3)) DrawLed1();
  if (LedTouched(2, areas.data(), 3)) DrawLed2();
  for (int i = 0; i < 3; ++i)
    if (!areas[i].IsEmpty() && !(i == 1 && direct1)) Canvas()->CopyRect(areas[i], work, areas[i]);
  FOverShown = FUnderShown = false;  // the copies covered the markers
  DrawRange(false);
}

// ---- TMeterPanelH ---------------------------------------------------------------------------------

KORVAN_PUBLISHED(TMeterPanelH) {
  using T = TMeterPanelH;
  PublishHead(p);
  p.String("Caption", &T::Caption, &T::SetCaption, std::nullopt);
  PublishLook(p);
  p.Float("Value", &T::Value, &T::SetValue);
  p.Float("ValueTrip", &T::ValueTrip, &T::SetValueTrip);
  p.Float("ValueStart", &T::ValueStart, &T::SetValueStart);
  p.Float("ValueEnd", &T::ValueEnd, &T::SetValueEnd);
  p.Int("ScalaPart", &T::ScalaPart, &T::SetScalaPart);
  p.Int("ScalaPsub", &T::ScalaPsub, &T::SetScalaPsub);
  PublishPointers(p);
  p.Event("OnTrip", &T::OnTrip);
}

TMeterPanelH::TMeterPanelH(TComponent* AOwner) : TMeterPanel(AOwner) {
  FColBack = clBlack;
  Font()->SetColor(clLime);
  FPeakBeforeEvents = true;
  SetBounds(Left(), Top(), 250, 73);
}

TMeterPanelH::~TMeterPanelH() = default;

// The first 32 characters, counted as characters, not as bytes of their UTF-8 text.
void TMeterPanelH::SetCaption(const std::string& v) {
  FCaption = string32(v).str();
  Redraw();
}

// While properties are being read, the value is stored unchecked: the other bound may not have
// arrived yet, and clamping against its default would spoil the loaded value. Limits, trip value
// and picture are left alone in that case.
void TMeterPanelH::SetValueStart(double x) {
  if (!std::isfinite(x)) return;
  if (Reading()) {
    FValueStart = x;
    return;
  }
  x = ClampedStart(x);
  // Compared after clamping, so a call that changes nothing also keeps a lower limit that was set
  // separately.
  if (x == FValueStart) return;
  FValueStart = x;
  // The lower limit moves to 20% of the new span, so a scale of 10 to 60 gets 20. FValueStart has
  // to be stored first, as the formula reads it. The trip value is then raised if it fell below
  // the scale.
  FLowerLimit = FValueStart + 0.2 * (FValueEnd - FValueStart);
  if (FValueTrip < x) FValueTrip = x;
  Redraw();
}

void TMeterPanelH::SetValueEnd(double x) {
  if (!std::isfinite(x)) return;
  if (Reading()) {
    FValueEnd = x;
    return;
  }
  x = ClampedEnd(x);
  if (x == FValueEnd) return;
  FValueEnd = x;
  // The counterpart at 80% of the span: a scale of 10 to 60 gets an upper limit of 50.
  FUpperLimit = FValueStart + 0.8 * (FValueEnd - FValueStart);
  if (FValueTrip > x) FValueTrip = x;
  Redraw();
}

// The value is clamped first, so a pointer stops at the end of the scale. std::clamp needs start
// <= end. The linear path works in hundredths, matching FWinOrg and FWinExt as Paint sets them, so
// Paint must have run.
int TMeterPanelH::PointerX(double V) const {
  V = std::clamp(V, FValueStart, FValueEnd);
  if (FNonLinear) return LogOffset(V, FLogStart, FDialExt.x) + FDialOrg.x;
  int px, py;
  ScalePnt(Rnd(V * 100), 0, px, py);
  return px;
}

bool TMeterPanelH::PlaceMoving(bool Force, TAreas&) {
  const int x = PointerX(FShownValue);
  const int peakX = PointerX(FPeakValue);
  const int tripX = PointerX(FValueTrip);
  const bool peakOn = FPeakMode != ppNone;
  // Compares pixels, not values: with a span of 50 on 200 pixels, a change well below 0.25 often
  // leaves each tip where it is, and returning false ends DrawValue without any copying. Hidden
  // pointers are not compared.
  if (!Force && x == FPtrPoly[0].x && (!peakOn || peakX == FPeakPoly[0].x) &&
      (!FTripPointer || tripX == FTripPoly[0].x))
    return false;
  MoveAlong(FPtrPoly, x, false);
  if (peakOn) MoveAlong(FPeakPoly, peakX, false);
  if (FTripPointer) MoveAlong(FTripPoly, tripX, false);
  return true;
}

void TMeterPanelH::DrawMoving(TCanvas* work, const TAreas&) {
  work->Brush()->SetColor(FColPointer);
  work->Polygon(AsVector(FPtrPoly));
  if (FPeakMode != ppNone) {
    work->Brush()->SetColor(FColPeakPtr);
    work->Polygon(AsVector(FPeakPoly));
  }
  // Drawn last, so it lies on top of the other two, and with a solid outline. The pen goes back to
  // clear, as the caller left it.
  if (FTripPointer) {
    work->Brush()->SetColor(FColTripPtr);
    work->Pen()->SetStyle(psSolid);
    work->Polygon(AsVector(FTripPoly));
    work->Pen()->SetStyle(psClear);
  }
}

// Ticks rise from the scale line t to v, and minor ones go two thirds of the way: with t = 40 and
// v = 28 they end at 32. Labels start one and a half font heights above v. The rectangles of the
// first and last labels are kept for the range markers and, in Paint, for the height of the peak
// pointer.
void TMeterPanelH::DrawScale(TCanvas* C, int v, int t) {
  const int X0 = FDialOrg.x, W = FDialExt.x, N = FScalaPart;
  const int L = std::abs(C->Font()->Height() * 15 / 10);
  const int w3 = C->TextWidth("103") / 2;
  const TScaleAxis axis{false, t, v, v + (t - v) / 3, +1, W};
  DrawScaleTicks(
      C, axis, X0, X0 + W, [&](int i) { return Rnd(static_cast<double>(W) * i / N + X0); },
      [&](double c) { return LogOffset(c, FLogStart, W) + X0; },
      [&](int i, bool last, double value, int x) {
        TRect box;
        if (!FNonLinear) {
          const std::string text = meter_detail::LinearLabelText(value, FValueStart, FValueEnd);
          const int tw = C->TextWidth(text);
          const int lx = W * i / N + X0 - tw / 2;
          C->TextOut(lx, v - L, text);
          box = {lx - 2, v - L, lx - 2 + 2 * (tw / 2) + 5, v - 3};
        } else {
          LogValText(value, x - w3 - 1, v - L, C);
          box = {x - w3 - 3, v - L - 1, x - w3 - 3 + w3 * 24 / 10, v - 4};
        }
        if (i == 0)
          FFirstLabelRect = box;
        else if (last)
          FLastLabelRect = box;
      });
}

void TMeterPanelH::Paint() {
  TKorvanBase::Paint();
  TCanvas* C = FBackBmp->Canvas();
  C->SetFont(Font());
  // Has to come before the margins and the scale, since LogOffset reads the logarithmic bounds.
  if (FNonLinear) PrepareLog();

  const TSteps S = Steps(Width());
  TRect& in = FInnerRect;
  TRect face;
  // With a right border, the face ends left of the strip reserved for the LEDs; without one, the
  // face edge is fixed before the strip is taken off, so the strip lies on the face.
  if (FBordRight) {
    if (FLedEnable) in.Right -= S.g;
    in.Right -= S.q;
    face.Right = in.Right;
  } else {
    face.Right = in.Right + S.r;
    if (FLedEnable) in.Right -= S.g;
  }
  FaceSide(FBordLeft, in.Left, face.Left, 1, S);
  FaceSide(FBordTop, in.Top, face.Top, 1, S);
  FaceSide(FBordBottom, in.Bottom, face.Bottom, -1, S);

  // Taken before the scale margins narrow the inner rectangle further, so the LEDs stay in their
  // strip at the right.
  FLed1Pos = {in.Right + 2 * S.g / 3, Height() * 7 / 10};
  FLed2Pos = {in.Right + 2 * S.g / 3, Height() * 3 / 10};
  FLedRadius = S.g / 3;
  DrawFace(C, face, S.r);

  // Side margins that leave room for the end labels, which are centred on the ends of the scale
  // and so stick out by half their width. Measured in the scale font selected above.
  const int m = FNonLinear ? 8 * C->TextWidth("103") / 10
                           : 7 * CheckLength(FValueStart, FValueEnd, C) / 10;
  in.Left += m;
  in.Right -= m;
  in.Top += Height() / 20;
  in.Bottom -= Height() / 20;
  FDialOrg = {in.Left, in.Top};
  // Margins can exceed a very small control; an extent of 0 then collapses the scale onto its
  // origin instead of running backwards.
  FDialExt = {std::max(in.Right - in.Left, 0), std::max(in.Bottom - in.Top, 0)};
  const int H = FDialExt.y, W = FDialExt.x;
  // The vertical window is never used; a scale without width leaves it at 0.
  FWinOrg = {Rnd(FValueStart * 100), W == 0 ? 0 : Rnd(H * 1000.0 / W)};
  // Hundredths, the same factor PointerX applies to a value. The two must stay equal, or pointers
  // and ticks would disagree.
  FWinExt = {Rnd((FValueEnd - FValueStart) * 100), 2 * FWinOrg.y};

  // The scale line stands at 65% of the dial height and the major ticks end at 45%: for H = 60, 39
  // and 27 below the top.
  const int t = FDialOrg.y + H * 13 / 20;
  const int v = FDialOrg.y + H * 9 / 20;
  DrawScale(C, v, t);

  C->SetFont(FFontCapt.get());
  in.Top = t + 1;
  DrawBoxText(C, {FDialOrg.x, t + 1, FDialOrg.x + W, std::max(in.Bottom, t + 1)}, t + 1, FCaption);

  if (FLedEnable) DrawImprint(C, FLed1Pos.x - 2, in.Bottom - 6);

  FScaleLine = t;
  FInnerBottom = in.Bottom;
  FPeakTop = FLastLabelRect.Top;
  // A third of the space below the scale line. With 24 pixels there, F is 8: the pointer's tip
  // stands 24 above t + 1, its base lies on in.Bottom and is 16 wide. The peak pointer hangs from
  // above with its tip at the top of the last label, so DrawScale must have run.
  FPtrHalf = std::max(in.Bottom - (t + 1), 0) / 3;
  const int F = FPtrHalf, x = FDialOrg.x - 1;
  FPtrPoly = {TPoint{x, t + 1 - 3 * F}, {x - F, in.Bottom}, {x + F, in.Bottom}};
  FPeakPoly = {TPoint{x, FPeakTop}, {x - F, FPeakTop - 15 * F / 10},
               {x + F, FPeakTop - 15 * F / 10}};
  const int tripTip = in.Bottom - F - 2;
  FTripPoly = {TPoint{x, tripTip}, {x - F, tripTip + 15 * F / 10}, {x + F, tripTip + 15 * F / 10}};

  FPainted = true;
  // The background has just been rebuilt, so no marker or pointer of the old picture counts as
  // showing. The forced draw then moves the new polygons from their parking place left of the
  // scale to their values.
  FOverMark = FUnderMark = false;
  FOverShown = FUnderShown = false;
  FMovingRect = {};
  DrawValue(true);
  if (OnRepaint) OnRepaint(this);
}

// ---- TMeterPanelV ---------------------------------------------------------------------------------

KORVAN_PUBLISHED(TMeterPanelV) {
  using T = TMeterPanelV;
  PublishHead(p);
  p.Enum("MeterStyle", &T::MeterStyle, &T::SetMeterStyle);
  p.Color("ColDBack", &T::ColDBack, &T::SetColDBack);
  p.Color("ColDRand", &T::ColDRand, &T::SetColDRand);
  p.Color("ColDisplay", &T::ColDisplay, &T::SetColDisplay);
  p.Bool("DispEnable", &T::DispEnable, &T::SetDispEnable);
  p.Bool("DispFixPnt", &T::DispFixPnt, &T::SetDispFixPnt);
  p.Bool("DispItalic", &T::DispItalic, &T::SetDispItalic);
  p.String("Caption", &T::Caption, &T::SetCaption, std::nullopt);
  p.String("TextName", &T::TextName, &T::SetTextName, std::nullopt);
  PublishLook(p);
  p.Float("ValueTrip", &T::ValueTrip, &T::SetValueTrip);
  p.Float("Value", &T::Value, &T::SetValue);
  p.Float("ValueStart", &T::ValueStart, &T::SetValueStart);
  p.Float("ValueEnd", &T::ValueEnd, &T::SetValueEnd);
  p.Int("ScalaPart", &T::ScalaPart, &T::SetScalaPart);
  p.Int("ScalaPsub", &T::ScalaPsub, &T::SetScalaPsub);
  p.Int("LedZahl", &T::LedZahl, &T::SetLedZahl);
  p.Color("ColMin", &T::ColMin, &T::SetColMin);
  p.Color("ColMid", &T::ColMid, &T::SetColMid);
  p.Color("ColMax", &T::ColMax, &T::SetColMax);
  p.Color("ColAnd", &T::ColAnd, &T::SetColAnd);
  p.Bool("ColPtrMode", &T::ColPtrMode, &T::SetColPtrMode);
  p.Float("ValueMin", &T::ValueMin, &T::SetValueMin);
  p.Float("ValueMid", &T::ValueMid, &T::SetValueMid);
  PublishPointers(p);
  p.Event("OnValueMin", &T::OnValueMin);
  p.Event("OnValueMax", &T::OnValueMax);
  p.Event("OnTrip", &T::OnTrip);
}

TMeterPanelV::TMeterPanelV(TComponent* AOwner)
    : TMeterPanel(AOwner), FDigits(std::make_unique<TDigDisplay>()) {
  FColBack = clNavy;
  Font()->SetColor(clYellow);
  SetBounds(Left(), Top(), 80, 360);
}

TMeterPanelV::~TMeterPanelV() = default;

KORVAN_STORING_SETTER(TMeterPanelV, MeterStyle, TMeterStyle, Redraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColDBack, TColor, Redraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColDRand, TColor, Redraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColDisplay, TColor, Redraw)
KORVAN_STORING_SETTER(TMeterPanelV, DispEnable, bool, Redraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColMin, TColor, ForcedRedraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColMid, TColor, ForcedRedraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColMax, TColor, ForcedRedraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColAnd, TColor, ForcedRedraw)
KORVAN_STORING_SETTER(TMeterPanelV, ColPtrMode, bool, ForcedRedraw)

void TMeterPanelV::SetDispFixPnt(bool v) {
  FDispFixPnt = v;
  Redraw();
}

// The digit painter holds its own copy of the flag, so both have to change together before the
// redraw.
void TMeterPanelV::SetDispItalic(bool v) {
  FDispItalic = v;
  FDigits->Italic = v;
  Redraw();
}

KORVAN_STORING_SETTER(TMeterPanelV, Caption, const std::string&, Redraw)
KORVAN_STORING_SETTER(TMeterPanelV, TextName, const std::string&, Redraw)

// At least two LEDs, also on a short meter, so the column always has a step.
void TMeterPanelV::SetLedZahl(int v) {
  // Ignored in the other styles, so MeterStyle has to be set first; the published list also names
  // it earlier. The cap is one LED per 10 pixels of height, 36 on a meter 360 high.
  if (FMeterStyle != LedBar) return;
  v = std::clamp(v, kMinLeds, std::max(Height() / 10, kMinLeds));
  if (v == FLedZahl) return;
  FLedZahl = v;
  Redraw();
}

// Puts the zone borders at 20% and 80% of the span, 10 and 40 for a scale of 0 to 50, and discards
// borders set earlier. Callers store the new bounds first and redraw afterwards.
void TMeterPanelV::ResetZones() {
  FValueMin = FValueStart + 0.2 * (FValueEnd - FValueStart);
  FValueMid = FValueStart + 0.8 * (FValueEnd - FValueStart);
}

void TMeterPanelV::SetValueStart(double x) {
  if (!std::isfinite(x)) return;
  if (Reading()) {
    FValueStart = x;
    return;
  }
  if (FNonLinear) {
    x = NextNonLinear(x);
    // A start at or beyond the end pushes the end two decades up instead of being refused: a start
    // of 100 gives an end of 10000, and the value moves to the new start.
    if (x >= FValueEnd) {
      FValueEnd = x * 100;
      FValue = x;
    }
  } else {
    x = std::max(x, -kBoundLimitV);
    // On a linear scale the end stays and the start gives way: with an end of 50, a start of 70
    // becomes 49.
    if (x >= FValueEnd) x = std::max(FValueEnd - 1, -kBoundLimitV);
  }
  if (x == FValueStart) return;
  FValueStart = x;
  ResetZones();
  FLowerLimit = FValueMin;
  if (FValueTrip < x) FValueTrip = x;
  Redraw();
}

void TMeterPanelV::SetValueEnd(double x) {
  if (!std::isfinite(x)) return;
  if (Reading()) {
    FValueEnd = x;
    return;
  }
  if (FNonLinear) {
    x = NextNonLinear(x);
    // The mirror case: an end of 1 at or below the start moves the start to 0.01, and the value
    // goes there too.
    if (x <= FValueStart) {
      FValueStart = x / 100;
      FValue = FValueStart;
    }
  } else {
    x = std::min(x, kBoundLimitV);
    if (x <= FValueStart) x = std::min(FValueStart + 1, kBoundLimitV);
  }
  if (x == FValueEnd) return;
  FValueEnd = x;
  ResetZones();
  FUpperLimit = FValueMid;
  if (FValueTrip > x) FValueTrip = x;
  Redraw();
}

void TMeterPanelV::SetValueMin(double v) {
  if (!std::isfinite(v)) return;
  // Kept between the scale start and FValueMid. The inner max is there because std::clamp is
  // undefined if its upper bound is below the lower one, which bounds loaded unchecked could
  // cause. While reading, FValueMid may still be to come, so nothing is clamped.
  if (!Reading()) v = std::clamp(v, FValueStart, std::max(FValueMid, FValueStart));
  if (v == FValueMin) return;
  FValueMin = v;
  Redraw();
}

void TMeterPanelV::SetValueMid(double v) {
  if (!std::isfinite(v)) return;
  // The same guard on the other side: the value stays between FValueMin and the scale end, which
  // keeps the three zones in order for DrawZoneBar.
  if (!Reading()) v = std::clamp(v, FValueMin, std::max(FValueEnd, FValueMin));
  if (v == FValueMid) return;
  FValueMid = v;
  Redraw();
}

// The writer keeps the cap of the linear bounds; the preparation in Paint has none.
double TMeterPanelV::LogEndCap() const {
  return FPaintPreparation ? std::numeric_limits<double>::infinity() : kBoundLimit;
}

bool TMeterPanelV::RaiseEvents(double Old, double New, unsigned Generation) {
  // OnValueMax belongs to FValueMid, where the uppermost zone begins, and not to the end of the
  // scale.
  return RaiseCrossings({{&OnUpperLim, FUpperLimit},
                         {&OnLowerLim, FLowerLimit},
                         {&OnTrip, FValueTrip},
                         {&OnValueMax, FValueMid},
                         {&OnValueMin, FValueMin}},
                        Old, New, Generation);
}

// Rows are measured from the end of the scale, which lies at the top. For 0 to 50 on 300 rows
// starting at 20, the value 50 gives row 20, 40 gives 80 and 0 gives 320. Higher values thus have
// smaller row numbers, which the comparisons below rely on.
int TMeterPanelV::ValueRow(double V) const {
  V = std::clamp(V, FValueStart, FValueEnd);
  if (FNonLinear) return LogOffset(V, FLogEnd, FDialExt.y) + FDialOrg.y;
  int px, py;
  ScalePnt(0, Rnd(V * 100), px, py);
  return py;
}

std::string TMeterPanelV::ReadoutText(double v) const {
  const double a = std::fabs(v);
  if (FNonLinear && (FValueStart < 0.001 || FValueEnd >= 10000)) {
    double m = v / NextNonLinear(v);
    // Four decimals would round 9.99995 up to 10.0000, one digit too many, so such a value is
    // shown as 1.0000.
    if (m >= 9.99995) m /= 10;
    return FloatToStrF(m, ffFixed, 5, 4);
  }
  int decimals;
  std::size_t width;
  int precision;
  if (FiveDigits()) {
    // Decimals shrink as the value grows, so the number of digits stays the same: 12.345, 123.45,
    // 1234.5, 12345. The fixed-point mode holds the point still over a wider range by starting
    // with fewer decimals.
    if (FDispFixPnt)
      decimals = a < 1000 ? 2 : a < 10000 ? 1 : 0;
    else
      decimals = a < 100 ? 3 : a < 1000 ? 2 : a < 10000 ? 1 : 0;
    width = 6;
    precision = 5;
  } else {
    if (FDispFixPnt)
      decimals = FValueEnd < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    else
      decimals = a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    width = 5;
    precision = 4;
  }
  std::string s = FloatToStrF(v, ffFixed, precision, decimals);
  // Padding on the left keeps the digits in their places: 7.5 with two decimals in a width of 5
  // becomes a space and 7.50. Without decimals the value already fills all its digits, so no
  // padding is needed.
  if (decimals > 0 && s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// The readout is painted into the background bitmap, and DrawValue copies it on from there. The
// result is the area touched; it is empty if no digit changed, which PlaceMoving takes as no
// change.
TRect TMeterPanelV::PaintReadout(const std::string& Text, bool Force) {
  TCanvas* back = FBackBmp->Canvas();
  if (Force) {
    FDigits->PaintStr(Text, back, FColDisplay);
    return FReadoutRect;
  }
  TRect painted = FDigits->PaintChangedStr(Text, back, FColDisplay);
  // The cells' edges, which a slanted digit may touch.
  InflateRect(painted, 1, 1);
  if (!IntersectRect(painted, painted, FReadoutRect)) painted = {};
  return painted;
}

bool TMeterPanelV::PlaceMoving(bool Force, TAreas& Areas) {
  bool changed = Force;
  if (FDispEnable) {
    Areas[1] = PaintReadout(ReadoutText(FShownValue), Force);
    FStaticArea1 = true;  // no pointer crosses the readout
    changed = changed || !Areas[1].IsEmpty();  // the rest follows the new readout
  }
  const int y = ValueRow(FShownValue);
  const int peakY = ValueRow(FPeakValue);
  const int tripY = ValueRow(FValueTrip);
  const bool peakOn = FPeakMode != ppNone;
  // FValueRowShown stands for the pointer's row in all three styles, including the bar graph,
  // where the pointer itself is not drawn.
  if (!changed && y == FValueRowShown && (!peakOn || peakY == FPeakPoly[0].y) &&
      (!FTripPointer || tripY == FTripPoly[0].y))
    return false;
  FValueRowShown = y;
  MoveAlong(FPtrPoly, y, true);
  if (peakOn) MoveAlong(FPeakPoly, peakY, true);
  if (FTripPointer) MoveAlong(FTripPoly, tripY, true);
  // Only the part of the bar or of the LED column that changes.
  if (FMeterStyle == BarGraph) {
    // Only the rows between the old and the new value change: going from row 200 to 180 repaints
    // 180 to 200. A negative FBarRowShown means that nothing is drawn yet and takes the whole bar.
    const int from = FBarRowShown < 0 ? FBarRect.Top : std::min(FBarRowShown, y);
    const int to = FBarRowShown < 0 ? FBarRect.Bottom : std::max(FBarRowShown, y);
    Areas[2] = {FBarRect.Left, from, FBarRect.Right, to};
    FBarRowShown = y;
  } else if (FMeterStyle == LedBar) {
    FCoveredArea2 = true;  // the LEDs that changed are drawn whole
    const std::size_t n = FLedColumn.size();
    // A new number of LEDs makes the remembered colours useless; clNone then makes each LED count
    // as changed.
    if (FLedsShown.size() != n) FLedsShown.assign(n, clNone);
    for (std::size_t k = 0; k < n; ++k) {
      const TColumnLed& led = FLedColumn[k];
      // DrawLedColumn works out the same colour from FValueRowShown and the peak tip, both set
      // just above. The two calls must keep using the same rows, or an LED could change without
      // its area being copied.
      const TColor c = led.Colour(y, peakOn ? peakY : -1);
      if (c == FLedsShown[k]) continue;
      FLedsShown[k] = c;
      Join(Areas[2], TRect{FBarRect.Left, led.Top, FBarRect.Right, led.Bottom});
    }
  }
  return true;
}

// Needs the final FBarRect and the rows FMinRow and FMidRow, so Paint calls it after all of these
// are set.
void TMeterPanelV::PlaceLedColumn() {
  FLedColumn.clear();
  if (FMeterStyle != LedBar || FBarRect.Bottom <= FBarRect.Top) return;
  const int n = std::max(FLedZahl, kMinLeds);
  const int B = FBarRect.Bottom;
  // Kept as a fraction and multiplied before rounding, so errors do not add up and each LED starts
  // where the one below ends. For 100 rows and 7 LEDs the tops lie 14, 29 and 43 above the bottom.
  const double step = static_cast<double>(B - FBarRect.Top) / n;
  const TColor mask = ColorToRGB(FColAnd) & 0xFFFFFF;
  for (int k = 1; k <= n; ++k) {
    TColumnLed led;
    led.Bottom = k == 1 ? B : B - Rnd(step * (k - 1));
    led.Top = B - Rnd(step * k);
    // The lowest LED counts from the scale start, so the start value lights it.
    led.Edge = k == 1 ? std::max(led.Bottom, FDialOrg.y + FDialExt.y) : led.Bottom;
    // An LED takes one colour as a whole, chosen by its bottom edge. With FMidRow at 80 and
    // FMinRow at 260, a bottom of 80 gives ColMax, 81 to 260 ColMid and 261 ColMin.
    led.Lit = led.Bottom <= FMidRow ? FColMax : led.Bottom > FMinRow ? FColMin : FColMid;
    // The unlit shade is the lit colour masked bit by bit with ColAnd: 0x00FF00 under a mask of
    // 0x808080 gives 0x008000.
    led.Dark = static_cast<TColor>(ColorToRGB(led.Lit) & mask);
    FLedColumn.push_back(led);
  }
}

TColor TMeterPanelV::TColumnLed::Colour(int Row, int PeakRow) const {
  // Lit from the row that reaches the edge upwards, or if the peak falls inside. Bottom is
  // excluded for the peak, so a peak on the border of two LEDs lights just one; a PeakRow of -1
  // stands for no peak.
  return Row <= Edge || (Top <= PeakRow && PeakRow < Bottom) ? Lit : Dark;
}

namespace {

bool Meets(const TRect& R, const std::array<TRect, 3>& Areas) {
  TRect common;
  for (const TRect& a : Areas)
    if (IntersectRect(common, R, a)) return true;
  return false;
}

// FillRect of R in the brush colour, only where it meets the areas.
void FillWithin(TCanvas* C, const TRect& R, const std::array<TRect, 3>& Areas) {
  TRect part;
  for (const TRect& a : Areas)
    if (IntersectRect(part, R, a)) C->FillRect(part);
}

}  // namespace

void TMeterPanelV::DrawLedColumn(TCanvas* W, const TAreas& Areas) {
  const int peakRow = FPeakMode != ppNone ? FPeakPoly[0].y : -1;
  for (const TColumnLed& l : FLedColumn) {
    const TRect led{FBarRect.Left, l.Top, FBarRect.Right, l.Bottom};
    if (led.IsEmpty() || !Meets(led, Areas)) continue;
    const TColor c = l.Colour(FValueRowShown, peakRow);
    // A grey outline around the LED's colour.
    W->Brush()->SetColor(static_cast<TColor>(0x808080));
    W->FillRect(led);
    TRect inner = led;
    // Leaves a frame one pixel wide; an LED too small for an interior stays grey.
    InflateRect(inner, -1, -1);
    W->Brush()->SetColor(c);
    if (!inner.IsEmpty()) W->FillRect(inner);
  }
}

void TMeterPanelV::DrawZoneBar(TCanvas* W, const TAreas& Areas) {
  const int Row = FValueRowShown;
  const int startRow = FDialOrg.y + FDialExt.y, endRow = FDialOrg.y;
  const TColor mask = ColorToRGB(FColAnd) & 0xFFFFFF;
  const struct {
    int Lower, Upper;
    TColor Color;
  } zones[] = {
      {startRow, FMinRow, FColMin}, {FMinRow, FMidRow, FColMid}, {FMidRow, endRow, FColMax}};
  for (const auto& z : zones) {
    // Splits each zone at the value's row. For a zone from row 80 to 260, row 200 lights 200 to
    // 260, row 300 lights nothing and row 50 the whole zone. The clamp needs Upper <= Lower, which
    // holds as long as start, min, mid and end are in order.
    const int split = std::clamp(Row, z.Upper, z.Lower);
    // In ColPtrMode the lit part takes the pointer colour and the rest shows the full zone
    // colours; otherwise the lit part has the zone colour and the rest its masked shade.
    const TColor lit = FColPtrMode ? FColPointer : z.Color;
    const TColor unlit = FColPtrMode ? z.Color : static_cast<TColor>(ColorToRGB(z.Color) & mask);
    W->Brush()->SetColor(lit);
    FillWithin(W, {FBarRect.Left, split, FBarRect.Right, z.Lower}, Areas);
    W->Brush()->SetColor(unlit);
    FillWithin(W, {FBarRect.Left, z.Upper, FBarRect.Right, split}, Areas);
  }
}

void TMeterPanelV::DrawMoving(TCanvas* W, const TAreas& Areas) {
  // In the LED style the peak shows as a lit LED within the column, so no peak pointer is drawn.
  if (FPeakMode != ppNone && FMeterStyle != LedBar) {
    W->Brush()->SetColor(FColPeakPtr);
    W->Polygon(AsVector(FPeakPoly));
  }
  if (FMeterStyle != BarGraph) {
    W->Brush()->SetColor(FColPointer);
    W->Polygon(AsVector(FPtrPoly));
  }
  if (FMeterStyle == LedBar) DrawLedColumn(W, Areas);
  if (FMeterStyle == BarGraph) DrawZoneBar(W, Areas);
  if (FTripPointer) {
    W->Brush()->SetColor(FColTripPtr);
    W->Pen()->SetStyle(psSolid);
    W->Pen()->SetColor(FMeterStyle == LedBar ? static_cast<TColor>(0x808080) : clBlack);
    W->Polygon(AsVector(FTripPoly));
    W->Pen()->SetStyle(psClear);
  }
}

void TMeterPanelV::DrawScale(TCanvas* C, int lw, int u) {
  const int X0 = FDialOrg.x, Y0 = FDialOrg.y, H = FDialExt.y, N = FScalaPart;
  const int xR = FScaleRight;
  const double span = FValueEnd - FValueStart;
  // Paint uses the same rule to measure lw. Change both together, or the right-aligned labels no
  // longer fit the width reserved for them.
  const int decimals = span < 2 ? 2 : span < 4 ? 1 : 0;
  const TScaleAxis axis{true, X0, xR, xR - (xR - X0) / 3, -1, H};
  DrawScaleTicks(
      C, axis, Y0 + H, Y0, [&](int i) { return Y0 + H - H * i / N; },
      [&](double c) { return LogOffset(c, FLogEnd, H) + Y0; },
      [&](int i, bool last, double value, int y) {
        TRect box;
        // u is the font height as the font reports it. At -12 the text starts 8 above the tick,
        // which roughly centres it on the tick's row.
        const int top = y + 2 * u / 3;
        if (!FNonLinear) {
          const std::string text = meter_detail::LinearLabelText(value, decimals);
          const int tw = C->TextWidth(text);
          C->TextOut(xR + lw - tw, top, text);
          box = {xR + lw - tw - 2, top, xR + lw + 3, top + std::abs(u) + 3};
        } else {
          LogValText(value, xR + 3, y + 11 * u / 20, C);
          box = {xR + 3, top, xR + 3 + lw + 1, top + std::abs(u) + 3};
        }
        if (i == 0)
          FFirstLabelRect = box;
        else if (last)
          FLastLabelRect = box;
      });
}

void TMeterPanelV::Paint() {
  TKorvanBase::Paint();
  FPainted = true;
  TCanvas* C = FBackBmp->Canvas();
  C->SetFont(Font());
  if (FNonLinear) {
    // Lifts the cap in LogEndCap for this one call, so it must be taken back right after.
    FPaintPreparation = true;
    PrepareLog();
    FPaintPreparation = false;
  }
  // A meter made shorter loses LEDs for good: the stored count is overwritten and does not return
  // when the height grows again.
  if (FMeterStyle == LedBar && FLedZahl > Height() / 10)
    FLedZahl = std::max(Height() / 10, kMinLeds);

  const int Hc = Height();
  const TSteps S = Steps(Hc);
  // Height of the readout strip, 25 for a meter 360 high. The readout is 75 wide for five digits
  // and 60 for four, unless the inner rectangle is narrower.
  const int s = std::clamp(Hc / 14, 22, 35);
  TRect& in = FInnerRect;
  {
    const int left = in.Left + S.q;
    const int right = left + (FiveDigits() ? 3 * s : 24 * s / 10);
    FReadoutRect = {left, in.Top + S.q, std::min(right, in.Right - S.q), in.Top + s};
  }
  TRect face;
  // The strips for the readout and the LEDs come off before the face is worked out, so they lie
  // outside it.
  if (FDispEnable) in.Top += s;
  if (FLedEnable) in.Bottom -= S.g;
  FaceSide(FBordTop, in.Top, face.Top, 1, S);
  FaceSide(FBordBottom, in.Bottom, face.Bottom, -1, S);
  FaceSide(FBordLeft, in.Left, face.Left, 1, S);
  FaceSide(FBordRight, in.Right, face.Right, -1, S);

  FLed1Pos = {Width() * 7 / 10, in.Bottom + 2 * S.g / 3};
  FLed2Pos = {Width() * 3 / 10, in.Bottom + 2 * S.g / 3};
  FLedRadius = S.g / 3;
  const int c = std::min(Width() / 6, 18);
  DrawFace(C, face, c);

  if (FDispEnable) {
    C->Brush()->SetColor(FColDBack);
    C->Pen()->SetColor(FColDRand);
    const TRect& b = FReadoutRect;
    if (FShape == smtRectangle)
      C->Rectangle(b);
    else
      C->RoundRect(b.Left, b.Top, b.Right, b.Bottom, c / 2, c / 2);
    TRect digits = b;
    const int inset = (b.Height() * 8 / 10) / 8 + 1;
    InflateRect(digits, -inset, -inset);
    // The painter must know its rectangle, digit count and background before DrawValue paints the
    // readout at the end.
    FDigits->Init(digits, FiveDigits() ? 5 : 4, FColDBack);
  }

  const int u = C->Font()->Height();
  const int au = std::abs(u);
  TRect box = in;
  InflateRect(box, -3, -3);
  FNameBox = FCaptBox = box;
  in.Left += 7;
  in.Right -= 7;
  // Two font heights are kept free above and below the scale for the name and the caption, and
  // also give the end labels room.
  in.Top += 2 * au;
  in.Bottom -= 2 * au;
  FNameBox.Bottom = in.Top - 6 * au / 10;
  FCaptBox.Top = in.Bottom + au / 2;

  const double span = FValueEnd - FValueStart;
  const int decimals = span < 2 ? 2 : span < 4 ? 1 : 0;
  int lw;
  if (FNonLinear)
    lw = C->TextWidth("103");
  else
    lw = std::max(C->TextWidth(meter_detail::LinearLabelText(FValueStart, decimals)),
                  C->TextWidth(meter_detail::LinearLabelText(FValueEnd, decimals)));
  ++lw;

  FBarRect = {in.Left, in.Top, in.Left + std::clamp(Hc / 30, 10, 15), in.Bottom};
  TRect column = FBarRect;
  // A simple meter has the scale column alone at the left. The other styles put the bar there and
  // the scale 5 pixels to its right: at a width of 80 the bar is 16 wide and the column 10.
  if (FMeterStyle != simpleMeter) {
    FBarRect.Right = FBarRect.Left + std::max(Width() / 3 - 10, 10);
    column.Left = FBarRect.Right + 5;
    column.Right = column.Left + std::clamp(Width() / 8, 4, 15);
  }
  FDialOrg = {column.Left, column.Top};
  FDialExt = {std::max(column.Right - column.Left, 0), std::max(column.Bottom - column.Top, 0)};
  FScaleRight = column.Right;
  // The origin is the end of the scale, not its start, which makes ValueRow count from the top.
  // Only the y parts are used for rows.
  FWinOrg = {Rnd(FValueEnd * 100), Rnd(FValueEnd * 100)};
  FWinExt = {Rnd(span * 100), Rnd(span * 100)};
  DrawScale(C, lw, u);

  C->SetFont(FFontCapt.get());
  const int fh = C->Font()->Height();
  DrawBoxText(C, FCaptBox, FCaptBox.Top + (FCaptBox.Height() + fh) / 3, FCaption);
  DrawBoxText(C, FNameBox, FNameBox.Top + (FNameBox.Height() + fh) / 3, FTextName);

  const int X0 = FDialOrg.x, xR = FScaleRight;
  // Half the pointer's height, 8 for a column 10 wide. The value pointer lies across the column
  // and points right, the peak pointer points left, and the trip pointer stands at the left of the
  // bar. All start just below the dial and are moved by the forced draw.
  const int e = (xR - X0 + 10) * 4 / 10;
  FPtrHalf = e;
  const int y = in.Bottom + 1, tripX = FBarRect.Left - 5;
  FPtrPoly = {TPoint{xR + 8, y}, {X0 - 2, y - e}, {X0 - 2, y + e}};
  FPeakPoly = {TPoint{xR - e, y}, {xR, y - e}, {xR, y + e}};
  FTripPoly = {TPoint{tripX + 15 * e / 10, y}, {tripX, y - e}, {tripX, y + e}};
  FValueRowShown = y;

  if (FMeterStyle != simpleMeter) {
    C->Pen()->SetStyle(psSolid);
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(FColScala);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FColBack);
    C->Rectangle(FBarRect.Left - 1, FBarRect.Top - 1, FBarRect.Right, FBarRect.Bottom);
    // Rectangle leaves out its right and bottom edges, so the frame's last column and row lie
    // inside FBarRect. The LED column gives them up to avoid painting over the frame.
    if (FMeterStyle == LedBar) {
      --FBarRect.Right;
      --FBarRect.Bottom;
    }
  }
  // Uses the dial and window set above. Both zone rows must be known before the LEDs get their
  // colours.
  FMinRow = ValueRow(FValueMin);
  FMidRow = ValueRow(FValueMid);
  PlaceLedColumn();

  if (FLedEnable) DrawImprint(C, (FLed1Pos.x + FLed2Pos.x) / 2, FLed1Pos.y - 2);

  FOverMark = FUnderMark = false;
  FOverShown = FUnderShown = false;
  FMovingRect = {};
  // Forgets what the bar and the LEDs showed, so the forced draw treats all of it as new.
  FLedsShown.clear();
  FBarRowShown = -1;
  DrawValue(true);
  if (OnRepaint) OnRepaint(this);
}

// ---- registration ---------------------------------------------------------------------------------

void RegisterInstrect() {
  RegisterClasses<TMeterPanelH, TMeterPanelV, TGaugeGp, TGaugeSplit, TMagicEye>();
}

namespace {
// Registers the classes during static initialisation; the constant exists just to run the call.
[[maybe_unused]] const bool kRegistered = (RegisterInstrect(), true);
}  // namespace

}  // namespace korvan
