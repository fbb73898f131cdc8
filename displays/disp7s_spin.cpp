// The thumbwheel switch: stepping by type, the mouse with its auto-repeat, and painting.

#include "displays/disp7s_spin.h"

#include "displays/panel_p.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"
#include "foundation/korvan_timer.h"

namespace korvan {

using namespace panel_detail;

using enum TDispType;

namespace {

// Lets the user step one character up or down with two buttons, within the set of values its
// display type allows. A press goes from MouseDown through NextValue to SetValueChar, which keeps
// FValueChar and FValueInt in step and repaints the digit; Stepped then raises the events. While
// the button is held, FRepeat calls TimerExpired, which takes the same path, and MouseUp ends the
// repeat and reports the change once. Paint also sets the button rectangles that the mouse is
// tested against.
constexpr int kCreateWidth = 52;
constexpr int kCreateHeight = 100;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool Accepts(TDispType Type, char c) {
  switch (Type) {
    case decimal: return c >= '0' && c <= '9';
    case hexa: return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    case sign: return c == ' ' || c == '+' || c == '-';
    case alphanum: return true;
  }
  return false;
}

// Expects '0'..'9' or an upper-case 'A'..'F': '7' gives 7, 'B' gives 11. SetValueChar makes sure
// of this by UpperAscii and Accepts.
int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }
char HexDigit(int v) { return "0123456789ABCDEF"[v]; }

}  // namespace

KORVAN_PUBLISHED(TSpin7Seg) {
  // Stands ahead of the values because its writer resets both of them, and theirs check against
  // the type. Applied in this order, a value for the new type survives.
  p.Enum("DispTyp", &TSpin7Seg::DispTyp, &TSpin7Seg::SetDispTyp, decimal);
  p.Char("ValueChar", &TSpin7Seg::ValueChar, &TSpin7Seg::SetValueChar, '8');
  p.Int("ValueInt", &TSpin7Seg::ValueInt, &TSpin7Seg::SetValueInt, 8);
  p.Int("RepSpeed", &TSpin7Seg::RepSpeed, &TSpin7Seg::SetRepSpeed, 0);
  p.Bool("Limiter", &TSpin7Seg::Limiter, &TSpin7Seg::SetLimiter, false);
  p.Bool("Italic", &TSpin7Seg::Italic, &TSpin7Seg::SetItalic, false);
  p.Enum("Shape", &TSpin7Seg::Shape, &TSpin7Seg::SetShape, smtRoundrect);
  p.Color("ColSegm", &TSpin7Seg::ColSegm, &TSpin7Seg::SetColSegm, 0xFF00);
  p.Color("ColBack", &TSpin7Seg::ColBack, &TSpin7Seg::SetColBack, clBlack);
  p.Event("onChanging", &TSpin7Seg::onChanging);
  p.Event("onChanged", &TSpin7Seg::onChanged);
  p.Event("onWrapCarry", &TSpin7Seg::onWrapCarry);
  p.Event("onWrapBorrow", &TSpin7Seg::onWrapBorrow);
  p.Enum("Align", &TSpin7Seg::Align, &TSpin7Seg::SetAlign, alNone);
}

TSpin7Seg::TSpin7Seg(TComponent* AOwner)
    : TRahmen(AOwner), FRepeat([this](TObject* Sender) { TimerExpired(Sender); }) {
  FColBack = clBlack;
  SetBounds(Left(), Top(), kCreateWidth, kCreateHeight);
}

TSpin7Seg::~TSpin7Seg() = default;

// Setting the present type again keeps the value. A new type starts from its own default, since
// the old character may not be allowed there.
void TSpin7Seg::SetDispTyp(TDispType Value) {
  if (Value == FDispTyp) return;
  FDispTyp = Value;
  // The numeric value of a sign or a character is -1, as the value's range says.
  if (Value == sign) {
    FValueChar = '+';
    FValueInt = -1;
  } else {
    FValueChar = '8';
    FValueInt = Value == alphanum ? -1 : 8;
  }
  Invalidate();
}

// A character the type does not accept is dropped without notice, and the old value stays. In hexa
// 'b' is stored as 'B' with the number 11; alphanum takes any character.
void TSpin7Seg::SetValueChar(char Value) {
  Value = UpperAscii(Value);
  if (!Accepts(FDispTyp, Value) || Value == FValueChar) return;
  FValueChar = Value;
  FValueInt = FDispTyp == decimal || FDispTyp == hexa ? HexValue(Value) : -1;
  DispDigit();
}

void TSpin7Seg::SetValueInt(int Value) {
  // A sign or a character has no number to set, so for those types each call is ignored.
  const bool ok = (FDispTyp == decimal && Value >= 0 && Value <= 9) ||
                  (FDispTyp == hexa && Value >= 0 && Value <= 15);
  if (!ok) return;
  FValueInt = Value;
  const char c = HexDigit(Value);
  if (c == FValueChar) return;
  FValueChar = c;
  DispDigit();
}

void TSpin7Seg::SetItalic(bool Value) {
  if (Value == FItalic) return;
  FItalic = Value;
  DispDigit();
}

void TSpin7Seg::SetShape(TmShapeType Value) { SetAndInvalidate(FShape, Value); }
void TSpin7Seg::SetColSegm(TColor Value) { SetAndInvalidate(FColSegm, Value); }
void TSpin7Seg::StyleChanged(TObject*) { Invalidate(); }

// Takes one step and stores it. The result is false when the limiter stops a step past the end,
// and the value then stays. Wrap becomes 1 when the step runs over the top, -1 when it runs under
// the bottom, else 0: decimal '9' going up gives '0' and 1.
bool TSpin7Seg::NextValue(bool Up, int& Wrap) {
  Wrap = 0;
  const char c = FValueChar;
  char next = c;
  // Steps from the last value to the first (or back) wrap, unless the limiter refuses them.
  auto wrapTo = [&](char target, int w) {
    if (FLimiter) return false;
    next = target;
    Wrap = w;
    return true;
  };
  switch (FDispTyp) {
    case decimal:
      if (Up) {
        if (c == '9') { if (!wrapTo('0', 1)) return false; }
        else next = static_cast<char>(c + 1);
      } else {
        if (c == '0') { if (!wrapTo('9', -1)) return false; }
        else next = static_cast<char>(c - 1);
      }
      break;
    case hexa: {
      // Stepping the number instead of the character bridges the gap between '9' and 'A': 9 + 1 is
      // 10, shown as 'A'.
      const int v = HexValue(c) + (Up ? 1 : -1);
      if (v > 15) { if (!wrapTo('0', 1)) return false; }
      else if (v < 0) { if (!wrapTo('F', -1)) return false; }
      else next = HexDigit(v);
      break;
    }
    case sign:
      // Up runs '+', '-', blank and round again, down the reverse. The three signs have no end, so
      // the limiter does not apply and Wrap stays 0.
      if (Up) next = c == '+' ? '-' : c == '-' ? ' ' : '+';
      else next = c == '+' ? ' ' : c == '-' ? '+' : '-';
      break;
    case alphanum:
      if (Up) {
        if (c == 'Z') { if (!wrapTo(' ', 1)) return false; }
        else next = static_cast<char>(c + 1);
      } else {
        if (c == ' ') { if (!wrapTo('Z', -1)) return false; }
        else next = static_cast<char>(c - 1);
      }
      break;
  }
  // Goes through the writer so that FValueInt follows and the digit is painted.
  SetValueChar(next);
  return true;
}

// Runs after NextValue has stored the new value, so the handlers read that one. onChanging comes
// before the carry or borrow.
void TSpin7Seg::Stepped(int Wrap) {
  FChanged = true;
  if (onChanging) onChanging(this);
  if (Wrap < 0 && onWrapBorrow) onWrapBorrow(this);
  if (Wrap > 0 && onWrapCarry) onWrapCarry(this);
}

void TSpin7Seg::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  // Cleared even for a press beside the buttons; otherwise its MouseUp would report the change of
  // an earlier press again.
  FChanged = false;
  const TPoint p{X, Y};
  bool up;
  if (PtInRect(FUpRect, p)) up = true;
  else if (PtInRect(FDownRect, p)) up = false;
  else return;
  (up ? FUpPressed : FDownPressed) = true;
  DrawButton(up ? FUpRect : FDownRect, true);
  int wrap = 0;
  const bool stepped = NextValue(up, wrap);
  // Started before the handlers run, and also when the limiter refused the step.
  FRepeat.Start(FRepSpeed);
  if (stepped) Stepped(wrap);
}

void TSpin7Seg::TimerExpired(TObject*) {
  // Below the minimum speed the repeat is off: no step is taken and no further one is asked for.
  if (FRepSpeed < TRepeatTimer::kMinRepSpeed) return;
  int wrap = 0;
  bool stepped = false;
  if (FUpPressed) stepped = NextValue(true, wrap);
  else if (FDownPressed) stepped = NextValue(false, wrap);
  FRepeat.Next(FRepSpeed);
  if (!stepped) return;
  // Brings the new digit to the screen before the handlers run.
  ForceUpDate(Handle());
  Stepped(wrap);
}

void TSpin7Seg::MouseUp(TMouseButton, TShiftState, int, int) {
  FRepeat.Stop();
  if (FUpPressed) DrawButton(FUpRect, false);
  if (FDownPressed) DrawButton(FDownRect, false);
  FUpPressed = FDownPressed = false;
  // Comes once per press, however many repeats there were, and not at all if the limiter refused
  // every step.
  if (FChanged && onChanged) onChanged(this);
}

void TSpin7Seg::DrawButton(const TRect& R, bool Pressed) {
  if (!FPainted) return;
  // The looks cover the columns Left..Right-1 and the rows Top..Bottom-1 of the button.
  const TRect r = Rect(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
  Pressed ? DrawButtonDown(Canvas(), r) : DrawButtonUp(Canvas(), r);
}

void TSpin7Seg::DispDigit() {
  if (!FPainted) return;
  FDigit.Paint(FValueChar, 0, Canvas(), FItalic, FColSegm);
}

void TSpin7Seg::Paint() {
  TRahmen::Paint();
  TCanvas* C = Canvas();
  C->SetFont(Font());
  const TRect R = FInnerRect;
  const int h = Height();
  const int x1 = R.Left + (FBordLeft ? h / 50 : 0);
  const int x2 = R.Right - (FBordRight ? h / 50 : 0);
  const int a = (R.Bottom - R.Top) / 5;
  const int y1 = R.Top + a, y2 = R.Bottom - a;
  const int s = (R.Right - R.Left) / 5;

  DrawDigitWindow(C, Rect(x1, y1, x2, y2), FShape, s, FColBack);
  if (!FBordRight) {
    // An open side gets a line along the control's outermost column, drawn with the pen the canvas
    // has at this point.
    C->MoveTo(Width() - 1, y1);
    C->LineTo(Width() - 1, y2);
  }
  if (!FBordLeft) {
    C->MoveTo(0, y1);
    C->LineTo(0, y2);
  }

  // Black outlines over the button boxes; the faces inside them are the buttons.
  TRect up = Rect(R.Left + s, R.Top + 2, R.Right - s, y1 - s / 2);
  TRect down = Rect(R.Left + s, y2 + s / 2, R.Right - s, R.Bottom - 2);
  DrawButtonFirst(C, up);
  DrawButtonFirst(C, down);
  // PtInRect leaves out the right column and the bottom row, so both are added here. DrawButton
  // takes them off again and gets back the outlined box.
  FUpRect = Rect(up.Left, up.Top, up.Right + 1, up.Bottom + 1);
  FDownRect = Rect(down.Left, down.Top, down.Right + 1, down.Bottom + 1);

  const int d = FUpRect.Width() / 4, m = FUpRect.Width() / 2, f = FUpRect.Height() / 5;
  C->Pen()->SetColor(clBlack);
  C->Brush()->SetColor(clBlack);
  const TRect& u = FUpRect;
  C->Polygon({{u.Left + d, u.Bottom - f}, {u.Right - d, u.Bottom - f}, {u.Left + m, u.Top + f}});
  const TRect& w = FDownRect;
  C->Polygon({{w.Left + d, w.Top + f}, {w.Right - d, w.Top + f}, {w.Left + m, w.Bottom - f}});

  const int inset = (R.Right - R.Left) / 15 + 1;
  FDigitRect = Rect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
  FDigit.Init(FDigitRect, FColBack);
  // The digit and both button rectangles are ready now; DispDigit and DrawButton do nothing before
  // this.
  FPainted = true;
  DispDigit();
  // A repaint while the mouse is held has just drawn both buttons afresh, so the pressed look is
  // restored.
  if (FUpPressed) DrawButton(FUpRect, true);
  if (FDownPressed) DrawButton(FDownRect, true);
  if (OnRepaint) OnRepaint(this);
}

}  // namespace korvan
