// The overlapped port TComPortC / TComPortT and its event thread.
#include "system/comports.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "classlib/components/registry.h"
#include "classlib/controls/forms.h"
#include "classlib/rtl/sysutils.h"
#include "system/comdialog.h"

namespace korvan {

// Indexed by TCommEventState when the wait mask is built, and walked from front to back by
// HandleCommEvent, so the order here is also the order in which simultaneous events are raised.
const std::array<Cardinal, 9> CommEventMasks = {EV_BREAK, EV_CTS,    EV_DSR,
                                                EV_ERR,   EV_RING,   EV_RLSD,
                                                EV_RXCHAR, EV_RXFLAG, EV_TXEMPTY};
// The position is the ordinal of TBaudRate: bd9600 is 6 and finds 9600. SetComDialog searches the
// table the other way, turning a rate back into its ordinal.
const std::array<Cardinal, 15> BaudRates = {110,   300,   600,   1200,   2400,   4800,   9600,  14400,
                                            19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Follows TCommOption, so oIgnoreXOff, ordinal 2, stands for fTXContinueOnXoff.
const std::array<Cardinal, 5> CommOptionFlags = {fParity, fDsrSensitivity, fTXContinueOnXoff,
                                                 fErrorChar, fNull};

namespace {

constexpr const char* kErrAccess = "Error accessing specified device";
constexpr const char* kErrHandle = "Invalid device handle, access denied";
constexpr const char* kErrBuffers = "Error initializing Read/Write Buffers";
constexpr const char* kErrDCB = "Error updating DataControlBlock";
constexpr const char* kErrTimeouts = "Error updating CommTimeouts";
constexpr const char* kErrEscape = "EscapeCommFunction failure";
constexpr const char* kErrNotOpen = "Port not open, unable to complete operation";
constexpr const char* kErrAssigned = "Device already assigned (open)";
constexpr int kDialogNameLength = 11;
constexpr int kMaxReceiveStr = 255;

// Line functions for False / True.
constexpr int kDtrFunc[2] = {CLRDTR, SETDTR};
constexpr int kRtsFunc[2] = {CLRRTS, SETRTS};
constexpr int kBreakFunc[2] = {CLRBREAK, SETBREAK};
// False sends SETXOFF and True sends SETXON; the bool is used directly as the index, as in the
// other tables.
constexpr int kXonFunc[2] = {SETXOFF, SETXON};

constexpr std::uint8_t kParities[] = {NOPARITY, ODDPARITY, EVENPARITY, MARKPARITY, SPACEPARITY};
constexpr std::uint8_t kStopBits[] = {ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS};
// Indexed by TDataSize: ds4 gives 4 and ds8 gives 8.
constexpr std::uint8_t kDataBits[] = {4, 5, 6, 7, 8};

// A function-local static is built on first use, so the lock and the dialog slot work even when
// called during the static initialization of another source file.
std::mutex& DialogLock() {
  static std::mutex m;
  return m;
}
TCommConfigDialog& Dialog() {
  static TCommConfigDialog d;
  return d;
}

// The index of Value in Table, -1 when it has none.
template <class T, std::size_t N, class V>
int IndexOf(const T (&Table)[N], V Value) {
  for (std::size_t i = 0; i < N; ++i)
    if (Table[i] == Value) return static_cast<int>(i);
  return -1;
}

}  // namespace

// With Show false this returns normally, so callers must still hand back or keep the code
// themselves. With Show true, code 2 and kErrAccess give "Error accessing specified device (Error:
// 2) ", and nothing after the call runs.
void RaiseCommError(const std::string& Msg, int Code, bool Show) {
  if (!Show) return;
  throw ECommError(Msg + Format(" (Error: %d) ", {Code}), Code);
}

std::string GetProviderSubTypeName(int SubType) {
  switch (SubType) {
    case 0: return "Unspecified";
    case 1: return "RS-232 serial port";
    case 2: return "Parallel port";
    case 3: return "RS-422 port";
    case 4: return "RS-423 port";
    case 5: return "RS-449 port";
    case 6: return "Modem device";
    case 33: return "FAX device";
    case 34: return "Scanner device";
    case 256: return "Unspecified network bridge";
    case 257: return "LAT protocol";
    case 258: return "TCP/IP Telnet protocol";
    case 259: return "X.25 standards";
    default: return "unknown";
  }
}

// Handing back the previous dialog lets a caller reinstate it later. An empty function brings back
// the built-in form, because CommConfigDialog tests for it.
TCommConfigDialog SetCommConfigDialog(TCommConfigDialog NewDialog) {
  std::lock_guard l(DialogLock());
  TCommConfigDialog old = std::move(Dialog());
  Dialog() = std::move(NewDialog);
  return old;
}

bool CommConfigDialog(const std::string& Name, TComponent* Owner, DCB& State) {
  TCommConfigDialog d;
  {
    // The dialog is copied under the lock but called outside it: the lock is not recursive, so a
    // dialog that called SetCommConfigDialog would otherwise deadlock, and other threads would
    // wait as long as the dialog stays open.
    std::lock_guard l(DialogLock());
    d = Dialog();
  }
  return d ? d(Name, Owner, State) : ShowCommConfigForm(Name, State);
}

// ---- TCommEventChars --------------------------------------------------------------------------

void TCommEventChars::SetXonChar(char Value) {
  // An unchanged character returns here and spares an open port a needless reconfiguration.
  if (Value == FXonChar) return;
  FXonChar = Value;
  FOwner->UpdateDataControlBlock();
}

void TCommEventChars::SetXoffChar(char Value) {
  if (Value == FXoffChar) return;
  FXoffChar = Value;
  FOwner->UpdateDataControlBlock();
}

KORVAN_PUBLISHED(TCommEventChars) {
  p.Char("XonChar", &TCommEventChars::XonChar, &TCommEventChars::SetXonChar, char(17));
  p.Char("XoffChar", &TCommEventChars::XoffChar, &TCommEventChars::SetXoffChar, char(19));
}

// ---- TCommEventThread -------------------------------------------------------------------------

// What the running thread uses; shared, so that a port closed from its own handler can let the
// thread finish on its own.
struct TCommEventThread::TState {
  // Shared with the port, so the device outlives a close for as long as this thread still uses it.
  std::shared_ptr<TSerialDevice> Device;
  TCommEvent OnSignal;
  // Set by ReleaseThread and read by the loop; Finished goes the other way, set by the loop and
  // polled by ReleaseThread.
  std::atomic<bool> Terminated{false};
  std::atomic<bool> Finished{false};
  std::thread Thread;
  // The thread that constructs the state, which is the one opening the port; only there may
  // ReleaseThread pump messages.
  std::thread::id Creator = std::this_thread::get_id();

  // Self is taken by value, so the thread owns a share of its state and can run to its end after a
  // detach, when the TCommEventThread object may already be gone.
  static void Execute(std::shared_ptr<TState> Self) {
    while (!Self->Terminated) {
      Cardinal mask = 0;
      Self->Device->WaitEvent(mask, kWaitStepMs);
      // Checked again after the wait, because a close may have come meanwhile and no further
      // handler should start then.
      if (Self->Terminated) break;
      // A mask of 0 means the step passed without an event, and the loop simply waits again.
      if (mask && Self->OnSignal) {
        try {
          Self->OnSignal(nullptr, mask);
        } catch (...) {
          // A handler's exception must not end the process; the thread goes on waiting.
        }
      }
    }
    Self->Device->Purge(PURGE_RXABORT | PURGE_RXCLEAR);
    // Set last, after the purge, since ReleaseThread takes it as the sign that the loop has ended
    // and the join will be short.
    Self->Finished = true;
  }
};

// Translates the event set into a device mask, then starts the thread. {evRxChar, evError} becomes
// EV_RXCHAR | EV_ERR. Device, signal and mask are all in place before the thread starts, because
// it uses them from its first pass.
TCommEventThread::TCommEventThread(std::shared_ptr<TSerialDevice> Device, TCommEventType Events,
                                   TCommEvent OnSignal)
    : FState(std::make_shared<TState>()) {
  FState->Device = std::move(Device);
  FState->OnSignal = std::move(OnSignal);
  Cardinal mask = 0;
  for (int i = 0; i < static_cast<int>(CommEventMasks.size()); ++i)
    if (Events.Contains(static_cast<TCommEventState>(i))) mask |= CommEventMasks[i];
  FState->Device->SetMask(mask);
  FState->Thread = std::thread(&TState::Execute, FState);
}

// After CloseComPort has released the thread, this second call returns at the joinable check.
TCommEventThread::~TCommEventThread() { ReleaseThread(); }

bool TCommEventThread::Finished() const { return FState->Finished; }

void TCommEventThread::ReleaseThread(bool PumpMessages) {
  TState& s = *FState;
  // After a join or a detach the thread is no longer joinable, which makes repeated calls
  // harmless.
  if (!s.Thread.joinable()) return;
  // The flag is set before the wait is cancelled, so that the woken loop finds it and leaves
  // instead of starting another wait.
  s.Terminated = true;
  s.Device->CancelWait();
  // A thread cannot join itself. Detaching lets the close return to the handler, while the
  // thread's own share of the state keeps device and signal alive.
  if (s.Thread.get_id() == std::this_thread::get_id()) {
    // Closed from one of its own handlers: the loop ends when the handler returns.
    s.Thread.detach();
    return;
  }
  const bool pump = PumpMessages && std::this_thread::get_id() == s.Creator;
  // Polls instead of joining at once: a handler may be waiting for this thread to process a
  // message, and a plain join would then leave both waiting for each other.
  while (!s.Finished) {
    if (pump) Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  s.Thread.join();
}

// ---- TComPortC ----------------------------------------------------------------------------

TComPortC::TComPortC(TComponent* AOwner)
    : TComponent(AOwner), FEventChars(std::make_unique<TCommEventChars>(this)) {}

TComPortC::~TComPortC() { CloseComPort(); }

void TComPortC::BeforeDestruction() {
  TComponent::BeforeDestruction();
  CloseComPort();
}

// Returns a copy made under the lock. Callers work with that copy and not with FDevice, which
// another thread may empty at any moment.
std::shared_ptr<TSerialDevice> TComPortC::Device() const {
  std::lock_guard l(FDeviceLock);
  return FDevice;
}

// Leaves the outcome in FDevice and FLastError: an open device with 0, or no device with -1 for
// ENODEV and the errno value for other failures. When errors are shown a failure also throws,
// after FLastError is set.
void TComPortC::CreateHandle() {
  FLastError = 0;
  int error = 0;
  std::unique_ptr<TSerialDevice> device = OpenSerialDevice(FComName, error);
  if (device) {
    std::lock_guard l(FDeviceLock);
    FDevice = std::move(device);
    return;
  }
  if (error == ENODEV) {
    // Opened, but no character device.
    FLastError = -1;
    RaiseCommError(kErrHandle, -1, FShowErrors);
    return;
  }
  FLastError = error;
  RaiseCommError(kErrAccess, error, FShowErrors);
}

// The member is emptied first, so new calls see a closed port; the purge then ends the calls still
// holding the device. The device is freed when its last holder lets go.
void TComPortC::DestroyHandle() {
  std::shared_ptr<TSerialDevice> device;
  {
    std::lock_guard l(FDeviceLock);
    device.swap(FDevice);
  }
  // Transfers still under way on other threads return with what they have.
  if (device) device->Purge(PURGE_RXABORT | PURGE_TXABORT);
}

// The port is closed before the error is raised, so it is closed even when the exception leaves
// here. The return value reaches the caller only while errors are hidden.
int TComPortC::OpenFailed(const std::string& Msg, int Code) {
  CloseComPort();
  FLastError = Code;
  RaiseCommError(Msg, Code, FShowErrors);
  return Code;
}

// Runs in a fixed order: close whatever is open, create the handle, start the event thread, then
// apply the control block, the buffer sizes and the time-outs. Calling it on an open port
// therefore reopens it with the current settings.
int TComPortC::OpenComPort() {
  CloseComPort();
  CreateHandle();
  if (!ComOk()) return FLastError;
  std::shared_ptr<TSerialDevice> device = Device();
  // The signal captures this port by plain pointer, so the port must close, and with it stop the
  // thread, before it is destroyed.
  FEventThread = std::make_unique<TCommEventThread>(
      device, FEvents, [this](TObject* Sender, Cardinal Status) { HandleCommEvent(Sender, Status); });
  FProviderSubtype = device->ProviderSubType();
  FProviderData.clear();
  // A port must not run on settings it refused: each failure closes it again.
  if (int err = ApplyDataControlBlock()) return OpenFailed(kErrDCB, err);
  if (int err = device->Setup(FRxBufSize, FTxBufSize)) return OpenFailed(kErrBuffers, err);
  if (int err = ApplyTimeouts()) return OpenFailed(kErrTimeouts, err);
  return FLastError;
}

// The thread is stopped before the device is dropped, so a handler that is still running finds the
// port open. While the component is being destroyed no messages are pumped during the wait.
void TComPortC::CloseComPort() {
  if (!ComOk()) return;
  if (FEventThread) FEventThread->ReleaseThread(!ComponentState().Contains(csDestroying));
  FEventThread.reset();
  FProviderSubtype = -1;
  DestroyHandle();
}

bool TComPortC::ComAvail(const std::string& Name) {
  int error = 0;
  return ProbeSerialDevice(Name, error);
}

// Returns the count written even when the time-out cuts the transfer short, so callers must
// compare it with Count, as TransmStr and TransmChr do.
int TComPortC::TransmBuf(const void* Buffer, int Count) {
  std::shared_ptr<TSerialDevice> d = Device();
  if (!d) return -1;
  int done = 0;
  d->Write(Buffer, Count, done);
  return done;
}

bool TComPortC::TransmStr(const std::string& S) {
  if (!ComOk()) return false;
  if (S.empty()) return true;
  return TransmBuf(S.data(), static_cast<int>(S.size())) == static_cast<int>(S.size());
}

bool TComPortC::TransmChr(char C) { return ComOk() && TransmBuf(&C, 1) == 1; }

int TComPortC::ReceiveBuf(void* Buffer, int Count) {
  std::shared_ptr<TSerialDevice> d = Device();
  if (!d) return -1;
  int done = 0;
  d->Read(Buffer, Count, done);
  return done;
}

// A Count of 300 is cut to 255. If the five bytes A, B, zero, C, D arrive, S becomes "AB" but the
// result is 5: it counts bytes read, not the length of the text.
int TComPortC::ReceiveStr(std::string& S, Word Count) {
  if (!ComOk()) return -1;
  char buffer[kMaxReceiveStr + 1] = {};
  const int n = ReceiveBuf(buffer, std::min<int>(Count, kMaxReceiveStr));
  if (n > 0) S.assign(buffer, std::find(buffer, buffer + n, '\0'));
  return n;
}

// Reads into a local first, so that C is set to zero on a time-out and is not touched when the
// port is closed.
bool TComPortC::ReceiveChr(char& C) {
  if (!ComOk()) return false;
  char c = 0;
  const bool got = ReceiveBuf(&c, 1) == 1;
  C = got ? c : '\0';
  return got;
}

int TComPortC::ReceiveStat() {
  std::shared_ptr<TSerialDevice> d = Device();
  if (!d) return -1;
  Cardinal errors = 0;
  COMSTAT stat;
  d->ClearError(errors, &stat);
  return static_cast<int>(stat.cbInQue);
}

int TComPortC::TransmStat() {
  std::shared_ptr<TSerialDevice> d = Device();
  if (!d) return -1;
  Cardinal errors = 0;
  COMSTAT stat;
  d->ClearError(errors, &stat);
  return static_cast<int>(stat.cbOutQue);
}

void TComPortC::FlushComRx() {
  // Besides emptying the input queue, the abort flag ends reads still waiting on other threads.
  if (std::shared_ptr<TSerialDevice> d = Device()) d->Purge(PURGE_RXABORT | PURGE_RXCLEAR);
}

void TComPortC::FlushComTx() {
  if (std::shared_ptr<TSerialDevice> d = Device()) d->Purge(PURGE_TXABORT | PURGE_TXCLEAR);
}

bool TComPortC::GetModemState(int Line) {
  std::shared_ptr<TSerialDevice> d = Device();
  if (!d) return false;
  Cardinal status = 0;
  if (d->ModemStatus(status) != 0) return false;
  static constexpr Cardinal kBits[] = {MS_CTS_ON, MS_DSR_ON, MS_RING_ON, MS_RLSD_ON};
  return Line >= 1 && Line <= 4 && (status & kBits[Line - 1]) != 0;
}

// Common path of the ComSet methods. They return nothing, so a closed port or a refused function
// is noticed only when ShowErrors is set.
void TComPortC::EscapeComm(int Func) {
  std::shared_ptr<TSerialDevice> d = Device();
  if (!d) {
    RaiseCommError(kErrNotOpen, -1, FShowErrors);
    return;
  }
  if (int err = d->Escape(Func)) RaiseCommError(kErrEscape, err, FShowErrors);
}

void TComPortC::ComSetDTR(bool Value) { EscapeComm(kDtrFunc[Value]); }
void TComPortC::ComSetRTS(bool Value) { EscapeComm(kRtsFunc[Value]); }
void TComPortC::ComSetXON(bool Value) { EscapeComm(kXonFunc[Value]); }
// A break leaves the queues alone: what was sent or received around it is kept.
void TComPortC::ComSetBREAK(bool Value) { EscapeComm(kBreakFunc[Value]); }

void TComPortC::ConfigureHandshaking(DCB& State) const {
  // fcDefault keeps the handshaking the device itself reported, including its DTR and RTS modes.
  if (FFlowControl == fcDefault) return;
  // All four flow flags are cleared first, so switching from fcSoftware to fcCTS leaves no fOutX
  // or fInX behind. fcNone adds none back and just keeps DTR and RTS enabled.
  State.Flags &= ~(fOutxCtsFlow | fOutxDsrFlow | fOutX | fInX);
  SetDtrControl(State, DTR_CONTROL_ENABLE);
  SetRtsControl(State, RTS_CONTROL_ENABLE);
  switch (FFlowControl) {
    case fcCTS: State.Flags |= fOutxCtsFlow; break;
    case fcDTR: State.Flags |= fOutxDsrFlow; break;
    case fcSoftware: State.Flags |= fOutX | fInX; break;
    default: break;
  }
}

// Needs an open port. The current block is read first and then changed, so fields not set here
// keep the device's values. Returns 0 or the first error.
int TComPortC::ApplyDataControlBlock() {
  std::shared_ptr<TSerialDevice> d = Device();
  if (int err = d->GetState(FDCB)) return err;
  FDCB.BaudRate = BaudRates[FBaudRate];
  FDCB.Parity = kParities[FParity];
  FDCB.StopBits = kStopBits[FStopbits];
  FDCB.ByteSize = kDataBits[FDataSize];
  FDCB.XonChar = FEventChars->XonChar();
  FDCB.XoffChar = FEventChars->XoffChar();
  FDCB.ErrorChar = FErrorChar;
  // Both limits are a quarter of the receive buffer: 4096 gives 1024.
  FDCB.XonLim = FDCB.XoffLim = static_cast<std::uint16_t>(FRxBufSize / 4);
  ConfigureHandshaking(FDCB);
  // Each option flag is either set or cleared, so one left over in the device from earlier use
  // does not survive.
  for (int i = 0; i < static_cast<int>(CommOptionFlags.size()); ++i) {
    if (FOptions.Contains(static_cast<TCommOption>(i)))
      FDCB.Flags |= CommOptionFlags[i];
    else
      FDCB.Flags &= ~CommOptionFlags[i];
  }
  if (int err = d->SetState(FDCB)) return err;
  // The write time-out follows the speed.
  return ApplyTimeouts();
}

void TComPortC::UpdateDataControlBlock() {
  if (!ComOk()) return;
  if (int err = ApplyDataControlBlock()) RaiseCommError(kErrDCB, err, FShowErrors);
}

// A read may take 2 ms per byte plus 10 ms in all, so 100 bytes get 210 ms; FRxTimeOut limits the
// gap between two bytes, with 0 turned into MAXDWORD.
int TComPortC::ApplyTimeouts() {
  COMMTIMEOUTS t;
  t.ReadIntervalTimeout = FRxTimeOut == 0 ? MAXDWORD : static_cast<std::uint32_t>(FRxTimeOut);
  t.ReadTotalTimeoutMultiplier = 2;
  t.ReadTotalTimeoutConstant = 10;
  // At least the time of one frame per byte, so that long blocks at low speeds are not cut.
  const int frameBits = 1 + kDataBits[FDataSize] + (FParity == parNone ? 0 : 1) +
                        (FStopbits == stp1 ? 1 : 2);
  const Cardinal baud = BaudRates[FBaudRate];
  // Milliseconds per frame, rounded up, plus one spare. 8 data bits, no parity and 2 stop bits
  // make 11 bits: at 9600 baud this gives 2 + 1 = 3 ms per byte, at 110 baud 100 + 1 = 101 ms.
  const Cardinal perByte = (frameBits * 1000 + baud - 1) / baud + 1;
  t.WriteTotalTimeoutMultiplier = std::max<Cardinal>(2, perByte);
  t.WriteTotalTimeoutConstant = 10;
  return Device()->SetTimeouts(t);
}

void TComPortC::HandleCommEvent(TObject* Sender, Cardinal Status) {
  // Refreshed before any event is raised, because OnRxChar passes on the queue count and OnError
  // the flags stored here.
  if (std::shared_ptr<TSerialDevice> d = Device()) d->ClearError(FErrorFlags, &FComStat);
  // One signal can carry several bits: EV_RXCHAR | EV_ERR calls OnError first and OnRxChar second.
  for (Cardinal bit : CommEventMasks)
    if (Status & bit) EventStateChange(static_cast<int>(bit));
}

void TComPortC::EventStateChange(int Event) {
  // Events without a handler are skipped; calling an empty function would throw.
  auto notify = [this](const TNotifyEvent& e) {
    if (e) e(this);
  };
  switch (static_cast<Cardinal>(Event)) {
    case EV_RXCHAR:
      if (OnRxChar) OnRxChar(this, static_cast<int>(FComStat.cbInQue));
      break;
    case EV_ERR:
      if (OnError) OnError(this, static_cast<int>(FErrorFlags));
      break;
    case EV_RXFLAG: notify(OnRxFlag); break;
    case EV_TXEMPTY: notify(OnTxEmpty); break;
    case EV_CTS: notify(OnCTS); break;
    case EV_DSR: notify(OnDSR); break;
    case EV_RLSD: notify(OnRLSD); break;
    case EV_BREAK: notify(OnBreak); break;
    case EV_RING: notify(OnRing); break;
    default: break;
  }
}

// Setting the property to True acts as a command: it runs the dialog, takes over the result and
// leaves the property False again. On an open port it does nothing.
void TComPortC::SetComDialog(bool Value) {
  if (!Value || ComOk()) return;
  // Built from the component's settings and not from FDCB, which holds values only after the port
  // has been opened.
  DCB d;
  d.BaudRate = BaudRates[FBaudRate];
  d.Parity = kParities[FParity];
  d.StopBits = kStopBits[FStopbits];
  d.ByteSize = kDataBits[FDataSize];
  d.XonChar = FEventChars->XonChar();
  d.XoffChar = FEventChars->XoffChar();
  d.XonLim = d.XoffLim = static_cast<std::uint16_t>(FRxBufSize / 4);
  for (int i = 0; i < static_cast<int>(CommOptionFlags.size()); ++i)
    if (FOptions.Contains(static_cast<TCommOption>(i))) d.Flags |= CommOptionFlags[i];
  FComDialog = true;
  try {
    // The result can be ignored: if the dialog leaves d alone, the setters below see equal values
    // and return at once.
    CommConfigDialog(FComName.substr(0, kDialogNameLength), Owner(), d);
  } catch (...) {
    FComDialog = false;
    throw;
  }
  FComDialog = false;
  // A rate without a TBaudRate value, such as 31250, is dropped and the old setting stays. The
  // same goes for the three lookups below; a size of 7 is found at index 3 and becomes ds7.
  if (auto b = std::find(BaudRates.begin(), BaudRates.end(), d.BaudRate); b != BaudRates.end())
    SetBaudRate(static_cast<TBaudRate>(b - BaudRates.begin()));
  if (int i = IndexOf(kParities, d.Parity); i >= 0) SetParity(static_cast<TParity>(i));
  if (int i = IndexOf(kStopBits, d.StopBits); i >= 0) SetStopbits(static_cast<TStopbits>(i));
  if (int i = IndexOf(kDataBits, d.ByteSize); i >= 0) SetDataSize(static_cast<TDataSize>(i));
}

// Guards the settings that are handed over only while opening: name, event mask and buffer sizes.
// It throws whatever ShowErrors says, so the setters never store a value that the open port does
// not use.
void TComPortC::RefuseWhileOpen() {
  if (ComOk()) throw ECommError(kErrAssigned + Format(" (Error: %d) ", {-1}), -1);
}

void TComPortC::SetComName(const std::string& Value) {
  RefuseWhileOpen();
  FComName = Value;
}

void TComPortC::SetEvents(TCommEventType Value) {
  RefuseWhileOpen();
  FEvents = Value;
}

void TComPortC::SetRxBufSize(int Value) {
  RefuseWhileOpen();
  FRxBufSize = Value;
}

void TComPortC::SetTxBufSize(int Value) {
  RefuseWhileOpen();
  FTxBufSize = Value;
}

// Allowed while open, unlike the buffer sizes, since the time-outs can be replaced on a running
// device.
void TComPortC::SetRxTimeOut(int Value) {
  FRxTimeOut = Value;
  if (!ComOk()) return;
  if (int err = ApplyTimeouts()) RaiseCommError(kErrTimeouts, err, FShowErrors);
}

// The writers of the line settings store a change and apply it at once to an open port.
#define KORVAN_COMM_SETTING(Setter, Type, Field) \
  void TComPortC::Setter(Type Value) {           \
    if (Value == Field) return;                  \
    Field = Value;                               \
    UpdateDataControlBlock();                    \
  }
// The field is stored before the update because ApplyDataControlBlock reads the fields. On a
// closed port the value just waits for the next OpenComPort.
KORVAN_COMM_SETTING(SetBaudRate, TBaudRate, FBaudRate)
KORVAN_COMM_SETTING(SetParity, TParity, FParity)
KORVAN_COMM_SETTING(SetStopbits, TStopbits, FStopbits)
KORVAN_COMM_SETTING(SetDataSize, TDataSize, FDataSize)
KORVAN_COMM_SETTING(SetOptions, TCommOptions, FOptions)
KORVAN_COMM_SETTING(SetFlowControl, TFlowControl, FFlowControl)
KORVAN_COMM_SETTING(SetErrorChar, char, FErrorChar)
#undef KORVAN_COMM_SETTING

KORVAN_PUBLISHED(TComPortC) {}

// The defaults given here equal the initial values of the fields in TComPortC; change both
// together.
KORVAN_PUBLISHED(TComPortT) {
  p.Bool("ShowErrors", &TComPortT::ShowErrors, &TComPortT::SetShowErrors, false);
  p.Bool("ComDialog", &TComPortT::ComDialog, &TComPortT::SetComDialog, false);
  p.String("ComName", &TComPortT::ComName, &TComPortT::SetComName, std::string("Com1"));
  p.Set("Events", &TComPortT::Events, &TComPortT::SetEvents, TCommEventType{evRxChar});
  p.Enum("BaudRate", &TComPortT::BaudRate, &TComPortT::SetBaudRate, bd9600);
  p.Enum("Parity", &TComPortT::Parity, &TComPortT::SetParity, parNone);
  p.Enum("Stopbits", &TComPortT::Stopbits, &TComPortT::SetStopbits, stp2);
  p.Enum("DataSize", &TComPortT::DataSize, &TComPortT::SetDataSize, ds8);
  p.Int("RxBufSize", &TComPortT::RxBufSize, &TComPortT::SetRxBufSize, 4096);
  p.Int("TxBufSize", &TComPortT::TxBufSize, &TComPortT::SetTxBufSize, 2048);
  p.Int("RxTimeOut", &TComPortT::RxTimeOut, &TComPortT::SetRxTimeOut, 250);
  p.Set("Options", &TComPortT::Options, &TComPortT::SetOptions, TCommOptions{oIgnoreXOff});
  p.Enum("FlowControl", &TComPortT::FlowControl, &TComPortT::SetFlowControl, fcNone);
  p.Object("EventChars", &TComPortT::EventChars);
  p.Char("ErrorChar", &TComPortT::ErrorChar, &TComPortT::SetErrorChar, char(0));
  p.Event("OnBreak", &TComPortT::OnBreak);
  p.Event("OnCTS", &TComPortT::OnCTS);
  p.Event("OnDSR", &TComPortT::OnDSR);
  p.Event("OnError", &TComPortT::OnError);
  p.Event("OnRing", &TComPortT::OnRing);
  p.Event("OnRLSD", &TComPortT::OnRLSD);
  p.Event("OnRxChar", &TComPortT::OnRxChar);
  p.Event("OnRxFlag", &TComPortT::OnRxFlag);
  p.Event("OnTxEmpty", &TComPortT::OnTxEmpty);
  // Read-only: shown, never stored.
  p.Int("ProviderSubtype", &TComPortT::ProviderSubtype, [](TComPortT&, int) {})
      .SetStoredIf([](TObject*) { return false; });
  p.String("ProviderData", &TComPortT::ProviderData, [](TComPortT&, const std::string&) {})
      .SetStoredIf([](TObject*) { return false; });
}

void RegisterComPorts() { RegisterClasses<TComPortT, TComPort>(); }

namespace {
// Registers the classes during static initialization; the comma expression only supplies a value
// for the constant.
[[maybe_unused]] const bool kRegistered = (RegisterComPorts(), true);
}

}  // namespace korvan
