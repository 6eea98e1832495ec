/*
 * Builds, combines, applies and inverts transforms. TRS makes an affine matrix from position,
 * rotation and scale, operator* chains matrices, and three multiply methods apply the result to
 * points or directions. Code goes through at(row, col) where it follows the usual row and column
 * notation, since the storage order is the reverse.
 */
#pragma once
// Column-major 4x4 matrix: m[col][row], points are column vectors.
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct Matrix4x4 {
  std::array<std::array<float, 4>, 4> m{};  // m[column][row]

  static Matrix4x4 identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
    return r;
  }
  float& at(int row, int col) { return m[col][row]; }
  float at(int row, int col) const { return m[col][row]; }

  // Scales first, then rotates, then translates. Each of the first three columns is the image of a
  // scaled axis, and the last is the position. With no rotation, scale 2 and t = (5, 0, 0), the
  // point (1, 0, 0) goes to (7, 0, 0).
  static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = identity();
    Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0}, cz = q * Vector3{0, 0, s.z};
    r.m[0] = {cx.x, cx.y, cx.z, 0};
    r.m[1] = {cy.x, cy.y, cy.z, 0};
    r.m[2] = {cz.x, cz.y, cz.z, 0};
    r.m[3] = {t.x, t.y, t.z, 1};
    return r;
  }

  // The right operand acts first: (a * b) applied to a point equals a applied to b's result, so a
  // parent's matrix goes on the left.
  Matrix4x4 operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(row, k) * b.at(k, c);
        r.at(row, c) = s;
      }
    return r;
  }

  Vector3 MultiplyPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // The perspective divide is skipped for w = 1, where it changes nothing, and for w = 0, where
    // it would divide by zero.
    if (w != 0 && w != 1) { x /= w; y /= w; z /= w; }
    return {x, y, z};
  }
  // Ignores the bottom row, so it matches MultiplyPoint only for affine matrices such as those
  // from TRS.
  Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  // Leaves out the translation column, as directions have no position. Length changes with scale.
  Vector3 MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }

  Matrix4x4 inverse() const;  // general inverse; identity when singular
};

inline Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan on a row-major copy.
  float a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = at(r, c);
      // The right half starts as the identity and undergoes the same row operations, so it holds
      // the inverse once the left half is reduced to the identity.
      a[r][c + 4] = r == c ? 1.0f : 0.0f;
    }
  for (int c = 0; c < 4; ++c) {
    // Taking the largest remaining entry as pivot limits rounding error and gets past a zero on
    // the diagonal.
    int piv = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
    // A matrix with a zero scale on one axis ends here, and the caller gets no other sign that it
    // was singular.
    if (std::fabs(a[piv][c]) < 1e-12f) return identity();
    if (piv != c)
      for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[piv][k]);
    // Copied first because the loop overwrites a[c][c] with 1 and later columns still need the old
    // divisor; f below is copied for the same reason.
    float d = a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      float f = a[r][c];
      if (f == 0) continue;
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.at(r, c) = a[r][c + 4];
  return out;
}

}  // namespace engine
