// The text scroller's hex view: dump lines for buffers, groupings and addresses, the columns'
// classes and bytes, the caret's columns, typing over bytes, and an application's buffer.

#include "tests/displays/txtscroll_fixture.h"

namespace korvan::test {
namespace {

// Checks the scroller's hex dump by loading small byte buffers and comparing line text, column
// classes, caret positions and saved bytes with worked-out values. The helpers write a temporary
// file, build a run of counting bytes and fetch a dump line as a string. A dump line is six
// address digits, a blank, the grouped hex digits from column 7, then sixteen characters; the
// expected columns follow from that layout. Tests that load a file set hex mode and load before
// they look at lines, while the application's buffer switches hex mode on itself.
class ScrollerHexTest : public ScrollerTest {
 protected:
  std::string Write(const std::string& Name, const std::string& Content) { return Temp.Write(Name, Content); }
  static std::string Line(const TTextScroller* T, int N) {
    int len = 0;
    return std::string(T->GetLinePtr(N, len));
  }
  // The values count up from From, so with From left at 0 a byte's value equals its index, and a
  // lookup that returns the wrong byte shows at once.
  static std::string Bytes(int N, int From = 0) {
    std::string s;
    for (int i = 0; i < N; ++i) s += static_cast<char>(From + i);
    return s;
  }
  TTempDir Temp;
  // Dir refers into Temp, so Temp has to stay declared before it: members are initialised in the
  // order of declaration.
  const std::string& Dir = Temp.Path();
};

TEST_F(ScrollerHexTest, DumpLinesForATableOfBuffersGroupingsAndAddresses) {
  // Character 133 stands in the text part for zero, for the control codes used here and for bytes
  // from 0x80 up; 0x7F is shown as itself.
  const std::string nh(1, static_cast<char>(133));
  struct Case {
    const char* Name;
    std::string Data;
    tsHexSize Size;
    int Offset;
    // The last entry is the closing empty line that LineCount also counts. The empty file's list
    // is not compared; its row is checked separately in the loop.
    std::vector<std::string> Lines;
  };
  const Case cases[] = {
      {"20 bytes",
       Bytes(20, 0x30),
       hsByte,
       0,
       {"000000 30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 0123456789:;<=>?",
        "000010 40 41 42 43 00 00 00 00 00 00 00 00 00 00 00 00 @ABC" + [&] {
          // Twenty bytes fill one row and 4 places of the next; the other 32 - 20 = 12 places show
          // 00 in the digits and character 133 in the text.
          std::string s;
          for (int i = 0; i < 12; ++i) s += nh;
          return s;
        }(),
        ""}},
      {"empty file", "", hsByte, 0, {}},
      {"words", Bytes(16, 0x41), hsWord, 0x100,
       {"000100 4142 4344 4546 4748 494A 4B4C 4D4E 4F50 ABCDEFGHIJKLMNOP", ""}},
      {"longs", Bytes(16, 0x7C), hsLong, 0xFFFFF,
       {"0FFFFF 7C7D7E7F 80818283 84858687 88898A8B |}~" "\x7f" + std::string(12, static_cast<char>(133)), ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new scroller for each case keeps one case's grouping and offset from reaching the next.
    auto* t = Make(500, 240, bsNone, ssNone);
    t->SetHexSize(c.Size);
    t->SetHexOffset(c.Offset);
    t->SetHexMode(true);
    ASSERT_TRUE(t->LoadFromFile(Write("d.bin", c.Data)));
    if (std::string(c.Name) == "empty file") {
      // Without any data there is still one full row of zeros and the closing line, so the caret
      // has a digit to stand on.
      ASSERT_EQ(t->LineCount(), 2);
      EXPECT_EQ(Line(t, 0), "000000 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + std::string(16, static_cast<char>(133)));
    } else {
      ASSERT_EQ(t->LineCount(), static_cast<int>(c.Lines.size()));
      for (int i = 0; i < t->LineCount(); ++i) EXPECT_EQ(Line(t, i), c.Lines[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(t->GetLineLength(0), t->GetHexLineLength());
    EXPECT_EQ(Caret(t), (TtsTextPos{0, 7}));
    delete t;
  }
}

TEST_F(ScrollerHexTest, CaptionLengthsAndWriterLimits) {
  auto* t = Make(500, 240, bsNone, ssNone);
  EXPECT_EQ(t->HexCaption(), "adress 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ascii");
  // 7 columns for the address, 16 bytes of 3 columns each and 16 characters: 7 + 48 + 16 = 71.
  // Words take 8 groups of 5 columns (7 + 40 + 16 = 63), longs 4 groups of 9 (7 + 36 + 16 = 59).
  EXPECT_EQ(t->GetHexLineLength(), 71);
  t->SetHexSize(hsWord);
  EXPECT_EQ(t->HexCaption(), "adress 00   02   04   06   08   0A   0C   0E   ascii");
  EXPECT_EQ(t->GetHexLineLength(), 63);
  t->SetHexSize(hsLong);
  EXPECT_EQ(t->HexCaption(), "adress 00       04       08       0C       ascii");
  EXPECT_EQ(t->GetHexLineLength(), 59);
  t->SetHexOffset(-5);
  EXPECT_EQ(t->HexOffset(), 0);
  t->SetHexOffset(0x200000);
  EXPECT_EQ(t->HexOffset(), 0xFFFFF);
  // Lengths outside the range are moved to the nearest limit, not refused: 3 becomes 32, and the
  // largest int becomes 0xFFFFF.
  t->SetHexBufLen(3);
  EXPECT_EQ(t->HexBufLen(), 32);
  t->SetHexBufLen(0x7FFFFFFF);
  EXPECT_EQ(t->HexBufLen(), 0xFFFFF);
}

TEST_F(ScrollerHexTest, ColumnClassesAndBytes) {
  auto* t = Make(500, 240, bsNone, ssNone);
  t->SetHexMode(true);
  ASSERT_TRUE(t->LoadFromFile(Write("d.bin", Bytes(40))));
  struct Case {
    tsHexSize Size;
    int Column, Type, Adr;
  };
  // Type 2 is a byte's first digit, 1 its second, 3 its character and 0 none of these. With single
  // bytes, byte i starts at column 7 + 3 * i, so column 52 is byte 15; the characters start at 7 +
  // 48 = 55, and 71 lies behind the last one.
  const Case cases[] = {
      {hsByte, 6, 0, -1},  {hsByte, 7, 2, 0},   {hsByte, 8, 1, 0},   {hsByte, 10, 2, 1},  {hsByte, 52, 2, 15},
      {hsByte, 55, 3, 0},  {hsByte, 70, 3, 15}, {hsByte, 71, 0, -1}, {hsWord, 9, 2, 1},   {hsWord, 12, 2, 2},
      {hsWord, 47, 3, 0},  {hsWord, 62, 3, 15}, {hsLong, 15, 2, 4},  {hsLong, 43, 3, 0},  {hsLong, 58, 3, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Size) + "/" + std::to_string(c.Column));
    t->SetHexSize(c.Size);
    EXPECT_EQ(t->tsGetHexType(c.Column), c.Type);
    // Row 1 adds 16 to the place within the row: column 10 holds byte 1, so the address is 17. A
    // column without a byte gives -1 in whatever row.
    EXPECT_EQ(t->tsGetHexAdr(1, c.Column), c.Adr < 0 ? -1 : 16 + c.Adr);
  }
  EXPECT_EQ(t->tsGetHexAdr(99, 7), -1);
  t->SetHexSize(hsByte);
  EXPECT_EQ(t->GetHexByLine(1, 10), 17);
  EXPECT_EQ(t->GetHexByLine(2, 52), 0);  // byte 47: past the data
  // Addresses now include the offset: 0x100 + 39 is the last byte, and 0xFF lies before the first,
  // which reads as 0. The file is not loaded again for this.
  t->SetHexOffset(0x100);
  EXPECT_EQ(t->GetHexByAdr(0x100 + 39), 39);
  EXPECT_EQ(t->GetHexByAdr(0xFF), 0);
  EXPECT_EQ(Line(t, 0).substr(0, 6), "000100");
}

TEST_F(ScrollerHexTest, TheCaretSkipsGroupBlanksAndStaysOnTheBytes) {
  auto* t = Make(500, 240, bsNone, ssNone);
  t->SetHexSize(hsWord);
  t->SetHexMode(true);
  ASSERT_TRUE(t->LoadFromFile(Write("d.bin", Bytes(40))));
  t->SetCaretPosition(0, 10);
  Key(VK_RIGHT);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 12}));  // column 11 is the blank after the first group
  Key(VK_LEFT);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 10}));
  Key(VK_HOME);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 7}));
  // End stops on the sixteenth character, 47 + 15 = 62, not behind it as in a text line.
  Key(VK_END);
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 62}));
  Key(VK_END, {ssCtrl});
  EXPECT_EQ(Caret(t), (TtsTextPos{2, 7}));  // the closing empty line gives the last dump line
  Key(VK_DOWN);
  EXPECT_EQ(Caret(t), (TtsTextPos{2, 7}));
  t->SetCaretPosition(0, 20);
  Key(VK_NEXT);  // a page down into the closing empty line
  EXPECT_EQ(Caret(t), (TtsTextPos{2, 7}));
  t->tsScrollPrimHorz(5);
  EXPECT_EQ(t->HorzOffset(), 0);
  Key(VK_RIGHT, {ssShift});
  EXPECT_EQ(Selection(t), "none");  // caret moves select nothing in the dump
}

TEST_F(ScrollerHexTest, OverwriteTypingChangesDigitsAndCharacters) {
  auto* t = Make(500, 240, bsNone, ssNone);
  t->SetHexMode(true);
  t->SetHexOffset(0x10);
  const std::string file = Write("d.bin", Bytes(20));
  ASSERT_TRUE(t->LoadFromFile(file));
  std::vector<std::pair<int, int>> changes;
  // The handler is called once per typed character with the address, offset included, and the
  // whole new byte. Typing "aF" over 0x00 therefore reports 0xA0 first and then 0xAF.
  t->OnHexChange = [&](TObject*, int Adr, std::uint8_t B) { changes.emplace_back(Adr, B); };
  t->SetOverWrite(true);
  t->SetCaretPosition(0, 7);
  Host->Type("aF");
  EXPECT_EQ(t->GetHexByAdr(0x10), 0xAF);
  // The second digit stands in column 8; column 9 is the blank, so the caret goes on to byte 1 at
  // column 10.
  EXPECT_EQ(Caret(t), (TtsTextPos{0, 10}));
  Host->Type("g");  // not a hex digit
  EXPECT_EQ(ScriptedDialogs()->Beeps(), std::vector<UINT>{MB_ICONHAND});
  t->SetCaretPosition(0, 56);  // the character of byte 1
  Host->Type("Z");
  EXPECT_EQ(t->GetHexByAdr(0x11), 'Z');
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0x10, 0xA0}, {0x10, 0xAF}, {0x11, 'Z'}}));
  EXPECT_EQ(Line(t, 0).substr(0, 13), "000010 AF 5A ");
  t->SetCaretPosition(1, 20);  // byte 20 of a 20-byte file: no byte to change
  Host->Type("1");
  EXPECT_EQ(ScriptedDialogs()->Beeps().size(), 2u);
  // Saving writes the changed bytes, no more.
  const std::string out = Dir + "/out.bin";
  ASSERT_TRUE(t->SaveToFile(out, false));
  // The expected file has 20 bytes: the zeros that fill the second dump row are not data and must
  // not be saved.
  std::string expect = Bytes(20);
  expect[0] = static_cast<char>(0xAF);
  expect[1] = 'Z';
  EXPECT_EQ(TTempDir::Read(out), expect);
  EXPECT_FALSE(t->Modified());
}

TEST_F(ScrollerHexTest, ABufferLimitsWhatIsReadAndAppended) {
  auto* t = Make(500, 240, bsNone, ssNone);
  t->SetHexMode(true);
  ASSERT_TRUE(t->LoadFromFile(Write("big.bin", std::string(300, 'x'))));
  EXPECT_EQ(t->DataLength(), 255);
  // 255 bytes need 16 rows, the last with 15 bytes, and the closing empty line makes 17.
  EXPECT_EQ(t->LineCount(), 17);
  EXPECT_EQ(Line(t, 15).substr(7 + 15 * 3, 2), "00");  // past the buffer's 255 bytes
  EXPECT_FALSE(t->AppendHexByte(1, true));             // full
  // A new buffer length empties the view until the dump is rebuilt.
  t->SetHexBufLen(400);
  EXPECT_EQ(t->LineCount(), 0);
  EXPECT_TRUE(t->IsOpen());
  EXPECT_TRUE(t->AppendHexByte(0x55, true));
  // One byte more than the whole file: the larger buffer holds all 300 bytes again, not the 255
  // kept before.
  EXPECT_EQ(t->DataLength(), 301);
  EXPECT_EQ(t->GetHexByAdr(300), 0x55);
  // 301 bytes take 19 rows (18 * 16 = 288, then 13 more) and the closing line.
  EXPECT_EQ(t->LineCount(), 20);
}

TEST_F(ScrollerHexTest, AnApplicationsBufferIsShownAndNeverOverrun) {
  auto* t = Make(500, 240, bsNone, ssNone);
  std::vector<std::uint8_t> data = {0x41, 0x7F, 0x80, 0x0A, 1, 2, 3, 4, 5, 6};
  // The scroller works on this memory itself, as the write to data[3] below shows, so the vector
  // must neither grow nor go away before the buffer is given back.
  t->ExternHexBuf(data.data(), static_cast<int>(data.size()));
  EXPECT_TRUE(t->HexMode());
  EXPECT_TRUE(t->ExternHexBufInUse());
  EXPECT_EQ(t->DataLength(), 10);
  const std::string nh(1, static_cast<char>(133));
  // After A and 0x7F come 14 characters of 133: two for 0x80 and 0x0A, six for the values 1 to 6
  // and six for the places behind the data.
  EXPECT_EQ(Line(t, 0), "000000 41 7F 80 0A 01 02 03 04 05 06 00 00 00 00 00 00 A\x7f" + nh + nh +
                            [&] {
                              std::string s;
                              for (int i = 0; i < 12; ++i) s += nh;
                              return s;
                            }());
  EXPECT_FALSE(t->AppendHexByte(9, true));
  t->SetHexByAdr(12, 0xEE);  // past the application's bytes: nothing written
  t->SetHexByAdr(3, 0xEE);
  EXPECT_EQ(data[3], 0xEE);
  EXPECT_EQ(Line(t, 0).substr(7, 12), "41 7F 80 EE ");
  // While the application's buffer is in use, no file is read into it.
  t->SetFileName(Write("f.bin", "abc"));
  t->SetIsOpen(true);
  EXPECT_FALSE(t->IsOpen());
  EXPECT_EQ(data[0], 0x41);
  // A null buffer ends the use of the application's bytes, but does not open the file named
  // before.
  t->ExternHexBuf(nullptr, 0);
  EXPECT_FALSE(t->ExternHexBufInUse());
  EXPECT_FALSE(t->IsOpen());
}

TEST_F(ScrollerHexTest, HexModeShowsTheOpenFileAgainAsTextOrDump) {
  auto* t = Make(500, 240, bsNone, ssNone);
  t->SetFileName(Write("both.txt", "AB\r\nC"));
  t->SetIsOpen(true);
  // Two lines of text and the closing empty line; the length counts the CR and LF too, so it is 5.
  EXPECT_EQ(t->LineCount(), 3);
  EXPECT_EQ(t->DataLength(), 5);
  t->SetHexMode(true);
  EXPECT_TRUE(t->IsOpen());
  EXPECT_EQ(t->LineCount(), 2);
  EXPECT_EQ(Line(t, 0).substr(0, 22), "000000 41 42 0D 0A 43 ");
  t->SetHexMode(false);
  EXPECT_EQ(Line(t, 1), "C");
  t->AppendString("more");
  t->SetHexMode(true);
  // Text calls have no effect on a dump: the append is dropped, the replacement answers false, and
  // one row plus the closing line remain.
  t->AppendString("ignored in hex mode");
  EXPECT_FALSE(t->ReplaceString(0, "x"));
  EXPECT_EQ(t->LineCount(), 2);
}

TEST_F(ScrollerHexTest, ThePictureOfAHexDump) {
  auto* t = Make(420, 240, bsSingle, ssBoth);
  t->SetMarginTop(1);
  t->SetMarginCapt("dump");
  t->SetHexMode(true);
  // The values 20 to 219 bring control codes, printable characters and bytes above 0x7F into one
  // picture.
  ASSERT_TRUE(t->LoadFromFile(Write("p.bin", Bytes(200, 20))));
  // Columns 10 and 11 of row 1 are the two digits of byte 17; the end column 12 is not part of the
  // selection.
  t->SetSelection(1, 10, 1, 12, true);
  korvan::testing::DumpImage(Host->Image(), "hex");
  // The top margin shows the column caption, then the margin's caption.
  EXPECT_EQ(t->HexCaption().substr(0, 7), "adress ");
}

}  // namespace
}  // namespace korvan::test
