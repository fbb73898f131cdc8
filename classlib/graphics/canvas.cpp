// The canvas's own rasteriser for lines and shapes. Qt's engine would anti-alias, draw line end
// points and blend, so every primitive here first builds a coverage mask by these rules and then
// writes each covered pixel once with the pen or brush mix mode.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <memory>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/canvas_p.h"

namespace korvan {

namespace {

constexpr double kPi = 3.14159265358979323846;

TRect Normalized(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Pixel runs of the system's cosmetic dash styles: on, off, on, off, ...
struct TDashPattern {
  const int* Runs = nullptr;
  int Count = 0;
};

TDashPattern DashOf(TPenStyle style) {
  static const int dash[] = {18, 6};
  static const int dot[] = {3, 3};
  static const int dashDot[] = {9, 6, 3, 6};
  static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case psDash: return {dash, 2};
    case psDot: return {dot, 2};
    case psDashDot: return {dashDot, 4};
    case psDashDotDot: return {dashDotDot, 6};
    default: return {};
  }
}

// Offsets of the round pen tip of a given width around a pixel.
const std::vector<TPoint>& DiscOf(int width) {
  static thread_local std::vector<std::vector<TPoint>> cache;
  if (static_cast<int>(cache.size()) <= width) cache.resize(width + 1);
  std::vector<TPoint>& disc = cache[width];
  if (disc.empty()) {
    double c = (width % 2 == 0) ? 0.5 : 0.0;
    double r2 = width * width / 4.0;
    int lo = -(width / 2), hi = (width - 1) / 2;
    for (int dy = lo; dy <= hi; ++dy)
      for (int dx = lo; dx <= hi; ++dx)
        if ((dx + c) * (dx + c) + (dy + c) * (dy + c) <= r2 + 1e-9) disc.push_back({dx, dy});
  }
  return disc;
}

// Bresenham's pixels from (x0,y0) to before (x1,y1), in order.
template <class Put>
void WalkLine(int x0, int y0, int x1, int y1, Put put) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    put(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Lays pen pixels along a path: a round tip for wide pens, the dash pattern for thin ones. The
// sink is a mask or the surface itself (TDirect).
template <class Sink>
class TStroke {
 public:
  TStroke(Sink& mask, const TPen& pen, bool opaqueGaps)
      : FMask(mask), FWidth(pen.Width()), FOpaqueGaps(opaqueGaps) {
    if (FWidth <= 1) FDash = DashOf(pen.Style());
    if (FDash.Count) FLeft = FDash.Runs[0];
  }

  void Pixel(int x, int y) {
    if (FWidth > 1) {
      for (TPoint d : DiscOf(FWidth)) FMask.Plot(x + d.x, y + d.y, TMask::Fore);
      return;
    }
    if (!FDash.Count) {
      FMask.Plot(x, y, TMask::Fore);
      return;
    }
    bool on = (FRun % 2) == 0;
    if (on)
      FMask.Plot(x, y, TMask::Fore);
    else if (FOpaqueGaps)
      FMask.Plot(x, y, TMask::Gap);
    if (--FLeft == 0) {
      FRun = (FRun + 1) % FDash.Count;
      FLeft = FDash.Runs[FRun];
    }
  }

  // Bresenham from (x0,y0) towards (x1,y1); the end point only when asked.
  void Line(int x0, int y0, int x1, int y1, bool withEnd) {
    WalkLine(x0, y0, x1, y1, [this](int x, int y) { Pixel(x, y); });
    if (withEnd) Pixel(x1, y1);
  }

 private:
  Sink& FMask;
  int FWidth;
  bool FOpaqueGaps;
  TDashPattern FDash;
  int FRun = 0;
  int FLeft = 0;
};

// A shape as one inclusive column run per row, rows Top..Top+size-1.
struct TSpans {
  int Top = 0;
  std::vector<std::pair<int, int>> Rows;
  bool Contains(int x, int y) const {
    int i = y - Top;
    if (i < 0 || i >= static_cast<int>(Rows.size())) return false;
    return x >= Rows[i].first && x <= Rows[i].second;
  }
};

// Left (and right) inset of each row of the ellipse inscribed in a w x h box: the pixels whose
// centres lie inside, but the middle rows always span the box and every row keeps a pixel.
// Only rows first..last-1 are worked out; the others are left 0.
std::vector<int> EllipseInsets(int w, int h, int first = 0, int last = INT_MAX) {
  std::vector<int> insets(h, 0);
  const double a = w / 2.0, b = h / 2.0;
  auto inset = [&](int i) {
    double v = (i + 0.5 - b) / b;
    double hw = a * std::sqrt(std::max(0.0, 1.0 - v * v));
    double e = a - hw - 0.5 - 1e-9;
    int k = static_cast<int>(e);  // the ceiling, without a library call
    k += e > k;
    return std::clamp(k, 0, (w - 1) / 2);
  };
  // Row i and row h-1-i lie the same distance from the middle.
  const int from = std::max(0, first), to = std::min(h, last);
  for (int i = from; i < to; ++i) {
    const int mirror = h - 1 - i;
    if (mirror < i && mirror >= from) {
      insets[i] = insets[mirror];
      continue;
    }
    insets[i] = inset(i);
  }
  insets[(h - 1) / 2] = 0;
  insets[h / 2] = 0;
  return insets;
}

TSpans RectSpans(const TRect& r) {
  TSpans s;
  s.Top = r.Top;
  s.Rows.assign(std::max(0, r.Height()), {r.Left, r.Right - 1});
  return s;
}

// Rows top..bottom-1 (canvas rows) exactly; the others span the box, for callers that use
// only those rows.
TSpans EllipseSpans(const TRect& r, int top = INT_MIN, int bottom = INT_MAX) {
  TSpans s;
  s.Top = r.Top;
  if (r.IsEmpty()) return s;
  const int first = top == INT_MIN ? 0 : top - r.Top;
  const int last = bottom == INT_MAX ? INT_MAX : bottom - r.Top;
  std::vector<int> insets = EllipseInsets(r.Width(), r.Height(), first, last);
  for (int i = 0; i < r.Height(); ++i) s.Rows.push_back({r.Left + insets[i], r.Right - 1 - insets[i]});
  return s;
}

TSpans RoundRectSpans(const TRect& r, int cw, int ch) {
  cw = std::min(std::abs(cw), r.Width());
  ch = std::min(std::abs(ch), r.Height());
  if (cw < 2 || ch < 2) return RectSpans(r);
  TSpans s;
  s.Top = r.Top;
  std::vector<int> corner = EllipseInsets(cw, ch);
  int h = r.Height();
  for (int i = 0; i < h; ++i) {
    int inset = 0;
    if (i < ch / 2)
      inset = corner[i];
    else if (h - 1 - i < ch / 2)
      inset = corner[ch - 1 - (h - 1 - i)];
    s.Rows.push_back({r.Left + inset, r.Right - 1 - inset});
  }
  return s;
}

// Pixels of the shape with a 4-neighbour outside it, as runs: run(y, from, to) for columns
// from..to-1, left to right and top to bottom.
template <class Run>
void BoundaryRuns(const TSpans& s, Run run) {
  int n = static_cast<int>(s.Rows.size());
  for (int i = 0; i < n; ++i) {
    auto [l, r] = s.Rows[i];
    if (l > r) continue;
    int y = s.Top + i;
    if (i == 0 || i == n - 1) {
      run(y, l, r + 1);
      continue;
    }
    int innerL = std::max({s.Rows[i - 1].first, s.Rows[i + 1].first, l + 1});
    int innerR = std::min({s.Rows[i - 1].second, s.Rows[i + 1].second, r - 1});
    if (innerL > innerR) {
      run(y, l, r + 1);
      continue;
    }
    run(y, l, innerL);
    run(y, innerR + 1, r + 1);
  }
}

std::vector<TPoint> Boundary(const TSpans& s) {
  std::vector<TPoint> out;
  out.reserve(4 * s.Rows.size());
  BoundaryRuns(s, [&](int y, int from, int to) {
    for (int x = from; x < to; ++x) out.push_back({x, y});
  });
  return out;
}

struct TCentre {
  double x, y;
};

TCentre CentreOf(const TRect& r) { return {r.Left + r.Width() / 2.0, r.Top + r.Height() / 2.0}; }

// Counter-clockwise angle on screen (y down) of a pixel centre, 0..2pi.
double PixelAngle(TCentre c, int x, int y) {
  double a = std::atan2(-(y + 0.5 - c.y), x + 0.5 - c.x);
  return a < 0 ? a + 2 * kPi : a;
}

double PointAngle(TCentre c, double x, double y) {
  double a = std::atan2(-(y - c.y), x - c.x);
  return a < 0 ? a + 2 * kPi : a;
}

// Orders closed outline pixels along the path (by angle, counter-clockwise from `start`), so
// that dash patterns run along it.
void SortAlong(std::vector<TPoint>& pts, TCentre c, double start) {
  std::vector<std::pair<double, TPoint>> keyed;
  keyed.reserve(pts.size());
  for (TPoint p : pts) {
    double a = PixelAngle(c, p.x, p.y) - start;
    if (a < 0) a += 2 * kPi;
    keyed.push_back({a, p});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < pts.size(); ++i) pts[i] = keyed[i].second;
}

// An arc sweep from the start radial counter-clockwise to the end radial; equal radials make a
// full turn.
struct TSweep {
  double Start = 0, Length = 2 * kPi;
  bool Contains(double angle) const {
    double d = angle - Start;
    while (d < 0) d += 2 * kPi;
    while (d >= 2 * kPi) d -= 2 * kPi;
    return d <= Length + 1e-9;
  }
};

TSweep SweepOf(TCentre c, int x3, int y3, int x4, int y4) {
  TSweep s;
  s.Start = PointAngle(c, x3, y3);
  double end = PointAngle(c, x4, y4);
  s.Length = end - s.Start;
  if (s.Length <= 1e-12) s.Length += 2 * kPi;
  return s;
}

struct TPointF {
  double x, y;
};

// Where the radial at `angle` meets the ellipse inscribed in r.
TPointF EllipsePoint(const TRect& r, double angle) {
  TCentre c = CentreOf(r);
  double a = r.Width() / 2.0, b = r.Height() / 2.0;
  double dx = std::cos(angle), dy = -std::sin(angle);
  double den = std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
  return {c.x + dx / den, c.y + dy / den};
}

TPoint Nearest(const std::vector<TPoint>& pts, TPointF p) {
  TPoint best{};
  double bestD = 1e300;
  for (TPoint q : pts) {
    double d = (q.x + 0.5 - p.x) * (q.x + 0.5 - p.x) + (q.y + 0.5 - p.y) * (q.y + 0.5 - p.y);
    if (d < bestD) {
      bestD = d;
      best = q;
    }
  }
  return best;
}

}  // namespace

// ---- TMask -----------------------------------------------------------------------------
// Pooled buffers are all None: a mask clears what it touched when it gives its buffer back.
struct TMask::TBuffer {
  std::vector<std::uint8_t> Bits;
  std::vector<int> Lo, Hi;
};

namespace {

constexpr std::size_t kPooledMasks = 4;
constexpr std::size_t kPooledMaskBytes = std::size_t{1} << 22;

std::vector<std::unique_ptr<TMask::TBuffer>>& MaskPool() {
  static thread_local std::vector<std::unique_ptr<TMask::TBuffer>> pool;
  return pool;
}

}  // namespace

TMask::TMask(const TRect& box, TPoint origin) : FBox(box), FOrigin(origin) {
  FW = std::max(0, box.Width());
  FH = std::max(0, box.Height());
  if (FW <= 0 || FH <= 0) FW = FH = 0;
  auto& pool = MaskPool();
  std::unique_ptr<TBuffer> buffer;
  if (pool.empty()) {
    buffer = std::make_unique<TBuffer>();
  } else {
    buffer = std::move(pool.back());
    pool.pop_back();
  }
  // Only grows: the buffer past this mask's part is None already.
  const std::size_t bytes = static_cast<std::size_t>(FW) * FH;
  if (buffer->Bits.size() < bytes) buffer->Bits.resize(bytes, None);
  buffer->Lo.assign(FH, FW);
  buffer->Hi.assign(FH, 0);
  FBits = buffer->Bits.data();
  FLo = buffer->Lo.data();
  FHi = buffer->Hi.data();
  FBuffer = buffer.release();
}

TMask::~TMask() {
  std::unique_ptr<TBuffer> buffer(FBuffer);
  auto& pool = MaskPool();
  if (pool.size() >= kPooledMasks || buffer->Bits.capacity() > kPooledMaskBytes) return;
  for (int i = 0; i < FH; ++i)
    if (FLo[i] < FHi[i])
      std::memset(FBits + static_cast<std::size_t>(i) * FW + FLo[i], None, FHi[i] - FLo[i]);
  pool.push_back(std::move(buffer));
}

void TMask::Span(int y, int x0, int x1, std::uint8_t v) {
  int sy = y + FOrigin.y - FBox.Top;
  if (sy < 0 || sy >= FH) return;
  int a = std::max(x0 + FOrigin.x - FBox.Left, 0), b = std::min(x1 + FOrigin.x - FBox.Left, FW);
  if (a >= b) return;
  std::uint8_t* row = FBits + static_cast<std::size_t>(sy) * FW;
  if (v == Fore) {
    std::memset(row + a, Fore, b - a);
  } else {
    // Mostly untouched: eight at a time where all eight are None.
    const std::uint64_t fill = 0x0101010101010101ull * v;
    int i = a;
    for (; i + 8 <= b; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, row + i, 8);
      if (w == 0) {
        std::memcpy(row + i, &fill, 8);
      } else {
        for (int k = i; k < i + 8; ++k) row[k] = row[k] == None ? v : row[k];
      }
    }
    for (; i < b; ++i) row[i] = row[i] == None ? v : row[i];
  }
  Touch(sy, a, b);
}

std::uint8_t TMask::At(int x, int y) const {
  int sx = x + FOrigin.x - FBox.Left, sy = y + FOrigin.y - FBox.Top;
  if (sx < 0 || sy < 0 || sx >= FW || sy >= FH) return None;
  return FBits[static_cast<std::size_t>(sy) * FW + sx];
}

// ---- pixels and raster operations ------------------------------------------------------
std::uint32_t SurfacePixel(TColor color) { return PixelOf(ColorToRGB(color)) & 0xFFFFFFu; }

std::uint32_t MixPixel(TPenMode mode, std::uint32_t p, std::uint32_t d) {
  std::uint32_t r;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = ~0u; break;
    case pmNop: r = d; break;
    case pmNot: r = ~d; break;
    case pmCopy: r = p; break;
    case pmNotCopy: r = ~p; break;
    case pmMergePenNot: r = p | ~d; break;
    case pmMaskPenNot: r = p & ~d; break;
    case pmMergeNotPen: r = ~p | d; break;
    case pmMaskNotPen: r = ~p & d; break;
    case pmMerge: r = p | d; break;
    case pmNotMerge: r = ~(p | d); break;
    case pmMask: r = p & d; break;
    case pmNotMask: r = ~(p & d); break;
    case pmXor: r = p ^ d; break;
    case pmNotXor: r = ~(p ^ d); break;
    default: r = p; break;
  }
  return r & 0xFFFFFFu;
}

std::uint32_t Rop3Pixel(std::uint8_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t r = 0;
  // Bit i of the code is the result for pattern, source and destination bits (i>>2, i>>1, i).
  for (int i = 0; i < 8; ++i) {
    if (!(rop & (1u << i))) continue;
    std::uint32_t term = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    r |= term;
  }
  return r & 0xFFFFFFu;
}

std::uint32_t MonoPixel(std::uint32_t rgb) {
  int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 0xFFFFFFu : 0u;
}

bool HatchAt(TBrushStyle style, int x, int y) {
  int mx = ((x % 8) + 8) % 8, my = ((y % 8) + 8) % 8;
  switch (style) {
    case bsHorizontal: return my == 0;
    case bsVertical: return mx == 0;
    case bsFDiagonal: return mx == my;
    case bsBDiagonal: return mx == 7 - my;
    case bsCross: return mx == 0 || my == 0;
    case bsDiagCross: return mx == my || mx == 7 - my;
    default: return true;
  }
}

// First column from `from` on (before `to`) whose mask value is not v; eight at a time.
int RunEnd(const std::uint8_t* bits, int from, int to, std::uint8_t v) {
  const std::uint64_t same = 0x0101010101010101ull * v;
  int e = from;
  for (; e + 8 <= to; e += 8) {
    std::uint64_t w;
    std::memcpy(&w, bits + e, 8);
    if (w != same) break;
  }
  while (e < to && bits[e] == v) ++e;
  return e;
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Where the processor has 64-byte vectors: the first and last 16 pixels unaligned, all
// between in aligned stores, so that no store straddles two cache lines (the library's fill
// does not align runs this short, and a fill is as fast as its stores).
// Rows of n pixels (n >= 16) stride bytes apart.
__attribute__((target("avx512f"))) void FillAligned64(QRgb* p, int n, int rows,
                                                      qsizetype stride, QRgb v) {
  const __m512i x = _mm512_set1_epi32(static_cast<int>(v));
  for (; rows > 0; --rows, p = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(p) + stride)) {
    QRgb* const end = p + n;
    _mm512_storeu_si512(p, x);
    auto* a = reinterpret_cast<QRgb*>((reinterpret_cast<std::uintptr_t>(p) + 64) &
                                      ~std::uintptr_t{63});
    for (; a + 16 <= end; a += 16) _mm512_store_si512(a, x);
    _mm512_storeu_si512(end - 16, x);
  }
}

const bool kAligned64 = __builtin_cpu_supports("avx512f");
#endif

}  // namespace

// One value into a run of pixels; wchar_t is 32 bits here, and wmemset is the library's
// fastest 32-bit fill where no aligned wide path is.
void FillPixels(QRgb* p, int n, QRgb v) {
  static_assert(sizeof(wchar_t) == sizeof(QRgb));
  if (n <= 8) {  // bevels, frames and glyph strokes: shorter than the call
    for (int i = 0; i < n; ++i) p[i] = v;
    return;
  }
#if defined(__x86_64__) && defined(__GNUC__)
  if (n >= 32 && kAligned64) {
    FillAligned64(p, n, 1, 0, v);
    return;
  }
#endif
  std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(v), n);
}

namespace {

template <class F>
void MixRun(QRgb* line, int a, int b, bool mono, F mix) {
  if (mono) {
    for (int x = a; x < b; ++x) line[x] = 0xFF000000u | MonoPixel(mix(line[x]) & 0xFFFFFFu);
  } else {
    for (int x = a; x < b; ++x) line[x] = 0xFF000000u | (mix(line[x]) & 0xFFFFFFu);
  }
}

}  // namespace

// Surface columns a..b-1 of one row (sy) with one ink.
void WriteRun(QRgb* line, int a, int b, int sy, const TInk& ink, const TTarget& t) {
  const std::uint32_t p = ink.Pixel;
  if (ink.Hatch != bsSolid) {
    for (int sx = a; sx < b; ++sx) {
      if (!HatchAt(ink.Hatch, sx - t.Origin.x, sy - t.Origin.y)) continue;
      std::uint32_t v = MixPixel(ink.Mode, p, line[sx] & 0xFFFFFFu);
      if (t.Mono) v = MonoPixel(v);
      line[sx] = 0xFF000000u | v;
    }
    return;
  }
  switch (ink.Mode) {
    case pmBlack:
    case pmWhite:
    case pmCopy:
    case pmNotCopy: {  // the destination does not matter: one colour for the run
      std::uint32_t v = MixPixel(ink.Mode, p, 0);
      if (t.Mono) v = MonoPixel(v);
      FillPixels(line + a, b - a, 0xFF000000u | v);
      return;
    }
    case pmXor: MixRun(line, a, b, t.Mono, [p](std::uint32_t d) { return p ^ d; }); return;
    case pmNotXor: MixRun(line, a, b, t.Mono, [p](std::uint32_t d) { return ~(p ^ d); }); return;
    case pmNot: MixRun(line, a, b, t.Mono, [](std::uint32_t d) { return ~d; }); return;
    default: {
      TPenMode mode = ink.Mode;
      MixRun(line, a, b, t.Mono,
             [mode, p](std::uint32_t d) { return MixPixel(mode, p, d & 0xFFFFFFu); });
      return;
    }
  }
}

void ApplyMask(const TMask& mask, TTarget& t, const TInk inks[4]) {
  if (mask.Empty() || !t.Image) return;
  const TRect& box = mask.Box();
  uchar* const bits0 = t.Image->bits();  // rows by address: scanLine checks sharing each time
  const qsizetype stride = t.Image->bytesPerLine();
  for (const TRect& clip : t.Clips) {
    TRect r;
    if (!IntersectRect(r, clip, box)) continue;
    for (int sy = r.Top; sy < r.Bottom; ++sy) {
      auto [lo, hi] = mask.Touched(sy);
      int a = std::max(r.Left, lo), b = std::min(r.Right, hi);
      if (a >= b) continue;
      const std::uint8_t* bits = mask.RowAt(sy) - box.Left;
      auto* line = reinterpret_cast<QRgb*>(bits0 + sy * stride);
      for (int x = a; x < b;) {
        std::uint8_t v = bits[x];
        int e = RunEnd(bits, x + 1, b, v);
        if (v != TMask::None && inks[v].Used) WriteRun(line, x, e, sy, inks[v], t);
        x = e;
      }
    }
  }
}

void FillPixelRows(std::uint32_t* p, int n, int rows, qsizetype stride, std::uint32_t v) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (n >= 32 && kAligned64) {
    FillAligned64(p, n, rows, stride, v);
    return;
  }
#endif
  for (; rows > 0; --rows, p = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(p) + stride))
    FillPixels(p, n, v);
}

std::vector<TRect> DisjointRects(const std::vector<TRect>& rects) {
  std::vector<TRect> out;
  for (const TRect& add : rects) {
    std::vector<TRect> pieces{add};
    for (const TRect& have : out) {
      std::vector<TRect> next;
      for (const TRect& p : pieces) {
        TRect x;
        if (!IntersectRect(x, p, have)) {
          next.push_back(p);
          continue;
        }
        if (p.Top < x.Top) next.push_back({p.Left, p.Top, p.Right, x.Top});
        if (x.Bottom < p.Bottom) next.push_back({p.Left, x.Bottom, p.Right, p.Bottom});
        if (p.Left < x.Left) next.push_back({p.Left, x.Top, x.Left, x.Bottom});
        if (x.Right < p.Right) next.push_back({x.Right, x.Top, p.Right, x.Bottom});
      }
      pieces.swap(next);
    }
    for (const TRect& p : pieces)
      if (!p.IsEmpty()) out.push_back(p);
  }
  return out;
}

// ---- canvas set-up ---------------------------------------------------------------------
TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {}

TCanvas::TCanvas(TBitmap* surface) : TCanvas() { Attach(surface); }

TCanvas::~TCanvas() = default;

void TCanvas::Attach(TBitmap* surface, TPoint origin, const TRect* bounds) {
  FSurface = surface;
  FOrigin = origin;
  FHasBounds = bounds != nullptr;
  if (bounds) FBounds = *bounds;
  FClipped = false;
  FClipRects.clear();
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

bool TCanvasAccess::Target(const TCanvas& c, TTarget& t) {
  if (!c.FSurface || c.FSurface->Empty()) return false;
  QImage& image = ImageOf(*c.FSurface);
  t.Image = &image;
  t.Mono = c.FSurface->Monochrome();
  t.Origin = c.FOrigin;
  TRect whole{0, 0, image.width(), image.height()};
  TRect limit = whole;
  if (c.FHasBounds && !IntersectRect(limit, whole, c.FBounds)) return false;
  t.Clips.clear();
  if (c.FClipped) {
    for (const TRect& r : c.FClipRects) {
      TRect x;
      if (IntersectRect(x, r, limit)) t.Clips.push_back(x);
    }
  } else {
    t.Clips.push_back(limit);
  }
  if (t.Clips.empty()) return false;
  t.Bounds = t.Clips[0];
  for (const TRect& r : t.Clips) UnionRect(t.Bounds, t.Bounds, r);
  return true;
}

const QImage* TCanvasAccess::SourceImage(const TCanvas& c, TPoint& origin) {
  if (!c.FSurface || c.FSurface->Empty()) return nullptr;
  origin = c.FOrigin;
  return &ImageOf(*c.FSurface);
}

TRect TCanvas::ClipRect() const {
  TTarget t;
  if (!TCanvasAccess::Target(*this, t)) return {};
  TRect r = t.Bounds;
  OffsetRect(r, -FOrigin.x, -FOrigin.y);
  return r;
}

void TCanvas::SetClipRect(const TRect& r) {
  TRect s = r;
  OffsetRect(s, FOrigin.x, FOrigin.y);
  FClipped = true;
  FClipRects.clear();
  if (!s.IsEmpty()) FClipRects.push_back(s);
}

void TCanvas::IntersectClipRect(const TRect& r) {
  TRect s = r;
  OffsetRect(s, FOrigin.x, FOrigin.y);
  if (!FClipped) {
    SetClipRect(r);
    return;
  }
  std::vector<TRect> kept;
  for (const TRect& c : FClipRects) {
    TRect x;
    if (IntersectRect(x, c, s)) kept.push_back(x);
  }
  FClipRects.swap(kept);
}

void TCanvas::SelectClipRgn(const TRegion* region) {
  FClipRects.clear();
  FClipped = region != nullptr;
  if (!region) return;
  std::vector<TRect> rects = region->Rects();
  for (TRect& r : rects) OffsetRect(r, FOrigin.x, FOrigin.y);
  FClipRects = DisjointRects(rects);
}

// ---- shapes ----------------------------------------------------------------------------
namespace {

// The inks of a shape: pen (Fore), brush (Back) and, for dashed pens over a solid brush, the
// gaps in the brush colour (Gap). Shapes mix both with the pen mode.
void ShapeInks(const TPen& pen, const TBrush& brush, TInk inks[4]) {
  inks[TMask::Fore] = {pen.Style() != psClear, SurfacePixel(pen.Color()), pen.Mode(), bsSolid};
  inks[TMask::Back] = {brush.Style() != bsClear, SurfacePixel(brush.Color()), pen.Mode(),
                       brush.Style()};
  inks[TMask::Gap] = {brush.Style() == bsSolid, SurfacePixel(brush.Color()), pen.Mode(), bsSolid};
}

// Mask box for a primitive: its extent (canvas coordinates) grown by the pen, cut to the clip.
TRect MaskBox(const TTarget& t, TRect extent, int penWidth) {
  InflateRect(extent, penWidth + 1, penWidth + 1);
  OffsetRect(extent, t.Origin.x, t.Origin.y);
  TRect box;
  IntersectRect(box, extent, t.Bounds);
  return box;
}

template <class Sink>
void FillSpans(Sink& m, const TSpans& s) {
  for (std::size_t i = 0; i < s.Rows.size(); ++i)
    m.Span(s.Top + static_cast<int>(i), s.Rows[i].first, s.Rows[i].second + 1, TMask::Back);
}

bool Dashed(const TPen& pen) { return pen.Width() <= 1 && DashOf(pen.Style()).Count > 0; }

// Modes whose result does not depend on the destination: a pixel written twice keeps the last.
bool DestinationFree(TPenMode mode) {
  return mode == pmCopy || mode == pmNotCopy || mode == pmBlack || mode == pmWhite;
}

// Whether a shape may be written straight to the surface, fill first and outline last: its
// mode must ignore the destination, and no dash gap may be painted where the pen also passes
// (a mask keeps the pen there whatever the order).
bool DirectShape(const TPen& pen, const TBrush& brush) {
  return DestinationFree(pen.Mode()) && !(Dashed(pen) && brush.Style() == bsSolid);
}

// Writes a primitive's pixels straight to the surface, kept to the clip and to the box its mask
// would have, for primitives where that gives what the mask would: each pixel met once, or a
// destination-free mode (DirectShape). Saves the mask's fill, scan and clearing.
class TDirect {
 public:
  TDirect(TTarget& t, const TRect& box, const TInk inks[4])
      : FTarget(t), FBox(box), FInks(inks), FOrigin(t.Origin) {
    for (const TRect& c : t.Clips) {
      TRect x;
      if (FCount < TClipList::kInline && IntersectRect(x, c, box)) FClips[FCount++] = x;
    }
    FBits = t.Image->bits();
    FStride = t.Image->bytesPerLine();
    for (int v = 1; v < 4; ++v) {
      const TInk& k = inks[v];
      FFixed[v] = k.Used && k.Hatch == bsSolid && DestinationFree(k.Mode);
      if (!FFixed[v]) continue;
      std::uint32_t p = MixPixel(k.Mode, k.Pixel, 0);
      FValue[v] = 0xFF000000u | (t.Mono ? MonoPixel(p) : p);
    }
  }
  bool Empty() const { return FBox.IsEmpty(); }
  const TRect& Box() const { return FBox; }

  void Plot(int x, int y, std::uint8_t v) {
    const int sx = x + FOrigin.x, sy = y + FOrigin.y;
    for (int i = 0; i < FCount; ++i) {
      const TRect& c = FClips[i];
      if (sx < c.Left || sx >= c.Right || sy < c.Top || sy >= c.Bottom) continue;
      auto* line = reinterpret_cast<QRgb*>(FBits + sy * FStride);
      if (FFixed[v])
        line[sx] = FValue[v];
      else if (FInks[v].Used)
        WriteRun(line, sx, sx + 1, sy, FInks[v], FTarget);
      return;
    }
  }
  void Span(int y, int x0, int x1, std::uint8_t v) {  // columns x0..x1-1
    if (!FInks[v].Used) return;
    const int sy = y + FOrigin.y, a = x0 + FOrigin.x, b = x1 + FOrigin.x;
    for (int i = 0; i < FCount; ++i) {
      const TRect& c = FClips[i];
      if (sy < c.Top || sy >= c.Bottom) continue;
      const int l = std::max(a, c.Left), r = std::min(b, c.Right);
      if (l >= r) continue;
      auto* line = reinterpret_cast<QRgb*>(FBits + sy * FStride);
      if (FFixed[v])
        FillPixels(line + l, r - l, FValue[v]);
      else
        WriteRun(line, l, r, sy, FInks[v], FTarget);
    }
  }

 private:
  TTarget& FTarget;
  TRect FBox;
  const TInk* FInks;
  TPoint FOrigin;
  TRect FClips[TClipList::kInline];
  int FCount = 0;
  uchar* FBits = nullptr;
  qsizetype FStride = 0;
  bool FFixed[4] = {};
  std::uint32_t FValue[4] = {};
};

// Runs draw(sink) on the surface directly when allowed (and the clip is a few rectangles), else
// on a mask that is then written with the inks.
template <class Draw>
void Render(TTarget& t, const TRect& box, const TInk inks[4], bool direct, Draw draw) {
  if (direct && t.Clips.size() <= TClipList::kInline) {
    TDirect d(t, box, inks);
    draw(d);
    return;
  }
  TMask m(box, t.Origin);
  draw(m);
  ApplyMask(m, t, inks);
}

// The box a wide inside-frame pen's path runs on, so that the pen stays within r.
TRect PathBox(const TPen& pen, TRect r) {
  if (pen.Style() == psInsideFrame && pen.Width() > 1) {
    int w = pen.Width();
    r = {r.Left + w / 2, r.Top + w / 2, r.Right - (w - 1) / 2, r.Bottom - (w - 1) / 2};
  }
  return r;
}

// The box a closed shape is laid out in: the pen's path box; without a pen the fill keeps
// off the right and bottom pixel, where the outline would lie.
TRect ShapeBox(const TPen& pen, TRect r) {
  if (pen.Style() == psClear) return {r.Left, r.Top, r.Right - 1, r.Bottom - 1};
  return PathBox(pen, r);
}

// An edge's crossings with the rows it covers, [YMin, YMax), from its upper end A down: exact,
// in integers, so that spans do not depend on the order edges are met.
struct TPolyEdge {
  TPoint A;          // the upper end
  long long DX, DY;  // DY > 0
  int YMin, YMax;
  bool Vertical;     // crosses every row at A.x
  // The crossing on the current row is X + Rem / DY exactly (0 <= Rem < DY); each row adds
  // Q + R / DY.
  long long X = 0, Rem = 0, Q = 0, R = 0;

  void Set(TPoint a, TPoint b) {  // a.y != b.y
    if (b.y < a.y) std::swap(a, b);
    A = a;
    DX = static_cast<long long>(b.x) - a.x;
    DY = static_cast<long long>(b.y) - a.y;
    YMin = a.y;
    YMax = b.y;
    Vertical = DX == 0;
    if (DX == static_cast<int>(DX) && DY == static_cast<int>(DY)) {  // the shorter division
      Q = static_cast<int>(DX) / static_cast<int>(DY);
      R = static_cast<int>(DX) % static_cast<int>(DY);
    } else {
      Q = DX / DY;
      R = DX % DY;
    }
    if (R < 0) --Q, R += DY;
  }
  void Start(int y) {  // once per edge; wide only where the product needs it
    long long num, q, rem;
    if (y == A.y) {  // unclipped, the edge starts on its own row
      q = rem = 0;
    } else if (!__builtin_mul_overflow(static_cast<long long>(y) - A.y, DX, &num)) {
      q = num / DY;
      rem = num % DY;
    } else {
      const __int128 wide = static_cast<__int128>(static_cast<long long>(y) - A.y) * DX;
      q = static_cast<long long>(wide / DY);
      rem = static_cast<long long>(wide % DY);
    }
    if (rem < 0) --q, rem += DY;
    X = A.x + q;
    Rem = rem;
  }
  // The first integer point not left of the crossing; within the edge's columns.
  int Crossing() const { return static_cast<int>(X + (Rem > 0)); }
  void Step() {
    X += Q;
    Rem += R;
    if (Rem >= DY) Rem -= DY, ++X;
  }
};

// Fill of a polygon whose outline goes down once and up once (every convex one, and any
// other that each row meets in just two edges): the descending and the ascending chain are
// walked side by side, one span a row between their crossings, with no edge list to keep.
// False, and nothing drawn, for any other polygon.
template <class Sink>
bool FillMonotonePolygon(Sink& m, const TPoint* pts, int n, int y0, int y1) {
  // Where the outline turns from going up to going down (horizontal edges aside), and how
  // often it turns.
  int turns = 0, firstDown = -1, last = 0;
  int top = INT_MAX, bottom = INT_MIN;
  for (int i = 0; i < n; ++i) {
    top = std::min(top, pts[i].y);
    bottom = std::max(bottom, pts[i].y);
    const TPoint a = pts[i], b = pts[i + 1 == n ? 0 : i + 1];
    if (a.y == b.y) continue;
    const int dir = b.y > a.y ? 1 : -1;
    if (last != dir) {
      ++turns;
      if (dir > 0) firstDown = i;
      last = dir;
    }
  }
  if (top == bottom) return true;  // no row to fill
  // The change from the last edge round to the first counts only where they differ.
  int lastDir = 0;
  for (int i = n - 1; i >= 0 && !lastDir; --i) {
    const TPoint a = pts[i], b = pts[i + 1 == n ? 0 : i + 1];
    if (a.y != b.y) lastDir = b.y > a.y ? 1 : -1;
  }
  int firstDir = 0;
  for (int i = 0; i < n && !firstDir; ++i) {
    const TPoint a = pts[i], b = pts[i + 1 == n ? 0 : i + 1];
    if (a.y != b.y) firstDir = b.y > a.y ? 1 : -1;
  }
  if (firstDir == lastDir) --turns;
  if (turns != 2) return false;
  // The descending chain runs forward from firstDown, the ascending one backward from the
  // edge before it; both start on the top row and end on the bottom one.
  const int from = std::max(y0, top), to = std::min(y1, bottom);
  if (from >= to) return true;
  int down = firstDown, up = firstDown;
  auto edgeAt = [&](int i, TPolyEdge& e) { e.Set(pts[i], pts[i + 1 == n ? 0 : i + 1]); };
  auto nextDown = [&](TPolyEdge& e, int y) {
    for (;;) {
      down = down + 1 == n ? 0 : down + 1;
      const TPoint a = pts[down], b = pts[down + 1 == n ? 0 : down + 1];
      if (a.y == b.y || b.y <= y) continue;
      edgeAt(down, e);
      return;
    }
  };
  auto nextUp = [&](TPolyEdge& e, int y) {
    for (;;) {
      up = up == 0 ? n - 1 : up - 1;
      const TPoint a = pts[up], b = pts[up + 1 == n ? 0 : up + 1];
      if (a.y == b.y || a.y <= y) continue;
      edgeAt(up, e);
      return;
    }
  };
  TPolyEdge l, r;
  edgeAt(down, l);
  if (l.YMax <= from) nextDown(l, from);
  nextUp(r, from);
  l.Start(from);
  r.Start(from);
  for (int y = from;;) {
    const int stop = std::min({to, l.YMax, r.YMax});
    for (; y < stop; ++y) {
      int a = l.Crossing(), b = r.Crossing();
      l.Step();
      r.Step();
      if (a > b) std::swap(a, b);
      if (a < b) m.Span(y, a, b, TMask::Back);
    }
    if (y >= to) return true;
    if (l.YMax <= y) {
      nextDown(l, y);
      l.Start(y);
    }
    if (r.YMax <= y) {
      nextUp(r, y);
      r.Start(y);
    }
  }
}

// Alternate fill of rows y0..y1-1. A pixel is filled when its integer point (x, y) lies
// inside: an edge a->b covers the rows in [min(a.y,b.y), max(a.y,b.y)), and a row's span runs
// from the ceiling of one crossing to before the ceiling of the next, so edges on the left and
// top belong to the polygon and those on the right and bottom do not. Polygons that each row
// meets in two edges are walked as two chains; the others with an active-edge list.
template <class Sink>
void FillPolygon(Sink& m, const std::vector<TPoint>& pts, int y0, int y1) {
  if (pts.size() < 3 || y0 >= y1) return;
  if (pts.size() <= static_cast<std::size_t>(INT_MAX) &&
      FillMonotonePolygon(m, pts.data(), static_cast<int>(pts.size()), y0, y1))
    return;
  using TEdge = TPolyEdge;
  thread_local std::vector<TEdge> edges;
  thread_local std::vector<TEdge*> active;
  thread_local std::vector<int> xs;
  thread_local std::vector<std::pair<int, int>> runs;
  edges.clear();
  active.clear();
  runs.clear();
  // Runs stay as they are while the active edges, all vertical, stay the same.
  bool changed = true;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
    if (a.y == b.y) continue;
    TEdge e;
    e.Set(a, b);
    edges.push_back(e);
  }
  // By first row, stable; a handful of edges as a rule.
  for (std::size_t i = 1; i < edges.size(); ++i)
    for (std::size_t j = i; j > 0 && edges[j].YMin < edges[j - 1].YMin; --j)
      std::swap(edges[j], edges[j - 1]);
  std::size_t next = 0;
  int firstEnd = INT_MAX;  // the first row an active edge no longer covers
  while (next < edges.size() && edges[next].YMax <= y0) ++next;
  for (int y = y0; y < y1; ++y) {
    for (; next < edges.size() && edges[next].YMin <= y; ++next)
      if (edges[next].YMax > y) {
        edges[next].Start(y);
        active.push_back(&edges[next]);
        firstEnd = std::min(firstEnd, edges[next].YMax);
        changed = true;
      }
    if (y >= firstEnd) {
      changed = true;
      active.erase(std::remove_if(active.begin(), active.end(),
                                  [y](const TEdge* e) { return e->YMax <= y; }),
                   active.end());
      firstEnd = INT_MAX;
      for (const TEdge* e : active) firstEnd = std::min(firstEnd, e->YMax);
    }
    if (active.empty()) {
      if (next == edges.size()) break;
      continue;
    }
    if (!changed) {
      for (auto [xa, xb] : runs) m.Span(y, xa, xb, TMask::Back);
      continue;
    }
    // Crossings in place for the usual few edges.
    const std::size_t na = active.size();
    int local[32];
    int* cx = local;
    if (na > 32) {
      xs.resize(na);
      cx = xs.data();
    }
    bool vertical = true;
    for (std::size_t i = 0; i < na; ++i) {
      TEdge* e = active[i];
      vertical = vertical && e->Vertical;
      // The ceiling keeps the pairing of the sorted crossings, so the integers sort instead.
      cx[i] = e->Crossing();
      e->Step();
    }
    changed = !vertical;
    runs.clear();
    if (na > 16) {
      std::sort(cx, cx + na);
    } else {  // one at a time: a paired swap stalls on the stores just made
      for (std::size_t i = 1; i < na; ++i) {
        const int v = cx[i];
        std::size_t j = i;
        for (; j > 0 && cx[j - 1] > v; --j) cx[j] = cx[j - 1];
        cx[j] = v;
      }
    }
    for (std::size_t i = 0; i + 1 < na; i += 2) {
      if (cx[i] >= cx[i + 1]) continue;
      if (!changed) runs.push_back({cx[i], cx[i + 1]});  // kept for the rows that follow
      m.Span(y, cx[i], cx[i + 1], TMask::Back);
    }
  }
}

// Thin undashed lines straight to the surface: one ink, each pixel of a line met once. The pen
// and the surface are resolved once for all the lines drawn through one (a polyline, a run of
// LineTo calls); the steps are TStroke::Line's.
class TThinLines {
 public:
  TThinLines(TTarget& t, const TPen& pen)
      : FTarget(t),
        FInk{true, SurfacePixel(pen.Color()), pen.Mode(), bsSolid},
        FFixed(DestinationFree(pen.Mode())),
        FBits(t.Image->bits()),
        FStride(t.Image->bytesPerLine()),
        FClips(t.Clips.begin()),
        FCount(t.Clips.size()) {
    const std::uint32_t v = MixPixel(FInk.Mode, FInk.Pixel, 0);
    FValue = 0xFF000000u | (t.Mono ? MonoPixel(v) : v);
  }

  // Each point to before the next; the last point is not drawn.
  void Polyline(const TPoint* pts, std::size_t n) {
    if (n < 2) return;
    std::size_t done = 0;
    if (FFixed) {
      // While the points stay inside the clip rectangle of the first: no test per line.
      const TPoint o = FTarget.Origin;
      if (const TRect* c = ClipHolding(pts[0].x + o.x, pts[0].y + o.y, pts[0].x + o.x, pts[0].y + o.y))
        done = Chain(pts, n, *c);
    }
    for (std::size_t i = done + 1; i < n; ++i) Line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
  }

  // From (x0,y0) to before (x1,y1), canvas coordinates.
  void Line(int x0, int y0, int x1, int y1) {
    const TPoint o = FTarget.Origin;
    x0 += o.x, y0 += o.y, x1 += o.x, y1 += o.y;
    const int l = std::min(x0, x1), r = std::max(x0, x1);
    const int t = std::min(y0, y1), b = std::max(y0, y1);
    const TRect& bounds = FTarget.Bounds;
    if (r < bounds.Left || l >= bounds.Right || b < bounds.Top || t >= bounds.Bottom) return;
    // Wholly inside one clip rectangle: no test per pixel. The end point is not drawn: along
    // the longer side the line stops a pixel short of it (along the other it may reach it).
    int dl = l, dt = t, dr = r, db = b;
    if (r - l >= b - t) {
      if (x1 > x0) --dr;
      else if (x1 < x0) ++dl;
    } else {
      if (y1 > y0) --db;
      else ++dt;
    }
    if (FFixed && ClipHolding(dl, dt, dr, db))
      Unclipped(x0, y0, x1, y1);
    else
      Clipped(x0, y0, x1, y1);
  }

 private:
  // The lines of a polyline from its first point on, as long as their points lie inside the
  // clip rectangle c, one after the other: each starts where the last one's steps ended, so
  // the walk goes on from there. Returns the index of the point it stopped at.
  // Out of line, so that its loop has the registers to itself. Signs and steps come from masks
  // rather than conditions: the lines of a curve are a few pixels long and turn every few, so
  // that branches on them would be guessed wrong as often as not.
  __attribute__((noinline)) std::size_t Chain(const TPoint* pts, std::size_t n, const TRect& c) {
    const TPoint o = FTarget.Origin;
    // The box the points may take, in canvas coordinates.
    const int cl = c.Left - o.x, ct = c.Top - o.y, cr = c.Right - o.x, cb = c.Bottom - o.y;
    const std::intptr_t row = static_cast<std::intptr_t>(FStride);
    int x = pts[0].x, y = pts[0].y;  // canvas coordinates
    // The pixel at (x, y), as an address.
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(FBits) + (y + o.y) * row +
                        (x + o.x) * std::intptr_t(sizeof(QRgb));
    const QRgb value = FValue;
    // Lines of one or two steps, the most of a curve's, from a table: the addresses of their
    // two pixels (the same twice for one step: a copied pixel may be written twice) and of
    // their end, by the step in x and y (-2..2 each), walked here once.
    struct TShort {
      std::intptr_t First = 0, Second = 0, End = 0;
    } shortLines[25];
    const bool tabled = n > 16;
    if (tabled)
      for (int sx = -2; sx <= 2; ++sx)
        for (int sy = -2; sy <= 2; ++sy) {
          TShort& t = shortLines[(sx + 2) * 5 + sy + 2];
          int k = 0;
          WalkLine(0, 0, sx, sy, [&](int px, int py) {
            (k++ ? t.Second : t.First) = py * row + px * std::intptr_t(sizeof(QRgb));
          });
          if (k == 1) t.Second = t.First;
          t.End = sy * row + sx * std::intptr_t(sizeof(QRgb));
        }
    for (std::size_t i = 1; i < n; ++i) {
      const int x1 = pts[i].x, y1 = pts[i].y;
      if (x1 < cl || x1 >= cr || y1 < ct || y1 >= cb) return i - 1;
      const int ddx = x1 - x, ddy = y1 - y;
      if (tabled && unsigned(ddx + 2) <= 4 && unsigned(ddy + 2) <= 4 && (ddx | ddy)) {
        const TShort& t = shortLines[(ddx + 2) * 5 + ddy + 2];
        *reinterpret_cast<QRgb*>(at + static_cast<std::uintptr_t>(t.First)) = value;
        *reinterpret_cast<QRgb*>(at + static_cast<std::uintptr_t>(t.Second)) = value;
        at += static_cast<std::uintptr_t>(t.End);
        x = x1, y = y1;
        continue;
      }
      const int negX = ddx >> 31, negY = ddy >> 31;  // 0 or -1
      const int dx = (ddx ^ negX) - negX, ady = (ddy ^ negY) - negY, dy = -ady;
      const std::uintptr_t across =
          static_cast<std::uintptr_t>(std::intptr_t((negX | 1) * int(sizeof(QRgb))));
      const std::uintptr_t down = static_cast<std::uintptr_t>((row ^ negY) - negY);
      const int steps = std::max(dx, ady);
      if (ady == 0 && steps > 8) {  // a long horizontal line: one run
        auto* p = reinterpret_cast<QRgb*>(at);
        FillPixels(negX ? p - steps + 1 : p, steps, value);
        at += static_cast<std::uintptr_t>(std::intptr_t(ddx) * std::intptr_t(sizeof(QRgb)));
        x = x1;
        continue;
      }
      int err = dx + dy;
      for (int k = steps; k > 0; --k) {
        *reinterpret_cast<QRgb*>(at) = value;
        const int e2 = 2 * err;
        const int mx = -int(e2 >= dy), my = -int(e2 <= dx);
        err += (dy & mx) + (dx & my);
        at += (across & static_cast<std::uintptr_t>(std::intptr_t(mx))) +
              (down & static_cast<std::uintptr_t>(std::intptr_t(my)));
      }
      x = x1, y = y1;  // the steps end on the next point
    }
    return n - 1;
  }

  // The clip rectangle holding columns l..r and rows t..b (surface), if one does.
  const TRect* ClipHolding(int l, int t, int r, int b) const {
    for (int i = 0; i < FCount; ++i) {
      const TRect& c = FClips[i];
      if (l >= c.Left && r < c.Right && t >= c.Top && b < c.Bottom) return &c;
    }
    return nullptr;
  }

  void Unclipped(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const qsizetype step = sy * (FStride / static_cast<qsizetype>(sizeof(QRgb)));
    QRgb* line = reinterpret_cast<QRgb*>(FBits + y0 * FStride);
    const QRgb value = FValue;
    // A line takes as many steps as its longer side has pixels.
    const int n = std::max(dx, -dy);
    if (dy == 0 && n > 8) {  // a long horizontal line: one run
      FillPixels(line + (sx > 0 ? x0 : x1 + 1), n, value);
      return;
    }
    // A counted loop and conditional moves: short lines of a curve turn every few pixels, and
    // branches on that would be guessed wrong as often as not.
    int err = dx + dy;
    for (int k = n; k > 0; --k) {
      line[x0] = value;
      const int e2 = 2 * err;
      const bool stepX = e2 >= dy, stepY = e2 <= dx;
      err += (stepX ? dy : 0) + (stepY ? dx : 0);
      x0 += stepX ? sx : 0;
      line += stepY ? step : 0;
    }
  }

  void Clipped(int x0, int y0, int x1, int y1) {
    WalkLine(x0, y0, x1, y1, [this](int x, int y) { Put(x, y); });
  }

  void Put(int sx, int sy) {
    for (int i = 0; i < FCount; ++i) {
      const TRect& c = FClips[i];
      if (sx < c.Left || sx >= c.Right || sy < c.Top || sy >= c.Bottom) continue;
      auto* line = reinterpret_cast<QRgb*>(FBits + sy * FStride);
      if (FFixed)
        line[sx] = FValue;
      else
        WriteRun(line, sx, sx + 1, sy, FInk, FTarget);
      return;
    }
  }

  TTarget& FTarget;
  const TInk FInk;
  const bool FFixed;
  uchar* const FBits;
  const qsizetype FStride;
  const TRect* const FClips;
  const int FCount;
  std::uint32_t FValue = 0;
};

bool Thin(const TPen& pen) { return pen.Width() <= 1 && !Dashed(pen); }

}  // namespace

void TCanvas::LineTo(int x, int y) {
  Changing();
  TTarget t;
  if (FPen->Style() != psClear && TCanvasAccess::Target(*this, t)) {
    if (Thin(*FPen)) {
      TThinLines(t, *FPen).Line(FPenPos.x, FPenPos.y, x, y);
      FPenPos = {x, y};
      Changed();
      return;
    }
    TInk inks[4];
    ShapeInks(*FPen, *FBrush, inks);
    // A thin line meets each of its pixels once, whatever the mode.
    const bool direct = FPen->Width() <= 1 || DirectShape(*FPen, *FBrush);
    Render(t, MaskBox(t, Normalized(FPenPos.x, FPenPos.y, x, y), FPen->Width()), inks, direct,
           [&](auto& m) {
             TStroke stroke(m, *FPen, FBrush->Style() == bsSolid);
             stroke.Line(FPenPos.x, FPenPos.y, x, y, FPen->Width() > 1);
           });
  }
  FPenPos = {x, y};
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
  if (pts.empty()) return;
  Changing();
  TTarget t;
  if (FPen->Style() != psClear && pts.size() > 1 && TCanvasAccess::Target(*this, t)) {
    if (Thin(*FPen) && DestinationFree(FPen->Mode())) {  // a pixel met twice keeps its colour
      TThinLines(t, *FPen).Polyline(pts.data(), pts.size());
      Changed();
      return;
    }
    TRect ext{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (TPoint p : pts) UnionRect(ext, ext, Normalized(p.x, p.y, p.x + 1, p.y + 1));
    TInk inks[4];
    ShapeInks(*FPen, *FBrush, inks);
    Render(t, MaskBox(t, ext, FPen->Width()), inks, DirectShape(*FPen, *FBrush), [&](auto& m) {
      TStroke stroke(m, *FPen, FBrush->Style() == bsSolid);
      for (std::size_t i = 1; i < pts.size(); ++i)
        stroke.Line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y,
                    FPen->Width() > 1 && i + 1 == pts.size());
    });
  }
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
  if (pts.empty()) return;
  Changing();
  TTarget t;
  if (TCanvasAccess::Target(*this, t)) {
    TRect ext{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (TPoint p : pts) UnionRect(ext, ext, Normalized(p.x, p.y, p.x + 1, p.y + 1));
    TInk inks[4];
    ShapeInks(*FPen, *FBrush, inks);
    Render(t, MaskBox(t, ext, FPen->Width()), inks, DirectShape(*FPen, *FBrush), [&](auto& m) {
      if (FBrush->Style() != bsClear) {
        // Alternate fill of the pixels whose integer points lie inside.
        int y0 = std::max(ext.Top, m.Box().Top - t.Origin.y);
        int y1 = std::min(ext.Bottom, m.Box().Bottom - t.Origin.y);
        FillPolygon(m, pts, y0, y1);
      }
      if (FPen->Style() != psClear) {
        TStroke stroke(m, *FPen, FBrush->Style() == bsSolid);
        for (std::size_t i = 0; i < pts.size(); ++i) {
          TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
          stroke.Line(a.x, a.y, b.x, b.y, pts.size() == 1);
        }
      }
    });
  }
  Changed();
}

namespace {

// Interior, then outline, of a closed shape given by its spans on the pen's path box; drawn
// on the shape's mask or, where DirectShape allows, on the surface.
void DrawClosedShape(TTarget& t, const TRect& box, const TPen& pen, const TBrush& brush,
                     const TSpans& path, const TSpans& fill, TCentre centre) {
  TInk inks[4];
  ShapeInks(pen, brush, inks);
  Render(t, box, inks, DirectShape(pen, brush), [&](auto& m) {
    if (brush.Style() != bsClear) FillSpans(m, fill);
    if (pen.Style() != psClear && pen.Width() <= 1 && !Dashed(pen)) {
      BoundaryRuns(path, [&](int y, int from, int to) { m.Span(y, from, to, TMask::Fore); });
    } else if (pen.Style() != psClear) {
      std::vector<TPoint> outline = Boundary(path);
      if (Dashed(pen)) SortAlong(outline, centre, 0.75 * 2 * kPi);
      TStroke stroke(m, pen, brush.Style() == bsSolid);
      for (TPoint p : outline) stroke.Pixel(p.x, p.y);
    }
  });
}

// The shapes drawn in a box (rectangle, rounded rectangle, ellipse): the same spans serve the
// fill and the outline; Spans makes them from the pen's path box.
template <class MakeSpans>
void DrawBoxShape(const TCanvas& c, const TRect& r, const TPen& pen, const TBrush& brush,
                  MakeSpans Spans) {
  TTarget t;
  if (r.IsEmpty() || !TCanvasAccess::Target(c, t)) return;
  TSpans s = Spans(ShapeBox(pen, r));
  DrawClosedShape(t, MaskBox(t, r, pen.Width()), pen, brush, s, s, CentreOf(PathBox(pen, r)));
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Changing();
  DrawBoxShape(*this, Normalized(x1, y1, x2, y2), *FPen, *FBrush,
               [](const TRect& p) { return RectSpans(p); });
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cw, int ch) {
  Changing();
  DrawBoxShape(*this, Normalized(x1, y1, x2, y2), *FPen, *FBrush,
               [cw, ch](const TRect& p) { return RoundRectSpans(p, cw, ch); });
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Changing();
  DrawBoxShape(*this, Normalized(x1, y1, x2, y2), *FPen, *FBrush,
               [](const TRect& p) { return EllipseSpans(p); });
  Changed();
}

namespace {

enum class TArcKind { Arc, Pie, Chord };

// Fills columns l..r of row y with the pixels where `in` holds. `in` changes only near the
// given break points (columns); between them it is tested once at each end of a run and the
// run is filled whole, near them pixel by pixel.
template <class Sink, class Pred>
void FillRowPiecewise(Sink& m, int y, int l, int r, double* breaks, int nBreaks, Pred in) {
  constexpr int kNear = 1;
  std::pair<int, int> near[4];
  int n = 0;
  for (int i = 0; i < nBreaks; ++i) {
    double b = std::clamp(breaks[i], l - 2.0 * kNear, r + 2.0 * kNear);
    int k = static_cast<int>(std::floor(b));
    int lo = std::max(l, k - kNear), hi = std::min(r, k + 1 + kNear);
    if (lo <= hi) near[n++] = {lo, hi};
  }
  for (int i = 1; i < n; ++i)  // a handful: insertion sort
    for (int j = i; j > 0 && near[j] < near[j - 1]; --j) std::swap(near[j], near[j - 1]);
  // Pixels found inside are joined into as few spans as they make.
  int openFrom = 0, openTo = -2;
  auto flush = [&] {
    if (openTo >= openFrom) m.Span(y, openFrom, openTo + 1, TMask::Back);
  };
  auto mark = [&](int from, int to) {
    if (openTo >= openFrom && openTo + 1 == from) {
      openTo = to;
      return;
    }
    flush();
    openFrom = from;
    openTo = to;
  };
  auto exact = [&](int from, int to) {
    for (int x = from; x <= to; ++x)
      if (in(x)) mark(x, x);
  };
  auto run = [&](int from, int to) {
    if (from > to) return;
    bool first = in(from), last = in(to);
    if (first != last)
      exact(from, to);
    else if (first)
      mark(from, to);
  };
  int x = l;
  for (int i = 0; i < n; ++i) {
    if (near[i].second < x) continue;
    int lo = std::max(x, near[i].first);
    run(x, lo - 1);
    exact(lo, near[i].second);
    x = near[i].second + 1;
  }
  run(x, r);
  flush();
}

// The pixels in a sweep about a centre: clear of both radials their sides decide, near them the
// angle itself does.
struct TWedge {
  TCentre C{};
  TSweep Sweep;
  double SX = 1, SY = 0, EX = 1, EY = 0;
  bool Narrow = true;
  TWedge(TCentre c, TSweep sweep) : C(c), Sweep(sweep) {
    const double end = sweep.Start + sweep.Length;
    SX = std::cos(sweep.Start), SY = std::sin(sweep.Start);
    EX = std::cos(end), EY = std::sin(end);
    Narrow = sweep.Length <= kPi;
  }
  struct TRow {  // the test on one row, its row terms worked out once
    double Y, sxY, exY, absY;
  };
  TRow Row(int y) const {
    const double Y = C.y - (y + 0.5);
    return TRow{Y, SX * Y, EX * Y, std::abs(Y)};
  }
  bool In(const TRow& w, int x, int y) const {
    double X = x + 0.5 - C.x;
    double cs = w.sxY - SY * X, ce = w.exY - EY * X;
    double margin = 1e-7 * (std::abs(X) + w.absY);
    if (std::abs(cs) > margin && std::abs(ce) > margin)
      return Narrow ? (cs > 0 && ce < 0) : (cs > 0 || ce < 0);
    return Sweep.Contains(PixelAngle(C, x, y));
  }
  bool In(int x, int y) const { return In(Row(y), x, y); }
};

// The sweep from the point a to the point b, counter-clockwise about c; `narrow` tells which of
// the two a sweep of almost nothing is.
TSweep SweepBetween(TCentre c, TPointF a, TPointF b, bool narrow) {
  TSweep s;
  s.Start = PointAngle(c, a.x, a.y);
  s.Length = PointAngle(c, b.x, b.y) - s.Start;
  if (s.Length < 0) s.Length += 2 * kPi;
  if (narrow && s.Length > 1.5 * kPi) s.Length = 0;
  return s;
}

void DrawArcShape(TCanvas* canvas, TArcKind kind, TRect r, int x3, int y3, int x4, int y4) {
  TTarget t;
  if (r.IsEmpty() || !TCanvasAccess::Target(*canvas, t)) return;
  const TPen& pen = *canvas->Pen();
  const TBrush& brush = *canvas->Brush();
  TRect box = kind == TArcKind::Arc ? PathBox(pen, r) : ShapeBox(pen, r);
  if (box.IsEmpty()) return;
  TCentre c = CentreOf(box);
  TSweep sweep = SweepOf(c, x3, y3, x4, y4);
  const TRect maskBox = MaskBox(t, r, pen.Width());
  // The outline needs the whole ring (its radials start at the ring pixels nearest their
  // ends); a fill alone only the rows it can touch.
  TSpans spans = pen.Style() != psClear
                     ? EllipseSpans(box)
                     : EllipseSpans(box, maskBox.Top - t.Origin.y, maskBox.Bottom - t.Origin.y);
  bool full = sweep.Length >= 2 * kPi - 1e-9;
  const TWedge ring(c, sweep);
  TPointF e1 = EllipsePoint(box, sweep.Start), e2 = EllipsePoint(box, sweep.Start + sweep.Length);
  // The radials meet in the middle pixel of the box, ((X1 + X2) div 2, (Y1 + Y2) div 2); the
  // pie's sector is bounded by the lines from there to the arc's ends.
  TPoint mid{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  const TCentre apex{mid.x + 0.5, mid.y + 0.5};
  const TWedge sector(apex, full ? sweep : SweepBetween(apex, e1, e2, sweep.Length <= kPi));

  TInk inks[4];
  ShapeInks(pen, brush, inks);
  if (kind == TArcKind::Arc) inks[TMask::Back].Used = false;
  Render(t, maskBox, inks, DirectShape(pen, brush), [&](auto& m) {
    if (kind != TArcKind::Arc && brush.Style() != bsClear && !m.Empty()) {
      TPointF em = EllipsePoint(box, sweep.Start + sweep.Length / 2);
      double arcSide = (e2.x - e1.x) * (em.y - e1.y) - (e2.y - e1.y) * (em.x - e1.x);
      // Only the rows and columns the mask holds.
      const TRect& mb = m.Box();
      int rowFirst = std::max(0, mb.Top - t.Origin.y - spans.Top);
      int rowLast = std::min(static_cast<int>(spans.Rows.size()), mb.Bottom - t.Origin.y - spans.Top);
      int colFirst = mb.Left - t.Origin.x, colLast = mb.Right - 1 - t.Origin.x;
      for (int i = rowFirst; i < rowLast; ++i) {
        int y = spans.Top + i;
        int l = std::max(spans.Rows[i].first, colFirst), rr = std::min(spans.Rows[i].second, colLast);
        if (l > rr) continue;
        if (full) {
          m.Span(y, l, rr + 1, TMask::Back);
          continue;
        }
        double yc = y + 0.5;
        double breaks[4];
        int n = 0;
        if (kind == TArcKind::Pie) {
          // The angle changes sides where the row meets either radial, and jumps at the apex
          // on the apex's own row.
          if (y == mid.y) breaks[n++] = mid.x;
          for (auto [dx, up] : {std::pair{sector.SX, sector.SY}, std::pair{sector.EX, sector.EY}}) {
            if (std::abs(up) < 1e-12) continue;
            double u = (apex.y - yc) / up;
            if (u >= -1e-6) breaks[n++] = apex.x + u * dx - 0.5;
          }
          const TWedge::TRow w = sector.Row(y);
          if (y == mid.y)
            FillRowPiecewise(m, y, l, rr, breaks, n,
                             [&](int x) { return x == mid.x || sector.In(w, x, y); });
          else
            FillRowPiecewise(m, y, l, rr, breaks, n, [&](int x) { return sector.In(w, x, y); });
        } else {
          // The chord's side changes where the row meets the chord.
          double dy = e2.y - e1.y;
          if (dy != 0) breaks[n++] = e1.x + (e2.x - e1.x) * (yc - e1.y) / dy - 0.5;
          FillRowPiecewise(m, y, l, rr, breaks, n, [&](int x) {
            double side = (e2.x - e1.x) * (yc - e1.y) - (e2.y - e1.y) * (x + 0.5 - e1.x);
            return side * arcSide >= 0;
          });
        }
      }
    }
    if (pen.Style() != psClear) {
      std::vector<TPoint> ringPixels = Boundary(spans);
      TPoint p1 = Nearest(ringPixels, e1), p2 = Nearest(ringPixels, e2);
      // A thin arc, like a line, leaves out its last pixel; a full turn its closing one.
      const bool openEnd = kind == TArcKind::Arc && pen.Width() <= 1;
      std::vector<TPoint> arc;
      // Undashed, a ring pixel whose pen tip cannot reach the mask box draws nothing.
      const bool dashed = Dashed(pen);
      TRect reach = maskBox;
      OffsetRect(reach, -t.Origin.x, -t.Origin.y);
      InflateRect(reach, pen.Width(), pen.Width());
      for (TPoint p : ringPixels) {
        if (openEnd && p == p2) continue;
        if ((dashed || PtInRect(reach, p)) && (ring.In(p.x, p.y) || p == p1)) arc.push_back(p);
      }
      if (dashed) SortAlong(arc, c, sweep.Start);  // order matters to dashes only
      TStroke stroke(m, pen, brush.Style() == bsSolid);
      for (TPoint p : arc) stroke.Pixel(p.x, p.y);
      if (kind == TArcKind::Pie) {
        // Each radial runs from its end of the arc to the apex; equal radials give one.
        if (!full) stroke.Line(p2.x, p2.y, mid.x, mid.y, false);
        stroke.Line(p1.x, p1.y, mid.x, mid.y, true);
      } else if (kind == TArcKind::Chord && !full) {
        stroke.Line(p2.x, p2.y, p1.x, p1.y, false);
      }
    }
  });
}

}  // namespace

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Changing();
  DrawArcShape(this, TArcKind::Arc, Normalized(x1, y1, x2, y2), x3, y3, x4, y4);
  Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Changing();
  DrawArcShape(this, TArcKind::Pie, Normalized(x1, y1, x2, y2), x3, y3, x4, y4);
  Changed();
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Changing();
  DrawArcShape(this, TArcKind::Chord, Normalized(x1, y1, x2, y2), x3, y3, x4, y4);
  Changed();
}

// Brush copies need no mask: each clip's part of the rectangle is filled row by row.
void TCanvas::FillRect(const TRect& r) {
  Changing();
  TTarget t;
  if (FBrush->Style() != bsClear && !r.IsEmpty() && TCanvasAccess::Target(*this, t)) {
    TRect sr = r;
    OffsetRect(sr, t.Origin.x, t.Origin.y);
    TInk ink{true, SurfacePixel(FBrush->Color()), pmCopy, FBrush->Style()};
    uchar* const bits = t.Image->bits();
    const qsizetype stride = t.Image->bytesPerLine();
    const bool solid = ink.Hatch == bsSolid;
    const QRgb value = 0xFF000000u | (t.Mono ? MonoPixel(ink.Pixel) : ink.Pixel);
    for (const TRect& clip : t.Clips) {
      TRect x;
      if (!IntersectRect(x, clip, sr)) continue;
      if (solid && x.Width() * qsizetype(sizeof(QRgb)) == stride) {  // whole rows: one run
        FillPixels(reinterpret_cast<QRgb*>(bits + x.Top * stride), x.Width() * x.Height(), value);
        continue;
      }
      if (solid) {
        FillPixelRows(reinterpret_cast<QRgb*>(bits + x.Top * stride) + x.Left, x.Width(),
                      x.Height(), stride, value);
        continue;
      }
      for (int sy = x.Top; sy < x.Bottom; ++sy)
        WriteRun(reinterpret_cast<QRgb*>(bits + sy * stride), x.Left, x.Right, sy, ink, t);
    }
  }
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  Changing();
  TTarget t;
  if (!r.IsEmpty() && TCanvasAccess::Target(*this, t)) {
    TInk inks[4];
    inks[TMask::Back] = {true, SurfacePixel(FBrush->Color()), pmCopy, bsSolid};
    Render(t, MaskBox(t, r, 0), inks, true, [&](auto& m) {
      // The four sides; the corners are written twice with the same copied colour.
      m.Span(r.Top, r.Left, r.Right, TMask::Back);
      m.Span(r.Bottom - 1, r.Left, r.Right, TMask::Back);
      for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        m.Span(y, r.Left, r.Left + 1, TMask::Back);
        m.Span(y, r.Right - 1, r.Right, TMask::Back);
      }
    });
  }
  Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  Changing();
  TTarget t;
  if (FBrush->Style() != bsClear && TCanvasAccess::Target(*this, t)) {
    const QImage& img = *t.Image;
    TMask m(t.Bounds, t.Origin);
    std::uint32_t key = SurfacePixel(color);
    auto inside = [&](int cx, int cy) {  // canvas coordinates
      int sx = cx + t.Origin.x, sy = cy + t.Origin.y;
      if (!PtInRect(t.Bounds, {sx, sy})) return false;
      std::uint32_t p = reinterpret_cast<const QRgb*>(img.constScanLine(sy))[sx] & 0xFFFFFFu;
      return style == fsSurface ? p == key : p != key;
    };
    std::vector<TPoint> stack;
    if (inside(x, y)) stack.push_back({x, y});
    while (!stack.empty()) {
      TPoint p = stack.back();
      stack.pop_back();
      if (m.At(p.x, p.y) != TMask::None || !inside(p.x, p.y)) continue;
      int l = p.x, r = p.x;
      while (inside(l - 1, p.y) && m.At(l - 1, p.y) == TMask::None) --l;
      while (inside(r + 1, p.y) && m.At(r + 1, p.y) == TMask::None) ++r;
      m.Span(p.y, l, r + 1, TMask::Back);
      for (int dy : {-1, 1})
        for (int cx = l; cx <= r; ++cx)
          if (m.At(cx, p.y + dy) == TMask::None && inside(cx, p.y + dy))
            stack.push_back({cx, p.y + dy});
    }
    TInk inks[4];
    inks[TMask::Back] = {true, SurfacePixel(FBrush->Color()), pmCopy, FBrush->Style()};
    ApplyMask(m, t, inks);
  }
  Changed();
}

TColor TCanvas::Pixels(int x, int y) const {
  TTarget t;
  if (!TCanvasAccess::Target(*this, t)) return -1;
  TPoint s{x + t.Origin.x, y + t.Origin.y};
  for (const TRect& c : t.Clips)
    if (PtInRect(c, s))
      return ColorOfPixel(reinterpret_cast<const QRgb*>(t.Image->constScanLine(s.y))[s.x]);
  return -1;
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  Changing();
  TTarget t;
  if (TCanvasAccess::Target(*this, t)) {
    TPoint s{x + t.Origin.x, y + t.Origin.y};
    for (const TRect& c : t.Clips) {
      if (!PtInRect(c, s)) continue;
      std::uint32_t p = SurfacePixel(color);
      if (t.Mono) p = MonoPixel(p);
      reinterpret_cast<QRgb*>(t.Image->scanLine(s.y))[s.x] = 0xFF000000u | p;
      break;
    }
  }
  Changed();
}

}  // namespace korvan
