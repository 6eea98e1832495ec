/*
 * Runs ray queries over the live colliders: unusable rays are refused, colliders are filtered by
 * layer and state, and each remaining one tests its own shape. Raycast keeps the nearest hit,
 * while RaycastAll collects at most one hit per collider and sorts them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

bool Usable(const Ray& ray, float maxDistance) {
  // Rejects a zero direction and NaN values, since comparisons with NaN are false. An infinite
  // maxDistance is allowed and means no limit.
  return ray.direction.sqrMagnitude() > 0.5f && !std::isnan(maxDistance) && maxDistance >= 0 &&
         std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
}

bool Takes(const Collider* c, LayerMask mask) {
  return c->gameObject() && mask.Contains(c->gameObject()->layer) && c->isActiveAndEnabled();
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
  if (!Usable(ray, maxDistance)) return false;
  bool any = false;
  float best = maxDistance;
  // A collider's OnDisable cannot run during the walk (no callbacks here), so the list is stable.
  for (Collider* c : Collider::live()) {
    if (!Takes(c, layerMask)) continue;
    RaycastHit h;
    // Passing best as the range lets a collider drop anything farther than the current hit.
    if (!c->Raycast(ray, h, best)) continue;
    // An equal distance does not replace the earlier hit, which keeps ties in list order.
    if (any && h.distance >= best) continue;
    // The caller's hit is written only here, so a miss leaves it unchanged.
    hit = h;
    best = h.distance;
    any = true;
  }
  return any;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) {
  std::vector<RaycastHit> out;
  if (!Usable(ray, maxDistance)) return out;
  for (Collider* c : Collider::live()) {
    if (!Takes(c, layerMask)) continue;
    RaycastHit h;
    if (c->Raycast(ray, h, maxDistance)) out.push_back(h);
  }
  // The stable sort keeps equal distances in the order the colliders came alive.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

}  // namespace engine
