/*
 * Paints discs of a tiled pattern into the canvas bytes and turns a column-ordered pattern into
 * row order. The pattern is anchored at canvas pixel (0, 0), not at the stamp's centre, so
 * overlapping stamps continue one picture without seams. For a row of the disc, the stamp finds
 * the pattern position of its first pixel, takes pattern pixels from the row copy or gathers them
 * from the columns, then copies or blends them.
 */
#include "paint/PatternBrush.h"

#include <algorithm>
#include <cstring>

#include "paint/CircleSpans.h"
#include "paint/ColorBytes.h"
#include "paint/RowBlend.h"

namespace Pinxel {

engine::Color32 PatternPixelAt(const PatternView& pattern, int x, int y) {
  const std::uint8_t* p = pattern.texel(x % pattern.width, y % pattern.height);
  return {p[0], p[1], p[2], p[3]};
}

void GatherPatternRow(const PatternView& pattern, int x, int y, std::size_t count, std::uint8_t* dst) {
  // Along a canvas row the pattern is read across its columns: one column stride per pixel, in
  // unbroken runs up to the pattern's right edge, where the tiling starts over.
  const std::size_t stride = static_cast<std::size_t>(pattern.height) * 4;
  const std::uint8_t* column0 = pattern.texel(0, y % pattern.height);
  int px = x % pattern.width;
  while (count > 0) {
    // With a width of 8, x = 6 and count = 5 this gives a run of 2 from columns 6 and 7, then one
    // of 3 from column 0.
    const std::size_t run = std::min<std::size_t>(count, static_cast<std::size_t>(pattern.width - px));
    const std::uint8_t* src = column0 + static_cast<std::size_t>(px) * stride;
    for (std::size_t i = 0; i < run; ++i) std::memcpy(dst + i * 4, src + i * stride, 4);
    dst += run * 4;
    count -= run;
    px = 0;
  }
}

void PatternRowsFromColumns(const PatternView& pattern, std::vector<std::uint8_t>& rows) {
  if (!pattern.valid()) {
    rows.clear();
    return;
  }
  const auto w = static_cast<std::size_t>(pattern.width), h = static_cast<std::size_t>(pattern.height);
  rows.resize(w * h * 4);
  // In tiles, so that neither side is walked a cache line per pixel.
  constexpr std::size_t kTile = 32;
  // With w = 3 and h = 2, pixel (1, 0) moves from index 2 (1 * 2 + 0) to index 1 (1 + 0 * 3).
  for (std::size_t x0 = 0; x0 < w; x0 += kTile)
    for (std::size_t y0 = 0; y0 < h; y0 += kTile)
      for (std::size_t x = x0; x < std::min(w, x0 + kTile); ++x)
        for (std::size_t y = y0; y < std::min(h, y0 + kTile); ++y)
          std::memcpy(rows.data() + (x + y * w) * 4, pattern.bytes.data() + (x * h + y) * 4, 4);
}

void DrawPatternStamp(const CanvasView& canvas, const RoundStamp& stamp, const PatternView& pattern, int x, int y) {
  if (stamp.brushSize <= 0 || !canvas.valid() || !pattern.valid()) return;
  // The lock mask is indexed with the canvas's own byte offsets, so a shorter one would be read
  // past its end.
  if (stamp.lock.enabled && stamp.lock.bytes.size() < PictureBytes(canvas.width, canvas.height)) return;
  if (RefusesBlackCentre(canvas, stamp.canDrawOnBlack, x, y)) return;

  alignas(32) std::uint8_t scratch[kPatternScratch * 4];
  rows::SpanBlend blend;
  blend.targetStep = 4;
  blend.strength = stamp.brushAlphaStrength;
  const std::uint8_t* lock = stamp.lock.enabled ? stamp.lock.bytes.data() : nullptr;
  const rows::Factor factor = stamp.useAdditiveColors ? rows::Factor::TargetAlpha : rows::Factor::Replace;
  const rows::BlendFn blendRow = rows::ResolveBlend(factor, lock != nullptr, false, false, false);

  // The disc's rows come in order and its spans move by small steps, so the pattern's row and column
  // follow from the last ones without a division each.
  const int centreColumn = x >= 0 ? x % pattern.width : 0;
  // -1 means no row was visited yet; the first one needs the division, as the disc can start at a
  // canvas row beyond the pattern's height.
  int patternY = -1, lastY = 0;
  rows::Gates gates;
  ForEachDiscRow(canvas, stamp.brushSize, x, y, [&](int py, int x0, int x1) {
    if (patternY < 0) {
      patternY = py % pattern.height;
    } else {
      for (patternY += py - lastY; patternY >= pattern.height;) patternY -= pattern.height;
    }
    lastY = py;
    // x0 lies x - x0 columns left of the centre. With a width of 8, x = 9 and x0 = 6 this is 1 - 3
    // = -2, and adding 8 gives column 6. A disc wider than the pattern can still be negative after
    // that and then takes the division.
    int patternX = x >= 0 ? centreColumn - (x - x0) : x0 % pattern.width;
    if (patternX < 0) patternX += pattern.width;
    if (patternX < 0) patternX = x0 % pattern.width;
    const std::size_t at =
        (static_cast<std::size_t>(py) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(x0)) * 4;
    std::uint8_t* dst = canvas.pixels.data() + at;
    const auto count = static_cast<std::size_t>(x1 - x0 + 1);
    // A plain copy can gather straight into the canvas, sparing the trip through scratch.
    if (factor == rows::Factor::Replace && !lock && !pattern.hasRows()) {
      GatherPatternRow(pattern, x0, py, count, dst);
      return;
    }
    ForEachPatternRunFrom(pattern, patternX, patternY, count, scratch,
                          [&](const std::uint8_t* target, std::size_t offset, std::size_t n) {
      if (factor == rows::Factor::Replace && !lock) {
        std::memcpy(dst + offset * 4, target, n * 4);
        return;
      }
      blend.target = target;
      if (lock) gates.lock = lock + at + offset * 4;
      blendRow(dst + offset * 4, n, blend, gates);
    });
  });
}

}  // namespace Pinxel
