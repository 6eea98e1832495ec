#include "engine/ui/LayoutRebuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyPlans.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The object's own flag is enough, since both walks start at a root that is active in the
// hierarchy and stop at the first inactive object on the way down.
bool Live(GameObject* go) { return !go->isPendingDestroy() && go->activeSelf(); }

// Which components of a tree take part in its layout, in the order a pass calls them. Found once
// per change of the hierarchy: the pass runs every frame, and looking every component up by
// dynamic_cast each time cost more than the layout itself. Whether a component is enabled can
// change without the hierarchy changing, so that is asked at every call.
struct LayoutPlan {
  template <class I>
  struct Entry {
    Component* owner;
    I* role;
  };
  std::vector<Entry<ILayoutElement>> inputs;  // children before their parent
  struct Node {
    std::size_t first, last;  // the object's controllers: controllers[first, last)
  };
  std::vector<Entry<ILayoutController>> controllers;
  std::vector<Node> nodes;  // parents before their children

  void Gather(GameObject* go) {
    if (!Live(go)) return;
    Node node{controllers.size(), 0};
    for (auto& c : go->components())
      if (auto* lc = dynamic_cast<ILayoutController*>(c.get())) controllers.push_back({c.get(), lc});
    node.last = controllers.size();
    if (node.last > node.first) nodes.push_back(node);
    for (Transform* c : go->transform()->children()) Gather(c->gameObject());
    for (auto& c : go->components())
      if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) inputs.push_back({c.get(), e});
  }
};

std::shared_ptr<const LayoutPlan> PlanFor(RectTransform& root) {
  static HierarchyPlans<RectTransform, LayoutPlan> plans;
  return plans.For(&root, [&] {
    auto plan = std::make_shared<LayoutPlan>();
    plan->Gather(root.gameObject());
    return plan;
  });
}

}  // namespace

void RebuildLayout(RectTransform& root) {
  GameObject* go = root.gameObject();
  if (!go || !go->activeInHierarchy()) return;
  for (int axis = 0; axis < 2; ++axis) {
    const std::shared_ptr<const LayoutPlan> kept = PlanFor(root);
    const LayoutPlan& plan = *kept;
    for (const auto& [owner, element] : plan.inputs)
      if (owner->enabled()) element->CalculateLayoutInput(axis);
    // Self-sizing controllers first, then the groups, object by object from the top.
    for (const LayoutPlan::Node& node : plan.nodes) {
      for (std::size_t i = node.first; i < node.last; ++i)
        if (plan.controllers[i].owner->enabled() && plan.controllers[i].role->controlsSelf())
          plan.controllers[i].role->SetLayout(axis);
      for (std::size_t i = node.first; i < node.last; ++i)
        if (plan.controllers[i].owner->enabled() && !plan.controllers[i].role->controlsSelf())
          plan.controllers[i].role->SetLayout(axis);
    }
  }
}

}  // namespace engine
