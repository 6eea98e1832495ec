/*
 * Builds a sprite after checking its texture, rectangle and scale; a refused argument is logged
 * and gives null, so callers must test the result.
 */
#include "engine/assets/Sprite.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  if (!texture) {
    Log::Error("Sprite: Create without a texture");
    return nullptr;
  }
  const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
  // The far edges may touch the texture's border, so a rectangle covering the whole picture
  // passes. An empty texture has no valid rectangle, since width and height must be above 0.
  if (!finite || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.xMax() > float(texture->width()) || rect.yMax() > float(texture->height())) {
    Log::Error("Sprite: rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
               std::to_string(rect.width) + ", " + std::to_string(rect.height) + ") lies outside texture '" +
               texture->name + "' of " + std::to_string(texture->width()) + " x " + std::to_string(texture->height()));
    return nullptr;
  }
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    Log::Error("Sprite: pixels per unit must be positive");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace engine
