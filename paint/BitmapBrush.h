#pragma once
// The bitmap brush stamp: a brush picture whose pixels each paint the canvas pixel under them.
#include <cstdint>

#include "paint/PaintTypes.h"
#include "paint/StampParams.h"

namespace Pinxel {

// The bitmap stamp reads brushMode, the blend, paint and clear colours, black and lock.
using BitmapStamp = StampParams;

// Stamps `brush` with its pixel (j, i) over canvas pixel (px - widthHalf + j, py - widthHalf + i).
// Skipped: pixels outside the canvas, brush pixels of alpha 0, black canvas pixels when black is
// protected, pixels outside the lock mask. Pattern mode needs a valid pattern; nothing happens otherwise.
void DrawBitmapStamp(const CanvasView& canvas, const BitmapStamp& stamp, const PictureView& brush, int widthHalf,
                     const PatternView& pattern, int px, int py);

}  // namespace Pinxel
