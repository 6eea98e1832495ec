#pragma once
// Delivery of one event to the handler components of an object, or of the nearest ancestor that
// handles it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ExecuteEvents {

// Handler components of go that are active and enabled.
template <class Handler>
std::vector<Handler*> Handlers(GameObject* go) {
  std::vector<Handler*> out;
  if (!go || go->isPendingDestroy() || !go->activeInHierarchy()) return out;
  for (auto& c : go->components())
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
  return out;
}

template <class Handler>
bool CanHandle(GameObject* go) {
  return !Handlers<Handler>(go).empty();
}

// The nearest object from go upwards with a handler; null when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parentObject())
    if (CanHandle<Handler>(g)) return g;
  return nullptr;
}

// Sends to every handler on go (each handler is looked up again before its call, so one that a
// previous handler disabled or destroyed is skipped). True when go had a handler.
template <class Handler, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
  auto handlers = Handlers<Handler>(go);
  if (handlers.empty()) return false;
  std::vector<Ref<Component>> refs;
  for (Handler* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    Component* c = refs[i].get();
    if (!c || !c->isActiveAndEnabled()) continue;
    fn(*handlers[i]);
  }
  return true;
}

// Sends to the nearest handling object from go upwards; returns that object or null.
template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
  GameObject* target = GetEventHandler<Handler>(go);
  if (target) Execute<Handler>(target, fn);
  return target;
}

}  // namespace engine::ExecuteEvents
