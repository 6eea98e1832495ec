#pragma once
// What interstitial and rewarded ads share: ready test, one show, destroy, and the full-screen events.
// Every event arrives on the main thread in a later frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  // Loaded, not shown yet and not destroyed: a full-screen ad shows once.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Releases the ad; it raises no more events (if on screen, it leaves the screen).
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  engine::Event<> OnAdFullScreenContentOpened;
  engine::Event<> OnAdFullScreenContentClosed;
  engine::Event<const AdError&> OnAdFullScreenContentFailed;
  engine::Event<> OnAdImpressionRecorded;
  engine::Event<> OnAdClicked;
  engine::Event<const AdValue&> OnAdPaid;

 protected:
  FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  // Puts the ad on screen (or reports why not); onReward runs when a rewarded countdown ends.
  void ShowFullScreen(std::function<void(const Reward&)> onReward);

 private:
  AdFormat format_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::ads
