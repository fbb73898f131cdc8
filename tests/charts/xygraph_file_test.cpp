// The "xyGraph" and "xyGraphN" record files: bytes, round trips and corrupt files.
#include <gtest/gtest.h>

#include "charts/recfile.h"
#include "charts/xygraph.h"
#include "classlib/backend/dialogs.h"
#include "tests/charts/charts_testutil.h"
#include "tests/charts/xygraph_fixture.h"

namespace korvan {
namespace {

// Gives every test its own temporary directory, and writes files by hand so that a header can
// disagree with the points behind it.
class XyFileTest : public XyTest {
 protected:
  void SetUp() override {
    XyTest::SetUp();
    // A writable array, since mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/korvan_xy_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    // The language flag outlives a test, so it is put back here; otherwise a test that failed
    // half-way would leave later ones expecting the wrong message.
    english = false;
    XyTest::TearDown();
  }
  std::string Path(const std::string& n) const { return FDir + "/" + n; }
  // A file of a header text and Points points (k, -k).
  void WriteXy(const std::string& name, const std::string& header, int points) {
    // The point count is independent of the one in the header, which is how the short and overlong
    // files are made. The header must stay within 255 bytes to fit its length byte.
    std::vector<Byte> bytes;
    bytes.push_back(static_cast<Byte>(header.size()));
    for (char ch : header) bytes.push_back(static_cast<Byte>(ch));
    for (int k = 0; k < points; ++k) {
      PutSingleLE(bytes, float(k));
      PutSingleLE(bytes, -float(k));
    }
    WriteBytes(Path(name), std::string(bytes.begin(), bytes.end()));
  }
  // Returns the header without its terminator, which the caller appends. Channel 5 gets the given
  // count and the other fifteen get 0.
  static std::string Header16(int fifth) {
    std::string h = "xyGraphN";
    for (int c = 1; c <= 16; ++c) h += "|" + std::to_string(c == 5 ? fifth : 0);
    return h;
  }
  std::string FDir;
};

TEST_F(XyFileTest, FourChannelBytes) {
  TxyGraph g(nullptr);
  g.SetChan1Ena(true);
  g.SetChan4Ena(true);
  for (int i = 0; i < 120; ++i) g.SetCh1Buff(Single(i), 1.5f);
  for (int i = 0; i < 35; ++i) g.SetCh4Buff(-2, Single(i));
  ASSERT_TRUE(g.SaveToFile(Path("a.xy")));
  std::vector<Byte> b = ReadBytes(Path("a.xy"));
  // 21 bytes of length and header, then 120 * 8 for channel 1 and 35 * 8 for channel 4: 21 + 960 +
  // 280 = 1261. The two disabled channels add only a 0 to the header.
  ASSERT_EQ(b.size(), 1261u);
  EXPECT_EQ(HexOf(b, 0, 21), "14 78 79 47 72 61 70 68 7C 31 32 30 7C 30 7C 30 7C 33 35 40 1A");
  // Channel 1's points first, x then y; channel 4's right after them.
  EXPECT_EQ(HexOf(b, 21, 16), "00 00 00 00 00 00 C0 3F 00 00 80 3F 00 00 C0 3F");
  EXPECT_EQ(HexOf(b, 21 + 120 * 8, 16), "00 00 00 C0 00 00 00 00 00 00 00 C0 00 00 80 3F");
}

TEST_F(XyFileTest, ChannelOfTwoPointsLoads) {
  WriteXy("two.xy", std::string("xyGraph|2|0|0|0@\x1A"), 2);
  TxyGraph* g = MakePainted();
  g->SetChan2Ena(true);
  g->SetCh2Buff(7, 7);
  ASSERT_TRUE(g->LoadFromFile(Path("two.xy")));
  // Channel 1 was not enabled beforehand; loading points into it does that.
  EXPECT_TRUE(g->Chan1Ena());
  EXPECT_EQ(g->Chan1Fill(), 2);
  Single x, y;
  g->GetCh1Buff(1, x, y);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, -1.0f);
  EXPECT_EQ(g->Chan2Fill(), 1) << "a channel with count 0 keeps its points";
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

TEST_F(XyFileTest, RoundTripsOfBothRecorders) {
  TxyGraph* a = MakePainted();
  a->SetChan2Ena(true);
  a->SetChan3Ena(true);
  for (int i = 0; i < 700; ++i) a->SetCh2Buff(Single(i * 0.1), Single(-i * 0.25));
  // Values near both ends of the range of a float, which would suffer if points went through text.
  a->SetCh3Buff(1e-30f, 3e38f);
  a->SetZoomFull(false);
  ASSERT_TRUE(a->SaveToFile(Path("r.xy")));
  TxyGraph* b = MakePainted();
  ASSERT_TRUE(b->LoadFromFile(Path("r.xy")));
  EXPECT_EQ(b->Chan2Fill(), 700);
  EXPECT_EQ(b->Chan3Fill(), 1);
  EXPECT_FALSE(b->Chan1Ena());
  for (int i : {0, 1, 350, 699}) {
    Single x1, y1, x2, y2;
    a->GetCh2Buff(i, x1, y1);
    b->GetCh2Buff(i, x2, y2);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
  }
  ASSERT_TRUE(b->SaveToFile(Path("r2.xy")));
  // Saving the loaded graph again and comparing the bytes covers every point, not just the four
  // sampled above.
  EXPECT_EQ(ReadBytes(Path("r.xy")), ReadBytes(Path("r2.xy")));

  TxyGraphN* n = MakePainted<TxyGraphN>(330, 280);
  n->SetChanCount(16);
  for (int c = 1; c <= 16; ++c)
    for (int i = 0; i < c * 3; ++i) n->SetChanBuff(c, Single(c), Single(i));
  ASSERT_TRUE(n->SaveToFile(Path("n.xyn")));
  std::vector<Byte> bytes = ReadBytes(Path("n.xyn"));
  // Channel c holds 3 * c points, so there are 3 * 136 = 408 of them at 8 bytes each. The first
  // byte gives the header length, and the 1 is that byte itself.
  EXPECT_EQ(bytes.size(), 1 + bytes[0] + 8u * 3 * (16 * 17 / 2));
  TxyGraphN* m = MakePainted<TxyGraphN>(330, 280);
  ASSERT_TRUE(m->LoadFromFile(Path("n.xyn")));
  EXPECT_EQ(m->ChanCount(), 4) << "loading does not change the count";
  EXPECT_EQ(m->Channel(16)->ChanFill(), 48);
  // Saving must include the channels above the count of 4, or the two files would differ.
  ASSERT_TRUE(m->SaveToFile(Path("m.xyn")));
  EXPECT_EQ(ReadBytes(Path("n.xyn")), ReadBytes(Path("m.xyn")));
}

TEST_F(XyFileTest, EmptySixteenChannelHeader) {
  TxyGraphN g(nullptr);
  ASSERT_TRUE(g.SaveToFile(Path("e.xyn")));
  std::vector<Byte> b = ReadBytes(Path("e.xyn"));
  // One length byte and 42 of header: 8 for the kind, 16 * 2 for the zero counts and 2 for the
  // terminator.
  ASSERT_EQ(b.size(), 43u);
  std::string zeros;
  for (int i = 0; i < 16; ++i) zeros += " 7C 30";
  EXPECT_EQ(HexOf(b), "2A 78 79 47 72 61 70 68 4E" + zeros + " 40 1A");
}

TEST_F(XyFileTest, LoadedChannelsAboveTheCountAreEnabled) {
  WriteXy("five.xyn", Header16(3) + "@\x1A", 3);
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  ASSERT_TRUE(g->LoadFromFile(Path("five.xyn")));
  EXPECT_EQ(g->ChanCount(), 4);
  EXPECT_TRUE(g->Channel(5)->ChanEna());
  EXPECT_EQ(g->Channel(5)->ChanFill(), 3);
  Single x, y;
  g->GetChanBuff(5, 2, x, y);
  // The third point written by hand is (2, -2).
  EXPECT_EQ(y, -2.0f);
}

TEST_F(XyFileTest, CorruptFilesAreReportedInBothLanguages) {
  struct Case {
    const char* what;
    // Apart from the case about the length, the length bytes match their headers, so the named
    // fault is the one that gets the file refused. The last count is one above the limit, as 8001
    // is for the four-channel recorder.
    std::string bytes;
    bool sixteen;
  } cases[] = {
      {"empty file", "", false},
      {"length beyond the file", std::string("\x30xyGraph|0|0|0|0@\x1A", 18), false},
      {"kind of the other recorder", std::string("\x12xyGraphN|0|0|0|0@\x1A"), false},
      {"kind in other letters", std::string("\x11xygraph|0|0|0|0@\x1A"), false},
      {"a field missing", std::string("\x0FxyGraph|0|0|0@\x1A"), false},
      {"a letter for a count", std::string("\x11xyGraph|0|x|0|0@\x1A"), false},
      {"an empty field", std::string("\x10xyGraph|0||0|0@\x1A"), false},
      {"nothing after @", std::string("\x10xyGraph|0|0|0|0@"), false},
      {"a negative count", std::string("\x12xyGraph|0|-1|0|0@\x1A"), false},
      {"more points than a buffer holds", std::string("\x14xyGraph|0|0|0|8001@\x1A"), false},
      {"sixteen: fifteen fields", std::string("\x28xyGraphN|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0@\x1A"), true},
      {"sixteen: kind of the four", std::string("\x29xyGraph|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0@\x1A"), true},
      {"sixteen: count beyond 32000", std::string("\x2ExyGraphN|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|32001@\x1A"), true},
  };
  for (bool eng : {false, true}) {
    english = eng;
    for (const Case& c : cases) {
      WriteBytes(Path("bad.xy"), c.bytes);
      // Starts each load with an empty record, so that exactly one box and one beep can be
      // demanded of it.
      ScriptedDialogs()->Clear();
      bool ok;
      int fill;
      if (c.sixteen) {
        TxyGraphN g(nullptr);
        // One point is stored before the load. If the fill is still 1 afterwards, the header was
        // refused before a channel was touched.
        g.SetChanBuff(2, 5, 5);
        ok = g.LoadFromFile(Path("bad.xy"));
        fill = g.Channel(2)->ChanFill();
      } else {
        TxyGraph g(nullptr);
        g.SetChan2Ena(true);
        g.SetCh2Buff(5, 5);
        ok = g.LoadFromFile(Path("bad.xy"));
        fill = g.Chan2Fill();
      }
      EXPECT_FALSE(ok) << c.what;
      EXPECT_EQ(fill, 1) << c.what << ": a corrupt header changes nothing";
      const auto& boxes = ScriptedDialogs()->MessageBoxes();
      ASSERT_EQ(boxes.size(), 1u) << c.what;
      EXPECT_EQ(boxes[0].Text, eng ? "File  bad.xy corrupted!" : "File  bad.xy korrupt!") << c.what;
      EXPECT_EQ(ScriptedDialogs()->Beeps(), std::vector<UINT>{1}) << c.what;
    }
  }
}

TEST_F(XyFileTest, ShortRecordsKeepThePointsBeforeThem) {
  WriteXy("short.xy", std::string("xyGraph|0|5|0|0@\x1A"), 4);
  TxyGraph* g = MakePainted();
  // The header promises five points and the file holds four: the load fails with a report, yet the
  // four stay.
  EXPECT_FALSE(g->LoadFromFile(Path("short.xy")));
  EXPECT_EQ(g->Chan2Fill(), 4);
  EXPECT_EQ(ScriptedDialogs()->MessageBoxes().size(), 1u);
  // Surplus bytes after the last record are ignored.
  WriteXy("long.xy", std::string("xyGraph|0|3|0|0@\x1A"), 6);
  ScriptedDialogs()->Clear();
  EXPECT_TRUE(g->LoadFromFile(Path("long.xy")));
  // The fill drops from 4 to 3, so a load replaces the points of a channel instead of adding to
  // them.
  EXPECT_EQ(g->Chan2Fill(), 3);
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
  // Points beyond the buffer are refused without a report.
  g->SetBufferLen(2);
  EXPECT_TRUE(g->LoadFromFile(Path("long.xy")));
  // Two of the three announced points fit. Unlike a count above 8000, which marks the header as
  // corrupt, this still counts as success.
  EXPECT_EQ(g->Chan2Fill(), 2);
}

TEST_F(XyFileTest, FilesThatCannotBeOpenedRaise) {
  TxyGraph g(nullptr);
  // A file that cannot be opened raises, so false is left to mean corrupt content.
  EXPECT_THROW(g.LoadFromFile(Path("missing.xy")), EInOutError);
  EXPECT_THROW(g.SaveToFile(Path("no/such/dir.xy")), EInOutError);
  TxyGraphN n(nullptr);
  EXPECT_THROW(n.LoadFromFile(Path("missing.xyn")), EInOutError);
}

}  // namespace
}  // namespace korvan
