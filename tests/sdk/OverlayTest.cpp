/*
 * Puts a rewarded ad, a banner and a consent form over a small game screen, feeds in presses, and
 * reads the outcome from rendered pixels and three counters. SetUp builds the scene and runs a
 * frame; ShowRewarded then takes an ad from loading to being on screen. The button below the
 * overlay counts the presses that get through, so clicks staying at 0 shows that the overlay kept
 * them. Ads, input and countdowns advance as the tests run frames, so nearly every step is
 * followed by RunFrames or RunSeconds before its result is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/input/InputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Services.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/Consent.h"
#include "sdk/ads/Overlay.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/overlay/ScreenOverlay.h"

namespace {

using namespace engine;
using namespace sdk::ads;

constexpr int kW = 360, kH = 640;

// Channels run from 0 to 255. The mean drops its fraction: {255, 255, 254} adds up to 764 and
// gives 254.
struct Rgb {
  int r, g, b;
  int brightness() const { return (r + g + b) / 3; }
};

// A small portrait screen at 160 dpi (one density-independent unit per pixel) with a white camera
// and a full-screen UI button underneath whatever the overlay shows.
class OverlayTest : public ::testing::Test {
 protected:
  // Declared before app, so the folder exists when app takes its path and is removed only after
  // app is gone.
  nolu::test::TempFolder tmp_{"sdk-overlay"};
  Application app{ApplicationOptions{.headless = true,
                                     .dataDir = tmp_.str(),
                                     .screenWidth = kW,
                                     .screenHeight = kH,
                                     .dpi = 160}};
  int clicks = 0;
  int rewards = 0;
  int closes = 0;

  void SetUp() override {
    sdk::Services::InstallFrameHook();
    sdk::InstallOverlay();
    // The tests rely on a one-second countdown: no reward 0.8 s after the ad is up, and a reward
    // about 0.3 s later.
    ASSERT_TRUE(sdk::Services::Configure("adseconds=1"));
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    cam->backgroundColor = Color::white();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    canvas->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* button = RectTransform::Create("Button", canvas);
    // Anchors in opposite corners with no extra size stretch the button over the whole canvas.
    button->SetAnchors({0, 0}, {1, 1});
    button->SetSizeDelta({0, 0});
    // Alpha 0 lets the white camera background show, so brightness checks see the bare game screen
    // while the button still takes presses.
    button->gameObject()->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    button->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    app.RunFrames(1);
  }

  // Load answers through a callback, so the frames of the profile's load delay plus one are run
  // before the ad is looked at. Without an ad the expectation fails and null is returned; callers
  // must assert on the result before they go on.
  std::shared_ptr<RewardedAd> ShowRewarded() {
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load(std::string(TestUnits::kRewarded), {}, [&](std::shared_ptr<RewardedAd> a, const std::optional<AdError>&) { ad = a; });
    app.RunFrames(sdk::Services::profile().loadDelayFrames + 1);
    EXPECT_TRUE(ad);
    if (!ad) return nullptr;
    // Attached before Show, so that no close can come before its listener.
    ad->OnAdFullScreenContentClosed.AddListener([this] { ++closes; });
    ad->Show([this](const Reward&) { ++rewards; });
    app.RunFrames(2);
    EXPECT_TRUE(Overlay::IsShowingFullScreen());
    return ad;
  }

  // Screen pixel at (x, y) with y up, as the input sees the screen.
  static Rgb Pixel(const Frame& f, int x, int y) {
    // Rows are stored from the top down, so y is flipped: at 360 x 640, (2, 2) reads row 637,
    // index 637 * 360 + 2 = 229322. The point must lie inside the frame, as the index is not
    // checked.
    std::uint32_t p = f.argb[std::size_t(f.height - 1 - y) * std::size_t(f.width) + std::size_t(x)];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  }
  static Frame Render() {
    Frame f;
    Renderer::RenderFrame(f);
    return f;
  }
  // Press and release fall in different frames, so the loop sees the pointer go down before it
  // comes up. Two more frames let the click take effect before the caller checks.
  void Tap(Vector2 p) {
    InputSource::SetPointer(p, true);
    app.RunFrames(1);
    InputSource::SetPointer(p, false);
    app.RunFrames(2);
  }
  // The same sequence as Tap, but with finger 0 instead of the pointer.
  void TouchTap(Vector2 p) {
    InputSource::TouchDown(0, p);
    app.RunFrames(1);
    InputSource::TouchUp(0, p);
    app.RunFrames(2);
  }
};

TEST_F(OverlayTest, FullScreenAdCoversTheScreenHoldsThePointerAndClosesWithItsButton) {
  ASSERT_GT(Pixel(Render(), 2, 2).brightness(), 250);
  auto ad = ShowRewarded();
  ASSERT_TRUE(ad);

  Frame f = Render();
  // Three points near corners and one at the bottom centre, all clear of the card in the middle
  // and the close button at the upper right.
  for (auto [x, y] : {std::pair{2, 2}, {kW - 3, 2}, {2, kH - 3}, {kW / 2, 10}})
    EXPECT_LT(Pixel(f, x, y).brightness(), 90) << "backdrop at " << x << "," << y;
  const Vector2 close = sdk::overlay::CloseButtonPoint();
  EXPECT_GT(close.x, kW * 0.75f);
  EXPECT_GT(close.y, kH * 0.85f);
  // Below the cross's centre, inside the white button.
  EXPECT_GT(Pixel(f, int(close.x), int(close.y) - 9).brightness(), 200);

  Tap({kW / 2.0f, 20});  // the dimmed backdrop, over the game's button
  Tap({kW / 2.0f, kH / 2.0f});  // the ad's card
  EXPECT_EQ(clicks, 0) << "a press reached the game under the ad";
  EXPECT_TRUE(Overlay::IsShowingFullScreen());

  Tap(close);
  EXPECT_FALSE(Overlay::IsShowingFullScreen());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clicks, 0) << "the close tap reached the game";
  // Outlasts the one-second countdown, so a reward still pending after the close would have shown
  // up by now.
  app.RunSeconds(1.5f);
  EXPECT_EQ(rewards, 0) << "closed before the countdown ended";
  EXPECT_GT(Pixel(Render(), 2, 2).brightness(), 250);

  Tap({kW / 2.0f, kH / 2.0f});
  EXPECT_EQ(clicks, 1) << "the game's UI takes presses again, once each";
}

TEST_F(OverlayTest, InteractiveRewardArrivesWhenTheCountdownEndsAndTheAdWaitsForClose) {
  sdk::Services::SetInteractive(true);
  auto ad = ShowRewarded();
  ASSERT_TRUE(ad);
  app.RunSeconds(0.8f);
  EXPECT_EQ(rewards, 0);
  TouchTap({10, 10});  // elsewhere: nothing happens
  // Two frames in ShowRewarded, 0.8 s, three frames in TouchTap and 0.3 s make about 1.18 s, just
  // past the countdown's end.
  app.RunSeconds(0.3f);
  EXPECT_EQ(rewards, 1);
  auto view = Overlay::FullScreen();
  ASSERT_TRUE(view) << "an interactive ad waits for its close button";
  EXPECT_TRUE(view->countdownDone);

  TouchTap(sdk::overlay::CloseButtonPoint());
  EXPECT_FALSE(Overlay::IsShowingFullScreen());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(clicks, 0);
}

// An ad that waits for its close button is a still picture: its frames are kept, not painted again,
// while every frame of its countdown shows the time going.
TEST_F(OverlayTest, AnAdWaitingForItsCloseIsNotPaintedAgain) {
  sdk::Services::SetInteractive(true);
  auto ad = ShowRewarded();
  ASSERT_TRUE(ad);
  Frame f;
  int unchanged = 0;
  for (int i = 0; i < 10; ++i) {
    app.RunFrames(1);
    Renderer::RenderFrame(f);
    // The first round has no earlier frame of this loop to compare with, so it is left out and
    // nine comparisons count.
    unchanged += i > 0 && Renderer::lastFrameUnchanged();
  }
  EXPECT_EQ(unchanged, 0) << "the countdown moves every frame";
  app.RunSeconds(1.2f);
  ASSERT_TRUE(Overlay::FullScreen() && Overlay::FullScreen()->countdownDone);
  // The comma renders into f first and then copies its pixels. The copy stays as it is while f is
  // drawn into again below.
  const std::vector<std::uint32_t> waiting = (Renderer::RenderFrame(f), f.argb);
  for (int i = 0; i < 5; ++i) {
    app.RunFrames(1);
    Renderer::RenderFrame(f);
    unchanged += Renderer::lastFrameUnchanged();
  }
  // The countdown loop left the count at 0, so all five frames must have been reported as
  // unchanged.
  EXPECT_EQ(unchanged, 5);
  EXPECT_EQ(f.argb, waiting);
}

TEST_F(OverlayTest, BannerIsAStripAtTheTopThatKeepsItsTapsFromTheGame) {
  auto banner = BannerView::Create(std::string(TestUnits::kBanner), AdSize::Banner(), AdPosition::Top);
  int bannerClicks = 0;
  banner->OnAdClicked.AddListener([&] { ++bannerClicks; });
  banner->LoadAd({});
  app.RunFrames(sdk::Services::profile().loadDelayFrames + 1);
  // At 160 dpi a unit is one pixel, so a 50-unit banner fills the rows from y = 590 to 639. The
  // probes at 638 and 591 fall inside it, the one at 588 below it.
  ASSERT_EQ(Overlay::BannerHeightPixels(Screen::dpi()), 50.0f);

  Frame f = Render();
  EXPECT_LT(Pixel(f, 1, kH - 2).brightness(), 250) << "strip at the top";
  EXPECT_LT(Pixel(f, 1, kH - 49).brightness(), 250) << "strip down to its height";
  EXPECT_GT(Pixel(f, 1, kH - 52).brightness(), 250) << "game below the strip";

  Tap({kW / 2.0f, kH - 25.0f});
  EXPECT_EQ(bannerClicks, 1);
  EXPECT_EQ(clicks, 0);
  Tap({kW / 2.0f, kH - 80.0f});
  EXPECT_EQ(bannerClicks, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, ConsentFormDimsTheScreenAndHoldsThePointerUntilAnswered) {
  // The form is answered without a press. From the request on, 1 + 3 + 20 = 24 frames pass, more
  // than the delay of 20, while the first tap comes early enough to meet the form still open.
  ASSERT_TRUE(sdk::Services::Configure("consent-granted,answer-delay=20"));
  ConsentInformation::Update({}, [](const std::optional<FormError>&) {});
  app.RunFrames(21);
  bool dismissed = false;
  ConsentForm::LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>&) { dismissed = true; });
  app.RunFrames(1);
  ASSERT_TRUE(ConsentForm::IsShowing());
  EXPECT_LT(Pixel(Render(), 2, 2).brightness(), 200);
  Tap({kW / 2.0f, kH / 2.0f});
  EXPECT_EQ(clicks, 0);
  app.RunFrames(20);
  EXPECT_TRUE(dismissed);
  Tap({kW / 2.0f, kH / 2.0f});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
