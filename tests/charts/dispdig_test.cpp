/*
 * Tests the logic analyser display TLogic: its sample buffer, the limits on its settings, the
 * trace drawing, the listing, and navigation by buttons and mouse. Most tests paint the control
 * once through Host.Process, because the setters store values unchecked before that and clamp them
 * afterwards. Drawing is judged by pixels, either at computed points or against a slow reference
 * that draws the traces sample by sample. Navigation tests click at the fixture's button centres
 * and then read the window of samples and channels. Those centres and the area constants hold only
 * for a frameless control of 500 x 300.
 */
#include "charts/dispdig.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/components/formfile.h"
#include "tests/charts/dispdig_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

// Frameless 500 x 300: the display area inside its sunken outline, W 425 and H 239.
constexpr int kLeft = 71, kTop = 24, kW = 425, kH = 239;
// TColor keeps blue in its highest colour byte, so this is cyan. Tests that look for a trace on a
// display with unchanged colours rely on it being the curve colour.
const TColor kCurve = TColor(0xFFFF00);

// The diagram as its definition reads: per channel, a vertical line at x(i) from the level
// before to the level of sample i and a horizontal line on to x(i + 1), sample by sample.
void ReferenceTraces(TCanvas* C, const Byte* Block, int Bytes, const TLogicTraceArea& A) {
  // Row height r and sample width s stay fractional, and only finished coordinates are rounded.
  // Each x is computed from the window's start, so rounding errors do not add up along the trace.
  // nearbyint rounds halves to even by default: 42.5 becomes 42.
  int n = A.ChanLast - A.ChanFirst + 1;
  double r = double(A.H) / n, s = double(A.W) / (A.End - A.Start);
  auto x = [&](int i) { return A.Left + int(std::nearbyint((i - A.Start) * s)); };
  for (int row = 0; row < n; ++row) {
    // The base line lies a tenth of a row above the row's lower edge. With Top 24, H 239 and two
    // channels, r is 119.5 and row 0 has its base at 24 + 120 - 12 = 132; high is 84 above it at
    // 48, low 12 above it at 120.
    int base = A.Top + int(std::nearbyint((row + 1) * r)) - int(std::nearbyint(r / 10));
    auto level = [&](int i) {
      bool high = LogSampleAt(Block, Bytes, i) >> (A.ChanFirst + row) & 1;
      return base - int(std::nearbyint((high ? 0.7 : 0.1) * r));
    };
    // Starting at the first sample's own level gives the first vertical line no length, so no edge
    // appears at the window's left end. Sample End is never read; the trace merely runs up to its
    // x.
    C->MoveTo(x(A.Start), level(A.Start));
    for (int i = A.Start; i < A.End; ++i) {
      C->LineTo(x(i), level(i));
      C->LineTo(x(i + 1), level(i));
    }
  }
}

TEST_F(LogicTest, CreatedWithTheDefaults) {
  TLogic l(nullptr);
  EXPECT_EQ(l.Width(), 500);
  EXPECT_EQ(l.Height(), 300);
  EXPECT_EQ(l.NameHead(), "Display");
  EXPECT_EQ(l.ColTxtHead(), clLime);
  EXPECT_EQ(l.BufferSize(), 4000);
  // 4000 bytes at four bytes a sample.
  EXPECT_EQ(l.BufferCount(), 1000);
  EXPECT_EQ(l.LogSize(), Size32);
  EXPECT_DOUBLE_EQ(l.TimeBase(), 1e-5);
  EXPECT_EQ(l.TriggerPos(), 4);
  EXPECT_EQ(l.ChanNamen()->Count(), 32);
  EXPECT_EQ(l.ZoomChanFirst(), 2);
  EXPECT_EQ(l.ZoomChanLast(), 5);
  EXPECT_EQ(l.ZoomStart(), 20);
  EXPECT_EQ(l.ZoomEnd(), 80);
  EXPECT_EQ(l.GetBuffer(999), 0);
}

TEST_F(LogicTest, BufferWidthsAndIndexes) {
  TLogic l(nullptr);
  l.SetBufferSize(4001);
  l.SetLogSize(Size16);
  EXPECT_EQ(l.BufferCount(), 2000);  // the last byte is never a sample
  // Only the low 16 bits fit into the sample, so the leading 1 is lost.
  l.SetBuffer(1999, 0x12345);
  EXPECT_EQ(l.GetBuffer(1999), 0x2345);
  l.SetBuffer(2000, 7);  // outside: ignored
  l.SetBuffer(-1, 7);
  // Reading outside the buffer gives 0 rather than an error.
  EXPECT_EQ(l.GetBuffer(2000), 0);
  EXPECT_EQ(l.GetBuffer(-1), 0);
  // Sample 1999 starts at byte 2 * 1999 = 3998.
  EXPECT_EQ(l.BufferData()[3998], 0x45);  // little-endian
  EXPECT_EQ(l.BufferData()[3999], 0x23);
  l.SetLogSize(Size8);  // the same bytes read at the new width
  EXPECT_EQ(l.BufferCount(), 4001);
  EXPECT_EQ(l.GetBuffer(3998), 0x45);
  l.SetLogSize(Size32);
  l.SetBuffer(0, -1);
  EXPECT_EQ(l.GetBuffer(0), -1);
  // Sizes are held to 100..64000 bytes: 50 becomes 100 and 70000 becomes 64000.
  for (int v : {50, 70000}) {
    l.SetBufferSize(v);
    EXPECT_EQ(l.BufferSize(), v < 100 ? 100 : 64000);
  }
  // Sample 0 held -1 before the sizes changed, so the zero comes from the new block.
  EXPECT_EQ(l.GetBuffer(0), 0);  // a new block is zero-filled
}

TEST_F(LogicTest, WritersClampFromTheFirstPaintOn) {
  TLogic* l = Make();
  l->SetLogSize(Size8);
  l->SetChanLast(15);  // stored as it is before the paint
  EXPECT_EQ(l->ChanLast(), 15);
  Host.Process();
  // Eight-bit samples have channels 0..7, so 40 is cut to 7.
  l->SetChanLast(40);
  EXPECT_EQ(l->ChanLast(), 7);
  l->SetChanFirst(7);
  // The first channel must stay below the last, which is 7 here.
  EXPECT_EQ(l->ChanFirst(), 6);
  l->SetLogSize(Size32);
  // A zero or negative time base would make times meaningless; both end at the smallest value,
  // 1e-6.
  l->SetTimeBase(0);
  EXPECT_DOUBLE_EQ(l->TimeBase(), 1e-6);
  l->SetTimeBase(-3);
  EXPECT_DOUBLE_EQ(l->TimeBase(), 1e-6);
  l->SetDispEndPos(5000);
  EXPECT_EQ(l->DispEndPos(), 999);
  // The start gives way and stays one sample before the end, so the window is never empty.
  l->SetDispStartPos(999);
  EXPECT_EQ(l->DispStartPos(), 998);
  EXPECT_EQ(l->DispEndPos(), 999);
  // At the other limit the end stops at 1 and the start, still at 998, is pulled down to 0.
  l->SetDispEndPos(0);
  EXPECT_EQ(l->DispEndPos(), 1);
  EXPECT_EQ(l->DispStartPos(), 0);
  l->SetPointerTime(1.0);  // far beyond the buffer: the last sample
  EXPECT_EQ(l->PointerPos(), 999);
  // A search address this close to the last sample, 999, is not cut to a limit but goes back to 0.
  l->SetMatchAdr(998);
  EXPECT_EQ(l->MatchAdr(), 0);
}

TEST_F(LogicTest, PointerRecentresTheWindowAndTheMarkerDoesNot) {
  TLogic* l = MakePainted();
  l->SetDispStartPos(0);
  l->SetDispEndPos(100);
  // The window keeps its span of 100 and puts the pointer in the middle: 500 - 50 = 450.
  l->SetPointerPos(500);
  EXPECT_EQ(l->DispStartPos(), 450);
  EXPECT_EQ(l->DispEndPos(), 550);
  l->SetPointerPos(990);  // the half span would pass the end
  EXPECT_EQ(l->DispEndPos(), 999);
  // Centring on 990 would end at 1040. The end stops at 999 and the start follows at 999 - 100, so
  // the span is kept.
  EXPECT_EQ(l->DispStartPos(), 899);
  // Sample 10 lies far outside 899..999, yet the window stays where it is.
  l->SetMarkerPos(10);
  EXPECT_EQ(l->DispStartPos(), 899);
  l->SetMarkerPos(2000);
  EXPECT_EQ(l->MarkerPos(), 999);
}

TEST_F(LogicTest, PatternSearch) {
  TLogic* l = Make();
  EXPECT_EQ(l->NextMatch(), -1);  // before the first paint
  Host.Process();
  l->SetBuffer(300, 0b100);  // bit 2 set, bit 0 clear
  l->SetBuffer(200, 0b101);  // bit 0 set: no match
  l->SetBuffer(700, 0xFFFFFFFC);
  // The last character stands for bit 0, so this asks for bit 2 set, bit 0 clear and accepts
  // either value of bit 1. Untouched samples are 0 and fail on bit 2.
  l->SetMatchValue("1x0");
  EXPECT_EQ(l->NextMatch(), 300);
  EXPECT_EQ(l->NextMatch(), 300);  // the caller moves past a hit
  EXPECT_EQ(l->PointerPos(), 300);
  l->SetMatchAdr(301);
  // The search begins at the match address itself, so going on means setting it one past the last
  // hit.
  EXPECT_EQ(l->NextMatch(), 700);
  l->SetMatchAdr(701);
  EXPECT_EQ(l->NextMatch(), -1);
  // A search without a hit leaves the address where it was.
  EXPECT_EQ(l->MatchAdr(), 701);
}

TEST_F(LogicTest, TracesFollowTheSamplesEdgeByEdge) {
  // Random captures of every width, with windows of fewer, as many and more samples than
  // pixels, drawn edge by edge and sample by sample: the pixels must agree.
  struct Case { int bytes, start, end, first, last; double toggle; } cases[] = {
      {1, 0, 10, 0, 7, 0.5}, {1, 3, 424, 0, 7, 0.3},  {2, 0, 425, 0, 15, 0.5},
      {2, 7, 3000, 4, 9, 0.01}, {4, 0, 15999, 0, 31, 0.5}, {4, 100, 1000, 0, 31, 0.02},
      {4, 0, 2, 30, 31, 0.5},  {4, 5, 40, 12, 12, 0.4},
  };
  // Seeded once outside the loop: the cases share one number sequence, so inserting a case changes
  // the data of those after it.
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    // Room for 16000 samples at the widest format; narrower captures use only the front of the
    // block.
    std::vector<Byte> block(16000 * 4);
    std::uint32_t v = 0;
    std::bernoulli_distribution flip(c.toggle);
    for (int i = 0; i < 16000; ++i) {
      // The value carries over from sample to sample and each bit flips by chance, which gives
      // runs of equal levels. At 0.02 a run lasts about 50 samples, at 0.5 about two.
      for (int bit = 0; bit < 32; ++bit)
        if (flip(rng)) v ^= 1u << bit;
      // Bytes are stored lowest first, the order in which TLogic keeps its buffer.
      for (int b = 0; b < c.bytes; ++b) block[i * c.bytes + b] = Byte(v >> (8 * b));
    }
    TLogicTraceArea a{5, 3, 425, 239, c.first, c.last, c.start, c.end};
    // The area ends at column 430 and row 242, so the bitmaps leave a margin in which a stray line
    // would be noticed.
    TBitmap fast(440, 250), slow(440, 250);
    for (TBitmap* b : {&fast, &slow}) {
      b->Canvas()->Brush()->SetColor(clBlack);
      b->Canvas()->FillRect(Rect(0, 0, 440, 250));
      b->Canvas()->Pen()->SetColor(kCurve);
    }
    DrawLogicTraces(fast.Canvas(), block.data(), c.bytes, a);
    ReferenceTraces(slow.Canvas(), block.data(), c.bytes, a);
    testing::PixelGrid f(&fast), s(&slow);
    // Counting the differences gives one message per case instead of one for each wrong pixel.
    int differ = 0;
    for (int y = 0; y < 250; ++y)
      for (int x = 0; x < 440; ++x) differ += f(x, y) != s(x, y);
    EXPECT_EQ(differ, 0) << c.bytes << " bytes, window " << c.start << ".." << c.end;
  }
}

// Areas reaching past the bitmap, a clip rectangle, and a canvas that draws on part of a larger
// surface: the traces keep to what the canvas may touch, as lines drawn one by one do.
TEST_F(LogicTest, TracesKeepToTheCanvasBounds) {
  // Each case sets one hazard: an area that overhangs the bitmap on all four sides, a clip inside
  // the area, a shifted origin, a negative origin with a small clip, and a monochrome bitmap.
  struct Case { TLogicTraceArea a; TRect clip; TPoint origin; bool mono = false; } cases[] = {
      {{-30, -10, 500, 270, 0, 31, 0, 3000}, {}, {}},
      {{5, 3, 425, 239, 0, 31, 100, 2100}, Rect(50, 20, 301, 200), {}},
      {{5, 3, 425, 239, 0, 15, 0, 300}, Rect(0, 0, 440, 250), {17, 9}},
      {{60, 40, 425, 239, 0, 31, 1000, 1010}, Rect(100, 100, 160, 130), {-20, -15}},
      {{5, 3, 425, 239, 0, 31, 0, 900}, {}, {}, true},
  };
  std::mt19937 rng(3);
  std::bernoulli_distribution flip(0.05);
  std::vector<Byte> block(4000 * 4);
  std::uint32_t v = 0;
  for (int i = 0; i < 4000; ++i) {
    for (int bit = 0; bit < 32; ++bit)
      if (flip(rng)) v ^= 1u << bit;
    for (int b = 0; b < 4; ++b) block[i * 4 + b] = Byte(v >> (8 * b));
  }
  for (const Case& c : cases) {
    // The canvases are declared after the bitmaps and so are destroyed first, while the images
    // they are attached to still exist.
    TBitmap fastImage(440, 250), slowImage(440, 250);
    TCanvas fast, slow;
    for (auto [canvas, image] : {std::pair{&fast, &fastImage}, std::pair{&slow, &slowImage}}) {
      // The pixel format is set before the background is filled, so the fill is made in the format
      // under test.
      image->SetMonochrome(c.mono);
      image->Canvas()->Brush()->SetColor(clBlack);
      image->Canvas()->FillRect(Rect(0, 0, 440, 250));
      // The bounds leave out a strip on each side of the bitmap, which must keep its black
      // background.
      const TRect bounds = Rect(10, 5, 430, 240);
      canvas->Attach(image, c.origin, &bounds);
      // An empty rectangle in the table stands for no clipping and must not be passed on as a clip
      // of nothing.
      if (!c.clip.IsEmpty()) canvas->SetClipRect(c.clip);
      // The pen belongs to the attached canvas; setting it on the image's own canvas would not
      // reach the drawing below.
      canvas->Pen()->SetColor(kCurve);
    }
    DrawLogicTraces(&fast, block.data(), 4, c.a);
    ReferenceTraces(&slow, block.data(), 4, c.a);
    testing::PixelGrid f(&fastImage), s(&slowImage);
    int differ = 0;
    for (int y = 0; y < 250; ++y)
      for (int x = 0; x < 440; ++x) differ += f(x, y) != s(x, y);
    EXPECT_EQ(differ, 0) << "area at " << c.a.Left << "," << c.a.Top;
  }
}

TEST_F(LogicTest, TinyControlsDrawWithoutAnArea) {
  // The area normally begins at column 71 and row 24 with the strip below it, so a control 20 wide
  // or 30 high has no room left for it. Painting and stepping must still finish in both modes.
  for (TSize size : {TSize{80, 60}, TSize{120, 30}, TSize{20, 20}}) {
    TLogic* l = MakePainted(size.cx, size.cy);
    l->DoStepRight();
    l->DoStepLeft();
    l->SetModus(TextDisp);
    Host.Process();
    l->DoStepRight();
    l->DoPageRight();
    EXPECT_LE(l->DispEndPos(), 999);
    delete l;
  }
}

TEST_F(LogicTest, DiagramPixelsOfBitPatterns) {
  // Two channel rows of 119.5 pixels: row 0 high at y 48, low at 120; row 1 high 167, low 239.
  // A window of 10 samples puts sample i at x = 71 + Round(42.5 i): sample 5 at 283.
  struct Case {
    const char* what;
    int first, last, start, end;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    std::uint32_t (*sample)(int);
    std::vector<std::pair<TPoint, bool>> probes;  // point, trace colour expected
  } cases[] = {
      {"channel 0 high", 0, 1, 0, 10, [](int) { return 1u; },
       {{{150, 48}, true}, {{150, 120}, false}, {{150, 239}, true}, {{150, 167}, false}}},
      {"all low", 0, 1, 0, 10, [](int) { return 0u; },
       {{{150, 120}, true}, {{150, 48}, false}, {{283, 80}, false}}},
      {"rising edge at 5", 0, 1, 0, 10, [](int i) { return i >= 5 ? 1u : 0u; },
       {{{250, 120}, true}, {{283, 80}, true}, {{283, 49}, true}, {{320, 48}, true},
        {{250, 48}, false}, {{320, 120}, false}}},
      {"falling edge at 5", 0, 1, 0, 10, [](int i) { return i >= 5 ? 0u : 1u; },
       {{{250, 48}, true}, {{283, 80}, true}, {{320, 120}, true}, {{320, 48}, false}}},
      {"channel window 1..2", 1, 2, 0, 10, [](int) { return 2u; },
       {{{150, 48}, true}, {{150, 239}, true}, {{150, 120}, false}}},
      {"zoomed window 5..7", 0, 1, 5, 7, [](int i) { return i >= 6 ? 1u : 0u; },
       {{{150, 120}, true}, {{283, 80}, true}, {{400, 48}, true}, {{400, 120}, false}}},
  };
  for (const Case& c : cases) {
    TLogic* l = Make();
    // The pointer, marker and trigger bar would colour some of the probed pixels, so all three are
    // switched off.
    l->SetPointerEnable(false);
    l->SetMarkerEnable(false);
    l->SetTriggerPos(-1);
    for (int i = 0; i < 1000; ++i) l->SetBuffer(i, int(c.sample(i)));
    Host.Process();
    // The rectangle is one column wider than the W used for the sample positions, which leaves
    // room for the last sample's x.
    ASSERT_EQ(l->GetDispRect(), Rect(kLeft, kTop, kLeft + kW + 1, kTop + kH));
    l->SetChanFirst(c.first);
    l->SetChanLast(c.last);
    // The first channel is written twice because each writer clamps against the other's current
    // value. Once the last channel is in place, the second write can take its full effect.
    l->SetChanFirst(c.first);
    l->SetDispStartPos(c.start);
    l->SetDispEndPos(c.end);
    for (const auto& [p, on] : c.probes) {
      TColor got = Pixel(l, p.x, p.y);
      // Only equality with the trace colour is compared, so a probe expected to be off may hit the
      // background or a grid dot.
      EXPECT_EQ(got == kCurve, on) << c.what << " at " << p.x << "," << p.y;
    }
    delete l;
  }
}

TEST_F(LogicTest, TriggerBarGridAndPointerLines) {
  TLogic* l = MakePainted();
  l->SetChanFirst(0);
  l->SetChanLast(1);
  l->SetDispStartPos(0);
  l->SetDispEndPos(10);
  // Trigger 4 at x 241: five orange columns over the height, under the grid and traces.
  for (int x : {239, 241, 243}) EXPECT_EQ(Pixel(l, x, 200), TColor(0x0080FF)) << x;
  // The columns on either side show that the bar is exactly five wide.
  EXPECT_EQ(Pixel(l, 238, 200), clBlack);
  EXPECT_EQ(Pixel(l, 244, 200), clBlack);
  // Dotted grid on the base line of row 0.
  EXPECT_GT(Count(l, Rect(kLeft, 132, kLeft + 100, 133), TColor(0x808080)), 20);
  // Pointer and marker at 0: XOR lines at x 72, two columns wide.
  l->SetMarkerPos(8);  // x = 71 + 340 + 1
  EXPECT_EQ(Pixel(l, 412, 100), TColor(0x00FFFF));
  // Both lines began in the same columns, where their XOR gives neither colour. Pure green here
  // means that moving the marker also took its old line away.
  EXPECT_EQ(Pixel(l, 72, 100), TColor(0x00FF00));
  l->SetPointerEnable(true);  // a write of True toggles the shown line away
  EXPECT_EQ(Pixel(l, 72, 100), clBlack);
  l->SetPointerEnable(true);
  EXPECT_EQ(Pixel(l, 72, 100), TColor(0x00FF00));
  l->SetMarkerPos(20);  // outside the window: no line, the window stays
  // Column 412 goes back to black because the old line is removed even though no new one is drawn.
  EXPECT_EQ(Pixel(l, 412, 100), clBlack);
  EXPECT_EQ(l->DispEndPos(), 10);
  testing::DumpImage(l->Surface(), "diagram");
}

TEST_F(LogicTest, ListingRowTexts) {
  // The index is printed as at least four hex digits, 20 as 0014, and the value in two digits per
  // byte. The characters run from the highest byte down; the unprintable 01 becomes a dot, and A5
  // appears as the yen sign in UTF-8.
  struct Case { int index; std::uint32_t value; TLogSize size; const char* hex; const char* bin; const char* chars; } cases[] = {
      {20, 165, Size8, " 0014:  hex: A5", "  bin: 10100101", "  '\xC2\xA5'"},
      {0x1234, 0x4142, Size16, " 1234:  hex: 4142", "  bin: 01000001 01000010", "  'AB'"},
      {7, 0x41420143, Size32, " 0007:  hex: 41420143",
       "  bin: 01000001 01000010 00000001 01000011", "  'AB.C'"},
  };
  for (const Case& c : cases) {
    TLogicRowText t = LogicRowText(c.index, c.value, c.size);
    EXPECT_EQ(t.Hex, c.hex);
    EXPECT_EQ(t.Bin, c.bin);
    EXPECT_EQ(t.Chars, c.chars);
  }
}

TEST_F(LogicTest, ListingShowsAPageAroundThePointer) {
  TLogic* l = MakePainted();
  l->SetLogSize(Size8);
  l->SetPointerPos(500);
  l->SetMarkerPos(502);
  l->SetModus(TextDisp);
  Host.Process();
  // Rows are 13 pixels high: 239 / 13 is 18, less one is 17. The window then runs from 500 - 8 =
  // 492 to 509, both ends included, which makes 18 rows.
  int p = l->PageRows();
  EXPECT_EQ(p, 239 / 13 - 1);
  EXPECT_EQ(l->DispStartPos(), 500 - p / 2);
  EXPECT_EQ(l->DispEndPos(), 500 - p / 2 + p);
  // Half a row down from the row's top: sample 500 is the ninth row, at 24 + 8 * 13 + 6 = 134.
  auto rowY = [&](int index) { return kTop + (index - l->DispStartPos()) * 13 + 6; };
  EXPECT_EQ(Pixel(l, kLeft + 2, rowY(500)), TColor(0x00FF00));  // pointer row
  EXPECT_EQ(Pixel(l, kLeft + 2, rowY(502)), TColor(0x00FFFF));  // marker row
  EXPECT_EQ(Pixel(l, kLeft + 2, rowY(501)), TColor(0xE8FFFF));
  testing::DumpImage(l->Surface(), "listing");
  l->SetModus(Diagram);  // back: the stored zoom window
  Host.Process();
  EXPECT_EQ(l->DispStartPos(), 20);
  EXPECT_EQ(l->DispEndPos(), 80);
  EXPECT_EQ(l->ChanFirst(), 2);
  EXPECT_EQ(l->ChanLast(), 5);
}

TEST_F(LogicTest, ListingOfABufferShorterThanAPage) {
  TLogic* l = MakePainted();
  l->SetBufferSize(100);  // 25 samples, fewer than the 18 rows... of a page plus one
  l->SetLogSize(Size32);
  l->SetModus(TextDisp);
  Host.Process();
  EXPECT_GE(l->DispStartPos(), 0);
  // The last index is 24, so the page must not run past it.
  EXPECT_LE(l->DispEndPos(), 24);
  l->SetBufferSize(100);
  // Two-byte samples raise the count to 50 and the next line halves it again. A window that had
  // grown with the count must come back inside the buffer.
  l->SetLogSize(Size16);
  l->SetLogSize(Size32);
  for (int i = 0; i < 5; ++i) l->DoStepRight();
  EXPECT_LE(l->DispEndPos(), 24);
}

// ---- navigation -------------------------------------------------------------------------------

TEST_F(LogicTest, ChannelAndZoomButtons) {
  TLogic* l = MakePainted();
  // The first click changes from all channels to the stored zoom channels.
  Host.Click(l, kToggle.x, kToggle.y);
  EXPECT_EQ(l->ChanFirst(), 2);
  EXPECT_EQ(l->ChanLast(), 5);
  // The window moves by one channel and keeps its width of four.
  Host.Click(l, kChanDown.x, kChanDown.y);
  EXPECT_EQ(l->ChanFirst(), 1);
  EXPECT_EQ(l->ChanLast(), 4);
  Host.Click(l, kChanUp.x, kChanUp.y);
  EXPECT_EQ(l->ChanFirst(), 2);
  Host.Click(l, kToggle.x, kToggle.y);
  EXPECT_EQ(l->ChanFirst(), 0);
  EXPECT_EQ(l->ChanLast(), 31);
  Host.Click(l, kChanUp.x, kChanUp.y);  // at the top already
  EXPECT_EQ(l->ChanLast(), 31);
  Host.Click(l, kChanDown.x, kChanDown.y);  // at the bottom already
  EXPECT_EQ(l->ChanFirst(), 0);
  Host.Click(l, kZoom.x, kZoom.y);  // whole buffer shown: the stored samples
  EXPECT_EQ(l->DispStartPos(), 20);
  EXPECT_EQ(l->DispEndPos(), 80);
  Host.Click(l, kZoom.x, kZoom.y);
  EXPECT_EQ(l->DispStartPos(), 0);
  EXPECT_EQ(l->DispEndPos(), 999);
  l->SetPointerPos(400);
  // On this button the middle mouse button switches between the modes; Shift with the left button
  // does the same further down.
  Host.Click(l, kZoom.x, kZoom.y, mbMiddle);
  Host.Process();
  EXPECT_EQ(l->Modus(), TextDisp);
  EXPECT_EQ(l->DispStartPos(), 400 - l->PageRows() / 2);
  Host.Click(l, kZoom.x, kZoom.y);  // only pressed in the listing
  EXPECT_EQ(l->Modus(), TextDisp);
  Host.Click(l, kToggle.x, kToggle.y);
  // In the listing the toggle does not bring in the stored channels, which would start at 2.
  EXPECT_EQ(l->ChanFirst(), 0);
  Host.Click(l, kZoom.x, kZoom.y, mbLeft, {ssShift});
  Host.Process();
  EXPECT_EQ(l->Modus(), Diagram);
  EXPECT_EQ(l->DispStartPos(), 20);
}

TEST_F(LogicTest, StepAndPageButtons) {
  TLogic* l = MakePainted();
  l->SetDispStartPos(100);
  l->SetDispEndPos(199);
  // The clicks build on one another, each starting from the window the last one left. A page moves
  // by the span of 99, so neighbouring pages share one sample: 100..199 is followed by 199..298.
  // From 1..100 a page left has only one sample of room and stops at 0..99.
  struct Step { TPoint at; int start, end; } steps[] = {
      {kStepRight, 101, 200}, {kStepLeft, 100, 199}, {kPageRight, 199, 298},
      {kPageLeft, 100, 199},  {kPageLeft, 1, 100},   {kPageLeft, 0, 99},
      {kPageLeft, 0, 99},     {kStepLeft, 0, 99},
  };
  for (const Step& s : steps) {
    Host.Click(l, s.at.x, s.at.y);
    EXPECT_EQ(l->DispStartPos(), s.start) << s.at.x << "," << s.at.y;
    EXPECT_EQ(l->DispEndPos(), s.end) << s.at.x << "," << s.at.y;
  }
  // The end is moved first; with the end still at 99, a start of 950 would be clamped to 98.
  l->SetDispEndPos(999);
  l->SetDispStartPos(950);
  Host.Click(l, kStepRight.x, kStepRight.y);
  Host.Click(l, kPageRight.x, kPageRight.y);
  // With the last sample already shown, neither button has anywhere to go.
  EXPECT_EQ(l->DispStartPos(), 950);
  EXPECT_EQ(l->DispEndPos(), 999);
  l->SetDispStartPos(900);
  l->SetDispEndPos(960);
  Host.Click(l, kPageRight.x, kPageRight.y);  // ends at the last sample with the same span
  EXPECT_EQ(l->DispEndPos(), 999);
  EXPECT_EQ(l->DispStartPos(), 939);
}

TEST_F(LogicTest, HeldStepButtonRepeats) {
  TLogic* l = MakePainted();
  l->SetDispStartPos(100);
  l->SetDispEndPos(199);
  Host.Press(l, kStepRight.x, kStepRight.y);
  EXPECT_EQ(l->DispStartPos(), 101);  // once at the press
  // Ten ticks are still within the delay before repeating, so nothing moves.
  Ticks(10);
  EXPECT_EQ(l->DispStartPos(), 101);
  Ticks(1);  // 600 ms: 11 ticks
  EXPECT_EQ(l->DispStartPos(), 102);
  Ticks(5);  // then every tick
  EXPECT_EQ(l->DispStartPos(), 107);
  Host.Release(l, kStepRight.x, kStepRight.y);
  // After the release the timer must not go on stepping.
  Ticks(20);
  EXPECT_EQ(l->DispStartPos(), 107);
  EXPECT_EQ(l->DispEndPos(), 206);
  Host.Press(l, kPageLeft.x, kPageLeft.y);
  // A page of 99 back from 107. The repeat after the delay then asks for another, which has only 8
  // samples of room and stops at 0.
  EXPECT_EQ(l->DispStartPos(), 8);
  Ticks(11);
  EXPECT_EQ(l->DispStartPos(), 0);
  Host.Release(l, kPageLeft.x, kPageLeft.y);
}

TEST_F(LogicTest, HeldStepInTheListingStopsAtTheLastPage) {
  TLogic* l = MakePainted();
  l->SetBufferSize(160);  // 40 samples
  l->SetModus(TextDisp);
  Host.Process();
  int p = l->PageRows();
  Host.Press(l, kStepRight.x, kStepRight.y);
  // Far more than needed: one step at the press and one for each tick from the 11th on make 51,
  // while the window has 39 - 17 = 22 to go.
  Ticks(60);
  Host.Release(l, kStepRight.x, kStepRight.y);
  EXPECT_EQ(l->DispEndPos(), 39);
  EXPECT_EQ(l->DispStartPos(), 39 - p);
  EXPECT_EQ(l->PointerPos(), l->DispStartPos());  // pulled along with the first row
}

TEST_F(LogicTest, SubPixelStepsCarryTheirFractions) {
  // 1000 samples over 400 pixels: steps of 0, 1, 0, 1, 0 pixels.
  TLogic* l = Make(475, 300);
  l->SetPointerEnable(false);
  l->SetMarkerEnable(false);
  l->SetLogSize(Size8);
  l->SetBufferSize(2000);
  // A single rising edge at sample 500 of channel 0 gives one feature to follow.
  for (int i = 500; i < 2000; ++i) l->SetBuffer(i, 1);
  Host.Process();
  l->SetChanFirst(0);
  l->SetChanLast(1);
  l->SetChanFirst(0);
  l->SetDispStartPos(0);
  l->SetDispEndPos(1000);
  ASSERT_EQ(l->GetDispRect().Right - l->GetDispRect().Left - 1, 400);
  // Row 80 lies between the levels of row 0, high at 48 and low at 120, so the first curve pixel
  // found there belongs to the vertical edge.
  auto edgeX = [&] {
    for (int x = kLeft; x < kLeft + 400; ++x)
      if (Pixel(l, x, 80) == kCurve) return x;
    return -1;
  };
  EXPECT_EQ(edgeX(), kLeft + 200);
  // At 0.4 pixels a sample the total shift is 0.4, 0.8, 1.2, 1.6 and 2.0, shown as whole pixels.
  // Rounding each step on its own would give 0 every time and the edge would never move.
  const int shifts[] = {0, 1, 1, 2, 2};
  for (int shift : shifts) {
    l->DoStepRight();
    EXPECT_EQ(edgeX(), kLeft + 200 - shift);
  }
  EXPECT_EQ(l->DispStartPos(), 5);
  EXPECT_EQ(l->DispEndPos(), 1005);
  const int back[] = {2, 1, 1, 0, 0};  // the carry runs on: 0.4, -0.2, 0.2, -0.4, 0
  for (int shift : back) {
    l->DoStepLeft();
    EXPECT_EQ(edgeX(), kLeft + 200 - shift);
  }
  EXPECT_EQ(l->DispStartPos(), 0);
}

TEST_F(LogicTest, StepsAtTheEndsDoNothing) {
  TLogic* l = MakePainted();
  l->SetDispStartPos(0);
  l->SetDispEndPos(999);
  // The window covers the whole buffer, so neither direction has a sample left to show.
  l->DoStepRight();
  l->DoStepLeft();
  EXPECT_EQ(l->DispStartPos(), 0);
  EXPECT_EQ(l->DispEndPos(), 999);
}

// A step moves the area's pixels by the step's width, in place, and touches nothing outside
// the area; only the strip it leaves is drawn anew.
TEST_F(LogicTest, ScrollingStepsMoveTheAreaAndNothingElse) {
  for (bool right : {true, false}) {
    TLogic* l = MakePainted();
    // An irregular pattern, so that the picture matches itself only at the true shift.
    for (int i = 0; i < l->BufferCount(); ++i) l->SetBuffer(i, i * 7 ^ (i >> 3));
    // These lines stay with their samples and not with the moving window's edge; switched off,
    // they cannot disturb the comparison.
    l->SetPointerEnable(false);
    l->SetMarkerEnable(false);
    l->SetDispStartPos(300);
    l->SetDispEndPos(400);  // 4.25 pixels a sample: steps of 4 and 5
    // The samples were written after the first paint, so the diagram is drawn once more before the
    // first picture is taken.
    l->DispRefresh();
    for (int step = 0; step < 3; ++step) {
      testing::PixelGrid a(l->Surface());
      if (right)
        l->DoStepRight();
      else
        l->DoStepLeft();
      testing::PixelGrid b(l->Surface());
      const TRect d = l->GetDispRect();
      const int top = d.Top, bottom = d.Top + kH;
      // Outside the area nothing changes but the position readouts of the strip.
      for (int y = 0; y < 260; ++y)
        for (int x = 0; x < 500; ++x)
          if (!(x >= d.Left && x < d.Right && y >= top && y < bottom)) {
            ASSERT_EQ(a(x, y), b(x, y)) << x << "," << y;
          }
      // The area, but for the columns near its ends, moved by a whole step.
      int q = 0;
      // Looks for the smallest shift from 1 to 8 at which the new picture equals the old one. A
      // step right moves the picture left, so the pixel now at x came from x + k. The margin of 10
      // columns keeps x + k and x - k inside the area.
      for (int k = 1; k <= 8 && !q; ++k) {
        bool same = true;
        for (int y = top; y < bottom && same; ++y)
          for (int x = d.Left + 10; x < d.Right - 10 && same; ++x)
            same = b(x, y) == (right ? a(x + k, y) : a(x - k, y));
        if (same) q = k;
      }
      ASSERT_TRUE(q == 4 || q == 5) << "step " << step << (right ? " right" : " left");
    }
    delete l;
  }
}

TEST_F(LogicTest, ZoomBandStoresAWindowAndTellsTheApplication) {
  TLogic* l = MakePainted();
  int events = 0;
  l->onZoomSet = [&](TObject*) { ++events; };
  TBitmap before(500, 300);
  // A copy of the clean surface, taken before the band is drawn, to compare with after the
  // release.
  before.Canvas()->CopyRect(Rect(0, 0, 500, 300), l->Surface()->Canvas(), Rect(0, 0, 500, 300));
  Host.Press(l, kLeft + 100, kTop + 30, mbLeft, {ssShift});
  Host.Move(l, kLeft + 200, kTop + 50, {ssShift});
  Host.Move(l, kLeft + 300, kTop + 70, {ssShift});
  Host.Release(l, kLeft + 300, kTop + 70, mbLeft, {ssShift});
  EXPECT_EQ(events, 1);
  // The columns are turned into samples of the window 0..999, fractions dropped: 100 gives 235 and
  // 300 gives 705.
  EXPECT_EQ(l->ZoomStart(), 999 * 100 / 425);
  EXPECT_EQ(l->ZoomEnd(), 999 * 300 / 425);
  // Row offsets 30 and 70 divided by 7.47 are 4.02 and 9.37, so the band covers channels 4 to 9.
  EXPECT_EQ(l->ZoomChanFirst(), 4);  // rows of 7.47 pixels
  EXPECT_EQ(l->ZoomChanLast(), 9);
  EXPECT_EQ(l->DispStartPos(), 0);  // until the application applies it
  testing::PixelGrid a(&before), b(l->Surface());
  int differ = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 500; ++x) differ += a(x, y) != b(x, y);
  EXPECT_EQ(differ, 0);  // the band is gone again
  l->ZoomRefresh();
  Host.Process();
  EXPECT_EQ(l->DispStartPos(), 235);
  EXPECT_EQ(l->DispEndPos(), 705);
  EXPECT_EQ(l->ChanFirst(), 4);
  EXPECT_EQ(l->ChanLast(), 9);

  // Within one row: stored, no event; without moving: nothing stored.
  Host.Press(l, kLeft + 10, kTop + 10, mbMiddle);
  Host.Move(l, kLeft + 100, kTop + 12);
  Host.Release(l, kLeft + 100, kTop + 12, mbMiddle);
  EXPECT_EQ(events, 1);
  // The band is measured within the window now shown, 235..705: 470 * 10 / 425 adds 11, which
  // gives 246.
  EXPECT_EQ(l->ZoomStart(), 235 + 470 * 10 / 425);
  int stored = l->ZoomStart();
  Host.Click(l, kLeft + 50, kTop + 50, mbLeft, {ssShift});
  EXPECT_EQ(l->ZoomStart(), stored);
}

TEST_F(LogicTest, MouseMovesPointerAndMarker) {
  TLogic* l = MakePainted();
  int refreshes = 0;
  l->onRefresh = [&](TObject*) { ++refreshes; };
  Host.Press(l, kLeft + 212, kTop + 50);
  EXPECT_EQ(l->PointerPos(), 498);  // Round(999 * 212 / 425)
  // Moving with the button held drags the pointer along; 999 * 100 / 425 rounds to 235.
  Host.Move(l, kLeft + 100, kTop + 60);
  EXPECT_EQ(l->PointerPos(), 235);
  Host.Release(l, kLeft + 100, kTop + 60);
  Host.Press(l, kLeft + 425, kTop + 50, mbRight);
  // The rightmost column, offset 425, reaches the last sample.
  EXPECT_EQ(l->MarkerPos(), 999);
  Host.Release(l, kLeft + 425, kTop + 50, mbRight);
  l->SetMarkerEnable(false);
  // A marker that is switched off does not follow the mouse and keeps its position.
  Host.Click(l, kLeft + 10, kTop + 50, mbRight);
  EXPECT_EQ(l->MarkerPos(), 999);
  EXPECT_EQ(refreshes, 0);  // pointer and marker move without a full redraw
}

TEST_F(LogicTest, ReadoutsAndPictureOfBothModes) {
  TLogic* l = Make();
  l->SetLogSize(Size8);
  // Three terms of different period give the eight channels visibly different rates, useful in the
  // dumped pictures.
  for (int i = 0; i < 4000; ++i) l->SetBuffer(i, (i / 3) ^ (i / 7) ^ ((i / 50) << 5));
  l->ChanNamen()->SetStrings(0, "CLK");
  l->ChanNamen()->SetStrings(7, "IRQ");
  Host.Process();
  l->SetChanLast(7);
  l->SetDispStartPos(0);
  l->SetDispEndPos(120);
  l->SetPointerPos(60);
  l->SetMarkerPos(20);
  Host.Process();
  // The readout boxes carry the pointer colour's texts.
  EXPECT_GT(Count(l, Rect(0, 265, 500, 300), TColor(0x00FF00)), 10);
  testing::DumpImage(l->Surface(), "diagram");
  l->SetModus(TextDisp);
  Host.Process();
  testing::DumpImage(l->Surface(), "listing");
}

TEST_F(LogicTest, FormFileRoundTrip) {
  // Without a paint the setters store what they are given, which is also the state a component is
  // in while a form file is read.
  TLogic l(nullptr);
  l.SetName("Logic1");
  l.SetLogSize(Size16);
  l.SetTimeBase(2.5e-6);
  l.SetColCurve(clRed);
  l.SetModus(TextDisp);
  l.SetMatchValue("10x");
  l.SetDisplayTyp(tdispType::dispBottom);
  l.ChanNamen()->SetStrings(3, "DATA");
  std::string text = WriteComponentToText(&l);
  EXPECT_NE(text.find("LogSize = Size16"), std::string::npos) << text;
  EXPECT_EQ(text.find("ColGrid"), std::string::npos) << "defaults are not stored";
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TLogic*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->LogSize(), Size16);
  // The buffer size stays at 4000 bytes, so the two-byte width must give 2000 samples after
  // reading.
  EXPECT_EQ(r->BufferCount(), 2000);
  EXPECT_DOUBLE_EQ(r->TimeBase(), 2.5e-6);
  EXPECT_EQ(r->ColCurve(), clRed);
  EXPECT_EQ(r->Modus(), TextDisp);
  EXPECT_EQ(r->MatchValue(), "10x");
  EXPECT_EQ(r->DisplayTyp(), tdispType::dispBottom);
  EXPECT_EQ(r->ChanNamen()->Strings(3), "DATA");
  // The list already has 32 names when the component is created; reading must replace them, since
  // adding would give 64.
  EXPECT_EQ(r->ChanNamen()->Count(), 32);
  // Writing the component again must give the same text, which also covers properties not checked
  // one by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
}

}  // namespace
}  // namespace korvan
