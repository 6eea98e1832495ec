/*
 * Tests a world ray against a box by moving the ray into the box's local space, where the faces
 * line up with the axes. Each axis gives an interval of t between its two faces; the ray hits if
 * the three intervals overlap within range. The last face entered supplies the distance and the
 * normal, which is then taken back to world space.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  const Matrix4x4 toLocal = toWorld.inverse();
  // Affine: a point at parameter t on the world ray maps to the same t on the local ray.
  const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
  // Must not be normalised: keeping the scaled length is what keeps t the same in both spaces.
  const Vector3 d = toLocal.MultiplyVector(ray.direction);
  // The absolute value keeps lo at or below hi when a size is negative.
  const Vector3 half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
  const float lo[3] = {center.x - half.x, center.y - half.y, center.z - half.z};
  const float hi[3] = {center.x + half.x, center.y + half.y, center.z + half.z};
  const float po[3] = {o.x, o.y, o.z}, pd[3] = {d.x, d.y, d.z};

  bool inside = true;
  // Strict comparisons leave an origin on a face outside, and a box of zero thickness has no
  // inside.
  for (int a = 0; a < 3; ++a) inside = inside && po[a] > lo[a] && po[a] < hi[a];
  if (inside) return false;

  float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0;
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to these faces never crosses them, so it misses if it starts outside them;
    // otherwise this axis sets no limit. Skipping it also avoids dividing by zero.
    if (std::fabs(pd[a]) < 1e-12f) {
      if (po[a] < lo[a] || po[a] > hi[a]) return false;
      continue;
    }
    // For a unit box at the origin and a ray from z = -5 along +z, t0 = 4.5 and t1 = 5.5, so it
    // enters by the low z face.
    float t0 = (lo[a] - po[a]) / pd[a], t1 = (hi[a] - po[a]) / pd[a];
    float s = -1;  // entering through the low face
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > tNear) {
      tNear = t0;
      axis = a;
      sign = s;
    }
    tFar = std::min(tFar, t1);
  }
  // The cases are no usable axis, intervals that don't overlap, and a box wholly behind the
  // origin.
  if (axis < 0 || tNear > tFar || tFar < 0) return false;
  tNear = std::max(tNear, 0.0f);  // an origin on the surface hits at once
  if (tNear > maxDistance) return false;

  Vector3 localNormal;
  (&localNormal.x)[axis] = sign;
  // Normals go through the inverse transpose so scaled boxes keep perpendicular normals.
  Vector3 n{toLocal.at(0, 0) * localNormal.x + toLocal.at(1, 0) * localNormal.y + toLocal.at(2, 0) * localNormal.z,
            toLocal.at(0, 1) * localNormal.x + toLocal.at(1, 1) * localNormal.y + toLocal.at(2, 1) * localNormal.z,
            toLocal.at(0, 2) * localNormal.x + toLocal.at(1, 2) * localNormal.y + toLocal.at(2, 2) * localNormal.z};
  n = n.normalized();
  // A plate has t0 equal to t1, so its sign stays -1 whichever side is struck; this turns the
  // normal towards the ray.
  if (Vector3::Dot(n, ray.direction) > 0) n = -n;

  hit = {};
  hit.collider = Ref<Collider>(const_cast<BoxCollider*>(this));
  hit.distance = tNear;
  hit.point = ray.GetPoint(tNear);
  hit.normal = n;
  return true;
}

Bounds BoxCollider::bounds() const {
  return Bounds(center, size).Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
