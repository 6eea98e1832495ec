/*
 * Maps scene names to builders and switches between them. LoadScene either loads at once or,
 * inside a frame, stores the name until ProcessPendingLoad picks it up; both ways end in DoLoad.
 * The registry, active name, pending name and loaded event share one static state.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct SceneState {
  // std::less<> lets HasScene search by string_view without building a string.
  std::map<std::string, SceneManager::Builder, std::less<>> registry;
  std::string active;
  std::optional<std::string> pending;
  Event<const std::string&> loaded;
};
SceneState& S() {
  static SceneState s;
  return s;
}

void DoLoad(const std::string& name) {
  auto& s = S();
  auto it = s.registry.find(name);
  if (it == s.registry.end()) return;
  World::DestroySceneObjects();
  // Set before the builder runs, so code in the builder already reads the new scene name.
  s.active = name;
  {
    // The inner block closes the build scope before loaded fires.
    BuildScope scope;
    it->second();
  }
  s.loaded.Invoke(name);
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { S().registry[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return S().registry.find(name) != S().registry.end(); }

std::vector<std::string> SceneManager::sceneNames() {
  std::vector<std::string> out;
  for (auto& [n, b] : S().registry) out.push_back(n);
  return out;
}

void SceneManager::LoadScene(std::string name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  // A second request in the same frame overwrites the first, so the last one wins.
  if (World::inFrame()) S().pending = std::move(name);
  else DoLoad(name);
}

const std::string& SceneManager::activeSceneName() { return S().active; }
bool SceneManager::loadPending() { return S().pending.has_value(); }
Event<const std::string&>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::ProcessPendingLoad() {
  auto& s = S();
  if (!s.pending) return;
  std::string name = std::move(*s.pending);
  // Cleared before DoLoad, so a load requested by the builder or a loaded handler isn't wiped
  // afterwards.
  s.pending.reset();
  DoLoad(name);
}

void SceneManager::Reset() {
  auto& s = S();
  s.active.clear();
  s.pending.reset();
  s.loaded.Clear();
}

}  // namespace engine
