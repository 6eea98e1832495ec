#pragma once
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// A rectangle of a texture with a pivot (normalised, 0.5/0.5 = centre).
class Sprite {
 public:
  std::string name;
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);
};

}  // namespace engine
