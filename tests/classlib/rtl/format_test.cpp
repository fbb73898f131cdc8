// Number formatting and parsing: rounding rules, FloatToStrF, FormatFloat, Format, StrToInt
// and StrToFloat.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "classlib/rtl/sysutils.h"
#include "settings_guard.h"

namespace korvan {
namespace {

// Pins down the exact text and numbers produced by the rounding functions, the number formatters
// and the parsers. Most tests are tables of input and expected result run through one loop, with a
// failure naming the row. Errors are checked by exception type and, for parsers and Format, by the
// message quoting the input. Separators come from the shared FormatSettings, so tests that change
// them first create a guard. The last test runs a mix of these functions twice, before and after a
// switch of the C locale, and compares the texts.
TEST(Arithmetic, RoundHalvesToEven) {
  struct Case { double x; std::int64_t r; };
  // 4503599627370497 is 2^52 + 1, where doubles are whole numbers. Adding 0.5 and flooring would
  // give 4503599627370498, so the row catches that shortcut.
  for (auto c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                 Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{-7.6, -8},
                 Case{4503599627370497.0, 4503599627370497}})
    EXPECT_EQ(Round(c.x), c.r) << c.x;
  EXPECT_THROW(Round(NAN), EInvalidOp);
  // 1e19 is above the 64-bit limit of about 9.22e18; the result raises instead of wrapping.
  EXPECT_THROW(Round(1e19), EInvalidOp);
}

TEST(Arithmetic, TruncIntFracTowardZero) {
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(2.7), 2);
  EXPECT_DOUBLE_EQ(Int(-2.75), -2.0);
  // Frac keeps the sign, so that Int and Frac add up to the value again: -2 + -0.75 = -2.75.
  EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
  EXPECT_THROW(Trunc(INFINITY), EInvalidOp);
}

TEST(Arithmetic, MulDivRoundsHalfAwayFromZero) {
  // 2.5 becomes 3 here, while Round turns the same 2.5 into 2. The two rules must not be merged.
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(5, -1, 2), -3);
  EXPECT_EQ(MulDiv(7, 1, 3), 2);
  EXPECT_EQ(MulDiv(100000, 100000, 100000), 100000);  // no 32-bit overflow on the way
  // A zero divisor and a quotient beyond 32 bits both return -1 without raising. Since -1 can also
  // be a true quotient, the caller cannot tell them apart by the result.
  EXPECT_EQ(MulDiv(3, 4, 0), -1);
  EXPECT_EQ(MulDiv(0x7FFFFFFF, 4, 1), -1);
}

struct FloatCase {
  double value;
  TFloatFormat format;
  // precision counts significant digits. digits means decimals for ffFixed and ffNumber, but the
  // least number of exponent digits for ffGeneral and ffExponent: 123456 with 4,2 gives "1.235E05"
  // under ffGeneral.
  int precision, digits;
  const char* text;
};

TEST(FloatToStrF, Table) {
  // Rounding starts from the shortest decimal text, not the binary value: 1.005 is stored slightly
  // below 1.005, yet gives 1.01. When the scientific form replaces ffFixed or ffNumber, digits is
  // ignored and trailing zeros go, so -99999 at precision 4 rounds to -1.000E5 and prints "-1E5".
  // ffExponent keeps such zeros, as in "-1.20E-4".
  const FloatCase cases[] = {
      // One rounding step, half away from zero on the shortest decimal text.
      {12.25, ffFixed, 4, 1, "12.3"},
      {-12.25, ffFixed, 4, 1, "-12.3"},
      {0.125, ffFixed, 4, 2, "0.13"},
      {1.005, ffFixed, 4, 2, "1.01"},
      {2.675, ffFixed, 15, 2, "2.68"},
      {1.23456, ffFixed, 4, 3, "1.235"},
      {1.23456, ffFixed, 4, 6, "1.235000"},  // precision limits, decimals pad
      {0.0012, ffFixed, 4, 3, "0.001"},
      {0.5, ffFixed, 4, 0, "1"},
      {-0.4, ffFixed, 4, 0, "0"},  // no "-0"
      {-0.001, ffFixed, 4, 2, "0.00"},
      {0, ffFixed, 4, 2, "0.00"},
      {9.96, ffFixed, 4, 1, "10.0"},
      {1234, ffFixed, 4, 0, "1234"},
      // More integer digits than the precision: the general scientific form.
      {12345, ffFixed, 4, 0, "1.235E4"},
      {12345, ffFixed, 4, 2, "1.235E4"},
      {-99999, ffFixed, 4, 1, "-1E5"},
      {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
      {-1234.5, ffNumber, 15, 0, "-1,235"},
      {123, ffNumber, 15, 1, "123.0"},
      {0.1 + 0.2, ffGeneral, 15, 0, "0.3"},
      {1e20, ffGeneral, 15, 0, "1E20"},
      {1.5e-10, ffGeneral, 15, 0, "1.5E-10"},
      // Fixed from 0.0001 up, judged after rounding to the precision.
      {0.0001, ffGeneral, 15, 0, "0.0001"},
      {-0.00012, ffGeneral, 15, 0, "-0.00012"},
      {0.00001, ffGeneral, 15, 0, "1E-5"},
      {0.00009999, ffGeneral, 15, 0, "9.999E-5"},
      {0.00009999, ffGeneral, 3, 0, "0.0001"},
      {0.0000123, ffGeneral, 3, 0, "1.23E-5"},
      {999999999999999.0, ffGeneral, 15, 0, "999999999999999"},
      {1e15, ffGeneral, 15, 0, "1E15"},
      {0.0000012345, ffGeneral, 3, 0, "1.23E-6"},
      {123456, ffGeneral, 4, 2, "1.235E05"},
      {1234, ffGeneral, 4, 0, "1234"},
      {-2.5, ffGeneral, 15, 0, "-2.5"},
      {0, ffGeneral, 15, 0, "0"},
      {1234.5, ffExponent, 4, 2, "1.235E+03"},
      {-0.00012, ffExponent, 3, 0, "-1.20E-4"},
      {0, ffExponent, 3, 1, "0.00E+0"},
      {INFINITY, ffFixed, 4, 2, "INF"},
      {-INFINITY, ffGeneral, 4, 2, "-INF"},
      {NAN, ffGeneral, 4, 2, "NAN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text)
        << c.value << " format " << c.format << " " << c.precision << "," << c.digits;
}

TEST(FloatToStrF, SeparatorsComeFromFormatSettings) {
  test::SettingsGuard guard;
  FormatSettings().DecimalSeparator = ',';
  FormatSettings().ThousandSeparator = '.';
  EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2), "1.234,50");
  EXPECT_EQ(FloatToStrF(1.5e-10, ffGeneral, 15, 0), "1,5E-10");
  EXPECT_EQ(FloatToStr(0.25), "0,25");
  // In a picture "," and "." mark the grouping and the decimal point; the characters written come
  // from the settings, here the other way round.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

TEST(FloatToStr, FifteenSignificantDigits) {
  EXPECT_EQ(FloatToStr(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(FloatToStr(100), "100");
  // The sixteenth digit onwards is rounded away, so a double with more digits does not survive a
  // trip through this text unchanged.
  EXPECT_EQ(FloatToStr(123456789012345678.0), "1.23456789012346E17");
}

TEST(FormatFloat, Pictures) {
  struct Case { const char* picture; double value; const char* text; };
  // "0" forces a digit and "#" shows one only if needed, so 2 under "#.##" loses its point as
  // well. Sections split by ";" serve positive, negative and zero values. A negative section of
  // its own gets no automatic minus, hence "(1.3)"; an empty one falls back to the first section
  // with a minus. Rounding that adds a digit moves the exponent: 9.6 under "0e-" becomes 10 and
  // prints "1e1".
  const Case cases[] = {
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0.0", 12.25, "12.3"},
      {"0.00", 0.125, "0.13"},
      {"0.00", 3, "3.00"},
      {"00.0", 5, "05.0"},
      {"#.##", 0.5, ".5"},
      {"#.##", 2, "2"},
      {"0.0#", 1.234, "1.23"},
      {"0.0#", 1.2, "1.2"},
      {"#", 0, ""},
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"#,##0", 999, "999"},
      {"0e-", 1700, "2e3"},
      {"0e-", 1000, "1e3"},
      {"0e-", 0.5, "5e-1"},
      {"0e-", 0, "0e0"},
      {"0e-", 9.6, "1e1"},
      {"0e-", -0.004, "-4e-3"},
      {"0.0E+00", 1234, "1.2E+03"},
      {"0.0E+00", 0.00056, "5.6E-04"},
      {"0.00E-0", 99999, "1.00E5"},
      {"0.0 'V'", 3.25, "3.3 V"},
      {"\"x=\"0", 4, "x=4"},
      {"'#0'0", 4, "#04"},
      {"0.0;(0.0)", -1.25, "(1.3)"},
      {"0.0;(0.0)", 1.25, "1.3"},
      {"0.0;(0.0);'zero'", 0, "zero"},
      {"0.0;(0.0);'zero'", -0.01, "zero"},  // shows as zero, so the zero section
      {"0.0;;'zero'", -2, "-2.0"},
      {"", 0.5, "0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

TEST(IntToStr, IntegersOfAnyWidth) {
  EXPECT_EQ(IntToStr(-42), "-42");
  // The lowest value is written as a subtraction because 9223372036854775808 does not fit a signed
  // 64-bit literal.
  EXPECT_EQ(IntToStr(std::int64_t{-9223372036854775807} - 1), "-9223372036854775808");
  EXPECT_EQ(IntToStr(4000000000u), "4000000000");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
  // The digit count is a minimum and never cuts. A negative number shows the full width of its
  // argument type: 8 digits for int, 16 for a 64-bit integer.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(std::int64_t{-1}, 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(Byte{0x0A}, 2), "0A");
}

TEST(StrToInt, AcceptedForms) {
  struct Case { const char* text; int value; };
  // Hexadecimal input may fill all 32 bits and is taken as a bit pattern, so "$FFFFFFFF" is -1.
  // Decimal input has to lie within the signed range.
  for (auto c : {Case{"12", 12}, Case{"  -12 ", -12}, Case{"+7", 7}, Case{"$10", 16},
                 Case{"$ff", 255}, Case{"0x1F", 31}, Case{"-$10", -16}, Case{"$FFFFFFFF", -1},
                 Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}})
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, BadInputRaisesWithTheText) {
  for (const char* bad : {"abc", "", " ", "12a", "1 2", "$", "0x", "--1", "2147483648", "$100000000",
                          "1.5", "-+3"}) {
    // 99 is a marker: a failed Try call must leave the caller's variable as it was.
    int v = 99;
    EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    EXPECT_EQ(v, 99);
    EXPECT_EQ(StrToIntDef(bad, -5), -5);
    try {
      StrToInt(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid integer value");
    }
  }
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
}

TEST(StrToFloat, AcceptedFormsAndErrors) {
  struct Case { const char* text; double value; };
  for (auto c : {Case{"1.5", 1.5}, Case{" -2.25 ", -2.25}, Case{"3", 3}, Case{".5", 0.5},
                 Case{"5.", 5}, Case{"1e3", 1000}, Case{"1.5E-2", 0.015}, Case{"+2e+2", 200}})
    EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
  // "inf", "nan" and "0x10" are forms the C function strtod accepts, so they guard against handing
  // the text straight to it. "1,5" fails because the decimal separator is "." here.
  for (const char* bad : {"abc", "", ".", "1,5", "1e", "e3", "1.5.2", "inf", "nan", "0x10", "1 e3"}) {
    double v = 7;
    EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
    EXPECT_EQ(v, 7);
    EXPECT_EQ(StrToFloatDef(bad, -1), -1);
    try {
      StrToFloat(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid floating point value");
    }
  }
}

// Record files write reals with FloatToStr and read them with StrToFloat, under either separator.
TEST(StrToFloat, ReadsBackWhatFloatToStrWrote) {
  test::SettingsGuard guard;
  for (char separator : {'.', ','}) {
    FormatSettings().DecimalSeparator = separator;
    // The last two values are the smallest normal and the smallest subnormal double, where a
    // parser may wrongly report underflow as an error.
    for (double v : {0.1, -0.00012, 1e-5, 1.5e-10, 123456789012345.0, 1e15, -2.5e300, 1.0 / 3,
                     2.2250738585072014e-308, 4.9406564584124654e-324}) {
      const std::string text = FloatToStr(v);
      double back = 0;
      ASSERT_TRUE(TryStrToFloat(text, back)) << text;
      // Fifteen digits keep a relative error of at most 5e-15, inside this tolerance. For the
      // subnormal value the product underflows to 0, so that one has to come back exactly.
      EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << text;
    }
  }
}

TEST(StrToFloat, UsesTheDecimalSeparatorOnly) {
  test::SettingsGuard guard;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(StrToFloat("3,14159"), 3.14159);
  // The "." is not skipped as a thousands mark either, which would silently read 314159.
  EXPECT_THROW(StrToFloat("3.14159"), EConvertError);
}

TEST(Format, Specifiers) {
  struct Case { std::string text, expected; };
  // The texts are computed while the table is built, so an exception from one row ends the test
  // before any comparison. For %e the precision counts all digits of the mantissa: "%.3e" gives
  // -1.20E-002. An argument with an index moves the position, so in "%1:s %0:s %s" the last one
  // continues after 0 and takes "b". Arguments left over are ignored.
  const Case cases[] = {
      {Format("%d of %s", {3, "x"}), "3 of x"},
      {Format("%5d|%-5d|%.3d", {42, 42, 7}), "   42|42   |007"},
      {Format("%d", {std::int64_t{-9000000000}}), "-9000000000"},
      {Format("%u", {-1}), "4294967295"},
      {Format("%x %X %.4x", {255, 255, 10}), "FF FF 000A"},
      {Format("%x", {-1}), "FFFFFFFF"},
      {Format("%s|%6s|%-6s|%.2s", {"abc", "abc", "abc", "abc"}), "abc|   abc|abc   |ab"},
      {Format("%s", {'c'}), "c"},
      {Format("%s", {std::string("str")}), "str"},
      {Format("%f", {12.25}), "12.25"},
      {Format("%.1f", {12.25}), "12.3"},
      {Format("%.0f", {-2.5}), "-3"},
      {Format("%8.2f|", {3.14159}), "    3.14|"},
      {Format("%n", {1234567.0}), "1,234,567.00"},
      {Format("%e", {1234.5}), "1.23450000000000E+003"},
      {Format("%.3e", {-0.012}), "-1.20E-002"},
      {Format("%g", {0.5}), "0.5"},
      {Format("%g", {1e20}), "1E20"},
      {Format("%g|%g", {1e-5, 0.0001}), "1E-5|0.0001"},
      // Width and precision count characters, not the bytes of UTF-8.
      {Format("%.2s|%4s|%-3s|", {"\u00e4\u00f6\u00fc", "\u00b5A", "\u00b0"}), "\u00e4\u00f6|  \u00b5A|\u00b0  |"},
      {Format("%*d|%-*.*f", {4, 7, 6, 1, 2.25}), "   7|2.3   "},
      {Format("%1:s %0:s %s", {"a", "b"}), "b a b"},
      {Format("100%%", {}), "100%"},
      {Format("plain", {1}), "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  // A width from the arguments is held to a megabyte like a written one.
  EXPECT_EQ(Format("%*d", {2000000000, 7}).size(), std::size_t{1} << 20);
  // This width does not fit a 32-bit int; it has to end at the same limit and not wrap to a small
  // or negative number.
  EXPECT_EQ(Format("%99999999999d", {7}).size(), std::size_t{1} << 20);
}

TEST(Format, MismatchRaisesWithTheFormat) {
  // An initializer_list does not own its elements. They live as long as the table because the rows
  // are brace-initialised in place; a Case returned from a helper function would point at dead
  // arguments.
  struct Case { const char* format; std::initializer_list<TVarRec> args; };
  // Types are not converted: %f refuses the integer 1 and %d refuses 1.5. "%2:d" asks for a third
  // argument where two are given.
  const Case cases[] = {
      {"%d", {"x"}}, {"%d", {1.5}}, {"%s", {1}}, {"%f", {1}}, {"%d %d", {1}},
      {"%", {1}},    {"%q", {1}},   {"%5", {1}}, {"%*d", {"x", 1}}, {"%2:d", {1, 2}},
  };
  for (const auto& c : cases) {
    try {
      Format(c.format, c.args);
      ADD_FAILURE() << c.format;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("Format '") + c.format + "' invalid or incompatible with argument");
    }
  }
}

// The texts of one run of the formatters and parsers, for comparison across C locales.
std::vector<std::string> LocaleSensitiveTexts() {
  // The order of the list matters, since the test below picks entries 0 and 9 by index. The
  // parsers run on "." input, so one that followed a "," locale would raise or return another
  // number.
  const TDateTime dt = EncodeDate(2024, 3, 7) + EncodeTime(13, 5, 9, 0);
  return {FloatToStrF(1234.5, ffFixed, 6, 2), FloatToStrF(1234567.25, ffNumber, 15, 1),
          FloatToStrF(12345, ffFixed, 4, 2), FloatToStrF(-0.00012, ffExponent, 3, 0),
          FloatToStr(0.25), FloatToStr(1e-5), FormatFloat("#,##0.00", 1234.5),
          FormatFloat("0e-", 0.004), Format("%.2f|%e|%g|%n|%X|%S", {2.5, 1.5, 0.125, 1e6, 255, "x"}),
          FloatToStr(StrToFloat("3.25")), IntToStr(StrToInt(" $1F ")),
          FormatDateTime("DDDD d MMMM YYYY HH:NN:SS AM/PM", dt), DateToStr(StrToDate("3/7/2024")),
          TimeToStr(StrToTime("1:05 PM")), AnsiUpperCase("stra\u00dfe"), UpperCase("\u00e4b")};
}

// Every formatter and parser reads FormatSettings alone: a German C locale, with "," as its
// decimal point, changes no text.
TEST(CLocale, ChangesNoText) {
  const std::vector<std::string> plain = LocaleSensitiveTexts();
  // A null name asks for the current locale without changing it. The answer is copied because a
  // later setlocale call may overwrite the returned buffer.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* used = nullptr;
  // Locale names differ between systems. setlocale returns null and changes nothing for a name
  // that is not installed, so the first one present wins, and the skip below has nothing to
  // restore.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE.ISO-8859-1", "fr_FR.UTF-8",
                           "fr_FR"})
    if (std::setlocale(LC_ALL, name)) {
      used = name;
      break;
    }
  if (!used) GTEST_SKIP() << "no German or French locale installed";
  const std::vector<std::string> localised = LocaleSensitiveTexts();
  // The locale is process-wide, so it is put back before the comparison and before other tests
  // run.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(localised, plain) << used;
  // Fixed texts anchor the comparison: two runs that were both wrong in the same way would still
  // be equal.
  EXPECT_EQ(plain[0], "1234.50");
  EXPECT_EQ(plain[9], "3.25");
}

}  // namespace
}  // namespace korvan
