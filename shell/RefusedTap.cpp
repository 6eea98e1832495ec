/*
 * The press samples the button's state into a flag and the click consumes it, so one press gives
 * at most one "no"; without a Button it stays silent.
 */
#include "shell/RefusedTap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/ActionSounds.h"

void RefusedTap::OnPointerDown(engine::PointerEventData&) {
  auto* button = GetComponent<engine::Button>();
  _refusedAtPress = button && !button->IsInteractable();
}

void RefusedTap::OnPointerClick(engine::PointerEventData&) {
  if (_refusedAtPress) ActionSounds::Play(ActionSound::No);
  _refusedAtPress = false;
}
