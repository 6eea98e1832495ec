/*
 * Checks audio sources on a headless application, where sounds run on a null device but their
 * timing and bookkeeping still work. Tests play synthetic clips of known length, advance the
 * clock, and read the list of started sounds, the number of voices and whether the source is still
 * playing. Expected values follow from clip lengths and elapsed time, so changing either means
 * recalculating them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Makes a mono clip of constant level at 8000 samples a second: 0.2 s becomes 1600 samples.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->frequency = 8000;
  c->channels = 1;
  c->samples.assign(std::size_t(seconds * 8000), 0.25f);
  return c;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-audio"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  // Runs after the application above is constructed. Play on awake is switched off inside the
  // build scope, so a test decides when sound starts.
  AudioSource* source = [] {
    BuildScope scope;
    auto* s = GameObject::Create("Sound")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    return s;
  }();
};

TEST_F(AudioSourceTest, OneShotsAreLoggedRecordedAndOverlap) {
  LogCapture logs;
  auto click = Clip("click", 0.2f);
  source->PlayOneShot(click);
  app.RunSeconds(0.1f);
  source->PlayOneShot(click, 0.5f);
  EXPECT_TRUE(logs.Contains(LogLevel::Info, "Audio: play click"));
  ASSERT_EQ(AudioSystem::played().size(), 2u);
  EXPECT_TRUE(AudioSystem::played()[0].oneShot);
  EXPECT_EQ(AudioSystem::played()[1].source, "Sound");
  EXPECT_FLOAT_EQ(AudioSystem::played()[1].volume, 0.5f);
  EXPECT_EQ(AudioSystem::voiceCount(), 2);
  EXPECT_TRUE(source->isPlaying());
  // At 0.25 s the first click, which ended at 0.2 s, is gone and the second lasts until 0.3 s. The
  // next step, to 0.35 s, ends that too.
  app.RunSeconds(0.15f);
  EXPECT_EQ(AudioSystem::voiceCount(), 1);
  app.RunSeconds(0.1f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(AudioSystem::hasOutputDevice()) << "headless runs use the null device";
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndMutedOnePlaysSilently) {
  auto click = Clip("click", 0.2f);
  source->SetEnabled(false);
  source->PlayOneShot(click);
  source->Play();
  EXPECT_TRUE(AudioSystem::played().empty());
  source->SetEnabled(true);
  source->mute = true;
  source->PlayOneShot(click);
  // Muting doesn't stop the sound from being started and recorded, unlike disabling the source.
  ASSERT_EQ(AudioSystem::played().size(), 1u);
  EXPECT_TRUE(AudioSystem::played()[0].muted);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedOrDisabled) {
  source->clip = Clip("bgm", 0.3f);
  source->loop = true;
  source->Play();
  app.RunSeconds(1.0f);
  EXPECT_TRUE(source->isPlaying());
  // One second holds three passes of 0.3 s, leaving the position 0.1 s into the fourth.
  EXPECT_NEAR(source->time(), 0.1f, 0.02f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Started again so that the silence checked next comes from the deactivation and not from the
  // Stop above.
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Play on awake starts the clip when the object comes alive again.
  source->playOnAwake = true;
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  LogCapture logs;
  source->clip = nullptr;
  source->Play();
  // The warning names the object that carries the source, not a clip.
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Audio: Sound has no clip to play"));
}

}  // namespace
