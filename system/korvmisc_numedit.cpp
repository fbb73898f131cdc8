// TNumEdit: writers, layout, the LED, overwrite editing and the checks on accepting and leaving.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "system/korvmisc.h"

namespace korvan {

namespace {
constexpr int kWidth = 80;
constexpr int kHeight = 30;
constexpr double kTextInsetRatio = 0.04;
constexpr double kFontFitRatio = 1.1;
constexpr int kMaxPrecision = 15;
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 1000;

// Filters single characters only, so "1-E" can be typed; whether the text is a number is decided
// by TryStrToFloat in DoChange and DoExit.
bool IsNumberChar(char C) {
  return C == FormatSettings().DecimalSeparator || C == '-' || C == '.' || (C >= '0' && C <= '9') ||
         C == 'E' || C == 'e';
}

// Steps the font size by one until the text rectangle's height fits 1.1 font heights.
void FitFontToHeight(TFont* Font, int Height) {
  // Measured again after each step. A rectangle 21 high leaves a font of height 20 alone, since 21
  // is neither below 20 nor above 22. The size limits end the loops when no size fits, as with a
  // rectangle of height 0.
  auto fit = [Font] { return static_cast<int>(Round(std::abs(Font->Height()) * kFontFitRatio)); };
  if (Height < std::abs(Font->Height())) {
    while (Height < fit() && Font->Size() > kMinFontSize) Font->SetSize(Font->Size() - 1);
  } else {
    while (Height > fit() && Font->Size() < kMaxFontSize) Font->SetSize(Font->Size() + 1);
  }
}
}  // namespace

// ---- What the text fields share ----------------------------------------------------------------

TRect InsetTextRect(const TRect& Inner, int ControlWidth, int ControlHeight, TColor TextBack) {
  // A field in the button face colour keeps the whole inner rectangle. Otherwise each edge moves
  // in by 4% of the height in a wide control, or of the width in one that is not wider than high:
  // an inner height of 50 gives 2 pixels.
  TRect r = Inner;
  if (TextBack == clBtnFace) return r;
  const int side = ControlWidth > ControlHeight ? r.Height() : r.Width();
  const int inset = static_cast<int>(Round(kTextInsetRatio * side));
  InflateRect(r, -inset, -inset);
  return r;
}

// A highlight edge would not show on white, so a white field takes a darker pair of colours.
// ColorToRGB lets a system colour that resolves to white count as white. Frame3D shrinks R, so the
// caller gets back the area inside the bevel.
void DrawTextBevel(TCanvas* Canvas, TRect& R, TBevelCut Bevel, TColor TextBack) {
  if (Bevel == bvNone) return;
  const bool white = ColorToRGB(TextBack) == ColorToRGB(clWhite);
  TColor topLeft, bottomRight;
  if (Bevel == bvRaised) {
    topLeft = white ? clBtnShadow : clBtnHighlight;
    bottomRight = white ? clBlack : clBtnShadow;
  } else {
    topLeft = white ? clBlack : clBtnShadow;
    bottomRight = white ? clBtnShadow : clBtnHighlight;
  }
  Canvas->Pen()->SetMode(pmCopy);
  Frame3D(Canvas, R, topLeft, bottomRight, 1);
}

// ---- TNumEdit ---------------------------------------------------------------------------------

KORVAN_PUBLISHED(TNumEdit) {
  p.String("ValueText", &TNumEdit::ValueText, &TNumEdit::SetValueText, std::nullopt);
  p.Int("ValueInt", &TNumEdit::ValueInt, &TNumEdit::SetValueInt);
  p.Float("ValueFloat", &TNumEdit::ValueFloat, &TNumEdit::SetValueFloat);
  p.Int("Digits", &TNumEdit::Digits, &TNumEdit::SetDigits);
  p.Int("Precision", &TNumEdit::Precision, &TNumEdit::SetPrecision);
  p.Float("ValueMin", &TNumEdit::ValueMin, &TNumEdit::SetValueMin);
  p.Float("ValueMax", &TNumEdit::ValueMax, &TNumEdit::SetValueMax);
  p.String("UnitText", &TNumEdit::UnitText, &TNumEdit::SetUnitText, std::nullopt);
  p.Bool("ReadOnly", &TNumEdit::ReadOnly, &TNumEdit::SetReadOnly);
  p.Bool("ErrorExit", &TNumEdit::ErrorExit, &TNumEdit::SetErrorExit);
  p.Bool("ErrorShow", &TNumEdit::ErrorShow, &TNumEdit::SetErrorShow);
  p.Bool("LedOn", &TNumEdit::LedOn, &TNumEdit::SetLedOn);
  p.Bool("LedEnable", &TNumEdit::LedEnable, &TNumEdit::SetLedEnable);
  p.Bool("LedBlink", &TNumEdit::LedBlink, &TNumEdit::SetLedBlink);
  p.Color("LedCol", &TNumEdit::LedCol, &TNumEdit::SetLedCol);
  p.Bool("DispInvert", &TNumEdit::DispInvert, &TNumEdit::SetDispInvert);
  p.Color("ColTxtBack", &TNumEdit::ColTxtBack, &TNumEdit::SetColTxtBack);
  p.Enum("TextBevel", &TNumEdit::TextBevel, &TNumEdit::SetTextBevel);
  p.Bool("FontAutom", &TNumEdit::FontAutom, &TNumEdit::SetFontAutom);
  p.Event("OnChange", &TNumEdit::OnChange);
  p.Event("onDblClick", &TNumEdit::OnDblClick);
  p.Event("OnEnter", &TNumEdit::OnEnter);
  p.Event("OnExit", &TNumEdit::OnExit);
  p.Font("Font", &TNumEdit::Font);
  p.Bool("TabStop", &TNumEdit::TabStop, &TNumEdit::SetTabStop);
  p.Int("TabOrder", &TNumEdit::TabOrder, &TNumEdit::SetTabOrder);
}

TNumEdit::TNumEdit(TComponent* AOwner) : TRahmen(AOwner) {
  SetBounds(Left(), Top(), kWidth, kHeight);
  SetTabStop(true);
  Font()->SetColor(clBlack);
  FBlinkId = AddBlinker([this](TObject* s) { BlinkTick(s); });
}

// The blink callback holds a bare this, so it must be taken off before the object goes; a later
// tick would reach a destroyed control.
TNumEdit::~TNumEdit() { RemoveTimer(FBlinkId); }

bool TNumEdit::Reading() const { return ComponentState().Contains(csReading); }

// ---- Writers ----------------------------------------------------------------------------------

void TNumEdit::SetValueInt(int V) {
  // While the component is being loaded, F is told so along with the limits, and nothing is drawn.
  F.WriteInt(V, Reading(), FValueMin, FValueMax);
  if (!Reading()) DrawValue(true);
}

void TNumEdit::SetValueFloat(double V) {
  F.WriteFloat(V, Reading(), FValueMin, FValueMax);
  if (!Reading()) DrawValue(true);
}

void TNumEdit::SetValueText(const std::string& V) {
  // Text that TextValue cannot turn into a number leaves the value as it was.
  if (auto v = F.TextValue(V)) SetValueFloat(*v);
}

void TNumEdit::SetValueMax(double V) {
  // The limits never cross: in a range of 10..50, a new maximum of 5 becomes 10. This comes before
  // the comparison, so a call that ends at the current limit does nothing.
  if (V < FValueMin) V = FValueMin;
  if (V == FValueMax) return;
  FValueMax = V;
  if (F.HoldBelow(V)) DrawValue(true);
}

void TNumEdit::SetValueMin(double V) {
  // A minimum above the maximum is lowered to it, so to move a range upwards set the maximum
  // first. Going from 0..10 to 20..30 with the minimum first would end at 10..30.
  if (V > FValueMax) V = FValueMax;
  if (V == FValueMin) return;
  FValueMin = V;
  if (F.HoldAbove(V)) DrawValue(true);
}

void TNumEdit::SetDigits(int V) {
  V = std::clamp(V, TNumberField::kMinDigits, TNumberField::kMaxDigits);
  if (V == F.Digits) return;
  F.Digits = V;
  // A full repaint is asked for because Paint also takes F.CharCount anew, which DrawValue does
  // not.
  Invalidate();
}

void TNumEdit::SetPrecision(int V) {
  V = std::clamp(V, 0, kMaxPrecision);
  if (V == F.Precision) return;
  F.Precision = V;
  Invalidate();
}

void TNumEdit::SetUnitText(const std::string& V) { SetAndInvalidate(FUnitText, V); }
void TNumEdit::SetTextBevel(TBevelCut V) { SetAndInvalidate(FTextBevel, V); }
void TNumEdit::SetLedEnable(bool V) { SetAndInvalidate(FLedEnable, V); }

void TNumEdit::SetColTxtBack(TColor V) {
  if (V == FColTxtBack) return;
  FColTxtBack = V;
  DrawValue(true);
}

void TNumEdit::SetDispInvert(bool V) {
  if (V == FDispInvert) return;
  FDispInvert = V;
  // The text is the same as before, so without FForced DrawValue would return at its comparison
  // and the old colours would stay.
  FForced = true;
  DrawValue(true);
  FForced = false;
}

void TNumEdit::SetLedOn(bool V) {
  if (V == FLedOn) return;
  FLedOn = V;
  DrawLed(V);
}

void TNumEdit::SetLedBlink(bool V) {
  if (V == FLedBlink) return;
  FLedBlink = V;
  // Switching blinking on lights the LED at once instead of at the next tick; switching it off
  // returns to the steady LedOn state.
  DrawLed(FLedOn || V);
}

void TNumEdit::SetLedCol(TColor V) {
  FLedCol = V;
  DrawLed(FLedOn);
}

// ---- Painting ---------------------------------------------------------------------------------

void TNumEdit::Paint() {
  TRahmen::Paint();
  if (FReadOnly) SetTabStop(false);
  TCanvas* c = Canvas();
  c->SetFont(Font());
  c->Font()->SetPitch(fpFixed);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  FTextRect = InsetTextRect(FInnerRect, Width(), Height(), FColTxtBack);
  FLedRect = TRect();
  if (FLedEnable) {
    // A text rectangle 21 high gives w = 10 - 1 = 9, and the text then starts max(9 / 5, 2) = 2
    // pixels right of the LED. ledRight is kept because Frame3D shrinks led.
    const int w = FTextRect.Height() * 5 / 10 - 1;
    TRect led(FTextRect.Left, FTextRect.Top, FTextRect.Left + std::max(w, 0), FTextRect.Bottom);
    const int ledRight = led.Right;
    Frame3D(c, led, clBtnShadow, clBtnHighlight, 1);
    FLedRect = led;
    FTextRect.Left = ledRight + std::max(w / 5, 2);
  }
  // The LED and the bevel take their share of FTextRect first; the font is then fitted to what is
  // left, and TextY is taken from the fitted font.
  DrawTextBevel(c, FTextRect, FTextBevel, FColTxtBack);
  if (FFontAutom) FitFontToHeight(c->Font(), FTextRect.Height());
  F.TextY = FTextRect.Top - std::abs(c->Font()->Height()) / 8;
  F.CharCount = F.CountChars();
  // DrawValue and DrawLed return at once until this is set, because their rectangles come from the
  // first Paint.
  FPainted = true;
  FForced = true;
  // A repaint while the user types (the focus change repaints too) keeps the typed text.
  DrawValue(!Focused() || F.EditStart);
  FForced = false;
  DrawLed(FLedOn);
  if (OnRepaint) OnRepaint(this);
}

// With NewFormat the text is rebuilt from the value and replaces what was typed; without it
// F.EditText is drawn as editing left it. A read-only field is formatted in both cases.
// F.ValueText keeps the unpadded text, against which DoChange and DoExit compare the input.
void TNumEdit::DrawValue(bool NewFormat) {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  if (NewFormat || FReadOnly) {
    const std::string text = F.FormatFloat();
    const std::string shown = F.Padded(text);
    if (shown == F.EditText && !FForced) return;
    F.ValueText = text;
    F.EditText = shown;
  }
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  // Inverting overwrites the canvas font's colour. It is put back after the text is drawn, or the
  // next inverted draw would take the background colour for the font colour.
  const TColor fontColor = c->Font()->Color();
  if (FDispInvert) {
    c->Brush()->SetColor(fontColor);
    c->Font()->SetColor(FColTxtBack);
  } else {
    c->Brush()->SetColor(FColTxtBack);
  }
  const std::string line = F.EditText + FUnitText;
  F.TextX = FTextRect.Right - c->TextWidth(line);
  c->FillRect(FTextRect);
  c->TextRect(FTextRect, F.TextX, F.TextY, line);
  c->Font()->SetColor(fontColor);
  if (Focused() && !FReadOnly && !FNoCaret) F.DrawCaret(c, FTextRect);
  // Holds for one draw. DoExit sets it together with FForced, so the comparison above does not end
  // the call before this reset.
  FNoCaret = false;
}

void TNumEdit::DrawLed(bool Lit) {
  if (!FPainted || !FLedEnable) return;
  TCanvas* c = Canvas();
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetStyle(bsSolid);
  TColor fill = Lit ? FLedCol : DimColor(FLedCol);
  // Black has no darker shade to show the unlit state, so a black LED is white when off.
  if (ColorToRGB(FLedCol) == ColorToRGB(clBlack)) fill = Lit ? clBlack : clWhite;
  c->Brush()->SetColor(fill);
  c->Rectangle(FLedRect);
}

void TNumEdit::BlinkTick(TObject*) {
  // LedOn inverts the phase: in the high phase an LED with LedOn set is dark, and one without it
  // is lit.
  if (FPainted && Enabled() && FLedBlink) DrawLed(BlinkHigh != FLedOn);
}

// ---- Editing ----------------------------------------------------------------------------------

void TNumEdit::DoEnter() {
  TRahmen::DoEnter();
  if (FReadOnly) return;
  // The first key handled clears this. While it is set nothing typed can be lost, so Paint may
  // format the text anew.
  F.EditStart = true;
  F.Caret = 1;
  FForced = true;  // the caret shows even when the text stays
  DrawValue(true);
  FForced = false;
}

// The character goes in at the caret before the caret moves on. DrawValue(false) keeps the typed
// text on screen; the value itself waits for DoChange or DoExit.
void TNumEdit::TypeChar(char C) {
  F.WriteChar(C);
  F.EditStart = false;
  F.Advance();
  DrawValue(false);
}

bool TNumEdit::WantsKey(Word Key, TShiftState) const { return Key == VK_RETURN || Key == VK_BACK; }

void TNumEdit::KeyDown(Word& Key, TShiftState Shift) {
  TRahmen::KeyDown(Key, Shift);
  if (FReadOnly || (Key != VK_RETURN && Key != VK_BACK)) return;
  F.EditStart = false;
  if (Key == VK_BACK) {
    F.StepBack();
    DrawValue(false);
  } else {
    DoChange();
  }
  Key = 0;
}

void TNumEdit::KeyPress(char& Key) {
  TRahmen::KeyPress(Key);
  // Enter and Backspace are handled as keys; their characters come after them.
  if (FReadOnly || Key == 0 || Key == '\r' || Key == '\b') return;
  if (IsNumberChar(Key)) {
    TypeChar(Key);
  } else if (Key == ' ') {
    // A space moves the caret on and leaves the character under it as it was.
    F.EditStart = false;
    F.Advance();
    DrawValue(false);
  } else {
    F.EditStart = false;
    NumFieldBeep();
  }
}

void TNumEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseDown(Button, Shift, X, Y);
  if (FReadOnly) return;
  // The click that brings the focus does not place the caret; DoEnter sets it to 1.
  if (!Focused()) {
    if (CanFocus()) SetFocus();
    return;
  }
  // The sets must match exactly, so a click with Ctrl held does neither. A right click accepts the
  // text as Enter does.
  if (Shift == TShiftState{ssLeft}) {
    if (F.MoveCaretTo(Canvas(), X)) DrawValue(false);
  } else if (Shift == TShiftState{ssRight}) {
    DoChange();
  }
}

void TNumEdit::MouseMove(TShiftState Shift, int X, int Y) {
  TRahmen::MouseMove(Shift, X, Y);
  if (!FReadOnly && Shift == TShiftState{ssLeft} && Focused() && F.MoveCaretTo(Canvas(), X)) DrawValue(false);
}

// Accepts the typed text. Unchanged or empty text still raises OnChange and brings the formatted
// value back. In a range of 0..100, typing 150 with ErrorShow set gives a message and the old
// value without OnChange; with ErrorShow off, 150 goes on to SetValueFloat, which passes the
// limits to F.
void TNumEdit::DoChange() {
  if (FReadOnly) return;
  const std::string text = F.TrimEdit();
  if (text == F.ValueText || text.empty()) {
    if (OnChange) OnChange(this);
    DrawValue(true);
    return;
  }
  double x;
  // x holds a number only after a successful parse; a failed one gives Illegal, which returns
  // before x is used.
  const TNumCheck check =
      TryStrToFloat(text, x) ? TNumberField::Check(x, FValueMin, FValueMax) : TNumCheck::Illegal;
  if (check == TNumCheck::Illegal || (check != TNumCheck::Ok && FErrorShow)) {
    NumFieldBeep();
    if (FErrorShow) ShowMessage(NumCheckMessage(check));
    FForced = true;
    DrawValue(true);
    FForced = false;
    return;
  }
  SetValueFloat(x);
  if (OnChange) OnChange(this);
}

// Stricter than DoChange: a number outside the limits is not taken, whatever ErrorShow says. With
// ErrorExit set the old value comes back and the focus may go; otherwise the field asks for the
// focus again, and leave, with the inherited DoExit, is not run.
void TNumEdit::DoExit() {
  if (FReadOnly) return;
  const std::string text = F.TrimEdit();
  auto leave = [this] {
    FNoCaret = true;
    FForced = true;
    DrawValue(true);
    FForced = false;
    TRahmen::DoExit();
  };
  if (text == F.ValueText || text.empty()) {
    leave();
    return;
  }
  double x;
  const TNumCheck check =
      TryStrToFloat(text, x) ? TNumberField::Check(x, FValueMin, FValueMax) : TNumCheck::Illegal;
  if (check != TNumCheck::Ok) {
    if (FErrorShow) ShowMessage(NumCheckMessage(check));
    if (FErrorExit) {
      leave();
    } else {
      NumFieldBeep();
      if (CanFocus()) SetFocus();
    }
    return;
  }
  // Written straight to F and not through SetValueFloat, which would draw before FNoCaret is set.
  // OnChange comes before leave, so a value that the handler sets is the one drawn.
  F.WriteFloat(x, false, FValueMin, FValueMax);
  if (OnChange) OnChange(this);
  leave();
}

}  // namespace korvan
