// Pictures from disk: any bytes are refused or decoded, within the size the file can justify.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "engine/assets/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nolu::fuzz::QuietLog();
  auto image = engine::DecodePng(std::span(data, size));
  if (image && image->rgba.size() != std::size_t(image->width) * std::size_t(image->height) * 4) __builtin_trap();
  nolu::fuzz::QuietLog();
  return 0;
}
