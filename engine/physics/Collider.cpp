/*
 * Keeps the list of live colliders that ray casts walk. OnEnable appends and OnDisable removes, so
 * a collider enabled again moves to the end, which affects ties.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Collider*>& Live() {
  static std::vector<Collider*> live;
  return live;
}
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

// Repeats the removal so that no destroyed collider leaves a dangling pointer in the list.
Collider::~Collider() { std::erase(Live(), this); }

void Collider::OnEnable() {
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void Collider::OnDisable() { std::erase(Live(), this); }

const std::vector<Collider*>& Collider::live() { return Live(); }

}  // namespace engine
