#pragma once
// Decides a root canvas's scale: constant pixels, or scaled so the reference resolution fits the
// canvas's area on screen. Expand (the default here) keeps the whole reference layout visible at
// any aspect ratio; MatchWidthOrHeight blends between fitting the width and fitting the height.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height
  float scaleFactor = 1;         // ConstantPixelSize
  float referencePixelsPerUnit = 100;

  // Canvas units -> pixels for a canvas covering `pixelSize` on screen.
  float ScaleFor(Vector2 pixelSize) const;
};

}  // namespace engine
