#pragma once
// One layout pass over a UI tree: per axis (horizontal, then vertical), sizes are gathered bottom-up
// from the layout elements and then set top-down by the fitters and layout groups.
namespace engine {

class RectTransform;

void RebuildLayout(RectTransform& root);

}  // namespace engine
