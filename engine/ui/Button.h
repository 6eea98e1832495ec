#pragma once
// A clickable control: onClick fires when a press is released over the same button while it is
// interactable. Listeners bound by scene content are persistent (AddPersistentListener).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // Clicks the button from code (only when it is active and interactable).
  void Press();
};

}  // namespace engine
