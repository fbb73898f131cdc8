// TSlider: the flat slider, its size rule, trench, ticks, thumb and captions, and the mouse and
// drag rules in continuous and step mode.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/backend/messages.h"
#include "classlib/rtl/sysutils.h"
#include "operating/potis.h"

namespace korvan {

namespace {
constexpr int kMaxTrenchWidth = 6;
constexpr int kMinButtonSize = 6;
constexpr int kMaxButtonSize = 30;
// SetScalaPart and Loaded both hold the number of scale divisions within 1..kMaxScalaPart. The
// lower bound matters as much as the upper one, because the tick spacing and the step width are
// both divided by it.
constexpr int kMaxScalaPart = 100;
constexpr int kTickLength = 7;
constexpr int kUpwards = 900;  // tenths of a degree: text running upwards
}  // namespace

KORVAN_PUBLISHED(TSlider) {
  PublishWheelEvents(p);
  p.Bool("CaptEna", &TSlider::CaptEna, &TSlider::SetCaptEna);
  p.String("Caption", &TSlider::Caption, &TSlider::SetCaption, std::nullopt);
  p.String("CaptMin", &TSlider::CaptMin, &TSlider::SetCaptMin, std::nullopt);
  p.String("CaptMax", &TSlider::CaptMax, &TSlider::SetCaptMax, std::nullopt);
  p.Color("CaptColor", &TSlider::CaptColor, &TSlider::SetCaptColor);
  p.Int("CaptOffset", &TSlider::CaptOffset, &TSlider::SetCaptOffset);
  p.Enum("Alignment", &TSlider::Alignment, &TSlider::SetAlignment);
  p.Bool("Selector", &TSlider::Selector, &TSlider::SetSelector);
  p.Float("ValueMax", &TSlider::ValueMax, &TSlider::SetValueMax);
  p.Float("ValueMin", &TSlider::ValueMin, &TSlider::SetValueMin);
  p.Float("Value", &TSlider::Value, &TSlider::SetValue);
  p.Int("TrenchWidth", &TSlider::TrenchWidth, &TSlider::SetTrenchWidth);
  p.Int("Position", &TSlider::Position, &TSlider::SetPosition);
  p.Int("DragDelay", &TSlider::DragDelay, &TSlider::SetDragDelay);
  p.Enum("ButtonDir", &TSlider::ButtonDir, &TSlider::SetButtonDir);
  p.Enum("BtnStyle", &TSlider::BtnStyle, &TSlider::SetBtnStyle);
  p.Int("ButtonSize", &TSlider::ButtonSize, &TSlider::SetButtonSize);
  p.Bool("ScalaShow", &TSlider::ScalaShow, &TSlider::SetScalaShow);
  p.Int("ScalaPart", &TSlider::ScalaPart, &TSlider::SetScalaPart);
  p.Color("ScalaColor", &TSlider::ScalaColor, &TSlider::SetScalaColor);
  p.Color("ButtonColor", &TSlider::ButtonColor, &TSlider::SetButtonColor);
  p.Color("TrenchColor", &TSlider::TrenchColor, &TSlider::SetTrenchColor);
  p.Enum("TrenchStyle", &TSlider::TrenchStyle, &TSlider::SetTrenchStyle);
  p.Enum("Orientation", &TSlider::Orientation, &TSlider::SetOrientation);
  p.Event("OnChanging", &TSlider::OnChanging);
  p.Event("OnChanged", &TSlider::OnChanged);
}

TSlider::TSlider(TComponent* AOwner)
    : TKorvanBase(AOwner),
      FDrag([this](TObject* s) { TimerExpired(s); }),
      FThumbBmp(std::make_unique<TBitmap>()) {
  FRange.Lo = kRangeMin;
  FRange.Hi = kRangeMax;
  FRange.Start = 0;
  FRange.End = 100;
  // The start state is a range of 0 to 100, held between the limits kRangeMin and kRangeMax.
  FRange.PullValue = false;
  FBevWidth = 1;
  // Wider than high, so the shape rule in WMSize reads the new control as horizontal.
  constexpr int kWidth = 150, kHeight = 20;
  SetBounds(Left(), Top(), kWidth, kHeight);
  FBackBmp->Canvas()->Font()->SetName("Arial");
  FBackBmp->Canvas()->Font()->SetSize(8);
}

TSlider::~TSlider() = default;

// ---- Writers ----------------------------------------------------------------------------------

void TSlider::SetSelector(bool V) { Store(FSelector, V); }
void TSlider::SetCaption(const std::string& V) { Store(FCaption, V); }
void TSlider::SetCaptMin(const std::string& V) { Store(FCaptMin, V); }
void TSlider::SetCaptMax(const std::string& V) { Store(FCaptMax, V); }
void TSlider::SetCaptEna(bool V) { Store(FCaptEna, V); }
void TSlider::SetAlignment(TAlignment V) { Store(FAlignment, V); }
void TSlider::SetTrenchStyle(TBevelCut V) { Store(FTrenchStyle, V); }
void TSlider::SetTrenchColor(TColor V) { Store(FTrenchColor, V); }
void TSlider::SetButtonDir(TButtonDir V) { Store(FButtonDir, V); }
void TSlider::SetBtnStyle(TButtonStyle V) { Store(FBtnStyle, V); }
void TSlider::SetScalaShow(bool V) { Store(FScalaShow, V); }
void TSlider::SetScalaColor(TColor V) { Store(FScalaColor, V); }
// The stored number is half the drawn thickness: Paint lays the trench from centre minus
// FTrenchWidth to centre plus FTrenchWidth, so the limit of 6 gives a trench 12 pixels thick.
void TSlider::SetTrenchWidth(int V) { Store(FTrenchWidth, std::clamp(V, 1, kMaxTrenchWidth)); }
void TSlider::SetButtonSize(int V) { Store(FButtonSize, std::clamp(V, kMinButtonSize, kMaxButtonSize)); }
void TSlider::SetScalaPart(int V) { Store(FScalaPart, std::clamp(V, 1, kMaxScalaPart)); }

void TSlider::SetCaptColor(TColor V) {
  if (V == FCaptColor) return;
  FCaptColor = V;
  FBackBmp->Canvas()->Font()->SetColor(V);
  Invalidate();
}

void TSlider::SetCaptOffset(int V) {
  const int l = (IsVert() ? Width() : Height()) / 2;
  if (V < -l)
    V = -l;
  else if (V > Width() - 5)
    V = Width() - 5;
  Store(FCaptOffset, V);
}

// The colour appears nowhere but in the thumb bitmap, so the thumb is redrawn without a full
// repaint. Before the first painting the bitmap has no size yet; the colour is then just kept, and
// Paint draws the thumb with it later.
void TSlider::SetButtonColor(TColor V) {
  if (V == FButtonColor) return;
  FButtonColor = V;
  if (FPainted) DrawBtnBmp();
}

// Turning a painted slider swaps its sides. The resize that follows runs through WMSize, which
// reads the orientation from the shape again and comes to the same answer: 150 by 20 turned
// vertical becomes 20 by 150, and higher than wide means vertical.
void TSlider::SetOrientation(TOrientation V) {
  if (V == FOrientation) return;
  FOrientation = V;
  if (FPainted) SetBounds(Left(), Top(), Height(), Width());
}

// A changed limit moves the thumb and the value mapping together, so a repaint is asked for: Paint
// derives the mapping fields from FRange afresh. The same holds for SetValueMax.
void TSlider::SetValueMin(double V) {
  if (FRange.WriteStart(V, Reading())) Invalidate();
}

void TSlider::SetValueMax(double V) {
  if (FRange.WriteEnd(V, Reading())) Invalidate();
}

// Nearest step for a value, not yet clamped to the scale. With a range of 0..100 and 10 parts, 37
// gives 3.7 and so step 4. The negated test sends an empty range, and a span that is not a number,
// to step 0 before the division.
int TSlider::StepOf(double V) const {
  const double span = FRange.Span();
  if (!(span > 0)) return 0;
  return static_cast<int>(Round((V - FRange.Start) * FScalaPart / span));
}

// While the properties are being read the value is stored as it comes, since its limits may not be
// there yet; Loaded puts the range in order afterwards.
void TSlider::SetValue(double V) {
  if (Reading()) {
    FRange.Value = V;
    return;
  }
  V = FRange.Clamp(V);
  if (V == FRange.Value) return;
  const TComponentState state = ComponentState();
  if (!state.Empty() && state != TComponentState{csDesigning}) FRange.Value = V;
  // In step mode the position leads and a painted slider gets its value back from it in DrawValue.
  // With 0..100 in 10 parts, writing 37 sets position 4, and DrawValue then makes the value 40. In
  // continuous mode the value leads and the position follows.
  if (FSelector)
    FPosition = StepOf(V);
  else
    FRange.Value = V;
  DrawValue(false);
}

void TSlider::SetPosition(int V) {
  if (Reading()) {
    FPosition = V;
    return;
  }
  V = std::clamp(V, 0, FScalaPart);
  if (V == FPosition) return;
  FPosition = V;
  // The value is set along with the position, so the result also holds in continuous mode, where
  // DrawValue works the position out from the value. With 0..100 in 10 parts, position 3 gives 30,
  // and StepOf(30) gives 3 again.
  FRange.Value = FRange.Start + FRange.Span() / FScalaPart * V;
  DrawValue(false);
}

// Writes made during reading skipped the range checks, so they are made up for here. The number of
// parts is settled before the position because it is the position's upper bound.
void TSlider::Loaded() {
  TKorvanBase::Loaded();
  FRange.Mend();
  FScalaPart = std::clamp(FScalaPart, 1, kMaxScalaPart);
  FPosition = std::clamp(FPosition, 0, FScalaPart);
}

// ---- Size rule --------------------------------------------------------------------------------

void TSlider::WndProc(TMessage& Message) {
  // The size message ends here and is not passed on to the base class.
  if (Message.Msg == WM_SIZE) {
    WMSize();
    return;
  }
  TKorvanBase::WndProc(Message);
}

void TSlider::WMSize() {
  // The orientation follows the shape the control was given; then its thickness is held
  // within 15..50. The thickness change comes back here and finds nothing more to do.
  if (FSizing) return;
  FSizing = true;
  // Equal sides count as horizontal. A control made 60 wide and 200 high becomes vertical, and its
  // width is then brought down to 50.
  FOrientation = Height() > Width() ? orVertical : orHorizontal;
  if (IsVert())
    SetWidth(std::clamp(Width(), kMinThickness, kMaxThickness));
  else
    SetHeight(std::clamp(Height(), kMinThickness, kMaxThickness));
  FSizing = false;
}

// ---- Painting ---------------------------------------------------------------------------------

void TSlider::ScalePnt(double VX, double VY, int& PX, int& PY) const {
  // Value to pixel, using the fields Paint filled in. Screen rows grow downwards, so the vertical
  // line counts back from the lower end of the trench. With a trench start of 10, a length of 200
  // and a range of 0..100, the value 25 lands at x = 60 or at y = 160. Paint keeps both spans
  // above zero, which the divisions rely on.
  PX = FTrackX0 + static_cast<int>(Round((VX - FValueX0) * FTrackW / FValueXSpan));
  PY = FTrackY0 + FTrackH - static_cast<int>(Round((VY - FValueY0) * FTrackH / FValueYSpan));
}

// The steps build on each other: geometry first, then the value mapping, then trench, ticks and
// caption on the background bitmap, and the thumb last. FPainted is set early because DrawCaption
// and DrawValue return at once without it.
void TSlider::Paint() {
  TKorvanBase::Paint();
  const int l = (IsVert() ? Width() : Height()) / 2;
  // The thickness may have changed since the offset was written, so it is held to half the present
  // thickness here, which keeps the caption's anchor on the control.
  FCaptOffset = std::clamp(FCaptOffset, -l, l);
  FPainted = true;

  // The thumb's short half side is 0.4 of its long one, cut to a whole number: a size of 25 gives
  // 10, a size of 6 gives 2. Both along and across are half sides, counted from the thumb's
  // centre.
  const int b = FButtonSize * 10 / 25;
  int along = FButtonSize, across = b;
  if (FButtonDir == btCrossWise) {
    along = b;
    across = FButtonSize;
  } else if (FButtonDir == btSquare) {
    along = across = FButtonSize;
  }
  FThumbAlong = along;
  TRect trench;
  if (IsVert()) {
    const int c = Width() / 2;
    // The trench stops half a thumb short of the inner edge at both ends, so a thumb centred on
    // either end of the trench still fits inside. The thumb place set below is provisional;
    // DrawValue moves it to the value.
    trench = Rect(c - FTrenchWidth, FInnerRect.Top + along, c + FTrenchWidth, FInnerRect.Bottom - along);
    FThumbRect.Left = c - across;
    FThumbRect.Right = FThumbRect.Left + 2 * across;
    FThumbRect.Top = trench.Bottom - along - 1;
    FThumbRect.Bottom = FThumbRect.Top + 2 * along;
    FCaptRect.Left = Width() / 2 + FCaptOffset;
    FCaptRect.Right = FCaptRect.Left + (FInnerRect.Right - trench.Right - 1);
    FCaptRect.Top = FInnerRect.Top + 1;
    FCaptRect.Bottom = FInnerRect.Bottom - 1;
  } else {
    const int c = Height() / 2;
    trench = Rect(FInnerRect.Left + along, c - FTrenchWidth, FInnerRect.Right - along, c + FTrenchWidth);
    FThumbRect.Left = trench.Left - along;
    FThumbRect.Right = FThumbRect.Left + 2 * along;
    FThumbRect.Top = c - across;
    FThumbRect.Bottom = FThumbRect.Top + 2 * across;
    FCaptRect.Left = FInnerRect.Left + 1;
    FCaptRect.Right = FInnerRect.Right - 1;
    FCaptRect.Top = Height() / 2 + FCaptOffset;
    FCaptRect.Bottom = FCaptRect.Top + (FInnerRect.Bottom - trench.Bottom - 1);
  }
  FTrackX0 = trench.Left;
  FTrackY0 = trench.Top;
  FTrackW = trench.Width();
  FTrackH = trench.Height();
  FValueX0 = FValueY0 = FRange.Start;
  // An empty range would make ScalePnt divide by zero, so a span of 1 stands in for it.
  FValueXSpan = FValueYSpan = FRange.Span() > 0 ? FRange.Span() : 1;

  // Shadow above and light below make the trench look sunken, and a raised one swaps the two. The
  // ticks reuse the pair as their outer lines, so they follow the trench style.
  TColor topLeft = clBtnShadow, bottomRight = clBtnHighlight;
  if (FTrenchStyle == bvNone)
    topLeft = bottomRight = clBtnFace;
  else if (FTrenchStyle == bvRaised)
    std::swap(topLeft, bottomRight);
  TCanvas* cv = FBackBmp->Canvas();
  TPen* pen = cv->Pen();
  pen->SetStyle(psSolid);
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  cv->Brush()->SetColor(FTrenchColor);
  cv->Brush()->SetStyle(bsSolid);
  // Framing and filling work on a copy; the ticks below still need the trench's own edges.
  TRect fill = trench;
  if (FTrenchStyle != bvNone) Frame3D(cv, fill, topLeft, bottomRight, 1);
  cv->FillRect(fill);

  if (FScalaShow) {
    const TColor colours[3] = {topLeft, FScalaColor, bottomRight};
    for (int i = 0; i <= FScalaPart; ++i) {
      // Each tick is three lines wide, so the end ticks of a horizontal scale move one pixel
      // inwards to stay within the trench. With a trench from 10 to 210, the first covers 10 to 12
      // and the last 208 to 210.
      const int shift = i == 0 ? 1 : i == FScalaPart ? -1 : 0;
      for (int k = -1; k <= 1; ++k) {
        pen->SetColor(colours[k + 1]);
        if (IsVert()) {
          const int y = FTrackY0 + static_cast<int>(Round(static_cast<double>(FTrackH) / FScalaPart * i)) - shift + k;
          cv->MoveTo(trench.Left - 1, y);
          cv->LineTo(trench.Left - kTickLength, y);
        } else {
          const int x = FTrackX0 + static_cast<int>(Round(static_cast<double>(FTrackW) / FScalaPart * i)) + shift + k;
          cv->MoveTo(x, trench.Top - 1);
          cv->LineTo(x, trench.Top - kTickLength);
        }
      }
    }
  }
  if (IsVert())
    FThumbBmp->SetSize(2 * across, 2 * along);
  else
    FThumbBmp->SetSize(2 * along, 2 * across);
  // The caption has to be on the background before DrawBtnBmp runs, because that call ends in the
  // forced DrawValue which copies the background to the screen.
  DrawCaption();
  DrawBtnBmp();
  if (OnRepaint) OnRepaint(this);
}

void TSlider::DrawCaption() {
  if (!FPainted || !FCaptEna) return;
  TCanvas* c = FBackBmp->Canvas();
  c->Font()->SetColor(FCaptColor);
  c->Brush()->SetColor(FColBgnd);
  c->Brush()->SetStyle(bsClear);
  c->Pen()->SetMode(pmCopy);
  const int w = c->TextWidth(FCaption);
  const TRect& r = FCaptRect;
  if (IsVert()) {
    // The caption font turned to run upwards; its width is measured unturned.
    c->Font()->SetOrientation(kUpwards);
    // Turned text starts at y and runs towards smaller y, so left alignment begins at the bottom
    // edge. Centred example: top 10, height 180 and text width 40 give y = 120; the text reaches
    // up to 80, and its middle is 100, that of the rectangle.
    const int y = FAlignment == taLeftJustify    ? r.Bottom
                  : FAlignment == taRightJustify ? r.Top + 2 * (w / 2)
                                                 : r.Top + w / 2 + r.Height() / 2;
    c->TextOut(r.Left, y, FCaption);
    if (!FCaptMin.empty()) c->TextOut(r.Left, r.Bottom, FCaptMin);
    // The end caption starts its own width below the top, so that it finishes at the top edge. Its
    // width is taken with the font unturned, like that of the main caption.
    if (!FCaptMax.empty()) {
      c->Font()->SetOrientation(0);
      const int mw = c->TextWidth(FCaptMax);
      c->Font()->SetOrientation(kUpwards);
      c->TextOut(r.Left, r.Top + mw, FCaptMax);
    }
    // Back to level text, or the next measuring and drawing with this canvas font would be turned.
    c->Font()->SetOrientation(0);
  } else {
    const int x = FAlignment == taLeftJustify    ? r.Left
                  : FAlignment == taRightJustify ? r.Right - 2 * (w / 2)
                                                 : r.Left - w / 2 + r.Width() / 2;
    c->TextOut(x, r.Top - 2, FCaption);
    if (!FCaptMin.empty()) c->TextOut(r.Left, r.Top - 2, FCaptMin);
    if (!FCaptMax.empty()) c->TextOut(r.Right - c->TextWidth(FCaptMax), r.Top - 2, FCaptMax);
  }
}

// Redraws the thumb into its own bitmap. The forced DrawValue at the end is needed because the
// thumb's place has not changed, and an unforced one would return without showing the new look.
void TSlider::DrawBtnBmp() {
  TCanvas* c = FThumbBmp->Canvas();
  c->Pen()->SetWidth(1);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  TRect face = DrawButtonFace(c, Rect(0, 0, FThumbBmp->Width(), FThumbBmp->Height()), 1, FBtnStyle,
                              true, false, false);
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(FButtonColor);
  InflateRect(face, -1, -1);
  c->Rectangle(face);
  DrawValue(true);
}

// Brings position and value into line, then moves the thumb. Force copies the whole control and
// serves the cases where the background or the thumb itself was redrawn.
void TSlider::DrawValue(bool Force) {
  if (!FPainted) return;
  // The number of parts or the range may have changed since these two were stored, so both are
  // clamped before one is derived from the other.
  FPosition = std::clamp(FPosition, 0, FScalaPart);
  FRange.Value = FRange.Clamp(FRange.Value);
  if (FSelector)
    FRange.Value = FRange.Start + FRange.Span() / FScalaPart * FPosition;
  else
    FPosition = StepOf(FRange.Value);
  // Floating-point rounding in the step formula can land slightly outside the range, hence a
  // second clamp.
  FRange.Value = FRange.Clamp(FRange.Value);
  int px, py;
  ScalePnt(FRange.Value, FRange.Value, px, py);
  TRect dirty = FThumbRect;
  if (IsVert()) {
    // The thumb's centre is already on this pixel. The new value has been stored by now, so
    // nothing but the drawing is skipped.
    if (py == FThumbRect.Top + FThumbAlong && !Force) return;
    FThumbRect.Top = py - FThumbAlong;
    FThumbRect.Bottom = FThumbRect.Top + 2 * FThumbAlong;
  } else {
    if (px == FThumbRect.Left + FThumbAlong && !Force) return;
    FThumbRect.Left = px - FThumbAlong;
    FThumbRect.Right = FThumbRect.Left + 2 * FThumbAlong;
  }
  // The old and the new place of the thumb are all that change.
  UnionRect(dirty, dirty, FThumbRect);
  const TRect all = Rect(0, 0, Width(), Height());
  if (Force || !IntersectRect(dirty, dirty, all)) dirty = all;
  // The control's surface is retained and shown only when the loop composes it, so the thumb
  // is drawn on it directly, with no work copy between.
  Canvas()->CopyRect(dirty, FBackBmp->Canvas(), dirty);
  // The copy from the background has wiped the old thumb, so the new one has to follow it.
  Canvas()->Draw(FThumbRect.Left, FThumbRect.Top, FThumbBmp.get());
}

// ---- Mouse and drag ---------------------------------------------------------------------------

double TSlider::ValueAt(int X, int Y) const {
  // The reverse of ScalePnt, without a clamp. With a trench from 10, 200 long, and a range of
  // 0..100, X = 60 gives 25 and X = 0 gives -5; the setters downstream bring such values back into
  // range. A trench without length yields the start value.
  if (IsVert())
    return FTrackH > 0 ? FRange.Start + FRange.Span() / FTrackH * (FTrackY0 + FTrackH - Y) : FRange.Start;
  return FTrackW > 0 ? FRange.Start + FRange.Span() / FTrackW * (X - FTrackX0) : FRange.Start;
}

void TSlider::ChangeTo(double V) {
  SetValue(V);
  FChanged = true;
  if (OnChanging) OnChanging(this);
}

// Continuous changes pass through FDrag, which reports back by way of ChangeTo. Step mode goes
// straight to SetPosition and raises the event just when the step differs: with 0..100 in 10
// parts, moving from 41 to 44 stays on step 4 silently, and 46 reports step 5.
void TSlider::UserChange(double V) {
  if (!FSelector) {
    FDrag.Change(V, FRange.Value, [this](double v) { ChangeTo(v); });
    return;
  }
  const int before = FPosition;
  SetPosition(StepOf(V));
  if (FPosition == before) return;
  FChanged = true;
  if (OnChanging) OnChanging(this);
}

void TSlider::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (CanFocus()) SetFocus();
  // Cleared on each press, before the button test, so that MouseUp does not report a change left
  // over from an earlier action.
  FChanged = false;
  if (!ExactlyLeft(Shift)) return;
  const double v = ValueAt(X, Y);
  if (!FSelector) FDrag.Start();
  if (v == FRange.Value) return;
  UserChange(v);
}

void TSlider::MouseMove(TShiftState Shift, int X, int Y) {
  if (!ExactlyLeft(Shift)) return;
  // Clamped before the comparison: once the thumb stands at an end, dragging further beyond it
  // raises no more events.
  const double v = FRange.Clamp(ValueAt(X, Y));
  if (v == FRange.Value) return;
  UserChange(v);
}

void TSlider::MouseUp(TMouseButton, TShiftState, int, int) {
  FDrag.Stop();
  if (FChanged && OnChanged) OnChanged(this);
}

// Step mode does not start the drag on a press, so the timer has no work for it.
void TSlider::TimerExpired(TObject*) {
  if (FPainted && !FSelector) FDrag.Tick(FRange, [this](double v) { ChangeTo(v); });
}

// Delta is a share of the range, not a value. On 0..100, a Delta of 0.1 at 95 asks for 105 and is
// clamped to 100.
void TSlider::MovePointer(double Delta) {
  FDrag.Move(FRange.Clamp(FRange.Value + FRange.Span() * Delta), FRange.Value,
             [this](double v) { ChangeTo(v); });
}

}  // namespace korvan
