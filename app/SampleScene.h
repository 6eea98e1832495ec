#pragma once
// "RenderSample": a small scene of the app's own so the executable and its tests have something to
// show before the game's content is linked in. A camera, a paintable board (drag on it to draw) and
// three tiles that hide when tapped.
namespace app {

void RegisterSampleScenes();

}  // namespace app
