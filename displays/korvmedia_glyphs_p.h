// The glyph tables' common builder: a table that takes most glyphs from another one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "displays/korvmedia_glyphs.h"

namespace korvan {

struct TGlyphPatch {
  int Code;
  std::array<std::uint16_t, 12> Rows;
};

// Count glyphs of Rows rows from code First on: the rows of Base where it has the code (its
// rows beyond Rows cut, missing ones dark), then each patch in place of its code.
std::vector<std::uint16_t> BuildGlyphs(int First, int Count, int Rows, const TGlyphTable* Base,
                                       std::span<const TGlyphPatch> Patches);

}  // namespace korvan
