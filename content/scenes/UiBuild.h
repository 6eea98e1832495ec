#pragma once
// Small builders the scene code uses to lay out UI objects.
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

// A rectangle of the given size at an anchored position under parent.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size);
// A rectangle that fills its parent.
engine::RectTransform* Stretch(const char* name, engine::Transform* parent);
// An image of a picture under the asset root (or a plain colour when sprite is null); a missing
// picture is logged and the image stays plain.
engine::Image* AddImage(engine::RectTransform* rt, const char* sprite, engine::Color color = engine::Color::white());

}  // namespace content::ui
