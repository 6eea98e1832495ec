// The category bar's selected state, the side panel's opening and closing, the open/hide button and
// the buttons built once per category.
#include "DressingRoomFixture.h"

#include "engine/ui/RectTransform.h"
#include "studio/OHBtnChecker.h"

namespace wardrobetest {
namespace {

// Reads the bar and the panel through their animators, sprites and child counts, so the tests see
// the state the player would see.
class MenuBar : public DressingRoom {
 protected:
  bool Selected(int i) { return menu->_buttons[i]->GetComponent<engine::Animator>()->GetBool("isSelect"); }
  std::shared_ptr<engine::Sprite> Picture(int i) { return menu->_buttons[i]->GetComponent<engine::Image>()->sprite; }
  SideBarAnimator* Panel() { return menu->_siedbar.get(); }
  // Open means active, told to open by the animator, and arrived: within one unit of its resting
  // place at x 0. A panel still sliding does not count.
  bool PanelOpen() {
    return Panel()->gameObject()->activeSelf() && Panel()->_Anim->GetBool("isSelect") &&
           std::abs(dynamic_cast<engine::RectTransform*>(Panel()->transform())->anchoredPosition().x) < 1;
  }
  // Counts the buttons of all categories built so far, hidden ones included. Compared with
  // ShownCards, it tells newly built buttons from old ones switched back on.
  int Cards() { return wardrobe->_recttemp->content->childCount(); }
  // Needs a category whose buttons have been built, because the list is dereferenced unchecked.
  int ShownCards(M cate) {
    int n = 0;
    for (auto& c : *wardrobe->ButtonsOf(cate)) n += c->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(MenuBar, OneCategoryIsSelectedAtATime) {
  ASSERT_EQ(menu->_buttons.size(), 14u);
  Open(M::SHIRT);
  EXPECT_TRUE(PanelOpen());
  Open(M::HAT);  // while open: the panel turns to the new category out of view
  EXPECT_TRUE(PanelOpen());
  for (int i = 0; i < 14; ++i) {
    // The hat's category value is 3, and that value is also its button's index.
    EXPECT_EQ(Selected(i), i == 3) << "button " << i;
    EXPECT_EQ(Picture(i), i == 3 ? menu->_menuIcon_S[i] : menu->_menuIcon[i]) << "button " << i;
  }
  EXPECT_EQ(ShownCards(M::SHIRT), 0);
  EXPECT_EQ(ShownCards(M::HAT), static_cast<int>(wardrobe->ButtonsOf(M::HAT)->size()));
  EXPECT_EQ(menu->_prevSeletor, M::HAT);
}

TEST_F(MenuBar, SecondShowingOnlySwitchesTheButtonsOn) {
  ASSERT_TRUE(Tap(M::SHIRT, 2));
  const int shirts = Cards();
  Open(M::PANTS);
  const int both = Cards();
  EXPECT_GT(both, shirts);
  Open(M::SHIRT);
  EXPECT_EQ(Cards(), both) << "no new buttons";
  // Nothing but shirts had been built when the first count was taken, so that count equals the
  // shirt list's size.
  EXPECT_EQ((*wardrobe->ButtonsOf(M::SHIRT)).size(), static_cast<std::size_t>(shirts));
  EXPECT_TRUE(Card(M::SHIRT, 2)->IsSelected()) << "highlights come back as they were";
  EXPECT_EQ(ShownCards(M::PANTS), 0);
}

TEST_F(MenuBar, OpenHideButtonClosesAndReopensOnTheLastCategory) {
  Open(M::GLASS);
  auto* tab = engine::FindObjectOfType<OHBtnChecker>(true);
  EXPECT_TRUE(tab->gameObject()->activeSelf());
  EXPECT_EQ(tab->transform()->parent(), Panel()->transform()) << "the tab rides on the open panel";

  menu->OnClickOHBtn();
  app->RunSeconds(0.8f);
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  // The closed panel is inactive and would hide its children, so the tab moves to the slider to
  // stay within reach.
  EXPECT_EQ(tab->transform()->parent(), Panel()->_slider.get());
  // Picture 0 belongs to the closed panel and picture 1 to the open one.
  EXPECT_EQ(tab->GetComponent<engine::Image>()->sprite, Panel()->_OHBtnSp[0]);
  EXPECT_NEAR(tab->transform()->localPosition().x, SideBarAnimator::kOHBtnX, 1);

  menu->OnClickOHBtn();
  app->RunSeconds(0.8f);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(tab->transform()->parent(), Panel()->transform());
  EXPECT_EQ(tab->GetComponent<engine::Image>()->sprite, Panel()->_OHBtnSp[1]);
  EXPECT_EQ(ShownCards(M::GLASS), static_cast<int>(wardrobe->ButtonsOf(M::GLASS)->size()));

  // Closed again, its own category button brings the panel back as well.
  menu->OnClickOHBtn();
  app->RunSeconds(0.8f);
  ASSERT_FALSE(Panel()->gameObject()->activeSelf());
  Open(M::GLASS);
  EXPECT_TRUE(PanelOpen());
}

TEST_F(MenuBar, ClosedPanelOpensOnAPressedCategoryWithItsIconsBuilt) {
  Open(M::DRESS);
  menu->OnClickOHBtn();
  app->RunSeconds(0.8f);
  ASSERT_FALSE(Panel()->gameObject()->activeSelf());
  menu->OnClickBottomButton(static_cast<int>(M::PET));
  // Checked before another frame runs: the press itself must build the buttons, not the end of the
  // slide.
  EXPECT_GT(ShownCards(M::PET), 0) << "built at once";
  app->RunSeconds(0.7f);
  EXPECT_TRUE(PanelOpen());
  EXPECT_TRUE(Selected(static_cast<int>(M::PET)));
  EXPECT_FALSE(Selected(static_cast<int>(M::DRESS)));
}

TEST_F(MenuBar, LeavingTheBackgroundStageRebuildsTheLastCategoryOnce) {
  Open(M::CLOTHBACKGROUND);
  const int cards = Cards();
  // What the stage buttons leave behind: the list emptied for their own buttons, the flag set.
  for (engine::Transform* c : wardrobe->_recttemp->content->children()) c->gameObject()->SetActive(false);
  // The flag makes the next press show the category again even though it is already the selected
  // one.
  menu->CheckPrev(true);
  Open(M::CLOTHBACKGROUND);
  // That press uses the flag up, so the refill happens once.
  EXPECT_FALSE(menu->_checkPrevBtn);
  EXPECT_EQ(ShownCards(M::CLOTHBACKGROUND), static_cast<int>((*wardrobe->ButtonsOf(M::CLOTHBACKGROUND)).size()));
  // The same total as before: the existing buttons were switched on again and none were added.
  EXPECT_EQ(Cards(), cards);
  // Without the flag the same press changes nothing.
  for (engine::Transform* c : wardrobe->_recttemp->content->children()) c->gameObject()->SetActive(false);
  Open(M::CLOTHBACKGROUND);
  // An ordinary press on the selected category leaves the emptied list alone, which shows that the
  // flag did the work above.
  EXPECT_EQ(ShownCards(M::CLOTHBACKGROUND), 0);
}

}  // namespace
}  // namespace wardrobetest
