#pragma once
// Triangle mesh data shared by renderers and mesh colliders. Fields are plain: whoever changes
// vertices or triangles keeps uv (and normals, if used) the same length.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/geometry/Bounds.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // three vertex indices a triangle
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;

  void Clear();
  // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
  void RecalculateNormals();
  // Tangents along increasing u (w = handedness), for meshes that have uv and normals.
  void RecalculateTangents();
  // Local bounds of the vertices (empty box at the origin when there are none).
  Bounds bounds() const;
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  // True when every triangle index points at a vertex.
  bool IsValid() const;

  // A width x height quad in the xy plane centred on the origin, facing -z (towards a camera at -z),
  // uv (0,0) at the bottom-left corner. Vertex order: bottom-left, top-left, top-right, bottom-right.
  static std::shared_ptr<Mesh> Quad(float width, float height);
};

}  // namespace engine
