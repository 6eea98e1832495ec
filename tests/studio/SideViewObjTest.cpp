// The side view's open and close rules and the open/hide button that travels with it.
#include "studio/SideViewObj.h"

#include <gtest/gtest.h>

#include "MakeupFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "studio/OHBtnChecker.h"
#include "studio/SwapToolBoard.h"

namespace {

using namespace makeuptest;

// Adds an animator, a tool board and the open/hide button to the makeup scene. Clicks on the view
// start a change, and calls to ActiveSideBar and ResetActive stand for the moments when an
// animation would finish it.
class SideViewObjTest : public MakeupTest {
 protected:
  void SetUp() override {
    MakeupTest::SetUp();
    {
      // The inner block ends the build scope before the first frame runs, so that frame meets
      // components whose references are already set.
      BuildScope scope;
      Wire();
    }
    Frames(1);
  }
  void Wire() {
    // Parameters only: the tests play the animations' callbacks themselves.
    auto controller = AnimatorController::Create("SideView");
    controller->AddBool("isShow").AddTrigger("AlreadyIns").AddTrigger("NPBtn");
    controller->AddState("Idle");
    anim = side->gameObject()->AddComponent<Animator>();
    anim->controller = controller;
    // The tests switch the side view's object off and on again; the flag is there so that the
    // animator's parameters survive that.
    anim->keepAnimatorStateOnDisable = true;
    view = side->gameObject()->AddComponent<SideViewObj>();
    board = RectTransform::Create("ToolBoard", root_)->gameObject()->AddComponent<SwapToolBoard>();
    view->_ParentTarget = board;
    ohb = RectTransform::Create("OpenHide", board->transform())->gameObject()->AddComponent<OHBtnChecker>();
    ohb->gameObject()->AddComponent<Image>();
    view->_OHBtn = ohb;
    // The order matters: index 0 is the picture for the closed view and index 1 the one for the
    // open view, as the sprite checks below expect.
    view->_OHSprte = {SolidSprite("closed", Color32{1, 1, 1, 255}), SolidSprite("open", Color32{2, 2, 2, 255})};
    cream = RectTransform::Create("Cream", root_)->gameObject();
    view->_CreamMaskSet = cream;
    lens->_OHBtn = ohb->gameObject();
  }
  // The number of sounds played so far. It is compared before and after a click, so earlier sounds
  // don't disturb the result.
  static int Clicks() { return static_cast<int>(AudioSystem::played().size()); }

  Animator* anim = nullptr;
  SideViewObj* view = nullptr;
  SwapToolBoard* board = nullptr;
  OHBtnChecker* ohb = nullptr;
  GameObject* cream = nullptr;
};

TEST_F(SideViewObjTest, OpeningShowsTheCategoryAndTheSameCategoryAgainDoesNothing) {
  // Wire doesn't set this reference, so the view must have found the lens tool by itself during
  // start-up.
  ASSERT_EQ(view->_getLensTool(), lens);
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::SHADOW));
  EXPECT_TRUE(side->gameObject()->activeSelf());
  EXPECT_TRUE(anim->GetBool("isShow"));
  EXPECT_TRUE(view->isAlready);
  EXPECT_FALSE(cream->activeSelf());
  EXPECT_EQ(Tagged("Shadow", true).size(), std::size_t(kColors));
  EXPECT_EQ(ohb->transform()->parent(), side) << "the open/hide button travels with the open side view";
  EXPECT_EQ(ohb->GetComponent<Image>()->sprite, view->_OHSprte[1]);

  const int clicks = Clicks();
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::SHADOW));
  EXPECT_EQ(Clicks(), clicks);
  // Reads the trigger as a pending flag: a repeated click on the open category must not ask for
  // the slide.
  EXPECT_FALSE(anim->GetBool("AlreadyIns"));
}

TEST_F(SideViewObjTest, AnotherCategorySlidesOutAndInWithItsButtons) {
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::SHADOW));
  // While the view is open, a click on another category just arms the slide. Buttons and layers
  // change together later, in ActiveSideBar, when the panel is out of sight.
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::LIPSTICK));
  EXPECT_TRUE(anim->GetBool("AlreadyIns"));
  EXPECT_EQ(Tagged("Shadow", true).size(), std::size_t(kColors)) << "the old buttons stay until the panel is out";
  view->ActiveSideBar(1);  // the slide's callback while the panel is out of view
  EXPECT_TRUE(Tagged("Shadow", true).empty());
  EXPECT_EQ(Tagged("Lipstick", true).size(), std::size_t(kColors));
  EXPECT_TRUE(lens->LayerOf(CATEGORY::LIPSTICK)->enabled());
  EXPECT_FALSE(lens->LayerOf(CATEGORY::SHADOW)->enabled());
}

TEST_F(SideViewObjTest, ClosingHidesTheButtonsAndTheButtonGoesBackToTheBoard) {
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::CHEEK));
  // Closing has two stages. The buttons and the shown state go at once, while the object stays
  // active and keeps the open/hide button until ResetActive.
  view->DesClickSideViewObj();
  EXPECT_FALSE(anim->GetBool("isShow"));
  EXPECT_FALSE(view->isAlready);
  EXPECT_TRUE(Tagged("Cheek", true).empty());
  view->ResetActive();  // the closing animation's end
  EXPECT_FALSE(side->gameObject()->activeSelf());
  EXPECT_EQ(ohb->transform()->parent(), board->transform());
  EXPECT_EQ(ohb->GetComponent<Image>()->sprite, view->_OHSprte[0]);

  // Reopening a hidden side view on another category builds and shows that one directly.
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::EYEBROW));
  EXPECT_TRUE(side->gameObject()->activeSelf());
  EXPECT_TRUE(anim->GetBool("isShow"));
  EXPECT_EQ(Tagged("Eyebrow", true).size(), std::size_t(kColors));
}

TEST_F(SideViewObjTest, ReopeningAfterHidingWhileStillMarkedShownReloadsTheCategory) {
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::SHADOW));
  // Hidden by the making canvas without closing (its start, or the open/hide toggle).
  anim->SetBool("isShow", false);
  side->gameObject()->SetActive(false);
  view->OnClickSideViewObj(static_cast<int>(CATEGORY::LIPSTICK));
  EXPECT_TRUE(anim->GetBool("isShow"));
  // Nothing was visible to slide out, so the new category must load directly, with no slide
  // pending, although the view was never closed.
  EXPECT_FALSE(view->_isActiveSet);
  EXPECT_FALSE(anim->GetBool("AlreadyIns"));
  EXPECT_EQ(Tagged("Lipstick", true).size(), std::size_t(kColors));
  EXPECT_TRUE(Tagged("Shadow", true).empty());
}

TEST_F(SideViewObjTest, AnUnknownCategoryOpensTheSideViewWithoutButtons) {
  // No category was opened before, so an empty content shows that 9 built nothing, while the view
  // itself still opens.
  view->OnClickSideViewObj(9);
  EXPECT_TRUE(side->gameObject()->activeSelf());
  EXPECT_TRUE(anim->GetBool("isShow"));
  EXPECT_EQ(content_->childCount(), 0);
}

}  // namespace
