#pragma once
// The paint demonstration scene "PaintDemo": one canvas with undo, and buttons for the brush presets.

namespace content {

// Registers the scene builder under "PaintDemo".
void RegisterPaintDemoScene();

}  // namespace content
