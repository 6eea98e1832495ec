#include "sdk/Task.h"

#include "engine/core/MainThread.h"

namespace sdk::detail {

// Not tied to Services::Reset: a task a test built by hand must still continue.
void PostContinuation(std::function<void()> fn) { engine::MainThread::Post(std::move(fn), 1); }

}  // namespace sdk::detail
