// The timing diagram's pixels, held against pictures recorded from the drawing as it was first
// built: full repaints over a table of captures, windows, zoom levels, widths and channel
// windows; sequences of scrolling steps against full repaints. Only the display area counts (it holds no text),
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

// Pixels of the display area that differ between two displays.
int AreaDiffers(TLogic* A, TLogic* B) {
  testing::PixelGrid a(A->Surface(), A->GetDispRect()), b(B->Surface(), B->GetDispRect());
  int differ = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differ += a(x, y) != b(x, y);
  return differ;
}

// A step of L to the right (R) or left (L), and a full repaint of its new window on Twin.
void StepAndRepaint(TLogic* L, TLogic* Twin, char Step) {
  if (Step == 'R')
    L->DoStepRight();
  else
    L->DoStepLeft();
  Twin->SetDispStartPos(0);
  Twin->SetDispEndPos(L->DispEndPos());
  Twin->SetDispStartPos(L->DispStartPos());
  Twin->DispRefresh();
}

// A sequence of steps, right (R) and left (L): after every step the area holds what a full
// repaint of the same window draws, on a twin display. The windows give whole pixels a
// sample, none a multiple of the grid's dot period of 6 but one, so that the dots must be put
// back in place after every move.
TEST_F(LogicPictureTest, ScrollingStepsDrawWhatAFullRepaintDraws) {
  struct Case {
    const char* what;
    TSetup s;
    const char* steps;
  } cases[] = {
      // 425 pixels wide at 500 x 300: 85 samples of 5 pixels, 17 of 25, 5 of 85, 425 of 1
      {"counter-5px-trigger-passes",
       {Size32, 16000, kCounter, 0, 31, 1000, 1085, 1000, 1040, 1086},
       "RRRRRLLLLLLLL"},
      {"random-5px-trigger-in-view", {Size32, 16000, kRandom, 0, 31, 300, 385, 350, 320, 340},
       "RRRLLLLRRLR"},
      {"random-25px-zoom", {Size32, 16000, kRandom, 2, 9, 100, 117, 105, -1, 108}, "RRRLLLLLRL"},
      {"random-85px-8ch", {Size8, 4000, kRandom, 0, 7, 10, 15, 12, 14, 13}, "RRLLLLLLLLLLRR"},
      {"random-1px-16ch", {Size16, 8000, kRandom, 0, 15, 500, 925, -1, -1, 700}, "RRRRRRRLLL"},
      {"random-at-the-start", {Size32, 16000, kRandom, 0, 31, 3, 88, 3, 50, 1}, "LLLLLRL"},
      {"random-at-the-end",
       {Size32, 16000, kRandom, 0, 31, 15910, 15995, 15950, 15990, 15998},
       "RRRRRLLR"},
      {"rise-entering", {Size32, 16000, kRise, 0, 31, 1900, 1985}, "RRRRRRRRRRRR"},
      {"fall-leaving", {Size32, 16000, kFall, 0, 31, 2012, 2029}, "LLLLLLLLLLLLLLLL"},
      {"high-16ch-two-channels", {Size16, 8000, kHigh, 3, 4, 50, 135}, "RRLL"},
      // 525 pixels wide at 600 x 400: 175 samples of 3 pixels, 3 of 175
      {"random-600x400-3px",
       {Size32, 64000, kRandom, 0, 31, 1000, 1175, 1000, 1100, 1150, 600, 400},
       "RLRLRRRLLL"},
      {"counter-600x400-175px",
       {Size32, 64000, kCounter, 0, 31, 2000, 2003, -1, -1, 2002, 600, 400},
       "RRRLLLLL"},
      // 6 pixels a sample at 501 x 300
      {"random-6px", {Size32, 16000, kRandom, 0, 31, 1000, 1071, 1040, 1020, 1030, 501, 300},
       "LLLLRRRRRR"},
  };
  for (const Case& c : cases) {
    TLogic* l = Show(c.s);
    TLogic* twin = Show(c.s);
    ASSERT_EQ(l->GetDispRect().Width() - 1, c.s.W == 600 ? 525 : c.s.W == 501 ? 426 : 425);
    int step = 0;
    for (const char* p = c.steps; *p; ++p, ++step) {
      StepAndRepaint(l, twin, *p);
      ASSERT_EQ(twin->DispEndPos(), l->DispEndPos());
      const int differ = AreaDiffers(l, twin);
      EXPECT_EQ(differ, 0) << c.what << " step " << step;
      if (differ) {
        testing::DumpImage(l->Surface(), std::string(c.what) + "-stepped");
        testing::DumpImage(twin->Surface(), std::string(c.what) + "-repainted");
        break;
      }
    }
    delete twin;
    delete l;
  }
}

// At a fraction of a pixel a sample the moved picture keeps the places its samples had, which
// a repaint of the moved window rounds anew, so that edges inside may sit a column apart; the
// first and last columns, the trigger bar and the grid's dots are a full repaint's (the
// pointer and marker lines, XORed over the traces, are off).
TEST_F(LogicPictureTest, FractionalStepsDrawTheEndsBarAndGridOfAFullRepaint) {
  struct Case {
    const char* what;
    TSetup s;
    const char* steps;
  } cases[] = {
      {"random-4.25px", {Size32, 16000, kRandom, 0, 31, 300, 400, -1, -1, 340}, "RRRLLLLLRL"},
      {"counter-0.21px",
       {Size32, 16000, kCounter, 0, 31, 1000, 3000, -1, -1, 1500},
       "RRRRRRRRLLLLLLLLL"},
      {"random-2.6px-600x400",
       {Size32, 64000, kRandom, 0, 31, 1000, 1200, -1, -1, 1150, 600, 400},
       "RLRLRRRLLL"},
  };
  for (const Case& c : cases) {
    TLogic* l = Show(c.s);
    TLogic* twin = Show(c.s);
    const TRect d = l->GetDispRect();
    const TColor curve = l->ColCurve(), trigger = l->ColTrigger();
    int step = 0;
    for (const char* p = c.steps; *p; ++p, ++step) {
      StepAndRepaint(l, twin, *p);
      testing::PixelGrid a(l->Surface(), d), b(twin->Surface(), d);
      int ends = 0, rest = 0;
      for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
          if (x == 0 || x == a.Width() - 1)
            ends += a(x, y) != b(x, y);
          else if (a(x, y) != b(x, y) && a(x, y) != curve && b(x, y) != curve)
            ++rest;  // neither is a trace: background, bar or grid
        }
      EXPECT_EQ(ends, 0) << c.what << " step " << step;
      EXPECT_EQ(rest, 0) << c.what << " step " << step;
      // The bar where the repaint has it, in the area's middle row.
      const int mid = a.Height() / 2;
      for (int x = 0; x < a.Width(); ++x)
        if ((b(x, mid) == trigger) != (a(x, mid) == trigger)) {
          ADD_FAILURE() << c.what << " step " << step << ": bar at column " << x;
          break;
        }
    }
    delete twin;
    delete l;
  }
}

}  // namespace
}  // namespace korvan
