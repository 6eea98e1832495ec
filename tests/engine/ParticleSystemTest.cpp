/*
 * Runs particle systems in a headless application and checks how many particles exist and whether
 * the system still plays as time passes. Each test starts from Sparkles, changes its settings
 * before the first frame, then advances time with RunFrames or RunSeconds. The times are chosen
 * around the half-second lifetime and the looping period, so moving one shifts what the later
 * counts mean.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Must come before app, which reads its path while being constructed.
  nolu::test::TempFolder tmp_{"nolu-particles"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};

  // With a rate of 0 and one burst of 12 at time 0, the count is exactly 12 or 0 until a test
  // changes the settings.
  static ParticleSystem* Sparkles(Transform* parent = nullptr, const char* name = "Sparkles") {
    BuildScope scope;
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back({0, 12});
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstEmitsAtThePlayAndParticlesDieOfAge) {
  ParticleSystem* ps = Sparkles();
  ps->main.gravity = {0, -100, 0};
  app.RunFrames(1);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 12);
  Vector3 v0 = ps->particles()[0].velocity;
  app.RunSeconds(0.25f);
  EXPECT_LT(ps->particles()[0].velocity.y, v0.y) << "gravity pulls";
  // About 0.55 seconds have passed by now, more than the lifetime of 0.5.
  app.RunSeconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 0);
  // This reaches about 1.05 seconds: the burst of the second loop is out and only 0.05 seconds
  // old.
  app.RunSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 12) << "a looping system bursts again every second";
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeUntilStopped) {
  ParticleSystem* ps = Sparkles();
  ps->emission.bursts.clear();
  ps->emission.rateOverTime = 60;
  ps->main.startLifetime = 10;
  app.RunSeconds(0.5f);
  // 60 a second for half a second gives 30, and the lifetime of 10 keeps them all alive. The
  // tolerance of 1 covers rounding to whole frames.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  int n = ps->particleCount();
  app.RunSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), n) << "stopping ends emission; particles live on";
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->emission.enabled = false;
  ps->Play();
  app.RunSeconds(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopActionDestroysTheObjectAfterTheLastParticleDied) {
  ParticleSystem* ps = Sparkles();
  Ref<GameObject> go = ps->gameObject();
  app.RunFrames(1);
  ps->main.stopAction = ParticleSystemStopAction::Destroy;
  ps->Stop(false);
  // Half the lifetime: emission has stopped, but the destroy action has to wait for the particles.
  app.RunSeconds(0.25f);
  EXPECT_TRUE(go) << "particles still out";
  EXPECT_GT(ps->particleCount(), 0);
  app.RunSeconds(0.5f);
  EXPECT_FALSE(go);

  // A non-looping system stops by itself after its duration once its particles are gone.
  ParticleSystem* once = Sparkles(nullptr, "Once");
  once->main.loop = false;
  once->main.duration = 0.2f;
  once->main.stopAction = ParticleSystemStopAction::Destroy;
  Ref<GameObject> onceGo = once->gameObject();
  // The duration of 0.2 is over, yet the burst lives until 0.5, so the system still counts as
  // playing at 0.4. By 0.9 it has stopped and been destroyed.
  app.RunSeconds(0.4f);
  EXPECT_TRUE(once->isPlaying());
  app.RunSeconds(0.5f);
  EXPECT_FALSE(onceGo);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenWhenAsked) {
  ParticleSystem* parent = Sparkles();
  ParticleSystem* child = Sparkles(parent->transform(), "Child");
  // Neither system may start by itself, or the calls below would prove nothing.
  parent->main.playOnAwake = child->main.playOnAwake = false;
  parent->Stop();
  child->Stop();
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, ReactivationRestartsAPlayOnAwakeSystem) {
  ParticleSystem* ps = Sparkles();
  app.RunFrames(1);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  app.RunFrames(1);
  EXPECT_EQ(ps->particleCount(), 12);
}

}  // namespace
