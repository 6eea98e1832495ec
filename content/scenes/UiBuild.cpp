#include "content/scenes/UiBuild.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace content::ui {

using namespace engine;

RectTransform* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

RectTransform* Stretch(const char* name, Transform* parent) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

Image* AddImage(RectTransform* rt, const char* sprite, Color color) {
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->sprite = sprite ? Resources::Load<Sprite>(sprite) : nullptr;
  if (sprite && !img->sprite) Log::Warning(std::string("Scene: no picture ") + sprite);
  img->color = color;
  return img;
}

}  // namespace content::ui
