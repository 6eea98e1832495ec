/*
 * Decides whether a load fills and supplies the request text and revenue figures for the ad
 * formats.
 */
#include "sdk/ads/AdsInternal.h"

#include "sdk/Services.h"

namespace sdk::ads::internal {

std::optional<AdError> LoadRefusal(std::string_view unitId) {
  // The order decides which error is reported: an empty id wins over missing consent, which wins
  // over no fill.
  if (unitId.empty()) return AdError{AdErrorCode::InvalidRequest, "sim.ads", "The ad unit id is empty."};
  if (!AdsAllowed()) return AdError{AdErrorCode::NoConsent, "sim.ads", "Ads cannot be requested without the user's consent."};
  if (!Services::profile().fill) return AdError{AdErrorCode::NoFill, "sim.ads", "No fill."};
  return std::nullopt;
}

std::string DescribeRequest(const AdRequest& request) {
  std::string out;
  // The map iterates in key order, so the extras b=2 and a=1 give "a=1;b=2" however they were
  // inserted.
  for (const auto& [key, value] : request.extras) {
    if (!out.empty()) out += ';';
    out += key + "=" + value;
  }
  return out;
}

AdValue PaidValue(AdFormat format) {
  switch (format) {
    // Amounts are in millionths of the currency unit: 800 is 0.0008 USD.
    case AdFormat::Banner: return {800, "USD", AdValue::Precision::Estimated};
    case AdFormat::Interstitial: return {12000, "USD", AdValue::Precision::Estimated};
    case AdFormat::Rewarded: return {25000, "USD", AdValue::Precision::Estimated};
  }
  return {};
}

}  // namespace sdk::ads::internal
