// The sound player over a recording sound service on the manual clock: the calls of each
// state, the repetitions on the shared tick and the pause limits; one test plays a real wave
// through SDL's disk driver.
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "os/audio.h"
#include "system/playsnd.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

class TRecordingSound : public TSoundService {
 public:
  struct TCall {
    std::string Name;
    unsigned Flags;
    std::int64_t At;
    bool operator==(const TCall&) const = default;
  };
  bool Play(const std::string& Name, unsigned Flags) override {
    Calls.push_back({Name, Flags, ClockMs()});
    return true;
  }
  std::vector<TCall> Calls;
};

class PlaySoundTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterPlaysnd();
    SetSoundService(&Sound);
    Player = new TPlaySound(Host->Form());
    Player->SetName("Player");
    Player->WaveFile = "ding.wav";
  }
  void TearDown() override {
    SystemTest::TearDown();
    SetSoundService(nullptr);
  }
  TRecordingSound Sound;
  TPlaySound* Player = nullptr;
};

TEST_F(PlaySoundTest, RepDelayIsZeroOrClamped) {
  struct Case {
    double In, Stored;
  } cases[] = {{0.1, 0.3}, {500, 120}, {0, 0}, {2.5, 2.5}, {-3, 0.3}};
  for (const auto& c : cases) {
    Player->SetRepDelay(c.In);
    EXPECT_DOUBLE_EQ(Player->RepDelay(), c.Stored) << c.In;
  }
}

TEST_F(PlaySoundTest, StartStatesPlayAndFallBackToStopped) {
  Player->SetPlayState(psStartExit);
  EXPECT_EQ(Player->PlayState(), psStopped);
  Player->SetPlayState(psStartExit);
  Player->SetPlayState(psStartWait);
  EXPECT_EQ(Player->PlayState(), psStopped);
  ASSERT_EQ(Sound.Calls.size(), 3u);
  EXPECT_EQ(Sound.Calls[0].Flags, SND_ASYNC);
  EXPECT_EQ(Sound.Calls[1].Flags, SND_ASYNC);
  EXPECT_EQ(Sound.Calls[2].Flags, SND_SYNC);
  EXPECT_EQ(Sound.Calls[2].Name, "ding.wav");
}

TEST_F(PlaySoundTest, ContinuousPlayWithoutAPauseLoopsInTheService) {
  Player->SetRepDelay(0);
  Player->SetPlayState(psContinous);
  Ticks(100);
  ASSERT_EQ(Sound.Calls.size(), 1u);
  EXPECT_EQ(Sound.Calls[0].Flags, SND_ASYNC | SND_LOOP);
  Player->SetPlayState(psStopped);
  ASSERT_EQ(Sound.Calls.size(), 2u);
  EXPECT_EQ(Sound.Calls[1].Name, "");
}

TEST_F(PlaySoundTest, ContinuousPlayRepeatsEveryPauseUntilStopped) {
  Player->SetPlayState(psContinous);  // RepDelay 2 s = 36 ticks
  Ticks(36 * 3);
  ASSERT_EQ(Sound.Calls.size(), 4u);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(Sound.Calls[i].Flags, SND_ASYNC);
    EXPECT_EQ(Sound.Calls[i].At - Sound.Calls[i - 1].At, 36 * kTickMs) << i;
  }
  Player->SetPlayState(psStopped);
  Ticks(100);
  EXPECT_EQ(Sound.Calls.size(), 5u);
  EXPECT_EQ(Sound.Calls.back().Name, "");
}

TEST_F(PlaySoundTest, PausesAboveTheTimersWordReachItWhole) {
  Player->SetRepDelay(120);
  Player->SetPlayState(psContinous);
  AdvanceTime(125000);
  ASSERT_EQ(Sound.Calls.size(), 2u);
  // Two parts of 60000 ms, each converted to ticks as the shared timer does; a 16-bit pause
  // would have been 54464 ms.
  EXPECT_EQ(Sound.Calls[1].At - Sound.Calls[0].At, 2 * std::lround(60000 / 55.5) * kTickMs);
}

TEST_F(PlaySoundTest, LongFileNamesAreKeptWhole) {
  Player->WaveFile = "/a/" + std::string(200, 'x') + ".wav";
  Player->SetPlayState(psStartExit);
  EXPECT_EQ(Sound.Calls.at(0).Name, Player->WaveFile);
}

TEST_F(PlaySoundTest, RoundTripsThroughAFormFile) {
  Player->SetRepDelay(5);
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), Player, &target);
  ASSERT_TRUE(copy);
  ExpectSameLeafProperties(Player, copy, TPlaySound::StaticProps());
  EXPECT_EQ(copy->WaveFile, "ding.wav");
  EXPECT_TRUE(Sound.Calls.empty());
}

TEST_F(PlaySoundTest, AWaveFilePlaysThroughTheAudioDevice) {
  SetSoundService(nullptr);
  const std::string dir = ::testing::TempDir();
  const std::string out = dir + "/korvan_playsnd_" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  // 50 ms of 16-bit mono samples at 44100 Hz, all 1000.
  std::string data;
  for (int i = 0; i < 2205; ++i) data += std::string{char(0xE8), char(0x03)};
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  std::ofstream(dir + "/p.wav", std::ios::binary)
      << "RIFF" << u32(36 + data.size()) << "WAVEfmt " << u32(16) << std::string{1, 0, 1, 0} << u32(44100)
      << u32(88200) << std::string{2, 0, 16, 0} << "data" << u32(data.size()) << data;
  Player->WaveFile = dir + "/p.wav";
  Player->SetPlayState(psStartWait);
  StopAudioOutput();
  std::ifstream in(out, std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int ones = 0;
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) ones += raw[i] == char(0xE8) && raw[i + 1] == 3;
  EXPECT_EQ(ones, 2205);
  unlink(out.c_str());
}

}  // namespace
}  // namespace korvan::test
