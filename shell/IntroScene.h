#pragma once
// The title scene's second way in: straight to the studio, without the advertising start-up.
#include "engine/core/Component.h"

class IntroScene : public engine::Component {
 public:
  void OnStartButton();
};
