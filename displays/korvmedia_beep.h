// Unit KorvMedia, the speaker beep TKvBeep: tones of a given frequency and length on the PC
// speaker, and three fixed signals. The tone is programmed through the speaker ports (timer
// channel 2 and port $61); the wait for its end lets the application process its messages, so
// handlers and further beeps can run during a tone (a beep started inside another one ends it
// when the inner one ends).
#pragma once

#include <cstdint>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

class TKvBeep : public TComponent {
  KORVAN_CLASS(TKvBeep, TComponent)

 public:
  // Published action properties: BeepLH, BeepHL, BeepErr, Beeping; all read the busy flag.
  using TComponent::TComponent;

  // freq 20 .. 5000 Hz (others play nothing); a duration below -1 counts as 0; -1 leaves the
  // tone on until BeepShutUp and returns at once.
  void Beep(std::uint16_t Freq, int Duration);
  void BeepShutUp();

  bool Busy() const { return FBusy; }
  void doBeepLH(bool Value);  // 1047, 1109, 1175 Hz, 100 ms each
  void doBeepHL(bool Value);  // 2093, 1976, 1857 Hz, 100 ms each
  void doBeepErr(bool Value); // 40 Hz, 500 ms
  void BeepStop(bool Value);  // any value stops the tone

 private:
  void Signal(bool Value, std::initializer_list<std::uint16_t> Freqs, int Ms);
  bool FBusy = false;
};

// Registers TKvBeep for form files; linking the unit does it already.
void RegisterKorvMediaBeep();

}  // namespace korvan
