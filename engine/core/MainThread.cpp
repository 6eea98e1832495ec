/*
 * Keeps callbacks in a queue with the frame in which they fall due; each RunDue call advances a
 * private frame counter by one and runs what is now due.
 */
#include "engine/core/MainThread.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {
struct Posted {
  std::int64_t dueFrame;
  std::int64_t order;
  std::function<void()> fn;
};
struct State {
  std::int64_t frame = 0;
  std::int64_t order = 0;
  std::vector<Posted> queue;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void MainThread::Post(std::function<void()> fn, int framesLater) {
  auto& s = S();
  // Posted at frame 5, a framesLater of 0 or 1 both give due frame 6.
  s.queue.push_back({s.frame + std::max(1, framesLater), s.order++, std::move(fn)});
}

void MainThread::RunDue() {
  auto& s = S();
  ++s.frame;
  std::vector<Posted> due;
  auto it = std::stable_partition(s.queue.begin(), s.queue.end(), [&](const Posted& p) { return p.dueFrame > s.frame; });
  // Due calls leave the queue before any of them runs, because a callback that posts may
  // reallocate it.
  due.assign(std::make_move_iterator(it), std::make_move_iterator(s.queue.end()));
  s.queue.erase(it, s.queue.end());
  std::sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) { return a.order < b.order; });
  for (auto& p : due) p.fn();  // may post more; those land in the queue for later frames
}

void MainThread::Clear() {
  auto& s = S();
  s.queue.clear();
  // order keeps counting, as only its relative values matter.
  s.frame = 0;
}

int MainThread::pendingCount() { return static_cast<int>(S().queue.size()); }

}  // namespace engine
