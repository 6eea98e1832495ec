#pragma once
// The brush settings: everything a stamp, a line walk, a fill or the stroke loop reads from the canvas
// besides its pixel buffers. The canvas holds them, an undo step records them whole and the kernels
// take them, so a setting added here is painted, recorded and replayed alike.
#include <cstdint>
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "paint/PaintTypes.h"

namespace Pinxel {

struct BrushSettings {
  BrushProperties brushMode = BrushProperties::Default;
  bool connectBrushStokes = true;
  engine::Color32 paintColor{255, 0, 0, 255};
  int brushSize = 24;  // radius of the round and pattern stamps; 0 or less paints nothing
  bool useAdditiveColors = true;
  float brushAlphaStrength = 1.0f;
  DrawMode drawMode = DrawMode::CustomBrush;
  bool useLockArea = false;
  bool useMaskLayerOnly = false;
  bool useThreshold = false;
  std::uint8_t paintThreshold = 128;
  bool canDrawOnBlack = true;
  engine::Color32 clearColor{255, 255, 255, 255};
  bool useMaskImage = false;
  std::shared_ptr<engine::Texture2D> customBrush;
  bool useCustomBrushAlpha = true;
  std::shared_ptr<engine::Texture2D> pattenTexture;  // the pattern picture last read

  BrushSettings& brushSettings() { return *this; }
  const BrushSettings& brushSettings() const { return *this; }
};

// The switches of SetVectorBrush and SetBitmapBrush, named at the call: every one is off unless given.
struct BrushOptions {
  bool additive = false;        // blend toward the brush colour instead of replacing pixels
  bool canDrawOnBlack = false;  // paint over black pixels too
  bool usesLockMasks = false;   // confine painting to the lock mask
  bool useBrushAlpha = false;   // a bitmap brush blends by its own alpha
};

// The switch of SetFloodFIllBrush.
struct FillOptions {
  bool usesLockMasks = false;
};

}  // namespace Pinxel
