#pragma once
// A canvas's active tree flattened in drawing order, with what applies to each element: combined
// canvas-group alpha, whether hits may land on it, and the screen clip of the masks above it.
#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class ICanvasDrawable;
class RectTransform;

struct CanvasElement {
  GameObject* go = nullptr;
  Graphic* graphic = nullptr;          // drawn (unless hidden by its mask) and hit
  ICanvasDrawable* drawable = nullptr; // drawn only
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  bool showGraphic = true;
  int clip = -1;                       // index into CanvasTree::clips, -1 when unclipped
};

struct CanvasTree {
  std::vector<CanvasElement> elements;
  std::vector<Rect> clips;  // screen pixels, already intersected with the enclosing clips
};

// Walks the canvas's tree (active objects, enabled components) in hierarchy order.
void CollectCanvasTree(const Canvas& canvas, CanvasTree& out);

// Screen-pixel bounds of a rectangle of the canvas, for clipping.
Rect ScreenBoundsOf(const Canvas& canvas, const RectTransform& rt);

// Point-in-quad test for screen quads (bottom-left, top-left, top-right, bottom-right), any winding.
bool QuadContains(const std::array<Vector2, 4>& quad, Vector2 p);

// Screen corners of a rectangle of the canvas.
std::array<Vector2, 4> ScreenQuadOf(const Canvas& canvas, const RectTransform& rt);

}  // namespace engine
