#pragma once
// Fits its own rectangle to the platform's safe area: once when first started, then again only when
// the safe area changes (rotation, multi-window).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class RectTransform;
}

class SafeArea : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> Panel;
  engine::Rect LastSafeArea{0, 0, 0, 0};
  bool useLeft = true;
  bool useBottom = true;
  bool useRight = true;
  bool useTop = true;

  void Refresh();
  // The platform's safe area in pixels.
  engine::Rect GetSafeArea() const;
  void ApplySafeArea(engine::Rect r);

  void Awake() override;
  void Start() override;
  void Update() override;
};
