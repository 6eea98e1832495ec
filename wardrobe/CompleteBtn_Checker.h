#pragma once
// Marks the dressing room's complete button; when first started it registers its object with the
// stage buttons, which show and hide it around the background stage.
#include "engine/core/Component.h"

class CompleteBtn_Checker : public engine::Component {
 public:
  void Start() override;
};
