#pragma once
// The doll's images in the studio and the dressing room; in the dressing room it receives the doll
// handed over from the studio when first started.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
}  // namespace engine

class GirlHolder : public engine::Component {
 public:
  engine::Ref<engine::RawImage> _Mask_Cheek;
  engine::Ref<engine::RawImage> _Mask_EyeBrow;
  engine::Ref<engine::RawImage> _Mask_Shadow;
  engine::Ref<engine::RawImage> _Mask_Lipstick;
  engine::Ref<engine::GameObject> _Pimples;
  engine::Ref<engine::Image> _Hair;
  engine::Ref<engine::Image> _Eye;
  engine::Ref<engine::Image> _Skin;

  void Start() override;
};
