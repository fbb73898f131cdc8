// Inter-application messages between programs of this library: a block of bytes with a 32-bit
// key, sent to a receiver's per-user AF_UNIX socket and answered with a 32-bit result.
//
// Frame (little-endian): "KVAM", kind (1 window, 2 broadcast), three zero bytes, key (int32),
// length (uint32), then length bytes. The answer: "KVAR", result (int32). A frame longer than
// kAppMessageMax, or one that breaks the layout, is dropped with an error; the sender then
// gets no answer. Receivers accept peers of the same user only (SO_PEERCRED).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvan::os {

constexpr std::size_t kAppMessageMax = 1 << 20;
constexpr std::size_t kAppHeaderSize = 16;

enum TAppFrameKind : std::uint8_t { afWindow = 1, afBroadcast = 2 };

struct TAppFrame {
  TAppFrameKind Kind = afWindow;
  std::int32_t Key = 0;
  std::vector<std::uint8_t> Data;
};

// The frame's bytes; Data must not exceed kAppMessageMax.
std::vector<std::uint8_t> EncodeAppFrame(const TAppFrame& Frame);

// Reads one frame from bytes as they arrive.
class TAppFrameReader {
 public:
  enum TState { rsNeedMore, rsDone, rsError };
  // Takes bytes until the frame is whole or broken; returns how many it took.
  std::size_t Feed(const std::uint8_t* Data, std::size_t Size);
  TState State() const { return FState; }
  // Why the frame was refused (rsError).
  const std::string& Error() const { return FError; }
  const TAppFrame& Frame() const { return FFrame; }
  // Bytes the header announces still to come, and the bytes taken so far.
  std::size_t Missing() const;
  std::size_t Taken() const { return FHeaderGot + FFrame.Data.size(); }

 private:
  void Fail(const std::string& Why);
  TState FState = rsNeedMore;
  std::uint8_t FHeader[kAppHeaderSize] = {};
  std::size_t FHeaderGot = 0;
  std::uint32_t FLength = 0;
  TAppFrame FFrame;
  std::string FError;
};

// The receiving socket of one receiver. ClassName (letters, digits and '_', 1 to 40
// characters; empty for a receiver that takes broadcasts only) names it for FindAppReceivers.
class TAppReceiver {
 public:
  // Dir overrides the folder (tests); empty takes the per-user one. Raises std::runtime_error
  // for a bad class name, an unsafe folder or a socket that cannot be made.
  explicit TAppReceiver(const std::string& ClassName, std::string Dir = "");
  ~TAppReceiver();
  TAppReceiver(const TAppReceiver&) = delete;
  TAppReceiver& operator=(const TAppReceiver&) = delete;

  // Serves the waiting senders without blocking on a quiet socket; Handler gives each whole
  // frame's answer. Returns how many frames were answered.
  int Poll(const std::function<std::int32_t(const TAppFrame&)>& Handler);
  const std::string& SocketPath() const { return FPath; }
  // Frames dropped since the start, and why the last one was.
  int Dropped() const { return FDropped; }
  const std::string& LastError() const { return FLastError; }

 private:
  void Drop(const std::string& Why);
  std::string FPath;
  int FListen = -1;
  int FDropped = 0;
  std::string FLastError;
};

// A valid receiver class name.
bool ValidAppClassName(const std::string& ClassName);
// The sockets of live receivers: of ClassName (oldest first), or of every receiver when
// ClassName is empty. Receivers of the process ExceptPid are left out.
std::vector<std::string> FindAppReceivers(const std::string& ClassName, const std::string& Dir = "",
                                          int ExceptPid = 0);
// Sends Frame to the receiver at Path and waits at most TimeoutMs for its answer. 0 and the
// answer in Result, or an errno: ECONNREFUSED nobody there, EACCES another user's socket,
// ETIMEDOUT no answer in time (the receiver was busy or dropped the frame), EMSGSIZE too long.
int SendAppFrame(const std::string& Path, const TAppFrame& Frame, int TimeoutMs, std::int32_t& Result);

}  // namespace korvan::os
