// Unit Playsnd, the sound player TPlaySound: plays a wave file once (waiting or not) or
// continuously, looped by the sound service or started again by the shared tick timer after a
// pause.
#pragma once

#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

enum tPlayState { psStopped, psStartWait, psStartExit, psContinous };
KORVAN_ENUM_INFO(tPlayState, psStopped, psStartWait, psStartExit, psContinous)

class TPlaySound : public TComponent {
  KORVAN_CLASS(TPlaySound, TComponent)

 public:
  // Published: WaveFile, PlayState, RepDelay.
  explicit TPlaySound(TComponent* AOwner);
  // A sound that is playing goes on.
  ~TPlaySound() override;

  std::string WaveFile;
  const std::string& GetWaveFile() const { return WaveFile; }
  void SetWaveFile(const std::string& Value) { WaveFile = Value; }

  tPlayState PlayState() const { return FPlayState; }
  // The player; the two start states fall back to psStopped before it returns.
  void SetPlayState(tPlayState Value);
  double RepDelay() const { return FRepDelay; }
  // 0, or 0.3 .. 120 seconds.
  void SetRepDelay(double Value);

  // The shared-timer callback of continuous play.
  void RepeatSound(TObject* Sender);
  int TimerId() const { return FTimerId; }

 private:
  void ArmRepeat();
  int FTimerId = -1;
  tPlayState FPlayState = psStopped;
  double FRepDelay = 2.0;
  std::string FName;
  long FPauseLeft = 0;  // ms of the current pause still to wait
};

// Registers TPlaySound for form files; linking the unit does it already.
void RegisterPlaysnd();

}  // namespace korvan
