// The text scroller's hex view: the buffer, the dump lines built from it, the columns' bytes,
// and typing hex digits and characters over single bytes.

#include <algorithm>
#include <cstdio>

#include "classlib/backend/dialogs.h"
#include "displays/txtscroll.h"

namespace korvan {

namespace {

// Limits the address offset, the view's own buffer length and the external length alike; the
// largest address, 0xFFFFF + 0xFFFFE = 0x1FFFFD, still fits the six digits of a dump line.
constexpr int kHexMax = 0xFFFFF;

// Columns of one group with its blank, and bytes per group.
int GroupWidth(tsHexSize S) { return S == hsByte ? 3 : S == hsWord ? 5 : 9; }
int GroupBytes(tsHexSize S) { return S == hsByte ? 1 : S == hsWord ? 2 : 4; }
// Width of the hex part: 48, 40 or 36 columns.
int HexPartWidth(tsHexSize S) { return 16 / GroupBytes(S) * GroupWidth(S); }

// Takes either letter case and gives -1 for anything else, which TypeHex uses to refuse the key.
int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

}  // namespace

// An external buffer takes precedence over the view's own. Without a buffer the capacity is 0, so
// a bounds check against it also keeps callers off a null pointer.
std::size_t TTextScroller::HexCapacity() const {
  if (FExternHex) return FExternLen;
  return FHexBuf ? FHexBufSize : 0;
}

// The caption must line up with tsBinHex: its first word and blank fill the seven address columns,
// and each offset is padded to the group width, so words give "00   02   04   ".
void TTextScroller::BuildHexCaption() {
  FHexCaption = "adress ";
  const int bytes = GroupBytes(FHexSize);
  const std::string gap(static_cast<std::size_t>(GroupWidth(FHexSize) - 2), ' ');
  char buf[4];
  for (int i = 0; i < 16; i += bytes) {
    std::snprintf(buf, sizeof buf, "%02X", i);
    FHexCaption += buf;
    FHexCaption += gap;
  }
  FHexCaption += "ascii";
}

std::string TTextScroller::tsBinHex(int Line, bool& More) const {
  const std::size_t base = static_cast<std::size_t>(Line) * 16;
  const std::size_t cap = HexCapacity();
  const std::uint8_t* data = HexData();
  char buf[16];
  // The mask holds the address to six digits, so the hex part starts at column 7 on each line, as
  // the column arithmetic elsewhere expects.
  std::snprintf(buf, sizeof buf, "%06X ", static_cast<unsigned>((base + static_cast<std::size_t>(FHexOffset)) & 0xFFFFFF));
  std::string out = buf;
  out.reserve(72);
  const int bytes = GroupBytes(FHexSize);
  std::uint8_t row[16];
  // The limit is the capacity, not the data length: the rest of a partly filled last row shows
  // what the buffer holds, and places past the buffer show 00.
  for (std::size_t i = 0; i < 16; ++i) row[i] = base + i < cap && data ? data[base + i] : 0;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    out += kDigits[row[i] >> 4];
    out += kDigits[row[i] & 15];
    // The last group gets its blank too, which is why the characters start right at HexPartWidth:
    // four groups of nine make 36 columns.
    if ((i + 1) % bytes == 0) out += ' ';
  }
  for (std::size_t i = 0; i < 16; ++i) {
    const std::uint8_t b = row[i];
    out += base + i < cap && b >= 32 && b <= 127 ? static_cast<char>(b) : FNonHexChar;
  }
  // Strictly less, so 16 bytes make one dump line and not a second, empty one.
  More = static_cast<std::int64_t>(base + 16) < FDataLength;
  return out;
}

// Rebuilds the whole dump and puts the caret and selection back on the first byte. For a single
// changed byte use tsLineBinHex, which leaves both alone.
void TTextScroller::tsFileBinHex() {
  if (!FHexMode || !FList) return;
  FList = std::make_unique<TtsStringList>();
  SetLineCount(0);
  bool more = true;
  // The first pass always runs, so even a data length of 0 gives one dump line.
  for (int line = 0; more; ++line) FList->Append(tsBinHex(line, more));
  // The closing empty line belongs to no bytes; tsLineBinHex and the caret movement both leave it
  // out by counting one line less.
  FList->Append("");
  SetLineCount(FList->Count());
  FCaret = {0, 7};
  FCaretEff = 7;
  FSelAnchor = FSelStart = FSelEnd = FCaret;
  Invalidate();
}

void TTextScroller::tsLineBinHex(int Line) {
  if (!FHexMode || !FList || Line < 0 || Line >= FList->Count() - 1) return;
  bool more = false;
  FList->SetS(Line, tsBinHex(Line, more));
  tsInvalidateLine(Line);
}

// Returns 2 on a byte's high digit, 1 on its low digit, 3 in the character part and 0 elsewhere.
int TTextScroller::tsGetHexType(int Column) const {
  if (!FHexMode || Column <= 6) return 0;
  const int c = Column - 7, g = GroupWidth(FHexSize), w = HexPartWidth(FHexSize);
  // Subtracting c / g drops the blanks already passed. For words, c = 6 gives 6 - 1 = 5, an odd
  // digit and so the low half of byte 2.
  if (c < w) return (c - c / g) % 2 == 0 ? 2 : 1;
  return c < w + 16 ? 3 : 0;
}

// Returns an index into the buffer, without FHexOffset, or -1 where no byte stands. The index can
// lie past the data, so callers check it against the length and the capacity.
int TTextScroller::tsGetHexAdr(int Line, int Column) const {
  if (!FHexMode || Line < 0 || Line >= FLineCount || Column <= 6) return -1;
  const int c = Column - 7, g = GroupWidth(FHexSize), w = HexPartWidth(FHexSize);
  const int byte = c < w ? (c - c / g) / 2 : Column - (7 + w);
  // Catches columns behind the sixteen characters, and the blank after the last group, which works
  // out as byte 16.
  if (byte > 15) return -1;
  return 16 * Line + byte;
}

int TTextScroller::GetHexLineLength() const { return 7 + HexPartWidth(FHexSize) + 16; }

int TTextScroller::GetCaretPositionHex() const { return tsGetHexAdr(FCaret.Line, FCaret.Column); }

// Adr includes FHexOffset: with an offset of 0x100, address 0x105 reads byte 5. Outside the data
// the result is 0, which can't be told from a stored zero.
std::uint8_t TTextScroller::GetHexByAdr(int Adr) const {
  const std::int64_t i = static_cast<std::int64_t>(Adr) - FHexOffset;
  if (!FHexMode || i < 0 || i >= FDataLength || static_cast<std::size_t>(i) >= HexCapacity()) return 0;
  return HexData()[i];
}

// Takes the same kind of address as GetHexByAdr and ignores one outside the data. OnHexChange is
// not called here, only for typed bytes.
void TTextScroller::SetHexByAdr(int Adr, std::uint8_t B) {
  const std::int64_t i = static_cast<std::int64_t>(Adr) - FHexOffset;
  if (!FHexMode || i < 0 || i >= FDataLength || static_cast<std::size_t>(i) >= HexCapacity()) return;
  HexData()[i] = B;
  FModified = true;
  tsLineBinHex(static_cast<int>(i / 16));
  DoOnShowStatus(FCaret.Line, FCaret.Column);
}

std::uint8_t TTextScroller::GetHexByLine(int Line, int Column) const {
  const int i = tsGetHexAdr(Line, Column);
  if (i < 0 || i >= FDataLength || static_cast<std::size_t>(i) >= HexCapacity()) return 0;
  return HexData()[i];
}

void TTextScroller::SetHexByLine(int Line, int Column, std::uint8_t B) {
  const int i = tsGetHexAdr(Line, Column);
  if (i < 0 || i >= FDataLength || static_cast<std::size_t>(i) >= HexCapacity()) return;
  HexData()[i] = B;
  FModified = true;
  tsLineBinHex(Line);
  DoOnShowStatus(FCaret.Line, FCaret.Column);
}

// Fails when the buffer is full, so the data length can't outgrow it. With Rebuild false the dump
// stays as it was, which suits a run of appends where the last one rebuilds.
bool TTextScroller::AppendHexByte(std::uint8_t B, bool Rebuild) {
  if (!FHexMode || HexData() == nullptr || static_cast<std::size_t>(FDataLength) >= HexCapacity()) return false;
  HexData()[FDataLength++] = B;
  FModified = true;
  if (Rebuild) tsFileBinHex();
  DoOnShowStatus(FCaret.Line, FCaret.Column);
  return true;
}

// Keeps the pointer itself, so the caller's buffer must outlive its use here. Null data or a
// length of 0 or less detaches the buffer and leaves the view closed.
void TTextScroller::ExternHexBuf(std::uint8_t* Data, int Length) {
  SetIsOpen(false);
  if (Data == nullptr || Length <= 0) {
    FExternHex = false;
    FExternData = nullptr;
    FExternLen = 0;
    return;
  }
  FHexMode = true;
  FExternHex = true;
  FExternData = Data;
  // The application's buffer holds Length bytes: nothing past them is read or written.
  FExternLen = static_cast<std::size_t>(std::min(Length, kHexMax));
  FDataLength = static_cast<std::int64_t>(FExternLen);
  // tsFileBinHex returns at once without a list, so one must exist before the call.
  FList = std::make_unique<TtsStringList>();
  tsFileBinHex();
}

void TTextScroller::TypeHex(char C) {
  const int line = FCaret.Line, col = FCaret.Column;
  const int type = tsGetHexType(col);
  const int i = tsGetHexAdr(line, col);
  if (type == 0 || i < 0 || i >= FDataLength || static_cast<std::size_t>(i) >= HexCapacity()) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  std::uint8_t b = HexData()[i];
  if (type == 3) {
    const auto u = static_cast<unsigned char>(C);
    if (u < 32 || u > 126) {
      MessageBeep(MB_ICONHAND);
      return;
    }
    b = u;
  } else {
    const int d = HexDigit(C);
    if (d < 0) {
      MessageBeep(MB_ICONHAND);
      return;
    }
    // Only the half under the caret changes: typing F over 3A gives FA on the high digit and 3F on
    // the low one.
    b = type == 2 ? static_cast<std::uint8_t>((b & 0x0F) | (d << 4)) : static_cast<std::uint8_t>((b & 0xF0) | d);
  }
  SetHexByLine(line, col, b);
  if (OnHexChange) OnHexChange(this, i + FHexOffset, b);
  // From the last column typing goes on at the next line's first hex digit, also when it was in
  // the character part. FLineCount - 2 is the last dump line, where the caret stays.
  if (col >= GetLineLength(line) - 1) {
    if (line < FLineCount - 2) tsMoveCaretTo(line + 1, 7, false);
  } else {
    tsMoveCaret(1, 0, false, false);
  }
}

// ---- writers ----

void TTextScroller::SetHexMode(bool V) {
  // The view closes while the old mode still holds and reopens in the new one, but only if it was
  // open before.
  if (V == FHexMode) return;
  const bool wasOpen = IsOpen();
  SetIsOpen(false);
  FHexMode = V;
  if (FInMargin) {
    FInMargin = false;
    SetCursor(FSavedMargCursor);
  }
  if (wasOpen) SetIsOpen(true);
}

void TTextScroller::SetHexSize(tsHexSize V) {
  const bool changed = V != FHexSize;
  FHexSize = V;
  BuildHexCaption();
  InvalidateArea(Rect(0, 0, Width(), InnerRect().Top + FTopMargin));
  if (changed && FHexMode) tsFileBinHex();
}

void TTextScroller::SetHexOffset(int V) {
  V = std::clamp(V, 0, kHexMax);
  if (V == FHexOffset) return;
  FHexOffset = V;
  if (FHexMode) tsFileBinHex();
}

// Outside the hex mode the length is only noted. In it the view is closed first, because the
// buffer is replaced.
void TTextScroller::SetHexBufLen(int V) {
  V = std::clamp(V, 32, kHexMax);
  if (!FHexMode) {
    FHexBufLen = V;
    return;
  }
  const bool external = FExternHex;
  SetIsOpen(false);
  FHexBuf.reset();
  FHexBufLen = V;
  FHexBufSize = static_cast<std::size_t>(V);
  FHexBuf = std::make_unique<std::uint8_t[]>(FHexBufSize);
  // Keeps the data length within the new buffer: 500 bytes with a V of 200 become 200.
  if (!external) FDataLength = std::min<std::int64_t>(FDataLength, V);
  SetIsOpen(true);
  SetLineCount(0);
  FList = std::make_unique<TtsStringList>();
}

void TTextScroller::SetNonHexChar(char V) {
  if (V == FNonHexChar) return;
  FNonHexChar = V;
  if (!FHexMode || !FList) return;
  // The dump lines hold the character part as text: rebuild them in place.
  for (int l = 0; l + 1 < FList->Count(); ++l) {
    bool more = false;
    FList->SetS(l, tsBinHex(l, more));
  }
  Invalidate();
}

}  // namespace korvan
