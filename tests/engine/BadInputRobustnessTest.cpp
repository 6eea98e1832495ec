// Damaged files of every kind the engine reads come back as refusals, never as crashes (run under
// the sanitizers to catch out-of-bounds reads).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Png.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Flips, truncates or splices random bytes of a valid file.
Bytes Mutate(const Bytes& good, std::mt19937& rng) {
  // Picks one of three kinds of damage. The input must not be empty, because its size is used as a
  // divisor. Overwriting may put back the same bytes, so a result can equal the original.
  Bytes b = good;
  switch (rng() % 3) {
    case 0:
      for (int i = 0, n = 1 + int(rng() % 8); i < n; ++i) b[rng() % b.size()] = std::uint8_t(rng());
      break;
    case 1:
      // The remainder is below the size, so at least one byte is lost and the result may be empty.
      b.resize(rng() % b.size());
      break;
    default: {
      std::size_t at = rng() % b.size();
      b.insert(b.begin() + long(at), 1 + rng() % 16, std::uint8_t(rng()));
    }
  }
  return b;
}

// The destructor turns logging back on even when a failed ASSERT leaves the test early.
struct Quiet {
  Quiet() { engine::Log::SetStderrEnabled(false); }
  ~Quiet() { engine::Log::SetStderrEnabled(true); }
};

TEST(BadInputRobustness, MutatedPngsDecodeOrAreRefused) {
  Quiet quiet;
  Bytes pixels(16 * 12 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 7);
  const Bytes good = engine::EncodePng(16, 12, engine::PngChannels::RGBA, pixels, {.fast = false});
  ASSERT_FALSE(good.empty());
  // A fixed seed gives the same random sequence on every run, so a failure can be repeated.
  std::mt19937 rng(20261223);
  int refused = 0;
  for (int i = 0; i < 400; ++i) {
    auto decoded = engine::DecodePng(Mutate(good, rng));
    if (!decoded) {
      ++refused;
      continue;
    }
    // Whatever decodes has the size it claims.
    EXPECT_EQ(decoded->rgba.size(), std::size_t(decoded->width) * std::size_t(decoded->height) * 4);
  }
  // Guards against a decoder that accepts nearly anything: over a quarter of the 400 files must be
  // refused.
  EXPECT_GT(refused, 100);
}

TEST(BadInputRobustness, MutatedWavsDecodeOrAreRefused) {
  Quiet quiet;
  // 16-bit mono PCM, 64 samples.
  Bytes wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
               0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 128, 0, 0, 0};
  for (int i = 0; i < 128; ++i) wav.push_back(std::uint8_t(i * 3));
  const std::uint32_t riff = std::uint32_t(wav.size() - 8);
  // Writes the RIFF size in little-endian order: 44 header bytes plus 128 of data make 172, less 8
  // gives 164.
  for (int k = 0; k < 4; ++k) wav[4 + std::size_t(k)] = std::uint8_t(riff >> (8 * k));
  ASSERT_NE(engine::AudioClip::FromWav(wav, "good"), nullptr);
  std::mt19937 rng(7);
  for (int i = 0; i < 400; ++i) {
    auto clip = engine::AudioClip::FromWav(Mutate(wav, rng), "mutated");
    if (clip) {
      // A damaged length field must not yield more samples than the undamaged file has bytes, 172.
      EXPECT_LE(clip->samples.size(), wav.size());
    }
  }
}

struct Item {
  int _idx = 0;
  bool _isEnable = false;
  std::string name;
  NOLU_JSON_FIELDS(_idx, _isEnable, name)
};

struct Record {
  int _sceneIdx = 0;
  std::vector<Item> _cloth;
  NOLU_JSON_FIELDS(_sceneIdx, _cloth)
};

TEST(BadInputRobustness, MutatedJsonRecordsParseOrComeBackAsErrors) {
  Record r;
  r._sceneIdx = 2;
  r._cloth = {{1, true, "hat"}, {4, false, "shoes"}};
  const std::string good = engine::ToJson(r);
  // The undamaged text must parse first, or the errors counted below would prove nothing.
  ASSERT_TRUE(engine::FromJson<Record>(good));
  const Bytes bytes(good.begin(), good.end());
  std::mt19937 rng(99);
  int errors = 0;
  for (int i = 0; i < 400; ++i) {
    Bytes m = Mutate(bytes, rng);
    auto parsed = engine::FromJson<Record>(std::string(m.begin(), m.end()));
    if (!parsed) ++errors;
  }
  // Success is allowed too, since a changed letter inside a name can still be valid JSON.
  EXPECT_GT(errors, 100);
}

}  // namespace
