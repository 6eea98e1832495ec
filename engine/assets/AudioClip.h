#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM (interleaved float samples).
class AudioClip {
 public:
  std::string name;
  int frequency = 44100;
  int channels = 1;
  std::vector<float> samples;
  float length() const { return frequency > 0 && channels > 0 ? float(samples.size()) / float(frequency * channels) : 0.0f; }

  // Decodes a PCM WAV file (8/16/32-bit int or 32-bit float); null on a malformed file (logged).
  static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);
};

}  // namespace engine
