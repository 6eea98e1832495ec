#pragma once
// Shape that ray casts can hit. Only colliders that are enabled on active objects take part: they
// join the physics world in OnEnable and leave it in OnDisable (a subclass that overrides either
// calls the base).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/geometry/Ray.h"
#include "engine/geometry/Bounds.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;               // unit, facing the ray's origin
  float distance = 0;           // from the ray's origin, world units
  Vector2 textureCoord;         // mesh colliders: the uv at the hit, interpolated; otherwise zero
  Vector3 barycentricCoordinate;
  int triangleIndex = -1;       // mesh colliders only
  Transform* transform() const;
  GameObject* gameObject() const;
};

class Collider : public Component {
 public:
  ~Collider() override;
  bool isTrigger = false;  // triggers are hit by ray casts too, as the engines do by default

  // This collider alone; true with the hit filled in when the ray meets it within maxDistance.
  virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
  // World-space bounds.
  virtual Bounds bounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // The colliders that take part now, in the order they came alive.
  static const std::vector<Collider*>& live();
};

}  // namespace engine
