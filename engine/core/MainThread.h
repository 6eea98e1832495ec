#pragma once
// Work posted to run on the main thread in a later frame (how simulated platform services answer).
#include <functional>

namespace engine {

class MainThread {
 public:
  // Runs fn at the start of the frame `framesLater` frames from now (at least 1).
  static void Post(std::function<void()> fn, int framesLater = 1);
  // Called once per frame by the application: runs every posted call that is due.
  static void RunDue();
  static void Clear();
  static int pendingCount();
};

}  // namespace engine
