// The text scroller's search: forward and backward, with and without letter case, from the
// caret or the whole text, hits at line starts and ends and never across lines; and the
// masked byte search in an application's hex buffer.

#include "tests/displays/txtscroll_fixture.h"

namespace korvan::test {
namespace {

class ScrollerSearchTest : public ScrollerTest {
 protected:
  TTextScroller* MakeLines(const std::vector<std::string>& Lines) {
    auto* t = Make(400, 240, bsNone, ssNone);
    for (const std::string& l : Lines) t->AppendString(l);
    return t;
  }
};

TEST_F(ScrollerSearchTest, FindsAndSelectsOnATableOfTexts) {
  struct Case {
    const char* Name;
    std::vector<std::string> Lines;
    int Line, Col;
    std::string Pattern;
    TSearchOptionSet Options;
    bool Found;
    const char* Sel;
    int CaretCol;
  };
  const Case cases[] = {
      {"forward from the caret", {"xxabyyab"}, 0, 0, "ab", {}, true, "0,2-0,4", 4},
      {"forward behind a hit", {"xxabyyab"}, 0, 4, "ab", {}, true, "0,6-0,8", 8},
      {"backward from the end", {"xxabyyab"}, 0, 8, "ab", {soBackward}, true, "0,6-0,8", 6},
      {"backward before a hit", {"xxabyyab"}, 0, 6, "ab", {soBackward}, true, "0,2-0,4", 2},
      {"backward takes the last overlapping hit", {"aaaa"}, 0, 4, "aa", {soBackward}, true, "0,2-0,4", 2},
      {"at a line start", {"nothing", "abc here"}, 0, 3, "abc", {}, true, "1,0-1,3", 3},
      {"at a line end", {"nothing", "here abc"}, 0, 3, "abc", {}, true, "1,5-1,8", 8},
      {"backward into the line above", {"abc end", "xx"}, 1, 2, "end", {soBackward}, true, "0,4-0,7", 4},
      {"not across lines", {"xxa", "bxx"}, 0, 0, "ab", {}, false, "none", 0},
      {"case ignored", {"an Ab here"}, 0, 0, "aB", {}, true, "0,3-0,5", 5},
      {"case ignored in code page 1252", {"gr\xe4" "ber"}, 0, 0, "GR\xc4" "B", {}, true, "0,0-0,4", 4},
      {"case kept", {"an Ab here AB"}, 0, 0, "AB", {soMatchCase}, true, "0,11-0,13", 13},
      {"one character", {"xyz"}, 0, 0, "z", {soMatchCase}, true, "0,2-0,3", 3},
      {"global starts at the start", {"ab", "ab"}, 1, 2, "ab", {soGlobal}, true, "0,0-0,2", 2},
      {"global backward starts at the end", {"ab", "ab"}, 0, 0, "ab", {soGlobal, soBackward}, true, "1,0-1,2", 0},
      {"longer than every line", {"ab", "cd"}, 0, 0, "abcd", {soGlobal}, false, "none", 0},
      {"empty pattern", {"ab"}, 0, 0, "", {}, false, "none", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* t = MakeLines(c.Lines);
    t->SetCaretPosition(c.Line, c.Col);
    EXPECT_EQ(t->Search(c.Pattern, c.Options), c.Found);
    EXPECT_EQ(Selection(t), c.Sel);
    if (c.Found) EXPECT_EQ(Caret(t).Column, c.CaretCol);
    delete t;
  }
}

TEST_F(ScrollerSearchTest, RepeatedSearchesWalkThroughTheHitsAndStopAtTheEnd) {
  auto* t = MakeLines({"one two", "", "two three two", "four"});
  std::vector<std::string> hits;
  while (t->Search("two", {})) hits.push_back(Selection(t));
  EXPECT_EQ(hits, (std::vector<std::string>{"0,4-0,7", "2,0-2,3", "2,10-2,13"}));
  EXPECT_EQ(Selection(t), "2,10-2,13");  // kept when nothing more is found
  hits.clear();
  while (t->Search("TWO", {soBackward})) hits.push_back(Selection(t));
  // The caret stands behind the last hit, so the first backward search finds it again.
  EXPECT_EQ(hits, (std::vector<std::string>{"2,10-2,13", "2,0-2,3", "0,4-0,7"}));
}

TEST_F(ScrollerSearchTest, APatternLongerThanTheMatcherHoldsIsCut) {
  const std::string longLine = std::string(300, 'q') + "end";
  auto* t = MakeLines({longLine});
  EXPECT_TRUE(t->Search(std::string(400, 'q'), {}));
  EXPECT_EQ(Selection(t), "0,0-0,255");
}

TEST_F(ScrollerSearchTest, MaskedBytesAreFoundOnlyInAnApplicationsBuffer) {
  auto* t = Make(400, 240, bsNone, ssNone);
  std::vector<std::uint8_t> data(40, 0x11);
  data[5] = 0x41;
  data[6] = 0x42;
  data[20] = 0x4F;
  data[39] = 0x41;
  t->ExternHexBuf(data.data(), static_cast<int>(data.size()));
  struct Case {
    const char* Name;
    std::uint8_t B[4], M[4];
    TSearchOptionSet Options;
    bool Found;
    const char* Sel;
  };
  const Case cases[] = {
      {"first byte", {0x41, 0, 0, 0}, {0xFF, 0, 0, 0}, {soGlobal}, true, "0,22-0,24"},
      {"two bytes", {0x41, 0x42, 0, 0}, {0xFF, 0xFF, 0, 0}, {soGlobal}, true, "0,22-0,24"},
      {"high nibbles", {0x40, 0x10, 0, 0}, {0xF0, 0xF0, 0, 0}, {soGlobal}, true, "0,25-0,27"},
      {"last byte, the rest counts as 0", {0x41, 0, 0, 0}, {0xFF, 0xFF, 0, 0}, {soGlobal}, true, "2,28-2,30"},
      {"backward from the end", {0x41, 0, 0, 0}, {0xFF, 0, 0, 0}, {soGlobal, soBackward}, true, "2,28-2,30"},
      {"a value outside its mask", {0x41, 0, 0, 0}, {0x0F, 0, 0, 0}, {soGlobal}, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    t->ResetHighlight();
    EXPECT_EQ(t->SearchHex(c.B[0], c.M[0], c.B[1], c.M[1], c.B[2], c.M[2], c.B[3], c.M[3], c.Options), c.Found);
    EXPECT_EQ(Selection(t), c.Sel);
  }
  // From the caret: forward finds the next, backward the one before.
  ASSERT_TRUE(t->SearchHex(0x41, 0xFF, 0, 0, 0, 0, 0, 0, {soGlobal}));
  EXPECT_EQ(t->GetCaretPositionHex(), 6);
  EXPECT_TRUE(t->SearchHex(0x41, 0xFF, 0, 0, 0, 0, 0, 0, {}));
  EXPECT_EQ(Selection(t), "2,28-2,30");
  // The caret stands behind the hit, so backward finds it again, now with the caret before it.
  EXPECT_TRUE(t->SearchHex(0x41, 0xFF, 0, 0, 0, 0, 0, 0, {soBackward}));
  EXPECT_EQ(Caret(t), (TtsTextPos{2, 28}));
  EXPECT_TRUE(t->SearchHex(0x41, 0xFF, 0, 0, 0, 0, 0, 0, {soBackward}));
  EXPECT_EQ(Selection(t), "0,22-0,24");
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 22}));
  EXPECT_FALSE(t->SearchHex(0x41, 0xFF, 0, 0, 0, 0, 0, 0, {soBackward}));
  // Word grouping puts the byte's digits further right.
  t->SetHexSize(hsWord);
  ASSERT_TRUE(t->SearchHex(0x4F, 0xFF, 0, 0, 0, 0, 0, 0, {soGlobal}));
  EXPECT_EQ(Selection(t), "1,17-1,19");

  // A file shown in hex mode is the scroller's own buffer: no byte search there.
  t->ExternHexBuf(nullptr, 0);
  EXPECT_FALSE(t->SearchHex(0x41, 0xFF, 0, 0, 0, 0, 0, 0, {soGlobal}));
}

}  // namespace
}  // namespace korvan::test
