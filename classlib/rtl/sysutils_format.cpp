// Number formatting and parsing: the decimal rounding core, FloatToStrF, FormatFloat, Format
// and the string-to-number conversions.
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "classlib/rtl/rtl_p.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// One shared object for the program, returned by reference: a change made through it shows in the
// next formatting or parsing call.
TFormatSettings& FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

namespace {

// A finite double as decimal digits: value = 0.Digits * 10^Exponent, so Exponent is the number
// of integer digits. Zero has no digits. Digits never end in "0".
struct TDecimal {
  // Also set for -0.0, and rounding to zero does not clear it. Code that writes a minus must
  // therefore check IsZero as well.
  bool Negative = false;
  std::string Digits;
  // 12.25 has Digits "1225" and Exponent 2, while 0.05 has Digits "5" and Exponent -1.
  int Exponent = 0;
  bool IsZero() const { return Digits.empty(); }
};

void StripTrailingZeros(TDecimal& d) {
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  // Keeps one form for zero: no digits and Exponent 0.
  if (d.Digits.empty()) d.Exponent = 0;
}

// The shortest digits that read back as the same double: rounding those, rather than the
// binary value, is what makes 12.25 -> 12.3 and 0.125 -> 0.13 come out as written.
TDecimal ToDecimal(double value) {
  TDecimal d;
  d.Negative = std::signbit(value);
  if (value == 0) return d;
  char buf[64];
  // With no precision given, to_chars writes the shortest text that reads back the same, at most
  // 17 digits, so the buffer is ample. 12.25 gives "1.225e+01".
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buf, res.ptr - buf);
  auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.Digits += c;
  int exp10 = 0;
  // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exp10);
  // Scientific form has one digit before the point and TDecimal has none, hence the 1: "1.225e+01"
  // becomes 0.1225 * 10^2.
  d.Exponent = exp10 + 1;
  StripTrailingZeros(d);
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero; keep <= 0 rounds into the first
// digit's left neighbour (0.6 kept to 0 digits becomes 1).
void RoundToDigits(TDecimal& d, int keep) {
  if (d.IsZero() || keep >= static_cast<int>(d.Digits.size())) return;
  // The rounding position lies at least one place above the first digit, so the value is under
  // half a unit and becomes zero: 0.06 to whole numbers has keep -1.
  if (keep < 0) {
    d.Digits.clear();
    d.Exponent = 0;
    return;
  }
  bool up = d.Digits[keep] >= '5';
  d.Digits.resize(keep);
  if (up) {
    // Carries through trailing nines. 9.995 kept to 3 digits turns "999" into "000", then a
    // leading 1 is inserted and Exponent grows to 2, giving 10. With keep 0 the loop is skipped
    // and the 1 is inserted directly.
    int i = keep - 1;
    while (i >= 0 && d.Digits[i] == '9') d.Digits[i--] = '0';
    if (i >= 0) {
      ++d.Digits[i];
    } else {
      d.Digits.insert(d.Digits.begin(), '1');
      ++d.Exponent;
    }
  }
  StripTrailingZeros(d);
}

// Positions outside the stored digits read as zero, on either side. FixedText relies on this for
// the zeros after the point in 0.05 and for the trailing zeros of 1200, stored as "12".
char DigitAt(const TDecimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[index] : '0';
}

std::string GroupThousands(const std::string& intDigits) {
  std::string out;
  int n = static_cast<int>(intDigits.size());
  for (int i = 0; i < n; ++i) {
    out += intDigits[i];
    // Counts from the right: in "1234567" a separator follows the digit with six behind it and the
    // one with three, giving 1,234,567 when the separator is a comma.
    if ((n - 1 - i) % 3 == 0 && i < n - 1) out += FormatSettings().ThousandSeparator;
  }
  return out;
}

// Integer digits (at least "0") and exactly `decimals` fraction digits.
std::string FixedText(const TDecimal& d, int decimals, bool thousands) {
  // Does not round, so callers must first cut d to the wanted places. For 0.05 with 2 decimals the
  // loop below reads positions -1 and 0, giving "05" after "0" and the separator.
  std::string intDigits;
  for (int i = 0; i < d.Exponent; ++i) intDigits += DigitAt(d, i);
  if (intDigits.empty()) intDigits = "0";
  std::string out = thousands ? GroupThousands(intDigits) : intDigits;
  if (decimals > 0) {
    out += FormatSettings().DecimalSeparator;
    for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.Exponent + i);
  }
  return out;
}

// minDigits pads the number without its sign: 5 with a forced sign and 3 digits gives "+005".
std::string ExponentText(int exponent, bool forceSign, int minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, minDigits - digits.size(), '0');
  if (exponent < 0) return "-" + digits;
  return forceSign ? "+" + digits : digits;
}

// d.ddd with `fraction` digits after the point (trailing zeros kept as given).
std::string MantissaText(const TDecimal& d, int fraction) {
  std::string out(1, DigitAt(d, 0));
  if (fraction > 0) {
    out += FormatSettings().DecimalSeparator;
    for (int i = 1; i <= fraction; ++i) out += DigitAt(d, i);
  }
  return out;
}

// Takes d by value, so rounding leaves the caller's digits alone. At precision 4, 1234567 rounds
// to "1235" with Exponent 7; that exceeds the precision, so it is written as 1.235E6.
std::string GeneralText(TDecimal d, int precision, int expDigits) {
  RoundToDigits(d, precision);
  if (d.IsZero()) return "0";
  std::string sign = d.Negative ? "-" : "";
  int count = static_cast<int>(d.Digits.size());
  // Fixed from 0.0001 up: 0.0001 has Exponent -3, 0.00001 (written "1E-5") has -4.
  if (d.Exponent > precision || d.Exponent < -3) {
    return sign + MantissaText(d, count - 1) + "E" +
           ExponentText(d.Exponent - 1, false, expDigits);
  }
  // Writes just the decimals that exist: 12.25 has 4 digits and Exponent 2, so 2 decimals. 1200
  // has 2 digits and Exponent 4, and the negative difference becomes 0.
  return sign + FixedText(d, std::max(0, count - d.Exponent), false);
}

std::string SpecialText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

// The meaning of digits depends on the format: the minimum exponent digits for ffGeneral and
// ffExponent, capped at 4, and the number of decimals for ffFixed and ffNumber, capped at 18.
// precision is the limit on significant digits.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (!std::isfinite(value)) return SpecialText(value);
  precision = Clamp(precision, 1, 18);
  TDecimal d = ToDecimal(value);
  switch (format) {
    case ffGeneral:
      return GeneralText(d, precision, Clamp(digits, 0, 4));
    case ffExponent: {
      RoundToDigits(d, precision);
      // Zero has Exponent 0, which would print as exponent -1; setting 1 makes it print as 0.
      if (d.IsZero()) d.Exponent = 1;
      return std::string(d.Negative && !d.IsZero() ? "-" : "") + MantissaText(d, precision - 1) +
             "E" + ExponentText(d.Exponent - 1, true, Clamp(digits, 0, 4));
    }
    case ffFixed:
    case ffNumber: {
      digits = Clamp(digits, 0, 18);
      // Rounds a copy because the fallback to GeneralText needs the unrounded digits; rounding
      // twice could change the result.
      TDecimal r = d;
      // Significant digits to keep are the integer digits plus the decimals: 12.345 with 2
      // decimals keeps 2 + 2 = 4 and gives 12.35.
      RoundToDigits(r, std::min(precision, r.Exponent + digits));
      // A value with more integer digits than the precision cannot be written in full, so it
      // switches to scientific form.
      if (r.Exponent > precision) return GeneralText(d, precision, 0);
      // The sign is decided after rounding: -0.001 with 2 decimals prints as 0.00 without a minus.
      std::string sign = r.Negative && !r.IsZero() ? "-" : "";
      return sign + FixedText(r, digits, format == ffNumber);
    }
  }
  return {};
}

// Fifteen digits hide binary noise: 0.1 + 0.2 needs 17 digits to read back exactly, but prints as
// 0.3.
std::string FloatToStr(double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

// ---- FormatFloat ------------------------------------------------------------------------------

namespace {

// Splits a picture at ";" outside quotes.
std::vector<std::string> PictureSections(const std::string& format) {
  // Starts with one section, so the result has at least one even for an empty format. Quotes stay
  // in the text because ScanPicture and ApplyPicture interpret them again.
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

// What a picture section asks for, gathered before digits are made. "#,##0.0#" gives IntPlaces 4,
// IntZeros 1, FracPlaces 2, FracZeros 1 and Thousands set.
struct TPicture {
  int IntPlaces = 0;      // "0" and "#" before the decimal point
  int IntZeros = 0;       // places from the first "0" to the decimal point
  int FracPlaces = 0;     // "0" and "#" after the point
  int FracZeros = 0;      // places up to the last "0" after the point
  bool Thousands = false;
  bool Scientific = false;
  int ExpZeros = 0;
};

// Only counts places; PictureDigits sizes the digit strings from these counts and ApplyPicture
// walks the same section again to place them. The two scans must agree on what is a placeholder.
TPicture ScanPicture(const std::string& pic) {
  TPicture p;
  bool afterPoint = false;
  char quote = 0;
  for (std::size_t i = 0; i < pic.size(); ++i) {
    char c = pic[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (p.Scientific) {
      if (c == '0') ++p.ExpZeros;
      continue;
    }
    switch (c) {
      case '\'':
      case '"':
        quote = c;
        break;
      case '0':
      case '#':
        if (afterPoint) {
          ++p.FracPlaces;
          if (c == '0') p.FracZeros = p.FracPlaces;
        } else {
          ++p.IntPlaces;
          // Once a "0" has been seen, a later "#" also counts as a required place: "0#0" gives
          // IntZeros 3.
          if (c == '0' && p.IntZeros == 0) p.IntZeros = 1;
          else if (p.IntZeros > 0) ++p.IntZeros;
        }
        break;
      case '.':
        afterPoint = true;
        break;
      case ',':
        // The comma only switches grouping on; where it stands before the point makes no
        // difference.
        if (!afterPoint) p.Thousands = true;
        break;
      case 'E':
      case 'e':
        // An "E" counts as an exponent only with a sign right after it; otherwise ApplyPicture
        // writes it as a plain letter.
        if (i + 1 < pic.size() && (pic[i + 1] == '+' || pic[i + 1] == '-')) {
          p.Scientific = true;
          ++i;
        }
        break;
      default:
        break;
    }
  }
  return p;
}

// Lays the digits out along the picture; literals stay where they stand.
std::string ApplyPicture(const std::string& pic, const TPicture& p, const std::string& intDigits,
                         const std::string& fracDigits, int exponent, bool negative) {
  const TFormatSettings& fs = FormatSettings();
  std::string out;
  bool signDone = !negative;
  // The minus is held back until the first placeholder, so it follows leading literals: -5 in "$0"
  // gives "$-5".
  auto sign = [&] {
    if (!signDone) out += '-';
    signDone = true;
  };
  int n = static_cast<int>(intDigits.size());
  // Positive when the number has more digits than the picture has places, negative when it has
  // fewer. 1234 in "0" gives 3, and 5 in "####" gives -3, so the first three places write nothing.
  int offset = n - p.IntPlaces;  // digits before the first placeholder's own digit
  int intSeen = 0, fracSeen = 0;
  bool afterPoint = false, expDone = false;
  auto emitInt = [&](int j) {
    out += intDigits[j];
    if (p.Thousands && (n - 1 - j) % 3 == 0 && j < n - 1) out += fs.ThousandSeparator;
  };
  char quote = 0;
  for (std::size_t i = 0; i < pic.size(); ++i) {
    char c = pic[i];
    if (quote) {
      if (c == quote) quote = 0;
      else out += c;
      continue;
    }
    // These zeros were counted in ExpZeros and are already part of the exponent text.
    if (expDone && c == '0') continue;
    switch (c) {
      case '\'':
      case '"':
        quote = c;
        break;
      case '0':
      case '#':
        sign();
        if (afterPoint) {
          // Optional zeros were trimmed from fracDigits, so a "#" beyond its end writes nothing.
          if (fracSeen < static_cast<int>(fracDigits.size())) out += fracDigits[fracSeen];
          ++fracSeen;
        } else {
          // The first integer place also writes the digits that have no place of their own: 1234
          // in "0" writes 123 here and then the 4.
          if (intSeen == 0)
            for (int j = 0; j < offset; ++j) emitInt(j);
          int j = intSeen + offset;
          if (j >= 0) emitInt(j);
          ++intSeen;
        }
        break;
      case '.':
        // Without fraction digits the separator is dropped too: 5 in "0.##" shows as "5".
        if (!afterPoint && !fracDigits.empty()) out += fs.DecimalSeparator;
        afterPoint = true;
        break;
      case ',':
        break;
      case 'E':
      case 'e':
        if (p.Scientific && !expDone && i + 1 < pic.size() &&
            (pic[i + 1] == '+' || pic[i + 1] == '-')) {
          out += c;
          // Writes at least one exponent digit, even if the picture has no zeros after the sign.
          out += ExponentText(exponent, pic[i + 1] == '+', std::max(1, p.ExpZeros));
          expDone = true;
          ++i;
        } else {
          out += c;
        }
        break;
      default:
        out += c;
    }
  }
  sign();
  return out;
}

// Rounds for the picture and returns false when the value shows as zero.
bool PictureDigits(double value, const TPicture& p, std::string& intDigits,
                   std::string& fracDigits, int& exponent) {
  constexpr int kMaxDigits = 15;  // what a double carries reliably
  TDecimal d = ToDecimal(value);
  exponent = 0;
  int intPlaces = p.IntPlaces;
  if (p.Scientific) {
    if (intPlaces == 0) intPlaces = 1;
    // In scientific form all places together are the significant digits. 12345 in "0.00E+00" keeps
    // 3, "123", and the next two lines turn Exponent 5 into a printed exponent of 4 with one
    // integer digit: 1.23E+04.
    RoundToDigits(d, std::min(kMaxDigits, intPlaces + p.FracPlaces));
    // Must run before d.Exponent is overwritten, since it needs the original magnitude.
    if (!d.IsZero()) exponent = d.Exponent - intPlaces;
    d.Exponent = d.IsZero() ? 0 : intPlaces;
  } else {
    // Integer digits plus fraction places, up to the limit; beyond that the remaining positions
    // read as zeros through DigitAt.
    RoundToDigits(d, std::min(kMaxDigits, d.Exponent + p.FracPlaces));
  }
  intDigits.clear();
  // Stays empty for a value below 1, so 0.5 in "#.0" shows no zero before the separator.
  for (int i = 0; i < d.Exponent; ++i) intDigits += DigitAt(d, i);
  // Leading zeros the picture asks for ("00.0" shows 5 as "05.0").
  int zeros = p.Scientific ? std::max(1, p.IntZeros) : p.IntZeros;
  if (static_cast<int>(intDigits.size()) < zeros) intDigits.insert(0, zeros - intDigits.size(), '0');
  fracDigits.clear();
  for (int i = 0; i < p.FracPlaces; ++i) fracDigits += DigitAt(d, d.Exponent + i);
  // Drops zeros that only a "#" asked for: 1.5 in "0.0#" has "50" and is cut to "5", while
  // FracZeros protects the places up to the last "0".
  while (static_cast<int>(fracDigits.size()) > p.FracZeros && !fracDigits.empty() &&
         fracDigits.back() == '0')
    fracDigits.pop_back();
  return !d.IsZero();
}

}  // namespace

// Sections apply to positive, negative and zero values in that order. An empty or absent second or
// third section falls back to the first, and sections past the third are ignored.
std::string FormatFloat(const std::string& format, double value) {
  if (!std::isfinite(value)) return SpecialText(value);
  std::vector<std::string> sections = PictureSections(format);
  if (sections.size() > 3) sections.resize(3);
  if (format.empty()) return FloatToStr(value);

  bool negative = value < 0;
  const std::string* pic = &sections[0];
  bool useMinus = negative;
  if (negative && sections.size() >= 2 && !sections[1].empty()) {
    pic = &sections[1];
    // A negative section supplies its own mark, so no minus is added: -5 in "0.0;(0.0)" gives
    // "(5.0)".
    useMinus = false;
  }
  TPicture p = ScanPicture(*pic);
  std::string intDigits, fracDigits;
  int exponent = 0;
  bool nonZero = PictureDigits(value, p, intDigits, fracDigits, exponent);
  // Zero is judged after rounding, so -0.001 in "0.00" gives "0.00" without a minus and would use
  // a zero section if there were one.
  if (!nonZero) {
    useMinus = false;
    if (sections.size() >= 3 && !sections[2].empty()) {
      pic = &sections[2];
      p = ScanPicture(*pic);
      // The digit strings were sized for the other section and must be rebuilt whenever the
      // picture changes.
      PictureDigits(0.0, p, intDigits, fracDigits, exponent);
    } else if (pic != &sections[0]) {
      // A negative value that rounds to zero leaves the negative section: -0.01 in "0.0;(0.0)"
      // shows as "0.0".
      pic = &sections[0];
      p = ScanPicture(*pic);
      PictureDigits(0.0, p, intDigits, fracDigits, exponent);
    }
  }
  return ApplyPicture(*pic, p, intDigits, fracDigits, exponent, useMinus);
}

// ---- Integers -----------------------------------------------------------------------------

std::string IntToStr(std::int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of room
  // here.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// digits is a minimum; longer values are written in full. to_chars produces lower-case letters,
// hence the pass through UpCase.
std::string IntToHexBits(std::uint64_t bits, int digits) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
  std::string s(buf, res.ptr);
  for (char& c : s) c = UpCase(c);
  if (static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
  return s;
}

namespace {

// Control characters such as tab and newline count as blanks too. The unsigned cast keeps UTF-8
// bytes, which may be negative as char, from being taken for blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view StripBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Hexadecimal fills the whole width (so "$FFFFFFFF" is -1 as a 32-bit integer).
bool ParseInteger(const std::string& text, std::int64_t lo, std::int64_t hi, std::uint64_t hexMax,
                  std::int64_t& value) {
  // The sign comes before the base prefix, so "-$10" reads as -16. value is written only on
  // success.
  std::string_view s = StripBlanks(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s.front() == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // Refuses a lone sign, a lone prefix and a second sign.
  if (s.empty() || s.front() == '-' || s.front() == '+') return false;
  std::uint64_t magnitude = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
  // from_chars stops at the first foreign character, so the end must be checked to refuse "12a".
  // An error code covers numbers beyond 64 bits.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
  std::int64_t v;
  if (base == 16) {
    if (magnitude > hexMax) return false;
    // Wraps within the target's width, as the bits are written.
    std::uint64_t bits = negative ? 0 - magnitude : magnitude;
    // The 32-bit case narrows first and then sign-extends: "$FFFFFFFF" gives -1 and "-$FFFFFFFF"
    // gives 1.
    v = hexMax == std::numeric_limits<std::uint32_t>::max()
            ? static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))
            : static_cast<std::int64_t>(bits);
  } else {
    // Negating the smallest 64-bit value would overflow, so 1 is added before the negation and
    // again after it. For the 32-bit range this gives 2147483648.
    std::uint64_t limit = negative ? static_cast<std::uint64_t>(-(lo + 1)) + 1
                                   : static_cast<std::uint64_t>(hi);
    if (magnitude > limit) return false;
    // The subtraction is unsigned so that the most negative value can be formed as well.
    v = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
  }
  value = v;
  return true;
}

[[noreturn]] void RaiseConvert(const std::string& s, const char* what) {
  throw EConvertError("'" + s + "' is not a valid " + what);
}

// The raising and the defaulting forms of a TryStrTo* reader.
template <class T>
T ConvertOrRaise(bool (*Try)(const std::string&, T&), const std::string& s, const char* what) {
  T v;
  if (!Try(s, v)) RaiseConvert(s, what);
  return v;
}

template <class T>
T ConvertOr(bool (*Try)(const std::string&, T&), const std::string& s, T defaultValue) {
  // A failed read gives the default; no exception is raised for bad text.
  T v;
  return Try(s, v) ? v : defaultValue;
}

}  // namespace

// Decimal text must fit the signed range, while hexadecimal may use all 32 bits, so "$80000000" is
// accepted and decimal 2147483648 is not.
bool TryStrToInt(const std::string& s, int& value) {
  std::int64_t v;
  if (!ParseInteger(s, std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max(),
                    std::numeric_limits<std::uint32_t>::max(), v))
    return false;
  value = static_cast<int>(v);
  return true;
}

int StrToInt(const std::string& s) { return ConvertOrRaise(TryStrToInt, s, "integer value"); }

int StrToIntDef(const std::string& s, int defaultValue) {
  return ConvertOr(TryStrToInt, s, defaultValue);
}

bool TryStrToInt64(const std::string& s, std::int64_t& value) {
  return ParseInteger(s, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max(),
                      std::numeric_limits<std::uint64_t>::max(), value);
}

std::int64_t StrToInt64(const std::string& s) {
  return ConvertOrRaise(TryStrToInt64, s, "integer value");
}

// ---- Floats -------------------------------------------------------------------------------

bool TryStrToFloat(const std::string& text, double& value) {
  std::string_view s = StripBlanks(text);
  // Rebuild the number with "." so that from_chars, which knows no locale, can read it; the
  // grammar is checked here: [sign] digits [sep digits] [e [sign] digits].
  std::string plain;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // Only a minus is copied, because from_chars would refuse a leading plus.
    if (s[i] == '-') plain += '-';
    ++i;
  }
  int mantissaDigits = 0;
  // Copies a run of digits and adds to count, so the integer and fraction parts share one total.
  auto digits = [&](int& count) {
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      plain += s[i++];
      ++count;
    }
  };
  digits(mantissaDigits);
  if (i < s.size() && s[i] == FormatSettings().DecimalSeparator) {
    plain += '.';
    ++i;
    digits(mantissaDigits);
  }
  // One digit on either side of the separator is enough: "5." and ".5" pass with a point as
  // separator, but "." alone does not. The "INF" and "NAN" texts written by FloatToStr are refused
  // here too.
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    int expDigits = 0;
    digits(expDigits);
    if (expDigits == 0) return false;
  }
  // No thousand separator is accepted: it ends the digits and is left over here, unless it is also
  // the decimal separator.
  if (i != s.size()) return false;
  double v = 0;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  // An exponent too large for a double, as in "1e999", is reported as an error and not as
  // infinity.
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return false;
  value = v;
  return true;
}

double StrToFloat(const std::string& s) {
  return ConvertOrRaise(TryStrToFloat, s, "floating point value");
}

double StrToFloatDef(const std::string& s, double defaultValue) {
  return ConvertOr(TryStrToFloat, s, defaultValue);
}

// ---- Format -------------------------------------------------------------------------------

namespace {

// Carries no details: it is thrown where the mismatch is found, and Format turns it into an
// EConvertError that quotes the whole format.
struct TFormatError {};

std::string UnsignedText(const TVarRec& a) {
  // A 32-bit argument is cut to its own width first, so -1 prints as 4294967295 and not as the
  // 64-bit value.
  std::uint64_t u = a.VType == TVarRec::vtInteger
                        ? static_cast<std::uint32_t>(static_cast<std::int32_t>(a.AsInt()))
                        : static_cast<std::uint64_t>(a.AsInt());
  return std::to_string(u);
}

std::string HexText(const TVarRec& a, int minDigits) {
  // Same width rule as UnsignedText: a 32-bit -1 gives FFFFFFFF, eight digits and not sixteen.
  std::uint64_t u = a.VType == TVarRec::vtInteger
                        ? static_cast<std::uint32_t>(static_cast<std::int32_t>(a.AsInt()))
                        : static_cast<std::uint64_t>(a.AsInt());
  return IntToHexBits(u, minDigits);
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so each byte for which this is false
// begins a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Width and precision count characters, so a cut never splits a UTF-8 sequence.
int CharCount(const std::string& s) {
  int n = 0;
  for (char c : s) n += !IsContinuation(c);
  return n;
}

void CutToChars(std::string& s, int chars) {
  std::size_t i = 0;
  for (int n = 0; i < s.size(); ++i) {
    // Stops at the first byte of the character after the last one kept. Cutting "aéb" to 2 stops
    // at byte 3, with both bytes of "é" retained. Shorter strings run to their end and stay whole.
    if (!IsContinuation(s[i]) && n++ == chars) break;
  }
  s.resize(i);
}

bool IsIntegerArg(const TVarRec& a) {
  return a.VType == TVarRec::vtInteger || a.VType == TVarRec::vtInt64;
}

// One converted argument, before width is applied.
std::string Convert(char type, const TVarRec& a, int prec) {
  // Expects a lower-case letter, which Format provides. A letter that does not fit the argument's
  // type raises an error; integers are not converted for the float letters.
  switch (type) {
    case 'd': {
      if (!IsIntegerArg(a)) throw TFormatError();
      std::int64_t v = a.AsInt();
      // Negating as unsigned also works for the smallest 64-bit value, which has no positive
      // signed counterpart.
      std::string digits = std::to_string(v < 0 ? 0 - static_cast<std::uint64_t>(v)
                                                : static_cast<std::uint64_t>(v));
      // Precision is a minimum digit count without the sign: "%.4d" writes -7 as -0007.
      if (prec >= 0 && static_cast<int>(digits.size()) < prec)
        digits.insert(0, prec - digits.size(), '0');
      return (v < 0 ? "-" : "") + digits;
    }
    case 'u': {
      if (!IsIntegerArg(a)) throw TFormatError();
      std::string digits = UnsignedText(a);
      if (prec >= 0 && static_cast<int>(digits.size()) < prec)
        digits.insert(0, prec - digits.size(), '0');
      return digits;
    }
    case 'x':
      if (!IsIntegerArg(a)) throw TFormatError();
      return HexText(a, std::max(prec, 0));
    case 's': {
      std::string s;
      if (a.VType == TVarRec::vtString) s = std::string(a.AsString());
      else if (a.VType == TVarRec::vtChar) s = std::string(1, a.AsChar());
      else throw TFormatError();
      // For strings precision is a maximum and not a minimum.
      if (prec >= 0) CutToChars(s, prec);
      return s;
    }
    case 'f':
    case 'n':
    case 'e':
    case 'g': {
      if (a.VType != TVarRec::vtExtended) throw TFormatError();
      double v = a.AsFloat();
      // For "f" and "n" the precision counts decimals, 2 by default; for "e" and "g" it counts
      // significant digits, 15 by default.
      if (type == 'f') return FloatToStrF(v, ffFixed, 18, prec >= 0 ? prec : 2);
      if (type == 'n') return FloatToStrF(v, ffNumber, 18, prec >= 0 ? prec : 2);
      if (type == 'e') return FloatToStrF(v, ffExponent, prec >= 0 ? prec : 15, 3);
      return FloatToStrF(v, ffGeneral, prec >= 0 ? prec : 15, 0);
    }
    case 'p':
      if (a.VType != TVarRec::vtPointer) throw TFormatError();
      return IntToHexBits(reinterpret_cast<std::uintptr_t>(a.AsPointer()), 16);
    default:
      throw TFormatError();
  }
}

}  // namespace

// Widths and precisions beyond this are taken as this, so a stray number cannot ask for
// gigabytes of padding.
constexpr int kMaxWidth = 1 << 20;

std::string Format(const std::string& format, std::initializer_list<TVarRec> args) {
  const TVarRec* argv = args.begin();
  const int argc = static_cast<int>(args.size());
  std::string out;
  // Index of the next argument to use. Conversions and "*" both advance it, and an index such as
  // "%1:" moves it.
  int next = 0;
  try {
    std::size_t i = 0;
    // Reads a width or precision at i, either digits or "*", which takes it from the next
    // argument. Returns false if neither is there. A negative "*" value passes through and acts as
    // no padding or as the default precision.
    auto number = [&](int& v) {
      if (i < format.size() && format[i] == '*') {
        if (next >= argc || argv[next].VType != TVarRec::vtInteger) throw TFormatError();
        v = static_cast<int>(std::min<std::int64_t>(argv[next++].AsInt(), kMaxWidth));
        ++i;
        return true;
      }
      bool any = false;
      v = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // Capping at each step keeps v * 10 within int however many digits follow.
        v = std::min(v * 10 + (format[i++] - '0'), kMaxWidth);
        any = true;
      }
      return any;
    };
    while (i < format.size()) {
      char c = format[i++];
      if (c != '%') {
        out += c;
        continue;
      }
      if (i >= format.size()) throw TFormatError();
      if (format[i] == '%') {
        out += '%';
        ++i;
        continue;
      }
      int width = -1, prec = -1;
      bool left = false;
      std::size_t start = i;
      int n;
      // Leading digits may be an argument index, as in "%1:d", or a width, as in "%10d"; only the
      // ":" after them tells. Without it, i goes back so the digits are read again as a width.
      if (format[i] >= '0' && format[i] <= '9' && number(n) && i < format.size() &&
          format[i] == ':') {
        // Later conversions without an index continue from here, so after "%0:s" a plain "%s"
        // takes argument 1.
        next = n;
        ++i;
      } else {
        i = start;
      }
      if (i < format.size() && format[i] == '-') {
        left = true;
        ++i;
      }
      if (number(n)) width = n;
      if (i < format.size() && format[i] == '.') {
        ++i;
        // A point with no number means precision 0, so "%.s" writes an empty string.
        if (!number(prec)) prec = 0;
      }
      // Checked after "*" has taken its arguments, and it also catches an index past the end of
      // the list.
      if (i >= format.size() || next >= argc) throw TFormatError();
      char type = rtl_p::AsciiLower(format[i++]);
      std::string text = Convert(type, argv[next++], prec);
      // Width applies after the precision cut and only pads; longer text is kept whole. Text goes
      // to the right unless "-" was given.
      if (const int chars = CharCount(text); width > chars) {
        std::string pad(width - chars, ' ');
        text = left ? text + pad : pad + text;
      }
      out += text;
    }
  } catch (const TFormatError&) {
    throw EConvertError("Format '" + format + "' invalid or incompatible with argument");
  }
  return out;
}

}  // namespace korvan
