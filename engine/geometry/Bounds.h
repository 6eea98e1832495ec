#pragma once
// Axis-aligned box in world or local space, by centre and half-size.
#include <algorithm>
#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  static Bounds MinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  void Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    *this = MinMax(lo, hi);
  }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  std::array<Vector3, 8> Corners() const {
    Vector3 lo = min(), hi = max();
    return {Vector3{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
            {lo.x, lo.y, hi.z},        {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
  }
  // The box that holds this one after the transform m (world bounds of a local box).
  Bounds Transformed(const Matrix4x4& m) const {
    auto c = Corners();
    Vector3 p0 = m.MultiplyPoint3x4(c[0]);
    Bounds b(p0, {});
    for (int i = 1; i < 8; ++i) b.Encapsulate(m.MultiplyPoint3x4(c[i]));
    return b;
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
