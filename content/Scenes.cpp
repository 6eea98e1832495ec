#include "content/Scenes.h"

#include "content/scenes/PaintDemo.h"
#include "content/scenes/ShellSample.h"
#include "content/scenes/UiSample.h"

namespace content {

void RegisterScenes() {
  RegisterPaintDemoScene();
  RegisterShellSampleScene();
  RegisterUiSampleScene();
}

}  // namespace content
