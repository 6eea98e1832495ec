#pragma once
// The walk that joins two stroke samples: a Bresenham line that stamps every (brushSize / 2 + 1)-th point.
#include <cstdint>

#include "engine/math/Vector.h"
#include "paint/ColorBytes.h"

namespace Pinxel {

// brushSize / 2 rounded toward minus infinity.
constexpr std::int64_t StampSpacing(int brushSize) {
  return brushSize >= 0 ? brushSize / 2 : -((-static_cast<std::int64_t>(brushSize) + 1) / 2);
}

// Walks from start to end (pixel units, truncated) and calls stamp(x, y) on the points at index
// spacing, 2 * spacing + 1, ... counted from 0 at the start; the end point only when it falls on that spacing.
template <class Stamp>
void WalkLine(engine::Vector2 start, engine::Vector2 end, int brushSize, Stamp&& stamp) {
  std::int64_t x0 = TruncateToInt(start.x), y0 = TruncateToInt(start.y);
  const std::int64_t x1 = TruncateToInt(end.x), y1 = TruncateToInt(end.y);
  const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const std::int64_t dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const std::int64_t sx = x1 > x0 ? 1 : -1;
  const std::int64_t sy = y1 > y0 ? 1 : -1;
  const std::int64_t every = StampSpacing(brushSize);
  std::int64_t err = dx - dy;
  std::int64_t counter = 0;
  bool last = false;
  while (!last) {
    if (++counter > every) {
      stamp(static_cast<int>(x0), static_cast<int>(y0));
      counter = 0;
    }
    last = x0 == x1 && y0 == y1;
    const std::int64_t e2 = 2 * err;
    if (e2 > -dy) {
      x0 += sx;
      err -= dy;
    }
    if (e2 < dx) {
      y0 += sy;
      err += dx;
    }
  }
}

}  // namespace Pinxel
