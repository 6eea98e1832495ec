/*
 * Loads interstitials through the shared full-screen loader and shows them with an empty reward
 * callback, so the countdown has no reward to deliver.
 */
#include "sdk/ads/InterstitialAd.h"

#include "sdk/ads/AdsInternal.h"

namespace sdk::ads {

void InterstitialAd::Load(std::string unitId, const AdRequest& request, InterstitialLoadCallback onLoaded) {
  internal::LoadFullScreen<InterstitialAd>(Api::InterstitialLoad, AdFormat::Interstitial, std::move(unitId), request,
                                           std::move(onLoaded));
}

void InterstitialAd::Show() { ShowFullScreen({}); }

}  // namespace sdk::ads
