#pragma once
// The save panel's own components: the selection frame of a slot button and the static panel of
// bundled slot pictures.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The selection frame of a slot button.
class SlotController : public engine::Component {
 public:
  engine::Ref<engine::Image> imgSelectBg;
  void SelectSlot(bool isSelected);
};

// A panel of slot buttons showing the bundled "SaveSlotIdx<label>" pictures.
class SLPannel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> _slots;
  void OnEnable() override;
};
