/*
 * Maps rectangles from a RectTransform's local space to target pixels for drawing, and finds the
 * rectangle and root canvas of a graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 CanvasPainter::WorldToScreen(Vector3 world) const { return canvas_.WorldToScreen(world); }

std::array<Vector2, 4> CanvasPainter::ScreenQuad(const RectTransform& rt, Rect local) const {
  // One matrix serves all four corners; each is mapped separately, so a rotated rectangle stays a
  // correct quad.
  Matrix4x4 m = rt.localToWorldMatrix();
  auto map = [&](float x, float y) { return canvas_.WorldToScreen(m.MultiplyPoint3x4({x, y, 0})); };
  return {map(local.xMin(), local.yMin()), map(local.xMin(), local.yMax()), map(local.xMax(), local.yMax()),
          map(local.xMax(), local.yMin())};
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  // A graphic under a nested canvas still reports the root one.
  Canvas* c = GetComponentInParent<Canvas>();
  return c ? c->rootCanvas() : nullptr;
}

}  // namespace engine
