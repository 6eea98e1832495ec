#pragma once
// "ClothScene": the dressing room. The full-body doll with the studio's face in front of the chosen
// background, the wardrobe's side panel of item buttons, the category bar at the bottom, the
// complete button and the thumbnail camera that frames the doll.
#include <array>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine
class GirlHolder;

namespace content {

void RegisterClothScene();

namespace cloth {

// The doll's slot images as the wardrobe indexes them (0 shirt … 12 all-in-one A, 13 background).
struct DollParts {
  engine::Ref<engine::RectTransform> root;  // carries SkinChecker; the background and the doll
  engine::Ref<GirlHolder> holder;
  std::array<engine::Ref<engine::Image>, 14> slots;
  engine::Ref<engine::Image> hair;
};

// Builds the doll under parent (a canvas filling the screen).
DollParts BuildDoll(engine::RectTransform* parent);

}  // namespace cloth
}  // namespace content
