/*
 * Stores property names and textures in two independent lists, so setting a texture never changes
 * what HasProperty answers.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string n) : Material(std::move(n), {}) {}

Material::Material(std::string n, std::vector<std::string> shaderProperties)
    : name(std::move(n)), properties_(std::move(shaderProperties)) {
  // An empty list, as the name-only constructor passes, becomes the default pair, so a new
  // material has at least one property.
  if (properties_.empty()) properties_ = {"_MainTex", "_Color"};
}

std::shared_ptr<Material> Material::Create(std::string name, std::vector<std::string> shaderProperties) {
  return std::make_shared<Material>(std::move(name), std::move(shaderProperties));
}

bool Material::HasProperty(std::string_view property) const {
  return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
  // Replacing in place keeps one slot per name. A null texture leaves its slot behind, which
  // GetTexture reports just like a missing one.
  for (auto& [n, t] : textures_)
    if (n == property) {
      t = std::move(texture);
      return;
    }
  textures_.emplace_back(std::string(property), std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
  for (auto& [n, t] : textures_)
    if (n == property) return t;
  return nullptr;
}

}  // namespace engine
