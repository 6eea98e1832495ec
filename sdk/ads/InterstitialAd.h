#pragma once
// Interstitial ads: loaded from a unit, shown once over the whole screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

class InterstitialAd;
using InterstitialLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error)>;

class InterstitialAd : public FullScreenAd {
 public:
  // Loads an ad for `unitId`; `onLoaded` gets the ad or an error on the main thread, later.
  static void Load(std::string unitId, const AdRequest& request, InterstitialLoadCallback onLoaded);
  // Shows the ad; a show that is not possible raises OnAdFullScreenContentFailed.
  void Show();

  struct Key {};  // construction goes through Load
  InterstitialAd(Key, std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

}  // namespace sdk::ads
