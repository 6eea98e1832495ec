#pragma once
// Ray casts against the colliders that are enabled on active objects.
#include <limits>
#include <vector>

#include "engine/math/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/geometry/Ray.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Every layer except "Ignore Raycast" (2).
  static constexpr LayerMask DefaultRaycastLayers{~(1u << 2)};

  // The nearest hit on a collider whose object's layer is in layerMask; ties go to the collider that
  // came alive first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask layerMask = DefaultRaycastLayers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
  }
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layerMask = DefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask layerMask = DefaultRaycastLayers);
};

}  // namespace engine
