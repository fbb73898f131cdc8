// Unit KorvMedia, what the character LCD and the dot-matrix display share: a panel of character
// cells, each a matrix of dots of a size and shape, with spacing, a frame, a cursor that may
// blink (a timer of its own, 500 ms) and the size rule that fits the control to whole cells.
// The paint draws into a work bitmap (control size + 2) and copies it to the canvas; later
// redraws of cells write only the dot rows that changed straight onto the canvas's surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/extctrls.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

enum tLCDtype { lcd44780, lcd66712 };
KORVAN_ENUM_INFO(tLCDtype, lcd44780, lcd66712)
enum TCursorMode { cmCrsOff, cmCrsSolid, cmCrsSolidBlink, cmCrsLine, cmCrsLineBlink };
KORVAN_ENUM_INFO(TCursorMode, cmCrsOff, cmCrsSolid, cmCrsSolidBlink, cmCrsLine, cmCrsLineBlink)
enum TCursorMove { mvNone, mvCrsRight, mvCrsLeft, mvScrollRight, mvScrollLeft };
KORVAN_ENUM_INFO(TCursorMove, mvNone, mvCrsRight, mvCrsLeft, mvScrollRight, mvScrollLeft)
// Scoped: bsNone and bsSingle are the class library's border styles too.
enum class TLCDBorder { bsRaised, bsLowered, bsSingle, bsNone };
KORVAN_ENUM_INFO(TLCDBorder, bsRaised, bsLowered, bsSingle, bsNone)
enum TPixelShape { psSquare, psShaped, psRound };
KORVAN_ENUM_INFO(TPixelShape, psSquare, psShaped, psRound)
// pixNxN gives a dot of N x N pixels; pixCustom one of PixelWidth x PixelHeight.
enum TPixelSize {
  pix1x1, pix2x2, pix3x3, pix4x4, pix5x5, pix6x6, pix7x7, pix8x8,
  pix9x9, pix10x10, pix11x11, pix12x12, pix13x13, pix14x14, pix15x15, pix16x16, pixCustom
};
KORVAN_ENUM_INFO(TPixelSize, pix1x1, pix2x2, pix3x3, pix4x4, pix5x5, pix6x6, pix7x7, pix8x8, pix9x9,
                 pix10x10, pix11x11, pix12x12, pix13x13, pix14x14, pix15x15, pix16x16, pixCustom)

// The refusals of the panel's writers.
extern const char* const kMsgPixelSpacing;
extern const char* const kMsgCharSpacing;
extern const char* const kMsgLineSpacing;
extern const char* const kMsgBorderSpace;
extern const char* const kMsgNoOfLines;
extern const char* const kMsgNoOfChars;
extern const char* const kMsgPixelWidth;
extern const char* const kMsgPixelHeight;

class TCustomDotPanel : public TGraphicControl {
  KORVAN_CLASS(TCustomDotPanel, TGraphicControl)

 public:
  ~TCustomDotPanel() override;

  // Each writer stores a changed value and repaints; the spacings and counts refuse a bad
  // value with an error message and keep the old one.
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor Value);
  int BorderSpace() const { return FBorderSpace; }
  void SetBorderSpace(int Value);  // from 0
  TLCDBorder BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TLCDBorder Value);
  int CharSpacing() const { return FCharSpacing; }
  void SetCharSpacing(int Value);  // from 0; the gap between cells is one pixel more
  int LineSpacing() const { return FLineSpacing; }
  void SetLineSpacing(int Value);  // from 0; the gap between rows is one pixel more
  TPixelSize PixelSize() const { return FPixelSize; }
  void SetPixelSize(TPixelSize Value);
  int NoOfLines() const { return FNoOfLines; }
  virtual void SetNoOfLines(int Value);  // from 1
  int NoOfChars() const { return FNoOfChars; }
  virtual void SetNoOfChars(int Value);  // from 1
  // The dot size; taken only with pixCustom (from 1), else they follow PixelSize.
  int PixelWidth() const { return FPixelWidth; }
  void SetPixelWidth(int Value);
  int PixelHeight() const { return FPixelHeight; }
  void SetPixelHeight(int Value);
  TColor PixelOff() const { return FPixelOff; }
  void SetPixelOff(TColor Value);
  TColor PixelOn() const { return FPixelOn; }
  void SetPixelOn(TColor Value);
  TPixelShape PixelShape() const { return FPixelShape; }
  void SetPixelShape(TPixelShape Value);
  int PixelSpacing() const { return FPixelSpacing; }
  void SetPixelSpacing(int Value);  // from 0

  TCursorMode CursorMode() const { return FCursorMode; }
  bool BlinkPhase() const { return FBlinkPhase; }
  TTimer* BlinkTimer() const { return FBlinkTimer; }

  // Dots of a cell and its size in pixels; the place of cell (Row, Col) on the control.
  int DotColumns() const { return FDotCols; }
  int DotRows() const { return FDotRows; }
  int CellWidth() const { return FDotCols * FPixelWidth + (FDotCols - 1) * FPixelSpacing; }
  int CellHeight() const { return FDotRows * FPixelHeight + (FDotRows - 1) * FPixelSpacing; }
  TPoint CellOrigin(int Row, int Col) const;
  // The pixel origin of dot (DotCol, DotRow) of cell (Row, Col).
  TPoint DotOrigin(int Row, int Col, int DotCol, int DotRow) const;

  // Fits the control to whole cells (counts derived anew when the size changed since last
  // time); runs at each paint.
  void SetCorrectSize();

  void SetEnabled(bool Value) override;
  void WndProc(TMessage& Message) override;

 protected:
  TCustomDotPanel(TComponent* AOwner, int DotCols, int DotRows);
  void Paint() override;

  // The DotRows() rows of what cell (Row, Col) shows, the cursor included; bit DotColumns() - 1
  // of a row is the leftmost dot.
  virtual void CellRows(int Row, int Col, std::uint16_t* Rows) const = 0;
  // Draws the cursor's cell as it is now (with the cursor unless Hide).
  virtual void DrawCursorCell(bool Hide) = 0;
  // The counts were derived from a new size.
  virtual void CountsDerived() {}
  // Whether look changes repaint while the component is read from a form.
  virtual bool RepaintWhileReading() const { return false; }

  // The mask of a cell row under the cursor in mode Mode (lit for solid, the bottom LineRows
  // rows for the line forms, the blink forms only in the on phase).
  std::uint16_t WithCursor(std::uint16_t Mask, int DotRow, int LineRows) const;
  void StoreCursorMode(TCursorMode Mode) { FCursorMode = Mode; }
  bool CursorHidden() const { return FHideCursor; }
  // Draws cell (Row, Col) into the work bitmap and onto the canvas; nothing before the first
  // paint, while disabled or invisible, or outside the grid.
  void DrawCell(int Row, int Col);
  // Draws every cell (not the frame) and copies them to the canvas.
  void DrawAllCells();
  // Moves what the cells show on the canvas by one cell (DCol) or one row (DRow), -1 towards
  // the first; the cells moved in are drawn at the next redraw. A scroll step does this first,
  // so that its redraw draws only what really changed. Nothing while the shown rows are not
  // known or the cells do not lie whole on the canvas's surface.
  void ShiftShownCells(int DCol, int DRow);
  // A changed dot layout: the new cell in dots.
  void SetCellDots(int Cols, int Rows);
  // After a look change: rebuilds the dots when Dots and repaints.
  void LookChanged(bool Dots);
  bool Painted() const { return FPainted; }
  bool Reading() const;
  // Counts written by code or form: the size as it is now is the one they fit.
  void KeepCountsForSize();
  // Shows the refusal and answers false when Bad.
  static bool Refuse(bool Bad, const char* Message);

  bool FHideCursor = false;

 private:
  void BlinkTimerTick(TObject* Sender);
  void BuildDots();
  // Pixels to draw cells on: row y of the control starts at Bits + (Y + y) * Stride, shifted X
  // pixels; Width x Height of the control lie on it.
  struct TPixels {
    std::uint8_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  static TPixels PixelsOf(TBitmap* Bitmap, TPoint Origin);
  // The canvas's surface when the cells lie whole on it (else Bits stays nullptr).
  TPixels CanvasPixels() const;
  void DrawRowCells(const TPixels& P, int Row, int Col0, int Col1);
  // Draws cells Col0 .. Col1 of rows Row0 .. Row1 straight onto the canvas's surface, or into
  // the work bitmap and copied from there where the control lies partly off the surface.
  void DrawCells(int Row0, int Row1, int Col0, int Col1);
  // Pixel row y (0 .. dot height - 1) of a cell's dot row lit as Mask, from the row table.
  const std::uint32_t* CellPixelRow(unsigned Mask, int Y);
  void ComposeCellRow(std::uint32_t* Out, unsigned Mask, int Y) const;
  void CopyToCanvas(const TRect& R);
  void DrawFrame(TCanvas* C, int W, int H);

  TColor FBorderColor = clBlack;
  int FBorderSpace = 3;
  TLCDBorder FBorderStyle = TLCDBorder::bsLowered;
  int FCharSpacing = 1;
  int FLineSpacing = 1;
  TPixelSize FPixelSize = pix2x2;
  int FNoOfLines = 1;
  int FNoOfChars = 10;
  int FPixelWidth = 2;
  int FPixelHeight = 2;
  TColor FPixelOff = 0xAAAAAA;
  TColor FPixelOn = clBlack;
  TPixelShape FPixelShape = psSquare;
  int FPixelSpacing = 1;
  TCursorMode FCursorMode = cmCrsOff;
  bool FBlinkPhase = false;
  TTimer* FBlinkTimer;
  int FDotCols, FDotRows;
  int FSeenWidth = 0, FSeenHeight = 0;
  bool FPainted = false;
  std::unique_ptr<TBitmap> FWork;
  // One dot with its spacing to the right and below, lit and dark, as pixel rows of the work
  // bitmap's format; StampRowSame[y]: row y equals row y - 1 in both.
  int FStampWidth = 0, FStampHeight = 0;
  std::vector<std::uint32_t> FOnStamp, FOffStamp;
  std::vector<bool> FStampRowSame;
  std::vector<std::uint16_t> FRowMasks;  // scratch: the masks of a row of cells
  // The pixel rows of a cell's dot row by mask, made as they are first needed (none when the
  // table would be large: the rows are then composed each time).
  std::vector<std::uint32_t> FRowTable;
  std::vector<std::uint8_t> FRowTableMade;
  std::vector<std::uint32_t> FScratchRow;
  // The rows each cell shows on the canvas, cell after cell, row by row (trusted while
  // FShownValid: a paint sets them, a look change drops them), so that a redraw draws only the
  // dot rows that change.
  std::vector<std::uint16_t> FShown;
  bool FShownValid = false;
  std::vector<int> FCells, FRowCells;  // scratch: the cells to draw, those of a dot row
};

// The published properties both displays share, in three runs: the frame and colour first, the
// dots and counts after the display's own cursor properties, the control's at the end.
template <class T>
void PublishPanelFrame(TPublisher<T>& p) {
  p.Color("BorderColor", &T::BorderColor, &T::SetBorderColor, clBlack);
  p.Int("BorderSpace", &T::BorderSpace, &T::SetBorderSpace);
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, TLCDBorder::bsLowered);
  p.Int("CharSpacing", &T::CharSpacing, &T::SetCharSpacing);
  p.Color("Color", &T::Color, &T::SetColor, TColor(0xC0C0C0));
}

// PixelSize before the dot size and the counts, which depend on it.
template <class T>
void PublishPanelDots(TPublisher<T>& p) {
  p.Int("LineSpacing", &T::LineSpacing, &T::SetLineSpacing);
  p.Enum("PixelSize", &T::PixelSize, &T::SetPixelSize);
  p.Int("NoOfLines", &T::NoOfLines, &T::SetNoOfLines);
  p.Int("NoOfChars", &T::NoOfChars, &T::SetNoOfChars);
  p.Int("PixelHeight", &T::PixelHeight, &T::SetPixelHeight);
  p.Int("PixelWidth", &T::PixelWidth, &T::SetPixelWidth);
  // Made $AAAAAA, declared $808080: a PixelOff of $808080 is not stored and reads back $AAAAAA.
  p.Color("PixelOff", &T::PixelOff, &T::SetPixelOff, TColor(0x808080));
  p.Color("PixelOn", &T::PixelOn, &T::SetPixelOn, clBlack);
  p.Enum("PixelShape", &T::PixelShape, &T::SetPixelShape, psSquare);
  p.Int("PixelSpacing", &T::PixelSpacing, &T::SetPixelSpacing);
}

template <class T>
void PublishPanelControl(TPublisher<T>& p) {
  p.Bool("Enabled", &T::Enabled, &T::SetEnabled, true);
  p.Bool("ShowHint", &T::ShowHint, &T::SetShowHint);
  p.Bool("ParentShowHint", &T::ParentShowHint, &T::SetParentShowHint, true);
  p.Bool("Visible", &T::Visible, &T::SetVisible, true);
  p.Event("OnClick", &T::OnClick);
  p.Event("OnDblClick", &T::OnDblClick);
  p.Event("OnDragDrop", &T::OnDragDrop);
  p.Event("OnDragOver", &T::OnDragOver);
  p.Event("OnEndDrag", &T::OnEndDrag);
  p.Event("OnMouseDown", &T::OnMouseDown);
  p.Event("OnMouseMove", &T::OnMouseMove);
  p.Event("OnMouseUp", &T::OnMouseUp);
}

// Registers TKvLCDdisp and TKvDotMatrix for form files; linking the unit does it already.
void RegisterKorvMediaDisplays();

}  // namespace korvan
