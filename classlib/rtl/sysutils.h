// The run time's system utilities: rounding, number and date formatting and parsing, string
// helpers and file names. Every formatter and parser reads the one mutable FormatSettings(),
// never the C locale, so the application's choice of separators and formats applies everywhere.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/types.h"

namespace korvan {

// ---- Format settings ----------------------------------------------------------------------
// Defaults are US English: "." and "," for numbers, "/" and ":" as separators, month before
// day in dates and a 24-hour clock in the time formats.
struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "m/d/yyyy";
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "h:nn";
  std::string LongTimeFormat = "h:nn:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::string CurrencyString = "$";
  std::string ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string LongMonthNames[12] = {"January", "February", "March",     "April",
                                    "May",     "June",     "July",      "August",
                                    "September", "October", "November", "December"};
  std::string ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::string LongDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
  // Two-digit years read by StrToDate fall within this many years of the current year.
  int TwoDigitYearCenturyWindow = 50;
};

// The process-wide settings; the application may change any field at any time.
TFormatSettings& FormatSettings();

// ---- Arithmetic ---------------------------------------------------------------------------
// Round halves to the even integer; Round and Trunc raise EInvalidOp for NaN and values
// outside the 64-bit range.
std::int64_t Round(double x);
std::int64_t Trunc(double x);
double Int(double x);   // integer part, toward zero
double Frac(double x);  // x - Int(x)
// a * b / c with 64-bit intermediate, rounded half away from zero; -1 when c is 0 or the
// result does not fit.
int MulDiv(int a, int b, int c);

// ---- Integer conversion -------------------------------------------------------------------
std::string IntToStr(std::int64_t value);
template <std::integral T>
std::string IntToStr(T value) {
  return IntToStr(static_cast<std::int64_t>(value));
}
// Hexadecimal in capitals with at least `digits` digits; negative values show the two's
// complement of their own width (IntToHex(-1, 2) of an int is "FFFFFFFF").
std::string IntToHexBits(std::uint64_t bits, int digits);
template <std::integral T>
std::string IntToHex(T value, int digits) {
  return IntToHexBits(static_cast<std::make_unsigned_t<T>>(value), digits);
}

// Decimal or hexadecimal ("$FF", "0xFF"), blanks around the number allowed; bad input raises
// EConvertError "'abc' is not a valid integer value".
int StrToInt(const std::string& s);
int StrToIntDef(const std::string& s, int defaultValue);
bool TryStrToInt(const std::string& s, int& value);
std::int64_t StrToInt64(const std::string& s);
bool TryStrToInt64(const std::string& s, std::int64_t& value);

// ---- Floating-point conversion ------------------------------------------------------------
// All decimal rounding is done on the shortest decimal text that reads back as the same double,
// half away from zero: 12.25 to one decimal is 12.3 and 0.125 to two is 0.13, as a person
// rounding the printed value would get.
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// ffGeneral: Precision significant digits, trailing zeros removed, scientific ("1E-5", "1E15")
// when the value is below 0.0001 or has more integer digits than Precision; Digits is the least
// number of exponent digits. ffExponent: "-d.dddE+dd" with Precision digits in all and at least
// Digits exponent digits. ffFixed and ffNumber (with thousand separators): Digits decimals and
// at most Precision significant digits, zero-padded, in one rounding step; a value with more
// integer digits than Precision falls back to the ffGeneral form.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
std::string FloatToStr(double value);  // ffGeneral with 15 digits
// Picture formats: "0" digit or zero, "#" optional digit, "." decimal separator, "," thousand
// separators, "E+" "E-" "e+" "e-" scientific notation, '...' and "..." literal text, and up to
// three sections "positive;negative;zero".
std::string FormatFloat(const std::string& format, double value);

// Decimal separator from FormatSettings; exponents accepted; bad input raises EConvertError
// "'abc' is not a valid floating point value".
double StrToFloat(const std::string& s);
double StrToFloatDef(const std::string& s, double defaultValue);
bool TryStrToFloat(const std::string& s, double& value);

// ---- Format ---------------------------------------------------------------------------------
// One argument of Format. Implicit constructors let calls read Format("%d of %s", {3, "x"}).
class TVarRec {
 public:
  enum TVType { vtInteger, vtInt64, vtExtended, vtString, vtChar, vtPointer };

  TVarRec(char c) : VType(vtChar), FChar(c) {}
  template <std::integral T>
    requires(!std::is_same_v<T, char>)
  TVarRec(T v) : VType(sizeof(T) <= 4 ? vtInteger : vtInt64), FInt(static_cast<std::int64_t>(v)) {}
  TVarRec(double v) : VType(vtExtended), FFloat(v) {}
  TVarRec(float v) : VType(vtExtended), FFloat(v) {}
  TVarRec(const char* s) : VType(vtString), FString(s ? s : "") {}
  TVarRec(std::string_view s) : VType(vtString), FString(s) {}
  TVarRec(const std::string& s) : VType(vtString), FString(s) {}
  TVarRec(const void* p) : VType(vtPointer), FPointer(p) {}
  // Short strings and other text holders that give their std::string by str().
  template <class T>
    requires requires(const T& t) {
      { t.str() } -> std::same_as<const std::string&>;
    }
  TVarRec(const T& s) : VType(vtString), FString(s.str()) {}

  TVType VType;
  std::int64_t AsInt() const { return FInt; }
  double AsFloat() const { return FFloat; }
  std::string_view AsString() const { return FString; }
  char AsChar() const { return FChar; }
  const void* AsPointer() const { return FPointer; }

 private:
  std::int64_t FInt = 0;
  double FFloat = 0;
  std::string_view FString;
  char FChar = 0;
  const void* FPointer = nullptr;
};

// Specifiers "%[index:][-][width][.precision]type" with type d u x (hex in capitals, either
// case) s f e g n p and "%%"; width and precision may be "*" (taken from the arguments) and
// count UTF-8 characters, so "%.2s" never cuts inside one. A bad specifier or argument raises
// EConvertError "Format 'fmt' invalid or incompatible with argument".
std::string Format(const std::string& format, std::initializer_list<TVarRec> args);

// ---- Strings ------------------------------------------------------------------------------
// Positions count from 1: Pos returns 0 when not found; Copy, Delete and
// Insert clamp their positions and never reach outside the string.
std::string Trim(const std::string& s);  // removes control characters and blanks
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
std::string UpperCase(const std::string& s);  // ASCII letters only
std::string LowerCase(const std::string& s);
std::string AnsiUpperCase(const std::string& s);  // all letters of the UTF-8 text
std::string AnsiLowerCase(const std::string& s);
int CompareStr(const std::string& a, const std::string& b);
int CompareText(const std::string& a, const std::string& b);  // ASCII case ignored
bool SameText(const std::string& a, const std::string& b);
int AnsiCompareText(const std::string& a, const std::string& b);  // any letter's case ignored
bool AnsiSameText(const std::string& a, const std::string& b);
char UpCase(char c);
int Pos(const std::string& sub, const std::string& s);
std::string Copy(const std::string& s, int index, int count);
void Delete(std::string& s, int index, int count);
void Insert(const std::string& sub, std::string& s, int index);
std::string StringOfChar(char c, int count);
enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;
std::string StringReplace(const std::string& s, const std::string& oldPattern,
                          const std::string& newPattern, TReplaceFlags flags);
std::string QuotedStr(const std::string& s);  // 'it''s'

// ---- Date and time --------------------------------------------------------------------------
// Days since 1899-12-30; the fraction is the time of day. For negative values the fraction
// still counts forward from midnight (-1.25 is 1899-12-29 06:00).
using TDateTime = double;
constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = 24 * 60;
constexpr int SecsPerDay = MinsPerDay * 60;
constexpr int MSecsPerDay = SecsPerDay * 1000;

// Now, Date and Time read this clock; an empty function restores the system clock.
void SetNowFunction(std::function<TDateTime()> now);
TDateTime Now();
TDateTime Date();
TDateTime Time();

bool IsLeapYear(Word year);
Word DaysInAMonth(Word year, Word month);
// EConvertError "Invalid argument to date encode" / "... time encode" for values out of range.
TDateTime EncodeDate(Word year, Word month, Word day);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& result);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& result);
void DecodeDate(TDateTime dt, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime dt, Word& hour, Word& min, Word& sec, Word& msec);
int DayOfWeek(TDateTime dt);  // 1 = Sunday .. 7 = Saturday

// Specifiers: c d dd ddd dddd ddddd dddddd m mm mmm mmmm (minutes right after h) yy yyyy h hh
// n nn s ss z zzz t tt am/pm a/p ampm, "/" and ":" for the settings' separators, and quoted
// literals; letters in any case.
std::string FormatDateTime(const std::string& format, TDateTime dt);
std::string DateToStr(TDateTime dt);      // ShortDateFormat
std::string TimeToStr(TDateTime dt);      // LongTimeFormat
std::string DateTimeToStr(TDateTime dt);  // date, and the time unless it is midnight
// Dates in the day, month and year order of ShortDateFormat, separated by DateSeparator or by
// the separator ShortDateFormat itself writes ("." of "dd.mm.yy"); times as
// h[:n[:s[.z]]] with TimeSeparator and an optional AM/PM. EConvertError "'x' is not a valid
// date" ("... time", "... date and time").
TDateTime StrToDate(const std::string& s);
TDateTime StrToTime(const std::string& s);
TDateTime StrToDateTime(const std::string& s);
bool TryStrToDate(const std::string& s, TDateTime& value);
bool TryStrToTime(const std::string& s, TDateTime& value);

// ---- File names and files -------------------------------------------------------------------
// "/" is the only delimiter; names keep their case.
constexpr char PathDelim = '/';
std::string ExtractFilePath(const std::string& fileName);  // with the trailing "/"
std::string ExtractFileDir(const std::string& fileName);   // without it (except the root)
std::string ExtractFileName(const std::string& fileName);
std::string ExtractFileExt(const std::string& fileName);   // ".txt", or empty
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
std::string ExpandFileName(const std::string& fileName);  // absolute, "." and ".." resolved
std::string IncludeTrailingPathDelimiter(const std::string& s);
std::string ExcludeTrailingPathDelimiter(const std::string& s);
bool FileExists(const std::string& fileName);  // a file, not a directory
bool DirectoryExists(const std::string& dir);
bool DeleteFile(const std::string& fileName);
bool RenameFile(const std::string& oldName, const std::string& newName);
std::string GetCurrentDir();
bool ForceDirectories(const std::string& dir);

}  // namespace korvan
