#pragma once
// Letterboxes the camera it sits on to the 9:16 portrait picture, once at creation.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"

class ResolutionFix : public engine::Component {
 public:
  static constexpr float kAspect = 9.0f / 16.0f;

  // The viewport that fits 9:16 into a screen of the given size, keeping the other axis of `current`.
  static engine::Rect FitViewport(int screenWidth, int screenHeight, engine::Rect current);

  void Awake() override;
};
