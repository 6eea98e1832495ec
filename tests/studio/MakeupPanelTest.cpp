// The colour panel: categories, layers, the eraser, stroke settings and lenses.
#include <gtest/gtest.h>

#include "shell/WorldMgr.h"
#include "MakeupFixture.h"

namespace {

using namespace makeuptest;

// The categories that have a paint layer of their own. LENS stays out because its buttons change
// the eye's picture and the tests look up no layer for it.
const CATEGORY kPainted[] = {CATEGORY::SHADOW, CATEGORY::LIPSTICK, CATEGORY::CHEEK, CATEGORY::EYEBROW};

struct StrokeCase {
  CATEGORY cate;
  const char* tag;
  int size;
  // True when release only deactivates the brush, so its reference still holds an object a frame
  // later; false when that reference reads null by then.
  bool keepsBrush;
};
const StrokeCase kStrokes[] = {
    {CATEGORY::SHADOW, "Shadow", 25, false},
    {CATEGORY::LIPSTICK, "Lipstick", 32, false},
    {CATEGORY::CHEEK, "Cheek", 48, true},
    {CATEGORY::EYEBROW, "Eyebrow", 18, false},
};

// Returns the tool's own list by reference, so it also shows buttons that a later opening builds.
// A category outside the four painted ones falls through to the lens list.
std::vector<Ref<ColorButton>>& ListOf(LensTool* lens, CATEGORY c) {
  switch (c) {
    case CATEGORY::SHADOW: return lens->ShadowColorList;
    case CATEGORY::LIPSTICK: return lens->LipstickColorList;
    case CATEGORY::CHEEK: return lens->CheekColorList;
    case CATEGORY::EYEBROW: return lens->EyebrowColorList;
    default: return lens->LensColorList;
  }
}

// Null when the category has no brush at the moment. Fetch it again after a release, since a raw
// pointer does not notice the brush's removal. Pass painted categories only: the default case
// answers for EYEBROW, so LENS would yield the eyebrow brush.
GameObject* BrushOf(LensTool* lens, CATEGORY c) {
  switch (c) {
    case CATEGORY::SHADOW: return lens->_eyebrushObj_ins.get();
    case CATEGORY::LIPSTICK: return lens->_lipstickObj_ins.get();
    case CATEGORY::CHEEK: return lens->_CheekBrush.get();
    default: return lens->_EyeBrowBrush.get();
  }
}

class MakeupPanelTest : public MakeupTest {
 protected:
  // Closes before it opens, because OnClickLensTool on an open panel only scrolls and would leave
  // the former category's buttons in place.
  void Open(CATEGORY c) {
    lens->DesClickLensTool();
    lens->OnClickLensTool(static_cast<int>(c));
  }
  // Drives a button's trigger as the event system would.
  void Send(ColorButton* b, EventTriggerType type, PointerEventData& d) {
    // A fatal assertion here leaves only this helper, so the test itself runs on. A type without
    // an entry passes silently, so the checks after a Send have to show that it took effect.
    auto* trigger = b->GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    if (auto* e = trigger->FindEntry(type)) e->callback.Invoke(d);
  }
};

TEST_F(MakeupPanelTest, OpeningAPaintedCategoryEnablesOnlyItsLayerAndShowsItAgain) {
  Frames(1);
  for (CATEGORY c : kPainted) {
    SCOPED_TRACE(static_cast<int>(c));
    // The skin choice may have hidden the layer; opening its category brings it back.
    LayerOf(c)->GetComponent<RawImage>()->SetEnabled(false);
    Open(c);
    for (CATEGORY other : kPainted) {
      Pinxel::Pinxel* layer = LayerOf(other);
      // True for one layer out of four. From the second pass on this also proves switching off:
      // opening LIPSTICK has to disable the shadow layer that the pass before it enabled.
      const bool expected = other == c;
      EXPECT_EQ(layer->enabled(), expected);
      EXPECT_EQ(layer->GetComponent<MeshCollider>()->enabled(), expected);
    }
    auto* image = LayerOf(c)->GetComponent<RawImage>();
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->texture, LayerOf(c)->tex);
  }
}

TEST_F(MakeupPanelTest, ButtonsAreBuiltOnceThenOnlyShown) {
  Frames(1);
  Open(CATEGORY::SHADOW);
  Open(CATEGORY::LIPSTICK);
  EXPECT_EQ(Tagged("Shadow", true).size(), 0u);
  EXPECT_EQ(Tagged("Lipstick", true).size(), std::size_t(kColors));
  Open(CATEGORY::SHADOW);
  EXPECT_EQ(Tagged("Shadow").size(), std::size_t(kColors));
  EXPECT_EQ(Tagged("Shadow", true).size(), std::size_t(kColors));
  EXPECT_EQ(lens->ShadowColorList.size(), std::size_t(kColors));
  EXPECT_EQ(content_->childCount(), 2 * kColors);

  // Without closing first a second opening only scrolls; nothing is built or hidden.
  lens->OnClickLensTool(static_cast<int>(CATEGORY::CHEEK));
  EXPECT_TRUE(Tagged("Cheek").empty());
  EXPECT_EQ(Tagged("Shadow", true).size(), std::size_t(kColors));

  // An unknown category shows the open/hide button and nothing else.
  lens->DesClickLensTool();
  lens->OnClickLensTool(7);
  EXPECT_EQ(content_->childCount(), 2 * kColors);
  EXPECT_TRUE(lens->_OHBtn->activeSelf());
  EXPECT_FALSE(lens->_LensToolSelect);
}

TEST_F(MakeupPanelTest, ButtonsKeepTheirOrderAndTheEraserOnlyTakesThePress) {
  Frames(1);
  Open(CATEGORY::LIPSTICK);
  for (int i = 0; i < kColors; ++i) {
    ColorButton* b = lens->LipstickColorList[i].get();
    EXPECT_EQ(b->IconImg->sprite, lens->_LipStickColor[i]);
    EXPECT_FALSE(b->GetComponent<Button>()->enabled()) << "the trigger, not the button, takes the pointer";
    auto* trigger = b->GetComponent<EventTrigger>();
    EXPECT_NE(trigger->FindEntry(EventTriggerType::PointerDown), nullptr);
    // Button 0 is the eraser and acts on the press alone, so it has no Drag or PointerUp entry;
    // both sides are false for i = 0 and true from 1 on.
    EXPECT_EQ(trigger->FindEntry(EventTriggerType::Drag) != nullptr, i > 0);
    EXPECT_EQ(trigger->FindEntry(EventTriggerType::PointerUp) != nullptr, i > 0);
  }
}

TEST_F(MakeupPanelTest, TheFirstButtonWipesItsLayer) {
  Frames(1);
  for (CATEGORY c : kPainted) {
    SCOPED_TRACE(static_cast<int>(c));
    Open(c);
    Pinxel::Pinxel* layer = LayerOf(c);
    // Paints a spot straight on the layer, without a brush or button, so that the wipe has
    // something to remove; the ASSERT_GT below stops the test if nothing was painted.
    layer->paintColor = Color32{200, 10, 10, 255};
    layer->useAdditiveColors = false;
    layer->brushMode = Pinxel::BrushProperties::Default;
    layer->brushSize = 4;
    layer->DrawCircle(8, 8);
    layer->UpdateTexture();
    ASSERT_GT(layer->CountPixelsOfColor(Color32{200, 10, 10, 255}), 0);

    PointerEventData d = At({500, 500});
    Send(ListOf(lens, c)[0].get(), EventTriggerType::PointerDown, d);
    EXPECT_EQ(layer->CountPixelsOfColor(Color32{0, 0, 0, 0}), kLayerSize * kLayerSize);
    EXPECT_FALSE(layer->drawEnabled);
    // The eraser begins no stroke, so no brush is made. This holds for CHEEK too, whose brush
    // would outlive a stroke, because no stroke has run in this test.
    EXPECT_EQ(BrushOf(lens, c), nullptr);
    EXPECT_FALSE(ListOf(lens, c)[0]->IsSelected());
    EXPECT_EQ(layer->GetComponent<RawImage>()->texture, layer->tex);
  }
}

TEST_F(MakeupPanelTest, AStrokeConfiguresItsLayerByCategoryAndReleaseEndsIt) {
  Frames(1);
  for (const StrokeCase& s : kStrokes) {
    SCOPED_TRACE(s.tag);
    Open(s.cate);
    // Index 0 would hit the eraser. With 2, the pattern byte checked below must be 40 * 2 = 80.
    const int idx = 2;
    ColorButton* button = ListOf(lens, s.cate)[idx].get();
    PointerEventData d = At({540, 900});
    Send(button, EventTriggerType::PointerDown, d);

    Pinxel::Pinxel* layer = LayerOf(s.cate);
    GameObject* brush = BrushOf(lens, s.cate);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->transform()->parent(), lens->instanceTransform.get());
    EXPECT_EQ(layer->drawPoint.get(), brush->transform()->GetChild(0));
    EXPECT_EQ(layer->brushSize, s.size);
    EXPECT_EQ(layer->brushMode, Pinxel::BrushProperties::Pattern);
    EXPECT_EQ(layer->drawMode, Pinxel::DrawMode::Pattern);
    EXPECT_TRUE(layer->drawEnabled);
    EXPECT_FALSE(layer->useAdditiveColors);
    EXPECT_FALSE(layer->useLockArea);
    EXPECT_TRUE(layer->canDrawOnBlack);
    // Pattern i is sprite i of the category's pattern group (each a solid colour here).
    Pinxel::Pinxel* other = nullptr;
    // Keeps the last layer that is not the stroke's own: the eyebrow layer for the first three
    // cases and the cheek layer for EYEBROW. It serves as a sample of the layers that must stay
    // idle.
    for (CATEGORY c : kPainted)
      if (c != s.cate) other = LayerOf(c);
    EXPECT_FALSE(other->drawEnabled);
    ASSERT_EQ(layer->customPatternWidth, 4);
    EXPECT_EQ(layer->patternBrushBytes[1], 40 * idx);
    EXPECT_TRUE(button->IsSelected());
    EXPECT_EQ(making->sideViewCanvasGroup->alpha, 0.0f) << "the side view is invisible during the stroke";

    // The brush follows the finger; its x and y are the pointer's world position.
    d.position = {600, 1000};
    Send(button, EventTriggerType::Drag, d);
    Vector3 want = Camera::main()->ScreenToWorldPoint({600, 1000, 0});
    EXPECT_NEAR(brush->transform()->position().x, want.x, 1e-3);
    EXPECT_NEAR(brush->transform()->position().y, want.y, 1e-3);

    Send(button, EventTriggerType::PointerUp, d);
    EXPECT_FALSE(layer->drawEnabled);
    EXPECT_FALSE(button->IsSelected());
    EXPECT_EQ(making->sideViewCanvasGroup->alpha, 1.0f);
    // The frame lets a removal that waits for the end of the frame take effect before the
    // reference is read.
    Frames(1);
    if (s.keepsBrush) {
      ASSERT_NE(BrushOf(lens, s.cate), nullptr);
      EXPECT_FALSE(BrushOf(lens, s.cate)->activeSelf());
    } else {
      EXPECT_EQ(BrushOf(lens, s.cate), nullptr);
    }
  }
}

TEST_F(MakeupPanelTest, TheCheekBrushIsMadeOnceAndTheOthersAnewEachStroke) {
  Frames(1);
  Open(CATEGORY::CHEEK);
  ColorButton* b = lens->CheekColorList[1].get();
  PointerEventData d = At({540, 900});
  Send(b, EventTriggerType::PointerDown, d);
  GameObject* first = lens->_CheekBrush.get();
  Send(b, EventTriggerType::PointerUp, d);
  Send(b, EventTriggerType::PointerDown, d);
  // The same address after the second press means the kept brush was switched on again; the child
  // count of 1 below shows that no second one was added beside it.
  EXPECT_EQ(lens->_CheekBrush.get(), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(lens->instanceTransform->childCount(), 1);
}

TEST_F(MakeupPanelTest, BrushParticlesPlayOutAfterTheBrushIsGone) {
  Frames(1);
  Open(CATEGORY::LIPSTICK);
  ColorButton* b = lens->LipstickColorList[1].get();
  PointerEventData d = At({540, 900});
  Send(b, EventTriggerType::PointerDown, d);
  // Taken while the brush still exists, since the search starts from it. The Ref turns false once
  // the particle system is destroyed, which the last check relies on.
  Ref<ParticleSystem> ps = lens->_lipstickObj_ins->GetComponentInChildren<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_TRUE(ps->isPlaying());
  Frames(10);
  Send(b, EventTriggerType::PointerUp, d);
  Frames(2);
  EXPECT_EQ(lens->_lipstickObj_ins.get(), nullptr);
  ASSERT_TRUE(ps) << "the particles outlive the brush";
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_EQ(ps->transform()->parent(), making->transform());
  app.RunSeconds(2.0f);
  EXPECT_FALSE(ps) << "and then remove themselves";
}

TEST_F(MakeupPanelTest, AnEyeShadowStrokeShowsTheClosedEyeAndGivesBackTheEyeItHad) {
  Frames(1);
  Open(CATEGORY::LENS);
  // Picks lens 2 first, so that the eye to give back is a chosen one and not the sprite the scene
  // started with.
  lens->OnClickMethod_Lens(2, lens->LensColorList[2].get());
  ASSERT_EQ(eye->sprite, lens->_EyeSprites[2]);
  Open(CATEGORY::SHADOW);
  ColorButton* b = lens->ShadowColorList[3].get();
  PointerEventData d = At({540, 900});
  Send(b, EventTriggerType::PointerDown, d);
  EXPECT_EQ(eye->sprite, lens->_eyeSp);
  Send(b, EventTriggerType::PointerUp, d);
  EXPECT_EQ(eye->sprite, lens->_EyeSprites[2]);
}

TEST_F(MakeupPanelTest, ChoosingALensChangesTheEyeAndHighlightsAllButTheFirst) {
  Frames(1);
  Open(CATEGORY::LENS);
  ASSERT_EQ(lens->LensColorList.size(), std::size_t(kColors));
  EXPECT_EQ(Tagged("Lens").size(), std::size_t(kColors));
  lens->LensColorList[3]->GetComponent<Button>()->Press();
  EXPECT_EQ(eye->sprite, lens->_EyeSprites[3]);
  EXPECT_EQ(WorldMgr::GetInst()->design.eye, 3);
  EXPECT_TRUE(lens->LensColorList[3]->IsSelected());

  // Index 0 is applied and stored like the others but takes no highlight, and it also clears the
  // one left on button 3.
  lens->LensColorList[0]->GetComponent<Button>()->Press();
  EXPECT_EQ(eye->sprite, lens->_EyeSprites[0]);
  EXPECT_EQ(WorldMgr::GetInst()->design.eye, 0);
  for (auto& b : lens->LensColorList) EXPECT_FALSE(b->IsSelected());
}

}  // namespace

namespace {

using namespace makeuptest;

class MakeupSwipeTest : public MakeupTest {};

TEST_F(MakeupSwipeTest, ASwipeStartingOnAColourScrollsTheListWhileOverThePanel) {
  Frames(1);
  // A list taller than its view (the panel's own rectangle, 300 x 1000 at the origin), top aligned.
  content_->SetAnchors({0.5f, 1}, {0.5f, 1});
  content_->SetPivot({0.5f, 1});
  // With 3000 of content in a view 1000 high the list can travel 2000, so a move of 150 is not cut
  // short at an end.
  content_->SetSizeDelta({300, 3000});
  content_->SetAnchoredPosition({0, 0});
  lens->rectTransform = dynamic_cast<RectTransform*>(lens->transform());
  lens->OnClickLensTool(static_cast<int>(CATEGORY::LIPSTICK));
  auto* trigger = lens->LipstickColorList[2]->GetComponent<EventTrigger>();

  PointerEventData d = At({0, 0});
  trigger->FindEntry(EventTriggerType::PointerDown)->callback.Invoke(d);
  d.position = {0, 150};
  trigger->FindEntry(EventTriggerType::Drag)->callback.Invoke(d);
  EXPECT_NEAR(content_->anchoredPosition().y, 150, 1e-3) << "the list follows the finger";
  GameObject* brush = lens->_lipstickObj_ins.get();
  ASSERT_NE(brush, nullptr);

  // Off the panel the list stays where it is; the brush still follows.
  d.position = {400, 300};
  // x = 400 lies outside a rectangle 300 wide at the origin, so the upward move from 150 to 300
  // must not reach the list.
  trigger->FindEntry(EventTriggerType::Drag)->callback.Invoke(d);
  EXPECT_NEAR(content_->anchoredPosition().y, 150, 1e-3);
  EXPECT_NEAR(brush->transform()->position().x, Camera::main()->ScreenToWorldPoint({400, 300, 0}).x, 1e-3);

  trigger->FindEntry(EventTriggerType::PointerUp)->callback.Invoke(d);
  d.position = {0, 600};
  // Calls the list's handler directly, past the button's trigger: if the release had left the drag
  // open, this move would shift the list from 150.
  lens->_test->OnDrag(d);
  EXPECT_NEAR(content_->anchoredPosition().y, 150, 1e-3) << "the release ended the list's drag";
}

}  // namespace
