#pragma once
// Scenes by name: a builder creates the scene's objects. LoadScene takes effect at the end of the
// frame (immediately when called outside a frame): objects not marked DontDestroyOnLoad are destroyed,
// the builder runs, and sceneLoaded fires after the new objects' Awake/OnEnable.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(std::string name, Builder builder);
  static bool HasScene(std::string_view name);
  static std::vector<std::string> sceneNames();

  static void LoadScene(std::string name);
  static const std::string& activeSceneName();
  static bool loadPending();

  static Event<const std::string&>& sceneLoaded();

  // Frame loop: performs a pending load (end of frame).
  static void ProcessPendingLoad();
  static void Reset();  // forget the active scene and pending loads (registry kept)
};

}  // namespace engine
