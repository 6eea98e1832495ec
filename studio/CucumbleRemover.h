#pragma once
// On a cucumber slice: a press on a slice that lies on an eye takes it off and sends it home.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class CucumbleRemover : public engine::Component {
 public:
  engine::Ref<engine::Transform> _resetPos;  // the slice's home parent inside the tool

  void OnPointDown();
};
