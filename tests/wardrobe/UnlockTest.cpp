// Lock badges and the unlock by a rewarded video: fresh install, after a reward, in the next run,
// and the answers that unlock nothing.
#include "DressingRoomFixture.h"

#include "engine/anim/ParticleSystem.h"
#include "shell/MessageAlertView.h"

namespace wardrobetest {
namespace {

// Highest item index of one category that needs no unlocking. The limit is inclusive: with 4,
// items 0 to 4 are free and item 5 is the first to carry a badge.
struct Limit {
  M cate;
  int freeUpTo;
};
const Limit kLimits[] = {
    {M::SHIRT, 4}, {M::PANTS, 4}, {M::DRESS, 4},     {M::HAT, 4},       {M::EARING, 4},
    {M::GLASS, 4}, {M::ARMRING, 4}, {M::NECKLESS, 4}, {M::SHOSE, 4},     {M::OTHER, 1},
    {M::PET, 2},   {M::ALLINONEB, 1}, {M::ALLINONEA, 1}, {M::CLOTHBACKGROUND, 4},
};

// Reads the stored preference itself, not the wardrobe's view of it, so the tests see what was
// really kept. A missing key reads as 0, and a value other than 1 counts as not owned.
bool Owned(M cate, int i) {
  return engine::PlayerPrefs::GetInt(WorldMgr::HaveClothKey(cate, i), 0) == 1;
}

TEST_F(DressingRoom, FreshInstallShowsBadgesOnlyAboveTheFreeItems) {
  for (const Limit& l : kLimits) {
    Open(l.cate);
    const int n = static_cast<int>(wardrobe->ButtonsOf(l.cate)->size());
    // Guards the loop below against passing without meeting a locked item: with a limit of 4 the
    // category needs at least six items, so that item 5 exists.
    ASSERT_GT(n, l.freeUpTo + 1) << "category " << static_cast<int>(l.cate) << " has locked items";
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(HasBadge(l.cate, i), i > l.freeUpTo) << "category " << static_cast<int>(l.cate) << " item " << i;
  }
  // A free item never opens the dialog.
  ASSERT_TRUE(Tap(M::PET, 2));
  EXPECT_FALSE(DialogOpen());
  EXPECT_TRUE(Shown(10));
}

TEST_F(DressingRoom, LockedTapOpensTheDialogAndLeavesTheDollAlone) {
  ASSERT_TRUE(Tap(M::SHIRT, 2));
  const std::set<int> outfit = ShownSet();
  auto shirt = Slot(0)->sprite;
  // The first tap has started the particles too. Clearing them here means that IsAlive further
  // down can only be true because of the locked tap.
  wardrobe->_particle->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);

  ASSERT_TRUE(Tap(M::SHIRT, 5));
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(ShownSet(), outfit);
  EXPECT_EQ(Slot(0)->sprite, shirt);
  EXPECT_FALSE(Card(M::SHIRT, 2)->IsSelected()) << "the category's highlights go";
  EXPECT_TRUE(wardrobe->_particle->IsAlive());

  // Refusing stores nothing, so the shirt must still be unowned afterwards.
  DialogButton("No")->Press();
  app->RunFrames(2);
  EXPECT_FALSE(DialogOpen());
  EXPECT_FALSE(Owned(M::SHIRT, 5));
}

TEST_F(DressingRoom, RewardUnlocksForGoodPutsTheItemOnAndTheNextRunKeepsIt) {
  ASSERT_TRUE(Tap(M::DRESS, 2));
  ASSERT_TRUE(Tap(M::SHIRT, 5));
  ASSERT_TRUE(DialogOpen());
  DialogButton("Ok")->Press();
  app->RunSeconds(6.5f);  // the whole video

  EXPECT_TRUE(Owned(M::SHIRT, 5));
  EXPECT_FALSE(HasBadge(M::SHIRT, 5));
  EXPECT_FALSE(DialogOpen());
  // What was bought is worn at once, by the shirt's own rule: the dress makes way for it.
  EXPECT_EQ(Slot(0)->sprite->name, "06");
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 0, 1}));
  EXPECT_TRUE(Card(M::SHIRT, 5)->IsSelected());
  ASSERT_TRUE(Tap(M::SHIRT, 1));
  // Picture names run one ahead of the item index: item 1 is "02", item 5 is "06". Changing away
  // and back proves that the same button now wears the item without asking again.
  EXPECT_EQ(Slot(0)->sprite->name, "02");
  ASSERT_TRUE(Tap(M::SHIRT, 5));
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Slot(0)->sprite->name, "06");

  // A new start builds the buttons afresh, so the missing badge must come from stored ownership.
  // Item 6 still has its badge, which shows that the reward covered one item and did not raise the
  // free limit.
  Boot();
  Open(M::SHIRT);
  EXPECT_FALSE(HasBadge(M::SHIRT, 5));
  EXPECT_TRUE(HasBadge(M::SHIRT, 6));
  ASSERT_TRUE(Tap(M::SHIRT, 5));
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Slot(0)->sprite->name, "06");
}

TEST_F(DressingRoom, OnlyTheLastLockedItemTappedIsUnlocked) {
  engine::PlayerPrefs::SetInt(WorldMgr::HaveClothKey(M::HAT, 6), 2);  // not 1: not owned
  ASSERT_TRUE(Tap(M::HAT, 6));
  EXPECT_TRUE(HasBadge(M::HAT, 6));
  ASSERT_TRUE(DialogOpen());
  // The refused offer for item 6 must leave nothing behind that the later reward for item 8 could
  // still unlock.
  DialogButton("No")->Press();
  app->RunFrames(2);
  ASSERT_TRUE(Tap(M::HAT, 8));
  ASSERT_TRUE(DialogOpen());
  DialogButton("Ok")->Press();
  app->RunSeconds(6.5f);
  EXPECT_TRUE(Owned(M::HAT, 8));
  EXPECT_FALSE(Owned(M::HAT, 6));
  EXPECT_TRUE(HasBadge(M::HAT, 6));
  EXPECT_FALSE(HasBadge(M::HAT, 8));
}

class DressingRoomWithoutVideo : public DressingRoom, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    dir = nolu::test::TempPath(std::string("novideo-") + GetParam());
    Boot(GetParam());
  }
};

TEST_P(DressingRoomWithoutVideo, NothingUnlocksAndTheDialogStaysOpen) {
  ASSERT_TRUE(Tap(M::PANTS, 7));
  ASSERT_TRUE(DialogOpen());
  DialogButton("Ok")->Press();
  app->RunFrames(3);
  if (std::string(GetParam()) == "nofill") {
    MessageAlertView* alert = Intro()->messageAlertView.get();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->gameObject()->activeSelf());
    EXPECT_EQ(alert->text->text, "The video is still loading. Please try again in a moment.");
  }
  // Waits as long as the tests with a completed video do, so that a reward arriving late would be
  // noticed.
  app->RunSeconds(6.5f);
  EXPECT_FALSE(Owned(M::PANTS, 7));
  EXPECT_TRUE(HasBadge(M::PANTS, 7));
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(Slot(1)->sprite->name, "01");
}

INSTANTIATE_TEST_SUITE_P(Profiles, DressingRoomWithoutVideo, ::testing::Values("nofill", "show-error"));

}  // namespace
}  // namespace wardrobetest
