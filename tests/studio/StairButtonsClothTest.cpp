// The stage buttons in the dressing room: the background stage opens and closes, and previous
// outside it returns to the studio.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/WorldMgr.h"
#include "studio/DownToolBar_Checker.h"
#include "studio/MakingStairBtn.h"
#include "wardrobe/DressingRoomStages.h"
#include "wardrobe/ClothBG_Checker.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"
#include "TestSupport.h"

namespace {

using namespace engine;

// SetUp makes the objects that must exist before the room, then loads ClothScene, whose registered
// builder is BuildRoom. The room is therefore created by the scene load itself, and BuildRoom ties
// its new objects to the stage buttons made earlier.
class StairButtonsCloth : public ::testing::Test {
 protected:
  void SetUp() override {
    world = GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
    auto* panel = RectTransform::Create("MakingStairPannel");
    // The panel is made before the scene load and used after it, so it has to be kept across the
    // load. Without this, stairs would point at a destroyed component.
    DontDestroyOnLoad(panel->gameObject());
    stairs = panel->gameObject()->AddComponent<MakingStairBtn>();
    stairs->_dressingRoom = std::make_shared<DressingRoomStages>();
    for (const char* name : {"PrevButton", "NextButton"})
      stairs->_myBtn.emplace_back(RectTransform::Create(name, panel)->gameObject()->AddComponent<Image>());
    // One sprite serves as both the background and its icon at each index, so the two lists stay
    // in step. The name carries the index, which lets a test tell which background was applied:
    // the third entry is "bg2".
    for (int i = 0; i < 3; ++i) {
      auto s = Sprite::Create(std::make_shared<Texture2D>(4, 4), engine::Rect{0, 0, 4, 4});
      s->name = "bg" + std::to_string(i);
      stairs->_BG_sp.push_back(s);
      stairs->_BG_IconSP.push_back(s);
    }
    stairs->_BGPref_Btn = Prefab::Make("BGButton", [](Transform* parent) {
      auto* rt = RectTransform::Create("BGButton", parent);
      rt->gameObject()->AddComponent<Image>();
      return rt->gameObject();
    });
    // An empty scene is enough here, because the tests only look at the active scene's name after
    // going back.
    SceneManager::Register("MainScene", [] {});
    // BuildRoom writes into stairs and its _dressingRoom, so both must be set before this scene is
    // loaded.
    SceneManager::Register("ClothScene", [this] { BuildRoom(); });
    SceneManager::LoadScene("ClothScene");
    app.RunFrames(3);
  }

  void BuildRoom() {
    auto* root = RectTransform::Create("ClothCanvas");
    auto* menu = GameObject::Create("MenuCreateor")->AddComponent<MenuCreateor>();
    auto* side = RectTransform::Create("SidePanel", root);
    // The controller is given parameters but no states. The tests set and read the isSelect flag
    // directly and never wait for a panel animation.
    auto ctl = AnimatorController::Create("Panel");
    ctl->AddBool("isSelect").AddTrigger("OHBtn").AddTrigger("BGSelect");
    side->gameObject()->AddComponent<Animator>()->controller = ctl;
    sideBar = side->gameObject()->AddComponent<SideBarAnimator>();
    // Bound as the dressing room's builder binds them.
    menu->_siedbar = sideBar;
    sideBar->_AnimMC = menu;
    // The cast holds because SetUp stored a DressingRoomStages in this pointer. The menu can only
    // be bound here, since it does not exist until the scene is built.
    std::static_pointer_cast<DressingRoomStages>(stairs->_dressingRoom)->_menu = menu;
    auto* list = RectTransform::Create("List", side);
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    content = RectTransform::Create("Content", list);
    scroll->content = content;
    // This single child plays the wardrobe's own list. One test expects it to be hidden behind the
    // backgrounds, another expects it to stay as the only child.
    RectTransform::Create("ShirtIcon", content);
    bar = RectTransform::Create("BottomBar", root);
    // 89 is the bar's resting height. The first test expects the bar to drop to -300 and later
    // come back to exactly this value.
    bar->SetAnchoredPosition({0, 89});
    stairs->_downBar = bar->gameObject()->AddComponent<DownToolBar_Checker>();
    background = RectTransform::Create("BG", root)->gameObject()->AddComponent<Image>();
    background->gameObject()->AddComponent<ClothBG_Checker>();
    stairs->_BGImg = background;
    stairs->_sideBar = sideBar;
    complete = RectTransform::Create("CompleteButton", root);
    // It starts hidden so that finding it active later proves the background stage showed it.
    complete->gameObject()->SetActive(false);
    stairs->SetCompletePref(complete->gameObject());
  }

  Animator* Anim() const { return sideBar->GetComponent<Animator>(); }

  // Declared before app because app takes its data folder from it. Members are destroyed in
  // reverse order, so the folder outlives the application.
  nolu::test::TempFolder tmp_{"studio-stairs"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  WorldMgr* world = nullptr;
  MakingStairBtn* stairs = nullptr;
  SideBarAnimator* sideBar = nullptr;
  RectTransform* content = nullptr;
  RectTransform* bar = nullptr;
  RectTransform* complete = nullptr;
  Image* background = nullptr;
};

TEST_F(StairButtonsCloth, NextOpensTheBackgroundStageAndPreviousClosesItThenGoesBack) {
  // The side panel counts as already open here; the test for a closed panel starts with this flag
  // false.
  Anim()->SetBool("isSelect", true);
  stairs->Next_Btn();
  EXPECT_TRUE(stairs->_isGoNextBG);
  EXPECT_TRUE(stairs->_isPrevCheck);
  EXPECT_FALSE(stairs->_myBtn[1]->gameObject()->activeSelf());
  EXPECT_TRUE(complete->gameObject()->activeSelf());
  app.RunFrames(40);
  EXPECT_NEAR(bar->anchoredPosition().y, -300, 1e-3);
  stairs->Next_Btn();  // already open: nothing more
  EXPECT_TRUE(stairs->_isPrevCheck);

  // The side panel reaches the background choice: the wardrobe's icons give way to the backgrounds.
  stairs->FirstSetting_BG();
  EXPECT_TRUE(stairs->_isCheckPrevIns);
  // Three visible children, each tagged BackGround, means one icon per sprite and the shirt icon
  // hidden. A shirt icon left visible would fail both the tag check and the count.
  int shown = 0;
  for (Transform* child : content->children())
    if (child->gameObject()->activeSelf()) {
      ++shown;
      EXPECT_EQ(child->gameObject()->tag, "BackGround");
    }
  EXPECT_EQ(shown, 3);
  // The icons follow the order of the sprite list, so the last child is index 2. Its click must
  // change both the picture on screen and the index stored in the design.
  content->children().back()->gameObject()->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(background->sprite->name, "bg2");
  EXPECT_EQ(WorldMgr::GetInst()->design.background, 2);

  // The first press only closes the stage: the bar returns to 89 and _checkPrevScene stays false.
  // Only the second press, made outside the stage, starts the return to MainScene.
  stairs->Prev_Btn();
  EXPECT_FALSE(stairs->_isPrevCheck);
  EXPECT_FALSE(Anim()->GetBool("isSelect"));
  EXPECT_TRUE(complete->gameObject()->activeSelf()) << "saving stays possible after the background stage";
  EXPECT_TRUE(stairs->_myBtn[1]->gameObject()->activeSelf());
  app.RunFrames(40);
  EXPECT_NEAR(bar->anchoredPosition().y, 89, 1e-3);
  EXPECT_FALSE(world->_checkPrevScene);

  stairs->Prev_Btn();
  EXPECT_TRUE(world->_checkPrevScene);
  EXPECT_FALSE(stairs->_isCheckPrevIns);
  app.RunFrames(70);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainScene");
}

TEST_F(StairButtonsCloth, WithoutATemplateTheWardrobeListIsLeftAlone) {
  stairs->_BGPref_Btn.reset();
  stairs->FirstSetting_BG();
  // Checked with ASSERT because the next line reads child 0. A count of one also shows that no
  // background icon was added.
  ASSERT_EQ(content->childCount(), 1);
  EXPECT_TRUE(content->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(stairs->_isCheckPrevIns);
}

}  // namespace

namespace {

TEST_F(StairButtonsCloth, NextWithThePanelClosedOpensItOnTheBackgrounds) {
  ASSERT_FALSE(Anim()->GetBool("isSelect"));
  stairs->Next_Btn();
  EXPECT_TRUE(sideBar->gameObject()->activeSelf());
  EXPECT_TRUE(Anim()->GetBool("isSelect"));
  EXPECT_TRUE(stairs->_isPrevCheck);
}

}  // namespace
