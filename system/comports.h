// Unit ComPorts: the library's own serial-port components.
//
// TComPortC / TComPortT: one named serial device, configured from enumerated settings, with
// blocking transfers bounded by the device time-outs and an event thread that raises one event
// per kind of line event. The handlers (OnRxChar and the others) run on that event thread, not
// on the GUI thread: a handler that touches a control posts to it (PostMessage is thread-safe).
//
// TComPort: the four fixed ports COM1 to COM4 at once, polled on the shared tick, every call on
// the GUI thread.
//
// Port names: "COMn" and paths, as SerialPortPath (os/serial.h) resolves them; error codes are
// errno values (ENOENT 2, EACCES 13, EBUSY 16, EINVAL 22, ENOTTY 25).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/types.h"
#include "os/serial.h"
#include "system/comsets.h"

namespace korvan {

// ---- Settings ------------------------------------------------------------------------------
enum TCommEventState { evBreak, evCTS, evDSR, evError, evRing, evRlsd, evRxChar, evRxFlag, evTxEmpty };
KORVAN_ENUM_INFO(TCommEventState, evBreak, evCTS, evDSR, evError, evRing, evRlsd, evRxChar,
                 evRxFlag, evTxEmpty)
using TCommEventType = TSmallSet<TCommEventState>;

enum TBaudRate {
  bd110, bd300, bd600, bd1200, bd2400, bd4800, bd9600, bd14400, bd19200, bd38400, bd56000,
  bd57600, bd115200, bd128000, bd256000
};
KORVAN_ENUM_INFO(TBaudRate, bd110, bd300, bd600, bd1200, bd2400, bd4800, bd9600, bd14400, bd19200,
                 bd38400, bd56000, bd57600, bd115200, bd128000, bd256000)

enum TParity { parNone, parOdd, parEven, parMark, parSpace };
KORVAN_ENUM_INFO(TParity, parNone, parOdd, parEven, parMark, parSpace)

enum TStopbits { stp1, stp1p5, stp2 };
KORVAN_ENUM_INFO(TStopbits, stp1, stp1p5, stp2)

enum TDataSize { ds4, ds5, ds6, ds7, ds8 };
KORVAN_ENUM_INFO(TDataSize, ds4, ds5, ds6, ds7, ds8)

enum TFlowControl { fcNone, fcCTS, fcDTR, fcSoftware, fcDefault };
KORVAN_ENUM_INFO(TFlowControl, fcNone, fcCTS, fcDTR, fcSoftware, fcDefault)

enum TCommOption { oParityCheck, oDsrSensitivity, oIgnoreXOff, oErrorChar, oNullStrip };
KORVAN_ENUM_INFO(TCommOption, oParityCheck, oDsrSensitivity, oIgnoreXOff, oErrorChar, oNullStrip)
using TCommOptions = TSmallSet<TCommOption>;

// The system value of each enumeration value, indexed by ordinal.
extern const std::array<Cardinal, 9> CommEventMasks;   // EV_BREAK ... EV_TXEMPTY
extern const std::array<Cardinal, 15> BaudRates;       // 110 ... 256000
extern const std::array<Cardinal, 5> CommOptionFlags;  // fParity ... fNull

using TCommEvent = std::function<void(TObject* Sender, Cardinal Status)>;
using TCommRxCharEvent = std::function<void(TObject* Sender, int Count)>;
using TCommErrorEvent = std::function<void(TObject* Sender, int Errors)>;

// ---- Errors --------------------------------------------------------------------------------
class ECommError : public Exception {
 public:
  ECommError(std::string Message, int Code) : Exception(std::move(Message)), ErrorCode(Code) {}
  int ErrorCode;
};

// Raises ECommError(Msg + " (Error: <Code>) ") when Show is set; nothing otherwise.
void RaiseCommError(const std::string& Msg, int Code, bool Show);

// The name of a configuration record's provider subtype ("RS-232 serial port", ...).
std::string GetProviderSubTypeName(int SubType);

// The settings dialog: shows the control block of the named port (owned by Owner's window) and
// edits it in place; false when cancelled. Without an installed one, the dialog of
// system/comdialog.h is shown modally; tests install their own. Returns the dialog replaced.
using TCommConfigDialog = std::function<bool(const std::string& Name, TComponent* Owner, DCB& State)>;
TCommConfigDialog SetCommConfigDialog(TCommConfigDialog Dialog);
bool CommConfigDialog(const std::string& Name, TComponent* Owner, DCB& State);

class TComPortC;
class TCommEventThread;

// The XON and XOFF characters of a port; a change applies at once to an open port.
class TCommEventChars : public TPersistent {
  KORVAN_CLASS(TCommEventChars, TPersistent)
 public:
  explicit TCommEventChars(TComPortC* Owner) : FOwner(Owner) {}
  char XonChar() const { return FXonChar; }
  void SetXonChar(char Value);
  char XoffChar() const { return FXoffChar; }
  void SetXoffChar(char Value);

 private:
  TComPortC* FOwner;
  char FXonChar = 17;
  char FXoffChar = 19;
};

// ---- Overlapped port -----------------------------------------------------------------------
class TComPortC : public TComponent {
  KORVAN_CLASS(TComPortC, TComponent)
 public:
  explicit TComPortC(TComponent* AOwner);
  ~TComPortC() override;
  // Closes the port before any destructor runs, so that the event thread never calls into a
  // half-destroyed port.
  void BeforeDestruction() override;

  // 0 when the port is open, else the error (errno, or -1 for a file that is no device).
  int OpenComPort();
  void CloseComPort();
  bool ComOk() const { return static_cast<bool>(Device()); }
  // Whether the named device can be opened now (it is closed again at once).
  bool ComAvail(const std::string& Name);

  // Transfers block until done or the device time-outs end them.
  int TransmBuf(const void* Buffer, int Count);  // bytes written, -1 when closed
  bool TransmStr(const std::string& S);          // True for "" and when all were written
  bool TransmChr(char C);
  // The bytes that arrived within the time-outs (Count when all did), -1 when closed.
  int ReceiveBuf(void* Buffer, int Count);
  // Up to Count (at most 255) bytes; S gets the text of what arrived, up to a zero byte, and
  // stays as it was when nothing came. The number read, -1 when closed.
  int ReceiveStr(std::string& S, Word Count);
  // True with C when a byte came; False with C = #0 after the time-out; C kept when closed.
  bool ReceiveChr(char& C);
  int ReceiveStat();  // bytes waiting for input, -1 when closed
  int TransmStat();   // bytes waiting for output, -1 when closed
  void FlushComRx();
  void FlushComTx();
  // Line 1 CTS, 2 DSR, 3 ring, 4 RLSD.
  bool GetModemState(int Line);
  void EscapeComm(int Func);
  void ComSetDTR(bool Value);
  void ComSetRTS(bool Value);
  void ComSetXON(bool Value);
  void ComSetBREAK(bool Value);

  // Applies the settings to the open port; nothing when closed.
  void UpdateDataControlBlock();
  void ConfigureHandshaking(DCB& State) const;
  // The event thread's signal: reads the line errors and the queues, then raises the events
  // of Status in the fixed order BREAK, CTS, DSR, ERR, RING, RLSD, RXCHAR, RXFLAG, TXEMPTY.
  void HandleCommEvent(TObject* Sender, Cardinal Status);

  // ---- Settings (published by TComPortT) ----------------------------------------------------
  bool ShowErrors() const { return FShowErrors; }
  void SetShowErrors(bool Value) { FShowErrors = Value; }
  bool ComDialog() const { return FComDialog; }
  void SetComDialog(bool Value);
  const std::string& ComName() const { return FComName; }
  void SetComName(const std::string& Value);
  TCommEventType Events() const { return FEvents; }
  void SetEvents(TCommEventType Value);
  TBaudRate BaudRate() const { return FBaudRate; }
  void SetBaudRate(TBaudRate Value);
  TParity Parity() const { return FParity; }
  void SetParity(TParity Value);
  TStopbits Stopbits() const { return FStopbits; }
  void SetStopbits(TStopbits Value);
  TDataSize DataSize() const { return FDataSize; }
  void SetDataSize(TDataSize Value);
  int RxBufSize() const { return FRxBufSize; }
  void SetRxBufSize(int Value);
  int TxBufSize() const { return FTxBufSize; }
  void SetTxBufSize(int Value);
  int RxTimeOut() const { return FRxTimeOut; }
  void SetRxTimeOut(int Value);
  TCommOptions Options() const { return FOptions; }
  void SetOptions(TCommOptions Value);
  TFlowControl FlowControl() const { return FFlowControl; }
  void SetFlowControl(TFlowControl Value);
  TCommEventChars* EventChars() const { return FEventChars.get(); }
  char ErrorChar() const { return FErrorChar; }
  void SetErrorChar(char Value);
  int ProviderSubtype() const { return FProviderSubtype; }
  std::string ProviderData() const { return FProviderData; }
  // The control block last read from and written to the device.
  const DCB& DataControlBlock() const { return FDCB; }

  TNotifyEvent OnBreak, OnCTS, OnDSR, OnRing, OnRLSD, OnRxFlag, OnTxEmpty;
  TCommErrorEvent OnError;
  TCommRxCharEvent OnRxChar;

 protected:
  // Opens the device; on failure the port stays closed and the last error says why.
  virtual void CreateHandle();
  void DestroyHandle();
  // Raises the event of one event-mask bit.
  virtual void EventStateChange(int Event);

 private:
  int ApplyDataControlBlock();
  int ApplyTimeouts();
  // Fails the open: closes, keeps the code and raises Msg when errors are shown.
  int OpenFailed(const std::string& Msg, int Code);
  void RefuseWhileOpen();
  // The open device, held for the length of a call: a close from another thread then ends
  // the waits of the call instead of freeing the device under it.
  std::shared_ptr<TSerialDevice> Device() const;

  mutable std::mutex FDeviceLock;
  std::shared_ptr<TSerialDevice> FDevice;
  DCB FDCB{};
  COMSTAT FComStat{};
  std::string FComName = "Com1";
  int FProviderSubtype = -1;
  std::string FProviderData;
  std::unique_ptr<TCommEventThread> FEventThread;
  TCommEventType FEvents{evRxChar};
  Cardinal FErrorFlags = 0;
  TBaudRate FBaudRate = bd9600;
  TParity FParity = parNone;
  TStopbits FStopbits = stp2;
  TDataSize FDataSize = ds8;
  int FRxBufSize = 4096;
  int FTxBufSize = 2048;
  int FRxTimeOut = 250;
  TCommOptions FOptions{oIgnoreXOff};
  char FErrorChar = 0;
  std::unique_ptr<TCommEventChars> FEventChars;
  TFlowControl FFlowControl = fcNone;
  bool FShowErrors = false;
  bool FComDialog = false;
  int FLastError = 0;
};

// The port placed on forms: TComPortC with its settings and events published.
class TComPortT : public TComPortC {
  KORVAN_CLASS(TComPortT, TComPortC)
 public:
  using TComPortC::TComPortC;
};

// The event thread of an open port: waits for line events in steps of 100 ms and hands each
// signal to OnSignal on this thread. ReleaseThread stops it within one step.
class TCommEventThread {
 public:
  TCommEventThread(std::shared_ptr<TSerialDevice> Device, TCommEventType Events,
                   TCommEvent OnSignal);
  ~TCommEventThread();
  TCommEventThread(const TCommEventThread&) = delete;
  TCommEventThread& operator=(const TCommEventThread&) = delete;

  // Stops the thread and waits for it; on the thread that made it, the application's messages
  // are processed meanwhile (unless PumpMessages is false: a port that is being destroyed with
  // its form must not run the loop), so a handler that waits for them does not block the close.
  void ReleaseThread(bool PumpMessages = true);
  bool Finished() const;

  static constexpr int kWaitStepMs = 100;

 private:
  struct TState;
  std::shared_ptr<TState> FState;
};

// ---- Four-port component -------------------------------------------------------------------
using TComRxEvent = std::function<void(TObject* Sender, int RxCount)>;

class TComPort : public TComponent {
  KORVAN_CLASS(TComPort, TComponent)
 public:
  static constexpr int kPorts = 4;
  static constexpr int kMinBufferLen = 255, kMaxBufferLen = 16000;
  static constexpr int kMinBaud = 75, kMaxBaud = 115200;

  explicit TComPort(TComponent* AOwner);
  // Closes the ports still open and removes the timer entry.
  ~TComPort() override;

  // 1 to 4 for "COM1" to "COM4" in any case, 0 for every other name.
  int GetPort(const std::string& Name) const;
  bool ComPortOk(const std::string& Name) const;  // available or open
  void CheckPorts();
  bool OpenComPort(const std::string& Name);
  void CloseComPort(const std::string& Name);
  void ResetAllPorts();
  void FlushComRx(const std::string& Name);
  void FlushComTx(const std::string& Name);
  bool ComSetDTR(const std::string& Name, bool Value);
  bool ComSetRTS(const std::string& Name, bool Value);
  bool ComGetCTS(const std::string& Name);
  bool ComGetDSR(const std::string& Name);
  void GetDCB(const std::string& Name, DCB& State) const;
  void SetDCB(const std::string& Name, const DCB& State);
  // The line errors (clearing them) and the queues; -1 for a port that is not open.
  int ComStatus(const std::string& Name, COMSTAT& Stat);
  int ReceiveStat(const std::string& Name);  // bytes waiting; 0 when not open
  bool ReceiveCh(const std::string& Name, char& C);
  // Reads min(Count, waiting) bytes (Count 0 or above 255: 255); the number read.
  int ReceiveStr(const std::string& Name, Word Count, std::string& Text);
  // False when not open or nothing was sent.
  bool TransmChr(const std::string& Name, char C);
  // The bytes written; -1 for a port that is not open.
  int TransmStr(const std::string& Name, const std::string& Text);
  void TimerExpired(TObject* Sender);

  // ---- Published ------------------------------------------------------------------------
  int BaudRate(int Port) const;
  void SetBaudRate(int Port, int Value);  // 75 to 115200, others ignored
  bool XOnOff(int Port) const;
  void SetXOnOff(int Port, bool Value);
  bool ComAvail(int Port) const { return FAvail[Index(Port)]; }
  bool ComInUse(int Port) const { return FInUse[Index(Port)]; }
  bool ComDialog(int Port) const { return FDialog[Index(Port)]; }
  void SetComDialog(int Port, bool Value);
  bool EventEna(int Port) const { return FEventEna[Index(Port)]; }
  void SetEventEna(int Port, bool Value) { FEventEna[Index(Port)] = Value; }
  int BufferLen() const { return FBufferLen; }
  void SetBufferLen(int Value);

  TComRxEvent OnCom1Rx, OnCom2Rx, OnCom3Rx, OnCom4Rx;

  // The shared tick period the ports are polled with.
  static constexpr Word kPollMs = 50;

 private:
  enum class TPortState { NotProbed, NotAvailable, OpenFailed, Available, Open };
  struct TPortRecord {
    TPortState State = TPortState::NotProbed;
    std::string Name;
    std::unique_ptr<TSerialDevice> Device;
  };
  static int Index(int Port);  // 1..4 → 0..3, else ERangeError
  TSerialDevice* OpenDevice(const std::string& Name) const;
  void Refresh();
  void Close(int Port);
  TComRxEvent& RxEvent(int Port);

  int FTimerId = -1;
  std::array<bool, kPorts> FEventEna{true, true, true, true};
  int FBufferLen = 1000;
  std::array<bool, kPorts> FAvail{}, FInUse{}, FDialog{};
  std::array<TPortRecord, kPorts + 1> FPorts;
  std::array<DCB, kPorts> FDCB{};
};

void RegisterComPorts();

}  // namespace korvan
