#pragma once
// An asynchronous result that ends completed (with a value), faulted (with errors) or cancelled.
// Continuations run on the main thread in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

enum class TaskStatus { Running, Completed, Faulted, Canceled };

struct TaskError {
  std::string domain;   // the service that raised it ("push", "review"); empty for a general failure
  int code = 0;         // the service's own error code
  std::string message;
};

namespace detail {
void PostContinuation(std::function<void()> fn);
}

template <class T = void>
class Task {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  // A running task; the producer ends it with Complete, Fault or Cancel.
  Task() : s_(std::make_shared<State>()) {}

  static Task FromResult(Value value = {}) {
    Task t;
    t.Complete(std::move(value));
    return t;
  }
  static Task FromErrors(std::vector<TaskError> errors) {
    Task t;
    t.Fault(std::move(errors));
    return t;
  }
  static Task FromCanceled() {
    Task t;
    t.Cancel();
    return t;
  }

  TaskStatus status() const { return s_->status; }
  bool IsDone() const { return s_->status != TaskStatus::Running; }
  bool IsCanceled() const { return s_->status == TaskStatus::Canceled; }
  bool IsFaulted() const { return s_->status == TaskStatus::Faulted; }
  // Ended with a value (unlike some task libraries, false for faulted and cancelled tasks).
  bool IsCompleted() const { return s_->status == TaskStatus::Completed; }
  const std::vector<TaskError>& errors() const { return s_->errors; }
  // The value of a completed task; a default value otherwise.
  const Value& Result() const { return s_->value; }

  // Runs fn with this task on the main thread, in a later frame once the task has ended.
  void ContinueWithOnMainThread(std::function<void(const Task&)> fn) const {
    if (IsDone()) detail::PostContinuation([self = *this, fn = std::move(fn)] { fn(self); });
    else s_->continuations.push_back(std::move(fn));
  }

  // Producer side; each answers false when the task had already ended.
  bool Complete(Value value = {}) {
    if (IsDone()) return false;
    s_->value = std::move(value);
    return End(TaskStatus::Completed);
  }
  bool Fault(std::vector<TaskError> errors) {
    if (IsDone()) return false;
    s_->errors = std::move(errors);
    return End(TaskStatus::Faulted);
  }
  bool Cancel() {
    if (IsDone()) return false;
    return End(TaskStatus::Canceled);
  }

 private:
  struct State {
    TaskStatus status = TaskStatus::Running;
    Value value{};
    std::vector<TaskError> errors;
    std::vector<std::function<void(const Task&)>> continuations;
  };

  bool End(TaskStatus status) {
    s_->status = status;
    auto pending = std::move(s_->continuations);
    s_->continuations.clear();
    for (auto& fn : pending) detail::PostContinuation([self = *this, fn = std::move(fn)] { fn(self); });
    return true;
  }

  std::shared_ptr<State> s_;
};

}  // namespace sdk
