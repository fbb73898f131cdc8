// The sound service: wave files and square-wave tones mixed into one 16-bit mono stream at
// 44100 Hz and played through SDL's audio device (the dummy or disk driver where there is no
// sound card). The mixer is its own object, so tests can pull the samples it would play.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace korvan {

constexpr int kAudioRate = 44100;

// The flags of the system's sound call.
constexpr unsigned SND_SYNC = 0;
constexpr unsigned SND_ASYNC = 1;
constexpr unsigned SND_LOOP = 8;

// A decoded sound in the mixer's format; empty when the file could not be read.
using TSamples = std::vector<std::int16_t>;
TSamples LoadWave(const std::string& FileName);

// One wave voice (a new sound cuts off the one playing) and one tone. Thread-safe: the audio
// device renders on its own thread.
class TSoundMixer {
 public:
  void PlayWave(std::shared_ptr<const TSamples> Wave, bool Loop);
  void StopWave();
  bool WavePlaying() const;
  // A square wave of Hz, or silence for 0.
  void SetTone(double Hz);
  double Tone() const;
  // Fills Count samples and moves the voices on.
  void Render(std::int16_t* Out, int Count);
  // Samples rendered since creation.
  std::int64_t Rendered() const;

 private:
  mutable std::mutex FLock;
  std::shared_ptr<const TSamples> FWave;
  std::size_t FWavePos = 0;
  bool FLoop = false;
  double FTone = 0;
  double FPhase = 0;
  std::int64_t FRendered = 0;
};

// The process's mixer, played through the audio device once a sound asks for it.
TSoundMixer& SoundMixer();
// Opens the audio device for the mixer (once); false when SDL has no audio driver.
bool StartAudioOutput();
void StopAudioOutput();

// The system's sound call: plays Name (a wave file) with SND_* flags; an empty Name stops the
// process's sound. SND_SYNC returns when the sound has played. A file that cannot be read
// plays nothing and gives false.
bool PlaySoundFile(const std::string& Name, unsigned Flags);

// Tests replace the sound call to record it; nullptr brings back the real one.
class TSoundService {
 public:
  virtual ~TSoundService() = default;
  virtual bool Play(const std::string& Name, unsigned Flags) = 0;
};
TSoundService& SoundService();
void SetSoundService(TSoundService* Service);

}  // namespace korvan
