/*
 * Paints one bitmap brush stamp: the brush rectangle is clipped to the canvas once, then each
 * remaining row goes to a blend function chosen once for the whole stamp. The mode decides where
 * the target colour comes from (a fixed colour, the brush's own pixels or the pattern), while the
 * brush row also gates which pixels change. All validation comes first, because the row loop does
 * plain pointer arithmetic with no further bounds checks.
 */
#include "paint/BitmapBrush.h"

#include <algorithm>
#include <cstring>

#include "paint/ColorBytes.h"
#include "paint/PatternBrush.h"
#include "paint/RowBlend.h"

namespace Pinxel {

void DrawBitmapStamp(const CanvasView& canvas, const BitmapStamp& stamp, const PictureView& brush, int widthHalf,
                     const PatternView& pattern, int px, int py) {
  if (brush.height < 1 || !brush.valid() || !canvas.valid() || canvas.width == 0 || canvas.height == 0) return;
  // A short mask locks every pixel, so nothing is painted; the check also keeps `lock + at` inside
  // the mask further down.
  if (stamp.lock.enabled && stamp.lock.bytes.size() < PictureBytes(canvas.width, canvas.height)) return;
  const BrushProperties mode = stamp.brushMode;
  if (mode != BrushProperties::Clear && mode != BrushProperties::Default && mode != BrushProperties::Simple &&
      mode != BrushProperties::Pattern) {
    return;
  }
  // A valid pattern has positive sides, which the remainders by its width and height below rely
  // on.
  if (mode == BrushProperties::Pattern && !pattern.valid()) return;

  // Clip the brush rectangle to the canvas once.
  const std::int64_t left = static_cast<std::int64_t>(px) - widthHalf;
  const std::int64_t bottom = static_cast<std::int64_t>(py) - widthHalf;
  // With px 2, widthHalf 5 and a brush 10 wide on a large canvas, left is -3, so brush columns 3
  // to 9 land on canvas columns 0 to 6.
  const std::int64_t jFirst = std::max<std::int64_t>(0, -left);
  const std::int64_t jLast = std::min<std::int64_t>(brush.width - 1, canvas.width - 1 - left);
  const std::int64_t iFirst = std::max<std::int64_t>(0, -bottom);
  const std::int64_t iLast = std::min<std::int64_t>(brush.height - 1, canvas.height - 1 - bottom);
  if (jFirst > jLast || iFirst > iLast) return;

  rows::Factor factor = rows::Factor::Replace;
  rows::SpanBlend blend;
  if (stamp.useAdditiveColors) {
    if (stamp.useCustomBrushAlpha) {
      factor = rows::Factor::BrushAlpha;
    } else {
      factor = rows::Factor::Constant;
      // Clear mode also takes its strength from the alpha of paintColor; strength 0.5 with alpha
      // 255 gives 0.5 on all four channels.
      const float t = BlendFactor(stamp.brushAlphaStrength, stamp.paintColor.a);
      for (float& c : blend.constant) c = t;
    }
  }

  std::uint8_t color[4] = {0, 0, 0, 0};
  if (mode == BrushProperties::Clear || mode == BrushProperties::Default) {
    const engine::Color32 c = mode == BrushProperties::Clear ? stamp.clearColor : stamp.paintColor;
    color[0] = c.r, color[1] = c.g, color[2] = c.b, color[3] = c.a;
    blend.target = color;
    // Step 0 makes every pixel read the same four bytes; the other modes advance 4 bytes a pixel
    // along their source row.
    blend.targetStep = 0;
  } else {
    blend.targetStep = 4;
  }
  if (factor == rows::Factor::Constant) rows::PrepareFixedLerp(blend);

  alignas(32) std::uint8_t scratch[kPatternScratch * 4];
  const std::uint8_t* lock = stamp.lock.enabled ? stamp.lock.bytes.data() : nullptr;
  const rows::BlendFn blendRow = rows::ResolveBlend(factor, lock != nullptr, true, !stamp.canDrawOnBlack,
                                                    blend.targetStep == 0);
  const auto count = static_cast<std::size_t>(jLast - jFirst + 1);
  const auto cx0 = static_cast<int>(left + jFirst);

  // Set up once; a run changes only its pointers.
  rows::SpanBlend rowBlend = blend;
  rows::Gates gates;
  gates.refuseBlack = !stamp.canDrawOnBlack;
  const bool patterned = mode == BrushProperties::Pattern;
  const int patternX = patterned ? cx0 % pattern.width : 0;
  // The pattern row of the canvas row before the first, stepped on (and wrapped) row by row.
  int patternY = patterned ? static_cast<int>(bottom + iFirst) % pattern.height - 1 : 0;
  for (std::int64_t i = iFirst; i <= iLast; ++i) {
    // patternY starts one row short, so this first increment lands on the right row: with height 8
    // and first canvas row 16 it goes from -1 to 0.
    if (patterned && ++patternY == pattern.height) patternY = 0;
    const auto cy = static_cast<int>(bottom + i);
    const std::size_t at =
        (static_cast<std::size_t>(cy) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(cx0)) * 4;
    const std::uint8_t* brushRow =
        brush.bytes.data() + (static_cast<std::size_t>(i) * static_cast<std::size_t>(brush.width) +
                              static_cast<std::size_t>(jFirst)) * 4;
    std::uint8_t* dst = canvas.pixels.data() + at;
    auto run = [&](const std::uint8_t* target, std::size_t offset, std::size_t n) {
      // Null keeps the fixed colour set up for Clear and Default.
      if (target) rowBlend.target = target;
      gates.brush = brushRow + offset * 4;
      gates.lock = lock ? lock + at + offset * 4 : nullptr;
      blendRow(dst + offset * 4, n, rowBlend, gates);
    };
    if (patterned) {
      ForEachPatternRunFrom(pattern, patternX, patternY, count, scratch, run);
    } else {
      run(mode == BrushProperties::Simple ? brushRow : nullptr, 0, count);
    }
  }
}

}  // namespace Pinxel
