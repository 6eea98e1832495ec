/*
 * Converts points between world, viewport and screen space and builds picking rays. World points
 * go through view space, relative to the camera's position and rotation, then are divided by the
 * visible half extents to give 0..1 viewport coordinates, which pixelRect maps to pixels. The
 * reverse methods undo these steps, with z carrying the view depth throughout.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

// Searches on each call and returns null if no active, enabled camera has the tag.
Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Lower depth comes first; equal depths keep the order in which they were found.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
  // The viewport is clamped to the target, as the engines do.
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  // Clamps the far edge rather than the size, so a rect with x = -0.5 and width 1 keeps only its
  // visible part, 0 to 0.5.
  const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  const float w = float(targetWidth()), h = float(targetHeight());
  return Rect::MinMax(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

float Camera::aspect() const {
  Rect p = pixelRect();
  // A viewport without height falls back to a square aspect, avoiding a division by zero.
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::ToView(Vector3 world) const {
  Transform* t = transform();
  // Uses position and rotation only, so scale on the camera's object does not affect the view.
  return t->rotation().inverse() * (world - t->position());
}

Vector3 Camera::FromView(Vector3 view) const {
  Transform* t = transform();
  return t->position() + t->rotation() * view;
}

Vector2 Camera::HalfExtentsAt(float viewZ) const {
  // Orthographic size is the same at any depth, while perspective grows with it: 60 degrees at
  // depth 10 gives about 5.77.
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * viewZ;
  return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 v = ToView(world);
  Vector2 half = HalfExtentsAt(v.z);
  // In perspective a point level with the camera has zero extent and no projection, so it is
  // reported at the centre with its depth.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, v.z};
  // Behind a perspective camera the extents are negative and the point comes out mirrored, so
  // callers need to check z.
  return {v.x / half.x * 0.5f + 0.5f, v.y / half.y * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtentsAt(viewport.z);
  return FromView({(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 vp = WorldToViewportPoint(world);
  Rect p = pixelRect();
  return {p.x + vp.x * p.width, p.y + vp.y * p.height, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect p = pixelRect();
  // A viewport of no width or height maps to its centre instead of dividing by zero.
  float vx = p.width > 0 ? (screen.x - p.x) / p.width : 0.5f;
  float vy = p.height > 0 ? (screen.y - p.y) / p.height : 0.5f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  if (orthographic) {
    // Orthographic rays are parallel: the viewport position moves the origin, not the direction.
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(origin, transform()->forward());
  }
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Perspective rays fan out from the camera's position but start on the near plane, so hit
  // distances are measured from there.
  return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Rect p = pixelRect();
  float vx = p.width > 0 ? (screen.x - p.x) / p.width : 0.5f;
  float vy = p.height > 0 ? (screen.y - p.y) / p.height : 0.5f;
  // The z passed here has no effect, as ViewportPointToRay uses the near plane's depth.
  return ViewportPointToRay({vx, vy, 0});
}

void Camera::Render() { Renderer::RenderCamera(*this); }

}  // namespace engine
