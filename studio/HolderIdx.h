#pragma once
// The row of flowers that shows the current stage.
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class HolderIdx : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> _floweridx;  // one per stage, found among the children
  std::shared_ptr<engine::Sprite> _WhiteF;               // the current stage's flower
  std::shared_ptr<engine::Sprite> _PupleF;               // every other flower

  void Start() override;
  // Marks flower _idx as the current stage.
  void SetFlowerIdx(int _idx);
};
