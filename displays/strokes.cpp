// Unit Strokes: the glyph engine, the stroke-set files and the stroke text control.

#include "displays/strokes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <vector>

#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/rtl/binaryfile.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {

// More 24-byte records than this mean the 24-byte layout; fewer, the older 16-byte one.
constexpr std::int64_t kOldLayoutMaxRecords = 128;

// Holds the glyphs taken from stroke-set files, one set shared by the whole program: TakeRecords
// writes it, and an engine with FFileABC on reads it through LoadedStrokeSet. Every record starts
// out filled with the end byte, so a code that no file has supplied yet draws nothing instead of a
// stray point at column 0, row 0.
struct TLoadedSet {
  TStrokeSetData Data;
  bool Loaded = false;
  TLoadedSet() {
    for (TGlyphRecord& r : Data) r.fill(kGlyphEnd);
  }
};

// The set is built on the first call, so it is ready even for code that runs during static
// initialisation.
TLoadedSet& Loaded() {
  static TLoadedSet set;
  return set;
}

void Warn(const std::string& Text) { MessageDlg(Text, mtWarning, TMsgDlgButtons{mbIgnore}, 0); }

}  // namespace

const TStrokeSetData& LoadedStrokeSet() { return Loaded().Data; }
bool StrokeSetLoaded() { return Loaded().Loaded; }

std::string StrokeFileMissingText(const std::string& FileName) {
  return "Achtung! Datei \"" + ExtractFileName(FileName) + "\" nicht gefunden";
}

std::string StrokeFileTooLongText(const std::string& FileName) {
  return "Achtung! Datei \"" + ExtractFileName(FileName) + "\" zu lang";
}

// ---- Files ------------------------------------------------------------------------------------

// Bytes per record by the size alone: more than 128 whole 24-byte records are the 24-byte
// layout, else whole 16-byte records the older one. Any other size (an empty file, a cut one,
// a 24-byte set of 16-byte length) is no stroke set: 0.
int StrokeRecordBytes(std::uint64_t Size) {
  if (Size == 0) return 0;
  // The 24-byte test has to come first, because a full set of 6144 bytes is also a multiple of 16.
  // A file of 3072 bytes is exactly 128 records of 24, not more, so it falls through and counts as
  // 192 records of 16.
  if (Size % kGlyphBytes == 0 && Size / kGlyphBytes > kOldLayoutMaxRecords) return kGlyphBytes;
  if (Size % kOldGlyphBytes == 0) return kOldGlyphBytes;
  return 0;
}

namespace {

// Takes the first records of a file of Records records into the loaded set.
void TakeRecords(const std::string& Name, const Byte* Data, int RecordBytes, std::uint64_t Records) {
  // A file of 300 records fills codes 0 to 255 and the rest is ignored; one of 192 leaves codes
  // 192 to 255 untouched.
  const std::size_t used = static_cast<std::size_t>(std::min<std::uint64_t>(Records, kGlyphCount));
  TStrokeSetData& set = Loaded().Data;
  for (std::size_t i = 0; i < used; ++i) {
    TGlyphRecord& r = set[i];
    const Byte* src = Data + i * static_cast<std::size_t>(RecordBytes);
    std::copy(src, src + RecordBytes, r.begin());
    // A 16-point glyph of the older layout ends with its record, not in stale bytes.
    if (RecordBytes == kOldGlyphBytes) std::fill(r.begin() + kOldGlyphBytes, r.end(), kGlyphEnd);
  }
  // Set before the warning, so the new glyphs can already be used while the message is open.
  Loaded().Loaded = true;
  if (Records > kGlyphCount) Warn(StrokeFileTooLongText(Name));
}

}  // namespace

// Data must hold Size bytes. A size that fits neither layout gives false with no message and
// leaves the set alone.
bool LoadStrokeSetBytes(const std::string& Name, const Byte* Data, std::size_t Size) {
  const int rb = StrokeRecordBytes(Size);
  if (rb == 0) return false;
  TakeRecords(Name, Data, rb, Size / static_cast<std::size_t>(rb));
  return true;
}

bool LoadStrokeSet(const std::string& FileName) {
  if (!FileExists(FileName)) {
    Warn(StrokeFileMissingText(FileName));
    return false;
  }
  TBinaryFile f(FileName);
  f.SetFileMode(fmOpenRead);
  // A record size of 1 makes FileSize and BlockRead count in bytes, which StrokeRecordBytes
  // expects.
  f.Reset(1);
  const auto size = static_cast<std::uint64_t>(f.FileSize());
  const int rb = StrokeRecordBytes(size);
  if (rb == 0) return false;
  const std::uint64_t records = size / static_cast<std::uint64_t>(rb);
  // Everything used is read before the set changes, so a reading error leaves it as it was.
  std::vector<Byte> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(records, kGlyphCount)) *
                          static_cast<std::size_t>(rb));
  // The buffer holds at most 256 records of 24 bytes, 6144 in all, so the cast to int cannot
  // overflow.
  f.BlockRead(bytes.data(), static_cast<int>(bytes.size()));
  f.Close();
  TakeRecords(FileName, bytes.data(), rb, records);
  return true;
}

// The file is written in the 24-byte layout even when the loaded set came from 16-byte records.
// Saving the loaded set before any load writes 256 empty glyphs.
bool SaveStrokeSet(const std::string& FileName, bool Builtin) {
  const TStrokeSetData& set = Builtin ? BuiltinStrokeSet() : Loaded().Data;
  // Written beside the target and renamed over it, so a failed save keeps the old file.
  const std::string temp = FileName + "." + std::to_string(::getpid()) + ".tmp";
  try {
    TBinaryFile f(temp);
    f.Rewrite(kGlyphBytes);
    f.BlockWrite(set.data(), kGlyphCount);
    f.Close();
  } catch (...) {
    // The half-written temporary file is removed and the same exception goes on to the caller; the
    // target has not been touched at this point.
    DeleteFile(temp);
    throw;
  }
  // The rename replaces the old file in one step.
  if (std::rename(temp.c_str(), FileName.c_str()) != 0) {
    // Kept before DeleteFile, whose own system calls may overwrite errno.
    const int err = errno;
    DeleteFile(temp);
    throw EInOutError("Cannot write file \"" + FileName + "\"", err);
  }
  return true;
}

// ---- TStrokeSet -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TStrokeSet) {}

TStrokeSet::TStrokeSet(TComponent* AOwner)
    : TComponent(AOwner), FBuffer(std::make_unique<std::array<TGlyphPoints, kMaxStrokeText + 1>>()) {}

TStrokeSet::~TStrokeSet() = default;

void TStrokeSet::SetAbc(bool Value) {
  // Switching on before a load is ignored without an error, so a caller has to read FileABC to
  // learn the result. Switching off works at any time.
  if (Value && !StrokeSetLoaded()) return;
  FFileABC = Value;
}

// Decodes one record into FPoints: scale, slant, mirror, then turn about the origin. With SizeX 10
// and SizeY 14, the byte $4C is column 4, row 12, which gives x = 4/8 * 10 = 5 and y = 12/12 * 14
// = 14 with the pen down. Row 12 therefore reaches the full SizeY, and rows 13 to 15 rise above
// it.
void TStrokeSet::GetStrokeChar(char Ch, double Angle, double SizeX, double SizeY, int, int,
                               bool Mirror, bool Italic) {
  const double s = Mirror ? -1 : 1;
  const TStrokeSetData& set = FFileABC ? LoadedStrokeSet() : BuiltinStrokeSet();
  // The cast keeps codes above 127 from becoming negative indexes where char is signed.
  const TGlyphRecord& rec = set[static_cast<unsigned char>(Ch)];
  const rxyCoord origin;
  for (std::size_t i = 0; i < rec.size(); ++i) {
    const Byte v = rec[i];
    // Tested before decoding, since $FF would otherwise pass for a point at column 7, row 15.
    // Points behind the end mark keep values of earlier glyphs, so readers must stop at Pen -1. A
    // record using all 24 bytes has no end mark and ends with the array.
    if (v == kGlyphEnd) {
      FPoints[i].Pen = -1;
      break;
    }
    FPoints[i].Pen = (v & 0x80) ? 0 : 1;
    const double y = (v & 15) / 12.0 * SizeY;
    // The slant grows with height: a point 12 pixels up moves 4 to the right. It is added before
    // mirroring, so mirrored italics lean left.
    const double slant = Italic ? y / 3 : 0;
    const double x = (((v >> 4) & 7) / 8.0 * SizeX + slant) * s;
    rxyCoord p;
    RotatePntF(Angle, origin, rxyCoord{x, y}, p);
    FPoints[i].X = p.X;
    FPoints[i].Y = p.Y;
  }
  // The step follows the turned baseline and is negative in x before turning when mirrored, so
  // mirrored text runs the other way.
  RotatePntF(Angle, origin, rxyCoord{SizeX * s, 0}, FAdvance);
}

void TStrokeSet::GetStrokeStr(const std::string& S, double Angle, double SizeX, double SizeY,
                              int JustHor, int JustVert, bool Mirror, bool Italic) {
  const double s = Mirror ? -1 : 1;
  const std::string text = S.substr(0, kMaxStrokeText);
  // The text is justified by the characters drawn.
  const double n = static_cast<double>(text.size());
  // Three characters of SizeX 10 shift by 15 when centred and by 30 when set right. The mirror
  // sign goes along, because mirrored text extends to the other side of the origin.
  const double ox = JustHor == stCenter ? n / 2 * SizeX * s : JustHor == stRight ? n * SizeX * s : 0;
  const double oy = JustVert == stMiddle ? SizeY / 2 : JustVert == stTop ? SizeY : 0;
  rxyCoord pen;
  // The shift is turned by the same angle as the glyphs, so justified text still rotates about the
  // text origin.
  RotatePntF(Angle, rxyCoord{}, rxyCoord{-ox, -oy}, pen);
  for (std::size_t k = 0; k < text.size(); ++k) {
    GetStrokeChar(text[k], Angle, SizeX, SizeY, JustHor, JustVert, Mirror, Italic);
    TGlyphPoints& out = (*FBuffer)[k];
    for (std::size_t j = 0; j < FPoints.size(); ++j) {
      if (FPoints[j].Pen != -1) {
        out[j].X = FPoints[j].X + pen.X;
        out[j].Y = FPoints[j].Y + pen.Y;
      }
      // Pen is copied before the loop ends, so the end mark reaches the buffer too. Entries beyond
      // the text keep glyphs of an earlier, longer string; only the first text.size() entries are
      // valid.
      out[j].Pen = FPoints[j].Pen;
      if (FPoints[j].Pen == -1) break;
    }
    pen.X += FAdvance.X;
    pen.Y += FAdvance.Y;
  }
}

// ---- TStroke ----------------------------------------------------------------------------------

KORVAN_PUBLISHED(TStroke) {
  // The defaults repeat the field initialisers in the header, so a change to one needs the same
  // change in the other.
  p.String("sString", &TStroke::sString, &TStroke::SetsString, "ABC");
  p.Bool("FileABC", &TStroke::FileABC, &TStroke::SetFileABC, false);
  p.Int("SizeX", &TStroke::SizeX, &TStroke::SetSizeX, 10);
  p.Int("SizeY", &TStroke::SizeY, &TStroke::SetSizeY, 14);
  p.Int("Rotate", &TStroke::Rotate, &TStroke::SetRotate, 0);
  p.Bool("Mirror", &TStroke::Mirror, &TStroke::SetMirror, false);
  p.Bool("Italic", &TStroke::Italic, &TStroke::SetItalic, false);
  p.Enum("JustifyHor", &TStroke::JustifyHor, &TStroke::SetJustifyHor, stLeft);
  p.Enum("JustifyVert", &TStroke::JustifyVert, &TStroke::SetJustifyVert, stBottom);
  p.Int("PositionX", &TStroke::PositionX, &TStroke::SetPositionX, 8);
  p.Int("PositionY", &TStroke::PositionY, &TStroke::SetPositionY, 22);
  p.Color("Color", &TStroke::Color, &TStroke::SetColor, 0);
  p.Int("Bold", &TStroke::Bold, &TStroke::SetBold, 1);
  p.Bool("Status", &TStroke::Status, &TStroke::SetStatus, false);
  p.Enum("ButtonStyle", &TStroke::ButtonStyle, &TStroke::SetButtonStyle, tsNone);
  p.Event("OnDown", &TStroke::OnDown);
  p.Event("OnUp", &TStroke::OnUp);
  p.Event("onClick", &TStroke::onClick);
}

// The control owns the engine as a component, so FEngine is a plain pointer and must not be
// deleted here.
TStroke::TStroke(TComponent* AOwner) : TRahmen(AOwner), FEngine(new TStrokeSet(this)) {}

TStroke::~TStroke() = default;  // the engine goes with the owned components

void TStroke::SetsString(const std::string& Value) {
  // Cut to the same limit as the engine's, so Paint finds a buffer entry for each character of
  // FString.
  FString = Value.substr(0, kMaxStrokeText);
  Invalidate();
}

void TStroke::SetFileABC(bool Value) {
  // The engine may refuse the value; FileABC then still reads false and has to be set again after
  // a load.
  FEngine->SetAbc(Value);
  Invalidate();
}

void TStroke::SetSizeX(Word Value) { SetAndInvalidate(FSizeX, std::clamp<Word>(Value, 1, kMaxSize)); }
void TStroke::SetSizeY(Word Value) { SetAndInvalidate(FSizeY, std::clamp<Word>(Value, 1, kMaxSize)); }

void TStroke::SetRotate(int Value) {
  // 450 becomes 90 and -450 becomes -90.
  FRotate = Value % 360;
  Invalidate();
}

void TStroke::SetMirror(bool Value) { SetAndInvalidate(FMirror, Value); }
void TStroke::SetItalic(bool Value) { SetAndInvalidate(FItalic, Value); }
void TStroke::SetJustifyHor(TJustHor Value) { SetAndInvalidate(FJustHor, Value); }
void TStroke::SetJustifyVert(TJustVert Value) { SetAndInvalidate(FJustVert, Value); }
void TStroke::SetPositionX(int Value) { SetAndInvalidate(FPositionX, Value); }
void TStroke::SetPositionY(int Value) { SetAndInvalidate(FPositionY, Value); }
void TStroke::SetColor(TColor Value) { SetAndInvalidate(FColor, Value); }

void TStroke::SetBold(Word Value) {
  FBold = std::clamp<Word>(Value, 1, kMaxBold);
  Invalidate();
}

void TStroke::Paint() {
  TRahmen::Paint();
  TCanvas* C = Canvas();
  const TRect saved = C->ClipRect();
  C->IntersectClipRect(FInnerRect);
  C->Pen()->SetColor(FColor);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetWidth(FBold);
  // The whole string is computed anew at each painting, in coordinates relative to the text
  // origin; the position is added below.
  FEngine->GetStrokeStr(FString, FRotate, FSizeX, FSizeY, FJustHor, FJustVert, FMirror, FItalic);
  for (std::size_t k = 0; k < FString.size(); ++k) {
    const TGlyphPoints& pts = FEngine->Buffer(static_cast<int>(k));
    // Starting at 0 makes the first point of each glyph a move, so no line joins it to the glyph
    // before.
    int previous = 0;
    for (const TStrokePoint& p : pts) {
      if (p.Pen == -1) break;
      const int x = static_cast<int>(std::nearbyint(p.X)) + FPositionX;
      // Glyph y runs upwards and canvas y downwards, hence the subtraction: with FPositionY 22, a
      // point 14 high lands on row 8.
      const int y = FPositionY - static_cast<int>(std::nearbyint(p.Y));
      // The pen state of the previous point decides whether a line leads here, not that of this
      // point.
      if (previous == 1) C->LineTo(x, y);
      else C->MoveTo(x, y);
      previous = p.Pen;
    }
  }
  C->SetClipRect(saved);
  SetState(Down());
}

// ---- Registration -----------------------------------------------------------------------------

void RegisterStrokes() { RegisterClasses<TStroke>(); }

namespace {

// Form files find the class without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterStrokes(), true);

}  // namespace

}  // namespace korvan
