// TStream and its heirs, and the I/O error wording shared with TBinaryFile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "classlib/rtl/classes.h"
#include "classlib/rtl/rtl_p.h"
#include "classlib/rtl/safesave.h"

namespace korvan {

namespace rtl_p {

// strerrordesc_np yields null for a number it does not know, so the fallback puts the number
// itself in the text: 9999 gives "Unknown error 9999".
std::string ErrnoText(int err) {
  // Untranslated, whatever locale the application set.
  const char* text = strerrordesc_np(err);
  return text ? text : "Unknown error " + std::to_string(err);
}

// Codes without wording here fall through to the C library's text. The run time's own 100, 101 and
// 103 share one number space with errno, so a code added here must not collide with an errno value
// that file calls can return.
std::string InOutErrorMessage(int code) {
  switch (code) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
      return "Path not found";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "File access denied";
    case ENOSPC:
      return "Disk full";
    case ENAMETOOLONG:
      return "Invalid filename";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 103:
      return "File not open";
    default:
      return ErrnoText(code);
  }
}

void RaiseInOutError(int code) { throw EInOutError(InOutErrorMessage(code), code); }

}  // namespace rtl_p

// ---- TStream ------------------------------------------------------------------------------

std::int64_t TStream::Size() {
  // The size is found by seeking to the end, so this needs a seekable stream. The old position is
  // fetched first and restored last, and callers in the middle of a read or write rely on that.
  std::int64_t pos = Seek(0, soCurrent);
  std::int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

// Turns a short read into an exception, for callers that need all the bytes or none. A count of 0
// never reaches Read, so an empty buffer's pointer is not used.
void TStream::ReadBuffer(void* buffer, std::int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

// A count of 0 means the whole source from its beginning, while any other count copies from the
// source's current position. If the source runs out early, ReadBuffer raises EReadError and the
// chunks already copied stay written.
std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  char buf[65536];
  std::int64_t left = count;
  while (left > 0) {
    // Each pass moves at most one buffer: 150000 bytes go as 65536, 65536 and 18928.
    std::int64_t n = std::min<std::int64_t>(left, sizeof buf);
    source.ReadBuffer(buf, n);
    WriteBuffer(buf, n);
    left -= n;
  }
  return count;
}

// ---- TFileStream --------------------------------------------------------------------------

TFileStream::TFileStream(const std::string& fileName, unsigned mode) : FFileName(fileName) {
  // Compared as a whole value before any bits are taken apart, because creating is a mode of its
  // own and not a flag to combine with the others.
  if (mode == fmCreate) {
    FHandle = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FHandle < 0) {
      // errno is saved at once, since building the message can allocate and overwrite it.
      int err = errno;
      throw EFCreateError("Cannot create file \"" + fileName + "\". " + rtl_p::ErrnoText(err), err);
    }
    return;
  }
  // Only the low two bits of mode choose the access; other bits, such as fmShareDenyWrite, do not
  // change the open flags.
  int flags = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  FHandle = ::open(fileName.c_str(), flags | O_CLOEXEC);
  int err = errno;
  if (FHandle >= 0) {
    // A directory opens read-only on POSIX, but it is no file to stream.
    struct stat st;
    if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(FHandle);
      // The handle is closed here because a constructor that throws does not run its destructor.
      // Setting -1 then leads into the shared error path below, with EISDIR as the reason.
      FHandle = -1;
      err = EISDIR;
    }
  }
  if (FHandle < 0)
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + rtl_p::ErrnoText(err), err);
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

// Repeats until count bytes have arrived, since a single read may deliver fewer. A result below
// count therefore means end of file; errors raise EInOutError.
std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
  std::int64_t done = 0;
  while (done < count) {
    ssize_t n = ::read(FHandle, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) rtl_p::RaiseInOutError(errno);
    if (n == 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
  std::int64_t done = 0;
  while (done < count) {
    // One call may take only part of the data, so the loop resumes at done. With an injected fault
    // 10 bytes away, a 16-byte write puts out 10 bytes first and fails on the next pass.
    ssize_t n = rtl_p::WriteSome(FHandle, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) rtl_p::RaiseInOutError(errno);
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t pos = ::lseek(FHandle, offset, whence);
  if (pos < 0) rtl_p::RaiseInOutError(errno);
  return pos;
}

void TFileStream::SetSize(std::int64_t size) {
  if (::ftruncate(FHandle, size) != 0) rtl_p::RaiseInOutError(errno);
  // ftruncate leaves the file offset alone. Without this step, a write after shrinking would start
  // past the new end and leave a gap of zeros.
  if (Position() > size) SetPosition(size);
}

// ---- TMemoryStream ------------------------------------------------------------------------

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
  // Limits the read to what lies between the position and the end: with 10 bytes, position 8 and
  // count 5, n is 2. A position past the end or a negative count gives 0.
  std::int64_t n = std::clamp<std::int64_t>(Size() - FPosition, 0, std::max<std::int64_t>(count, 0));
  if (n > 0) std::memcpy(buffer, FData.data() + FPosition, n);
  FPosition += n;
  return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  // The data grows only when the write passes its end; overwriting in the middle keeps the bytes
  // that follow. With size 10, position 12 and count 3 the new size is 15.
  if (FPosition + count > Size()) FData.resize(FPosition + count);
  std::memcpy(FData.data() + FPosition, buffer, count);
  FPosition += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : Size();
  // A position past the end is allowed; the gap fills with zeros when written.
  FPosition = std::max<std::int64_t>(0, base + offset);
  return FPosition;
}

void TMemoryStream::SetSize(std::int64_t size) {
  FData.resize(std::max<std::int64_t>(size, 0));
  FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

// Replaces the content by the whole source, wherever the source stood. The old content is already
// gone when the read starts, so a failing read does not bring it back.
void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  std::int64_t n = stream.Size();
  FData.resize(n);
  stream.ReadBuffer(FData.data(), n);
  FPosition = 0;
}

// Writes everything from the first byte, whatever this stream's own position, and does not move
// that position.
void TMemoryStream::SaveToStream(TStream& stream) { stream.WriteBuffer(FData.data(), Size()); }

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(f);
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
  SaveStreamAtomic(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

// ---- TStringStream ------------------------------------------------------------------------

TStringStream::TStringStream(const std::string& data) {
  // Writing leaves the position at the end, so it is set back to 0 for the first read to begin at
  // the start of the text.
  WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  SetPosition(0);
}

std::string TStringStream::DataString() const {
  return std::string(Data().begin(), Data().end());
}

}  // namespace korvan
