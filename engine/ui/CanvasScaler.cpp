#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 pixelSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixelSize.x <= 0 || pixelSize.y <= 0) return 1;
  float sx = pixelSize.x / referenceResolution.x;
  float sy = pixelSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blend in log space so that halving one side and doubling the other cancel out.
      float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      return std::pow(2.0f, std::log2(sx) * (1 - m) + std::log2(sy) * m);
    }
  }
  return 1;
}

}  // namespace engine
