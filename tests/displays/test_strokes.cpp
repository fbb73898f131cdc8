// The stroke font: the built-in set, glyph points for a table of characters with rotation,
// mirror and slant, justification, the stroke-set files (a set of our own written by the
// saver and read back), the stroke text control's clamps and drawing, and form files.

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/exceptions.h"
#include "displays/strokes.h"
#include "tests/displays/panel_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using korvan::testing::PixelIs;

// The pen moves and lines a string becomes at the origin (8, 22), as the control draws them.
std::string Drawing(TStrokeSet& E, const std::string& S, double Angle = 0, bool Mirror = false,
                    bool Italic = false, int JustHor = stLeft, int JustVert = stBottom) {
  // The cell is 10 by 14 pixels. A glyph grid of 8 columns and 12 rows thus steps 1.25 across and
  // 14/12 up. The call leaves the points of every character in a buffer of its own, which the loop
  // below reads by index.
  E.GetStrokeStr(S, Angle, 10, 14, JustHor, JustVert, Mirror, Italic);
  std::string out;
  for (std::size_t k = 0; k < S.size() && k < kMaxStrokeText; ++k) {
    // Starting again at 0 for each character makes its first point a move, so no line joins two
    // letters.
    int previous = 0;
    for (const TStrokePoint& p : E.Buffer(static_cast<int>(k))) {
      // A pen of -1 ends the character's points. A blank has it in the first entry and so adds
      // nothing to the string.
      if (p.Pen == -1) break;
      // nearbyint follows the current rounding mode, by default ties to even. std::round would
      // turn the 2.5 in "0" into 3 and move its second point from x 10 to 11.
      const int x = static_cast<int>(std::nearbyint(p.X)) + 8;
      // Glyph points count upwards from the bottom of the cell and pixels downwards, so y is
      // subtracted: the first point of "A" at 2.33 lands on 22 - 2 = 20.
      const int y = 22 - static_cast<int>(std::nearbyint(p.Y));
      if (!out.empty()) out += ' ';
      // A point's pen tells what follows it, so the pen of the point before decides whether this
      // one is reached by a line or by a move.
      out += (previous == 1 ? "L(" : "M(") + std::to_string(x) + "," + std::to_string(y) + ")";
      previous = p.Pen;
    }
  }
  return out;
}

std::vector<Byte> ReadAll(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  // A file that cannot be opened gives an empty vector and no error, so callers have to compare
  // the size or the content.
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& Path, const std::vector<Byte>& Bytes) {
  // Truncating drops what the file held before. With no bytes to write, a file of length zero
  // remains, which the first test relies on.
  std::ofstream f(Path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Records whose points no set has: byte j of record i is (i + j) mod 128, no end byte.
std::vector<Byte> Pattern(std::size_t Records, std::size_t RecordBytes) {
  std::vector<Byte> b(Records * RecordBytes);
  // Records start one value apart, so a wrong record size shows at once: stepping by 16 through
  // 24-byte records would put 16 at the start of record 1, where 1 is expected.
  for (std::size_t i = 0; i < Records; ++i)
    for (std::size_t j = 0; j < RecordBytes; ++j) b[i * RecordBytes + j] = static_cast<Byte>((i + j) % 128);
  return b;
}

// Gives each test a directory of its own, made after the panel fixture is up and removed before
// that goes down. The loaded stroke set is not reset here: it belongs to the process and carries
// over from test to test.
class StrokeTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    char tmpl[] = "/tmp/korvan_strokes_XXXXXX";
    // mkdtemp writes the final name over the X characters, so the template has to be a writable
    // array. Dir is set only once the directory exists.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    Dir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(Dir);
    PanelTest::TearDown();
  }
  std::string Path(const std::string& Name) const { return Dir + "/" + Name; }
  static std::vector<TMessageDlgRequest> Warnings() {
    // The requests are copied, so a result stays valid after the scripted dialogs are cleared.
    // Each call takes a new snapshot.
    std::vector<TMessageDlgRequest> r;
    for (const auto& c : ScriptedDialogs()->MessageDlgs()) r.push_back(c.Request);
    return r;
  }
  std::string Dir;
};

// Runs first: nothing is loaded yet in this process.
TEST_F(StrokeTest, TheLoadedSetIsRefusedUntilALoadSucceeds) {
  // A successful load in an earlier test would make this fail, so the test has to stay ahead of
  // all others that load a set.
  ASSERT_FALSE(StrokeSetLoaded());
  TStrokeSet e(nullptr);
  e.SetAbc(true);
  EXPECT_FALSE(e.FileABC());
  EXPECT_FALSE(LoadStrokeSet(Path("nowhere.stk")));
  EXPECT_FALSE(LoadStrokeSet(Path("empty.stk")));  // missing, then empty
  WriteAll(Path("empty.stk"), {});
  EXPECT_FALSE(LoadStrokeSet(Path("empty.stk")));
  e.SetAbc(true);
  EXPECT_FALSE(e.FileABC()) << "an empty file is no set";
  // None of the three failed loads has put a glyph in the shared set: the slot of "A" (65) still
  // begins with the end byte.
  EXPECT_EQ(LoadedStrokeSet()[65][0], kGlyphEnd);
  // Two warnings for three failures: each missing file is reported, while the file that exists but
  // is empty is refused silently.
  ASSERT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(Warnings()[0].Text, "Achtung! Datei \"nowhere.stk\" nicht gefunden");
  EXPECT_EQ(Warnings()[0].DlgType, mtWarning);
  EXPECT_EQ(Warnings()[0].Buttons, TMsgDlgButtons{mbIgnore});
}

// ---- The built-in set ---------------------------------------------------------------------

TEST_F(StrokeTest, BuiltInSetHoldsTheGivenGlyphsAndFitsTheOlderRecords) {
  const TStrokeSetData& set = BuiltinStrokeSet();
  // Copies a record up to and including its end byte, so the comparisons below do not depend on
  // what fills the rest of it.
  auto bytes = [&](int code) {
    std::vector<Byte> v;
    for (Byte b : set[static_cast<std::size_t>(code)]) {
      v.push_back(b);
      if (b == kGlyphEnd) break;
    }
    return v;
  };
  // A byte holds the row in its low four bits, the column in the next three, and 0x80 when the pen
  // lifts after the point. 0xE2 is thus column 6, row 2, pen up, so the next point, 0x65, begins
  // the bar.
  EXPECT_EQ(bytes('A'), (std::vector<Byte>{0x12, 0x18, 0x3A, 0x4A, 0x68, 0xE2, 0x65, 0x95, 0xFF}));
  EXPECT_EQ(bytes('.'), (std::vector<Byte>{0x33, 0x43, 0x42, 0x32, 0xB3, 0xFF}));
  EXPECT_EQ(bytes('0'), (std::vector<Byte>{0x5A, 0x2A, 0x19, 0x13, 0x22, 0x52, 0x63, 0x69, 0xDA, 0x69, 0x94, 0xFF}));
  // The leading 0x00 is a real point, column 0 and row 0. Zero therefore cannot be taken for the
  // end of a glyph; only kGlyphEnd ends one.
  EXPECT_EQ(bytes(0x7F), (std::vector<Byte>{0x00, 0x70, 0x7B, 0x0B, 0x80, 0x11, 0x61, 0x6A, 0x1A, 0x91, 0xFF}));
  for (int c = 0; c < kGlyphCount; ++c) {
    SCOPED_TRACE(c);
    const TGlyphRecord& r = set[static_cast<std::size_t>(c)];
    const bool empty = c == 0 || c == 32 || c >= 128;
    EXPECT_EQ(r[0] == kGlyphEnd, empty);
    if (empty) continue;
    int points = 0;
    while (r[static_cast<std::size_t>(points)] != kGlyphEnd) ++points;
    // The end byte is not counted: a glyph may fill a whole older record, because loading one sets
    // the bytes behind it to the end byte.
    EXPECT_LE(points, kOldGlyphBytes);
    EXPECT_GE(points, 2);
    EXPECT_TRUE(r[static_cast<std::size_t>(points - 1)] & 0x80) << "the last point lifts the pen";
    // Row 11 is the highest that stays within a cell of twelve rows, though four bits could hold
    // up to 15.
    for (int i = 0; i < points; ++i) EXPECT_LE(r[static_cast<std::size_t>(i)] & 15, 11) << "row of point " << i;
  }
}

// ---- Glyph points -------------------------------------------------------------------------

TEST_F(StrokeTest, GlyphPointsForATableOfCharacters) {
  struct Case {
    const char* Text;
    double Angle;
    bool Mirror, Italic;
    const char* Drawn;
  };
  // The rows can be checked against the plain "A", whose first point is (9,20). Mirroring turns
  // the offset 1.25 into -1.25, giving x 7. The slant shifts a point further the higher it lies: 9
  // becomes 10 near the foot and 12 at the shoulder. In " ." the blank draws nothing but moves the
  // dot by one cell, from 12 to 22.
  const Case cases[] = {
      {"A", 0, false, false, "M(9,20) L(9,13) L(12,10) L(13,10) L(16,13) L(16,20) M(16,16) L(9,16)"},
      // Half-way values round to even: 2.5 to 2, 10.5 to 10.
      {"0", 0, false, false,
       "M(14,10) L(10,10) L(9,12) L(9,18) L(10,20) L(14,20) L(16,18) L(16,12) L(14,10) M(16,12) L(9,17)"},
      {".", 0, false, false, "M(12,18) L(13,18) L(13,20) L(12,20) L(12,18)"},
      {"A", 0, true, false, "M(7,20) L(7,13) L(4,10) L(3,10) L(0,13) L(0,20) M(0,16) L(7,16)"},
      {"A", 0, false, true, "M(10,20) L(12,13) L(16,10) L(17,10) L(19,13) L(16,20) M(17,16) L(11,16)"},
      {"-", 90, false, false, "M(1,21) L(1,15)"},
      {"-", 180, false, false, "M(7,29) L(1,29)"},
      {"\x7F", 0, false, false,
       "M(8,22) L(17,22) L(17,9) L(8,9) L(8,22) M(9,21) L(16,21) L(16,10) L(9,10) L(9,21)"},
      {" ", 0, false, false, ""},
      {" .", 0, false, false, "M(22,18) L(23,18) L(23,20) L(22,20) L(22,18)"},
      {"\x80", 0, false, false, ""},
  };
  // One engine serves all cases, so points left over from a longer glyph would show up in a
  // shorter one after it.
  TStrokeSet e(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " at " + std::to_string(c.Angle));
    EXPECT_EQ(Drawing(e, c.Text, c.Angle, c.Mirror, c.Italic), c.Drawn);
  }
  e.GetStrokeChar(' ', 0, 10, 14, 0, 0, false, false);
  EXPECT_EQ(e.Points()[0].Pen, -1);
  EXPECT_EQ(e.Advance(), (rxyCoord{10, 0}));
  // Mirroring makes the advance (-10, 0), and the turn by 90 degrees makes that (0, -10). The
  // comparison allows a tolerance because the cosine of 90 degrees does not come out as exactly
  // zero.
  e.GetStrokeChar('A', 90, 10, 14, 0, 0, true, true);
  EXPECT_NEAR(e.Advance().X, 0, 1e-9);
  EXPECT_NEAR(e.Advance().Y, -10, 1e-9) << "mirrored and turned; the slant does not widen it";
}

TEST_F(StrokeTest, JustificationMovesTheStartByTheText) {
  struct Case {
    int Hor, Vert;
    bool Mirror;
    double X, Y;  // the start of the first glyph's cell
  };
  // "ABC" is three cells of 10, so centring moves the start by 15 and right alignment by 30. The
  // height of 14 gives 7 and 14 downwards. Mirrored text runs to the left, so its centring offset
  // changes sign.
  const Case cases[] = {
      {stLeft, stBottom, false, 0, 0},    {stCenter, stBottom, false, -15, 0},
      {stRight, stBottom, false, -30, 0}, {stLeft, stTop, false, 0, -14},
      {stLeft, stMiddle, false, 0, -7},   {stCenter, stBottom, true, 15, 0},
  };
  TStrokeSet e(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Hor) + "/" + std::to_string(c.Vert));
    e.GetStrokeStr("ABC", 0, 10, 14, c.Hor, c.Vert, c.Mirror, false);
    // The first point of "A" lies at (1.25, 2.333) in its cell.
    EXPECT_NEAR(e.Buffer(0)[0].X, c.X + (c.Mirror ? -1.25 : 1.25), 1e-9);
    EXPECT_NEAR(e.Buffer(0)[0].Y, c.Y + 14.0 / 6, 1e-9);
  }
  // Turned by 90 degrees the offset turns with the text.
  e.GetStrokeStr("ABC", 90, 10, 14, stCenter, stBottom, false, false);
  // The offset (-15, 0) becomes (0, -15) after the turn, and the point's own 1.25 across becomes
  // 1.25 up, giving -13.75.
  EXPECT_NEAR(e.Buffer(0)[0].Y, -15 + 1.25, 1e-9);
}

// ---- Files --------------------------------------------------------------------------------

TEST_F(StrokeTest, OurOwnStrokeSetFileMadeByTheSaver) {
  const std::string file = Path("korvan.stk");
  // The flag chooses the source: true writes the built-in set, false the loaded one.
  ASSERT_TRUE(SaveStrokeSet(file, true));
  const std::vector<Byte> bytes = ReadAll(file);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kStrokeSetBytes));
  // A record starts at 24 times its character code, here at 1560. "A" takes eight points and the
  // end byte, hence nine bytes.
  EXPECT_EQ(std::vector<Byte>(bytes.begin() + 24 * 0x41, bytes.begin() + 24 * 0x41 + 9),
            (std::vector<Byte>{0x12, 0x18, 0x3A, 0x4A, 0x68, 0xE2, 0x65, 0x95, 0xFF}));
  EXPECT_EQ(bytes[24 * 0x2E + 5], 0xFF);
  for (std::size_t code : {0u, 32u, 128u, 200u, 255u}) EXPECT_EQ(bytes[24 * code], 0xFF) << code;

  // Saving over a longer file leaves exactly one set; a load of it takes every glyph.
  WriteAll(Path("long.stk"), std::vector<Byte>(7000, 0x11));
  // The old file has 7000 bytes and a set 6144, so writing without cutting the file would leave
  // 856 bytes of 0x11 at the end.
  ASSERT_TRUE(SaveStrokeSet(Path("long.stk"), true));
  EXPECT_EQ(ReadAll(Path("long.stk")), bytes);
  ASSERT_TRUE(LoadStrokeSet(file));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(LoadedStrokeSet(), BuiltinStrokeSet());
  TStrokeSet e(nullptr);
  // Taken before SetAbc, while the engine still draws from the built-in set, to be compared with
  // the drawing from the loaded one.
  const std::string builtin = Drawing(e, "Korvan 7!");
  e.SetAbc(true);
  ASSERT_TRUE(e.FileABC());
  EXPECT_EQ(Drawing(e, "Korvan 7!"), builtin);

  // The loaded set saves as it stands; a failed save keeps the old file and leaves no litter.
  ASSERT_TRUE(SaveStrokeSet(Path("copy.stk"), false));
  EXPECT_EQ(ReadAll(Path("copy.stk")), bytes);
  EXPECT_THROW(SaveStrokeSet(Path("no/such/dir.stk"), true), EInOutError);
  std::filesystem::create_directory(Path("taken"));
  // The target name belongs to a directory, so the save fails at the target itself and not, as
  // above, for want of a parent directory.
  EXPECT_THROW(SaveStrokeSet(Path("taken"), true), EInOutError);
  int entries = 0;
  // A partly written file left by either failed save would count as a fifth entry.
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(Dir)) ++entries;
  EXPECT_EQ(entries, 4);  // korvan, long, copy and taken
}

TEST_F(StrokeTest, LoaderTellsTheLayoutBySizeAndRefusesOddSizes) {
  struct Case {
    std::size_t Records, RecordBytes, Extra;
    bool Loads;
    std::size_t Read;  // records that reach the set
    bool TooLong;
  };
  // Some sizes fit both layouts: 3072 is 128 x 24 or 192 x 16 and is read as 16, while 6144 is 256
  // x 24 or 384 x 16 and is read as 24. Files with more than 256 records still load, but only the
  // first 256 count.
  const Case cases[] = {
      {256, 24, 0, true, 256, false}, {192, 16, 0, true, 192, false},  // 3072 bytes: older layout
      {129, 24, 0, true, 129, false}, {256, 16, 0, true, 256, false},  // 4096: older, not 170 x 24
      {257, 24, 0, true, 256, true},  {272, 16, 0, true, 256, true},
      {256, 24, 6, false, 0, false},  {1, 24, 0, false, 0, false},     // cut; one 24-byte record
      {10, 16, 3, false, 0, false},
  };
  for (const Case& c : cases) {
    const std::size_t size = c.Records * c.RecordBytes + c.Extra;
    SCOPED_TRACE(size);
    // Each case starts from a loaded built-in set, so that records the file does not reach have a
    // known content to keep.
    ASSERT_TRUE(SaveStrokeSet(Path("base.stk"), true));
    ASSERT_TRUE(LoadStrokeSet(Path("base.stk")));
    // Drops the dialogs of earlier cases, so the count below belongs to this load alone.
    ScriptedDialogs()->Clear();
    std::vector<Byte> file = Pattern(c.Records, c.RecordBytes);
    file.resize(size, 0x22);
    WriteAll(Path("x.stk"), file);
    EXPECT_EQ(LoadStrokeSet(Path("x.stk")), c.Loads);
    const TStrokeSetData& set = LoadedStrokeSet();
    for (std::size_t i = 0; i < kGlyphCount; ++i) {
      const TGlyphRecord& r = set[i];
      // Refused files have Read = 0, so every record takes the other branch: a refusal must leave
      // the whole set untouched.
      if (i < c.Read) {
        for (std::size_t j = 0; j < c.RecordBytes; ++j) ASSERT_EQ(r[j], (i + j) % 128) << i << "/" << j;
        // A 16-byte record ends its glyph: nothing stale runs on after it.
        for (std::size_t j = c.RecordBytes; j < kGlyphBytes; ++j) ASSERT_EQ(r[j], kGlyphEnd) << i;
      } else {
        ASSERT_EQ(r, BuiltinStrokeSet()[i]) << "record " << i << " keeps what it held";
      }
    }
    if (c.TooLong) {
      ASSERT_EQ(Warnings().size(), 1u);
      EXPECT_EQ(Warnings()[0].Text, "Achtung! Datei \"x.stk\" zu lang");
    } else {
      EXPECT_TRUE(Warnings().empty());
    }
  }
}

TEST_F(StrokeTest, StrokeRecordBytesBySize) {
  struct Case {
    std::uint64_t Size;
    int Bytes;
  };
  // A single record of 16 bytes is accepted, but one of 24 is not: 24 is no multiple of 16 and yet
  // gives 0.
  for (Case c : {Case{6144, 24}, Case{3072, 16}, Case{3096, 24}, Case{4096, 16}, Case{6168, 24},
                 Case{0, 0}, Case{6150, 0}, Case{24, 0}, Case{16, 16}, Case{2048, 16}})
    EXPECT_EQ(StrokeRecordBytes(c.Size), c.Bytes) << c.Size;
}

// ---- The control --------------------------------------------------------------------------

TEST_F(StrokeTest, WritersClampAndKeep) {
  TStroke s(nullptr);
  struct Case {
    int In, SizeX, Bold;
  };
  // Sizes are held within 1 to 2000 and the boldness within 1 to 50, so 51 passes as a size but
  // not as a boldness.
  for (Case c : {Case{0, 1, 1}, Case{2001, 2000, 50}, Case{51, 51, 50}, Case{7, 7, 7}}) {
    s.SetSizeX(static_cast<Word>(c.In));
    s.SetSizeY(static_cast<Word>(c.In));
    s.SetBold(static_cast<Word>(c.In));
    EXPECT_EQ(s.SizeX(), c.SizeX) << c.In;
    EXPECT_EQ(s.SizeY(), c.SizeX) << c.In;
    EXPECT_EQ(s.Bold(), c.Bold) << c.In;
  }
  // The angle keeps the remainder of a division by 360 with its sign: -400 becomes -40, not 320.
  for (auto [in, kept] : {std::pair{450, 90}, {-30, -30}, {-400, -40}, {360, 0}}) {
    s.SetRotate(in);
    EXPECT_EQ(s.Rotate(), kept) << in;
  }
  s.SetsString(std::string(70, 'x'));
  EXPECT_EQ(s.sString(), std::string(63, 'x'));
  EXPECT_EQ(s.Engine()->Owner(), &s);
}

TEST_F(StrokeTest, DrawsTheTextInsideTheFrame) {
  auto* s = Host->Place<TStroke>(10, 10, 120, 40);
  s->SetColor(clRed);
  s->SetsString("A");
  Process();
  TBitmap* b = s->Surface();
  // The pixels follow from the table entry for "A": the left stroke runs along x 9 from y 20 to
  // 13, the bar along y 16. The point (12,18) lies between the legs below the bar.
  EXPECT_TRUE(PixelIs(b, 9, 15, clRed)) << "the left stroke of A";
  EXPECT_TRUE(PixelIs(b, 12, 16, clRed)) << "its bar";
  EXPECT_FALSE(PixelIs(b, 12, 18, clRed));
  // A glyph far too large is cut at the inner rectangle; the frame stays.
  s->SetSizeX(400);
  s->SetBold(3);
  Process();
  // The frame is 4 pixels wide, so in a control of 120 by 40 the text may reach only from 4 to 116
  // and from 4 to 36.
  EXPECT_FALSE(AnyPixelOf(s, Rect(116, 0, 120, 40), clRed));
  EXPECT_TRUE(AnyPixelOf(s, Rect(4, 4, 116, 36), clRed));
}

TEST_F(StrokeTest, APictureOfStrokeTexts) {
  // The old host goes first; a plain assignment would build the new one while the old one still
  // exists.
  Host.reset();
  Host = std::make_unique<korvan::testing::FormHost>(420, 260);
  struct Look {
    const char* Text;
    int Rotate;
    bool Mirror, Italic;
    Word Size, Bold;
  };
  const Look looks[] = {
      {"Korvan 7: ABC xyz 0123", 0, false, false, 14, 1},
      {"Slanted !?#%&@", 0, false, true, 14, 2},
      {"Mirrored", 0, true, false, 14, 1},
      {"\x01\x02\x03\x04\x05\x06\x0B\x0C\x0E\x0F\x18\x19\x1A\x1B\x1E\x1F\x7F", 0, false, false, 14, 1},
      {"Up", 90, false, false, 20, 2},
  };
  int y = 8;
  for (const Look& l : looks) {
    const bool up = l.Rotate == 90;
    auto* s = Host->Place<TStroke>(up ? 340 : 8, up ? 8 : y, up ? 60 : 320, up ? 240 : 44);
    s->SetsString(l.Text);
    s->SetRotate(l.Rotate);
    s->SetMirror(l.Mirror);
    s->SetItalic(l.Italic);
    s->SetSizeX(l.Size);
    // Keeps the 10 to 14 shape of the cell in whole numbers: 14 gives 19 (19.6 cut), 20 gives 28.
    s->SetSizeY(static_cast<Word>(l.Size * 14 / 10));
    s->SetBold(l.Bold);
    // Text turned by 90 degrees climbs, so it starts low in its tall control. For the same reason
    // the mirrored text below starts at 300 and runs left.
    s->SetPositionY(up ? 200 : 34);
    if (l.Mirror) s->SetPositionX(300);
    if (up) s->SetPositionX(44);
    s->SetColor(up ? clNavy : clBlack);
    if (!up) y += 48;
  }
  Process();
  // Nothing is compared here; the picture is for looking at.
  DumpImage(Host->Image(), "strokes");
}

TEST_F(StrokeTest, FormRoundTrip) {
  const char* text = R"(object Panel: TForm
  object Label: TStroke
    sString = 'Hello'
    SizeX = 12
    Rotate = 45
    Italic = True
    JustifyHor = stCenter
    JustifyVert = stTop
    PositionX = 60
    Color = clRed
    Bold = 3
    ButtonStyle = tsPushPull
    onClick = Clicked
  end
end
)";
  auto load = [](const std::string& t) {
    auto form = std::make_unique<TForm>(nullptr);
    // The handler has to be known before the text is read, because onClick refers to it by name.
    form->RegisterHandler("Clicked", TNotifyEvent([](TObject*) {}));
    ReadRootFromText(t, form.get(), "stroke.dfm");
    return form;
  };
  std::unique_ptr<TForm> first = load(text);
  auto* l = dynamic_cast<TStroke*>(first->FindComponent("Label"));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->sString(), "Hello");
  EXPECT_EQ(l->SizeX(), 12);
  EXPECT_EQ(l->Rotate(), 45);
  EXPECT_TRUE(l->Italic());
  EXPECT_EQ(l->JustifyHor(), stCenter);
  EXPECT_EQ(l->JustifyVert(), stTop);
  EXPECT_EQ(l->Bold(), 3);
  EXPECT_EQ(l->ButtonStyle(), tsPushPull);
  const std::string written = WriteComponentToText(first.get());
  // Comparing the two texts covers each property that is written, including those not checked one
  // by one above.
  EXPECT_EQ(WriteComponentToText(load(written).get()), written);
  EXPECT_NE(GetClass("TStroke"), nullptr);
}

}  // namespace
}  // namespace korvan::test
