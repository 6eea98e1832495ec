/*
 * Finds an object's place on the screen by asking registered providers in turn, then by projecting
 * its world bounds through a camera. Two program-wide lists hold the callbacks by name. Adding a
 * known name replaces its callback in place, so it keeps its turn.
 */
#include "engine/render/ScreenRectProvider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

std::vector<std::pair<std::string, ScreenRectProvider::Fn>>& Providers() {
  static std::vector<std::pair<std::string, ScreenRectProvider::Fn>> p;
  return p;
}

std::vector<std::pair<std::string, ScreenRectProvider::BoundsFn>>& BoundsSources() {
  static std::vector<std::pair<std::string, ScreenRectProvider::BoundsFn>> s;
  return s;
}

}  // namespace

void ScreenRectProvider::Add(std::string name, Fn fn) {
  for (auto& [n, f] : Providers())
    if (n == name) {
      f = std::move(fn);
      return;
    }
  Providers().emplace_back(std::move(name), std::move(fn));
}

void ScreenRectProvider::Remove(const std::string& name) {
  std::erase_if(Providers(), [&](const auto& p) { return p.first == name; });
}

void ScreenRectProvider::AddBoundsSource(std::string name, BoundsFn fn) {
  for (auto& [n, f] : BoundsSources())
    if (n == name) {
      f = std::move(fn);
      return;
    }
  BoundsSources().emplace_back(std::move(name), std::move(fn));
}

void ScreenRectProvider::RemoveBoundsSource(const std::string& name) {
  std::erase_if(BoundsSources(), [&](const auto& p) { return p.first == name; });
}

std::optional<Rect> ScreenRectProvider::Find(const GameObject& go) {
  // Copied because a provider may add or remove providers while it is asked, which would
  // invalidate the loop.
  auto copy = Providers();
  for (auto& [n, f] : copy)
    if (f)
      if (auto r = f(go)) return r;
  return FromBounds(go);
}

std::optional<Rect> ScreenRectProvider::FromBounds(const GameObject& go) {
  std::optional<Bounds> bounds;
  // A mesh renderer whose filter has no mesh is treated like none, and the bounds sources are
  // asked.
  if (auto* r = go.GetComponent<MeshRenderer>(); r && r->drawnMesh()) bounds = r->bounds();
  else
    for (auto& [n, f] : BoundsSources())
      if (f && (bounds = f(go))) break;
  if (!bounds) return std::nullopt;
  // The topmost screen camera that draws the object's layer.
  auto cams = Camera::allCameras();
  // Later cameras draw over earlier ones, so the search runs from the end.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    if (cam->targetTexture || !cam->cullingMask.Contains(go.layer)) continue;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Corners project in no fixed order, so the extremes are taken: x of 40, 10 and 90 gives 10 to
    // 90. The result is not clipped and may reach past the screen.
    for (const Vector3& c : bounds->Corners()) {
      Vector3 p = cam->WorldToScreenPoint(c);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
  }
  return std::nullopt;
}

}  // namespace engine
