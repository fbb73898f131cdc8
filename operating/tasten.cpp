// TBevel3D: writers, the caption box, the blink on the shared tick, group membership and the
// mouse handling on top of the frame base's button behaviour.
#include "operating/tasten.h"

#include <algorithm>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {
constexpr double kCaptionMarginRatio = 0.04;
// Separates the lines within a wrapped caption; DrawText cuts the text at this character.
constexpr char kLineBreak = '\r';
}  // namespace

KORVAN_PUBLISHED(TBevel3D) {
  p.String("Caption", &TBevel3D::Caption, &TBevel3D::SetCaption, std::nullopt);
  p.String("Caption1", &TBevel3D::Caption1, &TBevel3D::SetCaption1, std::nullopt);
  p.Color("ColCaption", &TBevel3D::ColCaption, &TBevel3D::SetColCaption);
  p.Color("ColCaption1", &TBevel3D::ColCaption1, &TBevel3D::SetColCaption1);
  p.Color("ColCaptBack", &TBevel3D::ColCaptBack, &TBevel3D::SetColCaptBack);
  p.Bool("CaptEnable", &TBevel3D::CaptEnable, &TBevel3D::SetCaptEnable);
  p.Enum("CaptBevel", &TBevel3D::CaptBevel, &TBevel3D::SetCaptBevel);
  p.Enum("TextAdjust", &TBevel3D::TextAdjust, &TBevel3D::SetTextAdjust);
  p.Bool("Down", &TBevel3D::Down, &TBevel3D::SetDown);
  p.Bool("WordWrap", &TBevel3D::WordWrap, &TBevel3D::SetWordWrap);
  p.Bool("AllowAllUp", &TBevel3D::AllowAllUp, &TBevel3D::SetAllowAllUp);
  p.Bool("CaptBlink", &TBevel3D::CaptBlink, &TBevel3D::SetCaptBlink);
  p.Int("GroupIndex", &TBevel3D::GroupIndex, &TBevel3D::SetGroupIndex);
  p.Color("ColBtnBord", &TBevel3D::ColBtnBord, &TBevel3D::SetColBtnBord);
  p.Event("OnDown", &TBevel3D::OnDown);
  p.Event("OnUp", &TBevel3D::OnUp);
  p.Event("onClick", &TBevel3D::onClick);
  p.Enum("ButtonStyle", &TBevel3D::ButtonStyle, &TBevel3D::SetButtonStyle);
  p.Bool("FontAutom", &TBevel3D::FontAutom, &TBevel3D::SetFontAutom);
  p.Bool("Framed", &TBevel3D::Framed, &TBevel3D::SetFramed);
  p.Font("Font", &TBevel3D::Font);
  p.Bool("ParentColor", &TBevel3D::ParentColor, &TBevel3D::SetParentColor);
  p.Bool("ParentFont", &TBevel3D::ParentFont, &TBevel3D::SetParentFont);
}

TBevel3D::TBevel3D(TComponent* AOwner) : TRahmen(AOwner) {
  // The callback holds this object, so the id is kept for the destructor to take the blinker off
  // the tick again.
  FBlinkId = AddBlinker([this](TObject* s) { TimerExpired(s); });
  Font()->SetColor(clWhite);
}

TBevel3D::~TBevel3D() { RemoveTimer(FBlinkId); }

// For values that Paint has to work in afresh, such as the caption box, its bevel or the automatic
// font size. Writing an equal value causes no repaint.
template <class V>
void TBevel3D::Store(V& Field, const V& Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

// Refills only the caption box left by the last paint. Before the first paint, or with CaptEnable
// off, the value is just stored, because DrawText returns at once.
template <class V>
void TBevel3D::StoreAndDrawText(V& Field, const V& Value) {
  if (Field == Value) return;
  Field = Value;
  DrawText(true);
}

// ---- Writers ----------------------------------------------------------------------------------

void TBevel3D::SetCaption(const std::string& V) { Store(FCaption, V); }
void TBevel3D::SetCaption1(const std::string& V) { Store(FCaption1, V); }
void TBevel3D::SetColCaption(TColor V) { StoreAndDrawText(FColCaption, V); }
void TBevel3D::SetColCaption1(TColor V) { StoreAndDrawText(FColCaption1, V); }
void TBevel3D::SetColCaptBack(TColor V) { StoreAndDrawText(FColCaptBack, V); }
void TBevel3D::SetCaptEnable(bool V) { Store(FCaptEnable, V); }
void TBevel3D::SetCaptBevel(TBevelCut V) { Store(FCaptBevel, V); }
void TBevel3D::SetTextAdjust(TTextStyle V) { Store(FTextAdjust, V); }
// The redraw matters when blinking is switched off in the dark phase: no further tick would bring
// the caption back.
void TBevel3D::SetCaptBlink(bool V) { StoreAndDrawText(FCaptBlink, V); }

void TBevel3D::SetWordWrap(bool V) {
  if (V == FWordWrap) return;
  FWordWrap = V;
  // Paint drops word wrap while FontAutom is on, so the new setting would not survive the next
  // paint without this.
  if (V) SetFontAutom(false);
  Invalidate();
}

// Out-of-range values are pulled to the nearest end: 300 becomes 255 and -5 becomes 0, which means
// no group. Changing the index sends no notice.
void TBevel3D::SetGroupIndex(int V) { FGroupIndex = std::clamp(V, 0, kMaxGroupIndex); }

void TBevel3D::SetDown(bool V) {
  if (V == Down()) return;
  SetState(V);
  DrawText(true);
  // Only a write that brought the button down is news to the group. A member that cannot
  // come up (no push-pull style, but down from a form file) would otherwise answer every
  // notice with one of its own, and two of them would do so without end.
  if (V && Down()) UpdateExclusive(this, FGroupIndex, true);
}

// ---- Painting ---------------------------------------------------------------------------------

void TBevel3D::Paint() {
  TRahmen::Paint();
  // FontAutom can be switched on after WordWrap, leaving both set; the automatic size then wins.
  if (FWordWrap && FFontAutom) FWordWrap = false;
  // Must precede the DrawText call below, which draws nothing until this is set.
  FPainted = true;
  TCanvas* c = Canvas();
  c->SetFont(Font());
  const int side = Width() > Height() ? FInnerRect.Height() : FInnerRect.Width();
  // Four percent of the inner area's extent along the control's shorter side: in a wide button
  // with an inner height of 50 the margin is 2 pixels.
  const int margin = static_cast<int>(Round(kCaptionMarginRatio * side));
  FCaptRect = FInnerRect;
  if (FColCaptBack != clBtnFace) InflateRect(FCaptRect, -margin, -margin);
  if (FCaptEnable) {
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetWidth(1);
    if (FCaptBevel != bvNone) {
      if (FCaptBevel == bvRaised)
        Frame3D(c, FCaptRect, clBtnHighlight, clBtnShadow, 1);
      else
        Frame3D(c, FCaptRect, clBtnShadow, clBtnHighlight, 1);
      // Keeps the bevel just drawn out of the box, since DrawText fills all of FCaptRect on each
      // blink and state change.
      InflateRect(FCaptRect, -1, -1);
    }
    // The size is fitted to Caption alone, even while Caption1 is the text shown.
    if (FFontAutom && !FCaption.empty()) FontAutoSize(c, FCaptRect, FCaption);
    DrawText(true);
  }
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

const std::string& TBevel3D::ShownText() const {
  return Down() && !FCaption1.empty() ? FCaption1 : FCaption;
}

// Uses the same test as ShownText, so text and colour change together: with an empty Caption1 a
// pressed button keeps Caption and ColCaption.
TColor TBevel3D::ShownColor() const {
  return Down() && !FCaption1.empty() ? FColCaption1 : FColCaption;
}

void TBevel3D::DrawText(bool Show) {
  if (!FCaptEnable || !FPainted) return;
  TCanvas* c = Canvas();
  // A copy, because the loop below eats the text line by line.
  std::string text = ShownText();
  c->Font()->SetColor(ShownColor());
  c->Brush()->SetColor(FColCaptBack);
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(FCaptRect);
  if (!Show) return;
  if (!FWordWrap) {
    DrawLine(FCaptRect, text);
    return;
  }
  const int n = DoWordWrap(c, FCaptRect.Width(), text);
  if (n <= 1) {
    DrawLine(FCaptRect, text);
    return;
  }
  // n is at least 2 here. The division rounds down: a box 50 high with 3 lines gives bands of 16
  // and leaves 2 pixels free at the bottom.
  const int lh = FCaptRect.Height() / n;
  for (int i = 0; i < n; ++i) {
    TRect band = FCaptRect;
    band.Top += lh * i;
    band.Bottom = band.Top + lh;
    const std::size_t cut = text.find(kLineBreak);
    const std::string line = text.substr(0, cut);
    // The last line has no break after it. Without the npos case, cut + 1 would wrap to 0, nothing
    // would be erased and the line would stay in the text.
    text.erase(0, cut == std::string::npos ? std::string::npos : cut + 1);
    DrawLine(band, line);
  }
}

void TBevel3D::DrawLine(const TRect& R, const std::string& Line) {
  TCanvas* c = Canvas();
  // Lifts the text by two thirds of the font height from the middle of the band; abs is needed as
  // font heights may be negative. With Top 0, height 30 and font height -12, y is 15 - 8 = 7.
  const int y = R.Top + R.Height() / 2 - (2 * std::abs(c->Font()->Height())) / 3;
  int x;
  switch (FTextAdjust) {
    case ttLeft:
      x = R.Left + 1;
      break;
    case ttRight:
      x = R.Right - c->TextWidth(Line) - 1;
      break;
    default:
      x = R.Left + R.Width() / 2 - c->TextWidth(Line) / 2;
      break;
  }
  c->TextRect(R, x, y, Line);
}

// ---- Messages, blink and groups ---------------------------------------------------------------

void TBevel3D::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_BUTTONPRESSED:
      CMButtonPressed(Message);
      break;
    case WM_USER:
      WMDrawValue(Message);
      break;
    default:
      TRahmen::WndProc(Message);
      break;
  }
}

// The release sends no notice of its own, as SetDown tells the group only about going down, so the
// exchange ends here. The message gets no answer, which lets the broadcast reach the remaining
// members.
void TBevel3D::CMButtonPressed(TMessage& Message) {
  if (GroupReleaseWanted(Message, this, FGroupIndex)) SetDown(false);
}

// WParam 0 leaves the box blank, any other value writes the caption. With no text to show, the box
// is left as it is.
void TBevel3D::WMDrawValue(TMessage& Message) {
  if (!ShownText().empty()) DrawText(Message.WParam != 0);
}

void TBevel3D::TimerExpired(TObject*) {
  if (FPainted && FCaptBlink) Perform(WM_USER, BlinkHigh ? 1 : 0, 0);
}

void TBevel3D::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Checked before the frame base sees the press, which could otherwise bring the down key up and
  // leave its group with none down.
  if (GroupPressGuarded(this, FAllowAllUp)) return;
  TRahmen::MouseDown(Button, Shift, X, Y);
  DrawText(true);
  // Down() is read after the base has handled the press, so the group hears of the new state; if
  // the button is up, nothing is sent.
  UpdateExclusive(this, FGroupIndex, Down());
}

void TBevel3D::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseUp(Button, Shift, X, Y);
  // The release may have changed the state, and with it which caption and colour apply.
  DrawText(true);
}

// Runs during static initialisation through kRegistered, so whatever it calls must not rely on
// dynamically initialised globals of other source files being ready.
void RegisterTasten() {
  RegisterClasses<TBevel3D, TLedCheck, TLedButton, TArrowBtn, TPictButton, TSlideButton, TMultiBmp>();
  RegisterTastenSpin();
  RegisterTastenBoxLine();
  RegisterTastenNC();
}

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterTasten(), true);

}  // namespace korvan
