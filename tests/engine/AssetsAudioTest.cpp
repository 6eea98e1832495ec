/*
 * Builds WAV files byte by byte in memory and checks what AudioClip::FromWav makes of them. The
 * Put helpers write fields low byte first, Wav assembles a complete file from them, and the two
 * tests feed it valid encodings and malformed variants. Valid files must give the expected float
 * samples; malformed ones must give a null clip and an error line in the log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  for (int s = 0; s < 32; s += 8) b.push_back(std::uint8_t(v >> s));
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

// A WAV file with an optional extra chunk before the data, as some writers add.
Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const Bytes& data,
          bool extraChunk = false) {
  Bytes b;
  PutTag(b, "RIFF");
  // Placeholder for the RIFF size, which is filled in once the whole file has been assembled.
  Put32(b, 0);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, format);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * bits / 8);
  Put16(b, std::uint16_t(channels * bits / 8));
  Put16(b, bits);
  if (extraChunk) {
    PutTag(b, "LIST");
    Put32(b, 3);
    // Chunks start on even offsets, so three bytes of content are followed by a pad byte that the
    // size of 3 leaves out. A reader that ignores this would miss the data tag by one byte.
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
  }
  PutTag(b, "data");
  Put32(b, std::uint32_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  std::uint32_t riff = std::uint32_t(b.size() - 8);
  std::memcpy(b.data() + 4, &riff, 4);
  return b;
}

Bytes FloatBytes(std::initializer_list<float> values) {
  Bytes b;
  for (float f : values) {
    std::uint8_t raw[4];
    std::memcpy(raw, &f, 4);
    b.insert(b.end(), raw, raw + 4);
  }
  return b;
}

}  // namespace

TEST(AudioClipWav, DecodesEachSampleEncodingToFloats) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    std::vector<float> samples;
  };
  Bytes pcm16;
  for (std::int16_t v : {std::int16_t(0), std::int16_t(16384), std::int16_t(-32768), std::int16_t(32767)})
    Put16(pcm16, std::uint16_t(v));
  Bytes pcm32;
  // Divided by 2 to the 31st, 0x40000000 is 0.5, and 0xC0000000 read as signed is -0.5.
  Put32(pcm32, 0x40000000u);
  Put32(pcm32, 0xC0000000u);
  // 8-bit samples are unsigned around 128, so 0 gives -1 and 192 gives (192 - 128) / 128 = 0.5.
  // The 16-bit row also carries the extra chunk, which the reader must skip.
  const Case cases[] = {
      {"8-bit mono", Wav(1, 1, 8000, 8, {128, 0, 192}), 1, {0.0f, -1.0f, 0.5f}},
      {"16-bit stereo", Wav(1, 2, 44100, 16, pcm16, true), 2, {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
      {"32-bit int", Wav(1, 1, 22050, 32, pcm32), 1, {0.5f, -0.5f}},
      {"32-bit float", Wav(3, 1, 48000, 32, FloatBytes({0.25f, -0.75f})), 1, {0.25f, -0.75f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = engine::AudioClip::FromWav(c.file, "beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "beep");
    EXPECT_EQ(clip->channels, c.channels);
    ASSERT_EQ(clip->samples.size(), c.samples.size());
    for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_FLOAT_EQ(clip->samples[i], c.samples[i]) << i;
  }
  // 4000 bytes at 2 channels of 2 bytes are 1000 frames, one second at a rate of 1000. Length must
  // count frames, not single samples.
  auto clip = engine::AudioClip::FromWav(Wav(1, 2, 1000, 16, Bytes(4000)), "second");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

TEST(AudioClipWav, MalformedFilesGiveNullAndALogLine) {
  Bytes good = Wav(1, 1, 8000, 16, Bytes(20));
  // The data chunk still claims 20 bytes while only 15 remain.
  Bytes truncated(good.begin(), good.end() - 5);
  // 36 bytes are the 12 of the RIFF header plus an 8-byte chunk header and 16 bytes of format.
  Bytes noData(good.begin(), good.begin() + 36);  // RIFF header and format chunk only
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not riff", Bytes(good.size(), 'x')},
      {"truncated data", truncated},
      {"no data chunk", noData},
      {"five channels", Wav(1, 5, 8000, 16, Bytes(20))},
      {"12-bit", Wav(1, 1, 8000, 12, Bytes(20))},
      {"64-bit float", Wav(3, 1, 8000, 64, Bytes(16))},
      {"compressed", Wav(2, 1, 8000, 4, Bytes(20))},
      {"zero rate", Wav(1, 1, 0, 16, Bytes(20))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a message logged for an earlier file cannot satisfy this
    // one.
    engine::LogCapture log;
    EXPECT_FALSE(engine::AudioClip::FromWav(c.file, "bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioClip: cannot read 'bad'"));
  }
}
