/*
 * Turns the targets of a script into objects and screen points. FindTarget chooses the search by
 * the target's kind, and TargetPoint builds on it to get a place to press. The conversions to and
 * from the reference layout share one fit, worked out at each call from the current screen size,
 * so they follow a change of size.
 */
#include "app/Targets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenRectProvider.h"
#include "engine/render/TextLookup.h"

namespace app {

engine::GameObject* FindByPath(std::string_view path) { return engine::GameObject::FindPath(path, true); }

engine::GameObject* FindByText(std::string_view label) {
  for (engine::GameObject* go : engine::AllGameObjects(false))
    if (auto text = engine::TextLookup::Find(*go); text && *text == label) return go;
  return nullptr;
}

engine::GameObject* FindTarget(const Target& t) {
  switch (t.kind) {
    case TargetKind::Path: return FindByPath(t.value);
    case TargetKind::Text: return FindByText(t.value);
    case TargetKind::Point: return nullptr;
  }
  return nullptr;
}

std::optional<std::string> ShownText(const engine::GameObject& go) {
  for (engine::GameObject* g : go.SelfAndDescendants(false))
    if (auto text = engine::TextLookup::Find(*g)) return text;
  return std::nullopt;
}

namespace {

struct Fit {
  float scale, x, y;
};

// The smaller ratio wins, so the whole layout fits, and the space left over is split evenly. A
// 1080 x 2400 screen gives scale 1, x 0 and y 240, so reference point (0, 0) lands on (0, 240).
Fit ReferenceFit() {
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  const float s = std::min(w / kReferenceWidth, h / kReferenceHeight);
  return {s, (w - kReferenceWidth * s) * 0.5f, (h - kReferenceHeight * s) * 0.5f};
}

}  // namespace

engine::Vector2 ReferenceToScreen(engine::Vector2 p) {
  const Fit f = ReferenceFit();
  return {f.x + p.x * f.scale, f.y + p.y * f.scale};
}

engine::Rect ReferenceToScreen(const engine::Rect& r) {
  const Fit f = ReferenceFit();
  // The offset moves the corner only; width and height are just scaled.
  return {f.x + r.x * f.scale, f.y + r.y * f.scale, r.width * f.scale, r.height * f.scale};
}

engine::Rect ScreenToReference(const engine::Rect& r) {
  const Fit f = ReferenceFit();
  // A screen without width or height gives scale 0; the rectangle then comes back unchanged
  // instead of being divided by zero.
  if (f.scale <= 0) return r;
  return {(r.x - f.x) / f.scale, (r.y - f.y) / f.scale, r.width / f.scale, r.height / f.scale};
}

std::optional<engine::Vector2> TargetPoint(const Target& t, std::string& why) {
  if (t.kind == TargetKind::Point) return ReferenceToScreen(t.point);
  engine::GameObject* go = FindTarget(t);
  if (!go) {
    why = "no object for " + t.spelled;
    return std::nullopt;
  }
  // Needed because the search by path finds inactive objects too.
  if (!go->activeInHierarchy()) {
    why = t.spelled + " is inactive";
    return std::nullopt;
  }
  auto rect = engine::ScreenRectProvider::Find(*go);
  if (!rect) {
    why = t.spelled + " has no place on the screen";
    return std::nullopt;
  }
  return rect->center();
}

}  // namespace app
