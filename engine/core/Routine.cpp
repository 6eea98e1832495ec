/*
 * Turns each co_await in a routine into a WaitState stored in its promise, which the scheduler
 * reads to decide when to resume. The awaiters do nothing but suspend. Routines awaiting routines
 * form a chain through wait.child, and that chain is destroyed from the outside in.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

Routine RoutinePromise::get_return_object() {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// After this returns the coroutine stops at its final suspend point, so it counts as done and a
// parent waiting on it carries on.
void RoutinePromise::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine stopped by an exception");
  }
}

RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForSeconds w) {
  // Waiting 1.5 seconds from game time 2.0 stores until = 3.5; game time follows timeScale, so a
  // scale of 0 holds the wait.
  wait = {WaitKind::Seconds, Time::time() + w.seconds, Time::frameCount(), {}};
  return {};
}
RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
  wait = {WaitKind::SecondsRealtime, Time::unscaledTime() + w.seconds, Time::frameCount(), {}};
  return {};
}
RoutinePromise::Awaiter RoutinePromise::await_transform(NextFrame) {
  wait = {WaitKind::NextFrame, 0, Time::frameCount(), {}};
  return {};
}
RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForEndOfFrame) {
  wait = {WaitKind::EndOfFrame, 0, Time::frameCount(), {}};
  return {};
}
RoutinePromise::Awaiter RoutinePromise::await_transform(Routine&& child) {
  // release() moves ownership into the wait state; otherwise the awaited Routine's destructor
  // would destroy the child frame.
  wait = {WaitKind::Child, 0, Time::frameCount(), child.release()};
  return {};
}

}  // namespace detail

void DestroyRoutineChain(std::coroutine_handle<detail::RoutinePromise> h) {
  while (h) {
    // The promise lives inside the frame, so the child handle must be read before destroy().
    auto child = h.promise().wait.child;
    h.destroy();
    h = child;
  }
}

void Routine::Destroy() {
  DestroyRoutineChain(h_);
  h_ = {};
}

}  // namespace engine
