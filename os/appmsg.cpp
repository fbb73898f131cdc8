/*
 * Carries small framed messages between processes of one user over Unix domain sockets, each
 * answered by a 32-bit result. A receiver listens on a socket whose file name holds its class and
 * process id, so senders find it by listing the directory, without a registry. The sender encodes
 * a frame, connects and waits; Poll accepts the connection, feeds the bytes to a frame reader,
 * runs the handler and sends the result back. Both ends check the peer's user before any frame
 * data passes. Poll must be called regularly, since nothing is served between calls.
 */
#include "os/appmsg.h"

#include <dirent.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "os/user_socket.h"

namespace korvan::os {

namespace {

constexpr char kFrameMagic[4] = {'K', 'V', 'A', 'M'};
constexpr char kAnswerMagic[4] = {'K', 'V', 'A', 'R'};
constexpr std::size_t kClassNameMax = 40;
// How long one sender may take to hand over its frame before it is dropped: the receiver
// serves on its GUI thread.
constexpr int kReadPartMs = 200;
constexpr int kReadTotalMs = 1000;

std::atomic<unsigned> gSerial{0};

// Low byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t GetU32(const std::uint8_t* p) {
  // The top byte is widened to unsigned before the shift, because 0x80 or more shifted by 24 does
  // not fit an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// "msg-<class>-<pid>-<serial>.sock", "_" standing for no class.
struct TReceiverName {
  std::string Class;
  long Pid = 0;
};
bool ParseName(const std::string& File, TReceiverName& Out) {
  if (File.rfind("msg-", 0) != 0 || File.size() < 10 || File.compare(File.size() - 5, 5, ".sock") != 0) return false;
  // Cuts the 4 characters of "msg-" and the 5 of ".sock". "msg-Foo-123-0.sock" leaves "Foo-123-0";
  // splitting from the right at positions 7 and 3 gives class "Foo" and pid "123". The serial is
  // not checked.
  const std::string core = File.substr(4, File.size() - 9);
  const auto second = core.rfind('-');
  if (second == std::string::npos || second == 0) return false;
  const auto first = core.rfind('-', second - 1);
  if (first == std::string::npos) return false;
  Out.Class = core.substr(0, first);
  const std::string pid = core.substr(first + 1, second - first - 1);
  // Nine digits at most keep std::stol within range even where long has 32 bits.
  if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) return false;
  Out.Pid = std::stol(pid);
  return Out.Class == "_" || ValidAppClassName(Out.Class);
}

std::string DirOr(const std::string& Dir) { return Dir.empty() ? UserSocketDir() : Dir; }

}  // namespace

bool ValidAppClassName(const std::string& ClassName) {
  if (ClassName.empty() || ClassName.size() > kClassNameMax) return false;
  return std::all_of(ClassName.begin(), ClassName.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::vector<std::uint8_t> EncodeAppFrame(const TAppFrame& Frame) {
  if (Frame.Data.size() > kAppMessageMax) throw std::length_error("message longer than the limit");
  // The vector starts zeroed, so bytes 5 to 7 go out as the zeros that the reader insists on.
  std::vector<std::uint8_t> out(kAppHeaderSize + Frame.Data.size());
  std::memcpy(out.data(), kFrameMagic, 4);
  out[4] = Frame.Kind;
  PutU32(out.data() + 8, static_cast<std::uint32_t>(Frame.Key));
  PutU32(out.data() + 12, static_cast<std::uint32_t>(Frame.Data.size()));
  std::copy(Frame.Data.begin(), Frame.Data.end(), out.begin() + kAppHeaderSize);
  return out;
}

void TAppFrameReader::Fail(const std::string& Why) {
  FState = rsError;
  FError = Why;
}

// Counts only to the end of the header until that is complete, because the data length is not
// known earlier.
std::size_t TAppFrameReader::Missing() const {
  if (FHeaderGot < kAppHeaderSize) return kAppHeaderSize - FHeaderGot;
  return FLength - FFrame.Data.size();
}

// Accepts a frame in pieces of any size and returns how many bytes it used; bytes after the end of
// the frame or after an error are left to the caller.
std::size_t TAppFrameReader::Feed(const std::uint8_t* Data, std::size_t Size) {
  std::size_t used = 0;
  while (FState == rsNeedMore && used < Size) {
    if (FHeaderGot < kAppHeaderSize) {
      const std::size_t n = std::min(Size - used, kAppHeaderSize - FHeaderGot);
      std::memcpy(FHeader + FHeaderGot, Data + used, n);
      FHeaderGot += n;
      used += n;
      if (FHeaderGot < kAppHeaderSize) break;
      if (std::memcmp(FHeader, kFrameMagic, 4) != 0) {
        Fail("malformed message: not a message of this library");
      } else if (FHeader[4] != afWindow && FHeader[4] != afBroadcast) {
        Fail("malformed message: unknown kind " + std::to_string(FHeader[4]));
      } else if (FHeader[5] || FHeader[6] || FHeader[7]) {
        Fail("malformed message: reserved bytes are not zero");
      } else {
        FLength = GetU32(FHeader + 12);
        if (FLength > kAppMessageMax) {
          Fail("oversized message: " + std::to_string(FLength) + " bytes, the limit is " +
               std::to_string(kAppMessageMax));
        } else {
          FFrame.Kind = static_cast<TAppFrameKind>(FHeader[4]);
          FFrame.Key = static_cast<std::int32_t>(GetU32(FHeader + 8));
          // The announced length is only a claim, so at most 64 KiB is reserved up front; the
          // buffer grows further as data really arrives.
          FFrame.Data.reserve(std::min<std::size_t>(FLength, 65536));
        }
      }
    } else {
      const std::size_t n = std::min<std::size_t>(Size - used, FLength - FFrame.Data.size());
      FFrame.Data.insert(FFrame.Data.end(), Data + used, Data + used + n);
      used += n;
    }
    // Tested in the same pass that completes the header, so a frame without data is done at once
    // and needs no further bytes.
    if (FState == rsNeedMore && FHeaderGot == kAppHeaderSize && FFrame.Data.size() == FLength) FState = rsDone;
  }
  return used;
}

TAppReceiver::TAppReceiver(const std::string& ClassName, std::string Dir) {
  if (!ClassName.empty() && !ValidAppClassName(ClassName))
    throw std::runtime_error("bad receiver class name \"" + ClassName + "\"");
  Dir = DirOr(Dir);
  EnsurePrivateDir(Dir);
  // The serial keeps several receivers of one class in the same process on different paths.
  FPath = Dir + "/msg-" + (ClassName.empty() ? "_" : ClassName) + "-" + std::to_string(::getpid()) + "-" +
          std::to_string(gSerial++) + ".sock";
  FListen = ListenUnix(FPath);
  // The destructor does not run after this throw, so a socket file already at that path is not
  // unlinked.
  if (FListen < 0) throw std::runtime_error("socket " + FPath + " in use");
}

TAppReceiver::~TAppReceiver() {
  if (FListen >= 0) {
    ::close(FListen);
    ::unlink(FPath.c_str());
  }
}

void TAppReceiver::Drop(const std::string& Why) {
  ++FDropped;
  FLastError = Why;
}

// The handler runs inside this call while the sender waits, so a slow handler uses up the sender's
// time-out. The return value counts handled frames; dropped connections show only through Drop.
int TAppReceiver::Poll(const std::function<std::int32_t(const TAppFrame&)>& Handler) {
  int served = 0;
  for (;;) {
    const int c = AcceptUnix(FListen);
    if (c < 0) break;
    if (!PeerIsSameUser(c)) {
      Drop("refused a sender of another user");
      ::close(c);
      continue;
    }
    TAppFrameReader reader;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTotalMs);
    std::uint8_t buf[65536];
    while (reader.State() == TAppFrameReader::rsNeedMore && std::chrono::steady_clock::now() < end) {
      // Never asks for more than the current header or data still lacks, so nothing past the frame
      // is read.
      const std::size_t want = std::min(sizeof buf, reader.Missing());
      const std::size_t got = RecvSome(c, buf, want, kReadPartMs);
      if (got == 0) break;
      reader.Feed(buf, got);
    }
    if (reader.State() == TAppFrameReader::rsDone) {
      const std::int32_t result = Handler(reader.Frame());
      std::uint8_t answer[8];
      std::memcpy(answer, kAnswerMagic, 4);
      PutU32(answer + 4, static_cast<std::uint32_t>(result));
      SendAll(c, answer, sizeof answer);
      ++served;
    } else if (reader.State() == TAppFrameReader::rsError) {
      Drop(reader.Error());
    } else {
      Drop("malformed message: cut short after " + std::to_string(reader.Taken()) +
           " bytes");
    }
    ::close(c);
  }
  return served;
}

std::vector<std::string> FindAppReceivers(const std::string& ClassName, const std::string& Dir, int ExceptPid) {
  const std::string dir = DirOr(Dir);
  std::vector<std::tuple<std::int64_t, std::string>> found;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  while (dirent* e = ::readdir(d)) {
    TReceiverName n;
    if (!ParseName(e->d_name, n)) continue;
    if (!ClassName.empty() && n.Class != ClassName) continue;
    if (n.Pid == ExceptPid) continue;
    const std::string path = dir + "/" + e->d_name;
    // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves it
    // gone; another error, such as EPERM, must not cost a live receiver its socket file.
    if (::kill(static_cast<pid_t>(n.Pid), 0) != 0 && errno == ESRCH) {
      ::unlink(path.c_str());  // left by a process that is gone
      continue;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
    found.emplace_back(static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, path);
  }
  ::closedir(d);
  // Oldest file first, equal times ordered by path.
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (auto& f : found) out.push_back(std::get<1>(f));
  return out;
}

// Returns 0 or an errno value; Result is written only on success.
int SendAppFrame(const std::string& Path, const TAppFrame& Frame, int TimeoutMs, std::int32_t& Result) {
  // Checked before connecting, so that EncodeAppFrame cannot throw its length error while the
  // socket is open.
  if (Frame.Data.size() > kAppMessageMax) return EMSGSIZE;
  const int c = ConnectUnix(Path);
  if (c < 0) return ECONNREFUSED;
  // A receiver that stops reading must not hold the sender beyond its time-out.
  timeval tv{TimeoutMs / 1000, (TimeoutMs % 1000) * 1000};
  ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  int err = 0;
  if (!PeerIsSameUser(c)) {
    err = EACCES;
  } else {
    const auto bytes = EncodeAppFrame(Frame);
    std::uint8_t answer[8];
    // A receiver that drops the frame closes without answering, so a refusal also ends here as
    // ETIMEDOUT, as does an answer with the wrong magic.
    if (!SendAll(c, bytes.data(), bytes.size()) || RecvSome(c, answer, sizeof answer, TimeoutMs) != sizeof answer ||
        std::memcmp(answer, kAnswerMagic, 4) != 0)
      err = ETIMEDOUT;
    else
      Result = static_cast<std::int32_t>(GetU32(answer + 4));
  }
  ::close(c);
  return err;
}

}  // namespace korvan::os
