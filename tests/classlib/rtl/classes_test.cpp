// TList, TStrings and TStringList.
#include <gtest/gtest.h>

#include "classlib/rtl/classes.h"

namespace korvan {
namespace {

// Runs lists through short sequences of edits and checks contents, return values, errors and
// events after them. The steps of a test build on each other, so an expected value holds only for
// the calls made above it. Joined puts the strings of a list in one line, which lets a single
// comparison cover items and order. It adds no quotes, so a comma inside an item looks like a
// separator.
std::string Joined(const TStrings& s) {
  std::string out;
  for (int i = 0; i < s.Count(); ++i) out += (i ? "," : "") + s.Strings(i);
  return out;
}

TEST(List, EditingAndBounds) {
  int a = 1, b = 2, c = 3;
  TList list;
  EXPECT_EQ(list.Add(&a), 0);
  list.Add(&b);
  list.Insert(0, &c);  // c a b
  EXPECT_EQ(list.IndexOf(&a), 1);
  list.Move(0, 2);  // a b c
  EXPECT_EQ(list.Items(2), &c);
  list.Exchange(0, 1);  // b a c
  EXPECT_EQ(list.First(), &b);
  // Remove returns the index the item had, 1 in b a c, and -1 once it is gone.
  EXPECT_EQ(list.Remove(&a), 1);
  EXPECT_EQ(list.Remove(&a), -1);
  // Subtracting x from y sorts downwards, so c with 3 comes before b with 2.
  list.Sort([](void* x, void* y) { return *static_cast<int*>(y) - *static_cast<int*>(x); });
  EXPECT_EQ(list.First(), &c);
  EXPECT_EQ(list.Last(), &b);
  try {
    list.Items(2);
    ADD_FAILURE();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (2)");
  }
  EXPECT_THROW(list.Delete(-1), EListError);
  // Two items are left, so 2 is the highest position Insert accepts. The failed calls must leave
  // the list alone, or the final count would not be 3.
  EXPECT_THROW(list.Insert(3, &a), EListError);
  list.Insert(2, &a);  // at the end is fine
  EXPECT_EQ(list.Count(), 3);
}

TEST(StringList, UnsortedEditing) {
  TStringList s;
  s.Add("b");
  s.Add("a");
  s.Insert(0, "c");
  EXPECT_EQ(Joined(s), "c,b,a");
  s.Move(0, 2);
  EXPECT_EQ(Joined(s), "b,a,c");
  s.Exchange(0, 2);
  EXPECT_EQ(Joined(s), "c,a,b");
  s.SetStrings(1, "x");
  s.Delete(0);
  EXPECT_EQ(Joined(s), "x,b");
  EXPECT_EQ(s.IndexOf("B"), 1);  // case ignored
  s.SetCaseSensitive(true);
  EXPECT_EQ(s.IndexOf("B"), -1);
  EXPECT_THROW(s.Strings(2), EStringListError);
  EXPECT_THROW(s.Insert(5, "z"), EStringListError);
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TObject one, two;
  TStringList s;
  s.AddObject("two", &two);
  s.AddObject("one", &one);
  // Sorting puts "one" first, and its object has to move from index 1 to 0 with it.
  s.SetSorted(true);
  EXPECT_EQ(s.Objects(0), &one);
  EXPECT_EQ(s.IndexOfObject(&two), 1);
  TStringList copy;
  copy.Assign(s);
  EXPECT_TRUE(copy.Equals(s));
  EXPECT_EQ(copy.Objects(1), &two);
}

TEST(StringList, SortedKeepsOrderAndHandlesDuplicates) {
  struct Case { TDuplicates dup; const char* result; };
  // "banana" equals "Banana" when case is ignored. dupIgnore drops the later spelling; dupAccept
  // puts it in front of the equal entry already there.
  for (auto c : {Case{dupIgnore, "apple,Banana,cherry"}, Case{dupAccept, "apple,banana,Banana,cherry"}}) {
    TStringList s;
    s.SetSorted(true);
    s.SetDuplicates(c.dup);
    for (const char* t : {"cherry", "Banana", "apple", "banana"}) s.Add(t);
    EXPECT_EQ(Joined(s), c.result);
  }
  TStringList s;
  s.SetSorted(true);
  s.SetDuplicates(dupError);
  s.Add("x");
  try {
    s.Add("X");
    ADD_FAILURE();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "String list does not allow duplicates");
  }
  // A sorted list chooses positions itself, so Insert is refused even where the index would fit
  // the order.
  EXPECT_THROW(s.Insert(0, "a"), EStringListError);
  int index = -1;
  s.Add("m");
  EXPECT_TRUE(s.Find("M", index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(s.Find("n", index));
  EXPECT_EQ(index, 1);  // where it would go
  EXPECT_EQ(s.Add("a"), 0);
}

TEST(StringList, SortingAnExistingListAndCaseSensitivity) {
  TStringList s;
  s.SetCommaText("b,C,a,B");
  s.SetSorted(true);
  EXPECT_EQ(Joined(s), "a,b,B,C");  // stable among equals
  // Changing the comparison re-sorts a sorted list at once; capitals now come before small
  // letters.
  s.SetCaseSensitive(true);
  EXPECT_EQ(Joined(s), "B,C,a,b");
  TStringList u;
  u.SetCommaText("10,9,100");
  // The callback gets the list and two indexes, not the strings. Ordering by length gives 9, 10,
  // 100, where sorting as text would give 10, 100, 9.
  u.CustomSort([](TStringList* l, int a, int b) {
    return static_cast<int>(l->Strings(a).size()) - static_cast<int>(l->Strings(b).size());
  });
  EXPECT_EQ(Joined(u), "9,10,100");
}

TEST(StringList, ChangeEventsFireAfterEachChangeAndOnceAfterAnUpdate) {
  TStringList s;
  int changing = 0, changed = 0;
  std::string seenOnChange;
  s.OnChanging = [&](TObject*) { ++changing; };
  s.OnChange = [&](TObject* sender) {
    ++changed;
    EXPECT_EQ(sender, &s);
    seenOnChange = Joined(s);
  };
  s.Add("a");
  s.Add("b");
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(seenOnChange, "a,b");  // after the change, not before

  // Updates nest: the inner EndUpdate stays silent, and the outer one reports both edits as a
  // single change. OnChanging fires only once for the block too.
  s.BeginUpdate();
  s.BeginUpdate();
  s.Add("c");
  s.Delete(0);
  s.EndUpdate();
  EXPECT_EQ(changed, 2);
  s.EndUpdate();
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(changing, 3);

  s.SetText("x\ny\nz\n");  // a whole new text is one change
  EXPECT_EQ(changed, 4);
  s.SetCommaText("p,q");
  EXPECT_EQ(changed, 5);
  s.Clear();
  s.Clear();  // nothing to clear
  EXPECT_EQ(changed, 6);
}

TEST(Strings, TextSplitsOnEveryLineBreak) {
  TStringList s;
  // "\r\n" counts as one break, not as two with an empty line between. Text() then writes "\n"
  // after each line, the last included.
  s.SetText("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(Joined(s), "one,two,three,four");
  EXPECT_EQ(s.Text(), "one\ntwo\nthree\nfour\n");
  s.SetText("a\n\nb\n");
  // The blank line counts as an item, but the final break does not start a fourth.
  EXPECT_EQ(s.Count(), 3);
  s.SetText("");
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.Text(), "");
}

TEST(Strings, CommaTextQuotesWhereNeeded) {
  TStringList s;
  for (const char* t : {"plain", "two words", "a,b", "say \"hi\"", ""}) s.Add(t);
  // The empty last item shows only as the trailing comma.
  EXPECT_EQ(s.CommaText(), "plain,\"two words\",\"a,b\",\"say \"\"hi\"\"\",");
  TStringList back;
  back.SetCommaText(s.CommaText());
  EXPECT_EQ(back.Count(), 5);
  EXPECT_TRUE(back.Equals(s));

  struct Case { const char* text; const char* items; int count; };
  // Outside quotes a space separates like a comma, and spaces around a comma add no items. Text
  // right after a closing quote starts a new item, so "x y"z gives two.
  for (auto c : {Case{"a b,c", "a|b|c", 3}, Case{" a , b ", "a|b", 2}, Case{"a,,b", "a||b", 3},
                 Case{"a,", "a|", 2}, Case{"\"x y\"z,w", "x y|z|w", 3}, Case{"", "", 0},
                 Case{"\"\"", "", 1}}) {
    back.SetCommaText(c.text);
    std::string items;
    for (int i = 0; i < back.Count(); ++i) items += (i ? "|" : "") + back.Strings(i);
    EXPECT_EQ(items, c.items) << c.text;
    // Needed beside the joined text, which is empty both for no items and for one empty item.
    EXPECT_EQ(back.Count(), c.count) << c.text;
  }
  TStringList single;
  single.Add("");
  // A lone empty item must be written as a pair of quotes, since empty text reads back as no
  // items.
  EXPECT_EQ(single.CommaText(), "\"\"");
}

TEST(Strings, DelimitedTextWithOwnDelimiterAndQuote) {
  TStringList s;
  s.SetDelimiter(';');
  s.SetQuoteChar('\'');
  // A doubled quote inside quotes stands for one quote, and a quoted delimiter does not split the
  // item.
  s.SetDelimitedText("a;'b;c';'it''s'");
  EXPECT_EQ(Joined(s), "a,b;c,it's");
  EXPECT_EQ(s.DelimitedText(), "a;'b;c';'it''s'");
}

TEST(Strings, NamesAndValues) {
  TStringList s;
  s.SetText("Port=COM1\nBaud=9600\nnoequals\n");
  EXPECT_EQ(s.Names(0), "Port");
  EXPECT_EQ(s.Names(2), "");
  EXPECT_EQ(s.Values("baud"), "9600");
  EXPECT_EQ(s.Values("missing"), "");
  EXPECT_EQ(s.IndexOfName("PORT"), 0);
  // An existing name has its line replaced in place, an unknown one is appended, and an empty
  // value removes the line.
  s.SetValues("Baud", "19200");
  s.SetValues("Parity", "N");
  EXPECT_EQ(s.Text(), "Port=COM1\nBaud=19200\nnoequals\nParity=N\n");
  s.SetValues("Port", "");
  EXPECT_EQ(s.IndexOfName("Port"), -1);
  EXPECT_EQ(s.Values("x="), "");
}

}  // namespace
}  // namespace korvan
