/*
 * Takes the studio from its loading panel to a doll that is ready to be made up. Start subscribes
 * to the canvas's skin event and queues SetOffLoadingPannel, which either opens the skin choice
 * or, for a waiting hand-over or a return from another scene, goes straight to the stage buttons.
 * A chosen skin darkens the paint layers and, after a second delay, LoadGirlHolder sets the doll's
 * picture and shows those buttons. WorldMgr holds what this relies on: the return flag, the stage
 * numbers and the skin number.
 */
#include "studio/MainSceneMgr.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "services/AdsManager.h"
#include "services/AppReviewManager.h"
#include "shell/GirlHolder.h"
#include "shell/IntroCanvas.h"
#include "shell/LoadHandOver.h"
#include "shell/MakingMgr.h"
#include "shell/WorldMgr.h"
#include "studio/FaceMaskChecker.h"
#include "studio/MakingCanvas.h"
#include "studio/MakingStairBtn.h"

namespace {

// Matches by runtime type, so classes derived from the four count too and a null mask gives false.
bool IsPaintLayer(const FaceMaskChecker* mask) {
  return dynamic_cast<const FaceMaskChecker_Cheek*>(mask) || dynamic_cast<const FaceMaskChecker_Eyebrow*>(mask) ||
         dynamic_cast<const FaceMaskChecker_LipStick*>(mask) || dynamic_cast<const FaceMaskChecker_Shadow*>(mask);
}

// The four painted layers are neither shown nor painted (raw image and collider off).
void SwitchOffPaintLayers() {
  for (FaceMaskChecker* mask : engine::FindObjectsOfType<FaceMaskChecker>(true)) {
    if (!IsPaintLayer(mask)) continue;
    if (auto* raw = mask->GetComponent<engine::RawImage>()) raw->SetEnabled(false);
    if (auto* col = mask->GetComponent<engine::MeshCollider>()) col->SetEnabled(false);
  }
}

// Null when the canvas or its stage panel is missing; the replay loops test for that and then
// press nothing.
MakingStairBtn* StairButtons(IntroCanvas* canvas) {
  if (!canvas || !canvas->m_MakingStairPannel) return nullptr;
  return canvas->m_MakingStairPannel->GetComponentInChildren<MakingStairBtn>(true);
}

}  // namespace

MainSceneMgr* MainSceneMgr::GetInst() { return _inst.Get("Main Scene Mgr Instance is NULL"); }

void MainSceneMgr::Awake() { _inst.RegisterFirst(this); }

IntroCanvas* MainSceneMgr::Canvas() {
  // A failed search is not remembered, so each later call looks again until a canvas turns up.
  if (!_WorldCanvas) _WorldCanvas = engine::FindObjectOfType<IntroCanvas>(true);
  return _WorldCanvas.get();
}

void MainSceneMgr::Start() {
  engine::Resources::UnloadUnusedAssets();
  if (IntroCanvas* canvas = Canvas()) {
    // Keeps the very canvas that was subscribed to, so OnDestroy unsubscribes there even if
    // _WorldCanvas has since been changed.
    _listened = canvas;
    engine::Ref<MainSceneMgr> self(this);
    _skinSub = canvas->onSkinChosen.AddListener([self] {
      if (self) self->OnSkinChosen();
    });
  }
  Invoke("SetOffLoadingPannel", kEntryDelay, [this] { SetOffLoadingPannel(); });
}

void MainSceneMgr::OnDestroy() {
  if (_listened && _skinSub) _listened->onSkinChosen.RemoveListener(_skinSub);
  _skinSub = 0;
}

void MainSceneMgr::OnSkinChosen() {
  for (FaceMaskChecker* mask : engine::FindObjectsOfType<FaceMaskChecker>(true)) {
    if (!IsPaintLayer(mask)) continue;
    auto* raw = mask->GetComponent<engine::RawImage>();
    auto* col = mask->GetComponent<engine::MeshCollider>();
    // One incomplete layer ends the whole skin choice: the loading panel is closed and
    // LoadGirlHolder is never queued. Layers handled earlier in the loop stay off.
    if (!raw || !col) {
      engine::Log::Error("Skin select failed: face layer without raw image or collider");
      if (_WorldCanvas && _WorldCanvas->m_LoadingPannel) _WorldCanvas->m_LoadingPannel->SetActive(false);
      return;
    }
    raw->SetEnabled(false);
    col->SetEnabled(false);
  }
  OnWorldCanvasCalled();
}

void MainSceneMgr::SetOffLoadingPannel() {
  IntroCanvas* canvas = Canvas();
  if (canvas) {
    if (canvas->m_LoadingPannel) canvas->m_LoadingPannel->SetActive(false);
    if (canvas->m_IntroPannel) canvas->m_IntroPannel->SetActive(false);
    if (canvas->m_SettingPannel) canvas->m_SettingPannel->SetActive(true);
  }
  WorldMgr* world = WorldMgr::GetInst();
  // Read once up front, because the same answer picks the panel here and decides on Resume further
  // down.
  const bool sceneLoaded = LoadHandOver::Waiting();
  const bool returning = world && world->_checkPrevScene;
  if (!sceneLoaded && !returning) {
    if (canvas && canvas->m_SkinSelectPannel) canvas->m_SkinSelectPannel->SetActive(true);
    CheckReview();
  } else if (canvas) {
    // No skin choice comes to put the stage buttons up: an opened design gets them here, and
    // keeps them in the dressing room it may go on to.
    canvas->ShowMakingStairPannel();
  }
  if (returning) {
    MakingStairBtn* stairs = StairButtons(canvas);
    // Replays the stages by pressing Next once for each, so a _maxToolIdx of 4 gives four presses.
    // The flag is cleared afterwards so that the next entry does not count as a return.
    for (int i = 0; stairs && i < world->_maxToolIdx; ++i) stairs->Next_Btn();
    world->_checkPrevScene = false;
    world->SetClothSceneNolu();
  }
  if (world && world->_checkLoadMainScene) {
    // A returning doll was already moved forward above. With _maxToolIdx 4 and _MainSceneIdx 2 it
    // gets four presses, not six.
    if (!returning) {
      MakingStairBtn* stairs = StairButtons(canvas);
      for (int i = 0; stairs && i < world->_MainSceneIdx; ++i) stairs->Next_Btn();
    }
    // Stage 2 switches the layers off; stage 3 leaves them as they are.
    if (world->_MainSceneIdx < 3) SwitchOffPaintLayers();
  }
  // Resumes after the panels are set and the stages replayed.
  if (sceneLoaded) LoadHandOver::Resume(true);
  if (AdsManager* ads = AdsManager::Instance) {
    ads->RequestBanner();
    ads->WatchAdWithAppStart();
  }
}

void MainSceneMgr::CheckReview() {
  AppReviewManager* review = AppReviewManager::Instance;
  if (!review || !review->CheckAppReview()) return;
  if (IntroCanvas* canvas = Canvas()) canvas->ShowAppReviewAlertView();
}

void MainSceneMgr::OnWorldCanvasCalled() {
  Invoke("LoadGirlHolder", kSkinDelay, [this] { LoadGirlHolder(); });
}

void MainSceneMgr::LoadGirlHolderOnLoaded() {
  MakingMgr* making = MakingMgr::GetInst();
  std::optional<SpriteList> skins = making ? making->SpriteLoader(SpriteSelectorIDX::SKIN) : std::nullopt;
  engine::Image* skin = nullptr;
  if (_MakingCanvas)
    for (GirlHolder* holder : _MakingCanvas->GetComponentsInChildren<GirlHolder>(true))
      if (holder->_Skin) skin = holder->_Skin.get();
  if (!skin) {
    engine::Log::Error("Can not found Girl Skin");
    return;
  }
  WorldMgr* world = WorldMgr::GetInst();
  const int number = world ? world->SelectedNoluSkin : 0;
  // A tampered save may carry a number outside the group; the doll keeps its skin then.
  if (!skins || number < 0 || number >= int(skins->size()) || !(*skins)[size_t(number)]) {
    engine::Log::Error("Skin number outside the skin group");
    return;
  }
  skin->sprite = (*skins)[size_t(number)];
}

// Carries on when the skin could not be set, so the doll keeps her old picture but the stage
// buttons still appear.
void MainSceneMgr::LoadGirlHolder() {
  LoadGirlHolderOnLoaded();
  IntroCanvas* canvas = Canvas();
  if (canvas) canvas->OnOffLoadingPannel();
  if (AdsManager* ads = AdsManager::Instance) {
    ads->RequestBanner();
    ads->WatchAdWithAppStart();
  }
  if (canvas) canvas->ShowMakingStairPannel();
}
