// TArrowBtn: the square face with its lamp shape, auto-repeat on the shared tick, the three key
// modes and the group rules.
#include <vector>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "operating/tasten.h"

namespace korvan {

// Runs a button that can spring back, toggle or stay down in a group. FDown is the state being
// drawn and FLatched the one that outlasts a press: MouseDown sets only FDown, and MouseUp works
// out FLatched and copies it back. DrawBtn works from the rectangle stored by Paint, so it does
// nothing before the first Paint. A press also sends a group notice, which reaches siblings in
// WndProc and lets them up.
KORVAN_PUBLISHED(TArrowBtn) {
  p.Enum("ButtonMode", &TArrowBtn::ButtonMode, &TArrowBtn::SetButtonMode);
  p.Int("RepSpeed", &TArrowBtn::RepSpeed, &TArrowBtn::SetRepSpeed);
  p.Color("ColorUp", &TArrowBtn::ColorUp, &TArrowBtn::SetColorUp);
  p.Color("ColorDown", &TArrowBtn::ColorDown, &TArrowBtn::SetColorDown);
  p.Color("ColorButton", &TArrowBtn::ColorButton, &TArrowBtn::SetColorButton);
  p.Enum("Shape", &TArrowBtn::Shape, &TArrowBtn::SetShape);
  p.Bool("ShapeBlink", &TArrowBtn::ShapeBlink, &TArrowBtn::SetShapeBlink);
  p.Bool("ShapeOn", &TArrowBtn::ShapeOn, &TArrowBtn::SetShapeOn);
  p.Enum("Orientation", &TArrowBtn::Orientation, &TArrowBtn::SetOrientation);
  p.Bool("Down", &TArrowBtn::Down, &TArrowBtn::SetDown);
  p.Int("GroupIndex", &TArrowBtn::GroupIndex, &TArrowBtn::SetGroupIndex);
  p.Event("OnDown", &TArrowBtn::OnDown);
  p.Event("OnUp", &TArrowBtn::OnUp);
  p.Event("onClick", &TArrowBtn::onClick);
}

TArrowBtn::TArrowBtn(TComponent* AOwner)
    : TKorvanBase(AOwner), FRepeat([this](TObject* s) { TimerExpired(s); }) {
  FBlinkId = AddBlinker([this](TObject* s) { BlinkExpired(s); });
  SetBounds(Left(), Top(), 30, 30);
}

// The blinker's callback holds this pointer, so it has to be removed before the object goes.
TArrowBtn::~TArrowBtn() { RemoveTimer(FBlinkId); }

// Sets FLatched together with FDown, so the next toggle on release starts from the value set here.
// No click, down or up event is raised.
void TArrowBtn::SetDown(bool V) {
  if (V == FDown) return;
  FDown = V;
  FLatched = V;
  DrawBtn();
  AnnounceToGroup();
}

void TArrowBtn::AnnounceToGroup() { SendGroupNotice(this, FGroupIndex); }

// Index 0 means no group. The count must exceed 1, so a lone button with an index still toggles in
// locked mode.
bool TArrowBtn::InGroup() const {
  if (FGroupIndex == 0 || !Parent()) return false;
  return CountGroupOwnedBy<TArrowBtn>(Parent(), FGroupIndex) > 1;
}

void TArrowBtn::Paint() {
  // Always square, the height following the width.
  const int side = std::max(Width(), kMinSide);
  if (side != Width() || side != Height()) SetBounds(Left(), Top(), side, side);
  TKorvanBase::Paint();
  FPainted = true;
  const int open = FBevWidth + FBordWidth;
  // A side without a border has the face pulled in by bevel plus border width: widths of 2 and 1
  // move that edge by 3 pixels.
  if (!FBordRight) FInnerRect.Right -= open;
  if (!FBordLeft) FInnerRect.Left += open;
  if (!FBordTop) FInnerRect.Top += open;
  if (!FBordBottom) FInnerRect.Bottom -= open;
  FBtnRect = FInnerRect;
  DrawBtn();
  if (OnRepaint) OnRepaint(this);
}

void TArrowBtn::DrawBtn() {
  if (!FPainted) return;
  TCanvas* c = FBackBmp->Canvas();
  TRect r = FBtnRect;
  InflateRect(r, -2, -2);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(clBtnFace);
  c->Brush()->SetStyle(bsSolid);
  if (FDown) {
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
  } else {
    c->Rectangle(r);
    InflateRect(r, -1, -1);
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
  }
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(FColorButton);
  if (FDown)
    c->Rectangle(r);
  else
    c->FillRect(r);
  // The lamp's margin grows with the button: a width of 30 gives 3 pixels on each side.
  const int inset = Width() / 10;
  InflateRect(r, -inset, -inset);

  TColor colour = kDisabledLampColor;
  if (Enabled()) {
    const TColor base = FDown ? FColorDown : FColorUp;
    // When blinking, ShapeOn picks the half of the cycle that is lit, so two buttons with opposite
    // ShapeOn values alternate.
    const bool lit = FShapeBlink ? FBlinkPhase != FShapeOn : FShapeOn;
    colour = lit ? base : DimColor(base);
  }
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(colour);
  const int cx = r.Left + r.Width() / 2;
  const int cy = r.Top + r.Height() / 2;
  switch (FShape) {
    case taCircle:
      c->Ellipse(r);
      break;
    case taSquare:
      c->Rectangle(r);
      break;
    case taArrow: {
      std::vector<TPoint> tri;
      switch (FOrientation) {
        case orTop:
          tri = {{r.Left, r.Bottom}, {r.Right, r.Bottom}, {cx, r.Top}};
          break;
        case orBottom:
          tri = {{r.Left, r.Top}, {r.Right, r.Top}, {cx, r.Bottom}};
          break;
        case orLeft:
          tri = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, cy}};
          break;
        case orRight:
          tri = {{r.Left, r.Top}, {r.Left, r.Bottom}, {r.Right, cy}};
          break;
      }
      c->Polygon(tri);
      break;
    }
  }
  const TRect all(0, 0, Width(), Height());
  // The face is built on FBackBmp and copied in one go, so the half-drawn steps never show.
  Canvas()->CopyRect(all, c, all);
}

void TArrowBtn::MouseDown(TMouseButton, TShiftState, int, int) {
  if (!Enabled()) return;
  FDown = true;
  DrawBtn();
  AnnounceToGroup();
  if (onClick) onClick(this);
  if (FButtonMode == tbmPush && OnDown) OnDown(this);
  FRepeat.Start(FRepSpeed);
}

// Raises OnDown in whichever mode the button has, after asking for the next repeat.
void TArrowBtn::TimerExpired(TObject*) {
  if (!FPainted) return;
  FRepeat.Next(FRepSpeed);
  if (OnDown) OnDown(this);
}

void TArrowBtn::MouseUp(TMouseButton, TShiftState, int, int) {
  // Stopped before the Enabled test, so a button disabled while held does not go on repeating.
  FRepeat.Stop();
  if (!Enabled()) return;
  if (FButtonMode == tbmPush) {
    FLatched = false;
  } else if (FButtonMode == tbmLocked && InGroup()) {
    // A locked member stays down, and says so.
    FLatched = true;
  } else {
    // From up, the first release latches the button down and raises OnDown; the second unlatches
    // it and raises OnUp.
    FLatched = !FLatched;
  }
  FDown = FLatched;
  DrawBtn();
  if (FLatched) {
    if (OnDown) OnDown(this);
  } else if (OnUp) {
    OnUp(this);
  }
}

void TArrowBtn::BlinkExpired(TObject*) {
  if (!FPainted || !FShapeBlink) return;
  // The phase is copied from BlinkHigh, not flipped here, so a skipped tick cannot put this lamp
  // out of step.
  FBlinkPhase = BlinkHigh;
  DrawBtn();
}

void TArrowBtn::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_BUTTONPRESSED:
      if (GroupNoticeFromSibling(Message, this, FGroupIndex)) {
        // Released without OnUp and without a notice of its own, so the members do not answer each
        // other in turn.
        FDown = false;
        FLatched = false;
        DrawBtn();
      }
      break;
    case CM_ENABLEDCHANGED:
      TKorvanBase::WndProc(Message);
      DrawBtn();
      break;
    default:
      TKorvanBase::WndProc(Message);
      break;
  }
}

}  // namespace korvan
