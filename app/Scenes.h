#pragma once
#include <string>

namespace app {

// Registers every scene the executable knows: the game's content when it is linked in, then the
// app's own sample scene and, with the simulated services, their "AdSample".
void RegisterScenes();
// The scene to start with when none is named: "PaintDemo" when registered, else the first
// registered scene in name order; empty when there is none.
std::string DefaultScene();

}  // namespace app
