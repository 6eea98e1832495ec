#pragma once
// "RenderSample": a camera, a paintable board (drag on it to draw) and three tiles that hide when
// tapped; the smallest scene that shows meshes, textures, colliders and preferences at work.
namespace content {

void RegisterRenderSampleScene();

}  // namespace content
