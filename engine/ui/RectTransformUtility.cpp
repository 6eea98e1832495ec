/*
 * Casts a ray through a screen point onto the plane of a rectangle, then converts the hit to local
 * space and tests it against the bounds. Each step builds on the one before and passes its failure
 * on, leaving the output argument unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/CanvasCamera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* cam, Vector3& world) {
  if (!rt) return false;
  Vector3 origin, dir;
  if (cam) {
    if (!canvas_camera::ScreenRay(*cam, screen, origin, dir)) return false;
  } else {
    // Without a camera the ray runs straight along z, so on an unrotated rectangle the hit keeps
    // the screen x and y.
    origin = {screen.x, screen.y, -100000.0f};
    dir = {0, 0, 1};
  }
  Vector3 normal = rt->rotation() * Vector3::back();
  Vector3 point = rt->position();
  float denom = Vector3::Dot(dir, normal);
  if (std::fabs(denom) < 1e-8f) return false;
  // The sign of the normal cancels out, so a rectangle can be hit from behind. A negative t is
  // accepted too, which means the plane may lie behind the ray's origin.
  float t = Vector3::Dot(point - origin, normal) / denom;
  world = origin + dir * t;
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* cam, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rt, screen, cam, world)) return false;
  Vector3 l = rt->InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
  Rect r = rt->rect();
  // Points exactly on an edge count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world) {
  if (!cam) return {world.x, world.y};
  return canvas_camera::WorldToScreen(*cam, world);
}

}  // namespace engine::RectTransformUtility
