/*
 * Forwards loading and showing of a rewarded ad to the shared full-screen ad code, supplying the
 * API tag and format that mark it as rewarded.
 */
#include "sdk/ads/RewardedAd.h"

#include "sdk/ads/AdsInternal.h"

namespace sdk::ads {

void RewardedAd::Load(std::string unitId, const AdRequest& request, RewardedLoadCallback onLoaded) {
  internal::LoadFullScreen<RewardedAd>(Api::RewardedLoad, AdFormat::Rewarded, std::move(unitId), request,
                                       std::move(onLoaded));
}

void RewardedAd::Show(std::function<void(const Reward&)> onRewardEarned) { ShowFullScreen(std::move(onRewardEarned)); }

}  // namespace sdk::ads
