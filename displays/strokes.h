// Unit Strokes: text in a stroke font. Each character is a short list of points on an 8 x 16
// grid joined by straight lines, so text scales freely and turns, slants and mirrors.
// TStrokeSet turns characters into point lists from the built-in set or the loaded set;
// TStroke draws one string of up to 63 characters; LoadStrokeSet and SaveStrokeSet read and
// write stroke-set files.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// A glyph record: point bytes (bits 0-3 the row, 4-6 the column, bit 7 lifts the pen after
// the point) up to the end byte $FF. A set holds one record per character code.
constexpr int kGlyphBytes = 24;
constexpr int kOldGlyphBytes = 16;
constexpr int kGlyphCount = 256;
constexpr int kStrokeSetBytes = kGlyphBytes * kGlyphCount;  // 6144
constexpr Byte kGlyphEnd = 0xFF;
constexpr int kMaxStrokeText = 63;

using TGlyphRecord = std::array<Byte, kGlyphBytes>;
using TStrokeSetData = std::array<TGlyphRecord, kGlyphCount>;

// The set the unit carries.
const TStrokeSetData& BuiltinStrokeSet();
// The set every engine shares once a load succeeded; all glyphs empty before.
const TStrokeSetData& LoadedStrokeSet();
bool StrokeSetLoaded();

// The warnings of the loader.
std::string StrokeFileMissingText(const std::string& FileName);
std::string StrokeFileTooLongText(const std::string& FileName);

// Loads a file of 24-byte records (more than 128 of them) or of 16-byte records into the
// loaded set from code 0 on; glyphs after the last record read keep their contents. A missing
// file shows a warning and gives false. A file that is empty or not a whole number of records
// of its layout gives false and changes nothing. More than 256 records show a warning and the
// first 256 are used. Reading errors raise EInOutError and change nothing.
bool LoadStrokeSet(const std::string& FileName);
// Writes the 256 records of the built-in set (Builtin) or of the loaded set, replacing the
// file through a temporary file beside it; a failure raises EInOutError and keeps the old file.
bool SaveStrokeSet(const std::string& FileName, bool Builtin);
// The bytes per record of a stroke-set file of Size bytes, or 0 when it is none.
int StrokeRecordBytes(std::uint64_t Size);
// The loader's work on bytes already read (Name for the warnings).
bool LoadStrokeSetBytes(const std::string& Name, const Byte* Data, std::size_t Size);

enum TJustHor { stLeft, stCenter, stRight };
enum TJustVert { stBottom, stMiddle, stTop };
KORVAN_ENUM_INFO(TJustHor, stLeft, stCenter, stRight)
KORVAN_ENUM_INFO(TJustVert, stBottom, stMiddle, stTop)

// One point of a glyph in pixels, y upwards from the text origin. Pen 1 joins the next point
// by a line, 0 lifts the pen after this point, -1 ends the glyph.
struct TStrokePoint {
  double X = 0;
  double Y = 0;
  int Pen = 0;
};
using TGlyphPoints = std::array<TStrokePoint, kGlyphBytes>;

class TStrokeSet : public TComponent {
  KORVAN_CLASS(TStrokeSet, TComponent)

 public:
  explicit TStrokeSet(TComponent* AOwner);
  ~TStrokeSet() override;

  // True takes the glyphs from the loaded set; refused until a load succeeded.
  bool FileABC() const { return FFileABC; }
  void SetAbc(bool Value);

  // The points of Ch and the advance to the next character. JustHor and JustVert are taken
  // for the string call's sake and not used.
  void GetStrokeChar(char Ch, double Angle, double SizeX, double SizeY, int JustHor, int JustVert,
                     bool Mirror, bool Italic);
  // The points of up to 63 characters of S, each placed after the one before, the whole
  // justified about the origin.
  void GetStrokeStr(const std::string& S, double Angle, double SizeX, double SizeY, int JustHor,
                    int JustVert, bool Mirror, bool Italic);

  const TGlyphPoints& Points() const { return FPoints; }
  rxyCoord Advance() const { return FAdvance; }
  // Entry k holds the (k+1)-th character of the last string.
  const TGlyphPoints& Buffer(int k) const { return (*FBuffer)[static_cast<std::size_t>(k)]; }

 private:
  bool FFileABC = false;
  TGlyphPoints FPoints{};
  rxyCoord FAdvance;
  std::unique_ptr<std::array<TGlyphPoints, kMaxStrokeText + 1>> FBuffer;
};

class TStroke : public TRahmen {
  KORVAN_CLASS(TStroke, TRahmen)

 public:
  // Published after the frame's, in this order: sString, FileABC, SizeX, SizeY, Rotate,
  // Mirror, Italic, JustifyHor, JustifyVert, PositionX, PositionY, Color, Bold, Status,
  // ButtonStyle, OnDown, OnUp, onClick.
  explicit TStroke(TComponent* AOwner);
  ~TStroke() override;

  static constexpr Word kMaxSize = 2000;
  static constexpr Word kMaxBold = 50;

  const std::string& sString() const { return FString; }
  void SetsString(const std::string& Value);  // keeps 63 characters
  bool FileABC() const { return FEngine->FileABC(); }
  void SetFileABC(bool Value);
  Word SizeX() const { return FSizeX; }
  void SetSizeX(Word Value);  // held within 1..2000
  Word SizeY() const { return FSizeY; }
  void SetSizeY(Word Value);
  // Degrees, kept as the remainder of 360 with the value's sign.
  int Rotate() const { return FRotate; }
  void SetRotate(int Value);
  bool Mirror() const { return FMirror; }
  void SetMirror(bool Value);
  bool Italic() const { return FItalic; }
  void SetItalic(bool Value);
  TJustHor JustifyHor() const { return FJustHor; }
  void SetJustifyHor(TJustHor Value);
  TJustVert JustifyVert() const { return FJustVert; }
  void SetJustifyVert(TJustVert Value);
  int PositionX() const { return FPositionX; }
  void SetPositionX(int Value);
  int PositionY() const { return FPositionY; }
  void SetPositionY(int Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // The pen width, held within 1..50.
  Word Bold() const { return FBold; }
  void SetBold(Word Value);

  // The frame's button state, published as Status.
  bool Status() const { return Down(); }
  void SetStatus(bool Value) { SetState(Value); }

  TStrokeSet* Engine() const { return FEngine; }

 protected:
  void Paint() override;

 private:
  TStrokeSet* FEngine;
  std::string FString = "ABC";
  Word FSizeX = 10, FSizeY = 14;
  int FRotate = 0;
  bool FMirror = false, FItalic = false;
  TJustHor FJustHor = stLeft;
  TJustVert FJustVert = stBottom;
  int FPositionX = 8, FPositionY = 22;
  TColor FColor = 0;
  Word FBold = 1;
};

// Registers TStroke for form files; linking the unit does it already.
void RegisterStrokes();

}  // namespace korvan
