/*
 * Drives AdsManager against the simulated ad services and checks what it loads, shows and reports.
 * An ad goes from request to loading to ready, is shown on one of the watch calls, and its close
 * starts the next load. The tests read that path from the recorded service calls, the manager's
 * public ad pointers and loading flags, and the Overlay state. Time passes only through Frames and
 * Seconds, so each test has to run enough frames for a load or an ad to finish. Ready ads, loading
 * flags and PlayerPrefs carry over within a test, which matters wherever one loops over several
 * cases.
 */
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "sdk/ads/Overlay.h"
#include "services/GameManager.h"

namespace {

using sdk::Api;
using sdk::Services;
using sdk::ads::Overlay;
using sdk::ads::TestUnits;
using State = AdsManager::AdsCallbackState;

class AdsManagerTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Makes a full-screen ad last one second, so that Seconds(0.5f) lies inside it and
    // Seconds(1.5f) lies past its end.
    Use("adseconds=1");
    ads = Make<AdsManager>("AdsManager");
    // Four different ids, so a recorded call tells which placement it was made for and not just
    // which format.
    ads->androidBannerId = "live-banner";
    ads->androidGetItemId = "live-getitem";
    ads->androidAppStartId = "live-appstart";
    ads->androidSaveId = "live-save";
  }
  void LoadAll() {
    ads->InitAds();
    // One frame more than the load delay, so the loads have finished and their results have
    // reached the manager.
    Frames(Services::profile().loadDelayFrames + 1);
  }
  AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, InitAdsPreloadsTheThreeFormatsInOrderWithTestUnitsWhenNotLive) {
  // Both passes share one manager, so each has to start without ads, without pending loads and
  // without the previous GameManager.
  for (bool live : {false, true}) {
    Services::ClearCalls();
    // A ready ad is not replaced, so an ad left from the first pass would suppress its load in the
    // second and shorten the list of units.
    ads->getItemAd.reset();
    ads->appStartAd.reset();
    ads->saveAd.reset();
    GameManager* gm = Make<GameManager>("GameManager");
    gm->gameSettings.isAdLive = live;
    ads->InitAds();
    ads->RequestBanner();
    std::vector<std::string> units;
    // Calls are recorded in order, so filtering them keeps the sequence of loads. The two
    // interstitials share one test unit, which is why that id is expected twice when not live.
    for (const auto& c : Services::Calls())
      if (c.api == Api::RewardedLoad || c.api == Api::InterstitialLoad || c.api == Api::BannerCreate) units.push_back(c.unitId);
    std::vector<std::string> expected =
        live ? std::vector<std::string>{"live-getitem", "live-appstart", "live-save", "live-banner"}
             : std::vector<std::string>{std::string(TestUnits::kRewarded), std::string(TestUnits::kInterstitial),
                                        std::string(TestUnits::kInterstitial), std::string(TestUnits::kBanner)};
    EXPECT_EQ(units, expected) << "live=" << live;
    // Lets the pending loads finish. A loading flag still set in the next pass would block its
    // request.
    Frames(4);
    engine::Destroy(gm->gameObject());
    // Destruction takes effect in a frame. The old GameManager has to be gone before the next pass
    // makes one, because a second manager removes itself.
    Frames(1);
  }
}

TEST_F(AdsManagerTest, WithoutAGameManagerTheTestUnitsAreUsed) {
  ads->RequestGetItemVideo();
  EXPECT_EQ(Services::Count(Api::RewardedLoad, TestUnits::kRewarded), 1);
}

TEST_F(AdsManagerTest, OneLoadInFlightAndOneAdStaysReady) {
  // The first call sets the loading flag and the second finds it set, so only one load is
  // recorded.
  ads->RequestAppStart();
  ads->RequestAppStart();
  EXPECT_TRUE(ads->isLoadingAppStartAd);
  EXPECT_EQ(Services::Count(Api::InterstitialLoad), 1);
  Frames(3);
  EXPECT_FALSE(ads->isLoadingAppStartAd);
  ASSERT_TRUE(ads->appStartAd);
  ads->RequestAppStart();
  EXPECT_EQ(Services::Count(Api::InterstitialLoad), 1) << "a ready ad is not replaced";
}

TEST_F(AdsManagerTest, ClosingAShownAdLoadsTheNextAndAFailedLoadKeepsThePrevious) {
  LoadAll();
  // Marks the pass of a fresh installation as used up. Otherwise WatchAdWithSave would skip the ad
  // and there would be no close to trigger a reload.
  engine::PlayerPrefs::SetInt("AdOncePass_Save", 1);
  // Holds its own reference to the ad, so its identity can be compared after the close and the
  // reloads.
  auto shown = ads->saveAd;
  ads->WatchAdWithSave();
  Use("nofill");  // the reload after the close will not fill
  Seconds(1.5f);
  EXPECT_FALSE(Overlay::FullScreen());
  // Two interstitials come from InitAds, for app start and save, and the third from the close.
  EXPECT_EQ(Services::Count(Api::InterstitialLoad), 3) << "the close started a reload";
  Frames(3);
  EXPECT_FALSE(ads->isLoadingSaveAd);
  EXPECT_EQ(ads->saveAd, shown) << "a failed load keeps the previous ad";
  Frames(30);
  EXPECT_EQ(Services::Count(Api::InterstitialLoad), 3) << "no retry before the next request";
  // Filling again is not enough by itself; the explicit RequestSave below is what starts the new
  // load.
  Use("default");
  ads->RequestSave();
  Frames(3);
  ASSERT_TRUE(ads->saveAd);
  EXPECT_NE(ads->saveAd, shown);
  EXPECT_TRUE(ads->saveAd->CanShowAd());
}

// Lets one test body run for both interstitial placements. The ad and loading functions read the
// manager when called, so they see its state at that moment and not at the time the table was
// built.
struct Occasion {
  const char* key;
  std::function<void(AdsManager&)> watch;
  std::function<std::shared_ptr<sdk::ads::InterstitialAd>(AdsManager&)> ad;
  std::function<bool(AdsManager&)> loading;
};

TEST_F(AdsManagerTest, FirstInstallPassesTheFirstReadyOccasionThenShows) {
  const Occasion occasions[] = {
      {"AdOncePass_AppStart", [](AdsManager& m) { m.WatchAdWithAppStart(); }, [](AdsManager& m) { return m.appStartAd; },
       [](AdsManager& m) { return m.isLoadingAppStartAd; }},
      {"AdOncePass_Save", [](AdsManager& m) { m.WatchAdWithSave(); }, [](AdsManager& m) { return m.saveAd; },
       [](AdsManager& m) { return m.isLoadingSaveAd; }},
  };
  for (const Occasion& o : occasions) {
    // Counts are per occasion: the loads and shows of the first must not add to those of the
    // second.
    Services::ClearCalls();
    // Nothing loaded: the occasion starts a load and shows nothing; a second call does not load again.
    o.watch(*ads);
    o.watch(*ads);
    EXPECT_TRUE(o.loading(*ads)) << o.key;
    EXPECT_EQ(Services::Count(Api::InterstitialLoad), 1) << o.key;
    // Calls made while nothing is ready do not use up the free pass; the key is written only once
    // an ad is there to be skipped.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(o.key), 0) << o.key;
    Frames(3);
    ASSERT_TRUE(o.ad(*ads)) << o.key;

    o.watch(*ads);  // first ready occasion of a fresh installation
    Frames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(o.key), 1) << o.key;
    EXPECT_EQ(Services::Count(Api::InterstitialShow), 0) << o.key;
    EXPECT_FALSE(Overlay::FullScreen()) << o.key;

    o.watch(*ads);  // the next ready one shows
    Frames(2);
    EXPECT_EQ(Services::Count(Api::InterstitialShow), 1) << o.key;
    EXPECT_TRUE(Overlay::FullScreen()) << o.key;
    // Lets the one-second ad run out before the next occasion, which expects no full-screen ad at
    // first.
    Seconds(2);
  }
}

TEST_F(AdsManagerTest, VideoBeforeLoadAnswersLoadingAndStartsALoad) {
  std::vector<State> answers;
  // The answer comes inside this call, before any frame. The load it starts serves a later call:
  // ten frames on, the video may be ready but has not been shown.
  ads->WatchVideoWithGetItem([&](State s) { answers.push_back(s); });
  EXPECT_EQ(answers, std::vector<State>{State::Loading}) << "answered at once";
  EXPECT_EQ(Services::Count(Api::RewardedLoad), 1);
  Frames(10);
  EXPECT_EQ(answers.size(), 1u) << "nothing is shown automatically";
  EXPECT_EQ(Services::Count(Api::RewardedShow), 0);
}

TEST_F(AdsManagerTest, WatchedVideoAnswersSuccessExactlyOnceAndTheNextLoads) {
  LoadAll();
  std::vector<State> answers;
  ads->WatchVideoWithGetItem([&](State s) { answers.push_back(s); });
  EXPECT_TRUE(answers.empty());
  // Half of the one-second ad. The answer may come only at its end, which the further second below
  // passes.
  Seconds(0.5f);
  EXPECT_TRUE(answers.empty());
  Seconds(1.0f);
  EXPECT_EQ(answers, std::vector<State>{State::Success});
  // The callback is dropped once it has answered, so the later Complete() finds nobody to call and
  // the count stays at 1.
  EXPECT_FALSE(ads->callback);
  Frames(5);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(Services::Count(Api::RewardedLoad), 2) << "the close loaded the next video";
  ads->Complete();
  EXPECT_EQ(answers.size(), 1u) << "nobody waits any more";
}

TEST_F(AdsManagerTest, VideoClosedEarlyGivesNoAnswerAndKeepsTheCallback) {
  Services::SetInteractive(true);
  LoadAll();
  std::vector<State> answers;
  ads->WatchVideoWithGetItem([&](State s) { answers.push_back(s); });
  // Ten frames are about 0.17 seconds, well before the one-second video ends, so the close below
  // comes without a reward.
  Frames(10);
  Overlay::Close();
  Seconds(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(ads->callback);
  // The callback outlives the early close, so a completion that comes later still reaches the
  // first caller with Success.
  ads->Complete();
  EXPECT_EQ(answers, std::vector<State>{State::Success});
}

TEST_F(AdsManagerTest, BannerAnnouncesRemovalAlwaysAndLoadingOnce) {
  std::vector<bool> seen;
  int id = AdsManager::OnLoadedBanner.AddListener([&](bool loaded) { seen.push_back(loaded); });
  ads->DestroyBanner();
  EXPECT_EQ(seen, std::vector<bool>{false}) << "no banner, still announced";
  ads->RequestBanner();
  // RequestBanner removes any old banner first, and the removal is announced even when there was
  // none. That adds the second false before the load reports true.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  ASSERT_TRUE(ads->bannerView);
  EXPECT_EQ(ads->bannerView->position(), sdk::ads::AdPosition::Top);
  Frames(3);
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(Overlay::Banner());
  ads->RefreshBanner();
  Frames(3);
  // A refresh is a removal followed by a new load, so it adds one false and one true and creates a
  // second banner.
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, true}));
  EXPECT_EQ(Services::Count(Api::BannerCreate), 2);
  ads->DestroyBanner();
  EXPECT_FALSE(ads->bannerView);
  EXPECT_FALSE(Overlay::Banner());
  // The event is static and the lambda holds a reference to the local vector, so it must not stay
  // registered after the test.
  AdsManager::OnLoadedBanner.RemoveListener(id);
}

TEST_F(AdsManagerTest, BannerHeightFollowsTheScreenDensity) {
  engine::Screen::SetSize(1080, 1920);
  engine::Screen::SetDpi(420);
  EXPECT_FLOAT_EQ(ads->GetBannerHeight(engine::Rect(0, 0, 1080, 1920)), 420.0f / 160.0f * 50.0f);
  // The density is scaled by the area's height over the screen height. 420 * 960 / 1920 = 210, and
  // 210 / 160 * 50 = 65.625, half of the 131.25 for the full screen.
  EXPECT_FLOAT_EQ(ads->GetBannerHeight(engine::Rect(0, 0, 540, 960)), 420.0f * 960 / 1920 / 160.0f * 50.0f);
}

TEST_F(AdsManagerTest, SecondManagerRemovesItsOwnObject) {
  Make<AdsManager>("AdsManager2");
  // The first manager stays the instance even before the second is gone; the second object
  // disappears only with the next frame.
  EXPECT_EQ(AdsManager::Instance.get(), ads);
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("AdsManager2"), nullptr);
  EXPECT_NE(engine::GameObject::Find("AdsManager"), nullptr);
  EXPECT_TRUE(ads->gameObject()->dontDestroyOnLoad());
}

}  // namespace
