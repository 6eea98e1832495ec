/*
 * Resolves what a mesh renderer draws: its own copy of the material, made on demand, and the mesh
 * and world bounds taken from the MeshFilter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

Material* MeshRenderer::material() {
  if (!sharedMaterial) return nullptr;
  // Assigning another sharedMaterial makes the two differ again, so the new one is copied in turn.
  if (instance_.lock() != sharedMaterial) {
    auto copy = std::make_shared<Material>(*sharedMaterial);
    copy->name = sharedMaterial->name + " (Instance)";
    sharedMaterial = std::move(copy);
    instance_ = sharedMaterial;
  }
  return sharedMaterial.get();
}

const Mesh* MeshRenderer::drawnMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = drawnMesh();
  if (!mesh || mesh->vertices.empty()) return Bounds(transform()->position(), {});
  return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
