#pragma once
// Banner ads: a strip of a given size at the top or bottom of the screen, shown once loaded.
// Every event arrives on the main thread in a later frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Loads (or reloads) the banner's content; a failed reload keeps what was shown.
  void LoadAd(const AdRequest& request);
  // Takes the banner off the screen for good; later loads are ignored.
  void Destroy();

  bool IsLoaded() const { return loaded_ && !destroyed_; }
  bool IsDestroyed() const { return destroyed_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  float GetHeightInPixels(float dpi) const { return size_.HeightInPixels(dpi); }

  engine::Event<> OnBannerAdLoaded;
  engine::Event<const AdError&> OnBannerAdLoadFailed;
  engine::Event<> OnAdImpressionRecorded;
  engine::Event<> OnAdClicked;
  engine::Event<const AdValue&> OnAdPaid;

  struct Key {};  // construction goes through Create
  BannerView(Key, std::string unitId, AdSize size, AdPosition position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}

 private:
  friend class Overlay;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool destroyed_ = false;
  std::uint64_t loadToken_ = 0;    // only the latest load answers
  std::uint64_t shownSerial_ = 0;  // order in which banners came on screen
};

}  // namespace sdk::ads
