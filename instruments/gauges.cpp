// The bar gauges of unit Instrect: the segmented TGaugeGp, and the split gauge and the magic eye
// on their shared TBandIndicator. All draw straight onto their canvas inside the frame.
#include <algorithm>
#include <cmath>

#include "classlib/components/registry.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrect.h"
#include "instruments/setters_p.h"

namespace korvan {

namespace {

// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Pixel positions and segment counts below all depend on this.
int Rnd(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr int kMinThickness = 12;
constexpr int kMaxThickness = 100;
constexpr int kMaxDamping = 10;

// Leaves the brush in Color. Skipping empty rectangles lets callers pass strips of no width, such
// as an end of the eye's band that has not moved.
void FillSpan(TCanvas* C, const TRect& R, TColor Color) {
  if (R.IsEmpty()) return;
  C->Brush()->SetColor(Color);
  C->FillRect(R);
}

}  // namespace

// ---- TGaugeGp ---------------------------------------------------------------------------------------

KORVAN_PUBLISHED(TGaugeGp) {
  using T = TGaugeGp;
  p.Event("onClick", &T::onClick);
  p.Event("onDblClick", &T::OnDblClick);
  p.Event("OnMouseDown", &T::OnMouseDown);
  p.Event("OnMouseMove", &T::OnMouseMove);
  p.Event("OnMouseUp", &T::OnMouseUp);
  p.Float("ValueMin", &T::ValueMin, &T::SetValueMin);
  p.Float("ValueMax", &T::ValueMax, &T::SetValueMax);
  p.Float("Value", &T::Value, &T::SetValue);
  p.Bool("MeterMode", &T::MeterMode, &T::SetMeterMode);
  p.Bool("SegmBorder", &T::SegmBorder, &T::SetSegmBorder);
  p.Int("SegmGap", &T::SegmGap, &T::SetSegmGap);
  p.Int("SegmWidth", &T::SegmWidth, &T::SetSegmWidth);
  p.Color("SegmColor", &T::SegmColor, &T::SetSegmColor);
  p.Color("ColBack", &T::ColBack, &T::SetColBack);
  p.Color("ColBorder", &T::ColBorder, &T::SetColBorder);
  p.Float("Percent", &T::Percent, &T::SetPercent);
  p.Float("PntrPercent", &T::PntrPercent, &T::SetPntrPercent);
  p.Int("Damping", &T::Damping, &T::SetDamping);
  p.Enum("Orientation", &T::Orientation, &T::SetOrientation);
}

TGaugeGp::TGaugeGp(TComponent* AOwner) : TRahmen(AOwner) {
  FColBack = clBtnFace;
  // The timer does not draw by itself: it sends WM_USER to the gauge, and WndProc turns that into
  // DrawValue.
  FTimerId = AddTimer([this](TObject*) { Perform(WM_USER, 0, 0); });
  SetBounds(Left(), Top(), 100, 18);
}

// The timer's callback holds this object's pointer, so it has to go before the object does.
TGaugeGp::~TGaugeGp() { RemoveTimer(FTimerId); }

void TGaugeGp::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseDown(Button, Shift, X, Y);
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TGaugeGp::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseUp(Button, Shift, X, Y);
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TGaugeGp::Repaint() {
  if (FPainted) Paint();
}

// The shape decides the direction; the thickness across it stays within 12..100 pixels.
void TGaugeGp::Resize() {
  // SetBounds below can lead back into this method; the flag ends that inner call at once.
  if (FInSize) return;
  FInSize = true;
  if (Width() >= Height())
    SetBounds(Left(), Top(), Width(), std::clamp(Height(), kMinThickness, kMaxThickness));
  else
    SetBounds(Left(), Top(), std::clamp(Width(), kMinThickness, kMaxThickness), Height());
  // Reads the size again, because the clamping above may have changed which side is longer. A
  // square counts as horizontal.
  SetOrientation(Width() >= Height() ? orHorizontal : orVertical);
  FInSize = false;
}

KORVAN_STORING_SETTER(TGaugeGp, Orientation, TOrientation, Repaint)

// Percent follows every bound change, also when the value itself stays.
void TGaugeGp::ApplyValue(double v, bool Always) {
  v = std::clamp(v, FValueMin, FValueMax);
  // The bound setters pass Always because the same value then stands for another percentage: 50 is
  // 50% of 0..100 but 25% of 0..200.
  if (v == FValue && !Always) return;
  FValue = v;
  // The bound setters put at least a step of 1 between limits that would meet or cross, which
  // keeps this divisor from being zero.
  const double p = (FValue - FValueMin) / (FValueMax - FValueMin) * 100;
  if (p == FPercent) return;
  FPercent = p;
  DrawValue();
}

void TGaugeGp::SetValue(double v) {
  if (!std::isfinite(v)) return;
  // While properties are being read the value is stored as it comes, since clamping it against
  // bounds that are not read yet could change it.
  if (ComponentState().Contains(csReading)) {
    FValue = v;
    return;
  }
  ApplyValue(v, false);
}

void TGaugeGp::SetValueMin(double v) {
  if (!std::isfinite(v)) return;
  if (ComponentState().Contains(csReading)) {
    FValueMin = v;
    return;
  }
  // A minimum at or above the maximum is moved to one below it: with a maximum of 100, 120 becomes
  // 99. SetValueMax mirrors this upwards.
  if (v >= FValueMax) v = FValueMax - 1;
  if (v == FValueMin) return;
  FValueMin = v;
  ApplyValue(FValue, true);
}

void TGaugeGp::SetValueMax(double v) {
  if (!std::isfinite(v)) return;
  if (ComponentState().Contains(csReading)) {
    FValueMax = v;
    return;
  }
  if (v <= FValueMin) v = FValueMin + 1;
  if (v == FValueMax) return;
  FValueMax = v;
  ApplyValue(FValue, true);
}

void TGaugeGp::SetPercent(double v) {
  if (!std::isfinite(v)) return;
  v = std::clamp(v, 0.0, 100.0);
  if (v == FPercent) return;
  FPercent = v;
  // The reverse of ApplyValue: in a range of 0..200, 25 percent sets the value to 50. There is no
  // check for reading here, so a Percent that is read also sets the value, from the bounds held at
  // that moment.
  FValue = FValueMin + (FValueMax - FValueMin) * FPercent / 100;
  DrawValue();
}

void TGaugeGp::SetPntrPercent(double v) {
  if (!std::isfinite(v)) return;
  v = std::clamp(v, 0.0, 100.0);
  if (v == FPntrPercent) return;
  FPntrPercent = v;
  // Forces a full redraw. A block of another width can end at the same pixel, and DrawBlock would
  // otherwise take it for unchanged and return.
  FLastDrawn = -1;
  DrawValue();
}

void TGaugeGp::SetDamping(int v) {
  v = std::clamp(v, 0, kMaxDamping);
  if (v == FDamping) return;
  FDamping = v;
  // A damped bar needs further draws to reach its target after the value has stopped changing; the
  // timer supplies them.
  if (FDamping > 0)
    EnableTimer(FTimerId, 10);
  else
    DisableTimer(FTimerId);
}

KORVAN_GUARDED_SETTER(TGaugeGp, MeterMode, bool, false, Repaint)
KORVAN_GUARDED_SETTER(TGaugeGp, SegmBorder, bool, false, Repaint)
KORVAN_GUARDED_SETTER(TGaugeGp, SegmGap, int, v < 0, Repaint)
KORVAN_GUARDED_SETTER(TGaugeGp, SegmWidth, int, v < 1, Repaint)
KORVAN_GUARDED_SETTER(TGaugeGp, SegmColor, TColor, false, Repaint)
KORVAN_GUARDED_SETTER(TGaugeGp, ColBorder, TColor, false, Repaint)

void TGaugeGp::Paint() {
  TRahmen::Paint();
  // The reset and FPainted both come before DrawValue: without the first it would fill in only the
  // difference to a bar the frame may have painted over, and without the second it would return at
  // once.
  FLastDrawn = -1;
  FPainted = true;
  DrawValue();
  if (OnRepaint) OnRepaint(this);
}

void TGaugeGp::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    DrawValue();
    return;
  }
  TRahmen::WndProc(Message);
}

void TGaugeGp::DrawValue() {
  if (!FPainted) return;
  // A running average that moves one step per call, whether the call comes from the timer, a
  // setter or Paint. With damping 4, going from 0 to 100, the bar shows 20, then 36, then 48.8.
  if (FDamping > 0)
    FShown = (FDamping * FShown + FPercent) / (FDamping + 1);
  else
    FShown = FPercent;
  TCanvas* C = Canvas();
  C->Brush()->SetStyle(bsSolid);
  const bool vertical = FOrientation == orVertical;
  if (FMeterMode)
    DrawBlock(C, FInnerRect, vertical);
  else
    DrawSegments(C, FInnerRect, vertical);
}

// Segments from the start (left, or the bottom) on; the lit count never passes the segments
// that fit, so the last one stays inside the area.
void TGaugeGp::DrawSegments(TCanvas* C, const TRect& In, bool Vertical) {
  // Positions count from x0 towards E. A vertical bar has x0 at the bottom, so its offsets are
  // subtracted and the segments grow upwards.
  const int x0 = Vertical ? In.Bottom - 2 : In.Left + 2;
  const int E = Vertical ? In.Top + 2 : In.Right - 2;
  const int across0 = Vertical ? In.Left + 2 : In.Top + 2;
  const int across1 = Vertical ? In.Right - 2 : In.Bottom - 2;
  const int area = std::abs(E - x0);
  const int step = FSegmWidth + FSegmGap;
  const int lit = Rnd(FShown / 100 * area);
  // The last segment needs no gap after it, hence the added gap in the limit. With area 93, width
  // 6 and gap 2, full scale rounds 93 / 8 up to 12, but (93 + 2) / 8 lets 11 fit.
  const int n = std::min(Rnd(static_cast<double>(lit) / step), (area + FSegmGap) / step);
  if (n == FLastDrawn) return;
  // Only the segments between the last lit count and the new one change.
  const int from = FLastDrawn < 0 ? 0 : std::min(n, FLastDrawn);
  // Here -1 means no upper end, so the loop runs over all the segments that fit. Otherwise a
  // change from 3 to 6, or from 6 to 3, touches segments 3, 4 and 5.
  const int to = FLastDrawn < 0 ? -1 : std::max(n, FLastDrawn);
  FLastDrawn = n;
  // A lit segment is a rectangle in SegmColor; an unlit one ColBack in its ColBorder outline.
  auto segment = [&](int k) {
    const int a = k * step, b = a + FSegmWidth;
    const TRect r = Vertical ? TRect{across0, x0 - b, across1, x0 - a}
                             : TRect{x0 + a, across0, x0 + b, across1};
    if (k < n) {
      FillSpan(C, r, FSegmColor);
      return;
    }
    if (FSegmBorder) {
      // The outline is what remains of a full fill once the inside is covered. A segment one or
      // two pixels thick has no inside and stays entirely in the border colour.
      FillSpan(C, r, FColBorder);
      TRect inner = r;
      InflateRect(inner, -1, -1);
      FillSpan(C, inner, FColBack);
    } else {
      FillSpan(C, r, FColBack);
    }
  };
  for (int k = from; (to < 0 || k < to) && k * step + FSegmWidth <= area; ++k) segment(k);
}

// The block [s, e) along the bar; a redraw fills only what lies between the last block and the
// new one.
void TGaugeGp::DrawBlock(TCanvas* C, const TRect& In, bool Vertical) {
  TRect r = In;
  InflateRect(r, -2, -2);
  const bool full = FLastDrawn < 0;
  if (FSegmBorder && full) {
    C->Brush()->SetColor(FColBorder);
    C->FrameRect(r);
  }
  InflateRect(r, -1, -1);
  if (r.IsEmpty()) return;
  const int Lb = Vertical ? r.Height() : r.Width();
  // At least one pixel, so that a pointer of 0 percent can still be seen.
  const int w = std::max(Rnd(FPntrPercent / 100 * Lb), 1);
  int e = Vertical ? r.Bottom - Rnd(FShown / 100 * Lb) : r.Left + Rnd(FShown / 100 * Lb);
  if (e == FLastDrawn) return;
  // In this mode FLastDrawn holds a pixel position, not a segment count. It is stored before the
  // clamping below, so that the next call compares like with like.
  FLastDrawn = e;
  int s;
  if (Vertical) {
    e = std::clamp(e, r.Top, r.Bottom - 1);
    s = std::min(r.Bottom, e + w);  // the block runs down from e
  } else {
    // Keeps one pixel of the block inside at 0 percent. For r from 3 to 97 and a 10 percent
    // pointer, w is 9; at 50 percent e is 50 and the block covers 41 up to 50.
    e = std::clamp(e, r.Left + 1, r.Right);
    s = std::max(r.Left, e - w);
  }
  const int lo = std::min(s, e), hi = std::max(s, e);
  // The range spans the old and the new block, so the background fill wipes the old one before the
  // new one is drawn over it. On a full redraw the stored block is out of date and is not used.
  const int from = full ? (Vertical ? r.Top : r.Left) : std::min(lo, FBlockFrom);
  const int to = full ? (Vertical ? r.Bottom : r.Right) : std::max(hi, FBlockTo);
  FBlockFrom = lo;
  FBlockTo = hi;
  auto span = [&](int a, int b) {
    return Vertical ? TRect{r.Left, a, r.Right, b} : TRect{a, r.Top, b, r.Bottom};
  };
  FillSpan(C, span(from, to), FColBack);
  FillSpan(C, span(lo, hi), FSegmColor);
}

// ---- TBandIndicator -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TBandIndicator) {}

TBandIndicator::TBandIndicator(TComponent* AOwner) : TRahmen(AOwner) {
  SetBordWidth(4);
  SetBevWidth(1);
  SetBounds(Left(), Top(), 150, 30);
}

TBandIndicator::~TBandIndicator() = default;

void TBandIndicator::SetColorBack(TColor v) {
  // Cleared before the call, so that a draw made from within it does not take the eye's shortcut
  // and leave parts in the old colour.
  FShownValid = false;  // the background is drawn anew
  StoreAndDraw(FColorBack, v);
}

void TBandIndicator::SetStartValue(double v) {
  if (!std::isfinite(v)) return;
  // During reading the bounds are not compared, because the other one may still hold its old
  // value. Afterwards a start at or beyond the end is moved to one below it.
  if (!Reading() && v >= FEndValue) v = FEndValue - 1;
  if (v == FStartValue) return;
  FStartValue = v;
  if (!Reading()) DrawValue();
}

void TBandIndicator::SetEndValue(double v) {
  if (!std::isfinite(v)) return;
  if (!Reading() && v <= FStartValue) v = FStartValue + 1;
  if (v == FEndValue) return;
  FEndValue = v;
  if (!Reading()) DrawValue();
}

void TBandIndicator::SetDirection(TOrientation v) {
  if (v == FDirection) return;
  FDirection = v;
  // Needs a full Paint: the stored band offsets were measured along the other axis, and Paint
  // discards them.
  if (FPainted) Paint();
}

void TBandIndicator::Paint() {
  TRahmen::Paint();
  FPainted = true;
  FShownValid = false;
  FDrawRect = FInnerRect;
  TCanvas* C = Canvas();
  // This is a reference, so r shrinks together with FDrawRect at the InflateRect below; the edge
  // lines have to be drawn before that.
  const TRect& r = FDrawRect;
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetColor(clBtnShadow);
  C->MoveTo(r.Left, r.Bottom - 1);
  C->LineTo(r.Left, r.Top);
  C->LineTo(r.Right - 1, r.Top);
  C->Pen()->SetColor(clBtnHighlight);
  C->LineTo(r.Right - 1, r.Bottom - 1);
  C->LineTo(r.Left, r.Bottom - 1);
  InflateRect(FDrawRect, -1, -1);
  DrawValue();
  if (OnRepaint) OnRepaint(this);
}

void TBandIndicator::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    DrawValue();
    return;
  }
  TRahmen::WndProc(Message);
}

int TBandIndicator::Length() const {
  return FDirection == orHorizontal ? FDrawRect.Width() : FDrawRect.Height();
}

// Expects Start not above End and gives pixel offsets [a, b) from the start of the bar. On 100
// pixels for 0..200, the values 50 and 100 give 25 and 50.
TBandIndicator::TSpan TBandIndicator::Offsets(double Start, double End) const {
  const int L = Length();
  const double span = FEndValue - FStartValue;
  auto offset = [&](double v) {
    // Values outside the range fall on its ends, so an area lying wholly beyond the end still
    // shows as the last pixel: on 100 pixels both offsets are 100 and become 99 and 100.
    v = std::clamp(v, FStartValue, FEndValue);
    return span == 0 ? 0 : Rnd((v - FStartValue) * L / span);
  };
  TSpan s{offset(Start), offset(End)};
  if (s.a == s.b) {
    // One pixel wide, toward the start, but never outside the rectangle.
    if (s.a > 0)
      --s.a;
    else
      ++s.b;
  }
  return s;
}

TRect TBandIndicator::Band(int a, int b) const {
  const TRect& r = FDrawRect;
  if (FDirection == orHorizontal) return {r.Left + a, r.Top, r.Left + b, r.Bottom};
  // Vertical offsets count up from the bottom, so b gives the upper edge: with Bottom at 100, the
  // offsets 10 and 30 cover rows 70 up to 90.
  return {r.Left, r.Bottom - b, r.Right, r.Bottom - a};
}

// ---- TGaugeSplit ------------------------------------------------------------------------------------

KORVAN_PUBLISHED(TGaugeSplit) {
  using T = TGaugeSplit;
  p.Color("ColorBack", &T::ColorBack, &T::SetColorBack);
  p.Color("ColorAlloc", &T::ColorAlloc, &T::SetColorAlloc);
  p.Float("StartValue", &T::StartValue, &T::SetStartValue);
  p.Float("EndValue", &T::EndValue, &T::SetEndValue);
  p.Enum("Direction", &T::Direction, &T::SetDirection);
  p.Enum("Align", &T::Align, &T::SetAlign);
}

TGaugeSplit::TGaugeSplit(TComponent* AOwner) : TBandIndicator(AOwner) {}

TGaugeSplit::~TGaugeSplit() = default;

// An area without a finite bound has no place on the bar and is not kept.
void TGaugeSplit::AddArea(double AStart, double AEnd) {
  if (!std::isfinite(AStart) || !std::isfinite(AEnd)) return;
  FAreas.push_back({AStart, AEnd});
  DrawValue();
}

void TGaugeSplit::DeleteArea(double AStart, double AEnd) {
  // Both ends must equal the ones given to AddArea, in the same order. Duplicates of the area go
  // together.
  std::erase_if(FAreas, [&](const TArea& a) { return a.Start == AStart && a.End == AEnd; });
  DrawValue();
}

void TGaugeSplit::ClearAll() {
  FAreas.clear();
  DrawValue();
}

void TGaugeSplit::DrawValue() {
  if (!FPainted) return;
  TCanvas* C = Canvas();
  C->Brush()->SetStyle(bsSolid);
  // The whole bar is rebuilt from the list, so removed areas vanish and overlapping ones merge.
  // FAreas keeps values rather than pixels, which lets a change of bounds move the areas.
  FillSpan(C, FDrawRect, FColorBack);
  for (const TArea& area : FAreas) {
    // An area given end first covers the same values.
    const TSpan s = Offsets(std::min(area.Start, area.End), std::max(area.Start, area.End));
    FillSpan(C, Band(s.a, s.b), FColorAlloc);
  }
}

// ---- TMagicEye --------------------------------------------------------------------------------------

KORVAN_PUBLISHED(TMagicEye) {
  using T = TMagicEye;
  p.Color("ColorBack", &T::ColorBack, &T::SetColorBack);
  p.Color("ColorEye", &T::ColorEye, &T::SetColorEye);
  p.Color("ColorEyeInv", &T::ColorEyeInv, &T::SetColorEyeInv);
  p.Float("StartValue", &T::StartValue, &T::SetStartValue);
  p.Float("EndValue", &T::EndValue, &T::SetEndValue);
  p.Float("StartPos", &T::StartPos, &T::SetStartPos);
  p.Float("EndPos", &T::EndPos, &T::SetEndPos);
  p.Enum("Direction", &T::Direction, &T::SetDirection);
  p.Enum("Align", &T::Align, &T::SetAlign);
}

TMagicEye::TMagicEye(TComponent* AOwner) : TBandIndicator(AOwner) {}

// While the band keeps its colour and overlaps the one shown, only the columns between the
// old and the new ends change.
void TMagicEye::DrawValue() {
  if (!FPainted) return;
  const bool reversed = FEndPos < FStartPos;
  // Offsets needs the lower value first; the swapped order of the ends survives only as the choice
  // of colour.
  const TSpan s = reversed ? Offsets(FEndPos, FStartPos) : Offsets(FStartPos, FEndPos);
  const TColor band = reversed ? FColorEyeInv : FColorEye;
  TCanvas* C = Canvas();
  C->Brush()->SetStyle(bsSolid);
  const TSpan o = FShownSpan;
  // Touching bands qualify too. From [10, 30) to [20, 40), 10 to 20 turns to background and 30 to
  // 40 to band colour. Bands apart, such as [10, 20) and [30, 40), must not come here: the second
  // fill would colour 20 to 40, including the space between them.
  if (FShownValid && band == FShownBand && std::max(s.a, o.a) <= std::min(s.b, o.b)) {
    FillSpan(C, Band(std::min(s.a, o.a), std::max(s.a, o.a)), s.a < o.a ? band : FColorBack);
    FillSpan(C, Band(std::min(s.b, o.b), std::max(s.b, o.b)), s.b > o.b ? band : FColorBack);
  } else {
    // These three fills cover the full length, so nothing is assumed about what was there before.
    FillSpan(C, Band(0, s.a), FColorBack);
    FillSpan(C, Band(s.a, s.b), band);
    FillSpan(C, Band(s.b, Length()), FColorBack);
  }
  FShownValid = true;
  FShownSpan = s;
  FShownBand = band;
}

}  // namespace korvan
