// Serial devices: the records and codes of the serial communication model (device control
// block, status, time-outs, event, error, purge and line-function codes), the device interface
// the serial components stand on, and the port table that turns "COMn" into a device path.
//
// Error codes are errno values: ENOENT 2 (no such device), EACCES 13 (no permission), EBUSY 16
// (open elsewhere), EINVAL 22 (a setting the device refuses), ENOTTY 25 (not a terminal).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace korvan {

// ---- Device control block (28 bytes, the system's layout) ----------------------------------
struct DCB {
  std::uint32_t DCBlength = 28;
  std::uint32_t BaudRate = 0;
  std::uint32_t Flags = 0;  // the fXxx bits below
  std::uint16_t wReserved = 0;
  std::uint16_t XonLim = 0;
  std::uint16_t XoffLim = 0;
  std::uint8_t ByteSize = 8;
  std::uint8_t Parity = 0;
  std::uint8_t StopBits = 0;
  char XonChar = 0;
  char XoffChar = 0;
  char ErrorChar = 0;
  char EofChar = 0;
  char EvtChar = 0;
  std::uint16_t wReserved1 = 0;
};
static_assert(sizeof(DCB) == 28);

constexpr std::uint32_t fBinary = 0x0001;
constexpr std::uint32_t fParity = 0x0002;
constexpr std::uint32_t fOutxCtsFlow = 0x0004;
constexpr std::uint32_t fOutxDsrFlow = 0x0008;
constexpr std::uint32_t fDtrControlMask = 0x0030;  // bits 4-5
constexpr int fDtrControlShift = 4;
constexpr std::uint32_t fDsrSensitivity = 0x0040;
constexpr std::uint32_t fTXContinueOnXoff = 0x0080;
constexpr std::uint32_t fOutX = 0x0100;
constexpr std::uint32_t fInX = 0x0200;
constexpr std::uint32_t fErrorChar = 0x0400;
constexpr std::uint32_t fNull = 0x0800;
constexpr std::uint32_t fRtsControlMask = 0x3000;  // bits 12-13
constexpr int fRtsControlShift = 12;
constexpr std::uint32_t fAbortOnError = 0x4000;

constexpr std::uint32_t DTR_CONTROL_DISABLE = 0;
constexpr std::uint32_t DTR_CONTROL_ENABLE = 1;
constexpr std::uint32_t DTR_CONTROL_HANDSHAKE = 2;
constexpr std::uint32_t RTS_CONTROL_DISABLE = 0;
constexpr std::uint32_t RTS_CONTROL_ENABLE = 1;
constexpr std::uint32_t RTS_CONTROL_HANDSHAKE = 2;
constexpr std::uint32_t RTS_CONTROL_TOGGLE = 3;

inline std::uint32_t DtrControl(const DCB& d) { return (d.Flags & fDtrControlMask) >> fDtrControlShift; }
inline std::uint32_t RtsControl(const DCB& d) { return (d.Flags & fRtsControlMask) >> fRtsControlShift; }
inline void SetDtrControl(DCB& d, std::uint32_t v) {
  d.Flags = (d.Flags & ~fDtrControlMask) | ((v << fDtrControlShift) & fDtrControlMask);
}
inline void SetRtsControl(DCB& d, std::uint32_t v) {
  d.Flags = (d.Flags & ~fRtsControlMask) | ((v << fRtsControlShift) & fRtsControlMask);
}

constexpr std::uint8_t NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4;
constexpr std::uint8_t ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2;

// ---- Status, time-outs, configuration -------------------------------------------------------
struct COMSTAT {
  std::uint32_t Flags = 0;  // bit 0 fCtsHold ... bit 6 fTxim
  std::uint32_t cbInQue = 0;
  std::uint32_t cbOutQue = 0;
};

constexpr std::uint32_t MAXDWORD = 0xFFFFFFFFu;

struct COMMTIMEOUTS {
  std::uint32_t ReadIntervalTimeout = 0;
  std::uint32_t ReadTotalTimeoutMultiplier = 0;
  std::uint32_t ReadTotalTimeoutConstant = 0;
  std::uint32_t WriteTotalTimeoutMultiplier = 0;
  std::uint32_t WriteTotalTimeoutConstant = 0;
};

// Provider subtypes of a configuration record.
constexpr int PST_UNSPECIFIED = 0;
constexpr int PST_RS232 = 1;

// ---- Codes ----------------------------------------------------------------------------------
constexpr std::uint32_t EV_RXCHAR = 0x0001;
constexpr std::uint32_t EV_RXFLAG = 0x0002;
constexpr std::uint32_t EV_TXEMPTY = 0x0004;
constexpr std::uint32_t EV_CTS = 0x0008;
constexpr std::uint32_t EV_DSR = 0x0010;
constexpr std::uint32_t EV_RLSD = 0x0020;
constexpr std::uint32_t EV_BREAK = 0x0040;
constexpr std::uint32_t EV_ERR = 0x0080;
constexpr std::uint32_t EV_RING = 0x0100;

constexpr std::uint32_t CE_RXOVER = 0x0001;
constexpr std::uint32_t CE_OVERRUN = 0x0002;
constexpr std::uint32_t CE_RXPARITY = 0x0004;
constexpr std::uint32_t CE_FRAME = 0x0008;
constexpr std::uint32_t CE_BREAK = 0x0010;
constexpr std::uint32_t CE_TXFULL = 0x0100;

constexpr std::uint32_t PURGE_TXABORT = 0x0001;
constexpr std::uint32_t PURGE_RXABORT = 0x0002;
constexpr std::uint32_t PURGE_TXCLEAR = 0x0004;
constexpr std::uint32_t PURGE_RXCLEAR = 0x0008;

constexpr int SETXOFF = 1;
constexpr int SETXON = 2;
constexpr int SETRTS = 3;
constexpr int CLRRTS = 4;
constexpr int SETDTR = 5;
constexpr int CLRDTR = 6;
constexpr int RESETDEV = 7;
constexpr int SETBREAK = 8;
constexpr int CLRBREAK = 9;

constexpr std::uint32_t MS_CTS_ON = 0x0010;
constexpr std::uint32_t MS_DSR_ON = 0x0020;
constexpr std::uint32_t MS_RING_ON = 0x0040;
constexpr std::uint32_t MS_RLSD_ON = 0x0080;

// ---- The device ----------------------------------------------------------------------------
// One open serial device. Every call returns 0 or an errno value. Calls may come from several
// threads at once (one reader, one writer, the event waiter, status calls): the device locks.
class TSerialDevice {
 public:
  virtual ~TSerialDevice() = default;

  // The settings as the device has them (fields it cannot hold come from the last SetState).
  virtual int GetState(DCB& State) = 0;
  virtual int SetState(const DCB& State) = 0;
  // Sizes of the input and output queues; a size of 0 or less is EINVAL.
  virtual int Setup(int RxSize, int TxSize) = 0;
  virtual int SetTimeouts(const COMMTIMEOUTS& Timeouts) = 0;
  virtual int GetTimeouts(COMMTIMEOUTS& Timeouts) = 0;
  // Reads up to Count bytes within the time-outs; Done is what arrived.
  virtual int Read(void* Buffer, int Count, int& Done) = 0;
  // Writes Count bytes within the write time-outs; Done is what the device accepted.
  virtual int Write(const void* Buffer, int Count, int& Done) = 0;

  // The events (EV_*) waited for; setting it forgets events not yet taken.
  virtual int SetMask(std::uint32_t Mask) = 0;
  // Waits up to TimeoutMs for events of the mask; Events is 0 after the time-out or when
  // CancelWait woke the wait.
  virtual int WaitEvent(std::uint32_t& Events, int TimeoutMs) = 0;
  virtual void CancelWait() = 0;

  // Takes and clears the accumulated line errors (CE_*); Stat, when given, gets the queues.
  virtual int ClearError(std::uint32_t& Errors, COMSTAT* Stat) = 0;
  virtual int Purge(std::uint32_t Flags) = 0;
  // A line function (SETXOFF ... CLRBREAK).
  virtual int Escape(int Function) = 0;
  // The MS_* bits of the modem lines.
  virtual int ModemStatus(std::uint32_t& Status) = 0;
  // PST_RS232 for a serial port, PST_UNSPECIFIED for other terminals.
  virtual int ProviderSubType() = 0;
};

// Opens a device by port name for exclusive use. Exclusive fails with EBUSY while another
// opener holds the device. On failure the result is empty and Error holds the errno.
std::unique_ptr<TSerialDevice> OpenSerialDevice(const std::string& Name, int& Error);

// Whether the name opens as a character device; nothing is configured, the device is closed
// again at once. Error gets the errno of a failure (ENODEV for a file that is no device).
bool ProbeSerialDevice(const std::string& Name, int& Error);

// What OpenSerialDevice and ProbeSerialDevice do; tests install a factory that hands out fake
// devices. Installing an empty function brings back the operating system's devices. Returns
// the factory replaced.
struct TSerialDeviceFactory {
  std::function<std::unique_ptr<TSerialDevice>(const std::string& Path, int& Error)> Open;
  std::function<bool(const std::string& Path, int& Error)> Probe;
};
TSerialDeviceFactory SetSerialDeviceFactory(TSerialDeviceFactory Factory);

// ---- Port table -----------------------------------------------------------------------------
// "COMn" (any case, "\\.\" allowed before it, n from 1) is port n: the path in the environment
// variable KORVAN_COMn when set, else /dev/ttyS<n-1>. A name that starts with "/" is a path.
// Any other name has no device: the result is false.
bool SerialPortPath(const std::string& Name, std::string& Path);

}  // namespace korvan
