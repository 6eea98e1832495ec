/*
 * Follows the start-up that GameManager runs: consent first, then the ads SDK and its preloads,
 * then the callback that loads the studio. The callback has to come in every case, also when
 * consent is denied or fails, but the SDK starts only when ads may be requested. A tracking answer
 * triggers the same start-up through a static event, to which the manager listens from its first
 * frame until it is destroyed. The fixture makes an AdsManager as well, because the preloads go
 * through it.
 */
#include "services/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "sdk/ads/AdPlatform.h"
#include "services/AdsManager.h"
#include "services/RequestTrackingAuthorizationPlugin.h"

namespace {

using sdk::Api;
using sdk::Services;

class GameManagerTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ads = Make<AdsManager>("AdsManager");
    gm = Make<GameManager>("GameManager");
    Frames(1);  // Start: subscribes to the tracking answer
  }
  // A full preload makes 3: one rewarded video and the two interstitials for app start and save.
  int Preloads() const { return Services::Count(Api::RewardedLoad) + Services::Count(Api::InterstitialLoad); }

  AdsManager* ads = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, StartUpFollowsConsentToTheStudio) {
  struct Case {
    const char* profile;
    int formCalls;   // the form is only asked for when ads may not be requested yet
    bool sdkStarts;  // and with it, the preloads before the studio
  };
  const Case cases[] = {
      {"default", 0, true},
      {"consent-given", 0, true},       // answered on an earlier run: no form
      {"consent-granted", 1, true},
      {"consent-denied", 1, false},
      {"consent-error", 0, false},
      {"consent-form-error", 1, false},
  };
  for (const Case& c : cases) {
    sdk::Services::Reset();
    sdk::Services::InstallFrameHook();
    // The AdsManager lives through all cases. An ad still ready from an earlier one would not be
    // loaded again, and the count would fall short of 3.
    ads->getItemAd.reset();
    ads->appStartAd.reset();
    ads->saveAd.reset();
    Use(c.profile);
    int studioLoads = 0;
    // Starts at -1, so a callback that never ran cannot be mistaken for one that saw no preloads.
    int preloadsAtStudio = -1;
    gm->InitAds([&] {
      ++studioLoads;
      // Read inside the callback, because the order matters here: a total taken after the frames
      // could not tell whether the preloads came before the studio.
      preloadsAtStudio = Preloads();
    });
    Frames(10);
    EXPECT_EQ(studioLoads, 1) << c.profile;
    EXPECT_EQ(Services::Count(Api::ConsentForm), c.formCalls) << c.profile;
    EXPECT_EQ(Services::Count(Api::AdsStart), c.sdkStarts ? 1 : 0) << c.profile;
    EXPECT_EQ(preloadsAtStudio, c.sdkStarts ? 3 : 0) << c.profile << ": ads preload before the studio loads";
    // Further frames, so that a late or repeated load after the studio callback would be noticed.
    Frames(5);
    EXPECT_EQ(Preloads(), c.sdkStarts ? 3 : 0) << c.profile;
  }
}

TEST_F(GameManagerTest, ConsentRequestTagsNobodyAsUnderAgeAndAsksForMainThreadEvents) {
  gm->InitAds([] {});
  // No frame has run yet, so the consent update must have been requested within InitAds itself.
  auto updates = Services::CallsOf(Api::ConsentUpdate);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].detail, "tagForUnderAgeOfConsent=false");
  EXPECT_TRUE(sdk::ads::AdPlatform::raiseAdEventsOnMainThread());
}

TEST_F(GameManagerTest, GatherConsentPassesTheFailureMessage) {
  Use("consent-error");
  std::vector<std::string> messages;
  int calls = 0;
  gm->GatherConsent([&](const std::optional<std::string>& error) {
    // Counts the calls with and without an error, so a second call that reported success would be
    // caught too.
    ++calls;
    if (error) messages.push_back(*error);
  });
  Frames(5);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].empty());
}

TEST_F(GameManagerTest, ALaterInitAdsReplacesTheCallback) {
  int first = 0, second = 0;
  gm->InitAds([&] { ++first; });
  gm->InitAds([&] { ++second; });
  Frames(10);
  EXPECT_EQ(first, 0);
  // There is one stored callback, read when a start-up ends and kept afterwards. Both start-ups
  // run to their end, so the second callback is called twice and the first not at all.
  EXPECT_EQ(second, 2) << "both start-ups end in the callback that is stored then";
  EXPECT_TRUE(gm->initAdsCallback);
}

TEST_F(GameManagerTest, TrackingAnswerIsHeardUntilTheManagerGoes) {
  // The event is static and may have other listeners, so the test remembers this number and later
  // expects exactly one less.
  int listeners = RequestTrackingAuthorizationPlugin::OnRequestTA.listenerCount();
  EXPECT_GE(listeners, 1);
  // A refusal still starts the ads SDK: the manager reacts to the answer having arrived, not to
  // its value.
  RequestTrackingAuthorizationPlugin::delegateMessageReceived(false);  // the answer is not used
  Frames(3);
  EXPECT_EQ(Services::Count(Api::AdsStart), 1);
  engine::Destroy(gm->gameObject());
  Frames(1);
  EXPECT_EQ(RequestTrackingAuthorizationPlugin::OnRequestTA.listenerCount(), listeners - 1);
  RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization();  // nobody listens: nothing happens
  Frames(3);
  EXPECT_EQ(Services::Count(Api::AdsStart), 1);
}

TEST(RequestTrackingAuthorizationPluginTest, AndroidRequestAgreesAtOnce) {
  std::vector<bool> answers;
  // No manager is needed here. The listener runs inside the calls themselves, so both answers are
  // there without a frame: true from the request, then the false passed in directly.
  int id = RequestTrackingAuthorizationPlugin::OnRequestTA.AddListener([&](bool a) { answers.push_back(a); });
  RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization();
  RequestTrackingAuthorizationPlugin::delegateMessageReceived(false);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // The lambda refers to a local vector and the event outlives the test, so the listener has to
  // go.
  RequestTrackingAuthorizationPlugin::OnRequestTA.RemoveListener(id);
}

TEST_F(GameManagerTest, SecondManagerRemovesItsOwnObjectAndBothSurviveLoads) {
  GameManager* second = Make<GameManager>("GameManager2");
  EXPECT_TRUE(second->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(GameManager::Instance.get(), gm);
  // Taken before the second manager has had a frame to start in. An equal count afterwards shows
  // that it neither subscribed nor took the first one's listener away.
  int listeners = RequestTrackingAuthorizationPlugin::OnRequestTA.listenerCount();
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("GameManager2"), nullptr);
  EXPECT_EQ(RequestTrackingAuthorizationPlugin::OnRequestTA.listenerCount(), listeners) << "the removed one never listened";
  EXPECT_TRUE(gm->gameObject()->dontDestroyOnLoad());
}

}  // namespace
