/*
 * Represents rotations as quaternions, built from an axis and angle or from Euler angles, then
 * combined, applied to vectors or blended. Rotating a vector, Slerp and the comparison expect unit
 * length, which AngleAxis gives for a nonzero axis. Products read right to left: the right operand
 * turns first.
 */
#pragma once
// Rotations; Euler angles are in degrees and applied in Z, X, Y order like the mainstream engines.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about Y gives y and w of about 0.707.
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
  }

  static Quaternion Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, {1, 0, 0});
    Quaternion qy = AngleAxis(ey, {0, 1, 0});
    Quaternion qz = AngleAxis(ez, {0, 0, 1});
    return qy * qx * qz;
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  // Inverse of Euler(); angles in [0, 360).
  Vector3 eulerAngles() const {
    float sinx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With X close to 90 or -90 degrees, Y and Z turn about the same line and can't be told apart.
    // Z is set to 0 and Y takes the whole turn.
    if (std::fabs(sinx) >= 0.99999f) {
      ex = std::copysign(Mathf::PI / 2, sinx);
      ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      ez = 0;
    } else {
      ex = std::asin(sinx);
      ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    auto wrap = [](float r) {
      float d = r * Mathf::Rad2Deg;
      d = std::fmod(d, 360.0f);
      if (d < 0) d += 360.0f;
      // Rounding noise just below zero would otherwise read as nearly a full turn: -0.0001 becomes
      // 359.9999 and then 0.
      if (d >= 359.9995f) d = 0;
      return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }

  Quaternion inverse() const {
    // Dividing by the squared length makes this a true inverse for non-unit values too; a zero
    // quaternion gives the identity.
    float n = x * x + y * y + z * z + w * w;
    if (n <= 0) return identity();
    return {-x / n, -y / n, -z / n, w / n};
  }

  Quaternion operator*(const Quaternion& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }

  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // A shorter equivalent of q * v * inverse(q) using two cross products; it holds only for a
    // unit quaternion.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }

  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation, so flipping one operand makes the blend take the shorter way
    // round.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations sin(th) approaches zero and the division below loses precision,
    // so they are blended linearly and renormalised.
    if (d > 0.9995f) {
      Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
      float n = std::sqrt(Dot(r, r));
      return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    float th = std::acos(d);
    float s0 = std::sin((1 - t) * th) / std::sin(th), s1 = std::sin(t * th) / std::sin(th);
    return {a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1};
  }

  // A tolerance, not exact equality: unit rotations less than about 0.16 degrees apart compare
  // equal.
  bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
};

}  // namespace engine
