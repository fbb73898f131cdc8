// Record-file framing, header fields and the corrupt-file report.
#include "charts/recfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "classlib/backend/dialogs.h"
#include "classlib/rtl/safesave.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// Builds, writes and reads record files. TRecHeader gathers the header text, and the write
// functions put its length byte in front, append the body and save everything in one go.
// TRecFileReader takes the same pieces back in file order, so ReadHeader must run before the body
// is read. Corrupt input gives false or a short result, and the caller decides whether to call
// ReportCorrupt.
const char* const RecCorruptEnglish = " corrupted!";
const char* const RecCorruptGerman = " korrupt!";

void TRecHeader::AddReal(double Value) { AddText(FloatToStr(Value)); }

void TRecHeader::AddInt(int Value) { AddText(IntToStr(Value)); }

// The delimiter goes in front, so the kind word stays first without one. Value is not escaped: it
// must be non-empty and contain neither "|" nor "@" for SplitRecHeader to return it unchanged.
void TRecHeader::AddText(const std::string& Value) {
  FText += RecFieldDelim;
  FText += Value;
}

std::string TRecHeader::Text() const {
  std::string text = FText;
  text += RecHeaderEnd;
  // Both closing characters count towards the limit, which leaves 253 for the kind word,
  // delimiters and fields.
  text += RecEndChar;
  // A longer header would wrap the length byte and make the file unreadable.
  if (text.size() > static_cast<std::size_t>(RecMaxHeaderLen))
    throw ERangeError("Record header longer than " + IntToStr(RecMaxHeaderLen) + " characters");
  return text;
}

// With Count 5, "xyGraph|3|0|0|0@" plus the end character gives "xyGraph", "3", "0", "0", "0": the
// first four end at "|", the last at "@". After a failure, Fields keeps the pieces found so far.
bool SplitRecHeader(const std::string& Header, int Count, std::vector<std::string>& Fields) {
  Fields.clear();
  std::size_t from = 0;
  for (int i = 0; i < Count; ++i) {
    char terminator = i + 1 < Count ? RecFieldDelim : RecHeaderEnd;
    std::size_t at = Header.find(terminator, from);
    if (at == std::string::npos || at == from) return false;
    Fields.push_back(Header.substr(from, at - from));
    from = at + 1;
    // After "@" this demands one more character, but does not compare it with RecEndChar.
    if (from >= Header.size()) return false;
  }
  // A Count of zero or less fails, so Fields[0] exists whenever this returns true.
  return Count > 0;
}

bool RecFieldToReal(const std::string& Field, double& Value) {
  double v = 0;
  // Value is left untouched when the text is refused.
  if (!TryStrToFloat(Field, v) || !std::isfinite(v)) return false;
  Value = v;
  return true;
}

bool RecFieldToInt(const std::string& Field, int& Value) { return TryStrToInt(Field, Value); }

void PutSingleLE(std::vector<Byte>& Out, float Value) {
  std::uint32_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  // Shifting fixes the byte order whatever the machine's own: 1.0 is 0x3F800000 and goes out as 00
  // 00 80 3F.
  for (int i = 0; i < RecSingleSize; ++i) Out.push_back(static_cast<Byte>(bits >> (8 * i)));
}

float GetSingleLE(const Byte* P) {
  std::uint32_t bits = 0;
  // The cast comes before the shift because a byte of 0x80 or more shifted by 24 would not fit a
  // signed int.
  for (int i = 0; i < RecSingleSize; ++i) bits |= static_cast<std::uint32_t>(P[i]) << (8 * i);
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void WriteRecordFile(const std::string& FileName, const std::string& Header,
                     const std::vector<float>& Values) {
  std::vector<Byte> bytes;
  bytes.reserve(1 + Header.size() + Values.size() * RecSingleSize);
  // One byte holds the length, so Header must not exceed 255 characters, as TRecHeader::Text
  // ensures.
  bytes.push_back(static_cast<Byte>(Header.size()));
  bytes.insert(bytes.end(), Header.begin(), Header.end());
  for (float v : Values) PutSingleLE(bytes, v);
  // Whole or not at all: a failed write keeps the file that was there.
  SaveFileAtomic(FileName, bytes.data(), bytes.size());
}

void WriteRecordBytes(const std::string& FileName, const std::string& Header,
                      const std::vector<Byte>& Body) {
  std::vector<Byte> bytes;
  bytes.reserve(1 + Header.size() + Body.size());
  bytes.push_back(static_cast<Byte>(Header.size()));
  bytes.insert(bytes.end(), Header.begin(), Header.end());
  bytes.insert(bytes.end(), Body.begin(), Body.end());
  SaveFileAtomic(FileName, bytes.data(), bytes.size());
}

TRecFileReader::TRecFileReader(const std::string& FileName) : FFileName(FileName), FFile(FileName) {
  FFile.SetFileMode(fmOpenRead);
  // A record size of 1 makes the BlockRead counts below bytes.
  FFile.Reset(1);
}

bool TRecFileReader::ReadHeader(const std::string& Kind, int Count,
                                std::vector<std::string>& Fields) {
  Byte len = 0;
  int got = 0;
  FFile.BlockRead(&len, 1, &got);
  if (got < 1) return false;
  std::string header(len, '\0');
  FFile.BlockRead(header.data(), len, &got);
  // A file that ends inside its header counts as corrupt.
  if (got < len) return false;
  return SplitRecHeader(header, Count, Fields) && Fields[0] == Kind;
}

void TRecFileReader::ReadSingles(int Count, std::vector<float>& Values) {
  Values.clear();
  if (Count <= 0) return;
  std::vector<Byte> raw(static_cast<std::size_t>(Count) * RecSingleSize);
  int got = 0;
  FFile.BlockRead(raw.data(), static_cast<int>(raw.size()), &got);
  // The division drops a value cut off by the end of the file: 10 bytes give 2 values.
  int complete = got / RecSingleSize;
  Values.resize(complete);
  for (int i = 0; i < complete; ++i) Values[i] = GetSingleLE(raw.data() + i * RecSingleSize);
}

int TRecFileReader::ReadBytes(int Count, std::vector<Byte>& Bytes) {
  Bytes.assign(static_cast<std::size_t>(std::max(Count, 0)), 0);
  int got = 0;
  if (Count > 0) FFile.BlockRead(Bytes.data(), Count, &got);
  Bytes.resize(static_cast<std::size_t>(got));
  return got;
}

std::string RecCorruptText(const std::string& FileName, const char* Ending) {
  return "File  " + ExtractFileName(FileName) + Ending;
}

void TRecFileReader::ReportCorrupt(const char* Ending) {
  // Closed first, so the file is not held open while the message box waits for the user.
  FFile.Close();
  MessageBeep(1);
  MessageBox(RecCorruptText(FFileName, Ending), "", MB_OK);
}

}  // namespace korvan
