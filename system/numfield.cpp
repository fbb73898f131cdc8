/*
 * Keeps one number as a double and a rounded int, formats it as right-aligned text and lets that
 * text be overtyped one character cell at a time. A value goes out through FormatFloat and Padded,
 * while typed text is turned back into a number by TextValue and judged by Check. CharCount, TextX
 * and EditStart are only read here, so the owner has to set them before padding, caret placement
 * or typing.
 */
#include "system/numfield.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "classlib/backend/dialogs.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_types.h"

namespace korvan {

namespace {
constexpr UINT kSimpleBeep = 0xFFFFFFFF;
constexpr int kExponentDigits = 2;
// Sign, decimal point, "E", exponent sign and two exponent digits beside the mantissa digits
// (one of which stands before the point).
constexpr int kExponentExtraChars = 6;

// A non-finite value gives 0. The clamp comes before the cast because converting a double outside
// the int range is undefined; 3e9 becomes 2147483647.
int RoundToInt(double V) {
  if (!std::isfinite(V)) return 0;
  const double lo = static_cast<double>(std::numeric_limits<int>::min());
  const double hi = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<int>(Round(std::clamp(V, lo, hi)));
}
}  // namespace

std::string NumCheckMessage(TNumCheck Check) {
  switch (Check) {
    case TNumCheck::Illegal: return english ? "illegal value" : "Illegaler Wert";
    case TNumCheck::TooSmall: return english ? "value too small" : "Wert zu klein";
    case TNumCheck::TooLarge: return english ? "value too large" : "Wert zu gross";
    case TNumCheck::Ok: break;
  }
  return {};
}

void NumFieldBeep() { MessageBeep(kSimpleBeep); }

void TNumberField::WriteInt(int Value, bool Reading, double Min, double Max) {
  if (!Reading) {
    if (Value < Min)
      Value = RoundToInt(Min);
    else if (Value > Max)
      Value = RoundToInt(Max);
  }
  ValueInt = Value;
  ValueFloat = Value;
}

void TNumberField::WriteFloat(double Value, bool Reading, double Min, double Max) {
  if (!std::isfinite(Value)) return;  // nothing sensible to show or clamp
  // Sorting the bounds keeps std::clamp valid when they come in reverse order: Min 10, Max 0 and
  // Value 12 store 10.
  if (!Reading) Value = std::clamp(Value, std::min(Min, Max), std::max(Min, Max));
  ValueInt = RoundToInt(Value);
  ValueFloat = Value;
}

bool TNumberField::HoldBelow(double Max) {
  if (!(Max < ValueFloat)) return false;
  ValueFloat = Max;
  ValueInt = RoundToInt(Max);
  return true;
}

bool TNumberField::HoldAbove(double Min) {
  if (!(Min > ValueFloat)) return false;
  ValueFloat = Min;
  ValueInt = RoundToInt(Min);
  return true;
}

std::optional<double> TNumberField::TextValue(const std::string& Text) const {
  const std::string t = Trim(Text);
  // Unchanged text counts as no input, so from nullopt alone a caller cannot tell it from empty or
  // unconvertible text.
  if (t.empty() || t == ValueText) return std::nullopt;
  double v;
  if (!TryStrToFloat(t, v)) return std::nullopt;
  return v;
}

std::string TNumberField::FormatFloat() const {
  if (Digits < 0) return FloatToStrF(ValueFloat, ffExponent, Precision, kExponentDigits);
  return FloatToStrF(ValueFloat, ffFixed, Precision, Digits);
}

int TNumberField::CountChars() const {
  if (Digits < 0) return Precision + kExponentExtraChars;
  // Digits 1 and Precision 7 give 1 + 7 + 1 = 9 characters; Digits -1 with the same Precision
  // gives 13 above.
  return Digits + Precision + (Digits > 0 ? 1 : 0);
}

std::string TNumberField::Padded(const std::string& Text) const {
  const int n = static_cast<int>(Text.size());
  // Text that is too long stays whole rather than being cut. With CharCount 9, "12.5" gets five
  // spaces in front.
  return n >= CharCount ? Text : std::string(CharCount - n, ' ') + Text;
}

void TNumberField::WriteChar(char C) {
  // EditStart stays set here, so the caller must clear it after the first character or the next
  // one blanks the field again.
  if (EditStart) {
    EditText.assign(std::max(CharCount, 1), ' ');
    Caret = 1;
  }
  if (Caret >= 1 && Caret <= static_cast<int>(EditText.size())) EditText[Caret - 1] = C;
}

void TNumberField::Advance() { Caret = std::min(Caret + 1, std::max(1, static_cast<int>(EditText.size()))); }

void TNumberField::StepBack() { Caret = std::max(Caret - 1, 1); }

bool TNumberField::MoveCaretTo(TCanvas* Canvas, int X) {
  // Drops characters until the first n end at or left of X, so the caret lands on the next one: a
  // click inside the third cell leaves n = 2 and caret 3.
  int n = std::min(CharCount, static_cast<int>(EditText.size()));
  while (n > 0 && X - TextX < Canvas->TextWidth(EditText.substr(0, n))) --n;
  const int caret = std::max(1, std::min(n + 1, CharCount));
  if (caret == Caret) return false;
  Caret = caret;
  return true;
}

void TNumberField::DrawCaret(TCanvas* Canvas, const TRect& R) const {
  if (Caret < 1 || Caret > static_cast<int>(EditText.size())) return;
  int right = TextX + Canvas->TextWidth(EditText.substr(0, Caret));
  int left = right - Canvas->TextWidth(EditText.substr(Caret - 1, 1));
  if (left < R.Left) left = R.Left + 2;
  if (right < R.Left) right = R.Left;
  if (right <= left) return;
  TPen* pen = Canvas->Pen();
  const TPenMode oldMode = pen->Mode();
  // XOR with white inverts the cell, so a second call with the same text, caret and rectangle
  // removes the mark again.
  pen->SetMode(pmXor);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  pen->SetColor(clWhite);
  TBrush* brush = Canvas->Brush();
  const TBrushStyle oldStyle = brush->Style();
  const TColor oldColor = brush->Color();
  brush->SetColor(clWhite);
  Canvas->Rectangle(left, R.Top, right, R.Bottom);
  brush->SetColor(oldColor);
  brush->SetStyle(oldStyle);
  pen->SetMode(oldMode);
}

const std::string& TNumberField::TrimEdit() {
  EditText = Trim(EditText);
  return EditText;
}

TNumCheck TNumberField::Check(double Value, double Min, double Max) {
  if (Value < Min) return TNumCheck::TooSmall;
  if (Value > Max) return TNumCheck::TooLarge;
  return TNumCheck::Ok;
}

}  // namespace korvan
