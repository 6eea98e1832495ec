/*
 * Answers which text or picture name an object shows by asking registered callbacks in order until
 * one gives a value. Texts and image names have separate lists but share AddTo and Ask, so both
 * follow the same rules.
 */
#include "engine/render/TextLookup.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

using Entries = std::vector<std::pair<std::string, TextLookup::Fn>>;
Entries& Texts() {
  static Entries e;
  return e;
}
Entries& Images() {
  static Entries e;
  return e;
}

void AddTo(Entries& list, std::string name, TextLookup::Fn fn) {
  for (auto& [n, f] : list)
    if (n == name) {
      // Replaced in place, so the entry keeps its turn.
      f = std::move(fn);
      return;
    }
  list.emplace_back(std::move(name), std::move(fn));
}

std::optional<std::string> Ask(const Entries& list, const GameObject& go) {
  // Works on a copy, so a callback may add or remove lookups while it runs.
  auto copy = list;
  for (auto& [n, f] : copy)
    if (f)
      if (auto s = f(go)) return s;
  return std::nullopt;
}

}  // namespace

void TextLookup::Add(std::string name, Fn fn) { AddTo(Texts(), std::move(name), std::move(fn)); }
void TextLookup::Remove(const std::string& name) {
  std::erase_if(Texts(), [&](const auto& p) { return p.first == name; });
}
std::optional<std::string> TextLookup::Find(const GameObject& go) { return Ask(Texts(), go); }

void ImageNameLookup::Add(std::string name, Fn fn) { AddTo(Images(), std::move(name), std::move(fn)); }
void ImageNameLookup::Remove(const std::string& name) {
  std::erase_if(Images(), [&](const auto& p) { return p.first == name; });
}
std::optional<std::string> ImageNameLookup::Find(const GameObject& go) {
  // An empty string is an answer too; only nullopt moves on to the material's texture.
  if (auto s = Ask(Images(), go)) return s;
  if (auto* r = go.GetComponent<MeshRenderer>(); r && r->sharedMaterial)
    if (auto t = r->sharedMaterial->mainTexture()) return t->name;
  return std::nullopt;
}

}  // namespace engine
