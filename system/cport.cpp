/*
 * Opens one serial port by name, exchanges bytes with it and waits for its events, and lets form
 * components refer to that port. A port object owns its device only while open, and transfers and
 * waits reach it through Device(), which raises when there is none. Failures of the device surface
 * as EComPort carrying the error code. DTR and RTS choices live in a separate flow-control object
 * that calls back into its port, so they can be set before or after Open. The last lines register
 * the component classes during static initialization.
 */
#include "system/cport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

constexpr int kReadTimeoutMs = 50;

// The device's event bits for each TComEvent; evRx80Full has none here.
constexpr Cardinal kEventMasks[] = {EV_RXCHAR, EV_TXEMPTY, EV_RXFLAG, EV_RING, EV_BREAK,
                                    EV_CTS,    EV_DSR,     EV_ERR,    EV_RLSD, 0};

// The code goes both into the text and into ErrorCode, so "Unable to write to com port COM1" with
// 5 ends in "(Error: 5)".
[[noreturn]] void Fail(const std::string& What, int Code) {
  throw EComPort(What + " (Error: " + std::to_string(Code) + ")", Code);
}

}  // namespace

// ---- TComFlowControl ------------------------------------------------------------------------

void TComFlowControl::SetControlDTR(TDTRFlowControl Value) {
  // Stored first because ApplyFlowControl reads the value back through the getter. If the device
  // refuses it, the exception leaves the new value in place.
  FControlDTR = Value;
  FPort->ApplyFlowControl();
}

void TComFlowControl::SetControlRTS(TRTSFlowControl Value) {
  FControlRTS = Value;
  FPort->ApplyFlowControl();
}

KORVAN_PUBLISHED(TComFlowControl) {
  p.Enum("ControlDTR", &TComFlowControl::ControlDTR, &TComFlowControl::SetControlDTR, dtrDisable);
  p.Enum("ControlRTS", &TComFlowControl::ControlRTS, &TComFlowControl::SetControlRTS, rtsDisable);
}

// ---- TCustomComPort -------------------------------------------------------------------------

TCustomComPort::TCustomComPort(TComponent* AOwner)
    : TComponent(AOwner), FFlowControl(std::make_unique<TComFlowControl>(this)) {}

TCustomComPort::~TCustomComPort() { Close(); }

// Setting the same name keeps an open port open. A different one closes it, and the caller must
// call Open again.
void TCustomComPort::SetPort(const std::string& Value) {
  if (Value == FPort) return;
  Close();
  FPort = Value;
}

TSerialDevice& TCustomComPort::Device() {
  if (!FDevice) Fail("Com port " + FPort + " is not open", EBADF);
  return *FDevice;
}

// Does nothing on an open port. The device stays in a local pointer until every step has
// succeeded, so a failure closes it again and Connected() remains false.
void TCustomComPort::Open() {
  if (FDevice) return;
  int error = 0;
  std::unique_ptr<TSerialDevice> device = OpenSerialDevice(FPort, error);
  // A missing device is reported to callers as ENOTTY in place of ENODEV; other codes pass
  // unchanged.
  if (!device) Fail("Unable to open com port " + FPort, error == ENODEV ? ENOTTY : error);
  DCB state;
  // The current block is read first so that fields not set below keep the device's own values.
  // Each later step runs only while err is still 0.
  int err = device->GetState(state);
  if (!err) {
    state.BaudRate = kBaudRate;
    state.ByteSize = 8;
    state.Parity = NOPARITY;
    state.StopBits = ONESTOPBIT;
    state.Flags &= ~(fOutxCtsFlow | fOutxDsrFlow | fOutX | fInX | fParity);
    SetDtrControl(state, FFlowControl->ControlDTR());
    SetRtsControl(state, FFlowControl->ControlRTS());
    // With RTS handshaking, output also waits for the other side's CTS.
    if (FFlowControl->ControlRTS() == rtsHandshake) state.Flags |= fOutxCtsFlow;
    err = device->SetState(state);
  }
  if (!err) err = device->SetTimeouts(COMMTIMEOUTS{MAXDWORD, 0, kReadTimeoutMs, 0, 0});
  Cardinal mask = 0;
  // Every event with a device bit is enabled once here, so WaitForEvent can pick a different set
  // on each call without touching the mask.
  for (Cardinal m : kEventMasks) mask |= m;
  if (!err) err = device->SetMask(mask);
  if (err) Fail("Unable to set up com port " + FPort, err);
  FDevice = std::move(device);
}

void TCustomComPort::Close() { FDevice.reset(); }

// On a closed port this does nothing; Open picks up the stored choices later.
void TCustomComPort::ApplyFlowControl() {
  if (!FDevice) return;
  DCB state;
  int err = FDevice->GetState(state);
  if (!err) {
    SetDtrControl(state, FFlowControl->ControlDTR());
    SetRtsControl(state, FFlowControl->ControlRTS());
    err = FDevice->SetState(state);
  }
  if (err) Fail("Unable to set up com port " + FPort, err);
}

int TCustomComPort::Write(const void* Buffer, int Count) {
  int done = 0;
  // An error raises only when nothing was written. After a partial write the caller gets the
  // smaller count instead.
  if (int err = Device().Write(Buffer, Count, done); err && done == 0)
    Fail("Unable to write to com port " + FPort, err);
  return done;
}

int TCustomComPort::WriteStr(const std::string& Str) {
  return Write(Str.data(), static_cast<int>(Str.size()));
}

int TCustomComPort::Read(void* Buffer, int Count) {
  int done = 0;
  // Unlike Write, any error raises here, even if some bytes arrived. A time-out without an error
  // just gives a smaller count, possibly 0.
  if (int err = Device().Read(Buffer, Count, done)) Fail("Unable to read from com port " + FPort, err);
  return done;
}

int TCustomComPort::ReadStr(std::string& Str, int Count) {
  std::string buffer(static_cast<std::size_t>(std::max(Count, 0)), '\0');
  const int n = Read(buffer.data(), Count);
  // Cuts off the zero filler that the read did not overwrite. Str is replaced only afterwards, so
  // it keeps its old text if Read raises.
  buffer.resize(static_cast<std::size_t>(n));
  Str = std::move(buffer);
  return n;
}

int TCustomComPort::InputCount() {
  Cardinal errors = 0;
  COMSTAT stat;
  Device().ClearError(errors, &stat);
  return static_cast<int>(stat.cbInQue);
}

void TCustomComPort::WaitForEvent(TComEvents& Events, int Timeout) {
  TSerialDevice& device = Device();
  Cardinal wanted = 0;
  for (int i = 0; i < static_cast<int>(std::size(kEventMasks)); ++i)
    if (Events.Contains(static_cast<TComEvent>(i))) wanted |= kEventMasks[i];
  // Events is both request and result. The request is saved before it is cleared, so a time-out
  // returns an empty set.
  const TComEvents asked = Events;
  Events = TComEvents();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Timeout);
  for (;;) {
    // Recomputed on every pass, so unwanted events do not extend the wait. The rest is cut to
    // whole milliseconds: 0.9 ms counts as 0 and ends it, and a Timeout of 0 returns without
    // asking the device.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return;
    Cardinal got = 0;
    device.WaitEvent(got, static_cast<int>(left));
    got &= wanted;
    // The device may wake for any enabled event; those not asked for are dropped and the wait goes
    // on.
    if (!got) continue;
    // Several events can come back from one wake-up. evRx80Full has an empty mask, so it is never
    // reported.
    for (int i = 0; i < static_cast<int>(std::size(kEventMasks)); ++i)
      if ((got & kEventMasks[i]) && asked.Contains(static_cast<TComEvent>(i)))
        Events.Include(static_cast<TComEvent>(i));
    return;
  }
}

KORVAN_PUBLISHED(TCustomComPort) {}

KORVAN_PUBLISHED(TComPortN) {
  p.String("Port", &TComPortN::Port, &TComPortN::SetPort, std::string("COM1"));
  p.Set("Events", &TComPortN::Events, &TComPortN::SetEvents, TComEvents());
  p.Object("FlowControl", &TComPortN::FlowControl);
}

// ---- Components that refer to a port ---------------------------------------------------------

TComLed::TComLed(TComponent* AOwner) : TComPortLinked(AOwner) { SetBounds(0, 0, 25, 25); }

// Hides the linked base's setter to add a repaint, because the lamp's colour depends on the port.
void TComLed::SetComPort(TCustomComPort* Value) {
  TComPortLinked::SetComPort(Value);
  Invalidate();
}

void TComLed::SetLedSignal(TComLedSignal Value) {
  if (Value == FLedSignal) return;
  FLedSignal = Value;
  Invalidate();
}

// False without a port, and for any signal other than lsConn.
bool TComLed::Lit() const { return FLedSignal == lsConn && ComPort() && ComPort()->Connected(); }

void TComLed::Paint() {
  TCanvas* c = Canvas();
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(Lit() ? clLime : clGreen);
  c->Ellipse(0, 0, Width(), Height());
}

TCustomComTerminal::TCustomComTerminal(TComponent* AOwner) : TComPortLinked(AOwner) {
  SetBounds(0, 0, 400, 250);
  SetColor(clBlack);
}

// Out-of-range values are pulled to the nearest limit, not refused: 0 becomes 1 and 300 becomes
// 256.
void TCustomComTerminal::SetColumns(int Value) { FColumns = std::clamp(Value, 1, 256); }
void TCustomComTerminal::SetRows(int Value) { FRows = std::clamp(Value, 1, 100); }

void TCustomComTerminal::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
}

KORVAN_PUBLISHED(TComDataPacket) {
  p.Component("ComPort", &TComDataPacket::ComPort, &TComDataPacket::SetComPort);
}

KORVAN_PUBLISHED(TComComboBox) {
  p.Component("ComPort", &TComComboBox::ComPort, &TComComboBox::SetComPort);
  p.Enum("ComProperty", &TComComboBox::ComProperty, &TComComboBox::SetComProperty, cpNone);
}

KORVAN_PUBLISHED(TComRadioGroup) {
  p.Component("ComPort", &TComRadioGroup::ComPort, &TComRadioGroup::SetComPort);
  p.Enum("ComProperty", &TComRadioGroup::ComProperty, &TComRadioGroup::SetComProperty, cpNone);
}

KORVAN_PUBLISHED(TComLed) {
  // Names the lamp's own setter, so a change through the property repaints too.
  p.Component("ComPort", &TComLed::ComPort, &TComLed::SetComPort);
  p.Enum("LedSignal", &TComLed::LedSignal, &TComLed::SetLedSignal, lsConn);
}

KORVAN_PUBLISHED(TCustomComTerminal) {}

KORVAN_PUBLISHED(TComTerminal) {
  p.Component("ComPort", &TComTerminal::ComPort, &TComTerminal::SetComPort);
  p.Int("Columns", &TComTerminal::Columns, &TComTerminal::SetColumns, 80);
  p.Int("Rows", &TComTerminal::Rows, &TComTerminal::SetRows, 24);
}

// The TCustom base classes are left out; only the concrete components are registered.
void RegisterCPort() {
  RegisterClasses<TComPortN, TComDataPacket, TComComboBox, TComRadioGroup, TComLed, TComTerminal>();
}

namespace {
// Initializing this constant is what runs the registration; the comma expression then yields true,
// and the value itself is not read.
[[maybe_unused]] const bool kRegistered = (RegisterCPort(), true);
}

}  // namespace korvan
