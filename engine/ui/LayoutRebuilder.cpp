#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Live(GameObject* go) { return !go->isPendingDestroy() && go->activeSelf(); }

void CalculateInputs(GameObject* go, int axis) {
  if (!Live(go)) return;
  for (Transform* c : go->transform()->children()) CalculateInputs(c->gameObject(), axis);
  for (auto& c : go->components())
    if (c->enabled())
      if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) e->CalculateLayoutInput(axis);
}

void SetLayouts(GameObject* go, int axis) {
  if (!Live(go)) return;
  // Self-sizing controllers first, then the groups. Most objects have none or one, so the lists
  // live on the stack unless an object has many (this runs for every object every frame).
  constexpr std::size_t kInline = 8;
  ILayoutController* inlineList[kInline];
  std::vector<ILayoutController*> more;
  std::size_t count = 0;
  for (auto& c : go->components())
    if (c->enabled())
      if (auto* lc = dynamic_cast<ILayoutController*>(c.get())) {
        if (count < kInline) inlineList[count] = lc; else more.push_back(lc);
        ++count;
      }
  if (count == 0) {
    for (Transform* c : go->transform()->children()) SetLayouts(c->gameObject(), axis);
    return;
  }
  auto at = [&](std::size_t i) { return i < kInline ? inlineList[i] : more[i - kInline]; };
  for (std::size_t i = 0; i < count; ++i)
    if (at(i)->controlsSelf()) at(i)->SetLayout(axis);
  for (std::size_t i = 0; i < count; ++i)
    if (!at(i)->controlsSelf()) at(i)->SetLayout(axis);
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
