/*
 * Plays tones on the PC speaker by loading a divisor into the timer and switching two gate bits
 * on, then off. Signal runs a list of tones through Beep with the busy flag set, and the published
 * properties start such a signal when True is written. All of this happens inside the call, with
 * messages processed during each wait.
 */
#include "displays/korvmedia_beep.h"

#include <chrono>
#include <thread>

#include "classlib/backend/clock.h"
#include "classlib/components/registry.h"
#include "classlib/controls/forms.h"
#include "os/speaker.h"

namespace korvan {

namespace {
constexpr std::uint16_t kGatePort = 0x61;
constexpr std::uint16_t kControlPort = 0x43;
constexpr std::uint16_t kCounterPort = 0x42;
// Both bits are needed for sound: one gates the timer channel, the other lets its output reach the
// speaker.
constexpr std::uint8_t kSpeakerBits = 3;

// Lets the application work until Ms have passed on the tick count (across its wrap-around).
void WaitProcessing(int Ms) {
  const LongWord start = GetTickCount();
  // The body runs before the test, so messages are processed once even when Ms is 0.
  do {
    Application->ProcessMessages();
    if (IsManualClock())
      AdvanceTime(1);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (static_cast<LongWord>(GetTickCount() - start) < static_cast<LongWord>(Ms));
}
}  // namespace

KORVAN_PUBLISHED(TKvBeep) {
  p.Bool("BeepLH", &TKvBeep::Busy, &TKvBeep::doBeepLH, false);
  p.Bool("BeepHL", &TKvBeep::Busy, &TKvBeep::doBeepHL, false);
  p.Bool("BeepErr", &TKvBeep::Busy, &TKvBeep::doBeepErr, false);
  p.Bool("Beeping", &TKvBeep::Busy, &TKvBeep::BeepStop, false);
}

void TKvBeep::Beep(std::uint16_t Freq, int Duration) {
  if (Duration < -1) Duration = 0;
  // This check also keeps a frequency of 0 away from the division below.
  if (Freq < 20 || Freq > 5000) return;
  const std::uint32_t divisor = kPitClock / Freq;
  TSpeakerPorts& ports = SpeakerPorts();
  const std::uint8_t v = ports.In(kGatePort);
  // When the speaker is already on, only a new divisor is loaded, so the pitch changes without
  // setting the timer up again.
  if ((v & kSpeakerBits) == 0) {
    ports.Out(kGatePort, v | kSpeakerBits);
    ports.Out(kControlPort, 0xB6);
  }
  ports.Out(kCounterPort, static_cast<std::uint8_t>(divisor & 0xFF));
  ports.Out(kCounterPort, static_cast<std::uint8_t>((divisor >> 8) & 0xFF));
  if (Duration == -1) return;
  WaitProcessing(Duration);
  // The port is read afresh, since handlers run during the wait may have changed its other bits.
  ports.Out(kGatePort, ports.In(kGatePort) & static_cast<std::uint8_t>(~kSpeakerBits));
}

void TKvBeep::BeepShutUp() {
  TSpeakerPorts& ports = SpeakerPorts();
  ports.Out(kGatePort, ports.In(kGatePort) & static_cast<std::uint8_t>(~kSpeakerBits));
  FBusy = false;
}

void TKvBeep::Signal(bool Value, std::initializer_list<std::uint16_t> Freqs, int Ms) {
  if (!Value) {
    FBusy = false;
    return;
  }
  FBusy = true;
  for (std::uint16_t f : Freqs) Beep(f, Ms);
  FBusy = false;
}

void TKvBeep::doBeepLH(bool Value) { Signal(Value, {1047, 1109, 1175}, 100); }
void TKvBeep::doBeepHL(bool Value) { Signal(Value, {2093, 1976, 1857}, 100); }
void TKvBeep::doBeepErr(bool Value) { Signal(Value, {40}, 500); }
void TKvBeep::BeepStop(bool) { BeepShutUp(); }

void RegisterKorvMediaBeep() { RegisterClasses<TKvBeep>(); }

namespace {
// The comma expression runs the registration while static objects are initialised.
[[maybe_unused]] const bool kRegistered = (RegisterKorvMediaBeep(), true);
}

}  // namespace korvan
