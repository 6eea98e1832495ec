#include "app/Scenes.h"

#include "app/SampleScene.h"
#include "engine/core/SceneManager.h"

#if defined(NOLU_HAVE_CONTENT) && __has_include("content/Scenes.h")
#include "content/Scenes.h"
#define NOLU_CONTENT_SCENES 1
#endif

#ifdef NOLU_HAVE_SDK
#include "sdk/overlay/AdSampleScene.h"
#endif

namespace app {

void RegisterScenes() {
#ifdef NOLU_CONTENT_SCENES
  content::RegisterScenes();
#endif
  RegisterSampleScenes();
#ifdef NOLU_HAVE_SDK
  sdk::overlay::RegisterAdSampleScene();
#endif
}

std::string DefaultScene() {
  if (engine::SceneManager::HasScene("PaintDemo")) return "PaintDemo";
  auto names = engine::SceneManager::sceneNames();
  return names.empty() ? std::string() : names.front();
}

}  // namespace app
