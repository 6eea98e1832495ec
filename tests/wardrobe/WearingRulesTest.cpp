// The wearing rules between categories, the all-in-one outfits with the remembered outfit, and
// taps the rules cannot serve.
#include "DressingRoomFixture.h"

#include "slots/SaveLoadMgr.h"

namespace wardrobetest {
namespace {

// Expected result of tapping item idx of cate. The sets hold slot numbers, with kHair standing for
// the hair, which has its own image outside the slot list.
struct Rule {
  M cate;
  int idx;
  bool highlight;
  std::set<int> shown, hidden;  // the rest keeps its state
  int picture;                  // slot whose picture becomes item idx, -1: none
};

// Slots: 0 shirt, 1 pants, 2 dress, 3 hat, 4 earring, 5 glasses, 6 arm ring, 7 necklace, 8 shoes,
// 9 other, 10 pet, 11 all-in-one B, 12 all-in-one A.
const Rule kRules[] = {
    {M::SHIRT, 0, false, {kHair, 0, 1}, {2, 11, 12}, 0},
    {M::SHIRT, 3, true, {kHair, 0, 1}, {2, 11, 12}, 0},
    {M::PANTS, 0, false, {kHair, 0, 1}, {2, 11, 12}, 1},
    {M::PANTS, 4, true, {kHair, 0, 1}, {2, 11, 12}, 1},
    {M::DRESS, 0, false, {kHair, 0, 1}, {2, 11, 12}, -1},
    {M::DRESS, 2, true, {kHair, 2}, {0, 1, 11, 12}, 2},
    // Item 0 of an accessory takes it off.
    {M::HAT, 0, false, {}, {3}, 3},
    {M::HAT, 3, true, {3}, {}, 3},
    {M::EARING, 0, false, {}, {4}, 4},
    {M::EARING, 1, true, {4}, {}, 4},
    {M::GLASS, 0, false, {}, {5}, 5},
    {M::GLASS, 4, true, {5}, {}, 5},
    {M::ARMRING, 0, false, {}, {6}, 6},
    {M::ARMRING, 2, true, {6}, {}, 6},
    {M::NECKLESS, 0, false, {}, {7}, 7},
    {M::NECKLESS, 3, true, {7}, {}, 7},
    {M::OTHER, 0, false, {}, {9}, 9},
    {M::OTHER, 1, true, {9}, {}, 9},
    {M::PET, 0, false, {}, {10}, 10},
    {M::PET, 2, true, {10}, {}, 10},
    {M::SHOSE, 0, false, {}, {8}, 8},
    {M::ALLINONEB, 0, false, {kHair, 0, 1}, {11, 12}, -1},
    {M::ALLINONEA, 0, false, {kHair, 0, 1}, {11, 12}, -1},
    {M::ALLINONEB, 1, true, {11}, {kHair, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 11},
    {M::ALLINONEA, 1, true, {kHair, 12}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},
};

std::string Name(const Rule& r) {
  return "category " + std::to_string(static_cast<int>(r.cate)) + " item " + std::to_string(r.idx);
}

TEST_F(DressingRoom, EveryCategoryFollowsItsRuleFromAnyOutfit) {
  MakingMgr* mgr = MakingMgr::GetInst();
  ASSERT_NE(mgr, nullptr);
  for (const Rule& r : kRules) {
    // Both starts are needed: from nothing worn a row proves what it puts on, from everything worn
    // what it takes off. Slots the row doesn't name must come through unchanged in both.
    for (bool start : {false, true}) {
      SCOPED_TRACE(Name(r) + (start ? " from everything worn" : " from nothing worn"));
      SetAll(start);
      // An outfit remembered by an earlier row would be given back by item 0 of an all-in-one,
      // where the table expects the basic outfit. Emptying the list keeps the rows independent of
      // their order.
      wardrobe->Worn().imgEnabledList.clear();
      auto before = Slot(2)->sprite;
      ASSERT_TRUE(Tap(r.cate, r.idx));
      // Runs from the hair through slot 12. The last slot, 13, is the background, which these rows
      // do not judge.
      for (int s = kHair; s < ClothIconCreator::kSlotCount - 1; ++s) {
        // For hat item 3 from nothing worn, slot 3 is in shown and must be on, while slot 4 is in
        // neither set and must stay off, as it started.
        const bool expected = r.shown.contains(s) ? true : r.hidden.contains(s) ? false : start;
        EXPECT_EQ(Shown(s), expected) << "slot " << s;
      }
      if (r.picture >= 0) {
        // Compares sprite pointers, so it relies on SpriteLoader giving the same object each time
        // it is asked for the same item.
        EXPECT_EQ(Slot(r.picture)->sprite, mgr->SpriteLoader(r.cate, r.idx)) << "picture of slot " << r.picture;
      } else if (r.cate == M::DRESS) {
        EXPECT_EQ(Slot(2)->sprite, before) << "taking the dress off keeps its picture";
      }
      auto& cards = *wardrobe->ButtonsOf(r.cate);
      for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        EXPECT_EQ(cards[i]->IsSelected(), r.highlight && i == r.idx) << "highlight of item " << i;
    }
  }
}

TEST_F(DressingRoom, AllInOneRemembersTheOutfitFromBeforeTheFirstOne) {
  ASSERT_TRUE(Tap(M::HAT, 2));
  ASSERT_TRUE(Tap(M::SHOSE, 3));
  const std::set<int> outfit = ShownSet();  // hair, shirt, pants, hat, shoes

  ASSERT_TRUE(Tap(M::ALLINONEB, 1));
  // Thirteen flags, one for each of slots 0 to 12. The hair and the background are not among them.
  EXPECT_EQ(wardrobe->Worn().imgEnabledList.size(), 13u);
  EXPECT_EQ(ShownSet(), (std::set<int>{11}));
  ASSERT_TRUE(Tap(M::ALLINONEA, 1));
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 12}));
  EXPECT_EQ(wardrobe->Worn().imgEnabledList.size(), 13u) << "a second all-in-one adds nothing";

  // Item 0 of B is tapped while A is worn: either all-in-one's item 0 takes off whichever is on
  // and restores the outfit.
  ASSERT_TRUE(Tap(M::ALLINONEB, 0));
  EXPECT_EQ(ShownSet(), outfit);
  EXPECT_TRUE(wardrobe->Worn().imgEnabledList.empty());

  // With nothing remembered, item 0 brings back the basic outfit.
  SetAll(false);
  ASSERT_TRUE(Tap(M::ALLINONEA, 0));
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 0, 1}));
}

TEST_F(DressingRoom, ShirtOrShoesDuringAnAllInOneEndItAndKeepTheRememberedOutfit) {
  ASSERT_TRUE(Tap(M::NECKLESS, 2));
  const std::set<int> outfit = ShownSet();  // hair, shirt, pants, necklace

  ASSERT_TRUE(Tap(M::ALLINONEB, 1));
  ASSERT_TRUE(Tap(M::SHOSE, 2));
  // Hair, shirt and pants come back with the shoes; the necklace stays off.
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 0, 1, 8}));
  // The shoes end the all-in-one but do not use up the remembered outfit. Because the list is
  // still filled, the next all-in-one does not replace it with the present hair, shirt, pants and
  // shoes.
  EXPECT_EQ(wardrobe->Worn().imgEnabledList.size(), 13u);

  ASSERT_TRUE(Tap(M::ALLINONEA, 1));
  ASSERT_TRUE(Tap(M::SHIRT, 4));
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 0, 1}));
  EXPECT_EQ(wardrobe->Worn().imgEnabledList.size(), 13u);

  // Only now is the list used, so the necklace returns and the shoes, put on after the first
  // all-in-one, go.
  ASSERT_TRUE(Tap(M::ALLINONEA, 0));
  EXPECT_EQ(ShownSet(), outfit) << "the outfit from before the first all-in-one, slot by slot";
}

TEST_F(DressingRoom, AnOutfitDressedAsAWholeLeavesNothingOfTheDollBefore) {
  // The doll before: hat and glasses, then an all-in-one that remembers them.
  ASSERT_TRUE(Tap(M::HAT, 2));
  ASSERT_TRUE(Tap(M::GLASS, 3));
  ASSERT_TRUE(Tap(M::ALLINONEB, 1));
  ASSERT_EQ(wardrobe->Worn().imgEnabledList.size(), 13u);

  Outfit opened;
  opened[M::SHIRT] = {3, false};
  opened[M::DRESS] = {2, true};
  opened[M::PET] = {1, true};
  // Dress replaces the whole worn state, the remembered list included. The list in opened is
  // empty, so the thirteen flags taken from the earlier doll are dropped here.
  wardrobe->Dress(opened);
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 2, 10}));
  EXPECT_EQ(Slot(0)->sprite->name, "04") << "a hidden item keeps its picture for later";
  EXPECT_EQ(Slot(2)->sprite->name, "03");
  EXPECT_EQ(wardrobe->Worn(), opened);

  // With nothing remembered, item 0 adds shirt and pants to what is worn and does not touch the
  // dress, which is why slots 0, 1 and 2 are all expected.
  ASSERT_TRUE(Tap(M::ALLINONEA, 0));
  EXPECT_EQ(ShownSet(), (std::set<int>{kHair, 0, 1, 2, 10})) << "the hat and glasses of the doll before stay off";
  EXPECT_EQ(Slot(0)->sprite->name, "04");
}

TEST_F(DressingRoom, BackgroundIsHighlightedEvenForItsFirstItem) {
  ASSERT_TRUE(Tap(M::CLOTHBACKGROUND, 3));
  EXPECT_EQ(WorldMgr::GetInst()->design.background, 3);
  // In the other categories item 0 means taking something off and gets no highlight. Here it is a
  // background like the rest, so its card must be selected.
  ASSERT_TRUE(Tap(M::CLOTHBACKGROUND, 0));
  EXPECT_EQ(WorldMgr::GetInst()->design.background, 0);
  EXPECT_TRUE(Card(M::CLOTHBACKGROUND, 0)->IsSelected());
  EXPECT_FALSE(Card(M::CLOTHBACKGROUND, 3)->IsSelected());
  EXPECT_EQ(Slot(13)->sprite->name, "01");
}

TEST_F(DressingRoom, TapsTheRulesCannotServeLeaveTheDollAsItIs) {
  const std::set<int> outfit = ShownSet();
  auto shirt = Slot(0)->sprite;
  // The capture has to exist before the calls whose messages it is to hold. The handlers are
  // called directly because no button carries such an index.
  engine::LogCapture capture;
  // An item index past the category's pictures, and a negative one.
  wardrobe->OnClickClothBtn_Shirts(nullptr, 999, false, nullptr);
  wardrobe->OnClickClothBtn_Dress(nullptr, 999, false, nullptr);
  wardrobe->OnClickClothBtn_ALlB(nullptr, 999, false, nullptr);
  wardrobe->OnClickClothBtn_Hat(nullptr, -3, false, nullptr);
  // The picture is looked up before the rule is applied, so a failed lookup changes neither the
  // visible slots nor their sprites.
  EXPECT_EQ(ShownSet(), outfit);
  EXPECT_EQ(Slot(0)->sprite, shirt);
  EXPECT_TRUE(capture.Contains("no picture for this item"));

  wardrobe->IconCreate(M::NONE);
  EXPECT_TRUE(capture.Contains("Don't Create Cloth Icon!!"));
}

TEST_F(DressingRoom, ShortSlotListOrDamagedRememberedOutfitNeverReachesPastTheList) {
  wardrobe->Worn().imgEnabledList.assign(20, true);  // longer than the outfit
  // Of the twenty flags the first thirteen are read, and the two all-in-one slots still come off.
  // Slot 5, the glasses, was not worn before, so it can only be on through the list.
  ASSERT_TRUE(Tap(M::ALLINONEB, 0));
  EXPECT_TRUE(wardrobe->Worn().imgEnabledList.empty());
  EXPECT_TRUE(Shown(5)) << "the first thirteen entries are the outfit";
  // Slots 0 to 4 remain, while the taps below aim at 12, 10 and 13. The rules still run on the
  // model; showing and setting pictures must skip the absent images.
  wardrobe->_Targets.resize(5);  // a doll with fewer slots than the rules name
  EXPECT_TRUE(Tap(M::ALLINONEA, 1));
  EXPECT_TRUE(Tap(M::ALLINONEA, 0));
  EXPECT_TRUE(Tap(M::PET, 2));
  EXPECT_TRUE(Tap(M::CLOTHBACKGROUND, 1));
}

}  // namespace
}  // namespace wardrobetest
