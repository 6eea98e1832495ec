/*
 * Runs small state machines on a headless application and checks states, animated values and
 * events as time advances. Most tests share the side-panel controller from BuildPanel, set
 * parameters on it, step the clock and then read the current state, the panel's position and the
 * names the receiver heard. The event test builds its own looping clip instead. Parameter changes
 * are picked up when frames run, so a state is read after stepping unless the point is what
 * survives a deactivation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Keeps event names in the order they arrive, so tests can check both order and repetition. It
// sits on the same object as the animator.
struct Receiver : Component, IAnimationEventReceiver {
  std::vector<std::string> heard;
  void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-anim"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  // Objects are created after the application, since members are initialized in the order they are
  // declared.
  RectTransform* panel = RectTransform::Create("Panel");
  Animator* anim = nullptr;
  Receiver* receiver = nullptr;

  // Side-panel machine: Closed -> Open on "isShow"; Open -> Closing on "isShow" false or trigger
  // "Close"; Closing -> Closed at its end; "Swap" slides out and in again while open.
  void BuildPanel() {
    auto open = AnimationClip::Create("Open", 0.5f);
    // An empty path animates the animator's own object; a name such as "Eye" in a later test picks
    // a child.
    open->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, -300}, {0.5f, 0}});
    open->AddEvent(0.5f, "Opened");
    auto closing = AnimationClip::Create("Closing", 0.5f);
    closing->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, 0}, {0.5f, -300}});
    closing->AddEvent(0.5f, "Closed");
    auto swap = AnimationClip::Create("Swap", 0.4f);
    swap->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, 0}, {0.2f, -300}, {0.4f, 0}});
    swap->AddEvent(0.2f, "Swapped");
    auto c = AnimatorController::Create("Side");
    c->AddBool("isShow").AddTrigger("Close").AddTrigger("Swap");
    c->AddState("Closed");
    c->AddState("Open", open);
    c->AddState("Closing", closing);
    c->AddState("Swap", swap);
    c->AddTransition("Closed", "Open").If("isShow");
    // Two separate transitions between the same states make either condition enough to start
    // closing.
    c->AddTransition("Open", "Closing").IfNot("isShow");
    c->AddTransition("Open", "Closing").If("Close");
    c->AddTransition("Open", "Swap").If("Swap");
    c->AddTransition("Swap", "Open").ExitTime(1);
    c->AddTransition("Closing", "Closed").ExitTime(1);
    anim = panel->gameObject()->AddComponent<Animator>();
    anim->controller = c;
    receiver = panel->gameObject()->AddComponent<Receiver>();
  }
};

TEST_F(AnimatorTest, BoolOpensAndTrackMovesThePanel) {
  BuildPanel();
  app.RunFrames(2);
  EXPECT_EQ(anim->currentStateName(), "Closed");
  anim->SetBool("isShow", true);
  app.RunSeconds(0.25f);
  EXPECT_EQ(anim->currentStateName(), "Open");
  // Halfway through the 0.5 s clip the panel is halfway from -300 to 0. It moves 600 units a
  // second, so the tolerance of 10 is one frame at 60 frames a second.
  EXPECT_NEAR(panel->anchoredPosition().x, -150, 10);
  app.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0);
  // The machine has stayed in Open past the end of its clip, yet the event at that end is heard
  // once.
  EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Opened"}));
  anim->SetBool("isShow", false);
  app.RunSeconds(1.0f);
  EXPECT_EQ(anim->currentStateName(), "Closed");
  // The Closed state has no clip, so the panel keeps the last position that Closing gave it.
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -300);
  EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Opened", "Closed"}));
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
  BuildPanel();
  anim->SetBool("isShow", true);
  app.RunSeconds(0.6f);
  anim->SetTrigger("Swap");
  app.RunFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Swap");
  // Longer than the 0.4 s swap, so the exit transition has led back to Open and a trigger still
  // set would start another swap.
  app.RunSeconds(0.5f);
  EXPECT_EQ(anim->currentStateName(), "Open") << "the trigger was used up: no second swap";
  EXPECT_EQ(std::count(receiver->heard.begin(), receiver->heard.end(), "Swapped"), 1);
  // A trigger that no transition of the current state tests waits until one does.
  anim->SetBool("isShow", false);
  app.RunSeconds(1.0f);
  EXPECT_EQ(anim->currentStateName(), "Closed");
  anim->SetTrigger("Close");
  // From Closed the one way out tests isShow, so the trigger stays set without effect.
  app.RunSeconds(0.5f);
  EXPECT_EQ(anim->currentStateName(), "Closed");
  anim->SetBool("isShow", true);
  // One transition leads to Open and the next to Closing. Since isShow is still true, the waiting
  // trigger alone can have caused the second.
  app.RunFrames(2);
  EXPECT_EQ(anim->currentStateName(), "Closing") << "the waiting trigger fired on arrival in Open";
  anim->ResetTrigger("Close");
}

TEST_F(AnimatorTest, EventFiresOncePerPassThroughAClip) {
  auto loop = AnimationClip::Create("Blink", 0.5f, true);
  loop->AddTrack("Eye", AnimatedProperty::CanvasGroupAlpha, {{0, 1}, {0.25f, 0}, {0.5f, 1}});
  loop->AddEvent(0.0f, "Start");
  loop->AddEvent(0.25f, "Middle");
  auto c = AnimatorController::Create("Blinker");
  c->AddState("Blink", loop);
  RectTransform* eye = RectTransform::Create("Eye", panel);
  auto* group = eye->gameObject()->AddComponent<CanvasGroup>();
  anim = panel->gameObject()->AddComponent<Animator>();
  anim->controller = c;
  receiver = panel->gameObject()->AddComponent<Receiver>();
  app.RunSeconds(0.125f);
  // Alpha falls from 1 to 0 in 0.25 s, so it is 0.5 after 0.125 s.
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f) << "a child found by path is animated";
  // At 1.9 s three passes of 0.5 s are complete and the fourth is 0.4 s in. Start has fallen at 0,
  // 0.5, 1.0 and 1.5 s, Middle at 0.25, 0.75, 1.25 and 1.75 s.
  app.RunSeconds(1.9f - 0.125f);  // into the fourth pass, past its middle
  EXPECT_EQ(std::count(receiver->heard.begin(), receiver->heard.end(), "Start"), 4);
  EXPECT_EQ(std::count(receiver->heard.begin(), receiver->heard.end(), "Middle"), 4);

  // Function events get the animator; a slow frame that spans a whole pass still fires once per pass.
  int calls = 0;
  loop->events.clear();
  loop->AddEvent(0.1f, [&](Animator& a) {
    EXPECT_EQ(&a, anim);
    ++calls;
  });
  // This single step runs from 1.9 s to 3.2 s and crosses the 0.1 s mark of a pass at 2.1, 2.6 and
  // 3.1 s, hence three calls.
  app.Step(1.3f);
  EXPECT_EQ(calls, 3);
}

TEST_F(AnimatorTest, DeactivationResetsStateAndParameters) {
  BuildPanel();
  anim->SetBool("isShow", true);
  app.RunSeconds(0.6f);
  EXPECT_EQ(anim->currentStateName(), "Open");
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  // Parameters are back at their defaults as soon as the object is active again; the state is read
  // after one more frame.
  EXPECT_FALSE(anim->GetBool("isShow"));
  app.RunFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Closed");

  anim->keepAnimatorStateOnDisable = true;
  anim->SetBool("isShow", true);
  app.RunSeconds(0.6f);
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  // With the flag set, both the parameter and the state must survive, and they are read without
  // running a frame in between.
  EXPECT_TRUE(anim->GetBool("isShow"));
  EXPECT_EQ(anim->currentStateName(), "Open");
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedAndIgnored) {
  BuildPanel();
  LogCapture logs;
  // The controller declares isShow, not isOpen, so this must add no parameter and cause no
  // transition.
  anim->SetBool("isOpen", true);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Animator: parameter isOpen does not exist"));
  app.RunFrames(2);
  EXPECT_EQ(anim->currentStateName(), "Closed");
}

}  // namespace
