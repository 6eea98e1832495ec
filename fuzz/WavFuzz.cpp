// Sounds from disk.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "engine/assets/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nolu::fuzz::QuietLog();
  auto clip = engine::AudioClip::FromWav(std::span(data, size), "fuzz");
  // Samples must form whole frames: with two channels, 6 samples pass and 5 trap. Testing channels
  // first avoids a division by zero.
  if (clip && (clip->channels <= 0 || clip->samples.size() % std::size_t(clip->channels) != 0)) __builtin_trap();
  nolu::fuzz::QuietLog();
  return 0;
}
