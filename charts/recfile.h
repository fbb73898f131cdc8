// Record files of the recorders: one length byte, the header text "Kind|field|...|field@"
// followed by character 26, then records of IEEE single-precision values, low byte first.
// The oscilloscope and the recorders share this framing and the corrupt-file report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "classlib/rtl/binaryfile.h"
#include "classlib/rtl/types.h"

namespace korvan {

constexpr char RecFieldDelim = '|';
constexpr char RecHeaderEnd = '@';
constexpr char RecEndChar = '\x1A';
constexpr int RecMaxHeaderLen = 255;  // the length byte bounds it
constexpr int RecSingleSize = 4;

// Endings of the corrupt-file report; the German one is shared by every recorder.
extern const char* const RecCorruptEnglish;  // " corrupted!"
extern const char* const RecCorruptGerman;   // " korrupt!"

// Builds a header: the kind word, then each field introduced by "|", then "@" and #26.
// Numbers are written with the process-wide formats in force.
class TRecHeader {
 public:
  explicit TRecHeader(const std::string& Kind) : FText(Kind) {}
  void AddReal(double Value);  // FloatToStr
  void AddInt(int Value);      // IntToStr
  void AddText(const std::string& Value);
  // The finished header; ERangeError when it is longer than the length byte can tell.
  std::string Text() const;

 private:
  std::string FText;
};

// Takes a header apart from the front into Count fields (the kind word first). False when a
// terminator is missing, a field is empty, or nothing is left after a terminator.
bool SplitRecHeader(const std::string& Header, int Count, std::vector<std::string>& Fields);

// Strict field conversions of a header: false for text the run time's converters refuse, and
// for reals that are not finite.
bool RecFieldToReal(const std::string& Field, double& Value);
bool RecFieldToInt(const std::string& Field, int& Value);

void PutSingleLE(std::vector<Byte>& Out, float Value);
float GetSingleLE(const Byte* P);

// Writes a whole record file at once: length byte, header, then the values, replacing the
// file through a temporary beside it. EInOutError passes to the caller, and the file that was
// there is then left as it was.
void WriteRecordFile(const std::string& FileName, const std::string& Header,
                     const std::vector<float>& Values);

// The same with a body of raw bytes after the header, saved the same way.
void WriteRecordBytes(const std::string& FileName, const std::string& Header,
                      const std::vector<Byte>& Body);

// Reads one record file from the front. Opening and reading raise EInOutError; the file is
// closed by the destructor, so it never stays open when an exception passes.
class TRecFileReader {
 public:
  explicit TRecFileReader(const std::string& FileName);

  const std::string& FileName() const { return FFileName; }
  // Length byte and header, split into Count fields; false when corrupt, including a kind
  // word that differs from Kind in any letter.
  bool ReadHeader(const std::string& Kind, int Count, std::vector<std::string>& Fields);
  // Up to Count values; Values gets every complete one that arrived.
  void ReadSingles(int Count, std::vector<float>& Values);
  // Up to Count raw bytes into Bytes; returns how many arrived.
  int ReadBytes(int Count, std::vector<Byte>& Bytes);
  void Close() { FFile.Close(); }

  // The corrupt-file report: closes the file, beeps and shows "File  <name><ending>".
  void ReportCorrupt(const char* Ending);

 private:
  std::string FFileName;
  TBinaryFile FFile;
};

// The report text for a file name: the name without its directory between "File  " and the
// ending.
std::string RecCorruptText(const std::string& FileName, const char* Ending);

}  // namespace korvan
