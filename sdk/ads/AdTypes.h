#pragma once
// Value types of the simulated ad SDK: requests, sizes, errors, rewards, paid values, test units.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sdk::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view ToString(AdFormat format);

// The SDK's published test units: they always serve test ads.
struct TestUnits {
  static constexpr std::string_view kBanner = "sim-test-banner-0000";
  static constexpr std::string_view kInterstitial = "sim-test-interstitial-0000";
  static constexpr std::string_view kRewarded = "sim-test-rewarded-0000";
  static bool IsTestUnit(std::string_view unitId);
};

// Targeting of one load; the default request asks for nothing special.
struct AdRequest {
  std::map<std::string, std::string> extras;
};

// Ad size in density-independent units (160 dp = one inch).
struct AdSize {
  int width = 0;
  int height = 0;
  static constexpr AdSize Banner() { return {320, 50}; }
  // Height in screen pixels on a screen of `dpi` dots per inch.
  float HeightInPixels(float dpi) const { return static_cast<float>(height) * dpi / 160.0f; }
  float WidthInPixels(float dpi) const { return static_cast<float>(width) * dpi / 160.0f; }
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

enum class AdErrorCode {
  Internal = 0,
  InvalidRequest = 1,
  Network = 2,
  NoFill = 3,
  NoConsent = 4,      // consent does not allow requesting ads
  AlreadyShown = 5,   // a full-screen ad shows once
  NotReady = 6,       // shown before it loaded, or after it was destroyed
  AdShowing = 7,      // another full-screen ad is on screen
  ShowFailed = 8,
};

struct AdError {
  AdErrorCode code = AdErrorCode::Internal;
  std::string domain = "sim.ads";
  std::string message;
  int GetCode() const { return static_cast<int>(code); }
  const std::string& GetMessage() const { return message; }
};

// Revenue estimate of an impression.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  std::int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  Precision precision = Precision::Estimated;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

}  // namespace sdk::ads
