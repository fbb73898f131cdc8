// The PC speaker as its ports: timer channel 2 (control word to $43, divisor bytes to $42) and
// the speaker control port $61 (bit 0 the timer gate, bit 1 the speaker data). Port I/O is
// out of reach of user programs here, so the real back end emulates the ports and sounds the
// tone through the sound mixer.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace korvan {

constexpr std::uint32_t kPitClock = 1193181;

class TSpeakerPorts {
 public:
  virtual ~TSpeakerPorts() = default;
  virtual std::uint8_t In(std::uint16_t Port) = 0;
  virtual void Out(std::uint16_t Port, std::uint8_t Value) = 0;
};

// The ports the components use; nullptr brings back the emulation.
TSpeakerPorts& SpeakerPorts();
void SetSpeakerPorts(TSpeakerPorts* Ports);

// Ports that turn the gate and data bits and the channel-2 divisor into a square wave of
// kPitClock / divisor Hz in the sound mixer, and into silence when a bit is off.
class TEmulatedSpeaker : public TSpeakerPorts {
 public:
  std::uint8_t In(std::uint16_t Port) override;
  void Out(std::uint16_t Port, std::uint8_t Value) override;
  double Frequency() const;

 private:
  void Apply();
  mutable std::mutex FLock;
  std::uint8_t FControl = 0;  // port $61
  std::uint16_t FDivisor = 0;
  bool FHighNext = false;
};

// Records every access; $61 reads back what was written last (Port61 at first).
class TFakeSpeakerPorts : public TSpeakerPorts {
 public:
  struct TAccess {
    bool Write;
    std::uint16_t Port;
    std::uint8_t Value;
    bool operator==(const TAccess&) const = default;
  };
  std::uint8_t In(std::uint16_t Port) override {
    const std::uint8_t v = Port == 0x61 ? Port61 : 0;
    Log.push_back({false, Port, v});
    return v;
  }
  void Out(std::uint16_t Port, std::uint8_t Value) override {
    if (Port == 0x61) Port61 = Value;
    Log.push_back({true, Port, Value});
  }
  std::uint8_t Port61 = 0x30;
  std::vector<TAccess> Log;
};

}  // namespace korvan
