/*
 * Checks how the y/t recorder saves its ring to a file and loads it back. A file is a length byte,
 * a text header of eleven fields split by '|' and closed by @ and 0x1A, and then 16 bytes per
 * sample, four little-endian singles. WriteYt builds such files by hand and Samples reads the ring
 * back, so loading is checked without relying on saving. A bad header leaves the recorder as it
 * was and shows one message box, short data keeps what is complete, and input/output errors come
 * out as exceptions.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "charts/recfile.h"
#include "charts/ytgraph.h"
#include "classlib/backend/dialogs.h"
#include "tests/charts/charts_testutil.h"
#include "tests/charts/ytgraph_fixture.h"

namespace korvan {
namespace {

class YtFileTest : public YtGraphTest {
 protected:
  void SetUp() override {
    YtGraphTest::SetUp();
    // mkdtemp writes the chosen name over the six X's, so the template must be a writable array;
    // FDir keeps a copy because the array ends with SetUp.
    char tmpl[] = "/tmp/korvan_yt_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    // The language switch outlives a test, so it is put back to German, which the message text for
    // short records expects.
    english = false;
    YtGraphTest::TearDown();
  }
  std::string Path(const std::string& n) const { return FDir + "/" + n; }
  // A file of the given header and n records of (k, 2k, -k, 0.5).
  void WriteYt(const std::string& name, const std::string& header, int records, int extra = 0) {
    std::vector<Byte> bytes;
    bytes.push_back(static_cast<Byte>(header.size()));
    for (char ch : header) bytes.push_back(static_cast<Byte>(ch));
    for (int k = 0; k < records; ++k)
      for (float v : {float(k), 2.0f * k, -float(k), 0.5f}) PutSingleLE(bytes, v);
    for (int i = 0; i < extra; ++i) bytes.push_back(0x33);
    WriteBytes(Path(name), std::string(bytes.begin(), bytes.end()));
  }
  static std::vector<float> Samples(TytGraph* g) {
    std::vector<float> v;
    for (int k = 0; k < g->BufferFill(); ++k) {
      Single a, b, c, d;
      g->GetBuffer(k, a, b, c, d);
      v.insert(v.end(), {a, b, c, d});
    }
    return v;
  }
  std::string FDir;
};

// The worked example: three samples at 0.01 s, recorded on 5 March 2024.
const std::string kExample = "ytGraph|05.03.24|3|L|0.01|100|0|100|0.01|0|0.02@\x1A";

TEST_F(YtFileTest, WorkedExampleLoadsAndSavesByteForByte) {
  // The 47 characters of the fields plus @ and 0x1A; the length byte in front counts both closing
  // characters.
  ASSERT_EQ(kExample.size(), 49u);
  WriteYt("ex.ytg", kExample, 3);
  TytGraph* g = MakePainted();
  int changes = 0;
  g->OnParmChange = [&](TObject*) { ++changes; };
  ASSERT_TRUE(g->LoadFromFile(Path("ex.ytg")));
  EXPECT_GE(changes, 1);
  EXPECT_EQ(g->BufferFill(), 3);
  EXPECT_FALSE(g->StartRec());
  // -0 and 0 compare equal here; the sign is only caught by the byte 80 in the hex check of the
  // first record below.
  EXPECT_EQ(Samples(g), (std::vector<float>{0, 0, -0.0f, 0.5f, 1, 2, -1, 0.5f, 2, 4, -2, 0.5f}));
  EXPECT_DOUBLE_EQ(g->DataStart(), 0);
  ASSERT_TRUE(g->SaveToFile(Path("out.ytg")));
  std::vector<Byte> b = ReadBytes(Path("out.ytg"));
  ASSERT_GE(b.size(), 1u);
  std::string header(b.begin() + 1, b.begin() + 1 + b[0]);
  // The data end is the recorder's own: the drawing time of its newest sample, less a step.
  std::string expected = "ytGraph|05.03.24|3|L|0.01|100|0|100|0.01|0|" + FloatToStr(g->DataEnd()) + "@\x1A";
  EXPECT_EQ(header, expected);
  ASSERT_EQ(b.size(), 1 + expected.size() + 3 * 16);
  EXPECT_EQ(HexOf(b, 1 + expected.size(), 16), "00 00 00 00 00 00 00 00 00 00 00 80 00 00 00 3F");
  EXPECT_EQ(HexOf(b, 1 + expected.size() + 32, 16), "00 00 00 40 00 00 80 40 00 00 00 C0 00 00 00 3F");
}

TEST_F(YtFileTest, HeaderBytesOfARecording) {
  TytGraph* g = MakePainted();
  g->SetNonLinearY(true);
  g->SetTimeBase(0.5);
  Record(g, 4, [](int c, int i) { return Single(c == 0 ? 4095 : i); });
  ASSERT_TRUE(g->SaveToFile(Path("h.ytg")));
  std::vector<Byte> b = ReadBytes(Path("h.ytg"));
  std::string header(b.begin() + 1, b.begin() + 1 + b[0]);
  EXPECT_EQ(header, "ytGraph|05.03.24|4|N|0.01|100|0|100|0.5|0|" + FloatToStr(g->DataEnd()) + "@\x1A");
  // 4095 is 0x457FF000 as a single, stored lowest byte first.
  EXPECT_EQ(HexOf(b, 1 + b[0], 4), "00 F0 7F 45");
  EXPECT_EQ(b.size(), 1 + header.size() + 4 * 16);
}

TEST_F(YtFileTest, RingWrapSavesFromTheOldest) {
  TytGraph* g = MakePainted();
  g->SetBufferLen(4);
  // A ring of 4 keeps one place free, so of the values 1 to 6 only 4, 5 and 6 remain, and the file
  // must begin with 4.
  Record(g, 6, [](int, int i) { return Single(i + 1); });
  ASSERT_TRUE(g->SaveToFile(Path("w.ytg")));
  std::vector<Byte> b = ReadBytes(Path("w.ytg"));
  std::size_t at = 1 + b[0];
  ASSERT_EQ(b.size(), at + 3 * 16);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(GetSingleLE(&b[at + 16 * k]), float(4 + k)) << k;
}

TEST_F(YtFileTest, EmptyRingSavesNothing) {
  TytGraph* g = MakePainted();
  EXPECT_FALSE(g->SaveToFile(Path("none.ytg")));
  EXPECT_NE(access(Path("none.ytg").c_str(), F_OK), 0);
}

TEST_F(YtFileTest, RoundTripRestoresSamplesAndSettings) {
  TytGraph* src = MakePainted();
  src->SetTimeBase(0.2);
  src->SetLinStartY(-50);
  src->SetLinEndY(50);
  Record(src, 300, [](int c, int i) { return Single((i - 150) * 0.25f * (c + 1)); });
  ASSERT_TRUE(src->SaveToFile(Path("r.ytg")));
  TytGraph* dst = MakePainted();
  ASSERT_TRUE(dst->LoadFromFile(Path("r.ytg")));
  EXPECT_EQ(Samples(dst), Samples(src));
  EXPECT_DOUBLE_EQ(dst->TimeBase(), 0.2);
  EXPECT_DOUBLE_EQ(dst->LinStartY(), -50);
  EXPECT_DOUBLE_EQ(dst->LinEndY(), 50);
  EXPECT_DOUBLE_EQ(dst->DataStart(), src->DataStart());
  // The zoom window: a tenth inside the window and the value range.
  double d = dst->WindowEnd() - dst->WindowStart();
  EXPECT_DOUBLE_EQ(dst->ZoomStart(), dst->WindowStart() + 0.1 * d);
  EXPECT_DOUBLE_EQ(dst->ZoomTop(), 40);
  EXPECT_DOUBLE_EQ(dst->ZoomBottom(), -40);
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

TEST_F(YtFileTest, CorruptFilesAreReportedInBothLanguages) {
  const std::string tail = "|0.01|100|0|100|0.01|0|0.02@\x1A";
  // A row spoils one thing. Where header is empty, raw is written as it stands: 0x40 announces 64
  // header bytes but only 10 follow. In the row ending at @ the closing 0x1A is left out.
  struct Case {
    const char* what;
    std::string header;  // empty: the raw bytes below
    std::string raw;
  } cases[] = {
      {"empty file", "", ""},
      {"length beyond the file", "", std::string("\x40ytGraph|05", 11)},
      {"kind in other case", "ytgraph|05.03.24|3|L" + tail, ""},
      {"fill 0", "ytGraph|05.03.24|0|L" + tail, ""},
      {"fill negative", "ytGraph|05.03.24|-3|L" + tail, ""},
      {"fill not a number", "ytGraph|05.03.24|3x|L" + tail, ""},
      {"letter X", "ytGraph|05.03.24|3|X" + tail, ""},
      {"no date", "ytGraph|yesterday|3|L" + tail, ""},
      {"field missing", "ytGraph|05.03.24|3|L|0.01|100|0|100|0.01|0@\x1A", ""},
      {"empty field", "ytGraph|05.03.24|3||L" + tail, ""},
      {"ends at @", "ytGraph|05.03.24|3|L|0.01|100|0|100|0.01|0|0.02@", ""},
      {"time base 0", "ytGraph|05.03.24|3|L|0.01|100|0|100|0|0|0.02@\x1A", ""},
      {"time base too large", "ytGraph|05.03.24|3|L|0.01|100|0|100|5000|0|0.02@\x1A", ""},
      {"log start 0", "ytGraph|05.03.24|3|L|0|100|0|100|0.01|0|0.02@\x1A", ""},
      {"log range inverted", "ytGraph|05.03.24|3|L|100|0.01|0|100|0.01|0|0.02@\x1A", ""},
      {"linear range empty", "ytGraph|05.03.24|3|L|0.01|100|5|5|0.01|0|0.02@\x1A", ""},
      {"data end not a number", "ytGraph|05.03.24|3|L|0.01|100|0|100|0.01|0|end@\x1A", ""},
      {"comma under point", "ytGraph|05.03.24|3|L|0,01|100|0|100|0.01|0|0.02@\x1A", ""},
  };
  for (bool eng : {false, true}) {
    english = eng;
    for (const auto& c : cases) {
      if (c.header.empty()) {
        WriteBytes(Path("bad.ytg"), c.raw);
      } else {
        WriteYt("bad.ytg", c.header, 3);
      }
      TytGraph* g = MakePainted();
      // Seven samples in the ring show that a refused file leaves them untouched; their count and
      // values are compared after loading.
      Record(g, 7, Ramp);
      std::vector<float> before = Samples(g);
      // Boxes and beeps of the previous row would otherwise add to the counts checked below.
      ScriptedDialogs()->Clear();
      EXPECT_FALSE(g->LoadFromFile(Path("bad.ytg"))) << c.what;
      EXPECT_EQ(Samples(g), before) << c.what;
      EXPECT_DOUBLE_EQ(g->TimeBase(), 0.01) << c.what;
      const auto& boxes = ScriptedDialogs()->MessageBoxes();
      ASSERT_EQ(boxes.size(), 1u) << c.what;
      EXPECT_EQ(boxes[0].Text, eng ? "File  bad.ytg corrupt!" : "File  bad.ytg korrupt!") << c.what;
      EXPECT_EQ(ScriptedDialogs()->Beeps(), std::vector<UINT>{1}) << c.what;
      // Without this, 36 recorders (18 rows in two languages) would gather on the one form.
      delete g;
    }
  }
}

TEST_F(YtFileTest, AcceptedVariants) {
  // The extra bytes follow the records. With 21 of them there is one more whole record and 5
  // bytes, yet the fill stays 3: the header's count decides.
  struct Case {
    const char* what;
    std::string header;
    int records, extra, fill;
    bool log;
  } cases[] = {
      {"a letter word", "ytGraph|05.03.24|3|Lin|0.01|100|0|100|0.01|0|0.02@\x1A", 3, 0, 3, false},
      {"log axis", "ytGraph|05.03.24|3|N|0.01|100|0|100|0.01|0|0.02@\x1A", 3, 0, 3, true},
      {"trailing bytes", kExample, 3, 21, 3, false},
      {"exponent forms", "ytGraph|05.03.24|2|L|1E-5|1E5|-1E3|1E3|1E-8|0|1@\x1A", 2, 0, 2, false},
  };
  for (const auto& c : cases) {
    WriteYt("v.ytg", c.header, c.records, c.extra);
    TytGraph* g = MakePainted();
    EXPECT_TRUE(g->LoadFromFile(Path("v.ytg"))) << c.what;
    EXPECT_EQ(g->BufferFill(), c.fill) << c.what;
    EXPECT_EQ(g->NonLinearY(), c.log) << c.what;
    EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty()) << c.what;
    delete g;
  }
}

TEST_F(YtFileTest, ShortRecordsKeepTheHeaderAndTheCompleteRecords) {
  // Ten samples are announced, but 6 x 16 + 9 bytes follow: six whole records are kept and the
  // broken seventh is dropped. Unlike with a bad header, the time base is taken over although the
  // load returns false.
  WriteYt("s.ytg", "ytGraph|05.03.24|10|L|0.01|100|0|100|0.5|0|5@\x1A", 6, 9);
  TytGraph* g = MakePainted();
  EXPECT_FALSE(g->LoadFromFile(Path("s.ytg")));
  EXPECT_EQ(g->BufferFill(), 6);
  EXPECT_DOUBLE_EQ(g->TimeBase(), 0.5);
  EXPECT_FALSE(g->StartRec()) << "the recording the load began is stopped";
  ASSERT_EQ(ScriptedDialogs()->MessageBoxes().size(), 1u);
  EXPECT_EQ(ScriptedDialogs()->MessageBoxes()[0].Text, "File  s.ytg korrupt!");
}

TEST_F(YtFileTest, LoadBeforeTheFirstPaintAppends) {
  WriteYt("a.ytg", kExample, 3);
  TytGraph g(nullptr);
  // The sample stored before the load stays in place 0 and the three loaded ones follow it, which
  // makes 4.
  g.SetBuffer(9, 9, 9, 9);
  ASSERT_TRUE(g.LoadFromFile(Path("a.ytg")));
  EXPECT_EQ(g.BufferFill(), 4);
  Single a, b, c, d;
  g.GetBuffer(0, a, b, c, d);
  EXPECT_EQ(a, 9.0f);
}

TEST_F(YtFileTest, IoErrorsPassWithTheFileClosed) {
  TytGraph* g = MakePainted();
  Record(g, 5, Ramp);
  // The number of open descriptors before and after shows whether the failing calls left a file
  // open.
  int before = OpenFdCount();
  EXPECT_THROW(g->LoadFromFile(Path("missing.ytg")), EInOutError);
  EXPECT_THROW(g->SaveToFile(Path("no/dir/x.ytg")), EInOutError);
  EXPECT_EQ(OpenFdCount(), before);
  EXPECT_EQ(g->BufferFill(), 5);
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

}  // namespace
}  // namespace korvan
