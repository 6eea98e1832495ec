/*
 * Derives normals, tangents and bounds from plain vertex and index arrays, and builds a ready-made
 * quad. Both recalculations first fill their output to the vertex count and then check the
 * indices, so a mesh that fails the check still gets arrays of matching length. Tangents read the
 * normals, so normals must be recalculated first.
 */
#include "engine/geometry/Mesh.h"

#include <cmath>

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  triangles.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
}

bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  for (int i : triangles)
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
  return true;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{});
  if (!IsValid()) return;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // Left-handed world with clockwise front faces: the face normal is (b - a) x (c - a).
    Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // Added without normalising: the cross product grows with the triangle's area, so larger
    // triangles weigh more.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = n.normalized();
}

void Mesh::RecalculateTangents() {
  // This default stays for vertices that get no usable tangent.
  tangents.assign(vertices.size(), Vector4{1, 0, 0, 1});
  if (!IsValid() || uv.size() != vertices.size()) return;
  std::vector<Vector3> tan(vertices.size()), bit(vertices.size());
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    Vector3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
    Vector2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
    float det = d1.x * d2.y - d2.x * d1.y;
    // The triangle has almost no area in uv space, so it gives no direction and would divide by
    // about zero.
    if (std::fabs(det) < 1e-12f) continue;
    float r = 1.0f / det;
    Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
    Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
    for (int i : {a, b, c}) {
      tan[i] += sdir;
      bit[i] += tdir;
    }
  }
  const bool haveNormals = normals.size() == vertices.size();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vector3 n = haveNormals ? normals[i] : Vector3{0, 0, -1};
    // Removes the part along the normal, leaving the tangent perpendicular to it; this relies on
    // unit normals.
    Vector3 t = (tan[i] - n * Vector3::Dot(n, tan[i])).normalized();
    if (t.sqrMagnitude() == 0) continue;
    // Mirrored uv turns the summed bitangent against n x t, which gives -1.
    float w = Vector3::Dot(Vector3::Cross(n, t), bit[i]) < 0 ? -1.0f : 1.0f;
    tangents[i] = {t.x, t.y, t.z, w};
  }
}

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  // Starts from a real vertex, so the origin is not drawn into the box.
  Bounds b(vertices[0], {});
  for (std::size_t i = 1; i < vertices.size(); ++i) b.Encapsulate(vertices[i]);
  return b;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  m->name = "Quad";
  const float hw = width * 0.5f, hh = height * 0.5f;
  m->vertices = {{-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}};
  m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // For a 2 x 2 quad the first triangle has edges (0,2,0) and (2,2,0), whose cross product
  // (0,0,-4) gives the normal (0,0,-1).
  m->triangles = {0, 1, 2, 2, 3, 0};
  m->RecalculateNormals();
  return m;
}

}  // namespace engine
