#pragma once
// Plain versions of the paint kernels, written loop for loop from their definitions: the oracle that
// the tests compare the engine's kernels with, and the baseline of the benchmarks.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "paint/BitmapBrush.h"
#include "paint/FloodFill.h"
#include "paint/PaintTypes.h"
#include "paint/RoundBrush.h"

namespace PinxelReference {

// Round brush: the 2n x 2n square scanned pixel by pixel, strict circle test, clip, lock, blend.
void DrawCircle(const Pinxel::CanvasView& canvas, const Pinxel::RoundStamp& stamp, int x, int y);

// Pattern circle: the same scan, each pixel's colour from the pattern held column by column.
void DrawPatternCircle(const Pinxel::CanvasView& canvas, const Pinxel::RoundStamp& stamp,
                       const Pinxel::PatternView& pattern, int x, int y);

// Bitmap brush: every brush pixel tested and blended by the mode and blend table.
void DrawCustomBrush2(const Pinxel::CanvasView& canvas, const Pinxel::BitmapStamp& stamp,
                      const Pinxel::PictureView& brush, int widthHalf, const Pinxel::PatternView& pattern, int px,
                      int py);

// Bresenham walk from start to end, stamping every (brushSize / 2 + 1)-th point.
void DrawLine(engine::Vector2 start, engine::Vector2 end, int brushSize, const std::function<void(int, int)>& stamp);

// Breadth-first fill over two queues of x and y, neighbours below, right, left, above.
Pinxel::FillResult Fill(Pinxel::FillKind kind, const Pinxel::CanvasView& canvas, std::span<const std::uint8_t> mask,
                        std::vector<std::uint8_t>& lockMask, const Pinxel::FillSettings& settings, int x, int y);

}  // namespace PinxelReference
