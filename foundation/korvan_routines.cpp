// Number, angle, text and path routines of the foundation.

#include "foundation/korvan_routines.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

// Converts numbers, angles, bit strings, times and paths into the forms that scales and readouts
// show. Angles are in degrees throughout, and both inverse functions go through ATan, which covers
// the full circle, before folding the result. Unit formatting rounds a value to one digit to find
// its exponent, and the exponent picks the prefix and the number of decimals. Input outside a
// routine's range mostly gets a plain fallback value, but ArcSin and ArcCos raise an exception.
const char* const kInvalidOp = "Invalid floating point operation";

// Accepts what still rounds into int, hence the half beyond each limit. NaN and infinities fail.
bool FitsInt(double v) {
  return std::isfinite(v) && v > static_cast<double>(std::numeric_limits<int>::min()) - 0.5 &&
         v < static_cast<double>(std::numeric_limits<int>::max()) + 0.5;
}

// Exponent of the value rounded to one significant digit, as the "0e-" picture writes it.
int DecimalExponent(double v) {
  // The largest int lies outside every prefix group, so NaN and infinities fall through to
  // exponent notation.
  if (!std::isfinite(v)) return std::numeric_limits<int>::max();
  // Rounding comes first, so 960 reads as "1e3" and gives 3, not 2.
  std::string s = FormatFloat("0e-", v);
  auto e = s.find_first_of("eE");
  return e == std::string::npos ? 0 : StrToInt(s.substr(e + 1));
}

struct TSiPrefix {
  const char* Prefix;
  double Factor;  // what an axis multiplies its values by
  // Large values are divided rather than multiplied by the inexact 1e-3 .. 1e-12, so that a
  // readout such as 1.0115 MHz keeps its half-way digit and rounds up.
  double Divisor;
  double Scaled(double v) const { return Divisor > 1 ? v / Divisor : v * Factor; }
};

// Prefix for a decimal exponent, or nullptr outside f .. T.
const TSiPrefix* PrefixOf(int e) {
  static const TSiPrefix kPrefixes[] = {
      {"f", 1e15, 1},  {"p", 1e12, 1},  {"n", 1e9, 1},    {"u", 1e6, 1},     {"m", 1e3, 1},
      {"", 1, 1},      {"k", 1e-3, 1e3}, {"M", 1e-6, 1e6}, {"G", 1e-9, 1e9}, {"T", 1e-12, 1e12}};
  if (e < -15 || e > 14) return nullptr;
  // Negative exponents round down to their group: -1 and -3 give group -1 (m), -4 gives -2 (u).
  // The offset of 5 puts the empty prefix at group 0.
  int group = e >= 0 ? e / 3 : -((-e + 2) / 3);
  return &kPrefixes[group + 5];
}

// Sanctioned corrections of ArcSin and ArcCos: a full turn is 0, the fourth quadrant negative.
double FoldAngle(double r, double fullTurnEps) {
  if (std::fabs(360 - r) < fullTurnEps) return 0;
  if (r > 270) {
    double v = r - 360;
    return std::fabs(v) < kZeroThreshold ? 0 : v;
  }
  return r;
}

// Turns (x, y) by Angle degrees about (cx, cy); with y pointing down it turns clockwise.
void RotateAbout(double Angle, double cx, double cy, double& x, double& y) {
  double a = Angle * kDegToRad;
  double s = std::sin(a), c = std::cos(a);
  // Both differences are taken before x is overwritten, because x and y are input and output at
  // once.
  double dx = x - cx, dy = y - cy;
  x = dx * c + cx - dy * s;
  y = dy * c + cy + dx * s;
}

}  // namespace

double SinA(double X) { return std::sin(X * kDegToRad); }
double CosA(double X) { return std::cos(X * kDegToRad); }

// Takes X first, unlike std::atan2, and returns 0 up to 360. The axes are handled separately,
// which also keeps the division away from a zero X; (-1, 1) gives 135 and the origin gives 0.
double ATan(double X, double Y) {
  if (std::fabs(X) < kZeroThreshold) {
    if (std::fabs(Y) < kZeroThreshold) return 0;
    return Y > 0 ? 90 : 270;
  }
  if (std::fabs(Y) < kZeroThreshold) return X > 0 ? 0 : 180;
  double t = std::atan(std::fabs(Y / X)) * kRadToDeg;
  if (X > 0) return Y > 0 ? t : 360 - t;
  return Y > 0 ? 180 - t : 180 + t;
}

double ArcSin(double X) {
  if (std::fabs(X) < kZeroThreshold) return 0;
  if (X > 0 && std::fabs(1 - X) < kZeroThreshold) return 90;
  if (X <= 0 && std::fabs(X + 1) < kZeroThreshold) return -90;
  double q = 1 - X * X;
  // Written as a negated comparison so that NaN is rejected along with arguments beyond 1 or -1.
  // Values within the threshold of either end have already returned.
  if (!(q > 0)) throw EInvalidOp(kInvalidOp);
  // For -0.5 ATan gives 330, which folds to -30.
  return FoldAngle(ATan(1, X / std::sqrt(q)), 1e-6);
}

double ArcCos(double X) {
  if (std::fabs(X) < kZeroThreshold) return 90;
  if (X > 0 && std::fabs(1 - X) < kZeroThreshold) return 0;
  if (X <= 0 && std::fabs(X + 1) < kZeroThreshold) return 180;
  double q = 1 - X * X;
  if (!(q > 0)) throw EInvalidOp(kInvalidOp);
  return FoldAngle(ATan(X / std::sqrt(q), 1), kZeroThreshold);
}

// Turning (10, 0) by 90 about the origin gives (0, 10). R is written once at the end, so it may be
// the same object as P or Center. A result that does not fit an int leaves the point unturned.
void RotatePnt(double Angle, const TPoint& Center, const TPoint& P, TPoint& R) {
  if (Angle == 0) {
    R = P;
    return;
  }
  double x = P.x, y = P.y;
  RotateAbout(Angle, Center.x, Center.y, x, y);
  if (!FitsInt(x) || !FitsInt(y)) {
    R = P;
    return;
  }
  R = {static_cast<int>(Round(x)), static_cast<int>(Round(y))};
}

void RotatePntF(double Angle, const rxyCoord& Center, const rxyCoord& P, rxyCoord& R) {
  if (Angle == 0) {
    R = P;
    return;
  }
  double x = P.X, y = P.Y;
  RotateAbout(Angle, Center.X, Center.Y, x, y);
  if (!std::isfinite(x) || !std::isfinite(y)) {
    R = P;
    return;
  }
  R = {x, y};
}

bool PtInCircle(const TPoint& P, int Radius, const TPoint& Center) {
  // Converted before subtracting so that distant points can't overflow an int. The comparison is
  // strict: a point at offset (3, 4) is outside a radius of 5.
  double dx = static_cast<double>(P.x) - Center.x;
  double dy = static_cast<double>(P.y) - Center.y;
  return std::sqrt(dx * dx + dy * dy) < Radius;
}

void SwapInt(int& A, int& B) { std::swap(A, B); }

// Zero and negative input give 0, which is also the result for 1.
double Log10(double X) { return X > 0 ? std::log(X) * kInvLn10 : 0; }
double Exp10(double X) { return std::exp(X * kLn10); }

// Returns the largest decade not above X: 250 gives 100 and 0.5 gives 0.1. Results stay within
// 1e-8 and 1e6.
double NextNonLinear(double X) {
  static const double kDecades[] = {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
                                    1,    10,   100,  1e3,  1e4,  1e5,  1e6};
  double result = 1e-8;
  for (double d : kDecades) {
    if (X < d) break;
    result = d;
  }
  return result;
}

int CheckVal(double X) {
  // Whole numbers need no decimals whatever their size. Among positive fractions, 0.05 gives 2,
  // 0.5 gives 1 and 2.5 gives 0.
  if (Frac(X) == 0) return 0;
  if (X < 0.01) return 3;
  if (X < 0.1) return 2;
  if (X < 1) return 1;
  return 0;
}

int CheckDecimal(double X) {
  // The sign is dropped, so -0.05 and 0.05 both give 3.
  double m = std::fabs(X);
  if (m == 0) return 0;
  if (m < 0.01) return 4;
  if (m < 0.1) return 3;
  if (m < 1) return 2;
  if (m < 10) return 1;
  return 0;
}

std::string FormatEinh(double Value, const std::string& Einh, bool AutoDec, bool KeepZeros) {
  int e = DecimalExponent(Value);
  const TSiPrefix* prefix = PrefixOf(e);
  if (!prefix) return FloatToStrF(Value, ffExponent, 4, 0) + Einh;
  int digits = 0;
  if (AutoDec) {
    // The more digits the exponent leaves before the mark, the fewer follow for large values: 1234
    // is shown as 1.234k, 12345 as 12.3k.
    digits = std::abs(e) % 3;
    if (digits == 0) digits = 3;
  }
  std::string s = FloatToStrF(prefix->Scaled(Value), ffFixed, 4, digits);
  // Trailing zeros go, but one digit always stays after the separator: "2.500" becomes "2.5" and
  // "2.000" becomes "2.0".
  if (digits > 1 && !KeepZeros) {
    char sep = FormatSettings().DecimalSeparator;
    while (s.size() >= 2 && s.back() == '0' && s[s.size() - 2] != sep) s.pop_back();
  }
  return s + prefix->Prefix + Einh;
}

// The larger magnitude picks one prefix for both ends of an axis. For 0 and 5000 the unit gets "k"
// and Factor is 1e-3, by which the caller multiplies its values. Outside the prefix range the unit
// stays bare and Factor is 1.
std::string FormatBasis(double A, double B, double& Factor, const std::string& Einh) {
  const TSiPrefix* prefix = PrefixOf(DecimalExponent(std::max(std::fabs(A), std::fabs(B))));
  if (!prefix) {
    Factor = 1;
    return Einh;
  }
  Factor = prefix->Factor;
  return prefix->Prefix + Einh;
}

void FormatBasis(double A, double B, double& Factor, std::string& Text) {
  // The cast selects the overload that returns a string; without it this one would call itself.
  Text = FormatBasis(A, B, Factor, static_cast<const std::string&>(Text));
}

namespace {
// The highest bit comes first, so 5 in 8 bits is "00000101".
std::string BinaryBits(std::uint32_t v, int bits) {
  std::string s(bits, '0');
  for (int i = 0; i < bits; ++i)
    if (v & (1u << (bits - 1 - i))) s[i] = '1';
  return s;
}
}  // namespace

std::string BinaryByte(Byte B) { return BinaryBits(B, 8); }
std::string BinaryWord(Word W) { return BinaryBits(W, 16); }
// The unsigned cast keeps the bit pattern of negative numbers: -1 gives 32 ones, which
// BinaryStrToInt turns back into -1.
std::string BinaryLong(int L) { return BinaryBits(static_cast<std::uint32_t>(L), 32); }

int BinaryStrToInt(const std::string& S) {
  std::uint32_t r = 0;
  // One bit per character: the continuation bytes of a UTF-8 letter add none.
  for (char c : S)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) r = (r << 1) + (c == '1' ? 1 : 0);
  return static_cast<int>(r);
}

// Cuts off instead of rounding: 3725.48 with tenths gives "01:02:05.4". Hours are not wrapped at
// 24.
std::string ConvertTime(double Secs, bool Tenths) {
  std::int64_t s = Trunc(Secs);
  std::int64_t h = s / 3600, m = s % 3600 / 60, sec = s % 60;
  std::string text = Format("%.2d:%.2d:%.2d", {h, m, sec});
  if (Tenths) text += "." + IntToStr(Trunc(Frac(Secs) * 10));
  return text;
}

// Changes S itself and returns a copy of it. Only blanks are removed, tabs stay.
std::string DelSpace(std::string& S) {
  auto first = S.find_first_not_of(' ');
  if (first == std::string::npos) {
    S.clear();
  } else {
    S = S.substr(first, S.find_last_not_of(' ') - first + 1);
  }
  return S;
}

std::string GetShortPath(const std::string& Path) {
  if (Path.empty()) return {};
  std::error_code ec;
  std::string full = ExpandFileName(Path);
  // The result is the expanded path, or empty when nothing exists there. Passing ec makes a failed
  // lookup count as missing instead of throwing.
  return std::filesystem::exists(full, ec) ? full : std::string();
}

// Drops the leftmost folders first, then the drive, then the ellipsis. With a limit of 12,
// "C:\aa\bb\c.txt" passes through "C:\...\bb\c.txt" and ends as "C:\...\c.txt". The file name is
// never cut, so the result can still exceed MaxLen.
std::string LimitPathStr(const std::string& Path, int MaxLen) {
  // Windows-style paths keep their "\" and drive; everything else uses "/".
  const char sep = Path.find('/') == std::string::npos && Path.find('\\') != std::string::npos
                       ? '\\'
                       : '/';
  const std::string ellipsis = std::string("...") + sep;
  const std::string rootEllipsis = sep + ellipsis;

  auto slash = Path.rfind(sep);
  std::string dir = slash == std::string::npos ? std::string() : Path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? Path : Path.substr(slash + 1);
  std::string drv;
  if (dir.size() >= 2 && dir[1] == ':') {
    drv = dir.substr(0, 2);
    dir.erase(0, 2);
  }

  std::string result = Path;
  // Lengths in characters, as everywhere else in the library.
  while ((!dir.empty() || !drv.empty()) && static_cast<int>(Utf8Length(result)) > MaxLen) {
    if (dir == rootEllipsis) {
      // No folder is left to drop, so the drive and the leading separator go together.
      drv.clear();
      dir = ellipsis;
    } else if (!dir.empty()) {
      if (dir.size() == 1) {
        dir.clear();
      } else {
        bool rooted = dir[0] == sep;
        if (rooted) dir.erase(0, 1);
        // Removes the four-character ellipsis of the previous pass so that the next real folder is
        // the one dropped. The minimum keeps a short "./" within bounds.
        if (!dir.empty() && dir[0] == '.') dir.erase(0, std::min<std::size_t>(4, dir.size()));
        auto p = dir.find(sep);
        dir = p == std::string::npos ? std::string() : ellipsis + dir.substr(p + 1);
        if (rooted) dir.insert(dir.begin(), sep);
      }
    } else {
      drv.clear();
    }
    result = drv + dir + name;
  }
  return result;
}

void ForceUpDate(HWND) {}

}  // namespace korvan
