/*
 * Lists the set's rectangles at start and switches its box colliders, searching the hierarchy anew
 * on each switch.
 */
#include "studio/Pimples.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"

void Pimples::Start() {
  _pimples.clear();
  for (auto* rt : GetComponentsInChildren<engine::RectTransform>(true)) _pimples.emplace_back(rt);
}

void Pimples::SetCollidersEnabled(bool on) {
  for (auto* box : GetComponentsInChildren<engine::BoxCollider>(true)) box->SetEnabled(on);
}
