// The part of a serial device that does not depend on the line: the bounded input queue the
// receiving side fills, the decoding of marked input (0xFF 0xFF a data byte 0xFF, 0xFF 0 0 a
// break, 0xFF 0 c a byte with a parity or framing error), the input filters of the control
// block, the events and errors it raises, and the read time-outs. The POSIX device and the
// fake device put their line under it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "os/serial.h"

namespace korvan {

class TBufferedSerialDevice : public TSerialDevice {
 public:
  static constexpr int kDefaultQueueSize = 4096;

  int GetState(DCB& State) override;
  int SetState(const DCB& State) override;
  int Setup(int RxSize, int TxSize) override;
  int SetTimeouts(const COMMTIMEOUTS& Timeouts) override;
  int GetTimeouts(COMMTIMEOUTS& Timeouts) override;
  int Read(void* Buffer, int Count, int& Done) override;
  int Write(const void* Buffer, int Count, int& Done) override;
  int SetMask(std::uint32_t Mask) override;
  int WaitEvent(std::uint32_t& Events, int TimeoutMs) override;
  void CancelWait() override;
  int ClearError(std::uint32_t& Errors, COMSTAT* Stat) override;
  int Purge(std::uint32_t Flags) override;
  int Escape(int Function) override;

 protected:
  using TClock = std::chrono::steady_clock;

  // Checks a control block against what any line can do: 5 to 8 data bits, parity 0 to 4,
  // 1.5 stop bits only with 5 data bits, 2 stop bits not with 5, a baud rate above 0.
  static int ValidateState(const DCB& State);

  // ---- What the line gives --------------------------------------------------------------
  // Applies a valid control block; 0 or errno.
  virtual int LineApply(const DCB& State) = 0;
  // Overlays what the line really holds (speed, size, parity, flow bits) on State.
  virtual int LineRead(DCB& State) { return 0; }
  // Writes bytes until Deadline or until TxAborted(Generation); returns the count accepted,
  // Error the errno of a failure.
  virtual int LineWrite(const std::uint8_t* Data, int Count, TClock::time_point Deadline,
                        unsigned Generation, int& Error) = 0;
  // Line functions other than the ones handled here; 0 or errno.
  virtual int LineEscape(int Function) = 0;
  // Discards what the line still holds for input or output.
  virtual void LineFlush(bool Input, bool Output) {}
  // Bytes the line holds beyond the queue (input) and not yet sent (output).
  virtual void LineQueues(std::uint32_t& In, std::uint32_t& Out) { In = Out = 0; }
  // The input queue has room again after it was full.
  virtual void QueueHasRoom() {}

  // ---- What the receiving side calls -------------------------------------------------------
  // Marked input from the line. MarkedError is the CE_ flag a marked error byte stands for.
  void Deliver(const std::uint8_t* Data, std::size_t Count, std::uint32_t MarkedError);
  // Line events (EV_CTS, EV_DSR, EV_RLSD, EV_RING, EV_TXEMPTY, EV_ERR) and line errors.
  void Signal(std::uint32_t Events, std::uint32_t Errors);
  // The state of DSR for the DSR-sensitivity filter.
  void SetDsrState(bool High);
  // Free places in the input queue.
  int QueueRoom();
  // A purge with PURGE_TXABORT came after the write of that generation began.
  bool TxAborted(unsigned Generation) const { return FTxAbort.load() != Generation; }
  // Wakes every waiting call and refuses new waits; the device is going away.
  void Shutdown();

 private:
  void AddEvents(std::uint32_t Events);  // with FLock held
  void PushByte(std::uint8_t Byte, std::uint32_t& Events);

  std::mutex FLock;
  std::condition_variable FDataArrived;
  std::condition_variable FEventArrived;
  std::deque<std::uint8_t> FQueue;
  int FQueueSize = kDefaultQueueSize;
  int FTxSize = kDefaultQueueSize;
  TClock::time_point FLastArrival{};
  DCB FState{};
  bool FHaveState = false;
  COMMTIMEOUTS FTimeouts{};
  std::uint32_t FMask = 0;
  std::uint32_t FPending = 0;
  std::uint32_t FErrors = 0;
  bool FCancelWait = false;
  bool FShutdown = false;
  bool FDsrHigh = true;
  unsigned FRxAbort = 0;  // generation counters: a purge ends the calls of the older ones
  std::atomic<unsigned> FTxAbort{0};
  int FMarkState = 0;     // 0 plain, 1 after 0xFF, 2 after 0xFF 0
};

}  // namespace korvan
