// Feeds arbitrary line input, as a terminal marks it, to a serial device's decoder with every
// input filter on, in pieces whose sizes the input chooses. Nothing may crash; the queue never
// holds more than its size, and a decoded byte never comes from nowhere.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <string>

#include "os/serial_fake.h"

using namespace korvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 2) return 0;
  TFakeSerialDevice device;
  DCB state;
  state.BaudRate = 9600;
  state.Flags = fBinary | (Data[0] & 1 ? fNull : 0) | (Data[0] & 2 ? fErrorChar : 0) |
                (Data[0] & 4 ? fDsrSensitivity : 0);
  state.ErrorChar = '?';
  state.EvtChar = static_cast<char>(Data[1]);
  device.SetState(state);
  constexpr int kQueue = 64;
  device.Setup(kQueue, kQueue);
  device.SetMask(0xFFFF);
  device.SetTimeouts(COMMTIMEOUTS{MAXDWORD, 0, 0, 0, 0});
  device.SetModemLines(Data[0] & 8 ? MS_DSR_ON : 0);

  std::size_t fed = 0, taken = 0;
  std::size_t i = 2;
  while (i < Size) {
    const std::size_t n = std::min<std::size_t>(1 + Data[i] % 16, Size - i);
    const std::string chunk(reinterpret_cast<const char*>(Data + i), n);
    device.ReceiveMarked(chunk, (Data[i] & 1) ? CE_FRAME : CE_RXPARITY);
    fed += chunk.size();
    i += chunk.size();
    COMSTAT stat;
    std::uint32_t errors = 0;
    device.ClearError(errors, &stat);
    if (stat.cbInQue > kQueue) std::abort();
    if (Data[i - 1] & 0x80) {
      char buffer[kQueue];
      int done = 0;
      device.Read(buffer, kQueue, done);
      taken += static_cast<std::size_t>(done);
    }
    std::uint32_t events = 0;
    device.WaitEvent(events, 0);
  }
  if (taken > fed) std::abort();
  return 0;
}
