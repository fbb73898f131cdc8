// Seven- and fourteen-segment digit painters used by the digital readouts of the meters, the
// ten-turn potentiometer and the segment displays. A cell is drawn into a bitmap of fixed size
// (80 x 100 or 160 x 200 units) and stretched to the cell's size once per look (segments,
// colours, size); painting the same look again is one copy onto the owner's canvas.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_types.h"

namespace korvan {

// One segment polygon; shapes with fewer corners repeat their last point.
struct TSegPolygon {
  std::array<TPoint, 6> P;
};

constexpr int kSeg7CellWidth = 80;
constexpr int kSeg7CellHeight = 100;
constexpr int kSeg14CellWidth = 160;
constexpr int kSeg14CellHeight = 200;
constexpr int kMaxDigitCells = 8;

// Polygons by mask bit: 7 segments a..g, centre bar, point, upper dot (seven segments); a..f,
// h, i, j, g2, k, l, m, g1 and the point (fourteen segments, slanted by themselves).
extern const std::array<TSegPolygon, 10> Seg7Upright;
extern const std::array<TSegPolygon, 10> Seg7Italic;
extern const std::array<TSegPolygon, 15> Seg14;

// Segment masks of the character sets; Ch is a code of the system's 8-bit character set
// (176 is the degree sign). False for a character the set does not know.
bool FindSeg7Mask(unsigned char Ch, Word& Mask);
bool FindSeg14Mask(unsigned char Ch, Word& Mask);

// Codes of the 8-bit character set for UTF-8 text, one per character; bytes that are no
// valid UTF-8 pass as their own codes, characters the set lacks become code 1 (no shape).
std::string TextToAnsiCodes(const std::string& Text);

// One seven-segment cell: seven segments, a centre bar, a point and an upper dot.
class TDigit : public TObject {
 public:
  void Init(const TRect& R, TColor ColBack);
  // Ch is upper-cased (ASCII letters); Pt adds its point segments (character 0 adds none).
  void Paint(char Ch, char Pt, TCanvas* Canvas, bool Italic, TColor Color);
  // Lights the segments of Mask (bits 0 to 9).
  void PaintRaw(Word Mask, TCanvas* Canvas, bool Italic, TColor Color);

  const TRect& CellRect() const { return FRect; }
  // True when the cell's last painting since Init was this character, point and colour.
  bool Shows(char Ch, char Pt, TColor Color) const;

 private:
  void PaintMasks(Word Mask, Word PointMask, TCanvas* Canvas, bool Italic);

  TRect FRect;
  TColor FColBack = 0;
  char FChar = 0;
  TColor FColor = 0;
  char FPoint = 0;
  bool FShowsChar = false;
};

// One fourteen-segment cell (letters and symbols).
class TDigit14 : public TObject {
 public:
  void Init(const TRect& R, TColor ColBack);
  void Paint(char Ch, char Pt, TCanvas* Canvas, TColor Color);
  void PaintRaw(Word Mask, TCanvas* Canvas, TColor Color);  // bits 0 to 14

  const TRect& CellRect() const { return FRect; }
  bool Shows(char Ch, char Pt, TColor Color) const;

 private:
  void PaintMasks(Word Mask, Word PointMask, TCanvas* Canvas);

  TRect FRect;
  TColor FColBack = 0;
  char FChar = 0;
  TColor FColor = 0;
  char FPoint = 0;
  bool FShowsChar = false;
};

// Row of up to 8 cells side by side painting a string; a ".", ",", ":" or ";" after a character
// becomes that character's point and takes no cell. Positions are 1-based.
template <class Cell>
class TDigitRow : public TObject {
 public:
  // Splits R into N cells (N held within 0..8): cell i ends at Left + i * Width div N.
  void Init(const TRect& R, int N, TColor ColBack);
  // Paints from the first cell on until the text or the cells run out; cells after a shorter
  // text keep their picture; an empty text paints 8 blanks. Keeps the first 10 characters.
  void PaintStr(const std::string& S, TCanvas* Canvas, TColor Color);
  // PaintStr for a caller that keeps the canvas the row paints on: cells that already show
  // their character are left alone. Returns the bounds of the cells painted (empty if none).
  TRect PaintChangedStr(const std::string& S, TCanvas* Canvas, TColor Color);
  void PaintCh(char Ch, char Pt, int Pos, TCanvas* Canvas, TColor Color);
  void PaintSegs(Word Mask, int Pos, TCanvas* Canvas, TColor Color);
  // The first 10 characters of the last text painted by PaintStr.
  string10 GetString() const { return FText; }
  int Count() const { return FCount; }

 protected:
  virtual void PaintCell(Cell& C, char Ch, char Pt, TCanvas* Canvas, TColor Color) = 0;
  virtual void PaintCellRaw(Cell& C, Word Mask, TCanvas* Canvas, TColor Color) = 0;

 private:
  TRect PaintText(const std::string& S, TCanvas* Canvas, TColor Color, bool OnlyChanged);

  int FCount = 0;
  string10 FText;
  std::array<std::unique_ptr<Cell>, kMaxDigitCells> FCells;
};

class TDigDisplay : public TDigitRow<TDigit> {
 public:
  bool Italic = false;  // paint with the slanted polygons

 protected:
  void PaintCell(TDigit& C, char Ch, char Pt, TCanvas* Canvas, TColor Color) override;
  void PaintCellRaw(TDigit& C, Word Mask, TCanvas* Canvas, TColor Color) override;
};

class TDigDisplay14 : public TDigitRow<TDigit14> {
 protected:
  void PaintCell(TDigit14& C, char Ch, char Pt, TCanvas* Canvas, TColor Color) override;
  void PaintCellRaw(TDigit14& C, Word Mask, TCanvas* Canvas, TColor Color) override;
};

extern template class TDigitRow<TDigit>;
extern template class TDigitRow<TDigit14>;

}  // namespace korvan
