#pragma once
// Surface settings of a renderer: a colour and named texture slots. The property names a material
// has come from its shader; HasProperty answers for those, as the engines do.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

class Material {
 public:
  // The default shader's properties: "_MainTex" and "_Color".
  explicit Material(std::string name = "Default-Material");
  Material(std::string name, std::vector<std::string> shaderProperties);
  static std::shared_ptr<Material> Create(std::string name, std::vector<std::string> shaderProperties = {});

  std::string name;
  Color color = Color::white();  // "_Color", multiplied into the main texture

  bool HasProperty(std::string_view property) const;
  const std::vector<std::string>& shaderProperties() const { return properties_; }

  // Textures set on a property the shader lacks are kept but never drawn.
  void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

 private:
  std::vector<std::string> properties_;
  std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>> textures_;
};

}  // namespace engine
