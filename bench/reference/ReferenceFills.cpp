/*
 * Grows a region outward from a seed pixel and paints it, records it in a lock mask, or does both,
 * depending on the fill kind. Fill checks the sizes and the seed's colour first and returns before
 * writing anything if they fail. A breadth-first walk then puts each neighbour inside the canvas
 * to the passes lambda, which uses Similar for the threshold kinds.
 */
#include <cstddef>
#include <queue>

#include "bench/reference/ReferenceKernels.h"

namespace PinxelReference {

namespace {

using Pinxel::FillKind;

// Widens to int before subtracting, so 10 against 250 differs by 240 instead of wrapping. The
// limit is inclusive: threshold 0 demands equality.
bool Similar(std::uint8_t a, std::uint8_t b, std::uint8_t threshold) {
  int d = static_cast<int>(a) - static_cast<int>(b);
  if (d < 0) d = -d;
  return d <= threshold;
}

}  // namespace

Pinxel::FillResult Fill(FillKind kind, const Pinxel::CanvasView& canvas, std::span<const std::uint8_t> mask,
                        std::vector<std::uint8_t>& lockMask, const Pinxel::FillSettings& settings, int x, int y) {
  const int width = canvas.width, height = canvas.height;
  const std::size_t size = static_cast<std::size_t>(width < 0 ? 0 : width) * (height < 0 ? 0 : height) * 4;
  if (width <= 0 || height <= 0 || canvas.pixels.size() < size || x < 0 || y < 0 || x >= width || y >= height) {
    return {Pinxel::FillOutcome::OutsideCanvas, 0};
  }
  const bool maskOnly = kind == FillKind::FloodFillMaskOnly || kind == FillKind::FloodFillMaskOnlyWithThreshold ||
                        kind == FillKind::LockAreaFillMaskOnly || kind == FillKind::LockAreaFillWithThresholdMaskOnly;
  if (maskOnly && mask.size() < size) return {Pinxel::FillOutcome::MissingMask, 0};
  const std::uint8_t* compare = maskOnly ? mask.data() : canvas.pixels.data();
  std::uint8_t* pixels = canvas.pixels.data();

  const std::size_t seed = (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width) * 4;
  // Copied out, because painting can overwrite the seed pixel while later pixels are still being
  // compared with it.
  const std::uint8_t s[4] = {compare[seed], compare[seed + 1], compare[seed + 2], compare[seed + 3]};
  const engine::Color32 pc = settings.paintColor;
  const std::uint8_t paint[4] = {pc.r, pc.g, pc.b, pc.a};
  const bool black = s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] != 0;
  const bool seedIsPaint = s[0] == paint[0] && s[1] == paint[1] && s[2] == paint[2] && s[3] == paint[3];
  const bool cdb = settings.canDrawOnBlack;

  bool refused = false;
  switch (kind) {
    case FillKind::FloodFill:
    // FloodFill keeps no lock, so painted pixels must stop matching the seed; with a seed equal to
    // the paint, neighbours would requeue each other forever.
    case FillKind::FloodFillWithTreshold: refused = (black && !cdb) || seedIsPaint; break;
    case FillKind::FloodFillMaskOnly: refused = s[3] == 0 && !cdb; break;
    case FillKind::FloodFillMaskOnlyWithThreshold: refused = (s[3] != 0 && !cdb) || seedIsPaint; break;
    default: refused = black && !cdb; break;
  }
  if (refused) return {Pinxel::FillOutcome::Refused, 0};

  const bool usesLock = kind != FillKind::FloodFill;
  const bool paints = kind == FillKind::FloodFill || kind == FillKind::FloodFillWithTreshold ||
                      kind == FillKind::FloodFillMaskOnly || kind == FillKind::FloodFillMaskOnlyWithThreshold;
  // Four bytes per pixel like the canvas, though the walk tests and sets just the first.
  if (usesLock) lockMask = std::vector<std::uint8_t>(size, 0);
  const std::uint8_t t = settings.paintThreshold;

  auto passes = [&](std::size_t n) {
    const std::uint8_t* v = compare + n;
    switch (kind) {
      case FillKind::FloodFill:
      case FillKind::FloodFillMaskOnly:
        return v[0] == s[0] && v[1] == s[1] && v[2] == s[2] && v[3] == s[3];
      case FillKind::FloodFillWithTreshold:
      case FillKind::FloodFillMaskOnlyWithThreshold:
      case FillKind::LockAreaFillWithThresholdMaskOnly:
        return Similar(v[0], s[0], t) && Similar(v[1], s[1], t) && Similar(v[2], s[2], t) && Similar(v[3], s[3], t);
      case FillKind::LockAreaFill:
      case FillKind::LockAreaFillMaskOnly:
        // Channels are judged separately, so mixtures pass: seed 10,20,30,255 with paint
        // 200,0,0,255 accepts 200,20,0,255.
        for (int c = 0; c < 4; c++) {
          if (v[c] != s[c] && v[c] != paint[c]) return false;
        }
        return true;
      case FillKind::LockMaskFillWithThreshold:
        for (int c = 0; c < 4; c++) {
          if (!Similar(v[c], s[c], t) && !Similar(v[c], paint[c], t)) return false;
        }
        return true;
    }
    return false;
  };

  std::size_t taken = 0;
  std::queue<int> qx, qy;
  // The seed is only queued here; it is painted, marked and counted when a neighbour taken from it
  // looks back.
  qx.push(x);
  qy.push(y);
  while (!qx.empty()) {
    const int cx = qx.front(), cy = qy.front();
    qx.pop();
    qy.pop();
    const int nx[4] = {cx, cx + 1, cx - 1, cx};
    const int ny[4] = {cy - 1, cy, cy, cy + 1};
    // Decided before the index is formed, since -1 cast to size_t would land far outside the
    // buffer.
    const bool inside[4] = {cy - 1 >= 0, cx + 1 < width, cx - 1 >= 0, cy + 1 < height};
    for (int k = 0; k < 4; k++) {
      if (!inside[k]) continue;
      const std::size_t n = (static_cast<std::size_t>(nx[k]) + static_cast<std::size_t>(ny[k]) * width) * 4;
      if (usesLock && lockMask[n] == 1) continue;
      if (!passes(n)) continue;
      qx.push(nx[k]);
      qy.push(ny[k]);
      if (paints) {
        for (int c = 0; c < 4; c++) pixels[n + c] = paint[c];
      }
      // Marked on entering the queue, not on leaving it, so other neighbours cannot add the pixel
      // again.
      if (usesLock) lockMask[n] = 1;
      taken++;
    }
  }
  return {Pinxel::FillOutcome::Filled, taken};
}

}  // namespace PinxelReference
