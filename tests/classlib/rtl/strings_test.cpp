// String routines, short strings and the named-resource registry.
#include <gtest/gtest.h>

#include "classlib/rtl/resources.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {
namespace {

// Checks the string routines, the fixed-capacity short string and the resource registry by
// comparing results with literal values. The string routines use one-based positions and treat
// text as UTF-8 bytes, while the short string measures its capacity in characters. The registry is
// shared by the whole process, so its test uses names of its own and counts only those.
TEST(Strings, TrimRemovesBlanksAndControlCharacters) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("\xC3\xA4 "), "\xC3\xA4");  // UTF-8 bytes are no blanks
}

TEST(Strings, CaseConversionAndComparison) {
  EXPECT_EQ(UpperCase("abc\xC3\xA4z"), "ABC\xC3\xA4Z");  // ASCII only
  EXPECT_EQ(AnsiUpperCase("abc\xC3\xA4"), "ABC\xC3\x84");
  EXPECT_EQ(LowerCase("ABC"), "abc");
  EXPECT_EQ(AnsiLowerCase("\xC3\x84"), "\xC3\xA4");
  EXPECT_EQ(UpCase('q'), 'Q');
  EXPECT_EQ(UpCase('1'), '1');
  // The results are compared with exactly -1, 0 and 1, not just by sign.
  EXPECT_EQ(CompareText("abc", "ABD"), -1);
  EXPECT_EQ(CompareText("abc", "ABC"), 0);
  EXPECT_EQ(CompareText("abcd", "ABC"), 1);
  EXPECT_EQ(CompareStr("abc", "ABC"), 1);
  EXPECT_TRUE(SameText("Volt", "VOLT"));
  EXPECT_TRUE(AnsiSameText("\xC3\xA4", "\xC3\x84"));
  EXPECT_FALSE(SameText("a", "ab"));
}

TEST(Strings, OneBasedPositionsClampAtTheEnds) {
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("x", "hello"), 0);
  EXPECT_EQ(Pos("", "hello"), 0);
  struct Case { int index, count; const char* text; };
  // An index below 1 counts as 1 without shortening the count: index 0 with count 2 gives "he",
  // not "h". A negative count gives an empty string.
  for (auto c : {Case{1, 2, "he"}, Case{4, 10, "lo"}, Case{0, 2, "he"}, Case{6, 1, ""},
                 Case{-3, 100, "hello"}, Case{2, -1, ""}, Case{2, 0, ""}})
    EXPECT_EQ(Copy("hello", c.index, c.count), c.text) << c.index << "," << c.count;

  std::string s = "hello";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "hlo");
  Delete(s, 3, 100);
  EXPECT_EQ(s, "hl");
  // Delete does not clamp its index as Copy does: 0, and 5 in a string of two characters, both
  // leave s alone.
  Delete(s, 0, 1);
  Delete(s, 5, 1);
  EXPECT_EQ(s, "hl");
  Insert("XY", s, 2);
  EXPECT_EQ(s, "hXYl");
  // Insert clamps at both ends, so -5 puts the text in front and 99 appends it.
  Insert("<", s, -5);
  Insert(">", s, 99);
  EXPECT_EQ(s, "<hXYl>");
  EXPECT_EQ(StringOfChar('*', 3), "***");
  EXPECT_EQ(StringOfChar('*', -1), "");
}

TEST(Strings, StringReplaceFlags) {
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", 0), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", rfReplaceAll), "a+b+c");
  EXPECT_EQ(StringReplace("Volt volt", "VOLT", "V", rfReplaceAll), "Volt volt");
  EXPECT_EQ(StringReplace("Volt volt", "VOLT", "V", rfReplaceAll | rfIgnoreCase), "V V");
  EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");  // no re-scan of output
  EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
}

TEST(ShortString, TruncatesByCharactersNeverInsideACodePoint) {
  // "Grüße, Köln" has 11 characters and 14 bytes.
  TShortString<10> s = std::string("Gr\xC3\xBC\xC3\x9F" "e, K\xC3\xB6ln");
  EXPECT_EQ(s.Length(), 10);
  // The literal is split before the "e" because a hex escape takes in every hex digit that
  // follows.
  EXPECT_EQ(s.str(), "Gr\xC3\xBC\xC3\x9F" "e, K\xC3\xB6l");
  TShortString<4> euro = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";  // five euro signs
  EXPECT_EQ(euro.Length(), 4);
  // Four characters of three bytes each: the byte size may exceed the capacity given as template
  // argument.
  EXPECT_EQ(euro.str().size(), 12u);
  TShortString<4> exact = "zvor";
  EXPECT_EQ(exact, "zvor");
  EXPECT_TRUE(TShortString<4>().IsEmpty());
}

TEST(ShortString, ConvertsAndCompares) {
  TShortString<10> a = "Volt";
  std::string text = a;
  EXPECT_EQ(text, "Volt");
  EXPECT_EQ(a + "s", "Volts");
  EXPECT_TRUE(a == std::string("Volt"));
  EXPECT_TRUE(TShortString<10>("Amp") < a);
  EXPECT_NE(a, TShortString<10>("volt"));
  EXPECT_EQ(Format("[%s]", {a}), "[Volt]");
  a = std::string("a much longer caption");
  EXPECT_EQ(a, "a much lon");
}

TEST(Resources, FoundWithoutRegardToCase) {
  // The registry hands back the registered address instead of a copy, as the pointer comparisons
  // show, so the arrays are static to outlive this test.
  static const unsigned char kFirst[] = {1, 2, 3};
  static const unsigned char kSecond[] = {9};
  RegisterResource("TestBitmap_A", kFirst, sizeof kFirst);
  const TResourceData* r = FindResource("TESTBITMAP_a");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Data, kFirst);
  EXPECT_EQ(r->Size, 3u);
  // The same name in another case replaces the entry; the count at the end confirms that no second
  // one was added.
  RegisterResource("testbitmap_a", kSecond, sizeof kSecond);
  EXPECT_EQ(FindResource("TestBitmap_A")->Data, kSecond);
  EXPECT_EQ(FindResource("no such resource"), nullptr);
  int matches = 0;
  for (const auto& n : ResourceNames()) matches += SameText(n, "testbitmap_a");
  EXPECT_EQ(matches, 1);
}

}  // namespace
}  // namespace korvan
