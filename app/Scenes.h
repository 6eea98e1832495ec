#pragma once
#include <string>

namespace app {

// Registers every scene the executable knows; they all live in the game's content.
void RegisterScenes();
// The scene to start with when none is named: the front end "IntroScene" when registered, else
// "PaintDemo", else the first registered scene in name order; empty when there is none.
std::string DefaultScene();

}  // namespace app
