#pragma once
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Bit set of object layers 0..31, with the engine's built-in layer names.
struct LayerMask {
  std::uint32_t value = 0xFFFFFFFFu;
  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t v) : value(v) {}  // NOLINT
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0u}; }
  static constexpr LayerMask Layer(int layer) { return {1u << layer}; }

  // Layer names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; others settable.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
