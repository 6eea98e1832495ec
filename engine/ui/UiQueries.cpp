/*
 * Each look-up inspects the components of one object, changes nothing, and answers nullopt when no
 * component qualifies.
 */
#include "engine/ui/UiQueries.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::UiQueries {

// Bounds are taken against the root canvas, even when the nearest canvas is nested inside another.
std::optional<Rect> ScreenRect(const GameObject& go) {
  auto* rt = dynamic_cast<const RectTransform*>(go.transform());
  if (!rt) return std::nullopt;
  Canvas* canvas = go.GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  // Layout is current after every frame, which is when tools ask.
  return ScreenBoundsOf(*canvas->rootCanvas(), *rt);
}

std::optional<std::string> ShownText(const GameObject& go) {
  for (Text* t : go.GetComponents<Text>())
    if (t->isActiveAndEnabled()) return t->text;
  return std::nullopt;
}

// Images come before RawImages, and an Image without a sprite is passed over. A nameless sprite
// answers with its texture's name. Only the enabled flag is checked, not whether the object is
// active.
std::optional<std::string> ShownImageName(const GameObject& go) {
  for (Image* i : go.GetComponents<Image>()) {
    if (!i->enabled() || !i->sprite) continue;
    if (i->sprite->name.empty() && i->sprite->texture) return i->sprite->texture->name;
    return i->sprite->name;
  }
  for (RawImage* r : go.GetComponents<RawImage>())
    if (r->enabled() && r->texture) return r->texture->name;
  return std::nullopt;
}

}  // namespace engine::UiQueries
