#pragma once
// What a pass works out from a part of the hierarchy (which components of a tree lay it out or draw
// it), kept per key until the hierarchy changes. A plan made anew is a new object, so a pass still
// running over the old one (a pass may start another inside it) keeps that one alive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

template <class Key, class Plan>
class HierarchyPlans {
 public:
  // The plan for key, made by make() when there is none or the hierarchy changed since.
  template <class Make>
  std::shared_ptr<const Plan> For(const Key* key, Make make) {
    Kept* k = nullptr;
    for (Kept& each : kept_)
      if (each.key == key) k = &each;
    if (!k) {
      // Plans of keys that are gone are never asked for again; keep the list from growing forever.
      if (kept_.size() >= kMaxKept) kept_.clear();
      k = &kept_.emplace_back(Kept{key, nullptr, 0});
    }
    if (!k->plan || k->version != HierarchyVersion()) {
      k->plan = make();
      k->version = HierarchyVersion();
    }
    return k->plan;
  }

 private:
  static constexpr std::size_t kMaxKept = 64;
  struct Kept {
    const Key* key;
    std::shared_ptr<const Plan> plan;
    std::uint64_t version;
  };
  std::vector<Kept> kept_;
};

}  // namespace engine
