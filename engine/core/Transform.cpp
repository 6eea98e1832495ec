/*
 * Keeps a tree of transforms through parent pointers and child lists, and works out world-space
 * values by walking towards the root on each call. Only local position, rotation and scale are
 * stored, so the world setters first convert into the parent's space. A transform without a parent
 * has its place in World's root list instead, which is why sibling order, detaching and attaching
 * each have two branches. SetParent runs Detach, then AttachTo, then has World refresh the
 * components below.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = localMatrix();
  // Each ancestor multiplies from the left, so a point passes through this transform's own matrix
  // first and the root's last.
  for (Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// The inverse cancels the parent's factor in rotation(): parent * (parent⁻¹ * q) gives q.
void Transform::SetRotation(Quaternion q) { localRotation_ = parent_ ? parent_->rotation().inverse() * q : q; }

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds");
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

// Takes the first live child that matches each name and does not go back to try a later sibling of
// the same name. An empty path gives null, and "a/" gives the same result as "a".
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (!c->gameObject()->isPendingDestroy() && c->gameObject()->name == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  const auto& roots = World::roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The size is taken after the erase: with three siblings, index 3 becomes 2, the last place.
    // SetAsLastSibling relies on this when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    World::NoteHierarchyChange();
  } else {
    GameObject* go = gameObject();
    World::RemoveRoot(go);
    World::AddRoot(go, index);
  }
}

void Transform::SetAsLastSibling() {
  int n = parent_ ? parent_->childCount() : static_cast<int>(World::roots().size());
  SetSiblingIndex(n);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Leaves the transform in neither a child list nor the root list, so AttachTo must follow unless
// the object is being destroyed.
void Transform::Detach() {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
    World::NoteHierarchyChange();
  } else {
    World::RemoveRoot(gameObject());
  }
}

void Transform::AttachTo(Transform* parent, int index) {
  parent_ = parent;
  if (parent) {
    auto& list = parent->children_;
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(this);
    else list.insert(list.begin() + index, this);
    World::NoteHierarchyChange();
  } else {
    World::AddRoot(gameObject(), index);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also rejects parenting to itself. A cycle would
  // make the loops over parent_ endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make a transform a child of its own descendant");
    return;
  }
  // Read before Detach, because all three depend on the old parent chain.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Detach();
  AttachTo(parent, -1);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local scale 3. An axis where the parent's
    // scale is zero takes the world scale, avoiding a division by zero.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  OnParentChanged();
  World::RefreshHierarchy(gameObject());
}

}  // namespace engine
