/*
 * Checks the record file format from the bottom up: building and splitting the header text,
 * converting its fields, packing singles, then writing and reading whole files. A file is one
 * length byte, a header of fields parted by "|" and closed by "@" plus one more byte, and then
 * little-endian four-byte floats. Bad content makes the reader return false, while a file that
 * cannot be opened, read or written raises EInOutError. The last tests count open descriptors to
 * show that none is left behind, and check the message shown for a corrupt file.
 */
#include "charts/recfile.h"

#include <dirent.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/charts/charts_testutil.h"
#include "classlib/backend/dialogs.h"
#include "classlib/rtl/safesave.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {
namespace {

// The terminator is added by Text(), not by the caller, and reals are written in their short form,
// so 1E-8 stays 1E-8.
TEST(RecHeader, BuildsKindFieldsAndTerminator) {
  TRecHeader h("Oscillo");
  h.AddReal(0.001);
  h.AddReal(1E-8);
  h.AddInt(2000);
  h.AddText("L");
  EXPECT_EQ(h.Text(), std::string("Oscillo|0.001|1E-8|2000|L@\x1A"));
}

TEST(RecHeader, RefusesHeaderLongerThanTheLengthByte) {
  TRecHeader ok(std::string(253, 'k'));
  // The terminator takes two bytes: 253 + 2 = 255 just fits in the length byte, 254 + 2 = 256 does
  // not. The limit is applied when Text() is called, not in the constructor.
  EXPECT_EQ(ok.Text().size(), 255u);
  TRecHeader tooLong(std::string(254, 'k'));
  EXPECT_THROW(tooLong.Text(), ERangeError);
}

TEST(RecHeader, SplitFieldByField) {
  struct Case {
    const char* header;
    // The count includes the kind word, so "Osc|1|22" has three fields.
    int count;
    bool ok;
    std::vector<std::string> fields;
  } cases[] = {
      {"Osc|1|22@\x1A", 3, true, {"Osc", "1", "22"}},
      {"Osc|1|22@x|trailing", 3, true, {"Osc", "1", "22"}},
      {"Osc|1|22@", 3, false, {}},       // nothing after "@"
      {"Osc||22@\x1A", 3, false, {}},    // empty field
      {"Osc|1|@\x1A", 3, false, {}},     // "|" right before "@"
      {"Osc|1|22\x1A", 3, false, {}},    // no "@"
      {"Osc|1@\x1A", 3, false, {}},      // a field missing
      {"|1|22@\x1A", 3, false, {}},      // empty kind word
      {"Osc|1|2|3@\x1A", 3, true, {"Osc", "1", "2|3"}},  // surplus fields end up in the last
      {"", 3, false, {}},
      {"Osc|", 2, false, {}},            // nothing after the first "|"
  };
  for (const auto& c : cases) {
    std::vector<std::string> f;
    EXPECT_EQ(SplitRecHeader(c.header, c.count, f), c.ok) << c.header;
    // The contents of the list are checked only on success; after a failure they are left open.
    if (c.ok) {
      EXPECT_EQ(f, c.fields) << c.header;
    }
  }
}

TEST(RecHeader, FieldConversionsFollowTheSeparatorInForce) {
  FormatSettingsGuard guard;
  struct Case {
    // Only the separator in force is accepted, with no fallback to the other one. Texts without a
    // separator, such as "5" and "1E-8", convert under a comma too.
    char sep;
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {'.', "0.001", true, 0.001}, {'.', "0,001", false, 0}, {',', "0,001", true, 0.001},
      {',', "0.001", false, 0},    {',', "5", true, 5},      {',', "1E-8", true, 1e-8},
      {'.', "abc", false, 0},      {'.', "", false, 0},
  };
  for (const auto& c : cases) {
    FormatSettings().DecimalSeparator = c.sep;
    // Starts at a value no case expects, so a conversion that reports success without storing a
    // result is caught.
    double v = -1;
    EXPECT_EQ(RecFieldToReal(c.text, v), c.ok) << c.text << " under " << c.sep;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  int i = 0;
  EXPECT_TRUE(RecFieldToInt("2000", i));
  EXPECT_EQ(i, 2000);
  EXPECT_FALSE(RecFieldToInt("20x", i));
  EXPECT_FALSE(RecFieldToInt("2.5", i));
}

TEST(RecHeader, RealFieldsMustBeFinite) {
  // A double ends near 1.8E308, so 1E400 overflows to infinity in a converter that does not refuse
  // it, and NAN and INF are words that C converters accept.
  double v = 0;
  // Whatever the converter makes of them, values that are not finite never reach a recorder.
  for (const char* t : {"1E400", "-1E400", "NAN", "INF"}) EXPECT_FALSE(RecFieldToReal(t, v)) << t;
}

TEST(RecSingles, LittleEndianIeee) {
  std::vector<Byte> out;
  PutSingleLE(out, 4095.0f);
  PutSingleLE(out, -1.0f);
  // 4095 is 0x457FF000 and -1 is 0xBF800000, each stored with its lowest byte first.
  EXPECT_EQ(HexOf(out), "00 F0 7F 45 00 00 80 BF");
  EXPECT_EQ(GetSingleLE(out.data()), 4095.0f);
  EXPECT_EQ(GetSingleLE(out.data() + 4), -1.0f);
}

class RecFileTest : public TempDirTest {};

TEST_F(RecFileTest, WriterLaysOutLengthHeaderAndValues) {
  std::string name = Path("w.rec");
  WriteRecordFile(name, "K|1@\x1A", {1.0f, 0.5f});
  // The leading 05 counts "K|1@" and the byte 1A but not itself; 1.0 and 0.5 follow as 3F800000
  // and 3F000000 in reversed byte order.
  EXPECT_EQ(HexOf(ReadBytes(name)), "05 4B 7C 31 40 1A 00 00 80 3F 00 00 00 3F");
  WriteRecordFile(name, "K|1@\x1A", {});  // replaces, never appends
  EXPECT_EQ(ReadBytes(name).size(), 6u);
  // A write that fails half-way leaves the file that was there.
  InjectWriteFault(7, ENOSPC);
  EXPECT_THROW(WriteRecordFile(name, "K|2@\x1A", {1.0f, 2.0f}), EInOutError);
  ClearWriteFault();
  // Still the header with "1", so neither the new "2" nor a part of the values reached the file.
  EXPECT_EQ(HexOf(ReadBytes(name)), "05 4B 7C 31 40 1A");
}

TEST_F(RecFileTest, ReaderFramingFaults) {
  struct Case {
    const char* what;
    // The sizes are passed explicitly because a plain C string would end at a zero byte, which
    // would turn the last case into an empty file.
    std::string bytes;
    bool ok;
  } cases[] = {
      {"good", std::string("\x06K|12@\x1A", 7), true},
      {"empty file", "", false},
      {"length beyond the file", std::string("\x09K|12@\x1A", 7), false},
      {"kind differs in case", std::string("\x06k|12@\x1A", 7), false},
      {"ends right after @", std::string("\x05K|12@", 6), false},
      {"empty last field", std::string("\x04K|@\x1A", 5), false},
      {"zero length", std::string("\x00", 1), false},
  };
  for (const auto& c : cases) {
    std::string name = Path("r.rec");
    WriteBytes(name, c.bytes);
    // Opening succeeds even for an empty file; the fault shows only as false from ReadHeader.
    TRecFileReader r(name);
    std::vector<std::string> f;
    EXPECT_EQ(r.ReadHeader("K", 2, f), c.ok) << c.what;
  }
}

TEST_F(RecFileTest, ReaderKeepsOnlyCompleteValues) {
  std::string name = Path("v.rec");
  std::vector<Byte> data = {5, 'K', '|', '1', '@', 0x1A};
  PutSingleLE(data, 1.5f);
  PutSingleLE(data, 2.5f);
  data.push_back(0x11);  // a value cut short
  WriteBytes(name, std::string(data.begin(), data.end()));
  TRecFileReader r(name);
  std::vector<std::string> f;
  // The header has to be read first, since the values start right behind it, here at byte 6.
  ASSERT_TRUE(r.ReadHeader("K", 2, f));
  std::vector<float> v;
  // Asks for four values where two and a quarter are stored; the stray byte is dropped without an
  // exception.
  r.ReadSingles(4, v);
  EXPECT_EQ(v, (std::vector<float>{1.5f, 2.5f}));
}

TEST_F(RecFileTest, IoErrorsPassWithTheFileClosed) {
  int before = OpenFdCount();
  auto open = [](const std::string& name) { TRecFileReader r(name); };
  EXPECT_THROW(open(Path("missing.rec")), EInOutError);
  EXPECT_THROW(open(Dir()), EInOutError);  // a directory cannot be read as a file
  EXPECT_THROW(WriteRecordFile(Path("no/such/dir.rec"), "K@\x1A", {}), EInOutError);
  // Writes to this Linux device fail as on a full disk. It is not present on every system, so this
  // part runs only where it can be opened for writing.
  if (access("/dev/full", W_OK) == 0) {
    // A plain try block is used because the error code has to be looked at as well.
    try {
      WriteRecordFile("/dev/full", "K@\x1A", {1.0f});
      ADD_FAILURE() << "a full disk passed as success";
    } catch (const EInOutError& e) {
      EXPECT_NE(e.ErrorCode, 0);
    }
  }
  EXPECT_EQ(OpenFdCount(), before);
}

TEST_F(RecFileTest, CorruptReportClosesBeepsAndNamesTheFileInBothLanguages) {
  std::string name = Path("sub/a.osc");
  ForceDirectories(Path("sub"));
  WriteBytes(name, "");
  SetDialogService(nullptr);
  int before = OpenFdCount();
  {
    TRecFileReader r(name);
    EXPECT_EQ(OpenFdCount(), before + 1);
    r.ReportCorrupt(RecCorruptGerman);
    // The report itself closes the file, while the reader is still alive. The second report below
    // shows that it also works on a reader already closed.
    EXPECT_EQ(OpenFdCount(), before);
    r.ReportCorrupt(RecCorruptEnglish);
  }
  auto* d = ScriptedDialogs();
  ASSERT_EQ(d->MessageBoxes().size(), 2u);
  // Only the file name appears, without its "sub" directory.
  EXPECT_EQ(d->MessageBoxes()[0].Text, "File  a.osc korrupt!");
  EXPECT_EQ(d->MessageBoxes()[1].Text, "File  a.osc corrupted!");
  // The low four bits of the flags select the buttons of a message box.
  EXPECT_EQ(d->MessageBoxes()[0].Flags & 0xF, MB_OK);
  EXPECT_EQ(d->Beeps(), (std::vector<UINT>{1, 1}));
}

}  // namespace
}  // namespace korvan
