#pragma once
// The sound button's picture follows the switch each time its pop-up opens, so a switch flipped in
// one scene's pop-up shows the same way in the other scene's.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class SoundSwitchPicture : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> on, off;

  void OnEnable() override;
};
