/*
 * Drives the front-end canvas: start-up, settings, skin choice, pop-ups, the save panel, the
 * review request, alerts and the banner's margin. Button handlers switch panels on and off and
 * report outwards through onSkinChosen, the save panel's events and onGoingHome. The canvas
 * survives scene loads, so Awake subscribes it to banner and scene events, OnDestroy unsubscribes
 * it, and ResetIntro destroys it on the way home. Some flags link separate taps: _starting,
 * ExitCheck and _skinAfterReview.
 */
#include "shell/IntroCanvas.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/AppReviewManager.h"
#include "services/GameManager.h"
#include "shell/GrownUpsGate.h"
#include "shell/LocalizeManager.h"
#include "shell/LocalizeText.h"
#include "shell/MessageAlertView.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "shell/WorldMgr.h"

namespace {

void Click() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool InClothScene() { return engine::SceneManager::activeSceneName() == "ClothScene"; }

}  // namespace

void IntroCanvas::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  // The listeners capture a Ref and test it, so an event that arrives after the canvas is gone
  // does nothing.
  engine::Ref<IntroCanvas> self(this);
  _bannerSub = AdsManager::OnLoadedBanner.AddListener([self](bool isShow) {
    if (self) self->OnLoadedBanner(isShow);
  });
  _sceneSub = engine::SceneManager::sceneLoaded().AddListener([self](const std::string&) {
    if (self) self->BindToMainCamera();
  });
}

void IntroCanvas::Start() { BindToMainCamera(); }

void IntroCanvas::OnDestroy() {
  if (_bannerSub) AdsManager::OnLoadedBanner.RemoveListener(_bannerSub);
  if (_sceneSub) engine::SceneManager::sceneLoaded().RemoveListener(_sceneSub);
  _bannerSub = _sceneSub = 0;
}

// Runs at Start and again after a scene load, because the canvas outlives the scene while the
// camera it was bound to may not.
void IntroCanvas::BindToMainCamera() {
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (!canvas || canvas->renderMode != engine::RenderMode::ScreenSpaceCamera) return;
  canvas->worldCamera = engine::Camera::main();
}

void IntroCanvas::PopOpen(engine::GameObject* box, float from, float to, float seconds) {
  if (box) TweenMgr::DoPopupOpen(from, to, seconds, box->transform());
}

void IntroCanvas::OnClickStart() {
  Click();
  // The start-up already runs: a second tap must not start it again.
  if (_starting) return;
  _starting = true;
  OnClickSetting(false);
  SetActive(m_LoadingPannel, true);
  SetActive(m_SettingPannel, false);
  GameManager* game = GameManager::Instance;
  if (!game) {
    engine::Log::Error("GameManager Instance is Null");
    // The canvas lives on after the load, so the flag has to be dropped or the next start tap
    // would be ignored.
    _starting = false;
    engine::SceneManager::LoadScene("MainScene");
    return;
  }
  engine::Ref<IntroCanvas> self(this);
  // MainScene is loaded even if this canvas is gone when InitAds calls back; the Ref guards the
  // flag alone.
  game->InitAds([self] {
    if (self) self->_starting = false;
    engine::SceneManager::LoadScene("MainScene");
  });
}

void IntroCanvas::OnClickOpenSetting() {
  Click();
  OnClickSetting(true);
}

void IntroCanvas::OnClickCloseSetting() {
  Click();
  OnClickSetting(false);
}

void IntroCanvas::OnInAppSelect(bool _OnOff) {
  Click();
  OnClickSetting(false);
  SetActive(InAppPop, _OnOff);
  if (_OnOff) PopOpen(InAppContent, 0, 1, kPopSeconds);
}

void IntroCanvas::OnClickSkinNumber(int _idx) {
  Click();
  tempSkinNumber = _idx;
}

void IntroCanvas::OnClickSkinEff(engine::GameObject* _obj) {
  for (auto& ps : skinParticles)
    if (ps) ps->Stop();
  if (_obj)
    if (auto* ps = _obj->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
  if (WorldMgr* world = WorldMgr::GetInst()) world->OnOffLoadPannel(true);
  // The delay of kSkinHandOff leaves time for the effect and the loading panel to show before the
  // hand-off begins.
  Invoke("OnClickSkinSelect", kSkinHandOff, [this] { OnClickSkinSelect(); });
}

void IntroCanvas::OnClickSkinSelect() {
  try {
    OnClickSetting(false);
    WorldMgr* world = WorldMgr::GetInst();
    if (!world) throw std::runtime_error("no WorldMgr");
    // The skin must be stored before onSkinChosen fires, so that a listener reading it from
    // WorldMgr gets the new choice.
    world->SelectedNoluSkin = tempSkinNumber;
    SetActive(m_SkinSelectPannel, false);
    // An event without listeners would pass silently and leave the loading panel up, so it is
    // turned into a failure for the catch below.
    if (onSkinChosen.listenerCount() == 0) throw std::runtime_error("no studio takes the skin");
    onSkinChosen.Invoke();
    _checkMakingScene = true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Skin select failed: ") + e.what());
    // Nothing will take the loading panel away now; the player must not be left behind it.
    SetActive(m_LoadingPannel, false);
  }
}

void IntroCanvas::OnHomeBtn() {
  Click();
  // ExitCheck records what the shared exit pop-up is asking: false returns to the intro, true
  // quits. OnClickExitBtn reads it when the player agrees.
  ExitCheck = false;
  if (m_ExitPop_LocalizeText) m_ExitPop_LocalizeText->SetLocalize("MoveMainPop");
  SetActive(m_ExitPop_BG, true);
  PopOpen(m_ExitPop_Pannel, 0, 1, kPopSeconds);
}

void IntroCanvas::OnExitBtn() {
  Click();
  ExitCheck = true;
  if (m_ExitPop_LocalizeText) m_ExitPop_LocalizeText->SetLocalize("ExitPop");
  SetActive(m_ExitPop_BG, true);
  PopOpen(m_ExitPop_Pannel, 0, 1, kPopSeconds);
}

void IntroCanvas::OnClickExitBtn() {
  Click();
  if (ExitCheck) engine::Application::Quit();
  else ResetIntro();
}

void IntroCanvas::OnClickExitBtn_Non() {
  Click();
  ExitCheck = false;
  SetActive(m_ExitPop_BG, false);
}

void IntroCanvas::OnClickAppInfo() {
  Click();
  SetActive(m_AppInfo_BG, true);
  if (m_AppInfo_LocalizeText) {
    // With no table text the bare placeholder stands in, so the pop-up still shows the version.
    std::string pattern = "{0}";
    if (LocalizeManager* loc = LocalizeManager::Instance)
      pattern = loc->Localization("AppInfo").value_or(pattern);
    std::string text = pattern;
    const std::string version = engine::Application::version();
    // The search resumes behind the inserted version, so the loop ends even if that text held a
    // placeholder. With version 1.2, "v{0} ({0})" becomes "v1.2 (1.2)".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + version.size()))
      text.replace(at, 3, version);
    if (m_AppInfo_LocalizeText->Text) m_AppInfo_LocalizeText->Text->text = text;
  }
  PopOpen(m_AppInfo_Pannel, 0, 1, kPopSeconds);
}

void IntroCanvas::OnClickAppInfo_Exit() {
  Click();
  SetActive(m_AppInfo_BG, false);
}

void IntroCanvas::OnClickSaveBtn() {
  Click();
  SetActive(m_SettingBtn, false);
  SetActive(m_SettingPop, false);
  SetActive(m_SaveLoadPannel, true);
  PopOpen(m_SaveLoadPannel, 0.6f, 1, 0.3f);
  onSavePanelOpened.Invoke();
}

void IntroCanvas::OnClickExitBtn_SL() {
  if (WorldMgr* world = WorldMgr::GetInst()) world->OnOffOptionPannel(false);
  onSavePanelClosed.Invoke();
  Click();
  SetActive(m_SettingBtn, true);
  SetActive(m_SaveLoadPannel, false);
}

void IntroCanvas::ShowAppReview() {
  // The request closes before the gate asks, so a waiting skin choice comes back even when the
  // gate refuses or is failed.
  CloseReviewRequest();
  // The store's review flow is for grown-ups: the gate stands before it.
  GrownUpsGate::Before([] {
    if (AppReviewManager* review = AppReviewManager::Instance) review->ShowAppReview();
  });
}

void IntroCanvas::OnClickReviewLater() {
  Click();
  CloseReviewRequest();
}

void IntroCanvas::CloseReviewRequest() {
  SetActive(appReviewAlertView, false);
  if (_skinAfterReview) SetActive(m_SkinSelectPannel, true);
  _skinAfterReview = false;
}

void IntroCanvas::OnClickSetting(bool _OnOff) {
  // In ClothScene m_SettingPop is switched, elsewhere m_SmallSettingPop. The gear is set to the
  // opposite, so opening hides it and closing brings it back.
  SetActive(InClothScene() ? m_SettingPop : m_SmallSettingPop, _OnOff);
  SetActive(m_SettingBtn, !_OnOff);
}

void IntroCanvas::OnOffLoadingPannel() {
  // This flips the panel and takes no wanted state, so two calls in a row cancel out.
  if (m_LoadingPannel) m_LoadingPannel->SetActive(!m_LoadingPannel->activeSelf());
}

void IntroCanvas::ShowMakingStairPannel() { SetActive(m_MakingStairPannel, true); }

void IntroCanvas::ShowAppReviewAlertView() {
  // One dialog at a time: the skin choice waits under the request.
  if (m_SkinSelectPannel && m_SkinSelectPannel->activeSelf()) {
    m_SkinSelectPannel->SetActive(false);
    // The flag is set only when the skin choice was open, so CloseReviewRequest does not open it
    // unasked. A repeated request finds the choice hidden and leaves the flag standing.
    _skinAfterReview = true;
  }
  SetActive(appReviewAlertView, true);
  if (appReviewLocalizeText) appReviewLocalizeText->SetLocalize("RequestReviewGooglePlay");
}

void IntroCanvas::OnClickADVPannel(bool _isActive) {
  if (_isActive) PopOpen(m_ADVPop, 0, 1, kPopSeconds);
  SetActive(m_ADVPannel, _isActive);
}

void IntroCanvas::ShowMessageAlert(const std::string& message) {
  if (messageAlertView) messageAlertView->Show(message);
}

void IntroCanvas::ShowLocalizedAlert(const char* key, const std::string& fallback) {
  std::string text = fallback;
  if (LocalizeManager* loc = LocalizeManager::Instance.get())
    if (std::optional<std::string> t = loc->Localization(key)) text = *t;
  if (messageAlertView) messageAlertView->Show(text, key);
}

void IntroCanvas::OnLoadedBanner(bool isShow) {
  // A height of zero puts the top edge back when the banner goes. A height of 120 sets the top
  // offset to -120, lowering the edge by that much; the x offset is kept.
  float height = 0;
  if (isShow) {
    AdsManager* ads = AdsManager::Instance;
    if (ads && bannerCanvasRoot) height = ads->GetBannerHeight(bannerCanvasRoot->rect());
  }
  for (auto& rt : bannerChangeTransforms) {
    if (!rt) continue;
    rt->SetOffsetMax({rt->offsetMax().x, -height});
  }
}

void IntroCanvas::ResetIntro() {
  if (AdsManager* ads = AdsManager::Instance) ads->DestroyBanner();
  if (WorldMgr* world = WorldMgr::GetInst()) engine::Destroy(world->gameObject());
  onGoingHome.Invoke();
  if (SoundMgr* sound = SoundMgr::GetInst()) {
    if (sound->_BgmSource) engine::Destroy(sound->_BgmSource->gameObject());
    engine::Destroy(sound->gameObject());
  }
  // Loading a scene does not remove an object kept by DontDestroyOnLoad, so the canvas must
  // destroy itself or it would stay on over IntroScene.
  engine::Destroy(gameObject());
  engine::SceneManager::LoadScene("IntroScene");
}
