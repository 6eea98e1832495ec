/*
 * Drives the UI with a simulated pointer and checks which object hears which event, in which
 * order. Press, MoveTo, Release and Tap set the pointer state and run a frame, in which the UI
 * finds the object under the pointer and calls its handlers. Recorder components write those calls
 * to the fixture's log, which Take returns and empties, so each check sees only what happened
 * since the last one. Tests of buttons and scroll views look at click counts and content positions
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Records the pointer events an object receives as "name.event".
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
                  IDragHandler, IEndDragHandler {
  // Not owned: it points at the fixture's log. While it is null, events are received but not
  // recorded.
  std::vector<std::string>* log = nullptr;
  void Add(const char* what) {
    if (log) log->push_back(gameObject()->name + "." + what);
  }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

class UiEventsTest : public ::testing::Test {
 protected:
  // Declared before app, which takes its data folder from here; the folder is then also destroyed
  // after the application.
  nolu::test::TempFolder tmp_{"nolu-ui-events"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  std::vector<std::string> log;

  // Overlay canvas on the 1080 x 1920 screen: canvas units are pixels, origin at the screen centre.
  RectTransform* MakeCanvas(int sortingOrder = 0) {
    RectTransform* rt = RectTransform::Create("Canvas");
    auto* c = rt->gameObject()->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    rt->gameObject()->AddComponent<CanvasScaler>();
    return rt;
  }
  // An image of size w x h centred at (x, y) of the canvas, recording its events.
  RectTransform* MakeBox(const char* name, Transform* parent, float x, float y, float w, float h, bool record = true) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Positions are measured from the middle of the parent because the rectangle keeps its default
    // anchors and pivot. The Image added below is what the pointer can hit; without a graphic the
    // box would let presses through.
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    rt->gameObject()->AddComponent<Image>();
    if (record) rt->gameObject()->AddComponent<Recorder>()->log = &log;
    return rt;
  }
  // Screen point of canvas point (x, y).
  static Vector2 Screen(float x, float y) { return {540 + x, 960 + y}; }
  void Press(Vector2 p) {
    // The pointer state is set before the frame runs, because the UI reacts to it during that
    // frame. Two states set without a frame between them would leave only the second to be seen.
    InputSource::SetPointer(p, true);
    app.RunFrames(1);
  }
  void MoveTo(Vector2 p) {
    // The same call as in Press: it counts as a move only because the pointer was already down in
    // the frame before.
    InputSource::SetPointer(p, true);
    app.RunFrames(1);
  }
  void Release(Vector2 p) {
    InputSource::SetPointer(p, false);
    app.RunFrames(1);
  }
  void Tap(Vector2 p) {
    // Press and release take a frame each, so the UI sees the pointer go down and then come up.
    Press(p);
    Release(p);
  }
  // Leaves an empty log behind, so the next comparison is not mixed with earlier events.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(UiEventsTest, TopmostGraphicTakesThePress) {
  RectTransform* canvas = MakeCanvas();
  MakeBox("Below", canvas, 0, 0, 400, 400);
  MakeBox("Above", canvas, 100, 0, 400, 400);
  // Below spans x from -200 to 200 and Above from -100 to 300. At 150 they overlap and the later
  // sibling wins; at -150 only Below is there.
  Tap(Screen(150, 0));
  EXPECT_EQ(Take(), (Log{"Above.down", "Above.up", "Above.click"}));
  Tap(Screen(-150, 0));
  EXPECT_EQ(Take(), (Log{"Below.down", "Below.up", "Below.click"}));

  // A canvas with a higher sorting order is above, whatever the hierarchy order.
  RectTransform* top = MakeCanvas(5);
  // Created after Top, so creation order alone would put it in front. The sorting order of 5
  // against -5 decides, also over the boxes of the first canvas, which lie at the same point.
  RectTransform* under = MakeCanvas(-5);
  MakeBox("Top", top, 0, 0, 100, 100);
  MakeBox("Under", under, 0, 0, 100, 100);
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"Top.down", "Top.up", "Top.click"}));
}

TEST_F(UiEventsTest, CanvasGroupBlocksRaycastsEvenWhenInvisible) {
  RectTransform* canvas = MakeCanvas();
  MakeBox("Back", canvas, 0, 0, 400, 400);
  RectTransform* cover = MakeBox("Cover", canvas, 0, 0, 400, 400);
  auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0;
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"Cover.down", "Cover.up", "Cover.click"}));

  // Blocking is separate from alpha: the invisible cover took the press above, and only this flag
  // lets it fall through to Back.
  group->blocksRaycasts = false;
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"Back.down", "Back.up", "Back.click"}));

  // A parent group that lets hits through applies to every child.
  group->blocksRaycasts = true;
  RectTransform* panel = RectTransform::Create("Panel", canvas);
  // Child is the last in the hierarchy and would be hit first, but its parent's group takes it
  // out, so the press lands on Cover.
  panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  MakeBox("Child", panel, 0, 0, 100, 100);
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"Cover.down", "Cover.up", "Cover.click"}));
}

TEST_F(UiEventsTest, HitsSkipInactiveObjectsNonTargetsAndMaskedParts) {
  RectTransform* canvas = MakeCanvas();
  MakeBox("Back", canvas, 0, 0, 1000, 1000);
  RectTransform* hidden = MakeBox("Hidden", canvas, 0, 0, 200, 200);
  hidden->gameObject()->SetActive(false);
  RectTransform* glass = MakeBox("Glass", canvas, 0, 0, 200, 200);
  glass->GetComponent<Image>()->raycastTarget = false;
  RectTransform* window = RectTransform::Create("Window", canvas);
  window->SetSizeDelta({100, 100});
  window->SetAnchoredPosition({300, 0});
  // The mask shows x from 250 to 350 and y from -50 to 50, while its child reaches from 150 to 450
  // and from -150 to 150. The window has no graphic of its own, so a press outside the mask goes
  // on to Back.
  window->gameObject()->AddComponent<RectMask2D>();
  MakeBox("Clipped", window, 0, 0, 300, 300);

  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"Back.down", "Back.up", "Back.click"}));
  Tap(Screen(300, 0));
  EXPECT_EQ(Take(), (Log{"Clipped.down", "Clipped.up", "Clipped.click"}));
  Tap(Screen(300, 100));  // inside the child, outside its mask
  EXPECT_EQ(Take(), (Log{"Back.down", "Back.up", "Back.click"}));
  // An object scaled to nothing is not hit.
  glass->GetComponent<Image>()->raycastTarget = true;
  glass->SetLocalScale({0, 0, 1});
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"Back.down", "Back.up", "Back.click"}));
}

TEST_F(UiEventsTest, ClickOnlyWhenReleasedOverThePressedObject) {
  RectTransform* canvas = MakeCanvas();
  MakeBox("A", canvas, -300, 0, 200, 200);
  MakeBox("B", canvas, 300, 0, 200, 200);
  Press(Screen(-300, 0));
  Release(Screen(300, 0));
  // Looked through with find instead of being compared whole, so the test does not fix whether
  // other events come between the press and the release.
  Log got = Take();
  EXPECT_EQ(got.front(), "A.down");
  EXPECT_TRUE(std::find(got.begin(), got.end(), "A.click") == got.end());
  EXPECT_TRUE(std::find(got.begin(), got.end(), "B.click") == got.end());
  EXPECT_TRUE(std::find(got.begin(), got.end(), "A.up") != got.end()) << "the pressed object hears the release";
  // Released over the pressed object again after wandering off: that is a click.
  Press(Screen(-300, 0));
  Release(Screen(-250, 20));
  got = Take();
  // The click has to be the last entry. In a drag the end event follows the click, so this also
  // expects that a move and a release arriving in one frame do not start a drag.
  EXPECT_EQ(got.back(), "A.click");
}

TEST_F(UiEventsTest, DragPassesTheThresholdThenGoesToTheDragHandler) {
  RectTransform* canvas = MakeCanvas();
  MakeBox("A", canvas, 0, 0, 600, 600);
  Press(Screen(0, 0));
  MoveTo(Screen(5, 0));  // under the 10 px threshold
  EXPECT_EQ(Take(), (Log{"A.down"}));
  // The first move past the threshold gives both begin and drag in the same frame; the second
  // gives a drag only. The release is at the same point as the last move and adds no drag of its
  // own.
  MoveTo(Screen(30, 0));
  MoveTo(Screen(60, 0));
  Release(Screen(60, 0));
  EXPECT_EQ(Take(), (Log{"A.begin", "A.drag", "A.drag", "A.up", "A.click", "A.end"}))
      << "a drag that stays on its own pressed object still clicks";
}

TEST_F(UiEventsTest, EventsBubbleToTheNearestHandler) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* button = MakeBox("Button", canvas, 0, 0, 300, 300, false);
  auto* b = button->gameObject()->AddComponent<Button>();
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  // The label covers the middle of the button and is what the pointer hits. It has no click
  // handler, so the click climbs to its parent, the button.
  RectTransform* label = MakeBox("Label", button, 0, 0, 100, 100, false);
  (void)label;
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 1);
  b->interactable = false;
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 1);
  // Switched back on first, so that only the group added next can be what stops the last click.
  b->interactable = true;
  button->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 1) << "a group that is not interactable disables the buttons beneath";
}

TEST_F(UiEventsTest, RemoveAllListenersKeepsPersistentListeners) {
  RectTransform* canvas = MakeCanvas();
  auto* b = MakeBox("Button", canvas, 0, 0, 300, 300, false)->gameObject()->AddComponent<Button>();
  std::string heard;
  b->onClick.AddPersistentListener([&] { heard += "scene;"; });
  b->onClick.AddListener([&] { heard += "code;"; });
  // Removes the "code" listener only. The one added afterwards is called after the persistent one,
  // which gives "scene;new;".
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([&] { heard += "new;"; });
  Tap(Screen(0, 0));
  EXPECT_EQ(heard, "scene;new;");
}

// A list of ten 200-high buttons in a 400-high masked viewport.
TEST_F(UiEventsTest, DragStartingOnAButtonScrollsTheListAndDoesNotClick) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* view = RectTransform::Create("Scroll", canvas);
  view->SetSizeDelta({400, 400});
  view->gameObject()->AddComponent<Image>();
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // Without inertia the content stops where the pointer leaves it, so its position can be checked
  // exactly.
  scroll->inertia = false;
  RectTransform* content = RectTransform::Create("Content", view);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 2000});
  scroll->content = content;
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The group must leave the heights alone: ten items of 200 then fill the content's 2000, and
  // 1600 of it can be scrolled through the 400-high view.
  layout->childControlHeight = false;
  layout->childForceExpandHeight = false;
  int clicks = 0;
  for (int i = 0; i < 10; ++i) {
    // The temporary string lives until the end of this full expression, so the pointer from
    // c_str() is valid during the call but must not be kept after it.
    RectTransform* item = MakeBox(("Item" + std::to_string(i)).c_str(), content, 0, 0, 400, 200, false);
    item->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  }
  // One frame lets the layout group place the items; before that they all sit at the same spot and
  // the tap below could reach the wrong one.
  app.RunFrames(1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  Tap(Screen(0, 100));
  EXPECT_EQ(clicks, 1);

  // Starts on the second item, which covers y from -200 to 0. The first 20 px step already passes
  // the threshold, so the drag begins at -80 and the content moves 200 + 80 = 280.
  Press(Screen(0, -100));
  for (int y = -80; y <= 200; y += 20) MoveTo(Screen(0, float(y)));
  Release(Screen(0, 200));
  EXPECT_EQ(clicks, 1) << "a drag is not a click";
  // The content follows the pointer from where the drag began (past the threshold, at -80).
  EXPECT_NEAR(content->anchoredPosition().y, 280, 0.5f);
  // Position 1 is the top and 0 the bottom. After 280 of the 1600 units that can be scrolled, it
  // is 1 - 0.175 = 0.825.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 280.0f / 1600.0f, 1e-3f);

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 1600, 0.5f);
  // Pulled past the end, an elastic list springs back.
  Press(Screen(0, -100));
  for (int y = -80; y <= 200; y += 20) MoveTo(Screen(0, float(y)));
  EXPECT_GT(content->anchoredPosition().y, 1600);
  Release(Screen(0, 200));
  app.RunSeconds(1.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 1600, 1.0f);
}

TEST_F(UiEventsTest, TriggerOnAListButtonPassesItsDragOnToTheScrollView) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* view = RectTransform::Create("Scroll", canvas);
  view->SetSizeDelta({400, 400});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->inertia = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  RectTransform* content = RectTransform::Create("Content", view);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 2000});
  scroll->content = content;
  RectTransform* item = MakeBox("Colour", content, 0, -100, 400, 200, false);
  // Anchored at the top centre of the content, the item has its centre 100 below the top edge and
  // so covers y from 0 to 200 of the canvas, where the first press lands.
  item->SetAnchors({0.5f, 1}, {0.5f, 1});
  auto* trigger = item->gameObject()->AddComponent<EventTrigger>();
  int drags = 0;
  // Beginning at the press, not at the threshold, makes the whole way count: from 100 to 250 the
  // content moves 150.
  trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData& d) { scroll->OnBeginDrag(d); });
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData& d) {
    ++drags;
    scroll->OnDrag(d);
  });
  // Ends the scroll view's drag on release; without it isDragging would stay true, as the drag was
  // begun by hand.
  trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData& d) { scroll->OnEndDrag(d); });
  app.RunFrames(1);

  // The trigger takes the drag; the list moves because the trigger passes it on, from the press on.
  Press(Screen(0, 100));
  MoveTo(Screen(0, 160));
  MoveTo(Screen(0, 250));
  EXPECT_GT(drags, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 150, 0.5f);
  Release(Screen(0, 250));
  EXPECT_FALSE(scroll->isDragging());
  // Dragging down past the top is clamped.
  Press(Screen(0, 100));
  // The item has moved up with the list to y 150 to 350, so this press lands on the view itself
  // and the scroll view takes the drag. It begins at -200, and 150 - 200 = -50 is clamped to 0.
  MoveTo(Screen(0, -200));
  MoveTo(Screen(0, -400));
  Release(Screen(0, -400));
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(UiEventsTest, CameraCanvasIsHitThroughItsLetterboxedCamera) {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->rect = {0, 0.25f, 1, 0.5f};  // screen pixels 480..1440 in y; half a pixel per canvas unit
  RectTransform* canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->GetComponent<Canvas>()->worldCamera = cam;
  MakeBox("Box", canvas, 0, 0, 200, 200);
  // The box's 200 units are 100 screen pixels around y = 960, so it ends at 1010: a tap at 1000
  // hits it and one at 1070 misses.
  Tap({540, 1000});
  EXPECT_EQ(Take(), (Log{"Box.down", "Box.up", "Box.click"}));
  Tap({540, 1070});
  EXPECT_TRUE(Take().empty());

  RectTransform* view = RectTransform::Create("Scroll", canvas);
  // 600 units below the centre are 300 pixels, which puts the middle of the view at screen y =
  // 660, where the presses below go.
  view->SetAnchoredPosition({0, -600});
  view->SetSizeDelta({800, 400});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  RectTransform* content = RectTransform::Create("Content", view);
  content->SetSizeDelta({3000, 400});
  scroll->content = content;
  Press({540, 660});
  // This 20 px step passes the threshold and begins the drag, so only the 80 px from 520 to 440
  // move the content.
  MoveTo({520, 660});
  MoveTo({440, 660});
  Release({440, 660});
  EXPECT_NEAR(content->anchoredPosition().x, -160, 0.5f) << "80 screen pixels are 160 canvas units";
}

TEST_F(UiEventsTest, DisabledEventSystemPausesUiInput) {
  RectTransform* canvas = MakeCanvas();
  MakeBox("A", canvas, 0, 0, 300, 300);
  auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  es->SetEnabled(false);
  Tap(Screen(0, 0));
  EXPECT_TRUE(Take().empty());
  es->SetEnabled(true);
  Tap(Screen(0, 0));
  // The same tap now gives down, up and click, so what silenced it before was the disabled
  // component, not the position.
  EXPECT_EQ(Take().size(), 3u);
}

}  // namespace
