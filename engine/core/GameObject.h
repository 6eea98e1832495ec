#pragma once
// A scene object: owns its components (the first is its Transform), layer, tag and activation.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates an active object under parent (or a root); its transform is a plain Transform.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Same, with a specialised transform (RectTransform for UI objects).
  static GameObject* CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

  Transform* transform() const { return transform_; }
  int layer = 0;
  std::string tag = "Untagged";
  bool CompareTag(std::string_view t) const { return tag == t; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  bool isPendingDestroy() const { return pendingDestroy_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->pendingDestroy_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->pendingDestroy_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object and its descendants in hierarchy order; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    for (GameObject* go : SelfAndDescendants(includeInactive))
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* go : SelfAndDescendants(includeInactive))
      for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parentObject())
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parentObject() const;
  std::vector<GameObject*> SelfAndDescendants(bool includeInactive) const;
  // "A/B/C" from the root of the hierarchy.
  std::string path() const;

  // Active object by name, or by path "A/B" from a root; null when none.
  static GameObject* Find(std::string_view nameOrPath);
  // Object at the path "A/B/C" from a root, trying every same-named sibling; inactive ones only when asked.
  static GameObject* FindPath(std::string_view path, bool includeInactive);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Object;
  friend class Component;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool dontDestroyOnLoad_ = false;
};

// Every live object of the hierarchy, in hierarchy order (roots in creation order, depth first).
std::vector<GameObject*> AllGameObjects(bool includeInactive);
// Changes whenever what the searches below can find changes: an object or component added,
// destroyed or queued for it, a parent, sibling order or active flag changed.
std::uint64_t HierarchyVersion();

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* go : AllGameObjects(includeInactive))
    if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}
// Searched again only after the hierarchy changed: frames that look up cameras or canvases every
// time would otherwise walk every object with a dynamic_cast each.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  struct Found {
    std::uint64_t version = ~std::uint64_t(0);
    std::vector<T*> items;
  };
  static Found found[2];
  Found& f = found[includeInactive ? 1 : 0];
  if (f.version != HierarchyVersion()) {
    f.items.clear();
    for (GameObject* go : AllGameObjects(includeInactive))
      for (T* t : go->GetComponents<T>()) f.items.push_back(t);
    f.version = HierarchyVersion();
  }
  return f.items;
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine
