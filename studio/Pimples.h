#pragma once
// The pimple set on the doll's face: each pimple is a child with a box collider.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class Pimples : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> _pimples;  // every rectangle in the hierarchy, read at start

  void Start() override;
  const std::vector<engine::Ref<engine::RectTransform>>& GetPimples() const { return _pimples; }
  // Switches every pimple's box collider on or off.
  void SetCollidersEnabled(bool on);
};
