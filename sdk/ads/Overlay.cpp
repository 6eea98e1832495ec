/*
 * Holds what the simulated screen shows: one full-screen slot and a list of banners.
 * PresenterBegin fills the slot, a posted step opens it a frame later, TickAds runs the countdown
 * and CloseShowing empties it. Before it opens, the slot already counts as busy but cannot be
 * viewed, clicked, ticked or closed. Events reach game code from posted steps, later than the
 * action behind them.
 */
#include "sdk/ads/Overlay.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "sdk/Services.h"
#include "sdk/ads/AdsInternal.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/RewardedAd.h"

namespace sdk::ads {
namespace {

struct Showing {
  std::shared_ptr<FullScreenAd> ad;
  std::function<void(const Reward&)> onReward;
  bool open = false;  // the opening frame has passed
  FullScreenView view;
};

struct State {
  std::optional<Showing> showing;
  // Weak, so the game's own reference decides how long a banner lives.
  std::vector<std::weak_ptr<BannerView>> banners;
  std::uint64_t bannerSerial = 0;
  std::uint64_t showSerial = 0;  // tells a stale opening apart from the current show
};

State& S() {
  static State s;
  return s;
}

std::string FormatName(const FullScreenAd& ad) { return std::string(ToString(ad.format())); }

// Takes the ad off the screen and tells it, in a later frame, that it closed.
void CloseShowing() {
  auto& s = S();
  // Closing before the opening step does nothing, so a Closed event is not sent without an Opened
  // one before it.
  if (!s.showing || !s.showing->open) return;
  std::shared_ptr<FullScreenAd> ad = std::move(s.showing->ad);
  // The slot empties before the event goes out, so a Closed handler can show the next ad unless
  // another has begun since.
  s.showing.reset();
  engine::Log::Info("SDK ads: " + FormatName(*ad) + " closed");
  detail::Post([ad] {
    if (!ad->IsDestroyed()) ad->OnAdFullScreenContentClosed.Invoke();
  }, 1);
}

}  // namespace

namespace internal {

bool PresenterBusy() { return S().showing.has_value(); }

void PresenterBegin(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) {
  auto& s = S();
  float seconds = Services::profile().adSeconds;
  Showing showing;
  showing.view = {ad->format(), ad->unitId(), TestUnits::IsTestUnit(ad->unitId()), seconds, seconds, false, false};
  showing.ad = ad;
  showing.onReward = std::move(onReward);
  s.showing = std::move(showing);
  std::uint64_t serial = ++s.showSerial;
  engine::Log::Info("SDK ads: " + FormatName(*ad) + " shown " + ad->unitId());
  detail::Post([serial] {
    auto& st = S();
    // Skips the opening when the ad was dropped or replaced meanwhile. If show 1 is destroyed and
    // show 2 begins before the step runs, step 1 sees serial 2 and leaves the opening to step 2.
    if (!st.showing || serial != st.showSerial) return;
    st.showing->open = true;
    // A copy, because a handler may destroy the ad, which empties the slot while the events below
    // still need the ad.
    std::shared_ptr<FullScreenAd> shown = st.showing->ad;
    shown->OnAdFullScreenContentOpened.Invoke();
    if (!shown->IsDestroyed()) shown->OnAdImpressionRecorded.Invoke();
    if (!shown->IsDestroyed()) shown->OnAdPaid.Invoke(PaidValue(shown->format()));
  }, 1);
}

void PresenterDrop(const FullScreenAd* ad) {
  auto& s = S();
  // Destroying an ad that is not on screen must leave the current show alone. No Closed event
  // follows a drop.
  if (s.showing && s.showing->ad.get() == ad) s.showing.reset();
}

void RegisterBanner(const std::shared_ptr<BannerView>& banner) {
  auto& banners = S().banners;
  // Clears out entries of dead banners at each registration, so they do not pile up in the list.
  std::erase_if(banners, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
  banners.push_back(banner);
}

std::uint64_t NextBannerSerial() { return ++S().bannerSerial; }

}  // namespace internal

std::optional<FullScreenView> Overlay::FullScreen() {
  const auto& s = S();
  if (!s.showing || !s.showing->open) return std::nullopt;
  return s.showing->view;
}

void Overlay::Close() { CloseShowing(); }

void Overlay::Click() {
  auto& s = S();
  if (!s.showing || !s.showing->open) return;
  std::shared_ptr<FullScreenAd> ad = s.showing->ad;
  engine::Log::Info("SDK ads: " + FormatName(*ad) + " clicked");
  detail::Post([ad] {
    if (!ad->IsDestroyed()) ad->OnAdClicked.Invoke();
  }, 1);
}

std::shared_ptr<BannerView> Overlay::TopBanner() {
  std::shared_ptr<BannerView> top;
  for (const auto& weak : S().banners) {
    auto banner = weak.lock();
    // The highest serial wins: if one banner loads as 1, another as 2 and the first reloads as 3,
    // the first is on top. When the top one is destroyed, the next loaded banner takes its place.
    if (banner && banner->IsLoaded() && (!top || banner->shownSerial_ > top->shownSerial_)) top = std::move(banner);
  }
  return top;
}

std::optional<BannerStrip> Overlay::Banner() {
  auto banner = TopBanner();
  if (!banner) return std::nullopt;
  return BannerStrip{banner->unitId(), TestUnits::IsTestUnit(banner->unitId()), banner->size(), banner->position()};
}

float Overlay::BannerHeightPixels(float dpi) {
  auto banner = TopBanner();
  return banner ? banner->GetHeightInPixels(dpi) : 0.0f;
}

void Overlay::ClickBanner() {
  auto banner = TopBanner();
  if (!banner) return;
  engine::Log::Info("SDK ads: banner clicked");
  // A pending click does not keep the banner alive, unlike Click above, which holds on to the
  // full-screen ad.
  std::weak_ptr<BannerView> weak = banner;
  detail::Post([weak] {
    if (auto b = weak.lock(); b && !b->IsDestroyed()) b->OnAdClicked.Invoke();
  }, 1);
}

}  // namespace sdk::ads

namespace sdk::detail {

void TickAds(float unscaledDeltaTime) {
  auto& s = ads::S();
  if (!s.showing || !s.showing->open) return;
  ads::FullScreenView& view = s.showing->view;
  if (!view.countdownDone) {
    // Clamped at zero: with 0.01 s left, a step of 0.016 s gives 0 and ends the countdown in this
    // tick.
    view.secondsLeft = std::max(0.0f, view.secondsLeft - unscaledDeltaTime);
    if (view.secondsLeft > 0) return;
    // Set once, so later ticks of an ad that stays open do not grant the reward again.
    view.countdownDone = true;
    if (view.format == ads::AdFormat::Rewarded) {
      view.rewardEarned = true;
      engine::Log::Info("SDK ads: reward earned");
      // Copies of the ad and callback, because CloseShowing below may empty the slot before the
      // posted reward runs.
      auto ad = s.showing->ad;
      auto onReward = s.showing->onReward;
      if (onReward) {
        Post([ad, onReward = std::move(onReward)] {
          // The cast relies on the format test above, so the Rewarded format must stay reserved
          // for RewardedAd.
          if (!ad->IsDestroyed()) onReward(static_cast<const ads::RewardedAd&>(*ad).GetRewardItem());
        }, 1);
      }
    }
  }
  // Also reached on ticks after the countdown has ended, so switching interactive off closes a
  // finished ad on the next tick.
  if (!Services::interactive()) ads::CloseShowing();
}

void ResetAds() { ads::S() = {}; }

}  // namespace sdk::detail
