// Dates and times: encoding round trips, the overridable clock, FormatDateTime and parsing.
#include <gtest/gtest.h>

#include "classlib/rtl/sysutils.h"
#include "settings_guard.h"

namespace korvan {
namespace {

// Checks the conversion between calendar parts, TDateTime serials and text. A serial counts days
// from 30 December 1899 in its whole part and the time of day in its fraction. The first tests
// work on plain numbers; the later ones go through FormatSettings, which supplies formats and
// separators, and through a replaceable clock that supplies the current year. Both are shared
// state, so tests that install a clock remove it at their end, and the fixture holds a guard for
// the settings.
TEST(Dates, EncodeDecodeRoundTrip) {
  struct Case { Word y, m, d; double serial; int dow; };
  for (auto c : {Case{1899, 12, 30, 0, 7}, Case{1899, 12, 31, 1, 1}, Case{1900, 3, 1, 61, 5},
                 Case{2000, 2, 29, 36585, 3}, Case{2024, 12, 31, 45657, 3},
                 Case{1, 1, 1, -693593, 2}, Case{9999, 12, 31, 2958465, 6}}) {
    EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    Word y, m, d;
    // The extra 0.75 means 18:00 on the same day. It is subtracted for a negative serial because
    // the size of the fraction is the time: -693593.75 is still 1 January of year 1.
    DecodeDate(c.serial < 0 ? c.serial - 0.75 : c.serial + 0.75, y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(DayOfWeek(c.serial), c.dow) << c.serial;
  }
}

TEST(Dates, InvalidPartsRaise) {
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2023, 4), 30);
}

TEST(Dates, TimeRoundsToTheMillisecondAndCarries) {
  Word h, n, s, ms;
  DecodeTime(EncodeTime(13, 45, 30, 250), h, n, s, ms);
  EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{13, 45, 30, 250}));
  // A hair before midnight is midnight of the next day, not 24:00.
  TDateTime almost = EncodeDate(2024, 1, 31) + 0.9999999999;
  // The value lies 1e-10 of a day, about 8.6 microseconds, before midnight, so rounding to
  // milliseconds carries out of the hours. DecodeDate has to make the same carry, or the pair
  // would read as 31 January 00:00, a day early.
  DecodeTime(almost, h, n, s, ms);
  EXPECT_EQ(h, 0);
  Word y, m, d;
  DecodeDate(almost, y, m, d);
  EXPECT_EQ((std::vector<int>{y, m, d}), (std::vector<int>{2024, 2, 1}));
  // Negative values count the time forward from the day's midnight.
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ(h, 6);
  DecodeDate(-1.25, y, m, d);
  // Day -1 is 29 December 1899. Flooring -1.25 to -2 would give the 28th.
  EXPECT_EQ(d, 29);
}

TEST(Clock, NowFollowsTheInstalledFunction) {
  TDateTime fixed = EncodeDate(2024, 5, 17) + EncodeTime(8, 30, 0, 0);
  // The lambda holds fixed by reference, so adding 1 to it below moves the clock by a day without
  // a second install. It has to be removed before fixed goes out of scope.
  SetNowFunction([&] { return fixed; });
  EXPECT_DOUBLE_EQ(Now(), fixed);
  EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 5, 17));
  EXPECT_NEAR(Time(), EncodeTime(8, 30, 0, 0), 1e-9);
  fixed += 1;
  EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 5, 18));
  SetNowFunction(nullptr);
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));  // the system clock again
}

class FormatDateTimeTest : public ::testing::Test {
 protected:
  TDateTime dt = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
  // gtest builds a new fixture object for each test, so this member lives for one test body.
  // ParsingRoundTrips reads "12/31/1999" month first although the test before it leaves a
  // day-first format behind, so the settings must be back by then.
  test::SettingsGuard guard;
};

TEST_F(FormatDateTimeTest, Specifiers) {
  struct Case { const char* format; const char* text; };
  // "mm" means minutes right after an hour and the month elsewhere: "hh:mm" gives 14:07,
  // "yyyy-mm-dd" gives 03. An am/pm marker anywhere in the format turns the hour to the 12-hour
  // clock, so 14 becomes 2.
  for (auto c : {Case{"d dd ddd dddd", "5 05 Tue Tuesday"}, Case{"m mm mmm mmmm", "3 03 Mar March"},
                 Case{"yy yyyy", "24 2024"}, Case{"h hh n nn s ss", "14 14 7 07 9 09"},
                 Case{"z zzz", "45 045"}, Case{"hh:mm", "14:07"}, Case{"h:nn am/pm", "2:07 pm"},
                 Case{"h:nn AM/PM", "2:07 PM"}, Case{"hh a/p", "02 p"}, Case{"h ampm", "2 PM"},
                 Case{"ddddd", "3/5/2024"}, Case{"dddddd", "Tuesday, March 5, 2024"},
                 Case{"c", "3/5/2024 14:07:09"}, Case{"t|tt", "14:07|14:07:09"},
                 Case{"yyyy-mm-dd", "2024-03-05"}, Case{"'day' d \"of\" mmmm", "day 5 of March"},
                 Case{"DD.MM.YYYY", "05.03.2024"}})
    EXPECT_EQ(FormatDateTime(c.format, dt), c.text) << c.format;
  EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(0, 30, 0, 0)), "12 am");
  EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(12, 0, 0, 0)), "12 pm");
}

TEST_F(FormatDateTimeTest, SeparatorsAndFormatsComeFromFormatSettings) {
  // "/" and ":" in a format are placeholders for these two settings, which is why "dd/mm/yyyy"
  // comes out with dots.
  FormatSettings().DateSeparator = '.';
  FormatSettings().TimeSeparator = '-';
  FormatSettings().ShortDateFormat = "dd/mm/yyyy";
  FormatSettings().LongTimeFormat = "hh:nn:ss";
  EXPECT_EQ(DateToStr(dt), "05.03.2024");
  EXPECT_EQ(TimeToStr(dt), "14-07-09");
  EXPECT_EQ(DateTimeToStr(dt), "05.03.2024 14-07-09");
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05.03.2024");  // midnight shows no time
}

TEST_F(FormatDateTimeTest, ParsingRoundTrips) {
  EXPECT_DOUBLE_EQ(StrToDate(DateToStr(dt)), EncodeDate(2024, 3, 5));
  EXPECT_DOUBLE_EQ(StrToDate(" 12/31/1999 "), EncodeDate(1999, 12, 31));
  // TimeToStr drops the 45 milliseconds of dt, so the expected time is built with zero.
  EXPECT_NEAR(StrToTime(TimeToStr(dt)), EncodeTime(14, 7, 9, 0), 1e-9);
  EXPECT_NEAR(StrToTime("2:05 PM"), EncodeTime(14, 5, 0, 0), 1e-9);
  EXPECT_NEAR(StrToTime("12:00 am"), 0, 1e-9);
  EXPECT_NEAR(StrToTime("7"), EncodeTime(7, 0, 0, 0), 1e-9);
  EXPECT_NEAR(StrToDateTime("3/5/2024 14:07:09"), EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0), 1e-9);

  FormatSettings().ShortDateFormat = "dd.mm.yyyy";
  FormatSettings().DateSeparator = '.';
  EXPECT_DOUBLE_EQ(StrToDate("31.12.1999"), EncodeDate(1999, 12, 31));
}

// The package's own formats: the foundation's "dd.mm.yy" (with DateSeparator left at "/"), the
// file list's "mm/dd/yyyy" and the showcase's English "mm/dd/yy". What DateToStr writes under a
// format, StrToDate reads back under it.
TEST_F(FormatDateTimeTest, PackageFormatsRoundTrip) {
  SetNowFunction([] { return EncodeDate(2024, 6, 1); });
  struct Case { const char* format; char separator; const char* text; const char* other; };
  // A "." or "-" in the format is literal, while "/" becomes DateSeparator: "mm/dd/yy" with "."
  // writes 03.05.24. Reading takes the format's own literal or DateSeparator, and a year of two or
  // four digits whichever the format asks for.
  for (auto c : {Case{"dd.mm.yy", '/', "05.03.24", "5.3.24"}, Case{"dd.mm.yy", '.', "05.03.24", "5.3.2024"},
                 Case{"mm/dd/yyyy", '/', "03/05/2024", "3/5/24"},
                 Case{"mm/dd/yy", '.', "03.05.24", "3.5.2024"}, Case{"yyyy-mm-dd", '/', "2024-03-05", "2024/3/5"}}) {
    FormatSettings().ShortDateFormat = c.format;
    FormatSettings().DateSeparator = c.separator;
    EXPECT_EQ(DateToStr(dt), c.text) << c.format;
    EXPECT_DOUBLE_EQ(StrToDate(c.text), EncodeDate(2024, 3, 5)) << c.format;
    EXPECT_DOUBLE_EQ(StrToDate(c.other), EncodeDate(2024, 3, 5)) << c.format << " " << c.other;
  }
  // Two-digit years under "dd.mm.yy" land within 50 years of the current one.
  FormatSettings().ShortDateFormat = "dd.mm.yy";
  // With the clock in 2024, 2099 would be 75 years ahead, so 99 falls back to 1999.
  EXPECT_DOUBLE_EQ(StrToDate("31.12.99"), EncodeDate(1999, 12, 31));
  EXPECT_DOUBLE_EQ(StrToDate("01.01.00"), EncodeDate(2000, 1, 1));
  EXPECT_DOUBLE_EQ(StrToDate(DateToStr(EncodeDate(1975, 1, 1))), EncodeDate(1975, 1, 1));
  EXPECT_THROW(StrToDate("31.02.24"), EConvertError);
  EXPECT_THROW(StrToDate("05-03-24"), EConvertError);
  // The file list's time format.
  FormatSettings().LongTimeFormat = "hh:nn";
  EXPECT_EQ(TimeToStr(dt), "14:07");
  // The 59.999 seconds are cut off, not rounded up to 07:06.
  EXPECT_EQ(TimeToStr(EncodeTime(7, 5, 59, 999)), "07:05");
  EXPECT_NEAR(StrToTime(TimeToStr(dt)), EncodeTime(14, 7, 0, 0), 1e-9);
  SetNowFunction(nullptr);
}

TEST_F(FormatDateTimeTest, TwoDigitAndMissingYears) {
  SetNowFunction([] { return EncodeDate(2024, 6, 1); });
  EXPECT_DOUBLE_EQ(StrToDate("3/5/24"), EncodeDate(2024, 3, 5));
  // 2073 is 49 years ahead and stays in this century; 2074 would be exactly 50 ahead, so 74
  // becomes 1974. The window for 2024 is therefore 1974 to 2073.
  EXPECT_DOUBLE_EQ(StrToDate("3/5/73"), EncodeDate(2073, 3, 5));
  EXPECT_DOUBLE_EQ(StrToDate("3/5/74"), EncodeDate(1974, 3, 5));
  EXPECT_DOUBLE_EQ(StrToDate("3/5"), EncodeDate(2024, 3, 5));
  SetNowFunction(nullptr);
}

TEST_F(FormatDateTimeTest, BadInputRaisesWithTheText) {
  // "13/1/2024" shows that a month out of range is not retried as a day, and "1/2/2024x" that text
  // left over after a full date is an error.
  for (const char* bad : {"x", "", "2/30/2024", "13/1/2024", "1/2/3/4", "1-2-2024", "1/2/2024x"}) {
    try {
      StrToDate(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid date");
    }
  }
  for (const char* bad : {"25:00", "12:60", "x", "13 PM", "1:2:3:4"}) {
    TDateTime v;
    EXPECT_FALSE(TryStrToTime(bad, v)) << bad;
  }
  EXPECT_THROW(StrToTime("x"), EConvertError);
}

}  // namespace
}  // namespace korvan
