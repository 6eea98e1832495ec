#include "app/Targets.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ScreenRectProvider.h"
#include "engine/render/TextLookup.h"

namespace app {
namespace {

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    std::size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

engine::GameObject* Match(engine::GameObject* go, const std::vector<std::string_view>& parts, std::size_t i) {
  if (go->isPendingDestroy() || go->name != parts[i]) return nullptr;
  if (i + 1 == parts.size()) return go;
  for (engine::Transform* child : go->transform()->children())
    if (auto* found = Match(child->gameObject(), parts, i + 1)) return found;
  return nullptr;
}

}  // namespace

engine::GameObject* FindByPath(std::string_view path) {
  auto parts = Split(path);
  for (engine::GameObject* root : engine::World::roots())
    if (auto* found = Match(root, parts, 0)) return found;
  return nullptr;
}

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

std::optional<engine::Vector2> TargetPoint(const Target& t, std::string& why) {
  if (t.kind == TargetKind::Point) return t.point;
  engine::GameObject* go = FindTarget(t);
  if (!go) {
    why = "no object for " + t.spelled;
    return std::nullopt;
  }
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
