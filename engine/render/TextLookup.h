#pragma once
// The text an object shows, for the script driver's "text:" targets and "expect text". The UI
// registers a lookup that answers for objects whose text component is active and enabled.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;

class TextLookup {
 public:
  using Fn = std::function<std::optional<std::string>(const GameObject&)>;
  static void Add(std::string name, Fn fn);  // adds or replaces by name
  static void Remove(const std::string& name);
  // The first answer of the registered lookups; nullopt when none knows a text on this object.
  static std::optional<std::string> Find(const GameObject& go);
};

// The name of the picture an object shows (sprite, texture), for the object dump.
class ImageNameLookup {
 public:
  using Fn = std::function<std::optional<std::string>(const GameObject&)>;
  static void Add(std::string name, Fn fn);
  static void Remove(const std::string& name);
  // Registered lookups first, then the main texture of a mesh renderer's material.
  static std::optional<std::string> Find(const GameObject& go);
};

}  // namespace engine
