/*
 * Builds three small scenes in code and runs them headless, so that front-end tests can click
 * through the real canvas and managers. Loading a registered scene name calls its builder, which
 * creates the objects and wires them to each other by hand. The title builder makes the managers
 * first, because the canvas and the sound and loading wiring that follow refer to them. The
 * fixture clears services and stored preferences before a test, and its small helpers load scenes,
 * advance time and look up what is on show.
 */
#pragma once
// A miniature of the three scenes: a title scene with the long-lived managers and the front-end
// canvas, a studio with its entry manager, a doll and the four paint layers, and a dressing room
// with a doll. Registered under the real scene names so the scene flow runs as in the game.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"
#include "services/AppReviewManager.h"
#include "services/GameManager.h"
#include "shell/GirlHolder.h"
#include "shell/IntroCanvas.h"
#include "shell/LocalizeManager.h"
#include "shell/LocalizeText.h"
#include "studio/MainSceneMgr.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/WorldMgr.h"
#include "slots/SaveLoadMgr.h"
#include "studio/FaceMaskChecker.h"
#include "studio/MakingCanvas.h"
#include "studio/MakingStairBtn.h"
#include "TestSupport.h"

namespace frontendtest {

using namespace engine;

// Passing nullptr as the parent makes a root object, as the dressing room does for its doll. The
// active flag goes on the object itself, so a panel built with false keeps its children
// individually active and shows them again as soon as it is switched on.
inline GameObject* Ui(const char* name, Transform* parent, bool active = true) {
  GameObject* go = RectTransform::Create(name, parent)->gameObject();
  go->SetActive(active);
  return go;
}

// The name is what tells these sprites apart; the picture is the same blank 2 by 2 texture each
// time.
inline std::shared_ptr<Sprite> Dot(const char* name) {
  auto sp = Sprite::Create(std::make_shared<Texture2D>(2, 2), Rect{0, 0, 2, 2});
  sp->name = name;
  return sp;
}

// Clicks() finds this clip by its name in the play log, so the two spellings of "click" must stay
// equal.
inline std::shared_ptr<AudioClip> Click() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "click";
  clip->samples.assign(441, 0.1f);
  return clip;
}

// The managers of the title scene and the front-end canvas with every panel the flow switches.
inline void BuildTitle() {
  // The scope stays open for the whole function, because the components get their fields after
  // AddComponent and the wiring is complete only at the end.
  BuildScope scope;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
  GameObject::Create("MakingMgr")->AddComponent<MakingMgr>();
  GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  GameObject::Create("GameManager")->AddComponent<GameManager>();
  GameObject::Create("AppReviewManager")->AddComponent<AppReviewManager>()->checkCounts = {1, 3};
  GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
  GameObject* slots = GameObject::Create("SaveLoadMgr");
  slots->AddComponent<SaveLoadMgr>();
  // A scene load does not remove this object, so it needs the explicit Destroy in the going-home
  // listener below.
  DontDestroyOnLoad(slots);

  GameObject* soundGo = GameObject::Create("SoundMgr");
  // The source sits on the sound manager's own object and must not start by itself; it carries the
  // effects, while the music gets a separate object from the prefab below.
  soundGo->AddComponent<AudioSource>()->playOnAwake = false;
  auto* sound = soundGo->AddComponent<SoundMgr>();
  sound->_btnSound = Click();
  // The prefab is a factory: it makes a new looping source under the given parent each time it is
  // instantiated. Music therefore can be muted without touching the effects source.
  sound->_BgmSourcePref = Prefab::Make("BGM", [](Transform* parent) {
    GameObject* go = GameObject::Create("BGM", parent);
    go->AddComponent<AudioSource>()->loop = true;
    return go;
  });
  sound->_OnImg = Dot("on");
  sound->_offimg = Dot("off");
  sound->_smallOn = Dot("smallOn");
  sound->_smallOff = Dot("smallOff");

  RectTransform* root = RectTransform::Create("IntroCanvas");
  auto* c = root->gameObject()->AddComponent<IntroCanvas>();
  // The slot manager goes home with the visit, as the save panel's builder binds it.
  Ref<GameObject> slotsRef(slots);
  // The listener holds a Ref and tests it before use, so going home after the slot manager has
  // already been destroyed does nothing.
  c->onGoingHome.AddPersistentListener([slotsRef] {
    if (slotsRef) Destroy(slotsRef.get());
  });
  c->bannerCanvasRoot = root;
  c->m_IntroPannel = Ui("IntroPannel", root);
  c->m_SettingPannel = Ui("SettingPannel", root, false);
  // The gear is a child of the settings panel but has its own active flag, which the popups switch
  // independently of the panel.
  c->m_SettingBtn = Ui("SettingBtn", c->m_SettingPannel->transform());
  c->m_SmallSettingPop = Ui("SmallSettingPop", root, false);
  c->m_SettingPop = Ui("SettingPop", root, false);
  c->m_LoadingPannel = Ui("LoadingPannel", root, false);
  c->m_MakingStairPannel = Ui("MakingStairPannel", root, false);
  c->m_MakingStairPannel->AddComponent<MakingStairBtn>();
  c->m_SkinSelectPannel = Ui("SkinSelectPannel", root, false);
  c->m_SaveLoadPannel = Ui("SaveLoadPannel", root, false);
  c->m_ExitPop_BG = Ui("ExitPop", root, false);
  // The box is active from the start and appears with its background, which is the part built
  // hidden.
  c->m_ExitPop_Pannel = Ui("Box", c->m_ExitPop_BG->transform());
  c->m_AppInfo_BG = Ui("AppInfo", root, false);
  c->m_AppInfo_Pannel = Ui("Box", c->m_AppInfo_BG->transform());
  GameObject* infoLabel = Ui("AppInfoText", c->m_AppInfo_Pannel->transform());
  // The Text is added before the LocalizeText on the same object. No code here assigns the label's
  // Text member, and the app info test reads the result through it.
  infoLabel->AddComponent<Text>();
  c->m_AppInfo_LocalizeText = infoLabel->AddComponent<LocalizeText>();
  c->m_ADVPannel = Ui("ADVPannel", root, false);
  c->m_ADVPop = Ui("Box", c->m_ADVPannel->transform());
  c->appReviewAlertView = Ui("ReviewAlert", root, false);
  auto* top = RectTransform::Create("TopBar", root);
  // With anchors at opposite corners the offsets are distances from the parent's edges. An
  // offsetMax.y of 0 is flush with the top, and a negative value moves the top edge down, which is
  // how the banner tests read it.
  top->SetAnchors({0, 0}, {1, 1});
  c->bannerChangeTransforms = {top};

  // The small popup and the full one each have their own sound picture, with separate sprites.
  // Both start with the "on" sprite and are then handed to the sound manager.
  auto* smallImg = RectTransform::Create("SoundSmall", c->m_SmallSettingPop->transform())->gameObject()->AddComponent<Image>();
  auto* fullImg = RectTransform::Create("Sound", c->m_SettingPop->transform())->gameObject()->AddComponent<Image>();
  smallImg->sprite = sound->_smallOn;
  fullImg->sprite = sound->_OnImg;
  sound->smallSettingPannel = smallImg;
  sound->_settingPannel = fullImg;
  // The loop takes whichever WorldMgr objects exist at this moment rather than just the one made
  // above, so a manager that outlived an earlier title would also point at the new canvas's
  // loading panel.
  for (WorldMgr* w : FindObjectsOfType<WorldMgr>(true)) w->_LoadingPannel = c->m_LoadingPannel;
}

// The studio: entry manager, making canvas with the doll and its "Skin", and the four paint layers.
inline void BuildStudio() {
  BuildScope scope;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
  auto* entry = GameObject::Create("MainSceneMgr")->AddComponent<MainSceneMgr>();
  RectTransform* canvas = RectTransform::Create("MakingCanvas");
  // The entry manager is created before the canvas, so its reference is filled in here while the
  // scope is still open.
  entry->_MakingCanvas = canvas->gameObject()->AddComponent<MakingCanvas>();
  GameObject* girl = Ui("Girl", canvas);
  auto* holder = girl->AddComponent<GirlHolder>();
  holder->_Skin = Ui("Skin", girl->transform())->AddComponent<Image>();
  // A paint layer needs a picture and a collider on one object. The checkers are added further
  // down to these same objects, when both parts are already there.
  auto layer = [&](const char* name) {
    GameObject* go = Ui(name, girl->transform());
    go->AddComponent<RawImage>();
    go->AddComponent<MeshCollider>();
    return go;
  };
  holder->_Mask_Cheek = layer("Cheek")->GetComponent<RawImage>();
  holder->_Mask_EyeBrow = layer("Eyebrow")->GetComponent<RawImage>();
  holder->_Mask_Lipstick = layer("LipStick")->GetComponent<RawImage>();
  holder->_Mask_Shadow = layer("Shadow")->GetComponent<RawImage>();
  // Each layer gets the checker of its own kind; the pairing of mask field and checker type must
  // stay matched.
  holder->_Mask_Cheek->gameObject()->AddComponent<FaceMaskChecker_Cheek>();
  holder->_Mask_EyeBrow->gameObject()->AddComponent<FaceMaskChecker_Eyebrow>();
  holder->_Mask_Lipstick->gameObject()->AddComponent<FaceMaskChecker_LipStick>();
  holder->_Mask_Shadow->gameObject()->AddComponent<FaceMaskChecker_Shadow>();
  holder->_Hair = Ui("Hair", girl->transform())->AddComponent<Image>();
  holder->_Eye = Ui("Eye", girl->transform())->AddComponent<Image>();
}

// The dressing room: one doll with its images.
inline void BuildCloth() {
  BuildScope scope;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
  // This doll is a root object without a canvas. Its four masks are plain images with neither
  // collider nor checker, unlike the layers in the studio.
  GameObject* girl = Ui("Girl", nullptr);
  auto* holder = girl->AddComponent<GirlHolder>();
  holder->_Mask_Cheek = Ui("Cheek", girl->transform())->AddComponent<RawImage>();
  holder->_Mask_EyeBrow = Ui("Eyebrow", girl->transform())->AddComponent<RawImage>();
  holder->_Mask_Lipstick = Ui("LipStick", girl->transform())->AddComponent<RawImage>();
  holder->_Mask_Shadow = Ui("Shadow", girl->transform())->AddComponent<RawImage>();
  holder->_Hair = Ui("Hair", girl->transform())->AddComponent<Image>();
  holder->_Eye = Ui("Eye", girl->transform())->AddComponent<Image>();
  holder->_Skin = Ui("Skin", girl->transform())->AddComponent<Image>();
}

// GoogleTest makes a new instance for each test, so the application and its data folder are new
// each time. SetUp runs after the members are constructed, which means the application already
// exists when the scenes are registered.
class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::Services::Reset();
    sdk::Services::InstallFrameHook();
    Tweens::Install();
    // Preferences hold choices such as the language and the music switch, which managers read when
    // they start, so they are cleared before any scene is opened.
    PlayerPrefs::DeleteAll();
    // Registering just stores the builder under the name. Nothing is built until Open() loads that
    // scene, and a second load runs the builder again.
    SceneManager::Register("IntroScene", BuildTitle);
    SceneManager::Register("MainScene", BuildStudio);
    SceneManager::Register("ClothScene", BuildCloth);
  }
  void TearDown() override { PlayerPrefs::DeleteAll(); }

  void Open(const char* scene) { app.LoadScene(scene); }
  void Seconds(float s) { app.RunSeconds(s); }
  // The canvas is looked up on each call because going home replaces it with a fresh one. Fetch it
  // again after ResetIntro() instead of keeping the old pointer. The argument true includes
  // inactive objects.
  static IntroCanvas* Canvas() { return FindObjectOfType<IntroCanvas>(true); }
  // Reads the object's own flag and not its parents', so a child of a hidden panel can count as
  // shown. An empty reference counts as not shown.
  static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
  // Clicks played on the sound manager's own source since the last clear.
  static int Clicks() {
    int n = 0;
    // Matches on clip name and skips muted plays: a log with a click, a muted click and a music
    // clip gives 1.
    for (const AudioPlayRecord& r : AudioSystem::played()) n += (r.clip == "click" && !r.muted) ? 1 : 0;
    return n;
  }

  // The folder is declared before the application because the application takes its path;
  // destruction runs in reverse, so the application closes before the folder goes.
  nolu::test::TempFolder tmp_{"frontend"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(),
                                     .assetRoot = NOLU_ASSET_ROOT}};
};

}  // namespace frontendtest
