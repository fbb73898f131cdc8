// The LED keys TLedCheck and TLedButton: layout, LED bevels, blink and flash, group rules.
#include <algorithm>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "operating/tasten.h"

namespace korvan {

namespace {
constexpr int kMinFlashTime = 100;
constexpr double kLedButtonRadiusRatio = 0.48;

// The brush colour is left alone, so callers set it after this call. Style, width and mode are set
// anew on each call because the drawing code below leaves the canvas with a wide pen or a clear
// brush.
void PrepareCopyPen(TCanvas* C, TColor Color) {
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetWidth(1);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetColor(Color);
  C->Brush()->SetStyle(bsSolid);
}
}  // namespace

// ---- TLedKey ----------------------------------------------------------------------------------

KORVAN_PUBLISHED(TLedKey) {}

// Both callbacks capture this, which is why the destructor has to remove both registrations before
// the object goes away.
TLedKey::TLedKey(TComponent* AOwner) : TRahmen(AOwner) {
  FBlinkId = AddBlinker([this](TObject*) { BlinkTick(); });
  FFlashId = AddTimer([this](TObject* s) { FlashExpired(s); });
}

TLedKey::~TLedKey() {
  RemoveTimer(FBlinkId);
  RemoveTimer(FFlashId);
}

// There is no test for an equal value, so writing true again arms the timer again and starts a new
// flash. Writing false leaves the timer alone; FlashExpired ignores a tick that arrives once
// FLedFlash is false.
void TLedKey::SetLedFlash(bool V) {
  FLedFlash = V;
  // The timer service counts its milliseconds in 16 bits.
  if (V) EnableTimer(FFlashId, static_cast<Word>(FLedFlashTime));
  ShowLed(V);
}

// Raises short times to kMinFlashTime, so 40 is stored as 100. The value is only stored here and
// takes effect the next time SetLedFlash arms the timer.
void TLedKey::SetLedFlashTime(int V) {
  V = std::max(V, kMinFlashTime);
  FLedFlashTime = V;
}

// Darkens the lamp but leaves FLedFlash set, so the property still reads as on after the flash has
// ended.
void TLedKey::FlashExpired(TObject*) {
  if (FLedFlash && FPainted) ShowLed(false);
}

// The base class handles the message first, so EnabledChanged runs after whatever the base does
// with the new state. Derived classes must pass CM_ENABLEDCHANGED down to here or their lamp keeps
// its old colours.
void TLedKey::WndProc(TMessage& Message) {
  TRahmen::WndProc(Message);
  if (Message.Msg == CM_ENABLEDCHANGED) EnabledChanged();
}

// The circle is drawn from FLedX, FLedY and FLedR, the rectangle from FLedRect. Paint works these
// out, so callers test FPainted first. The brush is left solid in the fill colour, and text drawn
// over the lamp needs a clear brush set afterwards.
void TLedKey::DrawLedBody(TColor Fill) {
  TCanvas* c = Canvas();
  PrepareCopyPen(c, clBlack);
  c->Brush()->SetColor(Fill);
  if (FLedShape == ledCircle)
    c->Ellipse(FLedX - FLedR, FLedY - FLedR, FLedX + FLedR, FLedY + FLedR);
  else
    c->Rectangle(FLedRect);
}

// ---- TLedCheck --------------------------------------------------------------------------------

KORVAN_PUBLISHED(TLedCheck) {
  p.Event("onClick", &TLedCheck::onClick);
  p.Event("OnDown", &TLedCheck::OnDown);
  p.Event("OnUp", &TLedCheck::OnUp);
  p.Color("ColBtnBord", &TLedCheck::ColBtnBord, &TLedCheck::SetColBtnBord);
  p.Bool("ParentColor", &TLedCheck::ParentColor, &TLedCheck::SetParentColor);
  p.Bool("ParentFont", &TLedCheck::ParentFont, &TLedCheck::SetParentFont);
  p.Bool("Framed", &TLedCheck::Framed, &TLedCheck::SetFramed);
  p.Font("Font", &TLedCheck::Font);
  p.Enum("CheckMode", &TLedCheck::CheckMode, &TLedCheck::SetCheckMode);
  p.Enum("LedShape", &TLedCheck::LedShape, &TLedCheck::SetLedShape);
  p.Enum("LedBevel", &TLedCheck::LedBevel, &TLedCheck::SetLedBevel);
  p.Enum("CaptPos", &TLedCheck::CaptPos, &TLedCheck::SetCaptPos);
  p.String("Caption", &TLedCheck::Caption, &TLedCheck::SetCaption, std::nullopt);
  p.String("Caption1", &TLedCheck::Caption1, &TLedCheck::SetCaption1, std::nullopt);
  p.Int("LedSize", &TLedCheck::LedSize, &TLedCheck::SetLedSize);
  p.Color("LedCol", &TLedCheck::LedCol, &TLedCheck::SetLedCol);
  p.Bool("LedBlink", &TLedCheck::LedBlink, &TLedCheck::SetLedBlink);
  p.Bool("LedFlash", &TLedCheck::LedFlash, &TLedCheck::SetLedFlash);
  p.Int("LedFlashTime", &TLedCheck::LedFlashTime, &TLedCheck::SetLedFlashTime);
  p.Color("CaptionCol", &TLedCheck::CaptionCol, &TLedCheck::SetCaptionCol);
  p.Color("CaptionCol1", &TLedCheck::CaptionCol1, &TLedCheck::SetCaptionCol1);
  p.Color("CaptFrmCol", &TLedCheck::CaptFrmCol, &TLedCheck::SetCaptFrmCol);
  p.Bool("CaptFrame", &TLedCheck::CaptFrame, &TLedCheck::SetCaptFrame);
  p.Bool("CaptAutoFrm", &TLedCheck::CaptAutoFrm, &TLedCheck::SetCaptAutoFrm);
  p.Bool("Checked", &TLedCheck::Checked, &TLedCheck::SetChecked);
  p.Int("GroupIndex", &TLedCheck::GroupIndex, &TLedCheck::SetGroupIndex);
}

// With both bevels at bvNone, HoldMinimumSize adds nothing to the lamp's own size until a bevel is
// set.
TLedCheck::TLedCheck(TComponent* AOwner) : TLedKey(AOwner) {
  FBevWidth = 0;
  FBordWidth = 0;
  FBevelIn = bvNone;
  FBevelOut = bvNone;
  FColBtnBord = clBtnFace;
  FBtnLook = false;
  SetBounds(Left(), Top(), 113, 17);
}

// Redraws the caption alone and leaves the lamp as it is. Before the first paint DrawText returns
// at once, so the value is just stored and Paint picks it up.
template <class V>
void TLedCheck::StoreAndDrawText(V& Field, const V& Value) {
  if (Field == Value) return;
  Field = Value;
  DrawText(Checked());
}

void TLedCheck::SetCheckMode(TCheckMode V) {
  if (V == FCheckMode) return;
  FCheckMode = V;
  // Indexed by the enum value, so the entries must follow the order of TCheckMode, and a new mode
  // needs an entry of its own.
  static constexpr TTastStyle kStyles[] = {tsNone, tsPush, tsPushPull, tsPushPull};
  SetButtonStyle(kStyles[V]);
  if (FPainted) Invalidate();
}

// FLedSize is half the side of the lamp, not the whole. Clamping comes before the comparison, so
// an out-of-range request that lands on the present size does nothing.
void TLedCheck::SetLedSize(int V) {
  V = std::clamp(V, kMinLedSize, kMaxLedSize);
  if (V == FLedSize) return;
  FLedSize = V;
  HoldMinimumSize();
  Invalidate();
}

void TLedCheck::SetLedCol(TColor V) {
  if (V == FLedCol) return;
  FLedCol = V;
  DrawLed(Checked());
}

void TLedCheck::SetLedBlink(bool V) {
  if (V == FLedBlink) return;
  FLedBlink = V;
  // When blinking is switched off the last tick may have left the lamp in its dark phase; this
  // puts the steady colour back.
  DrawLed(Checked());
}

void TLedCheck::SetCaptionCol(TColor V) { StoreAndDrawText(FCaptionCol, V); }
void TLedCheck::SetCaptionCol1(TColor V) { StoreAndDrawText(FCaptionCol1, V); }
void TLedCheck::SetCaptFrmCol(TColor V) { StoreAndDrawText(FCaptFrmCol, V); }

void TLedCheck::SetCaptFrame(bool V) {
  if (V == FCaptFrame) return;
  FCaptFrame = V;
  // The fixed frame and the automatic frame exclude each other. Switching one off does not bring
  // the other back.
  if (V) FCaptAutoFrm = false;
  Invalidate();
}

void TLedCheck::SetCaptAutoFrm(bool V) {
  if (V == FCaptAutoFrm) return;
  FCaptAutoFrm = V;
  if (V) FCaptFrame = false;
  // DrawText alone would not do here: PlaceLedAndCaption makes the caption box two pixels higher
  // when either frame option is on, so the layout has to be worked out again.
  Invalidate();
}

// The state must be stored before anything is drawn or sent. DrawText reads Checked() for the
// automatic frame, and siblings that get the group notice ask this key whether it is down while
// the broadcast is still running.
void TLedCheck::SetChecked(bool V) {
  if (V == Checked()) return;
  FDown = V;  // the key state only: no bevel drawn
  DrawLed(V);
  DrawText(V);
  // DrawLed sends the same notice, but returns early before the first paint, so this call covers a
  // key that is checked while still unpainted. A repeated notice does no harm, since a sibling
  // that is already unchecked leaves SetChecked at its first line.
  UpdateExclusive(this, FGroupIndex, FCheckMode == lcRadioBtn && Checked());
}

// Grows the control, and does not shrink it, until the lamp and its bevels fit. With FLedSize 6
// and no bevels the least side is 14; with both bevels at a width of 1 it is 18. Should SetBounds
// bring another WM_SIZE, the second pass finds both sides large enough and stops.
void TLedCheck::HoldMinimumSize() {
  int a = 2 * FLedSize + 2;
  if (FBevelIn != bvNone) a += 2 * FBevWidth;
  if (FBevelOut != bvNone) a += 2 * FBevWidth;
  if (Width() < a || Height() < a) SetBounds(Left(), Top(), std::max(Width(), a), std::max(Height(), a));
}

void TLedCheck::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_BUTTONPRESSED:
      // Releasing a key sends no notice of its own, because Checked() is false by then, so two
      // keys cannot keep answering each other. The sender's own copy of the broadcast is turned
      // down by GroupReleaseWanted.
      if (FCheckMode == lcRadioBtn && GroupReleaseWanted(Message, this, FGroupIndex)) SetChecked(false);
      break;
    case WM_SIZE:
      TLedKey::WndProc(Message);
      HoldMinimumSize();
      break;
    default:
      TLedKey::WndProc(Message);
      break;
  }
}

// Only the lamp and the caption have disabled colours, so the bevel need not be drawn again.
void TLedCheck::EnabledChanged() {
  DrawLed(Checked());
  DrawText(Checked());
}

// Sets lamp centre, FLedRect and FTextRect from the inner rectangle; FCaptPos names the side the
// caption is on. For an inner rectangle of 0,0,113,17, FLedSize 6 and orRight, the lamp centre is
// at x 8, the caption starts at x 16, and a control height of 17 gives a centre y of 8. The canvas
// must already hold the control's font, as the text height is taken from it.
void TLedCheck::PlaceLedAndCaption() {
  const int s = FLedSize;
  FTextRect = FInnerRect;
  InflateRect(FTextRect, -2, -2);
  // Font heights may be negative, hence the absolute value. The product is formed before the
  // division to keep the fraction: 11 gives 132 / 10 = 13, plus 1 is 14, or 16 with a frame.
  int th = (std::abs(Canvas()->Font()->Height()) * 12) / 10 + 1;
  if (FCaptFrame || FCaptAutoFrm) th += 2;
  switch (FCaptPos) {
    case orTop:
      FLedX = Width() / 2;
      FLedY = FInnerRect.Bottom - s - 2;
      // Bottom has to be moved first: Height() on the next line then measures the room left above
      // the lamp, and the caption is cut to that.
      FTextRect.Bottom = FLedY - s - 2;
      FTextRect.Top = FTextRect.Bottom - std::min(th, FTextRect.Height());
      break;
    case orBottom:
      FLedX = Width() / 2;
      FLedY = FInnerRect.Top + s + 2;
      // Here Top is moved first, for the same reason as Bottom in the case above.
      FTextRect.Top = FLedY + s + 2;
      FTextRect.Bottom = FTextRect.Top + std::min(th, FTextRect.Height());
      break;
    case orLeft:
    case orRight:
      FLedY = Height() / 2;
      if (FCaptPos == orLeft) {
        FLedX = FInnerRect.Right - s - 2;
        FTextRect.Right = FLedX - s - 2;
      } else {
        FLedX = FInnerRect.Left + s + 2;
        FTextRect.Left = FLedX + s + 2;
      }
      // A caption lower than the available room is centred on the lamp; a higher one keeps the
      // full inner height. With FLedY 8 and th 10 the box runs from 3 to 13.
      if (th < FTextRect.Height()) {
        FTextRect.Top = FLedY - th / 2;
        FTextRect.Bottom = FLedY + th / 2;
      }
      break;
  }
  FLedRect = TRect(FLedX - s, FLedY - s, FLedX + s, FLedY + s);
}

// Must follow PlaceLedAndCaption and come before DrawLedBody, since for a circle it also reduces
// FLedR to the radius left for the lamp. With bvNone the ring is still drawn, but both halves take
// the background colour. A bevel value other than bvNone and bvRaised is drawn as lowered.
void TLedCheck::DrawLedBevel() {
  TCanvas* c = Canvas();
  TColor c1 = FColBgnd, c2 = FColBgnd;
  if (FLedBevel == bvRaised) {
    c1 = clBtnHighlight;
    c2 = clBtnShadow;
  } else if (FLedBevel != bvNone) {
    c1 = clBtnShadow;
    c2 = clBtnHighlight;
  }
  PrepareCopyPen(c, clBtnFace);
  c->Brush()->SetColor(clBtnFace);
  const int w = LedBevelWidth(FLedSize);
  if (FLedShape == ledCircle) {
    c->Ellipse(FLedRect);
    // The ring runs one pixel inside the lamp size, and its width is then taken off the radius so
    // that the lamp does not cover it. With FLedSize 8 and a bevel width of 2, the ring has radius
    // 7 and the lamp 5.
    FLedR = FLedSize - 1;
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetWidth(w);
    // Both arcs use the same box and swap their end points, so each draws the half the other
    // leaves out.
    const int x1 = FLedX - FLedR, y1 = FLedY - FLedR, x2 = FLedX + FLedR, y2 = FLedY + FLedR;
    c->Pen()->SetColor(c1);
    c->Arc(x1, y1, x2, y2, x2, y1, x1, y2);  // the upper-left half
    c->Pen()->SetColor(c2);
    c->Arc(x1, y1, x2, y2, x1, y2, x2, y1);  // the lower-right half
    c->Pen()->SetWidth(1);
    FLedR -= w;
  } else {
    // A third of the bevel width goes to an extra rim in the face colour. A width of 3 gives
    // frames of 1, 2 and 1; a width of 2 gives 1 and 2, as t is then 0 and the last frame is
    // dropped.
    const int t = w / 3;
    Frame3D(c, FLedRect, clBtnFace, clBtnFace, 1);
    Frame3D(c, FLedRect, c1, c2, w - t);
    if (t > 0) Frame3D(c, FLedRect, clBtnFace, clBtnFace, t);
  }
}

void TLedCheck::Paint() {
  FLedR = FLedSize;
  TRahmen::Paint();
  // DrawLed and DrawText do nothing until this is set, so it must come before them. The font comes
  // next because the layout measures it, and OnRepaint runs last so that a handler draws on top of
  // the finished key.
  FPainted = true;
  Canvas()->SetFont(Font());
  PlaceLedAndCaption();
  DrawLedBevel();
  DrawLed(Checked());
  DrawText(Checked());
  SetState(Checked());
  if (OnRepaint) OnRepaint(this);
}

// On is the look to show, not the state of the key: blinking passes the phase, and a press passes
// the opposite of Checked(). The group notice therefore goes by Checked(). The disabled colour
// takes precedence over On.
void TLedCheck::DrawLed(bool On) {
  if (!FPainted) return;
  DrawLedBody(!Enabled() ? kDisabledLampColor : On ? FLedCol : DimColor(FLedCol));
  UpdateExclusive(this, FGroupIndex, FCheckMode == lcRadioBtn && Checked());
}

void TLedCheck::DrawText(bool On) {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  // Without a second caption a checked key keeps the first text and also the first colour.
  const bool second = On && !FCaption1.empty();
  const std::string& text = second ? FCaption1 : FCaption;
  c->Font()->SetColor(!Enabled() ? kDisabledCaptionColor : second ? FCaptionCol1 : FCaptionCol);
  const bool framed = FCaptFrame || (FCaptAutoFrm && Checked());
  // An unframed box gets its outline in the background colour, which wipes a frame left by an
  // earlier draw.
  PrepareCopyPen(c, framed ? FCaptFrmCol : FColBgnd);
  c->Brush()->SetColor(FColBgnd);
  c->Rectangle(FTextRect);
  TRect r = FTextRect;
  InflateRect(r, -1, -1);
  const int y = r.Top - 2;
  const int w = c->TextWidth(text);
  // Centred unless the caption stands beside the lamp: a box from 10 with width 100 and a text of
  // 40 gives 10 + 50 - 20 = 40. A text wider than the box starts left of it and is clipped at both
  // ends.
  int x = r.Left + r.Width() / 2 - w / 2;
  if (FCaptPos == orRight) x = r.Left + 1;
  if (FCaptPos == orLeft) x = r.Right - w - 1;
  c->TextRect(r, x, y, text);
}

void TLedCheck::BlinkTick() {
  // An unchecked key stays dark. BlinkHigh is shared, so blinking keys change together.
  if (FPainted && Checked() && FLedBlink) DrawLed(BlinkHigh);
}

void TLedCheck::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // A radio key that is already checked cannot be unchecked by clicking it; another member of its
  // group has to be pressed. Without an owner the count is 0 and the press goes through.
  if (FGroupIndex != 0 && Parent() && FCheckMode == lcRadioBtn && Checked() &&
      (Owner() ? CountGroupOwnedBy<TLedCheck>(Owner(), FGroupIndex) : 0) > 0) {
    FPressIgnored = true;  // the release is silent too
    return;
  }
  if (FCheckMode != lcNone) {
    // Shows the coming state before the base class has handled the press. MouseUp draws again from
    // Checked(), which corrects the look if the state did not change after all.
    DrawLed(!Checked());
    DrawText(!Checked());
  }
  TLedKey::MouseDown(Button, Shift, X, Y);
  UpdateExclusive(this, FGroupIndex, FCheckMode == lcRadioBtn && Checked());
}

void TLedCheck::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The flag covers one press and is cleared by its release; without it the base class would get a
  // release whose press it never saw.
  if (FPressIgnored) {
    FPressIgnored = false;
    return;
  }
  TLedKey::MouseUp(Button, Shift, X, Y);
  if (FCheckMode == lcNone) return;
  DrawLed(Checked());
  DrawText(Checked());
}

// ---- TLedButton -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TLedButton) {
  p.Enum("Align", &TLedButton::Align, &TLedButton::SetAlign);
  p.Font("Font", &TLedButton::Font);
  p.Bool("FontAutom", &TLedButton::FontAutom, &TLedButton::SetFontAutom);
  p.Enum("ButtonStyle", &TLedButton::ButtonStyle, &TLedButton::SetButtonStyle);
  p.Event("onClick", &TLedButton::onClick);
  p.Event("OnDown", &TLedButton::OnDown);
  p.Event("OnUp", &TLedButton::OnUp);
  p.Color("ColBtnBord", &TLedButton::ColBtnBord, &TLedButton::SetColBtnBord);
  p.Bool("ParentFont", &TLedButton::ParentFont, &TLedButton::SetParentFont);
  p.Bool("AllowAllUp", &TLedButton::AllowAllUp, &TLedButton::SetAllowAllUp);
  p.Int("GroupIndex", &TLedButton::GroupIndex, &TLedButton::SetGroupIndex);
  p.Color("ColLed", &TLedButton::ColLed, &TLedButton::SetColLed);
  p.Bool("LedOn", &TLedButton::LedOn, &TLedButton::SetLedOn);
  p.Bool("LedBlink", &TLedButton::LedBlink, &TLedButton::SetLedBlink);
  p.Enum("LedShape", &TLedButton::LedShape, &TLedButton::SetLedShape);
  p.Bool("LedFlash", &TLedButton::LedFlash, &TLedButton::SetLedFlash);
  p.Int("LedFlashTime", &TLedButton::LedFlashTime, &TLedButton::SetLedFlashTime);
  p.Enum("CaptType", &TLedButton::CaptType, &TLedButton::SetCaptType);
  p.ShortString("Caption", &TLedButton::Caption, &TLedButton::SetCaption, 32, std::nullopt);
  p.ShortString("Caption1", &TLedButton::Caption1, &TLedButton::SetCaption1, 32, std::nullopt);
  p.Color("ColCaption", &TLedButton::ColCaption, &TLedButton::SetColCaption);
  p.Color("ColCaption1", &TLedButton::ColCaption1, &TLedButton::SetColCaption1);
  p.Enum("CaptBevel", &TLedButton::CaptBevel, &TLedButton::SetCaptBevel);
  p.Bool("Down", &TLedButton::Down, &TLedButton::SetDown);
}

TLedButton::TLedButton(TComponent* AOwner) : TLedKey(AOwner) {
  SetBounds(Left(), Top(), 30, 30);
  SetButtonStyle(tsPushPull);
  // Caption position and automatic font size depend on the font and are worked out in Paint, so a
  // full repaint is needed.
  Font()->OnChange = [this](TObject*) { Invalidate(); };
}

void TLedButton::SetColLed(TColor V) {
  FColLed = V;
  SwitchLed(FLedOn);
}

void TLedButton::SetLedOn(bool V) {
  if (V == FLedOn) return;
  FLedOn = V;
  SwitchLed(V);
}

void TLedButton::SetLedBlink(bool V) {
  if (V == FLedBlink) return;
  FLedBlink = V;
  // Switching blinking on lights a dark lamp at once instead of waiting for the tick; switching it
  // off goes back to FLedOn.
  SwitchLed(FLedOn ? true : V);
}

void TLedButton::SetColCaption(TColor V) {
  if (V == FColCaption) return;
  FColCaption = V;
  // With ctLed the text colour comes from FColLed, so there is nothing to redraw for this colour.
  if (FCaptType == ctBevel) DispString();
}

void TLedButton::SetColCaption1(TColor V) {
  if (V == FColCaption1) return;
  FColCaption1 = V;
  if (FCaptType == ctBevel) DispString();
}

void TLedButton::SetCaptBevel(TBevelCut V) {
  if (V == FCaptBevel) return;
  FCaptBevel = V;
  if (FCaptType == ctBevel) Invalidate();
}

void TLedButton::SetDown(bool V) {
  if (V == Down()) return;
  SetState(V);
  // The shown caption may change with the state, so the text is redrawn after SetState.
  DispString();
  if (V && Down()) UpdateExclusive(this, FGroupIndex, true);
}

void TLedButton::WndProc(TMessage& Message) {
  if (Message.Msg == CM_BUTTONPRESSED) {
    // SetDown sends a notice for a key going down only, so this release does not set off another
    // round.
    if (GroupReleaseWanted(Message, this, FGroupIndex)) SetDown(false);
    return;
  }
  TLedKey::WndProc(Message);
}

void TLedButton::Paint() {
  TRahmen::Paint();
  FPainted = true;
  FLedX = Width() / 2;
  FLedY = Height() / 2;
  const int side = Width() > Height() ? FInnerRect.Height() : FInnerRect.Width();
  // Based on the shorter inner side, with the rest as margin: a side of 26 gives 12.48, rounded to
  // a radius of 12, and a margin of 2.
  FLedR = static_cast<int>(Round(kLedButtonRadiusRatio * side));
  const int m = side - 2 * FLedR;
  FLedRect = FInnerRect;
  InflateRect(FLedRect, -m, -m);
  if (FCaptType == ctBevel) {
    FCaptRect = FLedRect;
    // The caption strip takes a third of the key's width but does not reach above the middle. For
    // a 30 by 30 key with FLedRect from 4 to 26, Top is max(16, 15) = 16, the lamp then ends at
    // 14, and its radius becomes 5 with its centre at y 9.
    FCaptRect.Top = std::max(FLedRect.Bottom - Width() / 3, Height() / 2);
    FLedRect.Bottom = FCaptRect.Top - m;
    FLedR = (FLedRect.Width() > FLedRect.Height() ? FLedRect.Height() : FLedRect.Width()) / 2;
    FLedY = FLedRect.Top + FLedRect.Height() / 2;
  }
  TCanvas* c = Canvas();
  c->SetFont(Font());
  PrepareCopyPen(c, clBtnShadow);
  c->Brush()->SetColor(DimColor(FColLed));
  if (FLedShape == ledRectangle) {
    c->Rectangle(FLedRect);
    // The shadow outline has just been drawn; one pixel less keeps the lamp that SwitchLed draws
    // from covering it.
    InflateRect(FLedRect, -1, -1);
  } else {
    c->Ellipse(FLedX - FLedR, FLedY - FLedR, FLedX + FLedR, FLedY + FLedR);
    --FLedR;
  }
  if (FCaptType == ctBevel) {
    if (FCaptBevel != bvNone) {
      if (FCaptBevel == bvRaised)
        Frame3D(c, FCaptRect, clBtnHighlight, clBtnShadow, 1);
      else
        Frame3D(c, FCaptRect, clBtnShadow, clBtnHighlight, 1);
      InflateRect(FCaptRect, -1, -1);
    }
    if (FFontAutom && !FCaption.str().empty()) FontAutoSize(c, FCaptRect, FCaption);
    DispString();
  } else if (FCaptType == ctLed && FFontAutom) {
    if (FLedShape == ledCircle) {
      // A circle is not drawn from FLedRect, so shrinking it by a tenth moves only the caption box
      // away from the curved edge: a width of 22 gives 2 on each side.
      const int d = FLedRect.Width() / 10;
      InflateRect(FLedRect, -d, -d);
    }
    if (!FCaption.str().empty()) FontAutoSize(c, FLedRect, FCaption);
    DispString();
  }
  SetState(Down());
  SwitchLed(FLedOn);
  if (OnRepaint) OnRepaint(this);
}

// Returns a reference to a member, so it must not be kept across a change of the captions.
const std::string& TLedButton::ShownCaption() const {
  return Down() && !FCaption1.str().empty() ? FCaption1.str() : FCaption.str();
}

// On is the phase to show and may differ from FLedOn while blinking. On an enabled key the text
// takes the colour the lamp does not have, bright on dim or dim on bright, so it stays readable in
// both phases.
void TLedButton::SwitchLed(bool On) {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  TColor fill, text;
  if (!Enabled()) {
    fill = kDisabledLampColor;
    text = DimColor(FColLed);
  } else if (On) {
    fill = FColLed;
    text = DimColor(FColLed);
  } else {
    fill = DimColor(FColLed);
    text = FColLed;
  }
  DrawLedBody(fill);
  if (FCaptType != ctLed) return;
  c->Font()->SetColor(text);
  // With a solid brush the text would paint a box over the lamp; the solid style is put back
  // afterwards for later drawing.
  c->Brush()->SetStyle(bsClear);
  const std::string& caption = ShownCaption();
  const int x = FLedRect.Left + (FLedRect.Width() - c->TextWidth(caption)) / 2;
  // A third of the spare height, less one, puts the text above the middle: a box of 22 and a font
  // of 10 give 12 / 3 - 1 = 3.
  const int y = FLedRect.Top + (FLedRect.Height() - std::abs(c->Font()->Height())) / 3 - 1;
  c->TextRect(FLedRect, x, y, caption);
  c->Brush()->SetStyle(bsSolid);
}

void TLedButton::DispString() {
  if (!FPainted || FCaptType == ctNone) return;
  if (FCaptType == ctLed) {
    // With ctLed the caption lies on the lamp, so both are drawn together.
    SwitchLed(FLedOn);
    return;
  }
  TCanvas* c = Canvas();
  const bool second = Down() && !FCaption1.str().empty();
  const std::string& text = ShownCaption();
  c->Font()->SetColor(!Enabled() ? kDisabledCaptionColor : second ? FColCaption1 : FColCaption);
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColBgnd);
  // Cleared before the test for an empty text, so that an old caption disappears when the new one
  // is empty.
  c->FillRect(FCaptRect);
  if (text.empty()) return;
  c->Brush()->SetStyle(bsClear);
  const int x = FCaptRect.Left + (FCaptRect.Width() - c->TextWidth(text)) / 2;
  const int y = FCaptRect.Top + (FCaptRect.Height() - std::abs(c->Font()->Height())) / 2;
  c->TextRect(FCaptRect, x, y, text);
  c->Brush()->SetStyle(bsSolid);
}

void TLedButton::BlinkTick() {
  // A lamp that is off lights in the high phase, one that is on goes dark in it, so both blink, in
  // opposite phase.
  if (FPainted && FLedBlink) SwitchLed(BlinkHigh != FLedOn);
}

void TLedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // A guarded press returns before the base class sees it, so neither the caption nor the group
  // changes.
  if (GroupPressGuarded(this, FAllowAllUp)) return;
  TLedKey::MouseDown(Button, Shift, X, Y);
  DispString();
  UpdateExclusive(this, FGroupIndex, Down());
}

void TLedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TLedKey::MouseUp(Button, Shift, X, Y);
  DispString();
}

}  // namespace korvan
