// Untyped binary files read and written in blocks of records, as the record files of the
// charts and recorders are. The file closes in the destructor, so nothing stays open after an
// exception; every failure raises EInOutError with errno (or the run time's own codes 100 read
// beyond end of file, 101 disk full, 103 file not open).
#pragma once

#include <cstdint>
#include <string>

#include "classlib/rtl/classes.h"

namespace korvan {

class TBinaryFile : public TObject {
 public:
  TBinaryFile() = default;
  explicit TBinaryFile(const std::string& fileName) : FFileName(fileName) {}
  ~TBinaryFile() override;

  void AssignFile(const std::string& fileName);
  const std::string& FileName() const { return FFileName; }
  // Mode Reset opens with: fmOpenRead, fmOpenWrite or fmOpenReadWrite (the default).
  unsigned FileMode() const { return FFileMode; }
  void SetFileMode(unsigned mode) { FFileMode = mode; }

  // Open an existing file at its start; create or empty it; open an existing file at its end.
  void Reset(int recordSize = 128);
  void Rewrite(int recordSize = 128);
  void Append(int recordSize = 128);
  void Close();  // does nothing when not open
  bool IsOpen() const { return FHandle >= 0; }

  // Counts are in records. Without `transferred`, a short transfer raises error 100 (read) or
  // 101 (write); with it, the count done is stored there.
  void BlockRead(void* buffer, int count, int* transferred = nullptr);
  void BlockWrite(const void* buffer, int count, int* transferred = nullptr);
  std::int64_t FileSize() const;  // in records
  std::int64_t FilePos() const;   // in records
  void Seek(std::int64_t record);
  bool Eof() const;

 private:
  void Open(int flags, int recordSize, bool toEnd);
  int Handle() const;
  std::string FFileName;
  unsigned FFileMode = fmOpenReadWrite;
  int FHandle = -1;
  int FRecordSize = 128;
};

}  // namespace korvan
