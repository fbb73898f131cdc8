// The text scroller's search: text line by line with a Boyer-Moore-Horspool skip table, with
// or without letter case, and four masked bytes in an application's hex buffer.

#include <algorithm>
#include <array>
#include <cstring>

#include "displays/txtscroll.h"
#include "displays/txtscroll_p.h"

namespace korvan {

namespace {

// Finds text or masked bytes, starting at the caret or, with soGlobal, at the end the search runs
// from, and selects the hit. Search builds one THorspool from the pattern and hands it the lines
// one at a time, so a match cannot span two lines. When case is ignored, pattern and text go
// through the same upper-case table. SearchHex tests each offset in turn and converts the hit to a
// line and column of the hex view. Both return false and leave the caret and selection as they
// were when nothing matches.
constexpr std::size_t kMaxPattern = 255;

struct TUpperTable {
  std::array<unsigned char, 256> Map{};
  TUpperTable() {
    for (int c = 0; c < 256; ++c) Map[c] = txtscroll_detail::UpperAnsi(static_cast<unsigned char>(c));
  }
};

// The table is built on the first call and shared by all matchers after that.
const TUpperTable& Upper() {
  static const TUpperTable t;
  return t;
}

// A pattern of at most 255 characters with its skip table.
class THorspool {
 public:
  // The pattern is stored already folded when case is ignored, so Run has to fold just the text.
  THorspool(std::string_view Pattern, bool MatchCase) : FFold(!MatchCase) {
    FLen = static_cast<int>(std::min(Pattern.size(), kMaxPattern));
    for (int i = 0; i < FLen; ++i) {
      const auto c = static_cast<unsigned char>(Pattern[i]);
      FPat[i] = FFold ? Upper().Map[c] : c;
    }
    // A character absent from the pattern lets the window jump its whole length, which fits a byte
    // because FLen is at most 255.
    FSkip.fill(static_cast<unsigned char>(FLen));
    // The last character is left out, so no shift is 0 and Run cannot stall. Later places
    // overwrite earlier ones and leave the smallest shift: "abcab" gives a=1, c=2, b=3 and 5 for
    // the rest.
    for (int i = 0; i + 1 < FLen; ++i) FSkip[FPat[i]] = static_cast<unsigned char>(FLen - 1 - i);
  }
  int Length() const { return FLen; }

  // The offset of the first match lying wholly in Text, or -1.
  int Find(const unsigned char* Text, int L) const {
    return FFold ? Run<true>(Text, L) : Run<false>(Text, L);
  }

 private:
  // Fold is a template argument, so the case test is settled before the loop and not repeated for
  // each character.
  template <bool Fold>
  int Run(const unsigned char* T, int L) const {
    const int n = FLen;
    if (n == 0 || L < n) return -1;
    const auto& up = Upper().Map;
    auto at = [&](int i) -> unsigned char { return Fold ? up[T[i]] : T[i]; };
    // One character gains nothing from skipping, since its shifts are all 1; memchr does the exact
    // case.
    if (n == 1) {
      if (!Fold) {
        const void* p = std::memchr(T, FPat[0], static_cast<std::size_t>(L));
        return p ? static_cast<int>(static_cast<const unsigned char*>(p) - T) : -1;
      }
      for (int i = 0; i < L; ++i)
        if (at(i) == FPat[0]) return i;
      return -1;
    }
    const unsigned char last = FPat[n - 1];
    // pos is the text index under the pattern's last character, so the window starts at pos - n +
    // 1. The comparison runs backwards from there.
    for (int pos = n - 1; pos < L;) {
      const unsigned char c = at(pos);
      if (c == last) {
        int k = 1;
        while (k < n && at(pos - k) == FPat[n - 1 - k]) ++k;
        if (k == n) return pos - n + 1;
      }
      // c is already folded here, matching the characters FSkip was indexed with.
      pos += FSkip[c];
    }
    return -1;
  }

  bool FFold;
  int FLen = 0;
  std::array<unsigned char, kMaxPattern> FPat{};
  std::array<unsigned char, 256> FSkip{};
};

}  // namespace

bool TTextScroller::Search(const std::string& Text, TSearchOptionSet Options) {
  if (Text.empty() || FLineCount <= 0 || !FList) return false;
  const bool backward = Options.Contains(soBackward);
  // Longer patterns are cut to the 255 characters the matcher holds.
  const THorspool pat(Text, Options.Contains(soMatchCase));
  // The cut length, not Text.size(), also sets the end of the selection below.
  const int n = pat.Length();
  int line = FCaret.Line, col = FCaret.Column;
  if (Options.Contains(soGlobal)) {
    line = backward ? FLineCount - 1 : 0;
    col = backward ? std::max(0, GetLineLength(line)) : 0;
  }
  // No path returns between this call and its counterpart, so the old cursor comes back whether or
  // not there is a hit.
  tsShowWaitCursor(true);
  bool found = false;
  int hitLine = 0, hitCol = 0;
  if (!backward) {
    for (; line < FLineCount; ++line, col = 0) {
      const TStringNode* node = FList->Nth(line);
      if (node == nullptr) break;
      const std::string_view t = FList->Text(*node);
      // The caret may stand beyond the end of its line; clamping makes that an empty rest, which
      // the length test skips.
      const int from = std::clamp(col, 0, static_cast<int>(t.size()));
      const int rest = static_cast<int>(t.size()) - from;
      if (rest < n) continue;
      const int k = pat.Find(reinterpret_cast<const unsigned char*>(t.data()) + from, rest);
      if (k >= 0) {
        found = true;
        hitLine = line;
        hitCol = from + k;
        break;
      }
    }
  } else {
    // The caret's column limits just the first line; the lines above it are searched in full.
    for (bool first = true; line >= 0; --line, first = false) {
      const TStringNode* node = FList->Nth(line);
      if (node == nullptr) break;
      const std::string_view t = FList->Text(*node);
      const int upto = first ? std::clamp(col, 0, static_cast<int>(t.size())) : static_cast<int>(t.size());
      if (upto < n) continue;
      const auto* data = reinterpret_cast<const unsigned char*>(t.data());
      // The last hit that ends at or before the column; hits may overlap.
      int last = -1;
      // The matcher runs forwards only, so hits are stepped through one character apart. "aa" in
      // "aaaa" with the caret at 3 hits at 0 and 1, and 1 is kept.
      for (int pos = 0; upto - pos >= n;) {
        const int k = pat.Find(data + pos, upto - pos);
        if (k < 0) break;
        last = pos + k;
        pos = last + 1;
      }
      if (last >= 0) {
        found = true;
        hitLine = line;
        hitCol = last;
        break;
      }
    }
  }
  tsShowWaitCursor(false);
  if (found) SetSelection(hitLine, hitCol, hitLine, hitCol + n, !backward);
  return found;
}

bool TTextScroller::SearchHex(std::uint8_t B1, std::uint8_t M1, std::uint8_t B2, std::uint8_t M2, std::uint8_t B3,
                              std::uint8_t M3, std::uint8_t B4, std::uint8_t M4, TSearchOptionSet Options) {
  if (!FExternHex || FDataLength <= 0 || HexData() == nullptr) return false;
  const bool backward = Options.Contains(soBackward);
  // The length is held to the buffer's capacity, so a larger FDataLength cannot lead to reads past
  // it.
  const std::int64_t len = std::min<std::int64_t>(FDataLength, static_cast<std::int64_t>(HexCapacity()));
  std::int64_t start;
  if (Options.Contains(soGlobal)) {
    start = backward ? len - 1 : 0;
  } else {
    const int caret = GetCaretPositionHex();
    if (caret < 0) return false;
    // A backward search starts one byte before the caret; with the caret on byte 0 that gives -1
    // and the search ends below.
    start = backward ? caret - 1 : caret;
  }
  if (start < 0 || start >= len) return false;
  const std::uint8_t* d = HexData();
  const std::uint8_t val[4] = {B1, B2, B3, B4}, mask[4] = {M1, M2, M3, M4};
  auto matches = [&](std::int64_t p) {
    for (int k = 0; k < 4; ++k) {
      // Bytes past the end count as 0, so a pattern can match close to the end if its remaining
      // bytes are masked out or zero.
      const std::uint8_t b = p + k < len ? d[p + k] : 0;
      // Only the data is masked. A value with a bit outside its mask can therefore never match.
      if ((b & mask[k]) != val[k]) return false;
    }
    return true;
  };
  std::int64_t hit = -1;
  if (backward) {
    for (std::int64_t p = start; p >= 0 && hit < 0; --p)
      if (matches(p)) hit = p;
  } else {
    for (std::int64_t p = start; p < len && hit < 0; ++p)
      if (matches(p)) hit = p;
  }
  if (hit < 0) return false;
  const int line = static_cast<int>(hit / 16);
  const int k = static_cast<int>(hit % 16) * 2;
  const int div = FHexSize == hsByte ? 2 : FHexSize == hsWord ? 4 : 8;
  const int column = 7 + k + k / div;
  // The old ends are saved because both the old and the new selection's lines must be redrawn.
  const TtsTextPos oldStart = FSelStart, oldEnd = FSelEnd;
  tsMoveCaretTo(line, backward ? column : column + 2, false);
  FCaret.Column = backward ? column : column + 2;
  FSelStart = {line, column};
  FSelEnd = {line, column + 2};
  // The anchor is the end away from the caret: the caret sits before the byte after a backward
  // search and behind it after a forward one.
  FSelAnchor = backward ? FSelEnd : FSelStart;
  tsRefreshLines(oldStart, oldEnd);
  tsRefreshLines(FSelStart, FSelEnd);
  tsPositionCaret();
  return true;
}

}  // namespace korvan
