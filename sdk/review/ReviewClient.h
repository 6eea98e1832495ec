#pragma once
// The simulated in-app review service: request the review flow (yields review information or an
// error), then launch it. Operations end on the main thread in a later frame; a routine can wait
// for IsDone() frame by frame.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "sdk/Task.h"

namespace sdk::review {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, InvalidRequest = 3 };
std::string_view ToString(ReviewErrorCode code);

inline constexpr std::string_view kErrorDomain = "review";

// What a launch needs; valid for one launch.
struct ReviewInfo {
  std::uint64_t id = 0;
};

template <class T = void>
class ReviewOperation {
 public:
  explicit ReviewOperation(Task<T> task) : task_(std::move(task)) {}
  bool IsDone() const { return task_.IsDone(); }
  // NoError while running and after success.
  ReviewErrorCode Error() const {
    if (!task_.IsFaulted() || task_.errors().empty()) return ReviewErrorCode::NoError;
    return static_cast<ReviewErrorCode>(task_.errors().front().code);
  }
  const typename Task<T>::Value& GetResult() const { return task_.Result(); }
  // Runs fn on the main thread in a later frame once the operation has ended.
  void OnCompleted(std::function<void(const ReviewOperation&)> fn) const {
    task_.ContinueWithOnMainThread([self = *this, fn = std::move(fn)](const Task<T>&) { fn(self); });
  }

 private:
  Task<T> task_;
};

class ReviewClient {
 public:
  ReviewOperation<ReviewInfo> RequestReviewFlow();
  // Shows the store's review card; its outcome (rated or not) is not reported, as on the platform.
  ReviewOperation<> LaunchReviewFlow(const ReviewInfo& info);

  // Whether a launched flow is on screen now.
  static bool IsFlowShowing();
  static int launchedCount();
};

}  // namespace sdk::review
