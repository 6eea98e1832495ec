/*
 * One rewarded video is kept in rotation: LoadVideo fetches it, Watch shows it, and Closed drops
 * it and asks for the next. The fields loading_ and video_ together decide whether a new load may
 * start. The reward callback adds to coins_, and the status line shows the new total when the next
 * video is ready.
 */
#include "services/samples/AdSampleController.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/ads/AdPlatform.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/RewardedAd.h"

namespace samples {

using namespace engine;
namespace ads = sdk::ads;

void AdSampleController::Start() {
  Ref<AdSampleController> self = this;
  Show("Starting the ad services\u2026");
  ads::AdPlatform::Start([self](const ads::InitializationStatus&) {
    if (!self) return;
    self->banner_ = ads::BannerView::Create(std::string(ads::TestUnits::kBanner), ads::AdSize::Banner(), ads::AdPosition::Top);
    self->banner_->LoadAd({});
    self->LoadVideo();
  });
}

void AdSampleController::OnDestroy() {
  if (banner_) banner_->Destroy();
  if (video_) video_->Destroy();
}

void AdSampleController::Show(const std::string& text) {
  if (status) status->text = text;
}

void AdSampleController::LoadVideo() {
  // One load at a time, and none while a showable video is held. A held video that can no longer
  // be shown does not block a new load.
  if (loading_ || (video_ && video_->CanShowAd())) return;
  loading_ = true;
  Show("Loading a video\u2026");
  Ref<AdSampleController> self = this;
  ads::RewardedAd::Load(std::string(ads::TestUnits::kRewarded), {},
                        [self](std::shared_ptr<ads::RewardedAd> ad, const std::optional<ads::AdError>& error) {
                          if (!self) return;
                          // Cleared before the failure check, so that after a failed load the next
                          // Watch can start another.
                          self->loading_ = false;
                          if (!ad || error) {
                            Log::Info("AdSample: no video: " + (error ? error->message : std::string("no ad")));
                            self->Show("No video right now. Tap to try again.");
                            return;
                          }
                          self->video_ = std::move(ad);
                          self->video_->OnAdFullScreenContentClosed.AddListener([self] {
                            if (self) self->Closed();
                          });
                          Log::Info("AdSample: video ready");
                          self->Show(self->CoinsLine() + "A video is ready.");
                        });
}

void AdSampleController::Watch() {
  if (!video_ || !video_->CanShowAd()) {
    Log::Info("AdSample: no video yet");
    LoadVideo();
    return;
  }
  // Reset for each showing, so that Closed reports on this video and not on an earlier one.
  rewarded_ = false;
  Ref<AdSampleController> self = this;
  video_->Show([self](const ads::Reward& reward) {
    if (!self) return;
    self->rewarded_ = true;
    self->coins_ += reward.amount;
    char line[96];
    // An amount of 10 and a type of "coins" give "(10 coins)". A line too long for the buffer is
    // cut to 95 characters and the terminator.
    std::snprintf(line, sizeof line, "AdSample: Reward earned (%g %s)", reward.amount, reward.type.c_str());
    Log::Info(line);
  });
}

void AdSampleController::Closed() {
  Log::Info(rewarded_ ? "AdSample: video closed" : "AdSample: video closed without the reward");
  video_.reset();
  LoadVideo();
}

std::string AdSampleController::CoinsLine() const {
  char line[64];
  // A total of 15 gives "Coins: 15" and a line break, so the text appended after it starts on its
  // own line.
  std::snprintf(line, sizeof line, "Coins: %g\n", coins_);
  return line;
}

}  // namespace samples
