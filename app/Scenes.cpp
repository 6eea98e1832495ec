/*
 * Forwards scene registration to the game's content and picks a starting scene from those
 * registered, so registration must come first.
 */
#include "app/Scenes.h"

#include "content/Scenes.h"
#include "engine/core/SceneManager.h"

namespace app {

void RegisterScenes() { content::RegisterScenes(); }

std::string DefaultScene() {
  for (const char* preferred : {"IntroScene", "PaintDemo"})
    if (engine::SceneManager::HasScene(preferred)) return preferred;
  auto names = engine::SceneManager::sceneNames();
  return names.empty() ? std::string() : names.front();
}

}  // namespace app
