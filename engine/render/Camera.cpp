/*
 * Keeps a registry of live cameras, hands out the drawable ones in render order, and converts
 * points between world, view, viewport and target pixels. Forward conversion runs world to view to
 * viewport to screen, and the reverse retraces it; both share one half-extent calculation and one
 * pixel rectangle, so a change to either must suit both directions. Nothing is cached: the
 * viewport and aspect are worked out again on each call, so a new target or rect takes effect at
 * once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Every camera alive, so a frame finds them without walking the scene.
std::vector<Camera*>& Registered() {
  // Built during the first camera's constructor, so it outlives that camera even at program exit.
  static std::vector<Camera*> cameras;
  return cameras;
}

// What a walk of the scene would reach: active, not being destroyed, nor under something that is.
bool Reachable(Camera* c) {
  if (!c->isActiveAndEnabled()) return false;
  GameObject* go = c->gameObject();
  const auto mine = go->GetComponents<Camera>();
  // A camera its object no longer lists is skipped, even though it stays registered until its
  // destructor runs.
  if (std::find(mine.begin(), mine.end(), c) == mine.end()) return false;
  for (Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject()->isPendingDestroy()) return false;
  return true;
}

// Position in the walk of the scene: the root's place among the roots, then sibling indices down.
std::vector<int> HierarchyPlace(const Camera* c) {
  // Collected from the camera upwards and then reversed: first child of the second child of the
  // third root gives {2, 1, 0}. Lexicographic order puts a parent, {2, 1}, ahead of its children.
  std::vector<int> place;
  const Transform* t = c->transform();
  for (; t->parent(); t = t->parent()) place.push_back(t->GetSiblingIndex());
  const auto& roots = World::roots();
  place.push_back(int(std::find(roots.begin(), roots.end(), t->gameObject()) - roots.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

Camera::Camera() { Registered().push_back(this); }
Camera::~Camera() { std::erase(Registered(), this); }

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registered())
    if (Reachable(c)) out.push_back(c);
  // By depth, and cameras of one depth in the order a walk of the scene meets them.
  bool ties = false;
  // Places are worked out only when two depths are exactly equal, since otherwise depth alone
  // settles the order.
  for (std::size_t i = 0; i < out.size() && !ties; ++i)
    for (std::size_t j = i + 1; j < out.size() && !ties; ++j) ties = out[i]->depth == out[j]->depth;
  if (ties) {
    std::vector<std::pair<std::vector<int>, Camera*>> placed;
    for (Camera* c : out) placed.emplace_back(HierarchyPlace(c), c);
    // Cameras on one object have equal places, so stability keeps them in registration order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = placed[i].second;
  }
  // Must be stable and come last, or the hierarchy order set above would be lost among equal
  // depths.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
  // The viewport is clamped to the target, as the engines do.
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  const float w = float(targetWidth()), h = float(targetHeight());
  // The far edge never falls below the near one, so a negative size gives an empty rectangle. With
  // x 0.75 and width 0.5 on a 1080-pixel target, the span is cut to 810 to 1080.
  return Rect::MinMax(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::ToView(Vector3 world) const {
  Transform* t = transform();
  return t->rotation().inverse() * (world - t->position());
}

Vector3 Camera::FromView(Vector3 view) const {
  Transform* t = transform();
  return t->position() + t->rotation() * view;
}

Vector2 Camera::HalfExtentsAt(float viewZ) const {
  // Perspective extents grow linearly with distance and turn negative behind the eye; orthographic
  // ones ignore viewZ.
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * viewZ;
  return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 v = ToView(world);
  Vector2 half = HalfExtentsAt(v.z);
  // Avoids dividing by zero in the eye's plane or with an empty viewport, answering with the
  // centre instead.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, v.z};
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
  float vx = p.width > 0 ? (screen.x - p.x) / p.width : 0.5f;
  float vy = p.height > 0 ? (screen.y - p.y) / p.height : 0.5f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  if (orthographic) {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(origin, transform()->forward());
  }
  // The near point less the eye gives the direction, so a perspective camera needs a nonzero
  // nearClipPlane.
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Rect p = pixelRect();
  float vx = p.width > 0 ? (screen.x - p.x) / p.width : 0.5f;
  float vy = p.height > 0 ? (screen.y - p.y) / p.height : 0.5f;
  // The screen point's z plays no part, as the ray starts on the near plane.
  return ViewportPointToRay({vx, vy, 0});
}

void Camera::Render() { Renderer::RenderCamera(*this); }

}  // namespace engine
