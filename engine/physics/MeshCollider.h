#pragma once
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/geometry/Mesh.h"

namespace engine {

// The triangles of a mesh as a collider. Ray casts hit either face of a triangle, so a sheet turned
// away from the camera is still hit (and painted mirror-wise by the paint canvas).
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  bool convex = false;  // kept for the content; ray casts always test the triangles

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
  Bounds bounds() const override;
};

}  // namespace engine
