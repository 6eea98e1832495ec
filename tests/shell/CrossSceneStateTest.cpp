/*
 * Checks what WorldMgr carries from scene to scene: the clothes owned, which are written to the
 * preferences, and the make-up layers handed to the doll in the dressing room. The ownership test
 * runs two applications one after the other over the same folder; the others mostly open real
 * scenes through the front-end fixture. Layers and skin number are set on WorldMgr before
 * ClothScene opens, and the doll is looked up again after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "FrontEndFixture.h"

namespace frontendtest {
namespace {

TEST(WardrobeOwnershipTest, KeysSurviveAReopenOfThePreferences) {
  const nolu::test::TempFolder tmp{"ownership"};
  const std::string dir = tmp.str();
  ApplicationOptions options{.headless = true, .dataDir = dir};
  {
    // Ends with this block, so the second application can learn of the owned pet only from what
    // was saved in the folder.
    Application app{options};
    WorldMgr* world = nullptr;
    {
      BuildScope scope;
      world = GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
    }
    // A key holds the menu's number and then the item's: HAT is 3 and PET is 10, so pet 0 is
    // stored as have_cloth_10_0. Renumbering the menus would tie saved keys to other clothes.
    EXPECT_EQ(WorldMgr::HaveClothKey(MENUSELECTOR::HAT, 3), "have_cloth_3_3");
    EXPECT_FALSE(world->GetHaveCloth(MENUSELECTOR::PET, 0));
    world->SetHaveCloth(MENUSELECTOR::PET, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("have_cloth_10_0"), 1);
    EXPECT_TRUE(world->GetHaveCloth(MENUSELECTOR::PET, 0));
    EXPECT_FALSE(world->GetHaveCloth(MENUSELECTOR::PET, 1));
  }
  Application app{options};
  WorldMgr* world = nullptr;
  {
    BuildScope scope;
    world = GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
  }
  EXPECT_TRUE(world->GetHaveCloth(MENUSELECTOR::PET, 0));
  EXPECT_FALSE(world->GetHaveCloth(MENUSELECTOR::HAT, 0));
}

class HandOverTest : public FrontEndTest {};

TEST_F(HandOverTest, DressingRoomDollGetsTheHandedOverLayersOnlyOnceThereAreSome) {
  Open("IntroScene");
  WorldMgr* world = WorldMgr::GetInst();
  Open("ClothScene");
  Seconds(0.05f);
  GirlHolder* girl = FindObjectOfType<GirlHolder>(true);
  // Nothing handed over yet: the doll stays as it is, but the full-skin group is loaded.
  EXPECT_TRUE(world->fullSkinLoad.has_value());
  EXPECT_EQ(girl->_Skin->sprite, nullptr);
  EXPECT_EQ(girl->_Mask_Cheek->texture, nullptr);

  // Each call makes a new texture, so a layer put on the wrong part of the doll fails the
  // comparisons below.
  auto tex = [] { return std::make_shared<Texture2D>(4, 4); };
  auto cheek = tex(), brow = tex(), shadow = tex(), lips = tex();
  auto hair = Dot("hair"), eye = Dot("eye");
  world->LoadnoluSkin_OnClothes(cheek, brow, shadow, lips, hair, eye);
  world->SelectedNoluSkin = 1;
  Open("ClothScene");
  girl = FindObjectOfType<GirlHolder>(true);
  Seconds(0.05f);
  EXPECT_EQ(girl->_Mask_Cheek->texture, cheek);
  EXPECT_EQ(girl->_Mask_EyeBrow->texture, brow);
  EXPECT_EQ(girl->_Mask_Shadow->texture, shadow);
  EXPECT_EQ(girl->_Mask_Lipstick->texture, lips);
  EXPECT_EQ(girl->_Hair->sprite, hair);
  EXPECT_EQ(girl->_Eye->sprite, eye);
  ASSERT_GT(world->fullSkinLoad->size(), 1u);
  // The skin number is a zero-based index: 1 picks the second sprite of the group, hence the size
  // check first.
  EXPECT_EQ(girl->_Skin->sprite, (*world->fullSkinLoad)[1]);
}

TEST_F(HandOverTest, TamperedSkinNumberKeepsTheDollsSkin) {
  Open("IntroScene");
  WorldMgr* world = WorldMgr::GetInst();
  world->SettingNoluData_InGame_Mask_Cheek(std::make_shared<Texture2D>(4, 4));
  Open("ClothScene");
  Seconds(0.05f);
  GirlHolder* girl = FindObjectOfType<GirlHolder>(true);
  auto kept = Dot("kept");
  // One number below the range and two above it. As 4 must be refused as well, the highest skin
  // number is at most 3.
  for (int bad : {-1, 4, 1000}) {
    // Put back in each round, so every number is tried against the same known sprite.
    girl->_Skin->sprite = kept;
    world->SelectedNoluSkin = bad;
    LogCapture log;
    world->SetClothSceneNolu();
    EXPECT_EQ(girl->_Skin->sprite, kept) << bad;
    EXPECT_TRUE(Log::Contains("MainScene Skin Load")) << bad;
  }
}

TEST_F(HandOverTest, LookUpsWithoutAnInstanceLogAndAnswerNull) {
  LogCapture log;
  // No scene has been opened yet, so none of the three has registered an instance.
  EXPECT_EQ(WorldMgr::GetInst(), nullptr);
  EXPECT_EQ(SoundMgr::GetInst(), nullptr);
  EXPECT_EQ(MainSceneMgr::GetInst(), nullptr);
  // The texts are matched as they are logged, spelling included, so a change to a message must be
  // made here too.
  EXPECT_TRUE(Log::Contains("WorldMgr Instatnce is NULL"));
  EXPECT_TRUE(Log::Contains("_Sound Manager is Already Set"));
  EXPECT_TRUE(Log::Contains("Main Scene Mgr Instance is NULL"));
  // A second cross-scene state logs and stays unregistered; the first answers.
  Open("IntroScene");
  WorldMgr* first = WorldMgr::GetInst();
  WorldMgr* second = nullptr;
  {
    BuildScope scope;
    second = GameObject::Create("WorldMgr2")->AddComponent<WorldMgr>();
  }
  EXPECT_TRUE(Log::Contains("Already instatnce Not NULL"));
  EXPECT_EQ(WorldMgr::GetInst(), first);
  EXPECT_NE(second, first);
}

}  // namespace
}  // namespace frontendtest
