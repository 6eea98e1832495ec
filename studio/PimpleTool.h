#pragma once
// The pimple remover: while held, every pimple under its tip disappears.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class Pimples;

class PimpleTool : public engine::Component {
 public:
  engine::Ref<Pimples> _targetObj;
  engine::Ref<engine::GameObject> _tooltip;  // the object at the tool's tip
  bool _check = false;                       // the tool is held

  void Update() override;
};
