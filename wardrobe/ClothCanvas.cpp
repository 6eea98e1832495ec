/*
 * Shows the complete button with its particles when the dressing room starts, and answers a press
 * by opening the save panel before it announces the finished outfit. Between Awake and OnDestroy
 * it also listens for banner changes. Each change resets the top edge of the listed rectangles, so
 * repeated calls do not add up.
 */
#include "wardrobe/ClothCanvas.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "shell/GameMoments.h"
#include "shell/IntroCanvas.h"
#include "shell/TweenMgr.h"

namespace {

void PlayParticles(engine::GameObject* go) {
  if (!go) return;
  for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

}  // namespace

void ClothCanvas::Awake() {
  engine::Ref<ClothCanvas> self(this);
  _bannerSub = AdsManager::OnLoadedBanner.AddListener([self](bool isShow) {
    if (self) self->OnLoadedBanner(isShow);
  });
}

void ClothCanvas::OnDestroy() {
  if (_bannerSub) AdsManager::OnLoadedBanner.RemoveListener(_bannerSub);
  _bannerSub = 0;
}

void ClothCanvas::Start() {
  if (_CompleteBtn) {
    _CompleteBtn->gameObject()->SetActive(true);
    PlayParticles(_CompleteBtn->gameObject());
  }
  // The stage bar's next button stays: it is the way to the background stage.
}

void ClothCanvas::OnLoadedBanner(bool isShow) {
  float height = 0;
  if (isShow) {
    AdsManager* ads = AdsManager::Instance;
    if (ads && bannerCanvasRoot) height = ads->GetBannerHeight(bannerCanvasRoot->rect());
  }
  // A banner height of 60 gives a top offset of -60, which pulls the edge down; the horizontal
  // offset is kept. Without an AdsManager or a root the height stays 0.
  for (auto& rt : bannerChangeTransforms)
    if (rt) rt->SetOffsetMax({rt->offsetMax().x, -height});
}

void ClothCanvas::OnClickCompleteBtn() {
  if (auto* canvas = engine::FindObjectOfType<IntroCanvas>(true)) canvas->OnClickSaveBtn();
  if (_SLIcon) TweenMgr::DoPopupOpen(1, 0, kShrinkSeconds, _SLIcon->transform());
  GameMoments::OutfitDone.Invoke();
}
