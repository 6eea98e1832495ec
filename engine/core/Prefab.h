#pragma once
// A template object: a factory that builds a fresh object tree. Instantiate runs it inside a build
// scope, so the new objects get Awake/OnEnable after the factory has set their fields.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

class Prefab {
 public:
  using Factory = std::function<GameObject*(Transform* parent)>;
  Prefab() = default;
  Prefab(std::string name, Factory factory) : name(std::move(name)), factory_(std::move(factory)) {}
  static std::shared_ptr<Prefab> Make(std::string name, Factory factory) {
    return std::make_shared<Prefab>(std::move(name), std::move(factory));
  }

  std::string name;
  bool valid() const { return static_cast<bool>(factory_); }
  GameObject* Build(Transform* parent) const;

 private:
  Factory factory_;
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
inline GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr) {
  return prefab ? Instantiate(*prefab, parent) : nullptr;
}

}  // namespace engine
