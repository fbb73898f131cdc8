/*
 * Models a character LCD as a display RAM seen through a movable window. To paint a cell,
 * CellAddress turns its row and column into a RAM address, offset by the window start, and
 * CellRows turns the byte there into dots. To find the cursor's cell, DrawCursorCell goes the
 * other way through CursorToRowCol. The two address mappings must therefore stay exact inverses
 * for the visible cells. Storing a byte paints nothing, so each writer has to redraw afterwards.
 */
#include "displays/korvmedia_lcd.h"

#include <algorithm>

#include "classlib/components/registry.h"
#include "displays/korvmedia_glyphs.h"

namespace korvan {

namespace {
constexpr int kDotCols = 5;
constexpr int kDotRows = 10;
constexpr Byte kBlank = 32;
}  // namespace

KORVAN_PUBLISHED(TKvLCDdisp) {
  PublishPanelFrame(p);
  p.Enum("CursorMode", &TKvLCDdisp::CursorMode, &TKvLCDdisp::SetCursorMode);
  p.Enum("CursorMove", &TKvLCDdisp::CursorMove, &TKvLCDdisp::SetCursorMove);
  p.Int("CursorPos", &TKvLCDdisp::CursorPos, &TKvLCDdisp::SetCursorPos);
  p.Int("DispStart", &TKvLCDdisp::DispStart, &TKvLCDdisp::SetDispStart);
  p.Enum("LCDtype", &TKvLCDdisp::LCDtype, &TKvLCDdisp::SetLCDtype);
  p.Char("CharToCursor", &TKvLCDdisp::CharToCursor, &TKvLCDdisp::SetCharToCursor);
  PublishPanelDots(p);
  PublishPanelControl(p);
}

TKvLCDdisp::TKvLCDdisp(TComponent* AOwner) : TCustomDotPanel(AOwner, kDotCols, kDotRows) {
  // Blank means the space code, as 0 is the first user character.
  FRam.fill(kBlank);
}

TKvLCDdisp::~TKvLCDdisp() = default;

int TKvLCDdisp::RowColToIndex(int Row, int Col) const {
  const int lines = NoOfLines(), chars = NoOfChars();
  if (FLCDtype == lcd66712) {
    static constexpr int kUpTo3[4] = {0x00, 0x40, 0x20, 0x60};
    static constexpr int kFrom4[4] = {0x00, 0x20, 0x40, 0x60};
    if (Row < 0 || Row > 3) return 0;
    // With fewer than four lines the second row starts at 0x40 and the third at 0x20; with four,
    // the rows follow in address order.
    return Col + (lines < 4 ? kUpTo3 : kFrom4)[Row];
  }
  if (lines == 1) return Row == 0 ? Col : 0;
  if (lines == 2) return Row == 0 ? Col : Row == 1 ? Col + 0x40 : 0;
  if (lines == 4 && (chars == 16 || chars == 20)) {
    // The third row goes on where the first one ends, and the fourth where the second ends. With
    // 20 characters, row 2, column 3 is at 0x14 + 3 = 23.
    const int third = chars == 16 ? 0x10 : 0x14;
    const int bases[4] = {0x00, 0x40, third, 0x40 + third};
    return Row >= 0 && Row <= 3 ? Col + bases[Row] : 0;
  }
  return 0;
}

// Col can lie beyond the visible characters, so callers must check it. For shapes without a
// mapping nothing is assigned, so they must also preset both results.
void TKvLCDdisp::CursorToRowCol(int Address, int& Row, int& Col) const {
  const int lines = NoOfLines(), chars = NoOfChars();
  if (FLCDtype == lcd66712) {
    if (lines >= 4) {
      Row = Address / 32;
      Col = Address % 32;
    } else if (Address < 0x20) {
      Row = 0;
      Col = Address;
    } else if (Address < 0x40) {
      Row = 2;
      Col = Address - 0x20;
    } else if (Address < 0x60) {
      Row = 1;
      Col = Address - 0x40;
    } else {
      Row = 3;
      Col = Address - 0x60;
    }
    return;
  }
  if (lines == 1) {
    Row = 0;
    Col = Address;
  } else if (lines == 2) {
    Row = Address >= 0x40 ? 1 : 0;
    Col = Address >= 0x40 ? Address - 0x40 : Address;
  } else if (lines == 4 && (chars == 16 || chars == 20)) {
    const int third = chars == 16 ? 0x10 : 0x14;
    // The bases are tested from the highest down. With 20 characters, address 90 is at least 84,
    // which gives row 3 and column 90 - 64 - 20 = 6.
    if (Address >= 0x40 + third) {
      Row = 3;
      Col = Address - 0x40 - third;
    } else if (Address >= 0x40) {
      Row = 1;
      Col = Address - 0x40;
    } else if (Address >= third) {
      Row = 2;
      Col = Address - third;
    } else {
      Row = 0;
      Col = Address;
    }
  }
}

void TKvLCDdisp::CellRows(int Row, int Col, std::uint16_t* Rows) const {
  const int a = CellAddress(Row, Col);
  const Byte b = FRam[static_cast<std::size_t>(a)];
  // The glyphs copied below fill only seven or eight of the ten rows, so the rest must be dark
  // beforehand.
  std::fill_n(Rows, kDotRows, std::uint16_t{0});
  if (b < kUserChars) {
    std::copy_n(FUser[b].begin(), kUserRows, Rows);
  } else if (b <= 193) {
    const TGlyphTable& t = GlyphsLcd5x8();
    // The user characters have taken the codes below 32, so this offset cannot be negative.
    std::copy_n(t.Masks + (b - t.FirstCode) * t.Rows, 7, Rows);
  } else {
    for (int j = 0; j < kDotRows; ++j) Rows[j] = LcdGeneratorRow(b, j);
  }
  // The cursor belongs to a RAM address, not to a screen position, so it moves along when the
  // window does.
  if (a == FCursorPos && !CursorHidden())
    for (int j = 0; j < kDotRows; ++j) Rows[j] = WithCursor(Rows[j], j, 1);
}

void TKvLCDdisp::DrawCursorCell(bool Hide) {
  if (!Painted() || !Visible() || !Enabled()) return;
  int offset = FCursorPos - FDispStart;
  // The window wraps round the end of the RAM: with the cursor at 2 and the start at 120, -118
  // becomes 10, the eleventh cell.
  if (offset < 0) offset += kRamSize;
  int row = -1, col = -1;
  CursorToRowCol(offset, row, col);
  if (row < 0 || row >= NoOfLines() || col < 0 || col >= NoOfChars()) return;
  FHideCursor = Hide;
  DrawCell(row, col);
  FHideCursor = false;
}

void TKvLCDdisp::RedrawCharacters() { DrawAllCells(); }

void TKvLCDdisp::SetCursorMode(TCursorMode Value) {
  if (Value == CursorMode()) return;
  // The cell is redrawn without the cursor before the mode changes, and with the new form after
  // it.
  DrawCursorCell(true);
  StoreCursorMode(Value);
  DrawCursorCell(false);
}

void TKvLCDdisp::SetCursorPos(int Value) {
  if (Value == FCursorPos) return;
  DrawCursorCell(true);
  // Stepping past an end comes out at the other one, which SetCharToCursor relies on when it
  // passes the position plus or minus 1.
  FCursorPos = Value < 0 ? kRamSize - 1 : Value >= kRamSize ? 0 : Value;
  DrawCursorCell(false);
}

void TKvLCDdisp::SetDispStart(int Value) {
  // The size is a power of two, so the mask wraps both ways: 128 becomes 0 and -1 becomes 127.
  Value &= kRamSize - 1;
  if (Value == FDispStart) return;
  FDispStart = Value;
  RedrawCharacters();
}

void TKvLCDdisp::SetCharToCursor(char Value) {
  // A stored property value must not write into the RAM or move the cursor while a form loads.
  if (ComponentState().Contains(csReading)) return;
  switch (FCursorMove) {
    case mvNone:
      Store(FCursorPos, Value);
      DrawCursorCell(false);
      break;
    case mvCrsRight:
    case mvCrsLeft:
      Store(FCursorPos, Value);
      // Moving the cursor redraws the cell it leaves, and that also shows the byte just stored.
      SetCursorPos(FCursorMove == mvCrsRight ? FCursorPos + 1 : FCursorPos - 1);
      break;
    case mvScrollLeft:
    case mvScrollRight: {
      const int step = FCursorMove == mvScrollLeft ? 1 : -1;
      // Window and cursor take the same step, so the cursor keeps its place on the screen while
      // the text moves. The byte is stored after the step, at the new address.
      FDispStart = (FDispStart + step) & (kRamSize - 1);
      FCursorPos = (FCursorPos + step) & (kRamSize - 1);
      Store(FCursorPos, Value);
      RedrawCharacters();
      break;
    }
  }
}

void TKvLCDdisp::Reset() {
  FRam.fill(kBlank);
  // Cursor and window are set directly, without the redraws their setters make.
  FCursorPos = 0;
  FDispStart = 0;
  StoreCursorMode(cmCrsOff);
  FCursorMove = mvNone;
  for (auto& c : FUser) c.fill(0);
  SetEnabled(false);
}

void TKvLCDdisp::ClearDisp() {
  FRam.fill(kBlank);
  SetCursorPos(0);
  SetDispStart(0);
  // Both setters return early when their value is 0 already, so the cleared RAM needs a redraw of
  // its own.
  RedrawCharacters();
}

void TKvLCDdisp::WriteCharGen(int Code, int Row, int Bits) {
  if (Code < 0 || Code >= kUserChars || Row < 1 || Row > kUserRows) return;
  // Only five bits are kept because CellRows copies these bytes unmasked into a cell five dots
  // wide; 0xFF is stored, and read back, as 0x1F.
  FUser[static_cast<std::size_t>(Code)][static_cast<std::size_t>(Row - 1)] = static_cast<Byte>(Bits & 0x1F);
}

int TKvLCDdisp::ReadCharGen(int Code, int Row) const {
  if (Code < 0 || Code >= kUserChars || Row < 1 || Row > kUserRows) return 0;
  return FUser[static_cast<std::size_t>(Code)][static_cast<std::size_t>(Row - 1)];
}

}  // namespace korvan
