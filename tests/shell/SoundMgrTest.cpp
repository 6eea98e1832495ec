/*
 * Checks the sound manager through the front-end fixture: a music source that outlives scene
 * changes, and a switch that mutes the music, silences clicks and swaps a picture. Which popup's
 * picture changes depends on the open scene: the small one in MainScene, the full one in
 * ClothScene.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"

namespace frontendtest {
namespace {

class SoundMgrTest : public FrontEndTest {};

TEST_F(SoundMgrTest, MusicObjectIsCreatedOnceAndSurvivesLoads) {
  Open("IntroScene");
  Seconds(0.05f);
  SoundMgr* sound = SoundMgr::GetInst();
  ASSERT_NE(sound, nullptr);
  Ref<AudioSource> bgm = sound->_BgmSource;
  ASSERT_TRUE(bgm);
  Open("MainScene");
  Seconds(0.05f);
  EXPECT_TRUE(bgm);
  EXPECT_EQ(SoundMgr::GetInst(), sound);
  EXPECT_EQ(SoundMgr::GetInst()->_BgmSource.get(), bgm.get());
}

TEST_F(SoundMgrTest, SwitchTwiceReturnsToOnWithThePictureOfTheScenesPopup) {
  struct Case {
    const char* scene;
    bool fullPopup;
  };
  for (Case k : {Case{"MainScene", false}, Case{"ClothScene", true}}) {
    SCOPED_TRACE(k.scene);
    if (!Canvas()) Open("IntroScene");
    Seconds(0.05f);
    SoundMgr* sound = SoundMgr::GetInst();
    Open(k.scene);
    Seconds(0.05f);
    Image* changed = k.fullPopup ? sound->_settingPannel.get() : sound->smallSettingPannel.get();
    Image* other = k.fullPopup ? sound->smallSettingPannel.get() : sound->_settingPannel.get();
    // Remembered so the test can show that switching leaves the other scene's popup alone.
    auto otherBefore = other->sprite;

    AudioSystem::ClearPlayed();
    sound->OnClickSoundBtn();
    sound->OnClickSoundBtn();  // overlapping plays both count
    EXPECT_EQ(Clicks(), 2);

    sound->OnOffSound();
    EXPECT_FALSE(sound->_Switch);
    EXPECT_TRUE(sound->_BgmSource->mute);
    EXPECT_EQ(changed->sprite, k.fullPopup ? sound->_offimg : sound->_smallOff);
    EXPECT_EQ(other->sprite, otherBefore);
    // Cleared so that the zero below covers only the click tried while the sound is off, and the
    // final count of 1 only the click after it is back on.
    AudioSystem::ClearPlayed();
    sound->OnClickSoundBtn();
    EXPECT_EQ(Clicks(), 0);

    sound->OnOffSound();
    EXPECT_TRUE(sound->_Switch);
    EXPECT_FALSE(sound->_BgmSource->mute);
    EXPECT_EQ(changed->sprite, k.fullPopup ? sound->_OnImg : sound->_smallOn);
    sound->OnClickSoundBtn();
    EXPECT_EQ(Clicks(), 1);
    Canvas()->ResetIntro();
  }
}

}  // namespace
}  // namespace frontendtest
