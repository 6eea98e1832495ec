#pragma once
// The round (vector) brush stamp.
#include <cstdint>

#include "paint/PaintTypes.h"

namespace Pinxel {

// Settings of the round brush and the pattern circle, copied from the canvas for one stamp.
struct RoundStamp {
  int brushSize = 24;  // radius in pixels; 0 or less paints nothing
  bool useAdditiveColors = true;
  float brushAlphaStrength = 1.0f;
  engine::Color32 paintColor{255, 0, 0, 255};
  bool canDrawOnBlack = true;
  LockView lock;
};

// Whether a stamp centred on (x, y) is refused because the centre pixel is black and black is protected.
bool RefusesBlackCentre(const CanvasView& canvas, bool canDrawOnBlack, int x, int y);

// Round brush stamp of radius brushSize centred on pixel (x, y), in paintColor, clipped to the canvas.
void DrawRoundStamp(const CanvasView& canvas, const RoundStamp& stamp, int x, int y);

}  // namespace Pinxel
