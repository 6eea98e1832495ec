#include "content/Scenes.h"

#include "content/scenes/UiSample.h"

namespace content {

void RegisterScenes() { RegisterUiSampleScene(); }

}  // namespace content
