/*
 * Tests when the manager asks for a review and what happens after the player accepts. Each
 * CheckAppReview call counts one doll and returns true when the count hits a checkpoint. The count
 * and a stop flag are kept in PlayerPrefs, so they carry over to a later manager. The flag is set
 * by the last checkpoint or by ShowAppReview, and from then on nothing is asked or counted.
 */
#include "services/AppReviewManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "ServicesFixture.h"
#include "sdk/review/ReviewClient.h"

namespace {

using sdk::Api;
using sdk::Services;

class AppReviewManagerTest : public servicestest::ServicesTest {
 protected:
  AppReviewManager* MakeStarted() {
    auto* m = Make<AppReviewManager>("AppReviewManager");
    // Set before the first frame, so the list is in place when the manager starts and takes 15 as
    // its maxCheckCount.
    m->checkCounts = {3, 7, 15};
    Frames(1);
    return m;
  }
  // The dolls (1-based) at which the manager asked, out of n.
  static std::vector<int> AsksOver(AppReviewManager* m, int n, int from = 1) {
    // The from value only labels the results; the manager keeps its own count. A caller that has
    // already used up three calls passes 4 to get the right numbers.
    std::vector<int> asked;
    for (int doll = from; doll < from + n; ++doll)
      if (m->CheckAppReview()) asked.push_back(doll);
    return asked;
  }
};

TEST_F(AppReviewManagerTest, AsksAtEachCheckpointAndStopsAtTheLast) {
  AppReviewManager* m = MakeStarted();
  EXPECT_EQ(m->maxCheckCount, 15);
  // Stops one call short of the last checkpoint, so the stored flag can be read both before and
  // after the 15th.
  EXPECT_EQ(AsksOver(m, 14), (std::vector<int>{3, 7}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isWriteReview"), 0);
  EXPECT_TRUE(m->CheckAppReview()) << "the 15th asks";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isWriteReview"), 1);
  EXPECT_TRUE(AsksOver(m, 10, 16).empty());
  // Ten further calls were made, yet the count stays at 15, because the manager stops counting
  // once the flag is set.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AppOpenCount"), 15);
  EXPECT_EQ(m->appOpenCount, 15);
}

TEST_F(AppReviewManagerTest, AcceptingStopsLaterQuestionsAndRunsTheFlow) {
  AppReviewManager* m = MakeStarted();
  EXPECT_EQ(AsksOver(m, 3), (std::vector<int>{3}));
  m->ShowAppReview();
  // Stored before any frame runs, so the answer holds even if the flow never finishes.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isWriteReview"), 1);
  Frames(6);
  EXPECT_EQ(Services::Count(Api::ReviewRequestFlow), 1);
  EXPECT_EQ(Services::Count(Api::ReviewLaunchFlow), 1);
  EXPECT_EQ(sdk::review::ReviewClient::launchedCount(), 1);
  EXPECT_TRUE(AsksOver(m, 20, 4).empty());
}

TEST_F(AppReviewManagerTest, FailedRequestEndsQuietlyAndNeverAsksAgain) {
  Use("review-error");
  AppReviewManager* m = MakeStarted();
  AsksOver(m, 3);
  m->ShowAppReview();
  Frames(6);
  EXPECT_EQ(Services::Count(Api::ReviewRequestFlow), 1);
  EXPECT_EQ(Services::Count(Api::ReviewLaunchFlow), 0);
  // The failed request shows no card, but the flag set on acceptance is not taken back, so
  // checkpoint 7 passes without a question.
  EXPECT_TRUE(m->isWriteReview);
  EXPECT_TRUE(AsksOver(m, 10, 4).empty());
}

TEST_F(AppReviewManagerTest, CountersComeFromEarlierRuns) {
  engine::PlayerPrefs::SetInt("AppOpenCount", 6);
  AppReviewManager* m = MakeStarted();
  EXPECT_EQ(m->appOpenCount, 6);
  // The stored 6 plus this call makes 7, which is a checkpoint, although this manager has counted
  // only one doll itself.
  EXPECT_TRUE(m->CheckAppReview()) << "the 7th doll overall";

  // Writes the flag as an earlier run would have left it. The new manager has to read it at its
  // start, since nothing else passes it on.
  engine::PlayerPrefs::SetInt("isWriteReview", 1);
  engine::Destroy(m->gameObject());
  Frames(1);
  AppReviewManager* again = MakeStarted();
  EXPECT_TRUE(again->isWriteReview);
  EXPECT_TRUE(AsksOver(again, 10).empty());
}

TEST_F(AppReviewManagerTest, EmptyCheckpointsNeverAskAndKeepTheStoredCounters) {
  engine::PlayerPrefs::SetInt("AppOpenCount", 5);
  auto* m = Make<AppReviewManager>("AppReviewManager");
  Frames(1);
  // Without checkpoints the calls do not count either: five of them leave the stored 5 as it was.
  EXPECT_TRUE(AsksOver(m, 5).empty());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AppOpenCount"), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isWriteReview"), 0);
}

}  // namespace
