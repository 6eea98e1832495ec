/*
 * Checks that the scene-building helpers connect buttons and event triggers to component methods,
 * and that the widgets they make start in the right state. The bound methods write to one log
 * shared by the whole program, which a test clears after binding and compares after each round of
 * events. Destroying the target and repeating the events must leave that log unchanged. The widget
 * tests build under a fresh canvas and run frames before reading layout or burst counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "engine/Engine.h"
#include "shell/MessageAlertView.h"
#include "TestSupport.h"

using namespace engine;

namespace {

std::vector<std::string> calls;  // outlives the target, so calls after its end would show

// Offers two shapes of method to bind: one without arguments or result, and one that takes stored
// arguments and returns a value.
struct Target : Component {
  void Plain() { calls.push_back("plain"); }
  bool WithArgs(int n, const std::string& s) {
    calls.push_back(s + std::to_string(n));
    return true;
  }
};

// Lets a test bind a pointer to a derived component to a method declared in its base.
struct Derived : Target {};

class KitBindTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"kit-bind"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
};

TEST_F(KitBindTest, ClickCallsTheBoundOperationUntilTheTargetIsDestroyed) {
  RectTransform* canvas = content::ui::ScreenCanvas("Canvas");
  auto* target = GameObject::Create("Target")->AddComponent<Derived>();
  Button* plain = content::ui::TextPill("Plain", canvas, {0, 0}, {300, 120}, nullptr, "Plain");
  Button* args = content::ui::IconButton("Args", canvas, {0, 200}, 120, nullptr);
  content::ui::Bind(plain, target, &Target::Plain);
  // The arguments are fixed when binding, so each press logs the same "n7"; the target is given
  // here as a Ref instead of a raw pointer.
  content::ui::Bind(args, Ref<Target>(target), &Target::WithArgs, 7, std::string("n"));
  app.RunFrames(1);
  // The log is global and may still hold entries from an earlier test.
  calls.clear();

  plain->Press();
  args->Press();
  args->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"plain", "n7", "n7"}));

  Destroy(target->gameObject());
  // The buttons hang under the canvas and not under the target, so they can still be pressed after
  // this frame.
  app.RunFrames(1);
  plain->Press();  // must not reach the destroyed target
  args->Press();
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(KitBindTest, PointerEventsOfATriggerReachTheOperationWhileTheTargetLives) {
  auto* target = GameObject::Create("Target")->AddComponent<Target>();
  auto* trigger = GameObject::Create("Pad")->AddComponent<EventTrigger>();
  content::ui::Bind(trigger, EventTriggerType::PointerDown, target, &Target::WithArgs, 1, std::string("down"));
  content::ui::Bind(trigger, EventTriggerType::Drag, target, &Target::Plain);
  calls.clear();
  PointerEventData data;
  // The handlers are called directly, which tests the binding without needing a canvas or pointer
  // input.
  trigger->OnPointerDown(data);
  trigger->OnDrag(data);
  EXPECT_EQ(calls, (std::vector<std::string>{"down1", "plain"}));
  Destroy(target->gameObject());
  app.RunFrames(1);
  trigger->OnPointerDown(data);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(KitBindTest, DialogStartsHiddenAndScrollListGrowsWithItsItems) {
  RectTransform* canvas = content::ui::ScreenCanvas("Canvas");
  content::ui::Dialog d = content::ui::MakeDialog("Popup", canvas, nullptr, {800, 600}, "Close");
  EXPECT_FALSE(d.dimmer->gameObject()->activeSelf());
  ASSERT_NE(d.title, nullptr);
  content::ui::ScrollList list = content::ui::MakeScrollList("List", canvas, {0, 0}, {800, 1000}, nullptr,
                                                             {.padding = {0, 0, 0, 0}, .spacing = 10});
  for (int i = 0; i < 5; ++i) content::ui::TextPill("Item", list.content, {0, 0}, {700, 150}, nullptr, "Item");
  app.RunFrames(1);
  // Five items of 150 and the four gaps between them make 750 + 40 = 790; padding is zero and no
  // gap follows the last item.
  EXPECT_FLOAT_EQ(list.content->rect().height, 5 * 150 + 4 * 10);
}

TEST_F(KitBindTest, NoticeStartsHiddenAndBurstSparklesThrowTheirCountOnPlay) {
  RectTransform* canvas = content::ui::ScreenCanvas("Canvas");
  MessageAlertView* alert = content::ui::MakeMessageAlert(canvas);
  EXPECT_FALSE(alert->gameObject()->activeSelf());
  alert->Show("Hello");
  EXPECT_TRUE(alert->gameObject()->activeSelf());
  EXPECT_EQ(alert->text->text, "Hello");

  ParticleSystem* pop = content::ui::MakeSparkles(canvas, "Pop", {.burst = 12});
  ParticleSystem* trail = content::ui::MakeSparkles(canvas);
  pop->Play();
  trail->Play();
  // Both systems are playing by now, so the difference in their counts comes from the burst
  // setting alone.
  app.RunFrames(2);
  EXPECT_EQ(pop->particleCount(), 12);
  EXPECT_EQ(trail->particleCount(), 0) << "without a burst only Sparkle throws";
  // No frame runs after this call: the five particles must be there at once.
  content::ui::Sparkle(trail, {0, 0, 0}, 5);
  EXPECT_EQ(trail->particleCount(), 5);
}

}  // namespace
