/*
 * Turns writes to the speaker's ports into a tone: Out latches the control bits and divisor under
 * the lock, then Apply derives the frequency and passes it to the sound mixer.
 */
#include "os/speaker.h"

#include <atomic>

#include "os/audio.h"

namespace korvan {

std::uint8_t TEmulatedSpeaker::In(std::uint16_t Port) {
  std::lock_guard l(FLock);
  return Port == 0x61 ? FControl : 0xFF;
}

void TEmulatedSpeaker::Out(std::uint16_t Port, std::uint8_t Value) {
  {
    std::lock_guard l(FLock);
    if (Port == 0x61) {
      FControl = Value;
    } else if (Port == 0x43) {
      // Channel 2, low then high byte: the next write to $42 is the low byte.
      if ((Value & 0xC0) == 0x80) FHighNext = false;
    } else if (Port == 0x42) {
      // Bytes $A9 and then $04 give divisor $04A9 = 1193, about 1000 Hz.
      if (FHighNext)
        FDivisor = static_cast<std::uint16_t>((FDivisor & 0x00FF) | (Value << 8));
      else
        FDivisor = static_cast<std::uint16_t>((FDivisor & 0xFF00) | Value);
      FHighNext = !FHighNext;
    }
  }
  // Runs after the lock is released: Frequency takes the same non-recursive mutex and would
  // deadlock.
  Apply();
}

double TEmulatedSpeaker::Frequency() const {
  std::lock_guard l(FLock);
  if ((FControl & 3) != 3) return 0;
  // A divisor of 0 counts as 65536, as the timer takes it.
  return static_cast<double>(kPitClock) / (FDivisor ? FDivisor : 65536);
}

void TEmulatedSpeaker::Apply() {
  const double hz = Frequency();
  // Silence needs no audio output started, yet 0 Hz still goes to the mixer to end a tone.
  if (hz > 0) StartAudioOutput();
  SoundMixer().SetTone(hz);
}

namespace {
std::atomic<TSpeakerPorts*> gPorts{nullptr};
}

TSpeakerPorts& SpeakerPorts() {
  static TEmulatedSpeaker emulated;
  TSpeakerPorts* p = gPorts.load();
  return p ? *p : emulated;
}

void SetSpeakerPorts(TSpeakerPorts* Ports) { gPorts = Ports; }

}  // namespace korvan
