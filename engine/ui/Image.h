#pragma once
// A sprite (or a plain colour when there is none) stretched over the rectangle. Simple images can
// keep the sprite's aspect; filled images show the fillAmount part of the sprite.
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: left / bottom, 1: right / top

  // The sprite's size in canvas units (pixels scaled by 100 / pixelsPerUnit).
  Vector2 spriteSize() const;
  void SetNativeSize() override;
  void OnDraw(CanvasPainter& painter) override;

  float LayoutMinWidth() const override { return 0; }
  float LayoutPreferredWidth() const override { return spriteSize().x; }
  float LayoutMinHeight() const override { return 0; }
  float LayoutPreferredHeight() const override { return spriteSize().y; }
};

}  // namespace engine
