/*
 * Tests a notice that fades in, holds and hides itself, and the way from a store button to the
 * store page. The notice is stepped at 60 frames a second and judged by its alpha and active flag.
 * The button goes through a confirmation box, if it has one, and then the grown-ups' gate. Pages
 * are looked for in Application::openedURLs, which must stay empty until the gate is answered
 * rightly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/MessageAlertView.h"
#include "shell/OpenStore.h"
#include "shell/OpenStoreAlertView.h"
#include "GateSupport.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  // The notice fades by tweens, so they are installed before any test shows one. The app member
  // already exists by then.
  void SetUp() override { Tweens::Install(); }

  // Builds the notice hidden, as Show is what activates it. It has no icon; the picture test adds
  // its own.
  MessageAlertView* MakeAlert() {
    BuildScope scope;
    auto* rt = RectTransform::Create("MessageAlert");
    auto* view = rt->gameObject()->AddComponent<MessageAlertView>();
    view->canvasGroup = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* label = RectTransform::Create("Text", rt);
    view->text = label->gameObject()->AddComponent<Text>();
    rt->gameObject()->SetActive(false);
    return view;
  }

  nolu::test::TempFolder tmp_{"nolu-shell"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(), .assetRoot = NOLU_ASSET_ROOT}};
};

TEST_F(DialogsTest, MessageAlertFadesInHoldsAndHides) {
  // In, a hold long enough to look at its picture (2.2 s), out: hidden 2.6 s after it came.
  MessageAlertView* view = MakeAlert();
  view->Show("Loading");
  EXPECT_TRUE(view->gameObject()->activeSelf());
  // No frame has run since Show, so the fade has yet to begin.
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
  EXPECT_EQ(view->text->text, "Loading");
  app.RunFrames(15);  // 0.25 s
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);
  // 15 + 126 = 141 frames are 2.35 s, still within the hold. The next two checks, at 150 and 159
  // frames, fall on either side of the end at 2.6 s.
  app.RunFrames(126);  // 2.35 s
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);
  app.RunFrames(9);  // 2.5 s
  EXPECT_LT(view->canvasGroup->alpha, 1);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  app.RunFrames(9);  // 2.65 s
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(DialogsTest, MessageAlertShowsThePictureOfItsMessage) {
  MessageAlertView* view = MakeAlert();
  BuildScope scope;
  view->icon = RectTransform::Create("Icon", view->transform())->gameObject()->AddComponent<Image>();
  auto video = std::make_shared<Sprite>();
  auto info = std::make_shared<Sprite>();
  view->icons = {{"LoadAd", video}};
  view->defaultIcon = info;
  view->Show("The video is on its way", "LoadAd");
  EXPECT_EQ(view->icon->sprite, video);
  // A name missing from icons falls back to the default picture.
  view->Show("Something else", "Unknown");
  EXPECT_EQ(view->icon->sprite, info);
  view->defaultIcon = nullptr;
  // With neither a matching picture nor a default, the image is switched off and not left showing
  // the last sprite.
  view->Show("Plain");
  EXPECT_FALSE(view->icon->enabled());
}

TEST_F(DialogsTest, SecondShowRestartsTheNotice) {
  MessageAlertView* view = MakeAlert();
  view->Show("first");
  app.RunFrames(18);  // 0.3 s
  view->Show("second");
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
  EXPECT_EQ(view->text->text, "second");
  // Had the first notice's fade-out lived on, it would have hidden the view 2.6 s after the first
  // call, which is 2.3 s after the second and so before this check.
  app.RunFrames(153);  // 2.55 s after the second call
  EXPECT_TRUE(view->gameObject()->activeSelf());
  app.RunFrames(6);  // 2.65 s
  EXPECT_FALSE(view->gameObject()->activeSelf());
  app.RunFrames(60);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // Neither the replaced notice nor the finished one may leave a tween running.
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(DialogsTest, StoreButtonWithoutConfirmationGoesStraightToTheGate) {
  GrownUpsGate* gate = gatetest::MakeGate();
  auto* button = GameObject::Create("MoreGames")->AddComponent<OpenStore>();
  // No confirmation box is set, so this goes on to the gate at once. Asking alone opens nothing.
  button->ShowAlert();
  EXPECT_TRUE(gate->IsAsking());
  EXPECT_TRUE(Application::openedURLs().empty());
  gatetest::AnswerRightly(*gate);
  EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"market://details?id=com.nolu.makeover"}));
}

TEST_F(DialogsTest, StorePageWithoutAGateIsNotOpened) {
  LogCapture log;
  auto* button = GameObject::Create("MoreGames")->AddComponent<OpenStore>();
  // A missing gate counts as a refusal: one log entry and no page.
  button->Open();
  EXPECT_TRUE(Application::openedURLs().empty());
  EXPECT_EQ(log.Count("Grown-ups' gate missing"), 1u);
}

TEST_F(DialogsTest, ConfirmationBoxOpensOnYesOnly) {
  GrownUpsGate* gate = gatetest::MakeGate();
  auto* button = GameObject::Create("MoreGames")->AddComponent<OpenStore>();
  // Digits and underscores are allowed in an identifier, as the address expected at the end shows.
  button->androidId = "com.example.other_game2";
  auto* box = GameObject::Create("StoreAlert")->AddComponent<OpenStoreAlertView>();
  box->gameObject()->SetActive(false);
  button->openStoreAlertView = box;

  button->ShowAlert();
  EXPECT_TRUE(box->gameObject()->activeSelf());
  EXPECT_TRUE(Application::openedURLs().empty());
  // Close only hides the box. The gate is not answered here, and the button can bring the box up
  // again.
  box->Close();
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_TRUE(Application::openedURLs().empty());

  button->ShowAlert();
  // Saying yes hides the box and hands over to the gate; the page opens only after the right
  // answer.
  box->Open();
  EXPECT_FALSE(box->gameObject()->activeSelf());
  gatetest::AnswerRightly(*gate);
  EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"market://details?id=com.example.other_game2"}));
}

TEST_F(DialogsTest, IdentifierThatIsNotAPackageNameOpensNothing) {
  LogCapture log;
  GrownUpsGate* gate = gatetest::MakeGate();
  auto* button = GameObject::Create("MoreGames")->AddComponent<OpenStore>();
  // Empty, with an extra parameter, with a path, and with a space: each must be refused and
  // logged, which gives the count of 4.
  for (const char* id : {"", "com.nolu&referrer=x", "../x", "com nolu"}) {
    button->androidId = id;
    button->Open();
    // Answered even though nothing should be waiting, so that a request which did reach the gate
    // would show up as an opened page.
    gatetest::AnswerRightly(*gate);
  }
  EXPECT_TRUE(Application::openedURLs().empty());
  EXPECT_EQ(log.Count("is not an application identifier"), 4u);
}

}  // namespace
