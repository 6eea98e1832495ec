#pragma once
// The pattern circle: the round stamp that uncovers a pattern picture tiled over the canvas.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "paint/PaintTypes.h"
#include "paint/RoundBrush.h"

namespace Pinxel {

// The pattern pixel that canvas pixel (x, y) shows (x, y >= 0). The pattern must be valid.
engine::Color32 PatternPixelAt(const PatternView& pattern, int x, int y);

// Pattern circle of radius brushSize centred on (x, y); paintColor is not used. Nothing happens
// without a valid pattern.
void DrawPatternStamp(const CanvasView& canvas, const RoundStamp& stamp, const PatternView& pattern, int x, int y);

// The row-by-row copy of a pattern held column by column (see PatternView::rows).
void PatternRowsFromColumns(const PatternView& pattern, std::vector<std::uint8_t>& rows);

// Calls use(target, offset, n) over the pattern pixels of canvas pixels (x .. x + count - 1, y), in
// pieces: target points at n pattern pixels for canvas pixels x + offset onwards. Reads runs straight
// from the row copy when there is one, else gathers them into `scratch` (kPatternScratch pixels).
inline constexpr std::size_t kPatternScratch = 128;
template <class Use>
void ForEachPatternRun(const PatternView& pattern, int x, int y, std::size_t count, std::uint8_t* scratch, Use&& use);

void GatherPatternRow(const PatternView& pattern, int x, int y, std::size_t count, std::uint8_t* dst);

// The same with x and y already taken modulo the pattern's width and height.
template <class Use>
void ForEachPatternRunFrom(const PatternView& pattern, int px, int py, std::size_t count, std::uint8_t* scratch,
                           Use&& use);

template <class Use>
void ForEachPatternRun(const PatternView& pattern, int x, int y, std::size_t count, std::uint8_t* scratch, Use&& use) {
  ForEachPatternRunFrom(pattern, x % pattern.width, y % pattern.height, count, scratch, use);
}

template <class Use>
void ForEachPatternRunFrom(const PatternView& pattern, int px, int py, std::size_t count, std::uint8_t* scratch,
                           Use&& use) {
  std::size_t offset = 0;
  if (pattern.hasRows()) {
    const std::uint8_t* row = pattern.rows.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(pattern.width) * 4;
    while (offset < count) {
      const std::size_t n = std::min<std::size_t>(count - offset, static_cast<std::size_t>(pattern.width - px));
      use(row + static_cast<std::size_t>(px) * 4, offset, n);
      offset += n;
      px = 0;
    }
    return;
  }
  while (offset < count) {
    const std::size_t n = std::min(count - offset, kPatternScratch);
    GatherPatternRow(pattern, static_cast<int>((static_cast<std::size_t>(px) + offset) % static_cast<std::size_t>(pattern.width)),
                     py, n, scratch);
    use(static_cast<const std::uint8_t*>(scratch), offset, n);
    offset += n;
  }
}

}  // namespace Pinxel
