#pragma once
// Engine modules (input, UI events, tweens, animators, audio, rendering) hook into the frame loop here.
#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
  EarlyUpdate,     // after time advanced: input, platform answers
  PreUpdate,       // before component Update: UI events
  PostUpdate,      // after Update, invokes and routines: tweens, animators, particles, audio
  PostLateUpdate,  // after LateUpdate: layout, rendering
  EndOfFrame,      // after destruction and scene loads: storage flush
};

class FrameHooks {
 public:
  // Adds (or replaces, by name) a hook; `reset` runs when the application is torn down.
  static void Add(std::string name, FramePhase phase, std::function<void()> fn, std::function<void()> reset = {});
  static void Remove(const std::string& name);
  static void Run(FramePhase phase);
  static void ResetAll();  // runs every reset callback, then forgets all hooks
};

}  // namespace engine
