#pragma once
// The game's own scenes on the generated assets: the title scene's Start runs the advertising
// start-up and opens the studio, then the dressing room loads as after the studio's last stage.
// A "next run" is a fresh Application on the same data folder.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/Services.h"
#include "shell/IntroCanvas.h"
#include "shell/MakingMgr.h"
#include "shell/WorldMgr.h"
#include "studio/ColorButton.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"
#include "TestSupport.h"

namespace wardrobetest {

using M = MENUSELECTOR;
inline constexpr int kHair = -1;  // stands for the hair in slot sets

class DressingRoom : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"wardrobe"};
  void SetUp() override {
    dir = tmp_.str();
    Boot();
  }
  void TearDown() override { app.reset(); }

  // A new run of the program on the same data folder, up to the dressing room.
  void Boot(const std::string& profile = "", const std::function<void()>& beforeDressingRoom = {}) {
    app.reset();
    app = std::make_unique<engine::Application>(engine::ApplicationOptions{
        .headless = true, .dataDir = dir, .assetRoot = NOLU_ASSET_ROOT});
    // As the game's executable does: the services' profile and their per-frame tick.
    ASSERT_TRUE(sdk::Services::Configure(profile.empty() ? "default" : profile));
    sdk::Services::InstallFrameHook();
    content::RegisterScenes();
    app->LoadScene("IntroScene");
    app->RunFrames(2);
    IntroCanvas* intro = engine::FindObjectOfType<IntroCanvas>(true);
    ASSERT_NE(intro, nullptr);
    intro->OnClickStart();
    for (int i = 0; i < 600 && engine::SceneManager::activeSceneName() != "MainScene"; ++i) app->RunFrames(1);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "MainScene");
    app->RunSeconds(0.2f);
    if (beforeDressingRoom) beforeDressingRoom();
    app->LoadScene("ClothScene");
    app->RunSeconds(1.0f);  // icons in two batches, then the loading panel goes
    wardrobe = engine::FindObjectOfType<ClothIconCreator>(true);
    menu = engine::FindObjectOfType<MenuCreateor>(true);
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_NE(menu, nullptr);
  }

  // Opens a category through its menu button, as a tap on it does.
  void Open(M cate) {
    menu->OnClickBottomButton(static_cast<int>(cate));
    app->RunSeconds(0.7f);  // long enough for the panel's turn to a new category
  }
  ColorButton* Card(M cate, int i) {
    auto* list = wardrobe->ButtonsOf(cate);
    if (!list || i >= static_cast<int>(list->size())) return nullptr;
    return (*list)[i].get();
  }
  // Taps item i of a category (opening it first); false when there is no such button.
  bool Tap(M cate, int i) {
    if (!Card(cate, i) || !Card(cate, i)->gameObject()->activeInHierarchy()) Open(cate);
    ColorButton* card = Card(cate, i);
    if (!card) return false;
    auto* button = card->GetComponent<engine::Button>();
    if (!button) return false;
    button->Press();
    app->RunFrames(2);
    return true;
  }

  engine::Image* Slot(int i) { return wardrobe->_Targets[i].get(); }
  bool Shown(int slot) { return slot == kHair ? wardrobe->_HairTarget->enabled() : Slot(slot)->enabled(); }
  // Dresses the doll in her outfit with every slot but the background, and the hair, shown or hidden.
  void SetAll(bool on) {
    Outfit o = wardrobe->Worn();
    for (int s = 0; s < ClothIconCreator::kSlotCount - 1; ++s) o[Outfit::CategoryOfSlot(s)].shown = on;
    o.hairShown = on;
    wardrobe->Dress(o);
  }
  std::set<int> ShownSet() {
    std::set<int> out;
    for (int s = kHair; s < ClothIconCreator::kSlotCount - 1; ++s)
      if (Shown(s)) out.insert(s);
    return out;
  }
  bool HasBadge(M cate, int i) {
    ColorButton* card = Card(cate, i);
    if (!card) return false;
    for (engine::Image* img : card->gameObject()->GetComponentsInChildren<engine::Image>(false))
      if (img->gameObject()->name.find("Rock") != std::string::npos) return true;
    return false;
  }
  IntroCanvas* Intro() { return engine::FindObjectOfType<IntroCanvas>(true); }
  bool DialogOpen() { return Intro()->m_ADVPannel->activeSelf(); }
  engine::Button* DialogButton(const char* name) {
    for (auto* b : Intro()->m_ADVPannel->GetComponentsInChildren<engine::Button>(true))
      if (b->gameObject()->name.find(name) != std::string::npos) return b;
    return nullptr;
  }

  std::string dir;
  std::unique_ptr<engine::Application> app;
  ClothIconCreator* wardrobe = nullptr;
  MenuCreateor* menu = nullptr;
};

}  // namespace wardrobetest
