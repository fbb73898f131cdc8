/*
 * Checks the binary recording format that TOscillo saves and loads: a length byte, a text header
 * ending in @ and 0x1A, then 16-byte records of four little-endian singles. Each test works in its
 * own temporary directory, writes a file through the scope or byte by byte with WriteOsc, and
 * compares bytes, samples and recorded scale. Two kinds of failure are kept apart: bad content
 * makes LoadFromFile return false with one message box, while I/O errors throw EInOutError without
 * a box. FillOld and HasOldData work as a pair to show whether a failed operation touched the
 * previous recording.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "charts/oscillo.h"
#include "charts/recfile.h"
#include "classlib/backend/dialogs.h"
#include "classlib/rtl/safesave.h"
#include "tests/charts/charts_testutil.h"
#include "tests/charts/oscillo_fixture.h"

namespace korvan {
namespace {

class OscilloFileTest : public OscilloTest {
 protected:
  void SetUp() override {
    OscilloTest::SetUp();
    char tmpl[] = "/tmp/korvan_osc_XXXXXX";
    // mkdtemp replaces the X characters in place, so the template must be a writable array and
    // FDir can only be copied from it afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    // The language switch outlives a single test, and the corrupt-file test leaves it on true.
    english = false;
    OscilloTest::TearDown();
  }
  std::string Path(const std::string& n) const { return FDir + "/" + n; }
  // A scope holding a recognisable old recording: 3000 samples, sample k = (k, -k, 1, 2).
  static void FillOld(TOscillo* o) {
    o->SetBufferLen(3000);
    for (int k = 0; k < 3000; ++k) o->ChangeBuffer(k, Single(k), Single(-k), 1, 2);
  }
  // Checks the length, the last sample and one low index, so a resized buffer or one overwritten
  // at the start or the end is noticed.
  static bool HasOldData(TOscillo* o) {
    Single a, b, c, d;
    return o->BufferLen() == 3000 && o->GetBuffer(2999, a, b, c, d) && a == 2999 && b == -2999 &&
           o->GetBuffer(7, a, b, c, d) && a == 7 && c == 1 && d == 2;
  }
  // A file of the given header text and n records of (k, 10k, 100k, -k).
  void WriteOsc(const std::string& name, const std::string& header, int records,
                int extraBytes = 0) {
    std::vector<Byte> bytes;
    // The header length is stored in one byte, so a header passed in here must stay within 255
    // characters for the file to be well formed.
    bytes.push_back(static_cast<Byte>(header.size()));
    for (char ch : header) bytes.push_back(static_cast<Byte>(ch));
    for (int k = 0; k < records; ++k)
      for (float v : {float(k), 10.0f * k, 100.0f * k, -float(k)}) PutSingleLE(bytes, v);
    for (int i = 0; i < extraBytes; ++i) bytes.push_back(0x5A);
    WriteBytes(Path(name), std::string(bytes.begin(), bytes.end()));
  }
  std::string FDir;
};

// The fields are kind, time base, the gains of channels 1 to 4, and buffer length. The final 0x1A
// is part of the header and is counted by the length byte.
const std::string kGoodHeader = std::string("Oscillo|0.002|0.5|0.01|1|2|1000@\x1A");

TEST_F(OscilloFileTest, DefaultScopeBytes) {
  TOscillo o(nullptr);
  o.ChangeBuffer(0, 4095, -1, 0.5, 0);
  o.ChangeBuffer(1, 1, 2, 3, 4);
  ASSERT_TRUE(o.SaveToFile(Path("d.osc")));
  std::vector<Byte> b = ReadBytes(Path("d.osc"));
  // 1 length byte + 44 header bytes + 2000 records of 16 bytes = 32045. The whole buffer is
  // written although only two samples were set.
  ASSERT_EQ(b.size(), 32045u);
  EXPECT_EQ(HexOf(b, 0, 45),
            "2C 4F 73 63 69 6C 6C 6F "
            "7C 30 2E 30 30 31 7C 30 2E 30 30 31 7C 30 2E 30 30 31 7C 30 2E 30 30 31 7C 30 2E 30 "
            "30 31 7C 32 30 30 30 40 1A");
  // The first two records: 4095 is 0x457FF000 as a single, so it appears low byte first as 00 F0
  // 7F 45.
  EXPECT_EQ(HexOf(b, 45, 32),
            "00 F0 7F 45 00 00 80 BF 00 00 00 3F 00 00 00 00 "
            "00 00 80 3F 00 00 00 40 00 00 40 40 00 00 80 40");
  EXPECT_EQ(HexOf(b, 32045 - 16), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

// The scale is captured when recording starts: the gain of 0.2 set before SetRecStart reaches the
// file, while the later 0.005 and 5 do not.
TEST_F(OscilloFileTest, HeaderCarriesTheRecordedScaleNotTheKnobs) {
  TOscillo* o = MakePainted();
  o->SetChan1Gain(0.2);
  o->SetRecStart(true);
  o->SetBuffer(1, 2, 3, 4);
  o->SetTimeBase(0.005);  // knobs moved after the recording started
  o->SetChan1Gain(5);
  ASSERT_TRUE(o->SaveToFile(Path("k.osc")));
  std::vector<Byte> b = ReadBytes(Path("k.osc"));
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 1 + b[0]),
            std::string("Oscillo|0.001|0.2|0.001|0.001|0.001|2000@\x1A"));
}

TEST_F(OscilloFileTest, RoundTripRestoresSamplesAndRecordedScale) {
  TOscillo* src = MakePainted();
  src->SetTimeBase(0.002);
  // Gains of 0.001, 0.004, 0.009 and 0.016 differ per channel, so swapped header fields would show
  // up.
  for (int ch = 1; ch <= 4; ++ch) src->SetChanGain(ch, 0.001 * ch * ch);
  // Quarter steps of this size are exact in a single, which lets the samples be compared with
  // EXPECT_EQ below.
  Record(src, [](int c, int i) { return Single(i * (c + 1) - 3000.25f); });
  ASSERT_TRUE(src->SaveToFile(Path("r.osc")));

  TOscillo* dst = MakePainted();
  FillOld(dst);
  int full = 0;
  dst->onBuffFull = [&](TObject*) { ++full; };
  ASSERT_TRUE(dst->LoadFromFile(Path("r.osc")));
  EXPECT_EQ(dst->BufferLen(), 2000);
  EXPECT_EQ(dst->BufferFill(), 2000);
  EXPECT_EQ(full, 1);
  EXPECT_DOUBLE_EQ(dst->RecTimeBase(), 0.002);
  EXPECT_DOUBLE_EQ(dst->TimeBase(), 0.001) << "the knob keeps its value";
  for (int ch = 1; ch <= 4; ++ch) EXPECT_DOUBLE_EQ(dst->RecGain(ch), 0.001 * ch * ch);
  EXPECT_TRUE(dst->ZoomFull());
  // Ten times the recorded time base of 0.002. Using the knob's 0.001 would give a different end.
  EXPECT_DOUBLE_EQ(dst->TimeEnd(), 0.02);
  for (int i : {0, 1, 999, 1999}) {
    Single a[4], b[4];
    src->GetBuffer(i, a[0], a[1], a[2], a[3]);
    dst->GetBuffer(i, b[0], b[1], b[2], b[3]);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(a[c], b[c]) << i << " " << c;
  }
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

// Stored samples are taken as they are: at index 400 the grounded channel 2 still reads 10 * 400
// and the locked channel 3 reads 100 * 400.
TEST_F(OscilloFileTest, LoadIgnoresTheLiveCouplingAndLocks) {
  WriteOsc("c.osc", kGoodHeader, 1000);
  TOscillo* o = MakePainted();
  o->SetChan2Mode(GND);
  o->SetChan3Lock(true);
  ASSERT_TRUE(o->LoadFromFile(Path("c.osc")));
  Single a, b, c, d;
  o->GetBuffer(400, a, b, c, d);
  EXPECT_EQ(b, 4000.0f);
  EXPECT_EQ(c, 40000.0f);
  EXPECT_EQ(d, -400.0f);
}

// A bad header must be refused before any of it is applied. Old samples, length and recorded time
// base all survive, and the user gets exactly one message.
TEST_F(OscilloFileTest, CorruptFilesAreReportedInBothLanguagesAndKeepTheOldData) {
  struct Case {
    const char* what;
    std::string bytes;  // whole file, or empty to build from header
    std::string header;
    int records;
  } cases[] = {
      {"empty file", "", "", -1},
      {"length beyond the file", std::string("\x30Oscillo|1", 10), "", -1},
      {"kind in other case", "", "oscillo|0.002|0.5|0.01|1|2|1000@\x1A", 1000},
      {"kind word only", "", "Oscillo@\x1A", 0},
      {"empty field", "", "Oscillo|0.002||0.01|1|2|1000@\x1A", 1000},
      {"empty last field", "", "Oscillo|0.002|0.5|0.01|1|2|@\x1A", 1000},
      {"ends at @", "", "Oscillo|0.002|0.5|0.01|1|2|1000@", 1000},
      {"a field missing", "", "Oscillo|0.002|0.5|0.01|1|1000@\x1A", 1000},
      {"comma under point", "", "Oscillo|0,002|0.5|0.01|1|2|1000@\x1A", 1000},
      {"length not a number", "", "Oscillo|0.002|0.5|0.01|1|2|1e3@\x1A", 1000},
      {"time base 0", "", "Oscillo|0|0.5|0.01|1|2|1000@\x1A", 1000},
      {"time base above 100", "", "Oscillo|1000|0.5|0.01|1|2|1000@\x1A", 1000},
      {"negative time base", "", "Oscillo|-0.001|0.5|0.01|1|2|1000@\x1A", 1000},
      {"buffer length 0", "", "Oscillo|0.001|0.5|0.01|1|2|0@\x1A", 0},
      {"negative buffer length", "", "Oscillo|0.001|0.5|0.01|1|2|-5@\x1A", 0},
  };
  for (bool eng : {false, true}) {
    english = eng;
    for (const auto& c : cases) {
      // A count of -1 selects the raw bytes, which the first two cases need because WriteOsc
      // always writes a matching length byte.
      if (c.records >= 0) {
        WriteOsc("bad.osc", c.header, c.records);
      } else {
        WriteBytes(Path("bad.osc"), c.bytes);
      }
      TOscillo* o = MakePainted();
      // 0.05 occurs in none of the bad headers, so a time base applied before the rejection would
      // be visible.
      o->SetTimeBase(0.05);
      FillOld(o);
      ScriptedDialogs()->Clear();
      EXPECT_FALSE(o->LoadFromFile(Path("bad.osc"))) << c.what;
      EXPECT_TRUE(HasOldData(o)) << c.what;
      EXPECT_DOUBLE_EQ(o->RecTimeBase(), 0.05) << c.what;
      const auto& boxes = ScriptedDialogs()->MessageBoxes();
      ASSERT_EQ(boxes.size(), 1u) << c.what;
      EXPECT_EQ(boxes[0].Text, eng ? "File  bad.osc corrupted!" : "File  bad.osc korrupt!") << c.what;
      EXPECT_EQ(ScriptedDialogs()->Beeps(), std::vector<UINT>{1}) << c.what;
      delete o;
    }
  }
}

// Once the header is valid it replaces the old recording, even if the records run out. Ten whole
// records are kept, the 7 leftover bytes are dropped, and the load still returns false with a
// message and without onBuffFull.
TEST_F(OscilloFileTest, ShortRecordsKeepTheHeaderAndTheCompleteRecords) {
  WriteOsc("s.osc", kGoodHeader, 10, 7);  // ten records, then part of the eleventh
  TOscillo* o = MakePainted();
  FillOld(o);
  int full = 0;
  o->onBuffFull = [&](TObject*) { ++full; };
  EXPECT_FALSE(o->LoadFromFile(Path("s.osc")));
  EXPECT_EQ(o->BufferLen(), 1000);
  EXPECT_EQ(o->BufferFill(), 10);
  EXPECT_DOUBLE_EQ(o->RecGain(4), 2);
  Single a, b, c, d;
  o->GetBuffer(9, a, b, c, d);
  EXPECT_EQ(c, 900.0f);
  // FillOld put 10 at this index, so zero proves that the buffer was cleared and not merely
  // overwritten from the start.
  o->GetBuffer(10, a, b, c, d);
  EXPECT_EQ(a, 0.0f) << "nothing of the old recording shows through";
  EXPECT_EQ(full, 0);
  ASSERT_EQ(ScriptedDialogs()->MessageBoxes().size(), 1u);
  EXPECT_EQ(ScriptedDialogs()->MessageBoxes()[0].Text, "File  s.osc korrupt!");
}

TEST_F(OscilloFileTest, AcceptedVariants) {
  FormatSettingsGuard guard;
  struct Case {
    const char* what;
    char separator;
    std::string header;
    int records, extra;
    int len, fill;
    double timeBase;
  } cases[] = {
      {"trailing bytes", '.', kGoodHeader, 1000, 33, 1000, 1000, 0.002},
      {"no separator under ','", ',', "Oscillo|1E-8|5|5|5|5|1000@\x1A", 1000, 0, 1000, 1000, 1e-8},
      {"',' under ','", ',', "Oscillo|0,002|0,5|5|5|5|1000@\x1A", 1000, 0, 1000, 1000, 0.002},
      {"largest time base", '.', "Oscillo|100|1|1|1|1|1000@\x1A", 1000, 0, 1000, 1000, 100},
      // Gains are only shown, never divided by: any finite value loads and is drawn.
      {"any finite gains", '.', "Oscillo|0.002|0|-1|1E300|1E-300|1000@\x1A", 1000, 0, 1000, 1000, 0.002},
      // From a scope with fewer samples per division: all records load, the rest stays zero.
      {"shorter than the buffer", '.', "Oscillo|0.002|1|1|1|1|500@\x1A", 500, 0, 1000, 500, 0.002},
      {"longer than any buffer", '.', "Oscillo|0.002|1|1|1|1|20000@\x1A", 16001, 0, 16000, 16000, 0.002},
  };
  for (const auto& c : cases) {
    FormatSettings().DecimalSeparator = c.separator;
    WriteOsc("v.osc", c.header, c.records, c.extra);
    TOscillo* o = MakePainted();
    EXPECT_TRUE(o->LoadFromFile(Path("v.osc"))) << c.what;
    EXPECT_EQ(o->BufferLen(), c.len) << c.what;
    EXPECT_EQ(o->BufferFill(), c.fill) << c.what;
    EXPECT_DOUBLE_EQ(o->RecTimeBase(), c.timeBase) << c.what;
    Single a, b, x, d;
    o->GetBuffer(c.fill - 1, a, b, x, d);
    EXPECT_EQ(a, float(c.fill - 1)) << c.what;
    EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty()) << c.what;
    delete o;
  }
}

TEST_F(OscilloFileTest, LoadEndsARecordingInProgress) {
  WriteOsc("e.osc", kGoodHeader, 1000);
  TOscillo* o = MakePainted();
  o->SetRecStart(true);
  o->SetBuffer(1, 1, 1, 1);
  ASSERT_TRUE(o->LoadFromFile(Path("e.osc")));
  EXPECT_FALSE(o->RecStart());
  // If the write position of the interrupted recording had survived the load, this sample would
  // land at index 1 and replace the loaded 1.
  o->SetBuffer(5, 5, 5, 5);  // full
  Single a, b, c, d;
  o->GetBuffer(1, a, b, c, d);
  EXPECT_EQ(a, 1.0f);
}

TEST_F(OscilloFileTest, IoErrorsPassWithTheFileClosedAndNothingChanged) {
  TOscillo* o = MakePainted();
  FillOld(o);
  int before = OpenFdCount();
  EXPECT_THROW(o->LoadFromFile(Path("missing.osc")), EInOutError);
  EXPECT_THROW(o->LoadFromFile(FDir), EInOutError);
  EXPECT_THROW(o->SaveToFile(Path("no/dir/x.osc")), EInOutError);
  // Writes to /dev/full fail with ENOSPC, which tests an error after a successful open. The device
  // does not exist on every system, hence the check.
  if (access("/dev/full", W_OK) == 0) {
    EXPECT_THROW(o->SaveToFile("/dev/full"), EInOutError);
  }
  EXPECT_EQ(OpenFdCount(), before);
  EXPECT_TRUE(HasOldData(o));
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

TEST_F(OscilloFileTest, ASaveThatFailsHalfWayKeepsTheFileThatWasThere) {
  TOscillo* o = MakePainted();
  FillOld(o);
  ASSERT_TRUE(o->SaveToFile(Path("keep.osc")));
  const std::vector<Byte> saved = ReadBytes(Path("keep.osc"));
  // Makes the second save differ from the first, so that equal bytes at the end can only come from
  // the earlier file.
  o->ChangeBuffer(7, 70, 70, 70, 70);
  // The fault strikes after half the bytes, when output has already begun; a save writing straight
  // over keep.osc would leave it damaged.
  InjectWriteFault(static_cast<std::int64_t>(saved.size() / 2), ENOSPC);
  EXPECT_THROW(o->SaveToFile(Path("keep.osc")), EInOutError);
  ClearWriteFault();
  EXPECT_EQ(ReadBytes(Path("keep.osc")), saved);
  // keep.osc must be the only entry: a failed save may not leave a partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDir), {}), 1);
}

}  // namespace
}  // namespace korvan
