#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/geometry/Mesh.h"

namespace engine {

// Gives its object's renderer the mesh to draw.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  // The mesh, created empty on first use when none is set.
  Mesh* mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
    return sharedMesh.get();
  }
};

}  // namespace engine
