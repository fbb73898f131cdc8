// Number, angle, text and path routines: case tables with the edges that matter.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_routines.h"

namespace korvan::test {
namespace {

// Restores the process-wide formats a case changes.
class RoutinesTest : public ::testing::Test {
 protected:
  // Runs after a failed case as well, so a changed decimal separator cannot spoil the texts of
  // later tests.
  void TearDown() override { FormatSettings() = TFormatSettings(); }
};

TEST_F(RoutinesTest, ATanQuadrantsAndAxes) {
  struct Case {
    double X, Y, Angle;
  };
  // Angles are degrees from 0 up to 360, so (0, -5) gives 270 and not -90, and the origin gives 0.
  // A tiny coordinate snaps to the axis: the exact angle of (1e-6, 3) is about 0.00002 degrees
  // short of 90, far more than the tolerance below allows. (3, -1e-6) gives 0 and not nearly 360.
  const Case cases[] = {{0, 0, 0},      {0, 5, 90},      {0, -5, 270},     {-5, 0, 180},
                        {5, 0, 0},      {1, 1, 45},      {-1, -1, 225},    {1, -1, 315},
                        {-1, 1, 135},   {1e-6, 3, 90},   {3, -1e-6, 0},    {-3, 1e-6, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.X << ", " << c.Y);
    EXPECT_NEAR(ATan(c.X, c.Y), c.Angle, 1e-9);
  }
}

TEST_F(RoutinesTest, ArcSinAndArcCosSnapAndRefuse) {
  EXPECT_NEAR(ArcSin(0.5), 30, 1e-7);
  EXPECT_NEAR(ArcSin(-0.5), -30, 1e-7);
  EXPECT_EQ(ArcSin(1), 90);
  // Slightly outside the domain counts as 1, so that rounding errors of a caller do not raise an
  // exception.
  EXPECT_EQ(ArcSin(1.000005), 90);
  EXPECT_EQ(ArcSin(-1), -90);
  // The exact result would be about 0.00023 degrees; the argument snaps to 0 first.
  EXPECT_EQ(ArcSin(4e-6), 0);
  EXPECT_NEAR(ArcCos(0.5), 60, 1e-7);
  EXPECT_NEAR(ArcCos(-0.5), 120, 1e-7);
  EXPECT_EQ(ArcCos(-1), 180);
  EXPECT_EQ(ArcCos(0), 90);
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_THROW(ArcSin(1.5), EInvalidOp);
  // 0.001 beyond the end is too far to snap and is refused, as is a NaN.
  EXPECT_THROW(ArcCos(-1.001), EInvalidOp);
  EXPECT_THROW(ArcSin(std::nan("")), EInvalidOp);
}

TEST_F(RoutinesTest, RotatePntTurnsClockwiseOnScreenAndKeepsPOnFaults) {
  struct Case {
    double Angle;
    TPoint Center, P, Expected;
  };
  // The y axis points down, so a positive angle turns clockwise: (10, 0) by 90 degrees goes to (0,
  // 10). Results are rounded to whole pixels, 7.07 to 7 in the 45 degree case. For an angle that
  // is not finite the point comes back unturned.
  const Case cases[] = {
      {90, {0, 0}, {10, 0}, {0, 10}},
      {0, {5, 5}, {17, -3}, {17, -3}},
      {180, {10, 10}, {20, 10}, {0, 10}},
      {-90, {100, 50}, {100, 0}, {50, 50}},
      {45, {0, 0}, {10, 0}, {7, 7}},
      {std::nan(""), {0, 0}, {3, 4}, {3, 4}},
      {std::numeric_limits<double>::infinity(), {0, 0}, {3, 4}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Angle);
    // A start value that no case expects, so a fault that left r untouched would show.
    TPoint r{-99, -99};
    RotatePnt(c.Angle, c.Center, c.P, r);
    EXPECT_EQ(r, c.Expected);
  }
  // A result outside the integer range is a fault too.
  TPoint r;
  // The turned x would be 2000000000 + 4000000000, beyond a 32-bit integer, so the point is kept
  // as it was.
  RotatePnt(180, {2000000000, 0}, {-2000000000, 0}, r);
  EXPECT_EQ(r, (TPoint{-2000000000, 0}));
}

TEST_F(RoutinesTest, RotatePntFKeepsFractions) {
  rxyCoord f;
  RotatePntF(90, {1, 1}, {2, 1}, f);
  EXPECT_NEAR(f.X, 1, 1e-9);
  EXPECT_NEAR(f.Y, 2, 1e-9);
  RotatePntF(30, {0, 0}, {1, 0}, f);
  EXPECT_NEAR(f.X, 0.8660254, 1e-7);
  EXPECT_NEAR(f.Y, 0.5, 1e-9);
  // No turn must give the point back exactly, so this is compared without a tolerance.
  RotatePntF(0, {1, 1}, {2.25, 1}, f);
  EXPECT_EQ(f, (rxyCoord{2.25, 1}));
  RotatePntF(std::nan(""), {1, 1}, {2.25, 1}, f);
  EXPECT_EQ(f, (rxyCoord{2.25, 1}));
}

TEST_F(RoutinesTest, CircleTestIsStrict) {
  // The point lies exactly 5 from the centre: inside a radius of 6, but not inside one of 5. A
  // point on the line does not count.
  EXPECT_TRUE(PtInCircle({3, 4}, 6, {0, 0}));
  EXPECT_FALSE(PtInCircle({3, 4}, 5, {0, 0}));
  // The same offset of (3, 4) from another centre, which shows that the distance is taken from the
  // centre and not from the origin.
  EXPECT_TRUE(PtInCircle({13, 14}, 6, {10, 10}));
  int a = 1, b = 2;
  SwapInt(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST_F(RoutinesTest, LogarithmsUseTheShortConstants) {
  // The results fall just short of the true values, and that is kept on purpose here: an exact
  // logarithm or power would fail the two strict comparisons.
  EXPECT_LT(Log10(1000), 3);
  EXPECT_NEAR(Log10(1000), 2.9999994, 1e-7);
  EXPECT_LT(Exp10(3), 1000);
  EXPECT_NEAR(Exp10(3), 999.99972, 1e-4);
  // Zero and negative arguments give 0 instead of an infinity or an exception.
  EXPECT_EQ(Log10(0), 0);
  EXPECT_EQ(Log10(-1), 0);
  EXPECT_NEAR(SinA(30), 0.5, 1e-9);
  EXPECT_NEAR(CosA(60), 0.5, 1e-9);
}

TEST_F(RoutinesTest, DecadeSteps) {
  struct Case {
    double X, Decade;
  };
  // The result is the power of ten at or below X: 9.99 gives 1 and 10 gives 10. Zero and negative
  // values take the smallest step, 1e-8. The comparison is exact, so a step must equal its literal
  // to the last bit.
  const Case cases[] = {{0.05, 0.01}, {1, 1},     {10, 10},    {9.99, 1},  {5e6, 1e6},
                        {1e6, 1e6},   {-3, 1e-8}, {0, 1e-8},   {5e-8, 1e-8}, {5e-7, 1e-7},
                        {1e-7, 1e-7}, {123, 100}, {0.5, 0.1}};
  for (const Case& c : cases) EXPECT_EQ(NextNonLinear(c.X), c.Decade) << c.X;
}

TEST_F(RoutinesTest, Decimals) {
  struct Case {
    double X;
    int Val, Dec;
  };
  // CheckDecimal goes by size and ignores the sign: 20 gives 0, 3 gives 1, 0.05 gives 3, and -0.5
  // gives 2 like 0.5. CheckVal does look at the sign: 0.5 gives 1 but -0.5 gives 3. Zero gives 0
  // from both.
  const Case cases[] = {{2.5, 0, 1},  {0.5, 1, 2},  {0.05, 2, 3}, {-0.5, 3, 2}, {3, 0, 1},
                        {-5, 0, 1},   {20, 0, 0},   {0, 0, 0},    {0.005, 3, 4}, {10, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckVal(c.X), c.Val) << c.X;
    EXPECT_EQ(CheckDecimal(c.X), c.Dec) << c.X;
  }
}

TEST_F(RoutinesTest, FormatEinhScalesToTheSiPrefixes) {
  struct Case {
    double Value;
    const char* Unit;
    bool AutoDec, KeepZeros;
    const char* Text;
  };
  // Without AutoDec no decimals are shown. With it, a scaled number below 10 gets up to three and
  // a larger one gets one: 1234 gives 1.234kV, 12250 gives 12.3kHz. Trailing zeros are cut down to
  // one decimal unless KeepZeros is set. The step to the next prefix comes before 1000, so 999
  // reads 0.999kV.
  const Case cases[] = {
      {0.0012, "A", true, false, "1.2mA"},    {0.0012, "A", true, true, "1.200mA"},
      {1700, "Hz", false, false, "2kHz"},     {1234, "V", true, false, "1.234kV"},
      {999, "V", true, false, "0.999kV"},     {0.5, "s", true, false, "500.0ms"},
      {12250, "Hz", true, false, "12.3kHz"},  {-0.004, "V", true, false, "-4.0mV"},
      {0, "V", true, false, "0.0V"},          {123456, "Hz", true, false, "123.5kHz"},
      {2.5e-15, "F", true, false, "2.5fF"},   {4.7e-12, "F", true, false, "4.7pF"},
      {33e-9, "F", true, false, "33.0nF"},    {1.5e-6, "s", true, false, "1.5us"},
      {2.2e6, "Ohm", true, false, "2.2MOhm"}, {3.3e9, "Hz", true, false, "3.3GHz"},
      {1.2e13, "B", true, false, "12.0TB"},   {1, "V", true, false, "1.0V"},
      // Half-way digits of large values round up: they are divided, not multiplied by 1e-6.
      {1011500, "Hz", true, false, "1.012MHz"}, {100150000, "Hz", true, false, "100.2MHz"},
      {100150000000000, "Hz", true, false, "100.2THz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(FormatEinh(c.Value, c.Unit, c.AutoDec, c.KeepZeros), c.Text);
  }
}

TEST_F(RoutinesTest, FormatEinhKeepsValuesBeyondThePrefixes) {
  // Shown in exponent form rather than as 0.
  EXPECT_EQ(FormatEinh(1e20, "V", true, false), "1.000E+20V");
  // Too small for the f prefix. The exponent form keeps its three decimals even though KeepZeros
  // is off.
  EXPECT_EQ(FormatEinh(-3e-18, "A", true, false), "-3.000E-18A");
}

TEST_F(RoutinesTest, FormatEinhUsesTheDecimalSeparatorInForce) {
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(FormatEinh(0.0012, "A", true, false), "1,2mA");
  EXPECT_EQ(FormatEinh(2.5, "V", true, false), "2,5V");
}

TEST_F(RoutinesTest, FormatBasisGivesPrefixAndMultiplier) {
  struct Case {
    double A, B;
    const char* Unit;
    const char* Text;
    double Factor;
  };
  // The value with the larger magnitude picks the prefix, whatever its sign or position: -0.004
  // outweighs 0.002 and gives milli. Factor is what a value is multiplied by to fit the label, so
  // -5e7 times 1e-6 reads -50 MW.
  const Case cases[] = {{-0.004, 0.002, "V", "mV", 1000}, {0, 500, "V", "V", 1},
                        {2000, 10, "Hz", "kHz", 0.001},   {-5e7, 1, "W", "MW", 1e-6},
                        {0, 3e-10, "s", "ps", 1e12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    double f = -1;
    EXPECT_EQ(FormatBasis(c.A, c.B, f, c.Unit), c.Text);
    EXPECT_EQ(f, c.Factor);
    // The second form takes the bare unit in the same string that receives the result, so the text
    // must be set afresh for each call.
    std::string text = c.Unit;
    FormatBasis(c.A, c.B, f, text);
    EXPECT_EQ(text, c.Text);
  }
  // Beyond the prefixes the labels stay unscaled instead of all reading 0.
  double f = 0;
  EXPECT_EQ(FormatBasis(0, 1e20, f, "V"), "V");
  // f starts at 0, so the neutral factor of 1 must really have been written.
  EXPECT_EQ(f, 1);
}

TEST_F(RoutinesTest, BinaryTexts) {
  EXPECT_EQ(BinaryByte(5), "00000101");
  EXPECT_EQ(BinaryByte(255), "11111111");
  // Both end bits are set, which shows that the highest bit comes first and that none is lost.
  EXPECT_EQ(BinaryWord(0x8001), "1000000000000001");
  EXPECT_EQ(BinaryLong(-1), std::string(32, '1'));
  EXPECT_EQ(BinaryLong(0x40000000), "01" + std::string(30, '0'));
  struct Case {
    const char* S;
    int Value;
  };
  // A letter of several UTF-8 bytes is one character and so one 0 bit.
  const Case cases[] = {{"101", 5}, {"1x1", 5},        {"", 0},
                        {"0000", 0}, {"1\u00E41", 5}, {"1\u20AC", 2}};
  // A character other than 1 still takes a place as a 0 bit, so "1x1" reads as 101 and gives 5.
  for (const Case& c : cases) EXPECT_EQ(BinaryStrToInt(c.S), c.Value) << c.S;
  EXPECT_EQ(BinaryStrToInt("1" + std::string(32, '0')), 0);  // the first bit is shifted out
  // All 32 bits are used, the sign bit included, so the result is negative and no overflow is
  // reported.
  EXPECT_EQ(BinaryStrToInt(std::string(32, '1')), -1);
  EXPECT_EQ(BinaryStrToInt(BinaryLong(-123456)), -123456);
}

TEST_F(RoutinesTest, ConvertTime) {
  struct Case {
    double Secs;
    bool Tenths;
    const char* Text;
  };
  // Fractions are cut off, not rounded: 5.46 seconds show as 05.4, and 59.99 does not become a
  // full minute. Hours do not wrap at a day and may grow past two digits, as in 360000 / 3600 =
  // 100.
  const Case cases[] = {{3725.46, false, "01:02:05"}, {3725.46, true, "01:02:05.4"},
                        {59.99, true, "00:00:59.9"},  {360000, false, "100:00:00"},
                        {0, true, "00:00:00.0"},      {86399.95, false, "23:59:59"}};
  for (const Case& c : cases) EXPECT_EQ(ConvertTime(c.Secs, c.Tenths), c.Text) << c.Secs;
  EXPECT_THROW(ConvertTime(std::nan(""), false), EInvalidOp);
}

TEST_F(RoutinesTest, DelSpaceTrimsBlanksOnly) {
  struct Case {
    const char* In;
    const char* Out;
  };
  // Only spaces at the two ends go. A space between words and a leading tab both stay.
  const Case cases[] = {{"   ", ""}, {" a b ", "a b"}, {"x", "x"}, {"", ""}, {"\tx ", "\tx"}};
  for (const Case& c : cases) {
    std::string s = c.In;
    // The argument is trimmed in place and the same text is returned, so both are checked.
    EXPECT_EQ(DelSpace(s), c.Out);
    EXPECT_EQ(s, c.Out);
  }
}

TEST_F(RoutinesTest, LimitPathStrDropsLeadingDirectories) {
  struct Case {
    const char* Path;
    int MaxLen;
    const char* Text;
  };
  // The longest form that still fits is used: with Tools kept the text has exactly 26 characters,
  // with only Demo kept exactly 20. The file name is never cut, even when it alone exceeds the
  // limit. When the leading slash is one too many, as with 14, it is dropped before the dots.
  const Case cases[] = {
      {"C:\\Programs\\Tools\\Demo\\file.txt", 26, "C:\\...\\Tools\\Demo\\file.txt"},
      {"C:\\Programs\\Tools\\Demo\\file.txt", 20, "C:\\...\\Demo\\file.txt"},
      {"C:\\Programs\\Tools\\Demo\\file.txt", 5, "file.txt"},
      {"C:\\Programs\\file.txt", 40, "C:\\Programs\\file.txt"},
      {"C:\\longfilename.txt", 5, "longfilename.txt"},
      {"/home/user/docs/report.txt", 22, "/.../docs/report.txt"},
      {"/home/user/docs/report.txt", 14, ".../report.txt"},
      {"/home/user/docs/report.txt", 3, "report.txt"},
      {"report.txt", 3, "report.txt"},
      // Lengths count characters: "ü" is one, so these fit one folder sooner than bytes say.
      {"/home/j\u00FCrgen/docs/r.txt", 23, "/home/j\u00FCrgen/docs/r.txt"},
      {"/home/j\u00FCrgen/docs/r.txt", 22, "/.../j\u00FCrgen/docs/r.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Path << " " << c.MaxLen);
    EXPECT_EQ(LimitPathStr(c.Path, c.MaxLen), c.Text);
  }
}

TEST_F(RoutinesTest, GetShortPathGivesTheFullPathOfWhatExists) {
  EXPECT_EQ(GetShortPath("/tmp"), "/tmp");
  EXPECT_EQ(GetShortPath("/tmp/../tmp/."), "/tmp");
  // A path that does not exist gives an empty text and no exception.
  EXPECT_EQ(GetShortPath("/no/such/file/here.txt"), "");
  // An empty path is not taken as the current directory; only the dot is.
  EXPECT_EQ(GetShortPath(""), "");
  EXPECT_EQ(GetShortPath("."), GetCurrentDir());
}

}  // namespace
}  // namespace korvan::test
