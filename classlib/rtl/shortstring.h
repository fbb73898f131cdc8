// Short strings: UTF-8 text of at most N characters, for the captions and unit texts that the
// components keep in fixed-size fields. Assignment cuts longer text at a character boundary.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvan {

// Byte length of the first `maxChars` characters of UTF-8 text; continuation bytes (10xxxxxx)
// belong to the character before them.
inline std::size_t Utf8PrefixBytes(std::string_view s, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == maxChars) return i;
      ++chars;
    }
  }
  return s.size();
}

inline std::size_t Utf8Length(std::string_view s) {
  std::size_t chars = 0;
  for (char c : s) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars;
}

template <std::size_t N>
class TShortString {
 public:
  static constexpr std::size_t MaxLength = N;

  TShortString() = default;
  TShortString(std::string_view s) : FText(s.substr(0, Utf8PrefixBytes(s, N))) {}
  TShortString(const std::string& s) : TShortString(std::string_view(s)) {}
  TShortString(const char* s) : TShortString(std::string_view(s ? s : "")) {}

  operator const std::string&() const { return FText; }
  const std::string& str() const { return FText; }
  const char* c_str() const { return FText.c_str(); }

  int Length() const { return static_cast<int>(Utf8Length(FText)); }  // in characters
  bool IsEmpty() const { return FText.empty(); }

  friend bool operator==(const TShortString& a, const TShortString& b) { return a.FText == b.FText; }
  friend auto operator<=>(const TShortString& a, const TShortString& b) { return a.FText <=> b.FText; }
  friend bool operator==(const TShortString& a, const std::string& b) { return a.FText == b; }
  friend bool operator==(const TShortString& a, const char* b) { return a.FText == b; }
  friend std::string operator+(const TShortString& a, const std::string& b) { return a.FText + b; }
  friend std::string operator+(const std::string& a, const TShortString& b) { return a + b.FText; }

 private:
  std::string FText;
};

}  // namespace korvan
