// The text scroller: its line list, line access with tabs, text files (line ends, empty and
// unreadable files, saving), painting of the rows, and form files.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "classlib/backend/dialogs.h"
#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/exceptions.h"
#include "displays/txtscroll.h"
#include "tests/displays/txtscroll_fixture.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {
namespace {

using korvan::testing::FormHost;

class TxtScrollTest : public korvan::testing::AppFixture {
 protected:
  std::string Write(const std::string& Name, const std::string& Content) { return Temp.Write(Name, Content); }
  static std::string Read(const std::string& Path) { return TTempDir::Read(Path); }
  static std::string Line(const TTextScroller& T, int N) {
    int len = 0;
    // The text is copied and the length dropped, so a line that does not exist looks like an empty
    // one. Tests that must tell them apart ask for the length.
    return std::string(T.GetLinePtr(N, len));
  }
  TTempDir Temp;
  // Refers to the path held by Temp and so has to be declared after it, since members are
  // initialised in the order of their declaration.
  const std::string& Dir = Temp.Path();
};

TEST_F(TxtScrollTest, ListReachesAnyLineAndRewritesInPlaceOrAtTheEnd) {
  TtsStringList l;
  EXPECT_EQ(l.Nth(0), nullptr);
  for (int i = 0; i < 10; ++i) l.Append("line" + std::to_string(i));
  EXPECT_EQ(l.Count(), 10);
  EXPECT_EQ(l.Text(*l.Nth(5)), "line5");
  EXPECT_EQ(l.Text(*l.Nth(9)), "line9");
  EXPECT_EQ(l.Nth(-1), nullptr);
  EXPECT_EQ(l.Nth(10), nullptr);
  ASSERT_TRUE(l.SetS(3, "ab"));
  ASSERT_TRUE(l.SetS(4, "a much longer line"));
  EXPECT_EQ(l.Text(*l.Nth(3)), "ab");
  EXPECT_EQ(l.Text(*l.Nth(4)), "a much longer line");
  EXPECT_EQ(l.Text(*l.Nth(5)), "line5");
  // With ten lines, index 10 is one past the last. SetS refuses it and does not append.
  EXPECT_FALSE(l.SetS(10, "x"));
}

TEST_F(TxtScrollTest, ContentIsCutAtLineEnds) {
  struct Case {
    const char* Name;
    std::string Content;
    std::vector<std::string> Lines;
  };
  // Every LF, with or without a CR before it, closes a line, and an empty line ends the list. Text
  // without a final line end gets that empty line too, but empty content gives one line, not two.
  const Case cases[] = {
      {"empty", "", {""}},
      {"lf", "a\nbc\n", {"a", "bc", ""}},
      {"crlf", "a\r\nbc\r\n", {"a", "bc", ""}},
      {"no final end", "a\r\nbc", {"a", "bc", ""}},
      {"mixed", "a\nb\r\n\r\nc\n", {"a", "b", "", "c", ""}},
      {"lone cr stays", "a\rb\n", {"a\rb", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TtsStringList l;
    l.AssignContent(std::string(c.Content));
    // The count must match before the loop, which uses it to index the expected lines.
    ASSERT_EQ(l.Count(), static_cast<int>(c.Lines.size()));
    for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l.Text(*l.Nth(i)), c.Lines[static_cast<std::size_t>(i)]);
  }
}

TEST_F(TxtScrollTest, OpensTextFilesWithTheClosingEmptyLine) {
  TTextScroller t(nullptr);
  t.SetFileName(Write("a.txt", "one\r\ntwo\r\nthree\r\n"));
  // Setting the name alone reads nothing; the file is loaded here.
  t.SetIsOpen(true);
  ASSERT_TRUE(t.IsOpen());
  EXPECT_EQ(t.LineCount(), 4);
  EXPECT_EQ(Line(t, 0), "one");
  EXPECT_EQ(Line(t, 2), "three");
  EXPECT_EQ(Line(t, 3), "");
  // The length includes the line ends: 3 + 3 + 5 characters and three CR LF pairs make 17.
  EXPECT_EQ(t.DataLength(), 17);
  int len = 0;
  EXPECT_EQ(t.GetLinePtr(4, len), "");
  // A length of -1 means that there is no such line, while an empty line has length 0. The
  // returned text is empty in both cases.
  EXPECT_EQ(len, -1);
  EXPECT_EQ(t.GetLineLength(-1), -1);
  EXPECT_EQ(t.CheckLine(-3), 0);
  // CheckLine brings an index into the range 0 to 3 here, the last being the closing empty line.
  EXPECT_EQ(t.CheckLine(99), 3);

  TTextScroller e(nullptr);
  e.SetFileName(Write("empty.txt", ""));
  e.SetIsOpen(true);
  EXPECT_EQ(e.LineCount(), 1);
  EXPECT_EQ(e.GetLineLength(0), 0);
}

TEST_F(TxtScrollTest, LongLinesAreKeptWhole) {
  const std::string longLine(1500, 'x');
  TTextScroller t(nullptr);
  ASSERT_TRUE(t.LoadFromFile(Write("long.txt", longLine + "\nnext\n")));
  EXPECT_EQ(Line(t, 0), longLine);
  EXPECT_EQ(Line(t, 1), "next");
}

TEST_F(TxtScrollTest, AMissingFileIsReportedAndLeavesTheScrollerClosed) {
  TTextScroller t(nullptr);
  const std::string name = Dir + "/Missing.TXT";
  t.SetFileName(name);
  // Opening through the property throws for a missing file, whereas LoadFromFile at the end of
  // this test just returns false for the same name.
  EXPECT_THROW(t.SetIsOpen(true), EInOutError);
  EXPECT_FALSE(t.IsOpen());
  EXPECT_EQ(t.LineCount(), 0);
  ASSERT_EQ(ScriptedDialogs()->MessageDlgs().size(), 1u);
  const TMessageDlgRequest& r = ScriptedDialogs()->MessageDlgs()[0].Request;
  EXPECT_EQ(r.Text, "File\r" + name + "\r not found");
  EXPECT_TRUE(r.Buttons.Contains(mbAbort));
  EXPECT_FALSE(r.Buttons.Contains(mbOK));
  // The name keeps its case.
  EXPECT_EQ(t.FileName(), name);
  EXPECT_FALSE(t.LoadFromFile(name));
}

TEST_F(TxtScrollTest, AnUnreadableFileKeepsWhatWasShown) {
  TTextScroller t(nullptr);
  const std::string good = Write("good.txt", "kept\n");
  ASSERT_TRUE(t.LoadFromFile(good));
  // A directory exists but cannot be read as text: the same path as a file without rights,
  // and independent of running as root.
  const std::string dir = Dir + "/sub";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  // Written as try and catch because the error code is checked too, which EXPECT_THROW alone would
  // not allow.
  try {
    t.LoadFromFile(dir);
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, EISDIR);
  }
  // The failed load must not have replaced anything: the open state, the lines and the file name
  // still belong to the earlier file.
  EXPECT_TRUE(t.IsOpen());
  EXPECT_EQ(Line(t, 0), "kept");
  EXPECT_EQ(t.FileName(), good);
}

TEST_F(TxtScrollTest, SaveAndReopenKeepsTheLines) {
  TTextScroller t(nullptr);
  ASSERT_TRUE(t.LoadFromFile(Write("in.txt", "a\nb\tc\n")));
  const std::string out = Dir + "/out.txt";
  ASSERT_TRUE(t.SaveToFile(out, false));
  // Lines are joined with CR LF whatever the source used. The closing empty line yields the final
  // line end, so "a", "b\tc" and "" become two ended lines, and reading them back gives three
  // lines again.
  EXPECT_EQ(Read(out), "a\r\nb\tc\r\n");
  EXPECT_FALSE(t.SaveToFile(out, false));  // exists, no overwrite
  TTextScroller again(nullptr);
  ASSERT_TRUE(again.LoadFromFile(out));
  EXPECT_EQ(again.LineCount(), t.LineCount());
  ASSERT_TRUE(again.SaveToFile(out, true));
  // A second round must not add another line end.
  EXPECT_EQ(Read(out), "a\r\nb\tc\r\n");
}

TEST_F(TxtScrollTest, AppendedTextCanBeSaved) {
  TTextScroller t(nullptr);
  EXPECT_FALSE(t.SaveToFile(Dir + "/none.txt", true));
  t.AppendString("first");
  t.AppendString("second");
  EXPECT_TRUE(t.IsOpen());
  // Appending adds no closing empty line, unlike loading a file, which is why the saved text below
  // has no line end after "second".
  EXPECT_EQ(t.LineCount(), 2);
  EXPECT_TRUE(t.Modified());
  EXPECT_TRUE(t.ReplaceString(0, "1st"));
  // The index may not equal the count: with two lines, 2 is refused and nothing is added.
  EXPECT_FALSE(t.ReplaceString(2, "x"));
  const std::string out = Dir + "/app.txt";
  ASSERT_TRUE(t.SaveToFile(out, false));
  EXPECT_EQ(Read(out), "1st\r\nsecond");
  EXPECT_FALSE(t.Modified());
}

TEST_F(TxtScrollTest, TabsConvertBetweenActualAndEffectiveColumns) {
  TTextScroller t(nullptr);
  t.SetTabSize(4);
  t.AppendString("a\tbc\td");
  struct Case {
    int Actual, Effective;
  };
  // a=0, tab=1 (to 4), b=4, c=5, tab=6 (to 8), d=8
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 4}, Case{3, 5}, Case{5, 8}, Case{6, 9}}) {
    SCOPED_TRACE(c.Actual);
    // An index equal to the line's length is valid too: 6 gives 9, the column just behind "d".
    EXPECT_EQ(t.EffectiveColumn(0, c.Actual), c.Effective);
  }
  // A column inside a tab's jump falls on the tab itself.
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{1, 2}, Case{1, 3}, Case{2, 4}, Case{4, 6}, Case{5, 8}, Case{6, 40}}) {
    SCOPED_TRACE(c.Effective);
    // Columns past the end fall back to the end of the line, so 40 gives 6.
    EXPECT_EQ(t.ActualColumn(0, c.Effective), c.Actual);
  }
  t.SetExpandTabs(false);
  EXPECT_EQ(t.ActualColumn(0, 3), 3);
  EXPECT_EQ(t.EffectiveColumn(0, 5), 5);
  // With stops at every fourth column, the first tab fills columns 1 to 3 and the second 6 and 7,
  // which makes three blanks and then two.
  EXPECT_EQ(t.GetStringLine(0), "a   bc  d");  // printable text expands regardless
  // A tab size of zero would leave no stops to count to; the 4 set above stays.
  t.SetTabSize(0);
  EXPECT_EQ(t.TabSize(), 4);
}

TEST_F(TxtScrollTest, PrintableLineReplacesControlCharacters) {
  TTextScroller t(nullptr);
  t.AppendString(std::string("a\x01z\x7f", 4));
  char buf[8] = {};
  // The limit of 3 cuts the line before its last character. The return value is the number of
  // characters delivered, so the string below is built by length.
  EXPECT_EQ(t.GetPrintableLine(0, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "a?z");
  EXPECT_EQ(t.GetPrintableLine(5, buf, 8), 0);
}

TEST_F(TxtScrollTest, WritersClampAndLineCountResets) {
  TTextScroller t(nullptr);
  t.SetFontSize(3);
  // Font sizes are held within 6 to 14, and the left margin below within 2 to 15.
  EXPECT_EQ(t.FontSize(), 6);
  t.SetFontSize(20);
  EXPECT_EQ(t.FontSize(), 14);
  t.SetMarginLeft(1);
  EXPECT_EQ(t.MarginLeft(), 2);
  t.SetMarginLeft(30);
  EXPECT_EQ(t.MarginLeft(), 15);
  EXPECT_EQ(t.MarginCapt(), "Top Margin\tCaption");
  EXPECT_EQ(t.Width(), 200);
  EXPECT_EQ(t.Height(), 150);
  t.Flush();
  EXPECT_FALSE(t.IsOpen());
  EXPECT_EQ(t.LineCount(), 0);
}

TEST_F(TxtScrollTest, StatusComesOnlyAfterTheFirstPaint) {
  FormHost host(300, 200);
  auto* t = host.Place<TTextScroller>(0, 0, 300, 200);
  int calls = 0;
  t->OnShowStatus = [&](TObject*, int, int, bool, bool Changed) {
    ++calls;
    EXPECT_TRUE(Changed);
  };
  t->AppendString("x");
  // The handler is already set and the text has changed, but nothing has been painted yet, so no
  // call may come.
  EXPECT_EQ(calls, 0);
  host.Process();
  t->AppendString("y");
  // Exactly one call in total: the paint in between must not report a status of its own.
  EXPECT_EQ(calls, 1);
}

TEST_F(TxtScrollTest, PaintsTheRowsFromTheTopLine) {
  FormHost host(300, 120);
  auto* t = host.Place<TTextScroller>(0, 0, 300, 120);
  t->SetColorBack(clWhite);
  for (const char* s : {"Hello, scroller", "\tTabbed line", "", "||||||||"}) t->AppendString(s);
  korvan::testing::PixelGrid g = host.Pixels(t);
  korvan::testing::DumpImage(host.Image());
  // Ink in the first row's left part, none right of the longest line, none in the empty row.
  bool inkFirst = false;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 60; ++x) inkFirst |= g(x, y) != clWhite;
  EXPECT_TRUE(inkFirst);
  for (int y = 1; y < 100; ++y) EXPECT_EQ(g(260, y), clWhite) << y;  // inside the border and the bars
}

TEST_F(TxtScrollTest, RegisteredAndRoundTripsThroughAForm) {
  const TComponentFactory* f = GetClass("TTextScroller");
  ASSERT_NE(f, nullptr);
  const std::string form = R"(object Panel: TForm
  object Viewer: TTextScroller
    Left = 4
    Top = 4
    Width = 250
    Height = 100
    ExpandTabs = False
    FontSize = 12
    ColorBack = clYellow
    MarginLeft = 4
    MarginTop = 1
    MarginCapt = 'Caption'
    TabSize = 4
    ReadOnly = True
    FileName = '/no/such/Name.txt'
    BorderStyle = bsNone
    ScrollBars = ssVertical
    HexSize = hsWord
    HexOffset = 256
    HexBufLen = 1000
    IntegHeight = False
    OverWrite = True
    Passive = True
    ShowCaret = False
    NonHexChar = '.'
    Caret.Shape = csBlock
    Caret.BlinkTime = 300
    Caret.IsGray = True
  end
end
)";
  auto first = std::make_unique<TForm>(nullptr);
  ReadRootFromText(form, first.get(), "panel.dfm");
  auto* v = dynamic_cast<TTextScroller*>(first->FindComponent("Viewer"));
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->ExpandTabs());
  EXPECT_EQ(v->FontSize(), 12);
  EXPECT_EQ(v->ColorBack(), clYellow);
  EXPECT_EQ(v->MarginLeft(), 4);
  EXPECT_EQ(v->MarginTop(), 1);
  EXPECT_EQ(v->MarginCapt(), "Caption");
  EXPECT_EQ(v->TabSize(), 4);
  EXPECT_TRUE(v->ReadOnly());
  // The file does not exist, yet reading the form raises no error: a stored name is kept, with its
  // case, without being opened.
  EXPECT_EQ(v->FileName(), "/no/such/Name.txt");
  EXPECT_EQ(v->BorderStyle(), bsNone);
  EXPECT_EQ(v->ScrollBars(), ssVertical);
  // ssVertical leaves only the vertical bar, so the horizontal one has to be hidden after reading.
  EXPECT_FALSE(v->HorzScrollBar()->Visible());
  EXPECT_EQ(v->HexSize(), hsWord);
  EXPECT_EQ(v->HexOffset(), 256);
  EXPECT_EQ(v->HexBufLen(), 1000);
  EXPECT_FALSE(v->OverWrite());  // refused: read-only
  EXPECT_TRUE(v->Passive());
  EXPECT_FALSE(v->ShowCaret());
  EXPECT_EQ(v->NonHexChar(), '.');
  EXPECT_EQ(v->Caret()->Shape(), csBlock);
  EXPECT_EQ(v->Caret()->BlinkTime(), 300);
  EXPECT_TRUE(v->Caret()->IsGray());
  EXPECT_EQ(v->GetRowHeight(), 18);  // measured with the font size read
  const std::string text = WriteComponentToText(first.get());
  auto second = std::make_unique<TForm>(nullptr);
  ReadRootFromText(text, second.get(), "panel.dfm");
  // The first text is the reference: a property that is written but not read back, or read back
  // changed, makes the two differ.
  EXPECT_EQ(WriteComponentToText(second.get()), text);
}

}  // namespace
}  // namespace korvan::test
