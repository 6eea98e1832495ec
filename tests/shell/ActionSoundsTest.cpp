/*
 * Checks which clips the action sounds start and how long a loop lasts, using the audio system's
 * record of plays and the loop's own AudioSource. SetUp opens the title scene, adds ActionSounds
 * to its sound manager and empties the record. A loop lives on repeated KeepLoop calls: while they
 * come it runs on, and when they stop it ends by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontEndFixture.h"
#include "engine/assets/Resources.h"
#include "shell/ActionSounds.h"

namespace frontendtest {
namespace {

class ActionSoundsTest : public FrontEndTest {
 protected:
  // Counts starts, not playing time: a loop kept up for 20 frames counts once.
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const AudioPlayRecord& r : AudioSystem::played()) n += r.clip == clip ? 1 : 0;
    return n;
  }
  static AudioSource* LoopSource() {
    GameObject* go = GameObject::Find("SoundMgr/ToolLoop");
    return go ? go->GetComponent<AudioSource>() : nullptr;
  }
  void SetUp() override {
    FrontEndTest::SetUp();
    Open("IntroScene");
    Seconds(0.05f);
    // The title's sound manager carries the action sounds, as the game's own title does.
    if (SoundMgr* sound = SoundMgr::GetInst()) sound->gameObject()->AddComponent<ActionSounds>();
    // Comes last, so sounds played while the scene opened are not counted.
    AudioSystem::ClearPlayed();
  }
};

TEST_F(ActionSoundsTest, AHeldToolLoopsWhileItMovesAndStopsWhenItRestsOrIsLetGo) {
  AudioSource* loop = LoopSource();
  ASSERT_NE(loop, nullptr);
  for (int frame = 0; frame < 20; ++frame) {
    ActionSounds::KeepLoop(ActionSound::SoapFoam);
    app.RunFrames(1);
  }
  EXPECT_EQ(Plays("soap_loop"), 1) << "a moving tool keeps one loop running";
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_TRUE(loop->loop);

  Seconds(ActionSounds::kStillSeconds + 0.05f);
  EXPECT_FALSE(loop->isPlaying()) << "a resting tool falls silent";
  ActionSounds::KeepLoop(ActionSound::SoapFoam);
  app.RunFrames(1);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(Plays("soap_loop"), 2);

  // Another tool's loop replaces the first; letting go stops it at once.
  ActionSounds::KeepLoop(ActionSound::Towel);
  // No frame runs between the call and this check, so KeepLoop itself must start the new clip.
  EXPECT_EQ(Plays("towel_loop"), 1);
  ActionSounds::StopLoop();
  EXPECT_FALSE(loop->isPlaying());
}

TEST_F(ActionSoundsTest, SoundsFollowTheSwitchAndTheSilentStageReplay) {
  SoundMgr* sound = SoundMgr::GetInst();
  ASSERT_NE(sound, nullptr);
  ActionSounds::KeepLoop(ActionSound::ShowerWater);
  app.RunFrames(1);
  ASSERT_TRUE(LoopSource()->isPlaying());

  sound->OnOffSound();
  app.RunFrames(1);
  EXPECT_FALSE(LoopSource()->isPlaying()) << "switching off ends a running loop";
  ActionSounds::Play(ActionSound::Sparkle);
  ActionSounds::KeepLoop(ActionSound::ShowerWater);
  EXPECT_EQ(Plays("sparkle"), 0);
  // Still the one start from before the switch: the KeepLoop call made while sound was off added
  // none.
  EXPECT_EQ(Plays("shower_loop"), 1);

  sound->OnOffSound();
  ActionSounds::Play(ActionSound::Sparkle);
  EXPECT_EQ(Plays("sparkle"), 1);

  WorldMgr* world = WorldMgr::GetInst();
  ASSERT_NE(world, nullptr);
  world->SetPrevSceneChecker(true);
  ActionSounds::Play(ActionSound::BoardSlide);
  world->SetPrevSceneChecker(false);
  ActionSounds::Play(ActionSound::BoardSlide);
  // Two calls but one play, as the call made while the flag was set is dropped and not put off
  // until later.
  EXPECT_EQ(Plays("board_slide"), 1) << "the replay after the dressing room is silent";
}

TEST_F(ActionSoundsTest, EverySoundHasItsClip) {
  // Walks the values from 0 to Fanfare, so they must follow on without gaps and Fanfare must stay
  // the last one for every clip to be checked.
  for (int s = 0; s <= static_cast<int>(ActionSound::Fanfare); ++s) {
    const char* path = ActionSounds::ClipPath(static_cast<ActionSound>(s));
    SCOPED_TRACE(path);
    EXPECT_NE(Resources::Load<AudioClip>(path), nullptr);
  }
}

}  // namespace
}  // namespace frontendtest
