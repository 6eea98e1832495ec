/*
 * Checks how MakingMgr turns menu categories and group indexes into resource paths, which sprites
 * it then loads, and how its single instance behaves. Paths come from static calls, while loading
 * goes through the instance that SetUp adds to a headless Application reading the catalogue
 * fixture. Results keep three cases apart: a bad index gives an empty optional or null, a group
 * without sprites gives an empty list, and a missing item gives null. The closing tests reload a
 * scene that holds another copy and then ask for an instance that was destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "shell/MakingMgr.h"
#include "shell/stringPass.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class MakingMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { mgr = GameObject::Create("MakingMgr")->AddComponent<MakingMgr>(); }

  // A null sprite becomes "<null>" rather than being dereferenced, so a hole in a group shows up
  // as a readable mismatch in the comparison.
  static std::vector<std::string> Names(const SpriteList& sprites) {
    std::vector<std::string> names;
    for (auto& s : sprites) names.push_back(s ? s->name : "<null>");
    return names;
  }

  // Must stay declared before app: members are built in this order, app's options read tmp_.str(),
  // and reverse destruction keeps the folder object alive until app is gone.
  nolu::test::TempFolder tmp_{"nolu-shell"};
  Application app{ApplicationOptions{.headless = true,
                                     .dataDir = tmp_.str(),
                                     .assetRoot = std::string(NOLU_TEST_DATA) + "/catalogue"}};
  MakingMgr* mgr = nullptr;
};

TEST_F(MakingMgrTest, ItemNumberIsOneBasedWithAtLeastTwoDigits) {
  struct Case {
    int number;
    const char* name;
  };
  for (Case c : {Case{0, "01"}, Case{1, "02"}, Case{9, "10"}, Case{99, "100"}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(MakingMgr::ItemPath(MENUSELECTOR::SHIRT, c.number),
              std::string("Sprites/ClothScene/Cloth/1_Shirts/") + c.name);
    auto sprite = mgr->SpriteLoader(MENUSELECTOR::SHIRT, c.number);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, c.name);
  }
  // The one-based name for 2147483647 does not fit a 32-bit int, so the addition has to happen in
  // a wider type.
  EXPECT_EQ(MakingMgr::ItemFileName(2147483646), "2147483647");
  EXPECT_EQ(MakingMgr::ItemFileName(2147483647), "2147483648");
}

TEST_F(MakingMgrTest, AllInOneCategoriesUseTheirOwnFolders) {
  EXPECT_EQ(MakingMgr::ItemPath(MENUSELECTOR::ALLINONEA, 0), "Sprites/ClothScene/Cloth/12_AllinOneA/01");
  EXPECT_EQ(MakingMgr::ItemPath(MENUSELECTOR::ALLINONEB, 0), "Sprites/ClothScene/Cloth/13_AllinOneB/01");
  EXPECT_EQ(MakingMgr::IconFolder(MENUSELECTOR::ALLINONEA), "Sprites/ClothScene/Icon/12_AllinOneA");
  EXPECT_EQ(MakingMgr::IconFolder(MENUSELECTOR::ALLINONEB), "Sprites/ClothScene/Icon/13_AllinOneB");
  // The fixture has a second sprite only in the B folder, so a swapped table would show here.
  EXPECT_NE(mgr->SpriteLoader(MENUSELECTOR::ALLINONEB, 1), nullptr);
  EXPECT_EQ(mgr->SpriteLoader(MENUSELECTOR::ALLINONEA, 1), nullptr);
}

TEST_F(MakingMgrTest, EveryCategoryFolderFollowsItsValuePlusOne) {
  for (int v = 0; v <= 13; ++v) {
    auto pattern = MakingMgr::ItemPattern(static_cast<MENUSELECTOR>(v));
    auto icons = MakingMgr::IconFolder(static_cast<MENUSELECTOR>(v));
    ASSERT_TRUE(pattern && icons);
    // Value 0 expects "1_" and value 13 expects "14_". Searching with the slash in front keeps
    // "1_" from matching inside "11_".
    const std::string prefix = std::to_string(v + 1) + "_";
    EXPECT_NE(pattern->find("/Cloth/" + prefix), std::string_view::npos) << *pattern;
    EXPECT_TRUE(pattern->ends_with("/{0:D2}")) << *pattern;
    EXPECT_NE(icons->find("/Icon/" + prefix), std::string_view::npos) << *icons;
  }
}

TEST_F(MakingMgrTest, OutOfRangeIndexesAnswerNullWithoutLogging) {
  LogCapture log;
  EXPECT_FALSE(mgr->SpriteLoader(static_cast<SpriteSelectorIDX>(20)).has_value());
  EXPECT_FALSE(mgr->SpriteLoader(static_cast<SpriteSelectorIDX>(-1)).has_value());
  EXPECT_FALSE(mgr->SpriteLoader_icon(MENUSELECTOR::NONE).has_value());
  EXPECT_FALSE(mgr->SpriteLoader_icon(static_cast<MENUSELECTOR>(-1)).has_value());
  EXPECT_EQ(mgr->SpriteLoader(MENUSELECTOR::NONE, 0), nullptr);
  EXPECT_EQ(mgr->SpriteLoader(static_cast<MENUSELECTOR>(15), 0), nullptr);
  EXPECT_EQ(mgr->SpriteLoader(MENUSELECTOR::SHIRT, -1), nullptr);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(MakingMgrTest, GroupsLoadInFileNameOrderAndBackgroundUsesBg) {
  auto bg = mgr->SpriteLoader(SpriteSelectorIDX::BACKGROUND);
  ASSERT_TRUE(bg.has_value());
  // Numbers inside names sort by value. Plain text order would give bg1, bg10, bg2.
  EXPECT_EQ(Names(*bg), (std::vector<std::string>{"bg1", "bg2", "bg10"}));
  EXPECT_EQ(MakingMgr::GroupPath(SpriteSelectorIDX::BACKGROUND), "Sprites/MakingScene/Bg");
  // The two background strings differ on purpose here: the group loads from Bg, and _BGPath must
  // not be taken for its folder.
  EXPECT_EQ(stringPass::_BGPath, "Sprites/MakingScene/BackGround");

  auto icons = mgr->SpriteLoader_icon(MENUSELECTOR::SHIRT);
  ASSERT_TRUE(icons.has_value());
  EXPECT_EQ(Names(*icons), (std::vector<std::string>{"1", "2", "10"}));
}

TEST_F(MakingMgrTest, EmptyGroupIsAnEmptyArrayAndMissingItemIsNull) {
  auto skins = mgr->SpriteLoader(SpriteSelectorIDX::SKIN);
  ASSERT_TRUE(skins.has_value());
  EXPECT_TRUE(skins->empty());
  // Number 4 asks for the item named 05. A valid category with no such sprite gives the same null
  // as a bad index.
  EXPECT_EQ(mgr->SpriteLoader(MENUSELECTOR::SHIRT, 4), nullptr);
  EXPECT_EQ(mgr->GetLensPath(), "Sprites/MakingScene/FaceHolder/EyeLensColor");
}

TEST_F(MakingMgrTest, FirstInstanceSurvivesSceneReloadsAndCopiesRemoveThemselves) {
  // Each load of this scene adds another MakingMgr, which has to remove itself in favour of the
  // one from SetUp. The frame after the load gives that removal time to happen before the count.
  SceneManager::Register("IntroScene", [] { GameObject::Create("MakingMgr")->AddComponent<MakingMgr>(); });
  EXPECT_EQ(MakingMgr::GetInst(), mgr);
  for (int visit = 0; visit < 2; ++visit) {
    app.LoadScene("IntroScene");
    app.RunFrames(1);
    EXPECT_EQ(MakingMgr::GetInst(), mgr);
    EXPECT_EQ(FindObjectsOfType<MakingMgr>().size(), 1u);
  }
}

TEST_F(MakingMgrTest, GetInstWithoutInstanceLogsAndAnswersNull) {
  Destroy(mgr->gameObject());
  app.RunFrames(1);
  // Capturing starts after the destruction frame, so the error found below comes from the GetInst
  // call.
  LogCapture log;
  EXPECT_EQ(MakingMgr::GetInst(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Making Manager Instance is Null"));
}

}  // namespace
