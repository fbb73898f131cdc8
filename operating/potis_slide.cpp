// TPotiSlide and TSelectorSlide: the vertical slide controls, their shared layout and cap, the
// linear and decade scales, the save-under cap of the selector and the mouse rules.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "classlib/rtl/sysutils.h"
#include "operating/potis.h"

namespace korvan {

namespace {
constexpr int kPresetHeight = 13;
// Replaces a value or start of zero or less on the decade scale, where a logarithm needs a
// positive number.
constexpr double kDecadeFloor = 0.001;
constexpr double kDecadeCeiling = 1000;
// Half-way ticks on the linear scale are drawn only if the main ticks are more than this many
// pixels apart.
constexpr int kMinorTickSpacing = 30;
constexpr TColor kGrey = static_cast<TColor>(0x808080);

void SolidPen(TCanvas* C, TColor Color, int Width) {
  C->Pen()->SetColor(Color);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetWidth(Width);
}

void Line(TCanvas* C, int X1, int Y1, int X2, int Y2) {
  C->MoveTo(X1, Y1);
  C->LineTo(X2, Y2);
}

// The cap's rectangle centred on X, with its centre row at Y.
TRect CapAt(int X, int Y, int Half) { return Rect(X - 2 * Half, Y - Half, X + 2 * Half, Y + Half); }

// Undoes CapAt, giving back the row Y the cap was placed on. Both must use the same Half, or the
// comparisons with a new row go wrong.
int CapCentre(const TRect& Cap, int Half) { return Cap.Top + Half; }
}  // namespace

// ---- Shared layout ----------------------------------------------------------------------------

TSlideLayout TSlideParts::Lay(TCanvas* C, TRect Inner, int Width, int Height, bool PresEnable,
                              bool CaptEnable, TBevelCut CaptBevel, const TFont* Font,
                              bool FontAutom, bool Smaller, int SlotFrom, int SlotTo) {
  // Inner is a copy that is cut down step by step, from the whole face to the track. Each part is
  // taken from what the earlier ones left, so the order of the steps decides the layout.
  TSlideLayout l;
  DrawImprintAt(C, Inner.Left + 1, Inner.Bottom - 9);
  l.PresetRect.Right = Inner.Right - 1;
  l.PresetRect.Left = l.PresetRect.Right - std::max(Inner.Width() / 3, 12);
  l.PresetRect.Bottom = Inner.Bottom;
  l.PresetRect.Top = l.PresetRect.Bottom - kPresetHeight;
  // Room for the preset button is taken only if it is shown, and then 13 * 7 / 10 = 9 pixels, as
  // the margin that follows adds the rest.
  if (PresEnable) Inner.Bottom -= kPresetHeight * 7 / 10;
  const int m = std::clamp(Width / 20, 3, 10);
  InflateRect(Inner, -m, -m);
  // The basic measure for font, ticks, slot and cap. A control 115 wide and 300 high gives 12 *
  // 115 / 115 = 12; one 60 wide and 300 high gives 6 and is raised to 8.
  l.h = std::clamp((Height / 25) * Width / 115, 8, 13);
  C->SetFont(Font);
  if (FontAutom) C->Font()->SetSize(Smaller ? l.h : l.h * 12 / 10);
  // Read back after the font is chosen, because the caption box and the label rows are measured
  // with it.
  l.Hf = std::abs(C->Font()->Height());
  l.CaptRect = Inner;
  l.CaptRect.Bottom = l.CaptRect.Top + l.Hf * 12 / 10;
  if (CaptEnable) {
    SolidPen(C, clBlack, 1);
    if (CaptBevel == bvRaised)
      Frame3D(C, l.CaptRect, clBtnHighlight, clBtnShadow, 1);
    else if (CaptBevel == bvLowered)
      Frame3D(C, l.CaptRect, clBtnShadow, clBtnHighlight, 1);
    // The track starts one font height below the caption box, so the top label does not run into
    // it.
    Inner.Top = l.CaptRect.Bottom + l.Hf;
  } else {
    Inner.Top += l.h;
  }
  Inner.Bottom -= l.h;
  Inner.Left += 2 * l.h;
  const int tw = std::clamp(Height / 30, 10, 15);
  Inner.Right = Inner.Left + tw;
  l.TrackLeft = Inner.Left;
  l.TrackTop = Inner.Top;
  l.TrackWidth = tw;
  // A control too low for a track gets length 0 and not a negative one; the code that divides by
  // the length tests for that.
  l.TrackLen = std::max(Inner.Bottom - Inner.Top, 0);
  l.t = l.h / 3;
  SolidPen(C, clBlack, 1);
  C->Brush()->SetColor(clBlack);
  C->Brush()->SetStyle(bsSolid);
  // The slot edges are given in thirds of h from TrackLeft: with h = 9, -1 and 1 make a slot 6
  // pixels wide around TrackLeft.
  C->Rectangle(l.TrackLeft + SlotFrom * l.t, l.TrackTop, l.TrackLeft + SlotTo * l.t, l.Bottom());
  l.CapHalf = l.h * 7 / 10;
  return l;
}

// Paints the cap once into a bitmap of the same 4 by 2 halves as the rectangle from CapAt, so that
// it can be copied to any row. White on the left and top and grey on the right and bottom make it
// look raised.
void TSlideParts::DrawCap(TBitmap* Cap, int HalfHeight, TColor ColButton) {
  const int w = 4 * HalfHeight, h = 2 * HalfHeight;
  Cap->SetSize(w, h);
  TCanvas* c = Cap->Canvas();
  SolidPen(c, ColButton, 2);
  c->Brush()->SetColor(ColButton);
  c->Brush()->SetStyle(bsSolid);
  c->Rectangle(0, 0, w, h);
  c->Pen()->SetColor(clWhite);
  // The groove lies around the middle row: a height of 14 puts the white line at row 5 and, at the
  // end, the grey one at row 7.
  Line(c, 1, (h - 1) / 2 - 1, w, (h - 1) / 2 - 1);
  c->MoveTo(0, h - 1);
  c->LineTo(0, 0);
  c->LineTo(w - 1, 0);
  c->Pen()->SetColor(kGrey);
  // Goes on from the upper right corner where the white line ended; a change of pen colour does
  // not move the drawing position.
  c->LineTo(w - 1, h - 1);
  c->LineTo(0, h - 1);
  Line(c, 1, (h - 1) / 2 + 1, w, (h - 1) / 2 + 1);
}

// ---- TPotiSlide -------------------------------------------------------------------------------

// The published properties the two slides share, in their stream order.
template <class C>
void PublishSlideControl(TPublisher<C>& p) {
  p.Enum("Align", &C::Align, &C::SetAlign);
  p.Font("Font", &C::Font);
  p.Bool("FontAutom", &C::FontAutom, &C::SetFontAutom);
  p.Event("onChanging", &C::onChanging);
  p.Event("onChanged", &C::onChanged);
  p.Event("onPreset", &C::onPreset);
  p.Color("ColScala", &C::ColScala, &C::SetColScala);
  p.Color("ColButton", &C::ColButton, &C::SetColButton);
  p.Color("ColCaption", &C::ColCaption, &C::SetColCaption);
  p.Color("ColPreset", &C::ColPreset, &C::SetColPreset);
  p.Int("ScalaPart", &C::ScalaPart, &C::SetScalaPart);
  p.ShortString("Caption", &C::Caption, &C::SetCaption, 10, std::nullopt);
  p.Bool("CaptEnable", &C::CaptEnable, &C::SetCaptEnable);
  p.Enum("CaptBevel", &C::CaptBevel, &C::SetCaptBevel);
  p.Bool("PresEnable", &C::PresEnable, &C::SetPresEnable);
}

KORVAN_PUBLISHED(TPotiSlide) {
  PublishSlideControl(p);
  p.Float("Value", &TPotiSlide::Value, &TPotiSlide::SetValue);
  p.Float("ValueStart", &TPotiSlide::ValueStart, &TPotiSlide::SetValueStart);
  p.Float("ValueEnd", &TPotiSlide::ValueEnd, &TPotiSlide::SetValueEnd);
  p.Bool("NonLinear", &TPotiSlide::NonLinear, &TPotiSlide::SetNonLinear);
  p.Int("DragDelay", &TPotiSlide::DragDelay, &TPotiSlide::SetDragDelay);
  PublishWheelEvents(p);
}

TPotiSlide::TPotiSlide(TComponent* AOwner)
    : TSlideControl(AOwner), FDrag([this](TObject* s) { TimerExpired(s); }) {
  constexpr int kWidth = 60, kHeight = 300;
  SetBounds(Left(), Top(), kWidth, kHeight);
  FRange.Lo = kRangeMin;
  FRange.Hi = kRangeMax;
  // Moving a bound leaves Value as it is; DrawValue clamps it when the control is next drawn.
  FRange.PullValue = false;
}

TPotiSlide::~TPotiSlide() = default;

// Moves only the cap. While a form is read WriteValue returns false, so nothing is drawn.
void TPotiSlide::SetValue(double V) {
  if (FRange.WriteValue(V, Reading())) DrawValue(false);
}

void TPotiSlide::SetValueStart(double V) {
  // On the decade scale the bounds go through NextNonLinear. The cached logarithms are not touched
  // here; the Paint that Invalidate brings about renews them.
  if (FRange.WriteStart(V, Reading(), FNonLinear ? NextNonLinear : nullptr)) Invalidate();
}

void TPotiSlide::SetValueEnd(double V) {
  if (FRange.WriteEnd(V, Reading(), FNonLinear ? NextNonLinear : nullptr)) Invalidate();
}

void TPotiSlide::SetNonLinear(bool V) {
  if (V == FNonLinear) return;
  FNonLinear = V;
  ApplyDecadeRange();
  Invalidate();
}

// Brings the range to one that has logarithms and caches these for RowOf, ValueAtRow and the
// decade scale. A start and end of 0 first become 0.001 and 0.001 * 100 = 0.1, before the writers
// apply their rules.
void TPotiSlide::ApplyDecadeRange() {
  if (FRange.Value <= 0) FRange.Value = kDecadeFloor;
  if (FRange.Start <= 0) FRange.Start = kDecadeFloor;
  if (FRange.End <= FRange.Start) FRange.End = FRange.Start * 100;
  if (FRange.End > kDecadeCeiling) FRange.End = kDecadeCeiling;
  // The writers snap the stored bounds to decades; they compare with the other bound, so
  // each is written as if new.
  const double start = FRange.Start, end = FRange.End;
  FRange.Start = -kRangeMax;
  FRange.WriteStart(start, false, FNonLinear ? NextNonLinear : nullptr);
  FRange.End = kRangeMax + 1;
  FRange.WriteEnd(end, false, FNonLinear ? NextNonLinear : nullptr);
  // Taken last, since the writers may have moved both bounds.
  FLogStart = Log10(FRange.Start);
  FLogEnd = Log10(FRange.End);
}

void TPotiSlide::Loaded() {
  // The stored properties have been read unchecked and in any order, so the range is mended here,
  // when all of them are present.
  TSlideControl::Loaded();
  FRange.Mend();
  FScalaPart = std::clamp(FScalaPart, 1, kMaxScalaPart);
}

// At least one part, because the linear scale divides by the number of parts.
void TPotiSlide::SetScalaPart(int V) { SetAndInvalidate(FScalaPart, std::clamp(V, 1, kMaxScalaPart)); }

void TPotiSlide::DrawCaption() {
  if (!CaptEnable() || !FPainted) return;
  // The caption goes into the back bitmap; the forced DrawValue then brings the whole picture to
  // the screen with the cap on top.
  DrawCaptionOn(FBackBmp->Canvas());
  DrawValue(true);
}

// ---- Scale and value rows ---------------------------------------------------------------------

void TPotiSlide::ScalePnt(int X, int Y, int& PX, int& PY) const {
  // 64-bit products: a long travel over the whole range does not overflow.
  const std::int64_t xr = FScaleXRange ? FScaleXRange : 1, yr = FScaleYRange ? FScaleYRange : 1;
  // A range of 0 is replaced by 1 above, so neither division fails. The distance is absolute: a
  // point beyond the upper end would be mirrored into the track, which is why values are clamped
  // first.
  PX = static_cast<int>(std::llabs(static_cast<std::int64_t>(X) - FScaleX0) * FLay.TrackWidth / xr) +
       FLay.TrackLeft;
  PY = static_cast<int>(std::llabs(static_cast<std::int64_t>(Y) - FScaleY0) * FLay.TrackLen / yr) +
       FLay.TrackTop;
}

// Gives the pixel row of a value, with the end of the range at the top. It uses the layout and
// scale fields that Paint sets.
int TPotiSlide::RowOf(double V) const {
  if (FNonLinear) {
    const double decades = FLogEnd - FLogStart;
    if (!(decades > 0)) return FLay.TrackTop;
    // The distance from the end in decades, as a share of the track: from 1 to 100 on 200 pixels,
    // the value 10 lies 1 * 200 / 2 = 100 pixels below the top.
    return static_cast<int>(Round(std::fabs(Log10(V) - FLogEnd) * FLay.TrackLen / decades)) +
           FLay.TrackTop;
  }
  if (FScaleYRange == 0) {
    // A span below a hundredth: the hundredths give no scale, the value itself does.
    const double span = FRange.Span();
    if (!(span > 0)) return FLay.TrackTop;
    return FLay.TrackTop + static_cast<int>(Round((FRange.End - V) / span * FLay.TrackLen));
  }
  int px, py;
  // The linear scale counts in hundredths: for 0 to 100 on 200 pixels, 25 becomes 2500, which is
  // 7500 * 200 / 10000 = 150 pixels below the top.
  ScalePnt(0, static_cast<int>(Round(V * 100)), px, py);
  return py;
}

// The way back from RowOf: f is 0 at the bottom of the track and 1 at its top, so from 1 to 100 on
// the decade scale the middle gives 10. Rows outside the track give values outside the range,
// which the callers or the writers clamp. A track of length 0 gives the start.
double TPotiSlide::ValueAtRow(int Y) const {
  const double f = FLay.TrackLen > 0
                       ? static_cast<double>(FLay.Bottom() - Y) / FLay.TrackLen
                       : 0;
  if (FNonLinear) return Exp10(FLogStart + (FLogEnd - FLogStart) * f);
  return FRange.Start + FRange.Span() * f;
}

// Draws everything but the cap into the back bitmap. DrawValue copies that to the screen and sets
// the cap on top, so the bitmap stays free of the cap and can erase it later.
void TPotiSlide::Paint() {
  TKorvanBase::Paint();
  // Comes before any row is computed, because the bounds may have changed since the logarithms
  // were cached.
  if (FNonLinear) ApplyDecadeRange();
  TCanvas* c = FBackBmp->Canvas();
  LayOut(c, FNonLinear, -1, 1);
  FScaleX0 = FScaleY0 = static_cast<int>(Round(FRange.End * 100));
  FScaleXRange = FScaleYRange = static_cast<int>(Round(FRange.Span() * 100));
  const int xl = FLay.TrackLeft - FLay.t - FLay.h, xr = FLay.TrackLeft + FLay.t + FLay.h;
  SolidPen(c, ColScala(), 1);
  c->Brush()->SetStyle(bsClear);
  if (FNonLinear)
    DrawDecadeScale(c, xl, xr);
  else
    DrawLinearScale(c, xl, xr);
  FCapRect = CapAt(FLay.TrackLeft, FLay.Bottom(), FLay.CapHalf);
  // Set before the calls below, as DrawCaption and DrawValue return at once without it.
  FPainted = true;
  DrawCaption();
  if (PresEnable()) DrawPresetButton(c, FPreset.Rect, ColPreset(), false);
  // Copies the whole bitmap again, because the preset button was drawn into it after the caption's
  // copy.
  DrawValue(true);
  if (OnRepaint) OnRepaint(this);
}

namespace {
// Major (Length h) or minor (h div 2) tick at row Y on both sides of the slot.
void SlideTick(TCanvas* C, int Xl, int Xr, int Y, int Length) {
  Line(C, Xl, Y, Xl - Length, Y);
  Line(C, Xr, Y, Xr + Length, Y);
}
}  // namespace

void TPotiSlide::DrawLinearScale(TCanvas* C, int xl, int xr) {
  const double span = FRange.Span();
  const int decimals = span < 2 ? 2 : span < 4 ? 1 : 0;
  // The wider of the two end labels sets the column in which all labels are right-aligned.
  const int lw = std::max(C->TextWidth(FloatToStrF(FRange.End, ffFixed, 4, decimals)),
                          C->TextWidth(FloatToStrF(FRange.Start, ffFixed, 4, decimals)));
  const int division = FLay.TrackLen / FScalaPart;
  const bool minors = division > kMinorTickSpacing;
  for (int i = 0; i <= FScalaPart; ++i) {
    const double v = FRange.Start + span / FScalaPart * i;
    // Multiplies before it divides, so the ticks share out the rounding: 100 pixels in 3 parts
    // give 33, 66 and 100, where adding up 33 would end at 99.
    const int y = FLay.Bottom() - FLay.TrackLen * i / FScalaPart;
    SlideTick(C, xl, xr, y, FLay.h);
    // Lies half a division above the main tick; the topmost one has no division above it. With 200
    // pixels in 5 parts the division is 40, so there are minor ticks, 20 pixels up.
    if (minors && i < FScalaPart) SlideTick(C, xl, xr, y - division / 2, FLay.h / 2);
    const std::string text = ScaleLabel(v, decimals);
    C->Brush()->SetStyle(bsClear);
    C->TextOut(xr + FLay.h + lw - C->TextWidth(text), y - 2 * FLay.Hf / 3, text);
  }
}

void TPotiSlide::DrawDecadeScale(TCanvas* C, int xl, int xr) {
  // The number of whole decades: 0.1 to 100 gives 2 - -1 = 3, and so four main ticks. Rounding
  // takes out small errors of the logarithms.
  const int n = static_cast<int>(Round(FLogEnd - FLogStart));
  double v = FRange.Start;
  for (int k = 0; k <= n; ++k, v *= 10) {
    const int row = RowOf(v);
    SlideTick(C, xl, xr, row, FLay.h);
    C->Brush()->SetStyle(bsClear);
    LogValText(v, xr + FLay.h + 3, row - 11 * FLay.Hf / 20, C);
    if (FScalaPart > 1 && k < n)
      for (int j = 1; j < FScalaPart; ++j)
        SlideTick(C, xl, xr, RowOf(10 * v * j / FScalaPart), FLay.h / 2);
  }
}

// Moves the cap to the row of the value. Without Force it does nothing if the row stays the same,
// so a small change of the value costs no drawing. Force is needed whenever the back bitmap itself
// has changed.
void TPotiSlide::DrawValue(bool Force) {
  if (!FPainted) return;
  // This is where a value left outside by a moved bound comes back into the range, without an
  // event.
  FRange.Value = FRange.Clamp(FRange.Value);
  const int y = RowOf(FRange.Value);
  if (y == CapCentre(FCapRect, FLay.CapHalf) && !Force) return;
  TRect dirty = FCapRect;
  FCapRect = CapAt(FLay.TrackLeft, y, FLay.CapHalf);
  // The old and the new place of the cap are all that change.
  UnionRect(dirty, dirty, FCapRect);
  if (Force) dirty = Rect(0, 0, Width(), Height());
  // Copying from the back bitmap wipes the old cap; only then is the new one drawn, straight to
  // the screen.
  Canvas()->CopyRect(dirty, FBackBmp->Canvas(), dirty);
  Canvas()->Draw(FCapRect.Left, FCapRect.Top, FCapBmp.get());
}

// ---- Mouse and drag ---------------------------------------------------------------------------

void TPotiSlide::ChangeTo(double V) {
  SetValue(V);
  Changing();
}

// Delta is a share of the whole travel, and upwards is positive. On the linear scale 0.1 of a span
// of 100 adds 10. On the decade scale the cap's row is moved and read back, so the same Delta
// covers the same distance anywhere: from 1 to 100, 0.1 takes 10 to about 15.8.
void TPotiSlide::MovePointer(double Delta) {
  if (FPreset.Down) return;
  double v;
  if (FNonLinear)
    v = ValueAtRow(CapCentre(FCapRect, FLay.CapHalf) - static_cast<int>(Round(FLay.TrackLen * Delta)));
  else
    v = FRange.Value + FRange.Span() * Delta;
  FDrag.Move(FRange.Clamp(v), FRange.Value, [this](double x) { ChangeTo(x); });
}

void TPotiSlide::TimerExpired(TObject*) {
  if (FPainted) FDrag.Tick(FRange, [this](double v) { ChangeTo(v); });
}

void TPotiSlide::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!PressSlides(Shift, X, Y, FBackBmp->Canvas())) {
    // The pressed button was drawn only into the back bitmap, so it has to be copied to the
    // screen.
    if (FPreset.Down) DrawValue(true);
    return;
  }
  FDrag.Start();
  // Sets the target right after the start, so the ticks follow this press and not the target of an
  // earlier one.
  FDrag.Change(ValueAtRow(Y), FRange.Value, [this](double v) { ChangeTo(v); });
}

void TPotiSlide::MouseMove(TShiftState Shift, int, int Y) {
  if (!ExactlyLeft(Shift) || FPreset.Down) return;
  // Clamped first, so a mouse beyond the end of the track compares equal to a value already there
  // and causes no further Changing.
  FDrag.Change(FRange.Clamp(ValueAtRow(Y)), FRange.Value, [this](double v) { ChangeTo(v); });
}

void TPotiSlide::MouseUp(TMouseButton, TShiftState, int, int) {
  if (CanFocus()) SetFocus();
  // A delayed value stays where it has got to; the rest of the way to the target is dropped.
  FDrag.Stop();
  if (Released(FBackBmp->Canvas())) {
    // Shows the released button before Preset runs.
    DrawValue(true);
    Preset();
  }
}

// ---- TSelectorSlide ---------------------------------------------------------------------------

KORVAN_PUBLISHED(TSelectorSlide) {
  PublishSlideControl(p);
  p.Strings("PosText", &TSelectorSlide::PosText);
  p.Int("Position", &TSelectorSlide::Position, &TSelectorSlide::SetPosition);
  // A position without an item has no fields to write.
  p.Color("PosColor", &TSelectorSlide::PosColor, &TSelectorSlide::SetPosColor)
      .StoredIf(&TSelectorSlide::HasItem);
  p.Int("Posinteger", &TSelectorSlide::Posinteger, &TSelectorSlide::SetPosinteger)
      .StoredIf(&TSelectorSlide::HasItem);
  p.Float("PosFloat", &TSelectorSlide::PosFloat, &TSelectorSlide::SetPosFloat)
      .StoredIf(&TSelectorSlide::HasItem);
  p.String("PosString", &TSelectorSlide::PosString, &TSelectorSlide::SetPosString, std::nullopt);
  PublishWheelEvents(p);
}

TSelectorSlide::TSelectorSlide(TComponent* AOwner)
    : TPosSelector(AOwner, 3, {"Ch 1", "Ch 2", "Ext 1", "Ext 2"}),
      FSaveBmp(std::make_unique<TBitmap>()) {
  constexpr int kWidth = 58, kHeight = 98;
  SetBounds(Left(), Top(), kWidth, kHeight);
  FCaption = "Select";
}

TSelectorSlide::~TSelectorSlide() = default;

void TSelectorSlide::DrawCaption() {
  // This control has no back bitmap for its scale: it draws on the screen and keeps only the patch
  // beneath the cap.
  if (CaptEnable() && FPainted) DrawCaptionOn(Canvas());
}

void TSelectorSlide::Paint() {
  TRahmen::Paint();
  TCanvas* c = Canvas();
  LayOut(c, false, -6, -4);
  SolidPen(c, ColScala(), 1);
  const int x = FLay.TrackLeft - 2 * FLay.t;
  for (int i = 0; i <= FScalaPart; ++i) {
    const int y = FLay.Bottom() - FLay.TrackLen * i / FScalaPart;
    c->Brush()->SetStyle(bsClear);
    Line(c, x, y, x + FLay.h, y);
    if (FItems.Has(i)) c->TextOut(x + FLay.h, y - 2 * FLay.Hf / 3, FItems.Text(i));
  }
  // Starts the cap at the bottom, the row of position 0; DrawPosition at the end moves it to the
  // current one.
  FCapRect = CapAt(FLay.TrackLeft - 4 * FLay.t, FLay.Bottom(), FLay.CapHalf);
  FPainted = true;
  FSaveBmp->SetSize(FCapBmp->Width(), FCapBmp->Height());
  // The background must be saved before the cap is drawn over it, since DrawPosition puts this
  // patch back when the cap leaves.
  FSaveBmp->Canvas()->CopyRect(Rect(0, 0, FCapRect.Width(), FCapRect.Height()), c, FCapRect);
  c->Draw(FCapRect.Left, FCapRect.Top, FCapBmp.get());
  DrawCaption();
  if (PresEnable()) DrawPresetButton(c, FPreset.Rect, ColPreset(), false);
  DrawPosition();
  if (OnRepaint) OnRepaint(this);
}

void TSelectorSlide::DrawPosition() {
  if (!FPainted) return;
  // The number of parts may have become smaller since the position was set.
  FPosition = std::clamp(FPosition, 0, FScalaPart);
  // Position 2 of 3 parts on a track of 60 pixels lies 60 / 3 * 2 = 40 pixels above the bottom.
  const int y =
      FLay.Bottom() - static_cast<int>(Round(static_cast<double>(FLay.TrackLen) / FScalaPart * FPosition));
  if (y == CapCentre(FCapRect, FLay.CapHalf)) return;
  TCanvas* c = Canvas();
  // The order is fixed: restore the old patch, save the new one, then draw the cap. If the places
  // overlap, saving first would store part of the old cap and leave it behind later.
  c->Draw(FCapRect.Left, FCapRect.Top, FSaveBmp.get());
  FCapRect = CapAt(FLay.TrackLeft - 4 * FLay.t, y, FLay.CapHalf);
  FSaveBmp->Canvas()->CopyRect(Rect(0, 0, FCapRect.Width(), FCapRect.Height()), c, FCapRect);
  c->Draw(FCapRect.Left, FCapRect.Top, FCapBmp.get());
}

// Takes the position nearest to row Y: with 3 parts on 60 pixels, 25 pixels above the bottom give
// 1.25 and so 1. A row half a step or more outside the track is ignored and not clamped.
void TSelectorSlide::StepTo(int Y) {
  const int p = FLay.TrackLen > 0
                    ? static_cast<int>(Round(static_cast<double>(FLay.Bottom() - Y) / FLay.TrackLen * FScalaPart))
                    : 0;
  if (p < 0 || p > FScalaPart || p == FPosition) return;
  SetPosition(p);
  Changing();
}

void TSelectorSlide::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  // PressSlides stands first so that it runs on each press, even on the same row as the last one.
  if (!PressSlides(Shift, X, Y, Canvas()) || Y == FLastMouse.y) return;
  StepTo(Y);
  FLastMouse = {X, Y};
}

void TSelectorSlide::MouseMove(TShiftState Shift, int, int Y) {
  // A purely sideways move cannot change the position, so it is skipped.
  if (!ExactlyLeft(Shift) || FPreset.Down || Y == FLastMouse.y) return;
  StepTo(Y);
  FLastMouse.y = Y;
}

void TSelectorSlide::MouseUp(TMouseButton, TShiftState, int, int) {
  if (Released(Canvas())) Preset();
}

}  // namespace korvan
