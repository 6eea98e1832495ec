/*
 * Creates banners and runs their loads, each answered by a posted step that first checks the
 * banner is still wanted. A successful answer raises loaded, impression and paid in that order.
 * Destroy only sets a flag, which later loads and pending answers test.
 */
#include "sdk/ads/BannerView.h"

#include <utility>

#include "sdk/ads/AdsInternal.h"

namespace sdk::ads {

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size, AdPosition position) {
  detail::Record(Api::BannerCreate, unitId,
                 "size=" + std::to_string(size.width) + "x" + std::to_string(size.height) +
                     (position == AdPosition::Top ? ";position=top" : ";position=bottom"));
  auto banner = std::make_shared<BannerView>(Key{}, std::move(unitId), size, position);
  internal::RegisterBanner(banner);
  return banner;
}

void BannerView::LoadAd(const AdRequest& request) {
  detail::Record(Api::BannerLoad, unitId_, internal::DescribeRequest(request));
  if (destroyed_) {
    engine::Log::Warning("SDK ads: load on a destroyed banner ignored");
    return;
  }
  engine::Log::Info("SDK ads: banner load " + unitId_);
  // A newer LoadAd raises the counter, so an older pending answer is dropped without an event:
  // after two quick loads, token 1 is ignored and token 2 answers.
  std::uint64_t token = ++loadToken_;
  // Weak, so a pending load does not keep alive a banner its owner has dropped.
  std::weak_ptr<BannerView> weak = weak_from_this();
  detail::PostLoad([weak, token] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || token != self->loadToken_) return;
    if (auto refusal = internal::LoadRefusal(self->unitId_)) {
      engine::Log::Info("SDK ads: banner load failed: " + refusal->message);
      self->OnBannerAdLoadFailed.Invoke(*refusal);
      return;
    }
    self->loaded_ = true;
    // Reloads take a fresh serial too, which moves this banner ahead of the others in
    // Overlay::TopBanner.
    self->shownSerial_ = internal::NextBannerSerial();
    engine::Log::Info("SDK ads: banner loaded " + self->unitId_);
    self->OnBannerAdLoaded.Invoke();
    if (self->destroyed_) return;  // a handler may destroy it
    self->OnAdImpressionRecorded.Invoke();
    if (!self->destroyed_) self->OnAdPaid.Invoke(internal::PaidValue(AdFormat::Banner));
  });
}

void BannerView::Destroy() {
  detail::Record(Api::BannerDestroy, unitId_);
  if (destroyed_) return;
  destroyed_ = true;
  engine::Log::Info("SDK ads: banner destroyed");
}

}  // namespace sdk::ads
