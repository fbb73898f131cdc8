// The direction pads: button layout, arrows, the three behaviours and auto-repeat.
#include <algorithm>
#include <cctype>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"
#include "system/korvmisc.h"

namespace korvan {

namespace {
constexpr int kFaceBevel = 2;
constexpr int kFaceInset = 2;
constexpr TColor kDownFace = static_cast<TColor>(0xB8B8B8);
constexpr TColor kDisabledArrow = static_cast<TColor>(0x808080);
constexpr int kMinPadSide = 60;
constexpr int kMinTwinSide = 20;

// The arrow shapes point north (straight) and north-west (diagonal) in a square of side S at
// the origin; the other directions are these turned by quarter turns clockwise.
std::vector<TPoint> NorthArrow(int S, int h, int w) {
  // h is both the x of the tip and the depth of the head; w is the margin on each side of the
  // shaft, not its width. With S = 22, h = 11 and w = 7 the tip is at (11,0) and the shaft runs
  // from x = 7 to 15.
  return {{h, 0}, {S, h}, {S - w, h}, {S - w, S}, {w, S}, {w, h}, {0, h}};
}
// The tip is the corner (0,0) and k sets the width of the strokes. The two notches, (S - h, k) and
// (k, h), mirror each other across the diagonal only when h is half of S.
std::vector<TPoint> NorthWestArrow(int S, int h, int k) {
  return {{0, 0}, {S - k, 0}, {S - h, k}, {S, S - k}, {S - k, S}, {k, h}, {0, S - k}};
}

// Turns the shape by Quarters quarter turns clockwise and places it at R's top-left corner.
std::vector<TPoint> Turned(std::vector<TPoint> Shape, int Quarters, const TRect& R) {
  const int S = R.Width();
  for (TPoint& p : Shape) {
    // With y growing downwards this turns clockwise: for S = 22 the north tip (11,0) goes to
    // (22,11), the middle of the right edge. The braces build the new point before the assignment,
    // so both terms use the old coordinates.
    for (int q = 0; q < Quarters; ++q) p = {S - p.y, p.x};
    p.x += R.Left;
    p.y += R.Top;
  }
  return Shape;
}

int BevelsInUse(const TFrameBase& F) {
  return (F.BevelOut() != bvNone ? F.BevWidth() : 0) + (F.BevelIn() != bvNone ? F.BevWidth() : 0);
}
}  // namespace

// ---- TDirectionPad ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TDirectionPad) {}

TDirectionPad::TDirectionPad(TComponent* AOwner, int Buttons)
    : TRahmen(AOwner), FButtons(Buttons), FRepeat([this](TObject* s) { RepeatTick(s); }) {}

TDirectionPad::~TDirectionPad() = default;

// Gives the rectangle from the last Layout, which Paint runs; the hit test in MouseDown uses the
// same rectangles.
TRect TDirectionPad::ButtonRect(int I) const {
  if (I < 0 || I >= ButtonCount())
    throw EListError(Format("Button index out of bounds (%d, 0..%d)", {I, ButtonCount() - 1}));
  return FButtons[I].Rect;
}

bool TDirectionPad::ButtonDown(int I) const {
  if (I < 0 || I >= ButtonCount())
    throw EListError(Format("Button index out of bounds (%d, 0..%d)", {I, ButtonCount() - 1}));
  return FButtons[I].Down;
}

void TDirectionPad::WndProc(TMessage& Message) {
  // The arrows are filled in another colour while the control is disabled, so a change of Enabled
  // needs a repaint.
  if (Message.Msg == CM_ENABLEDCHANGED) Invalidate();
  TRahmen::WndProc(Message);
}

// Integer arithmetic throughout: a button 30 wide gives a head of 11, a shaft margin of 7 and a
// diagonal measure of 6. Side is the whole button, while Arrow gets the smaller face inside it.
void TDirectionPad::ArrowSizes(int Side) {
  FArrowHead = Side / 2 - 4;
  FArrowShaft = 2 * FArrowHead / 3;
  FArrowDiag = Side / 4 - 1;
}

void TDirectionPad::Paint() {
  // The size is settled before the frame is painted. Layout then cuts FInnerRect into buttons, and
  // the first one gives the arrow sizes for the others, as they are all squares of one size.
  AdjustSize();
  TRahmen::Paint();
  Layout();
  if (!FButtons.empty()) ArrowSizes(FButtons[0].Rect.Width());
  FPainted = true;
  // The buttons show what they hold: a repaint (a new colour, an uncovered window) keeps the
  // latched and locked directions.
  for (int i = 0; i < ButtonCount(); ++i) DrawButton(i, FButtons[i].Down, true);
  if (OnRepaint) OnRepaint(this);
}

// Changes a button's state and draws it. Down, FButtonStatus and FButton change together here,
// also before the first paint, when only the drawing is left out. Force draws a button again
// without changing its state.
void TDirectionPad::DrawButton(int I, bool Down, bool Force) {
  TPadButton& b = FButtons[I];
  if (b.Down == Down && !Force) return;
  if (FPainted) {
    TCanvas* c = Canvas();
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    TRect face = DrawButtonFace(c, b.Rect, kFaceBevel, bsWin31, false, Down, false);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Down ? kDownFace : clBtnFace);
    c->FillRect(face);
    InflateRect(face, -kFaceInset, -kFaceInset);
    if (I == CentreButton()) {
      DrawCentre(face, Down);
    } else if (face.Width() > 0 && face.Height() > 0) {
      c->Pen()->SetColor(clBlack);
      c->Pen()->SetWidth(Down ? 2 : 1);
      c->Brush()->SetColor(Enabled() ? ButtonColor(I) : kDisabledArrow);
      c->Polygon(Arrow(I, face));
      c->Pen()->SetWidth(1);
    }
  }
  // A forced redraw of an unchanged button ends here, so FButton keeps the letter of the last real
  // change.
  if (b.Down == Down) return;
  b.Down = Down;
  // Releasing the button with bit 32 from a status of 33 leaves 1. The letter is upper case after
  // a press and lower case after a release, such as 'U' and 'u'.
  FButtonStatus = Down ? (FButtonStatus | b.Bit) : (FButtonStatus & ~b.Bit);
  FButton = Down ? b.Letter : static_cast<char>(std::tolower(static_cast<unsigned char>(b.Letter)));
}

// Ignored while AllowAllUp is set, where a direction lasts only as long as the mouse is held.
// Several bits may be set at once, and neither OnDown nor OnUp is raised.
void TDirectionPad::SetButtonStatus(Word V) {
  if (FAllowAllUp) return;
  for (int i = 0; i < ButtonCount(); ++i) DrawButton(i, (V & FButtons[i].Bit) != 0);
}

// Releases at most one direction, the first found down, and tells whether there was one. In
// LockMode nothing is released, so a locked direction also outlasts MouseUp. The centre button is
// passed over.
bool TDirectionPad::ButtonsUp() {
  if (FLockMode) return false;
  for (int i = 0; i < ButtonCount(); ++i) {
    if (i == CentreButton() || !FButtons[i].Down) continue;
    DrawButton(i, false);
    return true;
  }
  return false;
}

bool TDirectionPad::DirectionDown() const {
  for (int i = 0; i < ButtonCount(); ++i)
    if (i != CentreButton() && FButtons[i].Down) return true;
  return false;
}

// Clicking a button that is down releases it in every mode. Otherwise the old direction goes up
// and the new one down: with U down, a click on D sets both flags. In LockMode ButtonsUp releases
// nothing, so D goes down only if the whole status is 0, and U has to be clicked off first.
void TDirectionPad::PressDirection(int I, bool& Pressed, bool& Released) {
  if (FButtons[I].Down) {
    DrawButton(I, false);
    Released = true;
    return;
  }
  Released = ButtonsUp();
  if (!FLockMode || FButtonStatus == 0) {
    DrawButton(I, true);
    Pressed = true;
  }
}

void TDirectionPad::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseDown(Button, Shift, X, Y);
  int hit = -1;
  // The search ends at the first hit. PtInRect leaves out the right and bottom edges, so a point
  // on the line between two buttons belongs to one of them.
  for (int i = 0; i < ButtonCount() && hit < 0; ++i)
    if (PtInRect(FButtons[i].Rect, {X, Y})) hit = i;
  if (hit < 0) return;
  bool pressed = false, released = false;
  if (hit == CentreButton()) {
    const bool down = FButtons[hit].Down;
    DrawButton(hit, !down);
    (down ? released : pressed) = true;
  } else {
    PressDirection(hit, pressed, released);
  }
  // The events follow after all state changes: on a change from U to D, the OnUp handler already
  // finds 'D' in Button and D's bit in ButtonStatus.
  if (released && OnUp) OnUp(this);
  if (pressed && OnDown) OnDown(this);
  // Only a pad whose buttons spring back repeats; a latching one raises OnDown once for each
  // press.
  if (pressed && FAllowAllUp) FRepeat.Start(FRepSpeed);
}

void TDirectionPad::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseUp(Button, Shift, X, Y);
  FRepeat.Stop();
  if (FAllowAllUp && ButtonsUp() && OnUp) OnUp(this);
}

void TDirectionPad::RepeatTick(TObject*) {
  // A RepSpeed below the minimum ends the tick before Next is called. The speed is read at each
  // tick, so a change made while the mouse is held takes effect during the same press.
  if (!FPainted || FRepSpeed < TRepeatTimer::kMinRepSpeed || !FAllowAllUp) return;
  FRepeat.Next(FRepSpeed);
  // The centre button does not count as a direction, so holding it alone raises no repeated
  // OnDown.
  if (DirectionDown() && OnDown) OnDown(this);
}

// ---- TJoyStick ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TJoyStick) {
  p.Bool("AllowAllUp", &TJoyStick::AllowAllUp, &TJoyStick::SetAllowAllUp);
  p.Bool("LockMode", &TJoyStick::LockMode, &TJoyStick::SetLockMode);
  p.Bool("RastCenter", &TJoyStick::RastCenter, &TJoyStick::SetRastCenter);
  p.Int("ButtonStatus", &TJoyStick::ButtonStatus, &TJoyStick::SetButtonStatus);
  p.Char("Button", &TJoyStick::Button, &TJoyStick::SetButton);
  p.Int("RepSpeed", &TJoyStick::RepSpeed, &TJoyStick::SetRepSpeed);
  p.Color("ColorMain", &TJoyStick::ColorMain, &TJoyStick::SetColorMain);
  p.Color("ColorSek", &TJoyStick::ColorSek, &TJoyStick::SetColorSek);
  p.Bitmap("SymbolUp", &TJoyStick::SymbolUp);
  p.Bitmap("SymbolDown", &TJoyStick::SymbolDown);
  p.Event("OnDown", &TJoyStick::OnDown);
  p.Event("OnUp", &TJoyStick::OnUp);
}

TJoyStick::TJoyStick(TComponent* AOwner)
    : TDirectionPad(AOwner, 9),
      FSymbolUp(std::make_unique<TBitmap>()),
      FSymbolDown(std::make_unique<TBitmap>()) {
  // The nine buttons get the bits 1 to 256 and the letters 'A' to 'I'; button 5, for example, has
  // bit 32 and 'F'.
  for (int i = 0; i < ButtonCount(); ++i) {
    FButtons[i].Bit = static_cast<Word>(1u << i);
    FButtons[i].Letter = static_cast<char>('A' + i);
  }
  SetBounds(Left(), Top(), 90, 90);
}

void TJoyStick::SetColorMain(TColor V) { SetAndInvalidate(FColorMain, V); }
void TJoyStick::SetColorSek(TColor V) { SetAndInvalidate(FColorSek, V); }

void TJoyStick::SetSymbolUp(const TBitmap* V) {
  // A null picture is ignored and the current symbol stays.
  if (!V) return;
  FSymbolUp->Assign(*V);
  Invalidate();
}

void TJoyStick::SetSymbolDown(const TBitmap* V) {
  if (!V) return;
  FSymbolDown->Assign(*V);
  Invalidate();
}

// The height follows the width, so 120 by 70 becomes 120 by 120. SetBounds is called only for a
// size that differs, which keeps the call from Paint from setting off repaints without end.
void TJoyStick::AdjustSize() {
  const int side = std::max(Width(), kMinPadSide);
  if (side != Width() || side != Height()) SetBounds(Left(), Top(), side, side);
}

// Numbers the grid row by row: button 5 lies in column 2 of row 1. An inner width of 88 gives
// cells of 29 and leaves one pixel over at the right.
void TJoyStick::Layout() {
  const int a = FInnerRect.Width() / 3;
  for (int i = 0; i < ButtonCount(); ++i) {
    const int x = FInnerRect.Left + (i % 3) * a, y = FInnerRect.Top + (i / 3) * a;
    FButtons[i].Rect = TRect(x, y, x + a, y + a);
  }
}

// In the row-by-row grid the odd indices are the straight directions; the corners and the centre
// are even.
TColor TJoyStick::ButtonColor(int I) const { return I % 2 == 1 ? FColorMain : FColorSek; }

// Turns count clockwise from N or NW, while the button indices run row by row, so each direction
// needs its own case.
std::vector<TPoint> TJoyStick::Arrow(int I, const TRect& R) const {
  const int S = R.Width();
  switch (I) {
    case jbN: return Turned(NorthArrow(S, FArrowHead, FArrowShaft), 0, R);
    case jbE: return Turned(NorthArrow(S, FArrowHead, FArrowShaft), 1, R);
    case jbS: return Turned(NorthArrow(S, FArrowHead, FArrowShaft), 2, R);
    case jbW: return Turned(NorthArrow(S, FArrowHead, FArrowShaft), 3, R);
    case jbNW: return Turned(NorthWestArrow(S, FArrowHead, FArrowDiag), 0, R);
    case jbNE: return Turned(NorthWestArrow(S, FArrowHead, FArrowDiag), 1, R);
    case jbSE: return Turned(NorthWestArrow(S, FArrowHead, FArrowDiag), 2, R);
    case jbSW: return Turned(NorthWestArrow(S, FArrowHead, FArrowDiag), 3, R);
    default: return {};
  }
}

void TJoyStick::DrawCentre(const TRect& R, bool Down) {
  const TBitmap* pic = Down ? FSymbolDown.get() : FSymbolUp.get();
  if (!pic->Empty() && R.Width() > 0 && R.Height() > 0) Canvas()->StretchDraw(R, pic);
}

// Directions are taken over only when neither AllowAllUp nor LockMode is set. The centre is set
// apart from them and goes down only with RastCenter; without it, any write releases the centre.
void TJoyStick::SetButtonStatus(Word V) {
  if (!FAllowAllUp && !FLockMode)
    for (int i = 0; i < ButtonCount(); ++i)
      if (i != jbCentre) DrawButton(i, (V & FButtons[i].Bit) != 0);
  DrawButton(jbCentre, (V & FButtons[jbCentre].Bit) != 0 && FRastCenter);
}

void TJoyStick::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Without RastCenter the centre does not latch: it comes up with the mouse, wherever the pointer
  // is by then. The inherited call, which passes over the centre, then deals with the directions.
  if (!FRastCenter && FButtons[jbCentre].Down) {
    DrawButton(jbCentre, false);
    if (OnUp) OnUp(this);
  }
  TDirectionPad::MouseUp(Button, Shift, X, Y);
}

// ---- The two-button pads ---------------------------------------------------------------------

namespace {
// The member pointers go through Pad, so one list serves both classes while each publisher gets
// pointers of its own type.
template <class Pad>
void PublishTwin(TPublisher<Pad>& p) {
  p.Bool("AllowAllUp", &Pad::AllowAllUp, &Pad::SetAllowAllUp);
  p.Bool("LockMode", &Pad::LockMode, &Pad::SetLockMode);
  p.Int("ButtonStatus", &Pad::ButtonStatus, &Pad::SetButtonStatus);
  p.Char("Button", &Pad::Button, &Pad::SetButton);
  p.Int("RepSpeed", &Pad::RepSpeed, &Pad::SetRepSpeed);
}
}  // namespace

KORVAN_PUBLISHED(TUpDownT) {
  PublishTwin(p);
  p.Color("ColorUp", &TUpDownT::ColorUp, &TUpDownT::SetColorUp);
  p.Color("ColorDown", &TUpDownT::ColorDown, &TUpDownT::SetColorDown);
  p.Event("OnDown", &TUpDownT::OnDown);
  p.Event("OnUp", &TUpDownT::OnUp);
}

KORVAN_PUBLISHED(TLeftRightT) {
  PublishTwin(p);
  p.Color("ColorLeft", &TLeftRightT::ColorLeft, &TLeftRightT::SetColorLeft);
  p.Color("ColorRight", &TLeftRightT::ColorRight, &TLeftRightT::SetColorRight);
  p.Event("OnDown", &TLeftRightT::OnDown);
  p.Event("OnUp", &TLeftRightT::OnUp);
}

KORVAN_PUBLISHED(TTwinPad) {}

TTwinPad::TTwinPad(TComponent* AOwner, char Letter1, char Letter2, TColor Color1, TColor Color2)
    : TDirectionPad(AOwner, 2), FColors{Color1, Color2} {
  // Bit 1 is the upper or left button and bit 2 the lower or right one, as Layout places them.
  FButtons[0] = {TRect(), false, 1, Letter1};
  FButtons[1] = {TRect(), false, 2, Letter2};
}

void TTwinPad::SetButtonColor(int I, TColor V) { SetAndInvalidate(FColors[I], V); }

std::vector<TPoint> TTwinPad::TurnedArrow(const TRect& R, int Quarters) const {
  return Turned(NorthArrow(R.Width(), FArrowHead, FArrowShaft), Quarters, R);
}

TUpDownT::TUpDownT(TComponent* AOwner) : TTwinPad(AOwner, 'U', 'D', clAqua, clRed) {
  SetBounds(Left(), Top(), 30, 60);
}

TLeftRightT::TLeftRightT(TComponent* AOwner) : TTwinPad(AOwner, 'L', 'R', clLime, clRed) {
  SetBounds(Left(), Top(), 60, 30);
}

void TUpDownT::AdjustSize() {
  const int w = std::max(Width(), kMinTwinSide);
  // Two squares, one above the other, with the width that the visible bevels and the border leave:
  // width 30 with two bevels of 1 and a border width of 0 gives (30 - 2) * 2 = 56.
  const int h = (w - BevelsInUse(*this) - BordWidth()) * 2;
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TLeftRightT::AdjustSize() {
  const int h = std::max(Height(), kMinTwinSide);
  // Here the height leads and the width follows, so a width set on its own does not last past the
  // next paint.
  const int w = (h - BevelsInUse(*this) - BordWidth()) * 2;
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

// Moves FInnerRect itself in on each side without a border, then stacks two squares of the
// remaining width. An inner rectangle from 0 to 28 with in = 2 and no left border gives d = 26,
// with buttons from Top to 26 and from 26 to 52. The lower edge needs no test, because the heights
// come from d.
void TUpDownT::Layout() {
  const int in = BevWidth() + BordWidth();
  if (!BordRight()) FInnerRect.Right -= in;
  if (!BordLeft()) FInnerRect.Left += in;
  const int d = FInnerRect.Width();
  const TRect& r = FInnerRect;
  FButtons[0].Rect = TRect(r.Left, r.Top, r.Right, r.Top + d);
  FButtons[1].Rect = TRect(r.Left, r.Top + d, r.Right, r.Top + 2 * d);
}

// The same with the axes exchanged: the side of the squares is the remaining height, so the top
// and bottom are moved in, and the right edge plays no part.
void TLeftRightT::Layout() {
  const int in = BevWidth() + BordWidth();
  if (!BordBottom()) FInnerRect.Bottom -= in;
  if (!BordLeft()) FInnerRect.Left += in;
  if (!BordTop()) FInnerRect.Top += in;
  const int d = FInnerRect.Height();
  const TRect& r = FInnerRect;
  FButtons[0].Rect = TRect(r.Left, r.Top, r.Left + d, r.Bottom);
  FButtons[1].Rect = TRect(r.Left + d, r.Top, r.Left + 2 * d, r.Bottom);
}

}  // namespace korvan
