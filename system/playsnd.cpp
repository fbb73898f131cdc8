/*
 * Plays a wave file once or continuously, driven by assignments to PlayState. Continuous play
 * without a delay is looped by the sound service; with one, ArmRepeat starts the timer and
 * RepeatSound plays the file again and rearms it.
 */
#include "system/playsnd.h"

#include <algorithm>
#include <cmath>

#include "classlib/components/registry.h"
#include "foundation/korvan_timer.h"
#include "os/audio.h"

namespace korvan {

namespace {
// The shared timer takes at most 65535 ms at a time; longer pauses are waited in parts.
constexpr long kLongestArm = 60000;
}  // namespace

KORVAN_PUBLISHED(TPlaySound) {
  p.String("WaveFile", &TPlaySound::GetWaveFile, &TPlaySound::SetWaveFile, std::string());
  p.Enum("PlayState", &TPlaySound::PlayState, &TPlaySound::SetPlayState, psStopped);
  p.Float("RepDelay", &TPlaySound::RepDelay, &TPlaySound::SetRepDelay, 2.0);
}

TPlaySound::TPlaySound(TComponent* AOwner) : TComponent(AOwner) {
  FTimerId = AddTimer([this](TObject* Sender) { RepeatSound(Sender); });
}

// The timer callback captures this, so it must be gone before the object is.
TPlaySound::~TPlaySound() { RemoveTimer(FTimerId); }

void TPlaySound::ArmRepeat() {
  // A delay of 120 s is 120000 ms: 60000 are armed now and 60000 stay in FPauseLeft for
  // RepeatSound.
  FPauseLeft = std::lround(FRepDelay * 1000);
  const long arm = std::min(FPauseLeft, kLongestArm);
  FPauseLeft -= arm;
  EnableTimer(FTimerId, static_cast<Word>(arm));
}

void TPlaySound::SetPlayState(tPlayState Value) {
  if (Value == FPlayState) return;
  FPlayState = Value;
  // Repeats play this copy, so a new WaveFile is not heard until the next change of state.
  FName = WaveFile;
  switch (Value) {
    case psStartWait:
      DisableTimer(FTimerId);
      PlaySoundFile(FName, SND_SYNC);
      FPlayState = psStopped;
      break;
    case psStartExit:
      DisableTimer(FTimerId);
      PlaySoundFile(FName, SND_ASYNC);
      // Back to psStopped at once, so that assigning the same start state again passes the
      // equality test and plays anew.
      FPlayState = psStopped;
      break;
    case psContinous:
      if (FRepDelay == 0) {
        DisableTimer(FTimerId);
        PlaySoundFile(FName, SND_ASYNC | SND_LOOP);
      } else {
        PlaySoundFile(FName, SND_ASYNC);
        ArmRepeat();
      }
      break;
    case psStopped:
      DisableTimer(FTimerId);
      PlaySoundFile("", SND_ASYNC);
      break;
  }
}

void TPlaySound::SetRepDelay(double Value) {
  if (Value == 0) {
    FRepDelay = 0;
    DisableTimer(FTimerId);
    return;
  }
  // Any nonzero value is forced into the range, so 0.1 becomes 0.3; a running pause keeps its
  // length.
  FRepDelay = std::clamp(Value, 0.3, 120.0);
}

void TPlaySound::RepeatSound(TObject*) {
  // Part of a long pause is still left, so wait on without playing.
  if (FPauseLeft > 0 && FPlayState == psContinous) {
    const long arm = std::min(FPauseLeft, kLongestArm);
    FPauseLeft -= arm;
    EnableTimer(FTimerId, static_cast<Word>(arm));
    return;
  }
  PlaySoundFile(FName, SND_ASYNC);
  if (FPlayState == psContinous && FRepDelay != 0)
    ArmRepeat();
  else
    DisableTimer(FTimerId);
}

void RegisterPlaysnd() { RegisterClasses<TPlaySound>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterPlaysnd(), true);
}

}  // namespace korvan
