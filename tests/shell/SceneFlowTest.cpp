/*
 * Drives the whole front end through its scenes: title, studio, dressing room and back home. Tests
 * press the canvas's own handlers or set the WorldMgr fields that a previous scene would leave,
 * then step time and look at panels, the doll, logs and service counts. The studio's entry work
 * happens one second after its scene opens, so many checks sit just before or just after that
 * moment. WorldMgr and SaveLoadMgr carry the choices between scenes, and going home replaces them
 * while the advertising and sprite managers stay.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/Services.h"
#include "slots/SlotData.h"

namespace frontendtest {
namespace {

class SceneFlowTest : public FrontEndTest {
 protected:
  // Into the studio as Start does it: loading panel on, then the studio scene.
  void EnterStudio() {
    Open("IntroScene");
    // The panel is raised before the studio opens because the studio's entry step is what takes it
    // down. Without this line the loading checks would have nothing to observe.
    Canvas()->m_LoadingPannel->SetActive(true);
    Open("MainScene");
  }
};

TEST_F(SceneFlowTest, NewDollEntryClearsLoadingAfterOneSecondAndShowsTheReviewRequestThenTheSkins) {
  EnterStudio();
  IntroCanvas* c = Canvas();
  Seconds(0.9f);
  EXPECT_TRUE(Shown(c->m_LoadingPannel));
  EXPECT_FALSE(Shown(c->m_SkinSelectPannel));
  // Total time is now 1.1 s, just past the one-second entry step; the checks above ran at 0.9 s,
  // just before it.
  Seconds(0.2f);
  EXPECT_FALSE(Shown(c->m_LoadingPannel));
  EXPECT_FALSE(Shown(c->m_IntroPannel));
  EXPECT_TRUE(Shown(c->m_SettingPannel));
  // The first checkpoint is 1: the review request shows once and the counter moved by one. The
  // skin choice steps aside under it and is back once the request is answered.
  EXPECT_TRUE(Shown(c->appReviewAlertView));
  EXPECT_FALSE(Shown(c->m_SkinSelectPannel));
  Seconds(3);
  EXPECT_EQ(PlayerPrefs::GetInt("AppOpenCount"), 1);
  // One banner after more than four seconds in the studio shows that the entry step did not create
  // it repeatedly.
  EXPECT_EQ(sdk::Services::Count(sdk::Api::BannerCreate), 1);
  c->OnClickReviewLater();
  EXPECT_FALSE(Shown(c->appReviewAlertView));
  EXPECT_TRUE(Shown(c->m_SkinSelectPannel));
}

TEST_F(SceneFlowTest, ReturnFromTheDressingRoomReplaysTheStagesSilentlyAndRestoresTheDoll) {
  Open("IntroScene");
  WorldMgr* world = WorldMgr::GetInst();
  auto tex = [] { return std::make_shared<Texture2D>(4, 4); };
  auto cheek = tex(), brow = tex(), shadow = tex(), lips = tex();
  auto hair = Dot("hair"), eye = Dot("eye");
  // Six distinct objects go in, so a layer restored to the wrong place is caught by the identity
  // checks at the end.
  world->LoadnoluSkin_OnClothes(cheek, brow, shadow, lips, hair, eye);
  world->SelectedNoluSkin = 3;
  world->_maxToolIdx = 5;
  // Marks this studio entry as a return from the dressing room. The entry step uses the flag up:
  // it must read false afterwards, or the next entry would count as a return too.
  world->_checkPrevScene = true;
  Canvas()->m_LoadingPannel->SetActive(true);
  Open("MainScene");
  Seconds(0.5f);
  // Sounds and log lines are cleared at 0.5 s, before the entry step at one second, so the counts
  // below cover only the replay.
  AudioSystem::ClearPlayed();
  Log::ClearHistory();
  Seconds(0.6f);
  // The fixture's studio has no tool board: every advance says so once, and none clicks.
  int advances = 0;
  for (const LogEntry& e : Log::History()) advances += e.text == "MakingStairBtn: no tool board in this scene" ? 1 : 0;
  // One advance is expected for each stage up to _maxToolIdx, which was set to 5.
  EXPECT_EQ(advances, 5);
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(world->_checkPrevScene);
  EXPECT_FALSE(Shown(Canvas()->m_SkinSelectPannel));
  GirlHolder* girl = FindObjectOfType<GirlHolder>(true);
  EXPECT_EQ(girl->_Mask_Cheek->texture, cheek);
  EXPECT_EQ(girl->_Mask_EyeBrow->texture, brow);
  EXPECT_EQ(girl->_Mask_Shadow->texture, shadow);
  EXPECT_EQ(girl->_Mask_Lipstick->texture, lips);
  EXPECT_EQ(girl->_Hair->sprite, hair);
  EXPECT_EQ(girl->_Eye->sprite, eye);
  // The studio's doll is the face close-up, so her skin is the face-framed picture of her number.
  auto faces = MakingMgr::GetInst()->SpriteLoader(SpriteSelectorIDX::SKIN);
  ASSERT_TRUE(faces && faces->size() > 3);
  // Index 3 is SelectedNoluSkin used directly, without adding one, so it is the fourth sprite of
  // the group.
  EXPECT_EQ(girl->_Skin->sprite, (*faces)[3]);
}

// Opens a saved studio design at two stages. The entry step advances the board _MainSceneIdx
// times, and the four makeup layers are switched off at stage 2 but kept at stage 3.
TEST_F(SceneFlowTest, ReopenedDesignKeepsOrSwitchesOffTheLayersByStage) {
  struct Case {
    int stage;
    bool layersOn;
  };
  for (Case k : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(k.stage);
    // Needed in the first case; the second starts on the title that ResetIntro brought back.
    if (!Canvas()) Open("IntroScene");
    WorldMgr* world = WorldMgr::GetInst();
    ASSERT_NE(world, nullptr);
    world->_checkLoadMainScene = true;
    world->_MainSceneIdx = k.stage;
    Open("MainScene");
    Log::ClearHistory();
    AudioSystem::ClearPlayed();
    Seconds(1.1f);
    // The fixture's studio has no tool board: each advance says so once.
    int advances = 0;
    for (const LogEntry& e : Log::History()) advances += e.text == "MakingStairBtn: no tool board in this scene" ? 1 : 0;
    EXPECT_EQ(advances, k.stage);
    auto layers = FindObjectsOfType<FaceMaskChecker>(true);
    ASSERT_EQ(layers.size(), 4u);
    for (FaceMaskChecker* m : layers) {
      EXPECT_EQ(m->GetComponent<RawImage>()->enabled(), k.layersOn) << m->gameObject()->name;
      // Picture and collider must switch together, so that a hidden layer does not keep a live
      // collider.
      EXPECT_EQ(m->GetComponent<MeshCollider>()->enabled(), k.layersOn) << m->gameObject()->name;
    }
    // Home between cases: a fresh title with clear state.
    Canvas()->ResetIntro();
    Seconds(0.1f);
  }
}

TEST_F(SceneFlowTest, DesignOpenedFromTheTitleKeepsTheStageButtonsThroughToItsScene) {
  // A dressing-room design goes through the studio; a studio design stays there.
  for (const char* saved : {"ClothScene", "MainScene"}) {
    SCOPED_TRACE(saved);
    if (!Canvas()) Open("IntroScene");
    Seconds(0.1f);
    SlotData record;
    record._id = 1;
    record._sceneName = saved;
    // The preference key is the slot number as text, matching the record's _id and the _SaveIdx
    // set below.
    PlayerPrefs::SetString("1", record.ToJson());
    SaveLoadMgr* slots = SaveLoadMgr::GetInst();
    ASSERT_NE(slots, nullptr);
    slots->_SaveIdx = 1;
    slots->LoadData();
    // The advertising start-up runs first.
    for (int i = 0; i < 100 && SceneManager::activeSceneName() != "MainScene"; ++i) Seconds(0.05f);
    // The loop above polls every 0.05 s for at most about 5 s, so it stops close to the moment the
    // studio opens. That keeps the next wait of 1.1 s aligned with the one-second entry step.
    ASSERT_EQ(SceneManager::activeSceneName(), "MainScene");
    Seconds(1.1f);
    // For "ClothScene" the studio has passed control on by now; for "MainScene" the same scene is
    // still active.
    EXPECT_EQ(SceneManager::activeSceneName(), saved);
    IntroCanvas* c = Canvas();
    EXPECT_TRUE(Shown(c->m_MakingStairPannel));
    EXPECT_FALSE(Shown(c->m_SkinSelectPannel));
    c->ResetIntro();
    Seconds(0.1f);
  }
}

TEST_F(SceneFlowTest, DesignOpenedFromTheTitleRunsTheAdvertisingStartUpFirst) {
  // Delaying the answer opens a gap in which the loading panel is up but the scene has not
  // changed, which the checks after LoadData look at.
  ASSERT_TRUE(sdk::Services::Configure("consent-granted,answer-delay=20"));
  Open("IntroScene");
  Seconds(0.1f);
  SlotData record;
  record._id = 1;
  record._sceneName = "ClothScene";
  PlayerPrefs::SetString("1", record.ToJson());
  SaveLoadMgr::GetInst()->LoadData();
  Seconds(0.1f);
  // The studio waits for the consent answer, as after Start.
  EXPECT_EQ(SceneManager::activeSceneName(), "IntroScene");
  EXPECT_TRUE(Shown(Canvas()->m_LoadingPannel));
  Seconds(5);
  EXPECT_EQ(sdk::Services::Count(sdk::Api::ConsentUpdate), 1);
  EXPECT_EQ(sdk::Services::Count(sdk::Api::AdsStart), 1);
  // By now the design has gone through the studio and on to the dressing room.
  EXPECT_EQ(SceneManager::activeSceneName(), "ClothScene");
}

// Follows one skin choice through its two delays. OnClickSkinNumber stores the number,
// OnClickSkinEff raises the loading panel, half a second later the number reaches WorldMgr, and by
// 1.1 s the doll wears the skin and loading is gone.
TEST_F(SceneFlowTest, SkinChoiceHandsOffAfterHalfASecondAndSkinsTheDoll) {
  EnterStudio();
  Seconds(1.1f);
  IntroCanvas* c = Canvas();
  GameObject* button = Ui("Skin3", c->m_SkinSelectPannel->transform());
  c->OnClickSkinNumber(2);
  c->OnClickSkinEff(button);
  EXPECT_TRUE(Shown(c->m_LoadingPannel));
  Seconds(0.4f);
  // At 0.4 s the world still holds its default of 0; the hand-off shows at 0.6 s.
  EXPECT_EQ(WorldMgr::GetInst()->SelectedNoluSkin, 0);
  Seconds(0.2f);
  EXPECT_EQ(WorldMgr::GetInst()->SelectedNoluSkin, 2);
  EXPECT_FALSE(Shown(c->m_SkinSelectPannel));
  EXPECT_TRUE(c->GetCheckMakingScene());
  // A newly chosen skin starts without makeup, so the layers are switched off at the hand-off.
  for (FaceMaskChecker* m : FindObjectsOfType<FaceMaskChecker>(true)) EXPECT_FALSE(m->GetComponent<RawImage>()->enabled());
  Seconds(0.5f);
  auto skins = MakingMgr::GetInst()->SpriteLoader(SpriteSelectorIDX::SKIN);
  ASSERT_TRUE(skins && skins->size() > 2);
  Image* skin = FindObjectOfType<GirlHolder>(true)->_Skin;
  EXPECT_EQ(skin->sprite, (*skins)[2]);
  EXPECT_FALSE(Shown(c->m_LoadingPannel));
  EXPECT_TRUE(Shown(c->m_MakingStairPannel));
}

TEST_F(SceneFlowTest, SkinNumberOutsideTheGroupLeavesTheDollAndStillClearsLoading) {
  EnterStudio();
  Seconds(1.1f);
  IntroCanvas* c = Canvas();
  Image* skin = FindObjectOfType<GirlHolder>(true)->_Skin;
  // Holding the sprite itself, not its name, lets the later comparison prove that the doll kept
  // exactly the same picture.
  auto before = skin->sprite;
  LogCapture log;
  c->OnClickSkinNumber(99);
  // A null button is accepted here: the choice still runs to its end and clears the loading panel.
  c->OnClickSkinEff(nullptr);
  Seconds(1.1f);
  EXPECT_EQ(skin->sprite, before);
  EXPECT_FALSE(Shown(c->m_LoadingPannel));
  EXPECT_TRUE(Shown(c->m_MakingStairPannel));
}

TEST_F(SceneFlowTest, SkinChoiceThatFailsLogsAndDoesNotLeaveTheLoadingPanelUp) {
  Open("IntroScene");  // no studio: its entry manager is missing
  IntroCanvas* c = Canvas();
  LogCapture log;
  c->OnClickSkinNumber(1);
  c->OnClickSkinEff(nullptr);
  EXPECT_TRUE(Shown(c->m_LoadingPannel));
  Seconds(0.6f);
  EXPECT_TRUE(Log::Contains("Skin select failed"));
  EXPECT_FALSE(Shown(c->m_LoadingPannel));
  // The making flag stays false because the failure happens before the choice is complete,
  // although the skin number is already stored.
  EXPECT_FALSE(c->GetCheckMakingScene());
  EXPECT_EQ(WorldMgr::GetInst()->SelectedNoluSkin, 1);  // the steps before the failure ran
}

TEST_F(SceneFlowTest, HomeFromTheStudioBringsAFreshTitleAndKeepsTheManagers) {
  EnterStudio();
  Seconds(1.5f);
  IntroCanvas* oldCanvas = Canvas();
  // These are Ref handles because the objects are destroyed on the way home: a Ref then tests
  // false, while a raw pointer would dangle. The two managers expected to survive are kept as
  // plain pointers and compared by address.
  Ref<IntroCanvas> oldRef(oldCanvas);
  Ref<WorldMgr> oldWorld(WorldMgr::GetInst());
  Ref<SoundMgr> oldSound(SoundMgr::GetInst());
  Ref<AudioSource> oldBgm(SoundMgr::GetInst()->_BgmSource);
  Ref<SaveLoadMgr> oldSlots(SaveLoadMgr::GetInst());
  AdsManager* ads = AdsManager::Instance;
  MakingMgr* making = MakingMgr::GetInst();
  oldWorld->SelectedNoluSkin = 3;
  oldWorld->design.hair = 4;
  oldWorld->design.background = 2;
  // Writing the old-style field must show up in design.makeup, since both names reach the same
  // texture slot.
  oldWorld->_MaskTarget_Cheek = std::make_shared<Texture2D>(4, 4);
  EXPECT_EQ(oldWorld->design.skin, 3);  // one design, under the names the scenes know
  EXPECT_EQ(oldWorld->design.makeup[Design::Cheek], oldWorld->_MaskTarget_Cheek);
  // Earlier steps may already have destroyed banners, so the check after going home compares
  // against this starting count.
  const int bannersGone = sdk::Services::Count(sdk::Api::BannerDestroy);

  // OnHomeBtn records that home is the goal, and OnClickExitBtn is the "yes" that carries it out.
  oldCanvas->OnHomeBtn();
  oldCanvas->OnClickExitBtn();
  Seconds(0.1f);

  EXPECT_EQ(SceneManager::activeSceneName(), "IntroScene");
  EXPECT_GT(sdk::Services::Count(sdk::Api::BannerDestroy), bannersGone);
  EXPECT_FALSE(oldRef);
  EXPECT_FALSE(oldWorld);
  EXPECT_FALSE(oldSound);
  EXPECT_FALSE(oldBgm);
  EXPECT_FALSE(oldSlots);
  EXPECT_NE(SaveLoadMgr::GetInst(), nullptr);
  ASSERT_NE(WorldMgr::GetInst(), nullptr);
  EXPECT_EQ(WorldMgr::GetInst()->SelectedNoluSkin, 0);
  EXPECT_EQ(WorldMgr::GetInst()->design, Design{});  // a new doll starts from nothing of the last
  ASSERT_NE(SoundMgr::GetInst(), nullptr);
  EXPECT_TRUE(SoundMgr::GetInst()->_BgmSource);
  EXPECT_EQ(FindObjectsOfType<IntroCanvas>(true).size(), 1u);
  EXPECT_TRUE(Shown(Canvas()->m_IntroPannel));
  // The run-long managers are the same ones; their fresh copies removed themselves.
  EXPECT_EQ(static_cast<AdsManager*>(AdsManager::Instance), ads);
  EXPECT_EQ(MakingMgr::GetInst(), making);
  EXPECT_EQ(FindObjectsOfType<AdsManager>(true).size(), 1u);
  EXPECT_EQ(FindObjectsOfType<MakingMgr>(true).size(), 1u);
  EXPECT_EQ(FindObjectsOfType<WorldMgr>(true).size(), 1u);
  EXPECT_EQ(FindObjectsOfType<SoundMgr>(true).size(), 1u);
}

// Covers the one confirmation popup that serves two purposes. ExitCheck tells them apart:
// OnExitBtn sets it so that "yes" quits, and "no" clears it, so a later home request does not
// inherit the quit.
TEST_F(SceneFlowTest, ExitYesQuitsAfterExitAndGoesHomeAfterHome) {
  Open("IntroScene");
  IntroCanvas* c = Canvas();
  c->OnExitBtn();
  EXPECT_TRUE(c->ExitCheck);
  EXPECT_TRUE(Shown(c->m_ExitPop_BG));
  c->OnClickExitBtn_Non();
  EXPECT_FALSE(Shown(c->m_ExitPop_BG));
  EXPECT_FALSE(c->ExitCheck);

  c->OnHomeBtn();
  Ref<IntroCanvas> first(c);
  c->OnClickExitBtn();
  Seconds(0.1f);
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_FALSE(first);

  // The earlier canvas was destroyed on the way home, so its pointer must be fetched again.
  c = Canvas();
  c->OnHomeBtn();
  // Exit is pressed after home without answering in between; the latest request decides, so "yes"
  // quits.
  c->OnExitBtn();
  c->OnClickExitBtn();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SceneFlowTest, SecondTapOnStartWhileStartUpRunsDoesNothing) {
  ASSERT_TRUE(sdk::Services::Configure("consent-granted,answer-delay=20"));
  Open("IntroScene");
  int loads = 0;
  // Counting loads catches a second start that would end in the same scene and so escape the scene
  // name check.
  SceneManager::sceneLoaded().AddListener([&](const std::string& s) { loads += s == "MainScene" ? 1 : 0; });
  IntroCanvas* c = Canvas();
  c->OnClickStart();
  Seconds(0.1f);
  // This tap lands while the consent answer is still pending. Every service count below stays at 1
  // if it is ignored.
  c->OnClickStart();
  EXPECT_TRUE(Shown(c->m_LoadingPannel));
  EXPECT_FALSE(Shown(c->m_SettingPannel));
  Seconds(5);
  EXPECT_EQ(sdk::Services::Count(sdk::Api::ConsentUpdate), 1);
  EXPECT_EQ(sdk::Services::Count(sdk::Api::ConsentForm), 1);
  EXPECT_EQ(sdk::Services::Count(sdk::Api::AdsStart), 1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainScene");
}

}  // namespace
}  // namespace frontendtest
