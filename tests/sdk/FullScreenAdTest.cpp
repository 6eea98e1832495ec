/*
 * Tests interstitial and rewarded ads from load to close on the simulated ad services. A load
 * answers after the profile's delay with either an ad or an error. A show then raises its events
 * in later frames, while `Overlay::FullScreen()` tells what is on screen and how much of the
 * countdown is left. The listeners set by `Watch` write event names into one shared list, so tests
 * compare both the events and their order. Ads close by themselves unless the services are set to
 * interactive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/Overlay.h"
#include "sdk/ads/RewardedAd.h"

namespace {

using namespace sdk::ads;
using sdk::Api;
using sdk::Services;

// Loads one ad of each format and records what every event reported, in order.
class FullScreenAdTest : public sdktest::SdkTest {
 protected:
  // Returns null if the load is refused. The callback writes to a local, so the answer has to
  // arrive within the frames run here.
  std::shared_ptr<InterstitialAd> LoadInterstitial(std::string unit = std::string(TestUnits::kInterstitial)) {
    std::shared_ptr<InterstitialAd> out;
    InterstitialAd::Load(unit, AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>&) { out = ad; });
    Frames(Services::profile().loadDelayFrames);
    return out;
  }
  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> out;
    RewardedAd::Load(std::string(TestUnits::kRewarded), AdRequest{},
                     [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) { out = ad; });
    Frames(Services::profile().loadDelayFrames);
    return out;
  }
  // Call it before Show, or the first events are missed. All watched ads write to the same list,
  // without saying which ad an entry came from.
  void Watch(FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.AddListener([this] { events.push_back("opened"); });
    ad.OnAdImpressionRecorded.AddListener([this] { events.push_back("impression"); });
    // An ad worth nothing is recorded as "paid0", so comparing with "paid" also checks that the
    // value is above zero.
    ad.OnAdPaid.AddListener([this](const AdValue& v) { events.push_back(v.valueMicros > 0 ? "paid" : "paid0"); });
    ad.OnAdClicked.AddListener([this] { events.push_back("clicked"); });
    ad.OnAdFullScreenContentClosed.AddListener([this] { events.push_back("closed"); });
    ad.OnAdFullScreenContentFailed.AddListener([this](const AdError& e) {
      events.push_back("failed:" + std::to_string(e.GetCode()));
    });
  }
  std::vector<std::string> events;
};

TEST_F(FullScreenAdTest, LoadAnswersAfterTheLoadDelayWithTheAd) {
  Use("delay=5");
  std::shared_ptr<InterstitialAd> ad;
  int answers = 0;
  InterstitialAd::Load("live-unit-1", AdRequest{}, [&](std::shared_ptr<InterstitialAd> a, const std::optional<AdError>& e) {
    ++answers;
    EXPECT_FALSE(e);
    ad = a;
  });
  // With a delay of 5, four frames bring nothing and the fifth brings the answer.
  Frames(4);
  EXPECT_EQ(answers, 0);
  Frames(1);
  ASSERT_EQ(answers, 1);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_EQ(ad->unitId(), "live-unit-1");
  EXPECT_EQ(ad->format(), AdFormat::Interstitial);
  EXPECT_EQ(Services::Count(Api::InterstitialLoad, "live-unit-1"), 1);
  // More frames must not repeat the answer.
  Frames(10);
  EXPECT_EQ(answers, 1);
}

TEST_F(FullScreenAdTest, RefusedLoadsAnswerAnErrorAndNoAd) {
  struct Case {
    const char* profile;
    const char* unit;
    AdErrorCode code;
  };
  const Case cases[] = {
      {"nofill", "sim-test-rewarded-0000", AdErrorCode::NoFill},
      {"default", "", AdErrorCode::InvalidRequest},
      {"consent-denied", "sim-test-rewarded-0000", AdErrorCode::NoConsent},  // consent not obtained yet
  };
  for (const Case& c : cases) {
    Services::Reset();
    Use(c.profile);
    int answers = 0;
    RewardedAd::Load(c.unit, AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& e) {
      ++answers;
      EXPECT_FALSE(ad) << c.profile;
      // A failed ASSERT leaves only this lambda, but that is enough to keep the lines below from
      // reading an empty error.
      ASSERT_TRUE(e) << c.profile;
      EXPECT_EQ(e->code, c.code) << c.profile;
      EXPECT_FALSE(e->GetMessage().empty());
    });
    Frames(Services::profile().loadDelayFrames + 1);
    EXPECT_EQ(answers, 1) << c.profile;
  }
}

TEST_F(FullScreenAdTest, ShownInterstitialOpensCountsDownAndClosesByItselfHeadless) {
  Use("adseconds=1");
  auto ad = LoadInterstitial();
  ASSERT_TRUE(ad);
  Watch(*ad);
  ad->Show();
  // Show uses the ad up at once, before anything is on screen.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_TRUE(events.empty()) << "events arrive in a later frame";
  EXPECT_FALSE(Overlay::FullScreen());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid"}));
  auto view = Overlay::FullScreen();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->format, AdFormat::Interstitial);
  EXPECT_TRUE(view->testAd);
  EXPECT_FLOAT_EQ(view->duration, 1.0f);
  // The frame that opened the ad already counts towards its one second.
  EXPECT_LT(view->secondsLeft, 1.0f);
  Seconds(0.5f);
  ASSERT_TRUE(Overlay::FullScreen());
  EXPECT_NEAR(Overlay::FullScreen()->secondsLeft, 0.5f, 0.05f);
  // Now about 1.1 seconds in, past the end of the countdown. The view goes first and the closed
  // event follows a frame later.
  Seconds(0.6f);
  EXPECT_FALSE(Overlay::FullScreen());
  Frames(1);
  EXPECT_EQ(events.back(), "closed");
  EXPECT_EQ(Services::Count(Api::InterstitialShow), 1);
}

TEST_F(FullScreenAdTest, InteractiveAdWaitsForTheCloseButton) {
  Use("adseconds=0.5");
  Services::SetInteractive(true);
  auto ad = LoadInterstitial();
  Watch(*ad);
  ad->Show();
  // Four times the countdown, yet the ad stays, because interactive ads close only on request.
  Seconds(2);
  auto view = Overlay::FullScreen();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->countdownDone);
  EXPECT_EQ(view->secondsLeft, 0.0f);
  Overlay::Click();
  Frames(1);
  EXPECT_EQ(events.back(), "clicked");
  Overlay::Close();
  EXPECT_FALSE(Overlay::FullScreen());
  Frames(1);
  EXPECT_EQ(events.back(), "closed");
}

TEST_F(FullScreenAdTest, RewardArrivesOnceWhenTheCountdownEndsBeforeTheClose) {
  Use("adseconds=1");
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  Watch(*ad);
  int rewards = 0;
  ad->Show([&](const Reward& r) {
    ++rewards;
    EXPECT_GT(r.amount, 0);
    events.push_back("reward");
  });
  Seconds(0.5f);
  EXPECT_EQ(rewards, 0);
  // The second stretch passes the one-second mark and the ad closes by itself. The list below
  // fixes the order: reward first, then closed.
  Seconds(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid", "reward", "closed"}));
  Seconds(2);
  EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAdTest, ClosingARewardedAdEarlyEarnsNothing) {
  Use("adseconds=3");
  Services::SetInteractive(true);
  auto ad = LoadRewarded();
  Watch(*ad);
  int rewards = 0;
  ad->Show([&](const Reward&) { ++rewards; });
  Seconds(1);
  ASSERT_TRUE(Overlay::FullScreen());
  EXPECT_FALSE(Overlay::FullScreen()->rewardEarned);
  Overlay::Close();
  // Long enough for the three-second countdown to have ended, so a reward that was still pending
  // would show up.
  Seconds(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(events.back(), "closed");
}

TEST_F(FullScreenAdTest, ImpossibleShowsRaiseTheFailedEvent) {
  Use("adseconds=1");
  Services::SetInteractive(true);
  auto first = LoadInterstitial();
  // Both ads are loaded before either is shown, so the second fails because of the busy screen and
  // not for want of an ad.
  auto second = LoadInterstitial();
  ASSERT_TRUE(first && second);
  Watch(*second);
  first->Show();
  Frames(1);
  second->Show();  // the screen is taken
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"failed:" + std::to_string(int(AdErrorCode::AdShowing))}));
  EXPECT_EQ(Overlay::FullScreen()->unitId, first->unitId());

  events.clear();
  // Watched only now, so its opening events are not in the list. The ad is still on screen, and
  // having been shown already is reported ahead of the screen being taken.
  Watch(*first);
  first->Show();  // shows once only
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"failed:" + std::to_string(int(AdErrorCode::AlreadyShown))}));
}

TEST_F(FullScreenAdTest, ShowErrorProfileFailsTheShowAndUsesTheAdUp) {
  Use("show-error");
  auto ad = LoadInterstitial();
  Watch(*ad);
  ad->Show();
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"failed:" + std::to_string(int(AdErrorCode::ShowFailed))}));
  EXPECT_FALSE(Overlay::FullScreen());
  // A failed show costs the ad all the same; another try needs a new load.
  EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(FullScreenAdTest, DestroyedAdLeavesTheScreenSilently) {
  Use("adseconds=1");
  auto ad = LoadRewarded();
  Watch(*ad);
  int rewards = 0;
  ad->Show([&](const Reward&) { ++rewards; });
  Frames(1);
  // Drops the opening events, so that the empty list below means Destroy raised none, not even
  // closed.
  events.clear();
  ad->Destroy();
  EXPECT_FALSE(Overlay::FullScreen());
  Seconds(2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(rewards, 0);
  // The screen is free for the next ad.
  auto next = LoadInterstitial();
  next->Show();
  Frames(1);
  EXPECT_TRUE(Overlay::FullScreen());
}

TEST_F(FullScreenAdTest, ResetDropsAnswersStillPending) {
  int answers = 0;
  InterstitialAd::Load("u", AdRequest{}, [&](std::shared_ptr<InterstitialAd>, const std::optional<AdError>&) { ++answers; });
  // Reset also empties the record of calls, so the load above is no longer listed.
  Services::Reset();
  Frames(10);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(Services::Calls().empty());
}

}  // namespace
