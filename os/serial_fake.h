// A serial device without hardware, for what a pseudo-terminal cannot show: modem lines, breaks,
// parity and framing errors, overruns. The test plays the line's far end: what it "receives"
// goes through the same queue, decoding, filters and events as a real device's input; what the
// device writes and every line function it performs are recorded.
//
// TFakeSerialPorts installs a device factory that opens a fresh fake for each path under
// "/fake/" (exclusively, EBUSY while open) and passes every other path to the real devices.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "os/serial_buffered.h"

namespace korvan {

class TFakeSerialDevice : public TBufferedSerialDevice {
 public:
  TFakeSerialDevice() = default;
  ~TFakeSerialDevice() override;

  // ---- The far end ----------------------------------------------------------------------
  void Receive(const std::string& Bytes);
  // Line input as the terminal marks it (0xFF 0xFF, 0xFF 0 0, 0xFF 0 c); marked error bytes
  // stand for MarkedError.
  void ReceiveMarked(const std::string& Marked, std::uint32_t MarkedError);
  void ReceiveBreak();
  void ReceiveParityError(std::uint8_t Byte);
  void ReceiveFrameError(std::uint8_t Byte);
  void Overrun();
  // New state of the modem lines (MS_* bits); each line that changed raises its event
  // (RING when the ring indicator goes on).
  void SetModemLines(std::uint32_t Status);

  // ---- What the device did ----------------------------------------------------------------
  std::string Written();
  std::vector<int> Escapes();
  std::vector<std::uint32_t> Purges();
  DCB Applied();
  int ApplyCount();
  bool Dtr();
  bool Rts();
  bool InBreak();
  // The next control blocks are refused with this errno (0: accepted again).
  void FailApply(int Error);

  // ---- TSerialDevice ------------------------------------------------------------------------
  int ModemStatus(std::uint32_t& Status) override;
  int ProviderSubType() override { return PST_RS232; }
  int Purge(std::uint32_t Flags) override;

 protected:
  int LineApply(const DCB& State) override;
  int LineWrite(const std::uint8_t* Data, int Count, TClock::time_point Deadline,
                unsigned Generation, int& Error) override;
  int LineEscape(int Function) override;

 private:
  std::mutex FLock;
  std::string FWritten;
  std::vector<int> FEscapes;
  std::vector<std::uint32_t> FPurges;
  DCB FApplied{};
  int FApplyCount = 0;
  int FFailApply = 0;
  std::uint32_t FModem = 0;
  bool FDtr = false, FRts = false, FBreak = false;
};

// Serves "/fake/<name>" paths with fakes while it lives; the fakes stay owned by whoever
// opened them (a component), so Device() is valid only while the device is open.
class TFakeSerialPorts {
 public:
  TFakeSerialPorts();
  ~TFakeSerialPorts();
  TFakeSerialPorts(const TFakeSerialPorts&) = delete;
  TFakeSerialPorts& operator=(const TFakeSerialPorts&) = delete;

  // The open fake of the path, nullptr when it is not open.
  TFakeSerialDevice* Device(const std::string& Path);
  // A missing path fails to open and to probe with ENOENT.
  void SetMissing(const std::string& Path, bool Missing);
  // Called by a fake that closes.
  static void Closed(TFakeSerialDevice* Device);

 private:
  TSerialDeviceFactory FPrevious;
};

}  // namespace korvan
