#pragma once
// Every scene of the game, registered with the engine by name.
namespace content {

void RegisterScenes();

}  // namespace content
