// Inside view of the segment displays: the text rules shared by the value writers and painting.
#pragma once

#include <cstddef>
#include <string>

namespace korvan::disp7s_detail {

// Length of a UTF-8 text in characters.
int TextLength(const std::string& S);
// Byte offset and length of the character at the 1-based Pos; false beyond the text.
bool CharSpan(const std::string& S, int Pos, std::size_t& Offset, std::size_t& Bytes);
// The text of ValueInt: right-aligned in Size digits, or the overflow text.
std::string IntText(int Value, int Size);
// The text of ValueFloat for Size digits (a "." rides on the digit before it).
std::string FloatText(double Value, int Size);

}  // namespace korvan::disp7s_detail
