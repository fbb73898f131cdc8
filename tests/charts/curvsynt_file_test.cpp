// The "CurveSynth" record file: bytes, round trips, kept channels and corrupt files.
#include <gtest/gtest.h>

#include <cstring>

#include "charts/recfile.h"
#include "classlib/rtl/safesave.h"
#include "tests/charts/charts_testutil.h"
#include "tests/charts/curve_fixture.h"

namespace korvan {
namespace {

// Checks the curve record file by comparing raw bytes, by loading files built by hand and by
// reading the channels back. Each test gets its own directory, made after the base set-up and
// removed before the base tear-down. WriteCvs builds a file without using SaveToFile, so the
// loader is tested independently of the writer, and Points turns a channel into a flat list that
// can be compared whole.
class CurveFileTest : public CurveTest {
 protected:
  void SetUp() override {
    CurveTest::SetUp();
    char tmpl[] = "/tmp/korvan_cvs_XXXXXX";
    // mkdtemp replaces the X characters in place, so tmpl must be a writable array and holds the
    // real directory name only after this call.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    CurveTest::TearDown();
  }
  std::string Path(const std::string& n) const { return FDir + "/" + n; }
  // A file of a header text and Records records (k, 2k).
  void WriteCvs(const std::string& name, const std::string& header, int records) {
    // The file starts with one byte holding the header's length, so a header built here must not
    // exceed 255 characters.
    std::string bytes(1, static_cast<char>(header.size()));
    bytes += header;
    for (int k = 0; k < records; ++k) {
      double xy[2] = {double(k), 2.0 * k};
      // The record is zeroed first, so bytes 16 to 31 stay zero behind the two doubles.
      char rec[32] = {};
      std::memcpy(rec, xy, sizeof xy);
      bytes.append(rec, sizeof rec);
    }
    WriteBytes(Path(name), bytes);
  }
  // Returns x1, y1, x2, y2 and so on for the points within the channel's count. Indices start at
  // 1, and points stored beyond the count are not compared.
  static std::vector<double> Points(const TCurveSynth& g, int ch) {
    std::vector<double> v;
    for (int i = 1; i <= g.ChanCurvPts(ch); ++i) {
      double x, y;
      g.GetChBuff(ch, i, x, y);
      v.push_back(x);
      v.push_back(y);
    }
    return v;
  }
  std::string FDir;
};

TEST_F(CurveFileTest, DefaultFileBytes) {
  TCurveSynth g(nullptr);
  ASSERT_TRUE(g.SaveToFile(Path("a.cvs")));
  std::vector<Byte> b = ReadBytes(Path("a.cvs"));
  // 1 length byte + 20 header bytes + 16 records of 32 bytes = 533.
  ASSERT_EQ(b.size(), 533u);
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 21), "CurveSynth|4|4|4|4@\x1A");
  EXPECT_EQ(b[0], 20);
  // Point (5, 20) of channel 1, then 16 zero bytes.
  EXPECT_EQ(HexOf(b, 21, 32),
            "00 00 00 00 00 00 14 40 00 00 00 00 00 00 34 40 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // Channel 4's first point (10, 50) after the 12 records of channels 1 to 3.
  EXPECT_EQ(HexOf(b, 21 + 12 * 32, 16), "00 00 00 00 00 00 24 40 00 00 00 00 00 00 49 40");
}

TEST_F(CurveFileTest, SavedChannelsLoadBack) {
  TCurveSynth g(nullptr);
  g.SetChan2CurvPts(30);
  g.SetChan3CurvPts(7);
  // Most of the -i / 3.0 values have no exact binary form, yet the comparison below is for
  // equality: the file must carry the doubles bit for bit.
  for (int i = 1; i <= 30; ++i) g.SetCh2Buff(i, i * 1.25, -i / 3.0);
  g.SetCh3Buff(7, 1e-300, 1e300);
  ASSERT_TRUE(g.SaveToFile(Path("b.cvs")));
  std::vector<Byte> b = ReadBytes(Path("b.cvs"));
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 1 + b[0]), "CurveSynth|4|30|7|4@\x1A");
  // The first record follows the length byte and the header, whose size varies with the digits of
  // the counts; here it is 21, so records start at 22.
  for (std::size_t r = 1 + b[0]; r < b.size(); r += 32)
    for (int k = 16; k < 32; ++k) ASSERT_EQ(b[r + k], 0) << "reserved bytes of record at " << r;
  TCurveSynth back(nullptr);
  ASSERT_TRUE(back.LoadFromFile(Path("b.cvs")));
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(back.ChanCurvPts(c), g.ChanCurvPts(c));
    EXPECT_EQ(Points(back, c), Points(g, c)) << c;
  }
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

TEST_F(CurveFileTest, ACountOfZeroKeepsTheChannelAndTheLoaderDoesNotRedraw) {
  TTestSynth* g = MakePainted<TTestSynth>();
  int refreshes = 0;
  g->onRefresh = [&](TObject*) { ++refreshes; };
  std::vector<double> ch1 = Points(*g, 1), ch4 = Points(*g, 4);
  // Channels 1 and 4 take no records. The nine records go to the others in order: k = 0 to 4 to
  // channel 2 and k = 5 to 8 to channel 3.
  WriteCvs("z.cvs", "CurveSynth|0|5|4|-1@\x1A", 9);
  ASSERT_TRUE(g->LoadFromFile(Path("z.cvs")));
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(Points(*g, 1), ch1);
  EXPECT_EQ(Points(*g, 4), ch4);
  EXPECT_EQ(Points(*g, 2), (std::vector<double>{0, 0, 1, 2, 2, 4, 3, 6, 4, 8}));
  EXPECT_EQ(Points(*g, 3), (std::vector<double>{5, 10, 6, 12, 7, 14, 8, 16}));
  // The next paint computes the loaded curves.
  Host.Process();
  g->Invalidate();
  Host.Process();
  double x, y;
  ASSERT_TRUE(g->GetCh2Point(40, x, y));
  // Sample 40 is the end of the Bezier curve, so it lies on the last loaded point (4, 8); before
  // the load it lay at X 85.
  EXPECT_NEAR(x, 4, 1e-9);
}

TEST_F(CurveFileTest, AnOrderedChannelTakesAnOrderedFileAsItIs) {
  TCurveSynth g(nullptr);
  g.SetChan1X_Succ(true);  // old X 5, 15, 30, 70
  WriteCvs("o.cvs", "CurveSynth|5|0|0|0@\x1A", 5);
  // All old X become 0. If the loader held each new X between the old neighbours, point 2's X of 1
  // would be pulled back to 0.
  for (int k = 0; k < 5; ++k) g.SetCh1Buff(k + 1, 0, 0);
  ASSERT_TRUE(g.LoadFromFile(Path("o.cvs")));
  EXPECT_EQ(Points(g, 1), (std::vector<double>{0, 0, 1, 2, 2, 4, 3, 6, 4, 8}));
}

TEST_F(CurveFileTest, CorruptFilesAreReportedAndChangeNothing) {
  struct {
    const char* what;
    std::string header;
    // Apart from the cut files, the number of records fits the counts in the header, such as 31 +
    // 4 + 4 + 4 = 43, so the header alone must cause the rejection.
    int records;
    // -1 leaves the byte as WriteCvs wrote it, -2 asks for a file of no bytes at all, and a value
    // from 0 up replaces the byte. With 40, the header claims more bytes than the 20 that follow.
    int length = -1;  // the length byte, when not the header's
  } cases[] = {
      {"empty file", "", 0, -2},
      {"header cut", "CurveSynth|4|4|4|4@\x1A", 0, 40},
      {"kind word case", "curvesynth|4|4|4|4@\x1A", 16},
      {"other kind", "Curve|4|4|4|4@\x1A", 16},
      {"empty fourth count", "CurveSynth|4|4|4|@\x1A", 12},
      {"empty first count", "CurveSynth||4|4|4@\x1A", 12},
      {"nothing after @", "CurveSynth|4|4|4|4@", 16},
      {"not a number", "CurveSynth|4|x|4|4@\x1A", 16},
      {"count below four", "CurveSynth|3|4|4|4@\x1A", 15},
      {"count above thirty", "CurveSynth|31|4|4|4@\x1A", 43},
      {"records cut", "CurveSynth|4|4|4|4@\x1A", 15},
      {"too few fields", "CurveSynth|4|4|4@\x1A", 12},
  };
  for (bool eng : {true, false}) {
    english = eng;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      TCurveSynth g(nullptr);
      // A point that differs from the defaults shows that a failed load neither takes over new
      // points nor resets the channel.
      g.SetCh1Buff(1, -7, -7);
      std::vector<double> before[4];
      for (int ch = 1; ch <= 4; ++ch) before[ch - 1] = Points(g, ch);
      if (c.length == -2) {
        WriteBytes(Path("c.cvs"), "");
      } else {
        WriteCvs("c.cvs", c.header, c.records);
        if (c.length >= 0) {
          std::vector<Byte> b = ReadBytes(Path("c.cvs"));
          b[0] = static_cast<Byte>(c.length);
          WriteBytes(Path("c.cvs"), std::string(b.begin(), b.end()));
        }
      }
      // Boxes and beeps add up over the cases, so they are cleared to let the counts below mean
      // this load alone.
      ScriptedDialogs()->Clear();
      EXPECT_FALSE(g.LoadFromFile(Path("c.cvs")));
      const auto& boxes = ScriptedDialogs()->MessageBoxes();
      ASSERT_EQ(boxes.size(), 1u);
      // The message names the file without its directory.
      EXPECT_EQ(boxes[0].Text, eng ? "File  c.cvs corrupted!" : "File  c.cvs korrupt!");
      EXPECT_EQ(ScriptedDialogs()->Beeps().size(), 1u);
      for (int ch = 1; ch <= 4; ++ch) EXPECT_EQ(Points(g, ch), before[ch - 1]) << ch;
    }
  }
}

TEST_F(CurveFileTest, FileErrorsPassAndAFailedSaveKeepsTheOldFile) {
  TCurveSynth g(nullptr);
  // A file that cannot be opened raises an exception; the false result and the message box are for
  // files that open but have bad contents.
  EXPECT_THROW(g.LoadFromFile(Path("missing.cvs")), EInOutError);
  ASSERT_TRUE(g.SaveToFile(Path("keep.cvs")));
  std::vector<Byte> old = ReadBytes(Path("keep.cvs"));
  // With 30 points in channel 1 a completed save would hold 42 records instead of 16, so the byte
  // comparison below would notice it.
  g.SetChan1CurvPts(30);
  InjectWriteFault(100, ENOSPC);
  EXPECT_THROW(g.SaveToFile(Path("keep.cvs")), EInOutError);
  ClearWriteFault();
  EXPECT_EQ(ReadBytes(Path("keep.cvs")), old);
}

}  // namespace
}  // namespace korvan
