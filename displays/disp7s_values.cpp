// The value writers of the segment displays: how a text, an integer or a floating-point value
// becomes the text that the digits show.

#include <cmath>
#include <cstdint>
#include <limits>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/sysutils.h"
#include "displays/disp7s.h"
#include "displays/disp7s_p.h"

namespace korvan {

namespace disp7s_detail {

int TextLength(const std::string& S) { return static_cast<int>(Utf8Length(S)); }

bool CharSpan(const std::string& S, int Pos, std::size_t& Offset, std::size_t& Bytes) {
  if (Pos < 1 || Pos > TextLength(S)) return false;
  Offset = Utf8PrefixBytes(S, static_cast<std::size_t>(Pos - 1));
  Bytes = Utf8PrefixBytes(S, static_cast<std::size_t>(Pos)) - Offset;
  return true;
}

std::string IntText(int Value, int Size) {
  std::string s = IntToStr(Value);
  const int n = TextLength(s);
  if (n > Size) return kDispOverflowText;
  return std::string(static_cast<std::size_t>(Size - n), ' ') + s;
}

std::string FloatText(double Value, int Size) {
  std::string s = FloatToStr(Value);
  const int n = TextLength(s);
  const bool below1 = std::fabs(Value) < 1;
  const auto cut = static_cast<std::size_t>(Size + 1);
  if (n > Size) {
    // Cutting the exponent form would show another number: tiny values are spelled out in
    // decimals, and huge ones never fit the digits. An exponent text that fits is shown whole.
    if (s.find('E') != std::string::npos) {
      if (!below1) return kDispOverflowText;
      s = FloatToStrF(Value, ffFixed, 15, 18);
    }
    if (below1) return s.substr(0, cut);
    const std::size_t p = s.find(FormatSettings().DecimalSeparator);
    // The point rides on the digit before it, so Size + 1 characters fill Size cells.
    if (p != std::string::npos && p + 1 <= cut) return s.substr(0, cut);
    return kDispOverflowText;
  }
  s.insert(0, static_cast<std::size_t>(Size - n), ' ');
  if (s.find(FormatSettings().DecimalSeparator) != std::string::npos) s.insert(0, 1, ' ');
  return s;
}

}  // namespace disp7s_detail

using namespace disp7s_detail;

void TCustomDispSeg::TakeValueChar() {
  const std::string codes = TextToAnsiCodes(FValueStr);
  // A CharPos left beyond a text shortened by a later DispSize keeps the character it had.
  if (FCharPos >= 1 && FCharPos <= static_cast<int>(codes.size())) FValueChar = codes[FCharPos - 1];
}

void TCustomDispSeg::SetValueStr(const std::string& Value) {
  FValueStr = UpperCase(Value);
  int v = 0;
  if (TryStrToInt(FValueStr, v)) {
    FValueInt = v;
    FValueFloat = v;
  }
  const int n = TextLength(FValueStr);
  if (n < FDispSize) FValueStr.append(static_cast<std::size_t>(FDispSize - n), ' ');
  TakeValueChar();
  DispString();
}

void TCustomDispSeg::ShowValueText(const std::string& Text) {
  if (Text == FValueStr) return;
  FValueStr = Text;
  TakeValueChar();
  DispString();
}

void TCustomDispSeg::SetValueInt(int Value) {
  FValueInt = Value;
  FValueFloat = Value;
  ShowValueText(IntText(Value, FDispSize));
}

void TCustomDispSeg::SetValueFloat(double Value) {
  FValueFloat = Value;
  try {
    const std::int64_t r = Round(Value);
    if (r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())
      FValueInt = static_cast<int>(r);
  } catch (const EInvalidOp&) {
    // Out of range: the integer value keeps what it had.
  }
  ShowValueText(FloatText(Value, FDispSize));
}

void TCustomDispSeg::SetValueChar(char Value) {
  Value = (Value >= 'a' && Value <= 'z') ? static_cast<char>(Value - 'a' + 'A') : Value;
  if (Value == FValueChar) return;
  FValueChar = Value;
  DispChar();
}

}  // namespace korvan
