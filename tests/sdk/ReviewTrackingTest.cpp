/*
 * Exercises the simulated review flow and the tracking prompt, both of which answer in a later
 * frame. A review takes two steps: a request yields a ReviewInfo, and launching with that info
 * shows the card. The tracking prompt asks once and then repeats its stored answer. The profile in
 * use decides whether the request fails and which choice the prompt returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SdkFixture.h"
#include "sdk/review/ReviewClient.h"
#include "sdk/tracking/TrackingPrompt.h"

namespace {

using namespace sdk::review;
using sdk::Api;
using sdk::Services;
using sdk::tracking::AuthorizationStatus;
using sdk::tracking::TrackingPrompt;

class ReviewTest : public sdktest::SdkTest {};

TEST_F(ReviewTest, RequestThenLaunchShowsTheCardOnce) {
  ReviewClient client;
  auto request = client.RequestReviewFlow();
  EXPECT_FALSE(request.IsDone());
  Frames(1);
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.Error(), ReviewErrorCode::NoError);
  auto launch = client.LaunchReviewFlow(request.GetResult());
  // The card counts as showing from the launch call itself until the next frame finishes the
  // operation.
  EXPECT_TRUE(ReviewClient::IsFlowShowing());
  Frames(1);
  EXPECT_TRUE(launch.IsDone());
  EXPECT_EQ(launch.Error(), ReviewErrorCode::NoError);
  EXPECT_FALSE(ReviewClient::IsFlowShowing());
  EXPECT_EQ(ReviewClient::launchedCount(), 1);

  // A ReviewInfo serves for one launch. The second attempt ends in InvalidRequest and shows no
  // card, so launchedCount stays at 1, while the call record rises to 2 because refused calls are
  // recorded too.
  auto reused = client.LaunchReviewFlow(request.GetResult());
  Frames(1);
  EXPECT_EQ(reused.Error(), ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(ReviewClient::launchedCount(), 1);
  EXPECT_EQ(Services::Count(Api::ReviewLaunchFlow), 2);
}

TEST_F(ReviewTest, ReviewErrorProfileFailsTheRequest) {
  Use("review-error");
  ReviewClient client;
  auto request = client.RequestReviewFlow();
  int completions = 0;
  request.OnCompleted([&](const ReviewOperation<ReviewInfo>& op) {
    ++completions;
    EXPECT_EQ(op.Error(), ReviewErrorCode::ErrorRequestingFlow);
  });
  // More frames than the request needs, so a handler that ran again on a later frame would push
  // completions above 1.
  Frames(3);
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Error(), ReviewErrorCode::ErrorRequestingFlow);
  EXPECT_EQ(completions, 1);
}

class TrackingTest : public sdktest::SdkTest {};

TEST_F(TrackingTest, PromptAnswersTheProfilesChoiceAndKeepsIt) {
  for (bool allowed : {true, false}) {
    // Forgets the choice stored by the previous pass. Without this the second pass would get
    // Authorized again and never see the denied profile.
    Services::Reset();
    Use(allowed ? "default" : "tracking-denied");
    std::vector<AuthorizationStatus> answers;
    TrackingPrompt::RequestAuthorization([&](AuthorizationStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    Frames(1);
    AuthorizationStatus expected = allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
    EXPECT_EQ(answers, std::vector<AuthorizationStatus>{expected});
    Services::SetProfile(sdk::Profile{.trackingAllowed = !allowed});  // a stored choice is not asked again
    TrackingPrompt::RequestAuthorization([&](AuthorizationStatus s) { answers.push_back(s); });
    Frames(1);
    // The profile now says the opposite, yet the second answer equals the first.
    EXPECT_EQ(answers.back(), expected);
  }
}

}  // namespace
