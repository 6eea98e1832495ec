/*
 * Presses the previous and next stage buttons and checks that the same two calls page the tool
 * board in the studio but leave the scene in the dressing room. The fixture adds a click sound and
 * a button panel kept across scene loads to the shared spa studio, so the tests can count the
 * sounds played as well as read the board's index. Page changes show in the index at once, while
 * slides and the scene change need frames to run.
 */
#include <gtest/gtest.h>

#include "SpaFixture.h"
#include "wardrobe/DressingRoomStages.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "shell/SoundMgr.h"
#include "studio/MakingStairBtn.h"

namespace spatest {
namespace {

// The stage buttons live on a panel that outlives the scenes, with previous and next images.
class StairButtons : public SpaStudio {
 protected:
  // The sound manager and the buttons are made before the base SetUp builds the studio. The played
  // list is cleared last, so anything heard during setup does not enter a test's count.
  void SetUp() override {
    auto* soundGo = GameObject::Create("SoundMgr");
    soundGo->AddComponent<AudioSource>()->playOnAwake = false;
    auto* sound = soundGo->AddComponent<SoundMgr>();
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(100, 0.1f);
    sound->_btnSound = clip;

    auto* panel = RectTransform::Create("MakingStairPannel");
    DontDestroyOnLoad(panel->gameObject());
    stairs = panel->gameObject()->AddComponent<MakingStairBtn>();
    for (const char* name : {"PrevButton", "NextButton"})
      stairs->_myBtn.emplace_back(RectTransform::Create(name, panel)->gameObject()->AddComponent<Image>());
    SpaStudio::SetUp();
    AudioSystem::ClearPlayed();
  }

  GameObject* PrevImage() const { return stairs->_myBtn[0]->gameObject(); }
  MakingStairBtn* stairs = nullptr;
};

TEST_F(StairButtons, NextAndPreviousPageTheToolBoard) {
  EXPECT_FALSE(PrevImage()->activeSelf());  // hidden on the first stage
  stairs->Next_Btn();
  stairs->Next_Btn();
  EXPECT_EQ(board->GetNowIdx(), 2);
  EXPECT_TRUE(PrevImage()->activeSelf());
  stairs->Prev_Btn();
  stairs->Prev_Btn();
  EXPECT_EQ(board->GetNowIdx(), 0);
  EXPECT_FALSE(PrevImage()->activeSelf());
  EXPECT_EQ(AudioSystem::played().size(), 4u);
}

// With _checkPrevScene set, the presses still move the board but play nothing. They are all made
// within one frame, and the board must still end on index 5.
TEST_F(StairButtons, TheReplayAfterTheDressingRoomIsSilent) {
  world->_checkPrevScene = true;
  for (int i = 0; i < world->_maxToolIdx; ++i) stairs->Next_Btn();
  world->_checkPrevScene = false;
  EXPECT_EQ(board->GetNowIdx(), 5);
  EXPECT_TRUE(AudioSystem::played().empty());
  Frames(40);
  EXPECT_NEAR(boards[5]->localPosition().x, 0, 1e-3);
  EXPECT_TRUE(newHair->gameObject()->activeSelf());
}

// The two waits bracket the delay: after 50 frames the dressing room is still active, after 70 the
// studio is.
TEST_F(StairButtons, PreviousInTheDressingRoomReturnsToTheStudioASecondLater) {
  engine::SceneManager::Register("ClothScene", [] {});
  engine::SceneManager::Register("MainScene", [] {});
  engine::SceneManager::LoadScene("ClothScene");
  Frames(2);
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "ClothScene");
  stairs->_dressingRoom = std::make_shared<DressingRoomStages>();  // as the dressing room's scene binds it
  stairs->Prev_Btn();
  EXPECT_TRUE(world->_checkPrevScene);
  Frames(50);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ClothScene");
  Frames(20);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainScene");
  EXPECT_TRUE(stairs->_myBtn[1]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace spatest
