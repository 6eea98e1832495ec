#pragma once
// A value or the text of what went wrong: the return type of loads that may fail on bad input.
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value converts to a success
  static Result Fail(std::string error) {
    Result r;
    r.error_ = error.empty() ? std::string("unknown error") : std::move(error);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

  // Only on success.
  T& value() & { return *value_; }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine
