/*
 * Casts a ray against every triangle of a mesh and reports the nearest hit with its normal,
 * triangle index and interpolated uv. Nothing is cached between calls, so each cast costs time in
 * proportion to the whole mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const Mesh* mesh = sharedMesh.get();
  if (!mesh || mesh->triangles.size() < 3 || !mesh->IsValid()) return false;
  // World-space vertices: robust to objects scaled flat, where a local-space test would need an inverse.
  const Matrix4x4 m = transform()->localToWorldMatrix();
  // Transformed once up front, as triangles usually share vertices.
  std::vector<Vector3> w(mesh->vertices.size());
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = m.MultiplyPoint3x4(mesh->vertices[i]);

  // Starts as the range limit and shrinks to the nearest hit so far, so a single comparison
  // rejects both kinds of distant triangle.
  float best = maxDistance;
  int bestTri = -1;
  float bu = 0, bv = 0;
  // The bound ignores one or two leftover indices at the end.
  for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
    const Vector3& a = w[mesh->triangles[t]];
    const Vector3& b = w[mesh->triangles[t + 1]];
    const Vector3& c = w[mesh->triangles[t + 2]];
    // Moller-Trumbore, both faces.
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(ray.direction, e2);
    const float det = Vector3::Dot(e1, p);
    // A determinant near zero means the ray is parallel to the triangle or the triangle has no
    // area.
    if (std::fabs(det) < 1e-12f) continue;
    const float inv = 1.0f / det;
    const Vector3 s = ray.origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(ray.direction, q) * inv;
    // u and v are the weights of b and c, and a gets the rest: u = 0.2 and v = 0.3 leave 0.5. A
    // sum above 1 lies beyond the edge from b to c.
    if (v < 0 || u + v > 1) continue;
    const float dist = Vector3::Dot(e2, q) * inv;
    if (dist < 0 || dist > best) continue;
    // The bestTri check matters because a first hit at exactly maxDistance also equals best and
    // must count.
    if (bestTri >= 0 && dist == best) continue;  // the first of equally near triangles wins
    best = dist;
    bestTri = static_cast<int>(t / 3);
    bu = u;
    bv = v;
  }
  if (bestTri < 0) return false;

  const int i0 = mesh->triangles[bestTri * 3], i1 = mesh->triangles[bestTri * 3 + 1], i2 = mesh->triangles[bestTri * 3 + 2];
  Vector3 n = Vector3::Cross(w[i1] - w[i0], w[i2] - w[i0]).normalized();
  // Winding sets the normal's side, so it is flipped when the ray strikes the back.
  if (Vector3::Dot(n, ray.direction) > 0) n = -n;
  hit = {};
  hit.collider = Ref<Collider>(const_cast<MeshCollider*>(this));
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  hit.normal = n;
  hit.triangleIndex = bestTri;
  hit.barycentricCoordinate = {1 - bu - bv, bu, bv};
  // Interpolation needs one uv per vertex; otherwise textureCoord keeps its default.
  if (mesh->uv.size() == mesh->vertices.size()) {
    const Vector2 uv0 = mesh->uv[i0], uv1 = mesh->uv[i1], uv2 = mesh->uv[i2];
    hit.textureCoord = uv0 * (1 - bu - bv) + uv1 * bu + uv2 * bv;
  }
  return true;
}

Bounds MeshCollider::bounds() const {
  // Without vertices there is no extent to transform, so the object's position stands in.
  if (!sharedMesh || sharedMesh->vertices.empty()) return Bounds(transform()->position(), {});
  return sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
