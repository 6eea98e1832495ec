#pragma once
// Stars that twinkle: one glint at a time grows, shines and fades on one of its stars, then the next
// star's turn comes after a pause. The glints change on the idle beat.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class Twinkle : public engine::Component {
 public:
  static constexpr float kGlintSeconds = 0.9f;
  static constexpr float kPauseSeconds = 0.5f;

  std::vector<engine::Ref<engine::Image>> glints;

  void Start() override;
  void Update() override;

 private:
  float _shownAt = -1;
};
