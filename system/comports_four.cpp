// The four-port component TComPort: COM1 to COM4 with a device control block each, plain
// blocking transfers, and receive events polled on the shared tick.
#include <algorithm>
#include <cerrno>

#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer.h"
#include "system/comports.h"

namespace korvan {

namespace {

// ReceiveStr asks for at most this many bytes per call, and its stack buffer is sized from it.
constexpr int kMaxChunk = 255;
// Reads ask only for what waits; the wait covers bytes still on their way from the line into
// the queue.
constexpr COMMTIMEOUTS kPlainTimeouts = {MAXDWORD, 0, 50, 0, 0};

// Slot 0 is a placeholder so that a port number indexes the table directly; GetPort matches names
// without looking here.
const char* const kPortNames[] = {"", "COM1", "Com2", "COM3", "COM4"};

DCB DefaultDCB() {
  DCB d;
  d.BaudRate = 9600;
  d.Flags = fBinary;  // no parity check, no flow control, DTR and RTS off
  d.XonLim = 700;
  d.XoffLim = 800;
  d.ByteSize = 8;
  d.Parity = NOPARITY;
  d.StopBits = TWOSTOPBITS;
  d.XonChar = 17;
  d.XoffChar = 19;
  d.ErrorChar = 0;
  d.EofChar = 26;
  d.EvtChar = 27;
  return d;
}

}  // namespace

// Names and control blocks are filled first because CheckPorts probes each port by its stored
// name. The timer starts last, so a tick finds a complete object.
TComPort::TComPort(TComponent* AOwner) : TComponent(AOwner) {
  for (int i = 0; i <= kPorts; ++i) FPorts[i].Name = kPortNames[i];
  FDCB.fill(DefaultDCB());
  CheckPorts();
  FTimerId = AddTimer([this](TObject* Sender) { TimerExpired(Sender); });
  EnableTimer(FTimerId, kPollMs);
}

// The timer callback holds this object's pointer, so it is removed before the ports close.
TComPort::~TComPort() {
  RemoveTimer(FTimerId);
  for (int n = 1; n <= kPorts; ++n) Close(n);
}

// FDCB, FAvail, FInUse, FEventEna and FDialog count from 0, while FPorts is indexed by the port
// number itself. Port 4 gives 3; 0 or 5 raises EListError.
int TComPort::Index(int Port) {
  if (Port < 1 || Port > kPorts)
    throw EListError(Format("Port index out of bounds (%d), not 1 to 4", {Port}));
  return Port - 1;
}

// Case does not matter: "com3" gives 3. An unknown name such as "COM5" gives 0, which callers
// treat as no port.
int TComPort::GetPort(const std::string& Name) const {
  for (int n = 1; n <= kPorts; ++n)
    if (SameText(Name, "COM" + std::to_string(n))) return n;
  return 0;
}

// An unknown name reads record 0, which probing and opening never touch.
bool TComPort::ComPortOk(const std::string& Name) const {
  const TPortState s = FPorts[GetPort(Name)].State;
  return s == TPortState::Available || s == TPortState::Open;
}

// The gate for all transfers and line calls: null for an unknown name or a port that is not open.
// The record keeps ownership, so the pointer is dead once the port is closed.
TSerialDevice* TComPort::OpenDevice(const std::string& Name) const {
  const int n = GetPort(Name);
  return n && FPorts[n].State == TPortState::Open ? FPorts[n].Device.get() : nullptr;
}

// Copies the states into the flags behind the published properties. TimerExpired polls by FInUse,
// so a state change must be followed by this call.
void TComPort::Refresh() {
  for (int n = 1; n <= kPorts; ++n) {
    FAvail[n - 1] = FPorts[n].State == TPortState::Available || FPorts[n].State == TPortState::Open;
    FInUse[n - 1] = FPorts[n].State == TPortState::Open;
  }
}

void TComPort::CheckPorts() {
  for (int n = 1; n <= kPorts; ++n) {
    TPortRecord& r = FPorts[n];
    // Probing an open port would overwrite its Open state while the record still holds the device.
    if (r.State == TPortState::Open) continue;
    int error = 0;
    r.State = ProbeSerialDevice(r.Name, error) ? TPortState::Available : TPortState::NotAvailable;
  }
  Refresh();
}

// Only an Available port can be opened, so a second open of the same port returns false and leaves
// the first one running.
bool TComPort::OpenComPort(const std::string& Name) {
  const int n = GetPort(Name);
  TPortRecord& r = FPorts[n];
  if (n == 0 || r.State != TPortState::Available) return false;
  int error = 0;
  r.Device = OpenSerialDevice(r.Name, error);
  if (!r.Device) {
    // OpenFailed blocks further attempts until CheckPorts probes the port again.
    r.State = TPortState::OpenFailed;
    Refresh();
    return false;
  }
  // The default block switches DTR and RTS off; Linux raises both when a port opens, so they
  // are on for the few microseconds until the block is applied.
  // A port that refuses its control block is closed again, not left open behind a False.
  if (r.Device->SetState(FDCB[n - 1]) != 0) {
    // The state is still Available here, so the caller may change the control block and try again
    // without a new probe.
    r.Device.reset();
    Refresh();
    return false;
  }
  r.State = TPortState::Open;
  r.Device->SetTimeouts(kPlainTimeouts);
  // Bytes left in either queue from before this open are dropped, so the first read starts with
  // fresh data.
  r.Device->Purge(PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
  r.Device->Setup(FBufferLen, FBufferLen);
  Cardinal errors = 0;
  r.Device->ClearError(errors, nullptr);
  Refresh();
  return true;
}

// Does not refresh the flags; callers that live on do that afterwards. Port must be 1 to 4, as
// there is no check here, and a port that is not open is left as it is.
void TComPort::Close(int Port) {
  TPortRecord& r = FPorts[Port];
  if (r.State != TPortState::Open) return;
  r.Device.reset();
  r.State = TPortState::Available;
}

void TComPort::CloseComPort(const std::string& Name) {
  if (int n = GetPort(Name)) Close(n);
  Refresh();
}

// Open ports are closed first, since CheckPorts skips them. Stored baud rates and other block
// settings are lost, while the buffer length and event switches stay.
void TComPort::ResetAllPorts() {
  for (int n = 1; n <= kPorts; ++n) Close(n);
  for (int n = 0; n <= kPorts; ++n) {
    FPorts[n].State = TPortState::NotAvailable;
    FPorts[n].Name = kPortNames[n];
  }
  FPorts[0].State = TPortState::NotProbed;
  FDCB.fill(DefaultDCB());
  CheckPorts();
}

void TComPort::FlushComRx(const std::string& Name) {
  if (TSerialDevice* d = OpenDevice(Name)) d->Purge(PURGE_RXABORT | PURGE_RXCLEAR);
}

// Discards bytes not yet sent; it does not wait for them to go out.
void TComPort::FlushComTx(const std::string& Name) {
  if (TSerialDevice* d = OpenDevice(Name)) d->Purge(PURGE_TXABORT | PURGE_TXCLEAR);
}

// Acts on the open device only. The stored control block is unchanged, so the next open starts
// from the block's setting again.
bool TComPort::ComSetDTR(const std::string& Name, bool Value) {
  TSerialDevice* d = OpenDevice(Name);
  return d && d->Escape(Value ? SETDTR : CLRDTR) == 0;
}

bool TComPort::ComSetRTS(const std::string& Name, bool Value) {
  TSerialDevice* d = OpenDevice(Name);
  return d && d->Escape(Value ? SETRTS : CLRRTS) == 0;
}

// False means either that the line is off or that it could not be read, for example because the
// port is closed.
bool TComPort::ComGetCTS(const std::string& Name) {
  TSerialDevice* d = OpenDevice(Name);
  Cardinal s = 0;
  return d && d->ModemStatus(s) == 0 && (s & MS_CTS_ON);
}

bool TComPort::ComGetDSR(const std::string& Name) {
  TSerialDevice* d = OpenDevice(Name);
  Cardinal s = 0;
  return d && d->ModemStatus(s) == 0 && (s & MS_DSR_ON);
}

// An unknown name leaves State as the caller passed it.
void TComPort::GetDCB(const std::string& Name, DCB& State) const {
  if (int n = GetPort(Name)) State = FDCB[n - 1];
}

// Changes the stored block only; OpenComPort hands it to the device, so a port already open keeps
// its settings until it is reopened. The same holds for SetBaudRate, SetXOnOff and the dialog.
void TComPort::SetDCB(const std::string& Name, const DCB& State) {
  if (int n = GetPort(Name)) FDCB[n - 1] = State;
}

// Returns -1 without touching Stat when the port is not open, otherwise the device's error bits,
// with 0 for none.
int TComPort::ComStatus(const std::string& Name, COMSTAT& Stat) {
  TSerialDevice* d = OpenDevice(Name);
  if (!d) return -1;
  Cardinal errors = 0;
  d->ClearError(errors, &Stat);
  return static_cast<int>(errors);
}

// A closed port and an empty queue both give 0.
int TComPort::ReceiveStat(const std::string& Name) {
  COMSTAT stat;
  return ComStatus(Name, stat) < 0 ? 0 : static_cast<int>(stat.cbInQue);
}

bool TComPort::ReceiveCh(const std::string& Name, char& C) {
  TSerialDevice* d = OpenDevice(Name);
  // Checking the queue first keeps Read from waiting for a byte that has not come.
  if (!d || ReceiveStat(Name) <= 0) return false;
  char c;
  int done = 0;
  d->Read(&c, 1, done);
  if (done != 1) return false;
  C = c;
  return true;
}

int TComPort::ReceiveStr(const std::string& Name, Word Count, std::string& Text) {
  TSerialDevice* d = OpenDevice(Name);
  if (!d) return 0;
  // With 300 bytes waiting, a Count of 0 or 1000 reads 255; with 4 waiting, a Count of 10 reads 4.
  int count = Count == 0 || Count > kMaxChunk ? kMaxChunk : Count;
  const int waiting = ReceiveStat(Name);
  if (waiting <= 0) return 0;
  count = std::min(count, waiting);
  char buffer[kMaxChunk + 1] = {};
  int done = 0;
  d->Read(buffer, count, done);
  // Text ends at the first zero byte, but the result counts all bytes read: A, B, 0, C gives "AB"
  // and 4.
  Text.assign(buffer, std::find(buffer, buffer + done, '\0'));
  return done;
}

bool TComPort::TransmChr(const std::string& Name, char C) {
  TSerialDevice* d = OpenDevice(Name);
  int done = 0;
  return d && d->Write(&C, 1, done) == 0 && done == 1;
}

// Returns -1 for a port that is not open. Otherwise the count may be below the text's length, so
// the caller must compare the two.
int TComPort::TransmStr(const std::string& Name, const std::string& Text) {
  TSerialDevice* d = OpenDevice(Name);
  if (!d) return -1;
  int done = 0;
  d->Write(Text.data(), static_cast<int>(Text.size()), done);
  return done;
}

TComRxEvent& TComPort::RxEvent(int Port) {
  TComRxEvent* events[] = {&OnCom1Rx, &OnCom2Rx, &OnCom3Rx, &OnCom4Rx};
  return *events[Index(Port)];
}

void TComPort::TimerExpired(TObject*) {
  for (int n = 1; n <= kPorts; ++n) {
    // The device is queried only for ports with a handler, in use and enabled. The poll takes no
    // bytes out, so a handler that leaves them unread is called again on the next tick.
    if (!RxEvent(n) || !FInUse[n - 1] || !FEventEna[n - 1]) continue;
    const int waiting = ReceiveStat(FPorts[n].Name);
    // The handler may free the component; take a copy before calling it.
    if (waiting > 0) {
      TComRxEvent handler = RxEvent(n);
      handler(this, waiting);
    }
  }
}

int TComPort::BaudRate(int Port) const { return static_cast<int>(FDCB[Index(Port)].BaudRate); }

void TComPort::SetBaudRate(int Port, int Value) {
  // Indexing comes first, so a bad port raises even when the rate would be ignored for being out
  // of range.
  const int i = Index(Port);
  if (Value >= kMinBaud && Value <= kMaxBaud) FDCB[i].BaudRate = static_cast<Cardinal>(Value);
}

// True if either direction is on, so a block set through SetDCB with just one of the flags also
// reads as true.
bool TComPort::XOnOff(int Port) const { return (FDCB[Index(Port)].Flags & (fOutX | fInX)) != 0; }

void TComPort::SetXOnOff(int Port, bool Value) {
  DCB& d = FDCB[Index(Port)];
  d.Flags = Value ? (d.Flags | fOutX | fInX) : (d.Flags & ~(fOutX | fInX));
}

// Setting the property to true runs the dialog; false does nothing. FDialog is true only during
// the call, and the dialog edits a copy, so an exception leaves the stored block as it was.
void TComPort::SetComDialog(int Port, bool Value) {
  const int i = Index(Port);
  const TPortState s = FPorts[Port].State;
  if (!Value || (s != TPortState::Available && s != TPortState::Open)) return;
  DCB d = FDCB[i];
  FDialog[i] = true;
  try {
    CommConfigDialog("COM" + std::to_string(Port), Owner(), d);
  } catch (...) {
    FDialog[i] = false;
    throw;
  }
  FDialog[i] = false;
  FDCB[i] = d;
}

// The new length reaches a device at its next open. The limits are rewritten in all four blocks:
// 2000 gives 1600 and 1800. An unchanged length returns early and keeps limits set by other means.
void TComPort::SetBufferLen(int Value) {
  Value = std::clamp(Value, kMinBufferLen, kMaxBufferLen);
  if (Value == FBufferLen) return;
  FBufferLen = Value;
  for (DCB& d : FDCB) {
    d.XonLim = static_cast<std::uint16_t>(Value * 8 / 10);
    d.XoffLim = static_cast<std::uint16_t>(Value * 9 / 10);
  }
}

KORVAN_PUBLISHED(TComPort) {
  // Builds the numbered property names, such as Com1Dialog or Event1Ena.
  auto name = [](const char* a, int n, const char* b = "") {
    return std::string(a) + std::to_string(n) + b;
  };
  for (int n = 1; n <= kPorts; ++n)
    p.Bool(name("Com", n, "Dialog"), [n](TComPort& c) { return c.ComDialog(n); },
           [n](TComPort& c, bool v) { c.SetComDialog(n, v); }, false);
  for (int n = 1; n <= kPorts; ++n)
    p.Int(name("BaudRate", n), [n](TComPort& c) { return c.BaudRate(n); },
          [n](TComPort& c, int v) { c.SetBaudRate(n, v); }, 9600);
  // Writing InUse or Avail ignores the value and just recomputes the flags from the port states.
  for (int n = 1; n <= kPorts; ++n)
    p.Bool(name("COM", n, "InUse"), [n](TComPort& c) { return c.ComInUse(n); },
           [](TComPort& c, bool) { c.Refresh(); }, false);
  for (int n = 1; n <= kPorts; ++n)
    p.Bool(name("COM", n, "Avail"), [n](TComPort& c) { return c.ComAvail(n); },
           [](TComPort& c, bool) { c.Refresh(); }, false);
  for (int n = 1; n <= kPorts; ++n)
    p.Bool(name("XOnOff", n), [n](TComPort& c) { return c.XOnOff(n); },
           [n](TComPort& c, bool v) { c.SetXOnOff(n, v); }, false);
  p.Int("BufferLen", &TComPort::BufferLen, &TComPort::SetBufferLen, 1000);
  for (int n = 1; n <= kPorts; ++n)
    p.Bool(name("Event", n, "Ena"), [n](TComPort& c) { return c.EventEna(n); },
           [n](TComPort& c, bool v) { c.SetEventEna(n, v); }, true);
  p.Event("OnCom1Rx", &TComPort::OnCom1Rx);
  p.Event("OnCom2Rx", &TComPort::OnCom2Rx);
  p.Event("OnCom3Rx", &TComPort::OnCom3Rx);
  p.Event("OnCom4Rx", &TComPort::OnCom4Rx);
}

}  // namespace korvan
