/*
 * Answers how much room an object asks for along an axis (0 is width, 1 is height) by merging the
 * values of its enabled layout elements. The size queries share one priority lookup and yield 0
 * when no element sets a value.
 */
#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutUtility {
namespace {

// The highest priority with a non-negative value wins, and ties take the larger value. A negative
// value counts as unset and does not raise the priority: 50 at priority 0, then -1, 30 and 40 at
// priority 1, give 40.
template <class Getter>
float GetLayoutProperty(const RectTransform* rt, Getter&& get, float defaultValue) {
  if (!rt) return defaultValue;
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (auto& c : rt->gameObject()->components()) {
    if (!c->enabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e) continue;
    int priority = e->LayoutPriority();
    if (priority < maxPriority) continue;
    float prop = get(*e);
    if (prop < 0) continue;
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
    } else if (prop > value) {
      value = prop;
    }
  }
  return value;
}

}  // namespace

float GetMinSize(const RectTransform* rt, int axis) {
  return axis == 0 ? GetLayoutProperty(rt, [](const ILayoutElement& e) { return e.LayoutMinWidth(); }, 0)
                   : GetLayoutProperty(rt, [](const ILayoutElement& e) { return e.LayoutMinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform* rt, int axis) {
  float pref = axis == 0 ? GetLayoutProperty(rt, [](const ILayoutElement& e) { return e.LayoutPreferredWidth(); }, 0)
                         : GetLayoutProperty(rt, [](const ILayoutElement& e) { return e.LayoutPreferredHeight(); }, 0);
  // A preferred size below the minimum is lifted to it: minimum 80 and preferred 50 give 80.
  return std::max(GetMinSize(rt, axis), pref);
}

float GetFlexibleSize(const RectTransform* rt, int axis) {
  return axis == 0 ? GetLayoutProperty(rt, [](const ILayoutElement& e) { return e.LayoutFlexibleWidth(); }, 0)
                   : GetLayoutProperty(rt, [](const ILayoutElement& e) { return e.LayoutFlexibleHeight(); }, 0);
}

bool TakesPartInLayout(const RectTransform* rt) {
  GameObject* go = rt->gameObject();
  if (go->isPendingDestroy() || !go->activeInHierarchy()) return false;
  // A disabled element's ignoreLayout has no effect.
  for (LayoutElement* le : go->GetComponents<LayoutElement>())
    if (le->enabled() && le->ignoreLayout) return false;
  return true;
}

}  // namespace engine::LayoutUtility
