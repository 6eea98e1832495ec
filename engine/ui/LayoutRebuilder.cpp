/*
 * Walks a UI tree twice for each axis, first to collect size inputs and then to apply them. Widths
 * are fully applied before height inputs are gathered, so a height can depend on the final width.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The object's own flag is enough, since both walks start at a root that is active in the
// hierarchy and stop at the first inactive object on the way down.
bool Live(GameObject* go) { return !go->isPendingDestroy() && go->activeSelf(); }

void CalculateInputs(GameObject* go, int axis) {
  if (!Live(go)) return;
  // Children go first so that a parent's totals can build on inputs from this same pass.
  for (Transform* c : go->transform()->children()) CalculateInputs(c->gameObject(), axis);
  for (auto& c : go->components())
    if (c->enabled())
      if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) e->CalculateLayoutInput(axis);
}

void SetLayouts(GameObject* go, int axis) {
  if (!Live(go)) return;
  std::vector<ILayoutController*> selfControllers, groupControllers;
  for (auto& c : go->components())
    if (c->enabled())
      if (auto* lc = dynamic_cast<ILayoutController*>(c.get()))
        (lc->controlsSelf() ? selfControllers : groupControllers).push_back(lc);
  for (ILayoutController* lc : selfControllers) lc->SetLayout(axis);
  for (ILayoutController* lc : groupControllers) lc->SetLayout(axis);
  for (Transform* c : go->transform()->children()) SetLayouts(c->gameObject(), axis);
}

}  // namespace

void RebuildLayout(RectTransform& root) {
  GameObject* go = root.gameObject();
  if (!go || !go->activeInHierarchy()) return;
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(go, axis);
    SetLayouts(go, axis);
  }
}

}  // namespace engine
