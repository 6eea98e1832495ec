// The generated sounds, decoded: each is 16-bit mono PCM at 44.1 kHz of a sensible length, audible,
// with headroom left, a one-shot starts and ends in silence (no click), and a loop runs on across
// its seam without a jump or a dip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = NOLU_ASSET_ROOT;
constexpr int kRate = 44100;

struct Wav {
  std::vector<double> s;  // samples in [-1, 1)
  double Seconds() const { return double(s.size()) / kRate; }
};

// Reads a canonical 44-byte-header PCM file; false (with a message) on anything else.
::testing::AssertionResult ReadWav(const fs::path& file, Wav& out) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (b.size() < 44) return ::testing::AssertionFailure() << file << " is missing or too short";
  auto u16 = [&](std::size_t o) { return unsigned(b[o]) | unsigned(b[o + 1]) << 8; };
  auto u32 = [&](std::size_t o) { return u16(o) | u16(o + 2) << 16; };
  if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0 ||
      std::memcmp(b.data() + 36, "data", 4) != 0)
    return ::testing::AssertionFailure() << file << " is not a plain WAVE file";
  if (u16(20) != 1 || u16(22) != 1 || u32(24) != unsigned(kRate) || u16(34) != 16)
    return ::testing::AssertionFailure() << file << " is not 16-bit mono PCM at 44.1 kHz";
  if (u32(40) != b.size() - 44 || u32(4) != b.size() - 8)
    return ::testing::AssertionFailure() << file << " has wrong chunk sizes";
  out.s.clear();
  for (std::size_t o = 44; o + 1 < b.size(); o += 2) out.s.push_back(std::int16_t(u16(o)) / 32768.0);
  return ::testing::AssertionSuccess();
}

double MeanAbs(const std::vector<double>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += std::abs(s[(from + i) % s.size()]);
  return sum / double(count);
}

// How far a sample strays from the straight line through the two before it (a click stands out).
double Kink(const std::vector<double>& s, std::size_t i) {
  const std::size_t n = s.size();
  return std::abs(s[i % n] - (2 * s[(i + n - 1) % n] - s[(i + n - 2) % n]));
}

struct Sound {
  const char* name;
  bool loop;
  double minSeconds, maxSeconds;
};

const Sound kSounds[] = {
    {"click", false, 0.05, 0.3},         {"bgm", true, 2.0, 12.0},
    {"soap_loop", true, 0.5, 4.0},       {"shower_loop", true, 0.5, 4.0},
    {"cream_loop", true, 0.5, 4.0},      {"towel_loop", true, 0.5, 4.0},
    {"makeup_loop", true, 0.5, 4.0},     {"pimple_pop", false, 0.05, 0.5},
    {"cucumber_place", false, 0.1, 0.6}, {"choose", false, 0.1, 0.8},
    {"item_on", false, 0.1, 0.6},        {"item_off", false, 0.1, 0.6},
    {"board_slide", false, 0.2, 0.8},    {"unlock", false, 0.4, 1.5},
    {"shutter", false, 0.1, 0.5},        {"sparkle", false, 0.3, 1.5},
    {"notice", false, 0.2, 1.2},         {"no", false, 0.1, 0.6},
    {"fanfare", false, 0.8, 2.5},
};

}  // namespace

TEST(SoundAssets, EachSoundIsShortAudibleAndUnclipped) {
  for (const Sound& snd : kSounds) {
    SCOPED_TRACE(snd.name);
    Wav w;
    ASSERT_TRUE(ReadWav(kRoot / "SOUND" / (std::string(snd.name) + ".wav"), w));
    EXPECT_GE(w.Seconds(), snd.minSeconds);
    EXPECT_LE(w.Seconds(), snd.maxSeconds);
    double peak = 0;
    std::size_t full = 0;
    for (double v : w.s) {
      peak = std::max(peak, std::abs(v));
      full += std::abs(v) >= 32000.0 / 32768.0;
    }
    EXPECT_GT(peak, 0.1) << "too quiet to hear";
    EXPECT_LT(peak, 0.95) << "no headroom left";
    EXPECT_EQ(full, 0u) << "samples at full scale";
    EXPECT_GT(MeanAbs(w.s, 0, w.s.size()), 0.01) << "mostly silent";
    if (!snd.loop) {
      EXPECT_LT(std::abs(w.s.front()), 0.01) << "starts with a click";
      EXPECT_LT(std::abs(w.s.back()), 0.01) << "ends with a click";
    }
  }
}

TEST(SoundAssets, LoopsRunOnAcrossTheirSeam) {
  for (const Sound& snd : kSounds) {
    if (!snd.loop) continue;
    SCOPED_TRACE(snd.name);
    Wav w;
    ASSERT_TRUE(ReadWav(kRoot / "SOUND" / (std::string(snd.name) + ".wav"), w));
    const std::size_t n = w.s.size();
    ASSERT_GT(n, std::size_t(kRate / 10));
    double inner = 0;
    for (std::size_t i = 2; i < n; ++i) inner = std::max(inner, Kink(w.s, i));
    const double seam = std::max(Kink(w.s, n), Kink(w.s, n + 1));
    EXPECT_LE(seam, inner) << "the wrap jumps more than anything inside the loop";
    // A loop faded out and in at its ends would dip at every repeat.
    const std::size_t edge = kRate / 500;
    const double level = MeanAbs(w.s, 0, n);
    EXPECT_GT(MeanAbs(w.s, n - edge, edge), level * 0.25) << "fades out before the seam";
    EXPECT_GT(MeanAbs(w.s, 0, edge), level * 0.25) << "fades in after the seam";
  }
}
