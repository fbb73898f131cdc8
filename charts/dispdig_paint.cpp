// TLogic: layout, full redraw, traces, listing rows, pointer and marker lines, readouts and the
// window bar.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "charts/dispdig.h"
#include "charts/dispdig_p.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"

namespace korvan {

// Draws everything the analyser shows. Paint derives the layout from the control's rectangles and
// hands over to DispRefresh, which first brings the visible range into bounds and then draws
// background, trigger band, grid and traces or the listing rows, with pointer and marker last.
// Traces are gathered as bit planes and written straight into the surface through TLogicInk.
// Texts, channel names and grid lines are kept with a key of what they depend on and are made
// again when the key differs. FLastPointer and FLastMarker remember what is highlighted, as a
// pixel column in the diagram and as a row index in the listing.
static_assert(std::endian::native == std::endian::little, "samples are read in machine order");

namespace {
constexpr int kStripGap = 2;
constexpr int kScaleNarrower = 6;
constexpr int kListingPoints = 10;
constexpr int kMaxNamePoints = 10;
constexpr std::size_t kReadoutChars = 20;
constexpr int kLetterGap = 4;
constexpr int kTriangleWidth = 9;
constexpr int kTriggerHalf = 2;
// Shares of the row height above the base line. TLogic::StepLevel uses the same 0.1 and 0.7, so a
// change here has to be made there too, or scrolled strips would not join the traces.
constexpr double kLowLevel = 0.1;
constexpr double kHighLevel = 0.7;

int RoundI(double V) { return static_cast<int>(std::nearbyint(V)); }

std::string Cut(const std::string& S) { return S.substr(0, Utf8PrefixBytes(S, kReadoutChars)); }

// The test is made on the signed value: exactly 60 and negative differences, however large, go to
// FormatEinh.
std::string TimeText(double T) {
  return T > 60 ? ConvertTime(T, false) : FormatEinh(T, "Sec", true, true);
}

// A byte as the character it stands for in the listing; control characters show as a dot.
std::string ByteChar(Byte B) {
  if (B < 0x20 || B == 0x7F) return ".";
  if (B < 0x80) return std::string(1, static_cast<char>(B));
  std::string s;
  // Two bytes of UTF-8 for the code point of the same number: 0xE4 becomes 0xC3 0xA4.
  s += static_cast<char>(0xC0 | (B >> 6));
  s += static_cast<char>(0x80 | (B & 0x3F));
  return s;
}

// Channel rows of a diagram: base line, low and high level of row i.
struct TRowLevels {
  double R;
  int Top;
  // For 10 rows on 200 pixels R is 20, and row 0 gets its base at 18, low at 16 and high at 4.
  // Each base is rounded from its own multiple of R, so rounding errors don't add up down the
  // rows. Without channels R is the whole height, which avoids a division by zero.
  explicit TRowLevels(int Top, int H, int N) : R(N > 0 ? double(H) / N : double(H)), Top(Top) {}
  int Base(int I) const { return Top + RoundI((I + 1) * R) - RoundI(R / 10); }
  int Low(int I) const { return Base(I) - RoundI(kLowLevel * R); }
  int High(int I) const { return Base(I) - RoundI(kHighLevel * R); }
};

// The channels that change anywhere over samples A..B against each one's predecessor (A has
// one): the samples XORed with their neighbours, all channels at once, sixteen bytes a step.
std::uint32_t Changes(const Byte* Block, int Bytes, int A, int B) {
  // An empty range is normal here: a first column that holds just the first sample has nothing to
  // compare.
  if (B < A) return 0;
  typedef std::uint64_t TWide __attribute__((vector_size(16)));
  const Byte* p = Block + static_cast<std::ptrdiff_t>(A) * Bytes;
  // The same bytes one sample earlier, so XORing the two streams sets a bit wherever a channel
  // differs from its predecessor.
  const Byte* q = p - Bytes;
  const std::size_t n = static_cast<std::size_t>(B - A + 1) * Bytes;
  std::size_t i = 0;
  TWide w0 = {0, 0}, w1 = {0, 0};
  for (; i + 32 <= n; i += 32) {
    TWide a0, b0, a1, b1;
    // The copies through memcpy allow any alignment of the block, and q is offset from p by as
    // little as one byte.
    std::memcpy(&a0, p + i, 16);
    std::memcpy(&b0, q + i, 16);
    std::memcpy(&a1, p + i + 16, 16);
    std::memcpy(&b1, q + i + 16, 16);
    w0 |= a0 ^ b0;
    w1 |= a1 ^ b1;
  }
  w0 |= w1;
  std::uint64_t acc = w0[0] | w0[1];
  for (; i + 8 <= n; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, p + i, 8);
    std::memcpy(&b, q + i, 8);
    acc |= a ^ b;
  }
  // Fewer than 8 bytes are left. Both words start at zero, so the bytes beyond the end cancel out.
  if (i < n) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, p + i, n - i);
    std::memcpy(&b, q + i, n - i);
    acc |= a ^ b;
  }
  // Every word starts on a sample, so its lanes are samples: fold them onto one.
  acc |= acc >> 32;
  // With two bytes a sample, 0x0001000000008000 is folded by 32 to 0x00018000 in its lower half
  // and by 16 to 0x8001 in its lowest lane: channels 0 and 15 changed. The mask below drops what
  // remains in the upper lanes.
  if (Bytes < 4) acc |= acc >> 16;
  if (Bytes < 2) acc |= acc >> 8;
  const std::uint64_t keep = Bytes >= 4 ? 0xFFFFFFFFu : Bytes == 2 ? 0xFFFFu : 0xFFu;
  return static_cast<std::uint32_t>(acc & keep);
}

// Turns 32 words of 32 bits around: bit j of word i goes to bit i of word j.
void Transpose32(std::uint32_t* A) {
  static constexpr std::uint32_t kMasks[] = {0x0000FFFFu, 0x00FF00FFu, 0x0F0F0F0Fu, 0x33333333u,
                                             0x55555555u};
  int stage = 0;
  // Works on ever smaller blocks, 16, 8, 4, 2 and 1 bits wide, and exchanges the two off-diagonal
  // blocks at each stage. Bit 16 of word 0, for one, goes to bit 0 of word 16 in the first stage.
  for (int j = 16; j; j >>= 1, ++stage) {
    const std::uint32_t m = kMasks[stage];
    for (int k = 0; k < 32; ++k) {
      // Words with this bit set are the partners k + j of earlier ones and are already done.
      if (k & j) continue;
      // t holds the bits in which the two blocks differ; XORing it into both swaps them without a
      // second array.
      std::uint32_t t = ((A[k] >> j) ^ A[k + j]) & m;
      A[k + j] ^= t;
      A[k] ^= t << j;
    }
  }
}

// Calls F(a, b) for every run a..b - 1 of set bits among the first N bits of Bits.
template <class F>
void ForRuns(const std::uint32_t* Bits, int N, F&& Fn) {
  int x = 0;
  const int words = (N + 31) / 32;
  auto word = [&](int w) {
    std::uint32_t v = Bits[w];
    // Bits past N must be masked out: the low plane has them set, because unused columns count as
    // level low.
    if (w == words - 1 && (N & 31)) v &= (1u << (N & 31)) - 1;
    return v;
  };
  while (x < N) {
    // the next set bit
    int w = x >> 5;
    // Drops the bits before x, which belong to runs already reported.
    std::uint32_t v = word(w) & (~0u << (x & 31));
    while (!v && ++w < words) v = word(w);
    if (!v) return;
    int a = w * 32 + std::countr_zero(v);
    // the next clear bit after it
    v = ~word(w) & (~0u << (a & 31));
    while (!v && ++w < words) v = ~word(w);
    // A run may go on over several words. If no clear bit turns up before the words end, the run
    // ends at N.
    int b = v ? std::min(w * 32 + std::countr_zero(v), N) : N;
    Fn(a, b);
    x = b;
  }
}

// Per pixel column the channels with an edge (E), and the level of each after the column
// (L): the last sample at or before it.
struct TColumns {
  std::vector<std::uint32_t> E, L;
};

// The work is split in two so that its cost does not grow with samples times channels. First all
// samples that fall on one pixel column are merged into a word of edges and a word of levels, for
// all channels at once. Then these words are transposed into one row of bits per channel, and
// their runs become horizontal spans. Samples Start to End - 1 are read; End just marks the right
// edge.
void Traces(TCanvas* C, const Byte* Block, int Bytes, const TLogicTraceArea& A) {
  int n = A.ChanLast - A.ChanFirst + 1;
  int span = A.End - A.Start;
  if (n < 1 || span < 1 || A.W < 1 || A.H < 1) return;
  TLogicInk ink(C, C->Pen()->Color());
  if (ink.Empty()) return;
  TRowLevels rows(A.Top, A.H, n);
  const double s = double(A.W) / span;
  auto xOf = [&](int k) { return A.Left + RoundI(k * s); };
  const int x0 = xOf(0), endX = xOf(span);
  const int columns = endX - x0;  // the runs end short of endX; its column comes apart
  // Kept between calls, so that redraws reuse the memory; assign clears the old contents.
  thread_local TColumns cols;
  const int words = (columns + 31) / 32;
  // Rounded up to whole groups of 32 columns, since Transpose32 takes 32 words at a time.
  cols.E.assign(static_cast<std::size_t>(words) * 32, 0);
  cols.L.assign(static_cast<std::size_t>(words) * 32, 0);
  auto sample = [&](int I) { return LogSampleAt(Block, Bytes, I); };
  std::uint32_t level = sample(A.Start);
  // The last column's falls and rises, when samples fall into it.
  std::uint32_t endFall = 0, endRise = 0;
  int filled = 0;  // columns 0..filled - 1 hold their level
  int k = 0;
  while (k < span) {
    int x = xOf(k);
    // Looks for the last sample on the same column. The division gives a close guess, and the two
    // loops correct it to what xOf really rounds to. At 0.1 pixel a sample, column 1 guesses 15,
    // but xOf(15) rounds 1.5 to 2, so kb goes back to 14.
    int kb = std::clamp(static_cast<int>((x - A.Left + 0.5) / s), k, span - 1);
    while (kb + 1 < span && xOf(kb + 1) <= x) ++kb;
    while (kb > k && xOf(kb) > x) --kb;
    int c = x - x0;
    // When samples lie several pixels apart, the columns in between have no edge and keep the
    // previous level.
    for (; filled < std::min(c, columns); ++filled) cols.L[filled] = level;
    // The first visible sample is not compared with the one before it, so no edge is drawn at the
    // left border.
    int from = A.Start + (k == 0 ? 1 : k);
    if (c < columns) {
      cols.E[c] = Changes(Block, Bytes, from, A.Start + kb);
    } else {
      // The last samples can round up to endX, which has no place in the planes. Falls and rises
      // are kept apart because their lines cover different pixels there.
      for (int i = from; i <= A.Start + kb; ++i) {
        std::uint32_t p = sample(i - 1), a = sample(i);
        endFall |= p & ~a;
        endRise |= ~p & a;
      }
    }
    level = sample(A.Start + kb);
    if (c < columns) {
      // The last sample of the column decides the level from which the trace goes on.
      cols.L[c] = level;
      filled = c + 1;
    }
    k = kb + 1;
  }
  for (; filled < columns; ++filled) cols.L[filled] = level;
  // Three planes per channel: the high row's pixels (an edge or the level high), the low row's
  // (an edge or the level low) and the rows between (an edge), as bits over the columns.
  thread_local std::vector<std::uint32_t> high, low, mid;
  high.assign(static_cast<std::size_t>(words) * 32, 0);
  low.assign(high.size(), 0);
  mid.assign(high.size(), 0);
  for (int w = 0; w < words; ++w) {
    std::uint32_t* h = &high[w * 32];
    std::uint32_t* l = &low[w * 32];
    std::uint32_t* m = &mid[w * 32];
    for (int i = 0; i < 32; ++i) {
      std::uint32_t e = cols.E[w * 32 + i], v = cols.L[w * 32 + i];
      // An edge sets the column in all three planes, which together give the upright line. A
      // steady level sets just one of the high and low planes.
      h[i] = e | v;
      l[i] = e | ~v;
      m[i] = e;
    }
    Transpose32(h);
    Transpose32(l);
    Transpose32(m);
  }
  // The planes as words of channel ch: word w at [w * 32 + ch].
  thread_local std::vector<std::uint32_t> plane;
  plane.resize(static_cast<std::size_t>(words));
  // All calls share one buffer, so the runs of one plane must be finished before the next plane is
  // asked for.
  auto channelPlane = [&](const std::vector<std::uint32_t>& P, int Ch) {
    for (int w = 0; w < words; ++w) plane[w] = P[w * 32 + Ch];
    return plane.data();
  };
  thread_local std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < n; ++i) {
    const int ch = A.ChanFirst + i;
    const int hi = rows.High(i), lo = rows.Low(i);
    // Guards both the index into the planes and the shift by ch further down.
    const bool inRange = ch >= 0 && ch < kLogicChannels;
    if (!inRange) {
      // No bits: a low line all along.
      ink.Span(lo, x0, x0 + columns);
      continue;
    }
    ForRuns(channelPlane(high, ch), columns, [&](int a, int b) { ink.Span(hi, x0 + a, x0 + b); });
    ForRuns(channelPlane(low, ch), columns, [&](int a, int b) { ink.Span(lo, x0 + a, x0 + b); });
    // With very flat rows the two levels touch or coincide and nothing lies between them.
    if (lo - hi > 1) {
      // Collected once, since each pixel row between the levels has the same runs.
      runs.clear();
      ForRuns(channelPlane(mid, ch), columns, [&](int a, int b) { runs.push_back({a, b}); });
      for (int y = hi + 1; y < lo; ++y)
        for (auto [a, b] : runs) ink.Span(y, x0 + a, x0 + b);
    }
    // The last column: a whole step where both edges meet, a line short of its end where one.
    const std::uint32_t m = 1u << ch;
    // A falling line starts at hi and leaves out lo; a rising one starts at lo and leaves out hi.
    // Hence the two ranges are shifted by one row against each other.
    const bool f = endFall & m, r = endRise & m;
    if (f && r)
      ink.Column(endX, hi, lo + 1);
    else if (f)
      ink.Column(endX, hi, lo);
    else if (r)
      ink.Column(endX, hi + 1, lo + 1);
  }
  ink.Done();
}
}  // namespace

std::uint32_t InkOf(TColor Colour, bool Mono) {
  thread_local TColor lastColour = clNone;
  thread_local bool lastMono = false;
  thread_local std::uint32_t lastInk = 0;
  if (Colour != lastColour || Mono != lastMono) {
    // Lets the canvas itself convert the colour by setting one pixel and reading it back. As calls
    // tend to repeat a colour, the last result is kept per thread.
    TBitmap probe(1, 1);
    probe.SetMonochrome(Mono);
    probe.Canvas()->SetPixels(0, 0, Colour);
    std::memcpy(&lastInk, probe.ScanLine(0), sizeof lastInk);
    lastColour = Colour;
    lastMono = Mono;
  }
  return lastInk;
}

TLogicInk::TLogicInk(TCanvas* C, TColor Colour, const TRect* Within) : FCanvas(C), FClip(C->ClipRect()) {
  TBitmap* surface = C->Surface();
  if (Within && !IntersectRect(FClip, FClip, *Within)) FClip = TRect{};
  // With an empty clip box the writing methods do nothing, so callers need no check of their own
  // for a canvas without pixels.
  if (!surface || FClip.IsEmpty() || !surface->ScanLine(0)) {
    FClip = TRect{};
    return;
  }
  FOrigin = C->Origin();
  FBase = surface->ScanLine(0);
  // Taken from the distance of two rows, so it comes out negative when the rows are stored bottom
  // up. A surface of one row needs no stride.
  FStride = surface->Height() > 1 ? surface->ScanLine(1) - FBase : 0;
  // Users of Put pass clNone, as their pixels already have surface form.
  if (Colour != clNone) FInk = InkOf(Colour, surface->Monochrome());
}

void TLogicInk::Done() const {
  // Sets the corner pixel to the colour it already has: the picture stays the same, but the write
  // passes through the canvas.
  if (!Empty()) FCanvas->SetPixels(FClip.Left, FClip.Top, FCanvas->Pixels(FClip.Left, FClip.Top));
}

void DrawLogicTraces(TCanvas* Canvas, const Byte* Block, int Bytes, const TLogicTraceArea& A) {
  switch (Bytes) {
    case 1:
    case 2: Traces(Canvas, Block, Bytes, A); break;
    // Every size other than 1 and 2 is read as four bytes a sample.
    default: Traces(Canvas, Block, 4, A); break;
  }
}

TLogicRowText LogicRowText(int Index, std::uint32_t Value, TLogSize Size) {
  int bytes = LogSampleBytes(Size);
  TLogicRowText t;
  t.Hex = " " + IntToHex(Index, 4) + ":  hex: " + IntToHexBits(Value, 2 * bytes);
  std::string bits = bytes == 1   ? BinaryByte(static_cast<Byte>(Value))
                     : bytes == 2 ? BinaryWord(static_cast<Word>(Value))
                                  : BinaryLong(static_cast<int>(Value));
  t.Bin = "  bin: ";
  // Puts a space between groups of eight digits, so that each group is one byte.
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    if (i) t.Bin += ' ';
    t.Bin += bits.substr(i, 8);
  }
  t.Chars = "  '";
  // The highest byte comes first, in the order of the hex digits: 0x4142 shows as 'AB'.
  for (int b = bytes - 1; b >= 0; --b) t.Chars += ByteChar(static_cast<Byte>(Value >> (8 * b)));
  t.Chars += "'";
  return t;
}

// ---- layout ------------------------------------------------------------------------------------

void TLogic::Paint() {
  // Must come first, because the layout below builds on the rectangles. The narrowing of
  // FScaleRect is relative and needs a rectangle set afresh at each Paint.
  TDisplay::Paint();
  Font()->SetPitch(fpFixed);
  Canvas()->SetFont(Font());
  if (HasStrip()) {
    LayoutStrip();
    DrawStrip();
  }
  FScaleRect.Top = FDispRect.Top;
  FScaleRect.Bottom = FDispRect.Bottom;
  FScaleRect.Right -= kScaleNarrower;
  // The font height can be negative, which stands for the height of the characters alone.
  FRowHeight = std::abs(Font()->Height()) + 2;
  // One less than the rows that fit, as the listing shows FDispStart to FDispStart + FPage
  // inclusive. With 320 pixels and rows of 15, 21 rows fit and FPage is 20.
  FPage = std::max(FDispHeight / FRowHeight - 1, 0);
  DispRefresh();
}

// All sizes follow from the strip's height: at 30 pixels a button is 20 wide. Buttons side by side
// overlap by one pixel, which gives them a common border. The readouts end at one, two and three
// fifths of the display width past the last button.
void TLogic::LayoutStrip() {
  int top = FStripRect.Top + kStripGap, bottom = FStripRect.Bottom;
  int h = bottom - top, mid = top + h / 2, b = 2 * h / 3;
  int x0 = FScaleRect.Left - 1;
  FButtons[btToggle] = Rect(x0, top, x0 + b, bottom);
  FButtons[btChanUp] = Rect(x0 + b - 1, top, x0 + 2 * b - 1, mid);
  FButtons[btChanDown] = Rect(x0 + b - 1, mid, x0 + 2 * b - 1, bottom);
  FButtons[btZoom] = Rect(x0 + 2 * b + 2, top, x0 + 3 * b + 2, bottom);
  FButtons[btStepLeft] = Rect(x0 + 3 * b + 1, top, x0 + 4 * b + 1, mid);
  FButtons[btPageLeft] = Rect(x0 + 3 * b + 1, mid, x0 + 4 * b + 1, bottom);
  FButtons[btStepRight] = Rect(x0 + 4 * b, top, x0 + 5 * b, mid);
  FButtons[btPageRight] = Rect(x0 + 4 * b, mid, x0 + 5 * b, bottom);
  int e = x0 + 5 * b;
  int d = RoundI((FDispRect.Right - FDispRect.Left) / 5.0);
  int w = FDispRect.Left - x0;
  for (int k = 0; k < 3; ++k) FReadout[k] = Rect(e + (k + 1) * d - w, top, e + (k + 1) * d, bottom);
  FValueBox = Rect(e + 3 * d + 20, top, FDispRect.Right, mid);
  FSizeBar = Rect(e + 3 * d + 20, mid + 4, FDispRect.Right, bottom - 2);
}

void TLogic::DrawStrip() {
  TCanvas* c = Canvas();
  // The boxes are cleared below, so ShowPos has to write them again even if its values are
  // unchanged.
  FReadoutsShown = false;
  for (int k = 0; k < kButtonCount; ++k) {
    TRect r = FButtons[k];
    DrawButtonFirst(c, r);
    // The face is kept as it stands after DrawButtonFirst; PressButton and MouseUp redraw with it,
    // while clicks are tested against FButtons.
    FButtonFace[k] = r;
    // A repaint while a button is held must show it pressed.
    if (FDownFlags[k]) DrawButtonDown(c, r);
    TRect upper = r, lower = r;
    upper.Bottom = lower.Top = r.Top + r.Height() / 2;
    switch (k) {
      case btToggle:
        PfeilUp(c, upper, true);
        PfeilDown(c, lower, true);
        break;
      case btChanUp: PfeilUp(c, r, false); break;
      case btChanDown: PfeilDown(c, r, false); break;
      case btZoom: {
        PfeilLeft(c, upper, true);
        PfeilRight(c, lower, true);
        // Leaves a red bar of about a third of the width and a fifth of the height between the
        // arrows: at 30 pixels, 12 above, 6 red and 12 below.
        int dx = r.Width() / 3, dy = r.Height() * 4 / 10;
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clRed);
        c->FillRect(Rect(r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy));
        break;
      }
      case btStepLeft: PfeilLeft(c, r, false); break;
      case btPageLeft: PfeilLeft(c, r, true); break;
      case btStepRight: PfeilRight(c, r, false); break;
      case btPageRight: PfeilRight(c, r, true); break;
      default: break;
    }
  }
  c->Brush()->SetStyle(bsSolid);
  for (const TRect& r : FReadout) {
    DrawSunkenLines(c, Rect(r.Left - 1, r.Top - 1, r.Right, r.Bottom));
    c->Brush()->SetColor(FColDisplay);
    c->FillRect(r);
  }
  DrawSunkenLines(c, Rect(FValueBox.Left - 1, FValueBox.Top - 1, FValueBox.Right, FValueBox.Bottom));
  c->Brush()->SetColor(FColDisplay);
  c->FillRect(FValueBox);
  DrawSunkenLines(c, Rect(FSizeBar.Left - 1, FSizeBar.Top - 1, FSizeBar.Right, FSizeBar.Bottom));
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(FSizeBar);
  TFont* f = c->Font();
  f->SetName("Arial");
  f->SetColor(clBlack);
  f->SetStyle(TFontStyles{fsBold});
  f->SetSize(std::max(RoundI(0.6 * (FReadout[0].Height() / 2)), 1));
  c->Brush()->SetStyle(bsClear);
  const char* letters[3] = {"P", "M", "D"};
  for (int k = 0; k < 3; ++k) c->TextOut(FReadout[k].Right + kLetterGap, FReadout[k].Top, letters[k]);
  f->SetStyle({});
  c->Brush()->SetStyle(bsSolid);
}

// ---- full redraw -------------------------------------------------------------------------------

void TLogic::DispRefresh() {
  if (!FPainted) return;
  // A full redraw places each sample anew, so no rounding error of earlier steps is left to carry.
  FCarry = 0;
  // At least 1, so that the limits of the clamps below stay in order even for an empty buffer.
  int last = std::max(FBufferCount - 1, 1);
  if (FModus == TextDisp) {
    // Puts the pointer in the middle of the page: position 500 with FPage 20 starts the listing at
    // 490.
    if (FUseStored) FDispStart = std::clamp(FPointerPos - FPage / 2, 0, std::max(last - FPage, 0));
    FDispStart = std::clamp(FDispStart, 0, std::max(last - FPage, 0));
    FDispEnd = std::min(FDispStart + FPage, last);
  } else {
    if (FUseStored) {
      FChanFirst = FZoomChanFirst;
      FChanLast = FZoomChanLast;
      FDispStart = FZoomStart;
      FDispEnd = FZoomEnd;
    }
    // The start is settled first and leaves room for one more sample, so the end can lie at least
    // one behind it.
    FDispStart = std::clamp(FDispStart, 0, last - 1);
    FDispEnd = std::clamp(FDispEnd, FDispStart + 1, last);
  }
  // The stored range is used for one redraw; from then on steps and pages decide.
  FUseStored = false;
  ShowPos();
  DrawSize();
  TCanvas* c = Canvas();
  if (FModus == Diagram && FDisplayTyp != tdispType::dispOnly) DrawChannelNames();
  c->Brush()->SetStyle(bsSolid);
  if (FModus == TextDisp) {
    c->Brush()->SetColor(FColTextDisp);
    c->FillRect(FDispRect);
    // On the fresh background; the highlighted rows follow with their own.
    for (int i = FDispStart; i <= FDispEnd; ++i) DrawRow(i, false);
  } else {
    c->Brush()->SetColor(FColDisplay);
    c->FillRect(FDispRect);
    int left = FDispRect.Left, top = FDispRect.Top;
    // The band is 5 pixels wide, cut at the area's borders, and drawn before grid and traces so
    // that they stay visible on it.
    if (FDispStart < FTriggerPos && FTriggerPos < FDispEnd) {
      int x = PosToX(FTriggerPos);
      c->Brush()->SetColor(FColTrigger);
      c->FillRect(Rect(std::max(x - kTriggerHalf, left), top,
                       std::min(x + kTriggerHalf + 1, FDispRect.Right), top + FDispHeight));
    }
    DrawGrid(c, left, top, FDispRect.Right - left, FDispHeight);
    TPen* pen = c->Pen();
    pen->SetStyle(psSolid);
    pen->SetMode(pmCopy);
    pen->SetWidth(1);
    // DrawLogicTraces takes its colour from the pen, and DrawGrid has just changed that.
    pen->SetColor(FColCurve);
    TLogicTraceArea a;
    a.Left = left;
    a.Top = top;
    a.W = FDispWidth;
    a.H = FDispHeight;
    a.ChanFirst = FChanFirst;
    a.ChanLast = FChanLast;
    a.Start = FDispStart;
    a.End = FDispEnd;
    DrawLogicTraces(c, FBuffer.data(), SampleBytes(), a);
  }
  // The new background has wiped the old lines; without the reset, DrawPointer and DrawMarker
  // would XOR them back in.
  FLastPointer = FLastMarker = -1;
  DrawPointer();
  DrawMarker();
  if (onRefresh) onRefresh(this);
}

void TLogic::DrawGrid(TCanvas* C, int Left, int Top, int Width, int Height) {
  int n = FChanLast - FChanFirst + 1;
  if (n < 1) return;
  TRowLevels rows(Top, Height, n);
  TPen* pen = C->Pen();
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  pen->SetStyle(psDot);
  pen->SetColor(FColGrid);
  TBrush* brush = C->Brush();
  if (brush->Style() == bsSolid && Width > 0 && C->Surface()) {
    // A dotted line over a solid brush sets every pixel it passes, the gaps in the brush's
    // colour: one line drawn once serves as all of them.
    const bool mono = C->Surface()->Monochrome();
    const long long key[] = {Width, FColGrid, brush->Color(), mono};
    // The kept line fits as long as width, both colours and the kind of surface are the same; the
    // row positions don't matter to it.
    if (!std::equal(std::begin(key), std::end(key), FGridKey)) {
      TBitmap line(Width, 1);
      line.SetMonochrome(mono);
      TCanvas* lc = line.Canvas();
      lc->SetPen(pen);
      lc->SetBrush(brush);
      lc->MoveTo(0, 0);
      lc->LineTo(Width, 0);
      const auto* p = reinterpret_cast<const std::uint32_t*>(line.ScanLine(0));
      FGridLine.assign(p, p + Width);
      std::copy(std::begin(key), std::end(key), FGridKey);
    }
    TLogicInk out(C, clNone);
    for (int i = 0; i < n; ++i) out.Put(rows.Base(i), Left, FGridLine.data(), Width);
    out.Done();
  } else {
    // With another brush the gaps let the background through, so the lines have to be drawn in
    // place.
    for (int i = 0; i < n; ++i) {
      C->MoveTo(Left, rows.Base(i));
      C->LineTo(Left + Width, rows.Base(i));
    }
  }
  pen->SetStyle(psSolid);
}

void TLogic::DrawChannelNames() {
  TCanvas* c = Canvas();
  // The column and its ticks, from the column's left edge to the display area.
  TRect area = Rect(FScaleRect.Left, FScaleRect.Top, FDispRect.Left - 1, FScaleRect.Bottom);
  // Holds what the finished column depends on; a new setting that alters its look has to be added
  // here.
  std::string key = IntToStr(FChanFirst) + "|" + IntToStr(FChanLast) + "|" + IntToStr(FColBgnd) +
                    "|" + IntToStr(area.Left) + "|" + IntToStr(area.Top) + "|" +
                    IntToStr(area.Right) + "|" + IntToStr(area.Bottom);
  for (int ch = FChanFirst; ch <= FChanLast; ++ch) key += "|" + ChanName(ch);
  const TRect local = Rect(0, 0, area.Width(), area.Height());
  if (FNamesBmp && key == FNamesKey) {
    c->CopyRect(area, FNamesBmp->Canvas(), local);
    return;
  }
  DrawChannelNameColumn();
  if (area.IsEmpty()) return;
  FNamesBmp = std::make_unique<TBitmap>(area.Width(), area.Height());
  // Copied back from the canvas right after drawing, before anything else can touch the column.
  FNamesBmp->Canvas()->CopyRect(local, c, area);
  FNamesKey = key;
}

void TLogic::DrawChannelNameColumn() {
  TCanvas* c = Canvas();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBtnFace);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColBgnd);
  c->Rectangle(FScaleRect);
  int n = FChanLast - FChanFirst + 1;
  if (n < 1) return;
  TRowLevels rows(FDispRect.Top, FDispHeight, n);
  TFont* f = c->Font();
  f->SetName("Arial");
  f->SetStyle({});
  f->SetColor(clBlack);
  // Six tenths of the row height, between 1 and 10 points, so that names shrink with many channels
  // but don't grow beyond 10.
  f->SetSize(std::max(std::min(RoundI(0.6 * rows.R), kMaxNamePoints), 1));
  int tick = FScaleRect.Width() / 8;
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  for (int i = 0; i < n; ++i) {
    int y = rows.Base(i);
    c->MoveTo(FDispRect.Left - 1, y);
    c->LineTo(FDispRect.Left - 1 - tick, y);
    // Sets the text's lower edge a tenth of a row above the base line, at the height of the low
    // level.
    c->TextRect(FScaleRect, FScaleRect.Left, y - (std::abs(f->Height()) + RoundI(rows.R / 10)),
                ChanName(FChanFirst + i));
  }
  c->Brush()->SetStyle(bsSolid);
}

// ---- listing rows ------------------------------------------------------------------------------

bool TLogic::ListingCharsFit() {
  // Every row of a width has as many characters, in a fixed-pitch font: one measure will do.
  if (FCharsFitKey != FDispWidth * 4 + FLogSize) {
    TLogicRowText t = LogicRowText(0, 0, FLogSize);
    FCharsFit = Canvas()->TextWidth(t.Hex + t.Bin + t.Chars + "        ") <= FDispWidth;
    FCharsFitKey = FDispWidth * 4 + FLogSize;
  }
  return FCharsFit;
}

void TLogic::DrawZeile(int Index) { DrawRow(Index, true); }

void TLogic::DrawRow(int Index, bool Opaque) {
  // Rows off the screen are skipped quietly. DrawPointer and DrawMarker rely on this when they
  // pass an old row that has scrolled away, or -1 for none.
  if (!FPainted || FModus != TextDisp || Index < FDispStart || Index > FDispEnd) return;
  TCanvas* c = Canvas();
  int left = FDispRect.Left;
  int y = FDispRect.Top + (Index - FDispStart) * FRowHeight;
  TFont* f = c->Font();
  f->SetName("Courier New");
  f->SetSize(kListingPoints);
  f->SetStyle({});
  f->SetColor(FColText);
  TColor back = FColTextDisp;
  // Where both lie on one row, the pointer's colour wins.
  if (FPointerEnable && Index == FPointerPos)
    back = FColPointer;
  else if (FMarkerEnable && Index == FMarkerPos)
    back = FColMarker;
  // A row drawn over an older one needs its own background to cover the old text and highlight.
  c->Brush()->SetStyle(Opaque ? bsSolid : bsClear);
  c->Brush()->SetColor(back);
  TLogicRowText t = LogicRowText(Index, static_cast<std::uint32_t>(GetBuffer(Index)), FLogSize);
  // The parts follow each other on one line; the characters only when they fit.
  std::string line = t.Hex + t.Bin;
  if (ListingCharsFit()) line += t.Chars;
  c->TextOut(left, y, line);
  if (Index == FTriggerPos) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(FColTrigger);
    c->Pen()->SetColor(FColTrigger);
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetStyle(psSolid);
    c->Polygon({{left, y}, {left, y + FRowHeight + 1}, {left + kTriangleWidth, y + FRowHeight / 2}});
  }
  f->SetName("Arial");
}

// ---- pointer and marker lines ------------------------------------------------------------------

int TLogic::PosToX(int Pos) const {
  int span = std::max(FDispEnd - FDispStart, 1);
  return FDispRect.Left + RoundI(double(Pos - FDispStart) * FDispWidth / span);
}

void TLogic::DrawPointerLine(int X, TColor Colour) {
  // The two columns a 2-pixel pen covers, XORed as a block: drawn twice, it is gone.
  TCanvas* c = Canvas();
  TBrush* brush = c->Brush();
  brush->SetStyle(bsSolid);
  brush->SetColor(Colour);
  // Covers the columns X - 1 and X. Erasing works only with the same X, height and colour as the
  // drawing before.
  c->BitBlt(X - 1, FDispRect.Top, 2, std::max(FDispHeight - 2, 0), nullptr, 0, 0, cmPatInvert);
}

void TLogic::DrawPointer() {
  // The pointer is held inside the visible window and so moves along when the window leaves it
  // behind; the marker may stay outside.
  FPointerPos = std::clamp(FPointerPos, FDispStart, std::max(FDispEnd, FDispStart));
  if (!FPainted) return;
  ShowPos();
  if (!FPointerEnable) return;
  if (FModus == TextDisp) {
    int old = FLastPointer;
    FLastPointer = FPointerPos;
    // FPointerPos has already moved on, so the old row comes out with its normal background or the
    // marker's.
    if (old != FPointerPos) DrawZeile(old);
    DrawZeile(FPointerPos);
    return;
  }
  int x = PosToX(FPointerPos) + 1;
  // The line already stands there; XORing it once more would make it vanish.
  if (x == FLastPointer) return;
  if (FLastPointer >= 0) DrawPointerLine(FLastPointer, FColPointer);
  DrawPointerLine(x, FColPointer);
  FLastPointer = x;
}

void TLogic::DrawMarker() {
  FMarkerPos = std::clamp(FMarkerPos, 0, std::max(FBufferCount - 1, 0));
  if (!FPainted) return;
  ShowPos();
  if (!FMarkerEnable) return;
  if (FModus == TextDisp) {
    int old = FLastMarker;
    FLastMarker = FMarkerPos;
    if (old != FMarkerPos) DrawZeile(old);
    DrawZeile(FMarkerPos);
    return;
  }
  // Taken off in any case and drawn again if the marker is in view, so a marker out of view leaves
  // no line and FLastMarker stays -1.
  if (FLastMarker >= 0) DrawPointerLine(FLastMarker, FColMarker);
  FLastMarker = -1;
  if (FMarkerPos >= FDispStart && FMarkerPos <= FDispEnd) {
    FLastMarker = PosToX(FMarkerPos) + 1;
    DrawPointerLine(FLastMarker, FColMarker);
  }
}

// ---- readouts and window bar -------------------------------------------------------------------

void TLogic::ShowPos() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  int hh = FReadout[0].Height() / 2;
  TFont* f = c->Font();
  f->SetName("Arial");
  f->SetStyle({});
  f->SetSize(std::max(RoundI(0.5 * hh), 1));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColDisplay);
  // Aligns the text to the right edge of its box, less the inset.
  auto write = [&](const TRect& box, int top, const std::string& s, TColor colour, int inset) {
    std::string t = Cut(s);
    f->SetColor(colour);
    c->TextOut(box.Right - inset - c->TextWidth(t), top, t);
  };
  // Texts are the dear part of a step: boxes that would show the same again stay as they are,
  // and what they would show is known before a text is made.
  const TFormatSettings& fs = FormatSettings();
  const TReadoutKey key{FPointerPos, FMarkerPos, GetBuffer(FPointerPos), FLogSize, FTimeBase,
                        {FColPointer, FColMarker, FColCurve, FColDisplay},
                        {fs.DecimalSeparator, fs.ThousandSeparator, fs.TimeSeparator}};
  // Compares plain values, colours and separators, so a step that changes none of them skips all
  // formatting and text output.
  if (FReadoutsShown && key == FShownReadouts) return;
  FReadoutsShown = true;
  FShownReadouts = key;
  const double pt = PointerTime(), mt = MarkerTime();
  const std::string pos[3] = {IntToStr(FPointerPos) + "cyc", IntToStr(FMarkerPos) + "cyc",
                              IntToStr(FPointerPos - FMarkerPos) + "cyc"};
  const std::string times[3] = {TimeText(pt), TimeText(mt), TimeText(pt - mt)};
  const TColor colours[3] = {FColPointer, FColMarker, FColCurve};
  std::string hex = IntToHexBits(static_cast<std::uint32_t>(key.Value), 2 * SampleBytes());
  // Splits the eight digits into two groups of four.
  if (FLogSize == Size32) hex.insert(4, " ");
  for (int k = 0; k < 3; ++k) {
    const TRect& r = FReadout[k];
    c->FillRect(r);
    write(r, r.Top, pos[k], colours[k], 0);
    write(r, r.Top + hh, times[k], colours[k], 0);
  }
  c->FillRect(FValueBox);
  write(FValueBox, FValueBox.Top, hex + " hex", FColPointer, 1);
}

void TLogic::DrawSize() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(FSizeBar);
  int width = FSizeBar.Width();
  int count = std::max(FBufferCount, 1);
  // With a bar of 200 pixels and 10000 samples, the window 2500 to 5000 is drawn from 50 to 100.
  // The product needs long long for long records.
  int a = static_cast<int>(static_cast<long long>(width) * FDispStart / count);
  int b = static_cast<int>(static_cast<long long>(width) * FDispEnd / count);
  // A window too short for a whole pixel still shows as one pixel.
  if (a == b) --a;
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(FSizeBar.Left + a, FSizeBar.Top, FSizeBar.Left + b, FSizeBar.Bottom));
}

// The picture remains the property of this object: the pointer is valid until the next FPrintDisp,
// FPrintAll or FClearBmp, which share FPrintBmp.
TBitmap* TLogic::FPrintDisp() {
  auto bmp = std::make_unique<TBitmap>(FDispRect.Width(), FDispRect.Height());
  bmp->Canvas()->CopyRect(Rect(0, 0, FDispRect.Width(), FDispRect.Height()), Canvas(), FDispRect);
  FPrintBmp = std::move(bmp);
  return FPrintBmp.get();
}

TBitmap* TLogic::FPrintAll() {
  auto bmp = std::make_unique<TBitmap>(Width(), Height());
  bmp->Canvas()->CopyRect(Rect(0, 0, Width(), Height()), Canvas(), Rect(0, 0, Width(), Height()));
  FPrintBmp = std::move(bmp);
  return FPrintBmp.get();
}

// Frees the one kept picture whatever bitmap is passed in, so pointers handed out before must no
// longer be used.
void TLogic::FClearBmp(TBitmap*) { FPrintBmp.reset(); }

}  // namespace korvan
