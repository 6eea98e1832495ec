#include "services/AppReviewManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/review/ReviewClient.h"

namespace {
constexpr const char* kAppOpenCount = "AppOpenCount";
constexpr const char* kIsWriteReview = "isWriteReview";
}  // namespace

void AppReviewManager::Awake() { Instance.KeepFirst(this); }

void AppReviewManager::Start() {
  appOpenCount = engine::PlayerPrefs::GetInt(kAppOpenCount, 0);
  if (checkCounts.empty()) {
    // With no checkpoint there is nothing to ask at; CheckAppReview then leaves the stored counters alone.
    engine::Log::Error("AppReviewManager: checkCounts is empty");
    maxCheckCount = 0;
  } else {
    maxCheckCount = checkCounts.back();
  }
  isWriteReview = engine::PlayerPrefs::GetInt(kIsWriteReview, 0) == 1;
}

bool AppReviewManager::CheckAppReview() {
  // Counting against no checkpoint would store 0 over the earlier count and mark the review as done.
  if (checkCounts.empty()) return false;
  appOpenCount = std::min(appOpenCount + 1, maxCheckCount);
  engine::PlayerPrefs::SetInt(kAppOpenCount, appOpenCount);
  if (isWriteReview) return false;
  if (appOpenCount == maxCheckCount) {
    isWriteReview = true;
    engine::PlayerPrefs::SetInt(kIsWriteReview, 1);
  }
  return std::find(checkCounts.begin(), checkCounts.end(), appOpenCount) != checkCounts.end();
}

void AppReviewManager::ShowAppReview() {
  isWriteReview = true;
  engine::PlayerPrefs::SetInt(kIsWriteReview, 1);
  StartCoroutine(RunReviewFlow());
}

// Polls frame by frame: GCC 12 destroys a capturing WaitUntil predicate built inside co_await twice.
engine::Routine AppReviewManager::RunReviewFlow() {
  sdk::review::ReviewClient client;
  auto request = client.RequestReviewFlow();
  while (!request.IsDone()) co_await engine::NextFrame{};
  if (request.Error() != sdk::review::ReviewErrorCode::NoError) co_return;
  auto launch = client.LaunchReviewFlow(request.GetResult());
  while (!launch.IsDone()) co_await engine::NextFrame{};
}
