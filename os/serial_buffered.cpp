/*
 * Turns marked line input into a queue of bytes with time-outs, events and error flags, and hands
 * the line work to virtual functions. Deliver decodes the marks, PushByte filters and queues, and
 * Read empties the queue; AddEvents and FErrors feed WaitEvent and ClearError. FLock guards this
 * shared state, with one condition variable for data and another for events. LineApply, LineRead,
 * LineWrite, LineFlush and LineEscape are called without FLock, so an override may call Signal.
 * LineQueues and QueueHasRoom are called with it held, so an override that called Signal or
 * QueueRoom there would deadlock.
 */
#include "os/serial_buffered.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korvan {

namespace {

std::chrono::milliseconds Ms(std::uint64_t ms) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}

// Gives GetState a starting block until SetState has stored one. Nothing here is applied to the
// line, and LineRead then overlays what the line reports.
DCB InitialState() {
  DCB d;
  d.BaudRate = 9600;
  d.Flags = fBinary;
  SetDtrControl(d, DTR_CONTROL_ENABLE);
  SetRtsControl(d, RTS_CONTROL_ENABLE);
  d.XonLim = 2048;
  d.XoffLim = 512;
  d.ByteSize = 8;
  d.XonChar = 17;
  d.XoffChar = 19;
  return d;
}

}  // namespace

// SetState runs this before LineApply, which may rely on the ranges: the POSIX line indexes a
// table with ByteSize - 5. As an example, 8 data bits with ONE5STOPBITS give EINVAL, while 5 data
// bits with it pass.
int TBufferedSerialDevice::ValidateState(const DCB& s) {
  if (s.BaudRate == 0 || s.ByteSize < 5 || s.ByteSize > 8 || s.Parity > SPACEPARITY ||
      s.StopBits > TWOSTOPBITS)
    return EINVAL;
  // A UART gives 1.5 stop bits only with 5 data bits, and 2 stop bits only with 6 to 8.
  if (s.StopBits == ONE5STOPBITS && s.ByteSize != 5) return EINVAL;
  if (s.StopBits == TWOSTOPBITS && s.ByteSize == 5) return EINVAL;
  return 0;
}

// Starts from the stored block so that fields the line cannot report, such as EvtChar, keep their
// values. The work is done on a copy, so State stays untouched when LineRead fails.
int TBufferedSerialDevice::GetState(DCB& State) {
  DCB copy;
  {
    std::lock_guard l(FLock);
    copy = FHaveState ? FState : InitialState();
  }
  if (int err = LineRead(copy)) return err;
  State = copy;
  return 0;
}

// The block is stored after the line has accepted it, so a refused one leaves the old filters and
// characters in force for PushByte.
int TBufferedSerialDevice::SetState(const DCB& State) {
  if (int err = ValidateState(State)) return err;
  if (int err = LineApply(State)) return err;
  std::lock_guard l(FLock);
  FState = State;
  FHaveState = true;
  if (!(State.Flags & fDsrSensitivity)) FDsrHigh = true;
  return 0;
}

// Shrinking the queue below its present fill drops nothing: QueueRoom gives 0 and new bytes are
// refused until reads bring the fill below the new size.
int TBufferedSerialDevice::Setup(int RxSize, int TxSize) {
  if (RxSize <= 0 || TxSize <= 0) return EINVAL;
  std::lock_guard l(FLock);
  FQueueSize = RxSize;
  FTxSize = TxSize;
  return 0;
}

int TBufferedSerialDevice::SetTimeouts(const COMMTIMEOUTS& Timeouts) {
  std::lock_guard l(FLock);
  FTimeouts = Timeouts;
  return 0;
}

int TBufferedSerialDevice::GetTimeouts(COMMTIMEOUTS& Timeouts) {
  std::lock_guard l(FLock);
  Timeouts = FTimeouts;
  return 0;
}

// Returns 0 on a time-out, an abort or a shutdown as well; the caller tells these from a full read
// by Done being less than Count.
int TBufferedSerialDevice::Read(void* Buffer, int Count, int& Done) {
  Done = 0;
  if (Count < 0 || (Count > 0 && !Buffer)) return EINVAL;
  if (Count == 0) return 0;
  auto* out = static_cast<std::uint8_t*>(Buffer);
  std::unique_lock l(FLock);
  // Time-outs and abort generation are taken once, so a later SetTimeouts does not change a
  // running read, and a purge made before this point does not end it.
  const COMMTIMEOUTS t = FTimeouts;
  const unsigned generation = FRxAbort;
  // MAXDWORD, 0, 0: hand over what is there and return at once.
  const bool immediate = t.ReadIntervalTimeout == MAXDWORD &&
                         t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0;
  const bool hasTotal = t.ReadTotalTimeoutMultiplier != 0 || t.ReadTotalTimeoutConstant != 0;
  const bool hasInterval = t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != MAXDWORD;
  // The total limit is fixed before the loop and covers the whole call, however often it wakes.
  // With multiplier 10, constant 50 and Count 8 it is 130 ms. The multiplier is widened first so
  // that the product is not cut to 32 bits.
  const auto total = TClock::now() + Ms(std::uint64_t{t.ReadTotalTimeoutMultiplier} * Count +
                                        t.ReadTotalTimeoutConstant);
  for (;;) {
    // Fullness is noted before the erase, because afterwards it could not be seen that the
    // receiving side may be waiting for room.
    const bool wasFull = static_cast<int>(FQueue.size()) >= FQueueSize;
    const int n = std::min<int>(Count - Done, static_cast<int>(FQueue.size()));
    std::copy_n(FQueue.begin(), n, out + Done);
    FQueue.erase(FQueue.begin(), FQueue.begin() + n);
    Done += n;
    if (n > 0 && wasFull) QueueHasRoom();
    // Tested after the copy, so bytes already queued are handed over even when the read is aborted
    // or the device shuts down.
    if (Done == Count || immediate || FShutdown || generation != FRxAbort) break;
    auto until = TClock::time_point::max();
    if (hasTotal) until = total;
    // The interval runs from the last arrival, not from this call, and counts once the read has a
    // byte. With an interval of 20 ms and a last arrival at 100 ms, the read ends at 120 ms; if
    // that has passed, it ends at once.
    if (hasInterval && Done > 0) until = std::min(until, FLastArrival + Ms(t.ReadIntervalTimeout));
    if (TClock::now() >= until) break;
    if (until == TClock::time_point::max())
      FDataArrived.wait(l);
    else
      FDataArrived.wait_until(l, until);
  }
  return 0;
}

int TBufferedSerialDevice::Write(const void* Buffer, int Count, int& Done) {
  Done = 0;
  if (Count < 0 || (Count > 0 && !Buffer)) return EINVAL;
  if (Count == 0) return 0;
  COMMTIMEOUTS t;
  {
    std::lock_guard l(FLock);
    t = FTimeouts;
  }
  // Both write time-outs at zero mean no deadline. Otherwise multiplier 2, constant 100 and Count
  // 50 give 200 ms.
  auto deadline = TClock::time_point::max();
  if (t.WriteTotalTimeoutMultiplier != 0 || t.WriteTotalTimeoutConstant != 0)
    deadline = TClock::now() + Ms(std::uint64_t{t.WriteTotalTimeoutMultiplier} * Count +
                                  t.WriteTotalTimeoutConstant);
  int error = 0;
  // FLock is free during the write, so Purge can raise FTxAbort meanwhile and make TxAborted true
  // for the generation passed here.
  Done = LineWrite(static_cast<const std::uint8_t*>(Buffer), Count, deadline, FTxAbort.load(),
                   error);
  return error;
}

// Events are masked when they arrive, not when they are waited for, so one that came while its bit
// was off is not found after the mask is widened.
int TBufferedSerialDevice::SetMask(std::uint32_t Mask) {
  std::lock_guard l(FLock);
  FMask = Mask;
  FPending = 0;
  return 0;
}

// A time-out or a cancel returns 0 with Events 0 if nothing is pending. A zero or negative
// TimeoutMs just polls. FCancelWait stays set until a wait consumes it, so a cancel that comes
// early ends the next wait.
int TBufferedSerialDevice::WaitEvent(std::uint32_t& Events, int TimeoutMs) {
  std::unique_lock l(FLock);
  FEventArrived.wait_for(l, Ms(std::max(TimeoutMs, 0)),
                         [this] { return FPending != 0 || FCancelWait || FShutdown; });
  Events = FPending;
  FPending = 0;
  FCancelWait = false;
  return 0;
}

void TBufferedSerialDevice::CancelWait() {
  std::lock_guard l(FLock);
  FCancelWait = true;
  FEventArrived.notify_all();
}

// Reading the errors clears them. The input count adds both stores: 10 bytes queued here and 6
// still in the line give 16.
int TBufferedSerialDevice::ClearError(std::uint32_t& Errors, COMSTAT* Stat) {
  std::lock_guard l(FLock);
  Errors = FErrors;
  FErrors = 0;
  if (Stat) {
    std::uint32_t in = 0, out = 0;
    LineQueues(in, out);
    *Stat = COMSTAT{};
    Stat->cbInQue = static_cast<std::uint32_t>(FQueue.size()) + in;
    Stat->cbOutQue = out;
  }
  return 0;
}

int TBufferedSerialDevice::Purge(std::uint32_t Flags) {
  if (Flags & ~(PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR)) return EINVAL;
  // The abort is counted before the flush, so a running write can stop instead of refilling what
  // the flush empties.
  if (Flags & PURGE_TXABORT) ++FTxAbort;
  if (Flags & (PURGE_RXCLEAR | PURGE_TXCLEAR))
    LineFlush((Flags & PURGE_RXCLEAR) != 0, (Flags & PURGE_TXCLEAR) != 0);
  std::lock_guard l(FLock);
  if (Flags & PURGE_RXCLEAR) {
    const bool wasFull = static_cast<int>(FQueue.size()) >= FQueueSize;
    FQueue.clear();
    // A mark begun in the discarded input must not reach into what follows: left at 2, it would
    // turn a next plain byte into an error byte.
    FMarkState = 0;
    if (wasFull) QueueHasRoom();
  }
  if (Flags & PURGE_RXABORT) {
    ++FRxAbort;
    FDataArrived.notify_all();
  }
  return 0;
}

int TBufferedSerialDevice::Escape(int Function) {
  if (Function == RESETDEV) return 0;
  if (Function < SETXOFF || Function > CLRBREAK) return EINVAL;
  return LineEscape(Function);
}

// Needs FLock held. Filtered bytes leave before the queue check, so they raise neither EV_RXCHAR
// nor an overflow. On overflow the new byte is dropped and the queued ones stay.
void TBufferedSerialDevice::PushByte(std::uint8_t Byte, std::uint32_t& Events) {
  const std::uint32_t flags = FHaveState ? FState.Flags : fBinary;
  if ((flags & fNull) && Byte == 0) return;
  if ((flags & fDsrSensitivity) && !FDsrHigh) return;
  if (static_cast<int>(FQueue.size()) >= FQueueSize) {
    FErrors |= CE_RXOVER;
    Events |= EV_ERR;
    return;
  }
  FQueue.push_back(Byte);
  Events |= EV_RXCHAR;
  // The cast matters where char is signed: byte 0xFE would compare as 254 against an EvtChar of
  // -2.
  if (FHaveState && static_cast<char>(Byte) == FState.EvtChar) Events |= EV_RXFLAG;
}

// FMarkState outlives the call, so a mark may be split between two deliveries. Input 41 FF FF 42
// queues 41 FF 42; FF 00 00 queues nothing and raises a break; FF 00 43 records MarkedError and
// queues 43, or ErrorChar when fErrorChar is set.
void TBufferedSerialDevice::Deliver(const std::uint8_t* Data, std::size_t Count,
                                    std::uint32_t MarkedError) {
  std::lock_guard l(FLock);
  std::uint32_t events = 0;
  const bool replace = FHaveState && (FState.Flags & fErrorChar);
  for (std::size_t i = 0; i < Count; ++i) {
    const std::uint8_t b = Data[i];
    switch (FMarkState) {
      case 0:
        if (b == 0xFF)
          FMarkState = 1;
        else
          PushByte(b, events);
        break;
      case 1:
        if (b == 0) {
          FMarkState = 2;
        } else {
          // 0xFF 0xFF is a data byte 0xFF; anything else after a lone 0xFF keeps both.
          PushByte(0xFF, events);
          if (b != 0xFF) PushByte(b, events);
          FMarkState = 0;
        }
        break;
      default:
        if (b == 0) {
          FErrors |= CE_BREAK;
          events |= EV_BREAK;
        } else {
          FErrors |= MarkedError;
          events |= EV_ERR;
          PushByte(replace ? static_cast<std::uint8_t>(FState.ErrorChar) : b, events);
        }
        FMarkState = 0;
        break;
    }
  }
  // Skipped when every byte was filtered or refused, so such input does not extend a read's
  // interval. Bytes of one delivery share one arrival time.
  if (events & EV_RXCHAR) {
    FLastArrival = TClock::now();
    FDataArrived.notify_all();
  }
  AddEvents(events);
}

// Errors are kept whatever the mask says; the mask applies to events alone.
void TBufferedSerialDevice::Signal(std::uint32_t Events, std::uint32_t Errors) {
  std::lock_guard l(FLock);
  FErrors |= Errors;
  AddEvents(Events);
}

void TBufferedSerialDevice::SetDsrState(bool High) {
  std::lock_guard l(FLock);
  FDsrHigh = High;
}

int TBufferedSerialDevice::QueueRoom() {
  std::lock_guard l(FLock);
  return std::max(0, FQueueSize - static_cast<int>(FQueue.size()));
}

void TBufferedSerialDevice::Shutdown() {
  std::lock_guard l(FLock);
  FShutdown = true;
  FDataArrived.notify_all();
  FEventArrived.notify_all();
}

void TBufferedSerialDevice::AddEvents(std::uint32_t Events) {
  FPending |= Events & FMask;
  if (FPending) FEventArrived.notify_all();
}

}  // namespace korvan
