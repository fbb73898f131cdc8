// The glyph tables: their ranges, that every row fits the cell, the glyphs the displays pin
// down, that no two letters or digits of a table look alike, and a sheet of every table in
// build/artifacts for a person to review.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "classlib/graphics/graphics.h"
#include "displays/korvmedia_glyphs.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {
namespace {

struct Named {
  const char* Name;
  const TGlyphTable& Table;
  int First, Count, Columns, Rows;
};

std::vector<Named> Tables() {
  return {{"mat5x7", GlyphsMat5x7(), 32, 95, 5, 7},     {"mat5x8", GlyphsMat5x8(), 32, 95, 5, 8},
          {"mat7x9", GlyphsMat7x9(), 32, 95, 7, 9},     {"mat9x12", GlyphsMat9x12(), 32, 95, 9, 12},
          {"lcd5x8", GlyphsLcd5x8(), 32, 192, 5, 8},    {"lcd5x10", GlyphsLcd5x10(), 194, 30, 5, 10},
          {"dos5x7", GlyphsDos5x7(), 0, 256, 5, 7}};
}

std::vector<std::uint16_t> Rows(const TGlyphTable& T, int Code) {
  std::vector<std::uint16_t> r;
  for (int i = 0; i < T.Rows; ++i) r.push_back(T.Row(Code, i));
  return r;
}

std::uint16_t Union(const TGlyphTable& T, int Code) {
  std::uint16_t u = 0;
  for (std::uint16_t r : Rows(T, Code)) u |= r;
  return u;
}

TEST(Glyphs, RangesAndRowsFitTheCell) {
  for (const Named& n : Tables()) {
    SCOPED_TRACE(n.Name);
    EXPECT_EQ(n.Table.FirstCode, n.First);
    EXPECT_EQ(n.Table.Count, n.Count);
    EXPECT_EQ(n.Table.Columns, n.Columns);
    EXPECT_EQ(n.Table.Rows, n.Rows);
    for (int c = n.First; c < n.First + n.Count; ++c)
      EXPECT_EQ(Union(n.Table, c) >> n.Columns, 0) << "code " << c;
    // Outside the table, and outside the rows: dark.
    EXPECT_EQ(n.Table.Row(n.First - 1, 0), 0);
    EXPECT_EQ(n.Table.Row(n.First + n.Count, 3), 0);
    EXPECT_EQ(n.Table.Row(n.First + 33, -1), 0);
    EXPECT_EQ(n.Table.Row(n.First + 33, n.Rows), 0);
  }
}

TEST(Glyphs, PrintableCharactersAreDrawnAndLettersAndDigitsDiffer) {
  for (const Named& n : Tables()) {
    if (!n.Table.Covers('A')) continue;
    SCOPED_TRACE(n.Name);
    std::map<std::vector<std::uint16_t>, int> seen;
    for (int c = 33; c <= 126; ++c) {
        EXPECT_NE(Union(n.Table, c), 0) << "code " << c << " is empty";
      const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      if (!alnum) continue;
      auto [it, fresh] = seen.emplace(Rows(n.Table, c), c);
      EXPECT_TRUE(fresh) << static_cast<char>(c) << " looks like " << static_cast<char>(it->second);
    }
    EXPECT_EQ(Union(n.Table, ' '), 0);
  }
}

TEST(Glyphs, TheControllersSet) {
  const TGlyphTable& a = GlyphsLcd5x8();
  const TGlyphTable& b = GlyphsLcd5x10();
  // 'A' in seven rows, the eighth dark; 128 is the blank of $A0, 223 the full block of $FF.
  std::vector<std::uint16_t> letterA = Rows(GlyphsMat5x7(), 'A');
  letterA.push_back(0);
  EXPECT_EQ(Rows(a, 'A'), letterA);
  for (int code = 32; code < 224; ++code) EXPECT_EQ(a.Row(code, 7), 0) << code;
  EXPECT_EQ(Union(a, 128), 0);
  EXPECT_EQ(Rows(a, 223), (std::vector<std::uint16_t>{31, 31, 31, 31, 31, 31, 31, 0}));
  EXPECT_EQ(Rows(b, 223), std::vector<std::uint16_t>(10, 31));
  EXPECT_EQ(Union(b, 222), 0);  // the blank of $FE
  // The yen sign in place of the backslash stands mirror-symmetric; the arrows at $7E and
  // $7F point right and left, each the other's mirror image.
  auto mirror = [](std::uint16_t r) {
    std::uint16_t m = 0;
    for (int i = 0; i < 5; ++i) m |= static_cast<std::uint16_t>(((r >> i) & 1) << (4 - i));
    return m;
  };
  EXPECT_NE(Rows(a, 0x5C), Rows(GlyphsMat5x7(), 0x5C));
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(mirror(a.Row(0x5C, r)), a.Row(0x5C, r)) << r;
    EXPECT_EQ(mirror(a.Row(0x7E, r)), a.Row(0x7F, r)) << r;
  }
  EXPECT_EQ(a.Row(0x7E, 3), 31);
  EXPECT_TRUE(a.Dot(0x7E, 3, 2) && !a.Dot(0x7E, 1, 2));  // the head on the right
  // The 5 x 10 forms reach below the 5 x 8 ones where letters have descenders ('g' at $E7).
  EXPECT_NE(b.Row(0xE7 - 32, 8) | b.Row(0xE7 - 32, 9), 0);
  // The generator's rows: 5 x 8 glyphs in the top seven of ten, then the 5 x 10 set.
  EXPECT_EQ(LcdGeneratorRow('A', 0), a.Row('A', 0));
  EXPECT_EQ(LcdGeneratorRow('A', 7), 0);
  EXPECT_EQ(LcdGeneratorRow(200, 9), b.Row(200, 9));
  EXPECT_EQ(LcdGeneratorRow(10, 3), 0);
  EXPECT_EQ(LcdGeneratorRow(230, 3), 0);
}

TEST(Glyphs, LargeCapitalsAndCodePageSymbols) {
  // A capital of 9 x 11 dots over an empty bottom row.
  const TGlyphTable& big = GlyphsMat9x12();
  EXPECT_EQ(Union(big, 'A'), 0x1FF);
  EXPECT_NE(big.Row('A', 0), 0);
  EXPECT_NE(big.Row('A', 10), 0);
  EXPECT_EQ(big.Row('A', 11), 0);
  // Descenders use the bottom rows of the larger cells.
  EXPECT_NE(GlyphsMat5x8().Row('g', 7), 0);
  EXPECT_NE(GlyphsMat7x9().Row('g', 8), 0);
  EXPECT_NE(big.Row('g', 11), 0);
  // Code page 437: the full block, lines through the middle, shades getting darker.
  const TGlyphTable& dos = GlyphsDos5x7();
  EXPECT_EQ(Rows(dos, 0xDB), std::vector<std::uint16_t>(7, 31));
  EXPECT_EQ(dos.Row(0xC4, 3), 31);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(dos.Row(0xBA, r), 0x0A) << r;  // double vertical
  auto dots = [&](int code) {
    int n = 0;
    for (std::uint16_t r : Rows(dos, code)) n += __builtin_popcount(r);
    return n;
  };
  EXPECT_LT(dots(0xB0), dots(0xB1));
  EXPECT_LT(dots(0xB1), dots(0xB2));
  EXPECT_EQ(Rows(dos, 'A'), Rows(GlyphsMat5x7(), 'A'));
  for (int code = 1; code < 32; ++code) EXPECT_NE(Union(dos, code), 0) << code;
  for (int code = 128; code < 255; ++code) EXPECT_NE(Union(dos, code), 0) << code;
}

// A sheet of a table: sixteen glyphs a row, each dot 3 x 3 pixels.
TEST(Glyphs, SheetsOfEveryTable) {
  for (const Named& n : Tables()) {
    const int dot = 4, cellW = n.Columns * dot + 6, cellH = n.Rows * dot + 6;
    const int rows = (n.Count + 15) / 16;
    TBitmap sheet(16 * cellW + 4, rows * cellH + 4);
    TCanvas* c = sheet.Canvas();
    c->Brush()->SetColor(0x202020);
    c->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
    for (int k = 0; k < n.Count; ++k) {
      const int x0 = 4 + (k % 16) * cellW, y0 = 4 + (k / 16) * cellH;
      c->Brush()->SetColor(0x383838);
      c->FillRect(Rect(x0 - 1, y0 - 1, x0 + n.Columns * dot, y0 + n.Rows * dot));
      for (int r = 0; r < n.Rows; ++r)
        for (int col = 0; col < n.Columns; ++col) {
          c->Brush()->SetColor(n.Table.Dot(n.First + k, col, r) ? TColor(0x40E0FF) : TColor(0x504840));
          c->FillRect(Rect(x0 + col * dot, y0 + r * dot, x0 + col * dot + dot - 1, y0 + r * dot + dot - 1));
        }
    }
    EXPECT_FALSE(korvan::testing::DumpImage(&sheet, n.Name).empty() && std::getenv("KORVAN_ARTIFACTS"));
  }
}

}  // namespace
}  // namespace korvan::test
