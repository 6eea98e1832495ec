#pragma once
// The rows of a round stamp: pixel (x + dx, y + dy) belongs to a stamp of radius n when
// -n <= dx, dy < n and dx * dx + dy * dy < n * n. Each row of that disc is one span, clipped once.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "paint/PaintTypes.h"

namespace Pinxel {

// Largest m with m * m < r2 (r2 > 0).
inline std::int64_t StrictHalfWidth(std::int64_t r2) {
  auto m = static_cast<std::int64_t>(std::sqrt(static_cast<double>(r2 - 1)));
  while (m > 0 && m * m >= r2) --m;
  while ((m + 1) * (m + 1) < r2) ++m;
  return m;
}

// Calls row(cy, xFirst, xLast) for every canvas row the stamp covers, with the span clipped to the canvas.
template <class Row>
void ForEachDiscRow(const CanvasView& canvas, int n, int x, int y, Row&& row) {
  if (n <= 0 || canvas.width <= 0 || canvas.height <= 0) return;
  const std::int64_t r = n, cx = x, cy = y;
  const std::int64_t yFirst = std::max<std::int64_t>(cy - r + 1, 0);
  const std::int64_t yLast = std::min<std::int64_t>(cy + r - 1, canvas.height - 1);
  if (yFirst > yLast) return;
  // The half width m (largest m with m^2 + dy^2 < r^2) changes by small steps from row to row.
  std::int64_t m = -1;
  for (std::int64_t py = yFirst; py <= yLast; ++py) {
    const std::int64_t dy = py - cy;
    const std::int64_t r2 = r * r - dy * dy;
    if (m < 0) {
      m = StrictHalfWidth(r2);
    } else {
      while ((m + 1) * (m + 1) < r2) ++m;
      while (m > 0 && m * m >= r2) --m;
    }
    const std::int64_t xFirst = std::max<std::int64_t>(cx - m, 0);
    const std::int64_t xLast = std::min<std::int64_t>(cx + m, canvas.width - 1);
    if (xFirst <= xLast) row(static_cast<int>(py), static_cast<int>(xFirst), static_cast<int>(xLast));
  }
}

}  // namespace Pinxel
