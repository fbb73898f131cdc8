// The sound service: the mixer's samples (frequency by zero crossings, length by sample
// count), wave loading and conversion, and playback through SDL's disk audio driver, whose
// output file holds exactly what the device played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "os/audio.h"
#include "os/speaker.h"

namespace korvan {
namespace {

using namespace std::chrono_literals;

// Zero counts as non-negative, so silence adds no crossing. A wave changes sign twice in each
// period, so one second of f Hz gives about 2 * f; fewer than two samples give 0.
int ZeroCrossings(const std::vector<std::int16_t>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

// A mono PCM wave file of Bits bits per sample.
void WriteWave(const std::string& Path, int Rate, int Bits, const std::vector<int>& Samples) {
  std::string data;
  for (int v : Samples) {
    // Samples come in signed, but 8-bit wave data is unsigned around 128: 0 is stored as 128 and
    // 100 as 228.
    if (Bits == 8) {
      data += static_cast<char>(v + 128);
    } else {
      // The low byte goes first: -200 is 0xFF38 and becomes 38 FF.
      data += static_cast<char>(v & 0xFF);
      data += static_cast<char>((v >> 8) & 0xFF);
    }
  }
  // The header fields are little-endian; building them byte by byte keeps the file the same
  // whatever the machine's byte order.
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const int block = Bits / 8;
  // The first size counts all that follows it: 36 header bytes plus the data. Four 16-bit samples
  // make 8 data bytes, so it holds 44.
  std::string f = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) +
                  u16(1) + u32(Rate) + u32(Rate * block) + u16(block) + u16(Bits) + "data" +
                  u32(static_cast<std::uint32_t>(data.size())) + data;
  std::ofstream(Path, std::ios::binary) << f;
}

TEST(SoundMixer, ToneFrequencyShowsInZeroCrossings) {
  TSoundMixer m;
  struct Case {
    double Hz;
  } cases[] = {{440}, {1000}, {40}, {2093}};
  for (const auto& c : cases) {
    m.SetTone(c.Hz);
    // One second of sound, so the count compares directly with twice the frequency: 440 Hz gives
    // about 880. The tolerance of 2 covers a period cut off at either end.
    std::vector<std::int16_t> s(kAudioRate);
    m.Render(s.data(), kAudioRate);
    EXPECT_NEAR(ZeroCrossings(s), 2 * c.Hz, 2) << c.Hz;
  }
  m.SetTone(0);
  // Filled with ones first, so the test passes only if a silent mixer really writes zeros.
  std::vector<std::int16_t> s(100, 1);
  m.Render(s.data(), 100);
  EXPECT_EQ(s, std::vector<std::int16_t>(100, 0));
}

TEST(SoundMixer, AWaveIsPlayedOnceOrLoopedAndANewOneCutsItOff) {
  TSoundMixer m;
  auto w = std::make_shared<const TSamples>(TSamples{1, 2, 3});
  m.PlayWave(w, false);
  std::vector<std::int16_t> s(5);
  // Five samples asked of a three-sample wave: the rest is filled with silence, and the wave
  // counts as finished.
  m.Render(s.data(), 5);
  EXPECT_EQ(s, (std::vector<std::int16_t>{1, 2, 3, 0, 0}));
  EXPECT_FALSE(m.WavePlaying());
  m.PlayWave(w, true);
  m.Render(s.data(), 5);
  EXPECT_EQ(s, (std::vector<std::int16_t>{1, 2, 3, 1, 2}));
  // The loop is in the middle of its wave here; the new wave must start at its own first sample
  // without waiting for the old one's end.
  m.PlayWave(std::make_shared<const TSamples>(TSamples{9}), false);
  m.Render(s.data(), 2);
  EXPECT_EQ(s[0], 9);
  EXPECT_EQ(s[1], 0);
  // 5 + 5 + 2: silence after a wave's end counts as rendered too.
  EXPECT_EQ(m.Rendered(), 12);
}

TEST(SoundMixer, SixteenBitAndEightBitWavesLoad) {
  const std::string dir = ::testing::TempDir();
  WriteWave(dir + "/a16.wav", kAudioRate, 16, {100, -200, 300, -32768});
  EXPECT_EQ(LoadWave(dir + "/a16.wav"), (TSamples{100, -200, 300, -32768}));
  std::vector<int> eight(2205, 100);  // 100 ms at 22050 Hz
  WriteWave(dir + "/a8.wav", 22050, 8, eight);
  const TSamples loaded = LoadWave(dir + "/a8.wav");
  // Going from 22050 Hz to the mixer's rate doubles 2205 samples to about 4410; the margin is for
  // the resampler's edges.
  EXPECT_NEAR(static_cast<double>(loaded.size()), 4410, 50);
  // An 8-bit 100 widens to about 100 * 256 = 25600. The middle sample is taken because the ends
  // may be distorted by the conversion.
  EXPECT_GT(loaded[loaded.size() / 2], 20000);
  EXPECT_TRUE(LoadWave(dir + "/none.wav").empty());
  std::ofstream(dir + "/bad.wav") << "RIFF junk";
  EXPECT_TRUE(LoadWave(dir + "/bad.wav").empty());
}

// Plays through SDL's disk driver into a file of raw samples.
class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from sharing one output file.
    Out = ::testing::TempDir() + "/korvan_disk_audio_" + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Out.c_str(), 1);
    // The mixer is shared by the whole process, so sound left from an earlier test would otherwise
    // end up in this one's file.
    SoundMixer().StopWave();
    SoundMixer().SetTone(0);
  }
  void TearDown() override {
    StopAudioOutput();
    unlink(Out.c_str());
  }
  TSamples Played() {
    // Output must stop before the file is read; until then the device may still be writing
    // samples.
    StopAudioOutput();
    std::ifstream in(Out, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string b = s.str();
    TSamples out(b.size() / 2);
    std::memcpy(out.data(), b.data(), out.size() * 2);
    return out;
  }
  // Counts the samples that are not silent, which gives the length of the sound without the
  // silence the device writes around it.
  static long NonZero(const TSamples& s) {
    long n = 0;
    for (auto v : s) n += v != 0;
    return n;
  }
  std::string Out;
};

TEST_F(DiskAudio, SyncPlayReturnsWhenTheWaveHasPlayed) {
  const std::string wav = ::testing::TempDir() + "/tone.wav";
  std::vector<int> samples(4410);  // 100 ms of a 441 Hz square wave
  // 50 samples up and 50 down make a period of 100. No sample is 0, so NonZero must later find all
  // 4410.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? -1000 : 1000;
  WriteWave(wav, kAudioRate, 16, samples);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PlaySoundFile(wav, SND_SYNC));
  // Half of the wave's 100 ms is enough to tell waiting from returning at once, and leaves room
  // for buffering.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  const TSamples played = Played();
  EXPECT_EQ(NonZero(played), 4410);
  // The sign flips at every 50th sample, from 50 to 4400, which makes 88 crossings.
  EXPECT_NEAR(ZeroCrossings(TSamples(played.begin(), played.end())), 88, 3);
  EXPECT_FALSE(PlaySoundFile(wav + ".missing", SND_ASYNC));
}

TEST_F(DiskAudio, EmulatedSpeakerPortsSoundTheTimerFrequency) {
  TEmulatedSpeaker spk;
  // The two low bits of port 0x61 gate the timer channel and the speaker. Reading first keeps the
  // port's other bits.
  spk.Out(0x61, spk.In(0x61) | 3);
  // Selects timer channel 2, low byte then high byte, square wave. The two writes that follow must
  // keep that order: 0x97 and 0x0A make 0x0A97 = 2711, and 1193182 / 2711 is about 440.1.
  spk.Out(0x43, 0xB6);
  spk.Out(0x42, 0x97);  // divisor 2711: 440.1 Hz
  spk.Out(0x42, 0x0A);
  EXPECT_NEAR(spk.Frequency(), 440.1, 0.1);
  EXPECT_NEAR(SoundMixer().Tone(), 440.1, 0.1);
  std::this_thread::sleep_for(200ms);
  spk.Out(0x61, spk.In(0x61) & ~3);
  EXPECT_EQ(SoundMixer().Tone(), 0);
  const TSamples played = Played();
  // About 200 ms of tone (8820 samples), give or take the device's buffers and, on a loaded
  // machine, an audio thread that renders late.
  EXPECT_GT(NonZero(played), 2000);
  EXPECT_LT(NonZero(played), 13000);
}

}  // namespace
}  // namespace korvan
