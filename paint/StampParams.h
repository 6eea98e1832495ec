#pragma once
// Everything a stamp, a line walk or a fill reads from the canvas besides the pixels themselves,
// taken in one place (Pinxel::CurrentStamp) so that every operation sees the same settings.
#include <cstdint>

#include "engine/math/Color.h"
#include "paint/PaintTypes.h"

namespace Pinxel {

struct StampParams {
  int brushSize = 24;  // radius of the round and pattern stamps; 0 or less paints nothing
  BrushProperties brushMode = BrushProperties::Default;  // bitmap stamp's target colour
  bool useAdditiveColors = true;
  bool useCustomBrushAlpha = true;
  float brushAlphaStrength = 1.0f;
  engine::Color32 paintColor{255, 0, 0, 255};
  engine::Color32 clearColor{255, 255, 255, 255};
  bool canDrawOnBlack = true;
  std::uint8_t paintThreshold = 128;
  LockView lock;
};

}  // namespace Pinxel
