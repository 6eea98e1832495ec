#pragma once
// Draws the mesh of its object's MeshFilter with a material, for every camera whose culling mask
// holds the object's layer.
#include <memory>

#include "engine/core/Component.h"
#include "engine/geometry/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;
  int sortingOrder = 0;  // among renderers at the same distance, lower draws first

  // This renderer's own material: the shared one is copied on first use (later changes to it touch
  // only this renderer), as the engines do. Null when there is no material at all.
  Material* material();

  // The mesh of the object's MeshFilter, or null.
  const Mesh* drawnMesh() const;
  // World-space bounds of the drawn mesh (an empty box at the object's position without one).
  Bounds bounds() const;

 private:
  std::weak_ptr<Material> instance_;  // the copy material() made
};

}  // namespace engine
