/*
 * Builds glyph mask tables from a base table and patches, and joins the two LCD character sets
 * into one 5 x 10 generator.
 */
#include "displays/korvmedia_glyphs_p.h"

namespace korvan {

std::vector<std::uint16_t> BuildGlyphs(int First, int Count, int Rows, const TGlyphTable* Base,
                                       std::span<const TGlyphPatch> Patches) {
  std::vector<std::uint16_t> masks(static_cast<std::size_t>(Count * Rows), 0);
  for (int i = 0; i < Count; ++i)
    for (int r = 0; r < Rows; ++r)
      masks[static_cast<std::size_t>(i * Rows + r)] = Base ? Base->Row(First + i, r) : 0;
  // Patches come after the base rows, so they replace them, and the later of two patches for one
  // code wins.
  for (const TGlyphPatch& p : Patches) {
    if (p.Code < First || p.Code >= First + Count) continue;
    for (int r = 0; r < Rows && r < static_cast<int>(p.Rows.size()); ++r)
      masks[static_cast<std::size_t>((p.Code - First) * Rows + r)] = p.Rows[static_cast<std::size_t>(r)];
  }
  return masks;
}

std::uint16_t LcdGeneratorRow(int Code, int RowIndex) {
  if (Code >= 32 && Code <= 193) return RowIndex < 7 ? GlyphsLcd5x8().Row(Code, RowIndex) : 0;
  // Codes in neither set also come here, and Row returns 0 for them.
  return GlyphsLcd5x10().Row(Code, RowIndex);
}

}  // namespace korvan
