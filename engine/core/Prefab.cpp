/*
 * Runs a prefab's factory inside a BuildScope, optionally placing the resulting tree in world
 * space.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject* Prefab::Build(Transform* parent) const {
  // An empty std::function would throw when called, so it is logged and answered with null.
  if (!factory_) {
    Log::Error("Instantiate: the template object is empty");
    return nullptr;
  }
  BuildScope scope;
  return factory_(parent);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return prefab.Build(parent); }

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  // This outer scope stays open after Build's own has closed, so the pose is written before the
  // last scope ends.
  BuildScope scope;
  GameObject* go = prefab.Build(parent);
  if (go) {
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
  }
  return go;
}

}  // namespace engine
