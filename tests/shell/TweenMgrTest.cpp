/*
 * Checks the TweenMgr helpers that scale, move and fade objects, and the shared isTweening flag
 * they raise while running. A helper writes its start values at once, so tests look at the target
 * before any frame has run, then step frames at 60 per second to points before, during and after
 * the animation. DoFade and DoTextFade are coroutines and need a component to run them, while the
 * other helpers are called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/TweenMgr.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Exists so that a test has a component on which to start coroutines.
struct Host : Component {};

class TweenMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tweens::Install();
    // The flag is static, so a test that ends in mid-animation could otherwise leave it raised for
    // the next one.
    TweenMgr::isTweening = false;
  }
  void Frames(int n) { app.RunFrames(n); }
  nolu::test::TempFolder tmp_{"nolu-shell"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
};

TEST_F(TweenMgrTest, PopupOpenStartsFlatOvershootsAndSettles) {
  Transform* t = GameObject::Create("Pop")->transform();
  TweenMgr::DoPopupOpen(0, 1, 0.4f, t);
  EXPECT_EQ(t->localScale(), (Vector3{0, 0, 1}));
  EXPECT_TRUE(TweenMgr::isTweening);
  float peak = 0;
  // 26 frames are about 0.43 s, just past the 0.4 s animation. The peak is tracked over all of
  // them because the overshoot is gone by the end.
  for (int i = 0; i < 26; ++i) {
    Frames(1);
    peak = std::max(peak, t->localScale().x);
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
  EXPECT_FALSE(TweenMgr::isTweening);
}

TEST_F(TweenMgrTest, PopupCloseShrinksToZeroAndLeavesTheObjectActive) {
  GameObject* go = GameObject::Create("Icon");
  TweenMgr::DoPopupOpen(1, 0, 0.3f, go->transform());
  Frames(20);
  // All three axes reach 0 here, whereas an opening popup starts with z at 1.
  EXPECT_EQ(go->transform()->localScale(), (Vector3{0, 0, 0}));
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(TweenMgrTest, LocalMovesUseTheirOwnEases) {
  Transform* board = GameObject::Create("Board")->transform();
  RectTransform* button = RectTransform::Create("Side");
  TweenMgr::DoLocalMoveX(-1500, 1.0f, board);
  TweenMgr::DoLocalMoveX(-200, 1.0f, button);
  Frames(30);
  // Halfway: out-quart is at 15/16 of the way, in-out-cubic at one half.
  EXPECT_NEAR(board->localPosition().x / -1500.0f, 0.9375f, 0.02f);
  // The same call on a RectTransform moves anchoredPosition with in-out-cubic, where 4 * 0.5^3 =
  // 0.5. The plain Transform above moves localPosition with out-quart, where 1 - 0.5^4 = 0.9375.
  EXPECT_NEAR(button->anchoredPosition().x / -200.0f, 0.5f, 0.03f);
  Frames(32);
  EXPECT_FLOAT_EQ(board->localPosition().x, -1500);
  EXPECT_FLOAT_EQ(button->anchoredPosition().x, -200);
}

TEST_F(TweenMgrTest, OverlappingAnimationsLowerTheFlagAtTheFirstCompletion) {
  Transform* a = GameObject::Create("A")->transform();
  Transform* b = GameObject::Create("B")->transform();
  TweenMgr::DoLocalMoveX(100, 0.2f, a);
  TweenMgr::DoLocalMoveY(100, 0.6f, b);
  Frames(15);
  // At 0.25 s the 0.2 s move has ended and lowered the shared flag, although the 0.6 s move is
  // still running. Code that waits on isTweening cannot take false to mean that everything is at
  // rest.
  EXPECT_FALSE(TweenMgr::isTweening);
  EXPECT_TRUE(Tweens::IsTweening(b));
  Frames(30);
  EXPECT_FLOAT_EQ(b->localPosition().y, 100);
}

TEST_F(TweenMgrTest, SizeAndFadeImageActivateTheirTargets) {
  GameObject* marker = GameObject::Create("Marker");
  marker->SetActive(false);
  TweenMgr::DoSizeImage(0.3f, 1, 0.4f, marker);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->transform()->localScale(), (Vector3{0.3f, 0.3f, 1}));

  RectTransform* cream = RectTransform::Create("Cream");
  auto* raw = cream->gameObject()->AddComponent<RawImage>();
  raw->color = Color{0.5f, 0.6f, 0.7f, 0.2f};
  cream->gameObject()->SetActive(false);
  TweenMgr::DoFadeImage(1, 0, 1.0f, raw);
  EXPECT_TRUE(cream->gameObject()->activeSelf());
  // The old alpha of 0.2 is replaced by the start value straight away, so the image does not flash
  // at its former strength.
  EXPECT_FLOAT_EQ(raw->color.a, 1);

  RectTransform* pic = RectTransform::Create("Picture");
  auto* image = pic->gameObject()->AddComponent<Image>();
  // This overload takes the object and finds the Image on it, unlike the call above, which is
  // given the RawImage itself.
  TweenMgr::DoFadeImage(0, 0.5f, 0.2f, pic->gameObject());
  // 62 frames cover the longest of the three animations, which lasts one second.
  Frames(62);
  EXPECT_EQ(marker->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(raw->color.a, 0);
  EXPECT_FLOAT_EQ(raw->color.r, 0.5f);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FALSE(TweenMgr::isTweening);
}

TEST_F(TweenMgrTest, DoFadeHoldsThenFadesOutAndDeactivates) {
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  RectTransform* dim = RectTransform::Create("Dim");
  auto* image = dim->gameObject()->AddComponent<Image>();
  dim->gameObject()->SetActive(false);

  // The first argument is the peak alpha and the second the time of each fade. Here that means
  // fading in until 0.5 s, holding for about a second, and fading out until about 2 s.
  host->StartCoroutine(TweenMgr::DoFade(0.8f, 0.5f, dim->gameObject()));
  EXPECT_TRUE(dim->gameObject()->activeSelf());
  EXPECT_TRUE(TweenMgr::isTweening);
  // DoFade overwrites the image's colour with dark grey, so a tint set beforehand is lost.
  EXPECT_EQ(image->color, (Color{0.3f, 0.3f, 0.3f, 0}));

  Frames(32);  // 0.53 s
  EXPECT_FLOAT_EQ(image->color.a, 0.8f);
  Frames(55);  // 1.45 s
  EXPECT_FLOAT_EQ(image->color.a, 0.8f);
  EXPECT_TRUE(TweenMgr::isTweening);
  Frames(12);  // 1.65 s
  EXPECT_LT(image->color.a, 0.8f);
  EXPECT_TRUE(dim->gameObject()->activeSelf());
  Frames(24);  // 2.05 s
  EXPECT_FLOAT_EQ(image->color.a, 0);
  // The object is switched off when the fade-out ends, not when it begins; it was still active at
  // 1.65 s.
  EXPECT_FALSE(dim->gameObject()->activeSelf());
  EXPECT_FALSE(TweenMgr::isTweening);
}

TEST_F(TweenMgrTest, DoTextFadeKeepsTheTextColourAndHoldsShorter) {
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  RectTransform* label = RectTransform::Create("Label");
  auto* text = label->gameObject()->AddComponent<Text>();
  text->color = Color{1, 0, 0, 0};
  // Fading in takes 0.5 s and the hold 0.8 s, which puts the start of the fade-out at 1.3 s.
  host->StartCoroutine(TweenMgr::DoTextFade(1, 0.5f, label->gameObject()));
  Frames(75);  // 1.25 s: still holding
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.r, 1);
  Frames(12);  // 1.45 s: fading out since 1.3 s, where DoFade would still hold
  EXPECT_LT(text->color.a, 1);
  Frames(30);
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(TweenMgrTest, MissingTargetsAreLoggedWithoutAnimating) {
  LogCapture log;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  GameObject* bare = GameObject::Create("NoImage");
  // A null target gives back an invalid handle, and so does an object without an image on the next
  // line.
  EXPECT_FALSE(TweenMgr::DoPopupOpen(0, 1, 0.4f, nullptr).valid());
  EXPECT_FALSE(TweenMgr::DoFadeImage(0, 1, 0.4f, bare).valid());
  host->StartCoroutine(TweenMgr::DoFade(1, 0.2f, bare));
  Frames(2);
  EXPECT_FALSE(TweenMgr::isTweening);
  // One message for each of the three calls: the null target, the fade without an image, and the
  // coroutine without one.
  EXPECT_EQ(log.Count("TweenMgr: "), 3u);
}

}  // namespace
