/*
 * Checks TweenSystem, a component that plays one animation chosen by its fields. Make builds it
 * with auto-start on and counts completions, and the tests then step frames at 60 per second. The
 * isStart flag ties the cases together: it blocks a second start, and disabling the object clears
 * it, so that showing the object again can play from the beginning. Hiding stops a move where it
 * is, but a canvas group fade runs on to its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/TweenSystem.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class TweenSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Install(); }

  // A configured, auto-starting component on a fresh UI object.
  template <class Configure>
  TweenSystem* Make(Configure configure) {
    // Settings are made while the scope is open, so they are in place when auto-start reads them.
    BuildScope scope;
    auto* rt = RectTransform::Create("Animated");
    auto* ts = rt->gameObject()->AddComponent<TweenSystem>();
    ts->isAutoStart = true;
    // The listener captures this fixture and is attached before the start, so a completion at any
    // point is counted.
    ts->completeCallback.AddPersistentListener([this] { ++completions; });
    configure(*ts);
    return ts;
  }

  nolu::test::TempFolder tmp_{"nolu-shell"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  int completions = 0;
};

TEST_F(TweenSystemTest, NoneMovesNothingAndStaysStartedUntilDisabled) {
  TweenSystem* ts = Make([](TweenSystem& t) { t.animationType = TweenSystem::AnimationType::None; });
  app.RunFrames(30);
  EXPECT_TRUE(ts->isStart);
  EXPECT_EQ(Tweens::activeCount(), 0);
  ts->animationType = TweenSystem::AnimationType::Scale;
  ts->scaleFrom = {0, 0, 0};
  // Ignored, because isStart is still true from the None run: the scale stays at 1 instead of
  // jumping to scaleFrom.
  ts->StartAnim();
  EXPECT_EQ(ts->transform()->localScale(), (Vector3{1, 1, 1}));

  ts->gameObject()->SetActive(false);
  EXPECT_FALSE(ts->isStart);
  // With auto-start off, enabling the object does not start anything, so the scale of 0 below can
  // only come from the explicit StartAnim.
  ts->isAutoStart = false;
  ts->gameObject()->SetActive(true);
  ts->StartAnim();
  EXPECT_EQ(ts->transform()->localScale(), (Vector3{0, 0, 0}));
}

TEST_F(TweenSystemTest, EndlessYoyoRunsBackAndForthWithoutCompleting) {
  TweenSystem* ts = Make([](TweenSystem& t) {
    t.animationType = TweenSystem::AnimationType::LocalMove;
    t.LocalMove({0, 0, 0}, {100, 0, 0}, 0.5f, true, LoopType::Yoyo);
    t.ease = Ease::Linear;
  });
  float lo = 1e9f, hi = -1e9f;
  int turns = 0;
  float last = 0, direction = 0;
  for (int i = 0; i < 600; ++i) {
    app.RunFrames(1);
    float x = ts->transform()->localPosition().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    float d = x - last;
    // A negative product means that the step changed sign, which is one turn. Steps of zero are
    // left out of direction so that a pause at an end does not hide the turn.
    if (d * direction < 0) ++turns;
    if (d != 0) direction = d;
    last = x;
  }
  EXPECT_LT(lo, 5);
  EXPECT_GT(hi, 95);
  // 600 frames are 10 s, or 20 passes of 0.5 s with about 19 turns between them. The bound of 15
  // leaves room for frame timing.
  EXPECT_GE(turns, 15);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(Tweens::IsTweening(ts->transform()));
}

TEST_F(TweenSystemTest, FiniteLoopsCompleteOnceWithSettingsApplied) {
  TweenSystem* ts = Make([](TweenSystem& t) {
    t.animationType = TweenSystem::AnimationType::Move;
    // Relative mode reads moveTo as an offset, and Incremental adds it again on each loop: 10 + 5
    // + 5 = 20.
    t.moveFrom = {10, 0, 0};
    t.moveTo = {5, 0, 0};
    t.isRelative = true;
    t.delay = 0.5f;
    t.duration = 0.25f;
    t.loopCount = 2;
    t.loopType = LoopType::Incremental;
  });
  EXPECT_FLOAT_EQ(ts->transform()->position().x, 10);
  app.RunFrames(25);  // still in its delay
  EXPECT_FLOAT_EQ(ts->transform()->position().x, 10);
  // 65 frames in total are about 1.08 s, just past the 0.5 s delay and two loops of 0.25 s.
  app.RunFrames(40);
  EXPECT_NEAR(ts->transform()->position().x, 20, 1e-3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenSystemTest, HidingStopsWhereItIsAndShowingRestartsFromTheStart) {
  TweenSystem* ts = Make([](TweenSystem& t) {
    t.animationType = TweenSystem::AnimationType::LocalMove;
    // Sends the move to anchoredPosition, which is why the checks read that instead of
    // localPosition.
    t.isLocalAnchor = true;
    t.localMoveFrom = {0, -300, 0};
    t.localMoveTo = {0, 0, 0};
    t.duration = 1;
  });
  auto* rt = static_cast<RectTransform*>(ts->transform());
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -300);
  app.RunFrames(30);
  ts->gameObject()->SetActive(false);
  const float stopped = rt->anchoredPosition().y;
  EXPECT_GT(stopped, -300);
  EXPECT_LT(stopped, 0);
  app.RunFrames(60);
  // A second of frames while hidden changes nothing, and stopping early does not count as a
  // completion.
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, stopped);
  EXPECT_EQ(completions, 0);

  ts->gameObject()->SetActive(true);
  // Showing the object starts it again at once, from localMoveFrom and not from the place where it
  // stopped.
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -300);
  app.RunFrames(62);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenSystemTest, CanvasGroupFadeRunsOnWhenHidden) {
  TweenSystem* ts = Make([](TweenSystem& t) {
    t.animationType = TweenSystem::AnimationType::Fade;
    t.fadeCanvasGroup = t.gameObject()->AddComponent<CanvasGroup>();
    t.fadeFrom = 0;
    t.fadeTo = 1;
    t.duration = 0.5f;
  });
  CanvasGroup* group = ts->fadeCanvasGroup.get();
  EXPECT_FLOAT_EQ(group->alpha, 0);
  app.RunFrames(10);
  // About 0.17 s into a fade of 0.5 s. Unlike the move above, it still reaches 1 and completes
  // while its object is hidden.
  ts->gameObject()->SetActive(false);
  app.RunFrames(30);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
