/*
 * Paints brush stamps into a caller-owned RGBA byte canvas, one texel at a time. Each stamp first
 * checks that its buffers are large enough, then walks the square or bitmap around the given
 * point, skips texels that are off the canvas or locked, and overwrites or blends the rest in
 * place. The line walker paints nothing itself: it steps from texel to texel and hands spaced
 * positions to a callback. Nothing is kept between calls except what is in the canvas.
 */
#include <cstddef>

#include "bench/reference/ReferenceKernels.h"

namespace PinxelReference {

namespace {

// The negated comparison also sends NaN to 0.
float Clamp01(float v) {
  if (!(v > 0.0f)) return 0.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

// The result is cut to a whole number, not rounded, so small steps upward can stall: 250 toward
// 255 at 0.1 gives 250.5 and stays 250, while 5 toward 0 gives 4.5 and drops to 4. Callers keep t
// within 0 to 1 so that the result fits a byte.
std::uint8_t Lerp(std::uint8_t oldValue, std::uint8_t target, float t) {
  float result = static_cast<float>(oldValue) + (static_cast<float>(target) - static_cast<float>(oldValue)) * t;
  return static_cast<std::uint8_t>(static_cast<int>(result));
}

// The mask has four bytes per texel and shares the canvas's byte offsets. Callers run CanvasOk
// first, so the sizes multiplied here are not negative.
bool LockOk(const Pinxel::CanvasView& canvas, const Pinxel::LockView& lock) {
  return !lock.enabled || lock.bytes.size() >= static_cast<std::size_t>(canvas.width) * canvas.height * 4;
}

bool CanvasOk(const Pinxel::CanvasView& canvas) {
  return canvas.width >= 0 && canvas.height >= 0 &&
         canvas.pixels.size() >= static_cast<std::size_t>(canvas.width) * canvas.height * 4;
}

// Transparent black does not count, so a blank canvas can be painted. A centre off the canvas is
// not black either, which lets a stamp overlap the edge.
bool CentreIsBlack(const Pinxel::CanvasView& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return false;
  const std::size_t p = (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * canvas.width) * 4;
  return canvas.pixels[p] == 0 && canvas.pixels[p + 1] == 0 && canvas.pixels[p + 2] == 0 && canvas.pixels[p + 3] != 0;
}

// Casting NaN or an out-of-range float to int is undefined, so those cases are settled before the
// cast.
int Truncate(float v) {
  if (v != v) return 0;
  if (v >= 2147483647.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

void DrawCircle(const Pinxel::CanvasView& canvas, const Pinxel::RoundStamp& stamp, int x, int y) {
  if (!CanvasOk(canvas) || !LockOk(canvas, stamp.lock)) return;
  if (!stamp.canDrawOnBlack && CentreIsBlack(canvas, x, y)) return;
  const long long n = stamp.brushSize;
  if (n <= 0) return;
  const engine::Color32 paint = stamp.paintColor;
  // One index covers a square of side 2n. For n = 2, i runs 0 to 15 and the offsets from -2 to 1;
  // the strict radius test then keeps the nine texels within one step of the centre.
  for (long long i = 0; i < 4 * n * n; i++) {
    const long long dy = i / (2 * n) - n;
    const long long dx = i % (2 * n) - n;
    const long long px = x + dx, py = y + dy;
    if (dx * dx + dy * dy < n * n && px >= 0 && px < canvas.width && py >= 0 && py < canvas.height) {
      const std::size_t p = static_cast<std::size_t>(px + py * canvas.width) * 4;
      if (stamp.lock.enabled && stamp.lock.bytes[p] != 1) continue;
      std::uint8_t* pixels = canvas.pixels.data();
      if (!stamp.useAdditiveColors) {
        pixels[p] = paint.r;
        pixels[p + 1] = paint.g;
        pixels[p + 2] = paint.b;
        pixels[p + 3] = paint.a;
      } else {
        const float t = Clamp01(stamp.brushAlphaStrength * paint.a / 255.0f);
        pixels[p] = Lerp(pixels[p], paint.r, t);
        pixels[p + 1] = Lerp(pixels[p + 1], paint.g, t);
        pixels[p + 2] = Lerp(pixels[p + 2], paint.b, t);
        // Canvas alpha moves only under fully opaque paint; with any other paint alpha the factor
        // is 0 and the old alpha stays.
        const float ta = paint.a == 255 ? Clamp01(stamp.brushAlphaStrength) : 0.0f;
        pixels[p + 3] = Lerp(pixels[p + 3], paint.a, ta);
      }
    }
  }
}

void DrawPatternCircle(const Pinxel::CanvasView& canvas, const Pinxel::RoundStamp& stamp,
                       const Pinxel::PatternView& pattern, int x, int y) {
  if (!CanvasOk(canvas) || !LockOk(canvas, stamp.lock)) return;
  if (pattern.width <= 0 || pattern.height <= 0 ||
      pattern.bytes.size() < static_cast<std::size_t>(pattern.width) * pattern.height * 4) {
    return;
  }
  if (!stamp.canDrawOnBlack && CentreIsBlack(canvas, x, y)) return;
  const long long n = stamp.brushSize;
  if (n <= 0) return;
  for (long long i = 0; i < 4 * n * n; i++) {
    const long long dy = i / (2 * n) - n;
    const long long dx = i % (2 * n) - n;
    const long long px = x + dx, py = y + dy;
    if (dx * dx + dy * dy < n * n && px >= 0 && px < canvas.width && py >= 0 && py < canvas.height) {
      const std::size_t p = static_cast<std::size_t>(px + py * canvas.width) * 4;
      if (stamp.lock.enabled && stamp.lock.bytes[p] != 1) continue;
      // The pattern is read column by column and tiled from the canvas origin, so neighbouring
      // stamps join up. With a 4 x 2 pattern, canvas texel (5, 3) reads entry 1 * 2 + 1 = 3, at
      // byte 12.
      const std::size_t q = static_cast<std::size_t>((px % pattern.width) * pattern.height + (py % pattern.height)) * 4;
      std::uint8_t* pixels = canvas.pixels.data();
      for (int c = 0; c < 4; c++) {
        if (!stamp.useAdditiveColors) {
          pixels[p + c] = pattern.bytes[q + c];
        } else {
          const float t = Clamp01(stamp.brushAlphaStrength * pattern.bytes[q + 3] / 255.0f);
          pixels[p + c] = Lerp(pixels[p + c], pattern.bytes[q + c], t);
        }
      }
    }
  }
}

void DrawCustomBrush2(const Pinxel::CanvasView& canvas, const Pinxel::BitmapStamp& stamp,
                      const Pinxel::PictureView& brush, int widthHalf, const Pinxel::PatternView& pattern, int px,
                      int py) {
  if (brush.height < 1) return;
  if (brush.width <= 0 || brush.bytes.size() < static_cast<std::size_t>(brush.width) * brush.height * 4) return;
  if (!CanvasOk(canvas) || !LockOk(canvas, stamp.lock)) return;
  const bool patternOk = pattern.width > 0 && pattern.height > 0 &&
                         pattern.bytes.size() >= static_cast<std::size_t>(pattern.width) * pattern.height * 4;
  if (stamp.brushMode == Pinxel::BrushProperties::Pattern && !patternOk) return;
  std::uint8_t* pixels = canvas.pixels.data();
  const long long h = widthHalf;
  for (long long i = 0; i < brush.height; i++) {
    for (long long j = 0; j < brush.width; j++) {
      // The same half width shifts both axes, whatever the bitmap's height.
      const long long cx = px - h + j, cy = py - h + i;
      if (cx < 0 || cx >= canvas.width || cy < 0 || cy >= canvas.height) continue;
      const std::size_t b = static_cast<std::size_t>(j + i * brush.width) * 4;
      const std::size_t p = static_cast<std::size_t>(cx + cy * canvas.width) * 4;
      // A fully transparent brush texel leaves the canvas alone in every mode, Clear included.
      if (brush.bytes[b + 3] == 0) continue;
      if (!stamp.canDrawOnBlack && pixels[p] == 0 && pixels[p + 1] == 0 && pixels[p + 2] == 0 && pixels[p + 3] != 0) {
        continue;
      }
      if (stamp.lock.enabled && stamp.lock.bytes[p] != 1) continue;
      std::uint8_t target[4];
      switch (stamp.brushMode) {
        case Pinxel::BrushProperties::Clear:
          target[0] = stamp.clearColor.r, target[1] = stamp.clearColor.g;
          target[2] = stamp.clearColor.b, target[3] = stamp.clearColor.a;
          break;
        case Pinxel::BrushProperties::Default:
          target[0] = stamp.paintColor.r, target[1] = stamp.paintColor.g;
          target[2] = stamp.paintColor.b, target[3] = stamp.paintColor.a;
          break;
        case Pinxel::BrushProperties::Simple:
          for (int c = 0; c < 4; c++) target[c] = brush.bytes[b + c];
          break;
        case Pinxel::BrushProperties::Pattern: {
          const std::size_t q =
              static_cast<std::size_t>((cx % pattern.width) * pattern.height + (cy % pattern.height)) * 4;
          for (int c = 0; c < 4; c++) target[c] = pattern.bytes[q + c];
          break;
        }
        // The mode is the same for every texel, so an unknown one leaves before anything is
        // written.
        default: return;
      }
      for (int c = 0; c < 4; c++) {
        if (!stamp.useAdditiveColors) {
          pixels[p + c] = target[c];
        } else if (!stamp.useCustomBrushAlpha) {
          pixels[p + c] = Lerp(pixels[p + c], target[c], Clamp01(stamp.brushAlphaStrength * stamp.paintColor.a / 255.0f));
        } else {
          const float a = brush.bytes[b + 3] / 255.0f;
          pixels[p + c] = Lerp(pixels[p + c], target[c], a < 1.0f ? a : 1.0f);
        }
      }
    }
  }
}

void DrawLine(engine::Vector2 start, engine::Vector2 end, int brushSize, const std::function<void(int, int)>& stamp) {
  long long x0 = Truncate(start.x), y0 = Truncate(start.y);
  const long long x1 = Truncate(end.x), y1 = Truncate(end.y);
  const long long dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const long long dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const long long sx = x1 > x0 ? 1 : -1;
  const long long sy = y1 > y0 ? 1 : -1;
  long long err = dx - dy;
  // A stamp falls on every (brushSize / 2 + 1)th texel: size 8 stamps the 5th, 10th and so on, and
  // a shorter line gets none. Sizes 0 and 1 stamp every texel.
  long long every = brushSize / 2;
  if (brushSize < 0 && brushSize % 2 != 0) every -= 1;
  long long counter = 0;
  bool lastStep = false;
  while (!lastStep) {
    counter += 1;
    if (counter > every) {
      stamp(static_cast<int>(x0), static_cast<int>(y0));
      counter = 0;
    }
    // Tested after the stamp and before the step, so the end texel gets its turn and equal ends
    // still make one pass.
    lastStep = x0 == x1 && y0 == y1;
    // Both tests use this one copy of the error, so a pass can step on both axes. From (0, 0) to
    // (4, 2) the walk visits (1, 0), (2, 1), (3, 1) and (4, 2).
    const long long e2 = 2 * err;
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

}  // namespace PinxelReference
