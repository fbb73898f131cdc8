// Unit KorvMedia, the glyph tables of the character LCD and the dot-matrix display. A glyph is
// a list of row masks, top row first; bit Columns - 1 of a row is the leftmost dot.
#pragma once

#include <cstdint>

namespace korvan {

struct TGlyphTable {
  int Columns = 0;
  int Rows = 0;
  int FirstCode = 0;  // the table holds codes FirstCode .. FirstCode + Count - 1
  int Count = 0;
  const std::uint16_t* Masks = nullptr;  // Count glyphs of Rows masks

  bool Covers(int Code) const { return Code >= FirstCode && Code < FirstCode + Count; }
  // Row RowIndex (from 0) of the glyph of Code; 0 (dark) for a code or row outside the table.
  std::uint16_t Row(int Code, int RowIndex) const {
    if (!Covers(Code) || RowIndex < 0 || RowIndex >= Rows) return 0;
    return Masks[(Code - FirstCode) * Rows + RowIndex];
  }
  bool Dot(int Code, int Column, int RowIndex) const {
    return Column >= 0 && Column < Columns && ((Row(Code, RowIndex) >> (Columns - 1 - Column)) & 1);
  }
};

// Printable ASCII (32 to 126) in four matrix sizes.
const TGlyphTable& GlyphsMat5x7();
const TGlyphTable& GlyphsMat5x8();
const TGlyphTable& GlyphsMat7x9();
const TGlyphTable& GlyphsMat9x12();
// The LCD controller's character set: codes 32 to 223 in 5 x 8 dots (the eighth row dark;
// from 128 on the controller's codes $A0 to $FF), and codes 194 to 223 in their 5 x 10 form.
const TGlyphTable& GlyphsLcd5x8();
const TGlyphTable& GlyphsLcd5x10();
// The PC's code page 437, codes 0 to 255, in 5 x 7 dots.
const TGlyphTable& GlyphsDos5x7();

// Row RowIndex (0 to 9) of code Code in the LCD controller's 5 x 10 cell, user characters
// aside: codes 32 to 193 from the 5 x 8 set (rows 0 to 6), 194 to 223 from the 5 x 10 set;
// codes below 32 and above 223 are dark.
std::uint16_t LcdGeneratorRow(int Code, int RowIndex);

}  // namespace korvan
