/*
 * Checks bar-separated fields in string lists, a component that stores such a list, one that
 * starts programs, and a list box that draws a button face in its items. The program tests start a
 * helper that dumps its arguments to a file, and wait for its end before they read that file. The
 * drawing tests run the loop before they look at pixels or at the rectangles handed to the draw
 * event. For the round trips the host form is written out and a copy is built in a second form.
 */
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "system/krvmisc2_lists.h"
#include "tests/os/argv_dump.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// Fields are cut at the bars and trimmed on reading, and a missing field or item reads as empty
// text instead of raising an error.
TEST(FieldStrings, ReadFindAppendAndChangeFields) {
  TDataList l;
  l.Add("a | b |c");
  struct Get {
    int Index, Field;
    std::string Expected;
  } gets[] = {{0, 0, "a"}, {0, 1, "b"}, {0, 2, "c"}, {0, 3, ""}, {-1, 0, ""}, {1, 0, ""}};
  for (const Get& g : gets) EXPECT_EQ(l.GetSepStr(g.Index, g.Field), g.Expected) << g.Index << "/" << g.Field;

  TDataList f;
  f.Add("a");
  f.Add(" a|x");
  f.Add("A|y");
  f.Add("a|x");
  EXPECT_EQ(f.IndexOfSep("a"), 2) << "case is ignored, field 0 untrimmed, items need a bar";
  EXPECT_EQ(f.IndexOfSep("b"), -1);

  TDataList a;
  a.Add("a");
  a.Add("a|");
  a.Add("");
  // A bar is added just where it is needed: a gets one, a| already ends in one, and the empty item
  // becomes the bare text t.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.AppendSepStr(i, "t"));
  EXPECT_EQ(a.Strings(0), "a|t");
  EXPECT_EQ(a.Strings(1), "a|t");
  EXPECT_EQ(a.Strings(2), "t");
  EXPECT_FALSE(a.AppendSepStr(3, "t"));

  TDataList c;
  c.Add("a|b|c");
  c.Add("a|b");
  c.Add("abc");
  EXPECT_TRUE(c.ChangeSepStr(0, 1, "X"));
  EXPECT_EQ(c.Strings(0), "a|X|c");
  EXPECT_TRUE(c.ChangeSepStr(0, 2, ""));
  EXPECT_EQ(c.Strings(0), "a|X|");
  EXPECT_TRUE(c.ChangeSepStr(1, 1, "X"));
  EXPECT_EQ(c.Strings(1), "a|X");
  // Only existing fields can be changed. a|X has fields 0 and 1, so field 2 is refused and the
  // item stays as it was.
  EXPECT_FALSE(c.ChangeSepStr(1, 2, "Y"));
  EXPECT_EQ(c.Strings(1), "a|X");
  EXPECT_FALSE(c.ChangeSepStr(1, 0, "Y")) << "field 0 cannot be changed";
  EXPECT_FALSE(c.ChangeSepStr(2, 1, "Y"));
  EXPECT_FALSE(c.ChangeSepStr(3, 1, "Y"));
}

class DataStringsTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKrvMisc2Lists();
  }
};
}  // namespace
using DataStringsTestBase = DataStringsTest;
namespace {

TEST_F(DataStringsTest, ListRoundTripsThroughAFormFile) {
  auto* d = new TDataStrings(Host->Form());
  d->SetName("Data1");
  d->Add("COM1|9600|8N1");
  d->Add("COM2|19200|7E1");
  d->SetSorted(true);
  d->SetDuplicates(dupAccept);
  // Count follows the list itself; a written value is dropped.
  d->SetCount(99);
  EXPECT_EQ(d->Count(), 2);
  EXPECT_EQ(d->GetSepStr(d->IndexOfSep("com2"), 1), "19200");
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), d, &target);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Count(), 2);
  EXPECT_EQ(copy->Data()->Strings(1), "COM2|19200|7E1");
  EXPECT_TRUE(copy->Sorted());
  EXPECT_EQ(copy->Duplicates(), dupAccept);
  copy->Delete(0);
  copy->Clear();
  EXPECT_EQ(copy->Count(), 0);
}

class ExecExeTest : public DataStringsTest {
 protected:
  void SetUp() override {
    DataStringsTest::SetUp();
    char dir[] = "/tmp/korvan-exec-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    Dir = dir;
    Out = Dir + "/Out File";
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so the output file goes first.
    unlink(Out.c_str());
    rmdir(Dir.c_str());
    DataStringsTest::TearDown();
  }
  std::string Dir, Out;
};

TEST_F(ExecExeTest, ArgumentsWithBlanksAndQuotesArriveUnchanged) {
  auto* e = new TExecExe(Host->Form());
  // Double quotes hold a text with blanks together, a backslash before a quote makes the quote
  // part of the argument, and an empty pair gives an empty argument. Single quotes have no meaning
  // and arrive as characters.
  e->SetExeName(std::string(ARGV_DUMP) + " \"" + Out + "\" \"Two Words\" \\\"Quoted\\\" MixedCase 'single' \"\"");
  e->SetWorkDir(Dir);
  e->SetWaitExe(true);
  e->SetPriority(prLow);
  ASSERT_TRUE(e->StartExe()) << e->LastErrorText();
  EXPECT_EQ(e->LastError(), 0);
  // The dump starts with the working folder; the program name and the output file are not in it.
  EXPECT_EQ(ReadArgvDump(Out),
            (std::vector<std::string>{Dir, "Two Words", "\"Quoted\"", "MixedCase", "'single'", ""}));
}

TEST_F(ExecExeTest, MissingProgramIsAClearError) {
  TExecExe e(nullptr);
  e.SetExeName("/no/such/Program.exe arg");
  EXPECT_FALSE(e.StartExe());
  EXPECT_EQ(e.LastError(), ENOENT);
  EXPECT_FALSE(e.LastErrorText().empty());
  e.SetExeName("");
  EXPECT_FALSE(e.StartExe());
}

TEST_F(ExecExeTest, WaitingEndsWithTheProgramWhateverItsExitCode) {
  // The started program inherits the environment, so the variable is set before the start. It can
  // be cleared right after StartExe, because with WaitExe on the program has ended by then.
  setenv("ARGV_DUMP_EXIT", "259", 1);
  TExecExe e(nullptr);
  e.SetExeName(std::string(ARGV_DUMP) + " \"" + Out + "\"");
  e.SetWaitExe(true);
  EXPECT_TRUE(e.StartExe());
  unsetenv("ARGV_DUMP_EXIT");
  // An exit status keeps its low eight bits: 259 - 256 = 3.
  EXPECT_EQ(e.ExitCode(), 259 & 0xFF) << "the exit status the system keeps";
  EXPECT_EQ(ReadArgvDump(Out).size(), 1u);
}

TEST_F(ExecExeTest, SettingsRoundTripThroughAFormFile) {
  auto* e = new TExecExe(Host->Form());
  e->SetName("Exec1");
  e->SetExeName("/usr/bin/env \"A B\"");
  e->SetWorkDir("/tmp");
  e->SetWaitExe(true);
  e->SetPriority(prHigh);
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), e, &target);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->ExeName(), "/usr/bin/env \"A B\"");
  EXPECT_EQ(copy->WorkDir(), "/tmp");
  EXPECT_TRUE(copy->WaitExe());
  EXPECT_EQ(copy->Priority(), prHigh);
}

}  // namespace
}  // namespace korvan::test

namespace korvan::test {
namespace {

class PickBoxTest : public DataStringsTestBase {};

TEST_F(PickBoxTest, ItemsCarryAButtonFaceAtTheirLeftEdge) {
  auto* box = Place<TPickBox>("Pick1", 10, 10, 150, 80);
  box->Items()->Add("one");
  box->Items()->Add("two");
  // BtnCapts already holds one caption, so this one becomes the second and belongs to the item
  // two.
  box->BtnCapts()->Add("B2");
  box->SetColor(clWhite);
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "faces");
  const TRect first = box->ItemRect(0);
  const TRect second = box->ItemRect(1);
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, box, second.Left + 20, second.Top + 8, clBtnFace)) << "past the short caption";
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, box, first.Left + 60, first.Top + 8, clWhite));
  // A colour value has red in its low byte, so 255 is pure red. One such pixel in the face is
  // enough, wherever the font puts it.
  bool red = false;
  for (int x = first.Left + 1; x < first.Left + 24; ++x)
    for (int y = first.Top; y < first.Bottom; ++y)
      if (ColorToRGB(Host->PixelAt(box, x, y)) == 255) red = true;
  EXPECT_TRUE(red) << "the caption in the red button font";

  std::vector<int> lefts;
  box->OnDrawItem = [&](TWinControl*, int, TRect R, TOwnerDrawState) { lefts.push_back(R.Left); };
  box->Invalidate();
  Host->Process();
  ASSERT_FALSE(lefts.empty());
  // The face takes its default width of 25 plus one pixel, which gives 26.
  EXPECT_EQ(lefts[0], first.Left + 26) << "the item's own drawing starts right of the face";

  // A width below 6 falls back to the default: 5 becomes 25, and 6 is kept.
  box->SetBtnWidth(5);
  EXPECT_EQ(box->BtnWidth(), 25);
  box->SetBtnWidth(6);
  EXPECT_EQ(box->BtnWidth(), 6);
}

TEST_F(PickBoxTest, NarrowItemsGetNoFace) {
  auto* box = Place<TPickBox>("Pick1", 10, 10, 150, 80);
  box->Items()->Add("one");
  // A face of 200 does not fit an item of a box 150 wide, so it is left out and drawing starts at
  // the item's left edge.
  box->SetBtnWidth(200);
  std::vector<int> lefts;
  box->OnDrawItem = [&](TWinControl*, int, TRect R, TOwnerDrawState) { lefts.push_back(R.Left); };
  Host->Process();
  ASSERT_FALSE(lefts.empty());
  EXPECT_EQ(lefts[0], box->ItemRect(0).Left);
}

TEST_F(PickBoxTest, ButtonSettingsRoundTripThroughAFormFile) {
  auto* box = Place<TPickBox>("Pick1", 10, 10, 150, 80);
  box->SetBtnWidth(40);
  box->BtnCapts()->Add("Second");
  box->BtnFont()->SetSize(10);
  box->Items()->Add("x");
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), box, &target);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->BtnWidth(), 40);
  EXPECT_EQ(copy->BtnCapts()->Count(), 2);
  EXPECT_EQ(copy->BtnCapts()->Strings(1), "Second");
  EXPECT_EQ(copy->BtnFont()->Size(), 10);
  EXPECT_EQ(copy->BtnFont()->Color(), 255);
  EXPECT_EQ(copy->Items()->Strings(0), "x");
}

}  // namespace
}  // namespace korvan::test
