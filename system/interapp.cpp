/*
 * Sends blocks of bytes between components and reports arriving ones through two events. Both
 * sending methods check the block, pack it into a frame and serve components of this process by a
 * direct call to Deliver; other processes are reached through the receivers found in the message
 * folder. A timer polls each component's own receiver, so remote blocks end in Deliver as well,
 * which raises the hook event and passes broadcasts on to WndProc. The folder and the list of
 * local components are shared by all instances.
 */
#include "system/interapp.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "classlib/backend/messages.h"
#include "classlib/backend/msgloop.h"
#include "classlib/components/registry.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "os/appmsg.h"

namespace korvan {

namespace {

std::string gFolder;
// The components of this program, for blocks sent to its own receivers: those are delivered
// at once, as a send to a window of the own thread is.
std::vector<TKvAppComm*>& LocalComponents() {
  // Built on first use, so a component made during the static initialisation of another unit still
  // finds a constructed list.
  static std::vector<TKvAppComm*> list;
  return list;
}

constexpr int kServeMs = 50;

}  // namespace

KORVAN_PUBLISHED(TKvAppComm) {
  p.Bool("EnableInput", &TKvAppComm::EnableInput, &TKvAppComm::SetEnableInput, false);
  p.Int("WinMsgTimeout", &TKvAppComm::WinMsgTimeout, &TKvAppComm::SetWinMsgTimeout, 1000);
  p.Event("OnBroadcastMsg", &TKvAppComm::OnBroadcastMsg);
  p.Event("OnWindowMsg", &TKvAppComm::OnWindowMsg);
}

void TKvAppComm::SetMessageFolder(const std::string& Dir) { gFolder = Dir; }

TKvAppComm::TKvAppComm(TComponent* AOwner) : TComponent(AOwner) {
  FHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
  // Climbs the owner chain and stops at the nearest form. Without one the form handle stays 0, the
  // class name stays empty and the hook stays off.
  for (TComponent* o = AOwner; o; o = o->Owner()) {
    if (auto* form = dynamic_cast<TCustomForm*>(o)) {
      FFormHandle = form->Handle();
      FFormClass = form->ClassName();
      break;
    }
  }
  if (FFormHandle) HookCallWnd();
  // In the designer the component receives nothing.
  if (ComponentState().Contains(csDesigning) || (AOwner && AOwner->ComponentState().Contains(csDesigning))) return;
  try {
    FReceiver = std::make_unique<os::TAppReceiver>(os::ValidAppClassName(FFormClass) ? FFormClass : "", gFolder);
  } catch (const std::exception& e) {
    // The destructor does not run for an object whose constructor throws, so the window must be
    // given back here.
    DeallocateHWnd(FHandle);
    throw EAppCommError(std::string("cannot receive messages: ") + e.what());
  }
  FServer = new TTimer(this);
  FServer->SetInterval(kServeMs);
  FServer->OnTimer = [this](TObject*) { ServeInput(); };
  // Registered last: a component in the designer, or one whose receiver failed, never gets into
  // the list.
  LocalComponents().push_back(this);
}

TKvAppComm::~TKvAppComm() {
  auto& list = LocalComponents();
  // Taken off the list first, so no local send finds a component that is half torn down. For a
  // designer component, which was never listed, this removes nothing.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  UnhookCallWnd();
  FReceiver.reset();
  DeallocateHWnd(FHandle);
}

// For example, 50 becomes 100 and 5000 becomes 2000.
void TKvAppComm::SetWinMsgTimeout(int V) { FWinMsgTimeout = std::clamp(V, 100, 2000); }

void TKvAppComm::HookCallWnd() { FHooked = true; }
void TKvAppComm::UnhookCallWnd() { FHooked = false; }

int TKvAppComm::Dropped() const { return FReceiver ? FReceiver->Dropped() : 0; }

const std::string& TKvAppComm::LastInputError() const {
  static const std::string none;
  return FReceiver ? FReceiver->LastError() : none;
}

void TKvAppComm::ServeInput() {
  if (FReceiver) FReceiver->Poll([this](const os::TAppFrame& f) { return Deliver(f); });
}

void TKvAppComm::WndProc(TMessage& Message) {
  if (Message.Msg != WM_COPYDATA || !FEnableInput) {
    Message.Result = 0;
    return;
  }
  const auto* record = reinterpret_cast<const TCopyDataStruct*>(Message.LParam);
  // The record belongs to the caller and is valid only during this call, so the pointer is cleared
  // again after the handler.
  FLastReceived = record;
  // The handler changes this copy, which then becomes the result; the record keeps the key that
  // was sent.
  int key = static_cast<int>(record->dwData);
  if (OnBroadcastMsg) OnBroadcastMsg(record->lpData, static_cast<int>(record->cbData), key);
  FLastReceived = nullptr;
  Message.Result = static_cast<LRESULT>(key);
}

// A block for the form passes the hook; a broadcast passes the hook of the hidden window's
// delivery and then reaches the hidden window.
std::int32_t TKvAppComm::Deliver(const os::TAppFrame& Frame) {
  TCopyDataStruct record;
  record.dwData = static_cast<std::uint32_t>(Frame.Key);
  record.cbData = static_cast<std::uint32_t>(Frame.Data.size());
  // The record points into the frame without copying, so a handler must copy any bytes it wants to
  // keep.
  record.lpData = Frame.Data.data();
  if (FHooked && FEnableInput && OnWindowMsg) {
    FLastReceived = &record;
    // Changes the hook handler makes to the key end with this copy; a broadcast handler that runs
    // next still sees the key as sent.
    int copy = Frame.Key;
    OnWindowMsg(record.lpData, static_cast<int>(record.cbData), copy);
    FLastReceived = nullptr;
  }
  // A block for the form is answered with 0, whatever the hook handler did.
  if (Frame.Kind != os::afBroadcast) return 0;
  TMessage m{};
  m.Msg = WM_COPYDATA;
  m.WParam = 0;
  m.LParam = reinterpret_cast<LPARAM>(&record);
  WndProc(m);
  return static_cast<std::int32_t>(m.Result);
}

void TKvAppComm::CheckBlock(const void* Buffer, int Count) const {
  // A null buffer is accepted for a count of 0, which sends an empty block.
  if (Count < 0 || (Count > 0 && !Buffer))
    throw EAppCommError("bad message block: " + std::to_string(Count) + " bytes");
  // Negative counts are gone by now, so the cast cannot turn -1 into a huge size.
  if (static_cast<std::size_t>(Count) > os::kAppMessageMax)
    throw EAppCommError("message of " + std::to_string(Count) + " bytes exceeds the limit of " +
                        std::to_string(os::kAppMessageMax) + " bytes");
}

void TKvAppComm::Broadcast(const void* Buffer, int Count, int& Key) {
  CheckBlock(Buffer, Count);
  os::TAppFrame frame;
  frame.Kind = os::afBroadcast;
  frame.Key = Key;
  const auto* bytes = static_cast<const std::uint8_t*>(Buffer);
  if (Count > 0) frame.Data.assign(bytes, bytes + Count);
  // Handlers may create or destroy components, so the loop walks a copy of the list and looks each
  // one up in the live list before calling it. One destroyed by an earlier handler is skipped.
  for (TKvAppComm* c : std::vector<TKvAppComm*>(LocalComponents()))
    if (std::find(LocalComponents().begin(), LocalComponents().end(), c) != LocalComponents().end()) c->Deliver(frame);
  for (const std::string& path : os::FindAppReceivers("", gFolder, ::getpid())) {
    std::int32_t result = 0;
    // The status is ignored, so a silent receiver does not keep the block from the next one. Each
    // has its own timeout: three silent ones at 1000 ms can hold the caller for about three
    // seconds.
    os::SendAppFrame(path, frame, FWinMsgTimeout, result);
  }
}

bool TKvAppComm::SendToWin(const std::string& ClassName, const void* Buffer, int Count, int& Key) {
  CheckBlock(Buffer, Count);
  if (!os::ValidAppClassName(ClassName)) return false;
  os::TAppFrame frame;
  frame.Kind = os::afWindow;
  frame.Key = Key;
  const auto* bytes = static_cast<const std::uint8_t*>(Buffer);
  if (Count > 0) frame.Data.assign(bytes, bytes + Count);
  for (TKvAppComm* c : LocalComponents()) {
    // The first match in order of creation wins, and it may be the sender itself. No copy of the
    // list is needed here, as the loop is left right after the handlers have run.
    if (c->FFormClass == ClassName) {
      c->Deliver(frame);
      return true;
    }
  }
  const auto found = os::FindAppReceivers(ClassName, gFolder, ::getpid());
  if (found.empty()) return false;
  std::int32_t result = 0;
  // A status of 0 means the receiver answered; the answer itself is dropped and Key stays as it
  // was.
  return os::SendAppFrame(found.front(), frame, FWinMsgTimeout, result) == 0;
}

void RegisterInterApp() { RegisterClasses<TKvAppComm>(); }

namespace {
// Initialising this constant runs the registration at program start; the comma expression only
// supplies its value.
[[maybe_unused]] const bool kRegistered = (RegisterInterApp(), true);
}

}  // namespace korvan
