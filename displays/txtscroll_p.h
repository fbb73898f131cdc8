// Helpers the text scroller's files share: the 8-bit text model and the word characters.
#pragma once

#include <string>
#include <string_view>

namespace korvan::txtscroll_detail {

// The window timer that keeps a held mouse button moving the caret.
constexpr unsigned kDragTimer = 1;

// Word characters: $, the digits, the ASCII letters and _.
inline bool IsWordChar(char C) {
  return C == '$' || C == '_' || (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// Upper case of a code page 1252 character.
inline unsigned char UpperAnsi(unsigned char C) {
  if (C >= 'a' && C <= 'z') return static_cast<unsigned char>(C - 32);
  if (C >= 0xE0 && C <= 0xFE && C != 0xF7) return static_cast<unsigned char>(C - 32);
  switch (C) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return C;
  }
}

// Code page 1252 text as UTF-8 for the canvas.
std::string AnsiToUtf8(std::string_view Text);

// The effective column after the first Count characters of Text.
int ExpandedColumn(std::string_view Text, int Count, int Tab);
// The character index of an effective column: a column inside a tab's jump falls on the tab.
int ActualFromEffective(std::string_view Text, int Effective, int Tab);

}  // namespace korvan::txtscroll_detail
