/*
 * Decodes wave files to the mixer's format, adds one wave and one square-wave tone, and feeds the
 * sum to an SDL device. A play request goes through the current sound service; the real one loads
 * the file, opens the device if needed and hands the samples to the mixer, and SDL's audio thread
 * then pulls them through the callback. One lock guards the mixer's voices and another the device
 * handle, so opening the device does not hold up rendering.
 */
#include "os/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace korvan {

TSamples LoadWave(const std::string& FileName) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(FileName.c_str(), &spec, &buf, &len)) return {};
  SDL_AudioCVT cvt;
  TSamples out;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kAudioRate) >= 0) {
    // SDL converts in place and may need room for a larger intermediate result, so the buffer
    // holds len times len_mult bytes.
    std::vector<Uint8> work(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult));
    std::copy(buf, buf + len, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
      // Without a needed conversion SDL_ConvertAudio is skipped and len_cvt holds no result, so
      // the loaded length counts. The halving below drops an odd last byte.
      const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
      out.resize(static_cast<std::size_t>(bytes) / 2);
      std::copy(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(out.size() * 2),
                reinterpret_cast<Uint8*>(out.data()));
    }
  }
  SDL_FreeWAV(buf);
  return out;
}

void TSoundMixer::PlayWave(std::shared_ptr<const TSamples> Wave, bool Loop) {
  std::lock_guard l(FLock);
  FWave = std::move(Wave);
  FWavePos = 0;
  FLoop = Loop;
}

void TSoundMixer::StopWave() {
  std::lock_guard l(FLock);
  FWave.reset();
}

bool TSoundMixer::WavePlaying() const {
  std::lock_guard l(FLock);
  return FWave != nullptr;
}

void TSoundMixer::SetTone(double Hz) {
  std::lock_guard l(FLock);
  // A new pitch starts at the high half of its wave; setting the same pitch again keeps the phase,
  // so a running tone goes on unbroken.
  if (Hz != FTone) FPhase = 0;
  FTone = Hz;
}

double TSoundMixer::Tone() const {
  std::lock_guard l(FLock);
  return FTone;
}

std::int64_t TSoundMixer::Rendered() const {
  std::lock_guard l(FLock);
  return FRendered;
}

void TSoundMixer::Render(std::int16_t* Out, int Count) {
  std::lock_guard l(FLock);
  constexpr int kToneLevel = 8000;
  for (int i = 0; i < Count; ++i) {
    int v = 0;
    if (FWave) {
      if (FWavePos < FWave->size()) v += (*FWave)[FWavePos++];
      // Tested right after the read, so the step that takes the last sample also rewinds or drops
      // the wave. An empty wave is dropped even with FLoop set.
      if (FWavePos >= FWave->size()) {
        if (FLoop && !FWave->empty())
          FWavePos = 0;
        else
          FWave.reset();
      }
    }
    if (FTone > 0) {
      v += FPhase < 0.5 ? kToneLevel : -kToneLevel;
      // At 441 Hz the phase grows by 0.01 a sample, giving about 50 samples high and 50 low.
      FPhase += FTone / kAudioRate;
      FPhase -= static_cast<int>(FPhase);
    }
    // A wave sample of 30000 plus the tone's 8000 makes 38000, which is stored as 32767 instead of
    // wrapping to a negative value.
    Out[i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
  }
  FRendered += Count;
}

TSoundMixer& SoundMixer() {
  static TSoundMixer mixer;
  return mixer;
}

namespace {

SDL_AudioDeviceID gDevice = 0;
std::mutex gDeviceLock;

void Callback(void*, Uint8* stream, int len) {
  SoundMixer().Render(reinterpret_cast<std::int16_t*>(stream), len / 2);
}

class TRealSound : public TSoundService {
 public:
  bool Play(const std::string& Name, unsigned Flags) override {
    if (Name.empty()) {
      SoundMixer().StopWave();
      return true;
    }
    auto wave = std::make_shared<const TSamples>(LoadWave(Name));
    if (wave->empty()) return false;
    if (!StartAudioOutput()) return false;
    // A loop is honoured only with SND_ASYNC, because the wait below would not see a looping wave
    // end.
    SoundMixer().PlayWave(wave, (Flags & SND_LOOP) != 0 && (Flags & SND_ASYNC) != 0);
    if ((Flags & SND_ASYNC) == 0)
      while (SoundMixer().WavePlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
  }
};

std::atomic<TSoundService*> gService{nullptr};

}  // namespace

bool StartAudioOutput() {
  std::lock_guard l(gDeviceLock);
  if (gDevice) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = Callback;
  // With no place given for the obtained format, SDL converts to whatever the hardware uses, so
  // the callback can count on the format asked for.
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!gDevice) return false;
  SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

void StopAudioOutput() {
  std::lock_guard l(gDeviceLock);
  if (!gDevice) return;
  SDL_CloseAudioDevice(gDevice);
  gDevice = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool PlaySoundFile(const std::string& Name, unsigned Flags) { return SoundService().Play(Name, Flags); }

TSoundService& SoundService() {
  static TRealSound real;
  TSoundService* s = gService.load();
  return s ? *s : real;
}

void SetSoundService(TSoundService* Service) { gService = Service; }

}  // namespace korvan
