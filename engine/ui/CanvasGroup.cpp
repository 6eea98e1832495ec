/*
 * Combines the enabled groups from an object up through its parents: alphas multiply (0.5 under
 * 0.5 gives 0.25), and a flag stays true only if every group reached has it set. With no groups
 * the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Walks the groups from go upwards until one ignores its parents.
template <class Fn>
void ForGroups(const GameObject* go, Fn&& fn) {
  for (const GameObject* g = go; g; g = g->parentObject()) {
    bool stop = false;
    for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      fn(*cg);
      // Acted on only after the loop, so the other groups on this object still count.
      stop = stop || cg->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* go) {
  float a = 1;
  ForGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* go) {
  bool b = true;
  ForGroups(go, [&](const CanvasGroup& g) { b = b && g.blocksRaycasts; });
  return b;
}

bool CanvasGroup::InteractableFor(const GameObject* go) {
  bool b = true;
  ForGroups(go, [&](const CanvasGroup& g) { b = b && g.interactable; });
  return b;
}

}  // namespace engine
