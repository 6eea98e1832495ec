/*
 * Checks whether a full-screen ad may go on screen, then hands it to the presenter or reports the
 * refusal through a failed event one frame later. The ad's own state is tested before the shared
 * screen slot, so a used ad is reported as such even while another one shows.
 */
#include "sdk/ads/FullScreenAd.h"

#include <utility>

#include "sdk/Services.h"
#include "sdk/ads/AdsInternal.h"

namespace sdk::ads {
namespace {

void FailShow(const std::shared_ptr<FullScreenAd>& ad, AdError error) {
  engine::Log::Info("SDK ads: " + std::string(ToString(ad->format())) + " show failed: " + error.message);
  // The closure shares ownership, so the ad lives until the event is delivered even if the caller
  // lets go of it.
  detail::Post([ad, error = std::move(error)] {
    if (!ad->IsDestroyed()) ad->OnAdFullScreenContentFailed.Invoke(error);
  }, 1);
}

}  // namespace

void FullScreenAd::ShowFullScreen(std::function<void(const Reward&)> onReward) {
  detail::Record(format_ == AdFormat::Rewarded ? Api::RewardedShow : Api::InterstitialShow, unitId_);
  auto self = shared_from_this();
  if (destroyed_) return FailShow(self, {AdErrorCode::NotReady, "sim.ads", "The ad has been destroyed."});
  if (shown_) return FailShow(self, {AdErrorCode::AlreadyShown, "sim.ads", "The ad has already been shown."});
  if (internal::PresenterBusy())
    return FailShow(self, {AdErrorCode::AdShowing, "sim.ads", "Another full-screen ad is showing."});
  // Set after the busy test, so an ad refused because the screen was taken can still be shown
  // later. A ShowFailed below uses the ad up.
  shown_ = true;
  if (Services::profile().showFails)
    return FailShow(self, {AdErrorCode::ShowFailed, "sim.ads", "The ad could not be presented."});
  internal::PresenterBegin(std::move(self), std::move(onReward));
}

void FullScreenAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  internal::PresenterDrop(this);
}

}  // namespace sdk::ads
