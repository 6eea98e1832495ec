#pragma once
// The round (vector) brush stamp.
#include <cstdint>

#include "paint/PaintTypes.h"
#include "paint/StampParams.h"

namespace Pinxel {

// The round brush and the pattern circle read brushSize, the blend, paintColor, black and lock.
using RoundStamp = StampParams;

// Whether a stamp centred on (x, y) is refused because the centre pixel is black and black is protected.
bool RefusesBlackCentre(const CanvasView& canvas, bool canDrawOnBlack, int x, int y);

// Round brush stamp of radius brushSize centred on pixel (x, y), in paintColor, clipped to the canvas.
void DrawRoundStamp(const CanvasView& canvas, const RoundStamp& stamp, int x, int y);

}  // namespace Pinxel
