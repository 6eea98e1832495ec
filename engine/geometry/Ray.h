#pragma once
#include "engine/math/Vector.h"

namespace engine {

// A half-line; the direction is kept at unit length so distances along it are world units.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
