/*
 * Turns an ad format into the lowercase word used in log lines and recognises the test units by
 * exact, case-sensitive comparison.
 */
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "?";
}

bool TestUnits::IsTestUnit(std::string_view unitId) {
  return unitId == kBanner || unitId == kInterstitial || unitId == kRewarded;
}

}  // namespace sdk::ads
