#pragma once
// The bitmap brush stamp: a brush picture whose pixels each paint the canvas pixel under them.
#include <cstdint>

#include "paint/PaintTypes.h"

namespace Pinxel {

// Settings of one bitmap stamp, copied from the canvas.
struct BitmapStamp {
  BrushProperties brushMode = BrushProperties::Default;  // target colour: clear, paint, brush pixel, pattern
  bool useAdditiveColors = true;
  bool useCustomBrushAlpha = true;
  float brushAlphaStrength = 1.0f;
  engine::Color32 paintColor{255, 0, 0, 255};
  engine::Color32 clearColor{255, 255, 255, 255};
  bool canDrawOnBlack = true;
  LockView lock;
};

// Stamps `brush` with its pixel (j, i) over canvas pixel (px - widthHalf + j, py - widthHalf + i).
// Skipped: pixels outside the canvas, brush pixels of alpha 0, black canvas pixels when black is
// protected, pixels outside the lock mask. Pattern mode needs a valid pattern; nothing happens otherwise.
void DrawBitmapStamp(const CanvasView& canvas, const BitmapStamp& stamp, const PictureView& brush, int widthHalf,
                     const PatternView& pattern, int px, int py);

}  // namespace Pinxel
