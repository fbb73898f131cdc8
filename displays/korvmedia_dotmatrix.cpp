/*
 * Turns lines of text into dot rows for the panel base class. Every change of the list goes
 * through LinesOnChange, which builds a padded copy; CharAt reads a cell's character from that
 * copy and CellRows looks up its glyph and adds the cursor. Scrolling rotates only the copy, so
 * the list stays as it was and a rebuild returns the text to its starting position. Cursor changes
 * redraw the old cell without the cursor, change the state, then draw the new cell.
 */
#include "displays/korvmedia_dotmatrix.h"

#include <algorithm>

#include "classlib/components/registry.h"
#include "displays/korvmedia_lcd.h"

namespace korvan {

namespace {
// Hitachi2 has no single table, so callers must handle a null result; its glyph rows come from
// LcdGeneratorRow.
const TGlyphTable* TableOf(TDotMatrix Font) {
  switch (Font) {
    case mat5x7: return &GlyphsMat5x7();
    case mat5x8: return &GlyphsMat5x8();
    case mat7x9: return &GlyphsMat7x9();
    case mat9x12: return &GlyphsMat9x12();
    case Hitachi: return &GlyphsLcd5x8();
    case dos5x7: return &GlyphsDos5x7();
    case Hitachi2: break;
  }
  return nullptr;
}
}  // namespace

int FontColumns(TDotMatrix Font) {
  const TGlyphTable* t = TableOf(Font);
  return t ? t->Columns : 5;
}

int FontRows(TDotMatrix Font) {
  // The table of this font has eight rows a glyph, but the last is dark and is left off the cell.
  if (Font == Hitachi) return 7;
  const TGlyphTable* t = TableOf(Font);
  return t ? t->Rows : 10;
}

std::uint16_t FontRow(TDotMatrix Font, int Code, int RowIndex) {
  if (RowIndex < 0 || RowIndex >= FontRows(Font)) return 0;
  // This must come before the table lookup, which gives null for Hitachi2.
  if (Font == Hitachi2) return LcdGeneratorRow(Code, RowIndex);
  return TableOf(Font)->Row(Code, RowIndex);
}

KORVAN_PUBLISHED(TKvDotMatrix) {
  PublishPanelFrame(p);
  // The font before the cursor mode, whose line forms depend on it.
  p.Enum("DotMatrix", &TKvDotMatrix::DotMatrix, &TKvDotMatrix::SetDotMatrix, mat5x7);
  p.Enum("CursorMode", &TKvDotMatrix::CursorMode, &TKvDotMatrix::SetCursorMode);
  PublishPanelDots(p);
  // The cursor after the counts that hold it.
  p.Int("CursorPosX", &TKvDotMatrix::CursorPosX, &TKvDotMatrix::SetCursorPosX);
  p.Int("CursorPosY", &TKvDotMatrix::CursorPosY, &TKvDotMatrix::SetCursorPosY);
  p.Strings("Lines", &TKvDotMatrix::Lines);
  p.Bool("ScrollActive", &TKvDotMatrix::ScrollActive, &TKvDotMatrix::SetScrollActive, false);
  p.Enum("ScrollDirection", &TKvDotMatrix::ScrollDirection, &TKvDotMatrix::SetScrollDirection,
         sdRighttoLeft);
  p.Enum("ScrollMode", &TKvDotMatrix::ScrollMode, &TKvDotMatrix::SetScrollMode, smIndependant);
  p.Int("ScrollSpeed", &TKvDotMatrix::ScrollSpeed, &TKvDotMatrix::SetScrollSpeed);
  PublishPanelControl(p);
}

TKvDotMatrix::TKvDotMatrix(TComponent* AOwner)
    : TCustomDotPanel(AOwner, FontColumns(mat5x7), FontRows(mat5x7)),
      FTable(TableOf(mat5x7)),
      FLines(std::make_unique<TStringList>()),
      FScrollTimer(new TTimer(this)) {
  FScrollTimer->SetEnabled(false);
  FScrollTimer->SetInterval(kScrollSpeed);
  FScrollTimer->OnTimer = [this](TObject*) { ScrollStep(); };
  FLines->OnChange = [this](TObject*) { LinesOnChange(); };
  // Setting up the handler does not call it, so the first copy, of blank lines only, is built
  // here.
  LinesOnChange();
}

// Both handlers capture this, and the timer outlives this body because its owner frees it later,
// so they are detached first.
TKvDotMatrix::~TKvDotMatrix() {
  FScrollTimer->OnTimer = nullptr;
  FLines->OnChange = nullptr;
}

// Each non-empty line gets a space to part its end from its start when it rotates, then is padded
// to the width. With 16 characters a line, texts of 5 and 20 become 16 and 21 long in
// smIndependant mode, so they come round at different times. In smDependant mode the width is 20 +
// 1, both become 21 long and the lines stay in step.
void TKvDotMatrix::LinesOnChange() {
  FCopy.clear();
  for (int i = 0; i < FLines->Count(); ++i) FCopy.push_back(FLines->Strings(i));
  while (static_cast<int>(FCopy.size()) < NoOfLines()) FCopy.emplace_back(" ");
  std::size_t width = static_cast<std::size_t>(NoOfChars());
  if (FScrollMode == smDependant) {
    for (const std::string& s : FCopy) width = std::max(width, s.size());
    ++width;
  }
  for (std::string& s : FCopy) {
    // An empty line stays empty; CharAt shows it as blanks and ScrollStep passes over it.
    if (s.empty()) continue;
    s += ' ';
    if (s.size() < width) s.resize(width, ' ');
  }
  Invalidate();
}

Byte TKvDotMatrix::CharAt(int Row, int Col) const {
  if (Row < 0 || Col < 0 || Row >= static_cast<int>(FCopy.size())) return ' ';
  const std::string& s = FCopy[static_cast<std::size_t>(Row)];
  // The cast to Byte keeps codes above 127 positive, as the glyph lookup needs.
  return Col < static_cast<int>(s.size()) ? static_cast<Byte>(s[static_cast<std::size_t>(Col)]) : ' ';
}

// Rows must have room for DotRows entries.
void TKvDotMatrix::CellRows(int Row, int Col, std::uint16_t* Rows) const {
  const int code = CharAt(Row, Col), n = DotRows();
  if (!FTable) {
    for (int j = 0; j < n; ++j) Rows[j] = LcdGeneratorRow(code, j);
  } else if (FTable->Covers(code)) {
    // The step between glyphs is the table's row count, which may exceed the n rows copied. For
    // 'A' in the Hitachi font the offset is (65 - 32) * 8 = 264, and seven rows are taken from
    // there. The pointer has no range check of its own, hence the Covers test.
    const std::uint16_t* g = FTable->Masks + (code - FTable->FirstCode) * FTable->Rows;
    std::copy_n(g, n, Rows);
  } else {
    std::fill_n(Rows, n, std::uint16_t{0});
  }
  if (Row == FCursorY && Col == FCursorX && !CursorHidden())
    for (int j = 0; j < n; ++j) Rows[j] = WithCursor(Rows[j], j, 2);
}

// The flag holds for this one cell only, so later painting shows the cursor again.
void TKvDotMatrix::DrawCursorCell(bool Hide) {
  FHideCursor = Hide;
  DrawCell(FCursorY, FCursorX);
  FHideCursor = false;
}

void TKvDotMatrix::ScrollStep() {
  if (!FScrollActive || FCopy.empty()) return;
  // Sideways steps rotate just the lines on the panel, while the vertical ones below rotate the
  // whole copy and so bring further lines into view.
  const std::size_t n = std::min(FCopy.size(), static_cast<std::size_t>(NoOfLines()));
  switch (FScrollDirection) {
    case sdRighttoLeft:
      ShiftShownCells(-1, 0);
      // The first character goes to the end, so "ABC " becomes "BC A". An empty string has no
      // begin() + 1, hence the test.
      for (std::size_t i = 0; i < n; ++i)
        if (!FCopy[i].empty()) std::rotate(FCopy[i].begin(), FCopy[i].begin() + 1, FCopy[i].end());
      break;
    case sdLefttoRight:
      ShiftShownCells(1, 0);
      // Reverse iterators bring the last character to the front, so "ABC " becomes " ABC".
      for (std::size_t i = 0; i < n; ++i)
        if (!FCopy[i].empty()) std::rotate(FCopy[i].rbegin(), FCopy[i].rbegin() + 1, FCopy[i].rend());
      break;
    case sdUptoDown:
      ShiftShownCells(0, -1);
      // The top line goes to the end and the second one takes its place, so the text moves up.
      std::rotate(FCopy.begin(), FCopy.begin() + 1, FCopy.end());
      break;
    case sdDowntoUp:
      ShiftShownCells(0, 1);
      std::rotate(FCopy.rbegin(), FCopy.rbegin() + 1, FCopy.rend());
      break;
  }
  DrawAllCells();
}

void TKvDotMatrix::SetDotMatrix(TDotMatrix Value) {
  if (Value == FDotMatrix || Value < mat5x7 || Value > dos5x7) return;
  FDotMatrix = Value;
  // The table and the cell size must change together, because CellRows copies DotRows rows out of
  // this table.
  FTable = TableOf(Value);
  SetCellDots(FontColumns(Value), FontRows(Value));
}

void TKvDotMatrix::SetCursorMode(TCursorMode Value) {
  if (Value == CursorMode()) return;
  DrawCursorCell(true);
  if (FDotMatrix != Hitachi2) {
    if (Value == cmCrsLine) Value = cmCrsSolid;
    if (Value == cmCrsLineBlink) Value = cmCrsSolidBlink;
  }
  StoreCursorMode(Value);
  DrawCursorCell(false);
}

void TKvDotMatrix::SetCursorPosX(int Value) {
  // Clamping comes before the comparison, so with 16 characters a value of 20 counts as 15 and
  // does nothing if the cursor is there already.
  Value = std::clamp(Value, 0, NoOfChars() - 1);
  if (Value == FCursorX) return;
  DrawCursorCell(true);
  FCursorX = Value;
  DrawCursorCell(false);
}

void TKvDotMatrix::SetCursorPosY(int Value) {
  Value = std::clamp(Value, 0, NoOfLines() - 1);
  if (Value == FCursorY) return;
  DrawCursorCell(true);
  FCursorY = Value;
  DrawCursorCell(false);
}

// A cursor left outside a smaller grid goes back to 0, not to the nearest edge.
void TKvDotMatrix::CountsDerived() {
  if (FCursorX >= NoOfChars()) FCursorX = 0;
  if (FCursorY >= NoOfLines()) FCursorY = 0;
}

void TKvDotMatrix::CountChanged() {
  CountsDerived();
  // Without scrolling the old copy will do, since CharAt gives blanks beyond it, and
  // SetScrollActive rebuilds it before scrolling starts.
  if (FScrollActive) LinesOnChange();
}

void TKvDotMatrix::SetNoOfLines(int Value) {
  const int old = NoOfLines();
  TCustomDotPanel::SetNoOfLines(Value);
  // Comparing the count itself, not Value, makes the reaction depend on what the base class
  // accepted.
  if (NoOfLines() != old) CountChanged();
}

void TKvDotMatrix::SetNoOfChars(int Value) {
  const int old = NoOfChars();
  TCustomDotPanel::SetNoOfChars(Value);
  if (NoOfChars() != old) CountChanged();
}

void TKvDotMatrix::SetScrollActive(bool Value) {
  if (Value == FScrollActive) return;
  FScrollActive = Value;
  FScrollTimer->SetEnabled(Value);
  // Rebuilding on a stop as well puts the text back to its unscrolled position.
  LinesOnChange();
}

void TKvDotMatrix::SetScrollMode(TScrollMode Value) {
  if (Value == FScrollMode) return;
  FScrollMode = Value;
  LinesOnChange();
}

void TKvDotMatrix::SetScrollSpeed(Cardinal Value) {
  if (Value == FScrollSpeed) return;
  FScrollSpeed = Value;
  FScrollTimer->SetInterval(Value);
}

void RegisterKorvMediaDisplays() { RegisterClasses<TKvLCDdisp, TKvDotMatrix>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKorvMediaDisplays(), true);
}

}  // namespace korvan
