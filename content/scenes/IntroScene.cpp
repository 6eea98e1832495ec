#include "content/scenes/IntroScene.h"

#include <memory>
#include <string>

#include "content/scenes/GrownUpsPanels.h"
#include "content/scenes/IntroScenePanels.h"
#include "content/scenes/SavePanel.h"
#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/AppReviewManager.h"
#include "services/GameManager.h"
#include "services/PushManager.h"
#include "shell/ActionSounds.h"
#include "shell/IntroCanvas.h"
#include "shell/IntroScene.h"
#include "shell/LocalizeLanguage.h"
#include "shell/LocalizeManager.h"
#include "shell/MakingMgr.h"
#include "shell/ResolutionFix.h"
#include "shell/SoundMgr.h"
#include "shell/WorldMgr.h"

namespace content {
namespace {

using namespace engine;

// The managers that live for the whole run; a later title scene's copies remove themselves.
void BuildRunManagers() {
  // Reads the table at creation, so it comes before any label starts.
  auto* localize = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
  localize->localizeLanguages = DefaultLocalizeLanguages();
  localize->textAsset = Resources::Load<TextAsset>(kLocalizationTablePath);

  GameObject::Create("MakingMgr")->AddComponent<MakingMgr>();

  auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  ads->androidBannerId = "nolu-android-banner";
  ads->androidGetItemId = "nolu-android-reward";
  ads->androidAppStartId = "nolu-android-scene";
  ads->androidSaveId = "nolu-android-save";
  ads->iOSBannerId = "nolu-ios-banner";
  ads->iOSGetItemId = "nolu-ios-reward";
  ads->iOSAppStartId = "nolu-ios-scene";
  ads->iOSSaveId = "nolu-ios-save";

  GameObject::Create("GameManager")->AddComponent<GameManager>();
  GameObject::Create("PushManager")->AddComponent<PushManager>();
  // Ask for a review after the second, sixth and twelfth new doll, never on the very first.
  GameObject::Create("AppReviewManager")->AddComponent<AppReviewManager>()->checkCounts = {2, 6, 12};
}

// The managers of one visit: rebuilt whenever the player goes home.
void BuildVisitManagers(GameObject* loadingPannel, const intro::SoundPictures& pictures) {
  GameObject::Create("WorldMgr")->AddComponent<WorldMgr>()->_LoadingPannel = loadingPannel;

  GameObject* soundGo = GameObject::Create("SoundMgr");
  soundGo->AddComponent<AudioSource>()->playOnAwake = false;
  auto* sound = soundGo->AddComponent<SoundMgr>();
  soundGo->AddComponent<ActionSounds>();
  sound->_btnSound = Resources::Load<AudioClip>("SOUND/click");
  sound->_BgmSourcePref = Prefab::Make("BGM", [](Transform* parent) {
    GameObject* go = GameObject::Create("BGM", parent);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Resources::Load<AudioClip>("SOUND/bgm");
    source->loop = true;
    source->volume = 0.6f;
    return go;
  });
  sound->_settingPannel = pictures.full;
  // Both pop-ups have one layout, so one pair of pictures.
  sound->_OnImg = Resources::Load<Sprite>("UI/Icon_SoundOn_Small");
  sound->_offimg = Resources::Load<Sprite>("UI/Icon_SoundOff_Small");
  sound->smallSettingPannel = pictures.small;
  sound->_smallOn = Resources::Load<Sprite>("UI/Icon_SoundOn_Small");
  sound->_smallOff = Resources::Load<Sprite>("UI/Icon_SoundOff_Small");
  for (Button* b : {pictures.smallButton, pictures.fullButton}) {
    ui::Bind(b, sound, &SoundMgr::OnClickSoundBtn);
    ui::Bind(b, sound, &SoundMgr::OnOffSound);
  }
}

void BuildIntroScene() {
  BuildScope scope;
  Camera* camera = ui::MainCamera(ui::kBlush);
  camera->gameObject()->AddComponent<ResolutionFix>();
  BuildRunManagers();
  GameObject::Create("IntroScene")->AddComponent<IntroScene>();

  // The title loaded again while the front-end canvas lives keeps that canvas and its visit's
  // managers: a second set would draw a second canvas over the first and leave managers that
  // no one reaches.
  if (IntroCanvas* kept = FindObjectOfType<IntroCanvas>(true); kept && !kept->gameObject()->isPendingDestroy()) {
    Log::Info("IntroScene: the front-end canvas is kept");
    return;
  }

  // Over every scene's own canvas; it follows each scene's main camera.
  RectTransform* root = ui::ScreenCanvas("IntroCanvas", 20, camera);
  auto* canvas = root->gameObject()->AddComponent<IntroCanvas>();
  intro::SoundPictures pictures = intro::BuildPanels(root, canvas);
  BuildSaveSlots(root, canvas);
  intro::BuildGrownUps(root, canvas);
  intro::BuildTopLayer(root, canvas);
  BuildRewardLayer(root);
  BuildVisitManagers(canvas->m_LoadingPannel, pictures);
}

}  // namespace

void RegisterIntroScene() { SceneManager::Register("IntroScene", BuildIntroScene); }

}  // namespace content
