/*
 * Checks the consent steps an app runs before it asks for ads: update the consent information,
 * show the form if one is required, then see whether ads may be requested. Answers arrive in later
 * frames, and profiles chosen with `Use` decide what they are. The last test covers the start of
 * the ad platform, which completes in the same delayed way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SdkFixture.h"
#include "sdk/ads/AdPlatform.h"
#include "sdk/ads/Consent.h"
#include "sdk/ads/InterstitialAd.h"

namespace {

using namespace sdk::ads;
using sdk::Api;
using sdk::Services;

class ConsentTest : public sdktest::SdkTest {
 protected:
  // Runs update then form; reports what each answered.
  struct Flow {
    bool updateError = false;
    bool canRequestAfterUpdate = false;
    bool formShown = false;
    bool formError = false;
    bool canRequestAfterForm = false;
  };
  // Both callbacks write to locals of this function, so they have to run before it returns. The
  // shared `answers` count proves that: 0 right after the update call, 1 after its frames and 2
  // after the form's.
  Flow RunFlow() {
    Flow f;
    int answers = 0;
    ConsentInformation::Update(ConsentRequestParameters{}, [&](const std::optional<FormError>& e) {
      ++answers;
      f.updateError = e.has_value();
    });
    EXPECT_EQ(answers, 0);
    Frames(3);
    EXPECT_EQ(answers, 1);
    f.canRequestAfterUpdate = ConsentInformation::CanRequestAds();
    ConsentForm::LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) {
      ++answers;
      f.formError = e.has_value();
    });
    // Read before any frame runs, because the simulated user has answered and the form is gone
    // three frames later.
    f.formShown = ConsentForm::IsShowing();
    Frames(3);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(ConsentForm::IsShowing());
    f.canRequestAfterForm = ConsentInformation::CanRequestAds();
    return f;
  }
  // A refused load hands over a null ad, so it gives false, as does a load that has not answered
  // within the delay.
  bool LoadFills() {
    bool filled = false;
    InterstitialAd::Load(std::string(TestUnits::kInterstitial), AdRequest{},
                         [&](std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>&) { filled = ad != nullptr; });
    Frames(Services::profile().loadDelayFrames);
    return filled;
  }
};

TEST_F(ConsentTest, EachModeAnswersAsTheUserWould) {
  struct Case {
    const char* profile;
    bool updateError, canAfterUpdate, formShown, formError, canAfterForm;
  };
  // A form appears only where the update worked but did not yet allow requests. Either kind of
  // error leaves ads blocked.
  const Case cases[] = {
      {"default", false, true, false, false, true},
      {"consent-granted", false, false, true, false, true},
      {"consent-denied", false, false, true, false, false},
      {"consent-given", false, true, false, false, true},
      {"consent-error", true, false, false, true, false},  // the form refuses: nothing was updated
      {"consent-form-error", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    // Answers last for the whole run, so without the reset one profile's answer would decide the
    // next case.
    Services::Reset();
    Use(c.profile);
    Flow f = RunFlow();
    EXPECT_EQ(f.updateError, c.updateError) << c.profile;
    EXPECT_EQ(f.canRequestAfterUpdate, c.canAfterUpdate) << c.profile;
    EXPECT_EQ(f.formShown, c.formShown) << c.profile;
    EXPECT_EQ(f.formError, c.formError) << c.profile;
    EXPECT_EQ(f.canRequestAfterForm, c.canAfterForm) << c.profile;
    EXPECT_EQ(LoadFills(), c.canAfterForm) << c.profile << ": ads load exactly when consent allows them";
  }
}

TEST_F(ConsentTest, AnAnswerGivenEarlierInTheRunIsNotAskedAgain) {
  Use("consent-denied");
  RunFlow();
  Flow again = RunFlow();
  EXPECT_FALSE(again.formShown);
  EXPECT_FALSE(again.canRequestAfterForm);
  // The second call is still recorded although it shows no form.
  EXPECT_EQ(Services::Count(Api::ConsentForm), 2);
}

TEST_F(ConsentTest, UpdateRecordsItsParameters) {
  // The callback may be empty, and the call is recorded at once: no frame runs in this test.
  ConsentInformation::Update(ConsentRequestParameters{.tagForUnderAgeOfConsent = false}, {});
  ConsentInformation::Update(ConsentRequestParameters{.tagForUnderAgeOfConsent = true}, {});
  auto calls = Services::CallsOf(Api::ConsentUpdate);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].detail, "tagForUnderAgeOfConsent=false");
  EXPECT_EQ(calls[1].detail, "tagForUnderAgeOfConsent=true");
  ASSERT_TRUE(ConsentInformation::lastParameters());
  EXPECT_TRUE(ConsentInformation::lastParameters()->tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, StartCompletesInALaterFrame) {
  AdPlatform::SetRaiseAdEventsOnMainThread(true);
  int done = 0;
  AdPlatform::Start([&](const InitializationStatus& s) {
    EXPECT_TRUE(s.ready);
    ++done;
  });
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(AdPlatform::IsStarted());
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(AdPlatform::IsStarted());
  EXPECT_TRUE(AdPlatform::raiseAdEventsOnMainThread());
  // Starting again is allowed, and its callback is answered too.
  AdPlatform::Start([&](const InitializationStatus&) { ++done; });
  Frames(1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Services::Count(Api::AdsStart), 2);
}

}  // namespace
