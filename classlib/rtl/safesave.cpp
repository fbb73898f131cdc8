// Whole-or-nothing saves through a temporary file and a rename, and the file layer's write
// with its test fault.
#include "classlib/rtl/safesave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "classlib/rtl/rtl_p.h"

namespace korvan {

namespace {

// Bytes left before the injected fault strikes; negative while none is armed.
std::atomic<std::int64_t> gFaultBudget{-1};
std::atomic<int> gFaultErrno{0};
std::atomic<unsigned> gTempSerial{0};

// The longest file-name part a temporary borrows from the target, so that the decorations
// still fit the file system's name limit.
constexpr std::size_t kTempBaseMax = 200;
constexpr int kTempAttempts = 100;

enum class TCreateErrors { InOut, Stream };

[[noreturn]] void CreateFailed(const std::string& FileName, int err, TCreateErrors style) {
  if (style == TCreateErrors::Stream)
    throw EFCreateError("Cannot create file \"" + FileName + "\". " + rtl_p::ErrnoText(err), err);
  rtl_p::RaiseInOutError(err);
}

// Writes everything; 0, or the errno of the failure.
int WriteAll(int fd, const void* Data, std::size_t Size) {
  std::size_t done = 0;
  while (done < Size) {
    ssize_t n = rtl_p::WriteSome(fd, static_cast<const char*>(Data) + done, Size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A device or a pipe is written as it is: it cannot be replaced by a rename.
void WriteInPlace(const std::string& FileName, const void* Data, std::size_t Size,
                  TCreateErrors style) {
  int fd = ::open(FileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) CreateFailed(FileName, errno, style);
  int err = WriteAll(fd, Data, Size);
  if (::close(fd) != 0 && !err) err = errno;
  if (err) rtl_p::RaiseInOutError(err);
}

// Where the new content goes: a symbolic link is followed, so that it stays a link.
std::string RealTarget(const std::string& FileName) {
  struct stat st;
  if (::lstat(FileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return FileName;
  char* real = ::realpath(FileName.c_str(), nullptr);
  if (!real) return FileName;  // a dangling link: replaced like a missing file
  std::string path(real);
  std::free(real);
  return path;
}

// Opens a new temporary file in Target's directory; -1 with errno set when none can be made.
int CreateTemporary(const std::string& Target, std::string& TempName) {
  std::size_t slash = Target.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : Target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? Target : Target.substr(slash + 1);
  base.resize(std::min(base.size(), kTempBaseMax));
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    TempName = dir + "." + base + "." + std::to_string(::getpid()) + "-" +
               std::to_string(gTempSerial.fetch_add(1)) + ".tmp";
    // Made with the usual creation mode, so that the umask applies as to any new file.
    int fd = ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncDirectoryOf(const std::string& Target) {
  std::size_t slash = Target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : Target.substr(0, slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is durable once the directory is; a refusal changes nothing
  ::close(fd);
}

void Save(const std::string& FileName, const void* Data, std::size_t Size, TCreateErrors style) {
  const std::string target = RealTarget(FileName);
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) CreateFailed(FileName, EISDIR, style);
  if (exists && !S_ISREG(old.st_mode)) {
    WriteInPlace(target, Data, Size, style);
    return;
  }
  std::string temp;
  int fd = CreateTemporary(target, temp);
  if (fd < 0) CreateFailed(FileName, errno, style);
  // The new file keeps the permissions of the one it replaces.
  if (exists) ::fchmod(fd, old.st_mode & 07777);
  int err = WriteAll(fd, Data, Size);
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    rtl_p::RaiseInOutError(err);
  }
  SyncDirectoryOf(target);
}

}  // namespace

namespace rtl_p {

ssize_t WriteSome(int fd, const void* buffer, std::size_t count) {
  std::int64_t budget = gFaultBudget.load();
  if (budget < 0) return ::write(fd, buffer, count);
  if (budget == 0) {
    errno = gFaultErrno.load();
    return -1;
  }
  count = static_cast<std::size_t>(std::min<std::int64_t>(budget, static_cast<std::int64_t>(count)));
  ssize_t n = ::write(fd, buffer, count);
  if (n > 0) gFaultBudget.fetch_sub(n);
  return n;
}

}  // namespace rtl_p

void SaveFileAtomic(const std::string& FileName, const void* Data, std::size_t Size) {
  Save(FileName, Data, Size, TCreateErrors::InOut);
}

void SaveStreamAtomic(const std::string& FileName, const std::function<void(TStream&)>& Write) {
  TMemoryStream content;
  Write(content);
  Save(FileName, content.Memory(), static_cast<std::size_t>(content.Size()), TCreateErrors::Stream);
}

void InjectWriteFault(std::int64_t AfterBytes, int Errno) {
  gFaultErrno = Errno;
  gFaultBudget = std::max<std::int64_t>(AfterBytes, 0);
}

void ClearWriteFault() { gFaultBudget = -1; }

}  // namespace korvan
