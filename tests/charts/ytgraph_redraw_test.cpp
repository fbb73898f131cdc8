// The recorder's redraw of a stored ring against a plain reference drawing of the same view:
// every column drawn on its own from the samples, with the recorder's rules (a column whose
// samples all lie inside the display is one span per channel, the later channel over the
// earlier; any other column, and every sample when samples are wider than a column, is drawn
// segment by segment).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "charts/ytgraph.h"
#include "classlib/rtl/sysutils.h"
#include "tests/charts/ytgraph_fixture.h"

namespace korvan {
namespace {

using TGen = std::function<Single(int c, int i)>;

// The reference: the display's traces drawn onto a copy of the recorder's grid.
class TReference {
 public:
  // Geometry, ring size and time base are read once here, so build it after they are final. X0 + W
  // is the last column, and the clip rectangle cuts off lines that run past the display.
  TReference(TytGraph* G, TBitmap& Out) : g(G), out(Out) {
    TRect d = g->GetDispRect();
    X0 = d.Left;
    Y0 = d.Top;
    W = d.Right - d.Left - 1;
    H = d.Bottom - d.Top;
    Len = g->BufferLen();
    Fill = g->BufferFill();
    Tb = g->TimeBase();
    c = out.Canvas();
    c->SetClipRect(d);
  }

  void Draw() {
    double t0 = g->WindowStart(), t1 = g->WindowEnd(), tpc = g->TimePerColumn();
    double span = Len * Tb;
    // The window's start as a share of the ring gives the first sample. With 100000 places of 0.01
    // the ring spans 1000; a start 250 after DataStart gives 0.25 and offset 25000. The remainder
    // turns a share rounded up to Len into 0, and a start before the data is moved up by Len.
    double f = Frac((t0 - g->DataStart()) / span);
    int offset = std::isfinite(f) ? static_cast<int>(Round(Len * f) % Len) : 0;
    if (offset < 0) offset += Len;
    const int newest = Fill - 1;
    const double end = g->DataEnd();
    if (offset > newest || tpc <= 0) return;
    const int maxCols = W + 2;
    if (tpc >= Tb) {
      double dt = t0 + tpc, acc = 0;
      int col = 0;
      Column(offset, 1, dt);
      while (dt < t1 && dt < end && col++ < maxCols) {
        dt += tpc;
        acc += tpc;
        // Samples due in this column, one fewer when the time divides exactly, so that a remainder
        // is left for the next. With Tb 0.01 and acc 0.035, ceil(3.5) - 1 = 3 samples are drawn
        // and 0.005 carries over.
        long long m = acc > Tb ? static_cast<long long>(std::ceil(acc / Tb)) - 1 : 0;
        acc -= static_cast<double>(m) * Tb;
        m = std::min<long long>(m, newest - offset);
        if (m > 0) {
          Column(offset + 1, static_cast<int>(m), dt);
          offset += static_cast<int>(m);
        } else if (dt < t1 && dt < end) {
          // No new sample falls in this column, so the current one is drawn again and the trace
          // has no gap.
          Column(offset, 1, dt);
        }
      }
      return;
    }
    double dt = t0, acc = 0;
    int steps = 0;
    while (dt < t1 && dt < end && offset <= newest && steps < maxCols) {
      // Samples wider than a column: columns are passed until one sample's time is reached. With
      // Tb 0.5 and tpc 0.2 that takes three columns, and 0.1 is carried to the next sample.
      do {
        dt += tpc;
        acc += tpc;
        if (dt >= t1) dt = t1;
      } while (acc < Tb && dt < t1 && ++steps < maxCols);
      Segment(offset, dt);
      acc -= Tb;
      ++offset;
    }
  }

 private:
  float V(int n, int ch) const {
    Single v[4];
    // Segment asks for n - 1, which is -1 for the very first sample; adding Len before the second
    // remainder turns it into Len - 1.
    g->GetBuffer(((n % Len) + Len) % Len, v[0], v[1], v[2], v[3]);
    return v[ch];
  }
  bool Inside(int y) const { return y > Y0 && y < Y0 + H; }

  void Segment(int n, double dt) {
    int x1 = g->ScaleX(dt), x2 = g->ScaleX(dt - Tb);
    if (x1 < X0 - W - 2 || x1 > X0 + 2 * W + 2) return;
    x2 = std::clamp(x2, X0 - W - 2, X0 + 2 * W + 2);
    for (int ch = 0; ch < kytChannels; ++ch) {
      if (!g->ChanVis(ch + 1)) continue;
      TColor col = g->ChanCol(ch + 1);
      int y1 = g->ScaleY(V(n, ch));
      // A joined segment is drawn only with both ends inside; one that leaves the display is left
      // out, not cut at the edge.
      if (!Inside(y1)) continue;
      bool onCol = x1 >= X0 && x1 <= X0 + W;
      if (!g->Joined()) {
        if (onCol) c->SetPixels(x1, y1, col);
        continue;
      }
      int y2 = g->ScaleY(V(n - 1, ch));
      if (!Inside(y2)) continue;
      // LineTo leaves out its end point, so a line of no length would paint nothing; the sample
      // gets its single pixel here.
      if (x1 == x2 && y1 == y2) {
        if (onCol) c->SetPixels(x1, y1, col);
        continue;
      }
      c->Pen()->SetColor(col);
      c->MoveTo(x2, y2);
      c->LineTo(x1, y1);
    }
  }

  void Column(int First, int Count, double dt) {
    int x1 = g->ScaleX(dt), x2 = g->ScaleX(dt - Tb);
    if (Count <= 0 || x1 < X0 - 1 || x1 > X0 + W + 1) return;
    auto segments = [&] {
      for (int k = 0; k < Count; ++k) Segment(First + k, dt);
    };
    // The span stands in for the segments only when a sample and its predecessor share a column,
    // points are joined and the y axis is linear.
    if (x1 != x2 || !g->Joined() || g->NonLinearY()) return segments();
    // The extremes of the sample before and all but the last; a NaN anywhere among them, in
    // any channel, sends the column to the segments.
    bool bad = false;
    float lo[kytChannels], hi[kytChannels];
    for (int ch = 0; ch < kytChannels; ++ch) {
      lo[ch] = std::numeric_limits<float>::infinity();
      hi[ch] = -lo[ch];
      // From the sample before the column up to the last but one; the last is handled apart
      // because the lines stop short of it.
      for (int k = -1; k < Count - 1; ++k) {
        float v = V(First + k, ch);
        // std::min and std::max would quietly pass over a NaN here, so it is noted separately.
        // Hidden channels count too, since visibility is not asked yet.
        if (std::isnan(v)) {
          bad = true;
          continue;
        }
        lo[ch] = std::min(lo[ch], v);
        hi[ch] = std::max(hi[ch], v);
      }
    }
    if (bad) return segments();
    int top[kytChannels], bottom[kytChannels];
    for (int ch = 0; ch < kytChannels; ++ch) {
      if (!g->ChanVis(ch + 1)) continue;
      int ra = g->ScaleY(lo[ch]), rb = g->ScaleY(hi[ch]), rn = g->ScaleY(V(First + Count - 1, ch));
      top[ch] = std::min(ra, rb);
      bottom[ch] = std::max(ra, rb);
      // Tested for every visible channel before anything is painted, so a column is either all
      // spans or all segments.
      if (!Inside(top[ch]) || !Inside(bottom[ch]) || !Inside(rn)) return segments();
      // The last sample stretches the span up to its neighbour, not onto it, as the line's end
      // point is left out: rows 50..60 with the last at 45 give 46..60.
      if (rn < top[ch]) top[ch] = rn + 1;
      else if (rn > bottom[ch]) bottom[ch] = rn - 1;
    }
    if (x1 < X0 || x1 > X0 + W) return;
    for (int ch = 0; ch < kytChannels; ++ch) {
      if (!g->ChanVis(ch + 1)) continue;
      c->Brush()->SetColor(g->ChanCol(ch + 1));
      c->FillRect(Rect(x1, top[ch], x1 + 1, bottom[ch] + 1));
    }
  }

  TytGraph* g;
  TBitmap& out;
  TCanvas* c;
  int X0, Y0, W, H, Len, Fill;
  double Tb;
};

std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// A value in [Low, High) that depends only on channel and index.
Single Noise(int c, int i, double Low, double High) {
  // i * 4 + c gives every channel and index its own hash input; the upper 24 bits divided by 2^24
  // lie from 0 to just under 1.
  return Single(Low + (High - Low) * (Mix(static_cast<std::uint32_t>(i) * 4 + c) >> 8) / double(1 << 24));
}

// The benchmark's ring (bench/ytgraph.cpp), so that the picture it times is the one checked.
Single Wave(int c, int i) {
  double t = i * 0.01;
  switch (c) {
    case 0: return Single(45 * std::sin(t) + 50);
    case 1: return Single(30 * std::cos(2.3 * t) + 50);
    case 2: return Single((i / 150) % 2 ? 80 : 20);
    default: return Single(80 * std::fmod(t / 3, 1.0) + 10);
  }
}

struct TRingCase {
  const char* Name;
  int Len;
  int Samples;
  TGen Gen;
  double TimeBase = 0.01;
  ytZoomMode View = zmFull;
  unsigned Hidden = 0;   // bit c: channel c + 1 hidden
  int Changed = 0;       // places rewritten afterwards, every Changed-th from the oldest
  bool Joined = true;
  double Start = -1;     // in the window view: the window's start
};

class YtRedrawTest : public YtGraphTest, public ::testing::WithParamInterface<TRingCase> {};

TEST_P(YtRedrawTest, RedrawMatchesTheReferenceDrawing) {
  const TRingCase& k = GetParam();
  TytGraph* g = MakePainted();
  g->SetJoined(k.Joined);
  g->SetGraphMode(ytGraphMode::gmScroll);
  g->SetTimeBase(k.TimeBase);
  g->SetBufferLen(k.Len);
  // More samples than places wrap the ring: 12345 into 5003 leaves the newest 5002.
  Record(g, k.Samples, k.Gen);
  if (k.Changed > 0) {
    for (int n = 0; n < g->BufferFill(); n += k.Changed)
      g->ChangeBuffer(n, Noise(0, n, -20, 120), Noise(1, n, 0, 100), Single(50), Noise(3, n, 10, 90));
  }
  if (k.View == zmFull) g->SetZoomMode(zmFull);
  if (k.Start >= 0) g->SetDispStart(k.Start);
  // With all channels hidden the surface shows the grid alone; it is copied as the ground for the
  // reference before the traces come back.
  for (int ch = 1; ch <= kytChannels; ++ch) g->SetChanVis(ch, false);
  TBitmap want(g->Width(), g->Height());
  const TRect all = Rect(0, 0, g->Width(), g->Height());
  want.Canvas()->CopyRect(all, g->Surface()->Canvas(), all);
  // A set bit hides its channel: 0b0101 hides channels 1 and 3. This has to come before Draw,
  // which asks the recorder which channels are visible.
  for (int ch = 1; ch <= kytChannels; ++ch) g->SetChanVis(ch, !(k.Hidden >> (ch - 1) & 1));
  // The ring keeps one place free for the next sample.
  ASSERT_EQ(g->BufferFill(), std::min(k.Samples, k.Len - 1));
  TReference(g, want).Draw();

  testing::PixelGrid got(g->Surface()), ref(&want);
  int differing = 0, fx = -1, fy = -1;
  for (int y = 0; y < got.Height(); ++y)
    for (int x = 0; x < got.Width(); ++x)
      if (got(x, y) != ref(x, y) && differing++ == 0) fx = x, fy = y;
  if (differing > 0) {
    testing::DumpImage(g->Surface(), std::string(k.Name) + "-actual");
    testing::DumpImage(&want, std::string(k.Name) + "-reference");
  }
  EXPECT_EQ(differing, 0) << "first at (" << fx << "," << fy << "): "
                          << (fx >= 0 ? testing::ColorText(got(fx, fy)) + " for " + testing::ColorText(ref(fx, fy)) : "");
  // The traces are there at all.
  int traced = 0;
  // Counts pixels in a channel's colour, since two pictures without traces would match as well.
  TRect d = g->GetDispRect();
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x)
      for (int ch = 1; ch <= kytChannels; ++ch) traced += got(x, y) == g->ChanCol(ch);
  EXPECT_GT(traced, 100);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Rings, YtRedrawTest,
    ::testing::Values(
        TRingCase{"wave", 100000, 100000, Wave},
        TRingCase{"random", 100000, 100000, [](int c, int i) { return Noise(c, i, 0.5, 99.5); }},
        TRingCase{"random-wrapped", 5003, 12345, [](int c, int i) { return Noise(c, i, 1, 99); }},
        TRingCase{"steps", 100000, 100000,
                  [](int c, int i) {
                    switch (c) {
                      case 0: return Single((i / 97) % 2 ? 80 : 20);
                      case 1: return Single((i / 1000) % 3 * 30 + 10);
                      case 2: return Single((i / 7) % 2 ? 60 : 40);
                      default: return Single((i / 250) % 2 ? 90 : 5);
                    }
                  }},
        TRingCase{"flat", 100000, 100000,
                  [](int c, int) { return Single(c == 1 ? 50 : 25 * (c + 1) % 100 + 10); }},
        TRingCase{"out-of-range", 60000, 70001,
                  [](int c, int i) {
                    // Infinities in place of samples, upward for channels 2 and 4 and downward for
                    // 1 and 3, are values no axis can hold.
                    if (i % 4001 == 17) return Single(c % 2 ? kInf : -kInf);
                    return Noise(c, i, -5, 104);
                  }},
        TRingCase{"rare-excursions", 100000, 100000,
                  [](int c, int i) { return i % 3001 == 5 ? Single(150) : Wave(c, i); }},
        TRingCase{"nan", 100000, 100000,
                  [](int c, int i) { return i % 1009 == c * 7 ? Single(kNaN) : Wave(c, i); }},
        TRingCase{"half-filled", 100000, 43210, Wave},
        TRingCase{"odd-length-wrapped", 99991, 150000, Wave, 0.003},
        TRingCase{"rewritten", 100000, 100000, Wave, 0.01, zmFull, 0, 37},
        TRingCase{"hidden-channels", 100000, 100000, Wave, 0.01, zmFull, 0b0101},
        TRingCase{"points", 20000, 20000, Wave, 0.01, zmFull, 0, 0, false},
        TRingCase{"few-samples", 150, 150, [](int c, int i) { return Noise(c, i, 1, 99); }},
        TRingCase{"about-one-per-column", 364, 364, Wave, 0.5},
        TRingCase{"window", 100000, 100000, Wave, 0.01, zmNormal},
        TRingCase{"window-wide", 100000, 100000, Wave, 0.001, zmNormal, 0, 0, true, 3}),
    [](const ::testing::TestParamInfo<TRingCase>& info) {
      // googletest accepts only letters, digits and underscores in a parameter name, so the
      // hyphens are replaced.
      std::string n = info.param.Name;
      std::replace(n.begin(), n.end(), '-', '_');
      return n;
    });

}  // namespace
}  // namespace korvan
