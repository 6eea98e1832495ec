#pragma once
// The save panel of the front-end canvas and the long-lived slot manager that drives it.
namespace engine {
class RectTransform;
}
class IntroCanvas;
class SaveLoadMgr;

namespace content {
// Builds the save panel (hidden) under canvas, creates the slot manager object that survives scene
// loads, and wires intro's panel field. Returns the slot manager.
SaveLoadMgr* BuildSaveSlots(engine::RectTransform* canvas, IntroCanvas* intro);
}  // namespace content
