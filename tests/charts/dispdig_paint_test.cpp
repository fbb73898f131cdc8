// The timing diagram's pixels, held against pictures recorded from the drawing as it was first
// built: full repaints over a table of captures, windows, zoom levels, widths and channel
// windows, and sequences of scrolling steps. Only the display area counts (it holds no text),
// so that fonts play no part; a picture that differs is left in the artefacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "charts/dispdig.h"
#include "tests/charts/dispdig_fixture.h"

namespace korvan {
namespace {

enum TPattern { kRandom, kSparse, kHigh, kLow, kRise, kFall, kPulse, kCounter };

// Sample i of a capture; the random ones flip each bit with a fixed chance per sample.
std::vector<std::uint32_t> Capture(TPattern P, int Count) {
  std::vector<std::uint32_t> v(static_cast<std::size_t>(Count));
  // The generator's numbers are the same everywhere; a library's distributions need not be.
  std::mt19937 rng(11);
  const std::uint32_t below = P == kRandom ? 1288490189u : 8589935u;  // 0.3 and 0.002 of 2^32
  auto flip = [&] { return rng() < below; };
  std::uint32_t s = 0;
  for (int i = 0; i < Count; ++i) {
    switch (P) {
      case kRandom:
      case kSparse:
        for (int bit = 0; bit < 32; ++bit)
          if (flip()) s ^= 1u << bit;
        break;
      case kHigh:
        s = ~0u;
        break;
      case kLow:
        s = 0;
        break;
      // Channel ch changes at sample 1980 + ch: the edges fill the last columns of a window
      // of 2000 samples and the first ones of a window from 1980 on.
      case kRise:
      case kFall: {
        s = 0;
        for (int ch = 0; ch < 32; ++ch)
          if (i >= 1980 + ch) s |= 1u << ch;
        if (P == kFall) s = ~s;
        break;
      }
      case kPulse:
        s = i == 300 || i == 1000 ? ~0u : 0u;
        break;
      case kCounter:
        s = static_cast<std::uint32_t>(i) * 7u ^ static_cast<std::uint32_t>(i >> 3);
        break;
    }
    v[static_cast<std::size_t>(i)] = s;
  }
  return v;
}

struct TSetup {
  TLogSize Size;
  int BufferSize;
  TPattern Pattern;
  int First, Last, Start, End;
  int Pointer = -1, Marker = -1, Trigger = -1;  // -1: the line is off, no trigger bar
  int W = 500, H = 300;
};

// FNV-1a over the display area's pixels, row by row.
std::uint64_t AreaHash(TLogic* L) {
  testing::PixelGrid g(L->Surface(), L->GetDispRect());
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) {
      h ^= static_cast<std::uint32_t>(g(x, y));
      h *= 1099511628211ull;
    }
  return h;
}

class LogicPictureTest : public LogicTest {
 protected:
  TLogic* Show(const TSetup& S) {
    TLogic* l = Make(S.W, S.H);
    l->SetLogSize(S.Size);
    l->SetBufferSize(S.BufferSize);
    std::vector<std::uint32_t> v = Capture(S.Pattern, l->BufferCount());
    for (int i = 0; i < l->BufferCount(); ++i) l->SetBuffer(i, static_cast<int>(v[i]));
    l->SetPointerEnable(S.Pointer >= 0);
    l->SetMarkerEnable(S.Marker >= 0);
    l->SetPointerPos(std::max(S.Pointer, 0));
    l->SetMarkerPos(std::max(S.Marker, 0));
    l->SetTriggerPos(S.Trigger);
    Host.Process();
    l->SetChanFirst(0);
    l->SetChanLast(S.Last);
    l->SetChanFirst(S.First);
    l->SetDispStartPos(S.Start);
    l->SetDispEndPos(S.End);
    l->SetDispStartPos(S.Start);
    return l;
  }
  // Compares and leaves the picture in the artefacts when it differs.
  void Expect(TLogic* L, std::uint64_t Hash, std::uint64_t Got, const std::string& What) {
    char text[40];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(Got));
    EXPECT_EQ(Got, Hash) << What << ": " << text;
    if (Got != Hash) testing::DumpImage(L->Surface(), What);
  }
};

TEST_F(LogicPictureTest, FullRepaintsDrawTheRecordedPictures) {
  struct Case {
    const char* what;
    TSetup s;
    std::uint64_t hash;
  } cases[] = {
      {"random-32ch-1000",
       {Size32, 16000, kRandom, 0, 31, 0, 999, 100, 900, 4},
       0x9b084d161d5e7db6ull},
      {"random-32ch-2000",
       {Size32, 16000, kRandom, 0, 31, 100, 2100, 150, -1, 1500},
       0xa985ec0879458d10ull},
      {"random-32ch-whole",
       {Size32, 64000, kRandom, 0, 31, 0, 15999, 8000, 2000, 100},
       0x20788c07af5f7768ull},
      {"random-zoom-10", {Size32, 16000, kRandom, 4, 9, 10, 20, 12, 18, 15}, 0x4cd3142e4c7afceaull},
      {"random-1px-a-sample", {Size32, 16000, kRandom, 0, 31, 0, 425}, 0x53dbffff328fd36bull},
      {"random-near-1px", {Size32, 16000, kRandom, 0, 31, 3, 427}, 0xed906443d50c416bull},
      {"random-window-start", {Size32, 16000, kRandom, 0, 31, 0, 10, 0, 10}, 0xc9c4b2b45d7d14e2ull},
      {"random-window-end",
       {Size32, 16000, kRandom, 0, 31, 15989, 15999, 15999, 15990},
       0x0745633d9bec26e2ull},
      {"random-16ch-1000", {Size16, 8000, kRandom, 0, 15, 0, 999}, 0xed92d7e75637c86bull},
      {"random-16ch-upper", {Size16, 8000, kRandom, 8, 15, 500, 3700}, 0xf6fa530c4ab72c6bull},
      {"random-8ch-whole", {Size8, 64000, kRandom, 0, 7, 0, 63999}, 0x6dfcb51338ef4c6bull},
      {"random-8ch-30", {Size8, 4000, kRandom, 0, 7, 40, 70, 50, 60, 45}, 0xb3c4e41ea0b676c4ull},
      {"random-channels-30-31", {Size32, 16000, kRandom, 30, 31, 0, 300}, 0xd7518bf88927586bull},
      {"random-channels-12-13", {Size32, 16000, kRandom, 12, 13, 7, 3000}, 0x2d1217b69120686bull},
      {"sparse-32ch-whole", {Size32, 64000, kSparse, 0, 31, 0, 15999}, 0x0cb059c4bf6f6f6bull},
      {"sparse-32ch-5000", {Size32, 64000, kSparse, 0, 31, 2000, 7000}, 0xdb111ac7bbdc656bull},
      {"high-32ch", {Size32, 16000, kHigh, 0, 31, 0, 999}, 0x766cdcff05bb4b6bull},
      {"high-8ch-zoom", {Size8, 4000, kHigh, 0, 7, 5, 7}, 0x73ef4f6f3b9fc26bull},
      {"low-16ch", {Size16, 8000, kLow, 0, 15, 0, 999}, 0xb5235bccc9010d6bull},
      {"low-32ch-whole", {Size32, 64000, kLow, 0, 31, 0, 15999}, 0x5b796f6f5231cd6bull},
      {"rise-in-last-columns", {Size32, 16000, kRise, 0, 31, 0, 2000}, 0xac99b92813273b6bull},
      {"rise-at-window-end", {Size32, 16000, kRise, 0, 31, 1000, 1995}, 0xc048cf8bd91e4f6bull},
      {"rise-in-first-columns", {Size32, 16000, kRise, 0, 31, 1980, 3980}, 0x44c7235586af156bull},
      {"rise-zoomed", {Size32, 16000, kRise, 0, 31, 1975, 2015}, 0x640ba5bd38da6d6bull},
      {"fall-in-last-columns", {Size32, 16000, kFall, 0, 31, 0, 2000}, 0x8ddd339bb47be56bull},
      {"fall-at-window-end", {Size32, 16000, kFall, 0, 31, 1000, 1995}, 0x996b42f3455ce36bull},
      {"fall-16ch", {Size16, 8000, kFall, 0, 15, 1990, 2000}, 0x04bcb202a1483a6bull},
      {"pulses-8ch-whole", {Size8, 64000, kPulse, 0, 7, 0, 63999}, 0x374c30d7af7ed06bull},
      {"pulses-32ch-1000", {Size32, 16000, kPulse, 0, 31, 0, 1999}, 0x219778911761496bull},
      {"counter-32ch-2000",
       {Size32, 16000, kCounter, 0, 31, 1000, 3000, 1000, 0, 4},
       0xba21b8b81eeb756bull},
      {"counter-32ch-whole", {Size32, 64000, kCounter, 0, 31, 0, 15999}, 0x59be894bd339566bull},
      {"counter-600x400",
       {Size32, 64000, kCounter, 0, 31, 1000, 3000, 2000, 2500, 2200, 600, 400},
       0x9b9d6816212aaf5full},
      {"random-600x400-200",
       {Size32, 64000, kRandom, 0, 31, 1000, 1200, -1, -1, -1, 600, 400},
       0xe902bc3f84bfd403ull},
  };
  for (const Case& c : cases) {
    TLogic* l = Show(c.s);
    Expect(l, c.hash, AreaHash(l), c.what);
    delete l;
  }
}

// A sequence of steps, right (R) and left (L); the recorded value folds the picture after
// every step.
TEST_F(LogicPictureTest, ScrollingStepsDrawTheRecordedPictures) {
  struct Case {
    const char* what;
    TSetup s;
    const char* steps;
    std::uint64_t hash;
  } cases[] = {
      {"counter-200",
       {Size32, 16000, kCounter, 0, 31, 1000, 1200, 1000, 1100, 1150},
       "RRRRRLLL",
       0x749049a40c244794ull},
      {"random-100",
       {Size32, 16000, kRandom, 0, 31, 300, 400, 350, 320, 390},
       "RRRLLLL",
       0x77932f65072782fcull},
      {"random-2000",
       {Size32, 16000, kRandom, 0, 31, 1000, 3000, -1, -1, -1},
       "RRRRRRRRLLLL",
       0x959b58aabc07192bull},
      {"random-zoom-10",
       {Size32, 16000, kRandom, 2, 9, 100, 110, 105, -1, 108},
       "RRRLLLLL",
       0x8539f1a4be4f62c5ull},
      {"random-8ch-1000",
       {Size8, 4000, kRandom, 0, 7, 0, 999, 10, 500},
       "LRRRRRRLL",
       0xcfe9e0a8bac87574ull},
      {"random-at-the-end",
       {Size32, 16000, kRandom, 0, 31, 15900, 15997, 15950, 15990},
       "RRRRRLL",
       0x72dd9946d6cac820ull},
      {"rise-entering",
       {Size32, 16000, kRise, 0, 31, 1900, 1979},
       "RRRRRRRRRRRR",
       0x8115002db801972bull},
      {"fall-leaving",
       {Size32, 16000, kFall, 0, 31, 2012, 2040},
       "LLLLLLLLLLLLLLLL",
       0xe91797876082916bull},
      {"high-16ch", {Size16, 8000, kHigh, 0, 15, 50, 80}, "RRLL", 0xc37b938d4c1996abull},
      {"random-600x400-200",
       {Size32, 64000, kRandom, 0, 31, 1000, 1200, 1000, 1100, 1150, 600, 400},
       "RLRLRRRLLL",
       0x6107b285ffb8ce5bull},
  };
  for (const Case& c : cases) {
    TLogic* l = Show(c.s);
    std::uint64_t h = AreaHash(l);
    for (const char* p = c.steps; *p; ++p) {
      if (*p == 'R')
        l->DoStepRight();
      else
        l->DoStepLeft();
      h = h * 31 + AreaHash(l);
    }
    Expect(l, c.hash, h, c.what);
    delete l;
  }
}

// Six pixels a sample, a whole period of the grid's dots: a step to the left draws what a full
// repaint of the new window draws, but for the last column, which keeps the step that the
// shifted picture brings along.
TEST_F(LogicPictureTest, StepLeftMatchesAFullRepaint) {
  TLogic* l = Show({Size32, 16000, kRandom, 0, 31, 1000, 1071, 1040, 1020, -1, 501, 300});
  ASSERT_EQ(l->GetDispRect().Width(), 427);
  for (int step = 0; step < 4; ++step) {
    l->DoStepLeft();
    const TRect d = l->GetDispRect();
    const TRect inner = Rect(d.Left, d.Top, d.Right - 1, d.Bottom);
    testing::PixelGrid stepped(l->Surface(), inner);
    l->DispRefresh();
    testing::PixelGrid repainted(l->Surface(), inner);
    int differ = 0;
    for (int y = 0; y < stepped.Height(); ++y)
      for (int x = 0; x < stepped.Width(); ++x) differ += stepped(x, y) != repainted(x, y);
    EXPECT_EQ(differ, 0) << "step " << step;
  }
  delete l;
}

}  // namespace
}  // namespace korvan
