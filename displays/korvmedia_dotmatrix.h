// Unit KorvMedia, the dot-matrix text display TKvDotMatrix: lines of text on a dot-matrix panel
// in one of seven built-in fonts, with a cursor and optional scrolling, sideways (each line
// rotates) or line by line, on a timer of its own (every ScrollSpeed ms).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/rtl/classes.h"
#include "classlib/rtl/types.h"
#include "displays/korvmedia_glyphs.h"
#include "displays/korvmedia_panel.h"

namespace korvan {

enum TDotMatrix { mat5x7, mat5x8, mat7x9, mat9x12, Hitachi, Hitachi2, dos5x7 };
KORVAN_ENUM_INFO(TDotMatrix, mat5x7, mat5x8, mat7x9, mat9x12, Hitachi, Hitachi2, dos5x7)
enum TScrollMode { smIndependant, smDependant };
KORVAN_ENUM_INFO(TScrollMode, smIndependant, smDependant)
enum TScrollDirection { sdRighttoLeft, sdLefttoRight, sdUptoDown, sdDowntoUp };
KORVAN_ENUM_INFO(TScrollDirection, sdRighttoLeft, sdLefttoRight, sdUptoDown, sdDowntoUp)

// The cell of a font in dots, and row RowIndex of what code Code shows in it (a code outside
// the font's range shows a blank cell).
int FontColumns(TDotMatrix Font);
int FontRows(TDotMatrix Font);
std::uint16_t FontRow(TDotMatrix Font, int Code, int RowIndex);

class TKvDotMatrix : public TCustomDotPanel {
  KORVAN_CLASS(TKvDotMatrix, TCustomDotPanel)

 public:
  static constexpr Cardinal kScrollSpeed = 250;

  explicit TKvDotMatrix(TComponent* AOwner);
  ~TKvDotMatrix() override;

  TDotMatrix DotMatrix() const { return FDotMatrix; }
  void SetDotMatrix(TDotMatrix Value);
  // The line forms stay only with Hitachi2; with the other fonts they become the solid ones.
  void SetCursorMode(TCursorMode Value);
  // Held within the grid.
  int CursorPosX() const { return FCursorX; }
  void SetCursorPosX(int Value);
  int CursorPosY() const { return FCursorY; }
  void SetCursorPosY(int Value);
  // The text; the writer copies the list. Every change rebuilds the display copy.
  TStrings* Lines() const { return FLines.get(); }
  void SetLines(const TStrings* Value) { FLines->Assign(*Value); }
  bool ScrollActive() const { return FScrollActive; }
  void SetScrollActive(bool Value);
  TScrollDirection ScrollDirection() const { return FScrollDirection; }
  void SetScrollDirection(TScrollDirection Value) { FScrollDirection = Value; }
  TScrollMode ScrollMode() const { return FScrollMode; }
  void SetScrollMode(TScrollMode Value);
  Cardinal ScrollSpeed() const { return FScrollSpeed; }
  void SetScrollSpeed(Cardinal Value);

  void SetNoOfLines(int Value) override;
  void SetNoOfChars(int Value) override;

  // The text as shown and scrolled: Lines with blank lines added up to NoOfLines and padded
  // for sideways scrolling.
  const std::vector<std::string>& DisplayCopy() const { return FCopy; }
  // The character cell (Row, Col) shows.
  Byte CharAt(int Row, int Col) const;
  // One step of the scroll timer, then the cells redrawn.
  void ScrollStep();
  TTimer* ScrollTimer() const { return FScrollTimer; }

 protected:
  void CellRows(int Row, int Col, std::uint16_t* Rows) const override;
  void DrawCursorCell(bool Hide) override;
  void CountsDerived() override;
  bool RepaintWhileReading() const override { return true; }

 private:
  void LinesOnChange();
  void CountChanged();

  TDotMatrix FDotMatrix = mat5x7;
  const TGlyphTable* FTable;  // the font's table; none for Hitachi2, which is the generator's
  int FCursorX = 0, FCursorY = 0;
  std::unique_ptr<TStringList> FLines;
  std::vector<std::string> FCopy;
  bool FScrollActive = false;
  TScrollDirection FScrollDirection = sdRighttoLeft;
  TScrollMode FScrollMode = smIndependant;
  Cardinal FScrollSpeed = kScrollSpeed;
  TTimer* FScrollTimer;
};

}  // namespace korvan
