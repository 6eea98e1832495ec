/*
 * Holds a process-wide list of named callbacks and runs those of one phase in the order they were
 * added. Adding a known name replaces that hook in its old position.
 */
#include "engine/core/FrameHooks.h"

#include <vector>

namespace engine {
namespace {
struct Hook {
  std::string name;
  FramePhase phase;
  std::function<void()> fn;
  std::function<void()> reset;
};
std::vector<Hook>& Hooks() {
  static std::vector<Hook> h;
  return h;
}
}  // namespace

void FrameHooks::Add(std::string name, FramePhase phase, std::function<void()> fn, std::function<void()> reset) {
  for (auto& h : Hooks())
    if (h.name == name) {
      h = {std::move(name), phase, std::move(fn), std::move(reset)};
      return;
    }
  Hooks().push_back({std::move(name), phase, std::move(fn), std::move(reset)});
}

void FrameHooks::Remove(const std::string& name) {
  std::erase_if(Hooks(), [&](const Hook& h) { return h.name == name; });
}

void FrameHooks::Run(FramePhase phase) {
  // Working on a copy lets a hook add or remove hooks; such changes take effect from the next Run.
  auto copy = Hooks();
  for (auto& h : copy)
    if (h.phase == phase && h.fn) h.fn();
}

void FrameHooks::ResetAll() {
  // The list is emptied before the resets run, so a reset can call Add or Remove without
  // disturbing this loop.
  auto hooks = std::move(Hooks());
  Hooks().clear();
  for (auto& h : hooks)
    if (h.reset) h.reset();
}

}  // namespace engine
