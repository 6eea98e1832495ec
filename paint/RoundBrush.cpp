/*
 * Paints one filled disc into the canvas. A stamp first passes its refusals, then settles the
 * blend once, since colour, factors and lock use are the same for the whole disc. Each clipped row
 * then goes to the chosen span function, or to a plain fill when nothing has to be read back.
 */
#include "paint/RoundBrush.h"

#include "paint/CircleSpans.h"
#include "paint/ColorBytes.h"
#include "paint/RowBlend.h"

namespace Pinxel {

bool RefusesBlackCentre(const CanvasView& canvas, bool canDrawOnBlack, int x, int y) {
  return !canDrawOnBlack && canvas.contains(x, y) && IsBlack(canvas.at(x, y));
}

void DrawRoundStamp(const CanvasView& canvas, const RoundStamp& stamp, int x, int y) {
  if (stamp.brushSize <= 0 || !canvas.valid()) return;
  // A lock mask shorter than the picture would be read past its end by the rows below, so the
  // whole stamp is dropped instead.
  if (stamp.lock.enabled && stamp.lock.bytes.size() < PictureBytes(canvas.width, canvas.height)) return;
  if (RefusesBlackCentre(canvas, stamp.canDrawOnBlack, x, y)) return;

  const engine::Color32 c = stamp.paintColor;
  const std::uint8_t color[4] = {c.r, c.g, c.b, c.a};
  rows::SpanBlend blend;
  blend.target = color;
  blend.targetStep = 0;
  // Colour channels blend by the paint alpha; alpha itself only moves when the paint is opaque.
  const float t = BlendFactor(stamp.brushAlphaStrength, c.a);
  blend.constant[0] = blend.constant[1] = blend.constant[2] = t;
  blend.constant[3] = c.a == 255 ? Clamp01(stamp.brushAlphaStrength) : 0.0f;
  const rows::Factor factor = stamp.useAdditiveColors ? rows::Factor::Constant : rows::Factor::Replace;
  if (factor == rows::Factor::Constant) rows::PrepareFixedLerp(blend);
  const std::uint8_t* lock = stamp.lock.enabled ? stamp.lock.bytes.data() : nullptr;
  // Black is tested at the centre only, so the rows are blended without a black gate.
  const rows::BlendFn blendRow = rows::ResolveBlend(factor, lock != nullptr, false, false, true);

  ForEachDiscRow(canvas, stamp.brushSize, x, y, [&](int py, int x0, int x1) {
    const std::size_t at =
        (static_cast<std::size_t>(py) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(x0)) * 4;
    const auto count = static_cast<std::size_t>(x1 - x0 + 1);
    std::uint8_t* dst = canvas.pixels.data() + at;
    if (factor == rows::Factor::Replace && !lock) {
      rows::FillSpan(dst, count, color);
      return;
    }
    rows::Gates gates;
    // The mask has four bytes per pixel too, so the canvas offset serves it unchanged.
    if (lock) gates.lock = lock + at;
    blendRow(dst, count, blend, gates);
  });
}

}  // namespace Pinxel
