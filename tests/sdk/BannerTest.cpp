/*
 * Follows a banner ad from creation through loading, display and clicks to its destruction, using
 * the simulated ad services. Requests are answered only as frames run, so the tests step frames
 * between a call and its check. What is on screen is read from `Overlay::Banner()`, what the
 * banner reported from the counters that the fixture's listeners raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SdkFixture.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/Overlay.h"

namespace {

using namespace sdk::ads;
using sdk::Api;
using sdk::Services;

// Banners from `Make` share these counters, so a test with several banners checks their events
// together.
class BannerTest : public sdktest::SdkTest {
 protected:
  std::shared_ptr<BannerView> Make(std::string unit = std::string(TestUnits::kBanner)) {
    auto b = BannerView::Create(std::move(unit), AdSize::Banner(), AdPosition::Top);
    b->OnBannerAdLoaded.AddListener([this] { ++loaded; });
    b->OnBannerAdLoadFailed.AddListener([this](const AdError& e) { lastError = e.code; ++failed; });
    return b;
  }
  int loaded = 0;
  int failed = 0;
  // Starts at a code no test expects, so finding NoFill shows that the listener ran.
  AdErrorCode lastError = AdErrorCode::Internal;
};

TEST_F(BannerTest, StandardSizeIsFiftyUnitsHigh) {
  EXPECT_EQ(AdSize::Banner(), (AdSize{320, 50}));
  // Units are pixels at 160 dpi: 50 * 480 / 160 = 150.
  EXPECT_FLOAT_EQ(AdSize::Banner().HeightInPixels(160), 50);
  EXPECT_FLOAT_EQ(AdSize::Banner().HeightInPixels(480), 150);
}

TEST_F(BannerTest, LoadedBannerIsOnTheStripUntilDestroyed) {
  auto banner = Make();
  EXPECT_EQ(Services::Count(Api::BannerCreate, TestUnits::kBanner), 1);
  banner->LoadAd(AdRequest{});
  EXPECT_FALSE(Overlay::Banner());
  Frames(Services::profile().loadDelayFrames);
  EXPECT_EQ(loaded, 1);
  auto strip = Overlay::Banner();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->position, AdPosition::Top);
  EXPECT_TRUE(strip->testAd);
  EXPECT_FLOAT_EQ(Overlay::BannerHeightPixels(320), 100);
  banner->Destroy();
  EXPECT_FALSE(Overlay::Banner());
  EXPECT_EQ(Overlay::BannerHeightPixels(320), 0);
  // A destroyed banner ignores further loads, so the count stays at 1.
  banner->LoadAd(AdRequest{});
  Frames(5);
  EXPECT_EQ(loaded, 1);
}

TEST_F(BannerTest, DestroyedOrDroppedBeforeTheAnswerGetsNoEvent) {
  auto destroyed = Make();
  destroyed->LoadAd(AdRequest{});
  destroyed->Destroy();
  auto dropped = Make();
  dropped->LoadAd(AdRequest{});
  // Dropping the last reference must silence the pending answer just as Destroy does.
  dropped.reset();
  Frames(5);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(Overlay::Banner());
}

TEST_F(BannerTest, NoFillReportsTheFailureAndShowsNothing) {
  Use("nofill");
  auto banner = Make();
  banner->LoadAd(AdRequest{});
  Frames(5);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(lastError, AdErrorCode::NoFill);
  EXPECT_FALSE(banner->IsLoaded());
  EXPECT_FALSE(Overlay::Banner());
}

TEST_F(BannerTest, NewestLoadedBannerIsTheOneOnScreen) {
  auto a = Make("unit-a");
  a->LoadAd(AdRequest{});
  Frames(3);
  auto b = Make("unit-b");
  b->LoadAd(AdRequest{});
  Frames(3);
  ASSERT_TRUE(Overlay::Banner());
  EXPECT_EQ(Overlay::Banner()->unitId, "unit-b");
  EXPECT_FALSE(Overlay::Banner()->testAd);
  // The older banner is still loaded and takes the strip back.
  b->Destroy();
  EXPECT_EQ(Overlay::Banner()->unitId, "unit-a");
}

TEST_F(BannerTest, ClickReachesTheBannerOnScreen) {
  auto banner = Make();
  int clicks = 0;
  banner->OnAdClicked.AddListener([&] { ++clicks; });
  banner->LoadAd(AdRequest{});
  Frames(3);
  Overlay::ClickBanner();
  // The click is queued and reaches the listener in the next frame.
  EXPECT_EQ(clicks, 0);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
