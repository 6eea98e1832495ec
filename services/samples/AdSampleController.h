#pragma once
// The ad sample's behaviour: starts the simulated ad services, keeps a banner up and a rewarded
// video loaded, shows the coins the videos earned in the status line.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace sdk::ads {
class BannerView;
class RewardedAd;
}  // namespace sdk::ads

namespace samples {

class AdSampleController : public engine::Component {
 public:
  engine::Ref<engine::Text> status;

  void Start() override;
  void OnDestroy() override;

  // Shows the video when one is ready; otherwise starts loading one.
  void Watch();
  double coins() const { return coins_; }

 private:
  void Show(const std::string& text);
  void LoadVideo();
  void Closed();
  std::string CoinsLine() const;

  std::shared_ptr<sdk::ads::BannerView> banner_;
  std::shared_ptr<sdk::ads::RewardedAd> video_;
  bool loading_ = false;
  bool rewarded_ = false;
  double coins_ = 0;
};

}  // namespace samples
