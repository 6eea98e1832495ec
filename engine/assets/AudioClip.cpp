/*
 * Decodes a WAV file held in memory into interleaved float samples. FromWav walks the RIFF chunks
 * up to the sample data, checks the format values gathered on the way and converts the samples one
 * by one. A failed check ends in Refuse, which logs the reason and returns null.
 */
#include "engine/assets/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian; building them from bytes works on any host byte order and
// alignment.
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::shared_ptr<AudioClip> Refuse(const std::string& name, const std::string& why) {
  Log::Error("AudioClip: cannot read '" + name + "': " + why);
  return nullptr;
}

// Expects bits / 8 readable bytes at p and a format and width that FromWav has accepted. Results
// lie in -1 to 1: in 8-bit data 0 gives -1 and 128 gives 0.
float Sample(const std::uint8_t* p, std::uint16_t format, int bits) {
  if (format == kFormatFloat) {
    float f;
    std::memcpy(&f, p, 4);
    // Must precede the clamp, which would pass a NaN through because comparisons with it are
    // false.
    if (std::isnan(f)) return 0.0f;
    return std::clamp(f, -1.0f, 1.0f);
  }
  switch (bits) {
    case 8: return (float(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
    case 16: return float(std::int16_t(U16(p))) / 32768.0f;
    case 24: {
      // The bytes go into the top of a 32-bit word so that the shift back copies the sign: 00 00
      // 80 becomes -8388608, which scales to -1.
      std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) >> 8;
      return float(v) / 8388608.0f;
    }
    default: return float(double(std::int32_t(U32(p))) / 2147483648.0);
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Refuse(name, "not a RIFF/WAVE file");

  bool haveFormat = false;
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;

  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + pos;
    const std::size_t size = U32(chunk + 4);
    const std::size_t body = pos + 8;
    // Comparing with the bytes left, instead of adding size to body, cannot overflow; the loop
    // condition keeps the subtraction from wrapping.
    if (size > bytes.size() - body) {
      if (std::memcmp(chunk, "data", 4) == 0) return Refuse(name, "the sample data is truncated");
      return Refuse(name, "a chunk runs past the end of the file");
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return Refuse(name, "the format chunk is too short");
      const std::uint8_t* f = bytes.data() + body;
      format = U16(f);
      channels = U16(f + 2);
      rate = U32(f + 4);
      blockAlign = U16(f + 12);
      bits = U16(f + 14);
      if (format == kFormatExtensible) {
        if (size < 40) return Refuse(name, "the extensible format chunk is too short");
        format = U16(f + 24);  // first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = bytes.data() + body;
      dataSize = size;
      // Later chunks are not read, so a format chunk placed after the data counts as absent.
      break;
    }
    // A chunk of 5 bytes advances by 14: 8 of header, 5 of content and 1 of padding.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }

  if (!haveFormat) return Refuse(name, "no format chunk");
  if (!data) return Refuse(name, "no sample data");
  if (channels < 1 || channels > 2) return Refuse(name, std::to_string(channels) + " channels (mono or stereo only)");
  if (rate < 1000 || rate > 384000) return Refuse(name, "sample rate " + std::to_string(rate));
  const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool ieee = format == kFormatFloat && bits == 32;
  if (!pcm && !ieee)
    return Refuse(name, "unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
  // The accepted widths are whole bytes, so this is exact and never zero: 16-bit stereo gives 4.
  const std::size_t frameBytes = std::size_t(channels) * (bits / 8);
  if (blockAlign != frameBytes) return Refuse(name, "inconsistent block size");

  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->frequency = int(rate);
  clip->channels = channels;
  const std::size_t frames = dataSize / frameBytes;  // a partial last frame is dropped
  // For 16-bit stereo, 10 data bytes make 2 frames and so 4 samples.
  clip->samples.resize(frames * channels);
  const std::size_t step = bits / 8;
  for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = Sample(data + i * step, format, bits);
  return clip;
}

}  // namespace engine
