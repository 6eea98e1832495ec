/*
 * Switches a slot button's selection frame on or off, and on each enable of the picture panel
 * gathers its buttons again and loads every picture by its label's text.
 */
#include "slots/SlotPanel.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

void SlotController::SelectSlot(bool isSelected) {
  if (engine::Image* frame = imgSelectBg.get()) frame->gameObject()->SetActive(isSelected);
}

void SLPannel::OnEnable() {
  _slots.clear();
  for (engine::Button* button : GetComponentsInChildren<engine::Button>(true)) {
    _slots.push_back(button);
    auto* raw = button->GetComponentInChildren<engine::RawImage>(true);
    auto* label = button->GetComponentInChildren<engine::Text>(true);
    // A button without picture or label stays in _slots but loads nothing.
    if (!raw || !label) continue;
    raw->texture = engine::Resources::Load<engine::Texture2D>("SaveSlotIdx" + label->text);
  }
}
