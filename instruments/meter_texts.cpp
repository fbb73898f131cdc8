// Readout and scale texts of the meter value model, and the tick counts of its scale.
#include <cmath>
#include <string>

#include "classlib/rtl/sysutils.h"
#include "instruments/instrund_p.h"

namespace korvan::meter_detail {

namespace {
constexpr int kReadoutPrecision = 4;
constexpr int kLabelPrecision = 4;
constexpr std::size_t kReadoutWidth = 5;
}  // namespace

int ReadoutDecimals(double Shown, bool FixPnt, double Start, double End) {
  // A fixed point takes its decimals from the range, so it stays put while the value moves. A
  // range of 0 to 120 gives one decimal for any value.
  if (FixPnt) {
    if (End < 10 && Start > -10) return 3;
    if (End < 100 && Start > -100) return 2;
    if (End < 1000 && Start > -1000) return 1;
    return 0;
  }
  const double a = std::fabs(Shown);
  if (a < 10) return 3;
  if (a < 100) return 2;
  if (a < 1000) return 1;
  return 0;
}

std::string ReadoutText(double Shown, bool FixPnt, double Start, double End) {
  const int b = ReadoutDecimals(Shown, FixPnt, Start, End);
  std::string s = FloatToStrF(Shown, ffFixed, kReadoutPrecision, b);
  // Five places hold four digits and the point; shorter texts are padded on the left, so 5.0 gets
  // two blanks in front.
  if (b > 0 && s.size() < kReadoutWidth) s.insert(0, kReadoutWidth - s.size(), ' ');
  return s;
}

std::string LinearLabelText(double V, double Start, double End) {
  const double span = End - Start;
  // A narrow span needs finer labels: 0 to 2 gets two decimals, 0 to 4 one, 0 to 5 none.
  return LinearLabelText(V, span < 3 ? 2 : span < 5 ? 1 : 0);
}

std::string LinearLabelText(double V, int decimals) {
  if (V == 0) return "0";
  std::string s = FloatToStrF(V, ffFixed, kLabelPrecision, decimals);
  // Two decimals lose one trailing zero: 0.50 reads 0.5, 1.25 stays.
  if (decimals == 2 && !s.empty() && s.back() == '0') s.pop_back();
  return s;
}

int MinorParts(int ScalaPart, int ScalaPsub, int AutoLimit) {
  // -1 means automatic: halves while the main parts are few enough. Otherwise the number of fine
  // ticks becomes a number of intervals, 4 ticks making 5.
  if (ScalaPsub == -1) return ScalaPart <= AutoLimit ? 2 : 0;
  if (ScalaPsub <= 0) return 0;
  return ScalaPsub + 1;
}

int LogDecades(double LogStart, double LogEnd) {
  const double d = LogEnd - LogStart;
  // At least one decade is returned, as the scale divides its sweep by this count.
  if (!std::isfinite(d)) return 1;
  const long n = std::lround(std::nearbyint(d));
  return n < 1 ? 1 : static_cast<int>(n);
}

}  // namespace korvan::meter_detail
