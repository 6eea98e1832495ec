/*
 * Checks the easing curves as plain functions, then runs tweens on live objects inside a headless
 * application. A test starts a tween, steps the application by a number of frames or seconds and
 * compares the target's value with the one worked out for that moment. The callbacks set local
 * flags or counters, so completion is tested apart from the value. Because the steps are simulated
 * frames, the expected values follow from the elapsed time and the curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // The order of these members matters: app takes its data folder from tmp_, and t is created only
  // once the application exists. Destruction runs the other way, so the folder outlives the
  // application.
  nolu::test::TempFolder tmp_{"nolu-tween"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  Transform* t = GameObject::Create("Target")->transform();
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enumerators as integers, so a curve is covered only if its value lies between Unset
  // and InOutBounce.
  for (int e = int(Ease::Unset); e <= int(Ease::InOutBounce); ++e) {
    EXPECT_EQ(EaseValue(Ease(e), 0), 0.0f) << e;
    EXPECT_EQ(EaseValue(Ease(e), 1), 1.0f) << e;
    // A point just before the end catches a curve that reaches 1 only through a special case at
    // exactly 1.
    EXPECT_NEAR(EaseValue(Ease(e), 0.999f), 1.0f, 0.05f) << e;
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::Unset, 0.5f), EaseValue(Ease::OutQuad, 0.5f));
  // OutQuad is 1 - (1 - t)^2, which gives 1 - 0.25 = 0.75 at the middle; OutQuart below uses the
  // fourth power, 1 - 0.0625 = 0.9375.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuart, 0.5f), 0.9375f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f) << "out-back overshoots";
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, OutBackScaleOvershootsAndEndsExactlyAtOne) {
  t->SetLocalScale({0, 0, 1});
  bool done = false;
  Tweens::Scale(t, 1.0f, 0.4f).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
  float peak = 0;
  // Stops one frame short of the end, so the peak comes from the running curve and completion can
  // be seen to fall on exactly the 24th frame.
  for (int i = 0; i < 23; ++i) {
    app.RunFrames(1);
    peak = std::max(peak, t->localScale().x);
  }
  EXPECT_FALSE(done);
  EXPECT_GT(peak, 1.05f);
  app.RunFrames(1);  // 24 frames = 0.4 s
  EXPECT_TRUE(done);
  EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStarts) {
  t->SetLocalPosition({0, 0, 0});
  Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  app.RunSeconds(0.25f);
  EXPECT_EQ(t->localPosition().x, 0.0f) << "nothing moves during the delay";
  t->SetLocalPosition({50, 7, 0});  // changed before the start: the tween begins from here
  app.RunSeconds(0.75f);
  // One second has passed, half of it delay, so the tween is halfway from 50 to 100. Had it taken
  // its start value when it was created, x would be 50 here.
  EXPECT_NEAR(t->localPosition().x, 75, 0.5f);
  EXPECT_EQ(t->localPosition().y, 7.0f) << "a one-axis tween leaves the others alone";
  app.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(t->localPosition().x, 100);
}

TEST_F(TweenTest, RelativeAndIncrementalLoops) {
  t->SetLocalPosition({10, 0, 0});
  int completions = 0;
  // Each incremental loop starts where the last one ended: 10 + 3 * 5 = 25. The callback fires
  // once for the whole tween, not once per loop.
  Tweens::LocalMoveX(t, 5, 0.5f).SetRelative().SetLoops(3, LoopType::Incremental).OnComplete([&] { ++completions; });
  app.RunSeconds(2.0f);
  EXPECT_FLOAT_EQ(t->localPosition().x, 25);
  EXPECT_EQ(completions, 1);

  t->SetLocalPosition({0, 0, 0});
  Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
  app.RunSeconds(0.75f);
  EXPECT_NEAR(t->localPosition().x, 5, 0.2f) << "the second run starts again from the start value";
  app.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(t->localPosition().x, 10);
}

TEST_F(TweenTest, EndlessYoyoRunsBackAndForthAndNeverCompletes) {
  auto* rt = RectTransform::Create("Panel");
  rt->SetAnchoredPosition({0, 0});
  bool completed = false;
  Tween tw = Tweens::AnchorPos(rt, {100, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    completed = true;
  });
  app.RunSeconds(0.5f);
  EXPECT_NEAR(rt->anchoredPosition().x, 100, 0.01f);
  app.RunSeconds(0.25f);
  EXPECT_NEAR(rt->anchoredPosition().x, 50, 0.5f);
  app.RunSeconds(0.25f);
  EXPECT_NEAR(rt->anchoredPosition().x, 0, 0.01f);
  app.RunSeconds(10.0f);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(tw.isPlaying());
  // A finite yoyo with an even count ends where it began.
  rt->SetAnchoredPosition({0, 0});
  // The endless tween must go first, or it would keep writing the same anchored position as the
  // finite one.
  Tweens::Kill(rt);
  Tweens::AnchorPosY(rt, 40, 0.2f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { completed = true; });
  app.RunSeconds(0.5f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIs) {
  auto* img = RectTransform::Create("Img")->gameObject()->AddComponent<Image>();
  auto* group = img->gameObject()->AddComponent<CanvasGroup>();
  bool completed = false;
  Tweens::Fade(img, 0, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Tweens::Fade(group, 0, 1.0f).SetEase(Ease::Linear);
  Tweens::Scale(img->transform(), 3.0f, 1.0f);
  app.RunSeconds(0.5f);
  // The count is 1 because a tween belongs to the exact object it was started on: the other two
  // are held by the group and the transform, although all three share one game object.
  EXPECT_EQ(Tweens::Kill(img), 1) << "only the image's own tweens";
  float alpha = img->color.a;
  EXPECT_NEAR(alpha, 0.5f, 0.02f);
  app.RunSeconds(1.0f);
  EXPECT_EQ(img->color.a, alpha);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(group->alpha, 0) << "the group's fade ran on";
  EXPECT_FLOAT_EQ(img->color.r, 1) << "a fade keeps the colour";
  // Completing on kill jumps to the end.
  Tweens::Fade(img, 0.25f, 1.0f).OnComplete([&] { completed = true; });
  app.RunFrames(1);
  Tweens::Kill(img, true);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(img->color.a, 0.25f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesQuietly) {
  bool completed = false;
  Tween tw = Tweens::Move(t, {100, 100, 0}, 1.0f).OnComplete([&] { completed = true; });
  app.RunSeconds(0.2f);
  Destroy(t->gameObject());
  app.RunSeconds(2.0f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, StepsOnScaledTimeUnlessAskedOtherwise) {
  Transform* u = GameObject::Create("Unscaled")->transform();
  Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time, so it reaches 50 in half a second while the
  // time scale of 0 holds the other at its start.
  Tweens::LocalMoveX(u, 100, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  app.RunSeconds(0.5f);
  EXPECT_EQ(t->localPosition().x, 0.0f);
  EXPECT_NEAR(u->localPosition().x, 50, 0.5f);
}

}  // namespace
