#pragma once
// What is on screen from the ad SDK, for the window's drawer and for headless scripts and tests:
// the full-screen ad with its countdown and close button, and the banner strip.
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

class BannerView;

struct FullScreenView {
  AdFormat format = AdFormat::Interstitial;  // Interstitial or Rewarded
  std::string unitId;
  bool testAd = false;        // served from a test unit (drawn with a "Test ad" label)
  float duration = 0;         // seconds of the countdown
  float secondsLeft = 0;      // counts down to 0 with Services::Tick
  bool countdownDone = false;
  bool rewardEarned = false;  // rewarded: the countdown ended
};

struct BannerStrip {
  std::string unitId;
  bool testAd = false;
  AdSize size;                // density-independent units
  AdPosition position = AdPosition::Top;
};

class Overlay {
 public:
  // The full-screen ad on screen now (after its opening frame, until it closes).
  static std::optional<FullScreenView> FullScreen();
  static bool IsShowingFullScreen() { return FullScreen().has_value(); }
  // The close button. Closing a rewarded ad before its countdown ends earns nothing.
  static void Close();
  // A tap on the ad's body (raises its click event).
  static void Click();

  // The banner on screen now: the most recently loaded banner that is not destroyed.
  static std::optional<BannerStrip> Banner();
  // Its height on a screen of `dpi` dots per inch; 0 when no banner is on screen.
  static float BannerHeightPixels(float dpi);
  static void ClickBanner();

 private:
  static std::shared_ptr<BannerView> TopBanner();
};

}  // namespace sdk::ads
