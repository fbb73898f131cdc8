// Segment painters: the character sets, every character drawn at full and half size, the row
// layout and the string rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "classlib/graphics/graphics.h"
#include "foundation/korvan_digits.h"

namespace korvan::test {
namespace {

// Characters are painted by single cells or whole rows into a bitmap, then read back at one probe
// pixel per segment, which gives a mask with bit k for polygon k. Those masks are compared with
// the segment tables or with fixed numbers. Probes chooses the pixels with the polygon test of
// Inside, so the expected places do not depend on how the canvas fills polygons. LitMask takes a
// divisor and an offset, which lets one probe set serve half-size cells and the cells of a row.
constexpr TColor kBack = clNavy;
constexpr TColor kInk = clYellow;
// A third colour, neither ink nor cell background: a pixel still showing it after painting was not
// touched.
constexpr TColor kMarker = clLime;

// Pixel-centre, even-odd test of a segment polygon, written apart from the canvas.
bool Inside(const TSegPolygon& poly, double x, double y) {
  bool in = false;
  const auto& p = poly.P;
  // j trails i and starts at the last point, so the edge that closes the polygon is tested too.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    // The one-sided comparison counts a vertex at height y for just one of two edges passing
    // through it, and skips horizontal edges, which also keeps the division below from having a
    // zero divisor.
    if ((p[i].y > y) != (p[j].y > y)) {
      double xc = p[j].x + (y - p[j].y) * (p[i].x - p[j].x) / double(p[i].y - p[j].y);
      if (x < xc) in = !in;
    }
  }
  return in;
}

// One probe pixel per segment: inside that segment only, with a margin, at even coordinates
// so that the half-size picture has it too.
template <std::size_t N>
std::vector<TPoint> Probes(const std::array<TSegPolygon, N>& set, int w, int h) {
  std::vector<TPoint> probes;
  for (std::size_t k = 0; k < N; ++k) {
    // Tests a 4 x 4 block from one pixel before the candidate to two after it. Halving merges px
    // and px + 1 into one pixel, so this leaves one pixel of margin on either side of that pair.
    auto exclusive = [&](int px, int py) {
      for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 2; ++dx) {
          double x = px + dx + 0.5, y = py + dy + 0.5;
          if (!Inside(set[k], x, y)) return false;
          for (std::size_t o = 0; o < N; ++o)
            if (o != k && Inside(set[o], x, y)) return false;
        }
      return true;
    };
    // A negative x means not found yet and also ends both loops at the first hit. Starting at 2
    // and stopping before w - 2 and h - 2 keeps the tested block inside the cell.
    TPoint best{-1, -1};
    for (int y = 2; y < h - 2 && best.x < 0; y += 2)
      for (int x = 2; x < w - 2 && best.x < 0; x += 2)
        if (exclusive(x, y)) best = {x, y};
    probes.push_back(best);
  }
  return probes;
}

// Cells show a lower-case ASCII letter as its capital.
int UpperAscii(int ch) { return ch >= 'a' && ch <= 'z' ? ch - 32 : ch; }

class DigitsTest : public ::testing::Test {
 protected:
  // Which segments show the ink at the probes, at scale 1 or 1/2 of the cell.
  static Word LitMask(TBitmap& bmp, const std::vector<TPoint>& probes, int divisor,
                      TPoint offset = {}) {
    Word mask = 0;
    for (std::size_t k = 0; k < probes.size(); ++k) {
      // Probe coordinates are even, so the division is exact: x = 24 is read at 12 in the
      // half-size picture.
      TColor c = bmp.Canvas()->Pixels(offset.x + probes[k].x / divisor,
                                      offset.y + probes[k].y / divisor);
      // Leftover marker or a blended edge colour fails here instead of passing for an unlit
      // segment.
      EXPECT_TRUE(c == kInk || c == kBack) << "segment " << k << " colour " << c;
      if (c == kInk) mask |= 1u << k;
    }
    return mask;
  }
  static void Fill(TBitmap& bmp, TColor c) {
    bmp.Canvas()->Brush()->SetColor(c);
    bmp.Canvas()->FillRect({0, 0, bmp.Width(), bmp.Height()});
  }
};

// A segment without a probe would leave (-1, -1) in the list, and the other tests would sample
// that as if it were a real point.
TEST_F(DigitsTest, EveryProbeFound) {
  int k = 0;
  for (const auto& p : Probes(Seg7Upright, 80, 100)) EXPECT_GE(p.x, 0) << k++;
  k = 0;
  for (const auto& p : Probes(Seg7Italic, 80, 100)) EXPECT_GE(p.x, 0) << k++;
  k = 0;
  for (const auto& p : Probes(Seg14, 160, 200)) EXPECT_GE(p.x, 0) << k++;
}

TEST_F(DigitsTest, CharacterSetsHoldTheTableMasks) {
  struct Case {
    unsigned char Ch;
    bool Found;
    Word Mask;
  };
  // The lookup takes codes as they are: 'b' has no entry although a cell paints it as 'B'. Bits 0
  // to 6 are the digit's segments, so '8' is 0x07F, and ':' sets bits 8 and 9, 0x300.
  const Case seven[] = {{'8', true, 0x07F}, {'B', true, 0x07C}, {'-', true, 0x040},
                        {':', true, 0x300}, {176, true, 0x063}, {186, true, 0x063},
                        {199, true, 0x036}, {'Y', true, 0x06E}, {'K', false, 0},
                        {'b', false, 0},    {' ', false, 0}};
  for (const Case& c : seven) {
    Word m = 0;
    EXPECT_EQ(FindSeg7Mask(c.Ch, m), c.Found) << int(c.Ch);
    if (c.Found) {
      EXPECT_EQ(m, c.Mask) << int(c.Ch);
    }
  }
  const Case fourteen[] = {{'K', true, 0x2530}, {'M', true, 0x0176}, {'%', true, 0x3BAD},
                           {255, true, 0x7FFF}, {131, true, 0x2A89}, {'W', true, 0x1436},
                           {',', true, 0x1000}, {' ', false, 0},      {'k', false, 0}};
  for (const Case& c : fourteen) {
    Word m = 0;
    EXPECT_EQ(FindSeg14Mask(c.Ch, m), c.Found) << int(c.Ch);
    if (c.Found) {
      EXPECT_EQ(m, c.Mask) << int(c.Ch);
    }
  }
  int count7 = 0, count14 = 0;
  // Counting the hits over the 256 codes notices an entry gained or lost that the samples above do
  // not name.
  for (int ch = 0; ch < 256; ++ch) {
    Word m;
    count7 += FindSeg7Mask(static_cast<unsigned char>(ch), m);
    count14 += FindSeg14Mask(static_cast<unsigned char>(ch), m);
  }
  EXPECT_EQ(count7, 43);
  EXPECT_EQ(count14, 70);
}

TEST_F(DigitsTest, SevenSegmentCellsDrawEveryCharacterAtBothSizes) {
  for (bool italic : {false, true}) {
    const auto probes = Probes(italic ? Seg7Italic : Seg7Upright, 80, 100);
    for (int divisor : {1, 2}) {
      TBitmap bmp(80 / divisor, 100 / divisor);
      TDigit cell;
      cell.Init({0, 0, 80 / divisor, 100 / divisor}, kBack);
      for (int ch = 0; ch < 256; ++ch) {
        // Stays 0 for a character without an entry, which must then paint a cell with no lit
        // segment.
        Word mask = 0;
        // The expected mask needs the capital because the lookup does not convert, while the cell
        // does so itself.
        FindSeg7Mask(static_cast<unsigned char>(UpperAscii(ch)), mask);
        SCOPED_TRACE(::testing::Message() << "char " << ch << " italic " << italic << " /" << divisor);
        // Wipes the previous character, so neither its segments nor an unpainted background can
        // satisfy the probes.
        Fill(bmp, kMarker);
        // Where char is signed, codes from 128 arrive negative; the cell must still find the entry
        // that the unsigned lookup above found.
        cell.Paint(static_cast<char>(ch), 0, bmp.Canvas(), italic, kInk);
        EXPECT_EQ(LitMask(bmp, probes, divisor), mask);
      }
    }
  }
}

TEST_F(DigitsTest, FourteenSegmentCellsDrawEveryCharacterAtBothSizes) {
  const auto probes = Probes(Seg14, 160, 200);
  for (int divisor : {1, 2}) {
    TBitmap bmp(160 / divisor, 200 / divisor);
    TDigit14 cell;
    cell.Init({0, 0, 160 / divisor, 200 / divisor}, kBack);
    for (int ch = 0; ch < 256; ++ch) {
      Word mask = 0;
      FindSeg14Mask(static_cast<unsigned char>(UpperAscii(ch)), mask);
      SCOPED_TRACE(::testing::Message() << "char " << ch << " /" << divisor);
      // The bitmap is not refilled between characters, so each paint must also cover the ink of
      // the one before, or old segments would turn up in the mask.
      cell.Paint(static_cast<char>(ch), 0, bmp.Canvas(), kInk);
      EXPECT_EQ(LitMask(bmp, probes, divisor), mask);
    }
  }
}

// Cells of nearly a megapixel: ten looks overflow the kept pictures' pixel budget, and each
// look painted again after the others must still show its own segments.
TEST_F(DigitsTest, LargeCellsRepaintTheirOwnLookAfterOthersPushedThemOut) {
  // One look takes 800 x 1000 = 800,000 pixels, the ten digits together 8,000,000.
  constexpr int kW = 800, kH = 1000;
  TBitmap bmp(kW, kH);
  TDigit cell;
  cell.Init({0, 0, kW, kH}, kBack);
  auto sample = [&] {
    std::vector<TColor> pixels;
    // A grid with a step of 10 gives 80 x 100 = 8,000 samples, enough to tell the looks apart
    // without comparing whole pictures.
    for (int y = 5; y < kH; y += 10)
      for (int x = 5; x < kW; x += 10) pixels.push_back(bmp.Canvas()->Pixels(x, y));
    return pixels;
  };
  const std::string digits = "0123456789";
  std::vector<std::vector<TColor>> first;
  for (char ch : digits) {
    cell.Paint(ch, 0, bmp.Canvas(), false, kInk);
    first.push_back(sample());
  }
  // If the samples of '1' and '8' were equal, the comparisons below would prove nothing.
  EXPECT_NE(first[1], first[8]);
  // Going backwards starts with the look painted last and ends with the one painted longest ago.
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
    cell.Paint(digits[i], 0, bmp.Canvas(), false, kInk);
    EXPECT_EQ(sample(), first[i]) << "digit " << digits[i];
  }
}

TEST_F(DigitsTest, PointsMergeAndLettersAreUpperCased) {
  const auto probes = Probes(Seg7Upright, 80, 100);
  TBitmap bmp(80, 100);
  TDigit cell;
  cell.Init({0, 0, 80, 100}, kBack);
  struct Case {
    char Ch, Pt;
    Word Mask;
  };
  // The point's bits are added to the character's: '1' with ':' is 0x006 | 0x300 = 0x306, and ';'
  // adds the same two bits to '5'. 'K' has no seven-segment entry, so just its point, 0x100,
  // remains.
  const Case cases[] = {{'8', '.', 0x17F}, {'1', ':', 0x306}, {':', 0, 0x300},
                        {'b', 0, 0x07C},   {'K', '.', 0x100}, {'5', ';', 0x36D}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ch);
    cell.Paint(c.Ch, c.Pt, bmp.Canvas(), false, kInk);
    EXPECT_EQ(LitMask(bmp, probes, 1), c.Mask);
  }
  // Raw painting takes the segment bits directly, here 7 and 9, without a character lookup.
  cell.PaintRaw(0x280, bmp.Canvas(), false, kInk);
  EXPECT_EQ(LitMask(bmp, probes, 1), 0x280);

  const auto probes14 = Probes(Seg14, 160, 200);
  TBitmap bmp14(160, 200);
  TDigit14 cell14;
  cell14.Init({0, 0, 160, 200}, kBack);
  cell14.Paint('1', ',', bmp14.Canvas(), kInk);  // a comma adds segment m, as its table says
  EXPECT_EQ(LitMask(bmp14, probes14, 1), 0x1006);
  cell14.Paint('1', '.', bmp14.Canvas(), kInk);
  // The period sets bit 14, and the comma's bit 12 from the paint before must be gone: 0x0006 |
  // 0x4000.
  EXPECT_EQ(LitMask(bmp14, probes14, 1), 0x4006);
}

// A row of N cells of 40 x 50 pixels side by side.
class RowTest : public DigitsTest {
 protected:
  const std::vector<TPoint> Probes7 = Probes(Seg7Upright, 80, 100);
  // Cells count from 1, so cell 3 is read from x = 80. The probes of an 80 x 100 cell are halved
  // to fit 40 x 50.
  Word Cell(TBitmap& bmp, int i) { return LitMask(bmp, Probes7, 2, {40 * (i - 1), 0}); }
};

TEST_F(RowTest, CellsSplitTheRectangleByIntegerDivision) {
  TBitmap bmp(100, 20);
  Fill(bmp, clWhite);
  TDigDisplay row;
  row.Init({0, 0, 100, 20}, 3, kBack);
  row.PaintCh(' ', 0, 2, bmp.Canvas(), kInk);
  auto at = [&](int x) { return bmp.Canvas()->Pixels(x, 10); };
  // 100 / 3 gives cells 33 pixels wide, so cell 2 covers columns 33 to 65 and its neighbours keep
  // their white.
  EXPECT_EQ(at(32), clWhite);
  EXPECT_EQ(at(33), kBack);
  EXPECT_EQ(at(65), kBack);
  EXPECT_EQ(at(66), clWhite);
}

TEST_F(RowTest, StringsFillCellsFromTheFirstAndMergePoints) {
  TBitmap bmp(200, 50);
  Fill(bmp, kMarker);
  TDigDisplay row;
  row.Init({0, 0, 200, 50}, 5, kBack);
  // The point joins the character before it, so five characters fill four cells: cell 2 holds
  // 0x006 | 0x100 = 0x106.
  row.PaintStr("-1.25", bmp.Canvas(), kInk);
  EXPECT_EQ(Cell(bmp, 1), 0x040);
  EXPECT_EQ(Cell(bmp, 2), 0x106);
  EXPECT_EQ(Cell(bmp, 3), 0x05B);
  EXPECT_EQ(Cell(bmp, 4), 0x06D);
  EXPECT_EQ(bmp.Canvas()->Pixels(180, 25), kMarker);  // the fifth cell keeps its picture
  EXPECT_EQ(row.GetString(), "-1.25");

  // The degree sign is two bytes but takes one cell; counted by bytes, 'C' would not land in cell
  // 4.
  row.PaintStr("25°C", bmp.Canvas(), kInk);  // UTF-8 degree sign, character 176
  EXPECT_EQ(Cell(bmp, 3), 0x063);
  EXPECT_EQ(Cell(bmp, 4), 0x039);

  row.PaintStr("123456789", bmp.Canvas(), kInk);  // more characters than cells
  EXPECT_EQ(Cell(bmp, 5), 0x06D);
}

TEST_F(RowTest, EmptyTextPaintsBlanksAndTextsKeepTenCharacters) {
  TBitmap bmp(160, 50);
  TDigDisplay row;
  row.Init({0, 0, 160, 50}, 4, kBack);
  row.PaintStr("8888", bmp.Canvas(), kInk);
  row.PaintStr("", bmp.Canvas(), kInk);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Cell(bmp, i), 0) << i;
  // The kept text for an empty string is eight blanks, although this row has four cells.
  EXPECT_EQ(row.GetString(), "        ");
  // The ten-character limit applies to the kept text and does not depend on the number of cells.
  row.PaintStr("123456789012", bmp.Canvas(), kInk);
  EXPECT_EQ(row.GetString(), "1234567890");
  row.PaintStr("ÄÖÜäöüßéèê°", bmp.Canvas(), kInk);
  EXPECT_EQ(row.GetString(), "ÄÖÜäöüßéèê");  // cut by characters, not bytes
}

TEST_F(RowTest, ChangedTextsPaintOnlyTheCellsThatDiffer) {
  TBitmap bmp(200, 50);
  TDigDisplay row;
  row.Init({0, 0, 200, 50}, 5, kBack);
  // The result is the rectangle around the painted cells: four cells of 40 pixels give a right
  // edge of 160, and the unused fifth cell is left out.
  EXPECT_EQ(row.PaintChangedStr("-1.25", bmp.Canvas(), kInk), (TRect{0, 0, 160, 50}))
      << "after Init every cell paints";
  // Overpaints the bitmap behind the row's back. The row compares with what it remembers, not with
  // pixels, so unchanged cells stay lime.
  Fill(bmp, kMarker);
  EXPECT_EQ(row.PaintChangedStr("-1.35", bmp.Canvas(), kInk), (TRect{80, 0, 120, 50}));
  EXPECT_EQ(Cell(bmp, 3), 0x04F);
  EXPECT_EQ(bmp.Canvas()->Pixels(20, 25), kMarker) << "unchanged cells are not painted";
  EXPECT_EQ(row.GetString(), "-1.35");
  EXPECT_EQ(row.PaintChangedStr("-1,35", bmp.Canvas(), kInk), (TRect{40, 0, 80, 50})) << "a new point";
  EXPECT_EQ(row.PaintChangedStr("-1,35", bmp.Canvas(), clRed), (TRect{0, 0, 160, 50})) << "a new colour";
  // Same text and same colour: nothing is painted, and the rectangle is empty.
  EXPECT_TRUE(row.PaintChangedStr("-1,35", bmp.Canvas(), clRed).IsEmpty());
  row.PaintSegs(0x7F, 1, bmp.Canvas(), clRed);
  EXPECT_EQ(row.PaintChangedStr("-1,35", bmp.Canvas(), clRed), (TRect{0, 0, 40, 50}))
      << "raw segments leave the cell's character unknown";
  // Init makes the row forget what its cells show, so the same text paints in full again.
  row.Init({0, 0, 200, 50}, 5, kBack);
  EXPECT_EQ(row.PaintChangedStr("-1,35", bmp.Canvas(), clRed), (TRect{0, 0, 160, 50}));
}

TEST_F(RowTest, PositionsOutsideTheRowPaintNothing) {
  TBitmap bmp(120, 50);
  Fill(bmp, kMarker);
  TDigDisplay row;
  row.Init({0, 0, 120, 50}, 3, kBack);
  // Valid positions run from 1 to 3 here; 0, 4 and -1 must be ignored.
  row.PaintCh('8', '.', 0, bmp.Canvas(), kInk);
  row.PaintCh('8', '.', 4, bmp.Canvas(), kInk);
  row.PaintSegs(0x7F, -1, bmp.Canvas(), kInk);
  for (int x : {0, 60, 119}) EXPECT_EQ(bmp.Canvas()->Pixels(x, 25), kMarker);
  row.PaintSegs(0x200, 3, bmp.Canvas(), kInk);
  EXPECT_EQ(Cell(bmp, 3), 0x200);
}

TEST_F(RowTest, CountIsHeldWithinEightAndInitMayRepeat) {
  TBitmap bmp(480, 50);
  TDigDisplay row;
  row.Init({0, 0, 480, 50}, 12, kBack);
  // The count is clamped from 12 to 8 at the top and from -2 to 0 at the bottom.
  EXPECT_EQ(row.Count(), 8);
  row.Init({0, 0, 480, 50}, -2, kBack);
  EXPECT_EQ(row.Count(), 0);
  row.PaintStr("12", bmp.Canvas(), kInk);  // no cells: nothing to paint
  row.PaintCh('1', 0, 1, bmp.Canvas(), kInk);
  row.Init({0, 0, 80, 50}, 2, kBack);
  row.PaintStr("12", bmp.Canvas(), kInk);
  EXPECT_EQ(Cell(bmp, 2), 0x05B);
}

TEST_F(RowTest, ItalicSwitchUsesTheSlantedSet) {
  // The slanted polygons lie elsewhere, so they need probes of their own.
  const auto italic = Probes(Seg7Italic, 80, 100);
  TBitmap bmp(80, 100);
  TDigDisplay row;
  row.Init({0, 0, 80, 100}, 1, kBack);
  row.Italic = true;
  row.PaintStr("1", bmp.Canvas(), kInk);
  EXPECT_EQ(LitMask(bmp, italic, 1), 0x006);
}

TEST_F(RowTest, FourteenSegmentRow) {
  const auto probes = Probes(Seg14, 160, 200);
  TBitmap bmp(240, 100);
  TDigDisplay14 row;
  row.Init({0, 0, 240, 100}, 3, kBack);
  row.PaintStr("1,K", bmp.Canvas(), kInk);
  EXPECT_EQ(LitMask(bmp, probes, 2, {0, 0}), 0x1006);
  EXPECT_EQ(LitMask(bmp, probes, 2, {80, 0}), 0x2530);
  // Raw segments light the 15 bits of cell 3 but leave the kept text as it was.
  row.PaintSegs(0x7FFF, 3, bmp.Canvas(), kInk);
  EXPECT_EQ(LitMask(bmp, probes, 2, {160, 0}), 0x7FFF);
  EXPECT_EQ(row.GetString(), "1,K");
}

TEST_F(DigitsTest, TextToAnsiCodes) {
  EXPECT_EQ(TextToAnsiCodes("A°µ"), std::string("A\xB0\xB5"));
  // These characters lie above code 255 in Unicode but have single-byte codes in the Windows
  // Western code page.
  EXPECT_EQ(TextToAnsiCodes("ƒ€"), std::string("\x83\x80"));
  EXPECT_EQ(TextToAnsiCodes("\xB0x"), std::string("\xB0x"));  // not UTF-8: the raw code
  // A character without a single-byte code becomes the one code 1, so it still counts as one
  // character.
  EXPECT_EQ(TextToAnsiCodes("中"), std::string("\x01"));
}

}  // namespace
}  // namespace korvan::test
