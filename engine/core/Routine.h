#pragma once
// C++20 coroutines as frame routines: `co_await WaitForSeconds{1}`, `co_await NextFrame{}`,
// `co_await WaitForEndOfFrame{}`, or `co_await otherRoutine()`.
// Started with Component::StartCoroutine; stopped (frame destroyed) with their component.
// To wait for a condition, loop: `while (!ready()) co_await NextFrame{};` — GCC 12 destroys a
// capturing lambda built inside a co_await expression twice, so the engine offers no predicate waits.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};

class Routine;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Child };

struct RoutinePromise;

struct WaitState {
  WaitKind kind = WaitKind::None;
  float until = 0;          // Seconds: game time; SecondsRealtime: unscaled time
  std::int64_t frame = 0;   // frame in which the wait began; resumption happens in a later frame
  std::coroutine_handle<RoutinePromise> child;  // owned while waiting on it
};

struct RoutinePromise {
  WaitState wait;
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct Awaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  Awaiter await_transform(WaitForSeconds w);
  Awaiter await_transform(WaitForSecondsRealtime w);
  Awaiter await_transform(NextFrame);
  Awaiter await_transform(WaitForEndOfFrame);
  Awaiter await_transform(Routine&& child);
};

}  // namespace detail

class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

 private:
  void Destroy();
  Handle h_;
};

// Destroys a routine frame and every child routine it is waiting on.
void DestroyRoutineChain(std::coroutine_handle<detail::RoutinePromise> h);

// Handle of a started routine, for StopCoroutine.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
