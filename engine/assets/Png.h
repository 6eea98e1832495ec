#pragma once
// The engine's PNG codec (libpng). Pictures in memory are 8-bit RGBA (or RGB), row 0 = the bottom
// row; PNG files store the top row first, so rows are flipped on the way in and out.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/Result.h"

namespace engine {

inline constexpr int kPngMaxSide = 8192;  // larger pictures are refused before anything is allocated

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, row 0 = bottom
};

enum class PngChannels { RGBA = 4, RGB = 3 };

struct PngEncodeOptions {
  // zlib level 1 without row filters: several times faster for files about 1.5x larger. Off gives
  // libpng's default compression and filtering.
  bool fast = true;
  // zlib level of the fast settings (1 to 9): higher packs large empty areas far better for a few ms.
  int fastLevel = 1;
  // With the fast settings, pictures without alpha (renders, photos) have their rows Paeth-filtered
  // and run-length packed: about libpng's default size at the speed of the unfiltered level 3. Pictures
  // with alpha are left unfiltered, as their transparent areas pack better with long matches.
  bool rowFilters = true;
};

// The size a picture must have to be read at all; 0 accepts any size up to kPngMaxSide.
struct PngExpect {
  int width = 0;
  int height = 0;
};

// The picture's size as its header states it, without unpacking anything; nullopt when the bytes
// do not start like a PNG.
std::optional<PngExpect> PngHeaderSize(std::span<const std::uint8_t> bytes);

// Any PNG (palette, grey, 16-bit, interlaced, with or without alpha) as 8-bit RGBA. A corrupt,
// truncated or oversized file, or one of another size than expected, is refused with an error
// logged under "PNG: ", before the pixel buffer is allocated.
Result<PngImage> DecodePng(std::span<const std::uint8_t> bytes, PngExpect expect = {});
// The checks DecodePng makes before it unpacks anything (logged the same way); the picture's size
// when the file passes them.
Result<PngExpect> CheckPng(std::span<const std::uint8_t> bytes, PngExpect expect = {});
Result<PngImage> DecodePngFile(const std::filesystem::path& path, PngExpect expect = {});

// Encodes width * height pixels of 4 (RGBA) or 3 (RGB) bytes, row 0 = bottom, as an 8-bit PNG of
// that colour type. Empty on failure (logged).
std::vector<std::uint8_t> EncodePng(int width, int height, PngChannels channels, std::span<const std::uint8_t> pixels,
                                    const PngEncodeOptions& options = {});

// The same encoding a batch of rows at a time, so that a large picture's deflate can be spread
// over frames: the file is EncodePng's byte for byte, however the rows are batched (zlib's output
// does not depend on how its input is fed). The pixels must stay valid and unchanged until done.
// Any thread may run one, one call at a time; nothing is logged.
class PngRowEncoder {
 public:
  PngRowEncoder(int width, int height, PngChannels channels, std::span<const std::uint8_t> pixels,
                const PngEncodeOptions& options = {});
  ~PngRowEncoder();
  PngRowEncoder(const PngRowEncoder&) = delete;
  PngRowEncoder& operator=(const PngRowEncoder&) = delete;

  // Encodes up to `rows` more rows, the file's end with the last; true once done (or failed).
  bool Encode(int rows);
  bool done() const;
  int rowsLeft() const;
  // Why the encoding failed; empty while it runs or when it succeeded.
  const std::string& error() const;
  // The whole file once done; empty before, after a failure, and after the first call.
  std::vector<std::uint8_t> Take();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
