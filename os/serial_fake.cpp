/*
 * Plays a serial line in memory and serves it through the device factory. The Receive functions
 * build marked bytes and pass them to Deliver, while the Line overrides record what the device was
 * told to do. The fake has its own FLock beside the private one of the base class, and releases it
 * before calling Signal, SetDsrState or the base Purge, so the two are not nested there. A
 * process-wide registry ties paths to open fakes: the factory enters them, and the destructor
 * takes them out through Closed.
 */
#include "os/serial_fake.h"

#include <cerrno>
#include <memory>
#include <set>

#include "os/serial_posix.h"

namespace korvan {

namespace {

// Open holds plain pointers to devices owned by whoever opened them, so an entry must go before
// its device does. Lock guards both containers.
struct TRegistry {
  std::mutex Lock;
  std::map<std::string, TFakeSerialDevice*> Open;
  std::set<std::string> Missing;
};

TRegistry& Registry() {
  static TRegistry r;
  return r;
}

// Searching backwards from position 0 can match only at the start: "/fake/a" passes and
// "/dev/fake/a" does not.
bool IsFakePath(const std::string& Path) { return Path.rfind("/fake/", 0) == 0; }

}  // namespace

// Waiting calls are woken first; after Closed the path can be opened again and gets a new device.
TFakeSerialDevice::~TFakeSerialDevice() {
  Shutdown();
  TFakeSerialPorts::Closed(this);
}

// Doubles 0xFF so that Deliver takes it as data: 41 FF goes in as 41 FF FF and is queued as 41 FF.
// The cast is needed because a signed char of that value would compare as -1.
void TFakeSerialDevice::Receive(const std::string& Bytes) {
  std::string marked;
  for (char c : Bytes) {
    marked += c;
    if (static_cast<unsigned char>(c) == 0xFF) marked += c;
  }
  Deliver(reinterpret_cast<const std::uint8_t*>(marked.data()), marked.size(), CE_FRAME);
}

void TFakeSerialDevice::ReceiveMarked(const std::string& Marked, std::uint32_t MarkedError) {
  Deliver(reinterpret_cast<const std::uint8_t*>(Marked.data()), Marked.size(), MarkedError);
}

// The second zero makes this a break, so Deliver does not use the CE_FRAME given here.
void TFakeSerialDevice::ReceiveBreak() {
  const std::uint8_t mark[] = {0xFF, 0, 0};
  Deliver(mark, sizeof mark, CE_FRAME);
}

// A Byte of 0 is decoded as a break instead, because FF 00 00 is the break mark.
void TFakeSerialDevice::ReceiveParityError(std::uint8_t Byte) {
  const std::uint8_t mark[] = {0xFF, 0, Byte};
  Deliver(mark, sizeof mark, CE_RXPARITY);
}

void TFakeSerialDevice::ReceiveFrameError(std::uint8_t Byte) {
  const std::uint8_t mark[] = {0xFF, 0, Byte};
  Deliver(mark, sizeof mark, CE_FRAME);
}

void TFakeSerialDevice::Overrun() { Signal(EV_ERR, CE_OVERRUN); }

// Compares with the previous status, so repeating the same one raises nothing. Going from
// MS_CTS_ON to MS_CTS_ON | MS_DSR_ON raises EV_DSR alone.
void TFakeSerialDevice::SetModemLines(std::uint32_t Status) {
  std::uint32_t changed;
  {
    std::lock_guard l(FLock);
    changed = FModem ^ Status;
    FModem = Status;
  }
  std::uint32_t events = 0;
  if (changed & MS_CTS_ON) events |= EV_CTS;
  if (changed & MS_DSR_ON) events |= EV_DSR;
  if (changed & MS_RLSD_ON) events |= EV_RLSD;
  if ((changed & MS_RING_ON) && (Status & MS_RING_ON)) events |= EV_RING;
  // The filter state is set before the event, so a waiter woken by EV_DSR already finds the new
  // DSR state in force.
  SetDsrState((Status & MS_DSR_ON) != 0);
  Signal(events, 0);
}

// Returns a copy made under the lock, as the other recording getters do, so a test can inspect it
// while another thread goes on using the device.
std::string TFakeSerialDevice::Written() {
  std::lock_guard l(FLock);
  return FWritten;
}

std::vector<int> TFakeSerialDevice::Escapes() {
  std::lock_guard l(FLock);
  return FEscapes;
}

std::vector<std::uint32_t> TFakeSerialDevice::Purges() {
  std::lock_guard l(FLock);
  return FPurges;
}

DCB TFakeSerialDevice::Applied() {
  std::lock_guard l(FLock);
  return FApplied;
}

int TFakeSerialDevice::ApplyCount() {
  std::lock_guard l(FLock);
  return FApplyCount;
}

bool TFakeSerialDevice::Dtr() {
  std::lock_guard l(FLock);
  return FDtr;
}

bool TFakeSerialDevice::Rts() {
  std::lock_guard l(FLock);
  return FRts;
}

bool TFakeSerialDevice::InBreak() {
  std::lock_guard l(FLock);
  return FBreak;
}

// The error stays in force for each later apply until 0 is set.
void TFakeSerialDevice::FailApply(int Error) {
  std::lock_guard l(FLock);
  FFailApply = Error;
}

int TFakeSerialDevice::ModemStatus(std::uint32_t& Status) {
  std::lock_guard l(FLock);
  Status = FModem;
  return 0;
}

// Flags are recorded before the base class checks them, so a purge refused with EINVAL appears in
// the list too.
int TFakeSerialDevice::Purge(std::uint32_t Flags) {
  {
    std::lock_guard l(FLock);
    FPurges.push_back(Flags);
  }
  return TBufferedSerialDevice::Purge(Flags);
}

// A refused block changes neither FApplied nor the count. Handshake modes count as the line being
// on, since they differ from DISABLE.
int TFakeSerialDevice::LineApply(const DCB& State) {
  std::lock_guard l(FLock);
  if (FFailApply) return FFailApply;
  FApplied = State;
  ++FApplyCount;
  FDtr = DtrControl(State) != DTR_CONTROL_DISABLE;
  FRts = RtsControl(State) != RTS_CONTROL_DISABLE;
  return 0;
}

// Takes all bytes at once, so neither the deadline nor the abort generation matters. EV_TXEMPTY is
// signalled on return from the append, after the lock is released.
int TFakeSerialDevice::LineWrite(const std::uint8_t* Data, int Count, TClock::time_point,
                                 unsigned, int&) {
  {
    std::lock_guard l(FLock);
    FWritten.append(reinterpret_cast<const char*>(Data), static_cast<std::size_t>(Count));
  }
  Signal(EV_TXEMPTY, 0);
  return Count;
}

// Functions that switch no line, such as SETXOFF, are still recorded. RESETDEV does not arrive
// here, because Escape answers it itself.
int TFakeSerialDevice::LineEscape(int Function) {
  std::lock_guard l(FLock);
  FEscapes.push_back(Function);
  switch (Function) {
    case SETDTR: FDtr = true; break;
    case CLRDTR: FDtr = false; break;
    case SETRTS: FRts = true; break;
    case CLRRTS: FRts = false; break;
    case SETBREAK: FBreak = true; break;
    case CLRBREAK: FBreak = false; break;
    default: break;
  }
  return 0;
}

// Builds the fake factory first, then a wrapper that chooses by path. Instances that overlap must
// be destroyed in reverse order, since each puts back the factory it found.
TFakeSerialPorts::TFakeSerialPorts() {
  TSerialDeviceFactory f;
  f.Open = [](const std::string& Path, int& Error) -> std::unique_ptr<TSerialDevice> {
    if (!IsFakePath(Path)) return nullptr;  // replaced below by the previous factory
    TRegistry& r = Registry();
    std::lock_guard l(r.Lock);
    // Missing is tested before Open, here and in Probe, so a path marked missing while its fake is
    // open gives ENOENT, not EBUSY.
    if (r.Missing.count(Path)) {
      Error = ENOENT;
      return nullptr;
    }
    if (r.Open.count(Path)) {
      Error = EBUSY;
      return nullptr;
    }
    auto d = std::make_unique<TFakeSerialDevice>();
    r.Open[Path] = d.get();
    return d;
  };
  f.Probe = [](const std::string& Path, int& Error) {
    TRegistry& r = Registry();
    std::lock_guard l(r.Lock);
    Error = r.Missing.count(Path) ? ENOENT : r.Open.count(Path) ? EBUSY : 0;
    return Error == 0;
  };
  // Paths outside /fake/ go to the factory that was there before.
  TSerialDeviceFactory wrapped;
  // The old factory is known only once SetSerialDeviceFactory returns, after the lambdas were
  // made. They share this object, which is filled in afterwards.
  auto previous = std::make_shared<TSerialDeviceFactory>();
  wrapped.Open = [f, previous](const std::string& Path, int& Error) {
    if (IsFakePath(Path)) return f.Open(Path, Error);
    // An empty function in the previous factory means none was set, so the POSIX function is
    // called directly.
    if (previous->Open) return previous->Open(Path, Error);
    return serial_detail::OpenPosixSerial(Path, Error);
  };
  wrapped.Probe = [f, previous](const std::string& Path, int& Error) {
    if (IsFakePath(Path)) return f.Probe(Path, Error);
    if (previous->Probe) return previous->Probe(Path, Error);
    return serial_detail::ProbePosixSerial(Path, Error);
  };
  FPrevious = SetSerialDeviceFactory(wrapped);
  *previous = FPrevious;
}

// Fakes still open stay registered, because their owners close them later and Closed must find
// them.
TFakeSerialPorts::~TFakeSerialPorts() {
  SetSerialDeviceFactory(FPrevious);
  TRegistry& r = Registry();
  std::lock_guard l(r.Lock);
  r.Missing.clear();
}

TFakeSerialDevice* TFakeSerialPorts::Device(const std::string& Path) {
  TRegistry& r = Registry();
  std::lock_guard l(r.Lock);
  auto it = r.Open.find(Path);
  return it == r.Open.end() ? nullptr : it->second;
}

void TFakeSerialPorts::SetMissing(const std::string& Path, bool Missing) {
  TRegistry& r = Registry();
  std::lock_guard l(r.Lock);
  if (Missing)
    r.Missing.insert(Path);
  else
    r.Missing.erase(Path);
}

// Searches by pointer because the device does not know its path. A device that was never
// registered is ignored.
void TFakeSerialPorts::Closed(TFakeSerialDevice* Device) {
  TRegistry& r = Registry();
  std::lock_guard l(r.Lock);
  for (auto it = r.Open.begin(); it != r.Open.end(); ++it)
    if (it->second == Device) {
      r.Open.erase(it);
      return;
    }
}

}  // namespace korvan
