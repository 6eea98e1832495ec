#pragma once
// A texture (its last upload) stretched over the rectangle, showing the uvRect part of it.
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};

  void SetNativeSize() override;
  void OnDraw(CanvasPainter& painter) override;
};

}  // namespace engine
