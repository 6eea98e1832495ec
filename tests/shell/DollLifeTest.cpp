/*
 * Tests the doll's blinking, breathing and smiling, how she holds still for a picture, and the
 * hint shown to new players. DollLife switches the eye and face objects and moves the body as
 * frames run. The tests act as a tool by switching the same eye objects, and raise GameMoments
 * events to start a smile or a capture.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/DollLife.h"
#include "shell/FirstTimeHint.h"
#include "shell/GameMoments.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class DollLifeTest : public ::testing::Test {
 protected:
  // Plain pointers into the scene, good only while the fixture's app lives.
  struct Doll {
    DollLife* life;
    GameObject *eyes, *closed, *happy;
  };
  Doll Make() {
    BuildScope scope;
    auto* body = RectTransform::Create("Doll");
    Doll d;
    d.eyes = RectTransform::Create("Eye", body)->gameObject();
    d.closed = RectTransform::Create("EyesClosed", body)->gameObject();
    // She starts with open eyes, so exactly one pair shows from the first frame on.
    d.closed->SetActive(false);
    d.happy = RectTransform::Create("HappyFace", body)->gameObject();
    d.life = body->gameObject()->AddComponent<DollLife>();
    d.life->eyes = d.eyes;
    d.life->closedEyes = d.closed;
    d.life->happyFace = d.happy;
    d.life->body = body;
    return d;
  }
  nolu::test::TempFolder tmp_{"nolu-life"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
};

TEST_F(DollLifeTest, BlinksEveryFewSecondsAndOpensHerEyesAgain) {
  Doll d = Make();
  int blinks = 0;
  bool wasShut = false;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    app.RunFrames(1);
    const bool shut = d.closed->activeSelf();
    EXPECT_NE(shut, d.eyes->activeSelf()) << "one pair of eyes shows at a time";
    // Counts the change from open to shut, so a blink that lasts several frames is counted once.
    // Ten seconds must hold two to four of them.
    if (shut && !wasShut) ++blinks;
    wasShut = shut;
  }
  EXPECT_GE(blinks, 2);
  EXPECT_LE(blinks, 4);
  EXPECT_FALSE(d.closed->activeSelf());
}

TEST_F(DollLifeTest, LeavesEyesAToolHasShutAndSmilesOnceItIsPutDown) {
  Doll d = Make();
  app.RunFrames(1);
  // A tool shuts her eyes for as long as it is held: no blink opens them.
  d.eyes->SetActive(false);
  d.closed->SetActive(true);
  app.RunSeconds(6);
  EXPECT_TRUE(d.closed->activeSelf());
  EXPECT_FALSE(d.eyes->activeSelf());
  // The tool is put down and the spa is done in the same moment.
  GameMoments::SpaDone.Invoke();
  // The smile was asked for while her eyes were still held shut, so it has to wait. It shows in
  // the frame after the tool has given the eyes back.
  d.closed->SetActive(false);
  d.eyes->SetActive(true);
  app.RunFrames(1);
  EXPECT_TRUE(d.happy->activeSelf());
  EXPECT_FALSE(d.eyes->activeSelf());
  app.RunSeconds(DollLife::kSmileSeconds + 0.1f);
  EXPECT_FALSE(d.happy->activeSelf());
  EXPECT_TRUE(d.eyes->activeSelf());
}

TEST_F(DollLifeTest, RestsWhileASaveTakesHerPicture) {
  Doll d = Make();
  const Vector3 rest = d.life->body->localPosition();
  GameMoments::MakeupDone.Invoke();
  app.RunSeconds(2.6f);  // smiling, half a breath in
  // Makes sure that breathing has moved the body; otherwise the return to rest below would prove
  // nothing.
  ASSERT_NE(d.life->body->localPosition().y, rest.y);
  GameMoments::Capturing.Invoke(true);
  // No frame runs after the event, so the body and face must be put back inside the call itself,
  // in time for the picture.
  EXPECT_EQ(d.life->body->localPosition().y, rest.y);
  EXPECT_FALSE(d.happy->activeSelf());
  EXPECT_TRUE(d.eyes->activeSelf());
  // Time goes on during the capture, yet breathing must not start again until the capture ends.
  app.RunSeconds(5);
  EXPECT_EQ(d.life->body->localPosition().y, rest.y);
  EXPECT_TRUE(d.eyes->activeSelf());
  GameMoments::Capturing.Invoke(false);
}

TEST_F(DollLifeTest, AHintFollowedOnceNeverComesBack) {
  PlayerPrefs::DeleteKey("hint_test");
  bool done = false;
  auto make = [&] {
    BuildScope scope;
    auto* root = RectTransform::Create("Screen");
    root->SetSizeDelta({1080, 1920});
    auto* tool = RectTransform::Create("Tool", root);
    auto* hand = RectTransform::Create("Hand", root)->gameObject()->AddComponent<Image>();
    auto* hint = root->gameObject()->AddComponent<FirstTimeHint>();
    hint->prefKey = "hint_test";
    hint->hand = hand;
    hint->screen = root;
    Ref<RectTransform> t = tool;
    hint->steps = {{[t] { return t.get(); }, nullptr}};
    // Reads the test's own flag by reference, so changing done steers hints that have already been
    // made.
    hint->done = [&done] { return done; };
    return hint;
  };
  FirstTimeHint* first = make();
  app.RunFrames(2);
  EXPECT_TRUE(first->hand->gameObject()->activeSelf());
  done = true;
  app.RunFrames(1);
  EXPECT_FALSE(first->hand->gameObject()->activeSelf());
  // Following the hint hides the hand and also saves a 1 under its key, which later hints read.
  EXPECT_EQ(PlayerPrefs::GetInt("hint_test"), 1);

  done = false;  // a later visit, before the player does anything
  // A new hint with done back at false: only the saved 1 can be what keeps its hand hidden.
  FirstTimeHint* later = make();
  app.RunFrames(2);
  EXPECT_FALSE(later->hand->gameObject()->activeSelf());
  PlayerPrefs::DeleteKey("hint_test");
}

}  // namespace
