#include "content/Scenes.h"

#include "content/scenes/PaintDemo.h"
#include "content/scenes/UiSample.h"

namespace content {

void RegisterScenes() {
  RegisterPaintDemoScene();
  RegisterUiSampleScene();
}

}  // namespace content
