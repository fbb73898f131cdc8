/*
 * Checks how TLogic writes a capture to disk and reads it back, down to single bytes. A capture is
 * a length byte and a text header, then 32 channel names with a length byte each, then the raw
 * sample block. Small helpers build such byte strings by hand, so the loader is also tested on
 * input that SaveToFile would not write. A rejected load must leave the earlier capture whole,
 * which is checked by filling a display with known values first. Each test works in its own
 * temporary directory, made in SetUp and deleted in TearDown.
 */
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "charts/dispdig.h"
#include "classlib/backend/dialogs.h"
#include "tests/charts/charts_testutil.h"
#include "tests/charts/dispdig_fixture.h"

namespace korvan {
namespace {

class LogicFileTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    // mkdtemp replaces the six X in place, so the template has to be a writable array rather than
    // a literal.
    char tmpl[] = "/tmp/korvan_lga_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    // The language switch is global, and a failed ASSERT can leave a test while it is still true;
    // without the reset, later tests would see English messages.
    english = false;
    LogicTest::TearDown();
  }
  std::string Path(const std::string& n) const { return FDir + "/" + n; }
  // A capture to recognise: 2000 bytes of 16-bit samples k * 7, time base 3e-4, trigger 9.
  static void FillOld(TLogic* l) {
    // 2000 bytes at two bytes a sample give exactly the 1000 samples filled below. The largest
    // value, 999 * 7 = 6993, fits into 16 bits, so nothing is cut.
    l->SetBufferSize(2000);
    l->SetLogSize(Size16);
    l->SetTimeBase(3e-4);
    l->SetTriggerPos(9);
    l->ChanNamen()->SetStrings(1, "old");
    for (int k = 0; k < 1000; ++k) l->SetBuffer(k, k * 7);
  }
  static bool HasOld(TLogic* l) {
    return l->BufferSize() == 2000 && l->LogSize() == Size16 && l->TimeBase() == 3e-4 &&
           l->TriggerPos() == 9 && l->ChanNamen()->Strings(1) == "old" && l->GetBuffer(999) == 6993 &&
           l->GetBuffer(1) == 7;
  }
  // Each name is preceded by its length in one byte. The full set takes 246 bytes: ten names of 1
  // + 6 and twenty-two of 1 + 7.
  static std::string Names(int Count = 32) {
    std::string s;
    for (int c = 0; c < Count; ++c) {
      std::string n = "Chan " + std::to_string(c);
      s += char(n.size());
      s += n;
    }
    return s;
  }
  // The length byte counts the whole header, including the @ and the \x1A at its end, so a header
  // may have 255 characters at most.
  static std::string File(const std::string& Header, const std::string& Body) {
    return std::string(1, char(Header.size())) + Header + Body;
  }
  std::string FDir;
};

TEST_F(LogicFileTest, DefaultCaptureBytes) {
  TLogic l(nullptr);
  ASSERT_TRUE(l.SaveToFile(Path("d.lga")));
  std::vector<Byte> b = ReadBytes(Path("d.lga"));
  // 1 length byte + 26 header + 246 names + 4000 samples = 4273.
  ASSERT_EQ(b.size(), 4273u);
  const std::string header = "pulse_show|1E-5|4|2|4000@\x1A";
  EXPECT_EQ(b[0], 26);
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 27), header);
  EXPECT_EQ(std::string(b.begin() + 27, b.begin() + 27 + 246), Names());
  EXPECT_EQ(std::count(b.begin() + 273, b.end(), 0), 4000);
}

TEST_F(LogicFileTest, RoundTrip) {
  TLogic* a = MakePainted();
  a->SetBufferSize(5000);
  a->SetLogSize(Size16);
  a->SetTimeBase(2.5e-6);
  a->SetTriggerPos(17);
  a->ChanNamen()->SetStrings(0, "CLK");
  a->ChanNamen()->SetStrings(31, std::string(300, 'n'));  // longer than a length byte holds
  std::mt19937 rng(3);
  // The fixed seed repeats the same data in each run. Only the low 16 bits of a number are kept,
  // and 2500 samples fill the 5000 bytes exactly.
  for (int k = 0; k < 2500; ++k) a->SetBuffer(k, int(rng()));
  ASSERT_TRUE(a->SaveToFile(Path("r.lga")));
  EXPECT_EQ(ReadBytes(Path("r.lga"))[0], std::string("pulse_show|2.5E-6|17|1|5000@\x1A").size());

  TLogic* b = MakePainted();
  ScriptedDialogs()->Clear();
  ASSERT_TRUE(b->LoadFromFile(Path("r.lga")));
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
  EXPECT_EQ(b->BufferSize(), 5000);
  EXPECT_EQ(b->LogSize(), Size16);
  EXPECT_DOUBLE_EQ(b->TimeBase(), 2.5e-6);
  EXPECT_EQ(b->TriggerPos(), 17);
  EXPECT_EQ(b->ChanNamen()->Strings(0), "CLK");
  EXPECT_EQ(b->ChanNamen()->Strings(1), "Chan 1");
  EXPECT_EQ(b->ChanNamen()->Strings(31), std::string(255, 'n'));
  EXPECT_TRUE(std::equal(a->BufferData(), a->BufferData() + 5000, b->BufferData()));
  // The header has no field for the zoom window, so it still holds the values a new TLogic starts
  // with.
  EXPECT_EQ(b->ZoomChanFirst(), 2);
  EXPECT_EQ(b->ZoomEnd(), 80);
}

TEST_F(LogicFileTest, CorruptFilesKeepTheCapture) {
  const std::string names = Names();
  // Each entry breaks one thing in an otherwise good file. The last one holds ones instead of
  // zeros, so a partial copy would show in the old samples. In the cut name, the literal is split
  // after \x09 because the C of Chan would otherwise be read as another hex digit.
  struct Case { const char* what; std::string bytes; } cases[] = {
      {"empty file", ""},
      {"header cut", std::string(1, char(40)) + "pulse_show|1E-5"},
      {"kind in another case", File("Pulse_show|1E-5|4|2|4000@\x1A", names + std::string(4000, 0))},
      {"empty field", File("pulse_show||4|2|4000@\x1A", names + std::string(4000, 0))},
      {"time base not a number", File("pulse_show|abc|4|2|4000@\x1A", names + std::string(4000, 0))},
      {"nothing after the @", File("pulse_show|1E-5|4|2|4000@", names + std::string(4000, 0))},
      {"sample width 3", File("pulse_show|1E-5|4|3|4000@\x1A", names + std::string(4000, 0))},
      {"sample width -1", File("pulse_show|1E-5|4|-1|4000@\x1A", names + std::string(4000, 0))},
      {"buffer size 99", File("pulse_show|1E-5|4|2|99@\x1A", names + std::string(99, 0))},
      {"buffer size 70000", File("pulse_show|1E-5|4|2|70000@\x1A", names + std::string(70000, 0))},
      {"names cut", File("pulse_show|1E-5|4|2|4000@\x1A", Names(20))},
      {"name cut inside", File("pulse_show|1E-5|4|2|4000@\x1A", Names(31) + "\x09" "Chan")},
      {"samples cut", File("pulse_show|1E-5|4|2|4000@\x1A", names + std::string(3999, 1))},
  };
  for (bool eng : {true, false}) {
    english = eng;
    for (const Case& c : cases) {
      WriteBytes(Path("bad.lga"), c.bytes);
      TLogic* l = MakePainted();
      FillOld(l);
      ScriptedDialogs()->Clear();
      EXPECT_FALSE(l->LoadFromFile(Path("bad.lga"))) << c.what;
      EXPECT_TRUE(HasOld(l)) << c.what;
      const auto& boxes = ScriptedDialogs()->MessageBoxes();
      ASSERT_EQ(boxes.size(), 1u) << c.what;
      // The message names the file without its directory, in the language chosen by the switch.
      EXPECT_EQ(boxes[0].Text, eng ? "File  bad.lga corrupted!" : "File  bad.lga korrupt!") << c.what;
      EXPECT_EQ(ScriptedDialogs()->Beeps(), std::vector<UINT>{1}) << c.what;
      delete l;
    }
  }
}

TEST_F(LogicFileTest, ExtraBytesAfterTheSamplesAreIgnored) {
  // A file at the lower limits: 100 bytes, width code 0 for one byte a sample, and a negative
  // trigger position, which is accepted.
  WriteBytes(Path("x.lga"), File("pulse_show|0.5|-3|0|100@\x1A", Names() + std::string(100, 'A') + "tail"));
  TLogic* l = MakePainted();
  ASSERT_TRUE(l->LoadFromFile(Path("x.lga")));
  EXPECT_EQ(l->LogSize(), Size8);
  EXPECT_EQ(l->BufferCount(), 100);
  EXPECT_EQ(l->TriggerPos(), -3);
  EXPECT_EQ(l->GetBuffer(99), 'A');
}

TEST_F(LogicFileTest, LoadsIntoAShortNameList) {
  TLogic* a = MakePainted();
  a->ChanNamen()->SetStrings(20, "SDA");
  ASSERT_TRUE(a->SaveToFile(Path("n.lga")));
  TLogic* b = MakePainted();
  TStringList few;
  few.Add("only");
  b->SetChanNamen(&few);
  ASSERT_TRUE(b->LoadFromFile(Path("n.lga")));
  // The file's 32 names must all arrive although the list held one entry before the load.
  EXPECT_EQ(b->ChanNamen()->Count(), 32);
  EXPECT_EQ(b->ChanNamen()->Strings(20), "SDA");
}

TEST_F(LogicFileTest, MissingFileRaises) {
  TLogic l(nullptr);
  // A file that cannot be opened raises an exception, unlike a corrupt one, which returns false
  // after a message box.
  EXPECT_THROW(l.LoadFromFile(Path("none.lga")), EInOutError);
  EXPECT_THROW(l.SaveToFile(Path("no/such/dir.lga")), EInOutError);
}

}  // namespace
}  // namespace korvan
