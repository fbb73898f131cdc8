// Dates and times: the clock, encoding and decoding, FormatDateTime and the date parsers.
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "classlib/rtl/rtl_p.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

// Day 0 of TDateTime (1899-12-30) counted from 1970-01-01.
constexpr std::int64_t kUnixDateDelta = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day comes last and January and February belong to
  // the year before.
  y -= m <= 2;
  // Division truncates toward zero, so the -399 makes it a floor for negative years: y = -1 gives
  // era -1 and yoe 399, which keeps yoe in 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0 here, and (153 * month + 2) / 5 gives the days before it: 0, 31, 61 and so
  // on. For 1970-01-01 the month is 10 and doy is 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 + 135080
  // - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same March-based years and 400-year eras. z = 0 gives doe
// 135080, yoe 369, doy 306 and mp 10, hence 1970-01-01.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of doe before dividing by 365. The last term matters only on the final
  // day of an era, 146096, where yoe would otherwise come out as 400 instead of 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // January and February go back to the calendar year that the March-based count moved them out
  // of.
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Splits into whole days and milliseconds of the day, rounding to the millisecond; a time that
// rounds up to midnight moves to the next day (away from day 0 for negative values).
void SplitDateTime(TDateTime dt, std::int64_t& day, std::int64_t& msec) {
  // The check must precede the cast below, which is undefined for NaN, infinity or a value too
  // large for the integer.
  if (!std::isfinite(dt) || std::fabs(dt) > 3e6) throw EConvertError("Invalid date/time value");
  // The fraction counts forward from midnight even when the day is negative: -1.25 is day -1 at
  // 06:00, not day -2 at 18:00.
  day = static_cast<std::int64_t>(std::trunc(dt));
  msec = std::llround(std::fabs(dt - std::trunc(dt)) * MSecsPerDay);
  // Keeps msec in 0..86399999, so DecodeTime cannot return hour 24. 1.9999999999 becomes day 2
  // with msec 0, and -1.9999999999 becomes day -2.
  if (msec >= MSecsPerDay) {
    msec = 0;
    day += dt < 0 ? -1 : 1;
  }
}

// Local wall-clock time to the millisecond. Seconds and milliseconds come from one clock reading,
// so they belong to the same instant.
TDateTime SystemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  // A leap second can be reported as 60, which EncodeTime would reject with an exception, so
  // seconds stop at 59.
  return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
         EncodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), ms);
}

// Guards the function object in NowFunction. Being a local static, it is constructed on first use
// and is ready even during static initialization elsewhere.
std::mutex& ClockMutex() {
  static std::mutex m;
  return m;
}

// The replacement clock; while it is empty, Now reads the system clock. Hold ClockMutex for each
// access.
std::function<TDateTime()>& NowFunction() {
  static std::function<TDateTime()> f;
  return f;
}

}  // namespace

// Replaces the clock behind Now, Date, Time and the default year of the date parser. An empty
// function brings the system clock back.
void SetNowFunction(std::function<TDateTime()> now) {
  std::lock_guard<std::mutex> lock(ClockMutex());
  NowFunction() = std::move(now);
}

TDateTime Now() {
  // The function is copied under the lock but called after it is released. A clock function may
  // therefore call Now or SetNowFunction itself without deadlocking on the mutex.
  std::function<TDateTime()> f;
  {
    std::lock_guard<std::mutex> lock(ClockMutex());
    f = NowFunction();
  }
  return f ? f() : SystemNow();
}

TDateTime Date() { return std::trunc(Now()); }

// Reads the clock once, so both terms refer to the same moment even around midnight.
TDateTime Time() {
  TDateTime n = Now();
  return n - std::trunc(n);
}

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Returns 0 for a month outside 1..12 rather than indexing past the table.
Word DaysInAMonth(Word year, Word month) {
  static const Word kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Accepts years 1 to 9999 and leaves result unchanged on failure. 1970-01-01 encodes as 0 + 25569,
// and 1899-12-30 as 0.
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInAMonth(year, month))
    return false;
  result = static_cast<double>(DaysFromCivil(year, month, day) + kUnixDateDelta);
  return true;
}

// Gives the fraction of a day, at least 0 and below 1: 06:00 is 21600000 of 86400000 ms, or 0.25.
// result is unchanged on failure.
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& result) {
  if (hour >= HoursPerDay || min >= 60 || sec >= 60 || msec >= 1000) return false;
  result = (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime r;
  if (!TryEncodeDate(year, month, day, r)) throw EConvertError("Invalid argument to date encode");
  return r;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime r;
  if (!TryEncodeTime(hour, min, sec, msec, r)) throw EConvertError("Invalid argument to time encode");
  return r;
}

// Uses the same rounded split as DecodeTime, so a moment just short of midnight yields the next
// date here and 00:00 there, not a mix of the two.
void DecodeDate(TDateTime dt, Word& year, Word& month, Word& day) {
  std::int64_t d, ms;
  SplitDateTime(dt, d, ms);
  std::int64_t y;
  unsigned m, dd;
  CivilFromDays(d - kUnixDateDelta, y, m, dd);
  year = static_cast<Word>(y);
  month = static_cast<Word>(m);
  day = static_cast<Word>(dd);
}

void DecodeTime(TDateTime dt, Word& hour, Word& min, Word& sec, Word& msec) {
  std::int64_t d, ms;
  SplitDateTime(dt, d, ms);
  hour = static_cast<Word>(ms / 3600000);
  min = static_cast<Word>(ms / 60000 % 60);
  sec = static_cast<Word>(ms / 1000 % 60);
  msec = static_cast<Word>(ms % 1000);
}

// Returns 1 for Sunday through 7 for Saturday. The second modulo keeps days before day 1 in range:
// day 0 gives (-1 + 7) % 7 + 1 = 7, a Saturday.
int DayOfWeek(TDateTime dt) {
  std::int64_t d, ms;
  SplitDateTime(dt, d, ms);
  // Day 1 (1899-12-31) was a Sunday.
  return static_cast<int>(((d - 1) % 7 + 7) % 7) + 1;
}

// ---- FormatDateTime -----------------------------------------------------------------------

namespace {

// The value is decoded once and handed down, so nested formats work from the same fields.
struct TParts {
  Word Year, Month, Day, Hour, Min, Sec, MSec;
  int DayOfWeek;
  bool HasTime;
};

TParts PartsOf(TDateTime dt) {
  TParts p{};
  DecodeDate(dt, p.Year, p.Month, p.Day);
  DecodeTime(dt, p.Hour, p.Min, p.Sec, p.MSec);
  p.DayOfWeek = DayOfWeek(dt);
  // False at exactly midnight, which makes the "c" format leave the time out.
  p.HasTime = p.Hour || p.Min || p.Sec || p.MSec;
  return p;
}

// Widens with zeros but does not cut: 7 at width 2 gives "07", while 12 at width 1 stays "12".
std::string Pad(int v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Requires at <= s.size(), since the unsigned subtraction below would wrap otherwise.
bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word) {
  std::size_t n = std::char_traits<char>::length(word);
  return s.size() - at >= n && SameText(s.substr(at, n), word);
}

// Looks through the whole format in advance because the hour usually stands before the marker:
// "h:nn am/pm" must write 13 as 1 before "am/pm" is reached. Quoted text does not count.
bool HasAmPm(const std::string& f) {
  char quote = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (quote) {
      if (f[i] == quote) quote = 0;
    } else if (f[i] == '\'' || f[i] == '"') {
      quote = f[i];
    } else if (StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") ||
               StartsWithNoCase(f, i, "ampm")) {
      return true;
    }
  }
  return false;
}

void AppendFormatted(std::string& out, const std::string& f, const TParts& p, int depth);

// Expands a format from the settings inside another one. The depth limit stops a setting that
// refers to itself, such as a ShortDateFormat containing "c"; at depth 3 nothing is written.
void AppendDate(std::string& out, const std::string& f, const TParts& p, int depth) {
  if (depth < 3) AppendFormatted(out, f, p, depth + 1);
}

void AppendFormatted(std::string& out, const std::string& f, const TParts& p, int depth) {
  const TFormatSettings& fs = FormatSettings();
  const bool twelveHour = HasAmPm(f);
  // Tells minutes from months: in "hh:mm" the "mm" follows an hour and writes minutes. Separators
  // and literals keep the state, while another field ends it.
  bool afterHour = false;
  std::size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    char lc = rtl_p::AsciiLower(c);
    std::size_t run = 1;
    while (i + run < f.size() && rtl_p::AsciiLower(f[i + run]) == lc) ++run;
    bool wasHour = false;
    switch (lc) {
      case '\'':
      case '"': {
        // A quoted run ends at the next quote of the same kind, so the other kind can stand inside
        // it. An unclosed quote takes the rest of the format as text.
        std::size_t end = f.find(c, i + 1);
        if (end == std::string::npos) end = f.size();
        out.append(f, i + 1, end - i - 1);
        i = end + 1;
        continue;
      }
      case 'c':
        AppendDate(out, fs.ShortDateFormat, p, depth);
        if (p.HasTime) {
          out += ' ';
          AppendDate(out, fs.LongTimeFormat, p, depth);
        }
        i += 1;
        continue;
      case 'y':
        // One or two letters give the year within the century and three or more the full year:
        // 2024 becomes "24" or "2024".
        out += run <= 2 ? Pad(p.Year % 100, 2) : Pad(p.Year, 4);
        break;
      case 'm':
        if (afterHour && run <= 2) {
          out += Pad(p.Min, static_cast<int>(run));
        } else if (run <= 2) {
          out += Pad(p.Month, static_cast<int>(run));
        } else {
          out += run == 3 ? fs.ShortMonthNames[p.Month - 1] : fs.LongMonthNames[p.Month - 1];
        }
        break;
      case 'd':
        if (run <= 2) out += Pad(p.Day, static_cast<int>(run));
        else if (run == 3) out += fs.ShortDayNames[p.DayOfWeek - 1];
        else if (run == 4) out += fs.LongDayNames[p.DayOfWeek - 1];
        else AppendDate(out, run == 5 ? fs.ShortDateFormat : fs.LongDateFormat, p, depth);
        break;
      case 'h': {
        int h = p.Hour;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
        out += Pad(h, run >= 2 ? 2 : 1);
        wasHour = true;
        break;
      }
      case 'n':
        out += Pad(p.Min, run >= 2 ? 2 : 1);
        break;
      case 's':
        out += Pad(p.Sec, run >= 2 ? 2 : 1);
        break;
      case 'z':
        out += Pad(p.MSec, run >= 3 ? 3 : 1);
        break;
      case 't':
        AppendDate(out, run >= 2 ? fs.LongTimeFormat : fs.ShortTimeFormat, p, depth);
        break;
      case 'a': {
        bool pm = p.Hour >= 12;
        if (StartsWithNoCase(f, i, "am/pm")) {
          // The marker is copied from the format, so its letter case is kept: "AM/PM" writes "PM"
          // and "am/pm" writes "pm". Only "ampm" takes its text from the settings.
          std::string word = pm ? f.substr(i + 3, 2) : f.substr(i, 2);
          out += word;
          i += 5;
          continue;
        }
        if (StartsWithNoCase(f, i, "a/p")) {
          out += pm ? f[i + 2] : f[i];
          i += 3;
          continue;
        }
        if (StartsWithNoCase(f, i, "ampm")) {
          out += pm ? fs.TimePMString : fs.TimeAMString;
          i += 4;
          continue;
        }
        out += c;
        i += 1;
        continue;
      }
      case '/':
        out.append(run, fs.DateSeparator);
        break;
      case ':':
        out.append(run, fs.TimeSeparator);
        break;
      default:
        out.append(f, i, run);
        i += run;
        continue;  // literals leave the hour context alone
    }
    // Separators are excluded so that the ":" in "hh:mm" does not break the link between hour and
    // minutes.
    if (lc != '/' && lc != ':') afterHour = wasHour;
    i += run;
  }
}

}  // namespace

// An empty format means "c": the short date, plus the long time unless it is midnight.
std::string FormatDateTime(const std::string& format, TDateTime dt) {
  TParts p = PartsOf(dt);
  std::string out;
  AppendFormatted(out, format.empty() ? "c" : format, p, 0);
  return out;
}

std::string DateToStr(TDateTime dt) { return FormatDateTime("ddddd", dt); }

std::string TimeToStr(TDateTime dt) { return FormatDateTime("tt", dt); }

std::string DateTimeToStr(TDateTime dt) { return FormatDateTime("c", dt); }

// ---- Parsing -------------------------------------------------------------------------------

namespace {

// Stops after maxDigits even if more digits follow, which keeps v small and leaves the rest for
// the caller to refuse: "12345" yields 1234 with "5" unread. Returns false if no digit was found.
bool ReadNumber(const std::string& s, std::size_t& i, int& v, int maxDigits = 4) {
  std::size_t start = i;
  v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < static_cast<std::size_t>(maxDigits))
    v = v * 10 + (s[i++] - '0');
  return i > start;
}

void SkipBlanks(const std::string& s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

// The order of day, month and year in ShortDateFormat, as a string of "d", "m" and "y".
std::string DateOrder() {
  // Only the first occurrence of a letter counts, so "dd.mm.yyyy" gives "dmy". A format lacking
  // one of the three falls back to "mdy".
  std::string order;
  for (char c : FormatSettings().ShortDateFormat) {
    char lc = rtl_p::AsciiLower(c);
    if ((lc == 'd' || lc == 'm' || lc == 'y') && order.find(lc) == std::string::npos) order += lc;
  }
  return order.size() == 3 ? order : "mdy";
}

// The separators a date may use: DateSeparator, and what ShortDateFormat writes between its
// fields ("dd.mm.yy" writes "." whatever DateSeparator is), so DateToStr reads back.
std::string DateSeparators() {
  const TFormatSettings& fs = FormatSettings();
  std::string seps(1, fs.DateSeparator);
  char quote = 0;
  for (char c : fs.ShortDateFormat) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    const char lc = rtl_p::AsciiLower(c);
    if ((lc >= 'a' && lc <= 'z') || c == ' ' || static_cast<unsigned char>(c) >= 0x80) continue;
    const char sep = c == '/' ? fs.DateSeparator : c;
    if (seps.find(sep) == std::string::npos) seps += sep;
  }
  return seps;
}

// Goes through Now, so a clock set with SetNowFunction also decides the default year and the
// century.
int CurrentYear() {
  Word y, m, d;
  DecodeDate(Now(), y, m, d);
  return y;
}

// Reads two or three numbers in the order of ShortDateFormat and leaves i behind the last one,
// where StrToDateTime goes on with the time. Each separator must be followed by a number, so
// "1/2/" fails.
bool ParseDate(const std::string& s, std::size_t& i, TDateTime& value) {
  const std::string seps = DateSeparators();
  int n[3];
  std::size_t digits[3];
  int count = 0;
  SkipBlanks(s, i);
  while (count < 3) {
    std::size_t start = i;
    if (!ReadNumber(s, i, n[count])) return false;
    digits[count++] = i - start;
    if (count == 3 || i >= s.size() || seps.find(s[i]) == std::string::npos) break;
    ++i;
  }
  if (count < 2) return false;
  std::string order = DateOrder();
  // Without a year the current one applies; day and month keep their order.
  if (count == 2) order.erase(order.find('y'), 1);
  int year = CurrentYear(), month = 0, day = 0;
  bool twoDigitYear = false;
  for (int k = 0; k < count; ++k) {
    if (order[k] == 'y') {
      year = n[k];
      // Judged by the digits typed and not by the value: "99" gets a century, while "0099" stays
      // year 99.
      twoDigitYear = digits[k] <= 2;
    } else if (order[k] == 'm') {
      month = n[k];
    } else {
      day = n[k];
    }
  }
  if (twoDigitYear) {
    // Places a short year in the hundred years starting at pivot. With current year 2024 and a
    // window of 50 the pivot is 1974: 74 becomes 1974, and 73 becomes 1973 and then 2073.
    int pivot = CurrentYear() - FormatSettings().TwoDigitYearCenturyWindow;
    year += pivot / 100 * 100;
    if (year < pivot) year += 100;
  }
  return TryEncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day),
                       value);
}

// Advances i only on a match. An empty word does not match, so a blank marker in the settings is
// not found everywhere.
bool MatchWord(const std::string& s, std::size_t& i, const std::string& word) {
  if (word.empty() || s.size() - i < word.size() || !AnsiSameText(s.substr(i, word.size()), word))
    return false;
  i += word.size();
  return true;
}

// Only the hour is required, so "5 pm" reads as 17:00. Minutes, seconds and milliseconds stay 0
// when absent, but a separator must be followed by digits.
bool ParseTime(const std::string& s, std::size_t& i, TDateTime& value) {
  const TFormatSettings& fs = FormatSettings();
  int h = 0, m = 0, sec = 0, ms = 0;
  SkipBlanks(s, i);
  if (!ReadNumber(s, i, h, 2)) return false;
  if (i < s.size() && s[i] == fs.TimeSeparator) {
    ++i;
    if (!ReadNumber(s, i, m, 2)) return false;
    if (i < s.size() && s[i] == fs.TimeSeparator) {
      ++i;
      if (!ReadNumber(s, i, sec, 2)) return false;
      if (i < s.size() && s[i] == fs.DecimalSeparator) {
        ++i;
        if (!ReadNumber(s, i, ms, 3)) return false;
      }
    }
  }
  SkipBlanks(s, i);
  // -1 means no marker and a 24-hour value. The markers from the settings are tried before the
  // plain "AM" and "PM".
  int half = -1;
  if (MatchWord(s, i, fs.TimeAMString) || MatchWord(s, i, "AM")) half = 0;
  else if (MatchWord(s, i, fs.TimePMString) || MatchWord(s, i, "PM")) half = 1;
  if (half >= 0) {
    if (h < 1 || h > 12) return false;
    // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
    h = h % 12 + 12 * half;
  }
  return TryEncodeTime(static_cast<Word>(h), static_cast<Word>(m), static_cast<Word>(sec),
                       static_cast<Word>(ms), value);
}

// Takes i by value, so testing for the end does not move the caller's position.
bool AtEnd(const std::string& s, std::size_t i) {
  SkipBlanks(s, i);
  return i == s.size();
}

}  // namespace

bool TryStrToDate(const std::string& s, TDateTime& value) {
  std::size_t i = 0;
  // Parsing goes into a local, so value stays unchanged when text is left over after a good date.
  TDateTime v;
  if (!ParseDate(s, i, v) || !AtEnd(s, i)) return false;
  value = v;
  return true;
}

bool TryStrToTime(const std::string& s, TDateTime& value) {
  std::size_t i = 0;
  TDateTime v;
  if (!ParseTime(s, i, v) || !AtEnd(s, i)) return false;
  value = v;
  return true;
}

TDateTime StrToDate(const std::string& s) {
  TDateTime v;
  if (!TryStrToDate(s, v)) throw EConvertError("'" + s + "' is not a valid date");
  return v;
}

TDateTime StrToTime(const std::string& s) {
  TDateTime v;
  if (!TryStrToTime(s, v)) throw EConvertError("'" + s + "' is not a valid time");
  return v;
}

// The date is required and the time optional; a date alone means midnight.
TDateTime StrToDateTime(const std::string& s) {
  std::size_t i = 0;
  TDateTime d, t = 0;
  bool ok = ParseDate(s, i, d);
  if (ok && !AtEnd(s, i)) ok = ParseTime(s, i, t) && AtEnd(s, i);
  if (!ok) throw EConvertError("'" + s + "' is not a valid date and time");
  // For days before day 0 the time is subtracted, matching SplitDateTime: day -1 at 06:00 is
  // -1.25.
  return d < 0 ? d - t : d + t;
}

}  // namespace korvan
