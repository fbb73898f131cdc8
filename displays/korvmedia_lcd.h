// Unit KorvMedia, the character LCD TKvLCDdisp: a module as an HD44780 or HD66712 controller
// drives it. The application writes bytes into a 128-byte display RAM through a cursor,
// defines up to 32 user characters and moves the display window; each cell shows one RAM
// address through the controller's character generator (5 x 10 dots a cell).
#pragma once

#include <array>
#include <cstdint>

#include "classlib/rtl/types.h"
#include "displays/korvmedia_panel.h"

namespace korvan {

class TKvLCDdisp : public TCustomDotPanel {
  KORVAN_CLASS(TKvLCDdisp, TCustomDotPanel)

 public:
  static constexpr int kRamSize = 128;
  static constexpr int kUserChars = 32;
  static constexpr int kUserRows = 8;

  explicit TKvLCDdisp(TComponent* AOwner);
  ~TKvLCDdisp() override;

  // A changed mode redraws the cursor's cell.
  void SetCursorMode(TCursorMode Value);
  TCursorMove CursorMove() const { return FCursorMove; }
  void SetCursorMove(TCursorMove Value) { FCursorMove = Value; }
  // The cursor's RAM address; below 0 it becomes 127, above 127 it becomes 0.
  int CursorPos() const { return FCursorPos; }
  void SetCursorPos(int Value);
  // The address shown in the first cell, kept within 0 .. 127 (taken modulo 128).
  int DispStart() const { return FDispStart; }
  void SetDispStart(int Value);
  tLCDtype LCDtype() const { return FLCDtype; }
  void SetLCDtype(tLCDtype Value) { FLCDtype = Value; }
  // Writes a byte at the cursor and moves as CursorMove says (not while a form is read);
  // reads the byte at the cursor.
  char CharToCursor() const { return static_cast<char>(FRam[static_cast<std::size_t>(FCursorPos)]); }
  void SetCharToCursor(char Value);

  // Blank RAM, cursor and window at 0, cursor off and still, user characters cleared, and
  // the display disabled until Enabled is set again.
  void Reset();
  // Blank RAM, cursor and window at 0, the characters redrawn.
  void ClearDisp();
  // The RAM byte at an address (taken modulo 128).
  Byte ReadChar(int Address) const { return FRam[static_cast<std::size_t>(Address & (kRamSize - 1))]; }
  // Row Row (1 to 8) of user character Code (0 to 31) from the low five bits of Bits, bit 4
  // the leftmost dot; writes outside these ranges are ignored. Neither repaints.
  void WriteCharGen(int Code, int Row, int Bits);
  // That row in the same form; 0 outside the ranges.
  int ReadCharGen(int Code, int Row) const;

  // The RAM address of text row Row, column Col for the controller and shape (0 for shapes
  // the controller does not have), and its inverse (row and column unchanged for those).
  int RowColToIndex(int Row, int Col) const;
  void CursorToRowCol(int Address, int& Row, int& Col) const;
  // The address cell (Row, Col) shows.
  int CellAddress(int Row, int Col) const { return (RowColToIndex(Row, Col) + FDispStart) & (kRamSize - 1); }

 protected:
  void CellRows(int Row, int Col, std::uint16_t* Rows) const override;
  void DrawCursorCell(bool Hide) override;

 private:
  void Store(int Address, char Value) {
    FRam[static_cast<std::size_t>(Address & (kRamSize - 1))] = static_cast<Byte>(Value);
  }
  void RedrawCharacters();

  std::array<Byte, kRamSize> FRam{};
  std::array<std::array<Byte, kUserRows>, kUserChars> FUser{};
  int FCursorPos = 0;
  int FDispStart = 0;
  TCursorMove FCursorMove = mvNone;
  tLCDtype FLCDtype = lcd44780;
};

}  // namespace korvan
