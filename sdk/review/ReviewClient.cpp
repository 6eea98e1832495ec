/*
 * Simulates the two-step store review: a request issues an id that is good for one launch, and a
 * launch spends it and marks the flow as on screen until its answer arrives. Both steps return an
 * operation at once and settle the task inside it later, through the posting helpers of
 * sdk::detail. The unspent ids, the showing flag and the launch count share one state object,
 * which ResetReview replaces as a whole.
 */
#include "sdk/review/ReviewClient.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "sdk/Internal.h"

namespace sdk::review {
namespace {

struct State {
  std::uint64_t nextInfo = 0;
  std::set<std::uint64_t> unusedInfos;
  bool flowShowing = false;
  int launched = 0;
};

State& S() {
  static State s;
  return s;
}

TaskError MakeError(ReviewErrorCode code, std::string message) {
  return {std::string(kErrorDomain), static_cast<int>(code), std::move(message)};
}

}  // namespace

std::string_view ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
  }
  return "?";
}

ReviewOperation<ReviewInfo> ReviewClient::RequestReviewFlow() {
  detail::Record(Api::ReviewRequestFlow);
  Task<ReviewInfo> task;
  detail::PostAnswer([task]() mutable {
    if (Services::profile().reviewError) {
      engine::Log::Info("SDK review: review flow request failed");
      task.Fault({MakeError(ReviewErrorCode::ErrorRequestingFlow, "The review service is not available.")});
      return;
    }
    // Incrementing first makes the first id 1, so a default ReviewInfo with id 0 is refused at
    // launch.
    ReviewInfo info{++S().nextInfo};
    S().unusedInfos.insert(info.id);
    task.Complete(info);
  });
  return ReviewOperation<ReviewInfo>(task);
}

ReviewOperation<> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
  detail::Record(Api::ReviewLaunchFlow, {}, "info=" + std::to_string(info.id));
  Task<> task;
  auto& s = S();
  // erase returns how many ids it removed, so this line both checks the id and spends it.
  // Launching id 1 twice gives 1 and then 0; the second launch faults without touching
  // flowShowing.
  if (s.unusedInfos.erase(info.id) == 0) {
    detail::Post([task]() mutable {
      task.Fault({MakeError(ReviewErrorCode::InvalidRequest, "The review information is unknown or already used.")});
    }, 1);
    return ReviewOperation<>(task);
  }
  s.flowShowing = true;
  engine::Log::Info("SDK review: review flow shown");
  detail::PostAnswer([task]() mutable {
    auto& st = S();
    st.flowShowing = false;
    ++st.launched;
    engine::Log::Info("SDK review: review flow finished");
    task.Complete();
  });
  return ReviewOperation<>(task);
}

bool ReviewClient::IsFlowShowing() { return S().flowShowing; }
int ReviewClient::launchedCount() { return S().launched; }

}  // namespace sdk::review

// Numbering starts again at 1, so a ReviewInfo must not be kept across a reset.
void sdk::detail::ResetReview() { sdk::review::S() = {}; }
