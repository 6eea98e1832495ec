/*
 * Keeps a rewarded video and two interstitials loaded, and shows them or a banner on request. Each
 * full-screen format runs in a cycle: a request loads an ad unless one is ready or loading, a
 * successful load fills the format's slot, and closing the ad requests the next. A watch call that
 * finds no ready ad starts the same request, which gives a failed load another try. The two
 * interstitials share their code through member pointers.
 */
#include "services/AdsManager.h"

#include <optional>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/GameManager.h"

using sdk::ads::AdError;
using sdk::ads::AdRequest;
using sdk::ads::TestUnits;

namespace {
constexpr const char* kPassAppStart = "AdOncePass_AppStart";
constexpr const char* kPassSave = "AdOncePass_Save";
}  // namespace

void AdsManager::Awake() { Instance.KeepFirst(this); }

bool AdsManager::IsAdLive() const {
  // Without the settings record nothing says the live units may be used.
  GameManager* gm = GameManager::Instance;
  return gm && gm->GameSettings().IsAdLive();
}

void AdsManager::InitAds() {
  RequestGetItemVideo();
  RequestAppStart();
  RequestSave();
}

void AdsManager::RequestGetItemVideo() {
  if (getItemAd && getItemAd->CanShowAd()) return;
  if (isLoadingGetItemAd) return;
  // Cleared in the answer on failure as well as success; otherwise one failed load would block
  // every later request.
  isLoadingGetItemAd = true;
  std::string unit = IsAdLive() ? androidGetItemId : std::string(TestUnits::kRewarded);
  // The manager may be gone when the load answers or the ad closes, so both callbacks hold a Ref
  // and test it before use.
  engine::Ref<AdsManager> self(this);
  sdk::ads::RewardedAd::Load(unit, AdRequest{}, [self](std::shared_ptr<sdk::ads::RewardedAd> ad, const std::optional<AdError>& error) {
    if (!self) return;
    self->isLoadingGetItemAd = false;
    if (!ad || error) return;  // the previous ad, if any, stays
    self->getItemAd = ad;
    ad->OnAdFullScreenContentClosed.AddListener([self] {
      if (self) self->RequestGetItemVideo();
    });
  });
}

// ad and loading pick the slot and its flag. request is the format's own wrapper, called again on
// close so that the ready check and the choice of unit are made afresh.
void AdsManager::RequestInterstitial(std::shared_ptr<sdk::ads::InterstitialAd> AdsManager::*ad, bool AdsManager::*loading,
                                     const std::string& liveUnit, void (AdsManager::*request)()) {
  if (this->*ad && (this->*ad)->CanShowAd()) return;
  if (this->*loading) return;
  this->*loading = true;
  std::string unit = IsAdLive() ? liveUnit : std::string(TestUnits::kInterstitial);
  engine::Ref<AdsManager> self(this);
  sdk::ads::InterstitialAd::Load(
      unit, AdRequest{}, [self, ad, loading, request](std::shared_ptr<sdk::ads::InterstitialAd> loaded, const std::optional<AdError>& error) {
        if (!self) return;
        self.get()->*loading = false;
        if (!loaded || error) return;
        self.get()->*ad = loaded;
        loaded->OnAdFullScreenContentClosed.AddListener([self, request] {
          if (self) (self.get()->*request)();
        });
      });
}

void AdsManager::RequestAppStart() {
  RequestInterstitial(&AdsManager::appStartAd, &AdsManager::isLoadingAppStartAd, androidAppStartId, &AdsManager::RequestAppStart);
}

void AdsManager::RequestSave() {
  RequestInterstitial(&AdsManager::saveAd, &AdsManager::isLoadingSaveAd, androidSaveId, &AdsManager::RequestSave);
}

void AdsManager::RequestBanner() {
  // Listeners hear false here first, then true once the new banner has loaded.
  DestroyBanner();
  std::string unit = IsAdLive() ? androidBannerId : std::string(TestUnits::kBanner);
  bannerView = sdk::ads::BannerView::Create(unit, bannerAdSize, sdk::ads::AdPosition::Top);
  // Added before LoadAd so that the announcement cannot be missed.
  bannerView->OnBannerAdLoaded.AddListener([] { OnLoadedBanner.Invoke(true); });
  bannerView->LoadAd(AdRequest{});
}

void AdsManager::RefreshBanner() { RequestBanner(); }

void AdsManager::DestroyBanner() {
  if (bannerView) {
    bannerView->Destroy();
    bannerView.reset();
  }
  OnLoadedBanner.Invoke(false);
}

float AdsManager::GetBannerHeight(engine::Rect canvasSize) const {
  float screenHeight = static_cast<float>(engine::Screen::height());
  if (screenHeight <= 0) return 0;
  // dpi / 160 turns the ad's height into pixels, and canvas height / screen height turns pixels
  // into canvas units. At 320 dpi, with a screen of 1920, a canvas of 1440 and an ad height of 50,
  // that is 100 pixels and a result of 75.
  return engine::Screen::dpi() * canvasSize.height / screenHeight / 160.0f * static_cast<float>(bannerAdSize.height);
}

void AdsManager::WatchVideoWithGetItem(std::function<void(AdsCallbackState)> cb) {
  if (getItemAd && getItemAd->CanShowAd()) {
    callback = std::move(cb);
    engine::Ref<AdsManager> self(this);
    getItemAd->Show([self](const sdk::ads::Reward&) {
      if (self) self->Complete();
    });
    return;
  }
  // cb is not stored on this path, so the finished load does not call it; the caller has to ask
  // again.
  if (cb) cb(AdsCallbackState::Loading);
  RequestGetItemVideo();
}

void AdsManager::Complete() {
  // Forgotten before the call, so a caller that asks again from inside keeps its new callback.
  auto cb = std::exchange(callback, nullptr);
  if (cb) cb(AdsCallbackState::Success);
}

// The first occasion with a ready ad only stores the pass as 1 and leaves the ad loaded; the next
// one shows it. An occasion without a ready ad starts a load and does not use up the pass.
void AdsManager::WatchInterstitial(const char* passKey, const std::shared_ptr<sdk::ads::InterstitialAd>& ad,
                                   void (AdsManager::*request)()) {
  int passed = engine::PlayerPrefs::GetInt(passKey, 0);
  if (ad && ad->CanShowAd()) {
    if (passed != 0) ad->Show();
    else engine::PlayerPrefs::SetInt(passKey, 1);
    return;
  }
  (this->*request)();
}

void AdsManager::WatchAdWithAppStart() { WatchInterstitial(kPassAppStart, appStartAd, &AdsManager::RequestAppStart); }

void AdsManager::WatchAdWithSave() { WatchInterstitial(kPassSave, saveAd, &AdsManager::RequestSave); }
