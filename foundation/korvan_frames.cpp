// The frame base controls: frame painting, the pressed look and the button behaviour.

#include "foundation/korvan_frames.h"

#include <algorithm>
#include <utility>

#include "foundation/korvan_timer.h"

namespace korvan {

namespace {

// Paints a frame in layers from the outside in and turns mouse presses into button states and
// events. Paint and the pressed redraw both start from the full control rectangle and move the
// shared FInnerRect inwards layer by layer, so their steps must match for a bevel to land in the
// same place. All frame drawing goes through one canvas pointer, which the bitmap-based control
// redirects to its background bitmap. Mouse handlers update the look first and raise the events
// afterwards.
constexpr int kCreateWidth = 200;
constexpr int kCreateHeight = 100;

// Top-left and bottom-right colours of a bevel; the pressed look swaps them.
std::pair<TColor, TColor> BevelColors(TBevelCut cut, bool pressed) {
  std::pair<TColor, TColor> c = cut == bvRaised ? std::pair{clBtnHighlight, clBtnShadow}
                                                : std::pair{clBtnShadow, clBtnHighlight};
  if (pressed) std::swap(c.first, c.second);
  return c;
}

// The clear pen keeps outlines off the filled polygons, so a bevel covers just its own strip.
void PrepareFrameCanvas(TCanvas* c) {
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
}

int ClampWidth(int v) { return std::clamp(v, 0, kMaxFrameWidth); }

}  // namespace

// ---- TFrameBase -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TFrameBase) {
  p.Component("PopUpMenu", &TFrameBase::PopupMenu, &TFrameBase::SetPopupMenu);
  p.Bool("Enabled", &TFrameBase::Enabled, &TFrameBase::SetEnabled, true);
  p.Bool("Visible", &TFrameBase::Visible, &TFrameBase::SetVisible, true);
  p.Bool("ParentShowHint", &TFrameBase::ParentShowHint, &TFrameBase::SetParentShowHint, true);
  p.Bool("ShowHint", &TFrameBase::ShowHint, &TFrameBase::SetShowHint);
  p.Enum("DragMode", &TFrameBase::DragMode, &TFrameBase::SetDragMode, dmManual);
  p.Int("DragCursor", &TFrameBase::DragCursor, &TFrameBase::SetDragCursor, crDrag);
  p.Event("OnDragOver", &TFrameBase::OnDragOver);
  p.Event("OnDragDrop", &TFrameBase::OnDragDrop);
  p.Event("OnEndDrag", &TFrameBase::OnEndDrag);
  p.Event("OnRepaint", &TFrameBase::OnRepaint);
  p.Enum("BevelIn", &TFrameBase::BevelIn, &TFrameBase::SetBevelIn);
  p.Enum("BevelOut", &TFrameBase::BevelOut, &TFrameBase::SetBevelOut);
  p.Int("BevWidth", &TFrameBase::BevWidth, &TFrameBase::SetBevWidth);
  p.Int("BordWidth", &TFrameBase::BordWidth, &TFrameBase::SetBordWidth);
  p.Bool("BordRight", &TFrameBase::BordRight, &TFrameBase::SetBordRight);
  p.Bool("BordLeft", &TFrameBase::BordLeft, &TFrameBase::SetBordLeft);
  p.Bool("BordTop", &TFrameBase::BordTop, &TFrameBase::SetBordTop);
  p.Bool("BordBottom", &TFrameBase::BordBottom, &TFrameBase::SetBordBottom);
  p.Color("ColBgnd", &TFrameBase::ColBgnd, &TFrameBase::SetColBgnd);
}

TFrameBase::TFrameBase(TComponent* AOwner) : TCustomControl(AOwner) {
  // Runs ahead of the rest of the setup, before the control takes its size, font and canvas.
  RequireFoundation("a frame control");
  SetBounds(Left(), Top(), kCreateWidth, kCreateHeight);
  Font()->SetName("Arial");
  // The default target; TKorvanBase replaces it once its bitmaps exist.
  FFrameCanvas = Canvas();
}

TFrameBase::~TFrameBase() = default;

void TFrameBase::SetBevelIn(TBevelCut Value) { SetAndInvalidate(FBevelIn, Value); }
void TFrameBase::SetBevelOut(TBevelCut Value) { SetAndInvalidate(FBevelOut, Value); }
void TFrameBase::SetBordRight(bool Value) { SetAndInvalidate(FBordRight, Value); }
void TFrameBase::SetBordLeft(bool Value) { SetAndInvalidate(FBordLeft, Value); }
void TFrameBase::SetBordTop(bool Value) { SetAndInvalidate(FBordTop, Value); }
void TFrameBase::SetBordBottom(bool Value) { SetAndInvalidate(FBordBottom, Value); }
void TFrameBase::SetColBgnd(TColor Value) { SetAndInvalidate(FColBgnd, Value); }
void TFrameBase::SetFramed(bool Value) { SetAndInvalidate(FFramed, Value); }
void TFrameBase::SetColBtnBord(TColor Value) { SetAndInvalidate(FColBtnBord, Value); }
void TFrameBase::SetColBack(TColor Value) { SetAndInvalidate(FColBack, Value); }
void TFrameBase::SetButtonStyle(TTastStyle Value) { SetAndInvalidate(FButtonStyle, Value); }

// The clamping writers compare the value as given, so 9 over a stored 5 still repaints.
void TFrameBase::SetBevWidth(int Value) {
  if (Value == FBevWidth) return;
  FBevWidth = ClampWidth(Value);
  Invalidate();
}

void TFrameBase::SetBordWidth(int Value) {
  if (Value == FBordWidth) return;
  // A negative value is stored as 0, and with 0 Paint leaves the border out altogether.
  FBordWidth = ClampWidth(Value);
  Invalidate();
}

void TFrameBase::SetFontAutom(bool Value) {
  if (Value == FFontAutom) return;
  FFontAutom = Value;
  if (Value) Invalidate();
}

// Paint and Inverse both ask this, so they agree on whether the first bevel starts at pixel 0 or
// 1. A button style counts only together with FBtnLook, while FFramed is enough alone.
bool TFrameBase::HasOutline() const { return (FButtonStyle != tsNone && FBtnLook) || FFramed; }

void TFrameBase::ShrinkInner(int W) { InflateRect(FInnerRect, -W, -W); }

// Call it before drawing a layer and shrinking by the same W. On an open side the two moves cancel
// out: a left edge at 0 goes to -2, its strip falls outside the control, and the shrink brings it
// back to 0.
void TFrameBase::SetBorders(int W) {
  if (!FBordRight) FInnerRect.Right += W;
  if (!FBordLeft) FInnerRect.Left -= W;
  if (!FBordTop) FInnerRect.Top -= W;
  if (!FBordBottom) FInnerRect.Bottom += W;
}

// Two mitred L shapes meet at the top right and bottom left corners. For (0, 0, 100, 50) and W = 2
// the first runs (0, 0), (100, 0), (98, 2), (2, 2), (2, 48), (0, 50). FInnerRect itself is not
// moved.
void TFrameBase::DrawBevels(int W, TColor C1, TColor C2) {
  TCanvas* c = FFrameCanvas;
  const int l = FInnerRect.Left, t = FInnerRect.Top, r = FInnerRect.Right, b = FInnerRect.Bottom;
  c->Brush()->SetColor(C1);
  c->Polygon({{l, t}, {r, t}, {r - W, t + W}, {l + W, t + W}, {l + W, b - W}, {l, b}});
  c->Brush()->SetColor(C2);
  c->Polygon({{r, b}, {r, t}, {r - W, t + W}, {r - W, b - W}, {l + W, b - W}, {l, b}});
}

// A 200 by 100 control with the default settings has (2, 2, 198, 98) left after the outer bevel
// and (4, 4, 196, 96) after the border. That last rectangle is filled with the background colour
// and is what heirs draw into.
void TFrameBase::Paint() {
  // Removes any clip region from the control canvas so that drawing is not confined to an earlier
  // one.
  Canvas()->SelectClipRgn(nullptr);
  TCustomControl::Paint();
  FInnerRect = Rect(0, 0, Width(), Height());
  TCanvas* c = FFrameCanvas;
  PrepareFrameCanvas(c);
  if (HasOutline()) {
    c->Brush()->SetColor(FColBtnBord);
    c->FrameRect(FInnerRect);
    ShrinkInner(1);
  }
  if (FBevelOut != bvNone) {
    SetBorders(FBevWidth);
    auto [c1, c2] = BevelColors(FBevelOut, false);
    DrawBevels(FBevWidth, c1, c2);
    ShrinkInner(FBevWidth);
  }
  if (FBordWidth > 0) {
    SetBorders(FBordWidth);
    DrawBevels(FBordWidth, clBtnFace, clBtnFace);
    ShrinkInner(FBordWidth);
  }
  if (FBevelIn != bvNone) {
    SetBorders(FBevWidth);
    auto [c1, c2] = BevelColors(FBevelIn, false);
    DrawBevels(FBevWidth, c1, c2);
    ShrinkInner(FBevWidth);
  }
  c->Brush()->SetColor(FColBgnd);
  PrepareFrameCanvas(c);
  c->FillRect(FInnerRect);
}

// Draws neither background nor border, so content already painted inside the frame survives. In a
// TKorvanBase the strokes land in the background bitmap and reach the screen when an heir copies
// it.
void TFrameBase::Inverse(bool ADown) {
  FInnerRect = Rect(0, 0, Width(), Height());
  FDown = ADown;
  PrepareFrameCanvas(FFrameCanvas);
  if (HasOutline()) ShrinkInner(1);
  // Without FBtnLook the state is still stored, but the bevel keeps its released colours.
  const bool pressed = ADown && FBtnLook;
  if (FBevelOut != bvNone) {
    SetBorders(FBevWidth);
    auto [c1, c2] = BevelColors(FBevelOut, pressed);
    DrawBevels(FBevWidth, c1, c2);
    // The outer bevel takes precedence and the inner one is left alone. FInnerRect stays at the
    // outer bevel's edge here, so heirs should draw their content before calling SetState.
    return;
  }
  if (FBevelIn != bvNone) {
    if (FBordWidth > 0) {
      // The border is only stepped over, not repainted, to reach the place where Paint drew the
      // inner bevel.
      SetBorders(FBordWidth);
      ShrinkInner(FBordWidth);
    }
    SetBorders(FBevWidth);
    auto [c1, c2] = BevelColors(FBevelIn, pressed);
    DrawBevels(FBevWidth, c1, c2);
    ShrinkInner(FBevWidth);
  }
}

void TFrameBase::SetState(bool Value) {
  // A plain push button is down only while the mouse holds it, so outside loading and designing a
  // state set from code is ignored.
  if (FButtonStyle != tsPushPull && ComponentState().Empty()) return;
  FDown = Value;
  Inverse(Value);
}

void TFrameBase::Raise(const TNotifyEvent& Event, TObject* Sender) {
  if (Event) Event(Sender);
}

// A push-pull button toggles on the press: the first raises OnDown and the next OnUp. Since
// Inverse runs first, a handler already reads the new value from Down.
void TFrameBase::MouseDown(TMouseButton, TShiftState, int, int) {
  switch (FButtonStyle) {
    case tsNone:
      break;
    case tsPush:
      Inverse(true);
      Raise(OnDown, this);
      break;
    case tsPushPull:
      if (FDown) {
        Inverse(false);
        Raise(OnUp, this);
      } else {
        Inverse(true);
        Raise(OnDown, this);
      }
      break;
  }
}

// The position is not checked, so onClick follows wherever the button is released. A push button
// thus raises OnDown, OnUp and onClick in that order.
void TFrameBase::MouseUp(TMouseButton, TShiftState, int, int) {
  switch (FButtonStyle) {
    case tsNone:
      // A control left down by SetState or a style change comes up quietly.
      if (FDown) Inverse(false);
      break;
    case tsPush:
      Inverse(false);
      Raise(OnUp, this);
      break;
    case tsPushPull:
      break;
  }
  Raise(onClick, this);
}

// ---- TRahmen ----------------------------------------------------------------------------------

KORVAN_PUBLISHED(TRahmen) {}

TRahmen::TRahmen(TComponent* AOwner) : TFrameBase(AOwner) {}

// ---- TKorvanBase ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TKorvanBase) {}

TKorvanBase::TKorvanBase(TComponent* AOwner)
    : TFrameBase(AOwner), FWorkBmp(std::make_unique<TBitmap>()), FBackBmp(std::make_unique<TBitmap>()) {
  // The base constructor has already chosen the control canvas, so the switch has to happen here,
  // after the bitmaps are built.
  SetFrameCanvas(FBackBmp->Canvas());
}

TKorvanBase::~TKorvanBase() {
  // Cleared before the bitmaps go, so the base class never holds a pointer to a destroyed canvas.
  SetFrameCanvas(nullptr);
  FWorkBmp.reset();
  FBackBmp.reset();
}

void TKorvanBase::Paint() {
  // Both bitmaps take the control's size before the base paints, because the frame is laid out
  // over the full width and height.
  FWorkBmp->SetSize(Width(), Height());
  FBackBmp->SetSize(Width(), Height());
  TFrameBase::Paint();
}

}  // namespace korvan
