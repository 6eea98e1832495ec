#pragma once
// Rewarded ads: loaded from a unit, shown once; the reward is earned when the countdown ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

class RewardedAd;
using RewardedLoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error)>;

class RewardedAd : public FullScreenAd {
 public:
  // Loads an ad for `unitId`; `onLoaded` gets the ad or an error on the main thread, later.
  static void Load(std::string unitId, const AdRequest& request, RewardedLoadCallback onLoaded);
  // Shows the ad; `onRewardEarned` runs once the user has watched it to the end. Closing it
  // earlier earns nothing.
  void Show(std::function<void(const Reward&)> onRewardEarned);
  Reward GetRewardItem() const { return Reward{}; }

  struct Key {};  // construction goes through Load
  RewardedAd(Key, std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
};

}  // namespace sdk::ads
