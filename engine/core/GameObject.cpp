/*
 * Builds object trees, switches them on and off, and searches them. Changes to components or
 * activation are reported to World, first as a hierarchy change and then as a refresh of what was
 * touched. Whole-scene searches by bare name or tag go through a list cached against World's
 * hierarchy version, while path look-ups walk down from the roots afresh. Objects pending
 * destruction are left out of these searches together with their subtree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) { name = std::move(n); }

GameObject::~GameObject() {
  // Components go in reverse order of addition; the transform (first) goes last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  auto* go = new GameObject(std::move(name));
  // The transform's back pointer, transform_ and the component list are all filled before
  // AttachTo, so linking under the parent sees a complete object. The layer is copied from the
  // parent only here.
  World::Adopt(go);
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  go->components_.push_back(std::move(transform));
  if (parent) go->layer = parent->gameObject()->layer;
  go->transform_->AttachTo(parent, -1);
  return go;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  // Taken before the move empties c; the component itself stays at the same address.
  Component* raw = c.get();
  components_.push_back(std::move(c));
  World::NoteHierarchyChange();
  World::RefreshComponent(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::NoteHierarchyChange();
  World::RefreshHierarchy(this);
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

GameObject* GameObject::parentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

namespace {
void Collect(const GameObject* go, bool includeInactive, std::vector<GameObject*>& out) {
  if (go->isPendingDestroy()) return;
  if (!includeInactive && !go->activeSelf()) return;
  out.push_back(const_cast<GameObject*>(go));
  for (Transform* c : go->transform()->children()) Collect(c->gameObject(), includeInactive, out);
}
}  // namespace

std::vector<GameObject*> GameObject::SelfAndDescendants(bool includeInactive) const {
  std::vector<GameObject*> out;
  // Collect tests only each object's own flag, as its caller has already accepted the parents. The
  // starting object needs the full ancestor check: an active C under an inactive B yields an empty
  // list.
  if (pendingDestroy_ || (!includeInactive && !activeInHierarchy())) return out;
  out.push_back(const_cast<GameObject*>(this));
  for (Transform* c : transform_->children()) Collect(c->gameObject(), includeInactive, out);
  return out;
}

std::string GameObject::path() const {
  std::string p = name;
  for (GameObject* g = parentObject(); g; g = g->parentObject()) p = g->name + "/" + p;
  return p;
}

std::vector<GameObject*> AllGameObjects(bool includeInactive) {
  struct All {
    // The all-ones start value forces the first call to fill the list. Each includeInactive
    // setting has its own entry.
    std::uint64_t version = ~std::uint64_t(0);
    std::vector<GameObject*> objects;
  };
  static All all[2];
  All& a = all[includeInactive ? 1 : 0];
  if (a.version != World::hierarchyVersion()) {
    a.objects.clear();
    for (GameObject* r : World::roots()) Collect(r, includeInactive, a.objects);
    a.version = World::hierarchyVersion();
  }
  return a.objects;
}

std::uint64_t HierarchyVersion() { return World::hierarchyVersion(); }

namespace {
// Matches one segment per level: "A/B" compares "A" here and hands "B" to the children. A
// same-named child whose subtree fails returns null, so the loop tries its next sibling.
GameObject* MatchPath(GameObject* go, std::string_view path, bool includeInactive) {
  const auto slash = path.find('/');
  if (go->isPendingDestroy() || (!includeInactive && !go->activeSelf()) || go->name != path.substr(0, slash))
    return nullptr;
  if (slash == std::string_view::npos) return go;
  for (Transform* child : go->transform()->children())
    if (GameObject* found = MatchPath(child->gameObject(), path.substr(slash + 1), includeInactive)) return found;
  return nullptr;
}
}  // namespace

GameObject* GameObject::FindPath(std::string_view path, bool includeInactive) {
  for (GameObject* root : World::roots())
    if (GameObject* found = MatchPath(root, path, includeInactive)) return found;
  return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // A slash anchors the search at a root; a bare name matches at any depth.
  if (nameOrPath.find('/') != std::string_view::npos) return FindPath(nameOrPath, false);
  for (GameObject* go : AllGameObjects(false))
    if (go->name == nameOrPath) return go;
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* go : AllGameObjects(false))
    if (go->tag == tag) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : AllGameObjects(false))
    if (go->tag == tag) out.push_back(go);
  return out;
}

}  // namespace engine
