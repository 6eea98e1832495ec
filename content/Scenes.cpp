/*
 * Gathers the separate scene registrations behind one call, which a program makes before it loads
 * a scene by name, as the save benchmark does ahead of its first LoadScene.
 */
#include "content/Scenes.h"

#include "content/scenes/AdSample.h"
#include "content/scenes/ClothScene.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/PaintDemo.h"
#include "content/scenes/RenderSample.h"
#include "content/scenes/ShellSample.h"
#include "content/scenes/UiSample.h"

namespace content {

void RegisterScenes() {
  RegisterAdSampleScene();
  RegisterClothScene();
  RegisterIntroScene();
  RegisterMainScene();
  RegisterPaintDemoScene();
  RegisterRenderSampleScene();
  RegisterShellSampleScene();
  RegisterUiSampleScene();
}

}  // namespace content
