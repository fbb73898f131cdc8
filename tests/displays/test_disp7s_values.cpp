// The segment displays' value writers: the text each value becomes, the values a text sets,
// clamps, and the digits the painted display then shows.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "classlib/rtl/sysutils.h"
#include "tests/displays/displays_fixture.h"

namespace korvan::test {
namespace {

using ValuesTest = DisplayTest;

// Selects the writer a table row goes through; both tables below use it.
enum class Write { Int, Float, Str };

// A row fills either Value or Text and leaves the other at a dummy, as Kind decides which one is
// read. Name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct FormatCase {
  const char* Name;
  int Digits;
  Write Kind;
  // Integers are held as double too and cast back; the values used here are small enough to
  // survive that exactly.
  double Value;        // Int and Float
  const char* Text;    // Str
  const char* Stored;  // ValueStr afterwards
};

// Digits counts cells, not characters, since a point shares the cell of the digit before it:
// "3.141" fills four cells. Numbers are padded on the left, texts on the right. Decimals that do
// not fit are cut, so 2.996 in two cells gives "2.9", but an integer part that does not fit gives
// the overflow text. For 1.5e-7 the exponent form needs five cells: eight digits show it, four
// fall back to decimals.
const FormatCase kFormatCases[] = {
    {"int_right_aligned", 4, Write::Int, 42, "", "  42"},
    {"int_negative", 4, Write::Int, -5, "", "  -5"},
    {"int_too_wide", 2, Write::Int, 123, "", kDispOverflowText},
    {"int_sign_too_wide", 1, Write::Int, -1, "", kDispOverflowText},
    {"int_fills_all", 8, Write::Int, -1234567, "", "-1234567"},
    {"float_cut_on_point", 4, Write::Float, 3.14159, "", "3.141"},
    {"float_cut_not_rounded", 2, Write::Float, 2.996, "", "2.9"},
    {"float_below_one_padded", 4, Write::Float, 0.5, "", "  0.5"},
    {"float_fits", 4, Write::Float, 12.5, "", " 12.5"},
    {"float_point_last", 4, Write::Float, 1234.5, "", "1234."},
    {"float_whole_too_wide", 4, Write::Float, 12345, "", kDispOverflowText},
    {"float_integer_part_too_wide", 4, Write::Float, 123456.7, "", kDispOverflowText},
    {"float_negative_below_one", 4, Write::Float, -0.25, "", "-0.25"},
    {"float_below_one_cut", 2, Write::Float, 0.123, "", "0.1"},
    {"float_whole", 4, Write::Float, 7, "", "   7"},
    // The exponent form is spelled out in decimals instead of being cut into another number.
    {"float_tiny_in_decimals", 4, Write::Float, 1.5e-7, "", "0.000"},
    {"float_tiny_negative", 4, Write::Float, -1.5e-7, "", "-0.00"},
    {"float_tiny_keeps_digits", 8, Write::Float, 0.000012345678, "", "0.0000123"},
    {"float_huge_overflows", 4, Write::Float, 1.5e20, "", kDispOverflowText},
    // An exponent text that fits the digits is shown whole, as any other text that fits.
    {"float_tiny_exponent_fits", 8, Write::Float, 1.5e-7, "", "   1.5E-7"},
    {"float_tiny_exponent_fits_exactly", 4, Write::Float, 1e-6, "", "1E-6"},
    {"float_huge_exponent_fits", 4, Write::Float, 1e15, "", "1E15"},
    {"str_upper_cased_padded", 4, Write::Str, 0, "ab", "AB  "},
    {"str_number_left_aligned", 4, Write::Str, 0, "42", "42  "},
    {"str_longer_kept", 2, Write::Str, 0, "12345678", "12345678"},
    {"str_empty_padded", 3, Write::Str, 0, "", "   "},
};

class FormatTable : public ValuesTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTable, ValueBecomesText) {
  const FormatCase& c = GetParam();
  // Without a parent and never painted, so only the stored text is under test.
  TDisp7Seg d(nullptr);
  // The size comes first because the number writers fit their text to the DispSize in force at the
  // call.
  d.SetDispSize(c.Digits);
  switch (c.Kind) {
    case Write::Int: d.SetValueInt(static_cast<int>(c.Value)); break;
    case Write::Float: d.SetValueFloat(c.Value); break;
    case Write::Str: d.SetValueStr(c.Text); break;
  }
  EXPECT_EQ(d.ValueStr(), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(Disp7S, FormatTable, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ValuesTest, FloatTextsUseTheProcessDecimalSeparator) {
  // The separator is shared by the whole process, so a destructor puts it back however the test
  // ends. It restores the default settings, not those found at the start.
  struct Restore {
    ~Restore() { FormatSettings() = TFormatSettings(); }
  } restore;
  FormatSettings().DecimalSeparator = ',';
  struct Case {
    double Value;
    const char* Stored;
  };
  // The comma rides on its digit as the point does: the same cuts and the same extra blank.
  for (Case c : {Case{3.14159, "3,141"}, Case{12.5, " 12,5"}, Case{0.5, "  0,5"},
                 Case{-0.125, "-0,12"}, Case{123456.7, kDispOverflowText}}) {
    // With four cells -0.125 becomes "-0,12": sign, zero with its comma, 1 and 2, and the last 5
    // is cut, not rounded.
    TDisp7Seg d(nullptr);
    d.SetDispSize(4);
    d.SetValueFloat(c.Value);
    EXPECT_EQ(d.ValueStr(), c.Stored) << c.Value;
  }
  // The stored text alone does not prove the drawing, so a painted display checks that the comma
  // lights the point of its digit.
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 4);
  Process();
  d->SetValueFloat(12.5);
  EXPECT_EQ(SegmentReader(d).Masks(), SegmentReader::Expected(" 12,5", 4, false));
}

TEST_F(ValuesTest, NumbersFollowEachOther) {
  TDisp7Seg d(nullptr);
  d.SetDispSize(4);
  d.SetValueInt(42);
  // An integer write sets the float as well.
  EXPECT_EQ(d.ValueFloat(), 42);

  // Rounding halves to even; a value beyond the Integer range leaves ValueInt alone.
  d.SetValueFloat(2.5);
  EXPECT_EQ(d.ValueInt(), 2);
  d.SetValueFloat(3.5);
  EXPECT_EQ(d.ValueInt(), 4);
  // 1e10 lies above 2147483647, so the integer keeps the 4 from the write before while the float
  // takes the new value.
  d.SetValueFloat(1e10);
  EXPECT_EQ(d.ValueInt(), 4);
  EXPECT_EQ(d.ValueFloat(), 1e10);
  // NaN has no integer to round to, so ValueInt stays again.
  d.SetValueFloat(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(d.ValueInt(), 4);

  // A text that is a number sets both numbers; any other text leaves them.
  d.SetValueStr("$1f");
  // The dollar sign marks hexadecimal, so $1f is 31. The stored text is still upper-cased and
  // padded to four.
  EXPECT_EQ(d.ValueStr(), "$1F ");
  EXPECT_EQ(d.ValueInt(), 31);
  EXPECT_EQ(d.ValueFloat(), 31);
  d.SetValueStr("ab");
  EXPECT_EQ(d.ValueInt(), 31);
  EXPECT_EQ(d.ValueFloat(), 31);
  // A leading blank does not stop the text from counting as a number.
  d.SetValueStr(" -7");
  EXPECT_EQ(d.ValueInt(), -7);
}

TEST_F(ValuesTest, ValueCharFollowsCharPos) {
  TDisp7Seg d(nullptr);
  d.SetDispSize(4);
  // CharPos counts from 1, so 3 picks the C of "ABCD".
  d.SetCharPos(3);
  d.SetValueStr("abcd");
  EXPECT_EQ(d.ValueChar(), 'C');
  d.SetValueInt(-5);  // "  -5"
  EXPECT_EQ(d.ValueChar(), '-');

  // Written directly it is upper-cased and leaves the text as it is.
  d.SetValueChar('e');
  EXPECT_EQ(d.ValueChar(), 'E');
  EXPECT_EQ(d.ValueStr(), "  -5");
  // A byte beyond ASCII, negative where char is signed, must pass the upper-casing unchanged.
  d.SetValueChar('\xFF');
  EXPECT_EQ(d.ValueChar(), '\xFF');

  // A CharPos left beyond a text shortened by a smaller DispSize keeps the character it had.
  d.SetCharPos(4);
  d.SetValueStr("wxyz");
  // Shrinking the display does not clamp CharPos again, although SetCharPos would: it stays at 4
  // with two digits.
  d.SetDispSize(2);
  d.SetValueStr("ab");
  EXPECT_EQ(d.CharPos(), 4);
  EXPECT_EQ(d.ValueChar(), 'Z');
}

TEST_F(ValuesTest, SizesAndPositionsAreClamped) {
  TDisp7Seg d(nullptr);
  struct Case {
    int Write, Stored;
  };
  // DispSize is held within 1..8.
  for (Case c : {Case{0, 1}, Case{9, 8}, Case{-3, 1}, Case{5, 5}}) {
    d.SetDispSize(c.Write);
    EXPECT_EQ(d.DispSize(), c.Stored) << c.Write;
  }
  // The upper limit of CharPos is the current DispSize, so the size is fixed before positions are
  // tried.
  d.SetDispSize(4);
  for (Case c : {Case{0, 1}, Case{5, 4}, Case{3, 3}}) {
    d.SetCharPos(c.Write);
    EXPECT_EQ(d.CharPos(), c.Stored) << c.Write;
  }
  // Twelve characters go in and ten remain, the same limit the published property reports as
  // MaxLength.
  d.SetTextEinh(string10("0123456789AB"));
  EXPECT_EQ(d.TextEinh(), "0123456789");
}

TEST_F(ValuesTest, CreatedWithTheDefaults) {
  TDisp14Seg d(nullptr);
  EXPECT_EQ(d.Width(), 144);
  EXPECT_EQ(d.Height(), 72);
  EXPECT_EQ(d.DispSize(), 2);
  // Eight characters although DispSize is 2: the stored text may be longer than the digits.
  EXPECT_EQ(d.ValueStr(), "88888888");
  EXPECT_EQ(d.ValueChar(), '8');
  // Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue and 0xFF is
  // red.
  EXPECT_EQ(d.ColBack(), static_cast<TColor>(0xFF0000));
  EXPECT_EQ(d.ColSegm(), static_cast<TColor>(0xFFFF));
  EXPECT_EQ(d.ColLed1(), static_cast<TColor>(0xFF));
  EXPECT_EQ(d.ColLed2(), static_cast<TColor>(0xFF00));
  EXPECT_EQ(d.TextEinh(), "mW");
  EXPECT_EQ(d.Font()->Size(), 18);
  EXPECT_EQ(d.Shape(), smtRoundrect);
  EXPECT_TRUE(d.LedEnable());
  EXPECT_TRUE(d.TextEnable());
  EXPECT_FALSE(d.Painted());
}

// ---- What the painted digits show ---------------------------------------------------------

struct ShownCase {
  const char* Name;
  bool Seg14;
  int Digits;
  Write Kind;
  double Value;
  const char* Text;
  const char* Shown;  // laid out as the painter lays out a text
};

// Shown is what the cells display, which can differ from ValueStr: "e-1x" ends in a blank because
// the seven-segment display has no pattern for X. "-12.34:56.7" has eleven characters but fits
// eight digits, as two points and a colon ride on their neighbours.
const ShownCase kShownCases[] = {
    {"int_negative", false, 4, Write::Int, -5, "", "  -5"},
    {"int_overflow", false, 2, Write::Int, 123, "", "8.8."},
    // All twenty characters of the overflow text reach the painter: eight cells of "8.".
    {"int_overflow_every_cell", false, 8, Write::Int, 123456789, "", "8.8.8.8.8.8.8.8."},
    {"seg14_float_overflow", true, 8, Write::Float, 1.2345678e20, "", "8.8.8.8.8.8.8.8."},
    {"float_point_rides", false, 4, Write::Float, 3.14159, "", "3.141"},
    {"float_below_one", false, 4, Write::Float, 0.5, "", "  0.5"},
    {"float_tiny", false, 4, Write::Float, 1.5e-7, "", "0.000"},
    {"str_letters", false, 4, Write::Str, 0, "ab", "AB  "},
    {"str_unknown_char_blank", false, 4, Write::Str, 0, "e-1x", "E-1 "},
    {"str_points_ride", false, 8, Write::Str, 0, "-12.34:56.7", "-12.34:56.7"},
    {"seg14_word", true, 5, Write::Str, 0, "hello", "HELLO"},
    {"seg14_symbols", true, 4, Write::Str, 0, "+-*/", "+-*/"},
    {"seg14_float", true, 4, Write::Float, -0.25, "", "-0.25"},
};

class ShownTable : public ValuesTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTable, DigitsShowTheText) {
  const ShownCase& c = GetParam();
  // One branch is cast because pointers to two sibling classes have no common type in a
  // conditional; the other then converts by itself.
  TCustomDispSeg* d = c.Seg14 ? static_cast<TCustomDispSeg*>(Make<TDisp14Seg>(10, 10, 400, 100, c.Digits))
                              : Make<TDisp7Seg>(10, 10, 400, 100, c.Digits);
  // The first paint must come before the write, as writers draw nothing until then.
  Process();
  switch (c.Kind) {
    case Write::Int: d->SetValueInt(static_cast<int>(c.Value)); break;
    case Write::Float: d->SetValueFloat(c.Value); break;
    case Write::Str: d->SetValueStr(c.Text); break;
  }
  // Drawn at once by the writer: read the surface without a paint phase.
  EXPECT_EQ(SegmentReader(d).Masks(), SegmentReader::Expected(c.Shown, c.Digits, c.Seg14));
}

INSTANTIATE_TEST_SUITE_P(Disp7S, ShownTable, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The digit area is painted over in red behind the display's back. Red that survives a write
// proves that nothing was redrawn there, while the stored values stay untouched.
TEST_F(ValuesTest, OnlyAChangedNumberTextIsRedrawn) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 4);
  Process();
  d->SetValueInt(42);
  const TRect area = d->DigitArea();
  auto scribble = [&] {
    d->Canvas()->Brush()->SetColor(clRed);
    d->Canvas()->FillRect(area);
  };
  auto shows42 = [&] { return SegmentReader(d).Masks() == SegmentReader::Expected("  42", 4, false); };

  scribble();
  d->SetValueInt(42);
  EXPECT_EQ(d->Canvas()->Pixels(area.Left + 1, area.Top + 1), clRed) << "same integer redrawn";
  // The float 42 formats to the same "  42" as the integer, and it is the text that decides
  // whether to redraw.
  d->SetValueFloat(42);
  EXPECT_EQ(d->Canvas()->Pixels(area.Left + 1, area.Top + 1), clRed) << "same float text redrawn";
  d->SetValueStr("  42");
  EXPECT_TRUE(shows42()) << "a text is shown even when unchanged";

  scribble();
  d->SetValueChar('4');  // the character at CharPos 1 is a blank
  // Only the first cell is read, so the expected mask is built for a one-digit display.
  EXPECT_EQ(SegmentReader(d).Mask(1), SegmentReader::Expected("4", 1, false)[0]);
  EXPECT_EQ(d->Canvas()->Pixels(area.Right - 2, area.Top + 1), clRed) << "ValueChar paints one digit";
  // Painted over once more, because the previous write has just drawn this cell.
  scribble();
  d->SetValueChar('4');
  EXPECT_EQ(d->Canvas()->Pixels(area.Left + 1, area.Top + 1), clRed) << "same character redrawn";
}

TEST_F(ValuesTest, NothingIsDrawnBeforeTheFirstPaint) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 4);
  // One pixel inside the control is sampled before the writes and must be the same after them.
  const TColor before = d->Canvas()->Pixels(200, 50);
  d->SetValueInt(17);
  d->SetValueStr("ab");
  d->SetValueChar('c');
  d->SetDispMode(KvDisp7_Test);
  d->SetLedOn1(true);
  d->SetTextEinh(string10("V"));
  d->DrawSegments(0, 0x7F);
  // Called directly to stand for a blink tick, which must not draw either.
  d->TimerExpired(nullptr);
  EXPECT_EQ(d->Canvas()->Pixels(200, 50), before);
  // The writes are kept although nothing was drawn: the text is padded, the character upper-cased
  // and the LED state set.
  EXPECT_EQ(d->ValueStr(), "AB  ");
  EXPECT_EQ(d->ValueChar(), 'C');
  EXPECT_TRUE(d->LedOn1());
  EXPECT_EQ(d->RawMask(1), 0) << "DrawSegments stores nothing before the first paint";
  EXPECT_FALSE(d->Painted());
  Process();
  EXPECT_TRUE(d->Painted());
}

}  // namespace
}  // namespace korvan::test
