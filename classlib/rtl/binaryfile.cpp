// TBinaryFile on POSIX file descriptors.
#include "classlib/rtl/binaryfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "classlib/rtl/rtl_p.h"

namespace korvan {

namespace {
// Reads and writes whole records of FRecordSize bytes on a file descriptor. Reset, Rewrite and
// Append all go through Open, and FHandle is -1 while no file is open. Transfers, size and
// position queries get the descriptor from Handle(), which raises an error in that state. Failures
// reach RaiseInOutError as an errno value or as one of these codes.
constexpr int kReadBeyondEnd = 100;
constexpr int kDiskFull = 101;
constexpr int kFileNotOpen = 103;
}  // namespace

TBinaryFile::~TBinaryFile() { Close(); }

void TBinaryFile::AssignFile(const std::string& fileName) {
  Close();
  FFileName = fileName;
}

void TBinaryFile::Open(int flags, int recordSize, bool toEnd) {
  Close();
  // At least 1, because the record counts are divided by it.
  FRecordSize = std::max(recordSize, 1);
  int fd = ::open(FFileName.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) rtl_p::RaiseInOutError(errno);
  struct stat st;
  int err = 0;
  // open() accepts a directory for reading, so the type is checked here. FHandle is set only after
  // these checks, which leaves the object closed on failure.
  if (::fstat(fd, &st) != 0) err = errno;
  else if (S_ISDIR(st.st_mode)) err = EISDIR;
  else if (toEnd && ::lseek(fd, 0, SEEK_END) < 0) err = errno;
  if (err) {
    ::close(fd);
    rtl_p::RaiseInOutError(err);
  }
  FHandle = fd;
}

void TBinaryFile::Reset(int recordSize) {
  // Only the low two bits select the access; values other than read or write open for both.
  unsigned access = FFileMode & 3;
  int flags = access == fmOpenRead ? O_RDONLY : access == fmOpenWrite ? O_WRONLY : O_RDWR;
  Open(flags, recordSize, false);
}

void TBinaryFile::Rewrite(int recordSize) { Open(O_RDWR | O_CREAT | O_TRUNC, recordSize, false); }

void TBinaryFile::Append(int recordSize) { Open(O_RDWR, recordSize, true); }

void TBinaryFile::Close() {
  if (FHandle >= 0) ::close(FHandle);
  FHandle = -1;
}

int TBinaryFile::Handle() const {
  if (FHandle < 0) rtl_p::RaiseInOutError(kFileNotOpen);
  return FHandle;
}

void TBinaryFile::BlockRead(void* buffer, int count, int* transferred) {
  int fd = Handle();
  // Widened before multiplying, so that large counts do not overflow int.
  std::int64_t want = static_cast<std::int64_t>(std::max(count, 0)) * FRecordSize, done = 0;
  while (done < want) {
    ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, want - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) rtl_p::RaiseInOutError(errno);
    if (n == 0) break;
    done += n;
  }
  // A partial record at the end stays unread, so that FilePos counts whole records.
  std::int64_t records = done / FRecordSize;
  // With 128-byte records, 300 bytes read give 2 records; seeking back 44 leaves the position at
  // 256.
  if (done % FRecordSize) ::lseek(fd, -(done % FRecordSize), SEEK_CUR);
  if (transferred) *transferred = static_cast<int>(records);
  else if (records < count) rtl_p::RaiseInOutError(kReadBeyondEnd);
}

void TBinaryFile::BlockWrite(const void* buffer, int count, int* transferred) {
  int fd = Handle();
  std::int64_t want = static_cast<std::int64_t>(std::max(count, 0)) * FRecordSize, done = 0;
  while (done < want) {
    ssize_t n = rtl_p::WriteSome(fd, static_cast<const char*>(buffer) + done, want - done);
    if (n < 0 && errno == EINTR) continue;
    // A caller that passes transferred sees a full disk as a short count instead of an error.
    if (n < 0 && errno == ENOSPC && transferred) break;
    if (n < 0) rtl_p::RaiseInOutError(errno);
    if (n == 0) break;
    done += n;
  }
  std::int64_t records = done / FRecordSize;
  if (transferred) *transferred = static_cast<int>(records);
  else if (records < count) rtl_p::RaiseInOutError(kDiskFull);
}

std::int64_t TBinaryFile::FileSize() const {
  struct stat st;
  if (::fstat(Handle(), &st) != 0) rtl_p::RaiseInOutError(errno);
  // A partial record at the end is not counted, so Eof() is true once the last whole record is
  // read.
  return st.st_size / FRecordSize;
}

std::int64_t TBinaryFile::FilePos() const {
  off_t pos = ::lseek(Handle(), 0, SEEK_CUR);
  if (pos < 0) rtl_p::RaiseInOutError(errno);
  return pos / FRecordSize;
}

void TBinaryFile::Seek(std::int64_t record) {
  // A negative record never reaches lseek, so errno is meaningful only in the other case.
  if (record < 0 || ::lseek(Handle(), record * FRecordSize, SEEK_SET) < 0)
    rtl_p::RaiseInOutError(record < 0 ? EINVAL : errno);
}

bool TBinaryFile::Eof() const { return FilePos() >= FileSize(); }

}  // namespace korvan
