#pragma once
// The game's only contact with the ad SDK: one banner, one rewarded video and two interstitials kept
// loaded and shown at fixed moments of play, with first-install pacing of the interstitials.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Rect.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

class AdsManager : public engine::Component {
 public:
  enum class AdsCallbackState { Fail = 0, Loading = 1, Success = 2 };

  static inline engine::Singleton<AdsManager> Instance;
  // True when a banner has loaded, false whenever the banner is removed. Never without a listener,
  // so an announcement always has somewhere to go.
  static inline engine::RunScoped<engine::Event<bool>> OnLoadedBanner{[](engine::Event<bool>& e) { e.AddListener([](bool) {}); }};

  sdk::ads::AdSize bannerAdSize = sdk::ads::AdSize::Banner();
  std::shared_ptr<sdk::ads::BannerView> bannerView;
  std::shared_ptr<sdk::ads::RewardedAd> getItemAd;
  std::shared_ptr<sdk::ads::InterstitialAd> appStartAd;
  std::shared_ptr<sdk::ads::InterstitialAd> saveAd;
  bool isLoadingGetItemAd = false;
  bool isLoadingAppStartAd = false;
  bool isLoadingSaveAd = false;

  // Live unit identifiers (content).
  std::string androidBannerId;
  std::string androidGetItemId;
  std::string androidAppStartId;
  std::string androidSaveId;
  std::string iOSBannerId;
  std::string iOSGetItemId;
  std::string iOSAppStartId;
  std::string iOSSaveId;

  // The caller waiting for the rewarded video's result.
  std::function<void(AdsCallbackState)> callback;

  void Awake() override;

  // Preloads the three full-screen formats; called once the SDK has started.
  void InitAds();

  // Replaces the banner with a freshly loading one at the top of the screen.
  void RequestBanner();
  void RefreshBanner();
  // Removes the banner if there is one; announces OnLoadedBanner(false) in every case.
  void DestroyBanner();
  // The banner's height in the units of a canvas whose rectangle is canvasSize.
  float GetBannerHeight(engine::Rect canvasSize) const;

  // Shows the rewarded video if one is ready (Success once the reward is earned); otherwise
  // answers Loading at once and starts a load.
  void WatchVideoWithGetItem(std::function<void(AdsCallbackState)> cb);
  // The interstitial occasions: entering a scene, and after a save.
  void WatchAdWithAppStart();
  void WatchAdWithSave();
  // Reports Success to the waiting caller and forgets it.
  void Complete();

  // Load one format unless one is ready or already loading.
  void RequestGetItemVideo();
  void RequestAppStart();
  void RequestSave();

 private:
  bool IsAdLive() const;
  void WatchInterstitial(const char* passKey, const std::shared_ptr<sdk::ads::InterstitialAd>& ad,
                         void (AdsManager::*request)());
  void RequestInterstitial(std::shared_ptr<sdk::ads::InterstitialAd> AdsManager::*ad, bool AdsManager::*loading,
                           const std::string& liveUnit, void (AdsManager::*request)());
};
