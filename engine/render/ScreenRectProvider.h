#pragma once
// Where an object appears on the screen, for the script driver's targets and the object dump.
// Modules register a provider (the UI for rect transforms); the renderer's own one answers for
// objects with a mesh renderer, else with bounds from a registered source (the colliders), seen
// through the topmost camera that draws their layer.
#include <functional>
#include <optional>
#include <string>

#include "engine/geometry/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {

class GameObject;

class ScreenRectProvider {
 public:
  // Screen pixels, origin bottom-left; nullopt when the provider knows nothing of the object.
  using Fn = std::function<std::optional<Rect>(const GameObject&)>;
  // Adds or replaces (by name) a provider; providers are asked in the order they were added, the
  // built-in one last.
  static void Add(std::string name, Fn fn);
  static void Remove(const std::string& name);
  static std::optional<Rect> Find(const GameObject& go);
  // World bounds of objects the renderer cannot see (colliders); asked when there is no mesh renderer.
  using BoundsFn = std::function<std::optional<Bounds>(const GameObject&)>;
  static void AddBoundsSource(std::string name, BoundsFn fn);
  static void RemoveBoundsSource(const std::string& name);
  // The built-in answer alone (mesh renderer bounds, else a bounds source's).
  static std::optional<Rect> FromBounds(const GameObject& go);
};

}  // namespace engine
