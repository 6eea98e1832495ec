#pragma once
// The paint engine's enumerations and the byte-buffer views its kernels work on.
// Every picture is RGBA, 4 bytes a pixel, pixel (x, y) at byte (x + y * width) * 4, row 0 at v = 0.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/math/Color.h"

namespace Pinxel {

// What a touch of the canvas does.
enum class DrawMode : std::int32_t { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3 };
// Where a brush takes its colour from.
enum class BrushProperties : std::int32_t { Clear = 0, Default = 1, Simple = 2, Pattern = 3 };
// Shape of the vector brush.
enum class VectorBrush : std::int32_t { Circle = 0 };

// Bytes needed for a width x height RGBA picture; 0 for negative sizes.
constexpr std::size_t PictureBytes(int width, int height) {
  return (width <= 0 || height <= 0) ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// A rectangle of canvas pixels, [x0, x1) x [y0, y1); empty when either side is not positive.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  // The smallest box holding both.
  void Add(const PixelBox& o) {
    if (o.empty()) return;
    if (empty()) {
      *this = o;
      return;
    }
    x0 = x0 < o.x0 ? x0 : o.x0;
    y0 = y0 < o.y0 ? y0 : o.y0;
    x1 = x1 > o.x1 ? x1 : o.x1;
    y1 = y1 > o.y1 ? y1 : o.y1;
  }
  // Cut to [0, width) x [0, height).
  PixelBox ClippedTo(int width, int height) const {
    PixelBox b{x0 < 0 ? 0 : x0, y0 < 0 ? 0 : y0, x1 > width ? width : x1, y1 > height ? height : y1};
    return b.empty() ? PixelBox{} : b;
  }
};

// A writable canvas: the pixel buffer and the size it is addressed with (texWidth x texHeight).
struct CanvasView {
  std::span<std::uint8_t> pixels;
  int width = 0;
  int height = 0;

  // The buffer holds at least width x height pixels, so every in-canvas address is valid.
  bool valid() const { return width >= 0 && height >= 0 && pixels.size() >= PictureBytes(width, height); }
  bool contains(long long x, long long y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

// A read-only picture held row by row (bitmap brushes, mask layers).
struct PictureView {
  std::span<const std::uint8_t> bytes;
  int width = 0;
  int height = 0;

  bool valid() const { return width > 0 && height > 0 && bytes.size() >= PictureBytes(width, height); }
};

// A pattern picture held column by column: pixel (px, py) at byte (px * height + py) * 4.
// Canvas pixel (x, y) shows pattern pixel (x mod width, y mod height).
struct PatternView {
  std::span<const std::uint8_t> bytes;
  int width = 0;
  int height = 0;
  // Optionally the same picture row by row, pixel (px, py) at byte (px + py * width) * 4. Stamps read
  // whole runs from it instead of one pixel per column.
  std::span<const std::uint8_t> rows;

  bool valid() const { return width > 0 && height > 0 && bytes.size() >= PictureBytes(width, height); }
  bool hasRows() const { return valid() && rows.size() >= PictureBytes(width, height); }
  const std::uint8_t* texel(int px, int py) const {
    return bytes.data() + (static_cast<std::size_t>(px) * static_cast<std::size_t>(height) + static_cast<std::size_t>(py)) * 4;
  }
};

// The lock mask as the brushes see it: only the first byte of each pixel's group counts (1 = paintable).
// With `enabled` set, a mask smaller than the canvas locks every pixel.
struct LockView {
  bool enabled = false;
  std::span<const std::uint8_t> bytes;
};

}  // namespace Pinxel
