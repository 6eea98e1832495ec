#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local space (rotated and scaled with it). A ray that starts inside the box
// does not hit it; a box of zero thickness is a plate that is hit from either side.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
  Bounds bounds() const override;
};

}  // namespace engine
