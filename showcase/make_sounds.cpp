// Makes the showcase's two sounds, a crow at the start and a bark at the end, as 16-bit mono
// wave files: made here from tones, so the program ships no recording of anyone's.
// Usage: make_sounds <folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct TGlide {
  double Seconds, FromHz, ToHz, Noise;
};

std::vector<std::int16_t> Render(const std::vector<TGlide>& Glides) {
  std::vector<std::int16_t> out;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(-1, 1);
  double phase = 0;
  for (const TGlide& g : Glides) {
    const int n = static_cast<int>(g.Seconds * kRate);
    for (int i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / n;
      const double hz = g.FromHz + (g.ToHz - g.FromHz) * t;
      phase += 2 * M_PI * hz / kRate;
      // Soft edges, so no segment clicks; a pause is a glide of 0 Hz.
      const double envelope = hz > 0 ? std::sin(M_PI * t) : 0;
      const double tone = 0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
      const double v = envelope * ((1 - g.Noise) * tone + g.Noise * noise(random));
      out.push_back(static_cast<std::int16_t>(std::lround(v * 20000)));
    }
  }
  return out;
}

bool WriteWave(const std::string& Path, const std::vector<std::int16_t>& Samples) {
  std::FILE* f = std::fopen(Path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [f](std::uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 0xFF, f); };
  auto u16 = [f](std::uint16_t v) { std::fputc(v & 0xFF, f); std::fputc(v >> 8, f); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(Samples.size() * 2);
  std::fputs("RIFF", f);
  u32(36 + bytes);
  std::fputs("WAVEfmt ", f);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  std::fputs("data", f);
  u32(bytes);
  for (std::int16_t s : Samples) u16(static_cast<std::uint16_t>(s));
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  const auto crow = Render({{0.12, 700, 900, 0.1}, {0.05, 0, 0, 0}, {0.12, 800, 1000, 0.1}, {0.05, 0, 0, 0},
                            {0.15, 900, 1200, 0.1}, {0.05, 0, 0, 0}, {0.5, 1200, 700, 0.15}});
  const auto bark = Render({{0.14, 520, 260, 0.35}, {0.12, 0, 0, 0}, {0.16, 560, 240, 0.35}});
  if (!WriteWave(dir + "/rooster.Wav", crow) || !WriteWave(dir + "/dog1.Wav", bark)) {
    std::perror("make_sounds");
    return 1;
  }
  return 0;
}
