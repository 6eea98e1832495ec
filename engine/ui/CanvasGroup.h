#pragma once
// Fades and gates a whole subtree: alpha multiplies the opacity of everything beneath (nested groups
// multiply), blocksRaycasts false lets pointer hits pass through, interactable false disables the
// selectables beneath. A group that ignores its parents starts the product afresh.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Effective values for an object: the groups on it and above it combined.
  static float AlphaFor(const GameObject* go);
  static bool BlocksRaycastsFor(const GameObject* go);
  static bool InteractableFor(const GameObject* go);
};

}  // namespace engine
