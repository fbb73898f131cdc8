// Arithmetic and string routines of the run time.
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

[[noreturn]] void RaiseInvalidOp() { throw EInvalidOp("Invalid floating point operation"); }

// 2^63 as a double; every double below it in magnitude fits an int64.
constexpr double kInt64Limit = 9223372036854775808.0;

// The range must be checked before the cast, which is undefined for NaN and for values that do not
// fit. The bounds differ because -2^63 is a valid int64 and 2^63 is not.
std::int64_t CheckedInt64(double x) {
  if (std::isnan(x) || x >= kInt64Limit || x < -kInt64Limit) RaiseInvalidOp();
  return static_cast<std::int64_t>(x);
}

}  // namespace

// Works from the floor, so diff is never negative even when x is. 2.5 has floor 2, which is even,
// and gives 2; 3.5 gives 4; -2.5 has floor -3, which is odd, and gives -2.
std::int64_t Round(double x) {
  double lower = std::floor(x);
  double diff = x - lower;
  double r = lower;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
  return CheckedInt64(r);
}

std::int64_t Trunc(double x) { return CheckedInt64(std::trunc(x)); }

double Int(double x) { return std::trunc(x); }

// Keeps the sign of x: -1.25 gives -0.25.
double Frac(double x) { return x - std::trunc(x); }

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t p = static_cast<std::int64_t>(a) * b;
  // Division truncates toward zero, so the remainder takes the sign of p and the correction below
  // must move q away from zero. For 7 * 1 / 2, q is 3 and r is 1, giving 4; for -7 * 1 / 2 the
  // result is -4.
  std::int64_t q = p / c, r = p % c;
  // Half away from zero: compare twice the remainder with the divisor.
  if (2 * std::abs(r) >= std::abs(static_cast<std::int64_t>(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
  if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(q);
}

// ---- Strings ------------------------------------------------------------------------------

namespace {

// The cast matters where char is signed: bytes of UTF-8 sequences would be negative there and be
// trimmed as blanks.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

char LowCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The length is passed explicitly, so text with embedded zero bytes is converted whole.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string S(const QString& s) { return s.toStdString(); }

// Reduces a comparison result of any magnitude to -1, 0 or 1.
int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string TrimLeft(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && IsTrimmed(s[i])) ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  std::size_t n = s.size();
  while (n > 0 && IsTrimmed(s[n - 1])) --n;
  return s.substr(0, n);
}

char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = UpCase(c);
  return r;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = LowCase(c);
  return r;
}

// The result can differ in byte length from s, as "ß" becomes "SS", so positions in one do not
// carry over to the other.
std::string AnsiUpperCase(const std::string& s) { return S(Q(s).toUpper()); }

std::string AnsiLowerCase(const std::string& s) { return S(Q(s).toLower()); }

int CompareStr(const std::string& a, const std::string& b) { return Sign(a.compare(b)); }

// Compares bytes as unsigned after folding to capitals, which puts "_" after the letters. When one
// text is a prefix of the other, the shorter comes first: "abc" against "ABCD" gives -1.
int CompareText(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(UpCase(a[i]));
    unsigned char y = static_cast<unsigned char>(UpCase(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

// Qt's comparison here ignores case but does not follow the locale's sorting rules.
int AnsiCompareText(const std::string& a, const std::string& b) {
  return Sign(QString::compare(Q(a), Q(b), Qt::CaseInsensitive));
}

bool AnsiSameText(const std::string& a, const std::string& b) { return AnsiCompareText(a, b) == 0; }

// Positions are bytes, not characters. An empty sub counts as not found, although find would
// report it at the start.
int Pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  auto p = s.find(sub);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Copy(const std::string& s, int index, int count) {
  // Raising the index does not shorten count: Copy("hello", -1, 2) gives "he".
  if (index < 1) index = 1;
  if (count <= 0 || index > static_cast<int>(s.size())) return {};
  return s.substr(index - 1, count);
}

void Delete(std::string& s, int index, int count) {
  // Unlike Copy, an index below 1 removes nothing.
  if (index < 1 || index > static_cast<int>(s.size()) || count <= 0) return;
  s.erase(index - 1, count);
}

void Insert(const std::string& sub, std::string& s, int index) {
  // An index past the end appends: 9 on "ab" becomes 3.
  index = std::clamp(index, 1, static_cast<int>(s.size()) + 1);
  s.insert(index - 1, sub);
}

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(count, c) : std::string(); }

std::string StringReplace(const std::string& s, const std::string& oldPattern,
                          const std::string& newPattern, TReplaceFlags flags) {
  // An empty pattern would match without moving from forward, and replacing all would never end.
  if (oldPattern.empty()) return s;
  // Matching on ASCII-folded copies keeps byte positions equal to those of s.
  const bool ignoreCase = flags & rfIgnoreCase;
  // The search runs on hay, but the output is cut from s, so unreplaced text keeps its case. This
  // needs the length-preserving UpperCase; AnsiUpperCase could shift positions.
  const std::string hay = ignoreCase ? UpperCase(s) : s;
  const std::string needle = ignoreCase ? UpperCase(oldPattern) : oldPattern;
  std::string out;
  std::size_t from = 0;
  while (true) {
    std::size_t p = hay.find(needle, from);
    if (p == std::string::npos) break;
    out.append(s, from, p - from);
    out += newPattern;
    // Continues after the match in the source text, so inserted text is not searched again:
    // replacing every "aa" in "aaa" by "a" gives "aa".
    from = p + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  out.append(s, from, std::string::npos);
  return out;
}

std::string QuotedStr(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

}  // namespace korvan
