// The speaker beep over fake speaker ports on the manual clock: the port sequence of a tone,
// the range check and the durations, the three signals and the action properties; then the
// emulated ports, whose tone the sound mixer plays.
#include <gtest/gtest.h>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "classlib/controls/forms.h"
#include "displays/korvmedia_beep.h"
#include "os/audio.h"
#include "os/speaker.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using TAccess = TFakeSpeakerPorts::TAccess;

// Drives TKvBeep against a recorder of speaker port accesses and compares the logged reads and
// writes with what each call must produce. SetUp installs the recorder and TearDown withdraws it,
// so in between every Beep call ends up in Ports, and a test reads the raw Log, the tones decoded
// from it or the last Port61 value. Durations are taken from the manual clock before and after the
// call. The last test removes the recorder and checks the mixer's tone and samples instead.
class BeepTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The form-file test names TKvBeep in its text, so the class is registered before a test body
    // runs.
    RegisterKorvMediaBeep();
    SetSpeakerPorts(&Ports);
  }
  void TearDown() override {
    // Ports is a member of the fixture, so the global pointer to it is withdrawn before the
    // fixture is destroyed.
    SetSpeakerPorts(nullptr);
    AppFixture::TearDown();
  }
  // The tones of the log, from the divisor writes.
  struct TTone {
    int Hz;
  };
  // Pairs up the writes to port 0x42: the first byte is the low half of the divisor, the second
  // the high half, and lo is -1 while a low byte is awaited. Bytes 0x97 and 0x0A make 0x0A97 =
  // 2711, which gives back 440 Hz. Reads and writes to other ports are skipped.
  std::vector<TTone> Tones() const {
    std::vector<TTone> out;
    int lo = -1;
    for (std::size_t i = 0; i < Ports.Log.size(); ++i) {
      const auto& a = Ports.Log[i];
      if (!a.Write) continue;
      if (a.Port == 0x42 && lo < 0) {
        lo = a.Value;
      } else if (a.Port == 0x42) {
        out.push_back({static_cast<int>(kPitClock / ((a.Value << 8) | lo))});
        lo = -1;
      }
    }
    return out;
  }
  TFakeSpeakerPorts Ports;
  TKvBeep Beep{nullptr};
};

TEST_F(BeepTest, ATonePassesThePortSequence) {
  const std::int64_t start = ClockMs();
  Beep.Beep(440, 200);
  EXPECT_GE(ClockMs() - start, 200);
  EXPECT_LE(ClockMs() - start, 202);
  // Bits 0 and 1 of port 0x61 switch the tone: 0x30 becomes 0x33 before the divisor is loaded, and
  // 0x30 is restored after the wait, leaving the other bits as they were read.
  const std::vector<TAccess> expected = {
      {false, 0x61, 0x30}, {true, 0x61, 0x33}, {true, 0x43, 0xB6}, {true, 0x42, 0x97},
      {true, 0x42, 0x0A},  {false, 0x61, 0x33}, {true, 0x61, 0x30}};
  EXPECT_EQ(Ports.Log, expected);
}

TEST_F(BeepTest, ASoundingToneOnlyGetsTheNewDivisor) {
  Beep.Beep(1000, -1);
  Ports.Log.clear();
  Beep.Beep(2000, -1);
  const std::vector<TAccess> expected = {{false, 0x61, 0x33}, {true, 0x42, 0x54}, {true, 0x42, 0x02}};
  EXPECT_EQ(Ports.Log, expected);  // and no off write: -1 leaves the tone on
  Beep.BeepShutUp();
  EXPECT_EQ(Ports.Port61, 0x30);
}

// The cases put the limits at 20 and 5000 Hz, both included; outside them no port is touched and
// no time passes. A duration of 0 or -5 still sounds but ends within 1 ms, since only -1 holds the
// tone.
TEST_F(BeepTest, FrequenciesOutsideTheRangeAndShortDurations) {
  struct Case {
    int Hz, Ms;
    bool Sounds;
    long Waited;
  } cases[] = {{10, 200, false, 0}, {6000, 200, false, 0}, {19, 50, false, 0}, {20, 50, true, 50},
               {5000, 50, true, 50}, {1000, -5, true, 1}, {1000, 0, true, 1}};
  for (const auto& c : cases) {
    Ports.Log.clear();
    const std::int64_t start = ClockMs();
    Beep.Beep(static_cast<std::uint16_t>(c.Hz), c.Ms);
    EXPECT_EQ(!Ports.Log.empty(), c.Sounds) << c.Hz;
    EXPECT_LE(ClockMs() - start, c.Waited) << c.Hz << " " << c.Ms;
    if (c.Sounds) EXPECT_EQ(Ports.Port61 & 3, 0) << c.Hz;
  }
}

TEST_F(BeepTest, SignalsPlayTheirTonesAndReadFalseAfterwards) {
  struct Case {
    void (TKvBeep::*Write)(bool);
    std::vector<int> Hz;
    int Ms;
  } cases[] = {{&TKvBeep::doBeepLH, {1047, 1109, 1175}, 100},
               {&TKvBeep::doBeepHL, {2093, 1976, 1857}, 100},
               {&TKvBeep::doBeepErr, {40}, 500}};
  for (const auto& c : cases) {
    Ports.Log.clear();
    const std::int64_t start = ClockMs();
    (Beep.*c.Write)(true);
    const auto tones = Tones();
    ASSERT_EQ(tones.size(), c.Hz.size()) << c.Hz[0];
    // Hz here is the one the divisor gives back.
    for (std::size_t i = 0; i < tones.size(); ++i)
      EXPECT_EQ(tones[i].Hz, static_cast<int>(kPitClock / (kPitClock / c.Hz[i])));
    EXPECT_NEAR(static_cast<double>(ClockMs() - start), c.Ms * static_cast<double>(c.Hz.size()), 3);
    EXPECT_FALSE(Beep.Busy());
  }
  Ports.Log.clear();
  // Writing false to a signal is no request to play, so the log stays empty.
  Beep.doBeepLH(false);
  EXPECT_TRUE(Ports.Log.empty());
}

TEST_F(BeepTest, TheBusyFlagHoldsWhileASignalPlays) {
  bool seen = false;
  // A message handled during the wait sees the flag.
  HWND w = AllocateHWnd([&](TMessage&) { seen = Beep.Busy(); });
  // Posted before the signal starts, the message stays queued until the wait inside doBeepErr
  // handles messages.
  PostMessage(w, 0x400);
  Beep.doBeepErr(true);
  DeallocateHWnd(w);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(Beep.Busy());
}

TEST_F(BeepTest, WritingBeepingStopsTheTone) {
  for (bool v : {false, true}) {
    Beep.Beep(800, -1);
    EXPECT_EQ(Ports.Port61 & 3, 3);
    Beep.BeepStop(v);
    EXPECT_EQ(Ports.Port61 & 3, 0);
  }
}

TEST_F(BeepTest, ReadingAFormPerformsTheActionsAndStoresNothing) {
  TForm form(nullptr);
  form.SetName("F");
  auto* b = new TKvBeep(&form);
  b->SetName("B");
  const std::string text = WriteComponentToText(&form);
  for (const char* action : {"BeepLH", "BeepHL", "BeepErr", "Beeping"})
    EXPECT_EQ(text.find(action), std::string::npos) << text;  // no action is stored
  TForm target(nullptr);
  // Cleared so that the one 40 Hz tone found below can only come from reading BeepErr = True.
  Ports.Log.clear();
  ReadRootFromText("object F: TForm\n  object B: TKvBeep\n    BeepErr = True\n  end\nend\n", &target, "beep");
  const auto tones = Tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].Hz, 40);
}

TEST_F(BeepTest, EmulatedPortsSetTheMixersTone) {
  SetSpeakerPorts(nullptr);
  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Beep.Beep(440, -1);
  EXPECT_NEAR(SoundMixer().Tone(), 440.1, 0.1);
  std::vector<std::int16_t> s(kAudioRate);
  SoundMixer().Render(s.data(), kAudioRate);
  int crossings = 0;
  // A tone changes sign twice a period, so one second at 440.1 Hz gives about 880 changes; a
  // sample of 0 counts as positive.
  for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  EXPECT_NEAR(crossings, 880, 3);
  Beep.BeepShutUp();
  EXPECT_EQ(SoundMixer().Tone(), 0);
  StopAudioOutput();
}

}  // namespace
}  // namespace korvan
