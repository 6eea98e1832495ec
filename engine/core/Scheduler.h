#pragma once
// Delayed named calls and routines of components, stepped by the frame loop.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  static void AddInvoke(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn);
  static void CancelInvokes(const Component* owner, std::string_view name, bool all);
  static bool IsInvoking(const Component* owner, std::string_view name, bool any);

  static Coroutine Start(Component* owner, Routine routine);
  static void Stop(const Component* owner, Coroutine c);
  static void StopAll(const Component* owner);
  static int runningCount();

  // Frame phases.
  static void RunInvokes();
  static void RunRoutines();        // after Update: next-frame, timed and conditional waits
  static void RunEndOfFrame();      // end-of-frame waits
  static void Forget(const Component* owner);  // the component is being destroyed
  static void Clear();
};

}  // namespace engine
