#pragma once
// Shared plumbing of the ad formats; not for game code.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/Internal.h"
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {
class BannerView;
class FullScreenAd;
}  // namespace sdk::ads

namespace sdk::ads::internal {

// Consent allows ad requests (or the profile needs none).
bool AdsAllowed();
// Why a load for `unitId` does not fill at this moment, or nothing when it fills.
std::optional<AdError> LoadRefusal(std::string_view unitId);
std::string DescribeRequest(const AdRequest& request);
AdValue PaidValue(AdFormat format);

// The one full-screen slot of the screen.
bool PresenterBusy();
void PresenterBegin(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward);
void PresenterDrop(const FullScreenAd* ad);

void RegisterBanner(const std::shared_ptr<BannerView>& banner);
std::uint64_t NextBannerSerial();

template <class Ad, class Callback>
void LoadFullScreen(Api api, AdFormat format, std::string unitId, const AdRequest& request, Callback onLoaded) {
  detail::Record(api, unitId, DescribeRequest(request));
  engine::Log::Info("SDK ads: " + std::string(ToString(format)) + " load " + unitId);
  detail::PostLoad([format, unitId = std::move(unitId), onLoaded = std::move(onLoaded)] {
    if (auto refusal = LoadRefusal(unitId)) {
      engine::Log::Info("SDK ads: " + std::string(ToString(format)) + " load failed: " + refusal->message);
      if (onLoaded) onLoaded(nullptr, refusal);
      return;
    }
    auto ad = std::make_shared<Ad>(typename Ad::Key{}, unitId);
    engine::Log::Info("SDK ads: " + std::string(ToString(format)) + " loaded " + unitId);
    if (onLoaded) onLoaded(std::move(ad), std::nullopt);
  });
}

}  // namespace sdk::ads::internal
