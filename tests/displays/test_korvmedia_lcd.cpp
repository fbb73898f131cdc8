// The character LCD: RAM addressing of every display shape of both controllers, the window and
// the cursor's moves and wrap, the character generator and user characters on the screen,
// cursor modes and blink on the manual clock, self-sizing, the refusals, and pictures.

#include <functional>
#include <string>
#include <vector>

#include "displays/korvmedia_glyphs.h"
#include "tests/displays/korvmedia_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using LcdTest = DotPanelTest;

// Sets the type before the counts and hands the same pointer back, so a test can create and shape
// a display in one expression. Ownership does not change: a test that deletes its display does so
// through the returned pointer.
TKvLCDdisp* Shape(TKvLCDdisp* D, tLCDtype Type, int Lines, int Chars) {
  D->SetLCDtype(Type);
  D->SetNoOfLines(Lines);
  D->SetNoOfChars(Chars);
  return D;
}

// Builds the expected picture of a cell straight from the generator's ten rows, five dots wide,
// without a display. Comparing it with what Cell reads off the screen checks the path from RAM
// address to painted dots, not the shape of the glyph itself.
std::vector<std::string> GeneratorCell(int Code) {
  std::vector<std::uint16_t> m;
  for (int r = 0; r < 10; ++r) m.push_back(LcdGeneratorRow(Code, r));
  return Picture(5, m);
}

TEST_F(LcdTest, RowColumnAddressesOfEveryShape) {
  struct Case {
    tLCDtype Type;
    int Lines, Chars;
    std::vector<int> RowBases;  // address of column 0 in rows 0..3; -1: the row is not there
  };
  const Case cases[] = {
      {lcd44780, 1, 10, {0x00, -1, -1, -1}},     {lcd44780, 1, 40, {0x00, -1, -1, -1}},
      {lcd44780, 2, 16, {0x00, 0x40, -1, -1}},   {lcd44780, 2, 40, {0x00, 0x40, -1, -1}},
      {lcd44780, 4, 16, {0x00, 0x40, 0x10, 0x50}}, {lcd44780, 4, 20, {0x00, 0x40, 0x14, 0x54}},
      {lcd66712, 1, 20, {0x00, 0x40, 0x20, 0x60}}, {lcd66712, 2, 20, {0x00, 0x40, 0x20, 0x60}},
      {lcd66712, 3, 20, {0x00, 0x40, 0x20, 0x60}}, {lcd66712, 4, 20, {0x00, 0x20, 0x40, 0x60}},
      {lcd66712, 5, 10, {0x00, 0x20, 0x40, 0x60}},
  };
  // One display runs through all the shapes, so a row base left over from the previous shape would
  // fail the next case.
  auto* d = Make<TKvLCDdisp>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Type) + " " + std::to_string(c.Lines) + "x" + std::to_string(c.Chars));
    Shape(d, c.Type, c.Lines, c.Chars);
    // RowBases has four entries, so the bound of 4 keeps the five-line shape from reading past
    // them. Its fifth row is checked after the loop.
    for (int r = 0; r < 4 && r < c.Lines; ++r) {
      // The last column sits at the edge between rows. With 4 x 20 on the 44780, row 0 ends at
      // 0x00 + 19 = 0x13 and row 2 starts at 0x14, so a row length wrong by one would turn up as a
      // wrong row on the way back.
      for (int col : {0, 1, c.Chars - 1}) {
        const int a = c.RowBases[static_cast<std::size_t>(r)] + col;
        EXPECT_EQ(d->RowColToIndex(r, col), a) << "row " << r << " col " << col;
        // -7 is neither a row nor a column, so an output that CursorToRowCol leaves unwritten
        // cannot pass for a result.
        int row = -7, back = -7;
        d->CursorToRowCol(a, row, back);
        EXPECT_EQ(row, r) << "address " << a;
        EXPECT_EQ(back, col) << "address " << a;
      }
    }
  }
  // Rows beyond 3 and shapes the 44780 does not have all show address 0.
  Shape(d, lcd66712, 5, 10);
  EXPECT_EQ(d->RowColToIndex(4, 3), 0);
  for (auto [lines, chars] : {std::pair{3, 16}, std::pair{4, 10}, std::pair{5, 20}}) {
    Shape(d, lcd44780, lines, chars);
    EXPECT_EQ(d->RowColToIndex(1, 5), 0);
    int row = -7, col = -7;
    // In a 4 x 20 display 0x45 is row 1, column 5 (0x40 + 5). In a shape without an address map
    // the call leaves both outputs as they were, so a caller has to preset them to recognise a
    // miss.
    d->CursorToRowCol(0x45, row, col);
    EXPECT_EQ(row, -7);
    EXPECT_EQ(col, -7);
  }
}

TEST_F(LcdTest, TheControllersRowsOnTheScreen) {
  struct Case {
    tLCDtype Type;
    int Lines, Chars, Address, Row, Col;
  };
  const Case cases[] = {{lcd44780, 2, 16, 0x40, 1, 0}, {lcd44780, 4, 20, 0x14, 2, 0},
                        {lcd44780, 4, 20, 0x54, 3, 0}, {lcd66712, 4, 20, 0x20, 1, 0},
                        {lcd66712, 2, 16, 0x43, 1, 3}, {lcd44780, 4, 16, 0x5F, 3, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Address));
    // Each case gets a new display, so no 'A' from an earlier address is left in the RAM to
    // disturb the check of the corner cell.
    auto* d = Shape(Make<TKvLCDdisp>(), c.Type, c.Lines, c.Chars);
    d->SetCursorPos(c.Address);
    d->SetCharToCursor('A');
    Process();
    EXPECT_EQ(d->ReadChar(c.Address), 'A');
    EXPECT_EQ(Cell(d, c.Row, c.Col), GeneratorCell('A'));
    // An address that fell back to 0 would put the 'A' in the top left cell. None of the cases
    // above aims there, so the cell has to stay blank.
    EXPECT_EQ(Cell(d, 0, 0), c.Row == 0 && c.Col == 0 ? GeneratorCell('A') : Blank(5, 10));
    delete d;
  }
}

TEST_F(LcdTest, TheWindowStartWrapsAtTheEndOfTheRam) {
  auto* d = Make<TKvLCDdisp>();
  // The loop and the column numbers below count on a new display being ten characters wide.
  EXPECT_EQ(d->NoOfChars(), 10);
  d->SetDispStart(1);
  for (int c = 0; c < 10; ++c) EXPECT_EQ(d->CellAddress(0, c), c + 1);
  d->SetDispStart(127);
  EXPECT_EQ(d->CellAddress(0, 0), 127);
  // Column 1 is address 127 + 1 = 128, which wraps to 0. Column 9 is 136, which wraps to 8.
  EXPECT_EQ(d->CellAddress(0, 1), 0);
  EXPECT_EQ(d->CellAddress(0, 9), 8);
  // Values outside the RAM and wide rows are taken modulo 128.
  d->SetDispStart(300);
  // 300 becomes 44. A negative start wraps as well: -1 gives 127, where the plain C++ remainder
  // would leave -1.
  EXPECT_EQ(d->DispStart(), 300 % 128);
  d->SetDispStart(-1);
  EXPECT_EQ(d->DispStart(), 127);
  EXPECT_EQ(d->ReadChar(128 + 5), d->ReadChar(5));
  d->SetDispStart(0);
  d->SetNoOfChars(200);
  EXPECT_EQ(d->CellAddress(0, 150), 150 - 128);

  // On the screen: the window shows what lies at its start.
  d->SetNoOfChars(10);
  d->SetCursorMove(mvCrsRight);
  // With mvCrsRight the ten digits go to addresses 0 to 9, one per write.
  for (char ch : std::string("0123456789")) d->SetCharToCursor(ch);
  d->SetCursorPos(127);
  // The move is turned off so that 'Z' is written at 127 and the cursor stays there.
  d->SetCursorMove(mvNone);
  d->SetCharToCursor('Z');
  d->SetDispStart(127);
  Process();
  EXPECT_EQ(Cell(d, 0, 0), GeneratorCell('Z'));
  EXPECT_EQ(Cell(d, 0, 1), GeneratorCell('0'));
  // The window holds address 127 and then 0 to 8, so the '9' at address 9 falls just outside it.
  EXPECT_EQ(Cell(d, 0, 9), GeneratorCell('8'));
}

TEST_F(LcdTest, WritingMovesTheCursorOrTheWindow) {
  // Cursor and Start are the state before the write, the last three fields the state after it. The
  // cursor moves write first and then step. The scroll moves step cursor and window first and
  // write at the new place: mvScrollLeft from cursor 3 and start 127 writes at 4 and leaves the
  // start at 0.
  struct Case {
    TCursorMove Move;
    int Cursor, Start;
    int WrittenAt, CursorAfter, StartAfter;
  };
  const Case cases[] = {
      {mvNone, 5, 0, 5, 5, 0},          {mvCrsRight, 5, 0, 5, 6, 0},
      {mvCrsRight, 127, 0, 127, 0, 0},  {mvCrsLeft, 0, 0, 0, 127, 0},
      {mvScrollLeft, 3, 127, 4, 4, 0},  {mvScrollLeft, 127, 9, 0, 0, 10},
      {mvScrollRight, 0, 0, 127, 127, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Move) + " at " + std::to_string(c.Cursor));
    auto* d = Make<TKvLCDdisp>();
    d->SetCursorPos(c.Cursor);
    d->SetDispStart(c.Start);
    d->SetCursorMove(c.Move);
    d->SetCharToCursor('Q');
    EXPECT_EQ(d->ReadChar(c.WrittenAt), 'Q');
    EXPECT_EQ(d->CursorPos(), c.CursorAfter);
    EXPECT_EQ(d->DispStart(), c.StartAfter);
    // Counting over the whole RAM shows that the write touched one address and left no second copy
    // at the old or new cursor position.
    int lit = 0;
    for (int a = 0; a < 128; ++a) lit += d->ReadChar(a) == 'Q';
    EXPECT_EQ(lit, 1);
    delete d;
  }
  auto* d = Make<TKvLCDdisp>();
  // Cursor positions outside the RAM do not wrap by modulo as the window start does. Anything
  // below 0 goes to 127 and anything above 127 goes to 0, so 200 gives 0 and not 72.
  for (auto [in, out] : {std::pair{-1, 127}, std::pair{128, 0}, std::pair{200, 0}, std::pair{-50, 127}}) {
    // Parking the cursor at 64 first makes an ignored write visible, since 64 is none of the
    // expected results.
    d->SetCursorPos(64);
    d->SetCursorPos(in);
    EXPECT_EQ(d->CursorPos(), out) << in;
  }
  d->SetCursorPos(7);
  d->SetCharToCursor('k');
  // The character is found under the cursor only because a new display does not move it on a
  // write.
  EXPECT_EQ(d->CharToCursor(), 'k');
}

TEST_F(LcdTest, TheCharacterGenerator) {
  auto* d = Make<TKvLCDdisp>();
  d->SetCursorMove(mvCrsRight);
  // Each code lands in the cell of its place in this list. Where char is signed, 200 is passed as
  // -56, and the picture in cell 3 shows that the display still takes it as code 200.
  for (int code : {65, 128, 161, 200, 223, 224, 255, 32}) d->SetCharToCursor(static_cast<char>(code));
  Process();
  // 'A' in rows 1 to 7, rows 8 to 10 dark.
  const std::vector<std::string> a = Cell(d, 0, 0);
  // The rows are compared with the 5 x 7 table directly and not through GeneratorCell, which ties
  // the screen to a source other than the generator itself.
  for (int r = 0; r < 7; ++r) EXPECT_EQ(a[static_cast<std::size_t>(r)], Picture(5, {GlyphsMat5x7().Row('A', r)})[0]);
  EXPECT_EQ(std::vector<std::string>(a.begin() + 7, a.end()), Blank(5, 3));
  EXPECT_EQ(Cell(d, 0, 1), Blank(5, 10));  // 128: the controller's blank of $A0
  EXPECT_EQ(Cell(d, 0, 2), GeneratorCell(161));
  // GeneratorCell would also be blank for a code outside the tables, so the equality above proves
  // a drawn glyph only together with this line.
  EXPECT_NE(Cell(d, 0, 2), Blank(5, 10));
  EXPECT_EQ(Cell(d, 0, 3), GeneratorCell(200));
  // The 5 x 8 form of 223 leaves its eighth row dark. Ten lit rows show that the 5 x 10 form is
  // the one used.
  EXPECT_EQ(Cell(d, 0, 4), Lit(5, 10));  // 223: the full block in 5 x 10
  EXPECT_EQ(Cell(d, 0, 5), Blank(5, 10));  // beyond the tables
  EXPECT_EQ(Cell(d, 0, 6), Blank(5, 10));
  DumpImage(Host->Image(), "generator");
}

TEST_F(LcdTest, UserCharactersFillTheirEightRows) {
  auto* d = Make<TKvLCDdisp>();
  // Codes run from 0 to 31 and rows from 1 to 8, not from 0. Bit 4 of a row is the leftmost dot.
  d->WriteCharGen(0, 1, 0x11);
  EXPECT_EQ(d->ReadCharGen(0, 1), 0x11);
  d->WriteCharGen(31, 8, 0xFF);  // the five low bits
  EXPECT_EQ(d->ReadCharGen(31, 8), 0x1F);
  // Outside the codes and rows: ignored, read as 0.
  for (auto [code, row] : {std::pair{32, 1}, std::pair{-1, 1}, std::pair{0, 0}, std::pair{0, 9}, std::pair{1000, 4}}) {
    d->WriteCharGen(code, row, 0x1F);
    EXPECT_EQ(d->ReadCharGen(code, row), 0) << code << " " << row;
  }
  // Reading back all the other rows shows that a refused write did not land in a neighbour, as row
  // 9 of code 0 could in row 1 of code 1. The two rows written above are left out.
  for (int c = 0; c < 32; ++c)
    for (int r = 1; r <= 8; ++r)
      if (!(c == 0 && r == 1) && !(c == 31 && r == 8)) EXPECT_EQ(d->ReadCharGen(c, r), 0);

  d->SetCursorMove(mvCrsRight);
  d->SetCharToCursor('\0');
  d->SetCharToCursor('\x1F');
  Process();
  std::vector<std::string> zero = Blank(5, 10);
  // 0x11 is 10001 in binary. Row 1 of the character is index 0 of the picture and row 8 is index
  // 7, which leaves the last two rows of the cell dark.
  zero[0] = "#...#";
  EXPECT_EQ(Cell(d, 0, 0), zero);
  std::vector<std::string> last = Blank(5, 10);
  last[7] = "#####";
  EXPECT_EQ(Cell(d, 0, 1), last);
  // A redefinition shows at the next redraw.
  d->WriteCharGen(0, 2, 0x04);
  d->Invalidate();
  Process();
  EXPECT_EQ(Cell(d, 0, 0)[1], "..#..");
}

TEST_F(LcdTest, CursorModesAndTheBlinkOnTheManualClock) {
  auto* d = Make<TKvLCDdisp>();
  d->SetCursorPos(2);
  Process();
  // From here on the cell is read after each change of mode without a Process call between them.
  d->SetCursorMode(cmCrsSolid);
  EXPECT_EQ(Cell(d, 0, 2), Lit(5, 10));
  d->SetCursorMode(cmCrsLine);
  std::vector<std::string> line = Blank(5, 10);
  // The line form lights only the tenth row, below the seven rows a letter uses.
  line[9] = "#####";
  EXPECT_EQ(Cell(d, 0, 2), line);
  d->SetCursorMode(cmCrsOff);
  EXPECT_EQ(Cell(d, 0, 2), Blank(5, 10));

  // The blink forms follow the 500-ms phase; the others set it on, cmCrsOff off.
  d->SetCursorMode(cmCrsSolid);
  AdvanceTime(500);
  EXPECT_TRUE(d->BlinkPhase());
  // The phase is on when blinking starts, so the first half period turns the cursor off. That
  // fixes the sequence to off, on, off, on.
  d->SetCursorMode(cmCrsSolidBlink);
  std::vector<bool> phases;
  std::vector<std::vector<std::string>> cells;
  for (int i = 0; i < 4; ++i) {
    AdvanceTime(500);
    phases.push_back(d->BlinkPhase());
    cells.push_back(Cell(d, 0, 2));
  }
  EXPECT_EQ(phases, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(cells[0], Blank(5, 10));
  EXPECT_EQ(cells[1], Lit(5, 10));
  // Changing from one blink form to the other does not restart the phase. It was on after the
  // fourth step, so the next 500 ms bring the dark half first.
  d->SetCursorMode(cmCrsLineBlink);
  AdvanceTime(500);
  EXPECT_EQ(Cell(d, 0, 2), Blank(5, 10));
  AdvanceTime(500);
  EXPECT_EQ(Cell(d, 0, 2), line);
  d->SetCursorMode(cmCrsOff);
  AdvanceTime(500);
  EXPECT_FALSE(d->BlinkPhase());

  // Moving the cursor takes it off the old cell.
  d->SetCursorMode(cmCrsSolid);
  d->SetCursorPos(3);
  EXPECT_EQ(Cell(d, 0, 2), Blank(5, 10));
  EXPECT_EQ(Cell(d, 0, 3), Lit(5, 10));
}

TEST_F(LcdTest, TheCursorOutsideTheWindowDrawsNothing) {
  auto* d = Shape(Make<TKvLCDdisp>(), lcd44780, 2, 16);
  Process();
  d->SetCursorMode(cmCrsSolid);
  // Row 0 covers 0x00 to 0x0F and row 1 covers 0x40 to 0x4F. 0x20 is valid RAM but belongs to no
  // cell.
  d->SetCursorPos(0x20);  // between the rows
  Process();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 16; ++c) EXPECT_EQ(Cell(d, r, c), Blank(5, 10)) << r << " " << c;
  d->SetCursorPos(0x41);
  EXPECT_EQ(Cell(d, 1, 1), Lit(5, 10));
}

TEST_F(LcdTest, SizeFollowsTheCellsAndCountsFollowTheSize) {
  auto* d = Make<TKvLCDdisp>();
  // Five dots of 2 pixels with four gaps of 1 make 14, and ten dots with nine gaps make 29.
  EXPECT_EQ(d->CellWidth(), 14);
  EXPECT_EQ(d->CellHeight(), 29);
  Process();
  // Ten cells of 14, nine gaps of 2, 6 for the border space and 2 for the frame: 140 + 18 + 6 + 2
  // = 166.
  EXPECT_EQ(d->Width(), 166);
  EXPECT_EQ(d->Height(), 37);
  d->SetWidth(100);
  Process();
  // The width is turned into a count and then fitted to it: 96 div 16 gives 6 characters, and six
  // need 102 pixels, so the control ends up slightly wider than asked.
  EXPECT_EQ(d->NoOfChars(), 6);
  EXPECT_EQ(d->Width(), 6 * 14 + 5 * 2 + 6 + 2);
  d->SetHeight(100);
  Process();
  EXPECT_EQ(d->NoOfLines(), 3);  // (100 + 1 - 6 + 1) div 31
  EXPECT_EQ(d->Height(), 3 * 29 + 2 * 2 + 6 + 2);
  // Counts written by code fit the control to them, whatever its size was.
  d->SetBounds(8, 8, 300, 300);
  d->SetNoOfLines(4);
  d->SetNoOfChars(20);
  Process();
  EXPECT_EQ(d->NoOfLines(), 4);
  EXPECT_EQ(d->NoOfChars(), 20);
  EXPECT_EQ(d->Width(), 19 * 2 + 6 + 20 * 14 + 2);
  EXPECT_EQ(d->Height(), 3 * 2 + 6 + 4 * 29 + 2);
  // Custom dots of 3 x 4 pixels, shaped and round ones, and no spacing at all.
  d->SetPixelSize(pixCustom);
  d->SetPixelWidth(3);
  d->SetPixelHeight(4);
  d->SetPixelSpacing(0);
  d->SetCharSpacing(0);
  d->SetLineSpacing(0);
  d->SetBorderSpace(0);
  Process();
  EXPECT_EQ(d->CellWidth(), 15);
  EXPECT_EQ(d->CellHeight(), 40);
  // Even with a character spacing of 0 one pixel stays between cells, which gives the 19. The
  // border space drops out and the 2 for the frame remains.
  EXPECT_EQ(d->Width(), 19 + 20 * 15 + 2);
  d->SetPixelSize(pix4x4);
  EXPECT_EQ(d->PixelWidth(), 4);
  EXPECT_EQ(d->PixelHeight(), 4);
}

TEST_F(LcdTest, BadValuesAreRefusedWithTheirMessage) {
  // Write and Read are stored as functions so that one loop can put the same demands on every
  // property: old value kept, and one error dialog with an OK button.
  struct Case {
    const char* Name;
    std::function<void(TKvLCDdisp*)> Write;
    std::function<int(TKvLCDdisp*)> Read;
    const char* Message;
  };
  const Case cases[] = {
      {"PixelSpacing", [](TKvLCDdisp* d) { d->SetPixelSpacing(-1); }, [](TKvLCDdisp* d) { return d->PixelSpacing(); },
       "Pixel spacing can't be less than zero!"},
      {"CharSpacing", [](TKvLCDdisp* d) { d->SetCharSpacing(-3); }, [](TKvLCDdisp* d) { return d->CharSpacing(); },
       "Character spacing can't be less than zero!"},
      {"LineSpacing", [](TKvLCDdisp* d) { d->SetLineSpacing(-1); }, [](TKvLCDdisp* d) { return d->LineSpacing(); },
       "Line spacing can't be less than zero!"},
      {"BorderSpace", [](TKvLCDdisp* d) { d->SetBorderSpace(-1); }, [](TKvLCDdisp* d) { return d->BorderSpace(); },
       "Border spacing can't be less than zero!"},
      {"NoOfLines", [](TKvLCDdisp* d) { d->SetNoOfLines(0); }, [](TKvLCDdisp* d) { return d->NoOfLines(); },
       "Display needs at least one line!"},
      {"NoOfChars", [](TKvLCDdisp* d) { d->SetNoOfChars(-2); }, [](TKvLCDdisp* d) { return d->NoOfChars(); },
       "Display needs at least one character!"},
      {"PixelWidth",
       [](TKvLCDdisp* d) {
         // In a fixed size the write would be ignored without a dialog, so the writer switches to
         // custom dots first. Read is also called before this, so the switch itself must keep the
         // dot size.
         d->SetPixelSize(pixCustom);
         d->SetPixelWidth(0);
       },
       [](TKvLCDdisp* d) { return d->PixelWidth(); }, "Display pixel width must be 1 or greater!"},
      {"PixelHeight",
       [](TKvLCDdisp* d) {
         d->SetPixelSize(pixCustom);
         d->SetPixelHeight(-1);
       },
       [](TKvLCDdisp* d) { return d->PixelHeight(); }, "Display pixel height must be 1 or greate!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Dialogs are collected across cases. Clearing them makes the count of one below refer to this
    // write alone.
    ScriptedDialogs()->Clear();
    auto* d = Make<TKvLCDdisp>();
    const int before = c.Read(d);
    c.Write(d);
    EXPECT_EQ(c.Read(d), before);
    // This has to stop the test on failure, since the next lines index the first dialog.
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Request.Text, c.Message);
    EXPECT_EQ(Dialogs()[0].Request.DlgType, mtError);
    EXPECT_EQ(Dialogs()[0].Request.Buttons, TMsgDlgButtons{mbOK});
    delete d;
  }
  // Without custom dots the dot size follows PixelSize and a bad width is not even looked at.
  ScriptedDialogs()->Clear();
  auto* d = Make<TKvLCDdisp>();
  d->SetPixelWidth(0);
  d->SetPixelHeight(9);
  EXPECT_EQ(d->PixelWidth(), 2);
  EXPECT_EQ(d->PixelHeight(), 2);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(LcdTest, ResetDarkensAndClearDispBlanks) {
  auto* d = Make<TKvLCDdisp>();
  d->SetCursorMove(mvCrsRight);
  for (char c : std::string("Hello")) d->SetCharToCursor(c);
  d->WriteCharGen(3, 3, 0x0A);
  d->SetDispStart(2);
  d->SetCursorMode(cmCrsSolid);
  Process();
  // ClearDisp empties the RAM and sends cursor and window back to 0, but keeps the move, the
  // cursor mode and the user characters. Reset further down clears those as well and disables the
  // display.
  d->ClearDisp();
  EXPECT_EQ(d->CursorPos(), 0);
  EXPECT_EQ(d->DispStart(), 0);
  EXPECT_EQ(d->ReadChar(1), ' ');
  EXPECT_EQ(d->CursorMove(), mvCrsRight);
  EXPECT_EQ(d->ReadCharGen(3, 3), 0x0A);
  Process();
  EXPECT_EQ(Cell(d, 0, 0), Lit(5, 10));  // the cursor stays on
  EXPECT_EQ(Cell(d, 0, 1), Blank(5, 10));

  d->SetCharToCursor('X');
  d->Reset();
  EXPECT_FALSE(d->Enabled());
  EXPECT_EQ(d->ReadChar(0), ' ');
  EXPECT_EQ(d->CursorMode(), cmCrsOff);
  EXPECT_EQ(d->CursorMove(), mvNone);
  EXPECT_EQ(d->ReadCharGen(3, 3), 0);
  Process();
  // Disabled: frame and background only.
  const korvan::testing::PixelGrid px = Host->Pixels(d);
  const TPoint dot = d->DotOrigin(0, 0, 0, 0);
  EXPECT_EQ(px(dot.x, dot.y), TColor(0xC0C0C0));
  EXPECT_EQ(px(0, 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(px(d->Width() - 1, 5), ColorToRGB(clBtnHighlight));
  d->SetEnabled(true);
  Process();
  // The grid is a snapshot taken while the display was disabled, so it still shows the background
  // here. The grid fetched on the next line shows the dot in its unlit colour.
  EXPECT_EQ(px(dot.x, dot.y), TColor(0xC0C0C0));
  EXPECT_EQ(Host->Pixels(d)(dot.x, dot.y), TColor(0xAAAAAA));
}

TEST_F(LcdTest, DotShapesAndFrames) {
  auto* d = Make<TKvLCDdisp>();
  d->SetPixelSize(pix6x6);
  d->SetCursorMove(mvCrsRight);
  d->SetCharToCursor('\x1F');
  // 0x10 sets only the leftmost dot of the top row, which puts a lit and an unlit dot side by side
  // for the comparisons below.
  d->WriteCharGen(31, 1, 0x10);
  d->SetPixelOn(clRed);
  d->SetPixelOff(clBlue);
  d->SetColor(clWhite);
  for (TPixelShape shape : {psSquare, psShaped, psRound}) {
    SCOPED_TRACE(static_cast<int>(shape));
    d->SetPixelShape(shape);
    Process();
    const korvan::testing::PixelGrid px = Host->Pixels(d);
    const TPoint on = d->DotOrigin(0, 0, 0, 0), off = d->DotOrigin(0, 0, 1, 0);
    // The centre of a dot in its colour, the corner by shape.
    EXPECT_EQ(px(on.x + 3, on.y + 3), clRed);
    EXPECT_EQ(px(off.x + 3, off.y + 3), clBlue);
    // At the corner of a lit dot the square form keeps the lit colour, the shaped form shows the
    // unlit colour and the round form lets the background through. An unlit shaped dot therefore
    // looks the same as a square one.
    EXPECT_EQ(px(on.x, on.y), shape == psSquare ? clRed : shape == psShaped ? clBlue : clWhite);
    EXPECT_EQ(px(off.x, off.y), shape == psRound ? clWhite : clBlue);
    // The dot covers offsets 0 to 5, so offset 6 is the first pixel of the gap.
    EXPECT_EQ(px(on.x + 6, on.y + 3), clWhite);  // the spacing
    DumpImage(Host->Image(), std::string("shape") + std::to_string(static_cast<int>(shape)));
  }
  for (TLCDBorder b : {TLCDBorder::bsRaised, TLCDBorder::bsLowered, TLCDBorder::bsSingle, TLCDBorder::bsNone}) {
    // The border colour is set for every style, yet only bsSingle shows it. The other styles would
    // fail if lime leaked into their edges.
    d->SetBorderColor(clLime);
    d->SetBorderStyle(b);
    Process();
    const korvan::testing::PixelGrid px = Host->Pixels(d);
    const int w = d->Width(), h = d->Height();
    switch (b) {
      case TLCDBorder::bsRaised:
        EXPECT_EQ(px(0, h / 2), ColorToRGB(clBtnHighlight));
        EXPECT_EQ(px(w - 1, h / 2), ColorToRGB(clBtnShadow));
        EXPECT_EQ(px(w / 2, h - 1), ColorToRGB(clBtnShadow));
        break;
      case TLCDBorder::bsLowered:
        EXPECT_EQ(px(w / 2, 0), ColorToRGB(clBtnShadow));
        EXPECT_EQ(px(w - 1, h / 2), ColorToRGB(clBtnHighlight));
        break;
      case TLCDBorder::bsSingle:
        EXPECT_EQ(px(0, h / 2), clLime);
        EXPECT_EQ(px(w - 1, h / 2), clLime);
        break;
      case TLCDBorder::bsNone: EXPECT_EQ(px(0, h / 2), clWhite); break;
    }
  }
}

TEST_F(LcdTest, ClicksRaiseTheMouseEventsInOrder) {
  auto* d = Make<TKvLCDdisp>();
  std::vector<std::string> log;
  d->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
    log.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
  };
  d->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  d->OnClick = [&](TObject*) { log.push_back("click"); };
  d->OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
  Process();
  Host->Click(d, 20, 10);
  // The click comes before the mouse-up event, so an OnClick handler runs while OnMouseUp is still
  // to come.
  EXPECT_EQ(log, (std::vector<std::string>{"down 20,10", "click", "up"}));
  log.clear();
  Host->DoubleClick(d, 5, 5);
  EXPECT_NE(std::find(log.begin(), log.end(), "dblclick"), log.end());
}

TEST_F(LcdTest, PicturesOfAFourLineModule) {
  auto* d = Shape(Make<TKvLCDdisp>(), lcd44780, 4, 20);
  d->SetPixelOn(0x202020);
  d->SetPixelOff(0x60B890);
  d->SetColor(0x70C8A0);
  const char* lines[4] = {"Korvan LCD 4 x 20", "Row 1 at $40", "Row 2 at $14 \x7E\x7F\x5C", "\xB1\xB2\xB3\xE0\xE4\xF4 \xFF\xE2 gjpqy"};
  for (int r = 0; r < 4; ++r) {
    // The cursor is placed anew for each row because the rows do not follow each other in the RAM:
    // after the last column of row 0 at 0x13 comes 0x14, the start of row 2.
    d->SetCursorPos(d->RowColToIndex(r, 0));
    d->SetCursorMove(mvCrsRight);
    for (const char* p = lines[r]; *p; ++p) {
      // Where char is signed, codes from 0x80 up are negative and would never reach the comparison
      // with 0xA0. As unsigned, 0xFF becomes 223, the full block.
      const unsigned char c = static_cast<unsigned char>(*p);
      // The controller's upper half sits 32 codes lower in the RAM.
      d->SetCharToCursor(static_cast<char>(c >= 0xA0 ? c - 32 : c));
    }
  }
  // The text of row 1 is 12 characters long, so column 15 is empty and the line cursor stands
  // clear of it.
  d->SetCursorPos(d->RowColToIndex(1, 15));
  d->SetCursorMode(cmCrsLine);
  Process();
  DumpImage(Host->Image(), "lcd4x20");
}

}  // namespace
}  // namespace korvan::test
