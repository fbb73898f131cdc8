// Unit InterApp: TKvAppComm exchanges blocks of data with other running programs of this
// library. A block goes to the first receiver of a form class (SendToWin) or to every receiver
// (Broadcast); blocks that arrive are reported through the hidden window (OnBroadcastMsg, whose
// Key becomes the answer) and through the form's hook (OnWindowMsg).
//
// Here a receiver is a per-user AF_UNIX socket of the component (os/appmsg.h), named after the
// owner form's class; senders of another user are refused and blocks are bounded
// (os::kAppMessageMax). It reaches programs built on this library only. Each component reports
// to itself only, and a sender learns whether the receiver answered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "classlib/backend/messages.h"
#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/rtl/exceptions.h"

namespace korvan {

namespace os {
class TAppReceiver;
struct TAppFrame;
}  // namespace os
class TTimer;

// The system's data-copy record: user value (the key), data length, data.
struct TCopyDataStruct {
  std::uint32_t dwData = 0;
  std::uint32_t cbData = 0;
  const void* lpData = nullptr;
};

// A block that cannot be sent: a bad length, or no receiving socket could be made.
class EAppCommError : public Exception {
 public:
  using Exception::Exception;
};

// The received data, its length in bytes and the 32-bit key.
using TAppMessage = std::function<void(const void* buffer, int count, int& Key)>;

class TKvAppComm : public TComponent {
  KORVAN_CLASS(TKvAppComm, TComponent)

 public:
  explicit TKvAppComm(TComponent* AOwner);
  ~TKvAppComm() override;

  bool EnableInput() const { return FEnableInput; }
  void SetEnableInput(bool V) { FEnableInput = V; }
  int WinMsgTimeout() const { return FWinMsgTimeout; }
  // Clamped to 100..2000 ms.
  void SetWinMsgTimeout(int V);

  // Sends the block to every receiver (this program's too); Key is not changed.
  void Broadcast(const void* Buffer, int Count, int& Key);
  // Sends the block to the first receiver of the form class ClassName and waits at most
  // WinMsgTimeout for it; false when there is none or it did not answer in time.
  bool SendToWin(const std::string& ClassName, const void* Buffer, int Count, int& Key);

  // The hidden window's procedure: WM_COPYDATA (LParam a TCopyDataStruct*) raises
  // OnBroadcastMsg while EnableInput is set; the result is the Key the handler left.
  void WndProc(TMessage& Message);
  HWND Handle() const { return FHandle; }
  // The owner form's window, 0 when no form owns the component.
  HWND FormHandle() const { return FFormHandle; }
  // Reports of blocks sent to the form (OnWindowMsg) start and stop.
  void HookCallWnd();
  void UnhookCallWnd();
  bool Hooked() const { return FHooked; }

  // The receiving side: blocks dropped (malformed, too long, another user's) and why the last
  // one was.
  int Dropped() const;
  const std::string& LastInputError() const;
  // Serves the senders waiting now (the component's timer does it every 50 ms).
  void ServeInput();

  // The folder of the sockets for components made from now on (tests); empty for the per-user one.
  static void SetMessageFolder(const std::string& Dir);

  TAppMessage OnBroadcastMsg;
  TAppMessage OnWindowMsg;

 private:
  std::int32_t Deliver(const os::TAppFrame& Frame);
  void CheckBlock(const void* Buffer, int Count) const;
  std::unique_ptr<os::TAppReceiver> FReceiver;
  TTimer* FServer = nullptr;
  HWND FHandle = 0;
  HWND FFormHandle = 0;
  std::string FFormClass;
  bool FEnableInput = false;
  int FWinMsgTimeout = 1000;
  const TCopyDataStruct* FLastReceived = nullptr;
  bool FHooked = false;
};

void RegisterInterApp();

}  // namespace korvan
